// printf-style texts of target values: 32-bit values are cast to their signedness before formatting.
#include "simulator/cdebug/c_text.h"

#include <cstdarg>
#include <cstdio>

namespace vcdebug {

std::string c_format(const char* format, ...) {
  char buffer[128];
  va_list args;
  va_start(args, format);
  // vsnprintf returns the full length without the terminator, so 127 characters still fit the
  // buffer and 128 take the second pass.
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n < 0) return {};
  if (static_cast<std::size_t>(n) < sizeof buffer) return std::string(buffer, static_cast<std::size_t>(n));
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  // The first pass used up the argument list, so it must be started again before the arguments are
  // read a second time.
  va_start(args, format);
  std::vsnprintf(text.data(), text.size(), format, args);
  va_end(args);
  text.resize(static_cast<std::size_t>(n));
  return text;
}

// Only the low byte counts: 0xF9 and 0x1F9 both give -7.
long signed8(std::uint32_t v) { return static_cast<long>(static_cast<std::int8_t>(v & 0xFF)); }
long signed16(std::uint32_t v) { return static_cast<long>(static_cast<std::int16_t>(v & 0xFFFF)); }
long signed32(std::uint32_t v) { return static_cast<long>(static_cast<std::int32_t>(v)); }

std::string address_text(std::uint32_t address, bool one_byte, int program_address_size) {
  if (one_byte) return c_format("0x%02x", static_cast<unsigned>(address & 0xFF));
  const auto a = static_cast<unsigned long>(address);
  // Higher digits are cut off, not refused: 0x12345 with size 4 shows as "0x2345". The default
  // form has no "0x" prefix.
  switch (program_address_size) {
    case 2: return c_format("0x%02lx", a & 0xFFUL);
    case 4: return c_format("0x%04lx", a & 0xFFFFUL);
    case 5: return c_format("0x%05lx", a & 0xFFFFFUL);
    case 6: return c_format("0x%06lx", a & 0xFFFFFFUL);
    default: return c_format("%0lx", a);
  }
}

}  // namespace vcdebug
