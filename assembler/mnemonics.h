// The mnemonic tables and their look-up: the slot the instruction encoder fills.
#pragma once

#include <cstdint>
#include <string_view>

namespace vasm {

struct Assembler;
struct MnemonicRow;

using MnemonicHandler = void (*)(Assembler&, const MnemonicRow&);

struct MnemonicRow {
  const char* name;
  std::uint8_t opcode;
  std::uint8_t opcode2;
  std::uint8_t syntax_flag;  // 1 second syntax only, 2 6502 syntax only, 3 both
  MnemonicHandler handler;
};

// find_mnemonic: the row of an upper-cased name for the current chip and syntax, or null.
const MnemonicRow* find_mnemonic(Assembler& a, std::string_view name);

}  // namespace vasm
