// The instruction set as the line loop sees it: the syntax and chip settings, the dispatch of
// an operation field to the instruction encoder, and the CHIP and SYNTAX directives.
#pragma once

#include <string_view>

#include "assembler/isa/instruction_groups.h"
#include "assembler/messages.h"

namespace vasm {

struct Assembler;

struct InstructionSet {
  isa::Syntax syntax = isa::Syntax::mos6502;  // reset to the 6502 syntax at every pass start
  isa::Chip chip;                             // kept from the last CHIP directive of the pass
  // The chip every pass of the current module starts from: the one in force where the module
  // begins (the 6502 for the first), so that a CHIP late in the source cannot change how the
  // lines before it assemble in a later pass.
  isa::Chip module_chip;
  // unsigned_allowed; LONGCHK starts on and is kept across passes and modules.
  isa::RangeState range{.unsigned_allowed = false, .long_check = true};
  // Earlier passes that list nothing leave unevaluated the operands whose value cannot change
  // an instruction's size; tests clear this to compare.
  bool sizes_only = true;
};

// The line's operation field (upper-cased, as the line loop keeps it) as an instruction:
// assembles it into the line's code bytes and items and returns true, or returns false when the
// field is no instruction of the current syntax and chip (the directive table gets its turn).
bool assemble_mnemonic(Assembler& a, std::string_view operation);

struct ExprResult;

// An evaluated operand as the instruction set's checks take it (isa::check_field for the
// data directives): the value with the bookkeeping of operand slot `operand_index`.
isa::Value operand_value(const Assembler& a, const ExprResult& r, int operand_index);

// The message of the instruction set in the assembler's message table.
Msg assembler_message(isa::Message m);

void chip_directive(Assembler& a);
void syntax_directive(Assembler& a);

}  // namespace vasm
