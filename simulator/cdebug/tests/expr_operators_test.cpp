// Tests of evaluation: constant arithmetic with C's type rules, pointer arithmetic, unary operators and their
// write-back, and the expressions of the variable windows over a small C program.
#include "simulator/cdebug/tests/expr_fixture.h"

#include <cstring>
#include <tuple>

namespace vcdebug::testing {
namespace {

// Address, value, texts, characters; globals and file statics, every index scope.
constexpr std::uint32_t global_request = 0x7813D00E;
// Asks for main's locals: x reads under it, while g is refused until request::globals is added.
constexpr std::uint32_t local_request = 0x3813D032;

// SetUp reloads the symbols and data for each test, so values written back by one test don't reach
// the next. Within a test they do persist from one run to the next.
class cdebug_eval_operators : public expression_test {};

TEST_F(cdebug_eval_operators, ConstantArithmetic) {
  struct constant_case {
    std::string_view text;
    std::uint32_t request;
    std::string_view result;
  };
  // Constants have the width of their type and results wrap to it. 300 * 300 is 90000, less 65536
  // gives 24464. Two hex digits make a signed byte, so 0xFF ^ 0x0F is 0xF0, shown as -16, and 0xFF
  // + 0x01 is 0. 0x8000 is a signed word whose right shift keeps the sign, while 0x10000 is wide
  // enough to give 65535. With hex_constants 012 reads as 0x12, 18, otherwise as octal 10.
  const constant_case cases[] = {
      {"7 / 2", request::texts, "0 '3'"},
      {"-7 / 2", request::texts, "0 '-4'"},
      {"300 * 300", request::texts, "0 '24464'"},
      {"0xFF ^ 0x0F", request::texts, "0 '-16'"},
      {"012 + 0", request::texts | request::hex_constants, "0 '18'"},
      {"012 + 0", request::texts, "0 '10'"},
      {"5 % 2.5", request::texts, "1 '' | Illegal Operation on Floating Point Numbers"},
      {"a && b", request::texts, "1 '' | Store Operation '&&' Not Implemented"},
      {"(1 + 2", request::texts, "1 '' | Syntax Error"},
      {"+5", request::texts, "1 '' | Syntax Error"},
      {"7 / 0", request::texts, "1 '' | Attempted Division By 0"},
      {"7 % 0", request::texts, "1 '' | Attempted Division By 0"},
      {"7.0 / 0", request::texts, "1 '' | Attempted Division By 0"},
      {"1 + 2", 0, "0 ''"},
      {"100000 + 1", request::texts, "0 '100001'"},
      {"0x10000 - 1", request::texts, "0 '65535'"},
      {"0xFF + 0x01", request::texts, "0 '0'"},
      {"0x8000 >> 1", request::texts, "0 '-16384'"},
      {"-16 >> 2", request::texts, "0 '-4'"},
      {"1 << 33", request::texts, "0 '2'"},
      {"1.5 * 2", request::texts, "0 '3'"},
      {"1 / 3.0", request::texts, "0 '0.333333333333333315'"},
      {"6 & 3 | 8", request::texts, "0 '10'"},
      {"2.5 & 1", request::texts, "1 '' | Illegal Operation on Floating Point Numbers"},
      {"1 >> 0.5", request::texts, "1 '' | Illegal Operation on Floating Point Numbers"},
      {"-'A' + 1", request::texts, "0 '-64'"},
      {"~0 + 0", request::texts, "0 '-1'"},
      {"!5 + !0", request::texts, "0 '1'"},
      {"-2.5 * 2", request::texts, "0 '-5'"},
      {"~2.5 + 1", request::texts, "1 '' | Illegal Operation on Floating Point Numbers"},
      {"&5", request::texts, "1 '' | Illegal 'Address of' Operation"},
      {"*5", request::texts, "0 ''"},
  };
  for (const constant_case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(run(c.text, c.request), c.result);
  }
}

TEST_F(cdebug_eval_operators, VariablesOfTheProgram) {
  // SetUp gives g no value, so the tests that read it store 5 themselves, low byte first.
  poke(0x0400, "05 00");
  struct variable_case {
    std::string_view text;
    std::string_view result;
    // This is the address as text, not the value, although the field compared with it is
    // ecb_value_text.
    std::string_view value_text;
    std::uint32_t address;
    std::uint32_t status;
  };
  // a[2][3] lies (2 * 4 + 3) * 2 = 22 bytes into a, at 0x2016. s.y is s plus offset 2, and p->x
  // goes through the pointer stored at 0x0420 to reach s at 0x0410. &g leaves only an address, so
  // its output text is empty.
  const variable_case cases[] = {
      {"a[2][3]", "0 '0x5678'", "0x2016", 0x2016, 0x30002},
      {"s.y", "0 '0x41 - 'A''", "0x0412", 0x0412, 0x50002},
      {"p->x", "0 '0x1234'", "0x0410", 0x0410, 0x50002},
      {"&g", "0 ''", "0x0400", 0x0400, 0x110002},
      {"g", "0 '0x0005'", "0x0400", 0x0400, status::global},
  };
  for (const variable_case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(run(c.text, global_request), c.result);
    EXPECT_EQ(ev.eval_control.ecb_value_text, c.value_text);
    EXPECT_EQ(ev.eval_control.ecb_address, c.address);
    EXPECT_EQ(ev.eval_control.ecb_status, c.status);
  }
  EXPECT_EQ(run("g + 1", global_request), "0 '6'");
  EXPECT_EQ(run("x", global_request), "1 '' | Unexpected Local Symbol : x");
  EXPECT_EQ(run("q", global_request), "1 '' | Undefined Symbol ->q");
  // The word at __stack_ptr puts the frame at 0x0500, and x at offset 2 is read from 0x0502.
  EXPECT_EQ(run("x", local_request), "0 '7'");
  EXPECT_EQ(ev.eval_control.ecb_status & 0xFF, status::local);
  EXPECT_EQ(run("g", local_request), "1 '' | Unexpected Global Symbol : g");
  EXPECT_EQ(run("x * 2 + g", local_request | request::globals), "0 '19'");
}

// An element, a member or a dereferenced object inside a larger expression takes part with its
// own value and type; the result is a plain value (no element or member left to show).
TEST_F(cdebug_eval_operators, ObjectsFoundByStructuralOperatorsTakePartInArithmetic) {
  poke(0x0400, "05 00");
  struct object_case {
    std::string_view text;
    std::string_view result;
  };
  // The plain numbers come from the fixture's data: s.x is 0x1234, 4660, and a[2][3] is 0x5678,
  // 22136. s.y keeps its character type through the arithmetic, so 0x41 - 1 shows as 0x40 and its
  // complement as 0xbe.
  const object_case cases[] = {
      {"s.x + 1", "0 '4661'"},
      {"g + s.x", "0 '4665'"},
      {"p->x * 2", "0 '9320'"},
      {"g + *&g", "0 '10'"},
      {"a[2][3] + 1", "0 '22137'"},
      {"s.y - 1", "0 '0x40'"},
      {"2 * a[2][3] - a[2][3]", "0 '22136'"},
      {"-s.x", "0 '-4660'"},
      {"~s.y", "0 '0xbe'"},
      {"!a[2][3]", "0 '0'"},
      {"!!p->y", "0 '0x01'"},
      {"-*&g", "0 '-5'"},
      {"-5", "0 '-5'"},
  };
  for (const object_case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(run(c.text, global_request), c.result);
    EXPECT_EQ(ev.eval_control.ecb_result_symbol, nullptr) << "a computed value";
    EXPECT_EQ(ev.eval_control.ecb_status & (status::array_element | status::member | status::dereferenced), 0u);
  }
  // "-s.x" has its minus at the root, where "-g" would change memory; for a member the value is
  // only computed.
  EXPECT_EQ(word_at(0x0410), 0x1234u) << "a computed member is never written back";
}

TEST_F(cdebug_eval_operators, IntegerTypesFollowCsRules) {
  add_variable("uc", 0x0600, 0x81, 0, type_code::char_);  // unsigned char
  add_variable("sc", 0x0601, 0x88, 0, type_code::char_);  // signed char
  add_variable("si", 0x0602, 0x88, 0, type_code::int_);   // signed int
  add_variable("ui", 0x0604, 0x81, 0, type_code::int_);   // unsigned int
  add_variable("l", 0x0606, 0x88, 0, type_code::long_);   // signed long
  add_variable("fl", 0x0610, 0x88, 0, type_code::float_);
  // One run of bytes fills uc, sc, si, ui and l back to back from 0x0600, so it must change along
  // with their addresses.
  poke(0x0600, "ff ff 00 80 00 80 ff ff ff ff");
  struct typed_case {
    std::string_view text;
    std::string_view result;
  };
  // A character isn't widened to int here: uc holds 255, and adding 1 wraps to 0x00. si and ui
  // hold the same bits, 0x8000, so their shifts differ only by sign: -32768 gives -16384 and 32768
  // gives 16384.
  const typed_case cases[] = {
      {"uc + 1", "0 '0x00'"},
      {"sc + 1", "0 '0'"},
      {"si >> 1", "0 '-16384'"},
      {"ui >> 1", "0 '16384'"},
      {"l * 2.5", "0 '10737418237.5'"},
      {"l / 2", "0 '2147483647'"},
      {"fl % 2", "1 '' | Illegal Operation on Floating Point Numbers"},
      {"a * 2", "1 '' | Not Enough Dimensions : a"},
      {"p * 2", "1 '' | Incorrect Number of Levels of Indirection : p"},
      {"s + 1", "0 ''"},
  };
  for (const typed_case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(run(c.text, request::texts), c.result);
  }
}

TEST_F(cdebug_eval_operators, PointerArithmetic) {
  add_variable("ip", 0x0620, 0x80, vshell::type_flag::pointer, type_code::int_, 1);
  add_variable("cp", 0x0622, 0x80, vshell::type_flag::pointer, type_code::char_, 1, 1);
  vshell::structure_template* big = vshell::add_structure_template(s.m, s.symbols, "big");
  big->tmpl_size = 6;
  // The tag carries a leading underscore that the name passed to add_structure_template lacks.
  vshell::symbol_fields sp{.name = "sp", .value = 0x0624, .ptr_levels = 1, .tag = "_big"};
  sp.attributes[0] = 0x80;
  sp.attributes[2] = vshell::type_flag::pointer | vshell::type_flag::structure;
  vshell::add_symbol(s.m, s.symbols, sp);
  vshell::add_structure_template(s.m, s.symbols, "empty");
  // Naming std::tuple in the first entry fixes the element type to which the other two convert. up
  // has a tag without a template, and e0 and e1 point to the template left without a size.
  for (auto [name, value, tag] : {std::tuple{"up", 0x0626u, "_nope"}, {"e0", 0x0628u, "_empty"}, {"e1", 0x062Au, "_empty"}}) {
    vshell::symbol_fields f{.name = name, .value = value, .ptr_levels = 1, .tag = tag};
    f.attributes[0] = 0x80;
    f.attributes[2] = vshell::type_flag::pointer | vshell::type_flag::structure;
    vshell::add_symbol(s.m, s.symbols, f);
  }
  // ip, cp and sp all hold 0x1234, so each sum below shows its step directly and ip - cp is 0.
  poke(0x0620, "34 12 34 12 34 12");
  struct pointer_case {
    std::string_view text;
    std::string_view result;
  };
  // The step is the size of what is pointed to: 2 for ip, 1 for cp and 6 for sp, which takes
  // 0x1234 to 0x123a. a + 1 moves by one int, to 0x2002, not by a row of 8 bytes.
  const pointer_case cases[] = {
      {"ip + 1", "0 '0x1236'"},
      {"1 + ip", "0 '0x1236'"},
      {"ip - 1", "0 '0x1232'"},
      {"cp + 1", "0 '0x1235'"},
      {"sp + 1", "0 '0x123a'"},
      {"ip + cp", "1 '' | Illegal Pointer Arithmetic"},
      {"ip - cp", "0 '0x00'"},
      {"ip + 1 + 1", "0 '0x1238'"},
      {"a + 1", "0 '0x2002'"},
      {"&g + 1", "0 '401'"},
      {"up + 1", "1 '' | Undefined Structure Template ->'_nope' | Undefined Structure Template ->'_nope'"},
      {"e0 - e1", "1 '' | Illegal Pointer Arithmetic"},
      // A structure of size 0 has no step: no pointer arithmetic or index over it.
      {"e0 + 1", "1 '' | Illegal Pointer Arithmetic"},
      {"e0 - 1", "1 '' | Illegal Pointer Arithmetic"},
      {"1 + e0", "1 '' | Illegal Pointer Arithmetic"},
  };
  for (const pointer_case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(run(c.text, request::texts), c.result);
  }
  EXPECT_EQ(run("e0[1]", global_request), "1 '' | Illegal Pointer Arithmetic");
}

TEST_F(cdebug_eval_operators, UnaryOperatorsAtTheRootWriteBack) {
  add_variable("fl", 0x0610, 0x88, 0, type_code::float_);
  poke(0x0400, "05 00");
  // At the root the result goes to memory and the output text stays empty: 5 becomes 0xFFFB. The
  // runs that follow build on the value left here, so their order matters.
  EXPECT_EQ(run("-g", request::texts), "0 ''");
  EXPECT_EQ(word_at(0x0400), 0xFFFBu);
  // Below the plus the minus only computes, -(-5) + 1 = 6, and g keeps its value.
  EXPECT_EQ(run("-g + 1", request::texts), "0 '6'");
  EXPECT_EQ(word_at(0x0400), 0xFFFBu);
  EXPECT_EQ(run("~g", request::texts), "0 ''");
  EXPECT_EQ(word_at(0x0400), 0x0004u);
  EXPECT_EQ(run("!g", request::texts), "0 ''");
  EXPECT_EQ(word_at(0x0400), 0x0000u);

  // A local is written in its frame.
  EXPECT_EQ(run("-x", request::texts), "0 ''");
  EXPECT_EQ(word_at(0x0502), 0xFFF9u);

  // !f on 0.0 and on a NaN gives 1.0.
  for (const char* bytes : {"00 00 00 00", "00 00 c0 7f"}) {
    SCOPED_TRACE(bytes);
    poke(0x0610, bytes);
    EXPECT_EQ(run("!fl", 0), "0 ''");
    // Comparing the four bytes checks the exact pattern of 1.0f, 0x3F800000, stored low byte
    // first.
    EXPECT_EQ(testkit::hex_bytes("00 00 80 3f"), std::string({static_cast<char>(vsim::gt_byte(s.m, 0x0610)),
                                                              static_cast<char>(vsim::gt_byte(s.m, 0x0611)),
                                                              static_cast<char>(vsim::gt_byte(s.m, 0x0612)),
                                                              static_cast<char>(vsim::gt_byte(s.m, 0x0613))}));
  }

  // Redisplays compute without writing.
  poke(0x0400, "05 00");
  // The flag stays off for the rest of this test, so the error cases below run without write-back
  // too.
  ev.write_back = false;
  EXPECT_EQ(run("-g", request::texts), "0 ''");
  EXPECT_EQ(word_at(0x0400), 0x0005u);

  EXPECT_EQ(run("-a", request::texts), "1 '' | Not Enough Dimensions : a");
  EXPECT_EQ(run("~p", request::texts), "1 '' | Incorrect Number of Levels of Indirection : p");
  EXPECT_EQ(run("-&g", request::texts), "1 '' | Syntax Error");
}

}  // namespace
}  // namespace vcdebug::testing
