// Tests of the disassembler's line layouts: address columns, operands by mode, symbols by kind, form selection.
#include "simulator/machine/disassembler.h"

#include <map>
#include <utility>

#include "simulator/machine/tests/periphery_fixture.h"

namespace vsim::testing {
namespace {

class machine_periphery_Disassembler : public machine_periphery {
 protected:
  void poke(std::uint32_t address, const std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) st_byte(m, address + static_cast<std::uint32_t>(i), bytes[i]);
  }
  // The line of the instruction at address, with the address that follows it.
  std::pair<std::string, std::uint32_t> line(std::uint32_t address, disassembly_form form) {
    const std::uint32_t next = disassemble(m, address, form);
    return {m.dis.lbuf, next};
  }
  // Symbols answered by the get_symbol hook, by value and kind.
  void use_symbols(std::map<std::pair<std::uint32_t, int>, std::string> table) {
    m.hooks.get_symbol = [table = std::move(table)](machine&, std::uint32_t value, int kind) {
      const auto it = table.find({value, kind});
      return it == table.end() ? std::string() : it->second;
    };
  }
};

// The lines the notes give for the disassembler, written out column by column.
TEST_F(machine_periphery_Disassembler, NotesExampleLines) {
  poke(0x0800, {0xA9, 0x41});
  m.p_state.reg_pc = 0x0800;
  // A blank and 0800, blanks to column 11, two blanks, LDA padded to 6, then #41h.
  EXPECT_EQ(line(0x0800, disassembly_form::screen), std::make_pair(std::string(" 0800      " "  LDA   " "#41h"), 0x0802u));

  poke(0x0800, {0xD0, 0xFE});
  EXPECT_EQ(line(0x0800, disassembly_form::screen),
            std::make_pair(std::string(" 0800      " "  BNE   " "-2    [0800]"), 0x0802u));
  // The file form: the label L00800 and a colon, blanks to column 27, the target after four blanks.
  EXPECT_EQ(line(0x0800, disassembly_form::file),
            std::make_pair(std::string("L00800:                    " "  BNE   " "-2    ;[00800]\n"), 0x0802u));
}

TEST_F(machine_periphery_Disassembler, AddressColumnWithoutLabelDisplay) {
  poke(0x0800, {0xA9, 0x41, 0xEA});
  m.p_state.reg_pc = 0x0800;
  m.sim_state.show_labels = 0;
  use_symbols({{{0x0800, symbol_kind_code}, "start"}, {{0x41, symbol_kind_byte}, "CHAR_A"}});
  EXPECT_EQ(line(0x0800, disassembly_form::screen).first, "PC: 0800   " "  LDA   " "#41h");
  EXPECT_EQ(line(0x0802, disassembly_form::screen).first, "    0802   " "  NOP   ");
  // The trace form never marks PC.
  EXPECT_EQ(line(0x0800, disassembly_form::trace).first, "    0800   " "  LDA   " "#41h");
  // The file form has its own label column either way.
  EXPECT_EQ(line(0x0800, disassembly_form::file).first, "L00800:                    " "  LDA   " "#41h\n");
}

TEST_F(machine_periphery_Disassembler, LabelsAreCutToTheirColumns) {
  poke(0x0800, {0xEA});
  use_symbols({{{0x0800, symbol_kind_code}, "a_label_of_forty_characters_in_all_here"}});
  EXPECT_EQ(line(0x0800, disassembly_form::screen).first, " a_label_of" "  NOP   ");
  EXPECT_EQ(line(0x0800, disassembly_form::file).first, "a_label_of_forty_characters_in:" "  NOP   \n");
  use_symbols({{{0x0800, symbol_kind_code}, "loop"}});
  EXPECT_EQ(line(0x0800, disassembly_form::screen).first, " loop      " "  NOP   ");
  EXPECT_EQ(line(0x0800, disassembly_form::file).first, "loop:                      " "  NOP   \n");
}

TEST_F(machine_periphery_Disassembler, UnknownOpcodes) {
  poke(0x0800, {0x02, 0x12});
  EXPECT_EQ(line(0x0800, disassembly_form::screen), std::make_pair(std::string(" 0800      " "  ????"), 0x0801u));
  EXPECT_EQ(line(0x0800, disassembly_form::file),
            std::make_pair(std::string("L00800:                    " " DB\t2h\n"), 0x0801u));
  // An instruction the current chip lacks is a byte of data on that chip: another variant's
  // instruction, and an addressing mode the chip does not have.
  poke(0x0800, {0x80, 0x05});
  EXPECT_EQ(line(0x0800, disassembly_form::file).first, "L00800:                    " " DB\t80h\n");
  poke(0x0800, {0x04, 0x05});
  EXPECT_EQ(line(0x0800, disassembly_form::screen), std::make_pair(std::string(" 0800      " "  ????"), 0x0801u));
  poke(0x0800, {0x0F, 0x10});
  EXPECT_EQ(line(0x0800, disassembly_form::file).first, "L00800:                    " " DB\tfh\n");
  poke(0x0800, {0xB2, 0x80});
  EXPECT_EQ(line(0x0800, disassembly_form::file).first, "L00800:                    " " DB\tb2h\n");
  poke(0x0800, {0x80, 0x05});
  m.sim_state.chip = chip_w65c02;
  EXPECT_EQ(line(0x0800, disassembly_form::file).first, "L00800:                    " "  BRA   +5    ;[00807]\n");
}

// Each operand asks for its own symbol kind: the table answers every value with a name per
// kind, so the name shown tells which kind was asked.
TEST_F(machine_periphery_Disassembler, OperandSymbolsByKind) {
  std::map<std::pair<std::uint32_t, int>, std::string> names;
  for (const std::uint32_t v : {0x80u, 0x2000u, 0x0810u, 0x0808u}) {
    for (const int kind : {symbol_kind_code, symbol_kind_address, symbol_kind_byte}) {
      char name[16];
      std::snprintf(name, sizeof name, "k%d_%x", kind, v);
      names[{v, kind}] = name;
    }
  }
  use_symbols(names);
  struct operand_case {
    std::vector<std::uint8_t> bytes;
    std::string text;  // from column 11
  };
  const operand_case cases[] = {
      {{0xA9, 0x80}, "  LDA   #k9_80"},
      {{0xA5, 0x80}, "  LDA   k9_80"},
      {{0xB5, 0x80}, "  LDA   k9_80,X"},
      {{0xB6, 0x80}, "  LDX   k9_80,Y"},
      {{0xAD, 0x00, 0x20}, "  LDA   k8_2000"},
      {{0xBD, 0x00, 0x20}, "  LDA   k8_2000,X"},
      {{0xB9, 0x00, 0x20}, "  LDA   k8_2000,Y"},
      {{0x20, 0x00, 0x20}, "  JSR   k8_2000"},
      {{0xB2, 0x80}, "  LDA   (k8_80)"},
      {{0xB1, 0x80}, "  LDA   (k8_80),Y"},
      {{0xA1, 0x80}, "  LDA   (k8_80,X)"},
      {{0x6C, 0x00, 0x20}, "  JMP   (k0_2000)"},
      {{0x7C, 0x00, 0x20}, "  JMP   (k0_2000,X)"},
      {{0xD0, 0x0E}, "  BNE   k8_810"},
      {{0x8F, 0x80, 0x05}, "  BBS   0,k9_80,k0_808"},
      {{0x0A}, "  ASL   A"},
  };
  m.sim_state.chip = chip_r65c02;
  for (const operand_case& c : cases) {
    SCOPED_TRACE(c.text);
    poke(0x0800, c.bytes);
    EXPECT_EQ(line(0x0800, disassembly_form::screen).first, " 0800      " + c.text);
  }
  // Without label display no symbol is asked for.
  m.sim_state.show_labels = 0;
  poke(0x0800, {0xAD, 0x00, 0x20});
  EXPECT_EQ(line(0x0800, disassembly_form::screen).first, "    0800   " "  LDA   2000h");
}

TEST_F(machine_periphery_Disassembler, HexOperandForms) {
  struct hex_case {
    std::uint32_t chip;
    std::vector<std::uint8_t> bytes;
    std::string screen;  // from column 11
    std::string file;    // from column 27, without the line end
  };
  const hex_case cases[] = {
      {chip_6502, {0xAD, 0x12, 0x00}, "  LDA   12h", "  LDA   12h"},  // absolute keeps "%02x"
      {chip_6502, {0x6C, 0x12, 0x00}, "  JMP   (0012h)", "  JMP   (0012h)"},
      {chip_6502, {0x10, 0x80}, "  BPL   -128    [0782]", "  BPL   -128    ;[00782]"},
      {chip_6502, {0x10, 0x7F}, "  BPL   +127    [0881]", "  BPL   +127    ;[00881]"},
      // BBR/BBS: the target goes to column 31, or straight after the offset past it.
      {chip_r65c02, {0x0F, 0x12, 0x05}, "  BBR   0,12h,+5    [0808]", "  BBR   0,12h,+5;[00808]"},
      {chip_r65c02, {0xFF, 0x12, 0xFB}, "  BBS   7,12h,-5    [07fe]", "  BBS   7,12h,-5;[007fe]"},
      {chip_6501, {0x77, 0x34}, "  RMB   7,34h", "  RMB   7,34h"},
      {chip_6501, {0x87, 0x34}, "  SMB   0,34h", "  SMB   0,34h"},
  };
  for (const hex_case& c : cases) {
    SCOPED_TRACE(c.screen);
    m.sim_state.chip = c.chip;
    poke(0x0800, c.bytes);
    EXPECT_EQ(line(0x0800, disassembly_form::screen).first, " 0800      " + c.screen);
    EXPECT_EQ(line(0x0800, disassembly_form::file).first, "L00800:                    " + c.file + "\n");
  }
}

TEST_F(machine_periphery_Disassembler, BranchTargetsWrapWithinTheirBank) {
  poke(0x0000, {0xD0, 0x80});
  EXPECT_EQ(line(0x0000, disassembly_form::screen).first, " 0000      " "  BNE   -128    [ff82]");
  m.target.address_mask = 0xFFFFFF;
  poke(0x1FFFD, {0xD0, 0x10});
  EXPECT_EQ(line(0x1FFFD, disassembly_form::file),
            std::make_pair(std::string("L1fffd:                    " "  BNE   +16    ;[1000f]\n"), 0x1FFFFu));
}

TEST_F(machine_periphery_Disassembler, ListingFlagsChooseTheForm) {
  poke(0x0800, {0xEA});
  struct form_case {
    std::uint8_t dis_to_file;
    std::uint8_t disassembly_type;
    std::string text;
  };
  const form_case cases[] = {
      {0, 0, " 0800      " "  NOP   "},
      {0, 1, " 0800      " "  NOP   "},
      {1, 0, "L00800:                    " "  NOP   \n"},
      {1, 1, " 0800      " "  NOP   "},
  };
  for (const form_case& c : cases) {
    m.flags.dis_to_file = c.dis_to_file;
    m.flags.disassembly_type = c.disassembly_type;
    EXPECT_EQ(disassem(m, 0x0800), 0x0801u);
    EXPECT_EQ(m.dis.lbuf, c.text) << int(c.dis_to_file) << int(c.disassembly_type);
  }
}

}  // namespace
}  // namespace vsim::testing
