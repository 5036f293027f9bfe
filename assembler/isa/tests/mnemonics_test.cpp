// Mnemonic tables, look-up under both syntaxes, register names and CHIP operands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "assembler/isa/mnemonics.h"

namespace vasm::isa {
namespace {

// Checks the mnemonic tables, the name look-up over them, and two recognisers that read a register
// name or a chip name from text. The tables are tested in both directions: each row must be found
// again by its own name, and a hand-written list covers letter case, syntax and near misses. In
// these lists a failed match has an expected result of its own: a null row, Register::none with
// length 0, or an empty optional.
TEST(MnemonicTables, RowCounts) {
  EXPECT_EQ(mnemonic_table_2().size(), 7u);
  EXPECT_EQ(mnemonic_table_3().size(), 85u);
  EXPECT_EQ(mnemonic_table_4().size(), 39u);
  std::size_t implied = 0;
  for (auto table : {mnemonic_table_2(), mnemonic_table_3(), mnemonic_table_4()}) {
    implied += static_cast<std::size_t>(std::count_if(
        table.begin(), table.end(), [](const MnemonicRow& r) { return r.group == Group::implied; }));
  }
  EXPECT_EQ(implied, 41u);
}

TEST(MnemonicTables, EveryRowIsFoundByItsName) {
  for (auto table : {mnemonic_table_2(), mnemonic_table_3(), mnemonic_table_4()}) {
    for (const MnemonicRow& r : table) {
      const MnemonicRow* found = find_mnemonic(r.name, Syntax::tavrin);
      ASSERT_NE(found, nullptr) << r.name;
      // Compares addresses, not contents, so look-up must return the table's own row; if two rows
      // shared a name, one of them would fail here.
      EXPECT_EQ(found, &r);
      std::string lower(r.name);
      for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      }
      // RMB without a bit number is the one row that mos6502 syntax refuses; numbered forms such
      // as RMB5 are found under both.
      EXPECT_EQ(find_mnemonic(lower, Syntax::mos6502) != nullptr, r.name != "RMB") << lower;
    }
  }
}

TEST(MnemonicTables, LookUp) {
  struct Case {
    const char* field;
    Syntax syntax;
    const char* row;  // nullptr: no mnemonic
  };
  const Case cases[] = {
      {"lda", Syntax::mos6502, "LDA"},   {"LdA", Syntax::tavrin, "LDA"},
      {"RMB", Syntax::mos6502, nullptr}, {"RMB", Syntax::tavrin, "RMB"},
      {"rmb5", Syntax::mos6502, "RMB5"}, {"SMB", Syntax::mos6502, "SMB"},
      {"BBR", Syntax::mos6502, "BBR"},   {"LD", Syntax::mos6502, "LD"},
      {"A", Syntax::mos6502, nullptr},   {"LDAX", Syntax::mos6502, nullptr},
      {"LDAXY", Syntax::mos6502, nullptr}, {"1AB", Syntax::mos6502, nullptr},
      {"", Syntax::mos6502, nullptr},    {"BYTE", Syntax::mos6502, nullptr},
  };
  for (const Case& c : cases) {
    const MnemonicRow* r = find_mnemonic(c.field, c.syntax);
    if (c.row == nullptr) {
      EXPECT_EQ(r, nullptr) << c.field;
    } else {
      ASSERT_NE(r, nullptr) << c.field;
      EXPECT_EQ(r->name, c.row);
    }
  }
}

TEST(RegisterNames, Recognised) {
  struct Case {
    const char* text;
    Register reg;
    std::size_t length;
  };
  // A name counts only if it ends there: "Y+1" gives y with length 1, while "AB" and "SPX" give
  // none.
  const Case cases[] = {
      {"A", Register::a, 1},   {"x)", Register::x, 1},  {"Y+1", Register::y, 1},
      {"sp,", Register::sp, 2}, {"SP", Register::sp, 2}, {"AB", Register::none, 0},
      {"SPX", Register::none, 0}, {"B", Register::none, 0}, {"", Register::none, 0},
      {"X;c", Register::x, 1}, {"A\t", Register::a, 1},
  };
  for (const Case& c : cases) {
    // Starts at a length no case expects, so a failed match that leaves it unset is caught.
    std::size_t len = 99;
    EXPECT_EQ(register_name(c.text, len), c.reg) << c.text;
    EXPECT_EQ(len, c.length) << c.text;
  }
}

TEST(ChipOperand, Settings) {
  struct Case {
    const char* operand;
    std::optional<Chip> chip;
  };
  const Case cases[] = {
      {"W65C02", Chip{ChipType::c02, true}},   {"r65c02", Chip{ChipType::c02, false}},
      {"6502", Chip{ChipType::mos6502, false}}, {"6507 ; comment", Chip{ChipType::other650x, false}},
      {"65c29", Chip{ChipType::c29, false}},    {"Z80", std::nullopt},
      {"650", std::nullopt},                    {"", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto chip = chip_from_operand(c.operand);
    // Stops the test on a mismatch, since the lines below read c.chip whenever chip is set.
    ASSERT_EQ(chip.has_value(), c.chip.has_value()) << c.operand;
    if (chip) {
      EXPECT_EQ(chip->type, c.chip->type) << c.operand;
      EXPECT_EQ(chip->wdc, c.chip->wdc) << c.operand;
    }
  }
}

}  // namespace
}  // namespace vasm::isa
