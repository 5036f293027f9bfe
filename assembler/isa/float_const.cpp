// IEEE conversion of floating-point constants, rounding to nearest.
#include "assembler/isa/float_const.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace vasm::isa {

namespace {

bool ends_operand(char c) { return c == '\t' || c == '\n' || c == ' ' || c == ',' || c == ';'; }

// Round a double to single precision without leaving the float range: magnitudes from the
// midpoint between FLT_MAX and 2^128 upward become infinity.
float to_single(double d) {
  constexpr double overflow = 0x1.ffffffp127;
  if (std::isnan(d)) return static_cast<float>(d);
  if (std::fabs(d) >= overflow) return std::signbit(d) ? -HUGE_VALF : HUGE_VALF;
  if (std::fabs(d) > FLT_MAX) return std::signbit(d) ? -FLT_MAX : FLT_MAX;
  return static_cast<float>(d);
}

}  // namespace

FloatConstant convert_float(std::string_view text, FloatKind kind) {
  FloatConstant out;
  std::size_t end = 0;
  while (end < text.size() && !ends_operand(text[end])) ++end;
  out.consumed = end;
  const std::string token(text.substr(0, end));
  char* stop = nullptr;
  const double d = std::strtod(token.c_str(), &stop);
  if (stop == token.c_str()) return out;
  if (kind == FloatKind::single) {
    const auto bits = std::bit_cast<std::uint32_t>(to_single(d));
    for (std::size_t i = 0; i < 4; ++i) out.bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  } else {
    const auto bits = std::bit_cast<std::uint64_t>(d);
    for (std::size_t i = 0; i < 8; ++i) out.bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  }
  return out;
}

}  // namespace vasm::isa
