// The generator: a seeded choice of statements and expressions, each evaluated by the model as
// it is written, so the program's checks hold the values the dialect gives.
#include "tools/crun/random_program.h"

#include <array>
#include <cstdio>
#include <optional>
#include <vector>

#include "tools/crun/random_model.h"

namespace crun::random {

namespace {

// A small generator with the same sequence on every host (splitmix64).
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 to n - 1.
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  bool chance(int percent) { return below(100) < percent; }

 private:
  std::uint64_t state_;
};

struct Variable {
  std::string name;
  Value value;
};

struct Expr {
  std::string text;
  Value value;
  bool constant = false;  // made of literals only: the parser folds it
  bool computed = false;  // the value of an operator (not a variable or a literal)
};

constexpr std::array<CType, 6> all_types = {t_char, t_uchar, t_int, t_uint, t_long, t_ulong};

class Generator {
 public:
  Generator(std::uint64_t seed, const GenOptions& options) : rng_(seed), options_(options) {}

  GeneratedProgram run() {
    std::string globals;
    for (const CType t : all_types) {
      Variable v{"g_" + short_name(t), random_value(t)};
      globals += type_name(t) + " " + v.name + " = " + literal_text(v.value) + ";\n";
      vars_.push_back(v);
    }
    std::string body;
    for (const CType t : all_types) {
      body += "    " + type_name(t) + " l_" + short_name(t) + ";\n";
    }
    for (const CType t : all_types) {
      Variable v{"l_" + short_name(t), random_value(t)};
      body += "    " + v.name + " = " + literal_text(v.value) + ";\n";
      vars_.push_back(v);
      body += check(vars_.size() - 1);
    }
    std::string commented = body;
    for (int i = 0; i < options_.statements; ++i) {
      const std::string values = state_comment();
      const std::string s = statement();
      body += s;
      if (!s.empty()) commented += values + s;
    }
    GeneratedProgram p;
    p.source = globals + "\nint main()\n{\n" + commented + "    return 0;\n}\n";
    p.preprocessed = globals + "\nint main()\n{\n" + body + "    return 0;\n}\n";
    p.checks = checks_;
    return p;
  }

 private:
  static std::string short_name(CType t) {
    return std::string(t.is_unsigned ? "u" : "") + (t.bytes == 1 ? "c" : t.bytes == 2 ? "i" : "l");
  }

  Value random_value(CType t) {
    // Mostly small values and the edges, where the faults live.
    static constexpr std::int64_t edges[] = {0, 1, 2, 127, 128, 255, 256, -1, -128, 32767, 32768, 65535, 65536};
    std::int64_t v = 0;
    switch (rng_.below(3)) {
      case 0: v = edges[rng_.below(static_cast<int>(std::size(edges)))]; break;
      case 1: v = rng_.below(41) - 20; break;
      default: v = static_cast<std::int64_t>(rng_.next()); break;
    }
    return make(t, v);
  }

  // The text of a literal whose value is v's and whose type, read by the dialect's literal
  // rules, is v's type or one the equality check treats alike (same width after conversion).
  static std::string literal_text(const Value& v) {
    if (v.type.bytes == 4) {
      const std::int64_t s = cut(v.v, t_long);
      if (s == -2147483648LL) return "(-2147483647L - 1L)";
      return std::to_string(s) + "L";
    }
    if (v.type.bytes == 2) return std::to_string(cut(v.v, t_int));
    return std::to_string(v.v);
  }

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

  Expr variable_operand() {
    const Variable& v = vars_[static_cast<std::size_t>(rng_.below(static_cast<int>(vars_.size())))];
    return {v.name, v.value};
  }

  Expr leaf(std::optional<bool> want_unsigned) {
    if (rng_.chance(55)) {
      for (int tries = 0; tries < 8; ++tries) {
        Expr e = variable_operand();
        if (!want_unsigned || e.value.type.is_unsigned == *want_unsigned) return e;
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
      std::vector<const Variable*> counts;
      for (const Variable& v : vars_) {
        if (v.value.type == ct) counts.push_back(&v);
      }
      const Variable& pick = *counts[static_cast<std::size_t>(rng_.below(static_cast<int>(counts.size())))];
      Value r;
      binary(Op::band, pick.value, count_unsigned ? hex_literal(width - 1) : decimal_literal(width - 1), r);
      return {"(" + pick.name + " & " + text_of(width - 1) + ")", r};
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
      static constexpr Op ops[] = {Op::add, Op::sub, Op::mul, Op::div, Op::mod, Op::band, Op::bor, Op::bxor, Op::shl,
                                   Op::shr, Op::add, Op::sub, Op::band, Op::bor};
      const Op op = ops[rng_.below(static_cast<int>(std::size(ops)))];
      Expr a = expression(depth - 1, want_unsigned);
      Expr b;
      if (is_shift(op)) {
        b = shift_count(a.value.type);
      } else {
        const std::optional<bool> same =
            options_.mixed_signedness ? std::nullopt : std::optional<bool>(a.value.type.is_unsigned);
        b = expression(depth - 1, same);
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

  // A comparison for a condition.
  Expr comparison(int depth) {
    static constexpr Op ops[] = {Op::lt, Op::le, Op::gt, Op::ge, Op::eq, Op::ne};
    for (int tries = 0; tries < 20; ++tries) {
      const Op op = ops[rng_.below(6)];
      Expr a = expression(depth);
      const std::optional<bool> same =
          options_.mixed_signedness ? std::nullopt : std::optional<bool>(a.value.type.is_unsigned);
      Expr b = rng_.chance(25) ? Expr{"0", decimal_literal(0), true} : expression(depth, same);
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
    const Variable& v = vars_[index];
    ++checks_;
    // A char is checked against 0 as an int unless comparing a char with 0 is wanted.
    const std::string checked =
        v.value.type.bytes == 1 && v.value.v == 0 && !options_.char_compared_with_zero ? "(int)" + v.name : v.name;
    const Value expected = options_.wrong_first_check && checks_ == 1 ? make(v.value.type, v.value.v + 1) : v.value;
    return "    if (" + checked + " != " + literal_text(expected) + ") return " + std::to_string(checks_) + ";\n";
  }

  // A comment with every variable's value before a statement (cpp drops it; it helps a reader
  // of a failing program).
  std::string state_comment() const {
    std::string text = "    /*";
    for (const Variable& v : vars_) text += " " + v.name + "=" + std::to_string(v.value.v);
    return text + " */\n";
  }

  std::size_t pick_variable() { return static_cast<std::size_t>(rng_.below(static_cast<int>(vars_.size()))); }

  // An assignment to a variable; its text without the indent and ';'. Empty when none fits.
  std::string assignment(std::size_t target) {
    Variable& v = vars_[target];
    for (int tries = 0; tries < 20; ++tries) {
      Expr e = expression(options_.depth);
      if (!widening_allowed(e.value.type, v.value.type)) continue;
      v.value = convert(e.value, v.value.type);
      return v.name + " = " + e.text;
    }
    return {};
  }

  std::string compound(std::size_t target) {
    Variable& v = vars_[target];
    static constexpr Op ops[] = {Op::add, Op::sub, Op::mul, Op::div, Op::mod, Op::band, Op::bor, Op::bxor, Op::shl, Op::shr};
    for (int tries = 0; tries < 20; ++tries) {
      const Op op = ops[rng_.below(static_cast<int>(std::size(ops)))];
      Expr e;
      if (is_shift(op)) {
        e = shift_count(v.value.type);
      } else {
        e = expression(options_.depth - 1, options_.mixed_signedness ? std::nullopt
                                                                     : std::optional<bool>(v.value.type.is_unsigned));
        if (!options_.mixed_signedness && e.value.type.is_unsigned != v.value.type.is_unsigned) continue;
      }
      Value r;
      if (!binary(op, v.value, e.value, r)) continue;
      v.value = convert(r, v.value.type);
      return v.name + " " + op_text(op) + "= " + e.text;
    }
    return {};
  }

  std::string statement() {
    const int kind = rng_.below(100);
    if (kind < 45) {
      const std::size_t t = pick_variable();
      const std::string s = assignment(t);
      if (s.empty()) return {};
      const std::string line = "    " + s + ";\n";
      return line + check(t);
    }
    if (kind < 65) {
      const std::size_t t = pick_variable();
      const std::string s = compound(t);
      if (s.empty()) return {};
      const std::string line = "    " + s + ";\n";
      return line + check(t);
    }
    if (kind < 80) {
      const std::size_t t = pick_variable();
      Variable& v = vars_[t];
      const bool up = rng_.chance(50);
      v.value = make(v.value.type, v.value.v + (up ? 1 : -1));
      const std::string op = up ? "++" : "--";
      const std::string line = "    " + (rng_.chance(50) ? op + v.name : v.name + op) + ";\n";
      return line + check(t);
    }
    // if (condition) assignment; else assignment;
    Expr cond = rng_.chance(70) ? comparison(options_.depth - 1) : expression(options_.depth - 1);
    if (!options_.char_compared_with_zero && cond.value.type.bytes == 1) cond = comparison(options_.depth - 1);
    const std::size_t a = pick_variable();
    const std::size_t b = pick_variable();
    // Both branches are generated from the same state; only the taken one changes it.
    const std::vector<Variable> before = vars_;
    const std::string then_text = assignment(a);
    const std::vector<Variable> after_then = vars_;
    vars_ = before;
    const std::string else_text = assignment(b);
    if (then_text.empty() || else_text.empty()) {
      vars_ = before;
      return {};
    }
    if (cond.value.v != 0) vars_ = after_then;
    std::string text = "    if (" + cond.text + ")\n        " + then_text + ";\n    else\n        " + else_text + ";\n";
    text += check(a);
    text += check(b);
    return text;
  }

  Rng rng_;
  GenOptions options_;
  std::vector<Variable> vars_;
  int checks_ = 0;
};

}  // namespace

GeneratedProgram generate(std::uint64_t seed, const GenOptions& options) { return Generator(seed, options).run(); }

}  // namespace crun::random
