// Mnemonic tables and their look-up. The frame holds the one-byte implied instructions; the
// instruction groups with operands join this table.
#include "assembler/mnemonics.h"

#include <array>

#include "assembler/context.h"

namespace vasm {

namespace {

void implied(Assembler& a, const MnemonicRow& row) {
  a.obj.line.code.push_back(row.opcode);
  a.line.cursor = a.line.after_operation;  // anything after the blanks is a comment
}

constexpr std::array<MnemonicRow, 24> implied_table{{
    {"CLC", 0x18, 0, 3, implied}, {"CLD", 0xD8, 0, 3, implied}, {"CLI", 0x58, 0, 3, implied},
    {"CLV", 0xB8, 0, 3, implied}, {"DEX", 0xCA, 0, 3, implied}, {"DEY", 0x88, 0, 3, implied},
    {"INX", 0xE8, 0, 3, implied}, {"INY", 0xC8, 0, 3, implied}, {"NOP", 0xEA, 0, 3, implied},
    {"PHA", 0x48, 0, 3, implied}, {"PHP", 0x08, 0, 3, implied}, {"PLA", 0x68, 0, 3, implied},
    {"PLP", 0x28, 0, 3, implied}, {"RTI", 0x40, 0, 3, implied}, {"RTS", 0x60, 0, 3, implied},
    {"SEC", 0x38, 0, 3, implied}, {"SED", 0xF8, 0, 3, implied}, {"SEI", 0x78, 0, 3, implied},
    {"TAX", 0xAA, 0, 3, implied}, {"TAY", 0xA8, 0, 3, implied}, {"TSX", 0xBA, 0, 3, implied},
    {"TXA", 0x8A, 0, 3, implied}, {"TXS", 0x9A, 0, 3, implied}, {"TYA", 0x98, 0, 3, implied},
}};

}  // namespace

const MnemonicRow* find_mnemonic(Assembler& /*a*/, std::string_view name) {
  if (name.size() != 3) return nullptr;
  for (const MnemonicRow& row : implied_table) {
    if (name == row.name) return &row;
  }
  return nullptr;
}

}  // namespace vasm
