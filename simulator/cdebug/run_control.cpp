// C run control: entering and leaving C mode, statement steps, goes, statement undo and the call stack.
#include "simulator/cdebug/run_control.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "screenkit/keys.h"
#include "simulator/cdebug/dcf_file.h"
#include "simulator/cdebug/source_window.h"
#include "simulator/machine/access.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/execute.h"
#include "simulator/machine/host.h"
#include "simulator/machine/instruction_checks.h"
#include "simulator/machine/target_access.h"
#include "simulator/shell/breakpoints.h"
#include "simulator/shell/undo.h"

namespace cdebug {

bool is_function_start_step(std::uint8_t code) {
  return code == code::function_start || code == code::lowest || (code >= 94 && code <= 103);
}
bool is_function_start_entry(std::uint8_t code) {
  return code == code::function_start || code == code::lowest || (code >= 90 && code <= 103);
}
bool is_function_entry_go(std::uint8_t code) {
  return code == code::function_start || code == code::lowest || (code >= 91 && code <= 103);
}
bool is_return_step(std::uint8_t code) {
  return code == code::return_point || code == code::highest || code == code::end_and_return ||
         code == code::start_end_return || code == code::start_and_end_highest ||
         code == code::start_end_return_highest;
}
bool is_return_undo(std::uint8_t code) {
  return code == code::return_point || code == code::highest || code == code::end_and_return;
}
bool is_loop_top(std::uint8_t code) {
  switch (code) {
    case code::while_top: case code::for_top: case code::do_top:
    case 95: case 96:                      // function start and while or for top, at the lowest address
    case 100: case 101:                    // function start and while or for top
    case 105: case 106:                    // a for loop's bottom and while or for top
    case 111: case 112:                    // a while loop's bottom and while or for top
    case 117: case 118:                    // a do loop's bottom and while or for top
    case 122: case 123: case 124: case 125: case 126:  // do top and the others
      return true;
    default:
      return false;
  }
}

namespace {

constexpr int step_running_count = 3000;
constexpr int go_running_count = 500;
constexpr int highlight_restart = 6000;
constexpr int esc_poll_interval = 300;
constexpr int running_message_after = 2000;
constexpr std::uint32_t step_break_after = 15000;
constexpr int break_poll_count = 4096;
constexpr int max_keys_drained = 4096;
// A go polls for a break at least this often, however short its statements.
constexpr std::uint32_t go_poll_interval = 4096;

template <typename F, typename... A>
void call(const F& f, A&&... args) {
  if (f) f(std::forward<A>(args)...);
}

// The record of an address in the program space (never creating its page).
vsim::dcf_fields record_of(c_session& c, std::uint32_t address) {
  const std::int32_t saved = c.m.flags.memory_space_index;
  c.m.flags.memory_space_index = vsim::current_program_space_index;
  const vsim::dcf_fields d = vsim::peek_dcf(c.m, address & c.m.target.address_mask);
  c.m.flags.memory_space_index = saved;
  return d;
}

std::uint32_t pc(const c_session& c) { return vsim::gt_pc(c.m); }

// program_counter and its record follow the machine.
void follow_pc(c_session& c) {
  c.run.program_counter = pc(c);
  c.run.dcf = record_of(c, c.run.program_counter);
}

void file_from_function(c_session& c) {
  if (c.run.current_function_ptr) c.source.current_file_number = c.run.current_function_ptr->func_file_number;
}

void file_from_record(c_session& c) {
  c.run.current_asm_file_number = c.run.dcf.dcf_file_number;
  c.source.current_file_number = c.run.dcf.dcf_file_number;
}

bool push_function(c_session& c, const vshell::function_record* f) {
  run_control_state& r = c.run;
  if (r.function_call_stack_index + 1 >= call_stack_size) {
    // Deeper than the stack holds: stop and leave C mode rather than lose track.
    vsim::display_message(c.m, "C Function Call Stack Full");
    vsim::press_any_key_to_continue(c.m);
    vsim::remove_message(c.m);
    c.m.flags.quit_c_flag = 1;
    return false;
  }
  r.function_call_stack[++r.function_call_stack_index] = f;
  return true;
}

const vshell::function_record* pop_function(c_session& c) {
  run_control_state& r = c.run;
  return r.function_call_stack[r.function_call_stack_index--];
}

void return_processing(c_session& c) {
  call(c.hooks.unallocate_local_variables);
  if (c.run.function_call_stack_index >= 1) {
    set_current_function(c, pop_function(c));
    file_from_function(c);
    update_function_name(c);
  }
  if (c.run.function_call_stack_index == 0) c.run.after_each_instruction_code = stop::outermost_return;
}

bool call_entry_processing(c_session& c, const vshell::function_record* callee) {
  c.run.dcf = record_of(c, pc(c));
  if (!push_function(c, c.run.current_function_ptr)) return false;
  set_current_function(c, callee);
  file_from_record(c);
  update_function_name(c);
  return true;
}

// 1 when a guarded instruction ran; 0 after error 117 or a stop, with quit_c_flag set.
int guarded_instruction(c_session& c) {
  vsim::before_each_instruction_check(c.m);
  if (vsim::op_lookup(c.m) == 0) {
    vsim::error(c.m, 117);
    c.m.flags.quit_c_flag = 1;
    return 0;
  }
  if (c.m.flags.cmd_state != 0) {
    c.m.flags.quit_c_flag = 1;
    return 0;
  }
  return 1;
}

// The counts of one step or go.
struct run_counts {
  std::uint32_t instructions = 0;
  int highlight = 0;
};

void statement_highlight(c_session& c, run_counts& n, int running_at) {
  if (n.highlight == running_at) {
    rewrite_statement(c, attr::running);
  } else if (n.highlight >= highlight_restart) {
    rewrite_statement(c, attr::highlight);
    n.highlight = 0;
  }
}

// Runs to a statement start (function ends counting). On entering C mode a stopped machine
// does not end the run unless the stop was an error; a break ends it (ESC, Ctrl-C, or headless
// the end of the keys, so a program with no statement does not run for ever). False when it
// did not get there.
bool run_to_statement(c_session& c, bool entering) {
  vsim::machine& m = c.m;
  int since_poll = 0;
  int total = 0;
  bool shown = false;
  std::uint32_t count = 0;
  bool arrived = true;
  while (!is_statement_start(record_of(c, pc(c)).dcf_code, 0)) {
    if (++since_poll == esc_poll_interval) {
      since_poll = 0;
      if (vsim::poll_user_break(m)) {
        m.flags.quit_c_flag = 1;
        arrived = false;
        break;
      }
      total += esc_poll_interval;
      if (total > running_message_after && !shown) {
        vsim::display_message(m, "Executing Until Start of C Statement (ESC to Stop)");
        shown = true;
      }
    }
    if (entering) m.flags.cmd_state = 0;
    if (!guarded_instruction(c)) {
      arrived = false;
      break;
    }
    vsim::after_each_instruction_check(m);
    if (entering && m.flags.cmd_state != 0) m.flags.cmd_state = 0;  // a breakpoint: pass it
    if (entering && (++count & 0x8) && c.hooks.cycle_field) {
      char text[16];
      std::snprintf(text, sizeof text, "%8ld ", static_cast<long>(static_cast<std::int32_t>(m.sim_state.cycles)));
      c.hooks.cycle_field(text);
    }
  }
  if (shown) vsim::remove_message(m);
  return arrived;
}

void local_window(c_session& c) {
  if (is_function_start_step(record_of(c, pc(c)).dcf_code)) {
    call(c.hooks.clear_local_variables);
  } else {
    call(c.hooks.update_local_variable_display);
  }
}

int global_rows(c_session& c) { return c.hooks.update_global_variables ? c.hooks.update_global_variables() : 0; }

bool user_break(c_session& c) {
  vsim::take_interrupt_signal(c.m);
  return c.m.flags.signal_flag != 0;
}

void drain_keys(c_session& c) {
  for (int i = 0; i < max_keys_drained && poll_c_key(c) != vsim::no_key; ++i) {
  }
}

// Waits go_instruction_delay: 1 ms for each step of the speed bar.
void statement_delay(c_session& c) {
  if (c.m.hooks.headless || c.options.go_instruction_delay == 0) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(c.options.go_instruction_delay / go_delay_step));
}

}  // namespace

std::string speed_bar_text(const c_session& c) {
  std::string text = c.run.speed_field_data;
  const std::uint32_t bars = std::min<std::uint32_t>(c.options.go_instruction_delay / go_delay_step, 26);
  for (std::uint32_t i = 0; i < 26; ++i) text[26 + i] = i < bars ? '|' : ' ';
  return text;
}

void update_c_mode_field(c_session& c) {
  put_cp_field(c, cp_field::functions_mode, c.options.skip_functions ? " Functions : Skip" : " Functions : Step");
  put_cp_field(c, cp_field::loops_mode, c.options.skip_loops ? " Loops : Skip" : " Loops : Step");
  put_cp_field(c, cp_field::update_mode, c.options.update_c_screen_flag ? " Update : On" : " Update : Off");
}

void update_function_name(c_session& c) {
  std::string text = " ";
  if (c.run.current_function_ptr) text += c.run.current_function_ptr->func_name.substr(0, 28);
  text += ' ';
  if (text.size() < 28) text.append(28 - text.size(), '-');
  put_cp_field(c, cp_field::function_name, text);
  c.source.prev_lseek_value = 0;
}

void redraw_c_screen(c_session& c) {
  if (display_c_source(c) != 0) c.m.flags.quit_c_flag = 1;
  update_function_name(c);
  update_c_mode_field(c);
  call(c.hooks.update_local_variable_display);
  global_rows(c);
}

int c_single_step(c_session& c) {
  vsim::machine& m = c.m;
  run_control_state& r = c.run;
  m.flags.cmd_state = 0;
  run_counts n;
  r.after_each_instruction_code = stop::none;
  enum class at { instruction, call_test, call_handling, break_test, end } next = at::instruction;
  const vshell::function_record* callee = nullptr;
  std::uint32_t target = 0;
  bool handler_entered = false;
  if (record_of(c, pc(c)).dcf_flags & flag::any_call) {
    r.program_counter = pc(c);
    next = at::call_test;
  }
  while (next != at::end) {
    if (m.flags.quit_c_flag) break;
    switch (next) {
      case at::instruction: {
        r.single_step_breakpoint_flag = 0;
        r.after_each_instruction_code = stop::none;
        vsim::before_each_instruction_check(m);
        std::uint8_t code = record_of(c, pc(c)).dcf_code;
        if (is_function_start_step(code)) r.start_of_function_flag = 1;
        // A return record at the instruction: its return is processed here, and an RTI there
        // (a followed handler's) is the same return, not a second one.
        const bool returned = is_return_step(code);
        if (returned) return_processing(c);
        for (;;) {
          // Loop skip: the whole loop runs to its exit with called functions skipped.
          if (c.options.skip_loops && is_loop_top(code)) {
            r.single_step_breakpoint = record_of(c, pc(c)).dcf_address;
            r.single_step_breakpoint_flag = 1;
            const std::uint8_t saved = c.options.skip_functions;
            c.options.skip_functions = 1;
            c_go_command(c);
            c.options.skip_functions = saved;
            next = at::end;
            break;
          }
          ++n.highlight;
          statement_highlight(c, n, step_running_count);
          if (!r.update_filename_ptr) {
            if (vsim::op_lookup(m) == 0) {
              vsim::error(m, 117);
              m.flags.quit_c_flag = 1;
              next = at::end;
              break;
            }
            if (m.flags.cmd_state != 0) {
              m.flags.quit_c_flag = 1;
              next = at::end;
              break;
            }
            if (r.update_filename_rtn_ptr == 1) {
              // The RTI of a followed C handler: back in the interrupted function. Its return
              // is processed once (here, unless its return record stood at the RTI), and the
              // address it comes back to is tested like any other: a statement start there
              // ends the step.
              if (r.function_update && !returned) return_processing(c);
              if (r.function_update) r.function_update = 0;
              r.update_filename_rtn_ptr = 0;
            }
          }
          break;
        }
        if (next == at::end) break;
        if (r.update_filename_ptr) {
          r.update_filename_ptr = 0;
          const vshell::function_record* handler = vshell::search_for_addr(c.sh.symbols, vsim::code_address(m, pc(c)));
          if (handler) {
            follow_pc(c);
            r.function_update = 1;
            callee = handler;
            target = pc(c);
            handler_entered = true;
            next = at::call_handling;
            break;
          }
          r.function_update = 0;
        }
        ++n.instructions;
        if (r.after_each_instruction_code == stop::outermost_return) {
          vsim::after_each_instruction_check(m);
          next = at::end;
          break;
        }
        follow_pc(c);
        if (r.start_of_function_flag) {
          call(c.hooks.allocate_local_variables);
          r.start_of_function_flag = 0;
        }
        r.after_each_instruction_code = static_cast<std::uint32_t>(vsim::after_each_instruction_check(m));
        if (r.after_each_instruction_code != stop::none) {
          next = at::end;
          break;
        }
        if (is_statement_start(r.dcf.dcf_code, 1)) {
          next = at::end;
          break;
        }
        next = at::call_test;
        break;
      }
      case at::call_test:
        if (record_of(c, r.program_counter).dcf_flags & flag::any_call) {
          handler_entered = false;
          next = at::call_handling;
        } else {
          next = at::break_test;
        }
        break;
      case at::call_handling: {
        if (!handler_entered) {
          const std::uint8_t flags = record_of(c, r.program_counter).dcf_flags;
          std::uint32_t full = 0;
          if (flags & flag::indirect_call) {
            full = target = vsim::get_indirect_address(m, c.sh.c_target);
          } else if (flags & flag::banked_call) {
            full = vsim::get_banked_call_address(m, c.sh.c_target);
            target = full & ~m.target.bank_mask;
          } else {
            target = vsim::get_call_address(m);
            full = vsim::code_address(m, target);
          }
          callee = vshell::search_for_addr(c.sh.symbols, full);
          // The call runs to its target; Ctrl-C or ESC breaks a target never reached.
          int polls = 0;
          bool broke = false;
          do {
            if (!guarded_instruction(c)) break;
            vsim::after_each_instruction_check(m);
            if (user_break(c) || (++polls % esc_poll_interval == 0 && vsim::poll_user_break(m))) {
              m.flags.signal_flag = 0;
              broke = true;
              break;
            }
          } while ((pc(c) & m.target.address_mask) != (target & m.target.address_mask));
          if (m.flags.quit_c_flag) {
            next = at::end;
            break;
          }
          if (broke) {
            r.after_each_instruction_code = stop::user_break;
            next = at::end;
            break;
          }
        }
        handler_entered = false;
        if (callee) {
          if (!call_entry_processing(c, callee) || !c.options.skip_functions) {
            next = at::end;
            break;
          }
          r.single_step_breakpoint = r.program_counter + static_cast<std::uint32_t>(vsim::call_instruction_size(r.program_counter));
          r.single_step_breakpoint_flag = 1;
          c_go_command(c);
        } else {
          c.options.update_c_screen_flag_save = c.options.update_c_screen_flag;
          c.options.update_c_screen_flag = 0;
          r.single_step_breakpoint = r.program_counter + 3;
          r.single_step_breakpoint_flag = 1;
          c_go_command(c);
          c.options.update_c_screen_flag = c.options.update_c_screen_flag_save;
        }
        r.after_each_instruction_code = stop::none;
        follow_pc(c);
        next = is_statement_start(r.dcf.dcf_code, 1) ? at::end : at::break_test;
        break;
      }
      case at::break_test:
        // The step's poll: ESC, Ctrl-C, or headless the end of the keys (a statement start that
        // is never reached must not hang a run that no key can stop any more).
        if (n.instructions > step_break_after && n.highlight == break_poll_count && vsim::poll_user_break(m))
          m.flags.signal_flag = 1;
        if (user_break(c)) {
          m.flags.signal_flag = 0;
          r.after_each_instruction_code = stop::user_break;
          run_to_statement(c, false);
          next = at::end;
          break;
        }
        next = at::instruction;
        break;
      case at::end:
        break;
    }
  }
  switch (r.after_each_instruction_code) {
    case stop::none:
      if (!m.flags.quit_c_flag && display_c_source(c) != 0) m.flags.quit_c_flag = 1;
      break;
    case stop::prog_break:
    case stop::mem_break:
    case stop::reg_break:
      if (display_c_source(c) != 0) m.flags.quit_c_flag = 1;
      break;
    case stop::outermost_return:
      m.flags.quit_c_flag = 1;
      return 0;
    default:
      break;
  }
  local_window(c);
  global_rows(c);
  return 0;
}

int c_go_command(c_session& c) {
  vsim::machine& m = c.m;
  run_control_state& r = c.run;
  if (m.flags.record_commands_flag) {
    call(c.hooks.record_command, "go", "", "Execute Until Breakpoint");
    return 0;
  }
  m.flags.cmd_state = 0;
  const bool display = c.options.execution_display_flag != 0;
  if (display) {
    put_cp_field(c, cp_field::speed_bar, speed_bar_text(c));
    show_cp_field(c, cp_field::speed_bar, true);
  }
  bool stopped = false;
  bool ended = false;  // the go ends at once (step 9)
  r.after_each_instruction_code = stop::none;
  run_counts n;
  int poll_interval = 10;
  int since_poll = 0;
  int forced_polls = 0;
  std::uint32_t instructions = 0;  // of the whole go: the break poll does not start over at each statement
  bool arrival_first = (record_of(c, pc(c)).dcf_flags & flag::any_call) != 0;

  auto refresh_windows = [&] {
    if (is_function_start_step(record_of(c, pc(c)).dcf_code)) {
      call(c.hooks.clear_local_variables);
    } else {
      call(c.hooks.update_local_variable_display);
    }
    if (global_rows(c) != 0) stopped = true;
  };

  while (!ended) {
    if (!arrival_first) {
      // The go's statement start: the execution display, then fresh counts.
      if (display) {
        ++since_poll;
        if (forced_polls > 0 || c.options.go_instruction_delay >= 0x20000 || since_poll > poll_interval) {
          const int key = poll_c_key(c);
          if (key == vsim::no_key) {
            if (poll_interval < 100) poll_interval += 10;
            if (forced_polls > 0) --forced_polls;
          } else {
            poll_interval = 1;
            if (key == screenkit::key::esc) {
              stopped = true;
              if (!c.options.update_c_screen_flag && display_c_source(c) != 0) {
                c.source.prev_lseek_value = 0;
                m.flags.quit_c_flag = 1;
              }
              refresh_windows();
              break;
            }
            if (key >= screenkit::key::left && key <= screenkit::key::down) {
              if (key == screenkit::key::left || key == screenkit::key::up) {
                c.options.go_instruction_delay -= std::min(c.options.go_instruction_delay, go_delay_step);
              } else if (c.options.go_instruction_delay < max_go_instruction_delay) {
                c.options.go_instruction_delay += go_delay_step;
              } else {
                drain_keys(c);
              }
              put_cp_field(c, cp_field::speed_bar, speed_bar_text(c));
              forced_polls = 4;
            }
          }
          since_poll = 0;
        }
        statement_delay(c);
      }
      n = run_counts{};
    }
    // The instruction loop, each instruction followed by the arrival test.
    while (!stopped && !m.flags.quit_c_flag) {
      if (!arrival_first) {
        r.after_each_instruction_code = stop::none;
        vsim::before_each_instruction_check(m);
        const std::uint8_t code = record_of(c, pc(c)).dcf_code;
        if (is_function_start_step(code)) r.start_of_function_flag = 1;
        if (is_return_step(code)) return_processing(c);
        statement_highlight(c, n, go_running_count);
        if (vsim::op_lookup(m) == 0) {
          vsim::error(m, 117);
          stopped = true;
          m.flags.quit_c_flag = 1;
          break;
        }
        if (m.flags.cmd_state != 0) {
          stopped = true;
          m.flags.quit_c_flag = 1;
          break;
        }
        ++n.instructions;
        if (r.after_each_instruction_code == stop::outermost_return) {
          vsim::after_each_instruction_check(m);
          break;
        }
        follow_pc(c);
        if (r.start_of_function_flag) {
          call(c.hooks.allocate_local_variables);
          r.start_of_function_flag = 0;
        }
        ++n.highlight;
        if (n.highlight & 0x1000) vsim::check_for_signal(m);
        // The go's own poll; a break found is taken at the statement's end.
        if (++instructions % go_poll_interval == 0 && vsim::poll_user_break(m)) m.flags.signal_flag = 1;
      } else {
        follow_pc(c);
      }
      arrival_first = false;
      // The arrival test.
      const vshell::function_record* entered =
          is_function_entry_go(r.dcf.dcf_code)
              ? vshell::search_for_addr(c.sh.symbols, vsim::code_address(m, r.program_counter))
              : nullptr;
      if (entered) {
        if (!call_entry_processing(c, entered)) {
          stopped = true;
          break;
        }
        forced_polls = 1;
        r.after_each_instruction_code = static_cast<std::uint32_t>(vsim::after_each_instruction_check(m));
        if (r.after_each_instruction_code != stop::none) stopped = true;
        if (r.single_step_breakpoint_flag && !c.options.skip_functions) stopped = true;
        break;
      }
      r.after_each_instruction_code = static_cast<std::uint32_t>(vsim::after_each_instruction_check(m));
      if (r.after_each_instruction_code != stop::none) {
        stopped = true;
        break;
      }
      if (r.single_step_breakpoint_flag && r.program_counter == r.single_step_breakpoint) {
        r.after_each_instruction_code = (r.dcf.dcf_flags & flag::return_point) ? stop::return_point : stop::single_step;
        stopped = true;
        break;
      }
      if (is_statement_start(r.dcf.dcf_code, 1)) break;
      if (n.instructions > step_break_after) {
        if (n.highlight == break_poll_count) vsim::check_for_signal(m);
        if (user_break(c)) {
          m.flags.signal_flag = 0;
          stopped = true;
          r.after_each_instruction_code = stop::user_break;
          run_to_statement(c, false);
          break;
        }
      }
    }
    // The statement end.
    if (user_break(c)) {
      m.flags.signal_flag = 0;
      stopped = true;
      r.after_each_instruction_code = stop::user_break;
    }
    switch (r.after_each_instruction_code) {
      case stop::none:
        if (c.options.update_c_screen_flag && display_c_source(c) != 0) {
          stopped = true;
          m.flags.quit_c_flag = 1;
        }
        break;
      case stop::prog_break:
      case stop::mem_break:
      case stop::reg_break:
      case stop::single_step:
      case stop::user_break:
        if (display_c_source(c) != 0) {
          stopped = true;
          m.flags.quit_c_flag = 1;
        }
        break;
      case stop::outermost_return:
        m.flags.quit_c_flag = 1;
        if (m.flags.cmd_state == 0) r.do_not_set_cmd_state = 1;
        ended = true;
        continue;
      default:
        break;
    }
    if (stopped || c.options.update_c_screen_flag) refresh_windows();
    if (stopped || m.flags.quit_c_flag) ended = true;
  }
  drain_keys(c);
  if (display) show_cp_field(c, cp_field::speed_bar, false);
  return 0;
}

namespace {

// The C state at the statement an undo starts from (the call stack, the current function and
// the local lists), kept before the undo first crosses a function boundary, so that an undo
// that runs out of history can go back to it.
struct undo_start_state {
  bool kept = false;
  const vshell::function_record* current = nullptr;
  std::vector<const vshell::function_record*> stack;  // entries 0 to the index
  std::uint32_t after_each_instruction_code = 0;
  std::vector<local_variable_list> local_lists;

  void keep(const c_session& c) {
    if (kept) return;
    kept = true;
    const run_control_state& r = c.run;
    current = r.current_function_ptr;
    stack.assign(r.function_call_stack.begin(), r.function_call_stack.begin() + r.function_call_stack_index + 1);
    after_each_instruction_code = r.after_each_instruction_code;
    for (const auto& l : c.vars.local_lists) local_lists.push_back(*l);
  }

  void restore(c_session& c) const {
    if (!kept) return;
    run_control_state& r = c.run;
    std::copy(stack.begin(), stack.end(), r.function_call_stack.begin());
    r.function_call_stack_index = static_cast<std::uint32_t>(stack.size() - 1);
    r.after_each_instruction_code = after_each_instruction_code;
    c.vars.local_lists.clear();
    for (const local_variable_list& l : local_lists) c.vars.local_lists.push_back(std::make_unique<local_variable_list>(l));
    set_current_function(c, current);
    file_from_function(c);
    update_function_name(c);
  }
};

// Before an instruction is undone at the record `d` of its PC: undoing out of a function's start
// goes back into its caller, undoing back over a return into the function again. The state
// before the first crossing is kept in `at_start`.
void undo_crossing(c_session& c, const vsim::dcf_fields& d, undo_start_state& at_start) {
  run_control_state& r = c.run;
  if (is_function_start_step(d.dcf_code) || is_return_undo(d.dcf_code)) at_start.keep(c);
  if (is_function_start_step(d.dcf_code)) {
    call(c.hooks.unallocate_local_variables);
    if (r.function_call_stack_index > 0) {
      set_current_function(c, pop_function(c));
      file_from_function(c);
      update_function_name(c);
    } else {
      r.after_each_instruction_code = stop::outermost_return;
    }
  } else if (is_return_undo(d.dcf_code)) {
    if (!push_function(c, r.current_function_ptr)) return;
    set_current_function(c, vshell::search_for_addr(c.sh.symbols, d.dcf_address));
    file_from_function(c);
    update_function_name(c);
    call(c.hooks.allocate_local_variables);
  }
}

int undo_one(c_session& c) { return c.hooks.undo ? c.hooks.undo() : 1; }

}  // namespace

int c_undo_instruction(c_session& c) {
  follow_pc(c);
  undo_start_state at_start;
  undo_crossing(c, c.run.dcf, at_start);
  const int undone = undo_one(c);
  if (undone == vshell::undo_refused) {
    at_start.restore(c);  // nothing was undone
    return 1;
  }
  // A user break keeps the instruction just undone (the crossing before it stands) and ends
  // a run of undos.
  follow_pc(c);
  return undone == vshell::undo_done ? 0 : 1;
}

int c_undo(c_session& c) {
  vsim::machine& m = c.m;
  run_control_state& r = c.run;
  const std::uint32_t start = pc(c);
  follow_pc(c);
  undo_start_state at_start;
  auto crossing = [&](const vsim::dcf_fields& d) { undo_crossing(c, d, at_start); };
  std::uint64_t undone = 0;  // instructions undone by this statement undo
  int result = vshell::undo_done;
  do {
    crossing(r.dcf);
    result = undo_one(c);
    if (result != vshell::undo_refused) ++undone;
    follow_pc(c);
  } while (result == vshell::undo_done && !is_statement_start(r.dcf.dcf_code, 1));
  if (result != vshell::undo_done) {
    // The history ran out, or a user break stopped the undo: the undone instructions run again
    // up to where the undo began, and the call stack and the local lists are as they were
    // there. The replay is as long as what was undone and is not itself broken off, so that
    // the C screen always matches the program counter.
    const bool replayed = undone > 0;
    for (; undone > 0 && pc(c) != start; --undone) {
      if (vsim::op_lookup(m) == 0) {
        vsim::error(m, 117);
        m.flags.quit_c_flag = 1;
        break;
      }
      if (m.flags.cmd_state != 0) {
        m.flags.quit_c_flag = 1;
        break;
      }
    }
    if (pc(c) == start) at_start.restore(c);
    follow_pc(c);
    if (replayed) {
      call(c.hooks.update_local_variable_display);
      if (display_c_source(c) != 0) m.flags.quit_c_flag = 1;
      global_rows(c);
    }
    return 1;
  }
  if (!is_function_start_step(r.dcf.dcf_code)) call(c.hooks.update_local_variable_display);
  if (display_c_source(c) != 0) m.flags.quit_c_flag = 1;
  global_rows(c);
  return 0;
}

bool c_mode_enter(c_session& c) {
  vsim::machine& m = c.m;
  run_control_state& r = c.run;
  m.flags.quit_c_flag = 0;
  m.flags.c_mode_flag = 1;
  m.flags.display_c_screen_flag = 0;
  r.do_not_set_cmd_state = 0;
  if (!run_to_statement(c, true)) {
    c_mode_exit(c);
    return false;
  }
  r.program_counter = pc(c);
  while (!is_function_start_entry(record_of(c, r.program_counter).dcf_code)) {
    const std::uint32_t before = r.program_counter;
    r.program_counter = prev_statement_address(m, r.program_counter, 1);
    if (r.program_counter == before) break;  // no function start below: the search below fails
  }
  const vshell::function_record* f = is_function_start_entry(record_of(c, r.program_counter).dcf_code)
                                         ? vshell::search_for_addr(c.sh.symbols, vsim::code_address(m, r.program_counter))
                                         : nullptr;
  if (!f) {
    message_and_wait(c, "Can't Find Function in Symbol Table");
    c_mode_exit(c);
    return false;
  }
  c.sh.symbols.current_mod_num = f->func_file_number;
  set_current_function(c, f);
  call(c.hooks.show_c_screen, true);
  update_c_mode_field(c);
  file_from_function(c);
  c.source.prev_lseek_value = 0;
  follow_pc(c);
  if (display_c_source(c) != 0) {
    c_mode_exit(c);
    return false;
  }
  update_function_name(c);
  // A fresh call stack with the function current at entry at its bottom, wherever in it C
  // mode starts: only that function's return is the outermost one (its callers are unknown).
  r.function_call_stack_index = 0;
  if (!push_function(c, f)) {
    c_mode_exit(c);
    return false;
  }
  if (is_function_start_entry(record_of(c, pc(c)).dcf_code)) {
    file_from_function(c);
    update_function_name(c);
    call(c.hooks.clear_local_variables);
    call(c.hooks.allocate_local_variables);
  }
  call(c.hooks.update_local_variable_display);
  global_rows(c);
  return true;
}

void c_mode_pass(c_session& c) {
  vsim::machine& m = c.m;
  run_control_state& r = c.run;
  r.single_step_breakpoint_flag = 0;
  if (r.update_filename_ptr) {
    file_from_record(c);
    if (const vshell::function_record* f =
            vshell::search_for_addr(c.sh.symbols, vsim::code_address(m, r.program_counter))) {
      set_current_function(c, f);
    }
    r.update_filename_ptr = 0;
    follow_pc(c);
    redraw_c_screen(c);
  }
  file_from_record(c);
  if (m.flags.cmd_file) {
    call(c.hooks.run_command_file);
  } else {
    const int key = read_c_key(c);
    if (key == screenkit::key::end_of_input) {
      // Nobody is left to press a key: the simulator ends.
      m.flags.quit_c_flag = 1;
      m.flags.quit_flag = 1;
      return;
    }
    if (key == screenkit::key::enter) {
      c_single_step(c);
    } else if (key == screenkit::key::left) {
      if (m.flags.record_commands_flag) {
        call(c.hooks.record_global_display, 0);
      } else {
        call(c.hooks.process_local_variable_display);
      }
    } else if (key == screenkit::key::right) {
      if (m.flags.record_commands_flag) {
        call(c.hooks.record_global_display, 1);
      } else {
        call(c.hooks.process_global_variable_display);
      }
    } else if (key == screenkit::key::up || key == screenkit::key::down) {
      if (!m.flags.record_commands_flag) scroll_source_file(c, key);
    } else {
      call(c.hooks.menu, key);
      if (m.flags.go_command_flag) {
        c_go_command(c);
        m.flags.go_command_flag = 0;
      }
    }
    if (m.flags.undo_breakpoint_flag) {
      if (c_undo(c) != 0) {
        m.flags.undo_breakpoint_flag = 0;
        m.flags.quit_c_flag = 1;
        return;
      }
      while (vshell::check_prog_break(m, c.sh.breaks) == 0 && c_undo(c) == 0) {
      }
      m.flags.undo_breakpoint_flag = 0;
    }
  }
  if (r.update_c_source_flag) {
    if (display_c_source(c) != 0) m.flags.quit_c_flag = 1;
    r.update_c_source_flag = 0;
  }
}

void c_mode_exit(c_session& c) {
  vsim::machine& m = c.m;
  run_control_state& r = c.run;
  if (m.flags.c_mode_flag && is_function_start_entry(record_of(c, pc(c)).dcf_code)) {
    call(c.hooks.unallocate_local_variables);
    if (r.function_call_stack_index > 0) {
      set_current_function(c, pop_function(c));
      file_from_function(c);
    }
  }
  if (!m.flags.quit_flag) call(c.hooks.show_c_screen, false);
  m.flags.cmd_state = r.do_not_set_cmd_state ? 0 : 1;
  m.flags.update_interrupts = 1;
  m.flags.c_mode_flag = 0;
}

int c_driver(c_session& c) {
  if (!c_mode_enter(c)) return 0;
  while (!c.m.flags.quit_c_flag && !c.m.flags.quit_flag) c_mode_pass(c);
  c_mode_exit(c);
  return 0;
}

}  // namespace cdebug
