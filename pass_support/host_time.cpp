// The time a program prints or stores: SOURCE_DATE_EPOCH when set, else the clock.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "pass_support/host.h"

namespace pass_support {

// Takes the time from SOURCE_DATE_EPOCH when its text parses, otherwise from the system clock; the
// environment is read afresh on each call.
std::optional<std::time_t> parse_source_date_epoch(const char* text) {
  if (text == nullptr || *text == '\0') return std::nullopt;
  const char* end = text + std::strlen(text);
  // from_chars alone would accept a leading minus, so signs are turned away here.
  for (const char* p = text; p != end; ++p) {
    if (*p < '0' || *p > '9') return std::nullopt;
  }
  std::int64_t value = 0;
  const auto [ptr, ec] = std::from_chars(text, end, value);
  // Digits beyond the int64_t range end here, and callers then use the clock.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return static_cast<std::time_t>(value);
}

std::time_t host_now() {
  if (const auto epoch = parse_source_date_epoch(std::getenv("SOURCE_DATE_EPOCH"))) return *epoch;
  return std::time(nullptr);
}

std::tm host_now_tm() {
  std::tm result{};
  // Parsed here instead of through host_now, because the source of the time also selects UTC or
  // local time.
  if (const auto epoch = parse_source_date_epoch(std::getenv("SOURCE_DATE_EPOCH"))) {
    const std::time_t t = *epoch;
    gmtime_r(&t, &result);
  } else {
    const std::time_t t = std::time(nullptr);
    localtime_r(&t, &result);
  }
  return result;
}

}  // namespace pass_support
