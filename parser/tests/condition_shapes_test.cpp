// Conditions checked by running their records: a table of condition shapes (every comparison,
// "!", "&&", "||", nested and negated) is compiled by vccpa inside if, while, for and "?:", and a
// small evaluator follows the loads, compares, sets and jumps of each function body for every
// combination of variable values, comparing the result with the C truth table.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "formats/record_reader.h"
#include "tools/pardump/pardump.h"
#include "tools/testkit/testkit.h"

namespace {

using formats::CodeSet;
using formats::Record;

// The records of one function body (between function_entry and funct_exit_label), in order.
std::vector<std::vector<Record>> function_bodies(const std::string& par) {
  // The reader works on a view of par's bytes, so par must stay alive and unchanged while it is in
  // use.
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(par.data()), par.size());
  formats::RecordReader reader(bytes);
  std::vector<std::vector<Record>> bodies;
  bool inside = false;
  for (;;) {
    Record r;
    // Reading stops at the first status other than a record, so a stream that ends early yields
    // fewer bodies; the test compares the number of bodies with the number of functions before it
    // indexes them.
    if (reader.next(r) != formats::ReadStatus::record) break;
    // The code set has to be tested with the code: 0xBC closes a body in the primary set, but in
    // the second set it is one of the records that set a truth value and belongs to the body. The
    // records that open and close a body are not kept.
    if (r.set == CodeSet::primary && r.code == 0x48) {
      bodies.emplace_back();
      inside = true;
    } else if (r.set == CodeSet::primary && r.code == 0xBC) {
      inside = false;
    } else if (inside) {
      bodies.back().push_back(r);
    }
  }
  return bodies;
}

// Runs the records of a body as the later passes read them. Records without payload act on the
// operand slot the operand counter names, which follows the records in file order; the machine
// has the two accumulators, the flags of the last compare (or load) and the named variables.
class RecordMachine {
 public:
  // Operands and labels are settled here in one pass, so that jumps taken in run() cannot disturb
  // the operand counter. The machine keeps only a reference to the body, which must outlive it.
  explicit RecordMachine(const std::vector<Record>& body) : body_(body) {
    // The operand slot of each record, by the counter in file order.
    std::map<int, std::string> slots;
    int count = 0;
    for (const Record& r : body_) {
      Slot s;
      if (r.set == CodeSet::primary) {
        if (r.code == 0x42) {
          count = 0;
          slots.clear();
        } else if (r.code == 0x43) {
          slots[++count] = r.texts.at(0);
        } else if (r.code == 0x45) {
          // Example: after 0x42, the operands "_a" and "_b" fill slots 1 and 2 and leave count at
          // 2. A 0x45 with modifier 2 takes count back to 0, so the next record sees "_a" as first
          // and "_b" as second; a 0x46 with modifier 1 would then make "_b" the first.
          count -= r.modifier;
        } else if (r.code == 0x46) {
          count += r.modifier;
        }
      }
      // Lookup goes through count() so that a missing operand gives an empty text and adds no
      // entry to slots.
      s.first = slots.count(count + 1) != 0 ? slots[count + 1] : "";
      s.second = slots.count(count + 2) != 0 ? slots[count + 2] : "";
      // An entry is pushed for every record, also for those that take no operand, so that slot_
      // and body_ share one index and slot_.size() - 1 is the position of the current record.
      slot_.push_back(s);
      if (r.set == CodeSet::primary && r.code == 0x58) labels_[r.texts.at(0)] = slot_.size() - 1;
      // An if without else places its false exit with the if group.
      if (r.set == CodeSet::primary && r.code == 0x65 && !r.if_group.else_is_next) labels_[r.if_group.label] = slot_.size() - 1;
    }
  }

  // Runs the body with the given variables; the variables after the run, or nothing when the
  // machine met a record it does not know or ran too long.
  std::optional<std::map<std::string, std::int32_t>> run(std::map<std::string, std::int32_t> memory) {
    // Only the variables are replaced for a new run. The accumulators and flags keep what the last
    // run left, so a body has to load or compare before it depends on them.
    memory_ = std::move(memory);
    std::size_t pc = 0;
    for (int steps = 0; pc < body_.size(); ++steps) {
      // The limit turns a loop that never leaves into a failed run instead of a hanging test.
      if (steps > 10000) return std::nullopt;
      const Record& r = body_[pc];
      const Slot& s = slot_[pc];
      // The step forward comes before the record acts, so that a jump can simply overwrite pc.
      ++pc;
      if (r.set == CodeSet::second) {
        // These records turn the flags of an earlier compare or load into 1 or 0 in the first
        // accumulator and leave the flags alone.
        if (r.code >= 0xB3 && r.code <= 0xBC) {
          oper1_ = set_true(r.code) ? 1 : 0;
          continue;
        }
        return std::nullopt;
      }
      if (r.set != CodeSet::primary) return std::nullopt;
      // The modifier packs two fields: 0x12 means type 2 (16 bits) and mode 0x10 (the second
      // operand is a literal).
      const int type = r.modifier & 0x0F;
      const int mode = r.modifier & 0xF0;
      switch (r.code) {
        // These do nothing at run time: the constructor has already applied the operand records
        // and noted the label positions.
        case 0x42: case 0x43: case 0x45: case 0x46: case 0x58: case 0xBA: case 0xBF: case 0x64: case 0x65:
        case 0xC6: case 0xC7:
          break;
        // A load also compares the value with 0, which lets a bare condition such as "a" be
        // followed directly by a jump on equal or not equal. Loading the second accumulator leaves
        // the flags alone.
        case 0x68: oper1_ = value(s.first); flags(oper1_, 0, type); break;  // ld_oper1
        case 0x69: oper2_ = value(s.first); break;                           // ld_oper2
        case 0x6A: oper1_ = literal(s.first); flags(oper1_, 0, type); break; // ld_oper1_immed
        case 0x6B: oper2_ = literal(s.first); break;                         // ld_oper2_immed
        case 0x71: memory_[s.first] = oper1_; break;                         // st_oper1
        // The operand order differs from the other store: the first slot is the literal and the
        // second the variable that receives it.
        case 0x73: memory_[s.second] = literal(s.first); break;              // st_immed
        case 0x75: oper2_ = oper1_; break;                                   // move_oper1_oper2
        case 0x01: flags(oper1_, second_operand(s, mode), type); break;   // oper_compare
        case 0x1A: oper1_ &= second_operand(s, mode); break;                // oper_and
        case 0x1D: oper1_ |= second_operand(s, mode); break;                // oper_or
        case 0x32: oper1_ = oper1_ == 0 ? 1 : 0; break;                     // unary_zero_or_one
        case 0x59: pc = target(r); break;
        default:
          // A conditional jump that is not taken falls through to the next record, as pc already
          // points there.
          if (r.code >= 0x5A && r.code <= 0x63) {
            if (jump_taken(r.code)) pc = target(r);
            break;
          }
          if (r.code >= 0x83 && r.code <= 0xAA) break;  // conversions: the values are small
          return std::nullopt;
      }
    }
    return memory_;
  }

 private:
  struct Slot {
    std::string first, second;
  };

  // std::stol throws on a text that does not start with a number, so a variable name must not get
  // here.
  static std::int32_t literal(const std::string& t) { return static_cast<std::int32_t>(std::stol(t)); }
  // The second operand of an operation: in __oper2, or named by the record's mode.
  std::int32_t second_operand(const Slot& s, int mode) {
    if (mode == 0) return oper2_;
    return mode == 0x10 ? literal(s.first) : value(s.first);
  }
  std::int32_t value(const std::string& t) {
    // A text that starts with a digit or a minus sign is read as a number unless a variable of
    // that name exists. Any other name is looked up with operator[], so an unknown variable reads
    // as 0 and is added to memory_.
    if (!t.empty() && (t[0] == '-' || (t[0] >= '0' && t[0] <= '9')) && memory_.count(t) == 0) return literal(t);
    return memory_[t];
  }
  std::size_t target(const Record& r) const {
    const auto it = labels_.find(r.texts.at(0));
    // A label not found in the body ends the run, since body_.size() stops the loop in run(). A
    // jump to the record that closes the function lands here, because function_bodies() leaves
    // that record out.
    return it == labels_.end() ? body_.size() : it->second;
  }
  // The flags of lhs compared with rhs at the type's width.
  void flags(std::int32_t lhs, std::int32_t rhs, int type) {
    // Type 1 is compared in 8 bits, type 3 in 32, and every other type in 16.
    const int bits = type == 1 ? 8 : type == 3 ? 32 : 16;
    const auto narrow = [bits](std::int32_t v) {
      // The 32-bit mask is written out because shifting a 32-bit value by 32 is undefined.
      const std::uint32_t mask = bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
      const std::uint32_t u = static_cast<std::uint32_t>(v) & mask;
      const std::uint32_t sign = 1u << (bits - 1);
      // Gives the signed and the unsigned reading of the same bits. At 16 bits, -1 becomes 65535
      // unsigned, and 65535 - 65536 gives -1 signed; compared with 1, signed_ is then -1 while
      // unsigned_ is 1. The 64-bit type leaves room to subtract 2 to the power 32.
      return std::pair<std::int64_t, std::uint32_t>{(u & sign) != 0 ? static_cast<std::int64_t>(u) - (std::int64_t{1} << bits) : u, u};
    };
    const auto [ls, lu] = narrow(lhs);
    const auto [rs, ru] = narrow(rhs);
    signed_ = ls < rs ? -1 : ls > rs ? 1 : 0;
    unsigned_ = lu < ru ? -1 : lu > ru ? 1 : 0;
  }
  bool jump_taken(std::uint8_t code) const {
    switch (code) {
      // Equality can use either flag, since both readings come from the same bits and are equal
      // together. The last four codes are the signed comparisons, the four before them the
      // unsigned ones.
      case 0x5A: return signed_ == 0;
      case 0x5B: return signed_ != 0;
      case 0x5C: return unsigned_ < 0;
      case 0x5D: return unsigned_ <= 0;
      case 0x5E: return unsigned_ > 0;
      case 0x5F: return unsigned_ >= 0;
      case 0x60: return signed_ < 0;
      case 0x61: return signed_ <= 0;
      case 0x62: return signed_ > 0;
      default: return signed_ >= 0;  // 0x63
    }
  }
  bool set_true(std::uint8_t code) const {
    // The ten tests stand in the same order as in jump_taken(), with each code 0x59 higher, so a
    // change to one switch needs the same change in the other.
    switch (code) {
      case 0xB3: return signed_ == 0;
      case 0xB4: return signed_ != 0;
      case 0xB5: return unsigned_ < 0;
      case 0xB6: return unsigned_ <= 0;
      case 0xB7: return unsigned_ > 0;
      case 0xB8: return unsigned_ >= 0;
      case 0xB9: return signed_ < 0;
      case 0xBA: return signed_ <= 0;
      case 0xBB: return signed_ > 0;
      default: return signed_ >= 0;  // 0xBC
    }
  }

  const std::vector<Record>& body_;
  std::vector<Slot> slot_;
  std::map<std::string, std::size_t> labels_;
  std::map<std::string, std::int32_t> memory_;
  std::int32_t oper1_ = 0, oper2_ = 0;
  // Each holds -1, 0 or 1 for less, equal or greater.
  int signed_ = 0, unsigned_ = 0;
};

using truth = std::function<bool(int a, int b, int c, int d)>;

// The text is pasted into the compiled source and the function states the same condition in C++,
// so the two must be changed together.
struct Shape {
  const char* text;
  truth expected;
};

// Conditions over int a, b, c and d.
const std::vector<Shape>& shapes() {
  // The table is static because the test keeps pointers to its elements.
  static const std::vector<Shape> table = {
      {"a < b", [](int a, int b, int, int) { return a < b; }},
      {"a > b", [](int a, int b, int, int) { return a > b; }},
      {"a <= b", [](int a, int b, int, int) { return a <= b; }},
      {"a >= b", [](int a, int b, int, int) { return a >= b; }},
      {"a == b", [](int a, int b, int, int) { return a == b; }},
      {"a != b", [](int a, int b, int, int) { return a != b; }},
      {"a <= -1", [](int a, int, int, int) { return a <= -1; }},
      {"a", [](int a, int, int, int) { return a != 0; }},
      {"!a", [](int a, int, int, int) { return a == 0; }},
      {"!!a", [](int a, int, int, int) { return a != 0; }},
      {"!(a < b)", [](int a, int b, int, int) { return !(a < b); }},
      {"!(a == b)", [](int a, int b, int, int) { return a != b; }},
      {"a < b && c > d", [](int a, int b, int c, int d) { return a < b && c > d; }},
      {"a <= b || c >= d", [](int a, int b, int c, int d) { return a <= b || c >= d; }},
      {"a && b", [](int a, int b, int, int) { return a && b; }},
      {"a || b", [](int a, int b, int, int) { return a || b; }},
      {"a && !b", [](int a, int b, int, int) { return a && !b; }},
      {"!(a < b && c < d)", [](int a, int b, int c, int d) { return !(a < b && c < d); }},
      {"!(a < b || c >= d)", [](int a, int b, int c, int d) { return !(a < b || c >= d); }},
      {"!(a && b) && c", [](int a, int b, int c, int) { return !(a && b) && c; }},
      {"!(a < b && !(c < d))", [](int a, int b, int c, int d) { return !(a < b && !(c < d)); }},
      {"(a || b) && (c || d)", [](int a, int b, int c, int d) { return (a || b) && (c || d); }},
      {"a && b || c && d", [](int a, int b, int c, int d) { return (a && b) || (c && d); }},
      {"a || b && c || d", [](int a, int b, int c, int d) { return a || (b && c) || d; }},
      {"((a < b || c) && !d) || (a == d && !(b != c))",
       [](int a, int b, int c, int d) { return ((a < b || c) && !d) || (a == d && !(b != c)); }},
      {"!(!a || !(b > c)) || !(d && !(a == c))",
       [](int a, int b, int c, int d) { return !(!a || !(b > c)) || !(d && !(a == c)); }},
      {"!(a && (b || !(c && d)))", [](int a, int b, int c, int d) { return !(a && (b || !(c && d))); }},
  };
  return table;
}

struct Context {
  const char* what;
  std::string (*statement)(const std::string& condition);
};

// The loop bodies end with break, so a true condition runs them once. Conditions are pasted
// without parentheses into "?:", which works because that operator binds more loosely than "||".
const Context contexts[] = {
    {"if", [](const std::string& c) { return "if (" + c + ") e = 1;"; }},
    {"if-else", [](const std::string& c) { return "if (" + c + ") e = 1; else e = 2;"; }},
    {"while", [](const std::string& c) { return "while (" + c + ") { e = 1; break; }"; }},
    {"for", [](const std::string& c) { return "for (; " + c + "; ) { e = 1; break; }"; }},
    {"?:", [](const std::string& c) { return "e = " + c + " ? 1 : 0;"; }},
    {"?: in an if", [](const std::string& c) { return "if (b ? " + c + " : d) e = 1;"; }},
};

// What e holds after the statement of the context ran with the condition's value.
int expected_e(const std::string& context, bool condition, int b, int d) {
  // The names are matched by text with the contexts table; a context not named here is expected to
  // leave 1 or 0. In "?: in an if" the condition counts only when b is not 0: with b = 0 and d =
  // 2, e becomes 1 whatever the condition gives.
  if (context == "if-else") return condition ? 1 : 2;
  if (context == "?: in an if") return (b ? condition : d != 0) ? 1 : 0;
  return condition ? 1 : 0;
}

TEST(ConditionShapes, RecordsFollowTheCTruthTable) {
  std::string source = "int a, b, c, d, e;\n";
  std::vector<std::pair<const Context*, const Shape*>> functions;
  for (const Context& ctx : contexts) {
    for (const Shape& s : shapes()) {
      // The function number is the index its pair is about to get in functions, which is also the
      // index of its body later. Setting e to 0 first gives the untaken branch a known result.
      source += "f" + std::to_string(functions.size()) + "()\n{\n  e = 0;\n  " + ctx.statement(s.text) + "\n}\n";
      functions.emplace_back(&ctx, &s);
    }
  }
  testkit::ScratchDir dir;
  dir.write("T.m", source);
  testkit::RunOptions o;
  o.cwd = dir.path();
  const testkit::RunResult run = testkit::run(testkit::program("vccpa"), {"T.m"}, o);
  // The output is checked before the exit code, so a failure shows the compiler's messages.
  ASSERT_EQ(run.out, "");
  ASSERT_EQ(run.exit_code, 0);
  const std::string par = dir.read("T.par");
  pardump::Options check;
  check.check_parser = true;
  check.check_operands = true;
  std::ostringstream err;
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(par.data()), par.size());
  // A failed check here does not stop the test, so the bodies are still run and can show which
  // condition is affected.
  EXPECT_EQ(pardump::check_records(bytes, "T.par", check, nullptr, err), 0) << err.str();

  const auto bodies = function_bodies(par);
  // This has to stop the test on a mismatch, because bodies[f] is indexed by function number
  // below.
  ASSERT_EQ(bodies.size(), functions.size());
  // The value -1 tells signed from unsigned comparisons. 1 and 2 are both true but share no bit,
  // so a bitwise and standing in for "&&" would give 0 and be noticed. Four values for four
  // variables make 256 runs of each function.
  const int values[] = {-1, 0, 1, 2};
  for (std::size_t f = 0; f < functions.size(); ++f) {
    const auto& [ctx, shape] = functions[f];
    SCOPED_TRACE(std::string(ctx->what) + ": " + shape->text);
    RecordMachine machine(bodies[f]);
    int failures = 0;
    for (int a : values) {
      for (int b : values) {
        for (int c : values) {
          for (int d : values) {
            // Variables carry a leading underscore in the records. Starting e at -7, a value no
            // context expects, exposes a body that never stores to it.
            const auto after = machine.run({{"_a", a}, {"_b", b}, {"_c", c}, {"_d", d}, {"_e", -7}});
            ASSERT_TRUE(after.has_value()) << "the records could not be run";
            const int want = expected_e(ctx->what, shape->expected(a, b, c, d), b, d);
            const int got = after->at("_e");
            // The count rises only on a mismatch, and only the first three of each function are
            // reported.
            if (got != want && ++failures <= 3) {
              ADD_FAILURE() << "a=" << a << " b=" << b << " c=" << c << " d=" << d << ": e is " << got << ", C gives "
                            << want;
            }
          }
        }
      }
    }
  }
}

}  // namespace
