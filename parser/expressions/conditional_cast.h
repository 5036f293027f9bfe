// Handlers of the conditional operator (its '?' and ':' halves) and of the cast.
#pragma once

#include <cstdint>

namespace vccpa {

struct Parser;
struct operand_entry;

int handle_question(Parser& p);  // '?': the true value into __oper1 (or a temporary)
int handle_colon(Parser& p);     // ':': both values converted to one result type
int handle_cast(Parser& p);      // (type) value
// Whether a cast to `type` (the cast's type operand) makes a three-byte banked data pointer: one
// named banked (by its word or a type name of one), or the model's plain one where that is
// banked. Its value has those three bytes whatever it converts, an address kept as it is too.
bool casts_to_banked_data_pointer(const Parser& p, const operand_entry& type);
// The bytes of the pointer a cast to `type` makes, of the kind its own level gets as a pointer
// declared with that type would (its kind word, else the model's plain data or code pointer);
// 0 where the type is no pointer.
std::int64_t cast_pointer_size(const Parser& p, const operand_entry& type);

// The number 0 loaded into __oper1 as a banked pointer.
void load_banked_zero(Parser& p);
// A two-byte data address (in __oper1, a temporary, a register variable or a variable) widened
// in __oper1 to a banked pointer with the bank byte of the common memory it points into. The
// value is in __oper1 after it, whatever its entry says.
void widen_in_oper1(Parser& p, operand_entry& e);
// The same two-byte data address widened into a banked temporary: the entry becomes that
// temporary, a banked pointer holding the address with the common bank byte.
void widen_into_banked_temporary(Parser& p, operand_entry& e);

// The walk enters the "?" node q: the label state is saved and the conditional operator gets
// fresh "?BOL"/"?TER"/"?MOT" and "?EOI" numbers and a "?PLC" number of its own. False when the
// label-state stack is full (after its message).
bool enter_question(Parser& p, std::int32_t q);
// The walk has finished the condition of q: its true exit, the "?PLC" label, comes here.
void question_condition_done(Parser& p, std::int32_t q);

}  // namespace vccpa
