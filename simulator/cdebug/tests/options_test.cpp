// Tests of the C option commands in their command-file, recording and menu forms, and of the undo count.
#include "simulator/cdebug/c_options.h"

#include "simulator/cdebug/tests/run_fixture.h"

namespace cdebug::testing {
namespace {

// Runs the C option commands through three input forms and checks the options, field texts, menu
// items and return codes they leave. With cmd_file set, as line does, a command reads its word
// from the shell's command buffer. With record_commands_flag set it prompts and passes the answer
// to the recording hook, and with neither set it flips the option and reports a menu item. The
// last test answers the undo count prompt after stepping a program in C mode. Options persist
// within a test, so the order of calls matters.
class cdebug_options : public run_test {
 protected:
  // The command-file form with the rest of the line after the command.
  int line(int (*command)(c_session&), const std::string& rest) {
    s.m.flags.cmd_file = 1;
    s.cmd.buffer = rest + "\n";
    // Without this reset the next command would start reading where the previous one stopped.
    s.cmd.pos = 0;
    s.m.message_log.clear();
    return command(*c);
  }
};

TEST_F(cdebug_options, CommandFileWords) {
  struct row {
    int (*command)(c_session&);
    const char* rest;
    int result;
    std::uint8_t c_options::*option;
    std::uint8_t value;
    int field;  // 0: none
    const char* field_text;
    const char* message;  // "" for none
  };
  // The table stores only the c_str pointer, so this string has to outlive rows.
  const std::string long_word(300, 'x');
  // Rows run in order on one session, and a refused word must leave the earlier value. "onx" sets
  // the update flag to 1, "of" is refused and keeps it at 1, then "OFF" clears it, which also
  // shows that case is ignored.
  const row rows[] = {
      {loop_step_command, "Stepping", 0, &c_options::skip_loops, 0, cp_field::loops_mode, " Loops : Step", ""},
      {loop_step_command, "skip", 0, &c_options::skip_loops, 1, cp_field::loops_mode, " Loops : Skip", ""},
      {function_step_command, "skip", 0, &c_options::skip_functions, 1, cp_field::functions_mode, " Function : Skip", ""},
      {update_screen_command, "onx", 0, &c_options::update_c_screen_flag, 1, cp_field::update_mode, " Update : On", ""},
      {update_screen_command, "of", 1, &c_options::update_c_screen_flag, 1, cp_field::update_mode, " Update : On",
       "Argument Must Be 'Yes' or 'No'"},
      {update_screen_command, "OFF", 0, &c_options::update_c_screen_flag, 0, cp_field::update_mode, " Update : Off", ""},
      {retain_c_option_menu_command, "yes", 0, &c_options::retain_c_option_menu_flag, 1, 0, "", ""},
      {function_step_command, "stop", 1, &c_options::skip_functions, 1, cp_field::functions_mode, " Function : Skip",
       "Argument Must Be 'Step' or 'Skip'"},
      {execution_display_command, "on", 0, &c_options::execution_display_flag, 1, 0, "", ""},
      {execution_display_command, long_word.c_str(), 1, &c_options::execution_display_flag, 1, 0, "",
       "Argument Must Be 'Yes' or 'No'"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.rest).substr(0, 10));
    EXPECT_EQ(line(r.command, r.rest), r.result);
    EXPECT_EQ(c->options.*r.option, r.value);
    if (r.field != 0) {
      EXPECT_EQ(c->field_text[r.field], r.field_text);
    }
    EXPECT_EQ(messages(), std::string(r.message).empty() ? std::vector<std::string>{}
                                                         : std::vector<std::string>{r.message});
  }
  // The accepted "yes" sets this flag as well as the one its row checks.
  EXPECT_EQ(c->options.retain_option_menu_flag, 1);
}

// The word is taken up to a blank; what follows stays for the runner.
TEST_F(cdebug_options, CommandFileLeavesTheRestOfTheLine) {
  EXPECT_EQ(line(loop_step_command, "skip, more"), 0);
  EXPECT_EQ(c->options.skip_loops, 1);
  // The word ends at the comma, which is not consumed, so the runner finds it as the next
  // character.
  EXPECT_EQ(std::string(s.cmd.ptr()), ", more\n");
}

TEST_F(cdebug_options, MenuToggles) {
  std::vector<std::pair<int, std::string>> items;
  c->hooks.option_item = [&items](int item, const std::string& text) { items.emplace_back(item, text); };
  // No input flag is set, so each call flips its option from the fresh state. The result 0 lets
  // the menu close and 2 keeps it open.
  EXPECT_EQ(loop_step_command(*c), 0);
  EXPECT_EQ(function_step_command(*c), 0);
  EXPECT_EQ(update_screen_command(*c), 0);
  EXPECT_EQ(execution_display_command(*c), 0);
  EXPECT_EQ(c->field_text[cp_field::functions_mode], " Functions : Skip");
  // Has to be checked before the second loop_step_command below, which flips the option back to
  // Step.
  EXPECT_EQ(c->field_text[cp_field::loops_mode], " Loops : Skip");
  EXPECT_EQ(c->field_text[cp_field::update_mode], " Update : On");
  EXPECT_EQ(retain_c_option_menu_command(*c), 2);
  EXPECT_EQ(loop_step_command(*c), 2);  // the menu stays open now
  EXPECT_EQ(retain_c_option_menu_command(*c), 0);
  const std::vector<std::pair<int, std::string>> expected{
      {0, "  Loop Skip"},  {1, "  Function Skip"}, {2, "  Update Screen On"}, {5, "  Execution Display On"},
      {6, "  Retain Option Menu Yes"}, {0, "  Loop Step"}, {6, "  Retain Option Menu No"}};
  EXPECT_EQ(items, expected);
  EXPECT_EQ(c->options.retain_option_menu_flag, 0);
}

TEST_F(cdebug_options, RecordingForm) {
  std::vector<std::string> recorded;
  c->hooks.record_command = [&recorded](const std::string& mnemonic, const std::string& operand,
                                        const std::string& comment) {
    recorded.push_back(mnemonic + "|" + operand + "|" + comment);
  };
  // Answers are handed out in call order, so this list must match the sequence of commands below.
  // The seventh prompt finds none left and returns false, which counts as a cancel.
  std::vector<std::string> answers{" Step", " Skip", " On", " Off", " Yes", " No"};
  std::size_t next = 0;
  c->hooks.prompt = [&](int, std::string& text) {
    if (next >= answers.size()) return false;
    text = answers[next++];
    return true;
  };
  s.m.flags.record_commands_flag = 1;
  function_step_command(*c);
  loop_step_command(*c);
  update_screen_command(*c);
  execution_display_command(*c);
  retain_c_option_menu_command(*c);
  retain_c_option_menu_command(*c);
  EXPECT_EQ(retain_c_option_menu_command(*c), 0);  // cancelled: nothing recorded
  const std::vector<std::string> expected{
      "of|step|Step Through Functions", "ol|skip|Skip Through Loops",       "ou|on|Update C Screen On",
      "oe|off|C Execution Display Off", "om|yes|Retain C Option Menu Yes", "om|no|Retain C Option Menu No"};
  EXPECT_EQ(recorded, expected);
  EXPECT_EQ(c->options.skip_functions, 0);
  EXPECT_EQ(c->options.retain_c_option_menu_flag, 0);
}

TEST_F(cdebug_options, UndoCount) {
  enter();
  // The three steps stop at 0x0201, 0x020B and 0x0240, the last one inside f with two functions on
  // the call stack.
  pass({screenkit::key::enter});
  pass({screenkit::key::enter});
  pass({screenkit::key::enter});
  ASSERT_EQ(vsim::gt_pc(s.m), 0x0240);
  std::vector<std::string> answers{"zz", "2"};
  std::size_t next = 0;
  c->hooks.prompt = [&](int field, std::string& text) {
    EXPECT_EQ(field, undo_count_prompt);
    if (next >= answers.size()) return false;
    text = answers[next++];
    return true;
  };
  EXPECT_EQ(c_undo_number_of_instructions(*c), 0);
  EXPECT_EQ(vsim::gt_pc(s.m), 0x0201);  // two statements back, the first answer refused
  // Undoing back past the call must also take f off the stack, leaving main alone.
  EXPECT_EQ(c->run.function_call_stack_index, 1u);
  // Both answers were used in a single call, so "zz" led to a second prompt and not to a cancel.
  EXPECT_EQ(next, 2u);
  EXPECT_EQ(c_undo_number_of_instructions(*c), 1);  // cancelled

  // More statements than the history holds: stops at the first undo that fails.
  answers = {"9"};
  // The prompt hook holds answers and next by reference, so refilling the list and resetting the
  // index makes it answer again.
  next = 0;
  s.m.message_log.clear();
  // From 0x0201 one undo reaches 0x0200 and the next one fails. The result is still 0, since 1 is
  // returned for a cancelled prompt and running out of history shows only in the message.
  EXPECT_EQ(c_undo_number_of_instructions(*c), 0);
  EXPECT_EQ(vsim::gt_pc(s.m), 0x0200);
  EXPECT_EQ(messages(), std::vector<std::string>{"No More Saved Instructions"});
}

}  // namespace
}  // namespace cdebug::testing
