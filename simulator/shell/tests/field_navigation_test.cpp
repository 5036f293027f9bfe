// Cursor movement between the hex window's byte fields and the register fields, and the hex key check.
#include <gtest/gtest.h>

#include "screenkit/keys.h"
#include "simulator/shell/field_navigation.h"

namespace vshell {
namespace {

namespace key = screenkit::key;

// Checks where the cursor goes from a given field on a given key, and which keys a hex field
// takes. Byte fields are numbered row by row from 34, so row 7, column 15 is 34 + 112 + 15 = 161.
// Moves between byte fields come from a table, and those between register fields from a function;
// a result of 0 means that no move is made. arrow_validation chooses between the two by the edit
// request flags and the field's number.
int field_at(int row, int col) { return first_hex_byte_field + 16 * row + col; }

TEST(NextHexField, MovesAndWraps) {
  struct move_case {
    int row, col;
    hex_moves expected;
  };
  // LEFT from column 0 goes to the end of the row above, but RIGHT from column 15 returns to the
  // start of its own row. DOWN from the bottom row enters the top row one column further right,
  // and UP from the top row does the reverse: from row 0, column 5 to row 7, column 4.
  const move_case cases[] = {
      {0, 0, {field_at(7, 15), field_at(0, 1), field_at(7, 15), field_at(1, 0)}},
      {0, 5, {field_at(0, 4), field_at(0, 6), field_at(7, 4), field_at(1, 5)}},
      {0, 15, {field_at(0, 14), field_at(0, 0), field_at(7, 14), field_at(1, 15)}},
      {3, 0, {field_at(2, 15), field_at(3, 1), field_at(2, 0), field_at(4, 0)}},
      {7, 0, {field_at(6, 15), field_at(7, 1), field_at(6, 0), field_at(0, 1)}},
      {7, 15, {field_at(7, 14), field_at(7, 0), field_at(6, 15), field_at(0, 0)}},
  };
  for (const move_case& c : cases) {
    // The table is indexed from 0, so its entry for a field is the field number less 34.
    const hex_moves& m = next_hex_field()[static_cast<std::size_t>(16 * c.row + c.col)];
    EXPECT_EQ(m.left, c.expected.left) << c.row << "," << c.col;
    EXPECT_EQ(m.right, c.expected.right) << c.row << "," << c.col;
    EXPECT_EQ(m.up, c.expected.up) << c.row << "," << c.col;
    EXPECT_EQ(m.down, c.expected.down) << c.row << "," << c.col;
  }
  EXPECT_EQ(field_at(7, 15), 161);
}

TEST(NextHexField, EveryFieldIsReachedOnceByEachKey) {
  for (int dir = 0; dir < 4; ++dir) {
    std::vector<int> seen(hex_byte_fields, 0);
    for (const hex_moves& m : next_hex_field()) {
      const int to[] = {m.left, m.right, m.up, m.down};
      // ASSERT ends the test here, because a target outside 34 to 161 would index past the
      // counters.
      ASSERT_GE(to[dir], 34);
      ASSERT_LE(to[dir], 161);
      ++seen[static_cast<std::size_t>(to[dir] - 34)];
    }
    // 128 moves onto 128 fields with each hit exactly once: no field is unreachable by repeated
    // presses, and no two fields lead to the same one.
    for (int n : seen) EXPECT_EQ(n, 1) << "direction " << dir << " is a permutation";
  }
}

TEST(RegisterFields, NextFieldCyclesForMovingKeys) {
  EXPECT_EQ(next_cpu_register_field(5, key::enter), 6);
  EXPECT_EQ(next_cpu_register_field(8, key::down), 9);
  // LEFT steps forward as well: from the last field, 9, it goes round to 5, not back to 8.
  EXPECT_EQ(next_cpu_register_field(9, key::left), 5);
  EXPECT_EQ(next_cpu_register_field(9, key::tab), 0);
  // Fields 4 and 10 lie just outside the register range of 5 to 9, so there is no next field.
  EXPECT_EQ(next_cpu_register_field(10, key::enter), 0);
  EXPECT_EQ(next_cpu_register_field(4, key::up), 0);
}

TEST(HexNumberValidation, AcceptsRefusesAndTurnsRightIntoEnter) {
  screenkit::Field f;
  struct verdict_case {
    int key;
    screenkit::KeyVerdict verdict;
    // The key is passed by reference and may be rewritten. RIGHT becomes ENTER, which completes
    // the field; refused keys stay as they were.
    int becomes;
  };
  const auto ok = screenkit::KeyVerdict::accept, no = screenkit::KeyVerdict::refuse;
  const verdict_case cases[] = {
      {key::enter, ok, key::enter},        {key::esc, ok, key::esc},
      {key::left, ok, key::left},          {key::right, ok, key::enter},
      {key::up, ok, key::up},              {key::down, ok, key::down},
      {key::tab, ok, key::tab},            {key::backtab, ok, key::backtab},
      {key::esc2, ok, key::esc2},          {key::ch('0'), ok, key::ch('0')},
      {key::ch('f'), ok, key::ch('f')},    {key::ch('C'), ok, key::ch('C')},
      {key::ch('g'), no, key::ch('g')},    {key::ch(' '), no, key::ch(' ')},
      {key::home, no, key::home},          {key::pgdn, no, key::pgdn},
      {key::end_of_input, ok, key::end_of_input},
  };
  for (const verdict_case& c : cases) {
    int k = c.key;
    EXPECT_EQ(hex_number_validation(f, k), c.verdict) << c.key;
    EXPECT_EQ(k, c.becomes) << c.key;
  }
}

TEST(ArrowValidation, FollowsTheEditRequest) {
  vsim::shared_flags flags;
  screenkit::Field f;
  f.number = 34;
  EXPECT_EQ(arrow_validation(flags, f, key::left), 0) << "no editor at work";
  flags.modify_hex_window_data_flag = 1;
  EXPECT_EQ(arrow_validation(flags, f, key::left), 161);
  // ENTER moves like RIGHT between byte fields.
  EXPECT_EQ(arrow_validation(flags, f, key::enter), 35);
  EXPECT_EQ(arrow_validation(flags, f, key::up), 161);
  // One row down is 16 fields on: 34 + 16 = 50.
  EXPECT_EQ(arrow_validation(flags, f, key::down), 50);
  EXPECT_EQ(arrow_validation(flags, f, key::tab), 0);
  f.number = 26;
  EXPECT_EQ(arrow_validation(flags, f, key::down), 0) << "an address field is no byte field";
  flags.modify_cpu_registers_flag = 1;
  f.number = 7;
  // Both requests are set now, and a register field still follows the register order.
  EXPECT_EQ(arrow_validation(flags, f, key::down), 8);
}

}  // namespace
}  // namespace vshell
