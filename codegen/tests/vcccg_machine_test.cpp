// The branch sequences of the jump and compare-and-set records run on the simulated machine:
// each sequence is assembled at $0400 with vasm, its bytes taken with objdump65 --code, and
// run by m65run from each of the 16 settings of N, V, Z and C.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "codegen/tests/vcccg_helpers.h"
#include "tools/testkit/testkit.h"

namespace {

using namespace vcccg_test;

struct Flags {
  bool n, v, z, c;
  unsigned p() const { return 0x20u | (n ? 0x80u : 0) | (v ? 0x40u : 0) | (z ? 0x02u : 0) | (c ? 0x01u : 0); }
};

// The relations in record order (equal .. ge), as the flags of operand 1 minus operand 2 give them.
struct Relation {
  const char* name;
  std::function<bool(const Flags&)> holds;
};
const std::vector<Relation> relations = {
    {"equal", [](const Flags& f) { return f.z; }},
    {"not_equal", [](const Flags& f) { return !f.z; }},
    {"ult", [](const Flags& f) { return !f.c; }},
    {"ule", [](const Flags& f) { return !f.c || f.z; }},
    {"ugt", [](const Flags& f) { return f.c && !f.z; }},
    {"uge", [](const Flags& f) { return f.c; }},
    {"lt", [](const Flags& f) { return f.n != f.v; }},
    {"le", [](const Flags& f) { return f.z || f.n != f.v; }},
    {"gt", [](const Flags& f) { return !f.z && f.n == f.v; }},
    {"ge", [](const Flags& f) { return f.n == f.v; }},
};

std::vector<Flags> all_flags() {
  std::vector<Flags> out;
  for (unsigned bits = 0; bits < 16; ++bits) out.push_back({(bits & 8) != 0, (bits & 4) != 0, (bits & 2) != 0, (bits & 1) != 0});
  return out;
}

// What one run left: the registers line and the two bytes at __oper1.
struct Outcome {
  unsigned a = 0, x = 0;
  unsigned oper1 = 0;  // the 16-bit word at __oper1
};

// The generated lines between header and trailer, placed at $0400 with the constants at $0300;
// fall_through and taken end in loops the run stops at.
std::string test_source(const std::string& lines) {
  return "program:\t.section\nconst_data:\t.section\n\t\t.program\n\t\tABSOLUTE\n\t\tORG\t$0400\n"
         "__oper1\t\tequ\t$80\n\t\t.const_data\n\t\tORG\t$0300\n\t\t.program\n" +
         lines +
         "\t\tldx\t#0\nDONE:\t\tjmp\tDONE\nTAKEN:\t\tldx\t#1\nSTUCK:\t\tjmp\tSTUCK\n\t\t.end\n";
}

std::string hex_to_bytes(const std::string& hex_lines) { return testkit::hex_bytes(hex_lines); }

// Assembles the lines, loads them and runs them once for each flag setting.
std::vector<Outcome> run_sequence(const std::string& lines, std::string& constants, std::string& problem) {
  testkit::ScratchDir dir;
  problem = assemble(dir, "s", test_source(lines));
  if (!problem.empty()) return {};
  testkit::RunOptions o;
  o.cwd = dir.path();
  const auto dump = testkit::run(testkit::program("objdump65"), {"--code", "s.obj"}, o);
  if (dump.exit_code != 0) {
    problem = "objdump65: " + dump.err;
    return {};
  }
  // Instructions are one to three bytes; the four-byte records are the long constants.
  std::string program, consts;
  std::istringstream in(dump.out);
  std::string line;
  while (std::getline(in, line)) (line.size() == 11 ? consts : program) += line + "\n";
  constants = hex_to_bytes(consts);
  dir.write("prog.bin", hex_to_bytes(program));
  dir.write("const.bin", constants);
  std::string commands = "load prog.bin 400\n";
  if (!constants.empty()) commands += "load const.bin 300\n";
  for (const Flags& f : all_flags()) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "reg pc=0400 p=%02X a=55 x=FF\n", f.p());
    commands += std::string(buffer) + "poke 0080 55 55\nrun\nregs\npeek 0080 2\n";
  }
  o.stdin_text = commands;
  const auto r = testkit::run(testkit::program("m65run"), {}, o);
  if (r.exit_code != 0) {
    problem = "m65run: " + r.err;
    return {};
  }
  std::vector<Outcome> out;
  std::istringstream results(r.out);
  std::string regs, peek;
  while (std::getline(results, regs) && std::getline(results, peek)) {
    Outcome oc;
    unsigned pc = 0, y = 0, s = 0, p = 0, cycles = 0, low = 0, high = 0;
    if (std::sscanf(regs.c_str(), "PC=%X A=%X X=%X Y=%X S=%X P=%X CYC=%u", &pc, &oc.a, &oc.x, &y, &s, &p, &cycles) != 7 ||
        std::sscanf(peek.c_str(), "%X %X", &low, &high) != 2) {
      problem = "unexpected m65run output: " + r.out;
      return {};
    }
    oc.oper1 = low | high << 8;
    out.push_back(oc);
  }
  if (out.size() != 16) problem = "expected 16 runs: " + r.out;
  return out;
}

TEST(vcccg_machine, ConditionalJumpsBranchOnTheCompareFlags) {
  const char* const names[] = {"jump_if_equal", "jump_if_not_equal", "jump_if_ult", "jump_if_ule", "jump_if_ugt",
                               "jump_if_uge",   "jump_if_lt",        "jump_if_le",  "jump_if_gt",  "jump_if_ge"};
  for (std::size_t i = 0; i < relations.size(); ++i) {
    for (const std::string prefix : {"", "float_"}) {
      if (!prefix.empty() && (i >= 2 && i <= 5)) continue;  // no unsigned float jumps
      const auto t = translate(prefix + names[i] + " \"TAKEN\"\nend_of_file\n");
      ASSERT_EQ(t.status, 0);
      std::string constants, problem;
      const auto outcomes = run_sequence(body(t.text), constants, problem);
      ASSERT_EQ(problem, "") << names[i];
      const auto flags = all_flags();
      for (std::size_t k = 0; k < flags.size(); ++k) {
        EXPECT_EQ(outcomes[k].x, relations[i].holds(flags[k]) ? 1u : 0u)
            << prefix << names[i] << " P=" << std::hex << flags[k].p();
      }
    }
  }
  // The plain jump is always taken.
  const auto t = translate("jump \"TAKEN\"\nend_of_file\n");
  std::string constants, problem;
  const auto outcomes = run_sequence(body(t.text), constants, problem);
  ASSERT_EQ(problem, "");
  for (const Outcome& oc : outcomes) EXPECT_EQ(oc.x, 1u);
}

TEST(vcccg_machine, CompareAndSetGivesOneOrZero) {
  for (std::size_t i = 0; i < relations.size(); ++i) {
    for (const unsigned type : {1u, 2u, 3u}) {
      const std::string record = "set_if_" + std::string(relations[i].name) + " mod=" + std::to_string(type);
      const auto t = translate(record + "\nend_of_file\n");
      ASSERT_EQ(t.status, 0);
      std::string constants, problem;
      const auto outcomes = run_sequence(body(t.text), constants, problem);
      ASSERT_EQ(problem, "") << record;
      const auto flags = all_flags();
      for (std::size_t k = 0; k < flags.size(); ++k) {
        const unsigned expected = relations[i].holds(flags[k]) ? 1 : 0;
        const Outcome& oc = outcomes[k];
        EXPECT_EQ(oc.x, 0u) << record << ": falls through to the end";
        if (type == 1) {
          EXPECT_EQ(oc.a, expected) << record << " P=" << std::hex << flags[k].p();
        } else if (type == 2) {
          EXPECT_EQ(oc.oper1, expected) << record << " P=" << std::hex << flags[k].p();
        } else {
          // __oper1 holds the address of a long 1 or 0 among the constants at $0300.
          ASSERT_GE(oc.oper1, 0x300u) << record;
          const std::size_t at = oc.oper1 - 0x300;
          ASSERT_LE(at + 4, constants.size()) << record;
          EXPECT_EQ(constants.substr(at, 4), std::string(1, static_cast<char>(expected)) + std::string(3, '\0'))
              << record << " P=" << std::hex << flags[k].p();
        }
      }
    }
  }
}

TEST(vcccg_machine, CompareAndSetOfOtherTypesWritesNothing) {
  for (const char* mod : {"4", "5", "7", "10", "0"}) {
    const auto t = translate(std::string("set_if_ge mod=") + mod + "\nend_of_file\n");
    EXPECT_EQ(body(t.text), "") << mod;
  }
}

}  // namespace
