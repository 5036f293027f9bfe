// Random expression programs for the differential test: a seed gives a C program of
// assignments, compound assignments, increments and if-else over char, int and long globals
// and locals, signed and unsigned, with expressions of + - * / % << >> & | ^ ~ ! - and the
// comparisons, casts and literals. Every statement is followed by checks of what it changed
// against the model's values (random_model.h), each returning its own number, so main returns
// 0 when the compiled code computes what the model does.
#pragma once

#include <cstdint>
#include <string>

namespace crun::random {

// Constructs the generator may use. The defaults leave out those that meet faults known in the
// compiler today; all of them on is what a search for new faults runs.
struct GenOptions {
  // An operation whose two operands differ in signedness (uc + 1, i / uc, l < u, ...).
  bool mixed_signedness = false;
  // A cast or a store that widens a value to a type of the other signedness (u = c).
  bool widening_across_signedness = false;
  // A char compared with the literal 0, or tested as a condition: the compare is left out
  // and the jump reads flags that what came before left.
  bool char_compared_with_zero = false;
  // A char computed by an operation (so held in A) as an operand of a wider operation: the
  // load of the other operand overwrites A.
  bool computed_char_in_wider_operation = false;
  int statements = 14;
  int depth = 3;

  static GenOptions everything();
};

// The constructs by name, for the command line (-f NAME).
struct Construct {
  const char* name;
  bool GenOptions::*flag;
  const char* what;
};

inline constexpr Construct constructs[] = {
    {"mixed_signedness", &GenOptions::mixed_signedness, "operations on operands of mixed signedness"},
    {"widening_across_signedness", &GenOptions::widening_across_signedness,
     "casts and stores that widen to the other signedness"},
    {"char_compared_with_zero", &GenOptions::char_compared_with_zero, "a char compared with 0 or tested"},
    {"computed_char_in_wider_operation", &GenOptions::computed_char_in_wider_operation,
     "a char result as an operand of a wider operation"},
};

inline GenOptions GenOptions::everything() {
  GenOptions o;
  for (const Construct& c : constructs) o.*c.flag = true;
  return o;
}

struct GeneratedProgram {
  std::string source;        // C, with a comment of the variables' values before each statement
  std::string preprocessed;  // the same without the comments, as `cpp -P` gives it
  int checks = 0;
};

GeneratedProgram generate(std::uint64_t seed, const GenOptions& options);

}  // namespace crun::random
