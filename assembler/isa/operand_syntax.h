// The operand parser: turns an instruction's operand text into its syntactic form, the
// registers it names and the texts of the expressions to evaluate, in either syntax.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "assembler/isa/messages.h"
#include "assembler/isa/mnemonics.h"

namespace vasm::isa {

enum class Form : std::uint8_t {
  none,              // no operand
  register_only,     // a register name alone: 'A' for the shifts and INC/DEC; in `Tavrin` any register
  register_pair,     // `Tavrin`: register,register
  immediate,         // '#e'; in `Tavrin` a plain expression (the '#' is optional)
  direct,            // 'e'; `Tavrin` '(e)'
  indexed,           // 'e,X' 'e,Y'; `Tavrin` '(e+X)' '(e+Y)'
  indexed_indirect,  // '(e,X)'; `Tavrin` '((e+X))'
  indirect_indexed,  // '(e),Y'; `Tavrin` '((e)+Y)'
  indirect,          // '(e)'; `Tavrin` '((e))'
  expression_list,   // 'e' or 'e,e' or 'e,e,e': branches, BRK, CALL, the bit operations
  flags_register,    // PUSH / POP F
};

struct TextSpan {
  std::size_t start = 0;
  std::size_t length = 0;
};

struct OperandSyntax {
  Form form = Form::none;
  Register index = Register::none;   // the index register of the indexed forms
  Register dest = Register::none;    // `Tavrin`: a register written first
  Register source = Register::none;  // `Tavrin`: the register after a memory form, or of a pair
  std::uint8_t condition = 0;        // JR: the branch opcode of its condition, 0 for none
  std::array<TextSpan, 3> exprs{};   // expression texts in evaluation order
  std::uint8_t expr_count = 0;
  std::optional<Message> error;      // a malformed operand
  std::uint8_t error_after = 0;      // the error is raised once this many expressions are evaluated

  std::string_view expr(std::string_view text, std::size_t i) const {
    return text.substr(exprs[i].start, exprs[i].length);
  }
};

// Parses `text` (the operand field and whatever follows it on the line) for an instruction of
// `group` written in `syntax`. The groups of the `Tavrin` syntax only (LD, CP, JP, JR, CALL)
// always take `Tavrin` operands.
OperandSyntax parse_operand(std::string_view text, Group group, Syntax syntax);
// The same by the full parser alone: parse_operand reads the usual 6502 operands by a quicker
// scan, which must come to this.
OperandSyntax parse_operand_fully(std::string_view text, Group group, Syntax syntax);

// The operand field with the blanks that SPACES allows inside expressions taken out: a run of
// blanks or TABs is dropped where the character before it or after it is an operator, a bracket
// or a ','; any other run ends the field and stays, with the comment after it. Quoted texts are
// copied whole.
std::string join_spaced_operand(std::string_view text);

}  // namespace vasm::isa
