// crandom's options, the loop over the seeds and the report.
#include "tools/crun/random_cli.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/crun/crun.h"
#include "tools/crun/random_program.h"

namespace crun::random {

namespace {

// Turns the arguments into one set of generator options and a range of seeds, then generates and
// runs each seed's program. Arguments are applied from left to right, so a later option can undo
// an earlier one, and bad usage returns before any program is generated. Each program is generated
// once and run twice from the same text; failures gather in a string that stays empty when both
// runs are right. The options stay fixed during the loop, which lets a saved program carry the
// flags that generate it again.
constexpr const char* usage =
    "usage: crandom [-a] [-f CONSTRUCT]... [-x CONSTRUCT]... [-n] [-p] [-k DIR] FIRST [COUNT]\n"
    "  runs the random programs of seeds FIRST to FIRST+COUNT-1 (COUNT 1 by default), each as\n"
    "  compiled and with -1, and names the seeds whose program does not return 0\n"
    "  -a      every construct, also those left out of the CI seeds for faults known today\n"
    "  -f CONSTRUCT  one of those constructs (-f list names them)\n"
    "  -x CONSTRUCT  leave a construct out (a fault found by a seed shows whether it needs it)\n"
    "  -n      negative control: each program's first check expects a wrong value, so every\n"
    "          seed must fail\n"
    "  -p      print the program of seed FIRST and stop\n"
    "  -k DIR  write each failing program to DIR/random_SEED.c\n";

// The text counts as a number only if strtoull stops at its terminator, so "12x" is refused. Empty
// text must be refused first, since the end pointer would already be at the terminator. The value
// is written even when the result is false.
bool parse_number(const std::string& text, std::uint64_t& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtoull(text.c_str(), &end, 10);
  return end != nullptr && *end == '\0';
}

// The options that give the same program again, as crandom's flags.
std::string flags_of(const GenOptions& options) {
  // A replay starts from default options, so only differences from them are written: a construct
  // that is on by default and off here gives -x and its name.
  const GenOptions defaults;
  std::string flags;
  for (const Construct& c : constructs) {
    if (options.*c.flag && !(defaults.*c.flag)) flags += std::string(" -f ") + c.name;
    if (!(options.*c.flag) && defaults.*c.flag) flags += std::string(" -x ") + c.name;
  }
  if (options.wrong_first_check) flags += " -n";
  return flags;
}

}  // namespace

int run_random_command_line(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  GenOptions options;
  bool print_only = false;
  std::string keep_dir;
  std::vector<std::uint64_t> numbers;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::uint64_t n = 0;
    if (a == "-a") {
      // The assignment below replaces the whole structure, so -n is carried across it. Earlier -f
      // and -x choices are lost; to leave a construct out of -a, -x must come after it.
      const bool wrong = options.wrong_first_check;
      options = GenOptions::everything();
      options.wrong_first_check = wrong;
    } else if (a == "-n") {
      options.wrong_first_check = true;
    } else if ((a == "-f" || a == "-x") && i + 1 < args.size()) {
      const std::string name = args[++i];
      bool found = false;
      for (const Construct& c : constructs) {
        if (name == c.name) {
          options.*c.flag = a == "-f";
          found = true;
        }
      }
      // "list" takes this path like an unknown name, without the error line, and also returns 2.
      if (!found) {
        if (name != "list") err << "crandom: no construct " << name << "\n";
        for (const Construct& c : constructs) err << "  " << c.name << ": " << c.what << "\n";
        return 2;
      }
    } else if (a == "-p") {
      print_only = true;
    } else if (a == "-k" && i + 1 < args.size()) {
      keep_dir = args[++i];
    } else if (a == "-h" || a == "--help") {
      out << usage;
      return 0;
    } else if (parse_number(a, n) && numbers.size() < 2) {
      numbers.push_back(n);
    } else {
      err << "crandom: unexpected argument " << a << "\n" << usage;
      return 2;
    }
  }
  if (numbers.empty()) {
    err << usage;
    return 2;
  }
  const std::uint64_t first = numbers[0];
  const std::uint64_t count = numbers.size() > 1 ? numbers[1] : 1;
  if (print_only) {
    out << generate(first, options).source;
    return 0;
  }
  if (!keep_dir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(keep_dir, ec);
  }
  std::uint64_t failed = 0;
  // FIRST 10 and COUNT 3 run seeds 10, 11 and 12; a count of 0 runs none and returns 0.
  for (std::uint64_t seed = first; seed < first + count; ++seed) {
    const GeneratedProgram p = generate(seed, options);
    std::string report;
    for (const bool optimise : {true, false}) {
      Options run;
      run.optimise = optimise;
      const Result r = run_preprocessed(p.preprocessed, "random_" + std::to_string(seed), run);
      if (r.outcome != Outcome::right) {
        report += std::string(optimise ? " as compiled: " : " with -1: ") + describe(r).substr(0, 200);
      }
    }
    // A seed that fails both ways is still counted once.
    if (report.empty()) continue;
    ++failed;
    out << "seed " << seed << ":" << report << "\n";
    if (!keep_dir.empty()) {
      std::ofstream file(keep_dir + "/random_" + std::to_string(seed) + ".c");
      file << "/* random program, seed " << seed << " (crandom" << flags_of(options) << " -p " << seed << ") */\n"
           << p.source;
    }
  }
  out << failed << " of " << count << " seeds failed\n";
  return failed == 0 ? 0 : 1;
}

int crandom_main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return run_random_command_line(args, std::cout, std::cerr);
}

}  // namespace crun::random
