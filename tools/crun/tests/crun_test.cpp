// The runner: each outcome from a small program that shows it, the known-fault mark, and the
// command line's output and exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/crun/crun.h"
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
      {"hung", "int main() { int i; i = 1; while (i) i = 1; return 0; }\n", crun::Outcome::hung, "no end after 10000"},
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

TEST(Crun, KnownFaultMarkIsTheFirstLine) {
  EXPECT_EQ(crun::known_fault("/* known fault: char compared with 0 */\nint main() { return 0; }\n"),
            "char compared with 0");
  EXPECT_EQ(crun::known_fault("/* known fault:x*/"), "x");
  EXPECT_FALSE(crun::known_fault("int main() { return 0; }\n/* known fault: later */\n").has_value());
  EXPECT_FALSE(crun::known_fault("/* a comment */\n").has_value());
  EXPECT_FALSE(crun::known_fault("").has_value());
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

}  // namespace
