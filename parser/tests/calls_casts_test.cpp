// Calls, arguments, return values, switch operands, the comma operator and casts, translated
// in process: the records of each case, its messages and the operand-number balance.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "parser/tests/named_expression.h"
#include "tools/pardump/pardump.h"
#include "tools/testkit/testkit.h"

namespace {

using vccpa::testing_support::Name;
using vccpa::testing_support::NamedExpression;
using vccpa::testing_support::operand_balance;
namespace ps = pass_support;

// int a, b, x; char ch; long l; char *p; int *ip; int loc (frame -2); banked int *bp.
std::vector<Name> names() {
  return {
      {"_a"}, {"_b"}, {"_x"},
      {.name = "_bp", .value_type = ps::class_banked_address, .kind = vccpa::kind::pointer, .base_type = ps::class_int,
       .indirection = 1, .place = vccpa::place_flag::banked},
      {.name = "_ch", .value_type = ps::class_char},
      {.name = "_l", .value_type = ps::class_long},
      {.name = "_p", .kind = vccpa::kind::pointer, .base_type = ps::class_char, .indirection = 1},
      {.name = "_ip", .kind = vccpa::kind::pointer, .base_type = ps::class_int, .indirection = 1},
      {.name = "_loc", .kind = vccpa::kind::frame_local, .offset = -2},
  };
}

struct Case {
  const char* what;
  const char* text;
  const char* records;
  const char* out = "";
};

void check(const Case& c, NamedExpression& e) {
  const std::string records = e.run();
  EXPECT_EQ(records, c.records);
  EXPECT_EQ(e.on.out, c.out);
  EXPECT_EQ(operand_balance(records), 0);
}

// An int function `name` with one char parameter, as its prototype enters it.
void declare_char_function(NamedExpression& e, const char* name) {
  vccpa::SymbolTable& t = e.on->sym;
  vccpa::clear_name_area(t);
  t.symbol_staging.set_name(std::string("$") + (name + 1) + "0000");
  vccpa::insert_symbol(t, e.on->diag);
  vccpa::symbol_entry* parameter = t.new_symbol;
  parameter->sy_value_type = ps::class_char;
  parameter->sy_struct_flags = vccpa::struct_flag::argument;
  vccpa::clear_name_area(t);
  t.symbol_staging.set_name(name);
  vccpa::insert_symbol(t, e.on->diag);
  vccpa::symbol_entry& f = *t.new_symbol;
  f.sy_kind = vccpa::kind::function;
  f.sy_value_type = f.sy_base_type = ps::class_int;
  f.sy_next_param = parameter;
  f.sy_param_count = 1;
}

// g is not declared: each use makes it an int function without parameters.
TEST(CallsAndCasts, ArgumentsAndCalls) {
  const Case cases[] = {
      // Without a prototype a char argument is promoted to an int (char_oper1_to_int, 8B00).
      {"a char argument without prototype goes as an int", "g(ch);",
       "4200 op \"_ch\" 4501 6801 8B00 4E02 op \"_g\" 4501 4A00 op \"2\" 4501 B9:AC02"},
      {"a char argument after an int goes as an int", "g(a, ch);",
       "4200 op \"_ch\" 4501 6801 8B00 4E02 op \"_a\" 4501 6802 4E02 op \"_g\" 4501 4A00 op \"4\" 4501 B9:AC02"},
      {"a char literal without prototype is passed as an int", "g(5);",
       "4200 op \"5\" 4501 6A02 4E02 op \"_g\" 4501 4A00 op \"2\" 4501 B9:AC02"},
      {"a constant cast to char without prototype goes as an int", "g((char)-3L);",
       "4200 op \"-3\" 4501 6A02 4E02 op \"_g\" 4501 4A00 op \"2\" 4501 B9:AC02"},
      {"a constant cast to unsigned char goes as an int of its cut value", "g((unsigned char)300);",
       "4200 op \"44\" 4501 6A02 4E02 op \"_g\" 4501 4A00 op \"2\" 4501 B9:AC02"},
      {"a literal that needs 32 bits stays long", "g(100000);",
       "4200 op \"100000\" 4501 6A03 4E03 op \"_g\" 4501 4A00 op \"4\" 4501 B9:AC02"},
      {"a pointer argument", "g(p);", "4200 op \"_p\" 4501 6802 4E02 op \"_g\" 4501 4A00 op \"2\" 4501 B9:AC02"},
      {"an address argument", "g(&a);",
       "4200 op \"_a\" 4501 6E02 op \"_a\" 4501 4E02 op \"_g\" 4501 4A00 op \"2\" 4501 B9:AC02"},
      {"no arguments", "g();", "4200 op \"_g\" 4501 4A00 op \"0\" 4501 B9:AC02"},
      {"the value used stays in __oper1", "x = g(a);",
       "4200 op \"_a\" 4501 6802 4E02 op \"_g\" 4501 4A00 op \"2\" 4501 4D02 op \"_g\" op \"_x\" 4501 4501 4601 7102 4501"},
      {"a parenthesised comma is one argument", "g((a, b));",
       "4200 op \"_b\" 4501 6802 4E02 op \"_g\" 4501 4A00 op \"2\" 4501 B9:AC02"},
      {"an argument that is a call", "g(h(a), b);",
       "4200 op \"_a\" 4501 6802 4E02 op \"_h\" 4501 4A00 op \"2\" 4501 4D02 op \"+0\" 4501 7102 "
       "op \"_b\" 4501 6802 4E02 op \"+0\" 4501 6802 4E02 op \"_g\" 4501 4A00 op \"4\" 4501 B9:AC02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NamedExpression e(c.text, names());
    check(c, e);
  }
  {
    SCOPED_TRACE("a char argument for a char parameter travels in register cell 1");
    NamedExpression e("h(ch);", names());
    declare_char_function(e, "_h");
    check({"", "", "4200 op \"_ch\" 4501 C111 op \"_h\" 4501 4A00 op \"0\" 4501 B9:AC02"}, e);
  }
  {
    SCOPED_TRACE("-ar: no argument travels in a cell");
    NamedExpression e("h(ch);", names());
    declare_char_function(e, "_h");
    e.on->opt.no_register_args_flag = true;
    check({"", "", "4200 op \"_ch\" 4501 6801 4E01 op \"_h\" 4501 4A00 op \"1\" 4501 B9:AC02"}, e);
  }
}

TEST(CallsAndCasts, CommaOperatorYieldsItsRightOperand) {
  const Case cases[] = {
      {"x = (a, b) assigns b", "x = (a, b);", "4200 op \"_b\" op \"_x\" 4501 4501 6802 4601 7102 4501"},
      {"the left operand still runs", "x = (a = 1, b);",
       "4200 op \"1\" op \"_a\" 4501 4501 4601 4501 7302 4601 4501 op \"_b\" op \"_x\" 4501 4501 6802 4601 7102 4501"},
      {"a comma statement", "a = 1, b = 2;",
       "4200 op \"1\" op \"_a\" 4501 4501 4601 4501 7302 4601 4501 op \"2\" op \"_b\" 4501 4501 4601 4501 7302 4601 4501"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NamedExpression e(c.text, names());
    check(c, e);
  }
}

TEST(CallsAndCasts, ReturnValues) {
  struct ReturnCase {
    Case c;
    std::uint8_t function_class;  // the function's return type class, 0 for void
  };
  const ReturnCase cases[] = {
      {{"an int variable", "return a;", "4200 op \"_a\" 4501 6802 4F02 5900 \"?BOF0\""}, ps::class_int},
      {{"a literal takes the function's type", "return 300;", "4200 op \"44\" 4501 6A01 4F01 5900 \"?BOF0\""},
       ps::class_char},
      {{"a floating literal in an int function", "return 2.5;", "4200 op \"2\" 4501 6A02 4F02 5900 \"?BOF0\""},
       ps::class_int},
      {{"a long literal in an int function", "return 100000;", "4200 op \"-31072\" 4501 6A02 4F02 5900 \"?BOF0\""},
       ps::class_int},
      {{"a char value in an int function is widened", "return ch;",
        "4200 op \"_ch\" 4501 6801 8B00 4F02 5900 \"?BOF0\""},
       ps::class_int},
      {{"a long value in an int function is cut", "return l;", "4200 op \"_l\" 4501 6803 8D00 4F02 5900 \"?BOF0\""},
       ps::class_int},
      {{"an int value in a long function is widened", "return a;",
        "4200 op \"_a\" 4501 6802 9500 4F03 5900 \"?BOF0\""},
       ps::class_long},
      {{"an int value in a char function is cut", "return a;", "4200 op \"_a\" 4501 6802 8300 4F01 5900 \"?BOF0\""},
       ps::class_char},
      {{"a long value in a char function is cut", "return l;", "4200 op \"_l\" 4501 6803 8500 4F01 5900 \"?BOF0\""},
       ps::class_char},
      {{"a pointer in an int function is refused", "return p;", "4200 op \"_p\" 4501 6807 4F07 5900 \"?BOF0\"",
        "t.c : Line #     1 : Function Return Value Size Mismatch\n"},
       ps::class_int},
      {{"no value in an int function", "return;", "4200 5900 \"?BOF0\"",
        "t.c : Line #     1 : Function Return Value Size Mismatch\n"},
       ps::class_int},
      {{"no value in a void function", "return;", "4200 5900 \"?BOF0\""}, 0},
      {{"a constant in a void function is refused", "return 5;", "4200 op \"5\" 4501 6A00 4F00 5900 \"?BOF0\"",
        "t.c : Line #     1 : Function Return Value Size Mismatch\n"},
       0},
  };
  for (const ReturnCase& r : cases) {
    SCOPED_TRACE(r.c.what);
    NamedExpression e(r.c.text, names());
    e.on->fn.ret_value_class = r.function_class;
    e.on->fn.returns_void = r.function_class == 0;
    check(r.c, e);
    EXPECT_TRUE(e.on->fn.last_was_return);
  }
}

// A long operand stays a long: its switch compares all 32 bits (the operand's address in __oper2).
TEST(CallsAndCasts, SwitchOperandGoesToOper2AsAnIntOrALong) {
  const Case cases[] = {
      {"a char is converted", "(ch) {", "4200 op \"_ch\" 4501 6901 8C00 BA00 BF00 5800 \"?PLC0\""},
      {"an int is loaded", "(a) {", "4200 op \"_a\" 4501 6902 BA00 BF00 5800 \"?PLC0\""},
      {"a long stays a long", "(l) {", "4200 op \"_l\" 4501 6903 BA00 BF00 5800 \"?PLC0\""},
      {"a literal", "(3) {", "4200 op \"3\" 4501 6B02 BA00 BF00 5800 \"?PLC0\""},
      {"a long literal stays a long", "(3L) {", "4200 op \"3\" 4501 6B03 BA00 BF00 5800 \"?PLC0\""},
      {"a value in __oper1 moves", "(g()) {",
       "4200 op \"_g\" 4501 4A00 op \"0\" 4501 4D02 op \"_g\" 4501 7502 BA00 BF00 5800 \"?PLC0\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NamedExpression e(c.text, names());
    e.on->stmt.condition_flag = true;
    e.on->stmt.statement_context = 0x20;
    check(c, e);
    EXPECT_TRUE(e.on->stmt.switch_operand_done);
  }
}

TEST(CallsAndCasts, Casts) {
  const Case cases[] = {
      {"(int) of a char converts", "x = (int)ch;",
       "4200 op \"_ch\" 4501 6801 8B00 BA00 op \"_ch\" op \"_x\" 4501 4501 4601 7102 4501"},
      {"(char) of an int converts", "ch = (char)a;",
       "4200 op \"_a\" 4501 6802 8300 BA00 op \"_a\" op \"_ch\" 4501 4501 4601 7101 4501"},
      {"(long) of a literal writes nothing", "l = (long)5;", "4200 op \"5\" op \"_l\" 4501 4501 4601 4501 7303 4601 4501"},
      {"(char) of a literal reduces its value", "x = (char)300;",
       "4200 op \"44\" op \"_x\" 4501 4501 4601 4501 7302 4601 4501"},
      {"a char cast sign-extends", "x = (char)200;", "4200 op \"-56\" op \"_x\" 4501 4501 4601 4501 7302 4601 4501"},
      {"an unsigned char cast does not", "x = (unsigned char)200;",
       "4200 op \"200\" op \"_x\" 4501 4501 4601 4501 7302 4601 4501"},
      {"a signed cast of an unsigned literal divides signed", "x = (int)0xFFFE / a;",
       "4200 op \"_a\" op \"65534\" 4502 6902 4601 6A02 4601 4502 4601 4501 0E02 op \"65534\" op \"_x\" 4501 4501 4601 7102 "
       "4501"},
      {"an unsigned cast of a signed literal divides unsigned", "x = (unsigned)-2 / a;",
       "4200 op \"_a\" op \"65534\" 4502 6902 4601 6A02 4601 4502 4601 4501 1102 op \"65534\" op \"_x\" 4501 4501 4601 7102 "
       "4501"},
      {"a signed char cast sign-extends as a char cast does", "x = (signed char)200;",
       "4200 op \"-56\" op \"_x\" 4501 4501 4601 4501 7302 4601 4501"},
      {"(signed char) of an int converts", "ch = (signed char)a;",
       "4200 op \"_a\" 4501 6802 8300 BA00 op \"_a\" op \"_ch\" 4501 4501 4601 7101 4501"},
      {"(signed) alone is an int", "x = (signed)ch;",
       "4200 op \"_ch\" 4501 6801 8B00 BA00 op \"_ch\" op \"_x\" 4501 4501 4601 7102 4501"},
      {"a pointer to signed char", "p = (signed char *)ip;", "4200 op \"_ip\" op \"_p\" 4501 4501 6807 4601 7102 4501"},
      {"(int) of a floating literal truncates", "x = (int)2.75;",
       "4200 op \"2\" op \"_x\" 4501 4501 4601 4501 7302 4601 4501"},
      {"(int) of a value in __oper1 keeps it there", "x = (int)g();",
       "4200 op \"_g\" 4501 4A00 op \"0\" 4501 4D02 op \"_g\" 4501 op \"_g\" op \"_x\" 4501 4501 4601 7102 4501"},
      {"a pointer cast only retypes", "p = (char *)ip;", "4200 op \"_ip\" op \"_p\" 4501 4501 6807 4601 7102 4501"},
      // const and volatile before the type, after it or after a star qualify only.
      {"volatile before the type", "p = (volatile char *)ip;",
       "4200 op \"_ip\" op \"_p\" 4501 4501 6807 4601 7102 4501"},
      {"const and volatile after the type and the star", "p = (char const * volatile)ip;",
       "4200 op \"_ip\" op \"_p\" 4501 4501 6807 4601 7102 4501"},
      {"volatile before the type of an arithmetic cast", "x = (const volatile int)ch;",
       "4200 op \"_ch\" 4501 6801 8B00 BA00 op \"_ch\" op \"_x\" 4501 4501 4601 7102 4501"},
      {"a literal cast to a pointer", "p = (char *)0;", "4200 op \"0\" op \"_p\" 4501 4501 4601 4501 7302 4601 4501"},
      // A constant address cast back to an integer is a number: adding to it adds, unscaled.
      {"a constant address cast to an int", "x = (int)(int *)100 + 1;",
       "4200 op \"101\" op \"_x\" 4501 4501 4601 4501 7302 4601 4501"},
      {"a constant address cast to a long", "l = (long)(int *)0 + 1;",
       "4200 op \"1\" op \"_l\" 4501 4501 4601 4501 7303 4601 4501"},
      {"a cast without a conversion row still loads the value", "x = (int)bp;",
       "4200 op \"_bp\" 4501 6807 op \"_bp\" op \"_x\" 4501 4501 4601 7102 4501"},
      {"a banked pointer cannot become a long", "l = (long)bp;",
       "4200 op \"_bp\" op \"_l\" 4501 4501 4601 7103 4501",
       "t.c : Line #     1 : Can't Cast a 3 Byte Pointer\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NamedExpression e(c.text, names());
    check(c, e);
  }
}

// The words of a type name after its type keyword, and qualifiers after a '*', mean what they
// mean in the usual order: each cast and sizeof writes the records of the usual order.
TEST(CallsAndCasts, TypeNameWordsAfterTheTypeKeyword) {
  const std::pair<const char*, const char*> cases[] = {
      {"p = (char const *)ip;", "p = (const char *)ip;"},
      {"ip = (int const *)p;", "ip = (const int *)p;"},
      {"p = (char * const)ip;", "p = (char *)ip;"},
      {"p = (char const * volatile)ip;", "p = (char *)ip;"},
      {"x = sizeof(long unsigned);", "x = sizeof(unsigned long);"},
      {"x = sizeof(unsigned const char);", "x = sizeof(unsigned char);"},
      {"x = sizeof(short unsigned int);", "x = sizeof(unsigned short);"},
      {"x = (unsigned const char)200;", "x = (unsigned char)200;"},
      {"x = (char unsigned)200;", "x = (unsigned char)200;"},
      {"ch = (unsigned const char)a;", "ch = (unsigned char)a;"},
      {"x = (int volatile)ch;", "x = (int)ch;"},
      {"x = (volatile int)ch;", "x = (int)ch;"},
      {"l = (long int)x;", "l = (long)x;"},
      {"l = (long unsigned int)x;", "l = (unsigned long)x;"},
      {"l = (int long)x;", "l = (long)x;"},
      {"x = (int signed)ch;", "x = (int)ch;"},
  };
  for (const auto& [after, before] : cases) {
    SCOPED_TRACE(after);
    NamedExpression a(after, names());
    NamedExpression b(before, names());
    const std::string records = a.run();
    EXPECT_EQ(records, b.run());
    EXPECT_EQ(a.on.out, "");
    EXPECT_EQ(b.on.out, "");
  }
  // Two type keywords that do not make one type stay refused.
  for (const char* text : {"x = (char int)a;", "x = (int int)a;", "l = (long char)a;", "x = sizeof(short long);"}) {
    SCOPED_TRACE(text);
    NamedExpression e(text, names());
    e.run();
    EXPECT_NE(e.on.out.find("Missing Right Parenthesis"), std::string::npos) << e.on.out;
  }
}

// A compound assignment to the value of a call or an assignment has no object to write.
TEST(CallsAndCasts, CompoundAssignmentRefusesATargetThatCallsOrAssigns) {
  for (const char* text : {"(a = b) += 1;", "g() -= 2;", "(x = g()) *= 2;"}) {
    SCOPED_TRACE(text);
    NamedExpression e(text, names());
    EXPECT_EQ(e.run(), "4200");
    EXPECT_EQ(e.on.out, "t.c : Line #     1 : Illegal Assignment\n");
  }
}

// An element or an object through a pointer whose address calls or assigns: the address is
// taken once (one call), kept in a temporary, and read through twice.
TEST(CallsAndCasts, CompoundAssignmentTakesTheAddressOfATargetThatCallsOnce) {
  for (const char* text : {"p[g()] += 1;", "ip[a = 2] |= 4;", "*(ip + g()) -= x;", "x = p[g()] <<= 2;"}) {
    SCOPED_TRACE(text);
    NamedExpression e(text, names());
    const std::string records = e.run();
    EXPECT_EQ(e.on.out, "");
    EXPECT_EQ(operand_balance(records), 0);
    std::size_t calls = 0;
    for (std::size_t at = records.find(" 4A00"); at != std::string::npos; at = records.find(" 4A00", at + 1)) ++calls;
    EXPECT_EQ(calls, std::string(text).find("g()") != std::string::npos ? 1U : 0U);
    // The address goes into the temporary at +0 (one store), which is then read twice.
    std::size_t uses = 0;
    for (std::size_t at = records.find("op \"+0\""); at != std::string::npos; at = records.find("op \"+0\"", at + 1)) {
      ++uses;
    }
    EXPECT_GE(uses, 3U) << records;
  }
}

// A whole file through vccpa: its messages and its record listing.
struct FileRun {
  std::string out;
  int exit_code = 0;
  std::string listing;
};

FileRun compile(const std::string& source, const std::vector<std::string>& options = {}) {
  testkit::ScratchDir dir;
  dir.write("t.m", ".filename t.c\n" + source);
  testkit::RunOptions o;
  o.cwd = dir.path();
  FileRun r;
  std::vector<std::string> args = options;
  args.emplace_back("t.m");
  const testkit::RunResult run = testkit::run(testkit::program("vccpa"), args, o);
  r.out = run.out;
  r.exit_code = run.exit_code;
  if (dir.exists("t.par")) r.listing = testkit::run(testkit::program("pardump"), {"t.par"}, o).out;
  return r;
}

TEST(CallsAndCasts, ArgumentCountsAgainstPrototypes) {
  const struct {
    const char* what;
    const char* source;
    const char* out;
  } cases[] = {
      {"too few arguments", "int g(int, int);\nmain()\n{\n  g(1);\n}\n",
       "t.c : Line #     4 : Incorrect # of Function Arguments\nt.c : Errors : 1  Warnings : 0\n"},
      {"too many arguments", "int g(int);\nmain()\n{\n  g(1, 2);\n}\n",
       "t.c : Line #     4 : Incorrect # of Function Arguments\nt.c : Errors : 1  Warnings : 0\n"},
      {"a list ending in ... takes its fixed parameters and more", "int pf(char *, ...);\nmain()\n{\n  pf(\"x\");\n  pf(\"x\", 1, 2);\n}\n",
       ""},
      {"but not fewer", "int pf(char *, int, ...);\nmain()\n{\n  pf(\"x\");\n}\n",
       "t.c : Line #     4 : Incorrect # of Function Arguments\nt.c : Errors : 1  Warnings : 0\n"},
      {"a (void) list takes no arguments", "int v(void)\n{\n}\nmain()\n{\n  v(1);\n}\n",
       "t.c : Line #     6 : Function Declared as 'void' Argument List\nt.c : Errors : 1  Warnings : 0\n"},
      {"a pointer where an int is expected", "int g(int);\nchar *s;\nmain()\n{\n  g(s);\n}\n",
       "t.c : Line #     5 : Function Argument #1 Indirection Mismatch\nt.c : Errors : 1  Warnings : 0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const FileRun r = compile(c.source);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.exit_code, c.out[0] == 0 ? 0 : 1);
  }
}

// The texts of the operand records that stand `distance` lines before each line that begins
// with one of the marks, in order.
std::string operand_texts_before(const std::string& listing, const std::vector<std::string>& marks, std::size_t distance) {
  std::vector<std::string> lines;
  std::string texts;
  std::size_t at = 0;
  for (std::size_t end; (end = listing.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.push_back(listing.substr(at, end - at));
    const std::string& line = lines.back();
    bool marked = false;
    for (const std::string& m : marks) marked = marked || line.rfind(m, 0) == 0;
    if (!marked || lines.size() <= distance) continue;
    const std::string& before = lines[lines.size() - 1 - distance];
    if (before.rfind("operand \"", 0) != 0) continue;
    const std::size_t q = before.find('"', 9);
    texts += (texts.empty() ? "" : " ") + before.substr(9, q - 9);
  }
  return texts;
}

// The literal texts stored into _x, in order.
std::string stored_sizes(const std::string& listing) { return operand_texts_before(listing, {"operand \"_x\""}, 1); }

// The texts of the literal arguments, in order: the operand record before each load of an
// immediate argument.
std::string argument_literals(const std::string& listing) {
  return operand_texts_before(listing, {"ld_reg_funct_arg_immed", "ld_oper1_immed"}, 2);
}

// A literal passed to an integer parameter takes the parameter's type and value, cut to its
// width (a long literal above 7FFFFFFFh for a char parameter is its low byte).
TEST(CallsAndCasts, LiteralArgumentsTakeTheParametersWidth) {
  const FileRun r = compile(
      "int c(char v);\nint i(int v);\nint l(long v);\n"
      "main()\n{\n  c(0x84DCC80F);\n  c(~0x83395465);\n  c(300);\n  i(0x18000);\n  i(0xFFFF);\n"
      "  l(-1);\n}\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(argument_literals(r.listing), "15 -102 44 -32768 -1 -1") << r.listing;
}

// sizeof counts the dimensions left to index, takes an array parameter as the pointer it is,
// and the object a structure pointer points to as the structure. A choice between arrays (or
// rows) is the address of the one chosen: a pointer's size, not the array's.
TEST(CallsAndCasts, SizeofOfElementsRowsParametersAndStructures) {
  const FileRun r = compile(
      "struct s { int a; long b; char c; };\nstruct s sv, *sp, sa[3];\nlong la[5];\nint m[3][4];\nchar *pa[4];\n"
      "int x;\n"
      "int f(q, r)\nint q[10];\nint r[3][4];\n{\n  x = sizeof(q);\n  x = sizeof(q[0]);\n  x = sizeof(r);\n"
      "  x = sizeof(r[1]);\n  return 0;\n}\n"
      "main()\n{\n  x = sizeof(*sp);\n  x = sizeof(sp);\n  x = sizeof(sp->b);\n  x = sizeof(la);\n  x = sizeof(la[0]);\n"
      "  x = sizeof(m);\n  x = sizeof(m[1]);\n  x = sizeof(m[1][2]);\n  x = sizeof(pa);\n  x = sizeof(pa[1]);\n"
      "  x = sizeof(*pa[1]);\n  x = sizeof(sa);\n  x = sizeof(sa[1]);\n  x = sizeof(x ? la : la);\n"
      "  x = sizeof(x ? m : m);\n  x = sizeof(x ? m[1] : m[2]);\n  x = sizeof(*(x ? m : m));\n  x = sizeof(x ? pa : pa);\n"
      "  x = sizeof(x ? sa : sa);\n}\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(stored_sizes(r.listing), "2 2 2 8 7 2 4 20 4 24 8 2 8 2 1 21 7 2 2 2 8 2 2") << r.listing;
}

// sizeof of a type name. A pointer type to a structure is a pointer's size, the tag defined
// or not. const and volatile, before the type, after it, after a star or after a structure's
// tag, qualify only (after a '*' as before).
TEST(CallsAndCasts, SizeofOfTypeNames) {
  struct SizeCase {
    const char* what;
    const char* source;
    const char* sizes;
  };
  const SizeCase cases[] = {
      {"a structure pointer type",
       "struct s { int a; long b; char c; };\nint x;\n"
       "main()\n{\n  x = sizeof(struct s *);\n  x = sizeof(struct s) + sizeof(struct s **);\n"
       "  x = sizeof( struct s*);\n  x = sizeof(struct elsewhere *);\n}\n",
       "2 9 2 2"},
      {"a qualified type",
       "int x;\nmain()\n{\n  x = sizeof(volatile int);\n  x = sizeof(long const);\n"
       "  x = sizeof(const volatile char);\n  x = sizeof(char const * volatile);\n}\n",
       "2 4 1 2"},
      {"a structure type qualified after its tag",
       "struct s { int a; long b; char c; };\nint x;\n"
       "main()\n{\n  x = sizeof(struct s const);\n  x = sizeof(struct s volatile) + 1;\n"
       "  x = sizeof( struct s  const volatile );\n  x = sizeof(struct s const *);\n}\n",
       "7 8 7 2"},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const FileRun r = compile(c.source);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(stored_sizes(r.listing), c.sizes) << r.listing;
  }
}

// The listing's operand records cut to their text and kind byte, the byte that carries the
// unsigned mark (sy_kind 0x04) a conversion's sign is read from.
std::string with_kinds(const std::string& listing) {
  std::string out;
  std::size_t at = 0;
  for (std::size_t end; (end = listing.find('\n', at)) != std::string::npos; at = end + 1) {
    std::string line = listing.substr(at, end - at);
    if (line.rfind("operand \"", 0) == 0) {
      const std::size_t q = line.find('"', 9);
      const std::string kind = line.compare(q + 1, 9, " sy_kind=") == 0 ? line.substr(q + 1, 13) : "";
      line = line.substr(0, q + 1) + kind;
    }
    out += line + "\n";
  }
  return out;
}

// A conversion reads the sign of the operand record in front of it: a cast's and an
// assignment's value keeps its own sign there; only the result takes the target's.
TEST(CallsAndCasts, CastsAndAssignmentsWidenByTheValuesOwnSign) {
  const std::string declarations = "unsigned char uc;\nchar ch;\nint x;\nunsigned u;\nunsigned long ul;\nlong l;\n";
  const struct {
    const char* what;
    const char* statement;
    const char* records;
  } cases[] = {
      {"(int) of an unsigned char zero-extends", "x = (int)uc;",
       "operand \"_uc\" sy_kind=0x04\ndec_operand_number mod=0x01\nld_oper1 mod=0x01\nchar_oper1_to_int\n"
       "reset_optimizer_operation\noperand \"_uc\"\noperand \"_x\"\n"},
      {"(unsigned) of a signed char sign-extends", "u = (unsigned)ch;",
       "operand \"_ch\"\ndec_operand_number mod=0x01\nld_oper1 mod=0x01\nchar_oper1_to_int\n"
       "reset_optimizer_operation\noperand \"_ch\" sy_kind=0x04\noperand \"_u\" sy_kind=0x04\n"},
      {"(long) of an (unsigned) int zero-extends", "l = (long)(unsigned)x;",
       "operand \"_x\"\ndec_operand_number mod=0x01\nld_oper1 mod=0x02\noperand \"_x\" sy_kind=0x04\n"
       "dec_operand_number mod=0x01\nint_oper1_to_long\n"},
      {"a signed char stored into an unsigned int", "u = ch;",
       "operand \"_ch\"\noperand \"_u\" sy_kind=0x04\ndec_operand_number mod=0x01\ndec_operand_number mod=0x01\n"
       "ld_oper1 mod=0x01\nchar_oper1_to_int\n"},
      {"an int stored into an unsigned long", "ul = x;",
       "operand \"_x\"\noperand \"_ul\" sy_kind=0x04\ndec_operand_number mod=0x01\ndec_operand_number mod=0x01\n"
       "ld_oper1 mod=0x02\nint_oper1_to_long\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const FileRun r = compile(declarations + "main()\n{\n  " + c.statement + "\n}\n");
    EXPECT_EQ(r.out, "");
    EXPECT_NE(with_kinds(r.listing).find(c.records), std::string::npos) << with_kinds(r.listing);
  }
}

// An array not yet indexed and a string literal are addresses: an arithmetic cast loads the
// address (ld_oper1_addr) and converts that, never the first element.
TEST(CallsAndCasts, ArithmeticCastOfAnArrayOrAStringConvertsItsAddress) {
  const std::string declarations = "char buf[4];\nint words[3];\nint x;\nlong l;\n";
  const struct {
    const char* what;
    const char* statement;
    const char* records;
  } cases[] = {
      {"(int) of a char array", "x = (int)buf;",
       "operand \"_buf\" sy_kind=0x01\ndec_operand_number mod=0x01\nld_oper1_addr mod=0x07\n"
       "reset_optimizer_operation\noperand \"_buf\"\noperand \"_x\"\n"},
      {"(long) of an int array", "l = (long)words;",
       "operand \"_words\" sy_kind=0x01\ndec_operand_number mod=0x01\nld_oper1_addr mod=0x07\nint_oper1_to_long\n"
       "reset_optimizer_operation\noperand \"_words\"\noperand \"_l\"\n"},
      {"(char) of a char array keeps the low byte of the address", "x = (char)buf;",
       "operand \"_buf\" sy_kind=0x01\ndec_operand_number mod=0x01\nld_oper1_addr mod=0x07\nint_oper1_to_char\n"},
      {"(int) of a string literal", "x = (int)\"s\";",
       "operand \"?PLC0\" sy_kind=0x01\ndec_operand_number mod=0x01\nld_oper1_addr mod=0x07\n"
       "reset_optimizer_operation\noperand \"?PLC0\"\noperand \"_x\"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const FileRun r = compile(declarations + "main()\n{\n  " + c.statement + "\n}\n");
    EXPECT_EQ(r.out, "");
    EXPECT_NE(with_kinds(r.listing).find(c.records), std::string::npos) << with_kinds(r.listing);
  }
}

// A value cast to a structure pointer points to that structure: it compares with a structure
// pointer without a message, and its operand record no longer names the old target's type.
TEST(CallsAndCasts, CastToAStructurePointerComparesWithAStructurePointer) {
  const std::string declarations = "struct rec { int id; char name[6]; };\nstruct rec ra[3];\nint i;\nchar *cp;\n";
  for (const char* condition : {"(struct rec *)cp == pp", "pp != (struct rec *)i", "(struct rec *)i < &ra[2]"}) {
    SCOPED_TRACE(condition);
    const FileRun r = compile(declarations + "main()\n{\n  struct rec *pp;\n  pp = ra;\n  if (" + condition +
                              ") i = 1;\n}\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.exit_code, 0);
  }
  const FileRun r = compile(declarations + "main()\n{\n  struct rec *pp;\n  pp = (struct rec *)cp;\n}\n");
  EXPECT_NE(r.listing.find("operand \"_cp\" sy_kind=0x40 sy_value_type=0x02 sy_struct_flags=0x28"), std::string::npos)
      << r.listing;
}

// Under -b a structure pointer has three bytes: cast to a char pointer its whole value is loaded
// (ld_oper1 type 10) and kept in a three-byte temporary (st_oper1 type 10) before the
// subtraction reads it.
TEST(CallsAndCasts, ThreeBytePointerCastKeepsItsValue) {
  const FileRun r = compile("struct s { int a; };\nint x;\nmain()\n{\n  struct s *p, *q;\n  p = q = 0;\n"
                            "  x = (char *)q - (char *)p;\n}\n",
                            {"-b"});
  EXPECT_EQ(r.out, "");
  const std::string listing = with_kinds(r.listing);
  for (const char* object : {"\"-6\"", "\"-3\""}) {
    SCOPED_TRACE(object);
    EXPECT_NE(listing.find(std::string("operand ") + object + " sy_kind=0x50\ndec_operand_number mod=0x01\nld_oper1 mod=0x0a\n"),
              std::string::npos)
        << listing;
  }
  EXPECT_NE(listing.find("operand \"+0\" sy_kind=0x70\ndec_operand_number mod=0x01\nst_oper1 mod=0x0a\n"), std::string::npos);
  EXPECT_NE(listing.find("operand \"+3\" sy_kind=0x70\ndec_operand_number mod=0x01\nst_oper1 mod=0x0a\n"), std::string::npos);
}

// Under -b a three-byte pointer argument takes the register row the called function gives
// such a parameter: a char argument after it then travels on the stack, where the function
// looks for it, not in the accumulator.
TEST(CallsAndCasts, CharAfterAThreeBytePointerArgumentGoesOnTheStack) {
  const FileRun r = compile("struct c { char log[8]; };\nstruct c cr;\nvoid put(struct c *p, char ch);\n"
                            "main()\n{\n  put(&cr, 'y');\n}\n",
                            {"-b"});
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.listing.find("ld_reg_funct_arg_immed"), std::string::npos) << r.listing;
  EXPECT_NE(r.listing.find("ld_oper1_immed mod=0x01\nfunction_argument mod=0x01\n"), std::string::npos) << r.listing;
}

// Under -b code is banked: a function declared by a prototype and defined later is called
// through the bank switch (its operand banked, sy_place_flags 0x10), as one defined earlier is;
// under the default model it stays a plain call.
TEST(CallsAndCasts, PrototypeBeforeABankedDefinitionIsCalledBanked) {
  const std::string source = "int f(int x);\nmain()\n{\n  f(1);\n}\n";
  const std::string banked_call =
      "operand \"_f\" sy_kind=0x08 sy_value_type=0x02 sy_base_type=0x02 sy_qual_flags=0x10 sy_place_flags=0x10 "
      "opnd_state=0x80\n";
  const FileRun b = compile(source, {"-b"});
  EXPECT_EQ(b.out, "");
  EXPECT_NE(b.listing.find(banked_call), std::string::npos) << b.listing;
  const FileRun plain = compile(source);
  EXPECT_EQ(plain.out, "");
  EXPECT_EQ(plain.listing.find(banked_call), std::string::npos) << plain.listing;
  EXPECT_NE(plain.listing.find("operand \"_f\" sy_kind=0x08"), std::string::npos) << plain.listing;
}

// A function called before any declaration of it is placed as a declared one is: in a bank
// where code is banked by default (-mc, -ml, -b), so the call goes through the bank switch.
TEST(CallsAndCasts, UndeclaredFunctionIsCalledBankedWhereCodeIsBanked) {
  const std::string source = "main()\n{\n  g(1);\n}\n";
  const std::string banked_call = "operand \"_g\" sy_kind=0x08 sy_value_type=0x02 sy_base_type=0x02 sy_qual_flags=0x10 "
                                  "sy_place_flags=0x10 ";
  for (const char* model : {"-mc", "-ml", "-b"}) {
    SCOPED_TRACE(model);
    const FileRun r = compile(source, {model});
    EXPECT_NE(r.listing.find(banked_call), std::string::npos) << r.listing;
  }
  for (const char* model : {"", "-md"}) {
    SCOPED_TRACE(model);
    const FileRun r = *model == 0 ? compile(source) : compile(source, {model});
    EXPECT_EQ(r.listing.find(banked_call), std::string::npos) << r.listing;
    EXPECT_NE(r.listing.find("operand \"_g\" sy_kind=0x08"), std::string::npos) << r.listing;
  }
}

// An initial value that begins with sizeof is translated by the expression parser; the element
// ends at its ','.
TEST(CallsAndCasts, SizeofInInitialValues) {
  const FileRun r = compile("int t[] = { sizeof(int), sizeof(long) * 2, 7 };\nchar s = sizeof(t);\n");
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.listing.find("define_init_storage mod=0x02 \"_t\" \"2\"\n"
                           "define_init_storage mod=0x02 \"\" \"8\"\n"
                           "define_init_storage mod=0x02 \"\" \"7\"\n"
                           "define_init_storage mod=0x01 \"_s\" \"6\"\n"),
            std::string::npos)
      << r.listing;
}

}  // namespace
