// The maker's `Tavrin` syntax: register pairs, loads, stores, compares, jumps, JR, PUSH/POP.
#include <gtest/gtest.h>

#include "assembler/isa/tests/test_host.h"

namespace vasm::isa::testing {
namespace {

// Runs lines of Tavrin syntax through the whole assembler step and compares the bytes and messages
// with a table. Each row gives the source line, the expected bytes as hex text, the expected
// messages in order and, where it matters, a chip other than the default. run_cases() assembles
// every row with a new host at location 0, which is why branch operands such as '*' have fixed
// displacements. The tests cover loads and compares, the other instruction groups, refused
// operands, and values too large for their field.
struct Case {
  const char* line;
  const char* bytes;
  std::vector<Message> messages;
  Chip chip = {ChipType::c02, false};
};

// Rows with this chip show two outcomes: "LD A,(($12))" and "JR *" still give their bytes beside
// the chip message, while "PUSH X" gives no bytes and a syntax error.
constexpr Chip mos6502{ChipType::mos6502, false};

void run_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    TestHost host;
    host.labels["L"] = Value::number(0);
    // Marks L as a label, so a branch to it is measured from the instruction: "JR L" gives 0 - 2 =
    // -2, the byte FE. A plain 0 would be taken as the displacement.
    host.labels["L"].names_label = true;
    const Assembled a = assemble_line(c.line, {.syntax = Syntax::tavrin, .chip = c.chip}, host);
    // A failure here leaves run_cases(), so the remaining rows of that list are not tried.
    ASSERT_TRUE(a.found) << c.line;
    EXPECT_EQ(hex_text(a.bytes), c.bytes) << c.line;
    EXPECT_EQ(a.messages, c.messages) << c.line;
  }
}

TEST(TavrinSyntax, LoadStoreCompare) {
  // No parentheses means an immediate value, one pair means memory and a double pair means
  // indirect: "LD A,5" gives A9, "LD A,($12)" A5 and "LD A,(($12))" B2. In "((2+3)*4)" the inner
  // pair is plain arithmetic, so it is address 20, or $14. Addresses below 256 take the short form
  // where the 6502 has one; LDA has none with Y, so "LD A,($12+Y)" becomes B9 12 00, while the
  // same operand with X as target stays short.
  run_cases({
      {"LD X,A", "AA", {}},
      {"LD A,X", "8A", {}},
      {"LD A,Y", "98", {}},
      {"LD Y,A", "A8", {}},
      {"LD X,SP", "BA", {}},
      {"LD SP,X", "9A", {}},
      {"ld a,#5", "A9 05", {}},
      {"LD A,5", "A9 05", {}},
      {"LD X,#$12", "A2 12", {}},
      {"LD Y,1", "A0 01", {}},
      {"LD A,($12)", "A5 12", {}},
      {"LD A,($1234)", "AD 34 12", {}},
      {"LD X,($1234)", "AE 34 12", {}},
      {"LD A,($1234+X)", "BD 34 12", {}},
      {"LD A,($1234+Y)", "B9 34 12", {}},
      {"LD A,($12+X)", "B5 12", {}},
      {"LD A,($12+Y)", "B9 12 00", {}},
      {"LD X,($12+Y)", "B6 12", {}},
      {"LD X,($1234+Y)", "BE 34 12", {}},
      {"LD Y,($12+X)", "B4 12", {}},
      {"LD Y,($1234+X)", "BC 34 12", {}},
      {"LD A,(($12+X))", "A1 12", {}},
      {"LD A,(($12)+Y)", "B1 12", {}},
      {"LD A,(($12))", "B2 12", {}},
      {"LD A,((2+3)*4)", "A5 14", {}},
      {"LD ($12),A", "85 12", {}},
      {"LD ($1234),X", "8E 34 12", {}},
      {"LD ($12),Y", "84 12", {}},
      {"LD ($1234+X),A", "9D 34 12", {}},
      {"LD ($1234+Y),A", "99 34 12", {}},
      {"LD ($12+Y),X", "96 12", {}},
      {"LD ($12+X),Y", "94 12", {}},
      {"LD (($12+X)),A", "81 12", {}},
      {"LD (($12)+Y),A", "91 12", {}},
      {"LD (($12)),A", "92 12", {}},
      {"CP A,#5", "C9 05", {}},
      {"CP X,#5", "E0 05", {}},
      {"CP Y,($1234)", "CC 34 12", {}},
      {"CP X,($12)", "E4 12", {}},
      {"CP A,($12+X)", "D5 12", {}},
      {"CP A,($12+Y)", "D9 12 00", {}},
      {"CP A,(($12)+Y)", "D1 12", {}},
      {"CP A,(($12))", "D2 12", {}},
  });
}

TEST(TavrinSyntax, OtherGroups) {
  // Branches count from their own end: "*+5" gives 5 - 2 = 3, and the three-byte BBR0 to '*' gives
  // -3, or FD. "RMB 2" puts the bit number into the high half of the opcode, 07 + 20 = 27. The
  // accumulator may be left out, as in "XOR #1".
  run_cases({
      {"JP $1234", "4C 34 12", {}},
      {"JP ($1234)", "6C 34 12", {}},
      {"JP ($1234+X)", "7C 34 12", {}},
      {"CALL $1234", "20 34 12", {}},
      {"JR Z,*", "F0 FE", {}},
      {"JR NZ,*+5", "D0 03", {}},
      {"JR C,*", "B0 FE", {}},
      {"JR NC,*", "90 FE", {}},
      {"JR M,*", "30 FE", {}},
      {"JR P,*", "10 FE", {}},
      {"JR OV,*", "70 FE", {}},
      {"JR NOV,*", "50 FE", {}},
      {"JR L", "80 FE", {}},
      {"PUSH A", "48", {}},
      {"PUSH F", "08", {}},
      {"PUSH X", "DA", {}},
      {"PUSH Y", "5A", {}},
      {"POP A", "68", {}},
      {"POP F", "28", {}},
      {"POP X", "FA", {}},
      {"POP Y", "7A", {}},
      {"INC X", "E8", {}},
      {"INC Y", "C8", {}},
      {"DEC X", "CA", {}},
      {"DEC Y", "88", {}},
      {"INC A", "1A", {}},
      {"INC ($12)", "E6 12", {}},
      {"ASL A", "0A", {}},
      {"ROL ($1234+X)", "3E 34 12", {}},
      {"OR A,#1", "09 01", {}},
      {"XOR #1", "49 01", {}},
      {"OR A,(($12)+Y)", "11 12", {}},
      {"SBC ($12)", "E5 12", {}},
      {"CCF", "18", {}},
      {"RET", "60", {}},
      {"RETI", "40", {}},
      {"RMB 2,$12", "27 12", {}},
      {"BBR0 $12,*", "0F 12 FD", {}},
  });
}

TEST(TavrinSyntax, Messages) {
  using M = Message;
  // A refused operand gives no bytes, but a mnemonic of the other syntax is still assembled and
  // then reported, so "LDA #5" has both bytes and a message. "STA #5" fixes the order: the
  // operand's message comes first. Without a comma a condition is not recognised, so "JR CLOOP"
  // and "JR Z LOOP" end at an undefined name.
  run_cases({
      {"LD X,Y", "", {M::illegal_register}},
      {"LD SP,A", "", {M::illegal_register}},
      {"LD SP,#1", "", {M::illegal_register}},
      {"LD ($12),SP", "", {M::illegal_register}},
      {"LD (($12)),X", "", {M::illegal_register}},
      {"LD (($12))", "", {M::illegal_register}},
      {"LD ($12)", "", {M::illegal_addressing_mode}},
      {"LD X", "", {M::illegal_addressing_mode}},
      {"LD X,($12+X)", "", {M::illegal_register}},
      {"LD X,(($12)+Y)", "", {M::illegal_addressing_mode}},
      {"LD ($1234+X),X", "", {M::illegal_addressing_mode}},
      {"LD X,A,Y", "", {M::extra_characters}},
      {"LD A,(($12+Y))", "", {M::illegal_register}},
      {"LD A,(($12)+X)", "", {M::illegal_register}},
      {"LD A,($12+SP)", "", {M::illegal_register}},
      {"LD A,(5", "", {M::syntax_error}},
      {"LD A", "", {M::illegal_addressing_mode}},
      {"LD A B", "", {M::illegal_addressing_mode}},
      {"LD A,5)", "", {M::extra_characters}},
      {"LD A,($12)Q", "", {M::extra_characters}},
      {"LD A+1", "", {M::syntax_error}},
      {"LD A,(($12))", "B2 12", {M::illegal_addressing_for_chip}, mos6502},
      {"CP X,Y", "", {M::illegal_addressing_mode}},
      {"CP X,($12+Y)", "", {M::illegal_addressing_mode}},
      {"CP ($12),A", "", {M::illegal_addressing_mode}},
      {"JR CLOOP", "", {M::cant_resolve_operand}},
      {"JR Z LOOP", "", {M::cant_resolve_operand}},
      {"JR *", "80 FE", {M::illegal_addressing_for_chip}, mos6502},
      {"JP ($1234+Y)", "", {M::illegal_register}},
      {"JP (($12))", "", {M::illegal_register}},  // a double-parenthesis form written first needs ",A"
      {"PUSH X", "", {M::syntax_error}, mos6502},
      {"PUSH Q", "", {M::syntax_error}},
      {"PUSH", "", {M::syntax_error}},
      {"BCC *", "90 FE", {M::illegal_mnemonic_for_syntax}},
      {"CLC", "18", {M::illegal_mnemonic_for_syntax}},
      {"LDA #5", "A9 05", {M::illegal_mnemonic_for_syntax}},
      {"LDA ($12)", "A5 12", {M::illegal_mnemonic_for_syntax}},
      {"STA #5", "", {M::illegal_addressing_mode, M::illegal_mnemonic_for_syntax}},
      {"OR X,#1", "", {M::illegal_register}},
      {"ASL X", "", {M::illegal_register}},
      {"STZ X,($12)", "", {M::illegal_register}},
      {"ROL ($1234+Y)", "", {M::illegal_register}},
  });
}

TEST(TavrinSyntax, JumpOperandsAreWords) {
  // Too large a value is reported but still assembled from its low bytes: 65536 leaves 00 00. -1
  // passes without a message as FF FF.
  run_cases({
      {"JP -1", "4C FF FF", {}},
      {"JP 65536", "4C 00 00", {Message::too_large}},
      {"LD A,#256", "A9 00", {Message::too_large}},
      {"LD A,($10000)", "AD 00 00", {Message::too_large}},
  });
}

}  // namespace
}  // namespace vasm::isa::testing
