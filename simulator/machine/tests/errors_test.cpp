// Tests of the numbered messages, the latch with its program-counter set-back, and the message box.
#include "simulator/machine/errors.h"

#include "simulator/machine/tests/machine_fixture.h"

namespace vsim::testing {
namespace {

TEST(machine_foundation_MessageBox, LinesAreCentredCutAndUntabbed) {
  struct line_case {
    std::size_t length;
    std::size_t shown_length;
    std::size_t leading_blanks;
  };
  // Text is centred in 60 columns by leading blanks only, rounded down: 58 gives (60 - 58) / 2 = 1
  // blank and 59 characters, 59 gives none. From 60 on there is no indent, and 90 is cut to 70.
  const line_case cases[] = {{58, 59, 1}, {59, 59, 0}, {60, 60, 0}, {90, 70, 0}, {10, 35, 25}, {0, 30, 30}};
  for (const line_case& c : cases) {
    const std::string text(c.length, 'x');
    const std::string line = message_line(text);
    EXPECT_EQ(line.size(), c.shown_length) << c.length;
    // An empty text yields blanks alone, so there is no first visible character to find.
    EXPECT_EQ(line.find_first_not_of(' '), c.length ? c.leading_blanks : std::string::npos) << c.length;
  }
  EXPECT_EQ(message_line(std::string(60, 'a') + "\tb"), std::string(60, 'a') + " b");
  // The second line has its own limit of 254 and keeps tabs; three characters are indented by (60
  // - 3) / 2 = 28.
  EXPECT_EQ(message2_line(std::string(300, 'y')).size(), 254u);
  EXPECT_EQ(message2_line("a\tb"), std::string(28, ' ') + "a\tb");
}

TEST(machine_foundation_MessageTable, NumbersTextsAndSetBackColumn) {
  EXPECT_EQ(error_table_end() - error_table_begin(), 90);
  int sets_pc = 0;
  // Adding the column up counts the messages that set the program counter back.
  for (const error_message* e = error_table_begin(); e != error_table_end(); ++e) sets_pc += e->sets_pc;
  EXPECT_EQ(sets_pc, 12);
  EXPECT_EQ(err_text(156), "JMP Indirect Cannot Cross Page Boundry");
  // The trailing blanks belong to the text, because the argument is appended straight after them.
  EXPECT_EQ(err_text(332), "Address Too Large :  ");
  EXPECT_EQ(err_text(7), "");
  EXPECT_EQ(find_error(112)->argument, error_argument::text);
}

TEST_F(machine_foundation, ErrorsSetThePcBackOnlyForTheExecutingInstruction) {
  struct setback_case {
    int number;
    bool executing;
    std::uint16_t expected_pc;
  };
  const setback_case cases[] = {
      {123, true, 0x0400},  {123, false, 0x0403}, {135, true, 0x0400}, {274, false, 0x0403},
      {117, false, 0x0400},  // raised by the run loop right after a failed lookup
      {108, true, 0x0403},  {147, true, 0x0403},  {174, true, 0x0403}, {102, true, 0x0403},
  };
  for (const setback_case& c : cases) {
    // 0x0400 is where the instruction began and 0x0403 where the counter stands now. Both are
    // restored for every case because error() may move the counter.
    m.flags.begin_prog_counter = 0x0400;
    m.p_state.reg_pc = 0x0403;
    m.exec.executing = c.executing;
    error(m, c.number, "");
    EXPECT_EQ(m.p_state.reg_pc, c.expected_pc) << c.number;
    // Showing the message releases the latch, so the next case starts with none held.
    EXPECT_EQ(m.latch.err_flag, 0) << c.number;
    EXPECT_EQ(m.latch.last_shown, c.number);
  }
}

TEST_F(machine_foundation, TheFirstLatchedMessageWins) {
  // A command-file reader holds the latch around a prompt of its own.
  m.latch.err_flag = 1;
  // With the latch already held, error 123 neither replaces this text nor moves the counter to
  // 0x0400. Showing it frees the latch, so error 102 then appears with its own text.
  m.latch.err_addr = "Held";
  m.flags.begin_prog_counter = 0x0400;
  m.p_state.reg_pc = 0x0403;
  m.exec.executing = true;
  error(m, 123);
  EXPECT_EQ(last_message(), boxed("Held"));
  EXPECT_EQ(m.p_state.reg_pc, 0x0403);  // not touched again
  EXPECT_EQ(m.latch.err_flag, 0);
  error(m, 102);
  EXPECT_EQ(last_message(), boxed("Number Too Large"));
}

TEST_F(machine_foundation, ArgumentsFollowTheirMessages) {
  error(m, 112, "prog.hex");
  EXPECT_EQ(last_message(), boxed("Cannot Open Code File : prog.hex"));
  error254(m, 0x1F);
  EXPECT_EQ(last_message(), boxed("Bank Has Not Been Assigned : 1fh"));
  // Record types print as signed decimal, while bank 1Fh above and the addresses below print as
  // lower-case hex.
  error249(m, -3);
  EXPECT_EQ(last_message(), boxed("Unknown Record Type in DCF file : -3"));
  error258(m, 5, 0x8000, 0xBFFF);
  EXPECT_EQ(last_message(), boxed("Bank 5 Already Assigned to Range : 8000h, bfffh"));
  error332(m, 0x12345);
  EXPECT_EQ(last_message(), boxed("Address Too Large :  12345h"));
  error(m, 320, std::string(200, 'n'));  // longer than any fixed buffer: cut by the box
  EXPECT_EQ(last_message().size(), 70u);
  error_with_text(m, 5021, "Division by zero");
  EXPECT_EQ(last_message(), boxed("Division by zero"));
}

TEST_F(machine_foundation, TheKeyPromptFieldAndTheBreakKey) {
  std::vector<int> prompts;
  // Other fields may pass through this hook too, so only the two key prompts are recorded.
  m.hooks.show_field = [&](machine&, int field, const std::vector<std::string>&) {
    if (field == field_key_prompt || field == field_error_key_prompt) prompts.push_back(field);
  };
  error(m, 102);
  m.flags.cmd_file = 1;
  error(m, 102);
  press_any_key_to_continue(m);  // no error latched
  // Field 9 appears only when an error is shown while cmd_file is set; the last prompt has
  // cmd_file set but no error latched.
  EXPECT_EQ(prompts, (std::vector<int>{10, 9, 10}));

  EXPECT_EQ(m.flags.cmd_state, 0);
  // The break key at the prompt changes cmd_state from 0 to 1.
  m.hooks.read_key = [](machine&) { return key_break; };
  press_any_key_to_continue(m);
  EXPECT_EQ(m.flags.cmd_state, 1);
}

TEST_F(machine_foundation, TheTwoLineBoxUsesField12) {
  display_message2(m, "Redirected", std::string(80, 'z'));
  ASSERT_EQ(m.message_log.size(), 2u);
  // Ten characters are centred by (60 - 10) / 2 = 25 blanks; the 80 characters of the second line
  // go out unindented and uncut.
  EXPECT_EQ(m.message_log[0], (logged_message{12, std::string(25, ' ') + "Redirected"}));
  EXPECT_EQ(m.message_log[1], (logged_message{12, std::string(80, 'z')}));
}

}  // namespace
}  // namespace vsim::testing
