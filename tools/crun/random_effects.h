// Side effects in the random programs: functions that count their calls in g_ticks and return
// their argument, the pointers that hold them (global, in parameters, in structure members and
// in arrays, with and without prototypes), the forms that call them, and the steps of g_ticks
// that the left operand of a comma may take. Nothing in an expression reads g_ticks, so the
// order in which an operation evaluates its operands does not change a value; the program
// checks g_ticks after each statement, which shows whether an operand that C does not evaluate
// (the right side of a decided && or ||, the branch of ?: not taken) was evaluated.
#pragma once

#include <string>
#include <vector>

#include "tools/crun/random_model.h"
#include "tools/crun/random_objects.h"

namespace crun::random {

// Which of the call forms a program declares and uses.
struct CallChoice {
  bool with_prototypes = false;  // through global pointers declared with parameter types
  bool held_in_parameters_and_members = false;  // ... through pointer parameters, members, arrays
  bool without_prototypes = false;  // through pointers declared with ()
  bool any() const { return with_prototypes || held_in_parameters_and_members || without_prototypes; }
};

// One call of a counting function: the text before and after its argument, and how the
// argument's value reaches the function's return: converted by each type in turn (by a
// prototype, or promoted where there is none).
struct CallForm {
  std::string before, after;
  std::vector<CType> conversions;
  CType result;
  // No prototype converts the argument itself: it must already have the width the function's
  // parameter has after the default promotions (1 or 2 bytes for an int, 4 for a long).
  int min_bytes = 1, max_bytes = 4;
};

// The declarations before main (the counter, the functions, the pointer holders) and, in main,
// the local declarations and the statements that aim every pointer.
std::string effect_file_level(const CallChoice& choice);
std::string effect_local_declarations(const CallChoice& choice);
std::string effect_setup(const CallChoice& choice);

// A call by name (always declared with the counter), or through one of the pointer forms the
// choice allows.
CallForm direct_call(Rng& rng);
CallForm pointer_call(Rng& rng, const CallChoice& choice);

// A statement-free step of g_ticks for a comma's left operand: its text and how much it adds.
std::string tick_step(Rng& rng, int& ticks);

// The check of the counter after a statement.
std::string ticks_check(int ticks, int check_number);

}  // namespace crun::random
