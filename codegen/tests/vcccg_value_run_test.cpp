// Increments, decrements, the inline conversions, scaling and element reads run on the
// simulated machine: each record's code, assembled and run on a table of values, leaves the
// C result where the value lives.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "codegen/tests/vcccg_helpers.h"
#include "codegen/tests/vcccg_machine.h"

namespace {

using namespace vcccg_test;

// Statics and the frame: _c (char) at $0300, _i (int) at $0302, _p (pointer) at $0304, the
// array _x at $0310; the software stack at $2000 with a near slot at offset 4 and a far one
// at offset 300. Code outside a function has the frame symbols of function 0.
const std::string equates =
    "_c\t\tequ\t$0300\n_i\t\tequ\t$0302\n_p\t\tequ\t$0304\n_x\t\tequ\t$0310\n?LSC0\t\tequ\t0\n?TSC0\t\tequ\t0\n";
// The far offset 300 does not fit in an 8-bit index, so far_slot, at 0x212C, tests a reach that
// near_slot, at 0x2004, does not.
constexpr unsigned stack_base = 0x2000, near_slot = stack_base + 4, far_slot = stack_base + 300;
constexpr unsigned in_a = 0x10000;  // the value lives in the accumulator

// The operand argument brings its own quotes so that attributes such as sy_kind can follow the
// name. The mod of dec_operand_number equals the number of operand records just given: one here,
// two in the two-operand forms further down.
std::string on(const std::string& operand, const std::string& records) {
  return "operand " + operand + "\ndec_operand_number mod=1\n" + records;
}

std::string reg_a(unsigned a) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "reg a=%02X\n", a & 0xFF);
  return buffer;
}

struct ValueCase {
  const char* what;
  std::string records;
  unsigned where;  // the address of the value, or in_a
  int size;        // 1 or 2 bytes
  // Maps the starting value to the C result in plain unsigned arithmetic; expect_values cuts the
  // result to the size of the value, so wraparound needs no care here.
  std::function<unsigned(unsigned)> c;
  // Applied after the stack pointer and before the value itself, so it can set a pointer to where
  // the value lives, but a poke at that place would be overwritten.
  std::string setup = {};  // further setup of every run
};

// These are the edges where a byte wraps or changes sign: 0xFF + 1 is 0x100, which the mask turns
// into 0x00.
const std::vector<unsigned> char_values = {0x00, 0x01, 0x7F, 0x80, 0xFF};
// 0x00FF and 0x12FE make a carry cross into the high byte, as in 0x00FF + 1 = 0x0100 and 0x12FE +
// 2 = 0x1300; 0x0000 makes a decrement borrow through both bytes.
const std::vector<unsigned> int_values = {0x0000, 0x00FF, 0x7FFF, 0x8000, 0xFFFF, 0x12FE};

// Runs each case on its table of values: the value is stored where it lives (and A is set to
// 0x5A when it does not live there, to see that A is kept where the code promises it).
void expect_values(const std::vector<ValueCase>& cases) {
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto t = translate(c.records + "\nend_of_file\n");
    ASSERT_EQ(t.status, 0);
    const auto& values = c.size == 1 ? char_values : int_values;
    std::vector<std::string> setups;
    for (const unsigned v : values) {
      std::string s = poke_word(0x84, stack_base) + c.setup;
      if (c.where == in_a) {
        s += reg_a(v);
      } else {
        s += reg_a(0x5A) + (c.size == 1 ? poke(c.where, {v}) : poke_word(c.where, v));
      }
      setups.push_back(s);
    }
    std::string problem;
    // A value in the accumulator has no address, so 0x80 merely fills the argument and the bytes
    // read there are ignored. The states are indexed only after problem is found empty, and they
    // follow the order of setups.
    const auto states = run_lines(equates, body(t.text), setups, c.where == in_a ? 0x80 : c.where, c.size, problem);
    ASSERT_EQ(problem, "") << body(t.text);
    const unsigned mask = c.size == 1 ? 0xFF : 0xFFFF;
    for (std::size_t i = 0; i < values.size(); ++i) {
      const unsigned got = c.where == in_a ? states[i].a : c.size == 1 ? states[i].bytes.at(0) : states[i].word(0);
      EXPECT_EQ(got, c.c(values[i]) & mask) << std::hex << "value " << values[i] << "\n" << body(t.text);
    }
  }
}

// The offsets 4 and 300 repeat those in near_slot and far_slot: the records name the place by
// offset and the checks read it by address, so both must change together.
const std::string frame_near = "\"4\" sy_kind=0x10";
const std::string frame_far = "\"300\" sy_kind=0x10";
// The step is captured by value, since the lambda outlives the call that made it.
auto plus(unsigned n) {
  return [n](unsigned v) { return v + n; };
}
// Unsigned subtraction wraps: 0 - 8 is 0xFFFFFFF8 in 32 bits, and the mask leaves 0xFFF8.
auto minus(unsigned n) {
  return [n](unsigned v) { return v - n; };
}

TEST(vcccg_value_run, IncrementAndDecrementOfVariables) {
  // In mod, 1 is a char and 2 an int; the pointer cases have 7 as the low hex digit and the step
  // is chosen by the high one: 0x27 gives 2, 0x37 gives 4, 0x57 gives 8 and 0x67 gives 3.
  expect_values({
      {"static char ++", on("\"_c\"", "inc mod=1"), 0x0300, 1, plus(1)},
      {"static char --", on("\"_c\"", "dec mod=1"), 0x0300, 1, minus(1)},
      {"static int ++", on("\"_i\"", "inc mod=2"), 0x0302, 2, plus(1)},
      {"static int --", on("\"_i\"", "dec mod=2"), 0x0302, 2, minus(1)},
      {"static pointer to double ++", on("\"_p\"", "inc mod=0x57"), 0x0304, 2, plus(8)},
      {"static pointer, step 3 --", on("\"_p\"", "dec mod=0x67"), 0x0304, 2, minus(3)},
      {"frame char near ++", on(frame_near, "inc mod=1"), near_slot, 1, plus(1)},
      {"frame char far --", on(frame_far, "dec mod=1"), far_slot, 1, minus(1)},
      {"frame int near ++", on(frame_near, "inc mod=2"), near_slot, 2, plus(1)},
      {"frame int far --", on(frame_far, "dec mod=2"), far_slot, 2, minus(1)},
      {"frame pointer to long near ++", on(frame_near, "inc mod=0x37"), near_slot, 2, plus(4)},
      {"frame pointer to int far --", on(frame_far, "dec mod=0x27"), far_slot, 2, minus(2)},
  });
}

TEST(vcccg_value_run, IncrementAndDecrementOfOperandsAndThroughPointers) {
  // Here the operand holds a pointer to 0x0302 and the value lies there, so the result must appear
  // at the target and not in the operand.
  const std::string oper1_at_i = poke_word(0x80, 0x0302);
  const std::string oper2_at_i = poke_word(0x82, 0x0302);
  // A char operand 1 lives in the accumulator, but a char operand 2 lives at 0x82, and int or
  // pointer operands at 0x80 or 0x82. The step of 300 is 0x012C, so both bytes take part: 0x00FF
  // becomes 0x022B.
  expect_values({
      {"char operand 1 ++", "inc_oper1 mod=1", in_a, 1, plus(1)},
      {"char operand 1 --", "dec_oper1 mod=1", in_a, 1, minus(1)},
      {"char operand 2 ++", "inc_oper2 mod=1", 0x82, 1, plus(1)},
      {"int operand 1 --", "dec_oper1 mod=2", 0x80, 2, minus(1)},
      {"int operand 2 ++", "inc_oper2 mod=2", 0x82, 2, plus(1)},
      {"pointer operand 1, step 2 ++", "inc_oper1 mod=0x27", 0x80, 2, plus(2)},
      {"pointer operand 2, step 8 --", "dec_oper2 mod=0x57", 0x82, 2, minus(8)},
      {"char through operand 1 ++", "inc_oper1_ind mod=1", 0x0302, 1, plus(1), oper1_at_i},
      {"int through operand 1 --", "dec_oper1_ind mod=2", 0x0302, 2, minus(1), oper1_at_i},
      {"char through operand 2 --", "dec_oper2_ind mod=1", 0x0302, 1, minus(1), oper2_at_i},
      {"pointer through operand 2, step 4 ++", "inc_oper2_ind mod=0x37", 0x0302, 2, plus(4), oper2_at_i},
      {"pointer in memory by 300 ++", on("\"300\"", "banked_ptr_inc"), 0x0302, 2, plus(300), oper1_at_i},
      {"pointer in memory by 300 --", on("\"300\"", "banked_ptr_dec"), 0x0302, 2, minus(300), oper1_at_i},
  });
}

// The accumulator (a char operand 1) survives the int operand-2 increment, and the pointer
// step in memory leaves the new pointer in __oper1.
TEST(vcccg_value_run, WhatTheIncrementsKeep) {
  std::string problem;
  auto t = translate("inc_oper2 mod=2\nend_of_file\n");
  // 0x00FF forces the carry, so the high byte is changed too while A is being watched.
  auto states = run_lines(equates, body(t.text), {reg_a(0x5A) + poke_word(0x82, 0x00FF)}, 0x82, 2, problem);
  ASSERT_EQ(problem, "");
  EXPECT_EQ(states[0].a, 0x5Au);
  EXPECT_EQ(states[0].word(0), 0x0100u);
  t = translate(on("\"6\"", "banked_ptr_inc") + "\nend_of_file\n");
  // __oper1 starts as 0x0304, the address of the pointer, and must end as the stepped pointer
  // itself: 0x12FE + 6 = 0x1304, carry included.
  states = run_lines(equates, body(t.text), {poke_word(0x80, 0x0304) + poke_word(0x0304, 0x12FE)}, 0x80, 2, problem);
  ASSERT_EQ(problem, "");
  EXPECT_EQ(states[0].word(0), 0x1304u);
}

TEST(vcccg_value_run, InlineConversionsAndScaling) {
  const std::string unsigned_c = "\"_c\" sy_kind=0x04";
  // Going through short makes bit 15 the sign, so the shift copies it down: 0x8000 by 1 gives
  // 0xC000 after the mask, where an unsigned shift would give 0x4000.
  auto signed_shift = [](int n) {
    return [n](unsigned v) { return static_cast<unsigned>(static_cast<int>(static_cast<short>(v)) >> n); };
  };
  // Scaling drops what passes 16 bits, so 0x8000 * 2 comes out as 0x0000. A mod of 2 stands for a
  // shift by 1, 3 and 4 for a shift by 2, and 5 for a shift by 3.
  expect_values({
      {"scale an int index", "scale_oper1 mod=2", 0x80, 2, [](unsigned v) { return v * 2; }},
      {"scale a long index", "scale_oper2 mod=3", 0x82, 2, [](unsigned v) { return v * 4; }},
      {"scale a double index", "scale_oper1 mod=5", 0x80, 2, [](unsigned v) { return v * 8; }},
      {"int difference, signed", "unscale_oper1 mod=2", 0x80, 2, signed_shift(1)},
      {"float difference, signed", "unscale_oper1 mod=4", 0x80, 2, signed_shift(2)},
      {"double difference, signed", "unscale_oper1 mod=5", 0x80, 2, signed_shift(3)},
  });
  // The whole int of a zero-extended char, and the operand-2 form that keeps A.
  std::string problem;
  auto t = translate(on(unsigned_c, "char_oper1_to_int") + "\nend_of_file\n");
  // The char is in A and 0x80 is filled with 0xFFFF, so both bytes must be written; 0xF0 has its
  // top bit set and would give 0xFFF0 if it were sign-extended.
  auto states = run_lines(equates, body(t.text), {reg_a(0xF0) + poke_word(0x80, 0xFFFF)}, 0x80, 2, problem);
  ASSERT_EQ(problem, "");
  EXPECT_EQ(states[0].word(0), 0x00F0u);
  t = translate(on(unsigned_c, "char_oper2_to_int") + "\nend_of_file\n");
  // The high byte starts as 0xFF, so 0x0080 shows that it was cleared.
  states = run_lines(equates, body(t.text), {reg_a(0x5A) + poke_word(0x82, 0xFF80)}, 0x82, 2, problem);
  ASSERT_EQ(problem, "");
  EXPECT_EQ(states[0].word(0), 0x0080u);
  EXPECT_EQ(states[0].a, 0x5Au);
  t = translate("int_oper1_to_char\nend_of_file\n");
  states = run_lines(equates, body(t.text), {poke_word(0x80, 0x1234)}, 0x80, 2, problem);
  ASSERT_EQ(problem, "");
  EXPECT_EQ(states[0].a, 0x34u);
}

// Element reads: the array _x holds 0x10 + i at byte i; the offset (in __oper1) or the
// constant picks the element, and the value lands where operand 1 of its type lives.
TEST(vcccg_value_run, ElementReads) {
  auto with = [](const std::string& current, const std::string& next, const std::string& record) {
    return "operand " + current + "\noperand " + next + "\ndec_operand_number mod=2\n" + record;
  };
  std::string array;
  // The bytes differ by position, so a wrong offset shows. An int at 6 reads 0x16 and then 0x17,
  // low byte first, which is 0x1716.
  for (unsigned i = 0; i < 16; ++i) array += poke(0x0310 + i, {0x10 + i});
  std::string frame_array;
  for (unsigned i = 0; i < 16; ++i) frame_array += poke(near_slot + i, {0x10 + i}) + poke(far_slot + i, {0x10 + i});
  struct Read {
    const char* what;
    std::string records;
    std::string setup;
    // Selects where the result is looked for: A for a char, the word at 0x80 for an int or an
    // address.
    bool is_char;
    unsigned expected;
  };
  // The pointers are chosen so that pointer plus constant lands in _x. For 300 the pointer is
  // 0x0310 - 300 + 2 = 0x01E6, and 0x01E6 + 300 = 0x0312 holds 0x12 and 0x13, read as 0x1312. For
  // 256 a pointer of 0x0217 leads to 0x0317, where the char is 0x17. The address cases compare the
  // sum itself, as in 0x1000 + 300 = 0x112C.
  const std::vector<Read> reads = {
      {"0x42 char of a static array at 5", with("\"0\"", "\"_x\"", "element_load_42 mod=1"), poke_word(0x80, 5), true, 0x15},
      {"0x42 int of a static array at 6", with("\"0\"", "\"_x\"", "element_load_42 mod=2"), poke_word(0x80, 6), false, 0x1716},
      {"0x42 char of a frame array near", with("\"0\"", "\"4\" sy_kind=0x11", "element_load_42 mod=1"), poke_word(0x80, 3),
       true, 0x13},
      {"0x42 int of a frame array far", with("\"0\"", "\"300\" sy_kind=0x11", "element_load_42 mod=2"),
       poke_word(0x80, 2), false, 0x1312},
      {"0x44 int through a static pointer", with("\"0\"", "\"_p\"", "element_load_44 mod=2"),
       poke_word(0x0304, 0x0310) + poke_word(0x80, 4), false, 0x1514},
      {"0x44 char through a frame pointer near", with("\"0\"", frame_near, "element_load_44 mod=1"),
       poke_word(near_slot, 0x0310) + poke_word(0x80, 9), true, 0x19},
      {"0x44 char through a frame pointer far", with("\"0\"", frame_far, "element_load_44 mod=1"),
       poke_word(far_slot, 0x0310) + poke_word(0x80, 9), true, 0x19},
      {"0x43 char at 6 through a static pointer", with("\"6\"", "\"_p\"", "element_load_43 mod=1"),
       poke_word(0x0304, 0x0310), true, 0x16},
      {"0x43 int at 300 through a static pointer", with("\"300\"", "\"_p\"", "element_load_43 mod=2"),
       poke_word(0x0304, 0x0310 - 300 + 2), false, 0x1312},
      {"0x49 int through a static pointer", on("\"_p\"", "element_load_49 mod=2"), poke_word(0x0304, 0x0312), false, 0x1312},
      {"0x49 char through a frame pointer far", on(frame_far, "element_load_49 mod=1"), poke_word(far_slot, 0x0317), true,
       0x17},
      {"0x9A int at 4 from the pointer in operand 1", on("\"4\"", "element_addr_9a mod=2"), poke_word(0x80, 0x0310), false,
       0x1514},
      {"0x9A char at 256 from the pointer in operand 1", on("\"256\"", "element_addr_9a mod=1"),
       poke_word(0x80, 0x0310 - 256 + 7), true, 0x17},
      {"0x46 address in a frame array far", with("\"0\"", "\"300\" sy_kind=0x11", "element_load_46"), poke_word(0x80, 3),
       false, far_slot + 3},
      {"0x48 address through a static pointer", with("\"0\"", "\"_p\"", "element_load_48"),
       poke_word(0x0304, 0x0310) + poke_word(0x80, 0x0101), false, 0x0411},
      {"0x9B address plus a constant", on("\"300\"", "element_addr_9b"), poke_word(0x80, 0x1000), false, 0x112C},
  };
  for (const Read& r : reads) {
    SCOPED_TRACE(r.what);
    const auto t = translate(r.records + "\nend_of_file\n");
    std::string problem;
    // The case's own setup comes last because the frame pointer cases store their pointer at
    // near_slot or far_slot, over bytes that frame_array put there.
    const auto states =
        run_lines(equates, body(t.text), {poke_word(0x84, stack_base) + array + frame_array + r.setup}, 0x80, 2, problem);
    ASSERT_EQ(problem, "") << body(t.text);
    EXPECT_EQ(r.is_char ? states[0].a : states[0].word(0), r.expected) << std::hex << body(t.text);
  }
}

// Loads and stores in each form move a value unchanged (three bytes for a far pointer), and
// the forms that promise to keep A keep it.
TEST(vcccg_value_run, LoadsAndStoresMoveTheValue) {
  // The operand number is reset between the halves so that the store's operand record does not
  // count on from the load's.
  auto move = [](const std::string& from, const std::string& load, const std::string& to, const std::string& store) {
    return on(from, load) + "\nreset_operand_number\n" + on(to, store);
  };
  const std::string banked_near = "\"4\" sy_kind=0x10 sy_place_flags=0x10";
  const std::string banked_far = "\"300\" sy_kind=0x10 sy_place_flags=0x10";
  struct Move {
    const char* what;
    std::string records;
    std::string setup;
    unsigned to;
    std::vector<unsigned> expected;  // the bytes at `to` after the run
    // A holds 0 to 255, so -1 cannot be a real expectation and means that A is not checked.
    int keeps_a = -1;                // A after the run, when the code keeps it
  };
  const std::string a5a = reg_a(0x5A);
  // The multi-byte values moved have unequal bytes, so a swap shows: 0xBEEF must arrive as 0xEF,
  // 0xBE. The constant cases first fill the destination with 0xFF, so zero bytes must really be
  // stored; 300 is 0x012C and lands as 0x2C, 0x01. In the last case the code leaves the char in X,
  // and the added stx copies it to _c, where it can be checked.
  const std::vector<Move> moves = {
      {"char static to frame near", move("\"_c\"", "ld_oper1 mod=1", frame_near, "st_oper1 mod=1"), poke(0x0300, {0x9C}),
       near_slot, {0x9C}},
      {"char frame far to static", move(frame_far, "ld_oper1 mod=1", "\"_c\"", "st_oper1 mod=1"), poke(far_slot, {0x9C}),
       0x0300, {0x9C}},
      {"char frame near to frame far", move(frame_near, "ld_oper1 mod=1", frame_far, "st_oper1 mod=1"),
       poke(near_slot, {0x81}), far_slot, {0x81}},
      {"int frame far to frame near", move(frame_far, "ld_oper1 mod=2", frame_near, "st_oper1 mod=2"),
       poke_word(far_slot, 0x12FE), near_slot, {0xFE, 0x12}},
      {"int frame near to frame far", move(frame_near, "ld_oper1 mod=2", frame_far, "st_oper1 mod=2"),
       poke_word(near_slot, 0x8001), far_slot, {0x01, 0x80}},
      {"char operand 2, frame far to static", move(frame_far, "ld_oper2 mod=1", "\"_c\"", "st_oper2 mod=1"),
       poke(far_slot, {0x33}), 0x0300, {0x33}},
      {"char operand 2 to the frame far, A kept", on(frame_far, "st_oper2 mod=1"), a5a + poke(0x82, {0x44}), far_slot,
       {0x44}, 0x5A},
      {"int operand 2, frame far to static", move(frame_far, "ld_oper2 mod=2", "\"_i\"", "st_oper2 mod=2"),
       poke_word(far_slot, 0xBEEF), 0x0302, {0xEF, 0xBE}},
      {"int operand 2 to the frame far, A kept", on(frame_far, "st_oper2 mod=2"), a5a + poke_word(0x82, 0xCAFE), far_slot,
       {0xFE, 0xCA}, 0x5A},
      {"int operand 2 to the frame near", on(frame_near, "st_oper2 mod=2"), poke_word(0x82, 0xCAFE), near_slot,
       {0xFE, 0xCA}},
      {"pointer operand 2, frame near to frame far", move(frame_near, "ld_oper2 mod=7", frame_far, "st_oper2 mod=7"),
       poke_word(near_slot, 0x0310), far_slot, {0x10, 0x03}},
      {"far pointer, frame far to frame near", move(banked_far, "ld_oper1 mod=10", banked_near, "st_oper1 mod=10"),
       poke(far_slot, {0x11, 0x22, 0x03}), near_slot, {0x11, 0x22, 0x03}},
      {"far pointer operand 2, frame near to frame far", move(banked_near, "ld_oper2 mod=10", banked_far, "st_oper2 mod=10"),
       poke(near_slot, {0x44, 0x55, 0x06}), far_slot, {0x44, 0x55, 0x06}},
      {"int constant 0 into the frame far", "operand \"0\"\noperand " + frame_far + "\ndec_operand_number mod=2\nst_immed mod=2",
       poke_word(far_slot, 0xFFFF), far_slot, {0x00, 0x00}},
      {"int constant 300 into the frame near", "operand \"300\"\noperand " + frame_near + "\ndec_operand_number mod=2\nst_immed mod=2",
       poke_word(near_slot, 0xFFFF), near_slot, {0x2C, 0x01}},
      {"char constant into the frame far", "operand \"7\"\noperand " + frame_far + "\ndec_operand_number mod=2\nst_immed mod=1",
       poke(far_slot, {0xFF}), far_slot, {0x07}},
      {"char into X from the frame far, A kept", on(frame_far, "ld_reg_funct_arg mod=0x21\npass_through \"\\t\\tstx\\t_c\\n\""),
       a5a + poke(far_slot, {0x66}), 0x0300, {0x66}, 0x5A},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    const auto t = translate(m.records + "\nend_of_file\n");
    ASSERT_EQ(t.status, 0);
    std::string problem;
    const auto states = run_lines(equates, body(t.text), {poke_word(0x84, stack_base) + m.setup}, m.to,
                                  static_cast<unsigned>(m.expected.size()), problem);
    ASSERT_EQ(problem, "") << body(t.text);
    EXPECT_EQ(states[0].bytes, m.expected) << body(t.text);
    if (m.keeps_a >= 0) {
      EXPECT_EQ(states[0].a, static_cast<unsigned>(m.keeps_a)) << body(t.text);
    }
  }
}

}  // namespace

namespace {

using namespace vcccg_test;

// A banked call hands __banked_function_call the address of the function's bank entry in
// __addr_reg: the entry's own address, also when the entry starts at the last byte of a page.
TEST(vcccg_banked_call, EntryAddressInAddrReg) {
  const auto t = translate("operand \"_f\" sy_place_flags=0x10\ndec_operand_number mod=1\nbanked_funct_call\nend_of_file\n");
  ASSERT_EQ(t.status, 0);
  // The routine is a label just before the loop the run stops at (not an external here).
  std::string lines = body(t.text);
  // Cuts from the first .extern to the end of the text, so that declaration cannot clash with the
  // label added next. The search must succeed, because erase with npos throws std::out_of_range.
  lines.erase(lines.find("\t\t.extern"));
  lines += "__banked_function_call:\n";
  // 0x12FF and 0x1200 are the two ends of a page, so an address off by one also changes the high
  // byte: 0x12FF + 1 is 0x1300 and 0x1200 - 1 is 0x11FF.
  for (const unsigned entry : {0x12FFu, 0x1200u, 0x12FEu}) {
    SCOPED_TRACE(entry);
    char equate[32];
    // The record names _f while the code refers to the entry as &f, the same change of name that
    // emit_operand_name makes for _main.
    std::snprintf(equate, sizeof equate, "&f\t\tequ\t$%04X\n", entry);
    std::string problem;
    const auto states = run_lines(equate, lines, {""}, 0x86, 2, problem);
    ASSERT_EQ(problem, "") << lines;
    EXPECT_EQ(states.at(0).word(0), entry) << lines;
  }
}

}  // namespace
