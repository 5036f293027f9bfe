// Loading the image into an m65run session and running it with the session's run command.
#include "tools/crun/machine_run.h"

#include <cstdio>
#include <memory>
#include <sstream>

#include "simulator/machine/access.h"
#include "tools/crun/layout.h"
#include "tools/m65run/m65run.h"

namespace crun {

MachineRun run_image(const MemoryImage& image, std::uint64_t max_instructions) {
  MachineRun out;
  auto s = std::make_unique<m65run::session>();
  std::string error_text;
  if (!m65run::start_session(*s, error_text)) {
    out.stop = MachineStop::error;
    out.error_text = error_text;
    return out;
  }
  vsim::machine& m = s->m;
  for (std::uint32_t a = 0; a < image.bytes.size(); ++a) {
    if (image.filled[a]) vsim::st_byte(m, a, image.bytes[a]);
  }
  m.p_state.reg_pc = start_address;
  m.p_state.reg_p = 0x24;
  const std::uint64_t cap = max_instructions == 0 || max_instructions > 0xFFFFFFFFu ? 0xFFFFFFFFu : max_instructions;
  char command[64];
  std::snprintf(command, sizeof command, "run until=%X max=%llX", static_cast<unsigned>(done_address),
                static_cast<unsigned long long>(cap));
  std::ostringstream ignored;
  if (!m65run::run_command(*s, command, ignored, error_text)) {
    out.stop = MachineStop::error;
    out.error_text = error_text;
    return out;
  }
  out.pc = m.p_state.reg_pc;
  out.cycles = m.sim_state.cycles;
  auto byte = [&m](std::uint32_t a) { return static_cast<std::uint8_t>(vsim::gt_byte(m, a)); };
  auto word = [&byte](std::uint32_t a) { return static_cast<std::uint16_t>(byte(a) | byte(a + 1) << 8); };
  if (s->last_error != 0) {
    out.stop = MachineStop::error;
    out.error_text = std::to_string(s->last_error) + " " + s->last_error_text;
  } else if (out.pc == done_address) {
    out.stop = MachineStop::finished;
    out.result = word(result_address);
    out.final_sp = word(final_sp_address);
    out.final_s = byte(final_s_address);
  } else if (out.pc == trap_address) {
    // An interrupt pushed the return address, then the flags: above the stack pointer lie
    // the flags, the low byte and the high byte.
    const unsigned sp = m.p_state.reg_sp & 0xFF;
    out.stop = MachineStop::trapped;
    out.return_address = static_cast<std::uint16_t>(byte(0x100 + ((sp + 2) & 0xFF)) |
                                                    byte(0x100 + ((sp + 3) & 0xFF)) << 8);
  } else {
    out.stop = MachineStop::capped;
  }
  return out;
}

}  // namespace crun
