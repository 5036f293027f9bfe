// Generated lines run on the simulated machine: assembled with vasm at $0400 after a set of
// equates, their bytes taken with objdump65 --code and run by m65run once per setup.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "codegen/tests/vcccg_helpers.h"
#include "tools/testkit/testkit.h"

namespace vcccg_test {

// Where the tests place the pseudo-registers and the software stack.
inline const std::string machine_equates =
    "__oper1\t\tequ\t$80\n__oper2\t\tequ\t$82\n__stack_ptr\tequ\t$84\n__addr_reg\tequ\t$86\n__oper1_high8\tequ\t$88\n"
    "__oper2_high8\tequ\t$89\n";

// What one run left: the registers and the bytes peeked after it.
struct MachineState {
  unsigned a = 0, x = 0, y = 0, p = 0;
  std::vector<unsigned> bytes;
  unsigned word(std::size_t at) const { return at + 1 < bytes.size() ? (bytes[at] | bytes[at + 1] << 8) : 0xFFFFFFFFu; }
};

// m65run commands that store bytes at an address ("poke ADDR HH ...").
inline std::string poke(unsigned address, std::initializer_list<unsigned> bytes) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "poke %04X", address);
  std::string out = buffer;
  for (const unsigned b : bytes) {
    std::snprintf(buffer, sizeof buffer, " %02X", b & 0xFF);
    out += buffer;
  }
  return out + "\n";
}

inline std::string poke_word(unsigned address, unsigned value) { return poke(address, {value & 0xFF, value >> 8 & 0xFF}); }

// Assembles equates and lines at $0400 (the equates come first, so that '?' symbols defined
// there stay in scope for the lines), then runs them from each setup (m65run commands such as
// "reg a=12" or pokes) until the closing loop, and peeks count bytes at peek_at. An empty
// result with problem set when anything failed.
inline std::vector<MachineState> run_lines(const std::string& equates, const std::string& lines,
                                           const std::vector<std::string>& setups, unsigned peek_at, unsigned count,
                                           std::string& problem) {
  testkit::ScratchDir dir;
  const std::string source = "program:\t.section\n\t\t.program\n\t\tABSOLUTE\n\t\tORG\t$0400\n" + machine_equates +
                             equates + lines + "DONE:\t\tjmp\tDONE\n\t\t.end\n";
  problem = assemble(dir, "s", source);
  if (!problem.empty()) return {};
  testkit::RunOptions o;
  o.cwd = dir.path();
  const auto dump = testkit::run(testkit::program("objdump65"), {"--code", "s.obj"}, o);
  if (dump.exit_code != 0) {
    problem = "objdump65: " + dump.err;
    return {};
  }
  dir.write("prog.bin", testkit::hex_bytes(dump.out));
  std::string commands = "load prog.bin 400\n";
  char peek[32];
  std::snprintf(peek, sizeof peek, "peek %04X %X\n", peek_at, count);
  for (const std::string& setup : setups) commands += "reg pc=0400 p=20 s=FF\n" + setup + "run\nregs\n" + peek;
  o.stdin_text = commands;
  const auto r = testkit::run(testkit::program("m65run"), {}, o);
  std::vector<MachineState> out;
  std::istringstream in(r.out);
  std::string regs, bytes;
  while (std::getline(in, regs) && std::getline(in, bytes)) {
    MachineState m;
    unsigned pc, s, cycles;
    if (std::sscanf(regs.c_str(), "PC=%X A=%X X=%X Y=%X S=%X P=%X CYC=%u", &pc, &m.a, &m.x, &m.y, &s, &m.p, &cycles) != 7) {
      problem = "m65run: " + r.out + r.err;
      return {};
    }
    std::istringstream b(bytes);
    unsigned v;
    while (b >> std::hex >> v) m.bytes.push_back(v);
    out.push_back(m);
  }
  if (out.size() != setups.size()) {
    problem = "m65run: " + r.out + r.err;
    return {};
  }
  return out;
}

}  // namespace vcccg_test
