// The C layer's state: one record beside the shell's machine holding the source window, run control and options.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "simulator/cdebug/expr_evaluator.h"
#include "simulator/cdebug/var_state.h"
#include "simulator/machine/debug_records.h"
#include "simulator/shell/shell.h"

namespace screenkit {
class Screen;
class Panel;
}  // namespace screenkit

namespace cdebug {

// The undo count's prompt (a field of the prompt panel).
inline constexpr int undo_count_prompt = 20;
// The "om" prompt of the recording form (a field of the prompt panel).
inline constexpr int retain_menu_prompt = 21;

// Fields of the C screen panel (cp.pnl).
namespace cp_field {
inline constexpr int function_name = 1;
inline constexpr int functions_mode = 2;
inline constexpr int loops_mode = 3;
inline constexpr int update_mode = 4;
inline constexpr int speed_bar = 5;
inline constexpr int source = 6;
inline constexpr int first_local_row = 8;   // 8 to 12
inline constexpr int first_global_row = 13; // 13 to 17
// The option prompts of the recording forms ("of", "ol", "ou", "oe").
inline constexpr int functions_prompt = 53;
inline constexpr int loops_prompt = 54;
inline constexpr int update_prompt = 55;
inline constexpr int execution_prompt = 56;
}  // namespace cp_field

// The source window's rows and columns on the screen.
inline constexpr int source_first_row = 2;
inline constexpr int source_last_row = 15;
inline constexpr int source_rows = 14;
inline constexpr int source_first_col = 1;
inline constexpr int source_end_col = 79;  // nothing is written here or beyond
inline constexpr int shadow_cols = 400;

// Attributes of the source window.
namespace attr {
inline constexpr int source = 23;
inline constexpr int highlight = 5;
inline constexpr int scroll_highlight = 2;
inline constexpr int breakpoint_highlight = 113;
inline constexpr int breakpoint_text = 2;
inline constexpr int scroll_breakpoint_text = 11;
inline constexpr int running = 37;
inline constexpr int blank = 3;
}  // namespace attr

// Stop reasons of a step or go.
namespace stop {
inline constexpr std::uint32_t none = 0;
inline constexpr std::uint32_t prog_break = 1;
inline constexpr std::uint32_t mem_break = 2;
inline constexpr std::uint32_t reg_break = 3;
inline constexpr std::uint32_t cycle_break = 4;
inline constexpr std::uint32_t single_step = 5;
inline constexpr std::uint32_t user_break = 6;
inline constexpr std::uint32_t return_point = 7;
inline constexpr std::uint32_t outermost_return = 8;
}  // namespace stop

// The function call stack's size: entry 0 is never used.
inline constexpr std::uint32_t call_stack_size = 4096;
inline constexpr std::uint32_t max_go_instruction_delay = 0x68000;
inline constexpr std::uint32_t go_delay_step = 0x4000;

// A source-level breakpoint, beside the program breakpoint row of the same index.
struct high_level_breakpoint_entry {
  std::uint32_t module = 0;
  std::uint32_t file_number = 0;
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
  bool operator==(const high_level_breakpoint_entry&) const = default;
};

// The buffered reader of the open source file.
struct source_reader {
  int fd = -1;
  std::string name;  // the name the file was opened under, "" when none is open
  std::array<char, 4096> buffer{};
  std::uint32_t beginning = 0;  // position of buffer[0]
  std::uint32_t count = 0;      // bytes buffered (0: nothing yet)
  std::uint32_t current = 0;    // position of the next byte c_read delivers
  std::uint32_t size = 0;       // the file's size when it was opened
};

struct source_window_state {
  std::uint32_t current_file_number = 0;  // the file to show (a slot of the source-file table)
  source_reader reader;
  std::uint32_t begin_lseek_value = 0;
  std::uint32_t end_lseek_value = 0;
  std::uint32_t prev_lseek_value = 0;  // 0: the next display places the screen itself
  std::uint32_t screen_starting_lseek_value = 0;
  bool screen_not_full = false;
  std::array<std::array<char, shadow_cols>, source_rows> temp_c_win{};
  int current_highlighted_row = 0;
  int current_highlighted_col = 0;
  int current_highlighted_char_cnt = 0;
  // Scroll mode.
  std::uint32_t ssf_begin_lseek_value = 0;
  std::uint32_t ssf_end_lseek_value = 0;
  std::uint32_t ssf_prev_lseek_value = 0;
  int ssf_prev_highlighted_row = 0;
  bool ssf_forward = false;
  std::array<high_level_breakpoint_entry, 25> high_level_breakpoint{};
};

// The C options; all off at start.
struct c_options {
  std::uint8_t skip_functions = 0;
  std::uint8_t skip_loops = 0;
  std::uint8_t update_c_screen_flag = 0;
  std::uint8_t update_c_screen_flag_save = 0;
  std::uint8_t execution_display_flag = 0;
  std::uint32_t go_instruction_delay = 0;
  std::uint8_t retain_c_option_menu_flag = 0;
  std::uint8_t retain_option_menu_flag = 0;  // the assembly option menu's, set together with ours
};

struct run_control_state {
  std::uint32_t program_counter = 0;
  vsim::dcf_fields dcf{};  // the record of program_counter
  const vshell::function_record* current_function_ptr = nullptr;
  std::array<const vshell::function_record*, call_stack_size> function_call_stack{};
  std::uint32_t function_call_stack_index = 0;
  const vshell::function_record* call_address_function_ptr = nullptr;
  std::uint32_t single_step_breakpoint = 0;
  std::uint8_t single_step_breakpoint_flag = 0;
  std::uint32_t after_each_instruction_code = 0;
  std::uint8_t start_of_function_flag = 0;
  std::uint8_t do_not_set_cmd_state = 0;
  std::uint8_t update_c_source_flag = 0;
  std::uint32_t current_asm_file_number = 0;
  std::uint8_t update_filename_ptr = 0;
  std::uint8_t update_filename_rtn_ptr = 0;
  std::uint8_t function_update = 0;
  std::string speed_field_data;
};

// What the C layer calls in the layers built after it or beside it. Every entry does
// nothing (and answers 0) until it is filled.
struct c_session_hooks {
  // The variable windows.
  std::function<void()> allocate_local_variables;
  std::function<void()> unallocate_local_variables;
  std::function<void()> clear_local_variables;
  std::function<void()> update_local_variable_display;
  std::function<int()> update_global_variables;  // nonzero: a row cannot be refreshed
  std::function<void()> process_local_variable_display;
  std::function<void()> process_global_variable_display;
  std::function<void(int which)> record_global_display;
  // Undo of one instruction, as vshell::undo answers: 0 undone, 1 nothing undone (after error
  // 121), 2 undone and then a user break was seen.
  std::function<int()> undo;
  // The C menu, for a key the C-mode loop does not serve itself.
  std::function<void(int key)> menu;
  // The prompt of the undo count and the option prompts: true with the text typed, false
  // when the prompt was cancelled.
  std::function<bool(int field, std::string& text)> prompt;
  // The command recorder: one line "%-6s %-30s ; %s".
  std::function<void(const std::string& mnemonic, const std::string& operand, const std::string& comment)>
      record_command;
  // Runs the open command file with the C command tables.
  std::function<void()> run_command_file;
  // Puts the C screen up (true) or takes it down (false).
  std::function<void(bool)> show_c_screen;
  // The assembly screen's cycle counter field.
  std::function<void(const std::string&)> cycle_field;
  // An option menu item's new text (C menu panel).
  std::function<void(int item, const std::string& text)> option_item;
  // "om" set the assembly option menu's retain flag too.
  std::function<void(bool)> retain_option_menu;
  // The shell's go qualification option (off when unset).
  std::function<bool()> go_qualification;
  // A C menu choice the shell's assembly menu also has, given as the assembly menu's choice
  // (menu, item, sub-item, sub-sub-item) and the pull-down code (-1: a pull-down closes).
  // The processor's answer (1 close, 2 keep open, else go on); 1 when unset.
  std::function<int(int menu, int item, int sub, int subsub, int code)> assembly_menu_choice;
  // The variable windows' menu choices: Display 4 and 5, Modify 1 and 2 (menu, item).
  std::function<int(int menu, int item)> variable_menu_choice;
};

// The C layer's record. It works on the shell it was made for; a fresh one per test.
struct c_session {
  explicit c_session(vshell::shell& s, screenkit::Screen* screen = nullptr, screenkit::Panel* cp = nullptr);
  ~c_session();
  c_session(const c_session&) = delete;
  c_session& operator=(const c_session&) = delete;

  vshell::shell& sh;
  vsim::machine& m;
  screenkit::Screen* screen;
  screenkit::Panel* cp_panel;
  screenkit::Panel* var_panel = nullptr;  // the list definitions of the variable windows
  // The last text put into each field of the C screen panel (also without a panel).
  std::map<int, std::string> field_text;

  c_options options;
  run_control_state run;
  source_window_state source;
  c_session_hooks hooks;
  // The variable windows and their evaluator.
  vcdebug::c_evaluator ev;
  var_state vars;
};

// Shows a text in a field of the C screen panel.
void put_cp_field(c_session& c, int field, const std::string& text);

// Puts a field of the C screen panel up on the screen, or takes it down.
void show_cp_field(c_session& c, int field, bool shown);

// A message box with a key wait.
void message_and_wait(c_session& c, const std::string& text);

// Keys: a running program's poll, a waiting key (kit code) or vsim::no_key; ESC for ESC or
// Ctrl-C and, once no key can come any more (vsim::keys_ended), always ESC, so every run that
// polls here ends headless. And one key, waiting for it.
int poll_c_key(c_session& c);
int read_c_key(c_session& c);

// The source file name of a file number, "?" for a number past the table.
std::string source_name(const c_session& c, std::uint32_t file_number);

// The current function, also where the symbol lookups of the evaluator find it.
void set_current_function(c_session& c, const vshell::function_record* f);

}  // namespace cdebug
