// The menu forms of the loading, bank, limit, undo, reset and display commands, over their command-file forms.
#include "simulator/shell/menu_forms.h"

#include <unistd.h>

#include "screenkit/file_select.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/host.h"
#include "simulator/shell/display_commands.h"
#include "simulator/shell/display_windows.h"
#include "simulator/shell/load_commands.h"
#include "simulator/shell/menu_dialogs.h"
#include "simulator/shell/option_commands.h"
#include "simulator/shell/periphery_commands.h"
#include "simulator/shell/recorder.h"
#include "simulator/shell/resets.h"
#include "simulator/shell/shell.h"
#include "simulator/shell/undo.h"

namespace vshell {

namespace {

// Serves the menu side of commands that also have a command-file form. Functions gather operands
// from a dialog, a file box or their arguments and then take one of two paths: while commands are
// being recorded they write the mnemonic and operand text through record_command, otherwise they
// carry the command out. Most dialogs join their trimmed fields into one operand line, pass it to
// the command-file function through run_with_operands, and open again until that returns 0 or the
// user leaves. The integer results steer the menu: 2 keeps the pull-down open, 1 closes the menu,
// 0 goes on.
std::string trimmed(std::string t) {
  // For empty or all-blank text find_first_not_of returns npos; taking the minimum with the size
  // turns that into "erase everything".
  t.erase(0, std::min(t.find_first_not_of(" \t"), t.size()));
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
  return t;
}

bool recording(const shell& s) { return s.m.flags.record_commands_flag != 0; }

void wait_message(shell& s, const std::string& text) {
  vsim::display_message(s.m, text);
  vsim::press_any_key_to_continue(s.m);
  vsim::remove_message(s.m);
}

// The file-select box over a pattern; false when left without a choice.
bool choose_file(shell& s, const char* pattern, std::string& path) {
  // Without a screen there is nothing to choose from, which counts as leaving the box; path is
  // then untouched.
  if (!s.ui.screen) return false;
  screenkit::FileSelect box;
  box.pattern = pattern;
  if (screenkit::file_select(*s.ui.screen, box) != screenkit::Pick::chosen) return false;
  path = box.chosen;
  return true;
}

}  // namespace

int read_code_file_menu(shell& s, int type) {
  // Set before the file box opens, so the full redraw is asked for even when the user leaves
  // without a choice.
  s.m.flags.update_entire_screen_flag = 1;
  const char* pattern = type == 0 ? "*.hex" : type == 2 ? "*.tsk" : "*.s??";
  if (type == code_s_records_any) {
    if (s.m.target.file_type == 1) pattern = "*.s19";
    else if (s.m.target.file_type == 3) pattern = "*.s28";
    else if (s.m.target.file_type == 4) pattern = "*.s37";
  }
  std::string path;
  if (!choose_file(s, pattern, path)) return 1;
  // Recording comes before the access test, so a name can be recorded without the file being
  // readable at that moment.
  if (recording(s)) {
    // Both tables are indexed by type: 0 gives fci, 2 gives fce, 5 gives fcm. The empty strings
    // only hold places 1, 3 and 4, so a new type needs an entry in both tables.
    static constexpr const char* mnemonics[] = {"fci", "", "fce", "", "", "fcm"};
    static constexpr const char* comments[] = {"Read Intel Hex File", "", "Read Executable File", "", "",
                                               "Read Motorola S File"};
    record_command(s, mnemonics[type], path, comments[type]);
    return 0;
  }
  if (::access(path.c_str(), R_OK) != 0) {
    wait_message(s, "Can't Find File : " + path);
    // 2 keeps the pull-down open, so another file can be picked at once.
    return 2;
  }
  // The companion files are loaded only after the code itself was read; a failed read returns 1
  // and skips them.
  if (!rd_code(s, path, type, true, true)) return 1;
  load_companion_files(s, true);
  return 0;
}

int read_symbol_file_menu(shell& s) {
  std::string path;
  if (!choose_file(s, "*.sym", path)) return 1;
  if (recording(s)) {
    record_command(s, "fs", path, "Read Symbol File");
    return 0;
  }
  if (::access(path.c_str(), R_OK) != 0) {
    wait_message(s, "Can't Find File : " + path);
    return 2;
  }
  return rd_symbols(s, path, true, true) ? 0 : 1;
}

int select_bank_switching_dialog(shell& s) {
  // bank_reg_name is an index into reg_table, and one letter is enough because
  // select_bank_switching compares only the first. Index 0 with the address " 8000 " gives the
  // operands "A, 8000".
  const std::string reg = std::string(vsim::reg_table[static_cast<std::size_t>(s.ui.bank_reg_name)].name.substr(0, 1));
  std::vector<dialog_field> f{{"Bank Switch Address", "", 10, {}, false}};
  // The fields live outside the loop, so after a refused entry the dialog opens on the same fields
  // again instead of on fresh ones.
  while (run_dialog(s.ui, "Bank Switch Register " + reg, f) == dialog_end::accepted) {
    if (recording(s)) {
      record_command(s, "ssb", reg + ", " + trimmed(f[0].value), "Set Bank Switch Register and Address");
      return 0;
    }
    if (run_with_operands(s, select_bank_switching, reg + ", " + trimmed(f[0].value)) != 0) continue;
    return 0;
  }
  return 1;
}

int select_bank_address_dialog(shell& s) {
  std::vector<dialog_field> f{{"Bank Number", "", 6, {}, false},
                              {"Start Address", "", 10, {}, false},
                              {"End Address", "", 10, {}, false},
                              {"Initial Bank", " No", 4, {" No", " Yes"}, false}};
  while (run_dialog(s.ui, "Bank Definition", f) == dialog_end::accepted) {
    // The choices are stored with a leading blank, " No" and " Yes", so the deciding letter is at
    // index 1; the size test covers a shorter value.
    const bool initial = f[3].value.size() > 1 && f[3].value[1] == 'Y';
    // Bank 3 from 8000 to BFFF with " Yes" becomes "3, 8000, BFFF, Initial"; select_bank_address
    // recognises the last word by its first four letters.
    const std::string operands = trimmed(f[0].value) + ", " + trimmed(f[1].value) + ", " + trimmed(f[2].value) +
                                 (initial ? ", Initial" : "");
    if (recording(s)) {
      record_command(s, "ssl", operands,
                     initial ? "Set Bank Number, Start/End, Initial Flag" : "Set Bank Number, Start/End Address");
      return 0;
    }
    // A bank defined arms the initial-bank check (select_bank_address). A dialog left with
    // ESC arms nothing, so the pull-down can always be closed.
    if (run_with_operands(s, select_bank_address, operands) != 0) continue;
    return 0;
  }
  return 1;
}

int clear_bank_switching_menu(shell& s) {
  if (recording(s)) {
    record_command(s, "cs", "", "Clear Bank Switching");
    return 0;
  }
  return clear_bank_switching(s);
}

int modify_stack_limits_dialog(shell& s) {
  std::vector<dialog_field> f{{"Low Address", "", 10, {}, false}, {"High Address", "", 10, {}, false}};
  while (run_dialog(s.ui, "Modify Stack Limits", f) == dialog_end::accepted) {
    const std::string operands = trimmed(f[0].value) + ", " + trimmed(f[1].value);
    if (recording(s)) {
      // The recorded line names the space as a third operand, while the direct call below leaves
      // it to address_range to supply one.
      record_command(s, "mk", operands + ", Program", "Modify Stack Limits");
      return 0;
    }
    if (run_with_operands(s, modify_stack_limits, operands) != 0) continue;
    return 0;
  }
  // Leaving returns 0, unlike the bank dialogs with their 1, so the menu goes on instead of
  // closing.
  return 0;
}

int display_limits_menu(shell& s, bool stack) {
  if (recording(s)) {
    record_command(s, stack ? "ds" : "dp", "", stack ? "Display Stack Limits" : "Display Port I/O Limits");
    return 0;
  }
  return stack ? display_stack_limits(s) : display_io_limits(s);
}

int display_trace_menu(shell& s) {
  if (recording(s)) {
    record_command(s, "de", "", "Display Execution Trace File");
    return 0;
  }
  return display_trace_file(s);
}

int display_banks_menu(shell& s) {
  if (recording(s)) {
    record_command(s, "dl", "", "Display Location of Banks");
    return 0;
  }
  return display_bank_locations(s);
}

int display_c_screen_menu(shell& s) {
  if (recording(s)) {
    record_command(s, "dc", "", "Display C Screen");
    return 0;
  }
  return display_c_screen(s);
}

int undo_instructions_menu(shell& s, int count) {
  const std::string n = std::to_string(count);
  if (recording(s)) {
    // Recorded as one command carrying the count, not as count separate commands.
    record_command(s, "undo", n, "Undo " + n + (count == 1 ? " Instruction" : " Instructions"));
    return 0;
  }
  // A failing undo ends the loop, but the result stays 0, so the menu behaves the same however
  // many steps were undone.
  for (int i = 0; i < count; ++i)
    if (undo(s) != 0) break;
  return 0;
}

int undo_number_dialog(shell& s) {
  std::vector<dialog_field> f{{"Number of Instructions", "", 8, {}, false}};
  while (run_dialog(s.ui, "Undo Instructions", f) == dialog_end::accepted) {
    const std::string typed = trimmed(f[0].value);
    if (recording(s)) {
      record_command(s, "undo", typed, "Undo " + typed + " Instructions");
      return 0;
    }
    // stc leaves the parsed decimal number in evaluator.stc_result; a non-zero return means it was
    // not accepted, and the dialog opens again. The recorded form above keeps the typed text
    // unparsed.
    if (stc(s.evaluator, typed, stc_flags::decimal) != 0) continue;
    for (std::uint32_t i = 0; i < s.evaluator.stc_result; ++i)
      if (undo(s) != 0) break;
    return 0;
  }
  return 0;
}

int undo_count_dialog(shell& s) {
  // Setting the count needs a loaded code file. Recording is exempt because it only writes the
  // line.
  if (s.files.code_filename.empty() && !recording(s)) {
    vsim::error(s.m, 324);
    return 1;
  }
  std::vector<dialog_field> f{{"Undo Instruction Count", "0", 10, {}, false}};
  while (run_dialog(s.ui, "Set Undo Instruction Count", f) == dialog_end::accepted) {
    if (recording(s)) {
      record_command(s, "us", trimmed(f[0].value), "Set Undo Instruction Count");
      return 0;
    }
    if (run_with_operands(s, undo_instruction_count, trimmed(f[0].value)) != 0) continue;
    return 0;
  }
  return 0;
}

int reset_processor_menu(shell& s) {
  if (recording(s)) {
    record_command(s, "er", "", "Reset Processor");
    return 0;
  }
  // The menu's reset: traps, cycle counter and processor; the trace goes off with its file.
  if (s.m.sim_state.trace_on) set_trace_off(s);
  init_traps(s);
  s.m.sim_state.cycles = 0;
  reset_processor(s);
  // Both flags are raised last, after the new state is in place, to have the interrupt display and
  // the whole screen redrawn.
  s.m.flags.update_interrupts = 1;
  s.m.flags.update_entire_screen_flag = 1;
  return 0;
}

}  // namespace vshell
