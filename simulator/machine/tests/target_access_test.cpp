// Tests of typed target access: C values by type, local and global addresses, call targets.
#include "simulator/machine/target_access.h"

#include <cmath>
#include <limits>

#include "simulator/machine/tests/periphery_fixture.h"

namespace vsim::testing {
namespace {

// Checks that typed reads and writes of target memory agree with the raw bytes underneath, for
// globals, stack-frame locals, banked addresses and call targets. The tests place bytes with put
// and read through a typed getter, or store through a typed setter and compare with bytes_at, so
// getters and setters are not only checked against each other. Both helpers go through the
// machine's current address mapping, which is why the banked test turns translation off around
// them.
class machine_periphery_TargetAccess : public machine_periphery {
 protected:
  void put(std::uint32_t address, const std::string& hex) {
    const std::string b = testkit::hex_bytes(hex);
    // The cast keeps a byte such as C0 from being passed on as a negative number where char is
    // signed.
    for (std::size_t i = 0; i < b.size(); ++i) st_byte(m, address + static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(b[i]));
  }
  // Formats n bytes in the same spaced form that put accepts, with no trailing space, so the
  // result can be compared directly with the literals in the tests.
  std::string bytes_at(std::uint32_t address, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += hex2(gt_byte(m, address + static_cast<std::uint32_t>(i))) + (i + 1 < n ? " " : "");
    return out;
  }
  // Two target addresses two bytes apart, so the words stored through stack_ptr and addr_reg do
  // not overlap.
  c_target c{0x0010, 0x0012};
};

TEST_F(machine_periphery_TargetAccess, FloatsAndDoublesLowByteFirst) {
  struct float_case {
    const char* bytes;
    float value;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // 1.5f is 0x3FC00000, stored low byte first as 00 00 C0 3F.
  const float_case floats[] = {{"00 00 C0 3F", 1.5f}, {"00 00 80 7F", inf}, {"00 00 80 FF", -inf},
                               {"FF FF 7F 7F", std::numeric_limits<float>::max()}, {"00 00 00 80", -0.0f}};
  for (const float_case& f : floats) {
    SCOPED_TRACE(f.bytes);
    put(0x0300, f.bytes);
    EXPECT_EQ(get_global_float(m, 0x0300), f.value);
    // Needed for the last case: -0.0f == 0.0f is true, so the equality check alone would accept a
    // lost sign.
    EXPECT_EQ(std::signbit(get_global_float(m, 0x0300)), std::signbit(f.value));
    // Clears the pattern put there for the read, so the bytes compared next can only come from the
    // store.
    put(0x0300, "00 00 00 00");
    store_global_float(m, 0x0300, f.value);
    EXPECT_EQ(bytes_at(0x0300, 4), f.bytes);
  }
  // A NaN pattern reads as a NaN of the same sign (shown as such, not altered into a number).
  put(0x0300, "00 00 C0 FF");
  // A NaN is unequal even to itself, so it cannot go through the table's equality check.
  EXPECT_TRUE(std::isnan(get_global_float(m, 0x0300)));
  EXPECT_TRUE(std::signbit(get_global_float(m, 0x0300)));

  put(0x0400, "00 00 00 00 00 00 F0 7F");
  EXPECT_EQ(get_global_double(m, 0x0400), std::numeric_limits<double>::infinity());
  // One exponent step below infinity: the field 0x7FE is 2046, and 2046 - 1023 gives 2 to the
  // power 1023, which must stay finite.
  put(0x0400, "00 00 00 00 00 00 E0 7F");
  EXPECT_EQ(get_global_double(m, 0x0400), std::ldexp(1.0, 1023));
  store_global_double(m, 0x0400, -2.5);
  EXPECT_EQ(bytes_at(0x0400, 8), "00 00 00 00 00 00 04 C0");
}

// A banked program's global names its bank above its 16-bit address: it is read and written
// in that bank whatever bank the program has mapped into the window, which stays as it was.
TEST_F(machine_periphery_TargetAccess, ABankedGlobalIsReachedInItsOwnBank) {
  // Widens addresses to 24 bits; with translation off, 0x1C200 and 0x2C200 then name offset 0xC200
  // in banks 1 and 2 directly.
  m.target.address_mask = 0xFFFFFF;
  m.flags.bank_translation = 0;
  put(0x1C200, "34 12");
  put(0x2C200, "78 56");
  m.flags.bank_translation = 1;
  // The mapping is indexed by the high byte of the 16-bit address, so 0xC200 uses entry 0xC2.
  m.memory.bank_address_byte[0xC2] = 1;  // the program has bank 1 mapped
  EXPECT_EQ(get_global_int(m, 0x2C200), 0x5678);
  EXPECT_EQ(get_global_int(m, 0x1C200), 0x1234);
  EXPECT_EQ(get_global_int(m, 0xC200), 0x1234) << "a plain address goes through the mapping";
  store_global_int(m, 0x2C200, 0x9ABC);
  EXPECT_EQ(m.memory.bank_address_byte[0xC2], 1) << "the mapping is put back";
  EXPECT_EQ(m.memory.bank_address_byte[0xC3], 0);
  // Off again so both banks can be inspected by their full addresses: bank 2 must hold the new
  // value and the mapped bank 1 its old one.
  m.flags.bank_translation = 0;
  EXPECT_EQ(bytes_at(0x2C200, 2), "BC 9A");
  EXPECT_EQ(bytes_at(0x1C200, 2), "34 12");
}

TEST_F(machine_periphery_TargetAccess, IntegersLowByteFirst) {
  put(0x0200, "78 56 34 12");
  EXPECT_EQ(get_global_long(m, 0x0200), 0x12345678u);
  EXPECT_EQ(get_global_int(m, 0x0200), 0x5678);
  EXPECT_EQ(get_global_char(m, 0x0203), 0x12);
  put(0x0200, "00 00 00 00");
  store_global_long(m, 0x0200, 0x12345678);
  EXPECT_EQ(bytes_at(0x0200, 4), "78 56 34 12");
  // Values with the top bit set come back unsigned: 0xFFFE is 65534 and not -2, and 0x80 is 128.
  store_global_int(m, 0x0204, 0xFFFE);
  EXPECT_EQ(get_global_int(m, 0x0204), 0xFFFE);
  store_global_char(m, 0x0206, 0x80);
  EXPECT_EQ(get_global_char(m, 0x0206), 0x80);
  // A global's address is its symbol value's low 16 bits.
  EXPECT_EQ(get_global_long(m, 0x30200), 0x12345678u);
}

TEST_F(machine_periphery_TargetAccess, LocalsLiveInTheFrameAndWrapAt16Bits) {
  // The word at stack_ptr is the frame base, and offsets are added modulo 0x10000: 0xFFFE + 4 =
  // 0x10002, which becomes 0x0002.
  st_word(m, c.stack_ptr, 0xFFFE);
  EXPECT_EQ(get_local_address(m, c, 4), 0x0002u);
  store_local_int(m, c, 4, 0xBEEF);
  EXPECT_EQ(gt_word(m, 0x0002), 0xBEEF);

  st_word(m, c.stack_ptr, 0x0700);
  store_local_long(m, c, 2, 0xA1B2C3D4);
  EXPECT_EQ(bytes_at(0x0702, 4), "D4 C3 B2 A1");
  EXPECT_EQ(get_local_long(m, c, 2), 0xA1B2C3D4u);
  store_local_float(m, c, 6, -1.0f);
  EXPECT_EQ(get_local_float(m, c, 6), -1.0f);
  store_local_double(m, c, 10, 0.1);
  EXPECT_EQ(get_local_double(m, c, 10), 0.1);
  // 0x0700 + 0xFFFF = 0x106FF, which wraps to 0x06FF, one byte below the base.
  store_local_char(m, c, 0xFFFF, 0x42);  // a negative offset as its 16-bit pattern
  EXPECT_EQ(gt_byte(m, 0x06FF), 0x42);
  EXPECT_EQ(get_local_char(m, c, 0xFFFF), 0x42);
  EXPECT_EQ(get_local_int(m, c, 2), 0xC3D4);

  // Replaces only the low half of the long at offset 2. B2 A1 still follows at 0x0704, so a
  // pointer read wider than 16 bits would not give 0x1234.
  st_word(m, 0x0702, 0x1234);
  EXPECT_EQ(get_local_ptr(m, c, 2), 0x1234u);
  st_word(m, 0x0250, 0x4321);
  EXPECT_EQ(get_global_ptr(m, 0x10250), 0x4321u);
}

TEST_F(machine_periphery_TargetAccess, CallTargets) {
  EXPECT_EQ(call_instruction_size(0x1234), 3);
  EXPECT_EQ(ind_call_instruction_size(0), 3);
  // A JSR opcode and its operand, low byte first; the call address is taken from the operand of
  // the instruction at PC.
  put(0x0600, "20 34 12");
  st_pc(m, 0x0600);
  EXPECT_EQ(get_call_address(m), 0x1234u);
  st_word(m, c.addr_reg, 0x0680);
  EXPECT_EQ(get_indirect_address(m, c), 0x0680u);
  // The banked target is read through the pointer set just above, as low byte, high byte, then
  // bank: CD AB 05 gives 0x05ABCD.
  put(0x0680, "CD AB 05");
  EXPECT_EQ(get_banked_call_address(m, c), 0x05ABCDu);
}

}  // namespace
}  // namespace vsim::testing
