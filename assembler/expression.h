// The expression evaluator's interface and the per-operand tables that symbol look-ups fill.
// The frame carries a small term reader (numbers, symbols, '$') for its own directives; the
// full operator-precedence evaluator on relocatable values replaces eval_expression.
#pragma once

#include <array>
#include <cstdint>

#include "assembler/value.h"

namespace vasm {

struct Assembler;

// What lookup_symbol and the evaluator record for one operand of the line.
struct OperandSlot {
  bool undefined = false;
  bool external = false;
  std::uint16_t external_number = 0;
  bool names_label = false;
  bool relocatable = false;
  std::uint16_t section = 0;
  bool forward = false;
  bool page0 = false;
  bool marked = false;  // byte 51 bit 0x10 or 0x02 of the symbol
};

inline constexpr int operand_slots = 11;

struct OperandTables {
  std::array<OperandSlot, operand_slots + 1> slot{};  // 1-based, slot 0 unused
  int operand_index = 1;
  bool suppress_lookup = false;  // symbol look-ups give 0 with no effect

  OperandSlot& current() { return slot[static_cast<std::size_t>(operand_index)]; }
  void reset() {
    slot.fill(OperandSlot{});
    operand_index = 1;
    suppress_lookup = false;
  }
};

struct ExprResult {
  AsmValue value;
  std::uint16_t segment = 0;
  bool relocatable = false;
  std::uint16_t section = 0;
  bool external = false;
  std::uint16_t external_number = 0;
};

// Evaluate the expression at the source cursor for operand slot operand_index. Leaves the
// cursor after the expression. False, with a message latched, when the text is no
// expression. Undefined symbols latch "UNDEFINED SYMBOL" in the final pass only.
bool eval_expression(Assembler& a, ExprResult& out);

}  // namespace vasm
