// Pointers to functions through vccpa: the prototypes of pointer parameters, members and
// initialized tables, prototypes with pointer parameters, and the values and calls of pointers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

// A call through a parameter or a member converts its arguments as the pointer's own
// parameter list says, and counts them against it.
TEST(FunctionPointers, ParametersAndMembersKeepTheirPrototypes) {
  const Listed l = listed_run(
      "int call_i(int (*f)(int, int), char z)\n{\n  return f(z, z);\n}\n"
      "struct dev { long (*twice)(long); } d;\nint v;\n"
      "main()\n{\n  d.twice(v);\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper1 mod=0x01", "char_oper1_to_int", "function_argument mod=0x02",
                                             "ld_oper1 mod=0x01", "char_oper1_to_int", "function_argument mod=0x02",
                                             "indirect_funct_call", "operand \"4\"",
                                             // d.twice(v): the int widened to the long parameter
                                             "operand \"_v\"", "ld_oper1 mod=0x02", "int_oper1_to_long",
                                             "function_argument mod=0x03", "indirect_funct_call", "operand \"4\""}));
  const struct {
    const char* what;
    const char* call;
    const char* out;
  } counts[] = {
      {"too few through a parameter", "f(1);", " : Line #     4 : Incorrect # of Function Arguments\n"},
      {"too many through a member", "d.twice(1, 2);", " : Line #     4 : Incorrect # of Function Arguments\n"},
      {"the right number", "f(1, 2); d.twice(1);", ""},
  };
  for (const auto& c : counts) {
    SCOPED_TRACE(c.what);
    const Listed r = listed_run(std::string("struct dev { long (*twice)(long); } d;\nint g(int (*f)(int, int))\n{\n  ") +
                                c.call + "\n  return 0;\n}\n");
    EXPECT_EQ(r.out, std::string(c.out) + (c.out[0] != '\0' ? " : Errors : 1  Warnings : 0\n" : ""));
  }
}

// The parameter list of an initialized table is read from the declaration, not from whatever
// text later stands where it stood.
TEST(FunctionPointers, AnInitializedTableKeepsItsPrototype) {
  const Listed l = listed_run(
      "long mul(long a, long b)\n{\n  return a * b;\n}\nlong (*ops[1])(long, long) = { mul };\nint after = 7;\n"
      "main()\n{\n  int x;\n  x = 300;\n  ops[0](x, x);\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper1 mod=0x02", "int_oper1_to_long", "function_argument mod=0x03",
                                             "ld_oper1 mod=0x02", "int_oper1_to_long", "function_argument mod=0x03",
                                             "indirect_funct_call", "operand \"8\""}));
}

// A pointer to function pointers, or a table of them, moved by an integer still points to
// function pointers: the one it reaches is called through, as "gp[1]" is, never called as a
// function at the address of a temporary.
TEST(FunctionPointers, APointerToFunctionPointersMovedByAnIntegerIsCalledThrough) {
  const std::string head =
      "int add(int a, int b)\n{\n  return a + b;\n}\nint (*table[2])(int, int) = { add, add };\n"
      "struct box { int (*f)(int, int); } bx;\nmain()\n{\n  int (**gp)(int, int) = table;\n";
  // (An element's address, "&table[1]", is a pointer to function pointers too: "*" reads the
  // element through it, whether the address is a constant or a sum; so is a function pointer
  // member's.)
  const struct {
    const char* call;
    const char* address;
  } calls[] = {
      {"  (*(gp + 1))(2, 2);\n", "oper_add mod=0x02"},
      {"  (*(1 + gp))(2, 2);\n", "oper_add mod=0x02"},
      {"  (*(table + 1))(2, 2);\n", "oper_add mod=0x02"},
      {"  (**(gp + 1))(2, 2);\n", "oper_add mod=0x02"},
      {"  (*(&table[1]))(2, 2);\n", "operand \"_table+2\""},
      {"  (*(&table[0] + 1))(2, 2);\n", "oper_add mod=0x02"},
      {"  (*(&bx.f))(2, 2);\n", "operand \"_bx+0\""},
  };
  for (const auto& c : calls) {
    SCOPED_TRACE(c.call);
    const Listed l = listed_run(head + c.call + "}\n");
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, {c.address, "ld_oper1_ind mod=0x07", "function_argument mod=0x02",
                                               "function_argument mod=0x02", "indirect_funct_call"}))
        << l.listing;
    EXPECT_EQ(l.listing.find("\nfunction_call"), std::string::npos) << l.listing;
  }
}

// A parameter that points to a function with its own list ends neither the prototype nor the
// definition's list.
TEST(FunctionPointers, APrototypeGoesOnAfterAPointerParameterWithAList) {
  const std::string head = "int apply(int (*fn)(int, int), long a, char b);\nint sub(int a, int b)\n{\n  return a - b;\n}\n";
  const Listed l = listed_run(head + "main()\n{\n  apply(sub, 9, 2);\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  // 2 as a char, 9 as a long, sub as an address: 7 bytes of arguments.
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"2\"", "ld_oper1_immed mod=0x01", "function_argument mod=0x01",
                                             "operand \"9\"",
                                             "ld_oper1_immed mod=0x03", "function_argument mod=0x03", "operand \"_sub\"",
                                             "ld_oper1_immed mod=0x02", "function_argument mod=0x02",
                                             "function_call", "operand \"7\""}));
  const Listed few = listed_run(head + "main()\n{\n  apply(sub);\n}\n");
  EXPECT_EQ(few.out, " : Line #     8 : Incorrect # of Function Arguments\n : Errors : 1  Warnings : 0\n");
}

// 0 for a parameter that points to a function is the null pointer, passed as an address;
// any other number is still refused.
TEST(FunctionPointers, ZeroIsANullFunctionPointerArgument) {
  const std::string head = "int app(int (*f)(int), int v)\n{\n  return f != 0 ? f(v) : v;\n}\n";
  const Listed l = listed_run(head + "main()\n{\n  app(0, 3);\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"0\"", "ld_oper1_immed mod=0x02", "function_argument mod=0x02",
                                             "operand \"_app\"", "function_call", "operand \"4\""}));
  const Listed five = listed_run(head + "main()\n{\n  app(5, 3);\n}\n");
  EXPECT_EQ(five.out,
            " : Line #     7 : Function Argument #1 Type Mismatch\n"
            " : Line #     7 : Function Argument #1 Indirection Mismatch\n : Errors : 2  Warnings : 0\n");
}

// The levels of the pointer a function returns stay with a pointer to it: the call's value is
// a pointer (type 7), followed by "*".
TEST(FunctionPointers, APointerToAFunctionReturningAPointer) {
  const Listed l = listed_run(
      "char *skip(char *s)\n{\n  return s + 1;\n}\nchar buf[4];\nchar c;\n"
      "main()\n{\n  char *(*f)(char *);\n  char *r;\n  f = skip;\n  r = f(buf);\n  c = *f(buf);\n  r = (*f)(r);\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_skip\"", "ld_oper1_addr mod=0x07", "st_oper1 mod=0x02",
                                             // r = f(buf)
                                             "indirect_funct_call", "function_return mod=0x07", "st_oper1 mod=0x02",
                                             // c = *f(buf)
                                             "indirect_funct_call", "function_return mod=0x07", "ld_oper1_ind mod=0x01",
                                             "st_oper1 mod=0x01",
                                             // r = (*f)(r)
                                             "indirect_funct_call", "function_return mod=0x07", "st_oper1 mod=0x02"}));
}

// A local pointer to a function with a parameter list takes its initializer as an assignment.
TEST(FunctionPointers, ALocalPointerWithAParameterListIsInitialized) {
  const std::string head = "int sub(int a, int b)\n{\n  return a - b;\n}\nint x;\n";
  const Listed l = listed_run(head + "main()\n{\n  int (*p)(int, int) = sub, n = 2;\n  x = p(n, 1);\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_sub\"", "operand \"-2\"", "ld_oper1_addr mod=0x07",
                                             "st_oper1 mod=0x02", "operand \"2\"", "operand \"-4\"", "st_immed mod=0x02",
                                             "indirect_funct_call", "operand \"4\""}));
  // Its value is checked as an assignment's, at the declaration's line.
  const Listed bad = listed_run(head + "main()\n{\n  int (*p)(int, int) = x;\n  p(1, 2);\n}\n");
  EXPECT_EQ(bad.out, " : Line #     8 : Operands Have Different Levels of Indirection\n : Errors : 1  Warnings : 0\n");
}

// A member that points to a function returning nothing takes a function returning nothing.
TEST(FunctionPointers, AVoidFunctionIsStoredInAMember) {
  const std::string head = "char last;\nvoid put(char c)\n{\n  last = c;\n}\nstruct ops { void (*run)(char); } o;\n";
  const Listed l = listed_run(head + "main()\n{\n  o.run = put;\n  o.run(65);\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_put\"", "ld_oper1_addr mod=0x07", "st_oper1_oper2_ind mod=0x02",
                                             "operand \"65\"", "ld_reg_funct_arg_immed mod=0x11",
                                             "indirect_funct_call"}));
  const Listed other = listed_run(head + "int get()\n{\n  return 1;\n}\nmain()\n{\n  o.run = get;\n}\n");
  EXPECT_EQ(other.out, " : Line #    13 : Operands of '=' Point to Different Sizes\n : Errors : 1  Warnings : 0\n");
}

// A function compared with a pointer, or chosen by "?:", is its address (ld_..._addr), not the
// first bytes of its code.
TEST(FunctionPointers, AFunctionNamedAsAValueIsItsAddress) {
  const std::string head =
      "int sq(int v)\n{\n  return v;\n}\nint neg(int v)\n{\n  return -v;\n}\nint (*fp)(int);\nint c;\n";
  const Listed compared = listed_run(head + "main()\n{\n  c = fp != sq;\n  c = sq == fp;\n}\n");
  EXPECT_EQ(compared.exit_code, 0);
  EXPECT_EQ(compared.out, "");
  EXPECT_TRUE(has_lines_in_order(compared.listing, {"operand \"_sq\"", "operand \"_fp\"", "ld_oper2_addr mod=0x07",
                                                    "ld_oper1 mod=0x07", "oper_compare mod=0x02", "operand \"_fp\"",
                                                    "operand \"_sq\"", "ld_oper2 mod=0x07", "ld_oper1_addr mod=0x07",
                                                    "oper_compare mod=0x02"}));
  const Listed chosen = listed_run(head + "main()\n{\n  fp = c ? neg : sq;\n}\n");
  EXPECT_EQ(chosen.exit_code, 0);
  EXPECT_EQ(chosen.out, "");
  EXPECT_TRUE(has_lines_in_order(chosen.listing, {"operand \"_neg\"", "ld_oper1_addr mod=0x07", "jump \"?TER1\"",
                                                  "operand \"_sq\"", "ld_oper1_addr mod=0x07", "label \"?EOI1\"",
                                                  "operand \"_fp\"", "st_oper1 mod=0x02"}));
}

// 0 initializes a pointer to function at file level as the null pointer; another number is no
// function.
TEST(FunctionPointers, ZeroInitializesAPointerAtFileLevel) {
  const Listed l = listed_run("int (*fp)() = 0;\nstatic long (*hp)(long) = (0);\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"define_init_storage mod=0x02 \"_fp\" \"0\"",
                                             "define_init_storage mod=0x02 \"_hp\" \"0\"", "global \"_fp\""}));
  const Listed five = listed_run("int (*fp)() = 5;\n");
  EXPECT_EQ(five.out, " : Line #     1 : Initialization Value Not a Function\n : Errors : 1  Warnings : 0\n");
}

// A local pointer to a function hides an object or a function of the file named alike, which
// keeps its own type; declared again in its own block it is still refused.
TEST(FunctionPointers, ALocalPointerHidesAnOuterName) {
  const Listed l = listed_run(
      "int val = 4;\nint one()\n{\n  return 1;\n}\nmain()\n{\n  int (*val)();\n  int (*one)();\n"
      "  one = 0;\n  val = one;\n  return val();\n}\nint get()\n{\n  return val + one();\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"-4\"", "st_immed mod=0x02", "operand \"-4\"", "operand \"-2\"",
                                             "ld_oper1 mod=0x07", "st_oper1 mod=0x02", "operand \"-2\"",
                                             "third_9e mod=0x02", "indirect_funct_call",
                                             // get: the function and the int of the file
                                             "operand \"_one\"", "function_call", "operand \"_val\"",
                                             "oper_add mod=0x22"}));
  const Listed again = listed_run("main()\n{\n  int v;\n  int (*v)();\n}\n");
  EXPECT_EQ(again.out.find(" : Line #     4 : Redefinition of Symbol -> v\n"), 0u) << again.out;
}

// The value of a call through an element of a table is the call's own: converting it frees no
// temporary, so the left operand saved before the call keeps its own and the cast's result
// goes to another.
TEST(FunctionPointers, ACastCallValueKeepsTheSavedLeftOperand) {
  const Listed l = listed_run(
      "int (*t[2])(int);\nlong g;\nlong *gp;\nmain()\n{\n  g = *gp / (long)t[1](47);\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"element_load_49 mod=0x03", "operand \"+0\"", "st_oper1 mod=0x03",
                                             "operand \"+4\"", "indirect_funct_call", "function_return mod=0x02",
                                             "int_oper1_to_long", "operand \"+4\"", "st_oper1 mod=0x03",
                                             "operand \"+4\"", "operand \"+0\"", "oper_div mod=0x03"}));
}

// A function that returns a pointer to function, defined and declared: it returns the address
// of the function named, and its value is called as the pointer (its own parameter list is not
// the pointer's: two int arguments, 4 bytes, through a function taking one char).
TEST(FunctionPointers, AFunctionReturnsAPointerToFunction) {
  const std::string add = "int add(int a, int b)\n{\n  return a + b;\n}\n";
  const std::string call = "int x;\nmain()\n{\n  int (*f)(int, int);\n  x = get_op(1)(2, 3);\n  f = get_op(2);\n}\n";
  const struct {
    const char* what;
    std::string text;
  } forms[] = {
      {"defined before the call", add + "int (*get_op(char c))(int, int)\n{\n  if (c)\n    return add;\n  return 0;\n}\n" + call},
      {"declared before the call", add + "int (*get_op(char))(int, int);\n" + call +
                                       "int (*get_op(char c))(int, int)\n{\n  if (c)\n    return add;\n  return 0;\n}\n"},
  };
  for (const auto& f : forms) {
    SCOPED_TRACE(f.what);
    const Listed l = listed_run(f.text);
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, {// x = get_op(1)(2, 3): the pointer kept, then called
                                               "function_call", "function_return mod=0x07", "st_oper1 mod=0x07",
                                               "function_argument mod=0x02", "function_argument mod=0x02",
                                               "indirect_funct_call", "operand \"4\"", "function_return mod=0x02",
                                               "st_oper1 mod=0x02",
                                               // f = get_op(2)
                                               "function_call", "function_return mod=0x07", "st_oper1 mod=0x02"}));
    EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_add\"", "ld_oper1_addr mod=0x07",
                                               "load_function_return_value mod=0x07"}));
  }
  // "*" before the call names the same function; the pointer is still kept aside while the
  // arguments are loaded.
  const Listed star = listed_run(add + "int (*get_op(char c))(int, int)\n{\n  return c ? add : 0;\n}\n"
                                       "int x;\nmain()\n{\n  x = (*get_op(1))(2, 3);\n}\n");
  EXPECT_EQ(star.out, "");
  EXPECT_TRUE(has_lines_in_order(star.listing, {"function_call", "function_return mod=0x07", "st_oper1 mod=0x07",
                                                "function_argument mod=0x02", "function_argument mod=0x02",
                                                "indirect_funct_call", "operand \"4\"", "st_oper1 mod=0x02"}));
}

// The pointer a function returns follows the parameter types its declaration names: a call
// through it converts its arguments to them and counts them, whether the function was only
// declared or defined before the call. A list "(void)" or "()" leaves it without a prototype.
TEST(FunctionPointers, ArgumentsThroughAReturnedPointerFollowItsPrototype) {
  const std::string kernels = "long scale(long v, char k)\n{\n  return v * k;\n}\n";
  const std::string call = "int a;\nlong r;\nmain()\n{\n  r = pick(1)(a, a);\n}\n";
  const std::string defined = "long (*pick(int w))(long, char)\n{\n  return w ? scale : 0;\n}\n";
  const struct {
    const char* what;
    std::string text;
  } forms[] = {
      {"defined before the call", kernels + defined + call},
      {"declared before the call", kernels + "long (*pick(int))(long, char);\n" + call + defined},
  };
  for (const auto& f : forms) {
    SCOPED_TRACE(f.what);
    const Listed l = listed_run(f.text);
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    // Arguments go last to first: a as the char, then a widened to the long; 5 bytes.
    EXPECT_TRUE(has_lines_in_order(l.listing, {"function_call", "function_return mod=0x07", "st_oper1 mod=0x07",
                                               "operand \"_a\"", "ld_oper1 mod=0x02", "int_oper1_to_char",
                                               "function_argument mod=0x01", "operand \"_a\"", "ld_oper1 mod=0x02",
                                               "int_oper1_to_long", "function_argument mod=0x03",
                                               "indirect_funct_call", "operand \"5\""}));
  }
  const Listed few = listed_run(kernels + defined + "main()\n{\n  pick(1)(2L);\n}\n");
  EXPECT_EQ(few.out, " : Line #    11 : Incorrect # of Function Arguments\n : Errors : 1  Warnings : 0\n");
  // No types named: the arguments go as they are (an int as an int).
  const Listed open = listed_run(kernels + "long (*pick(int w))()\n{\n  return w ? scale : 0;\n}\n" + call);
  EXPECT_EQ(open.out, "");
  EXPECT_TRUE(has_lines_in_order(open.listing, {"function_argument mod=0x02", "function_argument mod=0x02",
                                                "indirect_funct_call", "operand \"4\""}));
}

// A pointer to a function returning a structure pointer (alone, in an array, a member) leaves
// that pointer: the structure's member is reached through the call's value. The pointer's
// parameter types convert the arguments (the char goes in its register cell), and an element
// of the array is called indirectly.
TEST(FunctionPointers, AReturnedStructurePointerReachesItsMember) {
  const std::string head =
      "struct rec { int id; int count; } t[2];\nstruct rec *get(int i)\n{\n  return &t[i];\n}\n"
      "struct rec *(*one)(int);\nstruct rec *(*many[2])(int);\n"
      "struct src { struct rec *(*match)(char, long); } s;\nint x;\n";
  const struct {
    const char* what;
    const char* statement;
    std::vector<std::string> lines;
  } cases[] = {
      {"alone", "  x = one(1)->count;\n",
       {"indirect_funct_call", "function_return mod=0x07", "element_addr_9a mod=0x02", "st_oper1 mod=0x02"}},
      {"an element", "  x = many[1](0)->count;\n",
       {"element_load_41 mod=0x02", "indirect_funct_call", "function_return mod=0x07", "element_addr_9a mod=0x02"}},
      {"a member, its arguments converted", "  x = s.match(x, x)->id;\n",
       {"int_oper1_to_long", "function_argument mod=0x03", "int_oper1_to_char", "move_oper1_reg_funct_arg mod=0x11",
        "indirect_funct_call", "function_return mod=0x07", "element_addr_9a mod=0x02"}},
      {"a store", "  many[0](1)->count = 4;\n",
       {"indirect_funct_call", "function_return mod=0x07", "element_addr_9b mod=0x02", "st_oper1_oper2_ind mod=0x02"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(head + "main()\n{\n" + c.statement + "}\n");
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines));
  }
}

// A pointer to function pointers: "*pp", "**pp" and "pp[1]" read the pointer it points to into a
// temporary before the arguments are loaded, and call through it; "*pp = f" stores through pp.
// As a parameter of a prototype it takes the address of a pointer ("&fp") and an array of them.
TEST(FunctionPointers, APointerToFunctionPointers) {
  const std::string head = "int add(int a, int b)\n{\n  return a + b;\n}\nint (*fp)(int, int);\n"
                           "int (*ops[2])(int, int);\nint (**pp)(int, int);\nint x;\n";
  const Listed l = listed_run(head + "main()\n{\n  pp = &fp;\n  x = (*pp)(1, 2);\n  x = (**pp)(x, 2);\n"
                                     "  x = pp[1](3, 4);\n  *pp = add;\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  const std::vector<std::string> call_through = {"element_load_49 mod=0x07", "operand \"+0\"", "st_oper1 mod=0x07",
                                                 "function_argument mod=0x02", "function_argument mod=0x02",
                                                 "operand \"+0\"", "third_9e mod=0x02", "indirect_funct_call"};
  std::vector<std::string> lines = {"operand \"_fp\"", "ld_oper1_addr mod=0x02", "operand \"_pp\"", "st_oper1 mod=0x02"};
  for (int i = 0; i < 2; ++i) lines.insert(lines.end(), call_through.begin(), call_through.end());
  lines.insert(lines.end(), {"operand \"2\"", "operand \"_pp\"", "element_load_43 mod=0x02", "st_oper1 mod=0x02",
                             "function_argument mod=0x02", "function_argument mod=0x02", "third_9e mod=0x02",
                             "indirect_funct_call",
                             // *pp = add
                             "operand \"_pp\"", "ld_oper1 mod=0x07", "operand \"_add\"", "move_oper1_oper2 mod=0x07",
                             "ld_oper1_addr mod=0x07", "st_oper1_oper2_ind mod=0x02"});
  EXPECT_TRUE(has_lines_in_order(l.listing, lines));
  const Listed args = listed_run(head + "int twice(int (**p)(int, int));\nmain()\n{\n  x = twice(&fp) + twice(ops);\n}\n");
  EXPECT_EQ(args.out, "");
  // At file level it is a data pointer: its storage and its initial address are a pointer's.
  const Listed init = listed_run("int (*fp)(int);\nint (*ops[2])(int);\nint (**a)(int) = &fp;\nint (**b)(int) = ops;\n"
                                 "int (**c)(int) = &ops[1];\nint (**d)(int);\n");
  EXPECT_EQ(init.out, "");
  EXPECT_TRUE(has_lines_in_order(init.listing, {"define_init_storage mod=0x02 \"_a\" \"_fp\"",
                                                "define_init_storage mod=0x02 \"_b\" \"_ops\"",
                                                "define_init_storage mod=0x02 \"_c\" \"_ops+2\"",
                                                "define_uninit_storage mod=0x02 \"_d\""}));
  // Three stars make a pointer to pointers to function pointers, each further one a level more:
  // its storage is a data pointer's, and it takes the address of a table one level below it.
  const Listed four = listed_run("int (***t3[2])(int);\nint (****pppp)(int) = t3;\nint (*****p5)(int);\n");
  EXPECT_EQ(four.out, "");
  EXPECT_TRUE(has_lines_in_order(four.listing, {"define_init_storage mod=0x02 \"_pppp\" \"_t3\"",
                                                "define_uninit_storage mod=0x02 \"_p5\""}))
      << four.listing;
}

// The same for functions that return structure pointers: the structure each call returns is
// reached through the call's value.
TEST(FunctionPointers, APointerToFunctionPointersReturningStructurePointers) {
  const Listed l = listed_run(
      "struct n { int id; int w; };\nstruct n *(*f)(int);\nstruct n *(**pp)(int);\nint x;\n"
      "main()\n{\n  pp = &f;\n  x = (*pp)(1)->w;\n  x = pp[1](2)->id;\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(
      l.listing, {"operand \"_f\"", "ld_oper1_addr mod=0x07", "st_oper1 mod=0x02", "element_load_49 mod=0x07",
                  "st_oper1 mod=0x07", "function_argument mod=0x02", "third_9e mod=0x02", "indirect_funct_call",
                  "function_return mod=0x07", "operand \"2\"", "element_addr_9a mod=0x02", "st_oper1 mod=0x02",
                  "element_load_43 mod=0x02", "function_argument mod=0x02", "third_9e mod=0x02",
                  "indirect_funct_call", "function_return mod=0x07", "operand \"0\"", "element_addr_9a mod=0x02"}));
}

// A function that returns a pointer to a function returning a structure pointer, declared or
// defined: its value is called as that pointer (its parameter types converting the arguments)
// and the structure the call returns is reached.
TEST(FunctionPointers, AFunctionReturnsAPointerToAStructurePointerFunction) {
  const std::string head = "struct a { int n; long b; } t[2];\nstruct a *get(int i, char c)\n{\n  return &t[c + i];\n}\n";
  const std::string defined = "struct a *(*finder(int how))(int, char)\n{\n  return how ? get : 0;\n}\n";
  const std::string use = "long x;\nint k;\nmain()\n{\n  x = finder(1)(k, k)->b;\n}\n";
  for (const std::string& text : {head + defined + use, head + "struct a *(*finder(int how))(int, char);\n" + use + defined}) {
    const Listed l = listed_run(text);
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, {"function_call", "function_return mod=0x07", "st_oper1 mod=0x07",
                                               "int_oper1_to_char", "function_argument mod=0x01",
                                               "function_argument mod=0x02", "indirect_funct_call",
                                               "function_return mod=0x07", "operand \"2\"",
                                               "element_addr_9a mod=0x03", "st_oper1 mod=0x03"}));
  }
}

// A function that returns a pointer to function pointers: the pointer its call leaves is read
// through (ld_oper1_ind) into a temporary before the arguments, which its pointee's parameter
// types convert, and "*slot(0) = f" stores through it.
TEST(FunctionPointers, AFunctionReturnsAPointerToFunctionPointers) {
  const std::string head = "int (*ops[2])(long, char);\n";
  const std::string use = "int x;\nmain()\n{\n  x = (*slot(1))(x, x);\n  *slot(0) = 0;\n}\n";
  const std::string defined = "int (**slot(int k))(long, char)\n{\n  return &ops[k];\n}\n";
  for (const std::string& text : {head + "int (**slot(int k))(long, char);\n" + use + defined, head + defined + use}) {
    const Listed l = listed_run(text);
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, {"function_call", "function_return mod=0x07", "ld_oper1_ind mod=0x07",
                                               "operand \"+0\"", "st_oper1 mod=0x07", "int_oper1_to_char",
                                               "function_argument mod=0x01", "int_oper1_to_long",
                                               "function_argument mod=0x03", "operand \"+0\"", "third_9e mod=0x02",
                                               "indirect_funct_call", "operand \"5\"",
                                               // *slot(0) = 0
                                               "function_call", "function_return mod=0x07",
                                               "move_oper1_oper2 mod=0x07", "st_oper1_oper2_ind mod=0x02"}));
  }
}

// A cast to a pointer to function, written out or through a type name: a call through the
// value converts its arguments as the cast's parameter list says and counts them against it,
// in a condition too; a value that was in __oper1 is called from a temporary, and a number is
// called as the address it is.
TEST(FunctionPointers, ACastToAPointerToFunctionFollowsItsParameterList) {
  const struct {
    const char* what;
    std::string text;
  } forms[] = {
      {"written out", "int a;\nvoid *p;\nlong r;\nmain()\n{\n  r = ((long (*)(long, char))p)(a, a);\n}\n"},
      {"a type name", "typedef long (*kernel)(long, char);\nint a;\nvoid *p;\nlong r;\nmain()\n{\n  r = ((kernel)p)(a, a);\n}\n"},
  };
  for (const auto& f : forms) {
    SCOPED_TRACE(f.what);
    const Listed l = listed_run(f.text);
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    // The pointer is kept aside; the arguments go last to first: a as the char, then a
    // widened to the long; 5 bytes.
    EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_p\"", "ld_oper1 mod=0x02", "st_oper1 mod=0x02",
                                               "operand \"_a\"", "ld_oper1 mod=0x02", "int_oper1_to_char",
                                               "function_argument mod=0x01", "operand \"_a\"", "ld_oper1 mod=0x02",
                                               "int_oper1_to_long", "function_argument mod=0x03", "third_9e mod=0x02",
                                               "indirect_funct_call", "operand \"5\"", "function_return mod=0x03"}));
  }
  const Listed condition = listed_run("void *p;\nint a;\nmain()\n{\n  if (((int (*)(int))p)(1))\n    a = 1;\n}\n");
  EXPECT_EQ(condition.out, "");
  EXPECT_TRUE(has_lines_in_order(condition.listing, {"function_argument mod=0x02", "indirect_funct_call",
                                                     "operand \"2\"", "function_return mod=0x02"}));
  const Listed element = listed_run("void *t[2];\nmain()\n{\n  ((void (*)(void))t[1])();\n}\n");
  EXPECT_EQ(element.out, "");
  EXPECT_TRUE(has_lines_in_order(element.listing, {"element_load_41 mod=0x02", "st_oper1 mod=0x02", "third_9e mod=0x02",
                                                   "indirect_funct_call"}));
  // A number cast so is the address called.
  const Listed number = listed_run("main()\n{\n  ((void (*)(void))0xE000)();\n}\n");
  EXPECT_EQ(number.out, "");
  EXPECT_TRUE(has_lines_in_order(number.listing, {"operand \"57344\"", "function_call", "operand \"0\""}));
  EXPECT_EQ(number.listing.find("indirect_funct_call"), std::string::npos) << number.listing;
  const Listed count = listed_run("void *p;\nmain()\n{\n  ((int (*)(int, int))p)(1);\n}\n");
  EXPECT_EQ(count.out, " : Line #     4 : Incorrect # of Function Arguments\n : Errors : 1  Warnings : 0\n");
}

// A cast to a pointer to functions that return a pointer to function, written out or through a
// type name, is called with its own parameter list and leaves the returned pointer, kept aside
// while the second call's arguments are converted by the returned types.
TEST(FunctionPointers, ACastToAPointerToFunctionsThatReturnAFunctionPointerIsCalledTwice) {
  const std::string head = "typedef long (*kernel)(long, char);\ntypedef kernel (*getter)(char);\nint a;\nvoid *v;\nlong r;\n";
  const struct {
    const char* what;
    std::string text;
  } forms[] = {
      {"written out", head + "main()\n{\n  r = ((long (*(*)(char))(long, char))v)(a)(a, a);\n}\n"},
      {"a type name", head + "main()\n{\n  r = ((getter)v)(a)(a, a);\n}\n"},
      {"stored first", head + "getter g;\nmain()\n{\n  g = (getter)v;\n  r = g(a)(a, a);\n}\n"},
  };
  for (const auto& f : forms) {
    SCOPED_TRACE(f.what);
    const Listed l = listed_run(f.text);
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    // The first call takes a as its lone char (in its register cell, no stack bytes) and leaves
    // a pointer to function, kept aside; the second takes a as the char, then a widened to the
    // long (5 bytes), and gives a long.
    EXPECT_TRUE(has_lines_in_order(l.listing, {"int_oper1_to_char", "move_oper1_reg_funct_arg mod=0x11",
                                               "indirect_funct_call", "operand \"0\"", "function_return mod=0x07",
                                               "st_oper1 mod=0x07", "int_oper1_to_char", "function_argument mod=0x01",
                                               "int_oper1_to_long", "function_argument mod=0x03",
                                               "indirect_funct_call", "operand \"5\"", "function_return mod=0x03"}))
        << l.listing;
  }
  // A function returning a pointer to function (or a data pointer), cast to a generic pointer
  // to function, has that type's levels: it is stored in such a pointer, and cast back.
  const Listed generic = listed_run(head + "typedef void (*any_fn)(void);\nkernel get(char c);\nchar *name(int);\n"
                                           "any_fn t[2];\nmain()\n{\n  t[0] = (any_fn)get;\n  t[1] = (any_fn)name;\n"
                                           "  r = ((getter)t[0])(a)(a, a);\n}\n");
  EXPECT_EQ(generic.out, "");
  EXPECT_TRUE(has_lines_in_order(generic.listing, {"operand \"_get\"", "ld_oper1_addr mod=0x07", "operand \"_name\"",
                                                   "ld_oper1_addr mod=0x07", "indirect_funct_call",
                                                   "function_return mod=0x07", "indirect_funct_call",
                                                   "operand \"5\"", "function_return mod=0x03"}))
      << generic.listing;
  // Its size is a pointer to function's, in an expression and in a constant one.
  const Listed size = listed_run(head + "char room[sizeof(getter) + sizeof(int (*(*)(char))(int))];\nint n;\n"
                                        "main()\n{\n  n = sizeof(getter) + sizeof(room);\n}\n");
  EXPECT_EQ(size.out, "");
  EXPECT_TRUE(has_lines_in_order(size.listing, {"operand \"6\""})) << size.listing;
}

// A cast to a pointer to function pointers, written out or through a type name, gives the
// value a declared one has: the pointer it points to is read and called with the arguments its
// parameter list converts, and a sum steps over whole function pointers.
TEST(FunctionPointers, ACastToAPointerToFunctionPointersReachesThePointers) {
  const std::string head = "typedef int (*kernel)(long, char);\nint (*ops[2])(long, char);\nvoid *v;\nint x;\n";
  for (const char* type : {"int (**)(long, char)", "kernel *"}) {
    SCOPED_TRACE(type);
    const Listed l = listed_run(head + "main()\n{\n  int (**pp)(long, char);\n  x = (*(" + type +
                                ")ops)(x, x);\n  pp = (" + type + ")v + 1;\n}\n");
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, {"int_oper1_to_char", "function_argument mod=0x01", "int_oper1_to_long",
                                               "function_argument mod=0x03", "operand \"_ops\"",
                                               "indirect_funct_call",
                                               // pp = (...)v + 1: one pointer of two bytes further
                                               "operand \"1\"", "operand \"_v\"", "scale_oper2 mod=0x02"}))
        << l.listing;
  }
}

// A pointer to a function holds an address whatever its function returns: cast to a data
// pointer it is copied as one (a function returning long is no long to narrow).
TEST(FunctionPointers, ACastOfAPointerToFunctionCopiesTheAddress) {
  const Listed l = listed_run("long (*lf)(void);\nchar (*cf)(void);\nvoid *p;\nmain()\n{\n  p = (void *)lf;\n  p = (void *)cf;\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_EQ(l.listing.find("long_oper1_to_int"), std::string::npos) << l.listing;
  EXPECT_EQ(l.listing.find("char_oper1_to_int"), std::string::npos) << l.listing;
}

// A parameter of a prototype written banked pointing to a structure (named or not, in the
// list of a function or of a pointer to function) is the banked pointer its definition makes
// it: a banked structure's address goes to it with its bank byte.
TEST(FunctionPointers, APrototypesBankedStructurePointerParameterTakesTheBankedAddress) {
  const std::string head = "struct rec { int prio; };\nbanked struct rec recs[4];\n";
  for (const char* list : {"int f(banked struct rec *a);\n", "int f(banked struct rec *);\n",
                           "int (*f)(banked struct rec *);\n"}) {
    SCOPED_TRACE(list);
    for (const char* model : {"-ms", "-mc", "-i"}) {
      SCOPED_TRACE(model);
      const Listed l = listed_run(head + list + "main()\n{\n  f(&recs[2]);\n}\n", {model});
      EXPECT_EQ(l.exit_code, 0);
      EXPECT_EQ(l.out, "");
      EXPECT_TRUE(has_lines_in_order(l.listing, {"element_load_47 mod=0x07", "st_oper1 mod=0x0a", "ld_oper1 mod=0x0a"}))
          << l.listing;
    }
  }
}

}  // namespace

// Under the models, a function pointer is three bytes where code is banked (-mc, -ml, -b) and
// two where only data is (-md): a function's name passed to a banked pointer parameter goes as
// its three-byte address; a member of a plain structure is reached at the structure's address,
// not through a bank entry; a returned pointer to function is a banked value. Under -b a file-
// level pointer is defined banked and called through the banked call, a local one likewise, and
// a data pointer returned through a function pointer keeps its bank byte as a direct call's does,
// as does a returned pointer to function pointers.
TEST(FunctionPointers, TheModelsGiveFunctionPointersOneSize) {
  const std::string declared_first =
      "struct node { int k; };\nstruct node pool[2];\nstruct node *step(struct node *n, struct node *(*c)(struct node *));\n"
      "struct node *next(struct node *n) { return n + 1; }\nmain()\n{\n  step(pool, next);\n}\n";
  const struct {
    const char* what;
    const char* option;
    std::string input;
    std::vector<std::string> lines;
  } cases[] = {
      {"a function name to a banked parameter", "-mc",
       "int add(int a, int b) { return a + b; }\nint apply(int (*f)(int, int), int x) { return f(x, x); }\n"
       "main()\n{\n  apply(add, 1);\n}\n",
       {"operand \"_add\"", "ld_oper1_addr mod=0x0a", "function_argument mod=0x0a", "operand \"_apply\"",
        "banked_funct_call", "operand \"5\""}},
      {"a member of a plain structure", "-mc",
       "int twice(int x) { return x + x; }\nstruct ops { int k; int (*fn)(int); } o;\n"
       "main()\n{\n  o.fn = twice;\n  o.fn(4);\n}\n",
       {"operand \"2\"", "operand \"_o\"", "element_load_47 mod=0x07", "st_oper1_oper2_ind mod=0xe7",
        "operand \"2\"", "operand \"_o\"", "element_load_43 mod=0x0a", "indirect_banked_funct_call"}},
      {"a returned pointer to function", "-mc",
       "int add(int a, int b) { return a + b; }\nint (*pick(int i))(int, int) { if (i) return add; return add; }\n"
       "main()\n{\n  int (*fp)(int, int);\n  fp = pick(1);\n}\n",
       {"operand \"_pick\"", "banked_funct_call", "function_return mod=0x0a", "st_oper1 mod=0x0a"}},
      {"a function name to a banked parameter", "-b",
       "int add(int a, int b) { return a + b; }\nint apply(int (*f)(int, int), int x) { return f(x, x); }\n"
       "main()\n{\n  apply(add, 1);\n}\n",
       {"indirect_banked_funct_call", "operand \"_add\"", "ld_oper1_addr mod=0x0a", "function_argument mod=0x0a",
        "operand \"_apply\"", "banked_funct_call"}},
      {"an initialised file-level pointer and a local one", "-b",
       "int add(int a, int b) { return a + b; }\nint (*op)(int, int) = add;\n"
       "main()\n{\n  int (*l)(int, int);\n  l = add;\n  l(1, 2);\n  op(3, 4);\n}\n",
       {"define_banked_init_storage mod=0x0a \"_op\" \"_add\"", "operand \"_add\"", "ld_oper1_addr mod=0x07",
        "st_oper1 mod=0x07", "indirect_banked_funct_call", "indirect_banked_funct_call"}},
      {"a pointer to a function returning a data pointer", "-b",
       "char *next(char *s) { return s + 1; }\nchar word[4];\n"
       "main()\n{\n  char *(*r)(char *);\n  char c;\n  r = next;\n  c = *r(word);\n}\n",
       {"indirect_banked_funct_call", "function_return mod=0x0a", "ld_oper1_ind mod=0x01"}},
      // A pointer to functions returning a structure pointer is a code pointer: two bytes where
      // code is not banked, on the frame too, stored and compared as a word.
      {"a pointer to a function returning a structure pointer", "-md",
       "struct node { int k; };\nstruct node *next(struct node *n) { return n + 1; }\n"
       "main()\n{\n  struct node *(*r)(struct node *);\n  int same;\n  r = next;\n  same = r == next;\n}\n",
       {"operand \"_next\"", "operand \"-2\"", "ld_oper1_addr mod=0x07", "st_oper1 mod=0x02", "operand \"_next\"",
        "operand \"-2\"", "ld_oper2_addr mod=0x07", "ld_oper1 mod=0x07", "oper_compare mod=0x02", "operand \"-4\""}},
      // A function returning one, named as an argument, goes as its address.
      {"a function returning a structure pointer as an argument", "-ms",
       "struct node { int k; };\nstruct node pool[2];\nstruct node *next(struct node *n) { return n + 1; }\n"
       "struct node *step(struct node *n, struct node *(*c)(struct node *)) { return c(n); }\n"
       "main()\n{\n  step(pool, next);\n}\n",
       {"operand \"_next\"", "ld_oper1_immed mod=0x02", "function_argument mod=0x02", "operand \"_step\""}},
      // Where code is banked it goes with its bank byte to the parameter of a prototype read
      // before the function's definition, as to the definition's parameter.
      {"a function returning a structure pointer as an argument, declared first", "-mc", declared_first,
       {"operand \"_next\"", "ld_oper1_addr mod=0x0a", "function_argument mod=0x0a", "operand \"_step\""}},
      {"a function returning a structure pointer as an argument, declared first", "-b", declared_first,
       {"operand \"_next\"", "ld_oper1_addr mod=0x0a", "function_argument mod=0x0a", "operand \"_step\""}},
      {"a returned pointer to function pointers is a banked data pointer", "-b",
       "typedef int (*binop)(int, int);\nbinop table[2];\nbinop *slot(int i) { return &table[i]; }\n"
       "main()\n{\n  binop *q;\n  q = slot(1);\n}\n",
       {"operand \"_slot\"", "banked_funct_call", "function_return mod=0x0a"}},
      // A function declared extern before its definition below lies in a bank as all code does.
      {"an extern function defined later", "-mc",
       "extern int twice(int v);\nmain()\n{\n  twice(2);\n}\nint twice(int v) { return v + v; }\n",
       {"operand \"_twice\"", "banked_funct_call", "function_return_alt mod=0x02"}},
      {"an extern function defined later", "-ml",
       "extern int twice(int v);\nmain()\n{\n  twice(2);\n}\nint twice(int v) { return v + v; }\n",
       {"operand \"_twice\"", "banked_funct_call", "function_return_alt mod=0x02"}},
      {"an extern function defined later", "-b",
       "extern int twice(int v);\nmain()\n{\n  twice(2);\n}\nint twice(int v) { return v + v; }\n",
       {"operand \"_twice\"", "banked_funct_call", "function_return_alt mod=0x02"}},
      {"an extern function returning a pointer to function", "-mc",
       "int add(int a, int b) { return a + b; }\nextern int (*pick(char c))(int, int);\n"
       "main()\n{\n  int (*fp)(int, int);\n  fp = pick(1);\n}\nint (*pick(char c))(int, int) { return c ? add : add; }\n",
       {"operand \"_pick\"", "banked_funct_call", "function_return mod=0x0a", "st_oper1 mod=0x0a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(c.input, {c.option});
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
  }
}

// A file-level pointer to function pointers is a data pointer: where data pointers are banked
// (-md, -ml, -b) it is defined with the banked data, initialised or not, as its symbol is read
// through its bank entry. Under -md the function pointers it reaches are two-byte words: read
// as words through the bank, called directly, stepped over by two bytes; a plain table's name
// stored in it takes the common bank byte; the pointer itself is stored with its three bytes.
// Offsets added to it and differences count the two-byte function pointers.
TEST(FunctionPointers, APointerToFunctionPointersIsPlacedAsBankedData) {
  const std::string file_level =
      "int add(int a, int b) { return a + b; }\nint (*first)(int, int) = add;\n"
      "int (**start)(int, int) = &first;\nint (**cursor)(int, int);\nmain()\n{\n  (*start)(1, 2);\n}\n";
  const struct {
    const char* what;
    const char* option;
    std::string input;
    std::vector<std::string> lines;
  } cases[] = {
      {"file-level objects", "-md", file_level,
       {"define_init_storage mod=0x02 \"_first\" \"_add\"", "define_banked_init_storage mod=0x0a \"_start\" \"_first\"",
        "define_banked_uninit_storage mod=0x0a \"_cursor\"", "operand \"_start\"", "element_load_49 mod=0x02",
        "indirect_funct_call"}},
      {"file-level objects", "-ml", file_level,
       {"define_banked_init_storage mod=0x0a \"_start\" \"_first\"", "define_banked_uninit_storage mod=0x0a \"_cursor\"",
        "indirect_banked_funct_call"}},
      {"file-level objects", "-b", file_level,
       {"define_banked_init_storage mod=0x0a \"_start\" \"_first\"", "define_banked_uninit_storage mod=0x0a \"_cursor\"",
        "indirect_banked_funct_call"}},
      {"two-byte function pointers reached through a banked pointer", "-md",
       "int add(int a, int b) { return a + b; }\nint (*ops[2])(int, int);\nint (**cursor)(int, int);\n"
       "main()\n{\n  int (**pp)(int, int);\n  cursor = ops;\n  pp = cursor;\n  pp++;\n  (*pp)(1, 2);\n  pp[1](3, 4);\n}\n",
       {"operand \"_ops\"", "ld_oper1_addr mod=0x0a", "inc mod=0x2a", "element_load_49 mod=0x02", "st_oper1 mod=0x02",
        "indirect_funct_call", "element_load_43 mod=0x02", "st_oper1 mod=0x02", "indirect_funct_call"}},
      // The pointer to function pointers itself is stored whole, its bank byte too (as a word it
      // left the bank byte of an earlier value).
      {"a banked pointer to function pointers stored", "-md",
       "int (*ops[2])(int, int);\nint (**cursor)(int, int);\nint (**slot(int k))(int, int);\n"
       "main()\n{\n  int (**pp)(int, int);\n  pp = slot(1);\n  cursor = pp;\n}\n",
       {"function_return mod=0x07", "st_oper1 mod=0x0a", "operand \"_cursor\"", "st_oper1 mod=0x0a"}},
      // An offset added to it, and a difference of two, count two-byte function pointers (the
      // table's address meets the banked pointer widened with the common bank byte).
      {"a banked pointer to function pointers added to and subtracted", "-md",
       "int (*ops[2])(int, int);\nint (**cursor)(int, int);\nmain()\n{\n  int n;\n  cursor = cursor + 1;\n"
       "  n = cursor - ops;\n}\n",
       {"scale_oper2 mod=0x02", "oper_add mod=0x0a", "st_oper1 mod=0x0a", "ld_oper2_addr mod=0x0a", "oper_sub mod=0x0a", "unscale_oper1 mod=0x02"}},
      // So does an element's address of the table, which "&" gives the common bank byte: a
      // pointer to function pointers too.
      {"an element's address of a table of two-byte function pointers subtracted and added to", "-md",
       "int (*ops[3])(int, int);\nint (**cursor)(int, int);\nmain()\n{\n  int n;\n  n = &ops[2] - ops;\n"
       "  cursor = &ops[0] + 2;\n}\n",
       {"oper_sub mod=0x02", "unscale_oper1 mod=0x02", "scale_oper2 mod=0x02", "oper_add mod=0x0a", "operand \"_cursor\""}},
      // A table's address goes whole to a prototype's parameter pointing to functions returning
      // a structure pointer, as to one returning another type.
      {"a table given to a prototype's pointer to structure pointer function pointers", "-md",
       "struct node { int k; };\nstruct node *(*tab[2])(int);\nint first(struct node *(**pp)(int));\n"
       "main()\n{\n  first(tab);\n}\n",
       {"operand \"_tab\"", "ld_oper1_addr mod=0x0a", "function_argument mod=0x0a", "operand \"_first\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + c.option);
    const Listed l = listed_run(c.input, {c.option});
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
    EXPECT_EQ(l.listing.find("define_uninit_storage mod=0x02 \"_cursor\""), std::string::npos) << l.listing;
  }
}

// Where code is banked, a choice between 0 and a banked function is a banked code pointer, the
// 0 (the '?' value or the ':' one) a three-byte null: stored in a pointer to function with no
// refusal.
TEST(FunctionPointers, ANullOrABankedFunctionIsABankedCodePointer) {
  for (const char* option : {"-mc", "-ml", "-b"}) {
    SCOPED_TRACE(option);
    const Listed l = listed_run(
        "int sq(int x) { return x * x; }\nint c;\nmain()\n{\n  int (*fp)(int);\n  fp = c ? 0 : sq;\n  fp = c ? sq : 0;\n}\n",
        {option});
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper1_immed mod=0x0a", "operand \"_sq\"", "ld_oper1_addr mod=0x07",
                                               "operand \"_sq\"", "ld_oper1_addr mod=0x07", "ld_oper1_immed mod=0x0a"}))
        << l.listing;
  }
}

// Where code is banked and data is not (-mc), the function pointers of static storage lie in
// the banks as three-byte code pointers: a pointer to them is a banked data pointer, defined
// with the banked data, passed, stored and returned with its bank byte, so the address of an
// element of a table goes to a pointer-to-function-pointers parameter as it is.
TEST(FunctionPointers, APointerToFunctionPointersUnderBankedCodeIsBanked) {
  const Listed l = listed_run(
      "int add(int a, int b) { return a + b; }\nint (*ops[3])(int, int);\nint (*first)(int, int) = add;\n"
      "int (**start)(int, int) = &first;\nint apply(int (**pp)(int, int)) { return (*pp)(1, 2); }\n"
      "int (**slot(int k))(int, int) { return &ops[k]; }\n"
      "main()\n{\n  int (**pp)(int, int);\n  pp = &ops[1];\n  apply(&ops[2]);\n}\n",
      {"-mc"});
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(
      l.listing, {"banked_uninit_block mod=0x0a \"_ops\" dim=3", "define_banked_init_storage mod=0x0a \"_start\" \"_first\"",
                  // apply: the pointer read through the banked parameter, a banked code pointer
                  "operand \"+0\"", "element_load_49 mod=0x07", "indirect_banked_funct_call",
                  // slot: the element's address returned with its bank byte, left in __oper1 as
                  // an array's address is
                  "element_load_46 mod=0x07", "st_oper1 mod=0x0a", "ld_oper1 mod=0x0a", "jump \"?BOF2\"",
                  // main: &ops[1] kept in three bytes for pp; &ops[2] goes as a banked pointer
                  "element_load_47 mod=0x07", "st_oper1 mod=0x0a", "operand \"-3\"", "element_load_47 mod=0x07",
                  "st_oper1 mod=0x0a", "ld_oper1 mod=0x0a", "function_argument mod=0x0a", "banked_funct_call"}))
      << l.listing;
  EXPECT_EQ(l.listing.find("define_init_storage mod=0x02 \"_start\""), std::string::npos) << l.listing;
}

// Where data is banked and code is not (-md), a table of function pointers lies outside the
// banks while a pointer to function pointers is banked: the address of an element (a constant
// or a variable index) and the table's name go to such a pointer with the bank byte of common
// memory, and a function pointer stored through it is the two-byte word it points to.
TEST(FunctionPointers, AnAddressInAPlainTableOfFunctionPointersGoesToABankedPointer) {
  const Listed l = listed_run(
      "int add(int a, int b) { return a + b; }\nint (*ops[3])(int, int);\n"
      "int apply(int (**pp)(int, int)) { return (*pp)(1, 2); }\n"
      "main()\n{\n  int (**pp)(int, int);\n  int i;\n  i = 2;\n  pp = &ops[1];\n  apply(&ops[i]);\n"
      "  apply(ops);\n  *pp = add;\n}\n",
      {"-md"});
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(
      l.listing, {"uninit_block mod=0x02 \"_ops\" dim=3",
                  // pp = &ops[1]
                  "operand \"_ops+2\"", "element_store_45 mod=0x0a", "st_oper1 mod=0x0a",
                  // apply(&ops[i])
                  "operand \"_ops\"", "element_load_46 mod=0x0a", "st_oper1 mod=0x0a", "ld_oper1 mod=0x0a",
                  "function_argument mod=0x0a", "function_call",
                  // apply(ops)
                  "operand \"_ops\"", "ld_oper1_addr mod=0x0a", "function_argument mod=0x0a", "function_call",
                  // *pp = add: two bytes through the bank
                  "ld_oper1_addr mod=0x07", "st_oper1_oper2_ind mod=0xe2"}))
      << l.listing;
}

// Under -md with page-zero data (-i) a pointer-to-function-pointers parameter is a two-byte
// page-zero pointer, and the table lies outside the banks: the sum over the table, whose
// temporary the large data model marks banked, goes as the two-byte address it holds, as the
// element's address and the table's name do.
TEST(FunctionPointers, ASumOverAPlainTableGoesToAPageZeroPointerToFunctionPointers) {
  const Listed l = listed_run(
      "int add(int a, int b) { return a + b; }\nint (*ops[3])(int, int);\n"
      "int apply(int (**pp)(int, int), int v) { return (*pp)(v, 2); }\n"
      "main()\n{\n  int i;\n  i = 1;\n  apply(ops + 2, 5);\n  apply(ops + i, 5);\n  apply(&ops[2], 5);\n  apply(ops, 5);\n}\n",
      {"-md", "-i"});
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  // Each sum is kept in a two-byte temporary and goes from it as a word, after the int.
  const std::vector<std::string> sum = {"oper_add mod=0x02",         "st_oper1 mod=0x02", "ld_oper1_immed mod=0x02",
                                        "function_argument mod=0xf2", "ld_oper1 mod=0x02", "function_argument mod=0xf2",
                                        "function_call mod=0xf0"};
  std::vector<std::string> lines = {"operand \"_main\""};
  lines.insert(lines.end(), sum.begin(), sum.end());
  lines.insert(lines.end(), sum.begin(), sum.end());
  // &ops[2], then the table's name, as two-byte addresses.
  for (const char* s : {"element_store_45 mod=0x07", "st_oper1 mod=0x07", "function_argument mod=0xf2", "ld_oper1 mod=0x02",
                        "function_argument mod=0xf2", "function_call mod=0xf0", "function_argument mod=0xf2",
                        "operand \"_ops\"", "ld_oper1_addr mod=0x02", "function_argument mod=0xf2", "function_call mod=0xf0"}) {
    lines.emplace_back(s);
  }
  EXPECT_TRUE(has_lines_in_order(l.listing, lines)) << l.listing;
  const std::string main_body = l.listing.substr(l.listing.find("operand \"_main\""));
  EXPECT_EQ(main_body.find("mod=0x0a"), std::string::npos) << main_body;
}

// Under -md the function pointers a banked pointer to function pointers reaches are two-byte
// words also when their functions return structure pointers (whose levels the pointer counts):
// "**f()" reads one as a word and calls it directly.
TEST(FunctionPointers, AFunctionPointerReturningAStructurePointerIsReadAsAWordUnderLargeData) {
  const Listed l = listed_run(
      "struct reg { int number; long value; };\nstruct reg regs[3];\nstruct reg *(*finders[2])(int);\n"
      "struct reg *(**finder_slot(int k))(int) { return &finders[k]; }\n"
      "main()\n{\n  (**finder_slot(0))(2)->value += 5;\n}\n",
      {"-md"});
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"function_call", "function_return mod=0x07", "ld_oper1_ind mod=0x02",
                                             "st_oper1 mod=0x02", "function_argument mod=0x02", "third_9e mod=0x02",
                                             "indirect_funct_call"}))
      << l.listing;
  EXPECT_EQ(l.listing.find("indirect_banked_funct_call"), std::string::npos) << l.listing;
}

// Under -mc with internal data, a function pointer object still holds a banked function's
// three-byte address: defined banked (initialised or not) and called through its bank entry, not
// marked as a page-zero code pointer of two bytes.
TEST(FunctionPointers, ABankedCodePointerUnderInternalDataKeepsThreeBytes) {
  const struct {
    const char* what;
    std::string input;
    std::vector<std::string> lines;
  } cases[] = {
      {"initialised", "int twice(int a) { return a + a; }\nint (*op)(int) = twice;\nmain()\n{\n  op(3);\n}\n",
       {"define_banked_init_storage mod=0x0a \"_op\" \"_twice\"", "indirect_banked_funct_call"}},
      {"not initialised", "int (*op)(int);\nmain()\n{\n  op(3);\n}\n",
       {"define_banked_uninit_storage mod=0x0a \"_op\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(c.input, {"-mc", "-i"});
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
  }
}

// A function named in a cast is its address, whatever the levels of what it returns: a function
// returning a pointer cast to a pointer to function, or to a data pointer, is taken by address
// (its three-byte entry where code and data pointers are banked), never loaded as a pointer's
// value.
TEST(FunctionPointers, AFunctionReturningAPointerCastIsItsAddress) {
  const std::string head = "char *next(char *s);\nchar *(*q)(char *);\nvoid *p;\n";
  const struct {
    const char* what;
    const char* option;
    const char* statement;
    std::vector<std::string> lines;
    const char* absent = "";
  } cases[] = {
      {"to its own pointer type", nullptr, "  q = (char *(*)(char *))next;\n",
       {"operand \"_next\"", "operand \"_q\"", "ld_oper1_addr mod=0x07", "st_oper1 mod=0x02"},
       "ld_oper1 mod=0x07"},
      {"to a void pointer", "-b", "  p = (void *)next;\n",
       {"operand \"_next\"", "ld_oper1_addr mod=0x0a", "st_oper1 mod=0x0a", "operand \"_p\""}},
      {"to a void pointer", "-ml", "  p = (void *)next;\n",
       {"operand \"_next\"", "ld_oper1_addr mod=0x0a", "st_oper1 mod=0x0a", "operand \"_p\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + (c.option ? c.option : "(default)"));
    std::vector<std::string> options;
    if (c.option != nullptr) options.push_back(c.option);
    const Listed l = listed_run(head + "main()\n{\n" + c.statement + "}\n", options);
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
    if (*c.absent != '\0') {
      EXPECT_EQ(l.listing.find(c.absent), std::string::npos) << l.listing;
    }
  }
}

// Where code is banked, a pointer to function cast to another pointer-to-function type keeps its
// three bytes: with internal data too, stored in a pointer of the type cast to without a refusal.
TEST(FunctionPointers, ABankedCodePointerCastToAnotherPointerToFunctionTypeKeepsItsBank) {
  for (const std::vector<std::string>& options : {std::vector<std::string>{"-mc"}, {"-mc", "-i"}, {"-ml"}}) {
    SCOPED_TRACE(options.back());
    const Listed l = listed_run(
        "long next_long(long x);\nint (*f)(int);\nlong (*g)(long);\nmain()\n{\n  g = next_long;\n"
        "  f = (int (*)(int))g;\n}\n",
        options);
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_g\"", "ld_oper1 mod=0x0a", "st_oper1 mod=0x0a",
                                               "operand \"_f\"", "st_oper1 mod=0x07"}))
        << l.listing;
  }
}

// Under -mc a data pointer is two bytes: it cannot hold the bank of a function in banked code, nor
// a three-byte pointer to one, and the cast is refused as the way back is; so is it under -ml with
// -i, where a data pointer is a two-byte page-zero pointer. A data pointer of three bytes (-ml,
// -b) holds either, and where code is not banked (-md) a function's address is two bytes.
TEST(FunctionPointers, ABankedFunctionCastToATwoByteDataPointerIsRefused) {
  const std::string head = "int twice(int x) { return x + x; }\nchar *next(char *s) { return s; }\nvoid *p;\n"
                           "char *cp;\nmain()\n{\n  int (*f)(int);\n  f = twice;\n";
  const char* const statements[] = {"  p = (void *)twice;\n", "  p = (void *)f;\n", "  cp = (char *)next;\n",
                                    "  if ((void *)f == p) p = 0;\n"};
  for (const char* statement : statements) {
    SCOPED_TRACE(statement);
    for (const std::vector<std::string>& options : {std::vector<std::string>{"-mc"}, {"-mc", "-i"}, {"-ml", "-i"}}) {
      SCOPED_TRACE(options.front() + " " + options.back());
      const Listed l = listed_run(head + statement + "}\n", options);
      EXPECT_NE(l.exit_code, 0);
      EXPECT_EQ(l.out, " : Line #     9 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n");
    }
    for (const char* option : {"-ml", "-b", "-md"}) {
      SCOPED_TRACE(option);
      const Listed l = listed_run(head + statement + "}\n", {option});
      EXPECT_EQ(l.exit_code, 0);
      EXPECT_EQ(l.out, "");
    }
  }
}
