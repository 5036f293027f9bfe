// The C menu: its prepare hook (hot keys, option texts) and its processor hook (the action of every choice).
#include "simulator/cdebug/c_menu.h"

#include <string>

#include "screenkit/keys.h"
#include "simulator/cdebug/c_options.h"
#include "simulator/cdebug/run_control.h"
#include "simulator/machine/records.h"

namespace cdebug {

namespace {

using screenkit::key::ch;

// The assembly menu's choice that does what a C menu choice does; menu 0 where the C menu
// acts itself.
struct assembly_choice {
  int menu = 0, item = 0;
};

// The tables are indexed by the C menu's item, which counts from 1, so slot 0 is a filler. Item 4
// of the set menu finds 5 and becomes item 5 of assembly menu 2. The range tests keep the item
// inside its table.
assembly_choice shared_choice(int menu, int item) {
  switch (menu) {
    case c_menu_entry::file: {
      static constexpr int items[] = {0, 1, 4, 5, 6, 7};
      return item >= 1 && item <= 5 ? assembly_choice{1, items[item]} : assembly_choice{};
    }
    case c_menu_entry::set: {
      static constexpr int items[] = {0, 1, 2, 3, 5, 6, 7, 8};
      return item >= 1 && item <= 7 ? assembly_choice{2, items[item]} : assembly_choice{};
    }
    case c_menu_entry::clear: {
      static constexpr int items[] = {0, 1, 2, 3, 5, 6, 9};
      return item >= 1 && item <= 6 ? assembly_choice{3, items[item]} : assembly_choice{};
    }
    case c_menu_entry::display: {
      // The zeros at 4 and 5 mark choices with no assembly counterpart; c_menu_processor sends
      // those to the variable hook.
      static constexpr int items[] = {0, 1, 2, 3, 0, 0, 5, 6, 7, 11, 15};
      return item >= 1 && item <= 10 && items[item] ? assembly_choice{4, items[item]} : assembly_choice{};
    }
    case c_menu_entry::modify: {
      static constexpr int items[] = {0, 0, 0, 7, 8, 9, 4};
      return item >= 3 && item <= 6 ? assembly_choice{5, items[item]} : assembly_choice{};
    }
    case c_menu_entry::undo:
      return item == 11 || item == 12 ? assembly_choice{7, item} : assembly_choice{};
    case c_menu_entry::options:
      return item == 4 ? assembly_choice{8, 5} : item == 5 ? assembly_choice{8, 6} : assembly_choice{};
    default:
      return {};
  }
}

// Without a hook the answer is 1, which init_c_menu turns into closing the menu.
int assembly(c_session& c, const assembly_choice& a, const screenkit::MenuState& s, int code) {
  if (!c.hooks.assembly_menu_choice) return 1;
  return c.hooks.assembly_menu_choice(a.menu, a.item, s.sub, s.subsub, code);
}

// Items count from 1 but the vectors from 0. Both grow when needed, and slots skipped on the way
// get hot key 0 and column -1.
void set_item(screenkit::PullDown& p, int item, char hot, int column) {
  const auto i = static_cast<std::size_t>(item - 1);
  if (p.hot.size() <= i) p.hot.resize(i + 1, 0);
  if (p.hcol.size() <= i) p.hcol.resize(i + 1, -1);
  p.hot[i] = ch(static_cast<unsigned char>(hot));
  p.hcol[i] = column;
}

}  // namespace

int c_menu_prepare(c_session& c, screenkit::MenuBlock& menu) {
  screenkit::PullDown* p = menu.preparing;
  if (!p) return 0;
  const screenkit::MenuState& s = menu.state;
  // The chip list opens with its bar on the chip now being simulated.
  if (p->level == 2 && s.menu == c_menu_entry::set && s.item == 6) {
    for (std::size_t row = 0; row < vsim::chip_tbl.size(); ++row) {
      if (vsim::chip_tbl[row].code == c.m.sim_state.chip) p->current = static_cast<int>(row);
    }
    return 0;
  }
  if (p->level != 1) return 0;
  switch (s.menu) {
    case c_menu_entry::display:
      set_item(*p, 10, 'K', 17);
      break;
    case c_menu_entry::modify:
      set_item(*p, 4, 'K', 6);
      set_item(*p, 5, 'I', 7);
      break;
    case c_menu_entry::undo:
      // Items 1 to 9 get their own digit as hot key: item 3 gets '0' + 3, which is '3'.
      for (int i = 1; i <= 9; ++i) set_item(*p, i, static_cast<char>('0' + i), 2);
      break;
    case c_menu_entry::options:
      if (p->lines.size() < 7) p->lines.resize(7);
      for (int i = 0; i < 7; ++i) p->lines[static_cast<std::size_t>(i)] = option_item_text(c, i);
      set_item(*p, 7, 'M', 16);
      break;
    default:
      break;
  }
  return 0;
}

// Returns 1 to close the menu, 2 to keep it open and anything else to proceed. A case that breaks
// out of the switch leaves the choice to the assembly menu, if shared_choice found a counterpart.
int c_menu_processor(c_session& c, screenkit::MenuBlock& menu, int code) {
  vsim::machine& m = c.m;
  const screenkit::MenuState& s = menu.state;
  const assembly_choice shared = shared_choice(s.menu, s.item);
  if (code == -1) {
    // A pull-down closes: the shell's checks (the banks' initial bank) see it.
    return shared.menu ? assembly(c, shared, s, code) : 0;
  }
  switch (s.menu) {
    case c_menu_entry::go: {
      // A missing hook counts as no qualification, and then GO starts at once without looking at
      // the item.
      const bool qualified = c.hooks.go_qualification && c.hooks.go_qualification();
      if (!qualified) {
        m.flags.go_command_flag = 1;
        return 1;
      }
      if (s.item == 0) return 0;
      if (s.item == 1) {
        m.flags.go_command_flag = 1;
        return 0;
      }
      return 1;
    }
    case c_menu_entry::undo:
      if (s.item >= 1 && s.item <= 9) {
        // While commands are being recorded the undo is only written down, not carried out: item 3
        // records the operand "3" with the comment "Undo 3 Statements".
        if (m.flags.record_commands_flag) {
          if (c.hooks.record_command) {
            c.hooks.record_command("undo", std::to_string(s.item), "Undo " + std::to_string(s.item) + " Statements");
          }
          return 1;
        }
        for (int i = 1; i <= s.item; ++i) {
          // The source update is requested only before the last step. For three statements the
          // first two undos run without it, and a failure in one of them ends the loop before the
          // flag is set.
          if (i == s.item) c.run.update_c_source_flag = 1;
          if (c_undo(c) != 0) break;
        }
        return 1;
      }
      if (s.item == 10) {
        c_undo_number_of_instructions(c);
        return 1;
      }
      break;
    case c_menu_entry::options:
      switch (s.item) {
        case 1:
          return loop_step_command(c);
        case 2:
          return function_step_command(c);
        case 3:
          return update_screen_command(c);
        case 6:
          return execution_display_command(c);
        case 7:
          return retain_c_option_menu_command(c);
        default:
          break;
      }
      break;
    case c_menu_entry::exit:
      if (s.item == 1) {
        if (m.flags.record_commands_flag) {
          if (c.hooks.record_command) c.hooks.record_command("exit", "", "Exit Simulator");
          return 1;
        }
        // Both flags are needed to leave the simulator; the display menu's item 11 sets only the
        // first and so returns to the assembly screen.
        m.flags.quit_c_flag = 1;
        m.flags.quit_flag = 1;
        return 1;
      }
      return 0;
    case c_menu_entry::display:
      if (s.item == 11) {
        m.flags.quit_c_flag = 1;  // back to the assembly screen
        return 1;
      }
      if (s.item == 4 || s.item == 5) {
        return c.hooks.variable_menu_choice ? c.hooks.variable_menu_choice(s.menu, s.item) : 1;
      }
      break;
    case c_menu_entry::modify:
      if (s.item == 1 || s.item == 2) {
        return c.hooks.variable_menu_choice ? c.hooks.variable_menu_choice(s.menu, s.item) : 1;
      }
      if (s.item == 6) {
        // The assembly command runs first because it changes the counter; its result is kept so
        // that the flag can be set before returning.
        const int result = assembly(c, shared, s, code);
        c.run.update_c_source_flag = 1;  // the statement at the new counter
        return result;
      }
      break;
    default:
      break;
  }
  if (shared.menu) return assembly(c, shared, s, code);
  return 0;
}

void init_c_menu(c_session& c, screenkit::MenuBlock& menu, screenkit::Panel* menu_pcb) {
  screenkit::menu_init(menu);
  menu.pcb = menu_pcb;
  // Both hooks hold references to the session and to this menu block, so the two must outlive the
  // hooks and the block must not be moved.
  menu.prepare = [&c, &menu] { return c_menu_prepare(c, menu); };
  menu.processor = [&c, &menu](int code) {
    switch (c_menu_processor(c, menu, code)) {
      case 1:
        return screenkit::MenuReply::close_menu;
      case 2:
        return screenkit::MenuReply::keep_open;
      default:
        return screenkit::MenuReply::proceed;
    }
  };
  menu.exit = [] { return 0; };
}

}  // namespace cdebug
