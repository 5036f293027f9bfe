// Loading the image into an m65run session and running it with the session's run command.
#include "tools/crun/machine_run.h"

#include <cstdio>
#include <memory>
#include <sstream>

#include "simulator/machine/access.h"
#include "simulator/machine/banks.h"
#include "tools/crun/layout.h"
#include "tools/m65run/m65run.h"

namespace crun {

namespace {

// The banks of the layout over the bank window, bank 0 its initial bank, and the bank switch:
// X names the bank when the start-up's switch instruction has run. Addresses go through the
// bank table from then on.
void define_banks(vsim::machine& m, const MemoryImage& image) {
  for (unsigned bank = 0; bank < bank_count; ++bank) {
    vsim::define_bank(m, m.banks, static_cast<std::int32_t>(bank), image.window_low, image.window_end - 1, 2,
                      bank == 0);
  }
  m.sim_state.bank_reg = vsim::reg_num_x;
  m.sim_state.bank_switch_address = bank_switch_address;
  m.sim_state.bank_switching = 1;
  m.flags.bank_translation = 1;
}

}  // namespace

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
  // The banks' bytes are written at their full addresses, the mask widened meanwhile.
  const std::uint32_t mask = m.target.address_mask;
  const std::uint32_t loaded = image.banked ? MemoryImage::size : 0x10000u;
  if (image.banked) m.target.address_mask = 0xFFFFFF;
  for (std::uint32_t a = 0; a < loaded; ++a) {
    if (image.filled[a]) vsim::st_byte(m, a, image.bytes[a]);
  }
  m.target.address_mask = mask;
  if (image.banked) define_banks(m, image);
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
    out.stop = s->last_stop == vsim::run_stop::stuck ? MachineStop::stuck : MachineStop::capped;
  }
  return out;
}

}  // namespace crun
