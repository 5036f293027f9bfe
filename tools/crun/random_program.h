// Random expression programs for the differential test: a seed gives a C program of
// assignments (also chained), compound assignments, increments, if-else and pointer aims over
// char, int and long objects, signed and unsigned: global and local variables, elements of
// global and local arrays, members of structures, reached plainly, by index variables and
// through pointers; with expressions of + - * / % << >> & | ^ ~ ! - ?: and the comparisons,
// casts, literals and sizeof. Every statement is followed by checks of what it changed
// against the model's values (random_model.h), each returning its own number, so main returns
// 0 when the compiled code computes what the model does.
#pragma once

#include <cstdint>
#include <string>

namespace crun::random {

// Constructs the generator may use. A construct that meets a fault known in the compiler is
// turned off by default (so that the CI seeds stay clean) until the fault is mended; all of
// them on is what a search for new faults runs. None is off today.
struct GenOptions {
  // An operation whose two operands differ in signedness (uc + 1, i / uc, l < u, ...).
  bool mixed_signedness = true;
  // A cast or a store that widens a value to a type of the other signedness (u = c).
  bool widening_across_signedness = true;
  // A char compared with the literal 0, or tested as a condition (no compare record: the jump
  // reads the flags of the char's load).
  bool char_compared_with_zero = true;
  // A char computed by an operation (so held in A) as an operand of a wider operation.
  bool computed_char_in_wider_operation = true;
  // Elements of global and local arrays, and of a matrix, by constant, variable and computed
  // indexes (g_ai[2], l_al[g_k], g_m[l_kc][1], g_aui[g_k + 1]).
  bool array_elements = true;
  // Pointers aimed at variables, elements and members (statements that aim them, with a check
  // of the address), and the objects reached through them: *p, p[d], p->m, (*p).m.
  bool pointers = true;
  // Members of a structure of every type, in a global, a local and an array of structures.
  bool structure_members = true;
  // a = b = e and a = b = c = e, over targets of mixed types and any of the forms above.
  bool chained_assignment = true;
  // sizeof of a type, a variable, an array, an element, a row, *p or a member, as an operand.
  bool sizeof_operands = true;
  // c ? x : y with operands of mixed types.
  bool conditional_operator = true;
  // (x, y): a value dropped before the value used, in any operand position and as a stored
  // value (through pointers, into elements and members).
  bool comma_operator = true;
  // A negative control of the harness: the program's first check expects a wrong value, so
  // every program must fail.
  bool wrong_first_check = false;
  int statements = 12;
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
    {"array_elements", &GenOptions::array_elements, "elements of global and local arrays and a matrix"},
    {"pointers", &GenOptions::pointers, "pointers aimed at objects, and *p, p[d], p->m"},
    {"structure_members", &GenOptions::structure_members, "members of structures: s.m, a[k].m, p->m"},
    {"chained_assignment", &GenOptions::chained_assignment, "a = b = e over targets of mixed types"},
    {"sizeof_operands", &GenOptions::sizeof_operands, "sizeof of types and objects inside expressions"},
    {"conditional_operator", &GenOptions::conditional_operator, "c ? x : y with operands of mixed types"},
    {"comma_operator", &GenOptions::comma_operator, "(x, y) as an operand and as a stored value"},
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
