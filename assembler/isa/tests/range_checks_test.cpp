// Field range checks and branch displacements.
#include <gtest/gtest.h>

#include <cstdint>

#include "assembler/isa/range_checks.h"

namespace vasm::isa {
namespace {

// Pins down the limits of check_field() for each field kind and the results of
// branch_displacement(). The field tests look at three things: whether a value fits, whether its
// bytes are changed, and how RangeState alters the answer between calls. The branch tests check
// the displacement together with its error, since a value is expected even when the branch is
// refused. Two small helpers build the inputs, a complemented number and a label in a given
// section.
Value complemented(std::int64_t v) {
  Value r = Value::number(v);
  r.complemented = true;
  return r;
}

TEST(RangeChecks, FieldLimits) {
  struct Case {
    FieldCheck check;
    Value value;
    bool fits;
  };
  // sbyte takes -128 to 255, so a byte may be written signed or unsigned, while sbyte_signed stops
  // at 127. The value -256 is refused as a plain number but fits when marked as a complement, as
  // ~0xFF is.
  const Case cases[] = {
      {FieldCheck::byte, Value::number(255), true},
      {FieldCheck::byte, Value::number(256), false},
      {FieldCheck::byte, Value::number(-1), false},
      {FieldCheck::sbyte, Value::number(-128), true},
      {FieldCheck::sbyte, Value::number(-1), true},
      {FieldCheck::sbyte, Value::number(127), true},
      {FieldCheck::sbyte, Value::number(128), true},
      {FieldCheck::sbyte, Value::number(255), true},
      {FieldCheck::sbyte, Value::number(-129), false},
      {FieldCheck::sbyte, Value::number(256), false},
      {FieldCheck::sbyte, complemented(~std::int64_t{0x7F}), true},
      {FieldCheck::sbyte, complemented(~std::int64_t{0xFF}), true},
      {FieldCheck::sbyte, Value::number(-256), false},
      {FieldCheck::sbyte_signed, Value::number(127), true},
      {FieldCheck::sbyte_signed, Value::number(128), false},
      {FieldCheck::sbyte_signed, Value::number(-128), true},
      {FieldCheck::word, Value::number(65535), true},
      {FieldCheck::word, Value::number(65536), false},
      {FieldCheck::sword, Value::number(-32768), true},
      {FieldCheck::sword, Value::number(65535), true},
      {FieldCheck::sword, Value::number(-32769), false},
      {FieldCheck::sword_signed, Value::number(32768), false},
      {FieldCheck::bits24, Value::number(0xFFFFFF), true},
      {FieldCheck::bits24, Value::number(0x1000000), false},
      {FieldCheck::none, Value::number(-99999999), true},
  };
  for (const Case& c : cases) {
    // check_field() may change its argument, so it gets a copy to compare with the original. The
    // state is new for each case, so nothing carries over from the one before.
    Value v = c.value;
    RangeState state;
    EXPECT_EQ(check_field(v, c.check, state), c.fits)
        << "check " << static_cast<int>(c.check) << " value byte0 " << int{c.value.bytes[0]};
    EXPECT_EQ(v.bytes, c.value.bytes) << "an absolute value is never cut";
  }
}

TEST(RangeChecks, LongChecksOnlyUnderLongCheck) {
  RangeState off;
  Value big = Value::number(0x100000000);
  EXPECT_TRUE(check_field(big, FieldCheck::long32, off));
  RangeState on{.long_check = true};
  EXPECT_FALSE(check_field(big, FieldCheck::long32, on));
  // -2^31 is the lowest value slong_signed takes. 2^31 is one past its top, yet slong accepts it
  // as an unsigned 32-bit number.
  Value negative = Value::number(-2147483648LL);
  EXPECT_TRUE(check_field(negative, FieldCheck::slong_signed, on));
  Value over = Value::number(2147483648LL);
  EXPECT_FALSE(check_field(over, FieldCheck::slong_signed, on));
  EXPECT_TRUE(check_field(over, FieldCheck::slong, on));
}

TEST(RangeChecks, UnsignedAllowanceIsUsedUpByAPositiveValue) {
  // The allowance lets 200 past the signed limit of 127 once. That call clears the flag, so the
  // same value is refused the second time.
  RangeState state{.unsigned_allowed = true};
  Value v = Value::number(200);
  EXPECT_TRUE(check_field(v, FieldCheck::sbyte_signed, state));
  EXPECT_FALSE(state.unsigned_allowed);
  Value w = Value::number(200);
  EXPECT_FALSE(check_field(w, FieldCheck::sbyte_signed, state));
}

TEST(RangeChecks, ExternalOperandsAreCutNeverRefused) {
  RangeState state;
  Value e = Value::number(0x12345);
  e.external = true;
  EXPECT_TRUE(check_field(e, FieldCheck::word, state));
  EXPECT_EQ(e.bytes, AsmValue::from_int(0x2345));
  // The cut keeps the low byte 0x80 and extends its sign, which gives -128 and not 128.
  Value s = Value::number(0x1280);
  s.external = true;
  EXPECT_TRUE(check_field(s, FieldCheck::sbyte, state));
  EXPECT_EQ(s.bytes, AsmValue::from_int(-128));
  Value zero = Value::number(0);
  zero.external = true;
  EXPECT_TRUE(check_field(zero, FieldCheck::word, state));
  EXPECT_EQ(zero.bytes, AsmValue{});
}

Value label(std::int64_t address, int section) {
  Value v = Value::number(address);
  v.names_label = true;
  // A negative section makes an absolute label: it still names a label but gets no relocation, so
  // no section can conflict with the branch's.
  if (section >= 0) {
    v.reloc_count = 1;
    v.section = static_cast<std::uint16_t>(section);
  }
  return v;
}

TEST(BranchDisplacement, Cases) {
  struct Case {
    const char* what;
    Value target;
    bool three_byte;
    bool final_pass;
    std::int64_t displacement;
    std::optional<Message> error;
  };
  Value external = Value::number(0);
  external.external = true;
  Value huge = Value::number(0x100000005LL);
  // Displacements count from the end of the instruction at 0x1000: 0x1005 - 0x1002 = 3, or 2 for a
  // three-byte branch. A plain number is taken as the displacement itself. Distance is checked on
  // the final pass alone, but a foreign section is reported on an early pass too. In the last case
  // the low byte 5 would fit; the higher bytes cause the refusal.
  const Case cases[] = {
      {"same section", label(0x1005, 1), false, true, 3, std::nullopt},
      {"three-byte branch", label(0x1005, 1), true, true, 2, std::nullopt},
      {"backwards", label(0x0F82, 1), false, true, -128, std::nullopt},
      {"other section", label(0x1005, 2), false, true, 3, Message::branches_within_section},
      {"other section, early pass", label(0x1005, 2), false, false, 3, Message::branches_within_section},
      {"plain number", Value::number(5), false, true, 5, std::nullopt},
      {"absolute label", label(0x1005, -1), false, true, 3, std::nullopt},
      {"128 forward", label(0x1082, 1), false, true, 128, Message::relative_jump_too_large},
      {"128 forward, early pass", label(0x1082, 1), false, false, 128, std::nullopt},
      {"129 back", label(0x0F81, 1), false, true, -129, Message::relative_jump_too_large},
      {"external", external, false, true, 0, Message::illegal_external_reference},
      {"high bytes set", huge, false, true, 0x100000005LL, Message::relative_jump_too_large},
  };
  for (const Case& c : cases) {
    const Displacement d =
        branch_displacement(c.target, {AsmValue::from_int(0x1000), 1, c.three_byte}, c.final_pass);
    EXPECT_EQ(d.value, AsmValue::from_int(c.displacement)) << c.what;
    EXPECT_EQ(d.error, c.error) << c.what;
  }
}

}  // namespace
}  // namespace vasm::isa
