// Test helpers for instruction tests: a machine ready to execute, register and memory set-up from short texts.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "simulator/machine/access.h"
#include "simulator/machine/execute.h"
#include "simulator/machine/host.h"
#include "simulator/machine/machine.h"
#include "simulator/machine/paged_memory.h"
#include "simulator/machine/tests/machine_fixture.h"

namespace vsim::testing {

// A machine on one chip with the stack checks off, stopped (single steps), SP 0x1FF, P 0x20.
inline std::unique_ptr<machine> make_cpu(std::uint32_t chip) {
  auto m = std::make_unique<machine>();
  op_sys_init(*m);
  init_record_defaults(*m);
  // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
  // returns the machine.
  EXPECT_EQ(init_memory_pages(*m), 1);
  // These settings follow the init calls, so they are the values the test starts from.
  m->sim_state.chip = chip;
  m->sim_state.sys_stack_check = 0;
  m->flags.cmd_state = 1;
  // reg_sp holds the full stack address, not just its low byte, so the page base is added to 0xFF.
  m->p_state.reg_sp = static_cast<std::uint16_t>(0xFF + stack_page(*m));
  m->p_state.reg_p = 0x20;
  return m;
}

// "0010=01 02 1300=ff": bytes from each address on.
inline void poke_text(machine& m, const std::string& text) {
  std::istringstream in(text);
  std::string word;
  // For the text above, 0x0010 gets 01, 0x0011 gets 02 and 0x1300 gets FF. Text without an address
  // starts at 0.
  std::uint32_t address = 0;
  while (in >> word) {
    const auto eq = word.find('=');
    if (eq != std::string::npos) {
      address = static_cast<std::uint32_t>(std::stoul(word.substr(0, eq), nullptr, 16));
      // The rest of the word after the equals sign is already the first byte, so no space may
      // follow the sign: stoul throws on an empty string.
      word = word.substr(eq + 1);
    }
    st_byte(m, address++, static_cast<std::uint32_t>(std::stoul(word, nullptr, 16)));
  }
}

// Reads the same form back and reports every byte that differs.
inline void expect_memory(machine& m, const std::string& text, const std::string& where) {
  std::istringstream in(text);
  std::string word;
  std::uint32_t address = 0;
  while (in >> word) {
    const auto eq = word.find('=');
    if (eq != std::string::npos) {
      address = static_cast<std::uint32_t>(std::stoul(word.substr(0, eq), nullptr, 16));
      word = word.substr(eq + 1);
    }
    const auto want = static_cast<std::uint32_t>(std::stoul(word, nullptr, 16));
    // EXPECT lets the loop go on after a mismatch, so one run lists all differing bytes.
    EXPECT_EQ(gt_byte(m, address), want) << where << " at " << std::hex << address;
    ++address;
  }
}

// -1 marks a register the text did not name; 0 could not serve, being a valid value.
struct register_text {
  int a = -1, x = -1, y = -1, p = -1, s = -1, pc = -1, depth = -1;
};

// "a=7f p=21 s=fd pc=0200 d=1" (d: interrupt depth).
inline register_text parse_registers(const std::string& text) {
  register_text r;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    const auto eq = word.find('=');
    const std::string key = word.substr(0, eq);
    // All values are hexadecimal, the depth included: d=10 means 16.
    const int value = static_cast<int>(std::stoul(word.substr(eq + 1), nullptr, 16));
    if (key == "a") r.a = value;
    else if (key == "x") r.x = value;
    else if (key == "y") r.y = value;
    else if (key == "p") r.p = value;
    else if (key == "s") r.s = value;
    else if (key == "pc") r.pc = value;
    else if (key == "d") r.depth = value;
    else ADD_FAILURE() << "bad register text " << text;
  }
  return r;
}

// Changes only the registers named in the text, so a test can state just what matters to it.
inline void set_registers(machine& m, const register_text& r) {
  processor_state& p = m.p_state;
  if (r.a >= 0) p.reg_a = static_cast<std::uint8_t>(r.a);
  if (r.x >= 0) p.reg_x = static_cast<std::uint8_t>(r.x);
  if (r.y >= 0) p.reg_y = static_cast<std::uint8_t>(r.y);
  if (r.p >= 0) p.reg_p = static_cast<std::uint8_t>(r.p);
  // The text gives only the offset in the stack page: with the page at 0x100, s=fd sets SP to
  // 0x1FD.
  if (r.s >= 0) p.reg_sp = static_cast<std::uint16_t>(r.s + static_cast<int>(stack_page(m)));
  if (r.pc >= 0) p.reg_pc = static_cast<std::uint16_t>(r.pc);
  if (r.depth >= 0) p.interrupt_depth = static_cast<std::uint32_t>(r.depth);
}

// The one-line box texts, trimmed.
inline std::vector<std::string> shown_errors(const machine& m) {
  std::vector<std::string> out;
  for (const logged_message& l : m.message_log) {
    if (l.field != field_message) continue;
    // Works on a copy, because trimming edits the string in place and the log is const here.
    std::string t = l.text;
    delete_leading_spaces(t);
    out.push_back(t);
  }
  return out;
}

}  // namespace vsim::testing
