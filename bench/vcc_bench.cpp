// Compiler chain benchmark: writes a large generated C program (initialised globals, then
// functions with ten locals each), times vccpa, vccp1, vcccg and vasm on it one pass at a time,
// then the same on a program twice as large to show how the time grows, and cc65 with ca65 on
// the same C when they are on PATH. A module's program section holds at most 64 KB of code, so
// the functions are spread over files of functions_per_file each, as a real program's are; the
// first file also holds the globals.
// Usage: vcc_bench BINDIR WORKDIR [FUNCTIONS [GLOBALS]]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/child_time.h"

namespace fs = std::filesystem;

namespace {

constexpr int runs = 3;

// One initialised global of a rotating type.
void global(std::ofstream& out, long i) {
  switch (i % 6) {
    case 0: out << "int g" << i << " = " << i % 30000 << ";\n"; break;
    case 1: out << "char g" << i << " = " << i % 100 << ";\n"; break;
    case 2: out << "unsigned int g" << i << " = " << i % 60000 << ";\n"; break;
    case 3: out << "long g" << i << " = " << i * 1000L << "L;\n"; break;
    case 4: out << "int *g" << i << " = &g" << i - 4 << ";\n"; break;
    default: out << "unsigned char g" << i << " = " << i % 200 << ";\n"; break;
  }
}

// A function with ten locals: arithmetic, a compare, a loop, an array element, a call of the
// function before it and a store into a global.
void function(std::ofstream& out, long i, long globals) {
  out << "int f" << i << "(int a, int b)\n{\n"
      << "  int l0, l1, l2, l3;\n  char c4, c5;\n  unsigned int u6;\n  long l7;\n  int v8[4];\n  int *p9;\n"
      << "  l0 = a + b;\n  l1 = l0 - " << i % 97 << ";\n  l2 = l1 & 0x0ff0;\n  l3 = l2 | a;\n"
      << "  c4 = (char)l3;\n  c5 = c4 ^ 3;\n  u6 = (unsigned int)l0 >> 2;\n  l7 = (long)l1 * 3L;\n"
      << "  v8[0] = l0;\n  v8[l0 & 3] = l1;\n  p9 = &v8[1];\n  *p9 = l2;\n"
      << "  while (l3 > 10) {\n    l3 = l3 - 7;\n    c4++;\n  }\n"
      << "  if (c5 == c4)\n    l2 = l3;\n  else\n    l2 = -l3;\n";
  if (globals > 0) out << "  g" << (i * 6) % globals / 6 * 6 << " = l2;\n";
  if (i > 0) out << "  l1 = f" << i - 1 << "(l2, (int)u6);\n";
  out << "  return l1 + l2 + (int)l7 + c5 + v8[2];\n}\n\n";
}

constexpr long functions_per_file = 40;

// Writes part0.m, part1.m, ... and returns their names without extension. Later parts declare
// the globals their functions store into and the function each first one calls.
std::vector<std::string> generate(const fs::path& dir, long functions, long globals) {
  std::vector<std::string> names;
  long next = 0;
  do {
    const std::string name = "part" + std::to_string(names.size());
    std::ofstream out(dir / (name + ".m"), std::ios::binary);
    const long end = std::min(functions, next + functions_per_file);
    if (names.empty()) {
      for (long i = 0; i < globals; ++i) global(out, i);
    } else {
      for (long i = next; i < end; ++i) {
        if (globals > 0) out << "extern int g" << (i * 6) % globals / 6 * 6 << ";\n";
      }
      out << "int f" << next - 1 << "(int a, int b);\n";
    }
    out << "\n";
    for (long i = next; i < end; ++i) function(out, i, globals);
    names.push_back(name);
    next = end;
  } while (next < functions);
  return names;
}

using bench::best_of;
using bench::Command;

struct ChainTimes {
  double vccpa = -1, vccp1 = -1, vcccg = -1, vasm = -1;
  double total() const { return vccpa + vccp1 + vcccg + vasm; }
  bool ok() const { return vccpa >= 0 && vccp1 >= 0 && vcccg >= 0 && vasm >= 0; }
  void add(const ChainTimes& t) {
    vccpa = std::max(vccpa, 0.0) + t.vccpa;
    vccp1 = std::max(vccp1, 0.0) + t.vccp1;
    vcccg = std::max(vcccg, 0.0) + t.vcccg;
    vasm = std::max(vasm, 0.0) + t.vasm;
  }
};

// Times each pass on NAME.m in dir; each pass's output is kept as the next pass's input. A
// failing pass leaves its messages in NAME.out.
ChainTimes time_chain(const fs::path& bin, const fs::path& dir, const std::string& name) {
  const std::string messages = (dir / (name + ".out")).string();
  auto pass = [&](const char* program, std::vector<std::string> args) {
    args.insert(args.begin(), (bin / program).string());
    return Command{std::move(args), dir, messages};
  };
  auto at = [&](const std::string& file) { return dir / file; };
  ChainTimes t;
  t.vccpa = best_of(pass("vccpa", {"-K", name + ".m"}), runs);
  if (t.vccpa < 0) return t;
  fs::rename(at(name + ".par"), at(name + ".par.kept"));
  t.vccp1 = best_of(pass("vccp1", {name + ".par"}), runs, at(name + ".par.kept"), at(name + ".par"));
  if (t.vccp1 < 0) return t;
  fs::rename(at(name + ".p1"), at(name + ".p1.kept"));
  t.vcccg = best_of(pass("vcccg", {name + ".p1"}), runs, at(name + ".p1.kept"), at(name + ".p1"));
  if (t.vcccg < 0) return t;
  t.vasm = best_of(pass("vasm", {"-q", "-ns", name + ".asm"}), runs);
  return t;
}

long count_lines(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  long n = 0;
  std::string line;
  while (std::getline(in, line)) ++n;
  return n;
}

struct Measure {
  ChainTimes chain;
  double cc65 = -1, ca65 = -1;
};

// Writes the program's files, runs the chain on each and cc65/ca65 on the same C; the times
// are the sums over the files.
Measure measure(const fs::path& bin, const fs::path& dir, long functions, long globals, bool have_cc65) {
  Measure m;
  const std::vector<std::string> names = generate(dir, functions, globals);
  long lines = 0, par = 0, p1 = 0, asm_lines = 0, obj = 0;
  for (const std::string& name : names) lines += count_lines(dir / (name + ".m"));
  std::printf("\n%ld functions with 10 locals, %ld initialised globals: %ld lines of C in %zu files\n", functions,
              globals, lines, names.size());
  for (const std::string& name : names) {
    const ChainTimes t = time_chain(bin, dir, name);
    if (!t.ok()) {
      std::printf("  the chain failed on %s.m (messages in %s)\n", name.c_str(), (dir / (name + ".out")).c_str());
      m.chain = t;
      return m;
    }
    m.chain.add(t);
    par += static_cast<long>(fs::file_size(dir / (name + ".par.kept")));
    p1 += static_cast<long>(fs::file_size(dir / (name + ".p1.kept")));
    asm_lines += count_lines(dir / (name + ".asm"));
    obj += static_cast<long>(fs::file_size(dir / (name + ".obj")));
  }
  const auto& c = m.chain;
  std::printf("  .par %ld bytes, .p1 %ld bytes, .asm %ld lines, .obj %ld bytes\n", par, p1, asm_lines, obj);
  std::printf("  vccpa %.3f s, vccp1 %.3f s, vcccg %.3f s, vasm %.3f s: %.3f s (processor time, best of %d each)\n", c.vccpa, c.vccp1,
              c.vcccg, c.vasm, c.total(), runs);
  if (have_cc65) {
    const std::string messages = (dir / "cc65.out").string();
    m.cc65 = m.ca65 = 0;
    for (const std::string& name : names) {
      fs::copy_file(dir / (name + ".m"), dir / (name + ".c"), fs::copy_options::overwrite_existing);
      const double cc = best_of(Command{{"cc65", "-o", name + ".s", name + ".c"}, dir, messages}, runs);
      const double ca = cc < 0 ? -1 : best_of(Command{{"ca65", "-o", name + ".o", name + ".s"}, dir}, runs);
      if (cc < 0 || ca < 0) {
        std::printf("  cc65/ca65 failed on %s.c (see cc65.out)\n", name.c_str());
        m.cc65 = m.ca65 = -1;
        return m;
      }
      m.cc65 += cc;
      m.ca65 += ca;
    }
    std::printf("  cc65 %.3f s, ca65 %.3f s: %.3f s; ours / theirs = %.2f\n", m.cc65, m.ca65, m.cc65 + m.ca65,
                c.total() / (m.cc65 + m.ca65));
  }
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: vcc_bench BINDIR WORKDIR [FUNCTIONS [GLOBALS]]\n", stderr);
    return 2;
  }
  const fs::path bin = fs::absolute(argv[1]);
  const fs::path work = fs::absolute(argv[2]);
  const long functions = argc > 3 ? std::atol(argv[3]) : 2000;
  const long globals = argc > 4 ? std::atol(argv[4]) : 10000;
  const bool have_cc65 = bench::on_path("cc65") && bench::on_path("ca65");
  if (!have_cc65) std::puts("cc65/ca65 not on PATH: no comparison (apt-get install cc65)");

  std::vector<Measure> sizes;
  for (const long factor : {1L, 2L}) {
    const fs::path dir = work / std::string("x").append(std::to_string(factor));
    fs::create_directories(dir);
    sizes.push_back(measure(bin, dir, functions * factor, globals * factor, have_cc65));
    if (!sizes.back().chain.ok()) return 1;
  }
  const double growth = sizes[1].chain.total() / sizes[0].chain.total();
  std::printf("\ntwice the file takes %.2f times as long (2.00 is linear)\n", growth);
  if (sizes[0].cc65 >= 0 && sizes[0].ca65 >= 0 && sizes[1].cc65 >= 0 && sizes[1].ca65 >= 0) {
    std::printf("cc65 + ca65: twice the file takes %.2f times as long\n",
                (sizes[1].cc65 + sizes[1].ca65) / (sizes[0].cc65 + sizes[0].ca65));
  }
  return 0;
}
