// The generator: a seeded choice of statements and expressions, each evaluated by the model as
// it is written, so the program's checks hold the values the dialect gives.
#include "tools/crun/random_program.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <vector>

#include "tools/crun/random_model.h"
#include "tools/crun/random_objects.h"

namespace crun::random {

namespace {

struct Expr {
  std::string text;
  Value value;
  bool constant = false;  // made of literals only (sizeof included): the parser folds it
  bool computed = false;  // the value of an operator (not an object or a literal)
};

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
      : rng_(seed), options_(options), objects_(rng_, choice_of(options)) {}

  GeneratedProgram run() {
    const std::string globals = objects_.file_level();
    std::string body = objects_.local_declarations();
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
      const std::string s = statement();
      if (s.empty()) continue;
      body += s;
      commented += state_comment(before, pointers_before) + s;
    }
    GeneratedProgram p;
    p.source = globals + "\nint main()\n{\n" + commented + "    return 0;\n}\n";
    p.preprocessed = globals + "\nint main()\n{\n" + body + "    return 0;\n}\n";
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

  // An object read by one of its forms.
  Expr object_operand(std::size_t object) {
    touched_.insert(object);
    return {objects_.reach(rng_, object), objects_.objects[object].value};
  }

  Expr leaf(std::optional<bool> want_unsigned) {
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
    return Expr{"(" + c.text + " ? " + x.text + " : " + y.text + ")", r, false, true};
  }

  // An expression of at most the given depth; when want_unsigned is set its type has that
  // signedness (so that an operation on it mixes none).
  Expr expression(int depth, std::optional<bool> want_unsigned = std::nullopt) {
    if (depth <= 0 || rng_.chance(25)) return leaf(want_unsigned);
    for (int tries = 0; tries < 20; ++tries) {
      const int kind = rng_.below(100);
      if (kind < 12) {  // a unary operator
        static constexpr Unary ops[] = {Unary::neg, Unary::bnot, Unary::lnot};
        const Unary op = ops[rng_.below(3)];
        Expr a = expression(depth - 1, want_unsigned);
        // The parser folds an operator on a literal keeping the literal's type (-(0xCF9B) is
        // -53147, ~(0xD9) all 32 bits inverted), where C would wrap or promote: left out.
        if (a.constant) continue;
        return {std::string(unary_text(op)) + "(" + a.text + ")", unary(op, a.value), false, true};
      }
      if (kind < 22) {  // a cast
        const CType t = all_types[static_cast<std::size_t>(rng_.below(6))];
        if (want_unsigned && t.is_unsigned != *want_unsigned) continue;
        Expr a = expression(depth - 1);
        if (a.constant || !widening_allowed(a.value.type, t)) continue;
        return {"(" + type_name(t) + ")(" + a.text + ")", convert(a.value, t), false, true};
      }
      if (kind < 30 && options_.conditional_operator) {
        if (std::optional<Expr> e = conditional_expression(depth, want_unsigned)) return *e;
        continue;
      }
      if (kind < 36 && options_.comma_operator) {  // (x, y) is y
        const Expr dropped = expression(depth - 1);
        Expr kept = expression(depth - 1, want_unsigned);
        kept.text = "(" + dropped.text + ", " + kept.text + ")";
        return kept;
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
      return {"(" + a.text + " " + op_text(op) + " " + b.text + ")", r, false, true};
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
      return {a.text + " " + op_text(op) + " " + b.text, r};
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
    std::vector<std::size_t> changed;
    const std::string then_text = assignment(objects_.pick(rng_, false), changed);
    const std::vector<Object> after_then = objects_.objects;
    objects_.objects = before;
    const std::string else_text = assignment(objects_.pick(rng_, false), changed);
    if (then_text.empty() || else_text.empty()) {
      objects_.objects = before;
      return {};
    }
    if (cond.value.v != 0) objects_.objects = after_then;
    return "    if (" + cond.text + ")\n        " + then_text + ";\n    else\n        " + else_text + ";\n" +
           checks_of(changed);
  }

  Rng rng_;
  GenOptions options_;
  ProgramObjects objects_;
  std::set<std::size_t> touched_;  // the objects the statement being written reads or writes
  int checks_ = 0;
};

}  // namespace

GeneratedProgram generate(std::uint64_t seed, const GenOptions& options) { return Generator(seed, options).run(); }

}  // namespace crun::random
