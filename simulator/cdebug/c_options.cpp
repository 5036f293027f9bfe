// The C option commands (function and loop stepping, screen update, execution display, option menu) and the undo count.
#include "simulator/cdebug/c_options.h"

#include <cctype>

#include "simulator/cdebug/run_control.h"
#include "simulator/machine/errors.h"
#include "simulator/shell/argument_evaluator.h"
#include "simulator/shell/command_file.h"

namespace cdebug {

namespace {

// One option command: its words, texts and fields.
struct option_command {
  const char* mnemonic;
  // A pointer to member, so that run_option can read and set the flag of whichever session it is
  // given.
  std::uint8_t c_options::*option;
  const char* word0;  // the command-file word that gives 0
  const char* word1;  // and 1
  int error;
  int mode_field;                  // 0: none
  const char* file_mode_text[2];   // the mode field after the command-file form
  int item;
  int prompt_field;
  // A zero-based index. An answer too short to reach it gives the second choice, and the
  // comparison with decides_first minds the case.
  std::size_t decisive_char;  // of the prompt's answer
  char decides_first;         // that character gives the first recorded choice
  const char* recorded[2];    // operand: first, second choice
  const char* comment[2];
};

// With decisive_char 2 and 't', the answer " step" (space, 's', 't') gives "step", while " skip"
// has 'k' there and gives "skip".
constexpr option_command functions_command{
    "of", &c_options::skip_functions, "STEP", "SKIP", 326, cp_field::functions_mode,
    {" Function : Step", " Function : Skip"}, option_item::function, cp_field::functions_prompt, 2, 't',
    {"step", "skip"}, {"Step Through Functions", "Skip Through Functions"}};
constexpr option_command loops_command{
    "ol", &c_options::skip_loops, "STEP", "SKIP", 326, cp_field::loops_mode,
    {" Loops : Step", " Loops : Skip"}, option_item::loop, cp_field::loops_prompt, 2, 't',
    {"step", "skip"}, {"Step Through Loops", "Skip Through Loops"}};
// The recorded pair runs on, off, the reverse of word0 and word1, because recorded[] follows the
// prompt's first and second choice and not the flag's value.
constexpr option_command update_command{
    "ou", &c_options::update_c_screen_flag, "OFF", "ON", 325, cp_field::update_mode,
    {" Update : Off", " Update : On"}, option_item::update, cp_field::update_prompt, 2, 'n',
    {"on", "off"}, {"Update C Screen On", "Update C Screen Off"}};
constexpr option_command execution_command{
    "oe", &c_options::execution_display_flag, "OFF", "ON", 325, 0,
    {"", ""}, option_item::execution_display, cp_field::execution_prompt, 2, 'n',
    {"on", "off"}, {"C Execution Display On", "C Execution Display Off"}};
// The only command whose decisive character is at index 1 and upper case: " Yes" gives "yes", "
// yes" gives "no".
constexpr option_command retain_command{
    "om", &c_options::retain_c_option_menu_flag, "NO", "YES", 325, 0,
    {"", ""}, option_item::retain_menu, retain_menu_prompt, 1, 'Y',
    {"yes", "no"}, {"Retain C Option Menu Yes", "Retain C Option Menu No"}};

// The word's first letters, upper-cased, against an accepted word (all its letters).
bool accepts(const std::string& word, const char* accepted) {
  // A prefix match: "step" and "stepping" are both accepted for "STEP", but "ste" runs out of
  // letters and is refused.
  for (std::size_t i = 0; accepted[i] != '\0'; ++i) {
    if (i >= word.size() || std::toupper(static_cast<unsigned char>(word[i])) != accepted[i]) return false;
  }
  return true;
}

void set_option(c_session& c, const option_command& o, std::uint8_t value) {
  c.options.*o.option = value;
  // "om" governs two menus, so the assembly menu's flag follows the C one, and the hook passes the
  // change on when it is filled.
  if (o.option == &c_options::retain_c_option_menu_flag) {
    c.options.retain_option_menu_flag = value;
    if (c.hooks.retain_option_menu) c.hooks.retain_option_menu(value != 0);
  }
}

// The command-file form is tested before the recording form, so a line from a command file changes
// the option even while commands are being recorded.
int run_option(c_session& c, const option_command& o) {
  vsim::machine& m = c.m;
  if (m.flags.cmd_file) {
    // The next word of the line; only its first letters count.
    const char* p = c.sh.cmd.ptr();
    std::string word;
    for (const char* q = p; *q != '\0' && *q != ' ' && *q != '\t' && *q != '\n' && *q != '\r'; ++q) {
      // Letters past the eighth are dropped, which cannot change the match because the longest
      // accepted word has four.
      if (word.size() < 8) word += *q;
    }
    // The line moves past the word before the word is judged, so a refused word is consumed as
    // well.
    c.sh.cmd.set_ptr(vshell::next_token(p));
    int result = 0;
    if (accepts(word, o.word0)) {
      set_option(c, o, 0);
    } else if (accepts(word, o.word1)) {
      set_option(c, o, 1);
    } else {
      vsim::error(m, o.error);
      result = 1;
    }
    if (o.mode_field != 0) {
      if (result == 0) {
        // set_option has already run, so the flag is the new value, 0 or 1, and serves directly as
        // the index of the text.
        put_cp_field(c, o.mode_field, o.file_mode_text[c.options.*o.option]);
      } else {
        // A refused word leaves the option as it was, so the field gets its last text again, or an
        // empty one if none was ever put there.
        const auto shown = c.field_text.find(o.mode_field);
        put_cp_field(c, o.mode_field, shown == c.field_text.end() ? std::string() : shown->second);
      }
    }
    return result;
  }
  if (m.flags.record_commands_flag) {
    std::string answer;
    // An unset prompt hook counts as a cancelled prompt: nothing is recorded and the answer is
    // still 0.
    if (!c.hooks.prompt || !c.hooks.prompt(o.prompt_field, answer)) return 0;
    if (answer.size() > 81) answer.resize(81);
    const int choice = answer.size() > o.decisive_char && answer[o.decisive_char] == o.decides_first ? 0 : 1;
    if (c.hooks.record_command) c.hooks.record_command(o.mnemonic, o.recorded[choice], o.comment[choice]);
    return 0;
  }
  // Any nonzero flag toggles to 0, so the stored value stays 0 or 1, as the text index in the
  // command-file form needs.
  const std::uint8_t value = c.options.*o.option ? 0 : 1;
  set_option(c, o, value);
  // The item's text is built from the current options, so this has to come after set_option.
  if (c.hooks.option_item) c.hooks.option_item(o.item, option_item_text(c, o.item));
  if (o.mode_field != 0) update_c_mode_field(c);
  if (o.option == &c_options::retain_c_option_menu_flag) return value ? 2 : 0;
  // The other options leave their own menu open only while the retain flag is set.
  return c.options.retain_c_option_menu_flag ? 2 : 0;
}

}  // namespace

int function_step_command(c_session& c) { return run_option(c, functions_command); }
int loop_step_command(c_session& c) { return run_option(c, loops_command); }
int update_screen_command(c_session& c) { return run_option(c, update_command); }
int execution_display_command(c_session& c) { return run_option(c, execution_command); }
int retain_c_option_menu_command(c_session& c) { return run_option(c, retain_command); }

std::string option_item_text(const c_session& c, int item) {
  const c_options& o = c.options;
  switch (item) {
    case option_item::loop:
      return o.skip_loops ? "  Loop Skip" : "  Loop Step";
    case option_item::function:
      return o.skip_functions ? "  Function Skip" : "  Function Step";
    case option_item::update:
      return o.update_c_screen_flag ? "  Update Screen On" : "  Update Screen Off";
    case option_item::record:
      return c.m.flags.record_commands_flag ? "  Record Commands On" : "  Record Commands Off";
    case option_item::go_qualification:
      // An unset hook reads as off, since the empty function is tested before it is called.
      return c.hooks.go_qualification && c.hooks.go_qualification() ? "  Go Qualification On"
                                                                     : "  Go Qualification Off";
    case option_item::execution_display:
      return o.execution_display_flag ? "  Execution Display On" : "  Execution Display Off";
    case option_item::retain_menu:
      return o.retain_c_option_menu_flag ? "  Retain Option Menu Yes" : "  Retain Option Menu No";
    default:
      return {};
  }
}

int c_undo_number_of_instructions(c_session& c) {
  vsim::machine& m = c.m;
  std::string text;
  // Asks again until the evaluator accepts the text as a decimal count; only a cancelled or unset
  // prompt leaves with 1.
  for (;;) {
    if (!c.hooks.prompt || !c.hooks.prompt(undo_count_prompt, text)) return 1;
    if (text.size() > 81) text.resize(81);
    // While recording, the text is taken as typed and not evaluated, so a bad count is not refused
    // here.
    if (m.flags.record_commands_flag) break;
    if (vshell::stc(c.sh.evaluator, text, vshell::stc_flags::decimal) == 0) break;
  }
  if (m.flags.record_commands_flag) {
    vshell::terminate_array(text);
    if (c.hooks.record_command) c.hooks.record_command("undo", text, "Undo " + text + " Instructions");
    return 0;
  }
  // The result of the last successful stc call, which the loop above guarantees on this path. A
  // count of 0 undoes nothing.
  const std::uint32_t count = c.sh.evaluator.stc_result;
  for (std::uint32_t i = 0; i < count; ++i) {
    // The first undo that answers nonzero drops the rest of the count, yet the command still
    // returns 0.
    if (c_undo(c) != 0) break;
    // A pending signal ends the run after the undo just made. Clearing the flag here consumes it,
    // so it does not also stop what runs next.
    if (m.flags.signal_flag) {
      m.flags.signal_flag = 0;
      break;
    }
  }
  return 0;
}

}  // namespace cdebug
