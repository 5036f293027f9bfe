// Tests of C run control: entering C mode, statement steps through a call and out of main, goes, undo and breaks.
#include "simulator/cdebug/run_control.h"

#include <csignal>
#include <map>

#include "simulator/cdebug/source_window.h"
#include "simulator/cdebug/tests/run_fixture.h"
#include "simulator/machine/host.h"
#include "simulator/shell/breakpoints.h"
#include "simulator/shell/undo.h"

namespace cdebug::testing {
namespace {

using screenkit::key::ch;
constexpr int key_enter = screenkit::key::enter;
using range = std::pair<std::uint32_t, std::uint32_t>;

class cdebug_run : public run_test {
 protected:
  void breakpoint(std::uint32_t address) {
    ASSERT_EQ(vshell::set_prog_break_entry(s.m, s.breaks, address, 0, 0), vshell::break_result::done);
    vshell::install_breakpoint_hooks(s.m, s.breaks);
  }
};

TEST_F(cdebug_run, EntryAtMain) {
  enter();
  EXPECT_EQ(vsim::gt_pc(s.m), 0x0200);
  EXPECT_EQ(function(), "main");
  EXPECT_EQ(depth(), 1u);
  EXPECT_EQ(c->run.function_call_stack[1]->func_name, "main");
  EXPECT_EQ(highlight(), range(81, 85));
  EXPECT_EQ(c->field_text[cp_field::function_name], " main " + std::string(22, '-'));
  EXPECT_EQ(c->field_text[cp_field::functions_mode], " Functions : Step");
  EXPECT_EQ(c->field_text[cp_field::loops_mode], " Loops : Step");
  EXPECT_EQ(c->field_text[cp_field::update_mode], " Update : Off");
  EXPECT_EQ(s.m.flags.c_mode_flag, 1);
  EXPECT_EQ(row(2), "main()");
  EXPECT_EQ(row(8), "}");
  EXPECT_EQ(attr_of(2, 1, 4), attr::highlight);
  EXPECT_EQ(s.symbols.current_function_ptr, c->run.current_function_ptr);
}

// Enter in the middle of a statement: run on to the next statement start, then find the
// function below it, which is the bottom of a fresh call stack: a step into f and out of it
// stays in C mode, and only main's own return ends it.
TEST_F(cdebug_run, EntryInsideAStatement) {
  enter();
  c_mode_exit(*c);  // left at main's start, which pops main; the program goes on by itself
  vsim::st_pc(s.m, 0x0203);
  ASSERT_TRUE(c_mode_enter(*c));
  EXPECT_EQ(vsim::gt_pc(s.m), 0x020B);
  EXPECT_EQ(function(), "main");
  EXPECT_EQ(depth(), 1u);
  EXPECT_EQ(c->run.function_call_stack[1]->func_name, "main");
  EXPECT_EQ(highlight(), range(116, 124));
  for (std::uint16_t pc : {0x0240, 0x0241, 0x0216}) {
    SCOPED_TRACE(pc);
    pass({key_enter});
    EXPECT_EQ(vsim::gt_pc(s.m), pc);
    EXPECT_EQ(s.m.flags.quit_c_flag, 0);
  }
  EXPECT_EQ(function(), "main");
  EXPECT_EQ(depth(), 1u);
  pass({key_enter});
  EXPECT_EQ(c->run.after_each_instruction_code, stop::outermost_return);
  EXPECT_EQ(vsim::gt_pc(s.m), 0x030E);
}

// Outside every function (no function start below): the walk stops and C mode is not entered.
TEST_F(cdebug_run, EntryWithoutAFunction) {
  vsim::dcf_fields d;
  d.dcf_code = code::statement;
  ASSERT_TRUE(vsim::store_dcf(s.m, 0x0100, d));
  vsim::st_pc(s.m, 0x0100);
  EXPECT_FALSE(c_mode_enter(*c));
  EXPECT_EQ(messages(), std::vector<std::string>{"Can't Find Function in Symbol Table"});
  EXPECT_EQ(s.m.flags.c_mode_flag, 0);
  EXPECT_EQ(s.m.flags.cmd_state, 1);
}

TEST_F(cdebug_run, StepsThroughACallAndOutOfMain) {
  enter();
  struct after_step {
    std::uint16_t pc;
    const char* function;
    std::uint32_t depth;
    range highlighted;
  };
  const after_step steps[] = {
      {0x0201, "main", 1, {105, 111}}, {0x020B, "main", 1, {116, 124}}, {0x0240, "f", 2, {59, 60}},
      {0x0241, "f", 2, {69, 78}},      {0x0216, "main", 1, {129, 139}},
  };
  for (const after_step& e : steps) {
    SCOPED_TRACE(e.pc);
    pass({key_enter});
    EXPECT_EQ(vsim::gt_pc(s.m), e.pc);
    EXPECT_EQ(function(), e.function);
    EXPECT_EQ(depth(), e.depth);
    EXPECT_EQ(highlight(), e.highlighted);
    EXPECT_EQ(c->run.after_each_instruction_code, stop::none);
    EXPECT_EQ(s.m.flags.quit_c_flag, 0);
    if (e.pc == 0x0201) {
      // Placed anew: the screen starts at the statement's line.
      EXPECT_EQ(row(2), "    x = 7;");
      EXPECT_EQ(attr_of(2, 5, 10), attr::highlight);
    }
    if (e.pc == 0x0240) {
      EXPECT_EQ(c->field_text[cp_field::function_name], " f " + std::string(25, '-'));
      EXPECT_EQ(row(2), "f()");
      EXPECT_EQ(attr_of(2, 1, 1), attr::highlight);
    }
  }
  EXPECT_EQ(word(0x0400), 5);

  pass({key_enter});
  EXPECT_EQ(vsim::gt_pc(s.m), 0x030E);
  EXPECT_EQ(function(), "main");
  EXPECT_EQ(depth(), 0u);
  EXPECT_EQ(c->run.after_each_instruction_code, stop::outermost_return);
  EXPECT_EQ(s.m.flags.quit_c_flag, 1);
  c_mode_exit(*c);
  EXPECT_EQ(s.m.flags.c_mode_flag, 0);
  EXPECT_EQ(s.m.flags.cmd_state, 1);
  EXPECT_EQ(word(0x0400), 0x000C);
  EXPECT_EQ(word(0x0502), 0x0007);
  EXPECT_TRUE(messages().empty());
}

TEST_F(cdebug_run, SkippedFunctionEndsAtTheNextStatement) {
  c->options.skip_functions = 1;
  enter();
  pass({key_enter});
  pass({key_enter});
  pass({key_enter});
  EXPECT_EQ(vsim::gt_pc(s.m), 0x0216);
  EXPECT_EQ(function(), "main");
  EXPECT_EQ(depth(), 1u);
  EXPECT_EQ(word(0x0400), 5);
  EXPECT_EQ(c->run.after_each_instruction_code, stop::none);
  EXPECT_TRUE(messages().empty());
}

TEST_F(cdebug_run, SourceBreakpointStopsAStep) {
  enter();
  pass({screenkit::key::down, screenkit::key::down, ch('b'), screenkit::key::esc});
  EXPECT_EQ(s.breaks.prog_break[0].break_address, 0x0201u);
  EXPECT_EQ(c->source.high_level_breakpoint[0], (high_level_breakpoint_entry{0, 0, 105, 111}));
  EXPECT_EQ(attr_of(5, 5, 10), attr::breakpoint_text);
  pass({key_enter});
  EXPECT_EQ(vsim::gt_pc(s.m), 0x0201);
  EXPECT_EQ(c->run.after_each_instruction_code, stop::prog_break);
  EXPECT_EQ(s.m.flags.cmd_state, 1);
  EXPECT_EQ(row(5), "    x = 7;");
  EXPECT_EQ(attr_of(5, 5, 10), attr::breakpoint_highlight);
}

TEST_F(cdebug_run, GoStopsAtABreakpointInACalledFunction) {
  enter();
  breakpoint(0x0241);
  c_go_command(*c);
  EXPECT_EQ(vsim::gt_pc(s.m), 0x0241);
  EXPECT_EQ(c->run.after_each_instruction_code, stop::prog_break);
  EXPECT_EQ(function(), "f");
  EXPECT_EQ(depth(), 2u);
  EXPECT_EQ(highlight(), range(69, 78));
  EXPECT_EQ(s.m.flags.quit_c_flag, 0);
}

// A go over the end of main leaves C mode with the machine running, so that the assembly
// level goes on; a breakpoint where main returns to stops the machine there.
class cdebug_run_end : public cdebug_run, public ::testing::WithParamInterface<bool> {};

TEST_P(cdebug_run_end, GoOverTheEndOfMain) {
  const bool with_break = GetParam();
  if (with_break) breakpoint(0x030E);
  enter();
  c_go_command(*c);
  EXPECT_EQ(c->run.after_each_instruction_code, stop::outermost_return);
  EXPECT_EQ(s.m.flags.quit_c_flag, 1);
  c_mode_exit(*c);
  EXPECT_EQ(s.m.flags.c_mode_flag, 0);
  EXPECT_EQ(s.m.flags.cmd_state, with_break ? 1 : 0);
  EXPECT_EQ(vsim::gt_pc(s.m), 0x030E);
  EXPECT_EQ(word(0x0400), 0x000C);
}

INSTANTIATE_TEST_SUITE_P(BreakAfterMain, cdebug_run_end, ::testing::Bool());

TEST_F(cdebug_run, UndoBackToThePreviousStatement) {
  enter();
  pass({key_enter});
  pass({key_enter});
  ASSERT_EQ(vsim::gt_pc(s.m), 0x020B);
  EXPECT_EQ(c_undo(*c), 0);
  EXPECT_EQ(vsim::gt_pc(s.m), 0x0201);
  EXPECT_EQ(highlight(), range(105, 111));
  EXPECT_EQ(word(0x0502), 0);

  pass({key_enter});
  pass({key_enter});
  ASSERT_EQ(vsim::gt_pc(s.m), 0x0240);
  ASSERT_EQ(depth(), 2u);
  EXPECT_EQ(c_undo(*c), 0);
  EXPECT_EQ(vsim::gt_pc(s.m), 0x020B);
  EXPECT_EQ(function(), "main");
  EXPECT_EQ(depth(), 1u);

  // Undo back over a return re-enters the function.
  pass({key_enter});
  pass({key_enter});
  pass({key_enter});
  ASSERT_EQ(vsim::gt_pc(s.m), 0x0216);
  EXPECT_EQ(c_undo(*c), 0);
  EXPECT_EQ(vsim::gt_pc(s.m), 0x0241);
  EXPECT_EQ(function(), "f");
  EXPECT_EQ(depth(), 2u);
}

// With the history gone the undone instructions run again up to where the undo began.
TEST_F(cdebug_run, UndoWithoutHistory) {
  enter();
  pass({key_enter});
  pass({key_enter});
  history.erase(history.begin(), history.begin() + 2);  // keep only the last two instructions
  EXPECT_EQ(c_undo(*c), 1);
  EXPECT_EQ(vsim::gt_pc(s.m), 0x020B);
  EXPECT_EQ(messages(), std::vector<std::string>{"No More Saved Instructions"});
}

// An undo of more statements than the history holds stops at the first that fails, with the
// call stack as it was at that statement: a step into f and out again stays in C mode.
TEST_F(cdebug_run, UndoPastTheHistoryKeepsTheCallStack) {
  enter();
  pass({key_enter});
  pass({key_enter});
  int undone = 0;
  while (undone < 5 && c_undo(*c) == 0) ++undone;
  EXPECT_EQ(undone, 2);
  EXPECT_EQ(vsim::gt_pc(s.m), 0x0200);
  EXPECT_EQ(function(), "main");
  EXPECT_EQ(depth(), 1u);
  EXPECT_EQ(c->vars.local_lists.size(), 2u) << "main's local list is kept";
  EXPECT_EQ(s.m.flags.quit_c_flag, 0);
  for (std::uint16_t at : {0x0201, 0x020B, 0x0240, 0x0241, 0x0216}) {
    pass({key_enter});
    ASSERT_EQ(vsim::gt_pc(s.m), at);
  }
  EXPECT_EQ(function(), "main");
  EXPECT_EQ(depth(), 1u);
  EXPECT_EQ(s.m.flags.quit_c_flag, 0);
}

// A user break seen after the n-th instruction of a statement undo: the statement undo is
// given up, the program runs again to where it began, and the function, the call stack and
// the local lists match the program counter there and after the steps that follow.
struct broken_undo {
  int steps;          // statements stepped after entry
  int break_after;    // the undo that sees the break
  std::uint16_t pc;   // where the undo began
  const char* function;
  std::uint32_t depth;
};

class cdebug_run_broken_undo : public cdebug_run, public ::testing::WithParamInterface<broken_undo> {};

TEST_P(cdebug_run_broken_undo, KeepsTheCScreenWithThePc) {
  const broken_undo& w = GetParam();
  const std::uint16_t after[] = {0x0201, 0x020B, 0x0240, 0x0241, 0x0216};
  enter();
  for (int i = 0; i < w.steps; ++i) pass({key_enter});
  ASSERT_EQ(vsim::gt_pc(s.m), w.pc);
  const std::size_t lists = c->vars.local_lists.size();
  const std::function<int()> undo = c->hooks.undo;
  int calls = 0;
  c->hooks.undo = [&] {
    const int done = undo();
    return ++calls == w.break_after && done == 0 ? vshell::undo_stopped : done;
  };
  EXPECT_EQ(c_undo(*c), 1);
  c->hooks.undo = undo;
  EXPECT_EQ(calls, w.break_after);
  EXPECT_EQ(vsim::gt_pc(s.m), w.pc);
  EXPECT_EQ(function(), w.function);
  EXPECT_EQ(depth(), w.depth);
  EXPECT_EQ(c->vars.local_lists.size(), lists);
  EXPECT_EQ(s.m.flags.quit_c_flag, 0);
  EXPECT_TRUE(messages().empty());
  for (int i = w.steps; i < 5; ++i) {
    pass({key_enter});
    ASSERT_EQ(vsim::gt_pc(s.m), after[i]);
  }
  EXPECT_EQ(function(), "main");
  EXPECT_EQ(depth(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, cdebug_run_broken_undo,
                         ::testing::Values(broken_undo{3, 1, 0x0240, "f", 2},      // out of f: one instruction
                                           broken_undo{5, 1, 0x0216, "main", 1},   // back over f's return
                                           broken_undo{5, 2, 0x0216, "main", 1})); // ... and inside f

// A user break during single-instruction undos keeps the instruction undone, and the C
// function stack follows it out of f.
TEST_F(cdebug_run, BrokenInstructionUndoKeepsTheInstruction) {
  enter();
  for (int i = 0; i < 3; ++i) pass({key_enter});
  ASSERT_EQ(vsim::gt_pc(s.m), 0x0240);
  const std::function<int()> undo = c->hooks.undo;
  c->hooks.undo = [&] { return undo() == 0 ? vshell::undo_stopped : vshell::undo_refused; };
  EXPECT_EQ(c_undo_instruction(*c), 1);
  EXPECT_EQ(vsim::gt_pc(s.m), 0x020B);
  EXPECT_EQ(function(), "main");
  EXPECT_EQ(depth(), 1u);
}

class cdebug_run_loop : public cdebug_run {
 protected:
  void SetUp() override {
    cdebug_run::SetUp();
    // f loops on its statement for ever: JMP $0241.
    vsim::st_byte(s.m, 0x0241, 0x4C);
    vsim::st_byte(s.m, 0x0242, 0x41);
    vsim::st_byte(s.m, 0x0243, 0x02);
  }
};

// Ctrl-C raised while a go runs through short statements stops it at a statement start.
TEST_F(cdebug_run_loop, InterruptSignalStopsAGo) {
  vsim::sig_setup(s.m);
  enter();
  int checks = 0;
  s.m.hooks.check_prog_break = [&checks](vsim::machine&) {
    if (++checks == 5000) std::raise(SIGINT);
    return 0;
  };
  c_go_command(*c);
  EXPECT_EQ(c->run.after_each_instruction_code, stop::user_break);
  EXPECT_EQ(vsim::gt_pc(s.m), 0x0241);
  EXPECT_EQ(s.m.flags.signal_flag, 0);
  EXPECT_EQ(s.m.flags.quit_c_flag, 0);
  EXPECT_GE(checks, 5000);
  EXPECT_LT(checks, 5010);
  std::signal(SIGINT, SIG_DFL);
}

// Headless, a go round a one-statement loop ends when the key script has run out, as at ESC,
// although every instruction starts the statement again.
TEST_F(cdebug_run_loop, TheEndOfTheKeysStopsAGoOnAOneStatementLoop) {
  enter();
  s.m.hooks.keys_ended = [this](vsim::machine&) { return screen.keys_ended(); };
  int checks = 0;
  s.m.hooks.check_prog_break = [&checks](vsim::machine&) { return ++checks >= 200000 ? 1 : 0; };  // a runaway stop
  c_go_command(*c);
  EXPECT_EQ(c->run.after_each_instruction_code, stop::user_break);
  EXPECT_LT(checks, 10000);
  EXPECT_EQ(vsim::gt_pc(s.m), 0x0241);
  EXPECT_EQ(s.m.flags.signal_flag, 0);
}

// With the execution display the go polls the keys at statement starts; ESC stops it.
TEST_F(cdebug_run_loop, EscapeStopsAGoWithTheExecutionDisplay) {
  c->options.execution_display_flag = 1;
  std::string error;
  ASSERT_TRUE(keys->push_script("BREAK-AFTER-POLLS 20", error)) << error;
  enter();
  c_go_command(*c);
  EXPECT_EQ(vsim::gt_pc(s.m), 0x0241);
  EXPECT_EQ(s.m.flags.quit_c_flag, 0);
  EXPECT_EQ(c->field_text.count(cp_field::speed_bar), 0u);  // the speed bar is taken down
  EXPECT_EQ(highlight(), range(69, 78));
}

TEST_F(cdebug_run, SpeedBarAndFunctionName) {
  EXPECT_EQ(speed_bar_text(*c), "    Executing       Fast |                           Slow       ESC to Stop");
  c->options.go_instruction_delay = max_go_instruction_delay;
  EXPECT_EQ(speed_bar_text(*c).substr(26, 26), std::string(26, '|'));
  EXPECT_EQ(speed_bar_text(*c).size(), 75u);
  struct named {
    const char* name;
    const char* field;
  };
  const named cases[] = {
      {"fives", " fives ---------------------"},
      {"abcdefghijklmnopqrstuvwxyz", " abcdefghijklmnopqrstuvwxyz "},
      {"abcdefghijklmnopqrstuvwxyz1234", " abcdefghijklmnopqrstuvwxyz12 "},
  };
  for (const named& n : cases) {
    vshell::function_record f;
    f.func_name = n.name;
    set_current_function(*c, &f);
    update_function_name(*c);
    EXPECT_EQ(c->field_text[cp_field::function_name], n.field);
  }
  set_current_function(*c, nullptr);
}

// A statement that runs for thousands of instructions is redrawn while the step goes on:
// attribute 37 at 3000 instructions, the highlight again at 6000.
TEST_F(cdebug_run, LongStatementShowsItIsRunning) {
  // f: LDX #0; LDY #16; DEX; BNE -3; DEY; BNE -6; RTS (some 8000 instructions).
  const std::uint8_t body[] = {0xA2, 0x00, 0xA0, 0x10, 0xCA, 0xD0, 0xFD, 0x88, 0xD0, 0xFA, 0x60};
  for (std::uint32_t i = 0; i < sizeof body; ++i) vsim::st_byte(s.m, 0x0241 + i, body[i]);
  enter();
  pass({key_enter});
  pass({key_enter});
  pass({key_enter});
  pass({key_enter});
  ASSERT_EQ(vsim::gt_pc(s.m), 0x0241);
  ASSERT_EQ(row(4), "    return 5;");
  ASSERT_EQ(attr_of(4, 5, 13), attr::highlight);
  s.m.hooks.sav_undo = nullptr;  // no undo wanted here: thousands of snapshots would only cost time
  std::map<int, int> seen;
  int count = 0;
  s.m.hooks.check_prog_break = [&](vsim::machine&) {
    ++count;
    if (count == 2000 || count == 3500 || count == 6500) seen[count] = attr_of(4, 5, 13);
    return 0;
  };
  pass({key_enter});
  EXPECT_EQ(vsim::gt_pc(s.m), 0x0216);
  EXPECT_EQ(seen, (std::map<int, int>{{2000, attr::highlight}, {3500, attr::running}, {6500, attr::highlight}}));
}

// An interrupt taken during a step whose handler is a C function: the step follows it as if
// the interrupted statement had called it.
TEST_F(cdebug_run, StepFollowsAnInterruptIntoACHandler) {
  vsim::st_byte(s.m, 0xFFFE, 0x40);
  vsim::st_byte(s.m, 0xFFFF, 0x02);  // IRQ vector: f
  enter();
  s.m.p_state.irq_pending = 1;
  pass({key_enter});
  EXPECT_EQ(vsim::gt_pc(s.m), 0x0240);
  EXPECT_EQ(function(), "f");
  EXPECT_EQ(depth(), 2u);
  EXPECT_EQ(c->run.function_call_stack[2]->func_name, "main");
  EXPECT_EQ(c->run.function_update, 1);
  EXPECT_EQ(c->run.update_filename_ptr, 0);
  EXPECT_EQ(highlight(), range(59, 60));
}

// A followed handler's return is processed once, whether its RTI stands on its return record
// or on no record: the step comes back to main with main on the call stack, still in C mode,
// and the next step goes on in main.
TEST_F(cdebug_run, TheReturnOfAFollowedHandlerIsProcessedOnce) {
  vsim::st_byte(s.m, 0xFFFE, 0x40);
  vsim::st_byte(s.m, 0xFFFF, 0x02);  // IRQ vector: f
  vsim::st_byte(s.m, 0x0243, 0x40);  // f ends with RTI, where its return record is
  for (bool record_at_rti : {true, false}) {
    SCOPED_TRACE(record_at_rti);
    if (!record_at_rti) {
      ASSERT_TRUE(vsim::store_dcf(s.m, 0x0243, vsim::dcf_fields{}));
    }
    vsim::st_pc(s.m, 0x0200);
    enter();
    s.m.p_state.irq_pending = 1;
    pass({key_enter});
    ASSERT_EQ(function(), "f");
    ASSERT_EQ(depth(), 2u);
    pass({key_enter});  // f's statement
    pass({key_enter});  // its return: the RTI, back at the interrupted statement's start
    EXPECT_EQ(vsim::gt_pc(s.m), 0x0201);
    EXPECT_EQ(s.m.flags.quit_c_flag, 0);
    EXPECT_NE(c->run.after_each_instruction_code, stop::outermost_return);
    EXPECT_EQ(function(), "main");
    EXPECT_EQ(depth(), 1u);
    EXPECT_EQ(c->run.function_call_stack[1]->func_name, "main");
    pass({key_enter});
    EXPECT_EQ(vsim::gt_pc(s.m), 0x020B) << "the next step runs x = 7;";
    EXPECT_EQ(s.m.flags.quit_c_flag, 0);
    EXPECT_EQ(depth(), 1u);
    c_mode_exit(*c);
  }
}

// A while loop at 0x0603 (DEX; BNE back) whose exit is 0x0606: stepped round by round, or
// skipped whole.
TEST_F(cdebug_run, LoopStepAndSkip) {
  const std::uint8_t code_bytes[] = {0xA2, 0x03, 0xCA, 0xD0, 0xFD, 0xEA};
  for (std::uint32_t i = 0; i < sizeof code_bytes; ++i) vsim::st_byte(s.m, 0x0601 + i, code_bytes[i]);
  auto mark = [this](std::uint32_t address, std::uint8_t code, std::uint32_t related) {
    vsim::dcf_fields d;
    d.dcf_code = code;
    d.dcf_src_begin = 105;
    d.dcf_src_end = 111;
    d.dcf_address = related;
    ASSERT_TRUE(vsim::store_dcf(s.m, address, d));
  };
  mark(0x0601, code::statement, 0);
  mark(0x0603, code::while_top, 0x0606);
  mark(0x0606, code::statement, 0);
  enter();
  for (const bool skip : {false, true}) {
    SCOPED_TRACE(skip);
    c->options.skip_loops = skip ? 1 : 0;
    vsim::st_pc(s.m, 0x0601);
    pass({key_enter});
    EXPECT_EQ(vsim::gt_pc(s.m), 0x0603);
    pass({key_enter});
    EXPECT_EQ(vsim::gt_pc(s.m), skip ? 0x0606 : 0x0603);
    EXPECT_EQ(s.m.p_state.reg_x, skip ? 0 : 2);
    EXPECT_EQ(c->run.after_each_instruction_code, skip ? stop::single_step : stop::none);
    EXPECT_EQ(c->options.skip_functions, 0);
  }
  // A loop top that shares its address with another record (a function's start, another
  // loop's bottom) is skipped whole too.
  c->options.skip_loops = 1;
  for (const std::uint8_t top : {95, 96, 100, 101, 105, 106, 111, 112, 117, 118, 123, 124}) {
    SCOPED_TRACE(int{top});
    mark(0x0603, top, 0x0606);
    vsim::st_pc(s.m, 0x0603);
    s.m.p_state.reg_x = 3;
    pass({key_enter});
    EXPECT_EQ(vsim::gt_pc(s.m), 0x0606);
    EXPECT_EQ(s.m.p_state.reg_x, 0);
  }
}

// A call stack that would overflow stops the step and leaves C mode with a message.
TEST_F(cdebug_run, FullCallStack) {
  enter();
  pass({key_enter});
  pass({key_enter});
  c->run.function_call_stack_index = call_stack_size - 1;
  pass({key_enter});
  EXPECT_EQ(s.m.flags.quit_c_flag, 1);
  EXPECT_EQ(messages(), std::vector<std::string>{"C Function Call Stack Full"});
  EXPECT_EQ(c->run.function_call_stack_index, call_stack_size - 1);
}

// The end of the keys ends C mode and the simulator; a whole C mode through c_driver.
TEST_F(cdebug_run, DriverEndsWithTheKeys) {
  press({key_enter, key_enter});
  c_driver(*c);
  EXPECT_EQ(vsim::gt_pc(s.m), 0x020B);
  EXPECT_EQ(s.m.flags.c_mode_flag, 0);
  EXPECT_EQ(s.m.flags.quit_flag, 1);
}

}  // namespace
}  // namespace cdebug::testing
