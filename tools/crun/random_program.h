// Random expression programs for the differential test: a seed gives a C program of
// assignments (also chained), compound assignments, increments, if-else and pointer aims over
// char, int and long objects, signed and unsigned: global and local variables, elements of
// global and local arrays, members of structures, reached plainly, by index variables and
// through pointers; with expressions of + - * / % << >> & | ^ ~ ! - ?: and the comparisons,
// casts, literals and sizeof; with comma expressions, && and || values and calls of functions
// that count their calls (random_effects.h). Every statement is followed by checks of what it changed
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
  // Comma expressions (a step of a call counter, a call or a plain value, then the value) as
  // operands of every operator, conditions and arguments.
  bool comma_expressions = true;
  // A comma expression as the value an assignment stores (x = (g_ticks++, e)), into any target
  // form: *p, p[d], a[i], s.m, p->m.
  bool comma_stored_values = true;
  // && and || used as values, with calls and counter steps in their right operand.
  bool logical_values = true;
  // Calls through global pointers declared with parameter types (g_fi(e), (*g_fi)(e)).
  bool calls_through_pointers = true;
  // ... through such pointers held in pointer parameters, structure members and arrays
  // (by_i(t_i, e), s.f(e), p->f(e), (*s.f)(e), g_fai[1](e), (*g_fai[k])(e)).
  bool calls_held_in_parameters_and_members = true;
  // Calls through pointers declared without parameter types, the arguments promoted.
  bool calls_without_prototypes = true;
  // Literals of every size (char, int and long ranges, decimal and hexadecimal) cast to each of
  // the six types, as operands.
  bool literal_casts = true;
  // Constant expressions (literals of every size, casts, sizeof, unary, binary and relational
  // operators, ?:) in the places that need a constant: a scalar and a brace initializer, a
  // dimension and a case label, each checked against the same expression computed in code.
  bool constant_forms = true;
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
    {"comma_expressions", &GenOptions::comma_expressions, "(step, e) as an operand, condition or argument"},
    {"comma_stored_values", &GenOptions::comma_stored_values, "x = (step, e) into every target form"},
    {"logical_values", &GenOptions::logical_values, "a && b and a || b as values, calls on the right"},
    {"calls_through_pointers", &GenOptions::calls_through_pointers, "calls through global pointers with prototypes"},
    {"calls_held_in_parameters_and_members", &GenOptions::calls_held_in_parameters_and_members,
     "calls through pointer parameters, structure members and arrays of pointers with prototypes"},
    {"calls_without_prototypes", &GenOptions::calls_without_prototypes,
     "calls through pointers declared with (), arguments promoted"},
    {"literal_casts", &GenOptions::literal_casts, "literals of every size cast to each type"},
    {"constant_forms", &GenOptions::constant_forms,
     "constant expressions as initializers, dimensions and case labels, checked against code"},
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
