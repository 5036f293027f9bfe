// Constant initializer values as C expressions: a small recursive-descent reader with C's
// precedence over numbers, character constants, names, indexes, members, casts and sizeof,
// giving a constant, a label and offset, or a floating text for the assembler.
#include "parser/declarations/initializer_expression.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <vector>

#include "parser/declarations/entry_levels.h"
#include "parser/declarations/initializer_values.h"
#include "parser/expressions/char_constant.h"
#include "parser/expressions/constant_expression.h"
#include "parser/expressions/constant_folding.h"
#include "parser/expressions/number_literals.h"
#include "parser/expressions/operands.h"
#include "parser/expressions/operation.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace {

namespace ps = pass_support;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
// The first characters of the binary operators.
bool binary_operator_start(char c) {
  switch (c) {
    case '|': case '&': case '^': case '=': case '!': case '<': case '>': case '+': case '-': case '*': case '/': case '%':
      return true;
    default:
      return false;
  }
}

// ASCII tests (what the C library's give in the "C" locale the passes run in), inline.
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool is_name_start(char c) { return is_letter(c) || c == '_' || c == '$'; }
bool is_name_char(char c) { return is_name_start(c) || is_digit(c); }

// The assembler's binary operators the text of a constant may use, with the priorities its
// evaluator gives them (input, stack), to know where the text needs parentheses.
struct asm_operator {
  const char* text;
  int input, stack;
};
enum asm_op : int { none = -1, add, sub, mul, div, mod, shl, shr, bit_and, bit_or, bit_xor };
constexpr asm_operator asm_operators[] = {
    {"+", 4, 4}, {"-", 4, 4}, {"*", 5, 5}, {"/", 5, 5}, {".MOD.", 5, 5}, {".SHL.", 5, 4},
    {".SHR.", 5, 4}, {".AND.", 3, 3}, {".OR.", 2, 2}, {".XOR.", 2, 2},
};

// What an address designates: enough of its type for indexes, members, steps and sizeof.
struct designation {
  std::vector<std::uint32_t> dims;      // dimensions still to be indexed
  std::uint32_t element = 1;            // size of one element after all dimensions
  const symbol_entry* members = nullptr;  // member list of a structure object
  const symbol_entry* object = nullptr;   // the object or member designated
};

struct value {
  initializer_value::form kind = initializer_value::form::constant;
  std::int64_t number = 0;  // constant
  std::string text;         // constant or floating: the assembler text
  int top = none;           // constant: the operator at the top of `text` (none: atomic)
  bool computed = false;    // constant: worked out here (sizeof, comparisons): its text is its value
  std::uint8_t type_class = ps::class_int;  // constant: its type (char, int or long) ...
  bool is_unsigned = false;                 // ... and sign, as the expressions type it
  bool literal = true;  // constant: a literal as the code folds it, not a value it computes when it runs
  std::uint32_t size = 0;   // what sizeof takes of it
  bool cast = false;        // sized by a cast: sizeof takes its type's size, an address's too
  // address
  std::string label;
  std::int64_t offset = 0;
  std::int64_t step = 1;      // bytes for + 1
  bool designator = false;    // names an object (a name, element or member), not a computed pointer
  bool whole = false;         // the address of a whole array ("&a"): it points to the array
  bool in_bank = false;       // the object named lies in a bank: its address holds the bank byte
  bool code = false;          // the address of a function (in a bank where code is banked)
  levels_below result;        // a function's address: the levels of the pointer it returns
  designation place;

  bool constant() const { return kind == initializer_value::form::constant; }
  bool address() const { return kind == initializer_value::form::address; }
};

integer_constant integer_of(const value& v) {
  integer_constant c;
  c.bits = static_cast<std::uint32_t>(static_cast<std::uint64_t>(v.number));
  c.type_class = v.type_class;
  c.is_unsigned = v.is_unsigned;
  c.literal = v.literal;
  return c;
}

// The constant takes the folded value and type; false when the number differs from `exact`,
// what the assembler makes of the value's text, or is no literal (then the text must be the
// number).
bool take_integer(value& v, const integer_constant& c, std::int64_t exact) {
  v.number = integer_number(c);
  v.type_class = c.type_class;
  v.is_unsigned = c.is_unsigned;
  v.literal = c.literal;
  return v.number == exact && c.literal;
}

// Nesting the reader takes before it refuses an expression ("Maximum Parser Node Size"): a
// parenthesis counts two levels (its operand and the expression inside), so 256 of them fit
// with the levels of the whole expression around them.
constexpr int deepest_nesting = 2 * 256 + 8;

std::uint32_t product(const std::vector<std::uint32_t>& dims, std::size_t from) {
  std::uint32_t n = 1;
  for (std::size_t i = from; i < dims.size(); ++i) n *= dims[i];
  return n;
}

std::uint32_t far_pointer_size() { return ps::state().type_sizes[ps::row_far_ptr]; }
std::uint32_t int_size() { return ps::state().type_sizes[ps::row_int]; }

std::string decimal(std::int64_t v) { return std::to_string(v); }

// Arithmetic that wraps instead of overflowing (the data keeps the low bytes anyway).
std::int64_t wrap(std::uint64_t v) { return static_cast<std::int64_t>(v); }
std::int64_t add64(std::int64_t a, std::int64_t b) { return wrap(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b)); }
std::int64_t sub64(std::int64_t a, std::int64_t b) { return wrap(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b)); }
std::int64_t mul64(std::int64_t a, std::int64_t b) { return wrap(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b)); }

// The designation of an object or member entry.
designation designation_of(const symbol_entry& e) {
  designation d;
  const bool struct_pointer = (e.sy_struct_flags & struct_flag::structure_pointer) != 0;
  if ((e.sy_struct_flags & struct_flag::structure_typed) != 0 && !struct_pointer) {
    d.element = e.sy_struct_size;
    d.members = e.sy_member_list;
  } else if ((e.sy_kind & (kind::pointer | kind::function_pointer)) != 0 || struct_pointer) {
    d.element = pointer_size(e);
  } else {
    d.element = class_size(e.sy_value_type);
  }
  for (std::size_t i = 0; i < e.sy_dim_count && i < max_dimensions; ++i) d.dims.push_back(e.sy_dims[i]);
  d.object = &e;
  return d;
}

// The lengths of the rows an address into an array points to (see initializer_value::rows): the
// whole array's dimensions behind "&", the rows after the first dimension left of an array of
// arrays, a table's pointers to rows. A cast leaves no object to read them from.
std::vector<std::uint32_t> reached_rows(const value& v) {
  const symbol_entry* object = v.place.object;
  if (!v.address() || v.code || object == nullptr || (object->sy_kind & kind::array) == 0) return {};
  const std::vector<std::uint32_t>& dims = v.place.dims;
  if (v.whole) return dims;
  if (dims.size() >= 2) return {dims.begin() + 1, dims.end()};
  if (dims.size() == 1 && dims.size() == object->sy_dim_count && object->sy_shaped_elements) {
    return {object->sy_element_rows.begin(), object->sy_element_rows.begin() + object->sy_element_row_count};
  }
  return {};
}

// Size and step of an address from its designation.
void settle(value& v) {
  const designation& d = v.place;
  v.size = d.dims.empty() ? d.element : product(d.dims, 0) * d.element;
  v.step = d.dims.empty() ? d.element : product(d.dims, 1) * d.element;
}

class reader {
 public:
  // integer_only: a name is no constant (a dimension, a case label), except under sizeof.
  reader(Parser& p, bool integer_only) : p_(p), c_(p.cursor()), integer_only_(integer_only) {}

  bool top(value& v) {
    if (!conditional(v)) return false;
    blanks();
    if (!at_end()) return syntax_error();
    return true;
  }

 private:
  Parser& p_;
  const char*& c_;
  bool integer_only_ = false;
  int in_sizeof_ = 0;
  int depth_ = 0;
  bool too_deep_ = false;

  // One more level of nesting, refused past deepest_nesting (once per expression).
  struct nesting {
    explicit nesting(reader& r) : r_(r) { ++r_.depth_; }
    ~nesting() { --r_.depth_; }
    nesting(const nesting&) = delete;
    nesting& operator=(const nesting&) = delete;
    bool too_deep() {
      if (r_.depth_ <= deepest_nesting) return false;
      if (!r_.too_deep_) report(r_.p_.diag, msg::parser_node_limit);
      r_.too_deep_ = true;
      return true;
    }
    reader& r_;
  };

  bool syntax_error() {
    report(p_.diag, msg::syntax_error);
    return false;
  }
  bool pointer_error() {
    report(p_.diag, msg::illegal_pointer_operation);
    return false;
  }

  void blanks() {
    // Every blank is a control character or ' ': most calls end at the first test.
    while (static_cast<unsigned char>(*c_) <= ' ' &&
           (*c_ == ' ' || *c_ == '\t' || *c_ == '\n' || *c_ == '\f' || *c_ == '\r')) {
      if (*c_ == '\n') ++p_.diag.line_number;
      ++c_;
    }
  }
  bool at_end() const { return *c_ == '\0' || *c_ == ',' || *c_ == ';' || *c_ == '{' || *c_ == '}'; }

  // The operator text at the cursor, when it is `op` (and not the start of a longer one).
  bool take(std::string_view op) {
    blanks();
    // Bounded compare: the section text runs on to its end, and measuring it for each operator
    // tried made a long section of initialisers quadratic.
    if (*c_ != op.front() || std::strncmp(c_, op.data(), op.size()) != 0) return false;
    const char after = c_[op.size()];
    if (op.size() == 1) {
      // '&' is no '&&', '|' no '||', '<' no '<<' or '<=', and so on.
      if ((op == "&" || op == "|") && after == op[0]) return false;
      if ((op == "<" || op == ">") && (after == op[0] || after == '=')) return false;
      if ((op == "!" || op == "=") && after == '=') return false;
      if ((op == "-" || op == "+") && after == op[0]) return false;
      if (op == "-" && after == '>') return false;
    }
    c_ += op.size();
    return true;
  }

  // A constant worked out here; by default an int that the code computes when it runs (a
  // comparison), no literal.
  static value constant_of(std::int64_t n, std::uint8_t type_class = ps::class_int, bool is_unsigned = false,
                           bool literal = false) {
    value v;
    v.number = n;
    v.text = decimal(n);
    v.computed = true;
    v.type_class = type_class;
    v.is_unsigned = is_unsigned;
    v.literal = literal;
    v.size = int_size();
    return v;
  }

  // An operand of an assembler operator: in parentheses unless its own operator keeps it together.
  static std::string operand_text(const value& v, int parent, bool right) {
    if (v.top == none) {
      // A '-' or ".NOT." in front groups differently in the assembler: kept together.
      const bool prefixed = v.text.starts_with('-') || v.text.starts_with(".NOT.");
      return prefixed ? "(" + v.text + ")" : v.text;
    }
    const asm_operator& o = asm_operators[v.top];
    const asm_operator& q = asm_operators[parent];
    const bool grouped = right ? o.input > q.stack : q.input <= o.stack;
    return grouped ? v.text : "(" + v.text + ")";
  }

  // A binary operator on two values.
  bool binary(std::string_view op, value& l, const value& r) {
    using F = initializer_value::form;
    if (l.kind == F::floating || r.kind == F::floating) {
      if (!l.constant() && l.kind != F::floating) return pointer_error();
      if (!r.constant() && r.kind != F::floating) return pointer_error();
      static constexpr std::string_view arithmetic[] = {"+", "-", "*", "/"};
      bool ok = false;
      for (std::string_view a : arithmetic) ok = ok || a == op;
      if (!ok) return syntax_error();
      l.text = l.text + std::string(op) + r.text;
      l.kind = F::floating;
      l.top = none;
      return true;
    }
    if (l.address() || r.address()) return address_arithmetic(op, l, r);
    const std::int64_t a = l.number;
    const std::int64_t b = r.number;
    if (op == "&&" || op == "||") {
      l = constant_of(op == "&&" ? (a != 0 && b != 0) : (a != 0 || b != 0));
      return true;
    }
    // The comparisons by the usual conversions of their operands (0xFFFF > -1 compares unsigned ints).
    const int order = compare_integer_constants(integer_of(l), integer_of(r));
    if (op == "==" || op == "!=" || op == "<" || op == ">" || op == "<=" || op == ">=") {
      const bool t = op == "==" ? order == 0 : op == "!=" ? order != 0 : op == "<" ? order < 0
                   : op == ">" ? order > 0 : op == "<=" ? order <= 0 : order >= 0;
      l = constant_of(t ? 1 : 0);
      return true;
    }
    // The arithmetic of the expressions (the types of the operands, an unsigned int at 16 bits);
    // `exact` is what the assembler makes of the text, which stays only when the two agree.
    int asm_index = none;
    std::uint16_t word = 0;
    bool exact = true;
    std::int64_t math = 0;
    const bool small = a > -0x80000000LL && a < 0x80000000LL && b > -0x80000000LL && b < 0x80000000LL;
    if (op == "+") word = oper::add, asm_index = add, math = add64(a, b);
    else if (op == "-") word = oper::sub, asm_index = sub, math = sub64(a, b);
    else if (op == "*") word = oper::mult, asm_index = mul, math = mul64(a, b), exact = small;
    else if (op == "/" || op == "%") {
      word = op == "/" ? oper::div : oper::mod;
      asm_index = op == "/" ? div : mod;
      // The assembler divides without sign: a negative side is worked out here.
      exact = a >= 0 && b > 0;
      math = exact ? (op == "/" ? a / b : a % b) : 0;
    } else if (op == "<<") {
      word = oper::sl, asm_index = shl;
      exact = a >= 0 && b >= 0 && b < 32;
      math = exact ? wrap(static_cast<std::uint64_t>(a) << b) : 0;
    } else if (op == ">>") {
      word = oper::s_sr, asm_index = shr;
      exact = a >= 0 && b >= 0 && b < 64;
      math = exact ? a >> b : 0;
    } else if (op == "&") word = oper::bit_and, asm_index = bit_and, math = a & b;
    else if (op == "|") word = oper::bit_or, asm_index = bit_or, math = a | b;
    else if (op == "^") word = oper::bit_xor, asm_index = bit_xor, math = a ^ b;
    else return syntax_error();
    // Two literals fold as the expressions fold them; a value the code computes when it runs
    // takes the operation at its type's width.
    integer_constant folded = integer_of(l);
    const bool folds = l.literal && r.literal;
    if (folds ? !fold_integer_constants(p_, word, folded, integer_of(r)) : !compute_integer_values(p_, word, folded, integer_of(r))) {
      return false;
    }
    const std::uint32_t size = std::max(l.size, r.size);
    const bool same = take_integer(l, folded, math) && exact;
    const std::int64_t n = l.number;
    if (!same || l.computed || r.computed) {
      const std::uint8_t type_class = l.type_class;
      const bool is_unsigned = l.is_unsigned;
      l = constant_of(n, type_class, is_unsigned, folds);
      l.size = size;
      return true;
    }
    l.text = operand_text(l, asm_index, false) + asm_operators[asm_index].text + operand_text(r, asm_index, true);
    l.top = asm_index;
    l.size = size;
    return true;
  }

  // + and - with an address: the constant counts elements of the pointed-to type.
  bool address_arithmetic(std::string_view op, value& l, const value& r) {
    // The address of a whole array declared without its size has no step.
    const value& stepped = l.address() ? l : r;
    if ((op == "+" || op == "-") && stepped.whole && stepped.step == 0 && stepped.place.object != nullptr) {
      report(p_.diag, msg::unknown_array_size, {std::string(stepped.place.object->name())});
      return false;
    }
    if (op == "+" && l.constant()) {
      value a = r;
      a.offset = add64(a.offset, mul64(l.number, a.step));
      a.designator = false;
      a.size = far_pointer_size();
      l = a;
      return true;
    }
    if ((op == "+" || op == "-") && l.address() && r.constant()) {
      const std::int64_t by = mul64(r.number, l.step);
      l.offset = op == "+" ? add64(l.offset, by) : sub64(l.offset, by);
      l.designator = false;
      l.size = far_pointer_size();
      return true;
    }
    if (op == "-" && l.address() && r.address() && l.label == r.label && l.step == r.step && l.step != 0) {
      // (A pointer difference is an int.)
      l = constant_of(sub64(l.offset, r.offset) / l.step);
      return true;
    }
    return pointer_error();
  }

  bool conditional(value& v) {
    nesting level(*this);
    if (level.too_deep()) return false;
    if (!logical_or(v)) return false;
    if (!take("?")) return true;
    value a;
    value b;
    if (!conditional(a)) return false;
    if (!take(":")) return syntax_error();
    if (!conditional(b)) return false;
    if (!v.constant()) return pointer_error();
    const bool first = v.number != 0;
    v = first ? a : b;
    if (a.constant() && b.constant()) {
      // The value takes the type an operation on the two takes.
      const integer_constant c = conditional_integer(integer_of(first ? a : b), integer_of(first ? b : a));
      v = constant_of(integer_number(c), c.type_class, c.is_unsigned, c.literal);
    }
    return true;
  }

  // The binary operators by precedence, loosest first.
  static constexpr std::string_view binary_ops[][4] = {
      {"||"}, {"&&"}, {"|"}, {"^"}, {"&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"<<", ">>"}, {"+", "-"}, {"*", "/", "%"}};
  static constexpr int binary_levels = static_cast<int>(std::size(binary_ops));

  // The operator at the cursor and its level, taken when the level is at least `lowest`;
  // otherwise the cursor stays and the level found (or -1) is returned.
  int binary_operator(int lowest, std::string_view& found) {
    const char* const at = c_;
    const int line = p_.diag.line_number;
    for (int level = 0; level < binary_levels; ++level) {
      for (std::string_view op : binary_ops[level]) {
        if (op.empty() || !take(op)) continue;
        if (level >= lowest) {
          found = op;
          return level;
        }
        c_ = at;
        p_.diag.line_number = line;
        return -1;
      }
    }
    return -1;
  }

  // Left-associative binary operators of level `lowest` and tighter over unary operands, one
  // call per operator read rather than one per level: a parenthesis nests a few frames deep,
  // so that the nesting limit is met long before the stack's end.
  bool binary_from(value& v, int lowest) {
    if (!unary(v)) return false;
    for (;;) {
      // At a character that begins no binary operator (the end of most values) none follows.
      blanks();
      if (!binary_operator_start(*c_)) return true;
      std::string_view found;
      const int level = binary_operator(lowest, found);
      if (level < 0) return true;
      if (!right_operand(v, found, level)) return false;
    }
  }

  // The right operand of an operator at `level` (with the tighter operators after it) and the
  // operation; a frame of its own, so that the descent through a parenthesis holds no value.
  [[gnu::noinline]] bool right_operand(value& v, std::string_view op, int level) {
    value r;
    if (!binary_from(r, level + 1)) return false;
    return binary(op, v, r);
  }

  bool logical_or(value& v) { return binary_from(v, 0); }

  // A type name in parentheses after the '(' (the cursor on its first word): its size and, for
  // a pointer type, the size of what it points to; for an integer type its class and sign.
  type_name_read type_name(type_name_size& t) { return read_sized_type_name(p_, c_, t); }

  // The text of an operand of a unary operator: in parentheses unless atomic, and when it has a
  // sign or a ".NOT." of its own ("-(-91)", not "--91", which the assembler does not read).
  static std::string atomic_text(const value& v) {
    const bool signed_text = v.text.starts_with('-') || v.text.starts_with('+') || v.text.starts_with(".NOT.");
    return v.top == none && !signed_text ? v.text : "(" + v.text + ")";
  }

  bool unary(value& v) {
    nesting level(*this);
    if (level.too_deep()) return false;
    blanks();
    if (take("-")) {
      if (!unary(v)) return false;
      if (v.address()) return pointer_error();
      if (v.kind == initializer_value::form::floating) {
        v.text = "-" + v.text;
        return true;
      }
      const std::string inner = atomic_text(v);
      integer_constant c = integer_of(v);
      fold_integer_unary(unary_fold::negate, c);
      if (!take_integer(v, c, sub64(0, v.number))) v.computed = true;
      v.text = v.computed ? decimal(v.number) : "-" + inner;
      v.top = none;
      return true;
    }
    if (take("+")) return unary(v);
    if (take("~")) {
      if (!unary(v)) return false;
      if (!v.constant()) return pointer_error();
      const std::string inner = atomic_text(v);
      integer_constant c = integer_of(v);
      fold_integer_unary(unary_fold::complement, c);
      if (!take_integer(v, c, ~v.number)) v.computed = true;
      v.text = v.computed ? decimal(v.number) : ".NOT." + inner;
      v.top = none;
      return true;
    }
    if (take("!")) {
      if (!unary(v)) return false;
      if (v.kind == initializer_value::form::floating) return syntax_error();
      // An object's address is never null.
      if (!v.constant()) {
        v = constant_of(0);
        return true;
      }
      integer_constant c = integer_of(v);
      fold_integer_unary(unary_fold::logical_not, c);
      v = constant_of(integer_number(c), c.type_class, c.is_unsigned, c.literal);
      return true;
    }
    if (take("&")) {
      if (!unary(v)) return false;
      if (!v.address() || !v.designator) {
        report(p_.diag, msg::illegal_address_of);
        return false;
      }
      // The address of an object, a whole array too, points to the object: it steps by the
      // object's size ("&a + 1" of "char a[6]" is six bytes past "a", as in the expressions).
      v.designator = false;
      v.whole = !v.place.dims.empty();
      v.step = v.size;
      v.size = far_pointer_size();
      return true;
    }
    if (take("*")) return syntax_error();
    const char* here = c_;
    std::string word;
    while (is_name_char(here[word.size()])) word += here[word.size()];
    if (word == "sizeof") {
      c_ += word.size();
      return size_of(v);
    }
    if (*c_ == '(') {
      // A cast, or an expression in parentheses.
      ++c_;
      type_name_size t;
      const type_name_read read = type_name(t);
      if (read == type_name_read::error) return false;
      if (read == type_name_read::none) return postfix(v, true);
      if (!take(")")) return syntax_error();
      if (!unary(v)) return false;
      if (t.pointer && code_bank_lost(v, t)) {
        // Refused as in a statement, measured or as an object's value: the two-byte pointer the
        // cast names cannot hold the bank, whatever kind the object it initialises has.
        report(p_.diag, msg::banked_data_mismatch);
        return false;
      }
      if (v.address() && t.pointer) {
        v.step = t.pointee;
        v.designator = false;
        // (The cast names the levels meant: the object's own are not compared.)
        v.place.object = nullptr;
      }
      if (v.constant() && t.integer_class != 0) {
        // A cast converts the constant to its type: cut to the width, with the type's sign.
        const integer_constant c = converted_integer(integer_of(v), type_code_of_class(t.integer_class), t.is_unsigned);
        if (!take_integer(v, c, v.number) || !c.literal) {
          v.computed = true;
          v.text = decimal(v.number);
          v.top = none;
        }
      }
      v.size = t.size;
      v.cast = true;
      return true;
    }
    return postfix(v, false);
  }

  bool size_of(value& v) {
    blanks();
    if (*c_ == '(') {
      const char* open = c_;
      ++c_;
      type_name_size t;
      const type_name_read read = type_name(t);
      if (read == type_name_read::error) return false;
      if (read == type_name_read::type) {
        if (!take(")")) return syntax_error();
        v = constant_of(t.size, ps::class_int, true, true);
        return true;
      }
      c_ = open;
    }
    // The operand is not evaluated: a name is no value there. sizeof gives an unsigned int.
    value operand;
    const char* name_at = c_;
    ++in_sizeof_;
    const bool read = unary(operand);
    --in_sizeof_;
    if (!read) return false;
    if (operand.address() && operand.designator && !operand.place.dims.empty() && operand.place.dims.front() == 0) {
      std::string name;
      while (*name_at != '\0' && !is_name_start(*name_at)) ++name_at;
      while (is_name_char(*name_at)) name += *name_at++;
      report(p_.diag, msg::unknown_array_size, {name});
      return false;
    }
    const bool computed_address = operand.address() && !operand.designator && !operand.cast;
    v = constant_of(computed_address ? far_pointer_size() : operand.size, ps::class_int, true, true);
    return true;
  }

  // A primary (or, after an opening parenthesis already read, a parenthesised expression) and
  // the indexes and members after it.
  bool postfix(value& v, bool in_parenthesis) {
    if (in_parenthesis) {
      if (!conditional(v)) return false;
      if (!take(")")) return syntax_error();
    } else if (!primary(v)) {
      return false;
    }
    for (;;) {
      blanks();
      if (*c_ == '[') {
        ++c_;
        value index;
        if (!conditional(index)) return false;
        if (!take("]")) {
          report(p_.diag, msg::missing_bracket);
          return false;
        }
        if (!index.constant()) return pointer_error();
        if (!v.address() || !v.designator || v.place.dims.empty()) {
          report(p_.diag, msg::too_many_array_indexes);
          return false;
        }
        v.offset = add64(v.offset, mul64(index.number, v.step));
        v.place.dims.erase(v.place.dims.begin());
        settle(v);
        continue;
      }
      if (*c_ == '.' && !is_digit(c_[1])) {
        ++c_;
        blanks();
        std::string member(1, prefix_c_name);
        while (is_name_char(*c_)) {
          if (member.size() < symbol_name_size) member += *c_;
          ++c_;
        }
        if (!v.address() || !v.designator || v.place.members == nullptr || !v.place.dims.empty()) {
          report(p_.diag, msg::not_a_structure);
          return false;
        }
        p_.sym.member_scope = const_cast<symbol_entry*>(v.place.members);
        p_.sym.member_lookup = true;
        if (!search_symbol(p_.sym, p_.diag, member)) {
          report(p_.diag, msg::not_a_structure_member, {member});
          return false;
        }
        const symbol_entry& m = *p_.sym.found_symbol;
        v.offset = add64(v.offset, m.sy_offset);
        v.place = designation_of(m);
        settle(v);
        continue;
      }
      if (c_[0] == '-' && c_[1] == '>') return syntax_error();
      return true;
    }
  }

  bool primary(value& v) {
    blanks();
    const char k = *c_;
    if (is_digit(k) || (k == '.' && is_digit(c_[1]))) return number(v);
    if (k == '\'') {
      if (several_characters(v)) return true;
      std::string text;
      c_ = expression_char_constant_text(p_, c_, text);
      v = value{};
      v.number = text_value(text);
      v.type_class = ps::class_char;
      // A negative code (a char is signed) keeps its sign with it.
      v.text = !text.empty() && text.front() == '-' ? "(" + text + ")" : text;
      v.size = int_size();
      return true;
    }
    if (is_name_start(k)) return name(v);
    if (k == '"' && (!integer_only_ || in_sizeof_ != 0)) return string_literal(v);
    if (k == '(') {
      ++c_;
      return postfix(v, true);
    }
    return syntax_error();
  }

  // A constant of two to four plain characters ('ab'): the first character the most
  // significant byte, an int (a long from three characters). False, the cursor unmoved, for any
  // other character constant.
  bool several_characters(value& v) {
    std::size_t n = 1;
    while (c_[n] != '\0' && c_[n] != '\'' && c_[n] != '\\' && c_[n] != '\n') ++n;
    if (c_[n] != '\'' || n < 3) return false;
    if (n > 5) {
      report(p_.diag, msg::ascii_character_syntax);
      c_ += n + 1;
      v = constant_of(0);
      return true;
    }
    std::uint32_t bits = 0;
    for (std::size_t i = 1; i < n; ++i) bits = bits << 8 | static_cast<unsigned char>(c_[i]);
    c_ += n + 1;
    v = constant_of(static_cast<std::int32_t>(bits), n == 3 ? ps::class_int : ps::class_long, false, true);
    return true;
  }

  // The value of a character constant's text: "41h", "101o" or a quoted character.
  static std::int64_t text_value(const std::string& t) {
    if (t.size() >= 3 && t.front() == '\'') return static_cast<unsigned char>(t[1]);
    if (t.empty()) return 0;
    if (t.front() == '-') return sub64(0, text_value(t.substr(1)));
    const int base = t.back() == 'h' ? 16 : t.back() == 'o' ? 8 : 10;
    std::int64_t n = 0;
    for (std::size_t i = 0; i + (base == 10 ? 0 : 1) < t.size(); ++i) {
      const char c = upper(t[i]);
      n = add64(mul64(n, base), is_digit(c) ? c - '0' : c - 'A' + 10);
    }
    return n;
  }

  // A number, as number_text writes it ("010h", "17o", "12", "2.5"), and its value.
  bool number(value& v) {
    v = value{};
    v.size = int_size();
    const char* start = c_;
    if (!number_text(p_, v.text)) return false;
    for (const char* k = start; k < c_; ++k) {
      if (*k == 'l' || *k == 'L') v.size = class_size(ps::class_long);
    }
    const std::string& t = v.text;
    if (t.back() != 'h' && t.back() != 'o' && has_any_of(t, ".eE")) {
      v.kind = initializer_value::form::floating;
      v.size = class_size(ps::class_double);
      return true;
    }
    // The literal's type is the one the expressions give it (a decimal 200 an int, 0xFFFF and
    // 1U an unsigned int, 40000U too).
    const std::string token(start, c_);
    operand_entry e;
    e.set_text(token);
    if (!type_literal(p_, e)) return false;
    integer_constant c;
    c.bits = static_cast<std::uint32_t>(literal_value(e.text_view()));
    c.type_class = e.opnd_literal_type;
    c.is_unsigned = (e.s.sy_kind & kind::is_unsigned) != 0;
    take_integer(v, c, 0);
    return true;
  }

  // A string literal: a char array of its characters and the zero, kept as a '?PTS' string
  // written behind the object (under sizeof it is only measured).
  bool string_literal(value& v) {
    std::uint32_t elements = 0;
    const int number = queue_pointer_string(p_, elements, in_sizeof_ == 0);
    if (number < 0) return false;
    v = value{};
    v.kind = initializer_value::form::address;
    v.label = "?PTS" + std::to_string(number);
    v.designator = true;
    v.place.dims.push_back(elements);
    v.place.element = 1;
    settle(v);
    return true;
  }

  // Where code is banked, a function's address (or a pointer to function's value, three bytes)
  // cast to a two-byte data pointer: the pointer cannot hold the bank. A pointer to function
  // pointers holds a data address, and has three bytes there anyway.
  bool code_bank_lost(const value& v, const type_name_size& t) const {
    if (!p_.opt.large_code_flag || t.size >= ps::state().type_sizes[ps::row_banked_ptr]) return false;
    const symbol_entry* object = v.address() && v.designator && v.place.dims.empty() ? v.place.object : nullptr;
    const bool function_pointer = object != nullptr && (object->sy_kind & kind::function_pointer) != 0;
    return (v.code && v.in_bank) || function_pointer;
  }

  // A name: an object's address, or a function's.
  bool name(value& v) {
    std::string word;
    while (is_name_char(*c_)) word += *c_++;
    std::string stored = std::string(1, prefix_c_name) + word.substr(0, symbol_name_size - 1);
    p_.sym.member_lookup = false;
    if (!lookup_symbol(p_.sym, p_.diag, stored)) {
      report(p_.diag, msg::undefined_symbol, {stored});
      return false;
    }
    symbol_entry& e = *p_.sym.found_symbol;
    if (e.sy_enum_constant) {
      // A constant of an enumeration is the literal of its value, as in the expressions.
      operand_entry literal;
      literal.set_text(std::to_string(e.sy_offset));
      if (!type_literal(p_, literal)) return false;
      v = constant_of(e.sy_offset, literal.opnd_literal_type, (literal.s.sy_kind & kind::is_unsigned) != 0, true);
      return true;
    }
    if (integer_only_ && in_sizeof_ == 0 && (e.sy_struct_flags & struct_flag::tag) == 0) {
      // An object or a function has no value known here.
      report(p_.diag, msg::not_a_constant, {stored});
      return false;
    }
    v = value{};
    v.kind = initializer_value::form::address;
    v.label = e.label();
    if ((e.sy_kind & kind::function) != 0 && (e.sy_kind & kind::function_pointer) == 0) {
      e.sy_qual_flags |= qual_flag::referenced;
      v.step = 1;
      v.size = far_pointer_size();
      // A function in banked code (all of it under -mc, -ml and -b, or one declared banked) is
      // reached through its bank entry: its address holds the bank.
      v.code = true;
      v.in_bank = (e.sy_place_flags & place_flag::banked) != 0;
      v.result = function_result_levels(p_, e);
      return true;
    }
    if ((e.sy_struct_flags & struct_flag::tag) != 0 || (e.sy_kind & kind::frame_local) != 0) {
      // A structure tag, or an object on the frame, has no address the data can hold.
      report(p_.diag, msg::illegal_address_of);
      return false;
    }
    e.sy_qual_flags |= qual_flag::referenced;
    v.designator = true;
    // (The banked mark of code pointers outside the banks names their kind only.)
    v.in_bank = (e.sy_place_flags & place_flag::banked) != 0 && !e.banked_kind_outside_banks();
    v.place = designation_of(e);
    settle(v);
    return true;
  }
};

}  // namespace

// A number token: hex with 'h', octal with 'o', decimal and floating numbers as written;
// suffixes L and U dropped. False after the message of a malformed number ("2.5.7", "0x").
bool number_text(Parser& p, std::string& out) {
  const char*& c = p.cursor();
  const bool hex = c[0] == '0' && (c[1] == 'x' || c[1] == 'X');
  // The whole token: letters, digits, points, and the sign of a decimal exponent.
  std::string token;
  while (is_name_char(*c) || *c == '.' ||
         (!hex && (*c == '+' || *c == '-') && !token.empty() && (token.back() == 'e' || token.back() == 'E'))) {
    token += *c++;
  }
  while (!token.empty() && (token.back() == 'l' || token.back() == 'L' || token.back() == 'u' || token.back() == 'U')) {
    token.pop_back();
  }
  const number_form form = form_of_number(token);
  // (An 8 or a 9 after a leading 0 is no octal digit: "Illegal Octal Character", as in code.)
  if (!number_well_formed(token, form)) {
    report(p.diag, form == number_form::hex        ? msg::illegal_hex_character
                   : form == number_form::octal    ? msg::illegal_octal_character
                   : form == number_form::floating ? msg::illegal_float_character
                                                   : msg::illegal_decimal_character);
    return false;
  }
  if (form == number_form::hex) out += "0" + token.substr(2) + "h";
  else if (form == number_form::octal && token.size() > 1) out += token.substr(1) + "o";
  else out += token;
  return true;
}

bool translate_initializer(Parser& p, initializer_value& out, bool integer_only) {
  const int errors = error_count();
  value v;
  reader r(p, integer_only);
  if (!r.top(v) || error_count() != errors) return false;
  // (A character constant's syntax error is reported without stopping the reader.)
  out = initializer_value{};
  out.kind = v.kind;
  out.value = v.number;
  if (v.address()) {
    out.text = v.label;
    if (v.offset != 0) {
      char buf[24];
      std::snprintf(buf, sizeof buf, "%+lld", static_cast<long long>(v.offset));
      out.text += buf;
    }
    out.value = v.offset;
    out.place = v.in_bank ? address_place::bank : address_place::common;
    out.code = v.code;
    // An object's address, an array's or an element's: the levels of the pointers it points
    // to (not past a row of an array of arrays).
    if (v.place.object != nullptr && v.place.dims.size() <= 1) out.below = object_levels(p, *v.place.object);
    // (A function's address: the pointer a call returns, which a pointer to function meets.)
    if (v.code) out.below = v.result;
    out.rows = reached_rows(v);
  } else {
    out.text = v.text;
  }
  return true;
}

}  // namespace vccpa
