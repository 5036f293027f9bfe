// The generator: a seeded choice of statements and expressions, each evaluated by the model as
// it is written, so the program's checks hold the values the dialect gives.
#include "tools/crun/random_program.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <vector>

#include "tools/crun/random_effects.h"
#include "tools/crun/random_model.h"
#include "tools/crun/random_objects.h"

namespace crun::random {

namespace {

struct Expr {
  std::string text;
  Value value;
  bool constant = false;  // made of literals only (sizeof included): the parser folds it
  bool computed = false;  // the value of an operator (not an object or a literal)
  int ticks = 0;          // what its evaluation adds to g_ticks (random_effects.h)
};

CallChoice calls_of(const GenOptions& o) {
  return {o.calls_through_pointers, o.calls_held_in_parameters_and_members, o.calls_without_prototypes};
}

bool effects_of(const GenOptions& o) {
  return o.comma_expressions || o.comma_stored_values || o.logical_values || calls_of(o).any();
}

ObjectChoice choice_of(const GenOptions& o) {
  ObjectChoice c;
  c.elements = o.array_elements;
  c.pointers = o.pointers;
  c.members = o.structure_members;
  return c;
}

class Generator {
 public:
  Generator(std::uint64_t seed, const GenOptions& options)
      : rng_(seed), options_(options), objects_(rng_, choice_of(options)), calls_(calls_of(options)),
        effects_(effects_of(options)) {}

  GeneratedProgram run() {
    const std::string globals = objects_.file_level() + (effects_ ? effect_file_level(calls_) : "");
    std::string body = objects_.local_declarations();
    if (effects_) body += effect_local_declarations(calls_) + effect_setup(calls_);
    // The scalar locals get their first values; the elements and members of local arrays and
    // structures get theirs from the statements that store into them.
    for (std::size_t o = 0; o < objects_.scalar_count; ++o) {
      const Object& object = objects_.objects[o];
      if (objects_.is_global(object.name)) continue;
      body += "    " + object.name + " = " + literal_text(object.value) + ";\n";
      body += check(o);
    }
    for (const IndexVariable& k : objects_.indexes) {
      if (!objects_.is_global(k.name)) body += "    " + k.name + " = " + std::to_string(k.value) + ";\n";
    }
    // The pointers' first aims (checked through what is read and stored through them).
    for (std::size_t p = 0; p < objects_.pointers.size(); ++p) body += aim(p, objects_.pointers[p].aim, false);
    std::string commented = body;
    for (int i = 0; i < options_.statements; ++i) {
      touched_.clear();
      const std::vector<Object> before = objects_.objects;
      const std::string pointers_before = pointer_comment();
      stepped_ = false;
      std::string s = statement();
      if (s.empty()) continue;
      if (stepped_) s += ticks_check(ticks_, ++checks_);
      body += s;
      commented += state_comment(before, pointers_before) + s;
    }
    std::string constant_globals;
    if (options_.constant_forms) {
      std::string plain;
      commented += constant_form_checks(constant_globals, plain);
      body += plain;
    }
    GeneratedProgram p;
    p.source = globals + constant_globals + "\nint main()\n{\n" + commented + "    return 0;\n}\n";
    p.preprocessed = globals + constant_globals + "\nint main()\n{\n" + body + "    return 0;\n}\n";
    p.checks = checks_;
    return p;
  }

 private:
  // A literal operand of the expression: decimal (signed) or hexadecimal (unsigned) text with
  // the type the dialect gives it.
  Expr literal(std::optional<bool> want_unsigned) {
    const bool hex = want_unsigned ? *want_unsigned : rng_.chance(30);
    if (hex) {
      const std::int64_t v = rng_.chance(70) ? rng_.below(256) : rng_.below(65536);
      char buffer[16];
      std::snprintf(buffer, sizeof buffer, "0x%llX", static_cast<unsigned long long>(v));
      return {buffer, hex_literal(v), true};
    }
    std::int64_t v = 0;
    bool long_suffix = false;
    switch (rng_.below(4)) {
      case 0:
      case 1: v = rng_.below(256) - 128; break;
      case 2: v = rng_.below(65536) - 32768; break;
      default:
        v = cut(static_cast<std::int64_t>(rng_.next()), t_long);
        if (v == -2147483648LL) v = 0;
        long_suffix = true;
        break;
    }
    std::string text = std::to_string(v) + (long_suffix ? "L" : "");
    if (v < 0) text = "(" + text + ")";
    return {text, decimal_literal(v, long_suffix), true};
  }

  // A literal of the range of a char, an int or a long: decimal (signed, with L now and then)
  // or hexadecimal (unsigned), with the type the dialect gives it. Never 0 when nonzero is set.
  Expr sized_literal(bool nonzero) {
    static constexpr std::uint64_t spans[] = {0x100, 0x10000, 0x100000000ull};
    const std::uint64_t span = spans[rng_.below(3)];
    for (;;) {
      if (rng_.chance(40)) {
        const auto v = static_cast<std::int64_t>(rng_.next() % span);
        if (nonzero && v == 0) continue;
        char buffer[24];
        std::snprintf(buffer, sizeof buffer, "0x%llX", static_cast<unsigned long long>(v));
        return {buffer, hex_literal(v), true};
      }
      const auto v = static_cast<std::int64_t>(rng_.next() % span) - static_cast<std::int64_t>(span / 2);
      // (-2147483648 is the minus of an unsigned long in C.)
      if ((nonzero && v == 0) || v == -2147483648LL) continue;
      const bool long_suffix = rng_.chance(20);
      std::string text = std::to_string(v) + (long_suffix ? "L" : "");
      if (v < 0) text = "(" + text + ")";
      return {text, decimal_literal(v, long_suffix), true};
    }
  }

  // A literal of any size cast to one of the six types: a literal of that type, its value cut
  // to the type's width with the type's sign.
  std::optional<Expr> cast_literal(std::optional<bool> want_unsigned) {
    const CType t = all_types[static_cast<std::size_t>(rng_.below(6))];
    if (want_unsigned && t.is_unsigned != *want_unsigned) return std::nullopt;
    const Expr l = sized_literal(false);
    if (!widening_allowed(l.value.type, t)) return std::nullopt;
    Value v = convert(l.value, t);
    v.literal = true;
    return Expr{"(" + type_name(t) + ")" + l.text, v, true};
  }

  // The text of a constant expression: literals of every size, casts, sizeof of a type, the
  // unary, binary, relational and logical operators and ?:. A divisor is a literal that is not
  // 0, a shift count a literal from 0 to 15. No model value: the check compares it with code.
  std::string constant_text(int depth) {
    static constexpr const char* type_words[] = {"char", "int", "long", "unsigned char", "unsigned", "unsigned long"};
    if (depth <= 0 || rng_.chance(20)) {
      switch (rng_.below(5)) {
        case 0:
          if (!options_.sizeof_operands) return sized_literal(false).text;
          return "sizeof(" + std::string(type_words[rng_.below(6)]) + ")";
        case 1: {
          const std::optional<Expr> e = options_.literal_casts ? cast_literal(std::nullopt) : std::nullopt;
          if (e) return e->text;
          return sized_literal(false).text;
        }
        case 2: return "'" + std::string(1, static_cast<char>('a' + rng_.below(26))) + "'";
        default: return sized_literal(false).text;
      }
    }
    const int kind = rng_.below(100);
    if (kind < 10) {
      static constexpr const char* unary_ops[] = {"-", "~", "!"};
      return std::string(unary_ops[rng_.below(3)]) + "(" + constant_text(depth - 1) + ")";
    }
    if (kind < 20) return "(" + std::string(type_words[rng_.below(6)]) + ")(" + constant_text(depth - 1) + ")";
    if (kind < 27 && options_.conditional_operator) {
      return "(" + constant_text(depth - 1) + " ? " + constant_text(depth - 1) + " : " + constant_text(depth - 1) + ")";
    }
    if (kind < 37) {
      static constexpr const char* relations[] = {"<", "<=", ">", ">=", "==", "!=", "&&", "||"};
      // && and || only where their values are asked for at all.
      const int count = options_.logical_values ? 8 : 6;
      return "(" + constant_text(depth - 1) + " " + relations[rng_.below(count)] + " " + constant_text(depth - 1) + ")";
    }
    static constexpr const char* ops[] = {"+", "-", "*", "/", "%", "&", "|", "^", "<<", ">>", "+", "-"};
    const std::string op = ops[rng_.below(static_cast<int>(std::size(ops)))];
    std::string right;
    if (op == "/" || op == "%") right = sized_literal(true).text;
    else if (op == "<<" || op == ">>") right = std::to_string(rng_.below(16));
    else right = constant_text(depth - 1);
    return "(" + constant_text(depth - 1) + " " + op + " " + right + ")";
  }

  // Constant expressions in the four places that need one, declared at file level (into
  // globals) and checked in main against the same expression computed there: a scalar and a
  // brace element of each type, a dimension ((e & 0x3F) + 1 elements, with sizeof operands)
  // and a case label.
  // Returns the checks with a comment naming each expression; plain gets them without.
  std::string constant_form_checks(std::string& globals, std::string& plain) {
    std::string text;
    const int count = 1 + rng_.below(3);
    for (int n = 0; n < count; ++n) {
      const std::string e = constant_text(1 + rng_.below(3));
      const CType t = all_types[static_cast<std::size_t>(rng_.below(6))];
      const std::string type = type_name(t);
      const std::string id = std::to_string(n);
      globals += type + " k_s" + id + " = " + e + ";\n";
      globals += type + " k_b" + id + "[2] = {" + e + ", 1};\n";
      // (The dimension is read back by sizeof.)
      if (options_.sizeof_operands) globals += "char k_d" + id + "[((" + e + ") & 0x3F) + 1];\n";
      const std::string comment = "    /* constant " + id + ": " + e + " */\n";
      const std::size_t from = text.size();
      const auto check = [&](const std::string& wrong) {
        ++checks_;
        return "    if (" + wrong + ") return " + std::to_string(checks_) + ";\n";
      };
      text += check("k_s" + id + " != (" + type + ")(" + e + ")");
      text += check("k_b" + id + "[0] != (" + type + ")(" + e + ")");
      if (options_.sizeof_operands) text += check("sizeof(k_d" + id + ") != ((" + e + ") & 0x3F) + 1");
      text += "    k_case = (int)(" + e + ");\n";
      text += "    switch (k_case) {\n    case " + e + ":\n        k_case = 1;\n        break;\n"
              "    default:\n        k_case = 0;\n        break;\n    }\n";
      text += check("k_case != 1");
      plain += text.substr(from);
      text.insert(from, comment);
    }
    globals = "int k_case;\n" + globals;
    return text;
  }

  // An object read by one of its forms.
  Expr object_operand(std::size_t object) {
    touched_.insert(object);
    return {objects_.reach(rng_, object), objects_.objects[object].value};
  }

  Expr leaf(std::optional<bool> want_unsigned) {
    if (options_.literal_casts && rng_.chance(8)) {
      if (std::optional<Expr> e = cast_literal(want_unsigned)) return *e;
    }
    if (options_.sizeof_operands && rng_.chance(8) && want_unsigned.value_or(true)) {
      const ProgramObjects::SizeofForm f = objects_.size_of(rng_);
      return {f.text, size_literal(f.size), true};
    }
    if (rng_.chance(55)) {
      for (int tries = 0; tries < 8; ++tries) {
        const std::size_t o = objects_.pick(rng_, true);
        if (!want_unsigned || objects_.objects[o].value.type.is_unsigned == *want_unsigned) return object_operand(o);
      }
    }
    return literal(want_unsigned);
  }

  // A shift count for a left operand of type t: a char from 0 to the width less one, of the
  // left operand's signedness unless mixed signedness is allowed. A literal, or a char
  // variable masked to the range.
  Expr shift_count(CType t) {
    const int width = t.bytes * 8;
    const bool count_unsigned = options_.mixed_signedness ? rng_.chance(50) : t.is_unsigned;
    const CType ct = count_unsigned ? t_uchar : t_char;
    auto text_of = [count_unsigned](int n) {
      char buffer[16];
      std::snprintf(buffer, sizeof buffer, count_unsigned ? "0x%X" : "%d", n);
      return std::string(buffer);
    };
    if (rng_.chance(50)) {
      const std::size_t pick = objects_.pick_of_type(rng_, ct, true);
      const Expr count = object_operand(pick);
      Value r;
      binary(Op::band, count.value, count_unsigned ? hex_literal(width - 1) : decimal_literal(width - 1), r);
      return {"(" + count.text + " & " + text_of(width - 1) + ")", r};
    }
    const int n = rng_.below(width);
    return {text_of(n), count_unsigned ? hex_literal(n) : decimal_literal(n), true};
  }

  // Whether an operation may take a computed char as an operand.
  bool computed_chars_allowed(Op op, const Expr& a, const Expr& b) const {
    if (options_.computed_char_in_wider_operation) return true;
    const int width = operation_type(op, a.value, b.value).bytes;
    return width == 1 || !((a.computed && a.value.type.bytes == 1) || (b.computed && b.value.type.bytes == 1));
  }

  bool widening_allowed(CType from, CType to) const {
    return options_.widening_across_signedness || from.bytes >= to.bytes || from.is_unsigned == to.is_unsigned;
  }

  std::optional<bool> same_sign_as(const Expr& a) const {
    return options_.mixed_signedness ? std::nullopt : std::optional<bool>(a.value.type.is_unsigned);
  }

  // c ? x : y: a condition that is no constant (a level lower, so that the whole is no
  // bigger than an operation's tree), and two values of any types.
  std::optional<Expr> conditional_expression(int depth, std::optional<bool> want_unsigned) {
    Expr c = rng_.chance(60) ? comparison(depth - 2) : expression(depth - 2);
    if (c.constant || !condition_allowed(c)) return std::nullopt;
    Expr x = expression(depth - 1);
    Expr y = expression(depth - 1, same_sign_as(x));
    if (!options_.mixed_signedness && x.value.type.is_unsigned != y.value.type.is_unsigned) return std::nullopt;
    if (!computed_chars_allowed(Op::add, x, y)) return std::nullopt;
    const Value r = conditional(c.value, x.value, y.value);
    if (want_unsigned && r.type.is_unsigned != *want_unsigned) return std::nullopt;
    return Expr{"(" + c.text + " ? " + x.text + " : " + y.text + ")", r, false, true,
                c.ticks + (c.value.v != 0 ? x.ticks : y.ticks)};
  }

  // An expression of at most the given depth; when want_unsigned is set its type has that
  // signedness (so that an operation on it mixes none).
  Expr expression(int depth, std::optional<bool> want_unsigned = std::nullopt) {
    if (depth <= 0 || rng_.chance(25)) return leaf(want_unsigned);
    for (int tries = 0; tries < 20; ++tries) {
      if (effects_ && rng_.chance(15)) {
        if (std::optional<Expr> e = effect_expression(depth, want_unsigned)) return *e;
        continue;
      }
      const int kind = rng_.below(100);
      if (kind < 12) {  // a unary operator
        static constexpr Unary ops[] = {Unary::neg, Unary::bnot, Unary::lnot};
        const Unary op = ops[rng_.below(3)];
        Expr a = expression(depth - 1, want_unsigned);
        // The parser folds an operator on a literal keeping the literal's type (-(0xCF9B) is
        // -53147, ~(0xD9) all 32 bits inverted), where C would wrap or promote: left out.
        if (a.constant) continue;
        return {std::string(unary_text(op)) + "(" + a.text + ")", unary(op, a.value), false, true, a.ticks};
      }
      if (kind < 22) {  // a cast
        const CType t = all_types[static_cast<std::size_t>(rng_.below(6))];
        if (want_unsigned && t.is_unsigned != *want_unsigned) continue;
        Expr a = expression(depth - 1);
        if (a.constant || !widening_allowed(a.value.type, t)) continue;
        return {"(" + type_name(t) + ")(" + a.text + ")", convert(a.value, t), false, true, a.ticks};
      }
      if (kind < 30 && options_.conditional_operator) {
        if (std::optional<Expr> e = conditional_expression(depth, want_unsigned)) return *e;
        continue;
      }
      static constexpr Op ops[] = {Op::add, Op::sub, Op::mul, Op::div, Op::mod, Op::band, Op::bor, Op::bxor, Op::shl,
                                   Op::shr, Op::add, Op::sub, Op::band, Op::bor};
      const Op op = ops[rng_.below(static_cast<int>(std::size(ops)))];
      Expr a = expression(depth - 1, want_unsigned);
      Expr b;
      if (is_shift(op)) {
        b = shift_count(a.value.type);
      } else {
        b = expression(depth - 1, same_sign_as(a));
        if (!options_.mixed_signedness && b.value.type.is_unsigned != a.value.type.is_unsigned) continue;
      }
      // Two constants fold to a literal of the type its value needs, which the model leaves
      // out: every operation has a variable operand.
      if (a.constant && b.constant) continue;
      if (!computed_chars_allowed(op, a, b)) continue;
      Value r;
      if (!binary(op, a.value, b.value, r)) continue;
      if (want_unsigned && r.type.is_unsigned != *want_unsigned) continue;
      return {"(" + a.text + " " + op_text(op) + " " + b.text + ")", r, false, true, a.ticks + b.ticks};
    }
    return leaf(want_unsigned);
  }

  // A char value tested as a condition reads the flags of its load, which only the construct
  // allows.
  bool condition_allowed(const Expr& c) const { return options_.char_compared_with_zero || c.value.type.bytes != 1; }

  // A comparison for a condition.
  Expr comparison(int depth) {
    static constexpr Op ops[] = {Op::lt, Op::le, Op::gt, Op::ge, Op::eq, Op::ne};
    for (int tries = 0; tries < 20; ++tries) {
      const Op op = ops[rng_.below(6)];
      Expr a = expression(depth);
      Expr b = rng_.chance(25) ? Expr{"0", decimal_literal(0), true} : expression(depth, same_sign_as(a));
      if (!options_.mixed_signedness && b.value.type.is_unsigned != a.value.type.is_unsigned) continue;
      if (a.constant && b.constant) continue;
      if (!computed_chars_allowed(op, a, b)) continue;
      if (!options_.char_compared_with_zero && operation_type(op, a.value, b.value).bytes == 1 &&
          (b.text == "0" || a.text == "0")) {
        continue;
      }
      Value r;
      if (!binary(op, a.value, b.value, r)) continue;
      return {a.text + " " + op_text(op) + " " + b.text, r, false, false, a.ticks + b.ticks};
    }
    return {"1", decimal_literal(1), true};
  }

  std::string check(std::size_t index) {
    const Object& o = objects_.objects[index];
    ++checks_;
    // A char is checked against 0 as an int unless comparing a char with 0 is wanted.
    const std::string checked =
        o.value.type.bytes == 1 && o.value.v == 0 && !options_.char_compared_with_zero ? "(int)" + o.name : o.name;
    const Value expected = options_.wrong_first_check && checks_ == 1 ? make(o.value.type, o.value.v + 1) : o.value;
    return "    if (" + checked + " != " + literal_text(expected) + ") return " + std::to_string(checks_) + ";\n";
  }

  // The plain address of what a pointer aims at.
  std::string aimed_address(const Pointer& p) const {
    return "&" + (p.to_structure ? objects_.structures[p.aim].name : objects_.objects[p.aim].name);
  }

  // Pointer p aimed at target (an object, or a structure for a structure pointer), and when
  // checked the check of the address it holds.
  std::string aim(std::size_t p, std::size_t target, bool checked) {
    Pointer& pointer = objects_.pointers[p];
    const std::string address =
        pointer.to_structure ? objects_.structure_address(rng_, target) : objects_.address_of(rng_, target);
    pointer.aim = target;
    pointer.aimed = true;
    const std::string text = "    " + pointer.name + " = " + address + ";\n";
    if (!checked) return text;
    ++checks_;
    return text + "    if (" + pointer.name + " != " + aimed_address(pointer) + ") return " + std::to_string(checks_) +
           ";\n";
  }

  // The values, before a statement, of the objects it reads or writes, and where the pointers
  // aim (cpp drops the comment; it helps a reader of a failing program).
  std::string state_comment(const std::vector<Object>& before, const std::string& pointers) const {
    std::string text = "    /*";
    for (const std::size_t o : touched_) {
      text += " " + before[o].name + "=" + (before[o].known ? std::to_string(before[o].value.v) : "?");
    }
    return text + pointers + " */\n";
  }

  std::string pointer_comment() const {
    std::string text;
    for (const Pointer& p : objects_.pointers) text += " " + p.name + "=" + aimed_address(p);
    return text;
  }

  // Up to three distinct targets for an assignment, the first one given.
  std::vector<std::size_t> targets(std::size_t first) {
    std::vector<std::size_t> list = {first};
    if (!options_.chained_assignment || !rng_.chance(35)) return list;
    const int count = rng_.chance(75) ? 2 : 3;
    for (int tries = 0; tries < 10 && static_cast<int>(list.size()) < count; ++tries) {
      const std::size_t o = objects_.pick(rng_, false);
      if (std::find(list.begin(), list.end(), o) == list.end()) list.push_back(o);
    }
    return list;
  }

  // An assignment (a chained one when the construct allows) whose outermost target is given;
  // its text without the indent and ';', the targets it changed added to changed. Empty when
  // none fits.
  std::string assignment(std::size_t first, std::vector<std::size_t>& changed) {
    const std::vector<std::size_t> list = targets(first);
    std::vector<CType> types;
    for (const std::size_t t : list) types.push_back(objects_.objects[t].value.type);
    // Now and then a signed value narrower than an unsigned innermost target.
    const bool widen_signed =
        options_.widening_across_signedness && types.back().is_unsigned && types.back().bytes > 1 && rng_.chance(20);
    for (int tries = 0; tries < 20; ++tries) {
      Expr e = expression(options_.depth, widen_signed ? std::optional<bool>(false) : std::nullopt);
      if (widen_signed && e.value.type.bytes >= types.back().bytes) continue;
      bool allowed = widening_allowed(e.value.type, types.back());
      for (std::size_t i = 0; i + 1 < types.size(); ++i) allowed = allowed && widening_allowed(types[i + 1], types[i]);
      if (!allowed) continue;
      std::string text;
      for (const std::size_t t : list) {
        touched_.insert(t);
        text += objects_.reach(rng_, t) + " = ";
      }
      if (options_.comma_stored_values && rng_.chance(25)) e = comma_around(e);
      ticks_ += e.ticks;
      const std::vector<Value> values = chained_assignment(e.value, types);
      for (std::size_t i = 0; i < list.size(); ++i) {
        objects_.objects[list[i]].value = values[i];
        objects_.objects[list[i]].known = true;
        changed.push_back(list[i]);
      }
      return text + e.text;
    }
    return {};
  }

  std::string compound(std::size_t target) {
    Object& o = objects_.objects[target];
    static constexpr Op ops[] = {Op::add, Op::sub, Op::mul, Op::div, Op::mod, Op::band, Op::bor, Op::bxor, Op::shl, Op::shr};
    for (int tries = 0; tries < 20; ++tries) {
      const Op op = ops[rng_.below(static_cast<int>(std::size(ops)))];
      Expr e;
      if (is_shift(op)) {
        e = shift_count(o.value.type);
      } else {
        e = expression(options_.depth - 1, options_.mixed_signedness ? std::nullopt
                                                                     : std::optional<bool>(o.value.type.is_unsigned));
        if (!options_.mixed_signedness && e.value.type.is_unsigned != o.value.type.is_unsigned) continue;
      }
      Value r;
      if (!binary(op, o.value, e.value, r)) continue;
      o.value = convert(r, o.value.type);
      ticks_ += e.ticks;
      touched_.insert(target);
      return objects_.reach(rng_, target) + " " + op_text(op) + "= " + e.text;
    }
    return {};
  }

  // The checks of the objects a statement may have changed (the targets of both branches of an
  // if-else), but of none that still holds no value.
  std::string checks_of(const std::vector<std::size_t>& changed) {
    std::string text;
    std::set<std::size_t> done;
    for (const std::size_t o : changed) {
      if (objects_.objects[o].known && done.insert(o).second) text += check(o);
    }
    return text;
  }

  std::string statement() {
    const int kind = rng_.below(100);
    if (kind < 40) {
      std::vector<std::size_t> changed;
      const std::string s = assignment(objects_.pick(rng_, false), changed);
      if (s.empty()) return {};
      return "    " + s + ";\n" + checks_of(changed);
    }
    if (kind < 60) {
      const std::size_t t = objects_.pick(rng_, true);
      const std::string s = compound(t);
      if (s.empty()) return {};
      return "    " + s + ";\n" + check(t);
    }
    if (kind < 72) {
      const std::size_t t = objects_.pick(rng_, true);
      Object& o = objects_.objects[t];
      const bool up = rng_.chance(50);
      o.value = make(o.value.type, o.value.v + (up ? 1 : -1));
      touched_.insert(t);
      const std::string op = up ? "++" : "--";
      std::string target = objects_.reach(rng_, t);
      const bool prefix = rng_.chance(50);
      if (!prefix && target.front() == '*') target = "(" + target + ")";
      return "    " + (prefix ? op + target : target + op) + ";\n" + check(t);
    }
    if (kind < 78 && !objects_.pointers.empty()) {
      const std::size_t p = static_cast<std::size_t>(rng_.below(static_cast<int>(objects_.pointers.size())));
      const Pointer& pointer = objects_.pointers[p];
      const std::size_t target =
          pointer.to_structure ? static_cast<std::size_t>(rng_.below(static_cast<int>(objects_.structures.size())))
                               : objects_.pick_of_type(rng_, pointer.type, false);
      return aim(p, target, true);
    }
    // if (condition) assignment; else assignment;
    Expr cond = rng_.chance(70) ? comparison(options_.depth - 1) : expression(options_.depth - 1);
    if (!condition_allowed(cond)) cond = comparison(options_.depth - 1);
    // Both branches are generated from the same state; only the taken one changes it.
    const std::vector<Object> before = objects_.objects;
    const int ticks_before = ticks_;
    std::vector<std::size_t> changed;
    const std::string then_text = assignment(objects_.pick(rng_, false), changed);
    const std::vector<Object> after_then = objects_.objects;
    const int ticks_after_then = ticks_;
    objects_.objects = before;
    ticks_ = ticks_before;
    const std::string else_text = assignment(objects_.pick(rng_, false), changed);
    if (then_text.empty() || else_text.empty()) {
      objects_.objects = before;
      ticks_ = ticks_before;
      return {};
    }
    if (cond.value.v != 0) {
      objects_.objects = after_then;
      ticks_ = ticks_after_then;
    }
    ticks_ += cond.ticks;
    return "    if (" + cond.text + ")\n        " + then_text + ";\n    else\n        " + else_text + ";\n" +
           checks_of(changed);
  }

  // A comma expression, an && or || value, or a call: one of the forms with side effects the
  // options allow, or none when the form drawn does not fit.
  std::optional<Expr> effect_expression(int depth, std::optional<bool> want_unsigned) {
    const int kind = rng_.below(4);
    if (kind == 0 && options_.comma_expressions && depth < options_.depth) {
      return comma_around(expression(depth - 1, want_unsigned));
    }
    if (kind == 1 && options_.logical_values && !want_unsigned.value_or(false)) return logical_value(depth);
    if (kind == 2 && calls_.any()) {
      return call(pointer_call(rng_, calls_), depth, want_unsigned);
    }
    if (kind == 3) return call(direct_call(rng_), depth, want_unsigned);
    return std::nullopt;
  }

  // (L, e): L a step of g_ticks, a call whose value is dropped, or a plain value.
  Expr comma_around(const Expr& e) {
    stepped_ = true;
    int ticks = 0;
    std::string left;
    const int kind = rng_.below(10);
    if (kind < 5) {
      left = tick_step(rng_, ticks);
    } else if (kind < 7) {
      const Expr c = call(direct_call(rng_), 1, std::nullopt).value_or(Expr{"0", decimal_literal(0), true});
      left = c.text;
      ticks = c.ticks;
    } else {
      left = leaf(std::nullopt).text;
    }
    return {"(" + left + ", " + e.text + ")", e.value, e.constant, true, ticks + e.ticks};
  }

  // (a && b) or (a || b): an int 0 or 1; b, often a call or a comma, is evaluated only when a
  // does not decide.
  std::optional<Expr> logical_value(int depth) {
    const bool is_and = rng_.chance(50);
    Expr a = rng_.chance(50) ? comparison(depth - 1) : expression(depth - 1);
    Expr b;
    if (rng_.chance(70)) {
      const std::optional<Expr> e = effect_expression(depth - 1, std::nullopt);
      if (!e) return std::nullopt;
      b = *e;
    } else {
      b = rng_.chance(40) ? comparison(depth - 1) : expression(depth - 1);
    }
    if ((a.constant && b.constant) || !condition_allowed(a) || !condition_allowed(b)) return std::nullopt;
    stepped_ = true;
    const bool decided = is_and ? a.value.v == 0 : a.value.v != 0;
    const bool value = is_and ? (a.value.v != 0 && b.value.v != 0) : (a.value.v != 0 || b.value.v != 0);
    return Expr{"((" + a.text + ") " + (is_and ? "&&" : "||") + " (" + b.text + "))", make(t_int, value ? 1 : 0),
                false, true, a.ticks + (decided ? 0 : b.ticks)};
  }

  // A call of a counting function in one of its forms with an argument that fits it.
  std::optional<Expr> call(const CallForm& form, int depth, std::optional<bool> want_unsigned) {
    if (want_unsigned && form.result.is_unsigned != *want_unsigned) return std::nullopt;
    stepped_ = true;
    std::optional<Expr> argument;
    for (int tries = 0; tries < 4 && !argument; ++tries) {
      Expr a = expression(depth - 1);
      if (a.value.type.bytes >= form.min_bytes && a.value.type.bytes <= form.max_bytes) argument = a;
    }
    if (!argument) {
      argument = object_operand(objects_.pick_of_type(rng_, form.min_bytes == 4 ? t_long : t_int, true));
    }
    Value v = argument->value;
    for (const CType t : form.conversions) v = convert(v, t);
    return Expr{form.before + argument->text + form.after, v, false, true, argument->ticks + 1};
  }

  Rng rng_;
  GenOptions options_;
  ProgramObjects objects_;
  CallChoice calls_;
  bool effects_ = false;  // the program declares the counter and the counting functions
  bool stepped_ = false;  // the statement being written may change g_ticks
  int ticks_ = 0;         // the model's g_ticks
  std::set<std::size_t> touched_;  // the objects the statement being written reads or writes
  int checks_ = 0;
};

}  // namespace

GeneratedProgram generate(std::uint64_t seed, const GenOptions& options) { return Generator(seed, options).run(); }

}  // namespace crun::random
