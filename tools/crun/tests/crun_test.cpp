// The runner: each outcome from a small program that shows it, the known-fault mark, and the
// command line's output and exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "codegen/runtime_routines.h"
#include "tools/crun/crun.h"
#include "tools/crun/module.h"
#include "tools/crun/runtime.h"
#include "tools/testkit/testkit.h"

namespace {

crun::Result run_c(const std::string& source, const crun::Options& options = {}) {
  testkit::ScratchDir dir;
  dir.write("p.c", source);
  return crun::run_file((dir.path() / "p.c").string(), options);
}

struct OutcomeCase {
  const char* what;
  std::string source;
  crun::Outcome outcome;
  std::string description;  // describe() must contain this
};

TEST(Crun, EachOutcomeFromAProgramThatShowsIt) {
  const std::vector<OutcomeCase> cases = {
      {"right", "int main() { return 0; }\n", crun::Outcome::right, "right"},
      {"right through a macro", "#define ZERO (1 - 1)\nint main() { return ZERO; }\n", crun::Outcome::right, "right"},
      {"wrong", "int main() { return 3; }\n", crun::Outcome::wrong, "wrong (returned 3)"},
      {"wrong, negative", "int x = -300;\nint main() { return x; }\n", crun::Outcome::wrong, "wrong (returned -300)"},
      {"past the cap", "int main() { int i; i = 1; while (i) i = 1; return 0; }\n", crun::Outcome::hung,
       "stopped at the instruction cap (no end after 10000 instructions, PC "},
      {"crashed: a call through a null pointer reaches BRK",
       "int (*f)();\nint main() { return (*f)(); }\n", crun::Outcome::crashed, "interrupt vector"},
      {"did not compile", "int main() { return 0 +; }\n", crun::Outcome::did_not_compile, "did not compile: vccpa"},
      {"cpp fails", "#include \"no-such-file.h\"\nint main() { return 0; }\n", crun::Outcome::did_not_compile,
       "cpp failed"},
      {"lacks a routine", "float f;\nint main() { f = f * f; return 0; }\n", crun::Outcome::lacks_routine,
       "names a routine the harness lacks: __mult_float"},
      {"an undefined function", "int g();\nint main() { return g(); }\n", crun::Outcome::did_not_assemble,
       "nothing defines _g"},
      {"no main", "int f() { return 0; }\n", crun::Outcome::did_not_assemble, "nothing defines _main"},
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.what);
    crun::Options options;
    options.max_instructions = 10000;
    const crun::Result r = run_c(c.source, options);
    EXPECT_EQ(r.outcome, c.outcome) << crun::describe(r);
    EXPECT_NE(crun::describe(r).find(c.description), std::string::npos) << crun::describe(r);
  }
}

TEST(Crun, BothOptimisationSettingsRunAndAFaultyModuleIsNotRun) {
  for (const bool optimise : {true, false}) {
    crun::Options options;
    options.optimise = optimise;
    const crun::Result r = run_c("int a = 6, b = 7;\nint main() { if (a * b != 42) return 1; return 0; }\n", options);
    EXPECT_EQ(r.outcome, crun::Outcome::right) << crun::describe(r);
  }
  // Hand-written output that does not assemble.
  const crun::Result r = crun::run_assembly("program:\t.section\n\t\t.program\n_main:\t\tbogus\n\t\t.end\n", {});
  EXPECT_EQ(r.outcome, crun::Outcome::did_not_assemble) << crun::describe(r);
  const crun::Result missing = crun::run_file("/nonexistent/x.c", {});
  EXPECT_EQ(missing.outcome, crun::Outcome::not_run);
}

// A program that jumps to itself is hung; it is told apart from one stopped at the cap.
TEST(Crun, AnInstructionThatJumpsToItselfIsHung) {
  const std::string header =
      "program:\t.section\nconst_data:\t.section\ninit_data:\t.section\nuninit_data:\t.section\n"
      "bank_table:\t.section\n\t\t.program\n\t\t.llchar\t\t?\n";
  crun::Options options;
  options.max_instructions = 10000;
  const crun::Result r = crun::run_assembly(header + "_main:\t\tjmp\t_main\n\t\t.end\n", options);
  EXPECT_EQ(r.outcome, crun::Outcome::hung);
  EXPECT_FALSE(r.capped);
  EXPECT_EQ(crun::describe(r).rfind("hung (loops on the instruction at $04", 0), 0u) << crun::describe(r);
}

TEST(Crun, UnbalancedStacksAreWrongEvenWhenMainReturnsZero) {
  // main pops a byte it never pushed: the hardware stack pointer ends one higher.
  const std::string header =
      "program:\t.section\nconst_data:\t.section\ninit_data:\t.section\nuninit_data:\t.section\n"
      "bank_table:\t.section\n\t\t.program\n\t\t.llchar\t\t?\n";
  crun::Result r = crun::run_assembly(header +
                                          "_main:\t\tlda\t#0\n\t\tsta\t__oper1\n\t\tsta\t__oper1+1\n\t\tdec\t__stack_ptr+1\n"
                                          "\t\trts\n\t\t.end\n",
                                      {});
  EXPECT_EQ(r.outcome, crun::Outcome::wrong);
  EXPECT_NE(crun::describe(r).find("__stack_ptr"), std::string::npos) << crun::describe(r);
  r = crun::run_assembly(header + "_main:\t\tlda\t#0\n\t\tsta\t__oper1\n\t\tsta\t__oper1+1\n\t\tpha\n\t\tpla\n\t\tpla\n"
                                  "\t\tpla\n\t\tpla\n\t\tjmp\t__crun_done\n\t\t.end\n",
                         {});
  EXPECT_NE(r.outcome, crun::Outcome::right) << crun::describe(r);
}

// Every integer run-time routine the code generator can name is in the harness. The
// floating-point, banked-memory, bit-field and interrupt ones may be left out (some are there,
// for the programs that need them).
TEST(Crun, TheHarnessHasEveryIntegerRoutine) {
  const std::set<std::string> names = crun::runtime_names();
  for (std::size_t i = 0; i < codegen::routine_count; ++i) {
    const std::string name(codegen::routine_name(static_cast<codegen::Routine>(i)));
    bool may_be_left_out = false;
    for (const char* part : {"float", "double", "bank", "FIELD", "field", "ptr3", "interrupt"}) {
      may_be_left_out = may_be_left_out || name.find(part) != std::string::npos;
    }
    if (!may_be_left_out) {
      EXPECT_EQ(names.count(name), 1u) << name;
    }
  }
}

// Only the runtime files a program needs are joined: the start-up always, a file when the
// program names one of its routines, and the files that file's routines use in turn.
TEST(Crun, OnlyTheRuntimeFilesTheProgramNeedsAreJoined) {
  const std::string header =
      "program:\t.section\nconst_data:\t.section\ninit_data:\t.section\nuninit_data:\t.section\n"
      "bank_table:\t.section\n\t\t.program\n\t\t.llchar\t\t?\n";
  const auto defines = [](const crun::JoinedModule& m, const char* label) {
    return m.text.find("\n" + std::string(label) + ":") != std::string::npos;
  };
  const crun::JoinedModule plain =
      crun::join_with_runtime(header + "_main:\t\tlda\t#0\n\t\tsta\t__oper1\n\t\tsta\t__oper1+1\n\t\trts\n\t\t.end\n");
  EXPECT_TRUE(plain.lacking.empty());
  EXPECT_TRUE(defines(plain, "__crun_entry"));
  EXPECT_FALSE(defines(plain, "__add_long"));
  EXPECT_FALSE(defines(plain, "__cmp_int"));
  // An argument pusher, and the register save its file borrows from the long routines.
  const std::string call = header +
                           "_main:\t\tjsr\t__store_int_funct_arg\n\t\tlda\t#0\n\t\tsta\t__oper1\n"
                           "\t\tsta\t__oper1+1\n\t\trts\n\t\t.extern\t__store_int_funct_arg\n\t\t.end\n";
  const crun::JoinedModule pushes = crun::join_with_runtime(call);
  EXPECT_TRUE(defines(pushes, "__store_int_funct_arg"));
  EXPECT_TRUE(defines(pushes, "__crun_save_all"));
  EXPECT_FALSE(defines(pushes, "__banked_function_call"));
  EXPECT_FALSE(defines(pushes, "__cmp_int"));
}

// The bank entry of a pooled string at file level is named "&__STP0": a label of its own, which
// names no routine, so the program runs (and reads the string in its bank through the entry).
TEST(Crun, TheBankEntryOfAPooledStringNamesNoRoutine) {
  const std::string text =
      "program:\t.section\nconst_data:\t.section\ninit_data:\t.section\nuninit_data:\t.section\n"
      "bank_table:\t.section\n\t\t.program\n\t\t.llchar\t\t?\n"
      "_main:\t\tlda\t#.low.&__STP0\n\t\tsta\t__oper1\n\t\tlda\t#.high.&__STP0\n\t\tsta\t__oper1+1\n"
      "\t\tjsr\t__ind_banked_oper1_char_load\n\t\tsec\n\t\tsbc\t#'h'\n\t\tsta\t__oper1\n\t\tlda\t#0\n\t\tsta\t__oper1+1\n\t\trts\n"
      "\t\t.const_data\n\t\t.bank_table\n\t\t.global\t&__STP0\n&__STP0:\t.bankaddr\t___STP0\n\t\t.ends\n"
      "___STP0:\t.byte\t\"hi\",0\n\t\t.end\n";
  const crun::JoinedModule joined = crun::join_with_runtime(text);
  EXPECT_TRUE(joined.lacking.empty()) << joined.lacking.front();
  const crun::Result r = crun::run_assembly(text, {});
  EXPECT_EQ(r.outcome, crun::Outcome::right) << crun::describe(r);
}

// The image is built from the reservation records too: a .ds before a value keeps the value
// at its own address.
TEST(Crun, ReservationsKeepTheAddressesAfterThem) {
  const std::string text =
      "program:\t.section\nconst_data:\t.section\ninit_data:\t.section\nuninit_data:\t.section\n"
      "bank_table:\t.section\n\t\t.program\n\t\t.llchar\t\t?\n"
      "_main:\t\tlda\t#0\n\t\tsta\t__oper1\n\t\tsta\t__oper1+1\n"
      "\t\tlda\t_v\n\t\tcmp\t#7\n\t\tbeq\t?value\n\t\tinc\t__oper1\n"
      "?value:\t\tlda\t_pad\n\t\tora\t_pad+4\n\t\tbeq\t?zero\n\t\tinc\t__oper1+1\n?zero:\t\trts\n"
      "\t\t.init_data\n_pad:\t\t.ds\t5\n_v:\t\t.word\t7\n\t\t.end\n";
  const crun::Result r = crun::run_assembly(text, {});
  EXPECT_EQ(r.outcome, crun::Outcome::right) << crun::describe(r);
}

// Under -i a program's objects lie in page zero (below the pseudo-registers, never at the null
// pointer's address), its constants and strings outside it, and a program whose internal data
// outgrows page zero is refused by the code generator.
TEST(Crun, InternalDataLivesInPageZero) {
  crun::Options options;
  options.parser_options = {"-i"};
  const crun::Result r = run_c(
      "char c;\nint n = 7;\nint t[4];\nstatic long s;\nconst char k[] = \"ab\";\nchar *p = \"cd\";\n"
      "int main() {\n  if ((unsigned)&c < 2 || (unsigned)&c > 0xD3) return 1;\n"
      "  if ((unsigned)&n < 2 || (unsigned)&n > 0xD2) return 2;\n"
      "  if ((unsigned)&t[3] < 2 || (unsigned)&t[3] > 0xD2) return 3;\n"
      "  if ((unsigned)&s < 2 || (unsigned)&s > 0xD0) return 4;\n"
      "  if ((unsigned)k < 0x100) return 5;\n  if ((unsigned)p < 0x100) return 6;\n"
      "  if ((unsigned)&p > 0xD2) return 7;\n  return 0;\n}\n",
      options);
  EXPECT_EQ(r.outcome, crun::Outcome::right) << crun::describe(r);
  const crun::Result big = run_c("char a[200];\nint b[40];\nint main() { a[0] = 1; b[0] = 1; return 0; }\n", options);
  EXPECT_EQ(big.outcome, crun::Outcome::did_not_compile) << crun::describe(big);
  EXPECT_NE(big.detail.find("Page Zero Overflow : _b does not fit"), std::string::npos) << big.detail;
}

// The parser's messages name the lines of the C file: blank lines, comments over several lines
// and long gaps (which cpp replaces with a line marker) count, and an included file's lines do
// not move those after it.
TEST(Crun, MessagesNameTheLinesOfTheCFile) {
  const struct {
    const char* what;
    std::string source;
    const char* line;
  } cases[] = {
      {"blank lines", "int a;\n\n\nint main()\n{\n\n    return 0 +;\n}\n", "Line #     7 :"},
      {"a comment over lines", "/* one\n   two\n   three */\nint main()\n{\n    return 0 +;\n}\n", "Line #     6 :"},
      {"a gap cpp marks", "int a;\n" + std::string(20, '\n') + "int main() { return 0 +; }\n", "Line #    22 :"},
      {"after an included file", "#include \"decl.h\"\n\nint main()\n{\n    return b +;\n}\n", "Line #     5 :"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testkit::ScratchDir dir;
    dir.write("decl.h", "int b;\n\nint c;\n");
    dir.write("p.c", c.source);
    const crun::Result r = crun::run_file((dir.path() / "p.c").string(), {});
    EXPECT_EQ(r.outcome, crun::Outcome::did_not_compile);
    // The message names the file as it was given.
    EXPECT_NE(crun::describe(r).find((dir.path() / "p.c").string() + " : " + c.line), std::string::npos)
        << crun::describe(r);
  }
}

TEST(Crun, KnownFaultMarkIsTheFirstLine) {
  EXPECT_EQ(crun::known_fault("/* known fault: char compared with 0 */\nint main() { return 0; }\n"),
            "char compared with 0");
  EXPECT_EQ(crun::known_fault("/* known fault:x*/"), "x");
  EXPECT_FALSE(crun::known_fault("int main() { return 0; }\n/* known fault: later */\n").has_value());
  EXPECT_FALSE(crun::known_fault("/* a comment */\n").has_value());
  EXPECT_FALSE(crun::known_fault("").has_value());
}

// A program names the parser options it is compiled with on its first line, or on the second
// after a known-fault mark, and the parser is given them.
TEST(Crun, ParserOptionsLine) {
  using V = std::vector<std::string>;
  EXPECT_EQ(crun::parser_options("/* parser options: -b -i */\nint main() { return 0; }\n"), (V{"-b", "-i"}));
  EXPECT_EQ(crun::parser_options("/* known fault: x */\n/* parser options: -i*/\n"), (V{"-i"}));
  EXPECT_EQ(crun::parser_options("/* a comment */\n/* x */\n/* parser options: -b */\n"), V{});
  EXPECT_EQ(crun::parser_options("/* parser options: -b\n */\n"), V{});
  EXPECT_EQ(crun::parser_options(""), V{});
  // The options change what the parser accepts: a refused option fails the compilation.
  testkit::ScratchDir dir;
  dir.write("p.c", "/* parser options: -q */\nint main() { return 0; }\n");
  dir.write("b.c", "/* parser options: -b */\nint x;\nint main() { x = 3; return x - 3; }\n");
  EXPECT_EQ(crun::run_file((dir.path() / "p.c").string(), {}).outcome, crun::Outcome::did_not_compile);
  crun::Options keep;
  keep.keep_dir = (dir.path() / "work").string();
  EXPECT_EQ(crun::run_file((dir.path() / "b.c").string(), keep).outcome, crun::Outcome::right);
  // -b: the object is reached through its bank entry.
  EXPECT_NE(testkit::read_file(dir.path() / "work" / "b.asm").find("&x:"), std::string::npos);
}

TEST(Crun, CommandLine) {
  testkit::ScratchDir dir;
  dir.write("good.c", "int main() { return 0; }\n");
  dir.write("bad.c", "int main() { return 2; }\n");
  testkit::RunOptions o;
  o.cwd = dir.path();
  testkit::RunResult r = testkit::run(testkit::program("crun"), {"good.c"}, o);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "good.c: right\n");
  r = testkit::run(testkit::program("crun"), {"-1", "bad.c"}, o);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "bad.c: wrong (returned 2)\n");
  r = testkit::run(testkit::program("crun"), {"-v", "good.c"}, o);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_TRUE(dir.exists("good.crun/good.asm"));
  EXPECT_TRUE(dir.exists("good.crun/good_run.asm"));
  r = testkit::run(testkit::program("crun"), {}, o);
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("usage: crun"), std::string::npos);
  r = testkit::run(testkit::program("crun"), {"-x", "good.c"}, o);
  EXPECT_EQ(r.exit_code, 2);
}

// A program that only runs long is stopped at the cap, which says so and how to raise it.
TEST(Crun, TheInstructionCapIsNamedAndCanBeRaised) {
  testkit::ScratchDir dir;
  dir.write("long.c", "int main() { int i, n; n = 0; for (i = 0; i < 2000; i++) n++; return n - 2000; }\n");
  testkit::RunOptions o;
  o.cwd = dir.path();
  testkit::RunResult r = testkit::run(testkit::program("crun"), {"-c", "1000", "long.c"}, o);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out.rfind("long.c: stopped at the instruction cap (no end after 1000 "
                        "instructions, PC ", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("; -c N raises the cap)\n"), std::string::npos) << r.out;
  r = testkit::run(testkit::program("crun"), {"-c", "4294967295", "long.c"}, o);
  EXPECT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(r.out, "long.c: right\n");
  for (const char* bad : {"0", "4294967296", "12x", "-5", ""}) {
    SCOPED_TRACE(bad);
    r = testkit::run(testkit::program("crun"), {"-c", bad, "long.c"}, o);
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find("crun: -c needs a number of instructions from 1 to 4294967295\n"), std::string::npos) << r.err;
  }
  r = testkit::run(testkit::program("crun"), {"long.c", "-c"}, o);
  EXPECT_EQ(r.exit_code, 2);
}

// -p hands the parser an option (or a quoted list of them) before those the file names; the
// option must reach the compilation, and a -p without one is a usage error.
TEST(Crun, ParserOptionsOnTheCommandLine) {
  testkit::ScratchDir dir;
  // Under -b the object has a bank entry: the kept assembly shows it.
  dir.write("b.c", "int x;\nint main() { x = 3; return x - 3; }\n");
  testkit::RunOptions o;
  o.cwd = dir.path();
  struct Case {
    std::vector<std::string> args;
    int status;
    bool banked;  // the kept assembly has the bank entry &x
  };
  const std::vector<Case> cases = {
      {{"-v", "b.c"}, 0, false},
      {{"-v", "-p", "-b", "b.c"}, 0, true},
      {{"-v", "-p", "-C -b", "b.c"}, 0, true},
      {{"-v", "-p", "-q", "b.c"}, 1, false},  // the parser refuses an unknown option
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[c.args.size() - 2]);
    std::filesystem::remove_all(dir.path() / "b.crun");
    const testkit::RunResult r = testkit::run(testkit::program("crun"), c.args, o);
    EXPECT_EQ(r.exit_code, c.status) << r.out << r.err;
    if (c.status == 0) {
      EXPECT_EQ(testkit::read_file(dir.path() / "b.crun" / "b.asm").find("&x:") != std::string::npos, c.banked);
    }
  }
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"b.c", "-p"},
                                             std::vector<std::string>{"-p", "", "b.c"},
                                             std::vector<std::string>{"-p", "b", "b.c"}}) {
    const testkit::RunResult r = testkit::run(testkit::program("crun"), bad, o);
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find("usage: crun"), std::string::npos);
  }
  crun::Options options;
  options.parser_options = {"-b"};
  options.keep_dir = (dir.path() / "api").string();
  EXPECT_EQ(crun::run_file((dir.path() / "b.c").string(), options).outcome, crun::Outcome::right);
  EXPECT_NE(testkit::read_file(dir.path() / "api" / "b.asm").find("&x:"), std::string::npos);
}

}  // namespace
