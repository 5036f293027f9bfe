// End-to-end tests of the macro processor: expansion, argument substitution, unique labels,
// the macro directives and their errors.
#include <gtest/gtest.h>

#include "assembler/tests/vasm_helpers.h"

namespace {

using testkit::ScratchDir;
using vasm_test::code_of;
using vasm_test::vasm;

struct Assembled {
  int exit_code;
  std::string out;
  std::string listing;
  std::string code;
};

Assembled assemble(const std::string& source) {
  ScratchDir dir;
  dir.write("m.asm", source);
  const auto r = vasm(dir, {"-q", "-ns", "m.asm", "-d"});
  Assembled run{r.exit_code, r.out, dir.exists("m.lst") ? dir.read("m.lst") : "", ""};
  if (dir.exists("m.obj")) run.code = code_of(dir, "m.obj");
  return run;
}

TEST(Macros, ExpansionsGetTheirOwnUniqueLabels) {
  const Assembled r = assemble(
      "TWICE   MACRO\n"
      "        NOP\n"
      "LOOP#   DEX\n"
      "        ENDM\n"
      "        TWICE\n"
      "        TWICE\n"
      "        RTS\n");
  EXPECT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(r.code, "EA\nCA\nEA\nCA\n60\n");
  EXPECT_NE(r.listing.find("\tLOOP0001   DEX\n"), std::string::npos) << r.listing;
  EXPECT_NE(r.listing.find("\tLOOP0002   DEX\n"), std::string::npos);
  // The definition lines are listed without address, the expansion lines with theirs.
  EXPECT_NE(r.listing.find("    3" + std::string(21, ' ') + "\tLOOP#   DEX\n"), std::string::npos);
  EXPECT_NE(r.listing.find("    7  0001     CA          \tLOOP0001   DEX\n"), std::string::npos);
}

// Each case defines M with the formals, expands one body line through TITLE (which takes its
// operand as text) and looks for the expanded line in the listing.
TEST(Macros, ArgumentSubstitution) {
  struct Case {
    const char* formals;
    const char* body;
    const char* call;
    const char* expanded;
  };
  const Case cases[] = {
      {"P,Q", "TITLE   #P,Q", "5,6", "TITLE   #5,6"},
      {"P,Q", "TITLE   P/Q", "'A,B',C", "TITLE   'A,B'/C"},
      {"P,Q", "TITLE   P/Q", "(1,2),3", "TITLE   (1,2)/3"},
      {"P,Q", "TITLE   P/Q", "  1,  2", "TITLE   1/2"},
      {"P,Q", "TITLE   P|Q", "1,2", "TITLE   12"},
      {"P", "TITLE   X|<3+4>", "", "TITLE   X7"},
      {"P", "TITLE   X|<P+1>", "41", "TITLE   X42"},
      {"P", "TITLE   'P',P", "5", "TITLE   'P',5"},
      {"P", "TITLE   P ; P stays", "5", "TITLE   5 ; P stays"},
      {"P", "TITLE   p,P", "5", "TITLE   p,5"},
      {"P,Q,R", "TITLE   P/Q/R", "1,,3", "TITLE   1//3"},
      {"P", "TITLE   # X# 'Y#'", "", "TITLE   # X0001 'Y#'"},
      {"Alpha,Beta", "TITLE   Beta+Alpha", "x,y", "TITLE   y+x"},
  };
  for (const Case& c : cases) {
    const std::string source = std::string("M       MACRO   ") + c.formals + "\n        " + c.body +
                               "\n        ENDM\n        M       " + c.call + "\n";
    const Assembled r = assemble(source);
    EXPECT_EQ(r.exit_code, 0) << c.body << "\n" << r.out;
    EXPECT_NE(r.listing.find(std::string("\t        ") + c.expanded + "\n"), std::string::npos)
        << c.body << " with " << c.call << "\n" << r.listing;
  }
}

TEST(Macros, DelimitedArgumentsWithMacdelim) {
  const Assembled r = assemble(
      "        MACDELIM {\n"
      "M       MACRO   P,Q\n"
      "        TITLE   P/Q\n"
      "        ENDM\n"
      "        M       {A,B},C\n"
      "        MACDELIM OFF\n"
      "        M       {A,B},C\n");
  EXPECT_EQ(r.exit_code, 0) << r.out;
  EXPECT_NE(r.listing.find("\t        TITLE   A,B/C\n"), std::string::npos) << r.listing;
  EXPECT_NE(r.listing.find("\t        TITLE   {A/B}\n"), std::string::npos) << r.listing;
}

TEST(Macros, ArgchkDecidesAboutMissingParameters) {
  const std::string body =
      "M       MACRO   A,B\n"
      "        TITLE   A\n"
      "        TITLE   B\n"
      "        ENDM\n";
  const Assembled on = assemble(body + "        M       1\n");
  EXPECT_EQ(on.exit_code, 1);
  EXPECT_NE(on.out.find("       ***** m.asm : Line 5 *****\n       ***** NOT ENOUGH PARAMETERS *****\n"),
            std::string::npos)
      << on.out;
  EXPECT_NE(on.out.find("        TITLE   \n"), std::string::npos) << on.out;
  const Assembled off = assemble("        ARGCHK  OFF\n" + body + "        M       1\n");
  EXPECT_EQ(off.exit_code, 0) << off.out;
}

TEST(Macros, MacexitLeavesTheExpansionAndClosesNothingElse) {
  const Assembled r = assemble(
      "M       MACRO\n"
      "        NOP\n"
      "        MACEXIT\n"
      "        DEX\n"
      "        ENDM\n"
      "        M\n"
      "        RTS\n");
  EXPECT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(r.code, "EA\n60\n");
}

// IFMA and IFNMA read the innermost call's arguments with the separator and delimiters in force.
TEST(Macros, IfmaAndIfnmaSeeTheInnermostCall) {
  struct Case {
    const char* setup;  // lines ahead of the definition
    const char* args;
    int k;
    const char* code;  // IFMA K gives 01, else 00; IFNMA K the opposite
  };
  const Case cases[] = {
      {"", "1,,3", 1, "01\n00\n"},
      {"", "1,,3", 2, "00\n01\n"},
      {"", "1,,3", 3, "01\n00\n"},
      {"", "1,,3", 4, "00\n01\n"},
      {"", "1,,3", 0, "00\n01\n"},
      {"", "", 0, "01\n00\n"},
      {"", "", 1, "00\n01\n"},
      {"", "'a,b',(1,2)", 2, "01\n00\n"},
      {"", "'a,b',(1,2)", 3, "00\n01\n"},
      {"        MACSEP  /\n", "1/2", 2, "01\n00\n"},
      {"        MACSEP  /\n", "1,2", 2, "00\n01\n"},
      {"        MACDELIM {\n", "{  },2", 1, "00\n01\n"},
      {"        MACDELIM {\n", "{x},2", 1, "01\n00\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.args) + " / " + std::to_string(c.k));
    const Assembled r = assemble(std::string(c.setup) + "K       SET     " + std::to_string(c.k) +
                                 "\n"
                                 "M       MACRO\n"
                                 "        IFMA    K\n        BYTE    1\n        ELSE\n        BYTE    0\n        ENDIF\n"
                                 "        IFNMA   K\n        BYTE    1\n        ELSE\n        BYTE    0\n        ENDIF\n"
                                 "        ENDM\n"
                                 "        M       " +
                                 c.args + "\n");
    EXPECT_EQ(r.exit_code, 0) << r.out;
    EXPECT_EQ(r.code, c.code);
  }
  // An inner call without arguments hides the outer call's; its ENDM brings them back, and
  // after the outer ENDM no call is seen.
  const Assembled nested = assemble(
      "INNER   MACRO\n        IFMA    1\n        BYTE    1\n        ENDIF\n        BYTE    2\n        ENDM\n"
      "OUTER   MACRO\n        INNER\n        IFMA    1\n        BYTE    3\n        ENDIF\n        ENDM\n"
      "        OUTER   X\n        IFMA    1\n        BYTE    4\n        ENDIF\n");
  EXPECT_EQ(nested.exit_code, 0) << nested.out;
  EXPECT_EQ(nested.code, "02\n03\n");
}

// MACEXIT inside an IF of the body closes the levels opened in the expansion; the levels
// around the call stay as they were.
TEST(Macros, MacexitClosesTheLevelsOfItsExpansion) {
  const Assembled r = assemble(
      "M       MACRO\n"
      "        IF      1\n"
      "        IF      1\n"
      "        NOP\n"
      "        MACEXIT\n"
      "        ENDIF\n"
      "        ENDIF\n"
      "        DEX\n"
      "        ENDM\n"
      "        IF      1\n"
      "        M\n"
      "        ELSE\n"
      "        BYTE    1\n"
      "        ENDIF\n"
      "        RTS\n");
  EXPECT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(r.code, "EA\n60\n");
  // The MACEXIT line shows the depth it leaves behind: the one level around the call.
  EXPECT_NE(r.listing.find("[01]        \t        MACEXIT\n"), std::string::npos) << r.listing;
}

TEST(Macros, NestedCallsAndMaclistOff) {
  const Assembled r = assemble(
      "INNER   MACRO\n"
      "        DEX\n"
      "        ENDM\n"
      "OUTER   MACRO\n"
      "        INNER\n"
      "        NOP\n"
      "        ENDM\n"
      "        OUTER\n"
      "        MACLIST OFF\n"
      "        OUTER\n");
  EXPECT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(r.code, "CA\nEA\nCA\nEA\n");
  // 10 source lines and the 5 lines of the first expansion; the second is neither listed nor counted.
  EXPECT_NE(r.listing.find("Lines Assembled : 15 "), std::string::npos) << r.listing;
  EXPECT_EQ(r.listing.find("   16  "), std::string::npos);
}

TEST(Macros, SecondDefinitionIsReportedAndTheFirstIsUsed) {
  const Assembled r = assemble(
      "M       MACRO\n"
      "        NOP\n"
      "        ENDM\n"
      "M       MACRO\n"
      "        RTS\n"
      "        ENDM\n"
      "        M\n");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.out.find("       ***** m.asm : Line 4 *****\n       ***** MACRO PREVIOUSLY DEFINED *****\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.listing.find("    8  0000     EA          \t        NOP\n"), std::string::npos) << r.listing;
}

// Calls ahead of the definitions: each gets its message, and its expansion is listed without
// addresses or code, as pass 1 gave none, so the later definitions are no second definitions
// and the later expansions keep the numbers and addresses of pass 1 (no label errors follow).
TEST(Macros, CallAheadOfTheDefinitionIsTheOnlyError) {
  const Assembled r = assemble(
      "        LATE\n"
      "        OTHER\n"
      "LATE    MACRO\n"
      "L#      NOP\n"
      "        ENDM\n"
      "OTHER   MACRO\n"
      "L#      RTS\n"
      "        BNE     L#\n"
      "        ENDM\n"
      "AFTER   OTHER\n"
      "        LATE\n"
      "        JMP     AFTER\n"
      "        END\n");
  EXPECT_EQ(r.exit_code, 1);
  const std::string late = "       ***** MACRO MUST BE DEFINED BEFORE IT CAN BE USED *****\n";
  EXPECT_NE(r.out.find("       ***** m.asm : Line 1 *****\n" + late), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("       ***** m.asm : Line 2 *****\n" + late), std::string::npos) << r.out;
  EXPECT_NE(r.listing.find("Errors : 2\n"), std::string::npos) << r.listing;
  EXPECT_NE(r.listing.find("   22  0004     4C 00 00    \t        JMP     AFTER\n"), std::string::npos)
      << r.listing;
  // The expansions of the early calls, listed only.
  EXPECT_NE(r.listing.find("    1  0000                 \t        LATE\n"), std::string::npos) << r.listing;
  EXPECT_NE(r.listing.find("    2                     \tL0000      NOP\n    3                     \t        ENDM\n"),
            std::string::npos)
      << r.listing;
  EXPECT_NE(r.listing.find("    5                     \tL0000      RTS\n    6                     \t        BNE     L0000\n"),
            std::string::npos)
      << r.listing;
  EXPECT_NE(r.listing.find("\tL0001      RTS\n"), std::string::npos) << r.listing;
  EXPECT_NE(r.listing.find("\tL0002      NOP\n"), std::string::npos) << r.listing;
}

TEST(Macros, LineErrors) {
  struct Case {
    const char* source;
    const char* message;
  };
  const Case cases[] = {
      {"        MACEXIT\n", "'ENDM' OR 'MACEND' OUTSIDE OF A MACRO"},
      {"        ENDM\n", "'ENDM' OR 'MACEND' OUTSIDE OF A MACRO"},
      {"        MACRO   A\n        ENDM\n", "MACRO NAME MUST APPEAR ON SAME LINE AS MACRO DEFINITION"},
      {"        M\nM       MACRO\n        NOP\n        ENDM\n", "MACRO MUST BE DEFINED BEFORE IT CAN BE USED"},
      {"M       MACRO\n        TITLE   |<3+4\n        ENDM\n        M\n", "MISSING RIGHT ANGLE BRACKET"},
      {"        MACDELIM [\nM       MACRO   P\n        TITLE   P\n        ENDM\n        M       [A,B\n",
       "MISSING DELIMITER IN MACRO CALL LINE"},
      {"        MACDELIM <\n", "ILLEGAL ARGUMENT"},
  };
  for (const Case& c : cases) {
    const Assembled r = assemble(c.source);
    EXPECT_EQ(r.exit_code, 1) << c.source;
    EXPECT_NE(r.out.find(std::string("       ***** ") + c.message + " *****\n"), std::string::npos)
        << c.source << "\n" << r.out;
  }
}

TEST(Macros, MoreThan126FormalsAreRefused) {
  std::string formals;
  for (int i = 0; i < 130; ++i) {
    if (i) formals += ',';
    formals += static_cast<char>('A' + i / 10);
    formals += static_cast<char>('0' + i % 10);
  }
  // M5 is formal 126, M6 formal 127.
  const Assembled r = assemble("M       MACRO   " + formals + "\n        TITLE   M5/M6\n        ENDM\n" +
                         "        M       a,b\n");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.out.find("       ***** m.asm : Line 1 *****\n       ***** ILLEGAL ARGUMENT *****\n"),
            std::string::npos)
      << r.out;
}

TEST(Macros, OpenDefinitionAtTheEndIsAnError) {
  const Assembled r = assemble("M       MACRO\n        NOP\n");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.out.find("       ***** MISSING ENDM OR MACEND DIRECTIVE DETECTED AT END OF ASSEMBLY *****\n"),
            std::string::npos)
      << r.out;
}

TEST(Macros, EndlessRecursionStopsAtTheStackLimit) {
  const Assembled r = assemble("M       MACRO\n        M\n        ENDM\n        M\n");
  EXPECT_EQ(r.exit_code, 1);
  // The overflow ends the assembly as a failed write does.
  EXPECT_NE(r.out.find("\nSystem Error.  Disk May Be Full\n"), std::string::npos) << r.out.substr(0, 2000);
}

TEST(Macros, MacfirstPutsMacrosBeforeMnemonics) {
  const std::string source =
      "NOP     MACRO\n"
      "        RTS\n"
      "        ENDM\n"
      "        NOP\n";
  EXPECT_EQ(assemble(source).code, "EA\n");
  EXPECT_EQ(assemble("        MACFIRST ON\n" + source).code, "60\n");
}

// Acceptance case A5; it needs the instructions with operands and the conditionals.
TEST(Macros, AcceptanceCaseA5) {
  if (!vasm_test::assembles_to("        LDA     $10\n        IF      0\n        NOP\n        ENDIF\n", "A5 10\n")) {
    GTEST_SKIP() << "instructions with operands and IF come with the expression and directive work";
  }
  const std::string mac =
      "SWAP    MACRO   P,Q\n"
      "        LDA     P\n"
      "        LDX     Q\n"
      "LOOP#   DEX\n"
      "        BNE     LOOP#\n"
      "        ENDM\n";
  const std::string tail =
      "        IF      0\n"
      "        NOP\n"
      "        ELSE\n"
      "        RTS\n"
      "        ENDIF\n";
  const Assembled r = assemble(mac + "        SWAP    $10,$20\n        SWAP    $30,$40\n" + tail);
  EXPECT_EQ(r.exit_code, 0) << r.out;
  std::string code = r.code;
  for (char& c : code) c = c == '\n' ? ' ' : c;
  EXPECT_EQ(code, "A5 10 A6 20 CA D0 FD A5 30 A6 40 CA D0 FD 60 ");

  const Assembled missing = assemble(mac + "        SWAP    $10\n");
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_NE(missing.out.find("NOT ENOUGH PARAMETERS"), std::string::npos);
  // The terminal expands TABs; the disk listing keeps the TAB before the source text.
  EXPECT_NE(missing.listing.find("\t        LDX     \n"), std::string::npos) << missing.listing;
  // With ARGCHK OFF the call expands without the message; the empty operand of LDX is then
  // the evaluator's "SYNTAX ERROR" (an empty expression leaves no value).
  const Assembled unchecked = assemble("        ARGCHK  OFF\n" + mac + "        SWAP    $10\n");
  EXPECT_EQ(unchecked.out.find("NOT ENOUGH PARAMETERS"), std::string::npos) << unchecked.out;
  EXPECT_NE(unchecked.out.find("SYNTAX ERROR"), std::string::npos) << unchecked.out;
  EXPECT_NE(unchecked.listing.find("\tLOOP0001   DEX\n"), std::string::npos) << unchecked.listing;
  // Where an empty operand is allowed, the call assembles: a first BYTE item left empty is 0.
  const Assembled zero = assemble(
      "        ARGCHK  OFF\nPUT     MACRO   P,Q\n        BYTE    P\n        BYTE    Q\n        ENDM\n"
      "        PUT     7\n");
  EXPECT_EQ(zero.exit_code, 0) << zero.out;
  EXPECT_EQ(zero.code, "07\n00\n");
}

}  // namespace
