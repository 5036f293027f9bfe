// Instruction groups under the 6502 syntax: mode choice, messages, operand fields, passes.
#include <gtest/gtest.h>

#include "assembler/isa/tests/test_host.h"

namespace vasm::isa::testing {
namespace {

// Runs instruction lines of the 6502 syntax through assemble_line against a test host and checks
// bytes, messages, operand fields and the expressions evaluated. The helpers build label values
// that differ in one property at a time, since those properties as well as the number decide
// between zero page and absolute. Most tests are tables of cases; those about locations, passes or
// evaluation set up the host or the settings themselves.
Value symbol(std::int64_t v) {
  Value r = Value::number(v);
  r.names_label = true;
  return r;
}

Value relocatable(std::int64_t v, std::uint16_t section) {
  // Starts from symbol, so names_label is set here too. A branch therefore treats both kinds as
  // target addresses, and only the relocatable kind is also checked for its section.
  Value r = symbol(v);
  r.reloc_count = 1;
  r.section = section;
  return r;
}

TestHost host_with_labels() {
  TestHost h;
  h.labels["ZPVAR"] = relocatable(0x10, 3);
  // This flag is what lets `LDA ZPVAR` use zero page. NEAR is just as small but lacks it, and is
  // assembled as an absolute address.
  h.labels["ZPVAR"].page0 = true;
  h.labels["LABEL"] = relocatable(0x1234, 1);
  h.labels["NEAR"] = relocatable(0x0012, 1);
  h.labels["SMALL"] = symbol(0x0034);
  h.labels["LATER"] = symbol(5);
  // The value 5 would fit zero page, but the flag makes `LDA LATER` absolute.
  h.labels["LATER"].undefined = true;  // defined on a later line
  h.labels["EXT"] = Value::number(0);
  h.labels["EXT"].external = true;
  h.labels["PTR"] = symbol(0x20);
  // -200 lies below -128, so its low bytes 38 FF are stored as an absolute address.
  h.labels["NEGATIVE"] = symbol(-200);
  return h;
}

struct Case {
  const char* line;
  const char* bytes;  // "" for none
  std::vector<Message> messages;
  // Cases name a chip only where it differs from this one, which accepts the 65C02 forms.
  Chip chip = {ChipType::c02, false};
};

void run_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Each case gets its own host, so nothing recorded or changed by one line reaches the next.
    TestHost host = host_with_labels();
    const Assembled a = assemble_line(c.line, {.chip = c.chip}, host);
    ASSERT_TRUE(a.found) << c.line;
    EXPECT_EQ(hex_text(a.bytes), c.bytes) << c.line;
    // Compares the complete lists, so an additional message fails a case just as a missing one
    // does.
    EXPECT_EQ(a.messages, c.messages) << c.line;
  }
}

constexpr Chip mos6502{ChipType::mos6502, false};
constexpr Chip c29{ChipType::c29, false};

// The size follows from the value: -128 is 80 with FF above it and goes to zero page as 80, while
// -129 is 7F FF and needs a word. `<LABEL` and `>LABEL` yield single bytes, 34 and 12, and so
// reach zero page although LABEL itself does not. `LDA $12,Y` stays absolute because only LDX has
// that zero-page form here.
TEST(AddressingModeChoice, ZeroPageOrAbsolute) {
  run_cases({
      {"LDA $12", "A5 12", {}},
      {"LDA $0012", "A5 12", {}},
      {"LDA $1234", "AD 34 12", {}},
      {"LDA -1", "A5 FF", {}},
      {"LDA -128", "A5 80", {}},
      {"LDA -129", "AD 7F FF", {}},  // below -128 a negative number is no zero-page address
      {"LDA -256", "AD 00 FF", {}},
      {"STA NEGATIVE", "8D 38 FF", {}},
      {"LDA LATER", "AD 05 00", {}},
      {"LDA SMALL", "A5 34", {}},
      {"LDA NEAR", "AD 12 00", {}},  // relocatable outside page zero
      {"LDA <LABEL", "A5 34", {}},
      {"LDA >LABEL", "A5 12", {}},
      {"LDA ZPVAR", "A5 10", {}},
      {"LDA EXT", "AD 00 00", {}},
      {"LDA $12,X", "B5 12", {}},
      {"LDA -1,X", "B5 FF", {}},
      {"LDA -129,X", "BD 7F FF", {}},
      {"LDA $100,X", "BD 00 01", {}},
      {"LDA LATER,X", "BD 05 00", {}},
      {"LDA ZPVAR,X", "B5 10", {}},
      {"LDA <LABEL,X", "B5 34", {}},
      {"LDA NEAR,X", "BD 12 00", {}},
      {"LDA $12,Y", "B9 12 00", {}},
      {"LDX ZPVAR,Y", "B6 10", {}},
      {"LDA (PTR),Y", "B1 20", {}},
      {"LDA (PTR,X)", "A1 20", {}},
      {"JMP (PTR)", "6C 20 00", {}},
      {"JMP (LABEL,X)", "7C 34 12", {}},
      {"JMP $12", "4C 12 00", {}},
      {"lda #'A'", "A9 00", {}},  // the toy evaluator gives 0 for a quoted constant
  });
}

// A missing operand has a meaning for these: BRK still takes a second byte, 00, and the shifts,
// INC and DEC work on A. `BCC 5` stores 05 unchanged, whereas `BLT *` at location 0 is a target
// and gives 0 - 2 = FE.
TEST(InstructionGroups, SpecialForms) {
  run_cases({
      {"BRK", "00 00", {}},
      {"BRK 5", "00 05", {}},
      {"BRK -1", "00 FF", {}},
      {"ASL", "0A", {}},
      {"asl a", "0A", {}},
      {"INC", "1A", {}},
      {"DEC", "3A", {}},
      {"STX $1234,Y", "9E 34 12", {}, c29},
      {"STY $1234,X", "9C 34 12", {}, c29},
      {"STX $1234,Y", "9E 34 12", {Message::illegal_addressing_for_chip}, mos6502},
      {"MUL", "02", {}, c29},
      {"CLR $12", "64 12", {}},
      {"BCC 5", "90 05", {}},  // a plain number is the displacement
      {"BLT *", "90 FE", {}},
      {"BGE *", "B0 FE", {}},
      {"ASLA", "0A", {}},
      {"RORA", "6A", {}},
      {"DI", "78", {}},  // `Tavrin` implied rows are found under the 6502 syntax too
  });
}

// A malformed operand or an illegal mode leaves no bytes, while a value out of range or a form the
// chip lacks keeps them beside the message. Oversized bit numbers wrap to three bits: 8 gives the
// opcode of bit 0, and 9 that of bit 1.
TEST(InstructionGroups, Messages) {
  using M = Message;
  run_cases({
      {"STA #5", "", {M::illegal_addressing_mode}},
      {"LDA ($12)", "B2 12", {M::illegal_addressing_for_chip}, mos6502},
      {"LDA (PTR),X", "", {M::illegal_register}},
      {"LDA (PTR,Y)", "", {M::illegal_register}},
      {"LDX $12,X", "", {M::illegal_register}},
      {"LDY $1234,Y", "", {M::illegal_register}},
      {"ASL $12,Y", "", {M::illegal_register}},
      {"BIT $12,Y", "", {M::illegal_register}},
      {"LDA $12,SP", "", {M::illegal_register}},
      {"LDA $12,5", "", {M::illegal_addressing_mode}},
      {"LDA $12,X,Y", "", {M::illegal_addressing_mode}},
      {"LDA (2+3)*4", "", {M::syntax_error}},
      {"LDA (PTR", "", {M::syntax_error}},
      {"LDA (PTR,X", "", {M::syntax_error}},
      {"LDA (PTR,X)Q", "", {M::syntax_error}},
      {"LDA (PTR),YQ", "", {M::illegal_register}},
      {"LDA", "", {M::syntax_error}},
      {"LDA #", "", {M::syntax_error}},
      {"LDA #1,X", "", {M::extra_characters}},
      {"LDA 5)", "", {M::extra_characters}},
      {"CPX $12,X", "", {M::illegal_addressing_mode}},
      {"JSR (PTR)", "", {M::illegal_addressing_mode}},
      {"JMP #5", "", {M::illegal_addressing_mode}},
      {"STX #5", "", {M::illegal_addressing_mode}},
      {"INC #5", "", {M::illegal_addressing_mode}},
      {"TSB $12,X", "", {M::illegal_addressing_mode}},
      {"BBR 8,$12,*", "0F 12 FD", {M::too_large}},
      {"SMB 9,$12", "97 12", {M::too_large}},
      {"LDA #256", "A9 00", {M::too_large}},
      {"LDA #-129", "A9 7F", {M::too_large}},
      {"LDA $10000", "AD 00 00", {M::too_large}},
      {"LDA $100000000", "A5 00", {M::too_large}},  // only bytes 1 to 3 decide zero page
      {"LDA (256),Y", "B1 00", {M::too_large}},
      {"BNE EXT", "D0 00", {M::illegal_external_reference}},
      {"BNE 128", "D0 80", {M::relative_jump_too_large}},
      {"PUSH X", "", {M::syntax_error}, mos6502},
      {"LD X,A", "AA", {M::illegal_mnemonic_for_syntax}},
      {"JR Z,*", "F0 FE", {M::illegal_mnemonic_for_syntax}},
  });
}

TEST(InstructionGroups, BranchesByLocation) {
  TestHost host = host_with_labels();
  host.location = 0x1000;
  host.location_section = 1;
  host.labels["AHEAD"] = relocatable(0x1005, 1);
  // One step too far: 0x1082 - 2 - 0x1000 is 128. AHEAD gives 3, or 2 in the three-byte bit
  // branches.
  host.labels["FAR"] = relocatable(0x1082, 1);
  host.labels["ELSEWHERE"] = relocatable(0x1005, 2);
  EXPECT_EQ(hex_text(assemble_line("BNE AHEAD", {}, host).bytes), "D0 03");
  EXPECT_EQ(hex_text(assemble_line("BBS3 $12,AHEAD", {}, host).bytes), "BF 12 02");
  EXPECT_EQ(hex_text(assemble_line("BBR 3,$12,AHEAD", {}, host).bytes), "3F 12 02");
  EXPECT_EQ(assemble_line("BEQ FAR", {}, host).messages,
            std::vector<Message>{Message::relative_jump_too_large});
  EXPECT_TRUE(assemble_line("BEQ FAR", {.final_pass = false}, host).messages.empty());
  // Unlike the distance, the section is checked in every pass. ELSEWHERE has the address of AHEAD,
  // so only its section can cause the message.
  EXPECT_EQ(assemble_line("BEQ ELSEWHERE", {.final_pass = false}, host).messages,
            std::vector<Message>{Message::branches_within_section});
  // Under ABSOLUTE every label is absolute: still a target address.
  host.location_section = -1;
  host.labels["AHEAD"] = symbol(0x1005);
  EXPECT_EQ(hex_text(assemble_line("BNE AHEAD", {}, host).bytes), "D0 03");
  EXPECT_EQ(hex_text(assemble_line("BNE $", {}, host).bytes), "D0 FE");
}

// Assembles the same line in both kinds of pass. The bytes must agree, because a size that changed
// in the final pass would shift the labels after it.
TEST(InstructionGroups, RangeMessagesOnlyInTheFinalPass) {
  struct PassCase {
    const char* line;
    Message message;
  };
  const PassCase cases[] = {
      {"LDA #256", Message::too_large},
      {"BNE 200", Message::relative_jump_too_large},
      {"BBR 9,$12,*", Message::too_large},
      {"LDA $10000,X", Message::too_large},
  };
  for (const PassCase& c : cases) {
    const Assembled early = assemble_line(c.line, {.final_pass = false});
    const Assembled final = assemble_line(c.line);
    EXPECT_TRUE(early.messages.empty()) << c.line;
    EXPECT_EQ(final.messages, std::vector<Message>{c.message}) << c.line;
    EXPECT_EQ(early.bytes, final.bytes) << c.line << ": the size never depends on the pass";
  }
}

TEST(InstructionGroups, OperandFields) {
  struct FieldCase {
    const char* line;
    // Each field gives its offset from the opcode, size, kind and the number of its expression,
    // counted from 1. In `BBR 3,$12,*` the bit number is expression 1, so the address is 2 and the
    // target 3; `BBR3 $12,*` starts at 1.
    std::vector<OperandField> fields;
  };
  using K = FieldKind;
  const FieldCase cases[] = {
      {"LDA #5", {{1, 1, K::byte, 1}}},
      {"LDA $12", {{1, 1, K::plain_byte, 1}}},
      {"LDA $1234,X", {{1, 2, K::word, 1}}},
      {"LDA $12,Y", {{1, 2, K::word, 1}}},
      {"LDA ($12),Y", {{1, 1, K::byte, 1}}},
      {"LDA ($12)", {{1, 1, K::byte, 1}}},
      {"JMP ($1234)", {{1, 2, K::word, 1}}},
      {"BRK 7", {{1, 1, K::byte, 1}}},
      {"BRK", {}},
      {"NOP", {}},
      {"BNE *", {{1, 1, K::displacement, 1}}},
      {"SMB 3,$12", {{1, 1, K::plain_byte, 2}}},
      {"BBR 3,$12,*", {{1, 1, K::plain_byte, 2}, {2, 1, K::displacement, 3}}},
      {"BBR3 $12,*", {{1, 1, K::plain_byte, 1}, {2, 1, K::displacement, 2}}},
  };
  for (const FieldCase& c : cases) {
    const Assembled a = assemble_line(c.line);
    // Asserted because the loop indexes both lists by the expected count.
    ASSERT_EQ(a.fields.size(), c.fields.size()) << c.line;
    for (std::size_t i = 0; i < c.fields.size(); ++i) {
      EXPECT_EQ(a.fields[i].offset, c.fields[i].offset) << c.line;
      EXPECT_EQ(a.fields[i].size, c.fields[i].size) << c.line;
      EXPECT_EQ(a.fields[i].kind, c.fields[i].kind) << c.line;
      EXPECT_EQ(a.fields[i].operand, c.fields[i].operand) << c.line;
    }
  }
}

// The index register is refused only after PTR+1 has been evaluated. The other lines show that
// comments are not read as operands, that blanks around commas are trimmed, and that a quoted
// comma does not separate expressions.
TEST(InstructionGroups, ExpressionsAreEvaluatedBeforeTheOperandIsRefused) {
  TestHost host;
  const Assembled a = assemble_line("LDA (PTR+1),X", {}, host);
  EXPECT_EQ(host.evaluated, std::vector<std::string>{"PTR+1"});
  EXPECT_EQ(a.messages, std::vector<Message>{Message::illegal_register});
  TestHost quiet;
  assemble_line("LDA #1 ; comment, with (parentheses", {}, quiet);
  EXPECT_EQ(quiet.evaluated, std::vector<std::string>{"1"});
  TestHost bits;
  assemble_line("BBR 1 , $12 , *", {}, bits);
  EXPECT_EQ(bits.evaluated, (std::vector<std::string>{"1", "$12", "*"}));
  TestHost quoted;
  assemble_line("LDA #',' ; c", {}, quoted);
  EXPECT_EQ(quoted.evaluated, std::vector<std::string>{"','"});
}

// SPACES: blanks next to an operator, a bracket or a ',' belong to the operand; another blank
// ends it and what follows is a comment.
TEST(SpacedOperands, BlanksInsideExpressionsAreJoined) {
  struct Joined {
    const char* operand;
    const char* joined;
  };
  const Joined cases[] = {
      {"#1 + 2", "#1+2"},
      {"1 + 2,X", "1+2,X"},
      {"( 1 + 2 ) , Y ; comment", "(1+2),Y ; comment"},
      {"4  a comment", "4  a comment"},
      {"LABEL .SHL. 2", "LABEL.SHL.2"},
      {"' + ' + 1", "' + '+1"},
      {"-\t1", "-1"},
      {"", ""},
  };
  // In the case with `, Y ; comment` the blank after Y touches no operator, bracket or comma, so
  // it ends the field and the comment is kept as written.
  for (const Joined& c : cases) EXPECT_EQ(join_spaced_operand(c.operand), c.joined) << c.operand;

  LineSettings spaced;
  spaced.spaces = true;
  EXPECT_EQ(hex_text(assemble_line("LDA #1 + 2", spaced).bytes), "A9 03");
  EXPECT_EQ(hex_text(assemble_line("LDA (1 + 2),Y", spaced).bytes), "B1 03");
  EXPECT_EQ(hex_text(assemble_line("LDA #1 + 2").bytes), "A9 01") << "without SPACES a blank ends it";
}

// The chip is checked before the operand, so the label UNKNOWN is never looked up and causes no
// message of its own.
TEST(InstructionGroups, NotForChipEvaluatesNothing) {
  TestHost host;
  const Assembled a = assemble_line("BRA UNKNOWN", {.chip = mos6502}, host);
  EXPECT_TRUE(a.not_for_chip);
  EXPECT_TRUE(host.evaluated.empty());
  EXPECT_TRUE(a.messages.empty());
}

}  // namespace
}  // namespace vasm::isa::testing
