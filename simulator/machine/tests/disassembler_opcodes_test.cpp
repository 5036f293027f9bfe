// Every opcode on every chip disassembles to the mnemonic and operand form of that chip's opcode table.
#include <map>
#include <set>
#include <string_view>

#include "simulator/machine/disassembler.h"
#include "simulator/machine/tests/periphery_fixture.h"

namespace vsim::testing {
namespace {

// An opcode as the processor makers' tables list it, in their operand notation.
struct public_opcode {
  // Holds 0x00 to 0xFF as an int, so it serves directly as the map key and compares with the loop
  // counter of the test.
  int opcode;
  // A view into a string literal, so rows can be copied into the vector and the map without owning
  // text. Bit instructions carry their bit number as a fourth character, which expected_line()
  // moves elsewhere.
  std::string_view mnemonic;
  std::string_view form;  // "", "A", "#", "zp", "zp,X", "zp,Y", "abs", "abs,X", "abs,Y",
                          // "(abs)", "(abs,X)", "(zp,X)", "(zp),Y", "(zp)", "rel", "zp,rel"
};

// The documented NMOS 6502 instructions.
constexpr public_opcode nmos_table[] = {
    {0x00, "BRK", ""},      {0x01, "ORA", "(zp,X)"}, {0x05, "ORA", "zp"},     {0x06, "ASL", "zp"},
    {0x08, "PHP", ""},      {0x09, "ORA", "#"},      {0x0A, "ASL", "A"},      {0x0D, "ORA", "abs"},
    {0x0E, "ASL", "abs"},   {0x10, "BPL", "rel"},    {0x11, "ORA", "(zp),Y"}, {0x15, "ORA", "zp,X"},
    {0x16, "ASL", "zp,X"},  {0x18, "CLC", ""},       {0x19, "ORA", "abs,Y"},  {0x1D, "ORA", "abs,X"},
    {0x1E, "ASL", "abs,X"}, {0x20, "JSR", "abs"},    {0x21, "AND", "(zp,X)"}, {0x24, "BIT", "zp"},
    {0x25, "AND", "zp"},    {0x26, "ROL", "zp"},     {0x28, "PLP", ""},       {0x29, "AND", "#"},
    {0x2A, "ROL", "A"},     {0x2C, "BIT", "abs"},    {0x2D, "AND", "abs"},    {0x2E, "ROL", "abs"},
    {0x30, "BMI", "rel"},   {0x31, "AND", "(zp),Y"}, {0x35, "AND", "zp,X"},   {0x36, "ROL", "zp,X"},
    {0x38, "SEC", ""},      {0x39, "AND", "abs,Y"},  {0x3D, "AND", "abs,X"},  {0x3E, "ROL", "abs,X"},
    {0x40, "RTI", ""},      {0x41, "EOR", "(zp,X)"}, {0x45, "EOR", "zp"},     {0x46, "LSR", "zp"},
    {0x48, "PHA", ""},      {0x49, "EOR", "#"},      {0x4A, "LSR", "A"},      {0x4C, "JMP", "abs"},
    {0x4D, "EOR", "abs"},   {0x4E, "LSR", "abs"},    {0x50, "BVC", "rel"},    {0x51, "EOR", "(zp),Y"},
    {0x55, "EOR", "zp,X"},  {0x56, "LSR", "zp,X"},   {0x58, "CLI", ""},       {0x59, "EOR", "abs,Y"},
    {0x5D, "EOR", "abs,X"}, {0x5E, "LSR", "abs,X"},  {0x60, "RTS", ""},       {0x61, "ADC", "(zp,X)"},
    {0x65, "ADC", "zp"},    {0x66, "ROR", "zp"},     {0x68, "PLA", ""},       {0x69, "ADC", "#"},
    {0x6A, "ROR", "A"},     {0x6C, "JMP", "(abs)"},  {0x6D, "ADC", "abs"},    {0x6E, "ROR", "abs"},
    {0x70, "BVS", "rel"},   {0x71, "ADC", "(zp),Y"}, {0x75, "ADC", "zp,X"},   {0x76, "ROR", "zp,X"},
    {0x78, "SEI", ""},      {0x79, "ADC", "abs,Y"},  {0x7D, "ADC", "abs,X"},  {0x7E, "ROR", "abs,X"},
    {0x81, "STA", "(zp,X)"}, {0x84, "STY", "zp"},    {0x85, "STA", "zp"},     {0x86, "STX", "zp"},
    {0x88, "DEY", ""},      {0x8A, "TXA", ""},       {0x8C, "STY", "abs"},    {0x8D, "STA", "abs"},
    {0x8E, "STX", "abs"},   {0x90, "BCC", "rel"},    {0x91, "STA", "(zp),Y"}, {0x94, "STY", "zp,X"},
    {0x95, "STA", "zp,X"},  {0x96, "STX", "zp,Y"},   {0x98, "TYA", ""},       {0x99, "STA", "abs,Y"},
    {0x9A, "TXS", ""},      {0x9D, "STA", "abs,X"},  {0xA0, "LDY", "#"},      {0xA1, "LDA", "(zp,X)"},
    {0xA2, "LDX", "#"},     {0xA4, "LDY", "zp"},     {0xA5, "LDA", "zp"},     {0xA6, "LDX", "zp"},
    {0xA8, "TAY", ""},      {0xA9, "LDA", "#"},      {0xAA, "TAX", ""},       {0xAC, "LDY", "abs"},
    {0xAD, "LDA", "abs"},   {0xAE, "LDX", "abs"},    {0xB0, "BCS", "rel"},    {0xB1, "LDA", "(zp),Y"},
    {0xB4, "LDY", "zp,X"},  {0xB5, "LDA", "zp,X"},   {0xB6, "LDX", "zp,Y"},   {0xB8, "CLV", ""},
    {0xB9, "LDA", "abs,Y"}, {0xBA, "TSX", ""},       {0xBC, "LDY", "abs,X"},  {0xBD, "LDA", "abs,X"},
    {0xBE, "LDX", "abs,Y"}, {0xC0, "CPY", "#"},      {0xC1, "CMP", "(zp,X)"}, {0xC4, "CPY", "zp"},
    {0xC5, "CMP", "zp"},    {0xC6, "DEC", "zp"},     {0xC8, "INY", ""},       {0xC9, "CMP", "#"},
    {0xCA, "DEX", ""},      {0xCC, "CPY", "abs"},    {0xCD, "CMP", "abs"},    {0xCE, "DEC", "abs"},
    {0xD0, "BNE", "rel"},   {0xD1, "CMP", "(zp),Y"}, {0xD5, "CMP", "zp,X"},   {0xD6, "DEC", "zp,X"},
    {0xD8, "CLD", ""},      {0xD9, "CMP", "abs,Y"},  {0xDD, "CMP", "abs,X"},  {0xDE, "DEC", "abs,X"},
    {0xE0, "CPX", "#"},     {0xE1, "SBC", "(zp,X)"}, {0xE4, "CPX", "zp"},     {0xE5, "SBC", "zp"},
    {0xE6, "INC", "zp"},    {0xE8, "INX", ""},       {0xE9, "SBC", "#"},      {0xEA, "NOP", ""},
    {0xEC, "CPX", "abs"},   {0xED, "SBC", "abs"},    {0xEE, "INC", "abs"},    {0xF0, "BEQ", "rel"},
    {0xF1, "SBC", "(zp),Y"}, {0xF5, "SBC", "zp,X"},  {0xF6, "INC", "zp,X"},   {0xF8, "SED", ""},
    {0xF9, "SBC", "abs,Y"}, {0xFD, "SBC", "abs,X"},  {0xFE, "INC", "abs,X"},
};

// What every 65C02 adds to them.
constexpr public_opcode cmos_additions[] = {
    {0x04, "TSB", "zp"},    {0x0C, "TSB", "abs"},    {0x12, "ORA", "(zp)"},    {0x14, "TRB", "zp"},
    {0x1A, "INC", "A"},     {0x1C, "TRB", "abs"},    {0x32, "AND", "(zp)"},    {0x34, "BIT", "zp,X"},
    {0x3A, "DEC", "A"},     {0x3C, "BIT", "abs,X"},  {0x52, "EOR", "(zp)"},    {0x5A, "PHY", ""},
    {0x64, "STZ", "zp"},    {0x72, "ADC", "(zp)"},   {0x74, "STZ", "zp,X"},    {0x7A, "PLY", ""},
    {0x7C, "JMP", "(abs,X)"}, {0x80, "BRA", "rel"},  {0x89, "BIT", "#"},       {0x92, "STA", "(zp)"},
    {0x9C, "STZ", "abs"},   {0x9E, "STZ", "abs,X"},  {0xB2, "LDA", "(zp)"},    {0xD2, "CMP", "(zp)"},
    {0xDA, "PHX", ""},      {0xF2, "SBC", "(zp)"},   {0xFA, "PLX", ""},
};

// The wait instruction of the 65C02 variants as this simulator models them (both have it).
constexpr public_opcode wait_instruction[] = {{0xCB, "WAI", ""}};

// The bit instructions of the R65C02 and the 6501: RMBn/SMBn zp at n7, BBRn/BBSn zp,rel at nF.
std::vector<public_opcode> bit_instructions() {
  // The names are written out as literals because a row keeps only a view. A name built as a local
  // std::string in the loop would be gone once the function returns.
  static const std::string_view rmb[] = {"RMB0", "RMB1", "RMB2", "RMB3", "RMB4", "RMB5", "RMB6", "RMB7"};
  static const std::string_view smb[] = {"SMB0", "SMB1", "SMB2", "SMB3", "SMB4", "SMB5", "SMB6", "SMB7"};
  static const std::string_view bbr[] = {"BBR0", "BBR1", "BBR2", "BBR3", "BBR4", "BBR5", "BBR6", "BBR7"};
  static const std::string_view bbs[] = {"BBS0", "BBS1", "BBS2", "BBS3", "BBS4", "BBS5", "BBS6", "BBS7"};
  std::vector<public_opcode> out;
  for (int n = 0; n < 8; ++n) {
    // The high nibble picks the bit: 0 to 7 clear or test for clear, 8 to F set or test for set.
    // For n = 3 the four rows are 0x37 RMB3, 0xB7 SMB3, 0x3F BBR3 and 0xBF BBS3.
    out.push_back({(n << 4) | 0x07, rmb[n], "zp"});
    out.push_back({((n + 8) << 4) | 0x07, smb[n], "zp"});
    out.push_back({(n << 4) | 0x0F, bbr[n], "zp,rel"});
    out.push_back({((n + 8) << 4) | 0x0F, bbs[n], "zp,rel"});
  }
  return out;
}

// Builds the chip's table in layers on top of the NMOS rows. A chip code that matches none of the
// conditions gets the NMOS rows alone.
std::map<int, public_opcode> chip_opcodes(std::uint32_t chip) {
  std::map<int, public_opcode> table;
  // Generic because it takes both the constexpr arrays and the vector from bit_instructions(). A
  // repeated opcode silently replaces the earlier row, which then shows up as a size below the
  // expected count.
  auto add = [&table](const auto& rows) {
    for (const public_opcode& row : rows) table[row.opcode] = row;
  };
  add(nmos_table);
  if (chip == chip_r65c02 || chip == chip_w65c02) {
    add(cmos_additions);
    add(wait_instruction);
  }
  // The 6501 gets the bit instructions without the CMOS additions, and the W65C02 gets the
  // additions without the bit instructions.
  if (chip == chip_r65c02 || chip == chip_6501) add(bit_instructions());
  return table;
}

// The screen line expected at 0x0800 for an instruction followed by the bytes 12 34, and its length.
std::pair<std::string, std::uint32_t> expected_line(const public_opcode& op) {
  std::string mnemonic(op.mnemonic);
  std::string operand;
  // Three bytes is the default and stands for the absolute forms and zp,rel; the shorter forms
  // overwrite it.
  std::uint32_t length = 3;
  const std::string_view f = op.form;
  if (f.empty()) {
    length = 1;
  } else if (f == "A") {
    operand = "A";
    length = 1;
  } else if (f == "#") {
    operand = "#12h";
    length = 2;
  } else if (f.substr(0, 2) == "zp" && f != "zp,rel") {
    // Whatever follows "zp" is carried over, so "zp,X" gives "12h,X". The form zp,rel shares the
    // prefix but is three bytes long with its own layout, so it is kept out of this branch.
    operand = "12h" + std::string(f.substr(2));
    length = 2;
  } else if (f.substr(0, 3) == "abs") {
    // The low byte comes first in memory, so 12 34 reads as 3412h. The suffix is kept: "abs,Y"
    // gives "3412h,Y".
    operand = "3412h" + std::string(f.substr(3));
  } else if (f == "(abs)") {
    operand = "(3412h)";
  } else if (f == "(abs,X)") {
    operand = "(3412h,X)";
  } else if (f == "(zp,X)" || f == "(zp),Y" || f == "(zp)") {
    // Dropping the three characters "(zp" leaves the closing part: "(zp),Y" becomes "(12h),Y" and
    // "(zp,X)" becomes "(12h,X)".
    operand = "(12h" + std::string(f.substr(3));
    length = 2;
  } else if (f == "rel") {
    // The offset 0x12 is printed as signed decimal and counts from the address after the two-byte
    // instruction.
    operand = "+18    [0814]";  // 0x0802 + 0x12
    length = 2;
  } else if (f == "zp,rel") {
    // The bit digit moves from the name into the operand, so it must be read before the name is
    // shortened. BBR0 gives "0,12h,+52", as 0x34 is 52.
    operand = std::string(1, mnemonic[3]) + ",12h,+52";
    // The operand starts at column 19 (11 for the address, 2 blanks, 6 for the mnemonic) and the
    // target at column 31. The nine characters here need three blanks; the subtraction is
    // unsigned, so the operand must not exceed twelve.
    operand += std::string(31 - 19 - operand.size(), ' ') + "[0837]";  // 0x0803 + 0x34
    // Three letters also keep the four-letter case below from splitting this name a second time.
    mnemonic = mnemonic.substr(0, 3);
  }
  if (mnemonic.size() == 4) {  // RMBn, SMBn
    // RMB7 becomes "RMB   7,", and with the operand appended the line reads "RMB   7,12h".
    mnemonic = mnemonic.substr(0, 3) + "   " + mnemonic[3] + ",";
  }
  // Pads only short names, since resize would cut the eight characters of "RMB   7," down to six.
  // Instructions without an operand keep the trailing blanks.
  if (mnemonic.size() < 6) mnemonic.resize(6, ' ');
  return {" 0800      " "  " + mnemonic + operand, 0x0800 + length};
}

using chip_case = std::pair<std::uint32_t, std::size_t>;  // chip, opcodes in its table

class machine_periphery_DisassemblerOpcodes : public machine_periphery,
                                              public ::testing::WithParamInterface<chip_case> {};

TEST_P(machine_periphery_DisassemblerOpcodes, EveryOpcode) {
  const auto [chip, count] = GetParam();
  // A listing shows the instructions of the chip's own table; any other opcode is an unknown byte.
  const std::map<int, public_opcode> table = chip_opcodes(chip);
  // Stops the test here, because comparing against a wrong table would only produce misleading
  // failures. The count catches missing rows and duplicated opcodes.
  ASSERT_EQ(table.size(), count);
  // disassemble() takes no chip argument, so the chip is chosen through the machine's state.
  m.sim_state.chip = chip;
  st_byte(m, 0x0801, 0x12);
  st_byte(m, 0x0802, 0x34);
  for (int opcode = 0; opcode < 256; ++opcode) {
    SCOPED_TRACE(hex2(static_cast<unsigned>(opcode)));
    // Only the opcode byte changes between rounds; 12 34 stays behind it as operand bytes.
    st_byte(m, 0x0800, static_cast<std::uint32_t>(opcode));
    const std::uint32_t next = disassemble(m, 0x0800, disassembly_form::screen);
    const auto row = table.find(opcode);
    if (row == table.end()) {
      // The opcode is skipped as a single byte, however many operand bytes it takes on another
      // chip.
      EXPECT_EQ(m.dis.lbuf, " 0800        ????");
      EXPECT_EQ(next, 0x0801u);
    } else {
      const auto [text, expected_next] = expected_line(row->second);
      EXPECT_EQ(m.dis.lbuf, text);
      EXPECT_EQ(next, expected_next);
    }
  }
}

// The counts add up from the tables: 151 NMOS rows, 27 additions, 1 wait instruction and 32 bit
// instructions. That gives 151 + 27 + 1 + 32 = 211, 151 + 27 + 1 = 179 and 151 + 32 = 183.
INSTANTIATE_TEST_SUITE_P(Chips, machine_periphery_DisassemblerOpcodes,
                         ::testing::Values(chip_case{chip_6502, 151}, chip_case{chip_r65c02, 211},
                                           chip_case{chip_w65c02, 179}, chip_case{chip_6501, 183}),
                         [](const ::testing::TestParamInfo<chip_case>& param) {
                           // Chip codes count from 1 while chip_tbl counts from 0. GoogleTest
                           // needs these names to be unique and made of letters, digits or
                           // underscores.
                           return std::string(chip_tbl[param.param.first - 1].name);
                         });

}  // namespace
}  // namespace vsim::testing
