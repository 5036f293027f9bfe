// In-process tests of the frame's tables and rules: symbol hash, directive look-up, file
// names, the message table.
#include <gtest/gtest.h>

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
