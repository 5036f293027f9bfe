// The literal conversion the casts and the return value share.
#include "parser/expressions/control_operands.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "parser/expressions/operands.h"

namespace vccpa::ctl {

namespace {

// A double as a 64-bit integer, without undefined conversions.
std::int64_t truncated(double d) {
  // NaN fails both comparisons below, so it is caught first; otherwise it would reach the cast,
  // which is undefined for it.
  if (std::isnan(d)) return 0;
  // The limits sit just inside 2^63 (about 9.223e18), so a value that reaches the cast fits.
  if (d >= 9.2e18) return INT64_MAX;
  if (d <= -9.2e18) return INT64_MIN;
  return static_cast<std::int64_t>(d);
}

}  // namespace

// Only the entry's text is rewritten; its literal type stays as it was.
bool convert_literal_to(Parser& p, operand_entry& e, int code, bool unsigned_result) {
  const std::string t(e.text_view());
  const bool floating = e.opnd_literal_type == ps::class_float || e.opnd_literal_type == ps::class_double;
  const double d = floating ? std::strtod(t.c_str(), nullptr) : static_cast<double>(literal_value(t));
  const std::int64_t i = floating ? truncated(d) : literal_value(t);
  // Keeps the value modulo 2^32: -1 becomes 0xFFFFFFFF, and 4294967298.7, truncated first, becomes
  // 2.
  const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(i));
  char buf[operand_text_size];
  int written = 0;
  switch (code) {
    case 1:
      // 200 (0xC8) is written as 200 when unsigned and as -56 when signed.
      written = unsigned_result ? std::snprintf(buf, sizeof buf, "%u", static_cast<unsigned>(low & 0xFF))
                                : std::snprintf(buf, sizeof buf, "%d", static_cast<int>(static_cast<std::int8_t>(low & 0xFF)));
      break;
    case 2:
      written = unsigned_result
                    ? std::snprintf(buf, sizeof buf, "%u", static_cast<unsigned>(low & 0xFFFF))
                    : std::snprintf(buf, sizeof buf, "%d", static_cast<int>(static_cast<std::int16_t>(low & 0xFFFF)));
      break;
    case 3:
      written = unsigned_result ? std::snprintf(buf, sizeof buf, "%lu", static_cast<unsigned long>(low))
                                : std::snprintf(buf, sizeof buf, "%ld", static_cast<long>(static_cast<std::int32_t>(low)));
      break;
    case 4:
    case 5: {
      std::string text;
      written = floating_literal_text(d, text) ? std::snprintf(buf, sizeof buf, "%s", text.c_str()) : -1;
      break;
    }
    // Other codes, pointers among them, succeed with the text untouched.
    default: return true;
  }
  // snprintf returns the length it needed, so a count of sizeof buf or more means the text was
  // cut. The entry is still unchanged here.
  if (written < 0 || static_cast<std::size_t>(written) >= sizeof buf) {
    report(p.diag, msg::illegal_floating_point);
    return false;
  }
  e.set_text(buf);
  return true;
}

}  // namespace vccpa::ctl
