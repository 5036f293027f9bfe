// Function definitions, prototypes and parameter lists.
#pragma once

namespace vccpa {

struct Parser;

// A file-level line that begins with no keyword: a function definition's header.
void parse_function_header(Parser& p);
// The parameter lists of the declared functions still pending.
void parse_prototypes(Parser& p);

}  // namespace vccpa
