// Brace-nested initializer lists of arrays and structures, filled to the object's full size.
#pragma once

namespace vccpa {

struct Parser;
struct symbol_entry;

// The initializer list at the cursor (after the '=') of an array entry. 0, or -1 after an
// error (the input was skipped to the next ';').
int array_initializer(Parser& p, symbol_entry& array);
// The initializer list of a structure object (or of a structure-typed member or array element):
// its members in order, the rest filled. 0, or -1 after an error.
int struct_initializer(Parser& p, symbol_entry& object);

}  // namespace vccpa
