// The command line of crun: options, the run, the outcome line.
#include "tools/crun/cli.h"

#include <cstdint>
#include <iostream>
#include <sstream>

#include "tools/crun/crun.h"

namespace crun {

namespace {

// Arguments are read left to right into one Options value and a file name, run_file does the work
// with them, and describe turns its Result into the printed line. A bad argument ends the call
// with status 2 and the usage text on err before anything is run; after a run the status is 0 or
// 1. run_command_line writes only to the two streams it is given, and crun_main binds those to the
// process's own.
constexpr const char* usage =
    "usage: crun [-1] [-v] [-c N] [-k DIR] [-p OPTION]... FILE.c|FILE.m\n"
    "  -1  the pre-optimizer without optimisation (as vcc -1)\n"
    "  -c N  run at most N instructions (1 to 4294967295; 20000000 unless given)\n"
    "  -p  give the parser OPTION (-b, -md, -mc, -ml, -i, ...), before the options the file\n"
    "      names on its \"parser options\" line; a quoted list of options counts as several\n"
    "  -v  keep the work files (FILE.m, .par, .asm, the joined module) in FILE.crun/ and show\n"
    "      the passes' messages\n"
    "  -k DIR  compile FILE.c with debug lines and write the code, symbol and debug control\n"
    "      files of its layout to DIR (FILE.hex, FILE.sym, FILE.dcf) for vsim DIR/FILE\n"
    "Exit status 0 when main returned 0.\n";

// A decimal count of instructions from 1 to the machine's largest cap.
bool instruction_cap(const std::string& text, std::uint64_t& cap) {
  // Ten digits at most keep std::stoull from throwing on overflow. 4294967296 also has ten digits,
  // so it passes here and is refused by the range test below, after cap has been written.
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  cap = std::stoull(text);
  return cap >= 1 && cap <= 0xFFFFFFFFu;
}

}  // namespace

int run_command_line(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options options;
  bool verbose = false;
  std::string file;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-k") {
      // The next argument is taken as the directory whatever it looks like, even when it starts
      // with '-'.
      if (i + 1 == args.size() || args[i + 1].empty()) {
        err << "crun: -k needs a directory\n" << usage;
        return 2;
      }
      options.debug_dir = args[++i];
    } else if (a == "-c") {
      if (i + 1 == args.size() || !instruction_cap(args[i + 1], options.max_instructions)) {
        err << "crun: -c needs a number of instructions from 1 to 4294967295\n" << usage;
        return 2;
      }
      ++i;
    } else if (a == "-p") {
      if (i + 1 == args.size()) {
        err << "crun: -p needs a parser option\n" << usage;
        return 2;
      }
      // Splitting at white space makes -p "-b -md" two entries, in the order given; repeated -p
      // options add to the same list.
      std::istringstream words(args[++i]);
      bool any = false;
      for (std::string w; words >> w; any = true) {
        if (w[0] != '-') {
          err << "crun: " << w << " is not a parser option\n" << usage;
          return 2;
        }
        options.parser_options.push_back(w);
      }
      // An empty or blank argument yields no words, so the loop alone would accept it silently.
      if (!any) {
        err << "crun: -p needs a parser option\n" << usage;
        return 2;
      }
    } else if (a == "-1") {
      options.optimise = false;
    } else if (a == "-v") {
      verbose = true;
    } else if (a == "-h" || a == "--help") {
      out << usage;
      return 0;
    } else if (!a.empty() && a[0] == '-') {
      err << "crun: unknown option " << a << "\n" << usage;
      return 2;
    } else if (file.empty()) {
      file = a;
    } else {
      err << "crun: one file at a time\n" << usage;
      return 2;
    }
  }
  // Also reached when the only file argument was an empty string.
  if (file.empty()) {
    err << usage;
    return 2;
  }
  if (!options.debug_dir.empty() && file.size() > 2 && file.substr(file.size() - 2) == ".m") {
    err << "crun: -k needs the C file (its debug lines give places in it)\n" << usage;
    return 2;
  }
  if (verbose) {
    const std::size_t dot = file.rfind('.');
    const std::size_t slash = file.rfind('/');
    // A dot counts as the extension only after the last slash: a/t.c gives a/t.crun, but a.b/t
    // gives a.b/t.crun.
    options.keep_dir = (dot != std::string::npos && (slash == std::string::npos || dot > slash) ? file.substr(0, dot) : file) +
                       ".crun";
    out << "crun: work files in " << options.keep_dir << "\n";
  }
  const Result r = run_file(file, options);
  std::string line = describe(r);
  if (!verbose && (r.outcome == Outcome::did_not_compile || r.outcome == Outcome::did_not_assemble)) {
    // The passes' messages can be long: the first lines say enough; -v shows them all.
    std::size_t at = 0;
    // Stops at the twelfth line break, or at npos when there are fewer and the text stays whole.
    // Testing npos first matters, as npos + 1 would wrap round to 0.
    for (int lines = 0; lines < 12 && at != std::string::npos; ++lines) at = line.find('\n', at + 1);
    if (at != std::string::npos) line = line.substr(0, at) + "\n(more with -v)";
  }
  out << file << ": " << line << "\n";
  if (verbose) out << "cycles: " << r.cycles << "\n";
  return r.outcome == Outcome::right ? 0 : 1;
}

int crun_main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  // Has to come before the first output on the standard streams.
  std::ios::sync_with_stdio(false);
  return run_command_line(args, std::cout, std::cerr);
}

}  // namespace crun
