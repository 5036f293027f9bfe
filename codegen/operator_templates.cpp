// Operator template tables: operator blocks of mode groups of type slots, as the selection
// reads them, with the instructions of every entry that has any.
#include "codegen/operator_templates.h"

#include <array>

#include "codegen/messages.h"
#include "pass_support/compiler_state.h"

namespace codegen {

namespace {

using R = Routine;

// Entries made here need nothing more from the record. Their first line has no indentation, while
// operand entries carry their own because the operand text is appended directly behind them.
constexpr TemplateEntry complete(std::string_view text, R routine = R::none) { return {true, text, routine}; }
constexpr TemplateEntry call(std::string_view text, R routine) { return {true, text, routine}; }
constexpr TemplateEntry operand(std::string_view text) { return {false, text, R::none}; }

// The low bytes are added first and the carry passes through lda and sta into the high bytes. The
// result replaces __oper1.
constexpr std::string_view add_int = "clc\n  lda __oper1\n  adc __oper2\n  sta __oper1\n  lda __oper1+1\n  adc __oper2+1\n  sta __oper1+1";
// sec means no borrow for the low byte; the borrow then reaches the high byte through the carry.
constexpr std::string_view sub_int = "sec\n  lda __oper1\n  sbc __oper2\n  sta __oper1\n  lda __oper1+1\n  sbc __oper2+1\n  sta __oper1+1";

// An index is block base + group * 7 + slot, with groups in the order of op5 in layout_entry. For
// oper_add, 93 = 85 + 1 * 7 + 1 is the int entry of mode 0x10. Entries not set here stay empty,
// and selecting one writes nothing.
constexpr std::array<TemplateEntry, 202> make_compare_add() {
  std::array<TemplateEntry, 202> t{};
  // oper_compare at 30
  t[30] = complete("sec\n  sbc __oper2");
  t[31] = call("jsr __cmp_int", R::cmp_int);
  t[32] = call("jsr __cmp_long", R::cmp_long);
  t[33] = call("jsr __cmp_float", R::cmp_float);
  t[35] = call("jsr __cmp_double", R::cmp_double);
  t[37] = operand("  sec\n  sbc #");
  t[44] = operand("  sec\n  sbc ");
  t[51] = operand("  sec\n  sbc ");
  // oper_add at 85
  t[85] = complete("clc\n  adc __oper2");
  t[86] = complete(add_int);
  t[87] = call("jsr __add_long", R::add_long);
  t[88] = call("jsr __add_float", R::add_float);
  t[90] = call("jsr __add_double", R::add_double);
  t[92] = operand("\t\tclc\n\t\tadc\t#");
  // Only the low half clears the carry. The high half must take the carry of the low one, so a clc
  // there would lose it: 0x00FF + 1 would give 0 instead of 0x0100.
  t[93] = operand("\t\tclc\n\t\tadc\t#.low.;\t\tadc\t#.high.");
  t[99] = operand("\t\tclc\n\t\tadc\t");
  t[100] = operand("\t\tclc\n\t\tadc\t;\t\tadc\t");
  // Modes 0x20 and 0x30 share their text, since it ends just before the operand and the writer
  // supplies the different addressing.
  t[106] = t[99];
  t[107] = t[100];
  return t;
}

// Calls of one multiplicative block's mode-0x00 group: char, int, long, float, double.
struct CallRow {
  // Index in the arith table of the char entry; the others are placed relative to it.
  std::size_t base;
  std::array<std::pair<std::string_view, R>, 5> calls;
};

// The subtract block takes 117 entries and the six others 110 each, which gives 117 + 6 * 110 =
// 777. A block's base here must match the one in layout_entry.
constexpr std::array<TemplateEntry, 777> make_arith() {
  std::array<TemplateEntry, 777> t{};
  // oper_sub at 0
  t[0] = complete("sec\n  sbc __oper2");
  t[1] = complete(sub_int);
  t[2] = call("jsr __sub_long", R::sub_long);
  t[3] = call("jsr __sub_float", R::sub_float);
  t[5] = call("jsr __sub_double", R::sub_double);
  t[7] = operand("\t\tsec\n\t\tsbc\t#");
  t[8] = operand("\t\tsec\n\t\tsbc\t#.low.;\t\tsbc\t#.high.");
  t[14] = operand("\t\tsec\n\t\tsbc\t");
  t[15] = operand("\t\tsec\n\t\tsbc\t;\t\tsbc\t");
  t[21] = t[14];
  t[22] = t[15];
  // The unsigned blocks use the same float and double routines as the signed ones; only char, int
  // and long have unsigned routines.
  const CallRow rows[] = {
      {117, {{{"jsr __mult_char", R::mult_char}, {"jsr __mult_int", R::mult_int}, {"jsr __mult_long", R::mult_long},
              {"jsr __mult_float", R::mult_float}, {"jsr __mult_double", R::mult_double}}}},
      {227, {{{"jsr __uns_mult_char", R::uns_mult_char}, {"jsr __uns_mult_int", R::uns_mult_int},
              {"jsr __uns_mult_long", R::uns_mult_long}, {"jsr __mult_float", R::mult_float},
              {"jsr __mult_double", R::mult_double}}}},
      {337, {{{"jsr __div_char", R::div_char}, {"jsr __div_int", R::div_int}, {"jsr __div_long", R::div_long},
              {"jsr __div_float", R::div_float}, {"jsr __div_double", R::div_double}}}},
      {447, {{{"jsr __uns_div_char", R::uns_div_char}, {"jsr __uns_div_int", R::uns_div_int},
              {"jsr __uns_div_long", R::uns_div_long}, {"jsr __div_float", R::div_float},
              {"jsr __div_double", R::div_double}}}},
      {557, {{{"jsr __mod_char", R::mod_char}, {"jsr __mod_int", R::mod_int}, {"jsr __mod_long", R::mod_long},
              {"jsr __mod_float", R::mod_float}, {"jsr __mod_double", R::mod_double}}}},
      {667, {{{"jsr __uns_mod_char", R::uns_mod_char}, {"jsr __uns_mod_int", R::uns_mod_int},
              {"jsr __uns_mod_long", R::uns_mod_long}, {"jsr __mod_float", R::mod_float},
              {"jsr __mod_double", R::mod_double}}}},
  };
  // Maps the five calls to their slots in a group of 7. Double skips slot 4, so the signed
  // multiply's double call lands at 117 + 5 = 122.
  constexpr std::array<std::size_t, 5> slot = {0, 1, 2, 3, 5};
  for (const CallRow& row : rows) {
    for (std::size_t i = 0; i < 5; ++i) t[row.base + slot[i]] = call(row.calls[i].first, row.calls[i].second);
  }
  return t;
}

// The texts of one bitwise block. The bytes are independent of each other, so unlike add and
// subtract neither half has to set up a carry.
struct LogicRow {
  std::size_t base;
  std::string_view op;  // and, ora, eor
  std::string_view char_entry, int_entry, imm_char, imm_int, mem_char, mem_int;
  std::pair<std::string_view, R> long_call;
};

// Six blocks of 54 entries, 324 in all, with groups of 3 slots: char, int, long. There are no
// float or double slots.
constexpr std::array<TemplateEntry, 324> make_logic_shift() {
  std::array<TemplateEntry, 324> t{};
  const LogicRow rows[] = {
      {0, "and", "and __oper2",
       "lda __oper1\n  and __oper2\n  sta __oper1\n  lda __oper1+1\n  and __oper2+1\n  sta __oper1+1", "\t\tand\t#",
       "\t\tand\t#.low.;\t\tand\t#.high.", "\t\tand\t", "\t\tand\t;\t\tand\t", {"jsr __and_long", R::and_long}},
      {54, "ora", "ora __oper2",
       "lda __oper1\n  ora __oper2\n  sta __oper1\n  lda __oper1+1\n  ora __oper2+1\n  sta __oper1+1", "\t\tora\t#",
       "\t\tora\t#.low.;\t\tora\t#.high.", "\t\tora\t", "\t\tora\t;\t\tora\t", {"jsr __or_long", R::or_long}},
      {108, "eor", "eor __oper2",
       "lda __oper1\n  eor __oper2\n  sta __oper1\n  lda __oper1+1\n  eor __oper2+1\n  sta __oper1+1", "\t\teor\t#",
       "\t\teor\t#.low.;\t\teor\t#.high.", "\t\teor\t", "\t\teor\t;\t\teor\t", {"jsr __xor_long", R::xor_long}},
  };
  for (const LogicRow& row : rows) {
    t[row.base + 0] = complete(row.char_entry);
    t[row.base + 1] = complete(row.int_entry);
    t[row.base + 2] = call(row.long_call.first, row.long_call.second);
    // Offsets 3, 6 and 9 start the groups of modes 0x10, 0x20 and 0x30. Their long slots, 5, 8 and
    // 11, stay empty, so a long has an entry only in mode 0x00.
    t[row.base + 3] = operand(row.imm_char);
    t[row.base + 4] = operand(row.imm_int);
    t[row.base + 6] = operand(row.mem_char);
    t[row.base + 7] = operand(row.mem_int);
    t[row.base + 9] = operand(row.mem_char);
    t[row.base + 10] = operand(row.mem_int);
  }
  // The shifts have entries in mode 0x00 only, and each goes through a run-time routine.
  t[162] = call("jsr __s_sr_char", R::s_sr_char);
  t[163] = call("jsr __s_sr_int", R::s_sr_int);
  t[164] = call("jsr __s_sr_long", R::s_sr_long);
  t[216] = call("jsr __u_sr_char", R::u_sr_char);
  t[217] = call("jsr __u_sr_int", R::u_sr_int);
  t[218] = call("jsr __u_sr_long", R::u_sr_long);
  t[270] = call("jsr __sl_char", R::sl_char);
  t[271] = call("jsr __sl_int", R::sl_int);
  t[272] = call("jsr __sl_long", R::sl_long);
  return t;
}

// Three blocks: negate at 0 and zero-or-one at 38 with 7 slots a group, and complement at 26 with
// 3, as it has no floating forms.
constexpr std::array<TemplateEntry, 64> make_unary() {
  std::array<TemplateEntry, 64> t{};
  // Two's complement in A: 5 becomes 0xFA when inverted and 0xFB, which is -5, after adding 1.
  t[0] = complete("eor #0ffh\n  clc\n  adc #1");
  t[1] = call("jsr __neg_int", R::neg_int);
  t[2] = call("jsr __neg_long", R::neg_long);
  t[3] = call("jsr __neg_float", R::neg_float);
  t[5] = call("jsr __neg_double", R::neg_double);
  t[26] = complete("eor #0ffh");
  t[27] = complete("lda __oper1\n  eor #0ffh\n  sta __oper1\n  lda __oper1+1\n  eor #0ffh\n  sta __oper1+1");
  t[28] = call("jsr __not_long", R::not_long);
  t[38] = call("jsr __zero_or_one_char", R::zero_or_one_char);
  t[39] = call("jsr __zero_or_one_int", R::zero_or_one_int);
  t[40] = call("jsr __zero_or_one_long", R::zero_or_one_long);
  t[41] = call("jsr __zero_or_one_float_1", R::zero_or_one_float_1);
  t[43] = call("jsr __zero_or_one_double_1", R::zero_or_one_double_1);
  return t;
}

// The tables are built at compile time and last for the whole program, so the spans and entry
// references handed out stay valid.
constexpr auto compare_add = make_compare_add();
constexpr auto arith = make_arith();
constexpr auto logic_shift = make_logic_shift();
constexpr auto unary = make_unary();

// Lets select_template return a reference when the layout has no slot.
constexpr TemplateEntry empty_entry{};

// A part of a block: where its groups start, how many slots a group has, and the modes of
// its groups in order.
struct Part {
  std::span<const TemplateEntry> table;
  std::size_t base;
  int slots;  // 7, 5 or 3
  std::array<int, 6> modes;
  // The modes past this count are filler zeros and must not be searched, since 0 is also the real
  // mode 0x00.
  int group_count;
};

// Slot of a template type in a group; -1 when the group has none.
int slot_of(int slots, int type, bool floating) {
  switch (type) {
    case template_char: return 0;
    case template_int: return 1;
    case template_long: return 2;
    // A group of 7 has two slots each for float and double, chosen by the floating flag: 3 or 4,
    // and 5 or 6. A group of 5 has one each, and a group of 3 has none.
    case template_float: return slots == 7 ? (floating ? 4 : 3) : slots == 5 ? 3 : -1;
    case template_double: return slots == 7 ? (floating ? 6 : 5) : slots == 5 ? 4 : -1;
    default: return -1;
  }
}

// Finds the group by its mode, then steps over whole groups: an int add in mode 0x20 is 85 + 2 * 7
// + 1 = 100. The result is null when the block lacks the mode or the group lacks the type.
const TemplateEntry* entry_in(const Part& p, int mode, int type, bool floating) {
  const int slot = slot_of(p.slots, type, floating);
  if (slot < 0) return nullptr;
  for (int g = 0; g < p.group_count; ++g) {
    if (p.modes[static_cast<std::size_t>(g)] == mode) {
      return &p.table[p.base + static_cast<std::size_t>(g * p.slots + slot)];
    }
  }
  return nullptr;
}

// The order is that of the groups in the tables, not of the numbers; compound_entry adds up sizes
// along it.
constexpr std::array<int, 6> compound_modes = {0x20, 0x30, 0x70, 0x80, 0x40, 0x50};

// The mode groups of a compound block: 7, 7, 5, 5, 7, 7 slots (or six of 3).
const TemplateEntry* compound_entry(std::span<const TemplateEntry> table, std::size_t base, bool three, int mode,
                                    int type, bool floating) {
  constexpr std::array<int, 6> sizes7 = {7, 7, 5, 5, 7, 7};
  // The groups differ in size, so the start is summed rather than multiplied: mode 0x80 begins at
  // 7 + 7 + 5 = 19 past the base, and with 3 slots a group at 9.
  std::size_t at = base;
  for (std::size_t g = 0; g < compound_modes.size(); ++g) {
    const int slots = three ? 3 : sizes7[g];
    if (compound_modes[g] == mode) {
      const int slot = slot_of(slots, type, floating);
      return slot < 0 ? nullptr : &table[at + static_cast<std::size_t>(slot)];
    }
    at += static_cast<std::size_t>(slots);
  }
  return nullptr;
}

const TemplateEntry* layout_entry(unsigned code, int mode, int type, bool floating) {
  // Mode lists of the block shapes, padded with zeros to the fixed length of Part; the group count
  // passed along says how many are real.
  const std::array<int, 6> op5 = {0x00, 0x10, 0x20, 0x30, 0x90, 0};
  const std::array<int, 6> op4 = {0x00, 0x10, 0x20, 0x30, 0, 0};
  const std::array<int, 6> ptr = {0x00, 0x10, 0, 0, 0, 0};
  const std::array<int, 6> un3 = {0x00, 0x20, 0x30, 0, 0, 0};
  if (code == 0x01) return entry_in({compare_add, 30, 7, op5, 5}, mode, type, floating);
  if (code == 0x02) return entry_in({compare_add, 85, 7, op5, 5}, mode, type, floating);
  if (code == 0x03) return compound_entry(compare_add, 120, false, mode, type, floating);
  if (code == 0x04) return entry_in({compare_add, 158, 7, ptr, 2}, mode, type, floating);
  if (code >= 0x05 && code <= 0x19) {
    constexpr std::array<std::size_t, 7> bases = {0, 117, 227, 337, 447, 557, 667};
    // Codes run in threes per operator: plain, compound, through a pointer. Code 0x0C is 7 past
    // 0x05, so block 2 and kind 1: the compound part of the block at 227, starting at 227 + 28 =
    // 255.
    const std::size_t block = (code - 0x05) / 3;
    const unsigned kind = (code - 0x05) % 3;
    const std::size_t base = bases[block];
    // Subtract has a fifth group, for mode 0x90, so its plain part takes 5 * 7 entries against 4 *
    // 7 elsewhere. The compound part after it takes 38.
    const std::size_t operator_size = block == 0 ? 35 : 28;
    if (kind == 0) return entry_in({arith, base, 7, block == 0 ? op5 : op4, block == 0 ? 5 : 4}, mode, type, floating);
    if (kind == 1) return compound_entry(arith, base + operator_size, false, mode, type, floating);
    return entry_in({arith, base + operator_size + 38, 7, ptr, 2}, mode, type, floating);
  }
  if (code >= 0x1A && code <= 0x2B) {
    // and, or, xor, sl, s_sr, u_sr
    constexpr std::array<std::size_t, 6> bases = {0, 54, 108, 270, 162, 216};
    const std::size_t base = bases[(code - 0x1A) / 3];
    const unsigned kind = (code - 0x1A) % 3;
    if (kind == 0) return entry_in({logic_shift, base, 3, op4, 4}, mode, type, floating);
    // The plain part takes 4 * 3 = 12 entries and the compound part 6 * 3 = 18, which puts the
    // pointer part at 30.
    if (kind == 1) return compound_entry(logic_shift, base + 12, true, mode, type, floating);
    return entry_in({logic_shift, base + 30, 3, ptr, 2}, mode, type, floating);
  }
  // The plain unary code and its assigning form share one block.
  if (code == 0x2C || code == 0x2D) return entry_in({unary, 0, 7, un3, 3}, mode, type, floating);
  if (code == 0x2F || code == 0x30) return entry_in({unary, 26, 3, un3, 3}, mode, type, floating);
  if (code == 0x32 || code == 0x33) return entry_in({unary, 38, 7, un3, 3}, mode, type, floating);
  return nullptr;
}

// Must agree with the codes layout_entry handles: a code added only there would still be reported
// as unknown.
bool has_block(unsigned code) {
  return (code >= 0x01 && code <= 0x2D) || code == 0x2F || code == 0x30 || code == 0x32 || code == 0x33;
}

}  // namespace

std::span<const TemplateEntry> compare_add_templates() { return compare_add; }
std::span<const TemplateEntry> arith_templates() { return arith; }
std::span<const TemplateEntry> logic_shift_templates() { return logic_shift; }
std::span<const TemplateEntry> unary_templates() { return unary; }

// The high byte of the word is the operator code and bits 4 to 7 are the mode. The type nibble is
// ignored in favour of template_type, because a pointer counts as int or long depending on the
// operator. Word 0x0212 with template_int gives entry 93.
const TemplateEntry& select_template(Generator& /*g*/, std::uint16_t word, int template_type) {
  const unsigned code = word >> 8;
  const int mode = word & 0xF0;
  if (!has_block(code)) {
    say_word(msg::unknown_operation, word);
    return compare_add[30];
  }
  const bool floating = pass_support::state().floating_pt_flag != 0 &&
                        (template_type == template_float || template_type == template_double);
  // add_equals on char in mode 0x00 is oper_add's entry.
  if (code == 0x03 && template_type == template_char && mode == 0x00) return compare_add[85];
  const TemplateEntry* e = layout_entry(code, mode, template_type, floating);
  // Under -i the operands in page zero are reached by the same instructions (the assembler
  // gives them the page-zero form), so the internal variants are the plain entries.
  if (e == nullptr) return empty_entry;
  return *e;
}

}  // namespace codegen
