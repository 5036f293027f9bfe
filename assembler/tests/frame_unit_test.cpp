// In-process tests of the frame's tables and rules: symbol hash, directive look-up, file
// names, the message table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "assembler/directives.h"
#include "assembler/messages.h"
#include "assembler/options.h"
#include "assembler/symbols.h"

namespace {

TEST(SymbolHash, SumsCharactersZeroOneThreeFiveSevenNine) {
  EXPECT_EQ(vasm::symbol_hash("$"), 36);
  EXPECT_EQ(vasm::symbol_hash("AB"), ('A' + 'B') % 256);
  // Characters 2, 4, 6, 8 and those after 9 do not count.
  EXPECT_EQ(vasm::symbol_hash("ABXDXFXHXJXXXX"), vasm::symbol_hash("ABCDEFGHIJKLMN"));
  EXPECT_EQ(vasm::symbol_hash("ABCDEFGHIJ"), ('A' + 'B' + 'D' + 'F' + 'H' + 'J') % 256);
}

// The name key made a word at a time against the one made a character at a time: names of every
// length up to past 32, with letters, the bytes around 'a' and 'z', bytes with bit 7 set and
// NULs, with and without case sensitivity.
TEST(SymbolKey, WordWiseAsCharacterWise) {
  const char bytes[] = {'a', 'z', 'A', 'Z', '`', '{', '@', '[', '_', '?', '0', '\0', '\xE1', '\xFA', '\x80', '\xFF', ' '};
  std::uint32_t state = 47;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return state >> 8;
  };
  for (const bool case_sensitive : {false, true}) {
    vasm::SymbolTable t;
    t.case_sensitive = case_sensitive;
    for (std::size_t length = 0; length <= 40; ++length) {
      for (int round = 0; round < 300; ++round) {
        std::string name(length, 'x');
        for (char& c : name) c = next() % 4 == 0 ? bytes[next() % sizeof bytes] : static_cast<char>('a' + next() % 26);
        // Mostly without a NUL, as names are.
        if (round % 3 != 0) std::replace(name.begin(), name.end(), '\0', 'n');
        const vasm::NameKey words = vasm::symbol_name_key(t, name);
        const vasm::NameKey chars = vasm::symbol_name_key_bytewise(t, name);
        ASSERT_EQ(words.length, chars.length) << name;
        ASSERT_TRUE(words.chars == chars.chars) << name;
      }
    }
  }
}

// The name index finds each name it holds, the first record of a name twice stored, and no name
// it does not hold: runs of numbered names and of names a last character apart (which sit side by
// side in the index), names of every length to 32, one character names, while the index grows.
TEST(NameIndex, FindsEveryStoredNameAndNoOther) {
  vasm::SymbolTable t;
  std::vector<std::string> names;
  for (int i = 0; i < 3000; ++i) names.push_back("L" + std::to_string(i));
  for (char c = 'A'; c <= 'Z'; ++c) names.push_back(std::string(1, c));
  for (std::size_t length = 2; length <= 32; ++length) {
    for (const char last : {'0', '1', 'Z', '_', '\xFF'}) names.push_back(std::string(length - 1, 'N') + last);
  }
  std::deque<vasm::SymbolEntry> records;
  auto record = [&records](const std::string& name) {
    records.emplace_back();
    records.back().rec.set_name(name);
    return &records.back();
  };
  for (const std::string& name : names) t.by_name.insert(record(name));
  ASSERT_EQ(t.by_name.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    ASSERT_EQ(t.by_name.find(vasm::symbol_name_key(t, names[i])), &records[i]) << names[i];
  }
  // A second record under a stored name leaves the first one found.
  t.by_name.insert(record("L17"));
  EXPECT_EQ(t.by_name.size(), names.size());
  EXPECT_EQ(t.by_name.find(vasm::symbol_name_key(t, "L17")), &records[17]);
  const std::string missing[] = {"L3000", "LL", "L00", "M17", "AA", std::string(31, 'N'), std::string(32, 'N'),
                                 std::string(33, 'N') + "0"};
  for (const std::string& name : missing) {
    EXPECT_EQ(t.by_name.find(vasm::symbol_name_key(t, name)), nullptr) << name;
  }
}

TEST(DirectiveTable, LookupRules) {
  struct Case {
    const char* name;
    bool found;
  };
  const Case cases[] = {
      {"BYTE", true},     {".BYTE", true},  {"..BYTE", false}, {"BYT", false},
      {"BYTES", false},   {"=", true},      {".=", true},      {"==", false},
      {"=A", false},      {"CASE_SENSITIVE", true}, {"CASE_SENSITIVEX", false},
      {"C_START", true},  {"IFCLEAR", true}, {"XREF", true},   {"ZZZ", false},
      {"", false},        {"1", false},     {"byte", false},
  };
  for (const Case& c : cases) EXPECT_EQ(vasm::find_directive(c.name) != nullptr, c.found) << c.name;
  EXPECT_EQ(vasm::directive_count(), 171u);
}

TEST(DirectiveTable, RowsThatRunWhileAssemblyIsOff) {
  for (const char* name : {"IF", "IFNDEF", "IFSSNEQ", "ELSE", "ENDIF", "ENDC", "COMMENT", "PAGE", "PW", "PL",
                           "END", "MODULE", "ENDMOD"}) {
    ASSERT_NE(vasm::find_directive(name), nullptr) << name;
    EXPECT_FALSE(vasm::find_directive(name)->skipped_when_off) << name;
  }
  for (const char* name : {"IFCLEAR", "BYTE", "INCLUDE", "=", "MACRO"}) {
    EXPECT_TRUE(vasm::find_directive(name)->skipped_when_off) << name;
  }
}

TEST(FileNames, DefaultExtensionsAndCuts) {
  struct Case {
    const char* name;
    const char* ext;
    const char* result;
  };
  const Case cases[] = {
      {"t", "asm", "t.asm"},          {"T", "asm", "T.ASM"},        {"t.s", "asm", "t.s"},
      {"dir.d/t", "obj", "dir.d/t.obj"}, {"/abs/t", "obj", "/abs/t.obj"}, {"Dir/t", "lst", "Dir/t.LST"},
      {"a:b", "asm", "a:b.asm"},
  };
  for (const Case& c : cases) EXPECT_EQ(vasm::add_default_extension(c.name, c.ext), c.result) << c.name;
  EXPECT_EQ(vasm::cut_extension("x.y/z.asm"), "x.y/z");
  EXPECT_EQ(vasm::cut_extension("x.y/z"), "x.y/z");
  EXPECT_EQ(vasm::cut_extension("a.b.c"), "a.b");
  // A name with several dots keeps all but its extension and always gets the new one.
  for (const Case& c : {Case{"my.file.asm", "obj", "my.file.obj"}, Case{"my.file", "obj", "my.obj"},
                        Case{"t", "obj", "t.obj"}, Case{"x.y/z", "lst", "x.y/z.lst"}, Case{"My.f.asm", "obj", "My.f.OBJ"}}) {
    EXPECT_EQ(vasm::with_extension(c.name, c.ext), c.result) << c.name;
  }
}

TEST(Messages, TextsAndFinalPassSetters) {
  EXPECT_STREQ(vasm::message_row(vasm::Msg::multiple_defined_symbol).text, "MULTIPLE DEFINED SYMBOL");
  EXPECT_STREQ(vasm::message_row(vasm::Msg::missing_endmod).text,
               "MISSING 'ENDMOD' DIRECTIVE.  ASSEMBLY TERMINATED.");
  EXPECT_STREQ(vasm::message_row(vasm::Msg::missing_module).text,
               "MISSING 'MODULE' DIRECTIVE.  ASSEMBLY TERMINATED");
  EXPECT_TRUE(vasm::message_row(vasm::Msg::too_large).final_pass_only);
  EXPECT_TRUE(vasm::message_row(vasm::Msg::operand_not_8bit_relocatable).final_pass_only);
  EXPECT_FALSE(vasm::message_row(vasm::Msg::undefined_symbol).final_pass_only);
}

}  // namespace
