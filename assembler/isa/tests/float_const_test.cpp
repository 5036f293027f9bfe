// FLOAT and DOUBLE constants.
#include <gtest/gtest.h>

#include "assembler/isa/float_const.h"
#include "assembler/isa/tests/test_host.h"

namespace vasm::isa::testing {
namespace {

// Checks the conversion of constant text to floating point by the bytes stored, lowest first, and
// by how many characters were read. The helper compares just the 4 or 8 bytes of the chosen kind
// and expects zeros in the rest of the value.
std::string converted(std::string_view text, FloatKind kind) {
  const FloatConstant c = convert_float(text, kind);
  const std::size_t n = kind == FloatKind::single ? 4 : 8;
  for (std::size_t i = n; i < value_bytes; ++i) EXPECT_EQ(c.bytes[i], 0) << text;
  return hex_text({c.bytes.begin(), c.bytes.begin() + static_cast<std::ptrdiff_t>(n)});
}

TEST(FloatConstants, Bytes) {
  struct Case {
    const char* text;
    FloatKind kind;
    const char* bytes;
  };
  const Case cases[] = {
      {"1.0", FloatKind::single, "00 00 80 3F"},
      {"-2.5", FloatKind::single, "00 00 20 C0"},
      {"1.0", FloatKind::double_precision, "00 00 00 00 00 00 F0 3F"},
      {"+1.5e2", FloatKind::single, "00 00 16 43"},
      {"0.1", FloatKind::single, "CD CC CC 3D"},
      {"0.1", FloatKind::double_precision, "9A 99 99 99 99 99 B9 3F"},
      {"3", FloatKind::single, "00 00 40 40"},
      {"1e39", FloatKind::single, "00 00 80 7F"},
      {"-1e39", FloatKind::single, "00 00 80 FF"},
      {"3.4028235e38", FloatKind::single, "FF FF 7F 7F"},
      {"ABC", FloatKind::single, "00 00 00 00"},
      {"", FloatKind::double_precision, "00 00 00 00 00 00 00 00"},
  };
  // 1e39 exceeds the single range and becomes infinity, 3.4028235e38 is still the largest finite
  // value, and text without a number gives zero.
  for (const Case& c : cases) EXPECT_EQ(converted(c.text, c.kind), c.bytes) << c.text;
}

// Letters directly after a number are consumed with it: `1.0xyz` counts 6, up to the blank, yet
// converts as 1.0. A comma or semicolon stops the count.
TEST(FloatConstants, CursorStopsAtTheOperandEnd) {
  EXPECT_EQ(convert_float("1.5,2", FloatKind::single).consumed, 3u);
  EXPECT_EQ(convert_float("2", FloatKind::single).consumed, 1u);
  EXPECT_EQ(convert_float("1.0xyz ;c", FloatKind::single).consumed, 6u);
  EXPECT_EQ(convert_float("7;c", FloatKind::double_precision).consumed, 1u);
  EXPECT_EQ(converted("1.0xyz", FloatKind::single), "00 00 80 3F");
}

}  // namespace
}  // namespace vasm::isa::testing
