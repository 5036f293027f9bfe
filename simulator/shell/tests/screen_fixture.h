// Fixture of the interactive tests: a shell with memory, a headless screen and an assembly-screen panel.
#pragma once

#include <string>

#include "screenkit/panel_file.h"
#include "screenkit/script_backend.h"
#include "simulator/machine/access.h"
#include "simulator/machine/host.h"
#include "simulator/machine/paged_memory.h"
#include "simulator/shell/field_navigation.h"
#include "simulator/shell/tests/shell_fixture.h"

namespace vshell::testing {

// The fields of the assembly screen the editors use, at the numbers and names they look for.
inline std::string test_main_panel() {
  std::string t = "panel vsimp\n";
  const char* regs[] = {"REG_A", "REG_X", "REG_Y", "REG_SP", "REG_P"};
  for (int i = 0; i < 5; ++i)
    t += "field " + std::to_string(5 + i) + " " + regs[i] + " row=1 col=" + std::to_string(4 + 6 * i) +
         " w=2 kind=input\n";
  const char* flags[] = {"FLAG_N", "FLAG_V", "FLAG_B", "FLAG_D", "FLAG_I", "FLAG_Z", "FLAG_C"};
  for (int i = 0; i < 7; ++i)
    t += "field " + std::to_string(10 + i) + " " + flags[i] + " row=2 col=" + std::to_string(4 + 2 * i) +
         " w=1 kind=input\n";
  for (int r = 0; r < 8; ++r) {
    // Screen rows 14 to 21 hold the eight memory rows. Names count rows from 1 and bytes from 0,
    // while field numbers follow 34 + 16 * r + c: r = 2, c = 3 gives field 69, HEX3_3, at row 16,
    // column 16.
    const std::string row = std::to_string(14 + r);
    t += "field " + std::to_string(26 + r) + " HEX_" + std::to_string(r + 1) + " row=" + row + " col=1 w=4 kind=input\n";
    for (int c = 0; c < 16; ++c)
      t += "field " + std::to_string(34 + 16 * r + c) + " HEX" + std::to_string(r + 1) + "_" + std::to_string(c) +
           " row=" + row + " col=" + std::to_string(7 + 3 * c) + " w=2 kind=input\n";
    t += "field " + std::to_string(170 + r) + " ASCII_" + std::to_string(r + 1) + " row=" + row +
         " col=56 w=16\n";
    // The NUM_ fields lie over the same screen rows as the hex and ASCII fields, starting at
    // column 1.
    t += "field " + std::to_string(180 + r) + " NUM_" + std::to_string(r + 1) + " row=" + row + " col=1 w=72\n";
  }
  return t;
}

// Adds a scripted screen to the shell fixture, so that interactive handlers can run without a
// terminal. Tests queue their input with keys() before calling a handler, then inspect the screen
// and the shell.
class screen_test : public shell_test {
 protected:
  void SetUp() override {
    vsim::op_sys_init(s.m);
    vsim::init_record_defaults(s.m);
    ASSERT_EQ(vsim::init_memory_pages(s.m), 1);
    auto b = std::make_unique<screenkit::ScriptBackend>();
    // The raw pointer is taken before the move, since b is empty afterwards and keys() still needs
    // the backend.
    backend = b.get();
    ASSERT_EQ(screen.start(std::move(b)), 0) << screen.error();
    std::string error;
    ASSERT_TRUE(screenkit::parse_panel(test_main_panel(), "vsimp.pnl", main_panel, error)) << error;
    // The shell only points at these two objects; the fixture owns them.
    s.ui.screen = &screen;
    s.ui.main = &main_panel;
  }

  void keys(const std::string& script) {
    std::string error;
    ASSERT_TRUE(backend->push_script(script, error)) << error;
  }

  // Puts the hex rows' bytes into their fields, as the display routine does.
  void fill_hex_fields() {
    // The addresses in hex_rows must be set beforehand, as they decide which 16 bytes each row
    // shows.
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 16; ++c) {
        // Room for two hex digits and the terminating NUL.
        char text[3];
        std::snprintf(text, sizeof text, "%02x",
                      vsim::gt_byte(s.m, s.m.sim_state.hex_rows[static_cast<std::size_t>(r)].address +
                                             static_cast<std::uint32_t>(c)));
        screen.put(main_panel, 34 + 16 * r + c, text);
      }
  }

  // Sets the current command-file line for a handler's command-file form.
  void command_line(const std::string& operands) {
    s.m.flags.cmd_file = 1;
    // The buffer holds just the operands, without a command name, and reading starts at its first
    // character.
    s.cmd.buffer = operands + "\n";
    s.cmd.pos = 0;
  }

  screenkit::Screen screen;
  screenkit::ScriptBackend* backend = nullptr;
  screenkit::Panel main_panel;
};

}  // namespace vshell::testing
