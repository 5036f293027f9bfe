// Group handlers: addressing-mode choice, opcode tables per group, operand bytes and checks.
#include "assembler/isa/instruction_groups.h"

#include <array>
#include <optional>

namespace vasm::isa {

namespace {

// `addr_mode` codes, plus the two forms without an address.
enum class Mode : std::uint8_t {
  // What mode_of gives for a form that is no address; no rule names it.
  none = 0,
  immediate = 1,
  zero_page = 2,
  absolute = 3,
  abs_indexed = 5,
  zp_indexed = 6,
  indexed_indirect = 7,
  indirect_indexed = 8,
  indirect = 10,
};

// The chip a rule asks for. An unmet need raises a message in by_rules, but the instruction is
// still encoded.
enum class Need : std::uint8_t { any, c02, c29 };
// byte and plain_byte both take one byte and differ only in the FieldKind recorded with it; word
// takes two.
enum class Field : std::uint8_t { byte, plain_byte, word };

// One addressing mode an instruction takes. `index` is the index register of the indexed
// modes (none otherwise). The opcode is the row's opcode plus `opcode` when `from_row`, else
// `opcode` itself.
struct ModeRule {
  Mode mode;
  Register index;
  std::uint8_t opcode;
  bool from_row;
  Field field;
  Need need;
};

using enum Mode;
using R = Register;
// Names for the `from_row` column, so that a table row does not end in a bare true or false.
constexpr bool add_to_row = true;
constexpr bool own_opcode = false;
constexpr Field B = Field::byte;
constexpr Field Z = Field::plain_byte;
constexpr Field W = Field::word;
constexpr Need any = Need::any;
constexpr Need c02 = Need::c02;
constexpr Need c29 = Need::c29;

// ORA AND EOR ADC STA LDA CMP SBC and their aliases; (zp) is the opcode XOR 0x13, below.
constexpr std::array<ModeRule, 10> alu_rules{{
    {immediate, R::none, 0x08, add_to_row, B, any},
    {zero_page, R::none, 0x04, add_to_row, Z, any},
    {absolute, R::none, 0x0C, add_to_row, W, any},
    {abs_indexed, R::x, 0x1C, add_to_row, W, any},
    {abs_indexed, R::y, 0x18, add_to_row, W, any},
    {zp_indexed, R::x, 0x14, add_to_row, Z, any},
    {zp_indexed, R::y, 0x18, add_to_row, W, any},  // there is no zero-page,Y: absolute,Y
    {indexed_indirect, R::none, 0x00, add_to_row, B, any},
    {indirect_indexed, R::none, 0x10, add_to_row, B, any},
    {indirect, R::none, 0x00, add_to_row, B, c02},
}};

// Added to the row opcode 0xA2 these give 0xA6 for zero page, 0xAE for absolute, 0xB6 for zero
// page,Y and 0xBE for absolute,Y. Index X has no rule, so by_rules answers it with
// illegal_register.
constexpr std::array<ModeRule, 5> ldx_rules{{
    {immediate, R::none, 0x00, add_to_row, B, any},
    {zero_page, R::none, 0x04, add_to_row, Z, any},
    {absolute, R::none, 0x0C, add_to_row, W, any},
    {zp_indexed, R::y, 0x14, add_to_row, Z, any},
    {abs_indexed, R::y, 0x1C, add_to_row, W, any},
}};
// The offsets of ldx_rules, with X as the index register in place of Y.
constexpr std::array<ModeRule, 5> ldy_rules{{
    {immediate, R::none, 0x00, add_to_row, B, any},
    {zero_page, R::none, 0x04, add_to_row, Z, any},
    {absolute, R::none, 0x0C, add_to_row, W, any},
    {zp_indexed, R::x, 0x14, add_to_row, Z, any},
    {abs_indexed, R::x, 0x1C, add_to_row, W, any},
}};
// No indexed mode is listed, so an indexed operand ends in illegal_addressing_mode rather than
// illegal_register.
constexpr std::array<ModeRule, 3> cpx_rules{{
    {immediate, R::none, 0x00, add_to_row, B, any},
    {zero_page, R::none, 0x04, add_to_row, Z, any},
    {absolute, R::none, 0x0C, add_to_row, W, any},
}};
// The row holds the zero-page opcode here, so the offsets start at 0: 0x86 gives 0x8E for absolute
// and 0x96 for zero page,Y. A store has no immediate rule.
constexpr std::array<ModeRule, 4> stx_rules{{
    {zero_page, R::none, 0x00, add_to_row, Z, any},
    {absolute, R::none, 0x08, add_to_row, W, any},
    {zp_indexed, R::y, 0x10, add_to_row, Z, any},
    {abs_indexed, R::y, 0x18, add_to_row, W, c29},
}};
// The offsets of stx_rules, indexed by X instead of Y.
constexpr std::array<ModeRule, 4> sty_rules{{
    {zero_page, R::none, 0x00, add_to_row, Z, any},
    {absolute, R::none, 0x08, add_to_row, W, any},
    {zp_indexed, R::x, 0x10, add_to_row, Z, any},
    {abs_indexed, R::x, 0x18, add_to_row, W, c29},
}};
// ASL LSR ROL ROR INC DEC on memory.
constexpr std::array<ModeRule, 4> shift_rules{{
    {zero_page, R::none, 0x00, add_to_row, Z, any},
    {absolute, R::none, 0x08, add_to_row, W, any},
    {zp_indexed, R::x, 0x10, add_to_row, Z, any},
    {abs_indexed, R::x, 0x18, add_to_row, W, any},
}};
// Opcodes are written out because the immediate form, 0x89, does not fit the steps of 8 that lead
// from 0x24 to 0x3C.
constexpr std::array<ModeRule, 5> bit_rules{{
    {immediate, R::none, 0x89, own_opcode, B, c02},
    {zero_page, R::none, 0x24, own_opcode, Z, any},
    {absolute, R::none, 0x2C, own_opcode, W, any},
    {zp_indexed, R::x, 0x34, own_opcode, Z, c02},
    {abs_indexed, R::x, 0x3C, own_opcode, W, c02},
}};
// A jump has no short form, so the zero-page rule repeats the absolute one: a target of $10 is
// encoded as 4C 10 00.
constexpr std::array<ModeRule, 4> jmp_rules{{
    {zero_page, R::none, 0x4C, own_opcode, W, any},
    {absolute, R::none, 0x4C, own_opcode, W, any},
    {indirect, R::none, 0x6C, own_opcode, W, any},
    {indexed_indirect, R::none, 0x7C, own_opcode, W, c02},
}};
// Both rules are alike in width and chip, which lets page_choice_is_moot skip the evaluation when
// only sizes are wanted.
constexpr std::array<ModeRule, 2> jsr_rules{{
    {zero_page, R::none, 0x20, own_opcode, W, any},
    {absolute, R::none, 0x20, own_opcode, W, any},
}};
// JP: a plain expression jumps, '(e)' jumps indirect, '(e+X)' indexed indirect.
constexpr std::array<ModeRule, 5> jp_rules{{
    {immediate, R::none, 0x4C, own_opcode, W, any},
    {zero_page, R::none, 0x6C, own_opcode, W, any},
    {absolute, R::none, 0x6C, own_opcode, W, any},
    {zp_indexed, R::x, 0x7C, own_opcode, W, c02},
    {abs_indexed, R::x, 0x7C, own_opcode, W, c02},
}};
// Each rule needs the 65C02, and the absolute opcodes lie at no common distance from the zero-page
// ones, so they are written out.
constexpr std::array<ModeRule, 4> stz_rules{{
    {zero_page, R::none, 0x64, own_opcode, Z, c02},
    {absolute, R::none, 0x9C, own_opcode, W, c02},
    {zp_indexed, R::x, 0x74, own_opcode, Z, c02},
    {abs_indexed, R::x, 0x9E, own_opcode, W, c02},
}};
// The row supplies the zero-page opcode, and absolute lies 8 above it.
constexpr std::array<ModeRule, 2> tsb_rules{{
    {zero_page, R::none, 0x00, add_to_row, Z, c02},
    {absolute, R::none, 0x08, add_to_row, W, c02},
}};

// `Tavrin` LD with a register first (load), by register A, X, Y.
constexpr std::array<ModeRule, 10> ld_a_rules{{
    {immediate, R::none, 0xA9, own_opcode, B, any},
    {zero_page, R::none, 0xA5, own_opcode, Z, any},
    {absolute, R::none, 0xAD, own_opcode, W, any},
    {abs_indexed, R::x, 0xBD, own_opcode, W, any},
    {abs_indexed, R::y, 0xB9, own_opcode, W, any},
    {zp_indexed, R::x, 0xB5, own_opcode, Z, any},
    {zp_indexed, R::y, 0xB9, own_opcode, W, any},
    {indexed_indirect, R::none, 0xA1, own_opcode, B, any},
    {indirect_indexed, R::none, 0xB1, own_opcode, B, any},
    {indirect, R::none, 0xB2, own_opcode, B, c02},
}};
// The same opcodes as ldx_rules over 0xA2, written out because ld() passes a base of 0.
constexpr std::array<ModeRule, 5> ld_x_rules{{
    {immediate, R::none, 0xA2, own_opcode, B, any},
    {zero_page, R::none, 0xA6, own_opcode, Z, any},
    {absolute, R::none, 0xAE, own_opcode, W, any},
    {abs_indexed, R::y, 0xBE, own_opcode, W, any},
    {zp_indexed, R::y, 0xB6, own_opcode, Z, any},
}};
constexpr std::array<ModeRule, 5> ld_y_rules{{
    {immediate, R::none, 0xA0, own_opcode, B, any},
    {zero_page, R::none, 0xA4, own_opcode, Z, any},
    {absolute, R::none, 0xAC, own_opcode, W, any},
    {abs_indexed, R::x, 0xBC, own_opcode, W, any},
    {zp_indexed, R::x, 0xB4, own_opcode, Z, any},
}};
// `Tavrin` LD with a memory form first (store), by source register A, X, Y.
constexpr std::array<ModeRule, 9> st_a_rules{{
    {zero_page, R::none, 0x85, own_opcode, Z, any},
    {absolute, R::none, 0x8D, own_opcode, W, any},
    {abs_indexed, R::x, 0x9D, own_opcode, W, any},
    {abs_indexed, R::y, 0x99, own_opcode, W, any},
    {zp_indexed, R::x, 0x95, own_opcode, Z, any},
    {zp_indexed, R::y, 0x99, own_opcode, W, any},
    {indexed_indirect, R::none, 0x81, own_opcode, B, any},
    {indirect_indexed, R::none, 0x91, own_opcode, B, any},
    {indirect, R::none, 0x92, own_opcode, B, c02},
}};
// There is no absolute,Y rule, unlike in stx_rules: an indexed address outside page zero finds no
// mode and is reported as illegal_addressing_mode.
constexpr std::array<ModeRule, 3> st_x_rules{{
    {zero_page, R::none, 0x86, own_opcode, Z, any},
    {absolute, R::none, 0x8E, own_opcode, W, any},
    {zp_indexed, R::y, 0x96, own_opcode, Z, any},
}};
// As for X, an indexed store works only within page zero, here with X as the index.
constexpr std::array<ModeRule, 3> st_y_rules{{
    {zero_page, R::none, 0x84, own_opcode, Z, any},
    {absolute, R::none, 0x8C, own_opcode, W, any},
    {zp_indexed, R::x, 0x94, own_opcode, Z, any},
}};
// `Tavrin` CP, by register A, X, Y.
constexpr std::array<ModeRule, 10> cp_a_rules{{
    {immediate, R::none, 0xC9, own_opcode, B, any},
    {zero_page, R::none, 0xC5, own_opcode, Z, any},
    {absolute, R::none, 0xCD, own_opcode, W, any},
    {abs_indexed, R::x, 0xDD, own_opcode, W, any},
    {abs_indexed, R::y, 0xD9, own_opcode, W, any},
    {zp_indexed, R::x, 0xD5, own_opcode, Z, any},
    {zp_indexed, R::y, 0xD9, own_opcode, W, any},
    {indexed_indirect, R::none, 0xC1, own_opcode, B, any},
    {indirect_indexed, R::none, 0xD1, own_opcode, B, any},
    {indirect, R::none, 0xD2, own_opcode, B, c02},
}};
// X is compared with an immediate, zero-page or absolute operand only; an indexed one finds no
// rule.
constexpr std::array<ModeRule, 3> cp_x_rules{{
    {immediate, R::none, 0xE0, own_opcode, B, any},
    {zero_page, R::none, 0xE4, own_opcode, Z, any},
    {absolute, R::none, 0xEC, own_opcode, W, any},
}};
constexpr std::array<ModeRule, 3> cp_y_rules{{
    {immediate, R::none, 0xC0, own_opcode, B, any},
    {zero_page, R::none, 0xC4, own_opcode, Z, any},
    {absolute, R::none, 0xCC, own_opcode, W, any},
}};

// No table names one mode and index twice, so the first rule that matches is the only one.
template <std::size_t N>
constexpr bool one_rule_per_mode(const std::array<ModeRule, N>& rules) {
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = i + 1; j < N; ++j) {
      if (rules[i].mode == rules[j].mode && rules[i].index == rules[j].index) return false;
    }
  }
  return true;
}
// A mode and index listed twice in one of these tables stops the build. A new table has to be
// added to this list by hand to get the check.
static_assert(one_rule_per_mode(alu_rules) && one_rule_per_mode(ldx_rules) && one_rule_per_mode(ldy_rules) &&
              one_rule_per_mode(cpx_rules) && one_rule_per_mode(stx_rules) && one_rule_per_mode(sty_rules) &&
              one_rule_per_mode(shift_rules) && one_rule_per_mode(bit_rules) && one_rule_per_mode(jmp_rules) &&
              one_rule_per_mode(jsr_rules) && one_rule_per_mode(jp_rules) && one_rule_per_mode(stz_rules) &&
              one_rule_per_mode(tsb_rules) && one_rule_per_mode(ld_a_rules) && one_rule_per_mode(ld_x_rules) &&
              one_rule_per_mode(ld_y_rules) && one_rule_per_mode(st_a_rules) && one_rule_per_mode(st_x_rules) &&
              one_rule_per_mode(st_y_rules) && one_rule_per_mode(cp_a_rules) && one_rule_per_mode(cp_x_rules) &&
              one_rule_per_mode(cp_y_rules));

// `Tavrin` register transfers: LD destination,source.
struct Transfer {
  Register dest;
  Register source;
  std::uint8_t opcode;
};
// A pair that is not listed, such as X,Y, has no single instruction, and ld() reports
// illegal_register for it.
constexpr std::array<Transfer, 6> transfers{{
    {R::a, R::x, 0x8A}, {R::a, R::y, 0x98}, {R::x, R::a, 0xAA},
    {R::x, R::sp, 0xBA}, {R::y, R::a, 0xA8}, {R::sp, R::x, 0x9A},
}};

// INC / DEC on a register: 'A' (65C02), and in `Tavrin` 'X' and 'Y'.
struct RegisterStep {
  // Tells INC (0xE6) from DEC (0xC6) by the opcode of the mnemonic's row, which is the zero-page
  // one.
  std::uint8_t row_opcode;
  Register reg;
  std::uint8_t opcode;
};
constexpr std::array<RegisterStep, 6> register_steps{{
    {0xE6, R::a, 0x1A}, {0xE6, R::x, 0xE8}, {0xE6, R::y, 0xC8},
    {0xC6, R::a, 0x3A}, {0xC6, R::x, 0xCA}, {0xC6, R::y, 0x88},
}};

// JR's branch when no condition is written (65C02 BRA).
constexpr std::uint8_t bra_opcode = 0x80;
constexpr std::uint8_t brk_opcode = 0x00;

// Both ends are included: first 1 and last 3 test three bytes.
bool all_bytes(const AsmValue& b, std::size_t first, std::size_t last, std::uint8_t fill) {
  for (std::size_t i = first; i <= last; ++i) {
    if (b[i] != fill) return false;
  }
  return true;
}

// Zero page or absolute for an operand without index. A negative number is page zero only
// from -128 to -1, where its low byte is the address it sign-extends from (as the indexed rule
// has it): -200 is no zero-page address 0x38.
bool direct_is_zero_page(const Value& v) {
  // A symbol not known yet gets the absolute form, which has room for whatever address it turns
  // out to have.
  if (v.undefined) return false;
  if (v.page0) return true;
  // Bytes 1 to 3 decide here, while the indexed rule looks at every byte above the lowest.
  const bool upper_zero = all_bytes(v.bytes, 1, 3, 0x00);
  // A selector makes even a relocatable or external operand page zero, because only one byte of
  // its address is used.
  if ((v.low_selected || v.high_selected) && upper_zero) return true;
  // For -16 the bytes are F0 FF FF FF: bit 7 of the low byte is set and the rest is sign, so the
  // address is $F0.
  const bool small_negative = (v.bytes[0] & 0x80) != 0 && all_bytes(v.bytes, 1, 3, 0xFF);
  return !v.relocatable() && !v.external && (upper_zero || small_negative);
}

// A byte selector ('<', '>', .LOW., .HIGH.) inside a sum that leaves the byte's range:
// "0+(.HIGH.S)+$200" is no byte, whatever its selector.
bool selected_beyond_a_byte(const Value& v) {
  // With a high byte of 0x12 for S, that sum is 0x212 and byte 1 holds 2, so the answer is true. A
  // negative result also counts as beyond, since its upper bytes are 0xFF.
  return (v.low_selected || v.high_selected) && !all_bytes(v.bytes, 1, value_bytes - 1, 0x00);
}

// Zero page indexed or absolute indexed. A selected byte is page zero; a selector inside a sum
// that leaves the byte's range takes the absolute mode for a number and stays page zero for a
// relocatable or external value, which the encoder then reports as too large.
bool indexed_is_zero_page(const Value& v) {
  if (v.undefined) return false;
  if (v.page0) return true;
  if (v.low_selected || v.high_selected) {
    if (!selected_beyond_a_byte(v) || v.relocatable() || v.external) return true;
  }
  // Without a selector the linker may still move such an address, so it needs the two-byte form.
  if (v.relocatable() || v.external) return false;
  // $FF has nothing above its low byte and is page zero; $100 has 1 in byte 1 and becomes absolute
  // indexed.
  if (all_bytes(v.bytes, 1, value_bytes - 1, 0x00)) return true;
  return (v.bytes[0] & 0x80) != 0 && all_bytes(v.bytes, 1, value_bytes - 1, 0xFF);
}

// The chip type must match exactly: a c29 chip does not satisfy a rule that needs c02, nor the
// other way round.
bool chip_has(const Chip& chip, Need need) {
  switch (need) {
    case Need::any: return true;
    case Need::c02: return chip.type == ChipType::c02;
    case Need::c29: return chip.type == ChipType::c29;
  }
  return true;
}

// The Rockwell bit operations exist on the R65C02 and the other 650x chips.
bool has_bit_operations(const Chip& chip) {
  return chip.type == ChipType::other650x || (chip.type == ChipType::c02 && !chip.wdc);
}

// Encodes one instruction into `out_`. The constructor parses the operand; run() checks chip and
// syntax and hands over to the group's handler, which appends the opcode and then the operand
// fields. Handlers evaluate the expressions in the order written, and `next_` counts them, so it
// gives both the next expression's index and the number of the one just taken. Most address
// operands pass through by_rules, where the evaluated value picks the mode and the mode picks the
// rule. A message does not by itself stop the encoding; a handler that gives up returns before
// adding bytes.
class Assembler {
 public:
  // The operand is parsed at once (parsing has no effects); the result is built in `out`.
  Assembler(const MnemonicRow& r, std::string_view text, const InstructionContext& ctx,
            RangeState& range, OperandHost& host, Encoding& out)
      : row_(r), text_(text), ctx_(ctx), range_(range), host_(host), syntax_(parse_for(r, text, ctx)), out_(out) {}

  void run() {
    // A mnemonic the chip lacks is only flagged: nothing is evaluated, reported or encoded.
    if (!exists_on_chip()) {
      out_.not_for_chip = true;
      return;
    }
    const bool tavrin_group = row_.group == Group::ld || row_.group == Group::cp ||
                              row_.group == Group::jp || row_.group == Group::jr ||
                              row_.group == Group::call;
    // The instruction is still encoded after this message.
    if (tavrin_group && ctx_.syntax != Syntax::tavrin) report(Message::illegal_mnemonic_for_syntax);
    if (syntax_.error) {
      while (next_ < syntax_.error_after) evaluate();
      // The expressions in front of the error have been evaluated by now, so their own messages
      // come before this one.
      report(*syntax_.error);
      out_ = Encoding{};
    } else {
      dispatch();
    }
    // Tested after the operand, so this message follows those of the operand.
    if (row_.syntax == SyntaxFlag::mos6502_only && ctx_.syntax == Syntax::tavrin) {
      report(Message::illegal_mnemonic_for_syntax);
    }
  }

 private:
  // The groups without an operand read nothing of the field.
  static OperandSyntax parse_for(const MnemonicRow& r, std::string_view text, const InstructionContext& ctx) {
    // The field is not parsed at all, so whatever stands there cannot raise a syntax error here.
    if (r.group == Group::implied || r.group == Group::stack_c02 || r.group == Group::c29) return OperandSyntax{};
    return parse_operand(text, r.group, ctx.syntax);
  }

  bool exists_on_chip() const {
    switch (row_.group) {
      case Group::branch:
        // BRA is the only member of the branch group that depends on the chip; the conditional
        // branches exist on all.
        return row_.opcode != bra_opcode || ctx_.chip.type == ChipType::c02;
      case Group::bit_set:
      case Group::numbered_bit_set:
      case Group::bit_branch:
      case Group::numbered_bit_branch:
        return has_bit_operations(ctx_.chip);
      // Other groups that need a certain chip report illegal_addressing_for_chip while encoding
      // and keep their bytes.
      default:
        return true;
    }
  }

  void report(Message m) {
    // Such a message is dropped in the earlier passes; the encoding goes on as if it had been
    // given.
    if (final_pass_only(m) && !ctx_.final_pass) return;
    host_.report(m);
  }

  Value evaluate() {
    const std::size_t i = next_++;
    // The text is indexed from 0 and the host's operand slots from 1: the first expression has
    // index 0 and number 1.
    return host_.evaluate(syntax_.expr(text_, i), static_cast<int>(i + 1));
  }

  // The size of the encoding does not depend on the operand's value.
  bool size_is_fixed() const {
    // In these forms the mode follows from the syntax alone, and a branch always has one
    // displacement byte, so the value cannot change the length.
    switch (syntax_.form) {
      case Form::immediate: case Form::indexed_indirect: case Form::indirect_indexed: case Form::indirect:
        return true;
      default:
        return row_.group == Group::branch;
    }
  }

  // The next expression passed over: 0, where only the size of the encoding counts.
  Value skip() {
    // The count must advance even without an evaluation, or the following expressions would get
    // the wrong text and number.
    ++next_;
    return Value{};
  }

  // The next expression, checked for its field.
  Value take(FieldCheck check) {
    if (ctx_.sizes_only && size_is_fixed()) return skip();
    Value v = evaluate();
    // A value that fails the check is reported but still returned, and field() then stores just
    // its low bytes.
    if (!check_field(v, check, range_)) report(Message::too_large);
    return v;
  }

  // An address form whose next expression the host knows to be page zero without evaluating
  // it; the zero-page rule is then the one its value would choose.
  bool page_zero_known() {
    // Only these two forms choose between zero page and absolute by value. The count stays where
    // it is; page_zero() advances it.
    if (syntax_.form != Form::direct && syntax_.form != Form::indexed) return false;
    return host_.known_page_zero(syntax_.expr(text_, next_), static_cast<int>(next_ + 1));
  }

  // The next expression passed over as a page-zero address.
  Value page_zero() {
    ++next_;
    Value v;
    // This flag alone makes both zero-page tests answer true, provided `undefined` is false as it
    // is here.
    v.page0 = true;
    return v;
  }

  // Right after take() the count equals the number of the expression taken. A field must therefore
  // be written before the next take(): in bit_branch the bit is 1, the address 2 and the target 3.
  int operand_number() const { return static_cast<int>(next_); }

  void opcode(std::uint8_t op) { out_.bytes[out_.size++] = op; }

  void field(const Value& v, FieldKind kind, std::uint8_t size) {
    // The offset is recorded before the bytes are appended. For an absolute operand the opcode is
    // at 0, so the field starts at 1 with size 2 and the low byte comes first.
    out_.fields[out_.field_count++] =
        OperandField{out_.size, size, kind, static_cast<std::uint8_t>(operand_number())};
    for (std::uint8_t i = 0; i < size; ++i) out_.bytes[out_.size++] = v.bytes[i];
  }

  // The processor counts a branch from the end of the instruction, so the calculation must know
  // whether that is two or three bytes long. An error is reported, and one byte is stored all the
  // same to keep the size.
  void displacement(const Value& target, bool three_byte) {
    const Displacement d = branch_displacement(target, {ctx_.location, ctx_.section, three_byte},
                                               ctx_.final_pass);
    if (d.error) report(*d.error);
    Value v;
    v.bytes = d.value;
    field(v, FieldKind::displacement, 1);
  }

  // The check an address expression of the form gets.
  FieldCheck check_for(Form form) const {
    // 0x4C is the JMP opcode; jumps take whole addresses where other instructions take a byte.
    const bool jump = row_.opcode == 0x4C;
    const bool tavrin = syntax_uses_tavrin();
    switch (form) {
      // A plain expression of JP is parsed as immediate but is a jump target, so it gets the
      // two-byte check.
      case Form::immediate: return tavrin && jump ? FieldCheck::sword : FieldCheck::sbyte;
      case Form::direct: return tavrin ? FieldCheck::word : FieldCheck::sword;
      case Form::indexed: return FieldCheck::sword;
      // For JMP the pointer may lie anywhere in memory; for the other instructions it must lie in
      // page zero and fit a byte.
      case Form::indexed_indirect: return !tavrin && jump ? FieldCheck::word : FieldCheck::byte;
      case Form::indirect: return !tavrin && jump ? FieldCheck::sword : FieldCheck::byte;
      default: return FieldCheck::byte;
    }
  }

  bool syntax_uses_tavrin() const {
    switch (row_.group) {
      // These groups are read as `Tavrin` whatever syntax is set, even after run() has reported
      // the mismatch.
      case Group::ld: case Group::cp: case Group::jp: return true;
      default: return ctx_.syntax == Syntax::tavrin;
    }
  }

  // The mode an evaluated address of the operand's form takes.
  Mode mode_of(const Value& v) const {
    switch (syntax_.form) {
      case Form::immediate: return immediate;
      // Only the direct and indexed forms look at the value; the others are settled by how the
      // operand is written.
      case Form::direct: return direct_is_zero_page(v) ? zero_page : absolute;
      case Form::indexed: return indexed_is_zero_page(v) ? zp_indexed : abs_indexed;
      case Form::indexed_indirect: return indexed_indirect;
      case Form::indirect_indexed: return indirect_indexed;
      case Form::indirect: return indirect;
      default: return none;
    }
  }

  static const ModeRule* rule_for(std::span<const ModeRule> rules, Mode mode, Register index) {
    for (const ModeRule& r : rules) {
      if (r.mode == mode && r.index == index) return &r;
    }
    // Null means the table has no such mode with that register.
    return nullptr;
  }

  // Whether the value, choosing between the zero-page and the absolute rule of an address form,
  // can change neither the size nor a message of the row's chip (JMP and JSR, STA absolute,Y):
  // both rules take a field of one width on the same chips. The value 0 picks the zero-page rule.
  bool page_choice_is_moot(std::span<const ModeRule> rules) const {
    // For a direct operand LDA has a one-byte and a two-byte rule, so its value matters; JSR has
    // two words, so it does not.
    const ModeRule* zp = nullptr;
    const ModeRule* abs = nullptr;
    if (syntax_.form == Form::direct) {
      zp = rule_for(rules, zero_page, R::none);
      abs = rule_for(rules, absolute, R::none);
    } else if (syntax_.form == Form::indexed) {
      zp = rule_for(rules, zp_indexed, syntax_.index);
      abs = rule_for(rules, abs_indexed, syntax_.index);
    }
    // The needs must agree as well, or the choice could decide whether a chip message appears.
    return zp != nullptr && abs != nullptr && (zp->field == Field::word) == (abs->field == Field::word) &&
           zp->need == abs->need;
  }

  static bool is_address_form(Form f) {
    switch (f) {
      case Form::immediate: case Form::direct: case Form::indexed: case Form::indexed_indirect:
      case Form::indirect_indexed: case Form::indirect:
        return true;
      default:
        return false;
    }
  }

  // Encodes an address form by the rules; `base` is added for rules taken from the row.
  void by_rules(std::span<const ModeRule> rules, std::uint8_t base) {
    if (!is_address_form(syntax_.form)) {
      // A missing operand is a syntax error; one that is there but is no address, such as a lone
      // register, is an illegal mode.
      report(syntax_.form == Form::none ? Message::syntax_error : Message::illegal_addressing_mode);
      return;
    }
    // The cheapest way comes first when only sizes count: no look at the value, then the host's
    // knowledge of page zero, and only then a full evaluation. The final encoding needs the value,
    // so it always goes through take().
    const Value v = ctx_.sizes_only && page_choice_is_moot(rules) ? skip()
                    : ctx_.sizes_only && page_zero_known()     ? page_zero()
                                                               : take(check_for(syntax_.form));
    const Mode mode = mode_of(v);
    // This catches what indexed_is_zero_page let through: a selected value kept in page zero
    // although its sum no longer fits a byte.
    if (mode == zp_indexed && selected_beyond_a_byte(v)) report(Message::too_large);
    // Rules for unindexed modes name no register, so the index is compared only where the mode has
    // one.
    const Register index = (mode == zp_indexed || mode == abs_indexed) ? syntax_.index : R::none;
    const ModeRule* found = nullptr;
    for (const ModeRule& r : rules) {
      if (r.mode == mode && r.index == index) {
        found = &r;
        break;
      }
    }
    if (found == nullptr) {
      // Tells a wrong register from a wrong mode. LDX with zero page,X finds zp_indexed listed for
      // Y and reports the register; CPX finds no indexed rule and reports the mode. Either way no
      // byte is added.
      bool mode_known = false;
      for (const ModeRule& r : rules) mode_known = mode_known || r.mode == mode;
      report(mode_known ? Message::illegal_register : Message::illegal_addressing_mode);
      return;
    }
    // No return follows, so the size is the same as on a chip that has the mode.
    if (!chip_has(ctx_.chip, found->need)) report(Message::illegal_addressing_for_chip);
    // For STA absolute the base 0x81 plus 0x0C gives 0x8D. An own opcode ignores the base.
    opcode(found->from_row ? static_cast<std::uint8_t>(base + found->opcode) : found->opcode);
    switch (found->field) {
      case Field::byte: field(v, FieldKind::byte, 1); break;
      case Field::plain_byte: field(v, FieldKind::plain_byte, 1); break;
      case Field::word: field(v, FieldKind::word, 2); break;
    }
  }

  // Registers written in a `Tavrin` operand that a 6502 group cannot take.
  bool stray_registers(Register allowed) {
    // Pass none to refuse any register. A register pair is refused even when both are the allowed
    // one, since it leaves no address to encode.
    const bool bad = (syntax_.dest != R::none && syntax_.dest != allowed) ||
                     (syntax_.source != R::none && syntax_.source != allowed) ||
                     syntax_.form == Form::register_pair;
    if (bad) report(Message::illegal_register);
    return bad;
  }

  void dispatch() {
    switch (row_.group) {
      case Group::implied:
        opcode(row_.opcode);
        return;
      case Group::stack_c02:
        if (ctx_.chip.type != ChipType::c02) report(Message::illegal_addressing_for_chip);
        opcode(row_.opcode);
        return;
      case Group::c29:
        if (ctx_.chip.type != ChipType::c29) report(Message::illegal_addressing_for_chip);
        opcode(row_.opcode);
        return;
      case Group::brk:
        // BRK takes two bytes: the return address it saves lies past the second one. Without an
        // operand that byte is 0.
        opcode(brk_opcode);
        if (syntax_.expr_count == 0) {
          opcode(0x00);
        } else {
          field(take(FieldCheck::sbyte), FieldKind::byte, 1);
        }
        return;
      case Group::alu: alu(); return;
      // LDX and LDY share the group, and the row's opcode tells which table applies; stx below
      // does the same for STX and STY.
      case Group::ldx: six502_group(row_.opcode == 0xA2 ? std::span<const ModeRule>(ldx_rules)
                                                        : std::span<const ModeRule>(ldy_rules)); return;
      case Group::cpx: six502_group(cpx_rules); return;
      case Group::stx: six502_group(row_.opcode == 0x86 ? std::span<const ModeRule>(stx_rules)
                                                        : std::span<const ModeRule>(sty_rules)); return;
      case Group::shift: shift(); return;
      case Group::inc: inc(); return;
      case Group::bit: six502_group(bit_rules); return;
      case Group::jmp: six502_group(jmp_rules); return;
      case Group::jsr: six502_group(jsr_rules); return;
      case Group::stz: six502_group(stz_rules); return;
      case Group::tsb: six502_group(tsb_rules); return;
      case Group::jp: six502_group(jp_rules); return;
      case Group::call:
        opcode(row_.opcode);
        field(take(FieldCheck::sword), FieldKind::word, 2);
        return;
      case Group::branch:
        // The opcode goes in before the displacement, because fields are appended at the current
        // end.
        opcode(row_.opcode);
        displacement(take(FieldCheck::none), false);
        return;
      case Group::jr: jr(); return;
      case Group::push: push(); return;
      case Group::bit_set: bit_set(); return;
      case Group::numbered_bit_set:
        // The bit number is part of the mnemonic here, so the row's opcode already contains it and
        // the address is the first expression.
        opcode(row_.opcode);
        field(take(FieldCheck::byte), FieldKind::plain_byte, 1);
        return;
      case Group::bit_branch: bit_branch(); return;
      case Group::numbered_bit_branch:
        opcode(row_.opcode);
        field(take(FieldCheck::byte), FieldKind::plain_byte, 1);
        // The target is written after the page-zero address, so it is taken second; the
        // instruction has three bytes.
        displacement(take(FieldCheck::none), true);
        return;
      case Group::ld: ld(); return;
      case Group::cp: cp(); return;
    }
  }

  void six502_group(std::span<const ModeRule> rules) {
    // Checked before any evaluation, so a misplaced register gives one message and no bytes.
    if (stray_registers(R::none)) return;
    by_rules(rules, row_.opcode);
  }

  void alu() {
    // These instructions work on A, so an A written in the operand is accepted.
    if (stray_registers(R::a)) return;
    // The shared table would turn this into 0x81 + 0x08 = 0x89, which is BIT immediate on the
    // 65C02. The expression is still taken, so its own messages appear before the refusal.
    if (syntax_.form == Form::immediate && row_.opcode == 0x81) {  // STA
      take(check_for(Form::immediate));
      report(Message::illegal_addressing_mode);
      return;
    }
    if (syntax_.form == Form::indirect) {
      // (zp) of the 65C02: the row's opcode XOR 0x13.
      const std::array<ModeRule, 1> zp_indirect{{
          {indirect, R::none, static_cast<std::uint8_t>(row_.opcode ^ 0x13), own_opcode, B, c02}}};
      // For STA 0x81 XOR 0x13 is 0x92, the opcode st_a_rules also lists; the base passed here has
      // no effect on an own opcode.
      by_rules(zp_indirect, row_.opcode);
      return;
    }
    by_rules(alu_rules, row_.opcode);
  }

  void register_step(Register reg) {
    for (const RegisterStep& s : register_steps) {
      if (s.row_opcode == row_.opcode && s.reg == reg) {
        // INC A and DEC A exist only on the 65C02; elsewhere the message is given and the byte is
        // still written.
        if (reg == R::a && ctx_.chip.type != ChipType::c02) {
          report(Message::illegal_addressing_for_chip);
        }
        opcode(s.opcode);
        return;
      }
    }
    // Reached for a register without an entry, such as SP; nothing is encoded.
    report(Message::illegal_register);
  }

  void shift() {
    // A bare mnemonic means the accumulator, whose opcode is the row's second one. Any other lone
    // register goes on to six502_group, which refuses it.
    if (syntax_.form == Form::none || (syntax_.form == Form::register_only && syntax_.dest == R::a)) {
      opcode(row_.opcode2);
      return;
    }
    six502_group(shift_rules);
  }

  void inc() {
    if (syntax_.form == Form::none) {
      // INC or DEC without an operand works on A, as the shifts do.
      register_step(R::a);
      return;
    }
    if (syntax_.form == Form::register_only) {
      register_step(syntax_.dest);
      return;
    }
    // The memory forms lie at the same distances as those of the shifts: 0xE6 gives 0xEE for
    // absolute, 0xF6 for zero page,X and 0xFE for absolute,X.
    six502_group(shift_rules);
  }

  void jr() {
    std::uint8_t op = syntax_.condition;
    // The condition is held as its branch opcode. 0 can stand for "none written" because 0x00 is
    // BRK and no branch.
    if (op == 0) {
      if (ctx_.chip.type != ChipType::c02) report(Message::illegal_addressing_for_chip);
      op = bra_opcode;
    }
    opcode(op);
    displacement(take(FieldCheck::none), false);
  }

  void push() {
    if (syntax_.form == Form::flags_register) {
      opcode(row_.opcode);
      return;
    }
    switch (syntax_.dest) {
      case R::a:
        // The A form differs from the flags form by bit 0x40, as PHP 0x08 and PHA 0x48 show.
        opcode(static_cast<std::uint8_t>(row_.opcode | 0x40));
        return;
      case R::x:
      case R::y:
        // Only the 65C02 can push or pull X and Y directly; on the others nothing is encoded.
        if (ctx_.chip.type != ChipType::c02) {
          report(Message::syntax_error);
          return;
        }
        // The second opcode is the one for Y, and bit 0x80 turns it into the one for X: PHY 0x5A
        // becomes PHX 0xDA.
        opcode(syntax_.dest == R::x ? static_cast<std::uint8_t>(row_.opcode2 | 0x80) : row_.opcode2);
        return;
      default:
        report(Message::syntax_error);
        return;
    }
  }

  // The bit number of RMB / SMB / BBR / BBS, 0 to 7.
  std::uint8_t bit_number() {
    const Value v = take(FieldCheck::byte);
    // The byte check lets 8 to 255 pass, so the real limit is tested here.
    if (!all_bytes(v.bytes, 1, value_bytes - 1, 0x00) || v.bytes[0] > 7) report(Message::too_large);
    // The bit number belongs in the opcode's high half: bit 3 becomes 0x30. The mask keeps a wrong
    // number within the instruction's own opcodes, so 9 is encoded as bit 1.
    return static_cast<std::uint8_t>((v.bytes[0] & 0x07) << 4);
  }

  void bit_set() {
    // bit_number() runs before the opcode is appended and takes the first expression, which leaves
    // the address as the second.
    opcode(static_cast<std::uint8_t>(row_.opcode | bit_number()));
    field(take(FieldCheck::byte), FieldKind::plain_byte, 1);
  }

  void bit_branch() {
    // Three expressions are used in order: bit, page-zero address, branch target. Swapping two of
    // these lines would mix up their values and operand numbers.
    opcode(static_cast<std::uint8_t>(row_.opcode | bit_number()));
    field(take(FieldCheck::byte), FieldKind::plain_byte, 1);
    displacement(take(FieldCheck::none), true);
  }

  static std::span<const ModeRule> by_register(Register r, std::span<const ModeRule> a,
                                               std::span<const ModeRule> x,
                                               std::span<const ModeRule> y) {
    switch (r) {
      case R::a: return a;
      case R::x: return x;
      case R::y: return y;
      // An empty table stands for a register that has no such instruction, for example SP.
      default: return {};
    }
  }

  void ld() {
    // Pairs come first, because they set both a destination and a source and would otherwise be
    // taken for a load.
    if (syntax_.form == Form::register_pair) {
      for (const Transfer& t : transfers) {
        if (t.dest == syntax_.dest && t.source == syntax_.source) {
          opcode(t.opcode);
          return;
        }
      }
      report(Message::illegal_register);
      return;
    }
    if (syntax_.dest != R::none && syntax_.form != Form::register_only) {
      const auto rules = by_register(syntax_.dest, ld_a_rules, ld_x_rules, ld_y_rules);
      if (rules.empty()) {
        report(Message::illegal_register);
        return;
      }
      // The base is 0 because each opcode in these tables is complete.
      by_rules(rules, 0);
      return;
    }
    // Only a source register means a store. If its table is empty, by_rules finds no mode and
    // reports illegal_addressing_mode.
    if (syntax_.dest == R::none && syntax_.source != R::none) {
      by_rules(by_register(syntax_.source, st_a_rules, st_x_rules, st_y_rules), 0);
      return;
    }
    // Left over are operands with no register at all, or with a destination and nothing to load.
    report(Message::illegal_addressing_mode);
  }

  void cp() {
    // Two registers cannot be compared with each other, so a pair is refused along with a lone
    // register.
    if (syntax_.dest != R::none && syntax_.form != Form::register_only &&
        syntax_.form != Form::register_pair) {
      const auto rules = by_register(syntax_.dest, cp_a_rules, cp_x_rules, cp_y_rules);
      if (rules.empty()) {
        report(Message::illegal_register);
        return;
      }
      by_rules(rules, 0);
      return;
    }
    report(Message::illegal_addressing_mode);
  }

  const MnemonicRow& row_;
  // A view, not a copy: the expressions are cut from it during run(), so the text must live at
  // least as long as this object.
  std::string_view text_;
  const InstructionContext& ctx_;
  RangeState& range_;
  OperandHost& host_;
  const OperandSyntax syntax_;
  // Count of expressions evaluated or passed over so far; it only moves forward.
  std::size_t next_ = 0;
  Encoding& out_;
};

}  // namespace

Encoding assemble_instruction(const MnemonicRow& row, std::string_view operand,
                              const InstructionContext& context, RangeState& range,
                              OperandHost& host) {
  Encoding e;
  if (context.spaces) {
    // Kept in a named variable because the encoder holds only a view of it until run() has
    // finished.
    const std::string joined = join_spaced_operand(operand);
    Assembler(row, joined, context, range, host, e).run();
  } else {
    Assembler(row, operand, context, range, host, e).run();
  }
  return e;
}

}  // namespace vasm::isa
