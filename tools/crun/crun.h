// crun: one C program compiled with the chain, joined with the test start-up and run-time
// routines, assembled, run on the simulated machine, and the outcome told. A test tool: it
// checks what the compiler's code computes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace crun {

enum class Outcome {
  right,             // main returned 0 and left both stacks where they started
  wrong,             // main returned another value, or unbalanced a stack
  hung,              // the instruction cap was reached, or the program loops on one instruction
  crashed,           // a machine error, or an interrupt vector (BRK) was reached
  did_not_compile,   // cpp or a compiler pass failed
  did_not_assemble,  // vasm failed, or the module does not fit the test layout
  lacks_routine,     // the program names a run-time routine the harness does not have
  not_run,           // the file could not be read, or the work directory made
};

struct Options {
  bool optimise = true;  // false: the pre-optimizer without optimisation (vcc -1)
  std::uint64_t max_instructions = 20'000'000;
  std::string keep_dir;  // when set: the work files go there and stay
  // Options given to the parser before the file name (-b, -i), besides those a C file names
  // on its "/* parser options: ... */" line.
  std::vector<std::string> parser_options;
  // When set: the program is compiled with debug lines, and the code, symbol and debug control
  // files of its layout (NAME.hex, NAME.sym, NAME.dcf) are written to this directory.
  std::string debug_dir;
};

struct Result {
  Outcome outcome = Outcome::not_run;
  long value = 0;       // main's result as a signed int (right, wrong)
  std::string detail;   // messages of the pass that failed, the names lacking, the machine error
  bool capped = false;  // hung: the instruction cap was reached (the program may only run long)
  std::uint64_t cycles = 0;
};

// A .c file (through `cpp`) or a pre-processed .m file.
Result run_file(const std::string& path, const Options& options);

// Pre-processed C text, named base in the work files.
Result run_preprocessed(const std::string& m_text, const std::string& base, const Options& options);

// Assembly text shaped like the code generator's output (header, code, .end), joined with the
// runtime and run as a compiled program would be.
Result run_assembly(const std::string& generated, const Options& options);

// One line: "right", "wrong (returned 3)", "hung (...)", "stopped at the instruction cap (...)",
// and so on.
std::string describe(const Result& r);

// The parser options a program names on one of its first two lines, "/* parser options: -b -i */"
// (after a known-fault mark, when it has one); none when no such line is there.
std::vector<std::string> parser_options(const std::string& source);

// The reason of a "known fault" mark: the program's first line is "/* known fault: WHY */".
std::optional<std::string> known_fault(const std::string& source);

}  // namespace crun
