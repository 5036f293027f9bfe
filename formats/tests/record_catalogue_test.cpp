// Checks of the record code catalogue: coverage of the code ranges, names, lookups and constants.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "formats/intermediate_record.h"

namespace {

using formats::CodeSet;
using formats::find_record_code;
using formats::PayloadKind;

// Checks the record code catalogue, a table whose rows each stand for a run of codes in one of
// three sets. The assertions here run at compile time, so the lookups by name and by code must
// stay usable in constant expressions. The tests then go over the full code range of each set,
// look rows up by name and by code, compare chosen rows with their expected payload and
// parser_writes flag, and check the numbered user section families and the modifier constants.
static_assert(formats::record_code("pass_through") == 0x51);
static_assert(formats::record_code("end_of_file") == 0xCF);
static_assert(formats::find_record_code(CodeSet::third, 0x5F)->name == "define_user_storage");

TEST(RecordCatalogue, EveryCodeOfEachSetHasExactlyOneRow) {
  struct Range {
    CodeSet set;
    unsigned first, last;
  };
  // The bounds are inclusive, and codes outside them must find no row: primary code 0x00 and 0xD0
  // upwards, for example.
  for (Range r : {Range{CodeSet::primary, 0x01, 0xCF}, Range{CodeSet::second, 0x41, 0xC9},
                  Range{CodeSet::third, 0x41, 0xD9}}) {
    // The counter is wider than a byte because a std::uint8_t would wrap from 0xFF to 0 and the
    // loop would not end.
    for (unsigned code = 0; code < 0x100; ++code) {
      const auto* row = find_record_code(r.set, static_cast<std::uint8_t>(code));
      EXPECT_EQ(row != nullptr, code >= r.first && code <= r.last)
          << formats::code_set_name(r.set) << " code " << code;
    }
  }
  // The lookups above show that a row exists for a code, but not that it is the only one. Adding
  // up the run lengths does: the ranges hold 207 + 137 + 153 = 497 codes, and an overlap between
  // two rows would push the sum above that.
  std::size_t codes = 0;
  for (const auto& row : formats::record_codes) codes += row.count;
  EXPECT_EQ(codes, (0xCFu - 0x01 + 1) + (0xC9u - 0x41 + 1) + (0xD9u - 0x41 + 1));
}

TEST(RecordCatalogue, NamesAreUniqueAndLookUpTheirRow) {
  // One set of names serves all three code sets, since the lookup by name takes no CodeSet and a
  // name shared between sets would be ambiguous.
  std::set<std::string_view> names;
  for (const auto& row : formats::record_codes) {
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    // Compares addresses, so a second row with equal contents would not pass. The loop takes rows
    // by reference for the same reason.
    EXPECT_EQ(find_record_code(row.name), &row);
    EXPECT_EQ(find_record_code(row.set, row.code), &row);
  }
  EXPECT_EQ(find_record_code("no_such_record"), nullptr);
}

TEST(RecordCatalogue, RowsAtTheEdgesOfEachGroup) {
  struct Case {
    CodeSet set;
    std::uint8_t code;
    std::string_view name;
    PayloadKind payload;
    bool parser_writes;
  };
  // The rows sit mostly where a neighbouring code changes its name group, payload or flag:
  // oper_add at 0x02 is written by the parser and add_equals at 0x03 is not, while 0x65, 0x66 and
  // 0x67 have three different payload kinds. A row shifted by one code shows up here.
  const Case cases[] = {
      {CodeSet::primary, 0x01, "oper_compare", PayloadKind::none, true},
      {CodeSet::primary, 0x02, "oper_add", PayloadKind::none, true},
      {CodeSet::primary, 0x03, "add_equals", PayloadKind::none, false},
      {CodeSet::primary, 0x2B, "ptr_u_sr_equals", PayloadKind::none, false},
      {CodeSet::primary, 0x2D, "neg_equals", PayloadKind::none, true},
      {CodeSet::primary, 0x34, "ptr_zero_or_one_equals", PayloadKind::none, false},
      {CodeSet::primary, 0x3A, "const_block", PayloadKind::block, true},
      {CodeSet::primary, 0x43, "operand", PayloadKind::operand, true},
      {CodeSet::primary, 0x50, "reserved_50", PayloadKind::none, false},
      {CodeSet::primary, 0x51, "pass_through", PayloadKind::text, true},
      {CodeSet::primary, 0x52, "local_size_count", PayloadKind::two_texts, false},
      {CodeSet::primary, 0x64, "else_is_next", PayloadKind::none, true},
      {CodeSet::primary, 0x65, "if_else_is_not_next", PayloadKind::if_group, true},
      {CodeSet::primary, 0x66, "switch_operation", PayloadKind::switch_operation, true},
      {CodeSet::primary, 0x67, "case_list", PayloadKind::case_list, true},
      {CodeSet::primary, 0x76, "move_oper2_oper1", PayloadKind::none, false},
      {CodeSet::primary, 0x83, "int_oper1_to_char", PayloadKind::none, true},
      {CodeSet::primary, 0x8B, "char_oper1_to_int", PayloadKind::none, true},
      {CodeSet::primary, 0x93, "char_oper1_to_long", PayloadKind::none, true},
      {CodeSet::primary, 0x9B, "char_oper1_to_float", PayloadKind::none, true},
      {CodeSet::primary, 0xA3, "char_oper1_to_double", PayloadKind::none, true},
      {CodeSet::primary, 0xAA, "float_oper2_to_double", PayloadKind::none, true},
      {CodeSet::primary, 0xB7, "has_floating_pt_operation", PayloadKind::none, false},
      {CodeSet::primary, 0xB9, "second_set_escape", PayloadKind::escape, false},
      {CodeSet::primary, 0xBB, "rv_list", PayloadKind::rv_list, true},
      {CodeSet::primary, 0xBE, "third_set_escape", PayloadKind::escape, false},
      {CodeSet::primary, 0xC0, "reg_funct_arg_list", PayloadKind::reg_funct_arg_list, true},
      {CodeSet::primary, 0xCF, "end_of_file", PayloadKind::none, true},
      {CodeSet::second, 0x41, "reg_oper_compare", PayloadKind::none, false},
      {CodeSet::second, 0x43, "reg_add_equals", PayloadKind::none, true},
      {CodeSet::second, 0x63, "reg_zero_or_one_equals", PayloadKind::none, true},
      {CodeSet::second, 0x78, "reg_int_oper1_to_char", PayloadKind::none, true},
      {CodeSet::second, 0x8B, "reg_float_oper1_to_double", PayloadKind::none, true},
      {CodeSet::second, 0x8C, "reg_int_oper2_to_char", PayloadKind::none, true},
      {CodeSet::second, 0x9F, "reg_float_oper2_to_double", PayloadKind::none, true},
      {CodeSet::second, 0xA7, "field_start", PayloadKind::text, true},
      {CodeSet::second, 0xAB, "function_epilogue", PayloadKind::two_texts, true},
      {CodeSet::second, 0xC9, "funct_arg_reserved_c9", PayloadKind::none, true},
      {CodeSet::third, 0x4B, "goto_jump", PayloadKind::text, true},
      {CodeSet::third, 0x8F, "user_section_name", PayloadKind::section_name, true},
      {CodeSet::third, 0x94, "c_start_line", PayloadKind::text, true},
      {CodeSet::third, 0xA1, "move_oper1_addr_reg", PayloadKind::none, false},
      {CodeSet::third, 0xB9, "define_banked_user_uninit_storage", PayloadKind::text, false},
      {CodeSet::third, 0xD8, "banked_user_block", PayloadKind::block, true},
      {CodeSet::third, 0xD9, "external_alias", PayloadKind::text, true},
  };
  for (const Case& c : cases) {
    const auto* row = find_record_code(c.set, c.code);
    // Stops the test on a missing row, since the checks below dereference it.
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(row->name, c.name);
    EXPECT_EQ(row->payload, c.payload) << c.name;
    EXPECT_EQ(row->parser_writes, c.parser_writes) << c.name;
  }
}

TEST(RecordCatalogue, SectionFifteenOfEveryUserFamily) {
  // Each code is the last of its family. One row covers the whole run, so 0x5F has to find the row
  // that starts at 0x50, and 0xB8 the row that starts at 0xA9.
  const std::pair<std::uint8_t, std::string_view> families[] = {
      {0x5F, "define_user_storage"}, {0x6F, "define_user_uninit_storage"},   {0x7F, "user_block"},
      {0x8F, "user_section_name"},   {0xB8, "define_banked_user_storage"}, {0xC8, "define_banked_user_uninit_storage"},
      {0xD8, "banked_user_block"}};
  for (auto [code, name] : families) {
    const auto* row = find_record_code(CodeSet::third, code);
    ASSERT_NE(row, nullptr) << name;
    EXPECT_EQ(row->name, name);
    EXPECT_EQ(row->count, formats::user_section_count);
    // The distance from the row's first code is the section's number, which runs from 0 to 15.
    EXPECT_EQ(code - row->code, 15);
  }
}

TEST(RecordCatalogue, ModifierConstants) {
  // A modifier packs a type into its low nibble and a mode into its high one. type_nibble gives
  // the low part, here 10; high_nibble leaves its part in place, so the result below is 0x30 and
  // not 3.
  EXPECT_EQ(formats::type_nibble(formats::type_banked_pointer | formats::mode_indirect), 10);
  EXPECT_EQ(formats::high_nibble(formats::type_int | formats::mode_stack), 0x30);
  EXPECT_EQ(formats::type_pointer, 7);
  EXPECT_EQ(formats::mode_immediate, 0x10);
  // As a number, a record word has the code in its high byte and the modifier in its low byte, so
  // these words are the codes 0xB9, 0xBE and 0xCF with modifier 0.
  EXPECT_EQ(formats::second_set_escape_word, 0xB900);
  EXPECT_EQ(formats::third_set_escape_word, 0xBE00);
  EXPECT_EQ(formats::end_of_file_word, 0xCF00);
}

}  // namespace
