// Assembler benchmark: writes a large generated source (many labels, implied instructions,
// instructions with operands, expressions, forward references, comments) in a syntax vasm, ca65
// and 64tass all accept but for the spelling of ORG, then times vasm on it, and ca65 and 64tass
// when they are on PATH. Times are processor time (user and system) of the child, best of a few
// runs, each started without a shell, so they stay comparable on a machine that other work keeps busy.
// The ratio to 64tass comes from alternating runs of the two (a machine whose speed drifts then
// slows both alike): the median of each one's times, and the median of the pairs' ratios.
// Usage: asm_bench VASM WORKDIR [LINES [LABELS]]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/child_time.h"

namespace {

constexpr const char* ops[] = {"NOP", "CLC", "SEC", "INX", "DEX", "INY", "DEY", "TAX",
                               "TXA", "TAY", "TYA", "PHA", "PLA", "CLD", "SED", "CLV"};

// An instruction with an operand: immediate, zero page and absolute forms, indexed and
// indirect forms, expressions, backward and forward label references, a short branch. Labels
// are referenced through the byte selectors '<' and '>', whose fields hold any address.
void operand_line(std::ofstream& out, long i, long label, long labels) {
  const long back = label > 0 ? label - 1 : 0;
  const long ahead = label < labels ? label : back;  // the next label still to come
  switch (i % 10) {
    case 0: out << "        LDA     #$12"; break;
    case 1: out << "        LDA     $10+2*3,X"; break;
    case 2: out << "        STA     $1234,Y"; break;
    case 3: out << "        LDA     ($20),Y"; break;
    case 4: out << "        LDA     #<(L" << back << "+3)"; break;
    case 5: out << "        LDX     #(3*4+1)&$FF"; break;
    case 6: out << "        BNE     *+4"; break;
    case 7: out << "        LDY     #>L" << ahead; break;
    case 8: out << "        JMP     $C000+3*4"; break;
    default: out << "        CMP     #<(L" << ahead << "-2)"; break;
  }
  out << "  ; operand " << i << "\n";
}

// The generated code outgrows the 64 KB a location counter reaches: every so many lines it
// starts again from 0, with each assembler's spelling of ORG.
constexpr long lines_per_origin = 20000;

void generate(const std::string& path, long lines, long labels, const char* origin) {
  std::ofstream out(path, std::ios::binary);
  const long every = labels > 0 ? lines / labels : lines + 1;
  long label = 0;
  for (long i = 0; i < lines; ++i) {
    if (i > 0 && i % lines_per_origin == 0) out << "        " << origin << "     $0000\n";
    if (every > 0 && i % every == 0 && label < labels) {
      out << "L" << label++ << ":   " << ops[i % 16] << "\n";
    } else if (i % 7 == 3) {
      out << "; comment line " << i << "\n";
    } else if (i % 2 == 0) {
      operand_line(out, i / 2, label, labels);
    } else {
      out << "        " << ops[i % 16] << "             ; instruction " << i << "\n";
    }
  }
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: asm_bench VASM WORKDIR [LINES [LABELS]]\n", stderr);
    return 2;
  }
  const std::string vasm = argv[1];
  const std::filesystem::path dir = argv[2];
  const long lines = argc > 3 ? std::atol(argv[3]) : 200000;
  const long labels = argc > 4 ? std::atol(argv[4]) : 20000;
  std::filesystem::create_directories(dir);
  const std::string src = (dir / "big.asm").string();
  generate(src, lines, labels, "ORG");
  generate((dir / "big.s").string(), lines, labels, ".org");
  generate((dir / "big.tass").string(), lines, labels, "* =");
  std::printf("source: %s, %ld lines, %ld labels\n", src.c_str(), lines, labels);

  constexpr int runs = 5;
  using bench::best_of;
  using bench::Command;
  const double tv = best_of(Command{{vasm, "-q", "-ns", "big.asm"}, dir}, runs);
  if (tv < 0) {
    std::fputs("vasm failed\n", stderr);
    return 1;
  }
  std::printf("vasm: %.3f s (processor time, best of %d)\n", tv, runs);
  const double td = best_of(Command{{vasm, "-q", "-ns", "big.asm", "-d"}, dir}, runs);
  if (td >= 0) std::printf("vasm with disk listing: %.3f s\n", td);

  if (bench::on_path("ca65")) {
    const double tc = best_of(Command{{"ca65", "-o", "big.o", "big.s"}, dir}, runs);
    if (tc > 0) std::printf("ca65: %.3f s; ca65 / vasm = %.1f (vasm is that many times as fast)\n", tc, tc / tv);
  } else {
    std::puts("ca65 not on PATH: no comparison");
  }
  if (bench::on_path("64tass")) {
    // A flat binary: each origin's code lands over the one before, as in the other two.
    const Command tass{{"64tass", "-q", "--nostart", "-o", "big.bin", "big.tass"}, dir};
    const Command ours{{vasm, "-q", "-ns", "big.asm"}, dir};
    constexpr int pairs = 21;
    std::vector<double> tass_times, our_times, ratios;
    for (int i = 0; i < pairs; ++i) {
      const double tt = bench::timed(tass);
      const double to = bench::timed(ours);
      if (tt <= 0 || to <= 0) break;
      tass_times.push_back(tt);
      our_times.push_back(to);
      ratios.push_back(tt / to);
    }
    if (ratios.size() == pairs) {
      std::printf("64tass: %.3f s, vasm %.3f s (medians of %d alternating runs); 64tass / vasm = %.2f, median of the "
                  "pairs' ratios %.2f (vasm is that many times as fast)\n",
                  median(tass_times), median(our_times), pairs, median(tass_times) / median(our_times), median(ratios));
    } else {
      std::puts("64tass or vasm failed: no comparison");
    }
  } else {
    std::puts("64tass not on PATH: no comparison");
  }
  return 0;
}
