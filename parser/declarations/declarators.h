// The declarator list of a declaration: names, pointers, arrays and function declarators.
#pragma once

namespace vccpa {

struct Parser;

// Reads the declarators of one declaration at the cursor, after its specifiers. 0 handled,
// 1 abandoned.
int parse_declarators(Parser& p);

}  // namespace vccpa
