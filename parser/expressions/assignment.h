// Handlers of the assignment, address-of and the two internal rows that mark evaluated nodes.
#pragma once

namespace vccpa {

struct Parser;
struct operand_entry;

int assign_operator(Parser& p);        // "="
int address_of_operator(Parser& p);    // unary "&"
int deref_level_operator(Parser& p);   // one more pointer level on an address already taken
int evaluated_operator(Parser& p);     // nothing left to do

// The assigned bit of a frame local, in its symbol and in the entry (and in the entries of the
// same local read later in the expression): it is no longer "Hasn't Been Assigned a Value".
void mark_assigned(Parser& p, operand_entry& e);

}  // namespace vccpa
