// The expression evaluator's interface: settings, per-operand tables that symbol look-ups and
// the evaluator fill, and the result of one evaluation.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/value.h"

namespace ctc {
struct ctc_state;
}

namespace vasm {

struct Assembler;

// What the linker may do with the relocatable or external terms of an operand
// (`expr_reloc_state`); the numbers are the state byte of the relocation items.
enum class RelocState : std::uint8_t {
  none = 0,
  relocatable_subtracted = 1,  // a relocatable term was subtracted
  absolute_subtracted = 2,     // an absolute term was subtracted from an address
  added_only = 3,              // terms were only added
};

// What lookup_symbol and the evaluator record for one operand of the line.
struct OperandSlot {
  bool undefined = false;
  bool external = false;
  std::uint16_t external_number = 0;
  bool names_label = false;
  bool relocatable = false;     // some term names a relocatable symbol
  std::uint16_t section = 0;
  bool forward = false;
  bool page0 = false;
  bool marked = false;          // byte 51 bit 0x10 or 0x02 of the symbol
  // Filled by the evaluator.
  int reloc_count = 0;          // relocatable terms left (a difference of two counts none)
  RelocState reloc_state = RelocState::none;
  bool complemented = false;
  bool negative = false;
  bool low = false;             // '<' .LOW.
  bool high = false;            // '>' .HIGH.
  bool seg = false;             // .SEG. .HIGH4. .HIGH8. unary '^'
  bool low16 = false;           // .LOW16.
  bool high16 = false;          // .HIGH16.
  std::uint8_t sel_byte0 = 0;   // value bytes the selectors dropped
  std::uint8_t sel_byte1 = 0;
  std::uint8_t high16_byte0 = 0;
  std::uint8_t high16_byte1 = 0;

  bool operator==(const OperandSlot&) const = default;
};

inline constexpr int operand_slots = 11;

struct OperandTables {
  // Slots are changed only through current(); elsewhere they are read, or set back to their
  // defaults. `touched` is the highest slot current() has handed out since the last reset, so a
  // line's reset clears only what the line used.
  std::array<OperandSlot, operand_slots + 1> slot{};  // 1-based, slot 0 unused
  int operand_index = 1;
  bool suppress_lookup = false;  // symbol look-ups give 0 with no effect
  std::size_t touched = operand_slots;

  OperandSlot& current() {
    const auto i = static_cast<std::size_t>(operand_index < 1 ? 1 : operand_index > operand_slots ? operand_slots : operand_index);
    if (i > touched) touched = i;
    return slot[i];
  }
  void reset() {
    std::fill(slot.begin() + 1, slot.begin() + static_cast<std::ptrdiff_t>(touched) + 1, OperandSlot{});
    touched = 0;
    operand_index = 1;
    suppress_lookup = false;
  }
};

// Where the operand being evaluated stands: the IF family wants no "UNDEFINED SYMBOL", the
// IFDEF family wants 1 for a defined name and 0 for an undefined one.
enum class CondOperand : std::uint8_t { none, if_family, ifdef_family };

// The settings of the directives that shape expressions (one pass or until changed).
struct ExprSettings {
  bool spaces = false;           // SPACES: blanks allowed inside expressions
  unsigned radix = 0;            // RADIX: 0 none, 2, 8 or 16
  bool leadzero = false;         // LEADZERO: a hex number must begin with a digit
  bool twochar = false;          // TWOCHAR: 'SP' 'HT' 'LF' 'CR' 'NL' stand for one character
  bool squote = false;           // SQUOTE: 'c needs no closing quote
  bool bit7 = false;             // BIT7: characters get bit 7 set
  std::uint8_t mask_and = 0xFF;  // MASK
  std::uint8_t mask_or = 0x00;
  bool unresolved = false;       // UNRESOLVED: record undefined names for the extra pass
  CondOperand cond = CondOperand::none;
  bool byte_string = false;      // BYTE and the date directives: a constant's value is its first character
};

inline constexpr std::size_t value_stack_depth = 16;
inline constexpr std::size_t string_buffer_size = 8192;

// The evaluator's working state, kept between evaluations so none allocates.
struct ExprState {
  ExprState();
  ~ExprState();
  ExprState(const ExprState&) = delete;
  ExprState& operator=(const ExprState&) = delete;

  std::unique_ptr<ctc::ctc_state> core;  // operator stack and quote tests
  // The core's cursor and expression start, bound once: the quote tests read them.
  const char* quote_cursor = nullptr;
  const char* quote_start = nullptr;
  std::array<AsmValue, value_stack_depth> value_stack{};
  std::size_t values = 0;
  std::string string_buffer;             // the characters of the last character constant
  std::vector<std::string> unresolved_names;  // UNRESOLVED: names not found in pass 1
  std::string field_text;                // a long operand field with its LF and NUL
  // Plain sums (a byte selector, a sign, numbers and names joined by '+' and '-': what the
  // code generator writes) take a quicker scan to the same steps; tests clear this to compare.
  bool plain_sums = true;
};

struct ExprResult {
  AsmValue value;
  std::uint16_t segment = 0;
  bool relocatable = false;  // relocatable terms are left (operand_reloc_count not 0)
  std::uint16_t section = 0;
  bool external = false;
  std::uint16_t external_number = 0;
  bool negative = false;
  bool complemented = false;

  bool operator==(const ExprResult&) const = default;
};

// Evaluate the expression at the source cursor for operand slot operand_index. Leaves the
// cursor on the first character not taken (a blank, TAB, ',', ';', LF, or a ')' or ']' that
// closes no bracket of the expression). False, with a message latched, when the expression
// is malformed or an operator failed.
bool eval_expression(Assembler& a, ExprResult& out);
// The same on another text (ending with LF) from `pos`, which is left after the expression.
bool eval_expression_text(Assembler& a, std::string_view text, std::size_t& pos, ExprResult& out);
// The same on an operand field alone, as though an LF followed it: `taken` is set to the
// characters the expression took.
bool eval_expression_field(Assembler& a, std::string_view field, std::size_t& taken, ExprResult& out);
// For the earlier passes' sizes, a field of the source line followed by its end (as
// eval_expression_field_in_place takes it): whether it is a page-zero external declared before
// the line, alone or with decimal numbers added ("__oper1", "__oper1+1"), whose value is then
// page zero whatever the numbers. The operand look-up its evaluation would make is made; for
// anything else nothing is done and the field is left to the evaluation.
bool take_page_zero_external(Assembler& a, std::string_view field);
// eval_expression_field for a field of a line that ends with LF (the source line): when the
// character after the field is one at which every scan of a plain sum stops as at an LF, a
// plain sum is evaluated where it stands, without its copy; so is any other expression where
// the full evaluator, too, stops after the field as at an LF.
bool eval_expression_field_in_place(Assembler& a, std::string_view field, std::size_t& taken, ExprResult& out);

}  // namespace vasm
