// Handlers of the assignment, address-of and the two internal rows that mark evaluated nodes.
#pragma once

namespace vccpa {

struct Parser;

int assign_operator(Parser& p);        // "="
int address_of_operator(Parser& p);    // unary "&"
int deref_level_operator(Parser& p);   // one more pointer level on an address already taken
int evaluated_operator(Parser& p);     // nothing left to do

}  // namespace vccpa
