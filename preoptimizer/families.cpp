// The three handler tables (primary 0x00-0xCF, second set 0x40-0xC9, third set 0x40-0xD9) as
// ranges of catalogue names, checked against the catalogue's payload kinds at compile time.
#include "preoptimizer/families.h"

#include <array>
#include <string_view>

namespace vccp1 {

namespace {

using formats::CodeSet;
using formats::PayloadKind;
using formats::record_code;

// Codes first..last of one set, every step-th code, all in one family.
struct FamilyRange {
  CodeSet set;
  std::uint8_t first;
  std::uint8_t last;
  Family family;
  // A step of 2 takes every other code from first on and leaves the codes between to other rows.
  std::uint8_t step = 1;
};

// Builds the row for a single catalogue name. The name alone picks the catalogue row, while the
// set is whatever the caller passes, so the two have to agree.
constexpr FamilyRange one(CodeSet set, std::string_view name, Family f) {
  const formats::RecordCode* row = formats::find_record_code(name);
  // The rows are evaluated at compile time, where reaching a throw is an error. A misspelt name
  // therefore stops the build instead of leaving a code without its handler.
  if (row == nullptr) throw "no record code of that name";
  const auto last = static_cast<std::uint8_t>(row->code + row->count - 1);
  // One name can stand for several consecutive codes. A row with code 0x50 and count 3 gives last
  // = 0x52, and a count of 1 gives last = first.
  return {set, row->code, last, f};
}
// Covers everything from the first code of one name to the last code of another, including codes
// in between whose names are not written here. A code that needs a different family must be left
// out by splitting the span.
constexpr FamilyRange span(CodeSet set, std::string_view first, std::string_view last, Family f,
                           std::uint8_t step = 1) {
  const formats::RecordCode* a = formats::find_record_code(first);
  const formats::RecordCode* b = formats::find_record_code(last);
  if (a == nullptr || b == nullptr) throw "no record code of that name";
  // The end is inclusive and takes in all codes of the last name: with b at 0x60 and a count of 2,
  // the range ends at 0x61.
  return {set, a->code, static_cast<std::uint8_t>(b->code + b->count - 1), f, step};
}

constexpr CodeSet P = CodeSet::primary;
constexpr CodeSet S = CodeSet::second;
constexpr CodeSet T = CodeSet::third;
using F = Family;

// Codes that no row covers stay Family::unknown. Where two rows cover the same code the later one
// wins without notice, since build_table simply assigns in this order. A changed row must still
// pass table_matches_catalogue, but that compares only payload kinds: swapping word for word_ends
// or tracked compiles and changes how the record is handled.
constexpr std::array family_ranges = std::to_array<FamilyRange>({
    // primary set
    span(P, "oper_compare", "reserved_38", F::tracked),
    one(P, "align", F::word_ends),
    span(P, "const_block", "uninit_block", F::raw_block_ends),
    span(P, "define_const_storage", "define_init_storage", F::raw_two_texts_ends),
    span(P, "define_uninit_storage", "define_uninit_const_storage", F::raw_text_ends),
    one(P, "character_string", F::raw_two_texts),
    one(P, "reset_operand_number", F::reset_operand_number),
    one(P, "operand", F::operand),
    one(P, "deleted_operand", F::deleted_operand),
    one(P, "dec_operand_number", F::dec_operand_number),
    one(P, "inc_operand_number", F::inc_operand_number),
    one(P, "function_name", F::word_ends),
    span(P, "function_entry", "function_exit", F::raw_two_texts_ends),
    span(P, "function_call", "indirect_funct_call", F::word_ends),
    one(P, "save_frame_ptr", F::word),
    one(P, "function_return", F::word_ends),
    span(P, "function_argument", "load_function_return_value", F::word),
    one(P, "reserved_50", F::word_ends),
    one(P, "pass_through", F::raw_text),
    span(P, "local_size_count", "argument_size_count", F::raw_two_texts),
    span(P, "global", "label", F::raw_text_ends),
    one(P, "jump", F::jump),
    span(P, "jump_if_equal", "jump_if_ge", F::raw_text_ends),
    one(P, "if_else_is_not_next", F::if_else_is_not_next),
    one(P, "switch_operation", F::switch_operation),
    one(P, "case_list", F::case_list),
    span(P, "ld_oper1", "move_oper1_oper2", F::tracked),
    span(P, "save_oper1", "restore_oper2", F::word),
    span(P, "inc_oper1", "dec_oper2_ind", F::tracked),
    span(P, "int_oper1_to_char", "struct_unscale_internal_oper1", F::tracked),
    one(P, "has_floating_pt_operation", F::has_floating_pt_operation),
    one(P, "no_operation", F::word),
    one(P, "reset_optimizer_operation", F::word_ends),
    one(P, "rv_list", F::rv_list),
    one(P, "funct_exit_label", F::funct_exit_label),
    one(P, "internal_external_data", F::raw_text_ends),
    one(P, "invalidate_frame_ptr", F::word),
    one(P, "reg_funct_arg_list", F::reg_funct_arg_list),
    span(P, "ld_reg_funct_arg", "move_oper1_reg_funct_arg", F::tracked),
    span(P, "save_oper1_from_oper2_ld", "restore_oper1_from_oper2_ld", F::word),
    one(P, "define_banked_init_storage", F::raw_two_texts_ends),
    one(P, "define_banked_uninit_storage", F::raw_text_ends),
    span(P, "banked_init_block", "banked_const_block", F::raw_block_ends),
    one(P, "define_banked_const_storage", F::raw_two_texts_ends),
    one(P, "define_banked_uninit_const_storage", F::raw_text_ends),
    one(P, "end_of_file", F::end_of_file),
    // second set
    one(S, "reg_oper_compare", F::word),
    span(S, "reg_oper_add", "reg_unary_zero_or_one", F::tracked, 2),
    span(S, "reg_add_equals", "reg_zero_or_one_equals", F::word, 2),
    span(S, "reg_inc", "reg_reserved_65", F::word),
    one(S, "reg_inc_ind", F::tracked),
    span(S, "reg_dec", "reg_reserved_68", F::word),
    one(S, "reg_dec_ind", F::tracked),
    span(S, "reg_transfer_6a", "reg_transfer_6c", F::tracked),
    span(S, "reg_transfer_6d", "reg_transfer_73", F::word),
    span(S, "reg_transfer_74", "reg_transfer_75", F::tracked),
    span(S, "reg_transfer_76", "reg_transfer_77", F::word),
    span(S, "reg_int_oper1_to_char", "reg_float_oper2_to_double", F::tracked),
    span(S, "extract_field_a0", "field_reserved_a3", F::tracked),
    span(S, "insert_field_a4", "field_reserved_a6", F::word),
    span(S, "field_start", "field_size", F::raw_text),
    one(S, "optimize_on", F::optimize_on),
    one(S, "optimize_off", F::optimize_off),
    one(S, "function_epilogue", F::raw_two_texts_ends),
    one(S, "function_return_alt", F::word_ends),
    span(S, "float_jump_if_equal", "float_jump_if_ge", F::raw_text_ends),
    span(S, "set_if_equal", "float_set_if_ge", F::word),
    span(S, "reg_funct_arg_c3", "reg_funct_arg_c6", F::tracked),
    span(S, "banked_funct_call", "indirect_banked_funct_call", F::word_ends),
    one(S, "funct_arg_reserved_c9", F::word),
    // third set
    span(T, "element_load_41", "st_oper1_low_byte", F::tracked),
    one(T, "goto_jump", F::jump),
    span(T, "local_info", "symbol_info", F::raw_text),
    span(T, "banked_ptr_inc", "banked_ptr_dec", F::tracked),
    one(T, "define_user_storage", F::raw_two_texts_ends),
    one(T, "define_user_uninit_storage", F::raw_text_ends),
    one(T, "user_block", F::raw_block_ends),
    one(T, "user_section_name", F::user_section_name),
    span(T, "element_load_90", "element_load_93", F::tracked),
    span(T, "c_start_line", "c_goto_line", F::raw_text),
    span(T, "element_addr_9a", "element_addr_9b", F::tracked),
    span(T, "third_9c", "third_a2", F::word),
    span(T, "if_top_line", "sw_break_line", F::raw_text),
    one(T, "define_banked_user_storage", F::raw_two_texts_ends),
    one(T, "define_banked_user_uninit_storage", F::raw_text_ends),
    one(T, "banked_user_block", F::raw_block_ends),
    one(T, "external_alias", F::raw_text_ends),
});

using FamilyTable = std::array<std::array<Family, 256>, 3>;

// Expands the ranges into one entry per set and code, so that finding a handler takes two index
// steps and no search.
constexpr FamilyTable build_table() {
  // Value initialisation fills the table with zeros, which is Family::unknown only because that
  // enumerator comes first. It has to stay first.
  FamilyTable t{};
  for (const FamilyRange& r : family_ranges) {
    // The counter is wider than the codes on purpose: an 8-bit counter would wrap from 0xFF to 0
    // and never pass a last of 0xFF. With first 0x41, last 0x45 and step 2 the loop fills 0x41,
    // 0x43 and 0x45.
    for (unsigned c = r.first; c <= r.last; c += r.step) t[static_cast<std::size_t>(r.set)][c] = r.family;
  }
  return t;
}

constexpr FamilyTable family_table = build_table();

// The payload a family reads, so that each family row agrees with the catalogue.
constexpr bool payload_fits(Family f, PayloadKind k) {
  // There is no default case. A family added to the enum but not here reaches the final return
  // false, so the first code given to it breaks the build.
  switch (f) {
    case F::unknown:
      return false;
    case F::word:
    case F::word_ends:
    case F::tracked:
    case F::reset_operand_number:
    case F::deleted_operand:
    case F::inc_operand_number:
    case F::dec_operand_number:
    case F::has_floating_pt_operation:
    case F::end_of_file:
    case F::optimize_on:
    case F::optimize_off:
      // These families work from the record word alone, so a code that carries any payload may not
      // be put in them.
      return k == PayloadKind::none;
    case F::raw_text:
    case F::raw_text_ends:
    case F::jump:
    case F::funct_exit_label:
      return k == PayloadKind::text;
    case F::raw_two_texts:
    case F::raw_two_texts_ends:
      return k == PayloadKind::two_texts;
    case F::raw_block_ends:
      return k == PayloadKind::block;
    case F::operand:
      return k == PayloadKind::operand;
    case F::rv_list:
      return k == PayloadKind::rv_list;
    case F::reg_funct_arg_list:
      return k == PayloadKind::reg_funct_arg_list;
    case F::user_section_name:
      return k == PayloadKind::section_name;
    case F::if_else_is_not_next:
      return k == PayloadKind::if_group;
    case F::switch_operation:
      return k == PayloadKind::switch_operation;
    case F::case_list:
      return k == PayloadKind::case_list;
  }
  return false;
}

// Every code the catalogue holds has a handler of the right payload, except the escapes and
// the two words that never stand alone in a .par file; no code outside the catalogue has one.
constexpr bool table_matches_catalogue() {
  // Tries all 3 x 256 entries, including codes the catalogue does not know, so that both missing
  // and surplus handlers are found.
  for (std::size_t set = 0; set < 3; ++set) {
    for (unsigned code = 0; code < 256; ++code) {
      const Family f = family_table[set][code];
      const formats::RecordCode* row =
          formats::find_record_code(static_cast<CodeSet>(set), static_cast<std::uint8_t>(code));
      // A code goes without a handler in three cases: the catalogue has no row for it, its row is
      // an escape, or it is one of two primary words. The null test must come first because the
      // next one reads through row.
      const bool no_handler =
          row == nullptr || row->payload == PayloadKind::escape ||
          (set == 0 && (code == record_code("else_is_next") || code == record_code("move_oper2_oper1")));
      // Fails in both directions: when a code that should have no handler was given a family, and
      // when a code that needs one was left unknown.
      if (no_handler != (f == F::unknown)) return false;
      // row cannot be null here, since a null row makes no_handler true.
      if (!no_handler && !payload_fits(f, row->payload)) return false;
    }
  }
  return true;
}
// Evaluated by the compiler, so a disagreement between the ranges and the catalogue stops the
// build and costs nothing at run time.
static_assert(table_matches_catalogue());

}  // namespace

// The code needs no range check, as each row of the table has 256 entries and the index is 8 bits
// wide. The set must be one of the three that index the table.
Family family_of(CodeSet set, std::uint8_t code) { return family_table[static_cast<std::size_t>(set)][code]; }

}  // namespace vccp1
