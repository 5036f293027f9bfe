// Mnemonic tables of both syntaxes, the register names, and the syntax and chip settings.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vasm::isa {

// The two instruction syntaxes: the usual 6502 notation and the maker's own `Tavrin` notation.
enum class Syntax : std::uint8_t { tavrin = 1, mos6502 = 3 };  // values of `syntax_mode`

// `syntax_flag` of a row: which syntax the mnemonic belongs to.
enum class SyntaxFlag : std::uint8_t { tavrin_only = 1, mos6502_only = 2, both = 3 };

// `chip_type`.
enum class ChipType : std::uint8_t { mos6502 = 1, other650x = 2, c02 = 4, c29 = 8 };

struct Chip {
  ChipType type = ChipType::mos6502;
  bool wdc = false;  // `wdc_flag`: CHIP W65C02
};

// The instruction groups; each row of the tables names one.
enum class Group : std::uint8_t {
  implied,
  stack_c02,        // PHX PHY PLX PLY
  c29,              // MUL
  brk,
  alu,
  ldx,              // LDX LDY
  cpx,              // CPX CPY
  stx,              // STX STY
  shift,
  inc,              // INC DEC
  bit,
  jmp,
  jsr,
  call,
  jp,
  branch,
  jr,
  stz,              // STZ CLR
  tsb,              // TSB TRB
  push,             // PUSH POP
  bit_set,          // RMB SMB
  numbered_bit_set, // RMB0..SMB7
  bit_branch,       // BBR BBS
  numbered_bit_branch,  // BBR0..BBS7
  ld,
  cp,
};

struct MnemonicRow {
  std::string_view name;
  std::uint8_t opcode;   // `current_opcode`
  std::uint8_t opcode2;  // `current_opcode2`
  SyntaxFlag syntax;
  Group group;
};

// The rows of the two-, three- and four-letter tables, in table order.
std::span<const MnemonicRow> mnemonic_table_2();
std::span<const MnemonicRow> mnemonic_table_3();
std::span<const MnemonicRow> mnemonic_table_4();

// Looks the operation field up (any letter case). Returns no row when the field is no
// mnemonic, so the directive table gets its turn. Under the 6502 syntax the three-letter RMB
// row is skipped: there RMB is the storage directive.
const MnemonicRow* find_mnemonic(std::string_view field, Syntax syntax);
// find_mnemonic for a field already in upper case (the line loop's operation word), which is
// not folded again.
const MnemonicRow* find_upper_mnemonic(std::string_view field, Syntax syntax);

// Register codes of `register_table`.
enum class Register : std::uint8_t { none = 0, a = 1, x = 2, y = 4, sp = 8 };

// The register name at the start of `text` (A, X, Y, SP in any case) when it is followed by
// the end of the text or one of TAB, LF, CR, blank, ')', '+', ',', '-', ';'. Sets `length` to
// the characters taken.
Register register_name(std::string_view text, std::size_t& length);

// The CHIP directive's operand: W65C02, R65C02, 6502, 650x, 65C29 (any case). Anything else
// gives no value, and the setting stays unchanged without a message.
std::optional<Chip> chip_from_operand(std::string_view operand);

}  // namespace vasm::isa
