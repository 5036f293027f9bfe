// Constant initializer values of static objects, read as C expressions: the value an element
// or a pointer starts with, as an assembler text the code generator copies into the data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "parser/declarations/pointer_kinds.h"

namespace vccpa {

struct Parser;

// A translated value.
struct initializer_value {
  enum class form {
    constant,  // an integer, known here
    address,   // a label plus a byte offset
    floating,  // a floating-point text, left to the assembler
  };
  form kind = form::constant;
  std::int64_t value = 0;  // constant: the value
  // constant: an assembler text of the value (numbers as written, the assembler's operators,
  // parentheses where its precedence would group otherwise); address: the label and the
  // signed offset ("_tbl+4"); floating: the text.
  std::string text;
  // address: where the object it names lies (a bank, or common memory: a string, a function,
  // any other object).
  address_place place = address_place::unknown;
  // address: a function's address, not an object's.
  bool code = false;
  // address: the levels of the pointers the object it names is, or its elements are.
  levels_below below;
  // address: the lengths of the rows it points to, where it points to arrays: "&a" of "char
  // a[6]" to rows of 6, "m" of "int m[2][3]" to rows of 3, "&m" to rows of 2 and 3, "tab" of
  // "int (*tab[2])[4]" to pointers to rows of 4. Empty where it points to no array (or a cast
  // named its type).
  std::vector<std::uint32_t> rows;
};

// Translate the value at the cursor, up to the ',' (outside parentheses and brackets), ';', '{',
// '}' or NUL that ends it; the cursor is left there. The C rules hold: precedence, pointer
// arithmetic in elements of the pointed-to type, '&', indexes, members, casts, sizeof, and the
// comparisons and logical operators, which are computed here. Constants follow the types and
// arithmetic of the expressions (a cast converts, an unsigned int is 16 bits wide). A name is
// looked up; an object's name (or its address) is its label, or with integer_only (a dimension,
// a case label) "Not a Constant Expression" outside sizeof. False after a reported error.
bool translate_initializer(Parser& p, initializer_value& out, bool integer_only = false);

// A number at the cursor as the assembler writes it: hex with 'h', octal with 'o', decimal and
// floating numbers as written; suffixes L and U dropped. False after the message of a
// malformed number ("2.5.7", "0x").
bool number_text(Parser& p, std::string& out);

}  // namespace vccpa
