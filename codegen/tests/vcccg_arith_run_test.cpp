// The inline operator templates run on the simulated machine: for each operator, type and
// operand-2 form, a table of operand values gives the C result (the operators that call a
// run-time routine need the run-time library, which is outside this tool set).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "codegen/tests/vcccg_helpers.h"

namespace {

using vcccg_test::body;
using vcccg_test::translate;

// Assembles the lines at $0400 (__oper1 at $80, __oper2 at $82, the static _v at $90), and
// loads them into an m65run session; returns the commands that load them, or a problem.
bool prepare(const testkit::ScratchDir& dir, const std::string& lines, std::string& problem) {
  const std::string source =
      "program:\t.section\n\t\t.program\n\t\tABSOLUTE\n\t\tORG\t$0400\n__oper1\t\tequ\t$80\n__oper2\t\tequ\t$82\n"
      "_v\t\tequ\t$90\n" + lines + "DONE:\t\tjmp\tDONE\n\t\t.end\n";
  problem = vcccg_test::assemble(dir, "s", source);
  if (!problem.empty()) return false;
  testkit::RunOptions o;
  o.cwd = dir.path();
  const auto dump = testkit::run(testkit::program("objdump65"), {"--code", "s.obj"}, o);
  if (dump.exit_code != 0) {
    problem = dump.err;
    return false;
  }
  dir.write("prog.bin", testkit::hex_bytes(dump.out));
  return true;
}

struct Result {
  unsigned a = 0, p = 0, oper1 = 0;
};

// Runs the program once per (a, b) pair: operand 1 in A (char) or __oper1, operand 2 in
// __oper2 and in _v.
std::vector<Result> run_pairs(const testkit::ScratchDir& dir, const std::vector<std::pair<unsigned, unsigned>>& pairs,
                              std::string& problem) {
  std::string commands = "load prog.bin 400\n";
  for (const auto& [a, b] : pairs) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer,
                  "reg pc=0400 p=20 a=%02X\npoke 0080 %02X %02X\npoke 0082 %02X %02X\npoke 0090 %02X %02X\nrun\nregs\n"
                  "peek 0080 2\n",
                  a & 0xFF, a & 0xFF, (a >> 8) & 0xFF, b & 0xFF, (b >> 8) & 0xFF, b & 0xFF, (b >> 8) & 0xFF);
    commands += buffer;
  }
  testkit::RunOptions o;
  o.cwd = dir.path();
  o.stdin_text = commands;
  const auto r = testkit::run(testkit::program("m65run"), {}, o);
  std::vector<Result> out;
  std::istringstream in(r.out);
  std::string regs, peek;
  while (std::getline(in, regs) && std::getline(in, peek)) {
    Result res;
    unsigned pc, x, y, s, cyc, lo, hi;
    if (std::sscanf(regs.c_str(), "PC=%X A=%X X=%X Y=%X S=%X P=%X CYC=%u", &pc, &res.a, &x, &y, &s, &res.p, &cyc) != 7 ||
        std::sscanf(peek.c_str(), "%X %X", &lo, &hi) != 2) {
      problem = "m65run: " + r.out + r.err;
      return {};
    }
    res.oper1 = lo | hi << 8;
    out.push_back(res);
  }
  if (out.size() != pairs.size()) problem = "m65run: " + r.out + r.err;
  return out;
}

const std::vector<std::pair<unsigned, unsigned>> char_pairs = {{0, 0}, {1, 2}, {0x7F, 1}, {0xFF, 1}, {0x80, 0xFF}, {0x35, 0x53}};
const std::vector<std::pair<unsigned, unsigned>> int_pairs = {
    {0, 0}, {0x1234, 0x0FFF}, {0xFFFF, 1}, {0x8000, 0x8000}, {0x00FF, 0x0001}, {0x7FFF, 0xFFFF}};

struct Binary {
  const char* record;
  std::function<unsigned(unsigned, unsigned)> c;
};

TEST(vcccg_arith_run, InlineBinaryOperatorsGiveTheCResult) {
  const std::vector<Binary> ops = {
      {"oper_add", [](unsigned a, unsigned b) { return a + b; }},
      {"oper_sub", [](unsigned a, unsigned b) { return a - b; }},
      {"oper_and", [](unsigned a, unsigned b) { return a & b; }},
      {"oper_or", [](unsigned a, unsigned b) { return a | b; }},
      {"oper_xor", [](unsigned a, unsigned b) { return a ^ b; }},
  };
  for (const Binary& op : ops) {
    for (const int type : {1, 2}) {
      const unsigned mask = type == 1 ? 0xFF : 0xFFFF;
      const auto& pairs = type == 1 ? char_pairs : int_pairs;
      // Operand 2 in __oper2, as a static object, and as an immediate constant (one per run).
      for (const int mode : {0x00, 0x20, 0x10}) {
        std::vector<std::pair<unsigned, unsigned>> runs = pairs;
        std::string records = std::string(op.record) + " mod=" + std::to_string(mode | type);
        if (mode == 0x20) records = "operand \"_v\"\ndec_operand_number mod=1\n" + records;
        const unsigned constant = type == 1 ? 0x53 : 0x0FF1;
        if (mode == 0x10) {
          records = "operand \"" + std::to_string(constant) + "\"\ndec_operand_number mod=1\n" + records;
          for (auto& pr : runs) pr.second = constant;
        }
        const auto t = translate(records + "\nend_of_file\n");
        testkit::ScratchDir dir;
        std::string problem;
        ASSERT_TRUE(prepare(dir, body(t.text), problem)) << records << "\n" << problem;
        const auto results = run_pairs(dir, runs, problem);
        ASSERT_EQ(problem, "") << records;
        for (std::size_t i = 0; i < runs.size(); ++i) {
          const unsigned got = type == 1 ? results[i].a : results[i].oper1;
          EXPECT_EQ(got, op.c(runs[i].first, runs[i].second) & mask)
              << records << " a=" << std::hex << runs[i].first << " b=" << runs[i].second;
        }
      }
    }
  }
}

TEST(vcccg_arith_run, InlineUnaryOperatorsAndTheCharCompare) {
  struct Unary {
    const char* record;
    int type;
    std::function<unsigned(unsigned)> c;
  };
  const std::vector<Unary> ops = {
      {"unary_neg", 1, [](unsigned a) { return 0u - a; }},
      {"unary_not", 1, [](unsigned a) { return ~a; }},
      {"unary_not", 2, [](unsigned a) { return ~a; }},
  };
  for (const Unary& op : ops) {
    const auto t = translate(std::string(op.record) + " mod=" + std::to_string(op.type) + "\nend_of_file\n");
    testkit::ScratchDir dir;
    std::string problem;
    ASSERT_TRUE(prepare(dir, body(t.text), problem)) << problem;
    const auto& pairs = op.type == 1 ? char_pairs : int_pairs;
    const auto results = run_pairs(dir, pairs, problem);
    ASSERT_EQ(problem, "");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      const unsigned got = op.type == 1 ? results[i].a : results[i].oper1;
      EXPECT_EQ(got, op.c(pairs[i].first) & (op.type == 1 ? 0xFFu : 0xFFFFu)) << op.record << " " << pairs[i].first;
    }
  }
  // The char compare leaves Z for equal, C for unsigned >=, N != V for signed <.
  const auto t = translate("oper_compare mod=1\nend_of_file\n");
  testkit::ScratchDir dir;
  std::string problem;
  ASSERT_TRUE(prepare(dir, body(t.text), problem)) << problem;
  std::vector<std::pair<unsigned, unsigned>> pairs;
  for (const unsigned a : {0u, 1u, 0x7Fu, 0x80u, 0xFFu}) {
    for (const unsigned b : {0u, 1u, 0x7Fu, 0x80u, 0xFFu}) pairs.push_back({a, b});
  }
  const auto results = run_pairs(dir, pairs, problem);
  ASSERT_EQ(problem, "");
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const auto [a, b] = pairs[i];
    const unsigned p = results[i].p;
    const bool n = p & 0x80, v = p & 0x40, z = p & 0x02, c = p & 0x01;
    EXPECT_EQ(z, a == b) << a << " " << b;
    EXPECT_EQ(c, a >= b) << a << " " << b;
    EXPECT_EQ(n != v, static_cast<signed char>(a) < static_cast<signed char>(b)) << a << " " << b;
  }
}

}  // namespace
