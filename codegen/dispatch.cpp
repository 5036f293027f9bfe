// Record dispatch: each record word is checked against the pass's own handler tables before
// the record is read, so an unknown code and a record cut short get their own messages.
#include "codegen/dispatch.h"

#include <array>

#include "codegen/handlers.h"
#include "codegen/messages.h"

namespace codegen {

namespace {

using Table = std::array<Handler, 256>;

constexpr void set_range(Table& t, unsigned first, unsigned last, Handler h) {
  for (unsigned c = first; c <= last; ++c) t[c] = h;
}

constexpr Table make_primary() {
  Table t{};
  set_range(t, 0x01, 0x34, handle_operator);
  for (const unsigned c : {0x2Eu, 0x31u, 0x34u}) t[c] = handle_ptr_equals;
  t[0x35] = handle_inc_dec;
  t[0x36] = handle_operator;
  t[0x37] = handle_inc_dec;
  t[0x38] = handle_operator;
  t[0x39] = handle_align;
  set_range(t, 0x3A, 0x40, handle_storage);
  t[0x41] = handle_character_string;
  t[0x42] = handle_reset_operand_number;
  t[0x43] = handle_operand;
  t[0x44] = handle_deleted_operand;
  t[0x45] = handle_dec_operand_number;
  t[0x46] = handle_inc_operand_number;
  t[0x47] = handle_function_name;
  t[0x48] = handle_function_entry;
  t[0x49] = handle_function_exit;
  t[0x4A] = handle_function_call;
  t[0x4B] = handle_indirect_funct_call;
  t[0x4C] = handle_ignored;
  t[0x4D] = handle_function_return;
  t[0x4E] = handle_function_argument;
  t[0x4F] = handle_load_function_return_value;
  t[0x51] = handle_pass_through;
  t[0x52] = handle_size_count;
  t[0x53] = handle_ignored;  // temp_size_count: its two texts are read and dropped
  t[0x54] = handle_size_count;
  t[0x55] = handle_global;
  t[0x56] = handle_external;
  t[0x57] = handle_external;
  t[0x58] = handle_label;
  set_range(t, 0x59, 0x63, handle_jump);
  t[0x65] = handle_if_else_is_not_next;
  t[0x66] = handle_switch_operation;
  set_range(t, 0x68, 0x7A, handle_load_store);
  set_range(t, 0x7B, 0x82, handle_inc_dec);
  set_range(t, 0x83, 0xB6, handle_conversion);
  t[0xB7] = handle_has_floating_pt_operation;
  t[0xB8] = handle_ignored;
  t[0xBA] = handle_ignored;
  t[0xBB] = handle_rv_list;
  t[0xBC] = handle_label;
  t[0xBD] = handle_internal_external_data;
  t[0xBF] = handle_ignored;
  t[0xC0] = handle_reg_funct_arg_list;
  set_range(t, 0xC1, 0xC3, handle_load_store);
  t[0xC4] = handle_ignored;
  set_range(t, 0xC5, 0xC7, handle_load_store);
  set_range(t, 0xC8, 0xCE, handle_storage);
  t[0xCF] = handle_end_of_file;
  return t;
}

constexpr Table make_second() {
  Table t{};
  set_range(t, 0x41, 0x9F, handle_ignored);  // register-variable forms
  t[0x5E] = handle_unimplemented_second;
  t[0x60] = handle_unimplemented_second;
  t[0x62] = handle_unimplemented_second;
  set_range(t, 0xA0, 0xA2, handle_bit_field);
  t[0xA3] = handle_ignored;
  set_range(t, 0xA4, 0xA5, handle_bit_field);
  t[0xA6] = handle_ignored;
  t[0xA7] = handle_field_start;
  t[0xA8] = handle_field_size;
  t[0xA9] = handle_ignored;
  t[0xAA] = handle_ignored;
  t[0xAB] = handle_function_epilogue;
  t[0xAC] = handle_function_return_alt;
  set_range(t, 0xAD, 0xB2, handle_float_jump);
  set_range(t, 0xB3, 0xBC, handle_set);
  set_range(t, 0xBD, 0xC2, handle_float_set);
  set_range(t, 0xC3, 0xC6, handle_ignored);
  t[0xC7] = handle_banked_funct_call;
  t[0xC8] = handle_indirect_banked_funct_call;
  t[0xC9] = handle_ignored;
  return t;
}

constexpr Table make_third() {
  Table t{};
  set_range(t, 0x41, 0x44, handle_element);
  t[0x45] = handle_load_store;
  set_range(t, 0x46, 0x49, handle_element);
  t[0x4A] = handle_st_oper1_low_byte;
  t[0x4B] = handle_jump;
  t[0x4C] = handle_pass_through;
  t[0x4D] = handle_pass_through;
  t[0x4E] = handle_inc_dec;
  t[0x4F] = handle_inc_dec;
  set_range(t, 0x50, 0x7F, handle_storage);
  set_range(t, 0x80, 0x8F, handle_user_section_name);
  set_range(t, 0x90, 0x93, handle_ignored);
  set_range(t, 0x94, 0x99, handle_debug_line);
  set_range(t, 0x9A, 0x9B, handle_element);
  t[0x9C] = handle_load_store;
  t[0x9D] = handle_ignored;
  t[0x9E] = handle_load_store;
  t[0x9F] = handle_ignored;
  set_range(t, 0xA0, 0xA1, handle_load_store);
  t[0xA2] = handle_ignored;
  set_range(t, 0xA3, 0xA8, handle_debug_line);
  set_range(t, 0xA9, 0xD8, handle_storage);
  t[0xD9] = handle_external_alias;
  return t;
}

constexpr Table primary_table = make_primary();
constexpr Table second_table = make_second();
constexpr Table third_table = make_third();

constexpr std::uint16_t label_word = 0x5800;
constexpr std::uint16_t if_else_word = 0x6500;

}  // namespace

Handler primary_handler(std::uint8_t code) { return primary_table[code]; }
Handler second_set_handler(std::uint8_t code) { return second_table[code]; }
Handler third_set_handler(std::uint8_t code) { return third_table[code]; }

bool dispatch_record(Generator& g, formats::RecordReader& reader) {
  formats::ByteCursor look(g.input, reader.position());
  std::uint16_t word = 0;
  if (!look.word(word)) {
    say(msg::unexpected_end);
    return false;
  }
  Handler handler = nullptr;
  if (word == formats::second_set_escape_word || word == formats::third_set_escape_word) {
    const bool second = word == formats::second_set_escape_word;
    if (!look.word(word)) {
      say(msg::unexpected_end);
      return false;
    }
    const unsigned code = word >> 8;
    if (word <= (second ? 0xCA00u : 0xDA00u) && code >= 0x40) {
      handler = second ? second_set_handler(static_cast<std::uint8_t>(code))
                       : third_set_handler(static_cast<std::uint8_t>(code));
    }
    if (handler == nullptr) {
      say_word(second ? msg::unknown_second : msg::unknown_third, word);
      return false;
    }
  } else {
    if (word <= formats::end_of_file_word) handler = primary_handler(static_cast<std::uint8_t>(word >> 8));
    // The escape codes with a non-zero modifier have no handler either.
    if (handler == nullptr) {
      say_word(msg::unknown_primary, word);
      return false;
    }
    // An if_else_is_not_next group starts with a label record: another word there is a
    // record this pass does not know in that place.
    std::uint16_t next = 0;
    if (word == if_else_word && look.word(next) && next != label_word) {
      say_word(msg::unknown_primary, next);
      return false;
    }
  }
  formats::Record& record = g.record;
  if (reader.next(record) == formats::ReadStatus::error) {
    // Every code is known by now, so the reader can only have met the end of the data.
    say(msg::unexpected_end);
    return false;
  }
  // The word looked at above is the record's word (after its escape): taken from there rather
  // than read back from the record the reader has just stored it into.
  g.record_word = word;
  handler(g, record);
  return !g.input_error;
}

}  // namespace codegen
