// The run-time routines called directly from hand-written programs, each result checked on
// the machine against host arithmetic of the dialect: char, int and long multiply, divide,
// modulo and shifts, the compares' flags, negation, logical not, increments, conversions.
// Every routine must also keep X and Y, and the routines that change operand 2 keep A.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

#include "tools/crun/crun.h"

namespace {

std::string hex2(unsigned v) {
  char b[8];
  std::snprintf(b, sizeof b, "$%02X", v & 0xFF);
  return b;
}

// Programs of numbered checks. Each check stores its number in _case; a check that fails
// jumps to _fail, which returns that number from main. Every so many checks the program so
// far is run and a new one begun, so that each fits the program section.
class CheckProgram {
 public:
  CheckProgram() = default;
  CheckProgram(const CheckProgram&) = delete;
  CheckProgram& operator=(const CheckProgram&) = delete;
  ~CheckProgram() { run(); }

  void begin_case() {
    if (cases_ - first_case_ >= cases_per_program) run();
    ++cases_;
    code_ += "\t\tlda\t#.low." + std::to_string(cases_) + "\n\t\tsta\t_case\n\t\tlda\t#.high." +
             std::to_string(cases_) + "\n\t\tsta\t_case+1\n";
  }
  void line(const std::string& text) { code_ += "\t\t" + text + "\n"; }
  // The accumulator (or "__oper1" and so on, or "(__oper1),y" after an ldy) must hold value.
  void expect_byte(const std::string& source, unsigned value) {
    if (source != "a") line("lda\t" + source);
    line("cmp\t#" + hex2(value));
    line("beq\t+3");
    line("jmp\t_fail");
  }
  void expect_xy() {
    line("cpx\t#$5A");
    line("beq\t+3");
    line("jmp\t_fail");
    line("cpy\t#$A5");
    line("beq\t+3");
    line("jmp\t_fail");
  }
  void set_xy() {
    line("ldx\t#$5A");
    line("ldy\t#$A5");
  }
  void set_word(const std::string& cell, unsigned value) {
    line("lda\t#" + hex2(value));
    line("sta\t" + cell);
    line("lda\t#" + hex2(value >> 8));
    line("sta\t" + cell + "+1");
  }
  // A long constant in init_data; returns its label.
  std::string long_constant(std::uint32_t value) {
    const std::string label = "_k" + std::to_string(constants_++);
    data_ += label + ":\t.long\t" + std::to_string(value) + "\n";
    return label;
  }
  // A line of init_data with a new label of its own (a bank entry, a little routine); returns
  // the label.
  std::string data_line(const std::string& text) {
    const std::string label = "_k" + std::to_string(constants_++);
    data_ += label + ":\t" + text + "\n";
    return label;
  }
  void set_address(const std::string& cell, const std::string& label) {
    line("lda\t#.low." + label);
    line("sta\t" + cell);
    line("lda\t#.high." + label);
    line("sta\t" + cell + "+1");
  }
  void expect_long_at(const std::string& pointer, std::uint32_t value) {
    for (unsigned i = 0; i < 4; ++i) {
      line("ldy\t#" + std::to_string(i));
      expect_byte("(" + pointer + "),y", value >> (8 * i));
    }
  }
  // Runs the checks begun since the last run.
  void run() {
    if (cases_ == first_case_) return;
    crun::Options options;
    const crun::Result r = crun::run_assembly(text(), options);
    EXPECT_EQ(r.outcome, crun::Outcome::right)
        << crun::describe(r) << " (checks " << first_case_ + 1 << " to " << cases_ << ")";
    first_case_ = cases_;
    code_.clear();
    data_.clear();
  }

 private:
  static constexpr int cases_per_program = 100;

  std::string text() const {
    return "program:\t.section\nconst_data:\t.section\ninit_data:\t.section\nuninit_data:\t.section\n"
           "bank_table:\t.section\n\t\t.program\n\t\t.llchar\t\t?\n_main:\t\t.equal\t$\n" +
           code_ +
           "\t\tlda\t#0\n\t\tsta\t__oper1\n\t\tsta\t__oper1+1\n\t\trts\n"
           "_fail:\t\tlda\t_case\n\t\tsta\t__oper1\n\t\tlda\t_case+1\n\t\tsta\t__oper1+1\n\t\trts\n"
           "\t\t.init_data\n_case:\t\t.word\t0\n" +
           data_ + "\n\t\t.end\n";
  }

  std::string code_, data_;
  int cases_ = 0;
  int first_case_ = 0;
  int constants_ = 0;
};

using Binary = std::function<std::uint32_t(std::uint32_t, std::uint32_t)>;

struct BinaryRoutine {
  const char* name;
  Binary expected;  // on the operands as unsigned values of the routine's width
  bool divides;     // leave out a zero operand 2
};

std::int32_t s8(std::uint32_t v) { return static_cast<std::int8_t>(v); }
std::int32_t s16(std::uint32_t v) { return static_cast<std::int16_t>(v); }
std::int64_t s32(std::uint32_t v) { return static_cast<std::int32_t>(v); }

const std::vector<std::uint32_t> char_values = {0, 1, 2, 3, 7, 10, 0x40, 0x7F, 0x80, 0x81, 0xC8, 0xF6, 0xFE, 0xFF};
const std::vector<std::uint32_t> char_counts = {0, 1, 3, 7, 8, 9, 0x80, 0xFF};

TEST(Routines, CharOperationsMatchTheHost) {
  const std::vector<BinaryRoutine> routines = {
      {"__mult_char", [](auto a, auto b) { return a * b; }, false},
      {"__uns_mult_char", [](auto a, auto b) { return a * b; }, false},
      {"__div_char", [](auto a, auto b) { return static_cast<std::uint32_t>(s8(a) / s8(b)); }, true},
      {"__uns_div_char", [](auto a, auto b) { return a / b; }, true},
      {"__mod_char", [](auto a, auto b) { return static_cast<std::uint32_t>(s8(a) % s8(b)); }, true},
      {"__uns_mod_char", [](auto a, auto b) { return a % b; }, true},
  };
  const std::vector<BinaryRoutine> shifts = {
      {"__sl_char", [](auto a, auto b) { return b >= 8 ? 0 : a << b; }, false},
      {"__u_sr_char", [](auto a, auto b) { return b >= 8 ? 0 : a >> b; }, false},
      {"__s_sr_char", [](auto a, auto b) { return static_cast<std::uint32_t>(s8(a) >> (b >= 8 ? 7 : b)); }, false},
  };
  CheckProgram p;
  auto check = [&p](const BinaryRoutine& r, std::uint32_t a, std::uint32_t b) {
    p.begin_case();
    p.line("lda\t#" + hex2(b));
    p.line("sta\t__oper2");
    p.line("lda\t#" + hex2(a));
    p.set_xy();
    p.line(std::string("jsr\t") + r.name);
    p.line("php");
    p.expect_xy();
    p.expect_byte("a", r.expected(a, b) & 0xFF);
    p.line("plp");  // N and Z follow the result in A
    p.line("php");
    p.line("pla");
    p.line("and\t#$82");
    p.line("sta\t__crun_t");
    p.expect_byte("__crun_t", ((r.expected(a, b) & 0xFF) == 0 ? 0x02 : 0) | (r.expected(a, b) & 0x80));
    p.expect_byte("__oper2", b);
  };
  for (const BinaryRoutine& r : routines) {
    for (const std::uint32_t a : char_values) {
      for (const std::uint32_t b : char_values) {
        if (r.divides && b == 0) continue;
        check(r, a, b);
      }
    }
  }
  for (const BinaryRoutine& r : shifts) {
    for (const std::uint32_t a : {0x01u, 0x5Au, 0x80u, 0xC3u, 0xFFu}) {
      for (const std::uint32_t b : char_counts) check(r, a, b);
    }
  }
}

const std::vector<std::uint32_t> int_values = {0,      1,      2,      3,      7,      10,     0xFF,   0x100,
                                               0x7FFF, 0x8000, 0x8001, 0xFFF6, 0xFFFE, 0xFFFF, 1000,   0xC350};

TEST(Routines, IntOperationsMatchTheHost) {
  const std::vector<BinaryRoutine> routines = {
      {"__mult_int", [](auto a, auto b) { return a * b; }, false},
      {"__uns_mult_int", [](auto a, auto b) { return a * b; }, false},
      {"__div_int", [](auto a, auto b) { return static_cast<std::uint32_t>(s16(a) / s16(b)); }, true},
      {"__uns_div_int", [](auto a, auto b) { return a / b; }, true},
      {"__mod_int", [](auto a, auto b) { return static_cast<std::uint32_t>(s16(a) % s16(b)); }, true},
      {"__uns_mod_int", [](auto a, auto b) { return a % b; }, true},
  };
  const std::vector<BinaryRoutine> shifts = {
      {"__sl_int", [](auto a, auto b) { return b >= 16 ? 0 : a << b; }, false},
      {"__u_sr_int", [](auto a, auto b) { return b >= 16 ? 0 : a >> b; }, false},
      {"__s_sr_int", [](auto a, auto b) { return static_cast<std::uint32_t>(s16(a) >> (b >= 16 ? 15 : b)); }, false},
  };
  CheckProgram p;
  auto check = [&p](const BinaryRoutine& r, std::uint32_t a, std::uint32_t b) {
    p.begin_case();
    p.set_word("__oper1", a);
    p.set_word("__oper2", b);
    p.set_xy();
    p.line(std::string("jsr\t") + r.name);
    p.expect_xy();
    const std::uint32_t e = r.expected(a, b);
    p.expect_byte("__oper1", e);
    p.expect_byte("__oper1+1", e >> 8);
    p.expect_byte("__oper2", b);
    p.expect_byte("__oper2+1", b >> 8);
  };
  for (const BinaryRoutine& r : routines) {
    for (const std::uint32_t a : int_values) {
      for (const std::uint32_t b : int_values) {
        if (r.divides && b == 0) continue;
        check(r, a, b);
      }
    }
  }
  for (const BinaryRoutine& r : shifts) {
    for (const std::uint32_t a : {0x0001u, 0x1234u, 0x8000u, 0xC3A5u, 0xFFFFu}) {
      for (const std::uint32_t b : {0u, 1u, 7u, 8u, 9u, 15u, 16u, 17u, 0x100u, 0xFFFFu}) check(r, a, b);
    }
  }
}

// The steps of an array of three-byte pointers: an index times 3 into either operand, and a
// byte difference divided by 3 (signed); A and the other operand are kept.
TEST(Routines, ThreeBytePointerStepsMatchTheHost) {
  CheckProgram p;
  for (const std::uint32_t a : int_values) {
    for (const char* reg : {"__oper1", "__oper2"}) {
      const std::string other = std::string(reg) == "__oper1" ? "__oper2" : "__oper1";
      p.begin_case();
      p.set_word(reg, a);
      p.set_word(other, 0x5AA5);
      p.set_xy();
      p.line("lda\t#$3C");
      p.line(std::string("jsr\t__scale_") + (reg + 2) + "_ptr3");
      p.expect_xy();
      p.expect_byte("a", 0x3C);
      const std::uint32_t e = a * 3;
      p.expect_byte(reg, e);
      p.expect_byte(std::string(reg) + "+1", e >> 8);
      p.expect_byte(other, 0xA5);
      p.expect_byte(other + "+1", 0x5A);
    }
    p.begin_case();
    p.set_word("__oper1", a);
    p.set_word("__oper2", 0x5AA5);
    p.set_xy();
    p.line("lda\t#$3C");
    p.line("jsr\t__unscale_oper1_ptr3");
    p.expect_xy();
    p.expect_byte("a", 0x3C);
    const std::uint32_t q = static_cast<std::uint32_t>(s16(a) / 3);
    p.expect_byte("__oper1", q);
    p.expect_byte("__oper1+1", q >> 8);
    p.expect_byte("__oper2", 0xA5);
    p.expect_byte("__oper2+1", 0x5A);
  }
}

const std::vector<std::uint32_t> long_values = {0,          1,          7,          0x100,      0x7FFF,
                                                0xFFFF,     0x10000,    100000,     0x7FFFFFFF, 0x80000000,
                                                0xFFFFFFFE, 0xFFFFFFFF, 0xFFFE7960, 0xDEADBEEF};

TEST(Routines, LongOperationsMatchTheHost) {
  const std::vector<BinaryRoutine> routines = {
      {"__add_long", [](auto a, auto b) { return a + b; }, false},
      {"__sub_long", [](auto a, auto b) { return a - b; }, false},
      {"__and_long", [](auto a, auto b) { return a & b; }, false},
      {"__or_long", [](auto a, auto b) { return a | b; }, false},
      {"__xor_long", [](auto a, auto b) { return a ^ b; }, false},
      {"__mult_long", [](auto a, auto b) { return a * b; }, false},
      {"__uns_mult_long", [](auto a, auto b) { return a * b; }, false},
      {"__div_long", [](auto a, auto b) { return static_cast<std::uint32_t>(s32(a) / s32(b)); }, true},
      {"__uns_div_long", [](auto a, auto b) { return a / b; }, true},
      {"__mod_long", [](auto a, auto b) { return static_cast<std::uint32_t>(s32(a) % s32(b)); }, true},
      {"__uns_mod_long", [](auto a, auto b) { return a % b; }, true},
  };
  const std::vector<BinaryRoutine> shifts = {
      {"__sl_long", [](auto a, auto b) { return b >= 32 ? 0 : a << b; }, false},
      {"__u_sr_long", [](auto a, auto b) { return b >= 32 ? 0 : a >> b; }, false},
      {"__s_sr_long", [](auto a, auto b) { return static_cast<std::uint32_t>(s32(a) >> (b >= 32 ? 31 : b)); }, false},
  };
  CheckProgram p;
  auto check = [&p](const BinaryRoutine& r, std::uint32_t a, std::uint32_t b) {
    p.begin_case();
    const std::string ka = p.long_constant(a), kb = p.long_constant(b);
    p.set_address("__oper1", ka);
    p.set_address("__oper2", kb);
    p.set_xy();
    p.line(std::string("jsr\t") + r.name);
    p.expect_xy();
    p.expect_long_at("__oper1", r.expected(a, b));
    p.set_address("__oper1", ka);
    p.expect_long_at("__oper1", a);  // the operands are left as they were
    p.expect_long_at("__oper2", b);
  };
  for (const BinaryRoutine& r : routines) {
    for (const std::uint32_t a : long_values) {
      for (const std::uint32_t b : long_values) {
        if (r.divides && b == 0) continue;
        if (r.divides && s32(a) == INT32_MIN && s32(b) == -1) continue;  // overflows on the host
        check(r, a, b);
      }
    }
  }
  for (const BinaryRoutine& r : shifts) {
    for (const std::uint32_t a : {0x00000001u, 0x12345678u, 0x80000000u, 0xC3A5F00Fu}) {
      for (const std::uint32_t b : {0u, 1u, 8u, 15u, 16u, 17u, 31u, 32u, 33u, 0x100u, 0x10000u, 0xFFFFFFFFu}) {
        check(r, a, b);
      }
    }
  }
}

// The flags N, V, Z and C as the compare must leave them for operand 1 minus operand 2 at the
// given width (8 bytes wide enough for the host).
unsigned compare_flags(std::uint32_t a, std::uint32_t b, unsigned bits) {
  const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
  const std::uint64_t diff = (a - static_cast<std::uint64_t>(b)) & mask;
  const std::uint64_t sign = std::uint64_t{1} << (bits - 1);
  const bool n = (diff & sign) != 0;
  const bool v = ((a ^ b) & (a ^ diff) & sign) != 0;
  const bool z = diff == 0;
  const bool c = (a & mask) >= (b & mask);
  return (n ? 0x80 : 0) | (v ? 0x40 : 0) | (z ? 0x02 : 0) | (c ? 0x01 : 0);
}

TEST(Routines, ComparesLeaveTheFlagsOfTheSubtraction) {
  CheckProgram p;
  for (const std::uint32_t a : int_values) {
    for (const std::uint32_t b : int_values) {
      const unsigned flags = compare_flags(a, b, 16);
      ASSERT_EQ(((flags >> 7) ^ (flags >> 6)) & 1, s16(a) < s16(b) ? 1u : 0u);  // what the jumps read
      p.begin_case();
      p.set_word("__oper1", a);
      p.set_word("__oper2", b);
      p.set_xy();
      p.line("jsr\t__cmp_int");
      p.line("php");
      p.expect_xy();
      p.line("pla");
      p.line("and\t#$C3");
      p.expect_byte("a", flags);
    }
  }
  for (const std::uint32_t a : long_values) {
    for (const std::uint32_t b : long_values) {
      const unsigned flags = compare_flags(a, b, 32);
      ASSERT_EQ(((flags >> 7) ^ (flags >> 6)) & 1, s32(a) < s32(b) ? 1u : 0u);
      p.begin_case();
      p.set_address("__oper1", p.long_constant(a));
      p.set_address("__oper2", p.long_constant(b));
      p.set_xy();
      p.line("jsr\t__cmp_long");
      p.line("php");
      p.expect_xy();
      p.line("pla");
      p.line("and\t#$C3");
      p.expect_byte("a", flags);
    }
  }
}

TEST(Routines, UnaryOperationsAndIncrements) {
  CheckProgram p;
  for (const std::uint32_t a : int_values) {
    p.begin_case();
    p.set_word("__oper1", a);
    p.line("jsr\t__neg_int");
    p.expect_byte("__oper1", 0 - a);
    p.expect_byte("__oper1+1", (0 - a) >> 8);
    p.set_word("__oper1", a);
    p.line("jsr\t__zero_or_one_int");
    p.expect_byte("__oper1", a == 0 ? 1 : 0);
    p.expect_byte("__oper1+1", 0);
    p.set_word("__oper1", a);
    p.line("jsr\t__inc_oper1_int");
    p.expect_byte("__oper1", a + 1);
    p.expect_byte("__oper1+1", (a + 1) >> 8);
    p.set_word("__oper1", a);
    p.line("lda\t#$33");
    p.line("jsr\t__dec_oper1_int");
    p.expect_byte("a", 0x33);
    p.expect_byte("__oper1", a - 1);
    p.expect_byte("__oper1+1", (a - 1) >> 8);
    p.set_word("__oper1", a);
    p.set_word("__oper2", 0x1234);
    p.line("lda\t#$33");
    p.line("jsr\t__xchg_oper1_int_and_oper2_int");
    p.expect_byte("a", 0x33);
    p.expect_byte("__oper2", a);
    p.expect_byte("__oper2+1", a >> 8);
    p.expect_byte("__oper1", 0x34);
    p.expect_byte("__oper1+1", 0x12);
  }
  for (const std::uint32_t a : char_values) {
    p.begin_case();
    p.line("lda\t#" + hex2(a));
    p.line("jsr\t__zero_or_one_char");
    p.expect_byte("a", a == 0 ? 1 : 0);
  }
  for (const std::uint32_t a : long_values) {
    p.begin_case();
    const std::string k = p.long_constant(a);
    for (const auto& [routine, value] : {std::pair<const char*, std::uint32_t>{"__neg_long", 0 - a},
                                         {"__not_long", ~a},
                                         {"__zero_or_one_long", a == 0 ? 1u : 0u}}) {
      p.set_address("__oper1", k);
      p.set_xy();
      p.line(std::string("jsr\t") + routine);
      p.expect_xy();
      p.expect_long_at("__oper1", value);
    }
    // The increments change the value in place, through __oper1 or __oper2, and keep A.
    for (const auto& [routine, cell, value] :
         {std::tuple<const char*, const char*, std::uint32_t>{"__inc_oper1_long", "__oper1", a + 1},
          {"__dec_oper1_long", "__oper1", a},
          {"__dec_oper2_long", "__oper2", a - 1},
          {"__inc_oper2_long", "__oper2", a}}) {
      p.set_address(cell, k);
      p.set_xy();
      p.line("lda\t#$33");
      p.line(std::string("jsr\t") + routine);
      p.expect_xy();
      p.expect_byte("a", 0x33);
      p.set_address(cell, k);
      p.expect_long_at(cell, value);
    }
  }
}

TEST(Routines, ConversionsExtendByTheSourcesSignedness) {
  CheckProgram p;
  for (const std::uint32_t c : char_values) {
    const std::uint32_t s = static_cast<std::uint32_t>(s8(c));
    p.begin_case();
    p.line("lda\t#" + hex2(c));
    p.line("jsr\t__exts_oper1_char_to_int");
    p.expect_byte("__oper1", s);
    p.expect_byte("__oper1+1", s >> 8);
    // Operand 2 conversions keep a char operand 1 in A.
    p.line("lda\t#" + hex2(c));
    p.line("sta\t__oper2");
    p.line("lda\t#$33");
    p.line("jsr\t__exts_oper2_char_to_int");
    p.expect_byte("a", 0x33);
    p.expect_byte("__oper2", s);
    p.expect_byte("__oper2+1", s >> 8);
    for (const auto& [routine, value] : {std::pair<const char*, std::uint32_t>{"__exts_oper1_char_to_long", s},
                                         {"__uns_oper1_char_to_long", c}}) {
      p.line("lda\t#" + hex2(c));
      p.set_xy();
      p.line(std::string("jsr\t") + routine);
      p.expect_xy();
      p.expect_long_at("__oper1", value);
    }
    for (const auto& [routine, value] : {std::pair<const char*, std::uint32_t>{"__exts_oper2_char_to_long", s},
                                         {"__uns_oper2_char_to_long", c}}) {
      p.line("lda\t#" + hex2(c));
      p.line("sta\t__oper2");
      p.line("lda\t#$33");
      p.set_xy();
      p.line(std::string("jsr\t") + routine);
      p.expect_xy();
      p.expect_byte("a", 0x33);
      p.expect_long_at("__oper2", value);
    }
  }
  for (const std::uint32_t i : int_values) {
    const std::uint32_t s = static_cast<std::uint32_t>(s16(i));
    p.begin_case();
    for (const auto& [routine, value] : {std::pair<const char*, std::uint32_t>{"__exts_oper1_int_to_long", s},
                                         {"__uns_oper1_int_to_long", i}}) {
      p.set_word("__oper1", i);
      p.set_xy();
      p.line(std::string("jsr\t") + routine);
      p.expect_xy();
      p.expect_long_at("__oper1", value);
    }
    for (const auto& [routine, value] : {std::pair<const char*, std::uint32_t>{"__exts_oper2_int_to_long", s},
                                         {"__uns_oper2_int_to_long", i}}) {
      p.set_word("__oper2", i);
      p.line("lda\t#$33");
      p.set_xy();
      p.line(std::string("jsr\t") + routine);
      p.expect_xy();
      p.expect_byte("a", 0x33);
      p.expect_long_at("__oper2", value);
    }
  }
  for (const std::uint32_t l : long_values) {
    p.begin_case();
    const std::string k = p.long_constant(l);
    p.set_address("__oper1", k);
    p.line("jsr\t__oper1_long_to_char");
    p.expect_byte("a", l);
    p.set_address("__oper1", k);
    p.line("jsr\t__oper1_long_to_int");
    p.expect_byte("__oper1", l);
    p.expect_byte("__oper1+1", l >> 8);
    p.set_address("__oper2", k);
    p.line("lda\t#$33");
    p.line("jsr\t__oper2_long_to_char");
    p.expect_byte("a", 0x33);
    p.expect_byte("__oper2", l);
    p.set_address("__oper2", k);
    p.line("lda\t#$33");
    p.line("jsr\t__oper2_long_to_int");
    p.expect_byte("a", 0x33);
    p.expect_byte("__oper2", l);
    p.expect_byte("__oper2+1", l >> 8);
  }
}

}  // namespace

namespace {

// Bit fields of a 16-bit unit: every offset and width that fit, extracted zero- and
// sign-extended, and inserted beside bits that must stay.
TEST(Routines, BitFieldsExtractAndInsertTheirBits) {
  CheckProgram p;
  const std::uint32_t units[] = {0x0000, 0xFFFF, 0xA5C3, 0x5A3C};
  for (unsigned start = 0; start < 16; start += 3) {
    for (unsigned width = 1; start + width <= 16; width += 2) {
      const std::uint32_t mask = (1u << width) - 1;
      for (const std::uint32_t unit : units) {
        const std::uint32_t field = unit >> start & mask;
        const std::uint32_t sign_extended = (field & (1u << (width - 1))) != 0 ? (field | ~mask) & 0xFFFF : field;
        // Each check has its unit of its own (a run begun by begin_case drops earlier data).
        auto block = [&] {
          p.line("ldy\t#__FIELD_START");
          p.line("lda\t#" + std::to_string(start));
          p.line("sta\t(__lib_temp_ptr),y");
          p.line("ldy\t#__FIELD_SIZE");
          p.line("lda\t#" + std::to_string(width));
          p.line("sta\t(__lib_temp_ptr),y");
        };
        for (const auto& [routine, value] : {std::pair<const char*, std::uint32_t>{"__extract_uns_field_indirect", field},
                                             {"__extract_signed_field_indirect", sign_extended}}) {
          p.begin_case();
          block();
          p.set_address("__oper1", p.long_constant(unit));
          p.set_xy();
          p.line(std::string("jsr\t") + routine);
          p.expect_xy();
          p.expect_byte("__oper1", value);
          p.expect_byte("__oper1+1", value >> 8);
        }
        // The complement of the field goes in; the bits around it stay (read back through
        // __oper2, which the routine keeps).
        p.begin_case();
        block();
        p.set_address("__oper2", p.long_constant(unit));
        p.set_word("__oper1", ~field & 0xFFFF);
        p.set_xy();
        p.line("jsr\t__insert_field_indirect");
        p.expect_xy();
        const std::uint32_t inserted = (unit & ~(mask << start)) | ((~field & mask) << start);
        p.line("ldy\t#0");
        p.expect_byte("(__oper2),y", inserted);
        p.line("ldy\t#1");
        p.expect_byte("(__oper2),y", inserted >> 8);
      }
    }
  }
}

}  // namespace

namespace {

// The banked routines on the single bank of the test machine: loads and stores through a bank
// entry (an object's 24-bit address) and at a far address, and the call through a function's
// entry, which passes A, X and Y on.
// __struct_copy: the bytes at the address on the C stack copied to (__oper1), as many as
// __oper2 says, across page boundaries; the bytes after the target stay, the address is taken
// off the stack, and __oper1, X and Y are kept.
TEST(Routines, StructureCopyMovesEveryByteOfTheSize) {
  CheckProgram p;
  for (const unsigned size : {0u, 1u, 3u, 255u, 256u, 257u, 306u, 600u}) {
    SCOPED_TRACE(size);
    p.begin_case();
    const std::string source = p.data_line(".ds\t768");
    const std::string target = p.data_line(".ds\t768");
    // The source byte at page k, offset y is y eor (k + 1) * $11; the target is all $EE.
    p.line("ldy\t#0");
    for (unsigned page = 0; page < 3; ++page) {
      p.line("tya");
      p.line("eor\t#" + hex2((page + 1) * 0x11));
      p.line("sta\t" + source + "+" + std::to_string(page * 256) + ",y");
      p.line("lda\t#$EE");
      p.line("sta\t" + target + "+" + std::to_string(page * 256) + ",y");
    }
    p.line("iny");
    p.line("bne\t-36");  // back over the 34 bytes of the loop and the branch itself
    p.line("lda\t__stack_ptr");
    p.line("sta\t__crun_q");
    p.set_address("__oper1", source);
    p.line("jsr\t__store_int_funct_arg");
    p.set_address("__oper1", target);
    p.set_word("__oper2", size);
    p.set_xy();
    p.line("jsr\t__struct_copy");
    p.expect_xy();
    p.line("lda\t__stack_ptr");
    p.line("cmp\t__crun_q");
    p.line("beq\t+3");
    p.line("jmp\t_fail");
    p.line("lda\t__oper1");
    p.line("cmp\t#.low." + target);
    p.line("beq\t+3");
    p.line("jmp\t_fail");
    const auto source_byte = [](unsigned i) { return (i & 0xFF) ^ ((i / 256 + 1) * 0x11); };
    for (const unsigned i : {0u, 1u, 2u, 254u, 255u, 256u, 257u, 305u, 306u, 307u, 599u, 600u, 601u}) {
      if (i >= size + 2) continue;
      p.expect_byte(target + "+" + std::to_string(i), i < size ? source_byte(i) : 0xEE);
    }
    if (size > 0) p.expect_byte(target + "+" + std::to_string(size - 1), source_byte(size - 1));
  }
}

TEST(Routines, BankedDataAndCallsThroughTheirEntries) {
  CheckProgram p;
  auto object = [&p] { return p.long_constant(0x8877AA55); };  // bytes 55 AA 77 88
  auto entry = [&p](const std::string& label) { return p.data_line(".bankaddr\t" + label); };
  {
    p.begin_case();
    const std::string e = entry(object());
    p.set_address("__oper1", e);
    p.set_xy();
    p.line("jsr\t__ind_banked_oper1_char_load");
    p.expect_xy();
    p.expect_byte("a", 0x55);
    p.set_address("__oper2", e);
    p.line("lda\t#$33");
    p.line("jsr\t__ind_banked_oper2_char_load");
    p.expect_byte("a", 0x33);
    p.expect_byte("__oper2", 0x55);
  }
  // A char loaded into A, or stored from it, leaves N and Z for that char as an lda does,
  // whatever X and Y come back as: the generated code branches on them at once.
  for (const std::uint32_t value : {0x00u, 0x80u, 0x01u}) {
    p.begin_case();
    const std::string k = p.long_constant(value);
    const char* branch = value == 0 ? "beq\t+3" : value == 0x80 ? "bmi\t+3" : "bpl\t+3";
    p.set_address("__oper1", entry(k));
    p.set_xy();
    p.line("jsr\t__ind_banked_oper1_char_load");
    p.line(branch);
    p.line("jmp\t_fail");
    p.set_address("__oper1", k);
    p.line("jsr\t__banked_oper1_char_load");
    p.line(branch);
    p.line("jmp\t_fail");
    p.set_address("__oper2", k);
    p.line("lda\t#" + hex2(value));
    p.set_xy();
    p.line("jsr\t__banked_char_store");
    p.line(branch);
    p.line("jmp\t_fail");
  }
  {
    // A three-byte pointer argument: low, high and bank byte pushed onto the C stack, which
    // is lowered by 3; A, X and Y kept.
    p.begin_case();
    p.set_word("__oper1", 0x1234);
    p.line("lda\t#$56");
    p.line("sta\t__oper1_high8");
    p.line("lda\t__stack_ptr");
    p.line("sta\t__crun_q");
    p.line("lda\t#$77");
    p.set_xy();
    p.line("jsr\t__store_banked_ptr_funct_arg");
    p.expect_xy();
    p.expect_byte("a", 0x77);
    p.line("ldy\t#0");
    p.expect_byte("(__stack_ptr),y", 0x34);
    p.line("ldy\t#1");
    p.expect_byte("(__stack_ptr),y", 0x12);
    p.line("ldy\t#2");
    p.expect_byte("(__stack_ptr),y", 0x56);
    // The stack back up by 3 comes to where it was.
    p.line("clc");
    p.line("lda\t__stack_ptr");
    p.line("adc\t#3");
    p.line("sta\t__stack_ptr");
    p.line("lda\t__stack_ptr+1");
    p.line("adc\t#0");
    p.line("sta\t__stack_ptr+1");
    p.line("lda\t__stack_ptr");
    p.line("cmp\t__crun_q");
    p.line("beq\t+3");
    p.line("jmp\t_fail");
  }
  for (const char* routine : {"__ind_banked_oper1_int_load", "__ind_banked_oper1_ptr_load"}) {
    p.begin_case();
    p.set_address("__oper1", entry(object()));
    p.set_xy();
    p.line(std::string("jsr\t") + routine);
    p.expect_xy();
    p.expect_byte("__oper1", 0x55);
    p.expect_byte("__oper1+1", 0xAA);
    if (std::string(routine).ends_with("ptr_load")) p.expect_byte("__oper1_high8", 0x77);
  }
  {
    p.begin_case();
    p.set_address("__oper2", entry(object()));
    p.line("jsr\t__ind_banked_oper2_int_load");
    p.expect_byte("__oper2", 0x55);
    p.expect_byte("__oper2+1", 0xAA);
    p.set_address("__oper1", object());
    p.line("jsr\t__banked_oper1_int_load");
    p.expect_byte("__oper1", 0x55);
    p.expect_byte("__oper1+1", 0xAA);
  }
  {
    // Stores through the entry: the int, then a char over its low byte, then a pointer.
    p.begin_case();
    const std::string k = object();
    p.set_address("__oper2", entry(k));
    p.set_word("__oper1", 0x1234);
    p.set_xy();
    p.line("jsr\t__ind_banked_int_store");
    p.expect_xy();
    p.set_address("__crun_t", k);
    p.line("ldy\t#0");
    p.expect_byte("(__crun_t),y", 0x34);
    p.line("ldy\t#1");
    p.expect_byte("(__crun_t),y", 0x12);
    p.line("lda\t#$99");
    p.line("jsr\t__ind_banked_char_store");
    p.expect_byte("a", 0x99);
    p.line("ldy\t#0");
    p.expect_byte("(__crun_t),y", 0x99);
    p.line("ldy\t#1");
    p.expect_byte("(__crun_t),y", 0x12);
    p.set_word("__oper1", 0x5678);
    p.line("lda\t#$42");
    p.line("sta\t__oper1_high8");
    p.line("jsr\t__ind_banked_ptr_store");
    p.line("ldy\t#2");
    p.expect_byte("(__crun_t),y", 0x42);
    p.line("ldy\t#3");
    p.expect_byte("(__crun_t),y", 0x88);
  }
  {
    // A double (eight bytes, more than the moved bytes' cells hold) from plain memory to the
    // far address in __oper2: every byte arrives, the byte after it stays; A, X and Y kept.
    p.begin_case();
    const std::string from = p.data_line(".byte\t$11,$22,$33,$44,$55,$66,$77,$88");
    const std::string to = p.data_line(".byte\t0,0,0,0,0,0,0,0,$EE");
    p.set_address("__oper1", from);
    p.set_address("__oper2", to);
    p.line("lda\t#0");
    p.line("sta\t__oper2_high8");
    p.line("lda\t#$77");
    p.set_xy();
    p.line("jsr\t__banked_double_store");
    p.expect_xy();
    p.expect_byte("a", 0x77);
    p.set_address("__crun_t", to);
    const unsigned want[] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0xEE};
    for (unsigned i = 0; i < 9; ++i) {
      p.line("ldy\t#" + std::to_string(i));
      p.expect_byte("(__crun_t),y", want[i]);
    }
  }
  {
    // The call: the routine keeps A, X and Y in __crun_q, __crun_q+1 and __crun_q+2, which
    // show that they reached it unchanged.
    p.begin_case();
    const std::string routine = p.data_line("sta\t__crun_q\n\t\tstx\t__crun_q+1\n\t\tsty\t__crun_q+2\n\t\trts");
    p.set_address("__addr_reg", entry(routine));
    p.line("lda\t#0");
    p.line("sta\t__crun_q");
    p.set_xy();
    p.line("lda\t#$3C");
    p.line("jsr\t__banked_function_call");
    p.expect_byte("__crun_q", 0x3C);
    p.expect_byte("__crun_q+1", 0x5A);
    p.expect_byte("__crun_q+2", 0xA5);
  }
}

}  // namespace
