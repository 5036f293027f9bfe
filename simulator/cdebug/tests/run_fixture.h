// Test fixture: the fixture program run to main, a C session over it, and an undo of whole snapshots.
#pragma once

#include <vector>

#include "simulator/cdebug/run_control.h"
#include "simulator/cdebug/tests/session_fixture.h"
#include "simulator/machine/access.h"
#include "simulator/machine/execute.h"

namespace cdebug::testing {

class run_test : public session_test {
 protected:
  // What an instruction may change in the fixture: the processor and the low 1.5K (zero page, stack, the variables).
  struct snapshot {
    vsim::processor_state p;
    std::uint32_t cycles;
    std::vector<std::uint8_t> low;
  };
  std::vector<snapshot> history;

  void SetUp() override {
    session_test::SetUp();
    s.m.hooks.sav_undo = [this](vsim::machine& m) {
      snapshot snap{m.p_state, m.sim_state.cycles, std::vector<std::uint8_t>(0x0600)};
      for (std::uint32_t a = 0; a < 0x0600; ++a) snap.low[a] = vsim::gt_byte(m, a);
      history.push_back(std::move(snap));
    };
    c->hooks.undo = [this] {
      if (history.empty()) {
        vsim::error(s.m, 121);
        return 1;
      }
      const snapshot& snap = history.back();
      s.m.p_state = snap.p;
      s.m.sim_state.cycles = snap.cycles;
      for (std::uint32_t a = 0; a < 0x0600; ++a) vsim::st_byte(s.m, a, snap.low[a]);
      history.pop_back();
      return 0;
    };
    // Reset, then run the start-up code to main, as the simulator does before C mode.
    vsim::st_pc(s.m, 0x0300);
    s.m.flags.cmd_state = 0;
    vsim::run_limits limits;
    limits.max = 100;
    limits.has_until = true;
    limits.until = 0x0200;
    vsim::run_instructions(s.m, limits);
    ASSERT_EQ(vsim::gt_pc(s.m), 0x0200);
    history.clear();
    s.m.message_log.clear();
  }

  void enter() {
    ASSERT_TRUE(c_mode_enter(*c));
    ASSERT_TRUE(messages().empty());
  }
  // One pass of the C-mode loop with these keys waiting.
  void pass(std::initializer_list<int> ks) {
    press(ks);
    c_mode_pass(*c);
  }

  std::uint32_t depth() const { return c->run.function_call_stack_index; }
  std::string function() const { return c->run.current_function_ptr ? c->run.current_function_ptr->func_name : ""; }
  std::pair<std::uint32_t, std::uint32_t> highlight() const {
    return {c->source.begin_lseek_value, c->source.end_lseek_value};
  }
  std::uint16_t word(std::uint32_t address) { return vsim::gt_word(s.m, address); }
};

}  // namespace cdebug::testing
