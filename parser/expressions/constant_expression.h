// Constant expressions of the C text (dimensions, widths, initializers, case labels), evaluated
// at compile time by the evaluator core.
#pragma once

#include <cstdint>

namespace vccpa {

struct Parser;
struct symbol_entry;

// Bind the evaluator of the record to the section cursor, the parser's operator table and the
// parser's messages. Called by the Parser constructor.
void bind_evaluator(Parser& p);

// Evaluate the expression at the cursor, which is left on the character that ended it (',',
// ';', ']', LF, NUL, or a ')' without its '('). Returns 1 when an operation or a literal reader
// aborted (its message printed), else 0. After "Syntax Error" the result is 0 and the value 0.
int evaluate_constant_expression(Parser& p);
// The low 32 bits of the last result.
std::uint32_t constant_value(const Parser& p);

// Size in bytes of a value of a type class (char, int, long, float, double; 0 for others).
std::uint32_t class_size(std::uint8_t type_class);
// Size of a pointer of the entry's kind (banked, near when internal, else far).
std::uint32_t pointer_size(const symbol_entry& e);
// What sizeof takes of a name: the size of the whole object.
std::uint32_t symbol_size(const symbol_entry& e);

// What a type name names: its size, and for a pointer type the size of what it points to.
struct type_name_size {
  std::uint32_t size = 0;
  bool pointer = false;
  std::uint32_t pointee = 0;
  std::uint8_t integer_class = 0;  // not a pointer: char, int or long, else 0
  bool is_unsigned = false;
};
enum class type_name_read { none, type, error };
// The type name at `c` ("unsigned int", "struct s *", "char **"): its words and the stars after
// them stepped over, line ends counted. `none`, with `c` and the line where they were, when no
// type word stands there; `error` after "Undefined Symbol" for a structure tag not defined.
type_name_read read_sized_type_name(Parser& p, const char*& c, type_name_size& t);

// The value of the token in the evaluator's operbuf (a literal or a name) in store: 0, or 1 to abort.
int stc_dec(Parser& p);
// Literal readers over operbuf from dataptr: 0, or 1 after "Undefined Symbol" with the token.
int decim(Parser& p);
int decimal(Parser& p);
int octal(Parser& p);
int hex(Parser& p);

}  // namespace vccpa
