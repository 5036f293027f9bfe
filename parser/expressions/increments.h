// Handlers of "++" and "--" (prefix and postfix) and of the indirection "*".
#pragma once

namespace vccpa {

struct Parser;
struct operand_view;

int pre_increment_operator(Parser& p);
int pre_decrement_operator(Parser& p);
int post_increment_operator(Parser& p);
int post_decrement_operator(Parser& p);
int indirection_operator(Parser& p);

// The type code a step of the pointer v moves by, as the step records name it: its base type's
// with one level, the size of the pointers it points to with more; 0 when there is none.
// (classes_1_2_4_only: 0 for a three-byte step, which a record of the 1, 2 and 4 classes cannot
// name.)
int pointer_step_code(const Parser& p, const operand_view& v, bool classes_1_2_4_only = false);

}  // namespace vccpa
