// The assembly menu: its hooks (prepare, processor, exit) and the actions of its choices.
#include "simulator/shell/menus.h"

#include "screenkit/file_select.h"
#include "simulator/machine/errors.h"
#include "simulator/shell/display_windows.h"
#include "simulator/shell/menu_dialogs.h"
#include "simulator/shell/menu_forms.h"
#include "simulator/shell/periphery_commands.h"
#include "simulator/shell/memory_commands.h"
#include "simulator/shell/recorder.h"
#include "simulator/shell/shell.h"

namespace vshell {

namespace {

using screenkit::MenuReply;
namespace key = screenkit::key;

// Connects the assembly menu to the commands behind it. init_assembly_menu installs the hooks;
// asm_menu_prepare then adjusts a pull-down before it opens, and asm_menu_processor is called for
// a choice or a closing pull-down. The processor picks a function by bar entry, which in turn
// picks the action by item, and reply turns its integer into a MenuReply. The position is read
// from the shared menu state, where menu, item, sub and subsub count from 1 and 0 means nothing
// chosen at that level. assembly_menu_choice sends a choice made elsewhere down the same path by
// lending it that state.
constexpr int err_no_initial_bank = 251;

// A handler's result as the menu takes it: 2 keeps the pull-down open, 1 closes the menu.
MenuReply reply(int result) {
  // Results other than 1 and 2 mean proceed, so a handler that returns some other error number
  // does not close the menu.
  return result == 2 ? MenuReply::keep_open : result == 1 ? MenuReply::close_menu : MenuReply::proceed;
}

void wait_message(shell& s, const std::string& text) {
  vsim::display_message(s.m, text);
  vsim::press_any_key_to_continue(s.m);
  vsim::remove_message(s.m);
}

// The definitions under the current choice, to tell a choice that opens a pull-down.
const screenkit::MenuDef* chosen_def(const shell& s) {
  const screenkit::MenuState& st = s.ui.assembly_menu->state;
  const auto& entries = s.ui.menu->menu.entries;
  // The bar entries count from 1; 0 or a number past the end has no definition.
  if (st.menu < 1 || st.menu > static_cast<int>(entries.size())) return nullptr;
  const screenkit::MenuDef* d = &entries[static_cast<std::size_t>(st.menu - 1)];
  // Walks down one level per non-zero number and stops at the first 0. With menu 2, item 8, sub 1
  // and subsub 0 the result is entries[1].items[7].items[0].
  for (int n : {st.item, st.sub, st.subsub}) {
    if (n == 0) break;
    // A number past the items gives null, which asm_menu_processor treats like a choice without a
    // pull-down: the action runs.
    if (n > static_cast<int>(d->items.size())) return nullptr;
    d = &d->items[static_cast<std::size_t>(n - 1)];
  }
  return d;
}

int command_file_item(shell& s) {
  // Choosing a command file from within a running one also closes the running one, whereas the
  // recording case below only shows its message and recording stays on.
  if (s.m.flags.cmd_file) {
    wait_message(s, "Command Files Cannot Be Nested");
    close_command_file(s);
    return 1;
  }
  if (s.m.flags.record_commands_flag) {
    wait_message(s, "Nested Command Files Not Implemented");
    return 1;
  }
  screenkit::FileSelect box;
  box.pattern = "*.scf";
  // The screen is used without a null test here, so this item may only run while a screen exists.
  if (screenkit::file_select(*s.ui.screen, box) != screenkit::Pick::chosen) return 1;
  std::string refused;
  if (!open_command_file(s, box.chosen, &refused)) wait_message(s, cant_find_file(box.chosen, refused));
  // Every path returns 1, so the menu closes whether or not the file could be opened.
  return 1;
}

int text_file_item(shell& s) {
  screenkit::FileSelect box;
  box.pattern = "*.*";
  if (screenkit::file_select(*s.ui.screen, box) != screenkit::Pick::chosen) return 1;
  // Tested after the file box, because the recorded fa line needs the chosen name.
  if (s.m.flags.record_commands_flag) {
    record_command(s, "fa", box.chosen, "Display Ascii Text File");
    return 0;
  }
  return text_file_window(s, box.chosen);
}

// The initial-bank check when the banks pull-down closes after a bank was defined.
MenuReply initial_bank_check(shell& s) {
  // Cleared first so that one definition causes one check. If the dialog opened again below
  // defines another bank, select_bank_address sets the flag anew and the next closing checks
  // again.
  s.ui.define_bank_flag = false;
  std::vector<std::pair<std::int32_t, std::int32_t>> missing;
  const auto& banks = s.m.banks.bank_tbl;
  for (const vsim::bank_entry& b : banks) {
    if (!b.bank_defined) continue;
    const std::pair range{b.bank_start, b.bank_end};
    bool has_initial = false;
    // Banks with exactly the same start and end form a group, and one initial bank serves the
    // whole group. If banks 1 and 2 both cover 8000 to BFFF and only 2 is initial, neither is
    // reported; a range that merely overlaps is a group of its own.
    for (const vsim::bank_entry& o : banks)
      if (o.bank_defined && o.bank_initial && o.bank_start == b.bank_start && o.bank_end == b.bank_end)
        has_initial = true;
    // The search keeps each range in the list once, so two banks sharing a range without an
    // initial bank cause one error, not two.
    if (!has_initial && std::find(missing.begin(), missing.end(), range) == missing.end()) missing.push_back(range);
  }
  if (missing.empty()) return MenuReply::close_menu;
  // Goes backwards: the range found last is reported first.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    // Two numbers of at most eight hex digits with their punctuation need 21 characters including
    // the terminator, so 48 is ample. A range prints as "8000h, bfffh".
    char text[48];
    std::snprintf(text, sizeof text, "%xh, %xh", static_cast<unsigned>(it->first), static_cast<unsigned>(it->second));
    vsim::error(s.m, err_no_initial_bank, text);
  }
  // Reopens the dialog the user came from, by the sub item still held in the state. Its result is
  // dropped, since keep_open holds the pull-down open either way.
  if (s.ui.assembly_menu->state.sub == 1) select_bank_switching_dialog(s);
  else select_bank_address_dialog(s);
  return MenuReply::keep_open;
}

int file_menu(shell& s, const screenkit::MenuState& st) {
  switch (st.item) {
    case 1: return command_file_item(s);
    case 4: return read_port_input_file(s);
    case 5: return redirect_output(s);
    case 6: return redirect_input_dialog(s);
    case 7: return text_file_item(s);
    // Maps the sub item to a file type for read_code_file_menu: 1 gives 0, 2 gives 5, others give
    // 2.
    case 2: return read_code_file_menu(s, st.sub == 1 ? 0 : st.sub == 2 ? 5 : 2);
    case 3: return read_symbol_file_menu(s);
    default: return 0;
  }
}

int set_menu(shell& s, const screenkit::MenuState& st) {
  switch (st.item) {
    case 1: return set_prog_break_dialog(s);
    case 2: return set_mem_break_dialog(s);
    case 3: return set_reg_break_dialog(s);
    case 4: return set_cycles_break_dialog(s);
    // The sub item goes into int_chosen before the call because the dialog receives nothing but
    // the shell. The numbers match those clear_interrupt stores: 1 for IRQ, 2 for NMI.
    case 5: s.options.int_chosen = st.sub; return set_interrupt_delay_dialog(s);
    case 6: return set_screen_update_address_dialog(s);
    // Menu items count from 1, the row passed on counts from 0.
    case 7: return change_chip_menu(s, st.sub - 1);
    case 8:
      if (st.sub == 1) {
        // Turns the third-level choice into the reg_table index that select_bank_switching_dialog
        // reads: 2 gives 1, and max makes a missing choice (0) the same as the first.
        s.ui.bank_reg_name = std::max(st.subsub - 1, 0);
        return select_bank_switching_dialog(s);
      }
      return select_bank_address_dialog(s);
    default: return 0;
  }
}

int clear_menu(shell& s, const screenkit::MenuState& st) {
  switch (st.item) {
    case 1: return clear_prog_break_dialog(s);
    case 2: return clear_mem_break_dialog(s);
    case 3: return clear_reg_break_dialog(s);
    case 4: return clear_cycles_break_dialog(s);
    case 5: s.options.int_chosen = st.sub; return clear_interrupt_delay_menu(s);
    case 6: return clear_screen_update_address_menu(s);
    case 7: return clear_number_conversion(s);
    case 8: return clear_cycle_counter_menu(s);
    case 9: return clear_bank_switching_menu(s);
    default: return 0;
  }
}

int display_menu(shell& s, const screenkit::MenuState& st) {
  switch (st.item) {
    case 1: return display_breaks(s, 1);
    case 2: return display_breaks(s, 2);
    case 3: return display_breaks(s, 3);
    case 4: return display_breaks(s, 4);
    case 9: case 10:
      // Items 9 and 10 share one path; only 10 passes true to the window, for global symbols
      // alone.
      if (s.m.flags.record_commands_flag) {
        record_command(s, st.item == 9 ? "da" : "dg", "", st.item == 9 ? "Display All Symbols" : "Display Global Symbols");
        return 0;
      }
      return symbol_list_window(s, st.item == 10);
    case 5:
      if (s.m.flags.record_commands_flag) record_command(s, "dt", "", "Display Trap Limits");
      else show_list(s, "Memory Traps", trap_lines(s), nullptr, 2);
      return 0;
    case 8: return display_disassembly_dialog(s);
    case 6: return display_limits_menu(s, true);
    case 7: return display_limits_menu(s, false);
    case 11:
      if (s.m.flags.record_commands_flag) {
        record_command(s, "di", "", "Display Interrupt Delays");
        return 0;
      }
      return display_interrupt_delays(s);
    case 13: return display_trace_menu(s);
    case 15: return display_banks_menu(s);
    case 16: return display_c_screen_menu(s);
    case 12: return display_number_conversions(s);
    case 14:
      if (s.m.flags.record_commands_flag) record_command(s, "du", "", "Update Entire Screen");
      else s.m.flags.update_entire_screen_flag = 1;
      return 0;
    default: return 0;
  }
}

int modify_menu(shell& s, const screenkit::MenuState& st) {
  vsim::shared_flags& f = s.m.flags;
  // Items 1, 2, 3 and 10 only raise a request flag and return; no editing happens inside this
  // call, and a raised flag is not recorded as a command.
  switch (st.item) {
    case 1: f.modify_hex_window_address_flag = 1; return 0;
    case 2: f.modify_hex_window_data_flag = 1; return 0;
    case 3: f.modify_cpu_registers_flag = 1; return 0;
    case 4: return modify_program_counter_dialog(s);
    case 5: return modify_memory_dialog(s);
    case 6: return fill_memory_dialog(s);
    case 7: return modify_trap_limits(s);
    case 8: return modify_stack_limits_dialog(s);
    case 9: return modify_io_limits_dialog(s);
    case 10: f.modify_flags = 1; return 0;
    default: return 0;
  }
}

int undo_menu(shell& s, const screenkit::MenuState& st) {
  // Items 1 to 9 are themselves the number of instructions to undo.
  if (st.item >= 1 && st.item <= 9) return undo_instructions_menu(s, st.item);
  if (st.item == 10) return undo_number_dialog(s);
  if (st.item == 12) return undo_count_dialog(s);
  if (st.item == 11) {
    if (s.m.flags.record_commands_flag) record_command(s, "ub", "", "Undo Until Program Breakpoint");
    else s.m.flags.undo_breakpoint_flag = 1;
  }
  return 0;
}

int exit_menu(shell& s, const screenkit::MenuState& st) {
  if (st.item == 1) {
    // While recording, exit is written as a command and the simulator keeps running; only the menu
    // closes.
    if (s.m.flags.record_commands_flag) {
      record_command(s, "exit", "", "Exit Simulator");
      return 1;
    }
    quit_cmd(s);
    return 1;
  }
  if (st.item == 3) return reset_processor_menu(s);
  return 0;
}

}  // namespace

screenkit::KeyExitReply illegal_menu_key_exit(int) { return screenkit::KeyExitReply::ignore; }

void init_assembly_menu(shell& s) {
  screenkit::MenuBlock& m = *s.ui.assembly_menu;
  // Puts the block back to its defaults, which also drops any old position and hooks. The fields
  // must therefore be filled after this line and before menu_init.
  m = {};
  m.pcb = s.ui.menu;
  // The hooks hold the shell by reference, so it must outlive the menu block.
  m.prepare = [&s] { return asm_menu_prepare(s); };
  m.processor = [&s](int code) { return asm_menu_processor(s, code); };
  m.exit = [] { return 0; };
  screenkit::menu_init(m);
}

int asm_menu_prepare(shell& s) {
  screenkit::MenuBlock& m = *s.ui.assembly_menu;
  screenkit::PullDown* pd = m.preparing;
  // No pull-down is being opened, so there is nothing to adjust.
  if (!pd) return 0;
  pd->key_exit = illegal_menu_key_exit;
  const screenkit::MenuState& st = m.state;
  auto hot = [&](int item, char c, int col) {
    // Items count from 1 and the vectors from 0; an item past the end is skipped. Only hot is
    // measured, so hcol must be at least as long.
    if (item - 1 >= static_cast<int>(pd->hot.size())) return;
    pd->hot[static_cast<std::size_t>(item - 1)] = key::ch(static_cast<unsigned char>(c));
    pd->hcol[static_cast<std::size_t>(item - 1)] = col;
  };
  // The processor list under the Set menu opens with its bar on the chip in use. The loop stops
  // before the last table entry, and without a match the current row stays as it was.
  if (pd->level == 2 && st.menu == 2 && st.item == 7) {
    for (std::size_t i = 0; i + 1 < vsim::chip_tbl.size(); ++i)
      if (vsim::chip_tbl[i].code == s.m.sim_state.chip) pd->current = static_cast<int>(i);
  }
  if (pd->level != 1) return 0;
  switch (st.menu) {
    case 5: hot(8, 'K', 6), hot(9, 'I', 7); break;
    case 7:
      // The undo counts get their own digit as hot key: item 3 gets '0' + 3, which is '3'.
      for (int i = 1; i <= 9; ++i) hot(i, static_cast<char>('0' + i), 2);
      break;
    case 8:
      // Built again from the shell at each opening, so options changed since the last time show
      // their present state.
      pd->lines = asm_option_texts(s);
      hot(8, 'M', 16);
      break;
    default: break;
  }
  return 0;
}

screenkit::MenuReply asm_menu_processor(shell& s, int code) {
  const screenkit::MenuState& st = s.ui.assembly_menu->state;
  // A closing pull-down is handled before anything else, because the state still names the last
  // position and would otherwise run its action again. Only the banks item with a newly defined
  // bank has work to do here.
  if (code == -1) {
    if (s.ui.define_bank_flag && st.menu == 2 && st.item == 8) return initial_bank_check(s);
    return MenuReply::proceed;
  }
  if (st.item == 0) {
    // A bar entry: only Go acts here; the others open their pull-downs.
    if (st.menu == 6 && !s.options.go_qualification) {
      // With go_qualification off, Go raises its flag and closes the menu at once. With it on, the
      // bar entry proceeds to its pull-down, where item 1 raises the same flag.
      s.m.flags.go_command_flag = 1;
      return MenuReply::close_menu;
    }
    return MenuReply::proceed;
  }
  const screenkit::MenuDef* d = chosen_def(s);
  if (d && !d->items.empty()) return MenuReply::proceed;  // its own pull-down opens
  switch (st.menu) {
    case 1: return reply(file_menu(s, st));
    case 2: return reply(set_menu(s, st));
    case 3: return reply(clear_menu(s, st));
    case 4: return reply(display_menu(s, st));
    case 5: return reply(modify_menu(s, st));
    case 6:
      // Any other item of the Go pull-down closes the menu without raising the flag.
      if (st.item != 1) return MenuReply::close_menu;
      s.m.flags.go_command_flag = 1;
      return MenuReply::proceed;
    case 7: return reply(undo_menu(s, st));
    // toggle_option already answers with a MenuReply, so it does not pass through reply.
    case 8: return toggle_option(s, st.item);
    case 9: return reply(exit_menu(s, st));
    default: return MenuReply::proceed;
  }
}

int assembly_menu_choice(shell& s, const screenkit::MenuState& choice, int code) {
  // Without a menu there is nothing to dispatch; 1 stands for close.
  if (!s.ui.assembly_menu || !s.ui.menu) return 1;
  screenkit::MenuBlock& m = *s.ui.assembly_menu;
  // The handlers read their choice from the menu block, not from parameters, so the block is
  // borrowed for one call and put back. A menu that is open meanwhile keeps its position.
  const screenkit::MenuState kept = m.state;
  screenkit::PullDown* const kept_preparing = m.preparing;
  m.state = choice;
  m.preparing = nullptr;  // no assembly pull-down is open
  const MenuReply r = asm_menu_processor(s, code);
  m.state = kept;
  m.preparing = kept_preparing;
  // The reverse of reply: close_menu gives 1, keep_open 2, and proceed 0.
  return r == MenuReply::close_menu ? 1 : r == MenuReply::keep_open ? 2 : 0;
}

}  // namespace vshell
