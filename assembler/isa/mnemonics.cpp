// Mnemonic tables, their sorted look-up indexes, register names and CHIP operands.
#include "assembler/isa/mnemonics.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace vasm::isa {

namespace {

using enum Group;
constexpr SyntaxFlag T = SyntaxFlag::tavrin_only;
constexpr SyntaxFlag S = SyntaxFlag::mos6502_only;
constexpr SyntaxFlag B = SyntaxFlag::both;

// JR has opcode 0x00 here; jr_operand() in the operand parser puts the branch opcode of a named
// condition in the operand's `condition`, such as 0xF0 for Z.
constexpr std::array<MnemonicRow, 7> table_2{{
    {"CP", 0xC0, 0x00, T, cp},
    {"DI", 0x78, 0x00, T, implied},
    {"EI", 0x58, 0x00, T, implied},
    {"JP", 0x4C, 0x00, T, jp},
    {"JR", 0x00, 0x00, T, jr},
    {"LD", 0xA0, 0x80, T, ld},
    {"OR", 0x01, 0x00, T, alu},
}};

// Row order has no effect on look-up, which goes through mnemonic_hash. The array size must equal
// the number of rows: a larger one leaves rows with an empty name, whose packed key 0 means a free
// slot. Several names share an opcode, such as BCC and BLT with 0x90, so a row cannot be found
// from its opcode alone.
constexpr std::array<MnemonicRow, 85> table_3{{
    {"ADC", 0x61, 0x00, B, alu},
    {"AND", 0x21, 0x00, B, alu},
    {"ASL", 0x06, 0x0A, B, shift},
    {"BRA", 0x80, 0x00, B, branch},
    {"BCC", 0x90, 0x00, S, branch},
    {"BCS", 0xB0, 0x00, S, branch},
    {"BEQ", 0xF0, 0x00, S, branch},
    {"BMI", 0x30, 0x00, S, branch},
    {"BNE", 0xD0, 0x00, S, branch},
    {"BPL", 0x10, 0x00, S, branch},
    {"BVC", 0x50, 0x00, S, branch},
    {"BVS", 0x70, 0x00, S, branch},
    {"BLT", 0x90, 0x00, S, branch},
    {"BGE", 0xB0, 0x00, S, branch},
    {"BBR", 0x0F, 0x00, B, bit_branch},
    {"BBS", 0x8F, 0x00, B, bit_branch},
    {"BIT", 0x24, 0x00, B, bit},
    {"BRK", 0x00, 0x00, B, brk},
    {"CCF", 0x18, 0x00, T, implied},
    {"CDF", 0xD8, 0x00, T, implied},
    {"CVF", 0xB8, 0x00, T, implied},
    {"CMP", 0xC1, 0x00, S, alu},
    {"CPX", 0xE0, 0x00, S, cpx},
    {"CPY", 0xC0, 0x00, S, cpx},
    {"CLR", 0x64, 0x9C, B, stz},
    {"CLC", 0x18, 0x00, S, implied},
    {"CLD", 0xD8, 0x00, S, implied},
    {"CLI", 0x58, 0x00, S, implied},
    {"CLV", 0xB8, 0x00, S, implied},
    {"CMA", 0xC1, 0x00, S, alu},
    {"DEC", 0xC6, 0x88, B, inc},
    {"DEX", 0xCA, 0x00, S, implied},
    {"DEY", 0x88, 0x00, S, implied},
    {"DEA", 0x3A, 0x00, B, implied},
    {"EOR", 0x41, 0x00, S, alu},
    {"INC", 0xE6, 0xC8, B, inc},
    {"INX", 0xE8, 0x00, S, implied},
    {"INY", 0xC8, 0x00, S, implied},
    {"INA", 0x1A, 0x00, B, implied},
    {"JMP", 0x4C, 0x00, S, jmp},
    {"JSR", 0x20, 0x00, S, jsr},
    {"LDA", 0xA1, 0x00, S, alu},
    {"LDX", 0xA2, 0x00, S, ldx},
    {"LDY", 0xA0, 0x00, S, ldx},
    {"LSR", 0x46, 0x4A, B, shift},
    {"MUL", 0x02, 0x00, B, c29},
    {"NOP", 0xEA, 0x00, B, implied},
    {"ORA", 0x01, 0x00, S, alu},
    {"POP", 0x28, 0x7A, T, push},
    {"PHA", 0x48, 0x00, S, implied},
    {"PHP", 0x08, 0x00, S, implied},
    {"PLA", 0x68, 0x00, S, implied},
    {"PLP", 0x28, 0x00, S, implied},
    {"PLX", 0xFA, 0x00, B, stack_c02},
    {"PLY", 0x7A, 0x00, B, stack_c02},
    {"PHX", 0xDA, 0x00, B, stack_c02},
    {"PHY", 0x5A, 0x00, B, stack_c02},
    {"RET", 0x60, 0x00, T, implied},
    {"ROL", 0x26, 0x2A, B, shift},
    {"ROR", 0x66, 0x6A, B, shift},
    {"RTI", 0x40, 0x00, S, implied},
    {"RTS", 0x60, 0x00, S, implied},
    {"RMB", 0x07, 0x00, T, bit_set},
    {"SCF", 0x38, 0x00, T, implied},
    {"SDF", 0xF8, 0x00, T, implied},
    {"STA", 0x81, 0x00, S, alu},
    {"STX", 0x86, 0x00, S, stx},
    {"STY", 0x84, 0x00, S, stx},
    {"STZ", 0x64, 0x9C, B, stz},
    {"SBC", 0xE1, 0x00, B, alu},
    {"SEC", 0x38, 0x00, S, implied},
    {"SED", 0xF8, 0x00, S, implied},
    {"SEI", 0x78, 0x00, S, implied},
    {"SMB", 0x87, 0x00, B, bit_set},
    {"STP", 0xDB, 0x00, B, implied},
    {"TAX", 0xAA, 0x00, S, implied},
    {"TAY", 0xA8, 0x00, S, implied},
    {"TSX", 0xBA, 0x00, S, implied},
    {"TXA", 0x8A, 0x00, S, implied},
    {"TXS", 0x9A, 0x00, S, implied},
    {"TYA", 0x98, 0x00, S, implied},
    {"TRB", 0x14, 0x00, B, tsb},
    {"TSB", 0x04, 0x00, B, tsb},
    {"WAI", 0xCB, 0x00, B, implied},
    {"XOR", 0x41, 0x00, T, alu},
}};

// In the numbered rows the bit number stands in bits 4 to 6 of the opcode, and the BBS and SMB
// rows add 0x80. BBR3 is 0x0F + 0x30 = 0x3F, and BBS3 is 0x8F + 0x30 = 0xBF.
constexpr std::array<MnemonicRow, 39> table_4{{
    {"ASLA", 0x0A, 0x00, B, implied},
    {"LSRA", 0x4A, 0x00, B, implied},
    {"ROLA", 0x2A, 0x00, B, implied},
    {"RORA", 0x6A, 0x00, B, implied},
    {"BBR0", 0x0F, 0x00, T, numbered_bit_branch},
    {"BBR1", 0x1F, 0x00, T, numbered_bit_branch},
    {"BBR2", 0x2F, 0x00, T, numbered_bit_branch},
    {"BBR3", 0x3F, 0x00, T, numbered_bit_branch},
    {"BBR4", 0x4F, 0x00, T, numbered_bit_branch},
    {"BBR5", 0x5F, 0x00, T, numbered_bit_branch},
    {"BBR6", 0x6F, 0x00, T, numbered_bit_branch},
    {"BBR7", 0x7F, 0x00, T, numbered_bit_branch},
    {"BBS0", 0x8F, 0x00, T, numbered_bit_branch},
    {"BBS1", 0x9F, 0x00, T, numbered_bit_branch},
    {"BBS2", 0xAF, 0x00, T, numbered_bit_branch},
    {"BBS3", 0xBF, 0x00, T, numbered_bit_branch},
    {"BBS4", 0xCF, 0x00, T, numbered_bit_branch},
    {"BBS5", 0xDF, 0x00, T, numbered_bit_branch},
    {"BBS6", 0xEF, 0x00, T, numbered_bit_branch},
    {"BBS7", 0xFF, 0x00, T, numbered_bit_branch},
    {"CALL", 0x20, 0x00, T, call},
    {"PUSH", 0x08, 0x5A, T, push},
    {"RETI", 0x40, 0x00, T, implied},
    {"RMB0", 0x07, 0x00, T, numbered_bit_set},
    {"RMB1", 0x17, 0x00, T, numbered_bit_set},
    {"RMB2", 0x27, 0x00, T, numbered_bit_set},
    {"RMB3", 0x37, 0x00, T, numbered_bit_set},
    {"RMB4", 0x47, 0x00, T, numbered_bit_set},
    {"RMB5", 0x57, 0x00, T, numbered_bit_set},
    {"RMB6", 0x67, 0x00, T, numbered_bit_set},
    {"RMB7", 0x77, 0x00, T, numbered_bit_set},
    {"SMB0", 0x87, 0x00, T, numbered_bit_set},
    {"SMB1", 0x97, 0x00, T, numbered_bit_set},
    {"SMB2", 0xA7, 0x00, T, numbered_bit_set},
    {"SMB3", 0xB7, 0x00, T, numbered_bit_set},
    {"SMB4", 0xC7, 0x00, T, numbered_bit_set},
    {"SMB5", 0xD7, 0x00, T, numbered_bit_set},
    {"SMB6", 0xE7, 0x00, T, numbered_bit_set},
    {"SMB7", 0xF7, 0x00, T, numbered_bit_set},
}};

// A name of at most four characters as one number; names of different lengths give
// different numbers.
constexpr std::uint32_t packed_name(std::string_view name) {
  std::uint32_t key = 0;
  // The cast keeps a character above 0x7F from being sign-extended over the characters already
  // packed. "LDA" gives 0x4C4441. A fifth character would push the first one out of the 32 bits.
  for (char c : name) key = key << 8 | static_cast<unsigned char>(c);
  return key;
}

// Every row of the three tables in one open-addressing table of packed names, built at compile
// time (a name twice stops the build).
struct MnemonicSlot {
  std::uint32_t key = 0;  // 0: free
  std::uint8_t table = 0;  // 2, 3 or 4: the table of the row
  // Position of the row within its own table; eight bits are enough, as the longest table has 85
  // rows.
  std::uint8_t index = 0;
};

// Tied to the shift in mnemonic_slot(): 512 slots need a 9-bit number, and 32 - 23 = 9. The 131
// rows leave many slots free, which keeps probe runs short and lets search() end on a miss.
inline constexpr std::size_t mnemonic_slots = 512;

// Multiplicative hashing: the product wraps at 32 bits and its top nine bits are the slot, so the
// result is always within 0 to 511. "CP" packs to 0x4350 and lands in slot 492.
constexpr std::size_t mnemonic_slot(std::uint32_t key) { return (key * 0x9E3779B1u) >> 23; }

// Enters the rows of one table by linear probing. `table` must be the number search() uses to pick
// the array again.
template <std::size_t N>
constexpr void add_rows(std::array<MnemonicSlot, mnemonic_slots>& t, const std::array<MnemonicRow, N>& rows,
                        std::uint8_t table) {
  for (std::size_t r = 0; r < N; ++r) {
    const std::uint32_t key = packed_name(rows[r].name);
    std::size_t i = mnemonic_slot(key);
    // A taken slot sends the row on to the next one, wrapping from 511 to 0. search() has to step
    // in the same way, or displaced rows would not be found.
    while (t[i].key != 0) {
      // Reaching a throw during constant evaluation is a compile error, so nothing is thrown at
      // run time.
      if (t[i].key == key) throw "a mnemonic stands twice in the tables";
      i = (i + 1) % mnemonic_slots;
    }
    t[i] = MnemonicSlot{key, table, static_cast<std::uint8_t>(r)};
  }
}

constexpr std::array<MnemonicSlot, mnemonic_slots> mnemonic_hash = [] {
  // Value-initialised, so each slot starts with key 0 and counts as free.
  std::array<MnemonicSlot, mnemonic_slots> t{};
  add_rows(t, table_2, 2);
  add_rows(t, table_3, 3);
  add_rows(t, table_4, 4);
  return t;
}();

// The key must not be 0: it would match a free slot and yield a row of table_4.
// find_upper_mnemonic() ensures this by asking for a letter first.
const MnemonicRow* search(std::uint32_t key) {
  for (std::size_t i = mnemonic_slot(key);; i = (i + 1) % mnemonic_slots) {
    const MnemonicSlot& s = mnemonic_hash[i];
    if (s.key == key) {
      return s.table == 2 ? &table_2[s.index] : s.table == 3 ? &table_3[s.index] : &table_4[s.index];
    }
    // A free slot ends the probe run: add_rows() would have put the name here at the latest.
    if (s.key == 0) return nullptr;
  }
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool is_register_end(char c) {
  switch (c) {
    case '\t': case '\n': case '\r': case ' ': case ')': case '+': case ',': case '-': case ';':
      return true;
    default:
      return false;
  }
}

}  // namespace

// The spans view constant arrays of static duration, so they and the row pointers of the look-ups
// stay valid for the whole run.
std::span<const MnemonicRow> mnemonic_table_2() { return table_2; }
std::span<const MnemonicRow> mnemonic_table_3() { return table_3; }
std::span<const MnemonicRow> mnemonic_table_4() { return table_4; }

const MnemonicRow* find_mnemonic(std::string_view field, Syntax syntax) {
  // Checked before the copy, as `word` holds four characters and no terminator.
  if (field.size() < 2 || field.size() > 4) return nullptr;
  char word[4];
  for (std::size_t i = 0; i < field.size(); ++i) word[i] = upper(field[i]);
  return find_upper_mnemonic(std::string_view(word, field.size()), syntax);
}

const MnemonicRow* find_upper_mnemonic(std::string_view field, Syntax syntax) {
  if (field.size() < 2 || field.size() > 4) return nullptr;
  const char first = field[0];
  // Turns away labels, digits and lower-case words before hashing, and makes the key non-zero.
  if (first < 'A' || first > 'Z') return nullptr;
  // The packed name of two to four characters, spelt out for each length.
  auto at = [field](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(field[i])); };
  // Must give the same number as packed_name() for the same characters, since the slots were
  // filled with those keys.
  std::uint32_t key = at(0) << 8 | at(1);
  if (field.size() >= 3) key = key << 8 | at(2);
  if (field.size() == 4) key = key << 8 | at(3);
  const MnemonicRow* row = search(key);
  // Only this case is refused for its syntax. SMB is marked for both and passes, and other rows of
  // the wrong syntax, such as LD under mos6502, are returned with their flag for the caller to
  // see.
  if (row != nullptr && syntax == Syntax::mos6502 && row->group == Group::bit_set &&
      row->syntax == SyntaxFlag::tavrin_only) {
    return nullptr;
  }
  return row;
}

Register register_name(std::string_view text, std::size_t& length) {
  length = 0;
  if (text.empty()) return Register::none;
  const char c0 = upper(text[0]);
  // When this is false the text has at least two characters, so the SP test below can read
  // text[1].
  const bool end1 = text.size() == 1 || is_register_end(text[1]);
  if (end1) {
    length = 1;
    switch (c0) {
      case 'A': return Register::a;
      case 'X': return Register::x;
      case 'Y': return Register::y;
      // Another single character, such as the B of "B,X", is no register, so the length set above
      // is taken back.
      default: length = 0; return Register::none;
    }
  }
  // "SP+1" gives sp with length 2, while "SPX" gives none, because X does not end a name.
  if (c0 == 'S' && upper(text[1]) == 'P' && (text.size() == 2 || is_register_end(text[2]))) {
    length = 2;
    return Register::sp;
  }
  return Register::none;
}

std::optional<Chip> chip_from_operand(std::string_view operand) {
  // Leading blanks are not skipped: an operand that starts with one has an empty name and gives no
  // value.
  std::size_t n = 0;
  while (n < operand.size() && operand[n] != ' ' && operand[n] != '\t' && operand[n] != ';' &&
         operand[n] != '\n' && operand[n] != '\r') {
    ++n;
  }
  std::array<char, 8> buf{};
  // Keeps the copy within the buffer; the longest name compared below has six characters.
  if (n > buf.size()) return std::nullopt;
  for (std::size_t i = 0; i < n; ++i) buf[i] = upper(operand[i]);
  const std::string_view name(buf.data(), n);
  if (name == "W65C02") return Chip{ChipType::c02, true};
  if (name == "R65C02") return Chip{ChipType::c02, false};
  if (name == "65C29") return Chip{ChipType::c29, false};
  if (name == "6502") return Chip{ChipType::mos6502, false};
  // Any fourth character is accepted, so "6503" and "650A" both match. 6502 itself has to be
  // tested first, or it would be taken as other650x.
  if (name.size() == 4 && name.starts_with("650")) return Chip{ChipType::other650x, false};
  return std::nullopt;
}

}  // namespace vasm::isa
