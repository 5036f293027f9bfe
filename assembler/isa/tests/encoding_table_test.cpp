// Every instruction form of the 6502 and 65C02 with its bytes, under CHIP R65C02 and, for
// the 6502 forms, under CHIP 6502; and what the 65C02 forms do on a 6502.
#include <gtest/gtest.h>

#include <string_view>

#include "assembler/isa/tests/test_host.h"

namespace vasm::isa::testing {
namespace {

// Assembles single lines and compares their bytes with a table of instruction forms, then checks
// what the chip settings refuse. The rows of forms go through assemble_line in two tests: all of
// them under a 65C02, and those without c02_only again under a 6502. What other 65C02 lines do on
// a 6502 is sorted into three outcomes. A separate test walks the assembler's own mnemonic tables,
// so the rows of the implied group are held to their opcode without being listed here.
struct Form {
  std::string_view line;
  // Hex pairs in the layout of hex_text, with the low byte of a word first: $1234 becomes 34 12.
  // Branch bytes follow from location 0: `BCC *+5` gives 5 - 2 = 03, `BRA *-2` gives -2 - 2 = FC,
  // and the three-byte `BBR0 $12,*` gives 0 - 3 = FD. `ORA $12,Y` takes a full word, 12 00,
  // because that mode has no zero-page form.
  std::string_view bytes;
  // Set for rows that a plain 6502 lacks. The 6502 test skips them, so a wrong flag shows up there
  // either as a failed row or as a wrong total.
  bool c02_only;
};

// Bytes as the public opcode tables of the chips give them (cross-checked with another
// assembler); '*' is the location of the line, here 0.
constexpr Form forms[] = {
    {"ORA #$12", "09 12", false},
    {"AND #$12", "29 12", false},
    {"EOR #$12", "49 12", false},
    {"ADC #$12", "69 12", false},
    {"LDA #$12", "A9 12", false},
    {"CMP #$12", "C9 12", false},
    {"SBC #$12", "E9 12", false},
    {"ORA $12", "05 12", false},
    {"AND $12", "25 12", false},
    {"EOR $12", "45 12", false},
    {"ADC $12", "65 12", false},
    {"STA $12", "85 12", false},
    {"LDA $12", "A5 12", false},
    {"CMP $12", "C5 12", false},
    {"SBC $12", "E5 12", false},
    {"ORA $1234", "0D 34 12", false},
    {"AND $1234", "2D 34 12", false},
    {"EOR $1234", "4D 34 12", false},
    {"ADC $1234", "6D 34 12", false},
    {"STA $1234", "8D 34 12", false},
    {"LDA $1234", "AD 34 12", false},
    {"CMP $1234", "CD 34 12", false},
    {"SBC $1234", "ED 34 12", false},
    {"ORA ($12,X)", "01 12", false},
    {"AND ($12,X)", "21 12", false},
    {"EOR ($12,X)", "41 12", false},
    {"ADC ($12,X)", "61 12", false},
    {"STA ($12,X)", "81 12", false},
    {"LDA ($12,X)", "A1 12", false},
    {"CMP ($12,X)", "C1 12", false},
    {"SBC ($12,X)", "E1 12", false},
    {"ORA ($12),Y", "11 12", false},
    {"AND ($12),Y", "31 12", false},
    {"EOR ($12),Y", "51 12", false},
    {"ADC ($12),Y", "71 12", false},
    {"STA ($12),Y", "91 12", false},
    {"LDA ($12),Y", "B1 12", false},
    {"CMP ($12),Y", "D1 12", false},
    {"SBC ($12),Y", "F1 12", false},
    {"ORA $12,X", "15 12", false},
    {"AND $12,X", "35 12", false},
    {"EOR $12,X", "55 12", false},
    {"ADC $12,X", "75 12", false},
    {"STA $12,X", "95 12", false},
    {"LDA $12,X", "B5 12", false},
    {"CMP $12,X", "D5 12", false},
    {"SBC $12,X", "F5 12", false},
    {"ORA $1234,Y", "19 34 12", false},
    {"AND $1234,Y", "39 34 12", false},
    {"EOR $1234,Y", "59 34 12", false},
    {"ADC $1234,Y", "79 34 12", false},
    {"STA $1234,Y", "99 34 12", false},
    {"LDA $1234,Y", "B9 34 12", false},
    {"CMP $1234,Y", "D9 34 12", false},
    {"SBC $1234,Y", "F9 34 12", false},
    {"ORA $12,Y", "19 12 00", false},
    {"AND $12,Y", "39 12 00", false},
    {"EOR $12,Y", "59 12 00", false},
    {"ADC $12,Y", "79 12 00", false},
    {"STA $12,Y", "99 12 00", false},
    {"LDA $12,Y", "B9 12 00", false},
    {"CMP $12,Y", "D9 12 00", false},
    {"SBC $12,Y", "F9 12 00", false},
    {"ORA $1234,X", "1D 34 12", false},
    {"AND $1234,X", "3D 34 12", false},
    {"EOR $1234,X", "5D 34 12", false},
    {"ADC $1234,X", "7D 34 12", false},
    {"STA $1234,X", "9D 34 12", false},
    {"LDA $1234,X", "BD 34 12", false},
    {"CMP $1234,X", "DD 34 12", false},
    {"SBC $1234,X", "FD 34 12", false},
    {"ORA ($12)", "12 12", true},
    {"AND ($12)", "32 12", true},
    {"EOR ($12)", "52 12", true},
    {"ADC ($12)", "72 12", true},
    {"STA ($12)", "92 12", true},
    {"LDA ($12)", "B2 12", true},
    {"CMP ($12)", "D2 12", true},
    {"SBC ($12)", "F2 12", true},
    {"LDX #$12", "A2 12", false},
    {"LDX $12", "A6 12", false},
    {"LDX $1234", "AE 34 12", false},
    {"LDX $12,Y", "B6 12", false},
    {"LDX $1234,Y", "BE 34 12", false},
    {"LDY #$12", "A0 12", false},
    {"LDY $12", "A4 12", false},
    {"LDY $1234", "AC 34 12", false},
    {"LDY $12,X", "B4 12", false},
    {"LDY $1234,X", "BC 34 12", false},
    {"CPX #$12", "E0 12", false},
    {"CPX $12", "E4 12", false},
    {"CPX $1234", "EC 34 12", false},
    {"CPY #$12", "C0 12", false},
    {"CPY $12", "C4 12", false},
    {"CPY $1234", "CC 34 12", false},
    {"STX $12", "86 12", false},
    {"STX $1234", "8E 34 12", false},
    {"STX $12,Y", "96 12", false},
    {"STY $12", "84 12", false},
    {"STY $1234", "8C 34 12", false},
    {"STY $12,X", "94 12", false},
    {"ASL A", "0A", false},
    {"ASL $12", "06 12", false},
    {"ASL $1234", "0E 34 12", false},
    {"ASL $12,X", "16 12", false},
    {"ASL $1234,X", "1E 34 12", false},
    {"LSR A", "4A", false},
    {"LSR $12", "46 12", false},
    {"LSR $1234", "4E 34 12", false},
    {"LSR $12,X", "56 12", false},
    {"LSR $1234,X", "5E 34 12", false},
    {"ROL A", "2A", false},
    {"ROL $12", "26 12", false},
    {"ROL $1234", "2E 34 12", false},
    {"ROL $12,X", "36 12", false},
    {"ROL $1234,X", "3E 34 12", false},
    {"ROR A", "6A", false},
    {"ROR $12", "66 12", false},
    {"ROR $1234", "6E 34 12", false},
    {"ROR $12,X", "76 12", false},
    {"ROR $1234,X", "7E 34 12", false},
    {"INC $12", "E6 12", false},
    {"INC $1234", "EE 34 12", false},
    {"INC $12,X", "F6 12", false},
    {"INC $1234,X", "FE 34 12", false},
    {"INC A", "1A", true},
    {"DEC $12", "C6 12", false},
    {"DEC $1234", "CE 34 12", false},
    {"DEC $12,X", "D6 12", false},
    {"DEC $1234,X", "DE 34 12", false},
    {"DEC A", "3A", true},
    {"BIT $12", "24 12", false},
    {"BIT $1234", "2C 34 12", false},
    {"BIT #$12", "89 12", true},
    {"BIT $12,X", "34 12", true},
    {"BIT $1234,X", "3C 34 12", true},
    {"JMP $1234", "4C 34 12", false},
    {"JMP ($1234)", "6C 34 12", false},
    {"JMP ($1234,X)", "7C 34 12", true},
    {"JSR $1234", "20 34 12", false},
    {"STZ $12", "64 12", true},
    {"STZ $1234", "9C 34 12", true},
    {"STZ $12,X", "74 12", true},
    {"STZ $1234,X", "9E 34 12", true},
    {"TSB $12", "04 12", true},
    {"TSB $1234", "0C 34 12", true},
    {"TRB $12", "14 12", true},
    {"TRB $1234", "1C 34 12", true},
    {"CLC", "18", false},
    {"CLD", "D8", false},
    {"CLI", "58", false},
    {"CLV", "B8", false},
    {"DEX", "CA", false},
    {"DEY", "88", false},
    {"INX", "E8", false},
    {"INY", "C8", false},
    {"NOP", "EA", false},
    {"PHA", "48", false},
    {"PHP", "08", false},
    {"PLA", "68", false},
    {"PLP", "28", false},
    {"RTI", "40", false},
    {"RTS", "60", false},
    {"SEC", "38", false},
    {"SED", "F8", false},
    {"SEI", "78", false},
    {"TAX", "AA", false},
    {"TAY", "A8", false},
    {"TSX", "BA", false},
    {"TXA", "8A", false},
    {"TXS", "9A", false},
    {"TYA", "98", false},
    {"PHX", "DA", true},
    {"PHY", "5A", true},
    {"PLX", "FA", true},
    {"PLY", "7A", true},
    {"INA", "1A", true},
    {"DEA", "3A", true},
    {"STP", "DB", true},
    {"WAI", "CB", true},
    {"BCC *+5", "90 03", false},
    {"BCS *+5", "B0 03", false},
    {"BEQ *+5", "F0 03", false},
    {"BMI *+5", "30 03", false},
    {"BNE *+5", "D0 03", false},
    {"BPL *+5", "10 03", false},
    {"BVC *+5", "50 03", false},
    {"BVS *+5", "70 03", false},
    {"BRA *-2", "80 FC", true},
    {"RMB0 $12", "07 12", true},
    {"RMB1 $12", "17 12", true},
    {"RMB2 $12", "27 12", true},
    {"RMB3 $12", "37 12", true},
    {"RMB4 $12", "47 12", true},
    {"RMB5 $12", "57 12", true},
    {"RMB6 $12", "67 12", true},
    {"RMB7 $12", "77 12", true},
    {"SMB0 $12", "87 12", true},
    {"SMB1 $12", "97 12", true},
    {"SMB2 $12", "A7 12", true},
    {"SMB3 $12", "B7 12", true},
    {"SMB4 $12", "C7 12", true},
    {"SMB5 $12", "D7 12", true},
    {"SMB6 $12", "E7 12", true},
    {"SMB7 $12", "F7 12", true},
    {"BBR0 $12,*", "0F 12 FD", true},
    {"BBR1 $12,*", "1F 12 FD", true},
    {"BBR2 $12,*", "2F 12 FD", true},
    {"BBR3 $12,*", "3F 12 FD", true},
    {"BBR4 $12,*", "4F 12 FD", true},
    {"BBR5 $12,*", "5F 12 FD", true},
    {"BBR6 $12,*", "6F 12 FD", true},
    {"BBR7 $12,*", "7F 12 FD", true},
    {"BBS0 $12,*", "8F 12 FD", true},
    {"BBS1 $12,*", "9F 12 FD", true},
    {"BBS2 $12,*", "AF 12 FD", true},
    {"BBS3 $12,*", "BF 12 FD", true},
    {"BBS4 $12,*", "CF 12 FD", true},
    {"BBS5 $12,*", "DF 12 FD", true},
    {"BBS6 $12,*", "EF 12 FD", true},
    {"BBS7 $12,*", "FF 12 FD", true},
    {"SMB 3,$12", "B7 12", true},
    {"BBR 3,$12,*", "3F 12 FD", true},
};

// The line loop takes an instruction of the implied group without the encoder, as its opcode
// alone; the encoder must give exactly that, on every chip, with any operand field and comment
// after it, in the 6502 syntax and (unless the row is of the 6502 syntax only) the other one.
TEST(EncodingTable, ImpliedRowsAreTheirOpcodeAlone) {
  // The implied group has to behave alike on all of these, so the list mixes the plain 6502, both
  // 65C02 variants and the other chip types. A chip type added to the assembler is covered here
  // only once it is listed.
  const Chip chips[] = {{ChipType::mos6502, false}, {ChipType::c02, false}, {ChipType::c02, true},
                        {ChipType::other650x, false}, {ChipType::c29, false}};
  for (auto table : {mnemonic_table_2(), mnemonic_table_3(), mnemonic_table_4()}) {
    for (const MnemonicRow& row : table) {
      // Rows of other groups are left out because their bytes can depend on the operand, which
      // this test varies on purpose.
      if (row.group != Group::implied) continue;
      for (const Syntax syntax : {Syntax::mos6502, Syntax::tavrin}) {
        // The exclusion works one way only. A row limited to the 6502 syntax is not tried in the
        // other one, but the remaining rows are tried in both, so implied rows of the `Tavrin`
        // syntax must be found under the 6502 syntax as well.
        if (syntax == Syntax::tavrin && row.syntax == SyntaxFlag::mos6502_only) continue;
        for (const Chip& chip : chips) {
          // The operands are chosen to betray any parsing: `#1` holds an expression that would be
          // evaluated, and `(x` has an unclosed bracket that would raise a message if it were read
          // as an operand.
          for (const char* operand : {"", "#1", "(x", "; comment"}) {
            testing::LineSettings settings;
            settings.syntax = syntax;
            settings.chip = chip;
            // A new host for each line keeps its `evaluated` list free of texts from earlier
            // lines, which the last expectation relies on.
            testing::TestHost host;
            const testing::Assembled a = testing::assemble_line(std::string(row.name) + " " + operand, settings, host);
            ASSERT_TRUE(a.found) << row.name;
            EXPECT_FALSE(a.not_for_chip) << row.name;
            // Compares with a vector of exactly one byte, so a correct opcode followed by an
            // operand byte fails too.
            EXPECT_EQ(a.bytes, std::vector<std::uint8_t>{row.opcode}) << row.name;
            EXPECT_TRUE(a.fields.empty()) << row.name;
            EXPECT_TRUE(a.messages.empty()) << row.name;
            // Shows that the operand was not even evaluated. Bytes and messages alone could not
            // tell that from an operand evaluated and then dropped.
            EXPECT_TRUE(host.evaluated.empty()) << row.name;
          }
        }
      }
    }
  }
}

// Runs the whole table, since the 65C02 has the 6502 forms as well as its own. A row passes only
// with the exact bytes and no message at all.
TEST(EncodingTable, EveryFormOnR65C02) {
  std::size_t count = 0;
  for (const Form& f : forms) {
    const Assembled a = assemble_line(f.line, {.chip = {ChipType::c02, false}});
    // Stops the test at the first line whose mnemonic is not found, before its empty result is
    // compared.
    ASSERT_TRUE(a.found) << f.line;
    EXPECT_EQ(hex_text(a.bytes), f.bytes) << f.line;
    // The streamed text is evaluated only when the expectation fails, which is exactly when the
    // list has a first message to take.
    EXPECT_TRUE(a.messages.empty()) << f.line << ": " << message_text(a.messages.front());
    ++count;
  }
  // Ties the test to the size of the table: 158 rows of the 6502 and 65 of the 65C02 only. Adding
  // or removing a row means changing this total, and the one in the next test too if the row is
  // not c02_only.
  EXPECT_EQ(count, 223u);
}

// Repeats the common rows with the older chip selected, which shows that the choice of chip
// changes neither their bytes nor their size and brings no message.
TEST(EncodingTable, SixFiveOhTwoFormsOnA6502) {
  std::size_t count = 0;
  for (const Form& f : forms) {
    if (f.c02_only) continue;
    const Assembled a = assemble_line(f.line, {.chip = {ChipType::mos6502, false}});
    EXPECT_EQ(hex_text(a.bytes), f.bytes) << f.line;
    EXPECT_TRUE(a.messages.empty()) << f.line;
    ++count;
  }
  // Counts only the rows that were assembled, so setting c02_only on a 6502 row by mistake lowers
  // the total instead of quietly dropping the row.
  EXPECT_EQ(count, 158u);
}

// On a 6502 the 65C02 forms are refused in one of three ways.
TEST(EncodingTable, SixFiveCZeroTwoFormsOnA6502) {
  // The outcomes differ in what is left of the line: chip_message reports the form but keeps its
  // bytes, no_mnemonic sets not_for_chip and yields neither bytes nor a message, and silent
  // assembles the line as if the chip had it.
  enum class Outcome { chip_message, no_mnemonic, silent };
  struct Case {
    std::string_view line;
    Outcome outcome;
  };
  const Case cases[] = {
      {"LDA ($12)", Outcome::chip_message},   {"STA ($12)", Outcome::chip_message},
      {"INC A", Outcome::chip_message},       {"DEC A", Outcome::chip_message},
      {"INC", Outcome::chip_message},         {"BIT #$12", Outcome::chip_message},
      {"BIT $12,X", Outcome::chip_message},   {"BIT $1234,X", Outcome::chip_message},
      {"JMP ($1234,X)", Outcome::chip_message}, {"STZ $12", Outcome::chip_message},
      {"CLR $1234,X", Outcome::chip_message}, {"TSB $12", Outcome::chip_message},
      {"TRB $1234", Outcome::chip_message},   {"PHX", Outcome::chip_message},
      {"PLY", Outcome::chip_message},         {"MUL", Outcome::chip_message},
      {"BRA *", Outcome::no_mnemonic},        {"RMB3 $12", Outcome::no_mnemonic},
      {"SMB 3,$12", Outcome::no_mnemonic},    {"BBR0 $12,*", Outcome::no_mnemonic},
      {"BBS 7,$12,*", Outcome::no_mnemonic},  {"INA", Outcome::silent},
      {"DEA", Outcome::silent},               {"STP", Outcome::silent},
      {"WAI", Outcome::silent},
  };
  // Every line must be found, even those with the no_mnemonic outcome: a mnemonic the chip lacks
  // is reported through not_for_chip and not as an unknown name.
  for (const Case& c : cases) {
    const Assembled a = assemble_line(c.line, {.chip = {ChipType::mos6502, false}});
    ASSERT_TRUE(a.found) << c.line;
    switch (c.outcome) {
      case Outcome::chip_message:
        // The count is asserted first because the next line reads element 0. It also rules out a
        // second message about the same operand.
        ASSERT_EQ(a.messages.size(), 1u) << c.line;
        EXPECT_EQ(a.messages[0], Message::illegal_addressing_for_chip) << c.line;
        // The bytes must remain so that the line keeps its size and the addresses after it do not
        // move because of the message.
        EXPECT_FALSE(a.bytes.empty()) << c.line << " is still assembled";
        break;
      case Outcome::no_mnemonic:
        EXPECT_TRUE(a.not_for_chip) << c.line;
        // The absence of a message matters as much as the absence of bytes: not_for_chip is the
        // only sign of the refusal in the result.
        EXPECT_TRUE(a.bytes.empty() && a.messages.empty()) << c.line;
        break;
      case Outcome::silent:
        // One byte with no message is all that is checked. PHX and PLY above need no operand
        // either, yet they do get the chip message, so the lack of an operand does not decide the
        // outcome.
        EXPECT_EQ(a.bytes.size(), 1u) << c.line;
        EXPECT_TRUE(a.messages.empty()) << c.line;
        break;
    }
  }
}

// Looks at not_for_chip for single samples of SMB and BBR, in both the numbered spelling and the
// one with the bit as a first operand. The final `BRA *` at location 0 gives 0 - 2 = -2, hence FE.
TEST(EncodingTable, ChipsForTheBitOperations) {
  // The bit operations exist on the R65C02 and the other 650x chips, not on the W65C02.
  EXPECT_FALSE(assemble_line("SMB2 $12", {.chip = {ChipType::other650x, false}}).not_for_chip);
  // Differs from the R65C02 setting used for the table only in the second member of Chip, so that
  // member alone must be enough to withdraw the bit operations.
  EXPECT_TRUE(assemble_line("SMB2 $12", {.chip = {ChipType::c02, true}}).not_for_chip);
  EXPECT_TRUE(assemble_line("BBR 1,$12,*", {.chip = {ChipType::c29, false}}).not_for_chip);
  // BRA exists on both 65C02 variants.
  EXPECT_EQ(hex_text(assemble_line("BRA *", {.chip = {ChipType::c02, true}}).bytes), "80 FE");
}

}  // namespace
}  // namespace vasm::isa::testing
