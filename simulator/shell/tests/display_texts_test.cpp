// Texts of the display windows: register list, number-conversion rows, symbol list order, viewer lines.
#include "simulator/shell/display_texts.h"

#include "simulator/machine/access.h"
#include "simulator/machine/paged_memory.h"
#include "simulator/shell/tests/shell_fixture.h"

namespace vshell::testing {
namespace {

// Compares whole output lines of the display windows, blanks included, by calling the text
// functions directly. Tests on the fixture first fill the registers, memory or symbols in s, and
// the functions under test turn that state into strings. The word-decoding, name-comparison and
// viewer tests need no machine and use plain TEST. Symbol lists are built by one call and ordered
// by a separate sort, so a test runs both before it compares the order.
class display_texts : public shell_test {};

TEST_F(display_texts, RegisterListShowsEveryRegisterUnderItsHeading) {
  s.m.p_state.reg_a = 0x41;
  s.m.p_state.reg_x = 0x05;
  s.m.p_state.reg_pc = 0x0300;
  // The list prints just the low byte of the stack pointer, so 01F7 is expected as f7, while PC
  // keeps all four digits.
  s.m.p_state.reg_sp = 0x01F7;
  s.m.p_state.reg_p = 0x24;
  const std::vector<std::string> expected = {
      "  Name    Value    Description",
      "-----------------------------------------------",
      "   A       41      Accumulator",
      "   X       05      X Index Register",
      "   Y       00      Y Index Register",
      "   PC      0300    Program Counter",
      "   SP      f7      Stack Pointer",
      "   P       24      Processor Status Register",
  };
  EXPECT_EQ(register_list_lines(s.m), expected);
}

TEST_F(display_texts, NumberRowTexts) {
  vsim::op_sys_init(s.m);
  vsim::init_record_defaults(s.m);
  ASSERT_EQ(vsim::init_memory_pages(s.m), 1);
  // Values lie low byte first and the cases overlap. From 2002 on, 00 00 80 3F is the single
  // 3F800000, which is 1; from 2006 on, the eight bytes form the double nearest to 0.1.
  const std::uint8_t bytes[] = {0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F, 0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F};
  for (std::size_t i = 0; i < sizeof bytes; ++i) vsim::st_byte(s.m, 0x2000 + static_cast<std::uint32_t>(i), bytes[i]);
  struct row_case {
    std::uint32_t address;
    std::uint8_t size, sign;
    // Significant digits for the floating forms. The integer cases pass 0 here, and the floating
    // cases pass 0 as sign.
    std::uint32_t digits;
    const char* text;
  };
  // Sign 1 reads a value as signed and 2 as unsigned, so ff ff gives -1 or 65535. For the double,
  // 15 digits print 0.1; a request for 400 prints 17 digits, enough to show the rounding of the
  // stored value. A single with 0 digits still prints 1.
  const row_case cases[] = {
      {0x2000, number_size::bits16, 1, 0, " 2000 :  ff ff  =  -1"},
      {0x2000, number_size::bits16, 2, 0, " 2000 :  ff ff  =  65535"},
      {0x2000, number_size::bits8, 1, 0, " 2000 :  ff  =  -1"},
      {0x2000, number_size::bits8, 2, 0, " 2000 :  ff  =  255"},
      {0x2000, number_size::bits32, 2, 0, " 2000 :  ff ff 00 00  =  65535"},
      {0x2002, number_size::single, 0, 8, " 2002 :  00 00 80 3f  =  1"},
      {0x2006, number_size::dual, 0, 15, " 2006 :  9a 99 99 99 99 99 b9 3f  =  0.1"},
      {0x2006, number_size::dual, 0, 400, " 2006 :  9a 99 99 99 99 99 b9 3f  =  0.10000000000000001"},
      {0x2002, number_size::single, 0, 0, " 2002 :  00 00 80 3f  =  1"},
  };
  for (const row_case& c : cases) {
    number_row r{.address = c.address, .space = 2, .digits = c.digits, .size = c.size, .sign = c.sign};
    EXPECT_EQ(store_number_field_data(s.m, r), c.text) << c.text;
  }
}

TEST(DecodeWords, RowsSizesAndSigns) {
  EXPECT_EQ(decode_number_row("Row 1"), 1);
  EXPECT_EQ(decode_number_row("  Row 9 "), 9);
  // ALL has its own code, 10, one above the highest row, and 0 means not recognised. Blanks around
  // a word are ignored but case counts, so "all" and "row 3" give 0.
  EXPECT_EQ(decode_number_row("ALL"), 10);
  EXPECT_EQ(decode_number_row("all"), 0);
  EXPECT_EQ(decode_number_row("row 3"), 0);
  // Must not yield 10, because callers would take that for ALL.
  EXPECT_EQ(decode_number_row("Row 10"), 0);
  EXPECT_EQ(decode_number_row("Row 0"), 0);
  EXPECT_EQ(decode_number_size(" 16 Bits"), 2);
  EXPECT_EQ(decode_number_size("Double"), 5);
  EXPECT_EQ(decode_number_size("double"), 0);
  EXPECT_EQ(decode_number_sign("Unsigned "), 2);
  EXPECT_EQ(decode_number_sign("Signed"), 1);
  // Words must be complete; a first letter alone is not accepted as an abbreviation.
  EXPECT_EQ(decode_number_sign("S"), 0);
}

TEST(CompareSymbols, UpperCaseUnderscoreLastPrefixesStay) {
  EXPECT_LT(compare_symbols("AB", "a_b"), 0);
  // Case is folded upwards: underscore (5F) then follows every letter up to Z (5A). Folded to
  // lower case, it would come before a (61) and reverse these results.
  EXPECT_LT(compare_symbols("a_b", "A_C"), 0);
  EXPECT_GT(compare_symbols("A_", "AZ"), 0);
  EXPECT_EQ(compare_symbols("ab", "AB"), 0);
  EXPECT_EQ(compare_symbols("AB", "ABC"), 0) << "a name that ends first decides nothing";
  // Addresses run against the name order, so a sort on the whole line would put these the same way
  // round as a sort on names only by chance of the data; the names are what the comparisons above
  // rank.
  std::vector<std::string> lines = {"     0003     A_C", "     0002     a_b", "     0001     AB"};
  sort_symbol_lines(lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"     0001     AB", "     0002     a_b", "     0003     A_C"}));
}

TEST_F(display_texts, SymbolListByAddressSize) {
  // Layout 3: DONE=0x020D kind 0 and MSG=0x020E kind 8, plus zz_top.
  ASSERT_EQ(load_symbols(testkit::hex_bytes("F0 04 54 45 53 54 00 00 00 02"
                                            "04 44 4F 4E 45 0D 02 00"
                                            "03 4D 53 47 0E 02 08"
                                            "06 7A 7A 5F 74 6F 70 AB 00 00 F0 FF")),
            1);
  // The second argument is the number of address digits. Four digits print in upper case after
  // five blanks, six in lower case after three, so the names start in the same column either way.
  auto lines = symbol_list_lines(s.symbols, 4, false);
  sort_symbol_lines(lines);
  // Order comes from the name alone: zz_top is last although 00AB is the lowest address.
  EXPECT_EQ(lines, (std::vector<std::string>{"     020D     DONE", "     020E     MSG", "     00AB     zz_top"}));
  lines = symbol_list_lines(s.symbols, 6, false);
  sort_symbol_lines(lines);
  EXPECT_EQ(lines[0], "   00020d     DONE");
  lines = symbol_list_lines(s.symbols, 2, true);
  EXPECT_TRUE(lines.empty()) << "assembly symbols are neither global nor functions";
}

TEST(ViewerLines, TabsLineEndsAndLimits) {
  bool cut = false;
  // A tab fills up to the next multiple of eight columns: after five characters it becomes three
  // blanks, and after exactly eight it becomes a full eight.
  EXPECT_EQ(expand_viewer_line("abcde\tx", cut), "abcde   x");
  EXPECT_EQ(expand_viewer_line("\tx", cut), "        x");
  EXPECT_EQ(expand_viewer_line("12345678\ty", cut), "12345678        y");
  EXPECT_EQ(expand_viewer_line("a\rb", cut), "a b");
  EXPECT_FALSE(cut);
  // The tab at column 250 would reach column 256, but a line holds 254 characters, so four blanks
  // fit and the z is dropped.
  EXPECT_EQ(expand_viewer_line(std::string(250, 'w') + "\tz", cut), std::string(254, 'w').replace(250, 4, "    "));
  EXPECT_TRUE(cut) << "the tab's blanks ran past 254 characters";

  viewer_text v = viewer_lines("one\r\ntwo\n\nlast");
  // Both line-end forms are accepted, an empty line is kept, and text after the last line end
  // still counts as a line.
  EXPECT_EQ(v.lines, (std::vector<std::string>{"one", "two", "", "last"}));
  EXPECT_FALSE(v.cut);
  v = viewer_lines(std::string(255, 'x') + "\n");
  EXPECT_TRUE(v.cut);
  std::string many;
  // One line more than the limit of 32000, so the last is dropped and the text is reported as cut.
  for (int i = 0; i < 32001; ++i) many += "l\n";
  v = viewer_lines(many);
  EXPECT_EQ(v.lines.size(), 32000u);
  EXPECT_TRUE(v.cut);
  // The final line end does not open another empty line; otherwise this would count 32001 and be
  // cut.
  EXPECT_FALSE(viewer_lines(std::string(32000, '\n')).cut) << "32000 lines fit";
}

}  // namespace
}  // namespace vshell::testing
