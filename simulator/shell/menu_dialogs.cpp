// The menu forms of the commands: each asks its operands in a dialog, or records its line while recording.
#include "simulator/shell/menu_dialogs.h"

#include <cstdio>

#include "screenkit/file_select.h"
#include "simulator/machine/access.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/ports.h"
#include "simulator/shell/memory_commands.h"
#include "simulator/shell/memory_spaces.h"
#include "simulator/shell/run_commands.h"
#include "simulator/shell/recorder.h"
#include "simulator/shell/resets.h"
#include "simulator/shell/shell.h"
#include "simulator/shell/undo.h"

namespace vshell {

namespace {

// Flags handed to the evaluator: addresses, ports, and register, memory and fill values are read
// with the hexadecimal flag, pass counts, cycle counts and delays with the decimal one.
constexpr int hex = stc_flags::hexadecimal;
constexpr int dec = stc_flags::decimal;
constexpr int err_illegal_register = 147;
constexpr int err_number_too_large = 102;

std::string trimmed(std::string t) {
  // An all-blank text makes find_first_not_of return npos; capped at the size, the erase takes the
  // whole text and the result is empty.
  t.erase(0, std::min(t.find_first_not_of(" \t"), t.size()));
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
  return t;
}

bool recording(const shell& s) { return s.m.flags.record_commands_flag != 0; }

// Evaluates an address; false after its message (an evaluation error or 332).
bool eval_address(shell& s, const std::string& text, std::uint32_t& value) {
  if (stc(s.evaluator, text, hex) != 0) return false;
  value = s.evaluator.stc_result;
  // The size check comes after `value` is assigned, so a rejected address is still left in it;
  // callers use the value only when the result is true.
  if (vsim::check_address_size(s.m, value)) {
    vsim::error332(s.m, value);
    return false;
  }
  return true;
}

// Sets no limit on the result, unlike eval_address. A caller whose operand has a range checks it
// afterwards, as fill_memory_dialog does for a byte and redirect_output for a port.
bool eval(shell& s, const std::string& text, int flags, std::uint32_t& value) {
  if (stc(s.evaluator, text, flags) != 0) return false;
  value = s.evaluator.stc_result;
  return true;
}

// "ALL" in capitals, then the end, a blank or ';'.
bool is_all(const std::string& text) {
  // The cap on the position matters here: substr throws when it starts at npos, which is what an
  // empty or all-blank text would give it.
  const std::string t = text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
  return t.starts_with("ALL") && (t.size() == 3 || t[3] == ' ' || t[3] == ';');
}

// A failed set or clear: its message; true when the dialog should ask again.
bool report(shell& s, break_result r) {
  if (r == break_result::done) return false;
  // The values of break_result double as message numbers, so the cast alone picks the message.
  vsim::error(s.m, static_cast<int>(r));
  return true;
}

std::uint8_t bit(std::uint8_t v) { return v ? 1 : 0; }

}  // namespace

// The other set forms follow this pattern. The fields live outside the loop, so `continue` shows
// the form again with what they hold, and dismissing it leaves the breakpoint tables alone. While
// recording, the operands are written as trimmed text and nothing is evaluated or set, so a bad
// expression is not noticed at this point.
int set_prog_break_dialog(shell& s) {
  std::vector<dialog_field> f{{"Address", "", 10, {}, false}, {"Pass Count", "0", 10, {}, false}};
  while (run_dialog(s.ui, "Set Program Breakpoint", f) == dialog_end::accepted) {
    if (recording(s)) {
      record_command(s, "sb", trimmed(f[0].value) + ", " + trimmed(f[1].value) + ", Program",
                     "Set Program Breakpoint");
      return 0;
    }
    std::uint32_t address = 0, pass = 0;
    // The operands are evaluated in order and the first failure stops the rest, so a bad address
    // is reported without the pass count being looked at.
    if (!eval_address(s, f[0].value, address) || !eval(s, f[1].value, dec, pass)) continue;
    const break_result r = set_prog_break_entry(s.m, s.breaks, address, pass, program_space);
    // Runs before the result is examined, so the hooks are installed again even when the set was
    // refused.
    install_breakpoint_hooks(s.m, s.breaks);
    // A full table skips report, which would ask again, and falls through to the return; other
    // refusals go back to the form.
    if (r == break_result::table_full) vsim::error(s.m, static_cast<int>(r));
    else if (report(s, r)) continue;
    return 0;
  }
  return 0;
}

int set_mem_break_dialog(shell& s) {
  std::vector<dialog_field> f{{"Address", "", 10, {}, false},
                              {"Value (none: on change)", "", 10, {}, false},
                              {"Size", "Byte", 6, {"Byte", "Word", "Long"}, false}};
  while (run_dialog(s.ui, "Set Memory Value Breakpoint", f) == dialog_end::accepted) {
    if (recording(s)) {
      // An empty value field keeps its place between the commas: address 200 with no value and
      // size Byte is recorded as "200, , Byte, Program".
      record_command(s, "sm",
                     trimmed(f[0].value) + ", " + trimmed(f[1].value) + ", " + trimmed(f[2].value) + ", Program",
                     "Set Memory Value Breakpoint");
      return 0;
    }
    std::uint32_t address = 0, value = 0;
    if (!eval_address(s, f[0].value, address)) continue;
    // Stays unset when the value field is blank, which is how the entry is told to break on a
    // change. A typed 0 is different: it sets `wanted` to 0.
    std::optional<std::uint32_t> wanted;
    if (!trimmed(f[1].value).empty()) {
      if (!eval(s, f[1].value, hex, value)) continue;
      wanted = value;
    }
    // The first letter of the trimmed size decides, in capitals: 'W' is a word, 'L' a long word,
    // and anything else, an empty field included, a byte.
    const char c = trimmed(f[2].value).empty() ? 'B' : trimmed(f[2].value)[0];
    const mem_break_size size = c == 'W' ? mem_break_size::word : c == 'L' ? mem_break_size::long_word : mem_break_size::byte;
    const break_result r = set_mem_break_entry(s.m, s.breaks, address, wanted, size, program_space);
    install_breakpoint_hooks(s.m, s.breaks);
    // A full memory table ends the form with 1, as a full register table does below; the program
    // and cycle forms return 0 after their message.
    if (r == break_result::memory_table_full) return vsim::error(s.m, static_cast<int>(r)), 1;
    if (report(s, r)) continue;
    return 0;
  }
  return 0;
}

int set_reg_break_dialog(shell& s) {
  std::vector<dialog_field> f{{"Register", "", 4, {}, false}, {"Value", "", 10, {}, false}};
  while (run_dialog(s.ui, "Set Register Breakpoint", f) == dialog_end::accepted) {
    if (recording(s)) {
      record_command(s, "sr", trimmed(f[0].value) + ", " + trimmed(f[1].value), "Set Register Value Breakpoint");
      return 0;
    }
    // A negative number means the name is no register. This is settled before the value is
    // evaluated, and the message carries the trimmed name.
    const int reg = vsim::reg_lookup(trimmed(f[0].value));
    if (reg < 0) {
      vsim::error(s.m, err_illegal_register, trimmed(f[0].value));
      continue;
    }
    std::uint32_t value = 0;
    if (!eval(s, f[1].value, hex, value)) continue;
    const break_result r = set_reg_break_entry(s.m, s.breaks, reg, value);
    install_breakpoint_hooks(s.m, s.breaks);
    if (r == break_result::register_table_full) return vsim::error(s.m, static_cast<int>(r)), 1;
    if (report(s, r)) continue;
    return 0;
  }
  return 0;
}

int set_cycles_break_dialog(shell& s) {
  std::vector<dialog_field> f{{"Cycle Count", "", 12, {}, false}};
  while (run_dialog(s.ui, "Set Cycle Counter Breakpoint", f) == dialog_end::accepted) {
    if (recording(s)) {
      record_command(s, "sy", trimmed(f[0].value), "Set Cycle Counter Breakpoint");
      return 0;
    }
    std::uint32_t count = 0;
    if (!eval(s, f[0].value, dec, count)) continue;
    const break_result r = set_cycles_break_entry(s.m, s.breaks, count);
    install_breakpoint_hooks(s.m, s.breaks);
    // Every refusal ends this form after its message; only a count that fails to evaluate brings
    // it back.
    if (r != break_result::done) vsim::error(s.m, static_cast<int>(r));
    return 0;
  }
  return 0;
}

namespace {

// The clear dialogs: one field preset "ALL"; fn clears one entry from the text.
template <typename ClearOne, typename ClearAll>
int clear_dialog(shell& s, const char* title, const char* prompt, const char* mnemonic, const char* comment,
                 ClearOne clear_one, ClearAll clear_all) {
  std::vector<dialog_field> f{{prompt, "ALL", 10, {}, false}};
  while (run_dialog(s.ui, title, f) == dialog_end::accepted) {
    if (recording(s)) {
      record_command(s, mnemonic, trimmed(f[0].value), comment);
      return 0;
    }
    // "ALL" is tested first so that it does not reach clear_one, which would take it for an
    // expression or a register name. "ALLX" or "all" fails the test and is handled as a single
    // entry.
    if (is_all(f[0].value)) {
      clear_all();
    } else if (!clear_one(f[0].value)) {
      continue;
    }
    // Reached only when the clear went through: a failed clear_one has already returned to the
    // form, so the hooks stay as they were.
    install_breakpoint_hooks(s.m, s.breaks);
    return 0;
  }
  return 0;
}

}  // namespace

int clear_prog_break_dialog(shell& s) {
  return clear_dialog(
      s, "Clear Program Breakpoint", "Address", "cb", "Clear Program Breakpoint",
      [&](const std::string& t) {
        std::uint32_t a = 0;
        // report answers true on failure, so it is negated to give clear_dialog true for a cleared
        // entry. The && keeps the clear from running on an address that did not evaluate.
        return eval_address(s, t, a) && !report(s, clear_prog_break_entry(s.m, s.breaks, a));
      },
      [&] { clear_all_prog_break(s.m, s.breaks); });
}

int clear_mem_break_dialog(shell& s) {
  return clear_dialog(
      s, "Clear Memory Breakpoint", "Address", "cm", "Clear Memory Breakpoint",
      [&](const std::string& t) {
        std::uint32_t a = 0;
        return eval_address(s, t, a) && !report(s, clear_mem_break_entry(s.m, s.breaks, a));
      },
      [&] { clear_all_mem_break(s.m, s.breaks); });
}

int clear_reg_break_dialog(shell& s) {
  return clear_dialog(
      s, "Clear Register Breakpoint", "Register", "cr", "Clear Register Breakpoint",
      [&](const std::string& t) {
        const int reg = vsim::reg_lookup(trimmed(t));
        // The comma operator shows the message and then yields false, which makes clear_dialog ask
        // again.
        if (reg < 0) return vsim::error(s.m, err_illegal_register, trimmed(t)), false;
        return !report(s, clear_reg_break_entry(s.m, s.breaks, reg));
      },
      [&] { clear_all_reg_break(s.m, s.breaks); });
}

int clear_cycles_break_dialog(shell& s) {
  return clear_dialog(
      s, "Clear Cycle Counter Breakpoint", "Cycle Count", "cy", "Clear Cycle Counter Breakpoint",
      [&](const std::string& t) {
        std::uint32_t c = 0;
        // The count goes through eval and not eval_address, since a cycle count is no address and
        // must not be held to the address size.
        return eval(s, t, dec, c) && !report(s, clear_cycles_break_entry(s.m, s.breaks, c));
      },
      [&] { clear_all_cycles_break(s.m, s.breaks); });
}

int display_breaks(shell& s, int table) {
  static constexpr const char* mnemonics[] = {"", "db", "dm", "dr", "dy"};
  static constexpr const char* comments[] = {"", "Display Program Breakpoints", "Display Memory Breakpoints",
                                             "Display Register Breakpoints", "Display Machine Cycle Breakpoints"};
  // Guards the two arrays, whose entry 0 is a filler so that the table number can index them
  // directly. It also leaves 4 as the one value that reaches the default case below.
  if (table < 1 || table > 4) return 0;
  if (recording(s)) {
    record_command(s, mnemonics[table], "", comments[table]);
    return 0;
  }
  switch (table) {
    case 1: show_list(s, "Program Breakpoints", prog_break_lines(s.m, s.breaks)); break;
    case 2: show_list(s, "Memory Value Breakpoints", mem_break_lines(s.breaks)); break;
    case 3: show_list(s, "Register Breakpoints", reg_break_lines(s.breaks)); break;
    default: show_list(s, "Cycle Breakpoints", cycles_break_lines(s.breaks)); break;
  }
  return 0;
}

int modify_program_counter_dialog(shell& s) {
  std::vector<dialog_field> f{{"Program Counter", "", 10, {}, false}};
  while (run_dialog(s.ui, "Modify Program Counter", f) == dialog_end::accepted) {
    if (recording(s)) {
      record_command(s, "mp", trimmed(f[0].value), "Modify Program Counter");
      return 0;
    }
    std::uint32_t a = 0;
    if (!eval_address(s, f[0].value, a)) continue;
    // The mask keeps the program counter to 16 bits whatever the address check lets through: 1C000
    // would be stored as C000.
    vsim::st_pc(s.m, a & 0xFFFF);
    s.m.flags.update_code = 1;
    return 0;
  }
  return 0;
}

int set_screen_update_address_dialog(shell& s) {
  std::vector<dialog_field> f{{"Screen Update Address", "", 10, {}, false}};
  while (run_dialog(s.ui, "Set Screen Update Address", f) == dialog_end::accepted) {
    if (recording(s)) {
      record_command(s, "sa", trimmed(f[0].value), "Set Screen Update Address");
      return 0;
    }
    std::uint32_t a = 0;
    if (!eval_address(s, f[0].value, a)) continue;
    // The address and its valid flag are set together. Clearing resets only the flag, so the old
    // address stays stored behind a flag of 0.
    s.m.flags.screen_update_address = a;
    s.m.flags.screen_update_address_valid = 1;
    return 0;
  }
  return 0;
}

int clear_screen_update_address_menu(shell& s) {
  if (recording(s)) record_command(s, "ca", "", "Clear Screen Update Address");
  else s.m.flags.screen_update_address_valid = 0;
  return 0;
}

int fill_memory_dialog(shell& s) {
  std::vector<dialog_field> f{{"Start Address", "", 10, {}, false},
                              {"End Address", "", 10, {}, false},
                              {"Value", "", 10, {}, false}};
  while (run_dialog(s.ui, "Fill Memory", f) == dialog_end::accepted) {
    if (recording(s)) {
      record_command(s, "mf",
                     trimmed(f[0].value) + ", " + trimmed(f[1].value) + ", " + trimmed(f[2].value) + ", Program",
                     "Fill Memory");
      return 0;
    }
    std::uint32_t start = 0, end = 0, value = 0;
    if (!eval_address(s, f[0].value, start) || !eval_address(s, f[1].value, end) || !eval(s, f[2].value, hex, value))
      continue;
    // A fill writes single bytes, so FF is the largest value accepted; 100 gives the message and
    // the form again, before any memory is changed.
    if (value > 0xFF) {
      vsim::error(s.m, err_number_too_large);
      continue;
    }
    // A reversed range is accepted: 2FF to 200 fills 200 to 2FF.
    if (start > end) std::swap(start, end);
    // The end is tested after the store, so both ends are filled and equal addresses write one
    // byte. A loop condition of a <= end would not stop if `end` were the largest 32-bit value,
    // because the increment would wrap to 0.
    for (std::uint32_t a = start;; ++a) {
      vsim::st_byte(s.m, a, value);
      if (a == end) break;
    }
    s.m.flags.update_hex_window = 1;
    return 0;
  }
  return 0;
}

int set_interrupt_delay_dialog(shell& s) {
  // Only 2 means NMI here; other values are taken as IRQ. The name serves the title, the recorded
  // operand and the recorded comment alike.
  const std::string name = s.options.int_chosen == 2 ? "NMI" : "IRQ";
  std::vector<dialog_field> f{{"Delay in Cycles", "", 12, {}, false}};
  while (run_dialog(s.ui, "Set " + name + " Interrupt Delay", f) == dialog_end::accepted) {
    if (recording(s)) {
      record_command(s, "si", name + ", " + trimmed(f[0].value), "Set " + name + " Interrupt Delay");
      return 0;
    }
    std::uint32_t delay = 0;
    if (!eval(s, f[0].value, dec, delay)) continue;
    vsim::processor_state& p = s.m.p_state;
    // The delay is stored with the current cycle count as its stamp, so that it runs from this
    // moment and not from an earlier setting. The other interrupt's pair is left alone.
    if (s.options.int_chosen == 2) p.nmi_delay = delay, p.nmi_stamp = s.m.sim_state.cycles;
    else p.irq_delay = delay, p.irq_stamp = s.m.sim_state.cycles;
    return 0;
  }
  return 0;
}

int clear_interrupt_delay_menu(shell& s) {
  const std::string name = s.options.int_chosen == 2 ? "NMI" : "IRQ";
  if (recording(s)) {
    record_command(s, "ci", name, "Clear " + name + " Interrupt Delay");
    return 0;
  }
  // Only the delay is set to 0; the stamp stays, since set_interrupt_delay_dialog writes a new one
  // with each new delay. A choice other than 1 or 2 changes nothing and returns 1.
  if (s.options.int_chosen == 2) s.m.p_state.nmi_delay = 0;
  else if (s.options.int_chosen == 1) s.m.p_state.irq_delay = 0;
  else return 1;
  return 0;
}

int clear_cycle_counter_menu(shell& s) {
  if (recording(s)) {
    record_command(s, "cz", "", "Zero Cycle Counter");
    return 0;
  }
  // The stamps keep the time still to run: the next interrupt comes when it was due.
  vsim::processor_state& p = s.m.p_state;
  // Both stamps must be shifted before the counter is zeroed, as afterwards there would be nothing
  // left to subtract. With the counter at 1000 and a stamp of 900, 100 cycles have passed; the
  // stamp becomes -100, and 0 minus -100 is still 100.
  p.irq_stamp -= s.m.sim_state.cycles;
  p.nmi_stamp -= s.m.sim_state.cycles;
  s.m.sim_state.cycles = 0;
  s.m.flags.update_cycles_flag = 1;
  return 0;
}

int change_chip_menu(shell& s, int row) {
  // Keeps the row inside the four chips offered; any other row is ignored and still returns 0.
  if (row < 0 || row >= 4) return 0;
  const vsim::chip_entry& chip = vsim::chip_tbl[static_cast<std::size_t>(row)];
  if (recording(s)) {
    record_command(s, "sc", std::string(chip.name), "Select " + std::string(chip.name) + " Chip");
    return 0;
  }
  change_chip(s, chip.code);
  // The register list's position is reset together with the chip, so that a place from the
  // previous chip's list is not carried over.
  s.ui.register_list = {0, register_list_headings};
  s.m.flags.update_flags = 1;
  return 0;
}

int read_port_input_file(shell& s) {
  // The file box needs a screen to draw on, so without one the command ends with 1 before anything
  // is asked.
  if (!s.ui.screen) return 1;
  screenkit::FileSelect box;
  box.pattern = "*.in";
  // The file is picked once, ahead of the loop: a bad port brings back only the port form, with
  // the same file still chosen. Leaving either the box or the form returns 1.
  if (screenkit::file_select(*s.ui.screen, box) != screenkit::Pick::chosen) return 1;
  std::vector<dialog_field> f{{"Port Address", "", 10, {}, false},
                              {"File Type", "ASCII", 8, {"ASCII", "Binary"}, false}};
  while (run_dialog(s.ui, "Port Input File", f) == dialog_end::accepted) {
    if (recording(s)) {
      record_command(s, "fi", box.chosen + ", " + trimmed(f[0].value) + ", " + trimmed(f[1].value),
                     "Assign Input Port File");
      return 0;
    }
    std::uint32_t port = 0;
    if (!eval(s, f[0].value, hex, port)) continue;
    // Only a type beginning with a capital 'B' makes the file binary; anything else is assigned as
    // ASCII. A non-zero result asks again.
    if (vsim::assign_port_input(s.m, s.ports, port, box.chosen, trimmed(f[1].value).starts_with('B')) != 0) continue;
    return 0;
  }
  return 1;
}

int redirect_output(shell& s) {
  std::vector<dialog_field> f{{"Port Address", "", 10, {}, false}, {"Output File", "", 40, {}, false}};
  while (run_dialog(s.ui, "Redirect Port Output", f) == dialog_end::accepted) {
    if (recording(s)) {
      record_command(s, "fo", trimmed(f[0].value) + ", " + trimmed(f[1].value), "Assign Output Port File");
      return 0;
    }
    std::uint32_t port = 0;
    if (!eval(s, f[0].value, hex, port)) continue;
    // eval does not limit its result, so the port is held to 16 bits here: FFFF passes, 10000
    // gives message 332 and the form again.
    if (port > 0xFFFF) {
      vsim::error332(s.m, port);
      continue;
    }
    if (vsim::assign_port_output(s.m, s.ports, port, trimmed(f[1].value)) != 0) continue;
    return 0;
  }
  return 1;
}

int redirect_input_dialog(shell& s) {
  std::vector<dialog_field> f{{"Port Address", "", 10, {}, false}};
  while (run_dialog(s.ui, "Port Input From Keyboard", f) == dialog_end::accepted) {
    const std::string typed = trimmed(f[0].value);
    if (recording(s)) {
      // Only the first word is recorded: "D012 x" becomes "D012". Without a blank, find gives npos
      // and substr keeps the whole text.
      record_command(s, "fk", typed.substr(0, typed.find(' ')), "Redirect Input from Keyboard");
      return 0;
    }
    std::uint32_t port = 0;
    if (!eval(s, typed, hex, port)) continue;
    if (vsim::redirect_port_input(s.m, s.ports, port) != 0) continue;
    return 0;
  }
  return 1;
}

// The order is tied to the item numbers of toggle_option and to option_table: item n is the text
// at index n - 1. A line added or moved in one place has to change in all three, or the menu would
// show one option and switch another.
std::vector<std::string> asm_option_texts(const shell& s) {
  const vsim::simulator_state& st = s.m.sim_state;
  const vsim::shared_flags& f = s.m.flags;
  return {
      st.step_subroutines ? "  Subroutine Step" : "  Subroutine Skip",
      st.trace_on ? "  Trace On" : "  Trace Off",
      st.show_labels ? "  Label Display On" : "  Label Display Off",
      f.update_execution_screen_flag ? "  Update Screen On" : "  Update Screen Off",
      f.record_commands_flag ? "  Record Commands On" : "  Record Commands Off",
      s.options.go_qualification ? "  Go Qualification On" : "  Go Qualification Off",
      st.branch_break ? "  Branch Breakpoint On" : "  Branch Breakpoint Off",
      s.options.retain_option_menu_flag ? "  Retain Option Menu Yes" : "  Retain Option Menu No",
  };
}

namespace {

// The words and comments one option records for its two states. on_comment is also the title of
// the form that asks for the state, and item 5's empty row only keeps the later items at their
// index.
struct option_words {
  const char* mnemonic;
  const char* on_word;
  const char* off_word;
  const char* on_comment;
  const char* off_comment;
};
// Items 1 to 8 of the Options pull-down (5 is the recorder's own).
constexpr option_words option_table[] = {
    {"os", "step", "skip", "Step Through Subroutines", "Skip Through Subroutines"},
    {"ot", "on", "off", "Execution Trace On", "Execution Trace Off"},
    {"ol", "on", "off", "Label Display On", "Label Display Off"},
    {"ou", "on", "off", "Screen Update On", "Screen Update Off"},
    {"", "", "", "", ""},
    {"og", "on", "off", "Go Qualification On", "Go Qualification Off"},
    {"ob", "on", "off", "Branch Breakpoint On", "Branch Breakpoint Off"},
    {"om", "yes", "no", "Retain Assembly Option Menu Yes", "Retain Assembly Option Menu No"},
};

}  // namespace

// An item takes one of three ways: the recorder's own switch, a recorded line that leaves the
// option itself unchanged, or the change of the live option. All three then refresh the menu texts
// and decide whether the menu stays open.
screenkit::MenuReply toggle_option(shell& s, int item) {
  if (item < 1 || item > 8) return screenkit::MenuReply::proceed;
  vsim::machine& m = s.m;
  const option_words& w = option_table[item - 1];
  // Must come before the recording test; otherwise choosing item 5 while recording would open a
  // form with the empty words of its table row instead of reaching the recorder.
  if (item == 5) {
    record_commands(s);
  } else if (recording(s)) {
    // The answer's third character decides ('n' of " On", 't' of " Step"); OM reads the second.
    std::vector<std::string> answers = item == 1 ? std::vector<std::string>{" Step", " Skip"}
                                       : item == 8 ? std::vector<std::string>{" Yes", " No"}
                                                   : std::vector<std::string>{" On", " Off"};
    std::vector<dialog_field> f{{"Record", answers[0], 6, answers, false}};
    if (run_dialog(s.ui, w.on_comment, f) == dialog_end::accepted) {
      // The answer is read untrimmed because the leading blank counts in the positions: " On" has
      // 'n' at index 2 and " Off" has 'f'. A trimmed "On" would have only two characters and be
      // recorded as off.
      const std::string& a = f[0].value;
      const bool on = item == 8 ? (a.size() > 1 && a[1] == 'Y') : (a.size() > 2 && a[2] == (item == 1 ? 't' : 'n'));
      record_command(s, w.mnemonic, on ? w.on_word : w.off_word, on ? w.on_comment : w.off_comment);
    }
  } else {
    switch (item) {
      case 1: m.sim_state.step_subroutines = bit(!m.sim_state.step_subroutines); m.flags.update_asm_status = 1; break;
      case 2:
        // Tracing goes through its two functions instead of a flipped flag, unlike the other
        // options here.
        if (m.sim_state.trace_on) set_trace_off(s);
        else set_trace_on(s);
        m.flags.update_asm_status = 1;
        break;
      case 3: m.sim_state.show_labels = bit(!m.sim_state.show_labels); m.flags.update_code = 1; break;
      case 4: m.flags.update_execution_screen_flag = bit(!m.flags.update_execution_screen_flag); break;
      case 6: s.options.go_qualification = !s.options.go_qualification; break;
      case 7: m.sim_state.branch_break = bit(!m.sim_state.branch_break); m.flags.update_asm_status = 1; break;
      case 8:
        s.options.retain_option_menu_flag = !s.options.retain_option_menu_flag;
        // The C option menu's flag is copied from the assembly one, not toggled by itself, so the
        // two agree after this even if they differed before.
        s.options.retain_c_option_menu_flag = s.options.retain_option_menu_flag;
        break;
      default: break;
    }
  }
  // Rebuilt after the change so that an open menu shows the new state. `preparing` may be null,
  // when there are no lines to replace, but assembly_menu itself must be set.
  if (s.ui.assembly_menu->preparing) s.ui.assembly_menu->preparing->lines = asm_option_texts(s);
  // Read after the toggle, so item 8 acts on the menu it was chosen from: turning retention on
  // keeps it open, turning it off lets it close.
  return s.options.retain_option_menu_flag ? screenkit::MenuReply::keep_open : screenkit::MenuReply::proceed;
}

}  // namespace vshell

namespace vshell {

// Lends the handler the command-file state for one call. The buffer, the position and the two
// flags are saved first and put back whatever the handler returns, so its own changes to these
// four do not last.
int run_with_operands(shell& s, int (*handler)(shell&), const std::string& operands) {
  command_file_state& c = s.cmd;
  const std::string buffer = std::move(c.buffer);
  const std::size_t pos = c.pos;
  const std::uint8_t in_file = s.m.flags.cmd_file;
  const std::uint8_t state = s.m.flags.cmd_state;
  // The newline ends the line as in a real command file: operands "0, FF" are read from "0, FF\n",
  // starting at position 0.
  c.buffer = operands + "\n";
  c.pos = 0;
  // Marks input as coming from a command file, so that the handler takes its operands from the
  // buffer just filled.
  s.m.flags.cmd_file = 1;
  const int result = handler(s);
  c.buffer = buffer;
  c.pos = pos;
  s.m.flags.cmd_file = in_file;
  s.m.flags.cmd_state = state;
  return result;
}

std::vector<std::string> trap_lines(const shell& s) {
  // Two heading lines come first, so trap row n stands at line n + 2. modify_trap_limits relies on
  // this when it turns a chosen line back into a row.
  std::vector<std::string> lines{"   Low Address    High Address        Memory Space          Attribute",
                                 std::string(72, '-')};
  for (const vsim::trap_limit_entry& t : s.m.traps.trap_limits) {
    if (t.trap_attribute == vsim::trap_undefined) {
      lines.push_back(std::string(53, ' ') + " Undefined ");
      continue;
    }
    char text[128];
    const std::string_view space = t.trap_space >= 2 && t.trap_space <= 10 ? vsim::memory_space_names[t.trap_space] : "";
    // Half the free width goes in front and the %-19s below pads the rest: "Program" gets (19 - 7)
    // / 2 = 6 blanks before it and 6 after. A name must not be longer than 19 characters, as the
    // unsigned subtraction would wrap.
    const std::string centred = std::string((19 - space.size()) / 2, ' ') + std::string(space);
    const std::string_view attr = t.trap_attribute < vsim::trap_attribute_names.size()
                                      ? vsim::trap_attribute_names[t.trap_attribute]
                                      : std::string_view{};
    std::snprintf(text, sizeof text, "       %04lx       %04lx   %-19s   %s", static_cast<unsigned long>(t.trap_low & 0xFFFF),
                  static_cast<unsigned long>(t.trap_high & 0xFFFF), centred.c_str(), std::string(attr).c_str());
    lines.push_back(text);
  }
  return lines;
}

int modify_trap_limits(shell& s) {
  const std::vector<std::string> attributes{"Read / Write", "Write Only", "Undefined"};
  // Recording asks for one range and writes it as typed; the trap table is neither listed nor
  // changed.
  if (recording(s)) {
    std::vector<dialog_field> f{{"Low Address", "", 10, {}, false},
                                {"High Address", "", 10, {}, false},
                                {"Attribute", "Read / Write", 12, attributes, false}};
    if (run_dialog(s.ui, "Set Memory Trap", f) == dialog_end::accepted)
      record_command(s, "mt", trimmed(f[0].value) + ", " + trimmed(f[1].value) + ", " + trimmed(f[2].value) + ", Program",
                     "Set Memory Trap");
    return 0;
  }
  list_place place{0, 2};
  while (true) {
    // Built anew on each pass so that the last edit shows. The texts and the panel must outlive
    // list_run, since the window holds only pointers to them.
    const std::vector<std::string> lines = trap_lines(s);
    screenkit::Panel p;
    p.name = "traps";
    screenkit::Field fld;
    fld.number = 1;
    fld.kind = screenkit::FieldKind::list;
    fld.frame = true;
    fld.row = 3, fld.col = 3, fld.width = 74, fld.height = 18;
    fld.attr = 0x1F, fld.edit_attr = 0x70;
    fld.title = "Memory Traps";
    p.fields.emplace(1, fld);
    screenkit::ListWindow w;
    w.lines = &lines;
    w.panel = &p;
    w.field = 1;
    w.first_line = 2;
    w.top = place.top;
    w.highlight = place.highlight;
    int chosen = -1;
    w.select = [&](screenkit::ListWindow&, int line) {
      // Subtracting the two headings gives the row index. The choice is only noted here; the list
      // closes and the editing follows below.
      chosen = line - 2;
      return screenkit::ListReply::close;
    };
    const int k = screenkit::list_run(*s.ui.screen, w);
    s.ui.screen->hide(p, 1);
    // Remembers where the list stood, so that it reopens at the row just edited.
    place = {w.top, w.highlight};
    // The one way out of the outer loop: a key other than Enter, or a line that is no trap row,
    // such as a heading, whose index would be negative.
    if (k != screenkit::key::enter || chosen < 0 || chosen >= vsim::trap_rows) return 0;
    // A reference into the machine's own table, so what is assigned below takes effect at once,
    // without a separate store.
    vsim::trap_limit_entry& row = s.m.traps.trap_limits[static_cast<std::size_t>(chosen)];
    char low[16] = "", high[16] = "";
    if (row.trap_attribute != vsim::trap_undefined) {
      std::snprintf(low, sizeof low, "%04lx", static_cast<unsigned long>(row.trap_low & 0xFFFF));
      std::snprintf(high, sizeof high, "%04lx", static_cast<unsigned long>(row.trap_high & 0xFFFF));
    }
    std::vector<dialog_field> f{{"Low Address (empty: clear)", low, 10, {}, false},
                                {"High Address", high, 10, {}, false},
                                {"Attribute", "Read / Write", 12, attributes, false}};
    while (run_dialog(s.ui, "Memory Trap " + std::to_string(chosen + 1), f) == dialog_end::accepted) {
      vsim::trap_table& t = s.m.traps;
      // Tested before the addresses are evaluated, so a row can be cleared whatever the other
      // fields hold.
      if (trimmed(f[0].value).empty() || trimmed(f[2].value) == "Undefined") {
        row = vsim::trap_limit_entry{};
        // The highest index in use drops by one when that very row is cleared, and not below 0.
        // With it at 4, clearing index 4 gives 3, while clearing index 2 leaves 4.
        if (t.max_trap_used == chosen && t.max_trap_used > 0) --t.max_trap_used;
        break;
      }
      std::uint32_t a = 0, b = 0;
      // Both addresses must evaluate before the row is touched, so a bad operand leaves the old
      // trap intact and asks again.
      if (!eval_address(s, f[0].value, a) || !eval_address(s, f[1].value, b)) continue;
      if (a > b) std::swap(a, b);
      // A new row traps the Program space, the one space of this target.
      row.trap_attribute = trimmed(f[2].value) == "Write Only" ? vsim::trap_write_only : vsim::trap_read_write;
      row.trap_space = program_space;
      row.trap_address_size = 4;
      row.trap_low = a;
      row.trap_high = b;
      // Raised only when the edited row lies above it, so that editing a lower row does not cut
      // off the ones behind.
      if (t.max_trap_used < chosen) t.max_trap_used = chosen;
      break;
    }
  }
}

int modify_io_limits_dialog(shell& s) {
  std::vector<dialog_field> f{{"Low Address", "", 10, {}, false}, {"High Address", "", 10, {}, false}};
  while (run_dialog(s.ui, "Modify Port I/O Limits", f) == dialog_end::accepted) {
    const std::string operands = trimmed(f[0].value) + ", " + trimmed(f[1].value);
    if (recording(s)) {
      record_command(s, "mi", operands + ", Program", "Modify Port I/O Limits");
      return 0;
    }
    // The limits are not evaluated here: the command-file form reads the same text and judges it,
    // and a non-zero result brings the form back. The space is left out, which means Program,
    // while the recorded line spells it out.
    if (run_with_operands(s, modify_io_limits, operands) != 0) continue;
    return 0;
  }
  return 0;
}

int display_disassembly_dialog(shell& s) {
  std::string code_name = s.files.code_filename;
  // The extension is cut only if no '/' follows the last dot, so a dot in a directory name is left
  // alone: "out/prog.obj" offers "out/prog.dis", while "dir.v2/prog" keeps its name and offers
  // "dir.v2/prog.dis".
  if (const auto dot = code_name.rfind('.'); dot != std::string::npos && code_name.find('/', dot) == std::string::npos)
    code_name.erase(dot);
  std::vector<dialog_field> f{{"Start Address", "", 10, {}, false},
                              {"End Address", "", 10, {}, false},
                              {"To a File", "No", 4, {"No", "Yes"}, false},
                              {"Form", " Labels", 9, {" Labels", " Disassembly"}, false},
                              {"File Name", code_name.empty() ? "" : code_name + ".dis", 40, {}, false}};
  while (run_dialog(s.ui, "Disassemble", f) == dialog_end::accepted) {
    const bool to_file = !f[2].value.empty() && (f[2].value[0] == 'Y' || f[2].value[0] == 'y');
    // The form's second character 'D' chooses the screen form.
    const bool screen_form = f[3].value.size() > 1 && f[3].value[1] == 'D';
    std::string name = trimmed(f[4].value);
    // The name ends at its first blank, so a file name containing blanks cannot be given here.
    name = name.substr(0, name.find(' '));
    const std::string range = trimmed(f[0].value) + ", " + trimmed(f[1].value);
    // The form and the file name are passed only for a file: "1000, 10FF, yes, Labels, prog.dis"
    // against "1000, 10FF, no". The same text is either recorded or run, so both give the command
    // the same operands.
    const std::string operands = to_file ? range + ", yes, " + (screen_form ? "Screen" : "Labels") + ", " + name
                                         : range + ", no";
    if (recording(s)) {
      record_command(s, "dd", operands, to_file ? "Disassemble to a File" : "Display Disassembly");
      return 0;
    }
    // The command's own form shows a screen listing.
    if (run_with_operands(s, display_disassembly, operands) != 0) continue;
    return 0;
  }
  return 0;
}

}  // namespace vshell
