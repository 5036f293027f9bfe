// Structure and union definitions and the declarations of structure type.
#pragma once

namespace vccpa {

struct Parser;

// Handlers of the keywords struct and union.
void kw_struct(Parser& p, int);
void kw_union(Parser& p, int);

}  // namespace vccpa
