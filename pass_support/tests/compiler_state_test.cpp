// Tests of the shared compiler state: every value the init routines store.
#include <gtest/gtest.h>

#include "pass_support/compiler_state.h"

namespace pass_support {
namespace {

// The order in SetUp matters: init_globals reads floating_pt_flag, which reset_state has just put
// to 0, so the tests start with the tables for a program without floating point. A test that wants
// the other tables sets the flag and calls init_globals again.
class CompilerState : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    init_op_sys();
    init_globals();
  }
  void TearDown() override { reset_state(); }
  compiler_state& s = state();
};

TEST_F(CompilerState, HostConventions) {
  EXPECT_EQ(s.crlf_flag, 0);
  EXPECT_EQ(s.pool_bytes_left, 0u);
  EXPECT_EQ(s.path_sep_char, '/');
  EXPECT_EQ(s.list_sep_char, ':');
}

TEST_F(CompilerState, Scalars) {
  // Both values are widened to long, so that one table can hold flags, characters and signed
  // limits; the name tells which entry failed.
  struct Case {
    const char* name;
    long actual;
    long expected;
  };
  // The limits differ in form: schar_min is expected as the positive 0x80 (128), int_min as the
  // negative -32768. Changing the signedness of either field would break its row.
  const Case cases[] = {
      {"target_id", s.target_id, 13},
      {"const_strings_flag", s.const_strings_flag, 1},
      {"banked_flag", s.banked_flag, 1},
      {"far_is_banked_flag", s.far_is_banked_flag, 1},
      {"stack_args_flag", s.stack_args_flag, 1},
      {"ni_option_gate", s.ni_option_gate, 1},
      {"symbol_prefix_char", s.symbol_prefix_char, '&'},
      {"int_class", s.int_class, 2},
      {"short_class", s.short_class, 2},
      {"short_size", s.short_size, 2},
      {"short_record_type", s.short_record_type, 2},
      {"short_size_digit", s.short_size_digit, '2'},
      {"bitfield_unit_size", s.bitfield_unit_size, 2},
      {"max_field_width", s.max_field_width, 16},
      {"frame_offset_bias", s.frame_offset_bias, 0},
      {"size_constant_type", s.size_constant_type, 2},
      {"conversion_clobbers_other", s.conversion_clobbers_other, 0},
      {"ptr_inc_keeps_oper1", s.ptr_inc_keeps_oper1, 0},
      {"pointer_size", s.pointer_size, 2},
      {"schar_min", s.schar_min, 0x80},
      {"schar_max", s.schar_max, 0x7F},
      {"uchar_max", s.uchar_max, 0xFF},
      {"int_min", s.int_min, -32768},
      {"int_max", s.int_max, 0x7FFF},
      {"uint_max", s.uint_max, 0xFFFF},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST_F(CompilerState, SizeTables) {
  struct Row {
    size_row row;
    int size;
    char digit;
    int mask;
  };
  // The digit is the size written as a character, '3' for the 3-byte banked pointer. Rows of size
  // 0 have '\0' and not '0'.
  const Row rows[] = {
      {row_char, 1, '1', 0},   {row_int, 2, '2', 0},      {row_long, 4, '4', 0},
      {row_float, 4, '4', 0},  {row_double, 8, '8', 0},   {row_far_ptr, 2, '2', 0},
      {row_near_ptr, 2, '2', 0},   {row_banked_ptr, 3, '3', 0}, {row_member, 0, '\0', 0},
      {row_bitfield, 0, '\0', 0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(s.type_sizes[r.row], r.size) << "row " << r.row;
    EXPECT_EQ(s.local_type_sizes[r.row], r.size) << "row " << r.row;
    EXPECT_EQ(s.size_digits[r.row], r.digit) << "row " << r.row;
    EXPECT_EQ(s.alignment_masks[r.row], r.mask) << "row " << r.row;
  }
  // The general pointer size has to follow the far row (2) and not the banked one (3).
  EXPECT_EQ(s.pointer_size, s.type_sizes[row_far_ptr]);
}

TEST_F(CompilerState, AlignmentNeverPads) {
  for (std::size_t row = 0; row < size_row_count; ++row) {
    // 7 has its three low bits set, so a mask of 1, 3 or 7 would move the offset on to 8. With a
    // mask of 0 the loop ends at once.
    unsigned offset = 7;
    while (offset & s.alignment_masks[row]) ++offset;
    EXPECT_EQ(offset, 7u) << "row " << row;
  }
}

TEST_F(CompilerState, PointerKinds) {
  struct Row {
    pointer_kind_index kind;
    pointer_kind expected;
  };
  // Far and near pointers share all five values; the banked pointer is the one that must be told
  // apart.
  const Row rows[] = {
      {pk_far, {2, 2, 2, 2, 2}},
      {pk_near, {2, 2, 2, 2, 2}},  // a whole address, as the far pointer
      {pk_banked, {0x40, 0x40, 10, 2, 10}},
  };
  for (const Row& r : rows) {
    // Compared field by field, so that a failure shows which one is wrong.
    const pointer_kind& k = s.pointer_kinds[r.kind];
    EXPECT_EQ(k.pointer_class, r.expected.pointer_class) << r.kind;
    EXPECT_EQ(k.element_address_class, r.expected.element_address_class) << r.kind;
    EXPECT_EQ(k.address_arith_type, r.expected.address_arith_type) << r.kind;
    EXPECT_EQ(k.index_class, r.expected.index_class) << r.kind;
    EXPECT_EQ(k.pointer_record_type, r.expected.pointer_record_type) << r.kind;
  }
}

TEST_F(CompilerState, Oper2ModeTable) {
  using op = oper2_operator;
  struct Row {
    op oper;
    // Indexed by type_index, so the columns must stay in the order of that enumeration and number
    // type_count.
    std::array<int, 6> allowed;  // char, int, long, float, double, pointer
  };
  // Same permissions for immediate, static and stack.
  const Row rows[] = {
      {op::compare, {1, 0, 0, 0, 0, 0}},
      {op::add, {1, 1, 0, 0, 0, 1}},
      {op::sub, {1, 1, 0, 0, 0, 1}},
      {op::mult, {0, 0, 0, 0, 0, 0}},
      {op::and_or, {1, 1, 0, 0, 0, 0}},
      {op::xor_, {1, 1, 0, 0, 0, 0}},
  };
  for (const Row& r : rows) {
    for (unsigned mode : {mode_immediate, mode_static, mode_stack}) {
      for (std::size_t t = 0; t < type_count; ++t) {
        EXPECT_EQ(s.oper2_allowed(r.oper, mode, static_cast<type_index>(t)), r.allowed[t])
            << "operator " << static_cast<int>(r.oper) << " mode " << mode << " type " << t;
        // fold_permission has to give the same answer as oper2_allowed for each combination.
        EXPECT_EQ(s.fold_permission(r.oper, mode, static_cast<type_index>(t)), r.allowed[t]);
      }
    }
    // These modes refuse every operator and type in the table, even the addition of two chars,
    // which the three modes above allow.
    for (std::size_t t = 0; t < type_count; ++t) {
      EXPECT_EQ(s.oper2_allowed(r.oper, mode_through_pointer, static_cast<type_index>(t)), 0);
      EXPECT_EQ(s.oper2_allowed(r.oper, 0x00, static_cast<type_index>(t)), 0);
      EXPECT_EQ(s.oper2_allowed(r.oper, 0x40, static_cast<type_index>(t)), 0);
    }
  }
}

TEST_F(CompilerState, AccumulatorBookkeeping) {
  using R = std::array<std::uint8_t, 6>;
  // The parentheses around the braced lists are needed: without them the preprocessor would take
  // the commas inside for separators of the macro's arguments.
  EXPECT_EQ(s.ld_oper2_keeps_oper1[place_static], (R{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(s.ld_oper2_keeps_oper1[place_stack], (R{0, 0, 0, 0, 0, 0}));
  // Only the first column, char, is set: storing the first operand keeps the second for that type
  // alone.
  EXPECT_EQ(s.st_oper1_keeps_oper2[place_static], (R{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(s.st_oper1_keeps_oper2[place_stack], (R{1, 0, 0, 0, 0, 0}));
  using R5 = std::array<std::uint8_t, 5>;
  EXPECT_EQ(s.inc_dec_keeps_oper1[row_inc_oper1_ind], (R5{0, 0, 0, 0, 0}));
  EXPECT_EQ(s.inc_dec_keeps_oper1[row_dec_oper1], (R5{0, 0, 0, 0, 0}));
  EXPECT_EQ(s.move_keeps_oper1, (std::array<std::uint8_t, 4>{}));
  for (const auto& row : s.mult_forgets_oper2) EXPECT_EQ(row, (std::array<std::uint8_t, 3>{}));
}

// The values init_globals stores, apart from ld_oper2_keeps_oper1.
struct TargetSnapshot {
  std::uint8_t target_id, const_strings_flag, banked_flag, pointer_size;
  std::int32_t max_field_width, int_min;
  std::array<std::uint8_t, size_row_count> type_sizes, local_type_sizes, alignment_masks;
  std::array<char, size_row_count> size_digits;
  std::array<pointer_kind, pointer_kind_count> pointer_kinds;
  oper2_mode_table_t modes;
  std::array<std::array<std::uint8_t, type_count>, 2> st;
  std::array<std::array<std::uint8_t, 5>, 2> inc_dec;
  std::array<register_cell, register_cell_table_rows> cells;
  // Covers just the members listed here, so a new field that init_globals stores has to be added
  // both to this struct and to snapshot() before a change in it is noticed.
  friend bool operator==(const TargetSnapshot&, const TargetSnapshot&) = default;
};

// Copies the values, so a snapshot keeps what it saw when init_globals runs again. The
// initialisers are matched by position and must follow the order of the members; two neighbours of
// the same type could be exchanged without an error from the compiler.
TargetSnapshot snapshot(const compiler_state& s) {
  return {s.target_id,     s.const_strings_flag,   s.banked_flag,       s.pointer_size,
          s.max_field_width, s.int_min,            s.type_sizes,        s.local_type_sizes,
          s.alignment_masks, s.size_digits,        s.pointer_kinds,     s.oper2_mode_table,
          s.st_oper1_keeps_oper2, s.inc_dec_keeps_oper1, s.register_cell_table};
}

// The four entries are the float and double columns in the static and the stack row of
// ld_oper2_keeps_oper1. The snapshot leaves that table out, so comparing snapshots shows that
// nothing else recorded there has moved.
TEST_F(CompilerState, FloatingPointFlagSwitchesOnlyTheFourEntries) {
  const TargetSnapshot without_float = snapshot(s);
  // Set before the call, because the flag takes effect only when init_globals fills the table.
  s.floating_pt_flag = 1;
  init_globals();
  using R = std::array<std::uint8_t, 6>;
  EXPECT_EQ(s.ld_oper2_keeps_oper1[place_static], (R{0, 0, 0, 1, 1, 0}));
  EXPECT_EQ(s.ld_oper2_keeps_oper1[place_stack], (R{0, 0, 0, 1, 1, 0}));
  EXPECT_TRUE(snapshot(s) == without_float);

  // The way back shows that init_globals also writes the zeros; if it only set the ones, the
  // entries of the first half would remain.
  s.floating_pt_flag = 0;
  init_globals();
  EXPECT_EQ(s.ld_oper2_keeps_oper1[place_static], (R{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(s.ld_oper2_keeps_oper1[place_stack], (R{0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(snapshot(s) == without_float);
  EXPECT_EQ(s.floating_pt_flag, 0);
}

// Options that change these values have to be applied after init_globals, or they are lost:
// type_sizes[row_int] set to 4 comes back as 2. floating_pt_flag is the opposite case, an input
// that has to be set before.
TEST_F(CompilerState, InitGlobalsOverwritesOptionChanges) {
  s.const_strings_flag = 0;
  s.type_sizes[row_int] = 4;
  s.register_cell_table[1].rc_in_use = 1;
  init_globals();
  EXPECT_EQ(s.const_strings_flag, 1);
  EXPECT_EQ(s.type_sizes[row_int], 2);
  EXPECT_EQ(s.register_cell_table[1].rc_in_use, 0);
}

TEST_F(CompilerState, InitRoutinesLeaveCountersAndHostConventionsAlone) {
  // Values that neither a reset nor the init routines would leave, so that a stray store shows up.
  s.error_count = 3;
  s.exit_status = 1;
  s.mem_error = 1;
  s.floating_pt_flag = 1;
  s.path_sep_char = 'x';
  init_globals();
  EXPECT_EQ(s.error_count, 3);
  EXPECT_EQ(s.exit_status, 1);
  EXPECT_EQ(s.mem_error, 1);
  EXPECT_EQ(s.floating_pt_flag, 1);
  EXPECT_EQ(s.path_sep_char, 'x');
  init_op_sys();
  EXPECT_EQ(s.error_count, 3);
  EXPECT_EQ(s.exit_status, 1);
  EXPECT_EQ(s.mem_error, 1);
  // The separator is init_op_sys's to set: the 'x' outlived init_globals and is replaced only
  // here.
  EXPECT_EQ(s.path_sep_char, '/');
}

TEST_F(CompilerState, RegisterCellTable) {
  // Row 0 has an empty name and is not counted, so the five cells are rows 1 to 5 and the loop
  // below compares rows[i] with table row i + 1.
  ASSERT_EQ(s.register_cell_count(), 5u);
  EXPECT_EQ(s.register_cell_table[0].rc_name[0], '\0');
  struct Row {
    int type;
    int carries;
    int overlap;
  };
  // The overlap is a row number, with 0 for none: rows 2 to 5 each name row 1, while row 1 names
  // no other.
  const Row rows[] = {{1, 1, 0}, {2, 0, 1}, {3, 0, 1}, {4, 0, 1}, {5, 0, 1}};
  for (std::size_t i = 0; i < 5; ++i) {
    const register_cell& cell = s.register_cell_table[i + 1];
    EXPECT_STREQ(cell.rc_name.data(), "a") << "row " << i + 1;
    EXPECT_EQ(cell.rc_type, rows[i].type) << "row " << i + 1;
    EXPECT_EQ(cell.rc_in_use, 0) << "row " << i + 1;
    EXPECT_EQ(cell.rc_carries_argument, rows[i].carries) << "row " << i + 1;
    EXPECT_EQ(cell.rc_overlaps[0], rows[i].overlap) << "row " << i + 1;
    EXPECT_EQ(cell.rc_overlaps[1], 0) << "row " << i + 1;
  }
  EXPECT_EQ(s.register_var_count(), 0u);
}

TEST_F(CompilerState, OtherNamesReachTheSameTables) {
  // Makes the value read through ld2_keeps_oper1() at the end a 1; with the flag at 0 that entry
  // would be 0, as in a table never filled.
  s.floating_pt_flag = 1;
  init_globals();
  // Addresses are compared, not contents: an accessor that returned a copy would hold equal
  // values, but a store through it would be lost.
  EXPECT_EQ(&s.ld2_keeps_oper1(), &s.ld_oper2_keeps_oper1);
  EXPECT_EQ(&s.st1_keeps_oper2(), &s.st_oper1_keeps_oper2);
  EXPECT_EQ(&s.inc1_ind_keeps_oper1(), &s.inc_dec_keeps_oper1[row_inc_oper1_ind]);
  EXPECT_EQ(&s.dec1_keeps_oper1(), &s.inc_dec_keeps_oper1[row_dec_oper1]);
  EXPECT_EQ(&s.char_cross_clobber(), &s.conversion_clobbers_other);
  EXPECT_EQ(&s.register_variable_table(), &s.register_var_table);
  EXPECT_EQ(s.ld2_keeps_oper1()[place_stack][t_double], 1);
}

TEST_F(CompilerState, AddErrorCountAndFinalStatus) {
  EXPECT_EQ(final_exit_status(), 0);
  s.error_count = 2;
  s.exit_status = 1;
  add_error_count();
  // The errors are added to the status already there: 1 + 2 = 3. final_exit_status then reduces
  // any of these non-zero sums to 1.
  EXPECT_EQ(s.exit_status, 3);
  EXPECT_EQ(final_exit_status(), 1);
  // A process status keeps the low 8 bits, and those of 256 are 0.
  s.exit_status = 256;  // would read as success if passed on as is
  EXPECT_EQ(final_exit_status(), 1);
}

TEST_F(CompilerState, RecordTypeToTypeIndex) {
  // Two record types, 7 and 10, lead to t_pointer. A type without an index gives -1 and not 0,
  // since 0 is the index of char.
  const std::pair<unsigned, int> cases[] = {{1, t_char},   {2, t_int},     {3, t_long},
                                            {4, t_float},  {5, t_double},  {7, t_pointer},
                                            {10, t_pointer}, {0, -1}, {6, -1}, {8, -1}, {15, -1}};
  for (const auto& [nibble, index] : cases) EXPECT_EQ(type_index_of_record_type(nibble), index) << nibble;
}

// Outside the fixture, so it fills the state itself to give reset_state something to clear. The
// reset also leaves nothing behind for the tests that follow.
TEST(CompilerStateReset, StartsAllZero) {
  init_op_sys();
  init_globals();
  state().error_count = 5;
  reset_state();
  const compiler_state& s = state();
  EXPECT_EQ(s.target_id, 0);
  EXPECT_EQ(s.error_count, 0);
  EXPECT_EQ(s.path_sep_char, 0);
  EXPECT_EQ(s.type_sizes[row_int], 0);
  EXPECT_TRUE(s.arena_blocks.empty());
}

}  // namespace
}  // namespace pass_support
