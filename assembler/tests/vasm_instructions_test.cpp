// End-to-end tests of instructions through vasm: every form's bytes in the object's code
// records, the operand messages with their exit status, the maker's syntax, chips and the
// relocation items of instruction operands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler/tests/vasm_helpers.h"

namespace {

using testkit::ScratchDir;
using vasm_test::code_of;
using vasm_test::dump_of;
using vasm_test::vasm;

// A source of one instruction per line, each line indented as the assembler's own sources.
std::string lines(const std::vector<std::string>& body) {
  std::string s;
  for (const std::string& l : body) s += l.empty() || l[0] != ' ' ? l + "\n" : "        " + l.substr(1) + "\n";
  return s;
}

struct Listing {
  int exit_code;
  std::string out;
};

Listing assemble(const ScratchDir& dir, const std::string& source) {
  dir.write("t.asm", source);
  const testkit::RunResult r = vasm(dir, {"-q", "-ns", "t.asm"});
  return {r.exit_code, r.out};
}

// Every form of the 6502 and 65C02 tables, under CHIP R65C02 and (its 6502 forms) CHIP 6502.
TEST(InstructionForms, EveryFormGivesItsBytesInTheCodeRecords) {
  for (const std::string name : {"ops", "ops6502"}) {
    ScratchDir dir;
    dir.copy_in(testkit::source_path("assembler/tests/fixtures/" + name + ".asm"), name + ".asm");
    const testkit::RunResult r = vasm(dir, {"-q", "-ns", name + ".asm"});
    ASSERT_EQ(r.exit_code, 0) << name << "\n" << r.out;
    const std::string expected =
        testkit::read_file(testkit::source_path("assembler/tests/fixtures/" + name + ".expected"));
    EXPECT_EQ(code_of(dir, name + ".obj"), expected) << name;
    const std::string dump = dump_of(dir, name + ".obj");
    EXPECT_EQ(dump.find("reloc:"), std::string::npos) << name;
    EXPECT_EQ(dump.find("extref:"), std::string::npos) << name;
  }
}

TEST(InstructionForms, DeliberateDifferences) {
  struct Case {
    const char* source;
    const char* bytes;
  };
  const Case cases[] = {
      {" BRK\n", "00 00\n"},                    // BRK carries a signature byte
      {" BRK 5\n", "00 05\n"},
      {" LDA -1\n", "A5 FF\n"},                 // -128 to -1 are page zero
      // Below -128 a negative number is an absolute address, as with an index.
      {"NEG EQU -200\n LDA -256\n STA NEG\n LDA NEG,X\n", "AD 00 FF\n8D 38 FF\nBD 38 FF\n"},
      {" LDA $FFFF\n", "AD FF FF\n"},
      {" BNE 5\n", "D0 05\n"},                  // a plain number is the displacement itself
      {" BEQ *\n", "F0 FE\n"},
      {"L NOP\n BNE L\n", "EA\nD0 FD\n"},
      {" JMP L\nL NOP\n", "4C 03 00\nEA\n"},   // forward references take the absolute form
      {" LDA L\nL NOP\n", "AD 03 00\nEA\n"},
      {" NOP ; comment\n RTS comment without semicolon\n", "EA\n60\n"},
      {" lda #$12\n", "A9 12\n"},
      // An immediate byte takes -128 to 255, and any complement of a byte.
      {" LDA #-128\n LDA #-1\n LDA #127\n LDA #128\n LDA #255\n LDA #~$FF\n LDA #~$7F\n",
       "A9 80\nA9 FF\nA9 7F\nA9 80\nA9 FF\nA9 00\nA9 80\n"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    const Listing l = assemble(dir, lines({c.source}));
    ASSERT_EQ(l.exit_code, 0) << c.source << l.out;
    EXPECT_EQ(code_of(dir, "t.obj"), c.bytes) << c.source;
  }
}

// A branch to a number is the same whether the number is written or named by an equate: the
// displacement itself, in a relocatable section as under ABSOLUTE. A label, and an equate of a
// label, is an address: the displacement counts from the branch.
TEST(InstructionForms, ABranchToANumberIsTheSameWhateverNamesIt) {
  struct Case {
    const char* source;
    const char* bytes;
  };
  const Case cases[] = {
      {"T EQU $10\n BNE T\n BNE $10\n", "D0 10\nD0 10\n"},
      {"T SET $10\n BNE T\n BNE $10\n", "D0 10\nD0 10\n"},
      {"T EQU 2+3\n BEQ T\n", "F0 05\n"},
      {"L NOP\nU EQU L\n BNE U\n BNE L\n", "EA\nD0 FD\nD0 FB\n"},
      {" ABSOLUTE\n ORG $1000\nT EQU $10\n BNE T\n BNE $10\nL BNE L\nU EQU L\n BNE U\n",
       "D0 10\nD0 10\nD0 FE\nD0 FC\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    ScratchDir dir;
    const Listing l = assemble(dir, lines({c.source}));
    ASSERT_EQ(l.exit_code, 0) << l.out;
    EXPECT_EQ(code_of(dir, "t.obj"), c.bytes);
    EXPECT_EQ(dump_of(dir, "t.obj").find("reloc:"), std::string::npos);
  }
}

// One-line sources refused with their message: exit 1, no object.
TEST(InstructionMessages, RefusedOperandsGiveTheirMessage) {
  struct Case {
    const char* source;
    const char* message;
  };
  const Case cases[] = {
      {" STA #5\n", "ILLEGAL ADDRESSING MODE"},
      {" LDA ($12)\n", "ILLEGAL ADDRESSING FOR CURRENT CHIP"},
      {" BRA *\n", "ILLEGAL MNEMONIC"},
      {" SMB3 $12\n", "ILLEGAL MNEMONIC"},
      {" LDA ($12),X\n", "ILLEGAL REGISTER"},
      {" LDX $12,X\n", "ILLEGAL REGISTER"},
      {" LDA (2+3)*4\n", "SYNTAX ERROR"},
      {" LDA #5+\n", "SYNTAX ERROR"},
      {" LDA #(5\n", "SYNTAX ERROR"},
      {" BNE *+130\n", "RELATIVE JUMP TOO LARGE"},
      {" CHIP R65C02\n BBR 8,$12,*\n", "# TOO LARGE"},
      {" LDA #256\n", "# TOO LARGE"},
      {" LDA #-129\n", "# TOO LARGE"},
      {" JMP $10000\n", "# TOO LARGE"},
      {" PUSH X\n", "SYNTAX ERROR"},
      {" LDA FOO\n", "UNDEFINED SYMBOL"},
      {" LDA LOOP\n", "UNDEFINED SYMBOL"},
      {" LDA 12X\n", "CAN'T RECOGNIZE NUMBER BASE"},
      {" LDA #5/0\n", "ATTEMPTED DIVISION BY 0"},
      {"L NOP\n LDA #L\n", "OPERAND MUST BE DEFINED AS AN 8 BIT RELOCATABLE VALUE"},
      {"L NOP\n LDA (L),Y\n", "OPERAND MUST BE DEFINED AS AN 8 BIT RELOCATABLE VALUE"},
      {" LD X,A\n", "ILLEGAL MNEMONIC FOR THE CURRENT SYNTAX"},
      {" SYNTAX Tavrin\n BCC *\n", "ILLEGAL MNEMONIC FOR THE CURRENT SYNTAX"},
      {" SYNTAX Tavrin\n LD X,Y\n", "ILLEGAL REGISTER"},
      {" SYNTAX 6809\n", "ILLEGAL ADDRESSING MODE"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    const Listing l = assemble(dir, lines({c.source}));
    EXPECT_EQ(l.exit_code, 1) << c.source;
    EXPECT_NE(l.out.find(std::string("***** ") + c.message + " *****"), std::string::npos)
        << c.source << "\n" << l.out;
    EXPECT_FALSE(dir.exists("t.obj")) << c.source;
  }
}

// A branch reaches 127 bytes forward; at 128 it is refused in the final pass.
TEST(InstructionMessages, BranchToALabelReachesOneHundredTwentySevenBytes) {
  for (const int gap : {127, 128}) {
    ScratchDir dir;
    std::string source = "        BEQ     L\n";
    for (int i = 0; i < gap / 2; ++i) source += "        LDA     $12\n";
    if (gap % 2 != 0) source += "        NOP\n";
    source += "L       NOP\n";
    const Listing l = assemble(dir, source);
    if (gap == 127) {
      ASSERT_EQ(l.exit_code, 0) << l.out;
      EXPECT_EQ(code_of(dir, "t.obj").substr(0, 6), "F0 7F\n");
    } else {
      EXPECT_EQ(l.exit_code, 1);
      EXPECT_NE(l.out.find("***** RELATIVE JUMP TOO LARGE *****"), std::string::npos) << l.out;
    }
  }
}

TEST(InstructionMessages, UndefinedNameIsReportedOnceWithItsLine) {
  ScratchDir dir;
  const Listing l = assemble(dir, "        LDA     FOO\n        NOP\n");
  EXPECT_EQ(l.exit_code, 1);
  EXPECT_EQ(l.out,
            "    1  0000     AD 00 00                LDA     FOO\n"
            "       ***** t.asm : Line 1 *****\n"
            "       ***** UNDEFINED SYMBOL *****\n");
}

TEST(TavrinSyntax, MakersExamplesGiveTheirBytes) {
  ScratchDir dir;
  const Listing l = assemble(dir, lines({" SYNTAX Tavrin", " LD X,A", " LD SP,X", " LD A,#5", " LD A,5",
                                         " LD ($1234),X", " LD X,($12+Y)", " CP Y,($1234)",
                                         "L JR Z,L", " JR NZ,L", " LD A,((2+3)*4)", " INC X"}));
  ASSERT_EQ(l.exit_code, 0) << l.out;
  EXPECT_EQ(code_of(dir, "t.obj"),
            "AA\n9A\nA9 05\nA9 05\n8E 34 12\nB6 12\nCC 34 12\nF0 FE\nD0 FC\nA5 14\nE8\n");
}

// SYNTAX acts from its line to the end of the pass: every pass starts in the 6502 syntax.
TEST(TavrinSyntax, EveryPassStartsInTheSixFiveOhTwoSyntax) {
  ScratchDir dir;
  const Listing l = assemble(dir, lines({" LDA #1", " SYNTAX Tavrin", " LD A,#2", " SYNTAX 6502", " LDA #3"}));
  ASSERT_EQ(l.exit_code, 0) << l.out;
  EXPECT_EQ(code_of(dir, "t.obj"), "A9 01\nA9 02\nA9 03\n");
}

TEST(Chips, ChipDirectiveChoosesTheInstructions) {
  struct Case {
    const char* chip;
    const char* line;
    const char* bytes;  // null: refused
  };
  const Case cases[] = {
      {"W65C02", " STZ $12", "64 12\n"}, {"W65C02", " BRA *", "80 FE\n"},
      {"W65C02", " SMB0 $12", nullptr},  {"R65C02", " SMB0 $12", "87 12\n"},
      {"6502", " STZ $12", nullptr},     {"650X", " SMB0 $12", "87 12\n"},
      {"65C29", " MUL", "02\n"},         {"65C29", " STX $1234,Y", "9E 34 12\n"},
      {"r65c02", " PHX", "DA\n"},         {"Z80", " PHX", nullptr},  // unknown chip: unchanged
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    const Listing l = assemble(dir, lines({std::string(" CHIP ") + c.chip, c.line}));
    if (c.bytes == nullptr) {
      EXPECT_EQ(l.exit_code, 1) << c.chip << c.line;
    } else {
      ASSERT_EQ(l.exit_code, 0) << c.chip << c.line << l.out;
      EXPECT_EQ(code_of(dir, "t.obj"), c.bytes) << c.chip << c.line;
    }
  }
}

// Every pass starts from the 6502: a CHIP directive acts from its line on, in the final pass as
// in pass 1, and never on the lines before it.
TEST(Chips, EveryPassStartsFromTheSixFiveOhTwo) {
  struct Case {
    const char* source;
    const char* bytes;  // null: refused
  };
  const Case cases[] = {
      {" LDA ($12)\n CHIP R65C02\n", nullptr},
      {" PHX\n CHIP R65C02\n PHX\n", nullptr},
      {" CHIP R65C02\n LDA ($12)\n CHIP 6502\n", "B2 12\n"},
      {" CHIP R65C02\n PHX\n CHIP 6502\n LDA #1\n", "DA\nA9 01\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    ScratchDir dir;
    const Listing l = assemble(dir, lines({c.source}));
    if (c.bytes == nullptr) {
      EXPECT_EQ(l.exit_code, 1) << l.out;
      EXPECT_NE(l.out.find("***** ILLEGAL ADDRESSING FOR CURRENT CHIP *****"), std::string::npos) << l.out;
    } else {
      ASSERT_EQ(l.exit_code, 0) << l.out;
      EXPECT_EQ(code_of(dir, "t.obj"), c.bytes);
    }
  }
}

// Under the 6502 syntax the three-letter RMB is the storage directive, not an instruction.
TEST(Chips, ThreeLetterRmbIsNoInstructionInTheSixFiveOhTwoSyntax) {
  ScratchDir dir;
  const Listing l = assemble(dir, lines({" CHIP R65C02", " SMB 3,$12", " RMB0 $12"}));
  ASSERT_EQ(l.exit_code, 0) << l.out;
  EXPECT_EQ(code_of(dir, "t.obj"), "B7 12\n07 12\n");
}

// Relocation items of instruction fields, as record 2 bodies in the object stream.
TEST(OperandItems, RelocatableFieldsGetTheirItems) {
  ScratchDir dir;
  const Listing l = assemble(dir, lines({" NOP", "START LDA #<START", " LDA #>START", " JMP START",
                                         " LDA START+2,X", " LDA #>START+$1234"}));
  ASSERT_EQ(l.exit_code, 0) << l.out;
  EXPECT_EQ(code_of(dir, "t.obj"), "EA\nA9 01\nA9 00\n4C 01 00\nBD 03 00\nA9 12\n");
  const std::string dump = dump_of(dir, "t.obj");
  const char* items[] = {
      "reloc: 02 03 01 00 00 03\n",     // '<': code 3, field offset 1, section 0, state 3
      "reloc: 02 04 01 00 00 01 03\n",  // '>': code 4, the dropped low byte, the state
      "reloc: 02 01 01 00 00 03\n",     // a 16-bit address: code 1
      "reloc: 02 01 01 00 00 03\n",
      "reloc: 02 04 01 00 00 35 03\n",
  };
  std::size_t at = 0;
  for (const char* item : items) {
    const std::size_t found = dump.find(item, at);
    ASSERT_NE(found, std::string::npos) << item << "\n" << dump;
    at = found + 1;
  }
}

// A byte selector inside an indexed operand's sum never cuts the sum to a byte: a number that
// leaves the byte's range takes the absolute mode; a relocatable one is too large; a selected
// byte alone stays page zero.
TEST(InstructionForms, ASelectorInsideAnIndexedSumKeepsTheValue) {
  struct Case {
    const char* line;
    const char* bytes;  // null: refused with # TOO LARGE
  };
  const Case cases[] = {
      {" LDA 0+(.HIGH.A)+$200,X", "BD 12 02\n"}, {" LDA 0+(>A)+$200,X", "BD 12 02\n"},
      {" LDA 0+(<A)+$100,Y", "B9 34 01\n"},     {" LDA 0+(.LOW.A)+$100,X", "BD 34 01\n"},
      {" LDA 0+(.HIGH.A)+$20,X", "B5 32\n"},     {" LDA <A,X", "B5 34\n"},
      {" LDA >A,X", "B5 12\n"},                  {" LDA .HIGH.S,X", "B5 00\n"},
      {" LDA 0+(.HIGH.S)+$200,X", nullptr},     {" LDA 0+(<S)+$100,X", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ScratchDir dir;
    const Listing l = assemble(dir, lines({"A EQU $1234", "S NOP", c.line}));
    if (c.bytes == nullptr) {
      EXPECT_EQ(l.exit_code, 1);
      EXPECT_NE(l.out.find("***** # TOO LARGE *****"), std::string::npos) << l.out;
    } else {
      ASSERT_EQ(l.exit_code, 0) << l.out;
      EXPECT_EQ(code_of(dir, "t.obj"), std::string("EA\n") + c.bytes);
    }
  }
}

TEST(OperandItems, DifferenceOfTwoLabelsIsAbsolute) {
  ScratchDir dir;
  const Listing l = assemble(dir, lines({"L1 NOP", " NOP", "L2 LDA #L2-L1", " LDA L2-L1"}));
  ASSERT_EQ(l.exit_code, 0) << l.out;
  EXPECT_EQ(code_of(dir, "t.obj"), "EA\nEA\nA9 02\nA5 02\n");
  EXPECT_EQ(dump_of(dir, "t.obj").find("reloc:"), std::string::npos);
}

}  // namespace

namespace {

// SPACES reaches instruction operands as it reaches directive operands.
TEST(InstructionForms, SpacesAllowsBlanksInsideOperands) {
  ScratchDir dir;
  const Listing l = assemble(dir, lines({" SPACES ON", " LDA #1 + 2", " LDA ( 1 + 2 ) , Y", " LDA 4  a comment",
                                         " SPACES OFF", " LDA #1 + 2"}));
  ASSERT_EQ(l.exit_code, 0) << l.out;
  EXPECT_EQ(code_of(dir, "t.obj"), "A9 03\nB1 03\nA5 04\nA9 01\n");
}

}  // namespace
