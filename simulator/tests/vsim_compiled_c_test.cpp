// vsim run headless at the C level on a program compiled from C: crun -k compiles it with debug
// lines and writes its code, symbol and debug control files; vsim loads them, runs to main and
// steps, goes to a line's breakpoint and undoes by C statements.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "simulator/tests/vsim_runs.h"
#include "tools/testkit/testkit.h"

namespace {

using vsim_tests::vsim_run;

// Line numbers matter: the breakpoint below is set four statements on from `n = 3;`.
const char* const program =
    "int total;\n"          // 1
    "int twice(int v)\n"    // 2
    "{\n"                   // 3
    "    int r;\n"          // 4
    "    r = v + v;\n"      // 5
    "    return r;\n"       // 6
    "}\n"                   // 7
    "int main()\n"          // 8
    "{\n"                   // 9
    "    int n;\n"          // 10
    "    n = 3;\n"          // 11
    "    total = twice(n);\n"  // 12
    "    total = total + n;\n"  // 13
    "    n = 5;\n"          // 14
    "    return total - 9;\n"  // 15
    "}\n";

// What the C screen shows last: the function's name field, the first two local rows and the
// first global row.
struct c_screen {
  std::string function;
  std::string local_1;
  std::string local_2;
  std::string global_1;
};

c_screen last_c_screen(const std::string& transcript) {
  std::map<std::string, std::string> fields;
  std::istringstream in(transcript);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("PUT cp.", 0) != 0) continue;
    const std::size_t quote = line.find(" \"");
    if (quote == std::string::npos || line.size() < quote + 3) continue;
    fields[line.substr(4, quote - 4)] = line.substr(quote + 2, line.size() - quote - 3);
  }
  return {fields["cp.1"], fields["cp.8"], fields["cp.9"], fields["cp.13"]};
}

// crun in the directory with these arguments: it must end well.
void run_crun(const testkit::ScratchDir& dir, const std::vector<std::string>& args) {
  testkit::RunOptions in_dir;
  in_dir.cwd = dir.path();
  const testkit::RunResult crun = testkit::run(testkit::program("crun"), args, in_dir);
  ASSERT_EQ(crun.exit_code, 0) << crun.out << crun.err;
}

// The program compiled by crun into `dir` (prog.hex, prog.sym, prog.dcf beside prog.c), undo
// kept for 500 instructions, and a C-menu command file w.scf that watches `total` (and
// `more` after it).
void compile_into(const testkit::ScratchDir& dir, const std::string& more = {}) {
  dir.write("prog.c", program);
  ASSERT_NO_FATAL_FAILURE(run_crun(dir, {"-k", dir.path().string(), (dir / "prog.c").string()}));
  ASSERT_TRUE(dir.exists("prog.hex") && dir.exists("prog.sym") && dir.exists("prog.dcf"));
  dir.write("prog.acf", "us 500\n");
  dir.write("w.scf", "ra total\n" + more);
}

// "*" expects nothing of a field.
void expect_screen(const c_screen& shown, const c_screen& expected) {
  auto field = [](const std::string& got, const std::string& want, const char* name) {
    if (want != "*") {
      EXPECT_EQ(got, want) << name;
    }
  };
  field(shown.function, expected.function, "function");
  field(shown.local_1, expected.local_1, "local row 1");
  field(shown.local_2, expected.local_2, "local row 2");
  field(shown.global_1, expected.global_1, "global row 1");
}

std::string enters(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += " ENTER";
  return keys;
}

// The program NAME.c in `dir` compiled by crun (with the parser options `options`, "-p -md"),
// then run by vsim from the C menu with a command file w.scf of `watches` and `steps` ENTERs;
// the run, which must end well, in `r`.
void watch_steps(const testkit::ScratchDir& dir, const std::string& name, const std::string& watches, int steps,
                 vsim_run& r, const std::vector<std::string>& options = {}) {
  std::vector<std::string> args = options;
  args.insert(args.end(), {"-k", ".", name + ".c"});
  ASSERT_NO_FATAL_FAILURE(run_crun(dir, args));
  dir.write("w.scf", watches);
  r = vsim_tests::run_vsim(dir, {name}, "MENU 1 1 FILE w.scf" + enters(steps));
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
}

struct screen_case {
  const char* name;
  std::string more;  // command file lines after `ra total`
  std::string keys;  // after the command file
  c_screen shown;
};

// Each case: the program compiled afresh, the C screen from the menu with the command file,
// the keys, then the screen as the case shows it.
template <std::size_t N>
void expect_screens(const screen_case (&cases)[N]) {
  for (const screen_case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::ScratchDir dir;
    ASSERT_NO_FATAL_FAILURE(compile_into(dir, c.more));
    const vsim_run r = vsim_tests::run_vsim(dir, {"prog"}, "MENU 1 1 FILE w.scf" + c.keys);
    ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
    expect_screen(last_c_screen(r.transcript), c.shown);
  }
}

constexpr const char* in_main = " main ----------------------";
constexpr const char* in_twice = " twice ---------------------";

// From main's start: the first step runs the entry code to `n = 3;`, each step after it one
// statement; with Functions : Step the call is stepped into, and the step over `return r;`
// comes out of twice after the rest of the calling statement.
TEST(VsimCompiledC, StepsShowTheFunctionItsLocalsAndAGlobal) {
  const screen_case cases[] = {
      {"at the first statement", "", enters(1), {in_main, "n = 0", " ", "total = 0x0000"}},
      {"a statement stepped", "", enters(2), {in_main, "n = 3", " ", "total = 0x0000"}},
      {"into the call", "", enters(3), {in_twice, "*", "*", "total = 0x0000"}},
      {"at the callee's first statement", "", enters(4), {in_twice, "v = 3", "r = 0", "total = 0x0000"}},
      {"a callee's statement stepped", "", enters(5), {in_twice, "v = 3", "r = 6", "total = 0x0000"}},
      {"out of the call", "", enters(6), {in_main, "n = 3", " ", "total = 0x0006"}},
      {"the next statement", "", enters(7), {in_main, "n = 3", " ", "total = 0x0009"}},
      {"over the call", "of skip\n", enters(3), {in_main, "n = 3", " ", "total = 0x0006"}},
      {"over the call, then on", "of skip\n", enters(4), {in_main, "n = 3", " ", "total = 0x0009"}},
  };
  expect_screens(cases);
}

// A breakpoint set in the source window on `n = 5;` (the first Down marks the current
// statement, `n = 3;`, each further Down the next one) stops a go there: `total` has its
// final value and `n` is still 3. Without it, the go runs past main's end.
TEST(VsimCompiledC, GoStopsAtTheLineOfABreakpoint) {
  testkit::ScratchDir dir;
  ASSERT_NO_FATAL_FAILURE(compile_into(dir));
  const vsim_run r =
      vsim_tests::run_vsim(dir, {"prog"}, "MENU 1 1 FILE w.scf ENTER DOWN DOWN DOWN DOWN \"B\" ESC MENU 6");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  expect_screen(last_c_screen(r.transcript), {in_main, "n = 3", " ", "total = 0x0009"});
}

// A breakpoint on a function's entry stops a go from a command file there before the entry
// code has made the function's frame: the caller's rows are not read through the stack pointer
// the call moved (its argument pushed); they keep the caller's values until a step makes the
// function's own.
TEST(VsimCompiledC, LocalsAtABreakpointOnAFunctionsEntry) {
  testkit::ScratchDir dir;
  dir.write("e.c",
            "long total;\n"
            "int twice(int v)\n"
            "{\n"
            "    int r;\n"
            "    r = v + v;\n"
            "    return r;\n"
            "}\n"
            "int main()\n"
            "{\n"
            "    long s2;\n"
            "    int n;\n"
            "    s2 = 1;\n"
            "    n = 2;\n"
            "    s2 = s2 * 7 + twice(n);\n"
            "    total = s2;\n"
            "    return 0;\n"
            "}\n");
  ASSERT_NO_FATAL_FAILURE(run_crun(dir, {"-k", ".", "e.c"}));
  dir.write("w.scf", "ra total\n");
  dir.write("g.scf", "sb twice\ngo\n");
  const std::string to_the_break = "MENU 1 1 FILE w.scf" + enters(3) + " MENU 1 1 FILE g.scf";
  const vsim_run r = vsim_tests::run_vsim(dir, {"e"}, to_the_break);
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  expect_screen(last_c_screen(r.transcript), {in_twice, "s2 = 1", "n = 2", "total = 0x00000000"});
  const vsim_run stepped = vsim_tests::run_vsim(dir, {"e"}, to_the_break + " ENTER");
  ASSERT_EQ(stepped.run.exit_code, 0) << stepped.run.err;
  expect_screen(last_c_screen(stepped.transcript), {in_twice, "v = 2", "r = 0", "total = 0x00000000"});
}

// Undo, 1 Statement takes back what the last stepped statement stored, in the function that
// stored it.
TEST(VsimCompiledC, UndoTakesBackAStatement) {
  const screen_case cases[] = {
      {"a local", "", enters(2) + " MENU 7 1", {in_main, "n = 0", " ", "total = 0x0000"}},
      {"a global", "", enters(7) + " MENU 7 1", {in_main, "n = 3", " ", "total = 0x0006"}},
      {"in the callee", "", enters(5) + " MENU 7 1", {in_twice, "v = 3", "r = 0", "total = 0x0000"}},
  };
  expect_screens(cases);
}

// The symbol file gives the C level a structure member, an element of a two-dimensional
// array, a file static and a static local by their C names.
TEST(VsimCompiledC, StructuresArraysAndStaticsAreWatchedByTheirCNames) {
  testkit::ScratchDir dir;
  dir.write("p.c",
            "struct point { int x; char y; };\n"
            "struct point pt;\n"
            "int grid[3][4];\n"
            "static int hidden;\n"
            "int main()\n"
            "{\n"
            "    static int calls;\n"
            "    pt.x = 7;\n"
            "    grid[1][2] = 9;\n"
            "    hidden = -4;\n"
            "    calls = 1;\n"
            "    return 0;\n"
            "}\n");
  vsim_run r;
  ASSERT_NO_FATAL_FAILURE(watch_steps(dir, "p", "ra pt.x\nra grid[1][2]\nra hidden\n", 5, r));
  EXPECT_EQ(r.transcript.find("Undefined Symbol"), std::string::npos);
  EXPECT_EQ(vsim_tests::last_put(r.transcript, "cp.8"), "calls = 1");
  EXPECT_EQ(vsim_tests::last_put(r.transcript, "cp.13"), "pt.x = 0x0007");
  EXPECT_EQ(vsim_tests::last_put(r.transcript, "cp.14").rfind("grid[1][2] = 0x0009", 0), 0u)
      << vsim_tests::last_put(r.transcript, "cp.14");
  EXPECT_EQ(vsim_tests::last_put(r.transcript, "cp.15"), "hidden = -4");
}

// Each structure has a description of its own: two structures without a tag are each read
// with their own layout, and a tag's first layout stays its own when a function defines the
// tag again.
TEST(VsimCompiledC, StructuresWithoutATagOrOfOneTagAreReadWithTheirOwnLayouts) {
  testkit::ScratchDir dir;
  dir.write("u.c",
            "struct { char pad; int v; } s1;\n"
            "struct { int v; char pad; } s2;\n"
            "struct pt { int x; } gp;\n"
            "int main()\n"
            "{\n"
            "    static struct pt { char c; int x; } sp;\n"
            "    s1.v = 77;\n"
            "    s2.v = 1234;\n"
            "    gp.x = 5;\n"
            "    sp.x = 300;\n"
            "    return 0;\n"
            "}\n");
  vsim_run r;
  ASSERT_NO_FATAL_FAILURE(watch_steps(dir, "u", "ra s1.v\nra s2.v\nra gp.x\n", 5, r));
  EXPECT_EQ(vsim_tests::last_put(r.transcript, "cp.13"), "s1.v = 0x004d");
  EXPECT_EQ(vsim_tests::last_put(r.transcript, "cp.14"), "s2.v = 0x04d2");
  EXPECT_EQ(vsim_tests::last_put(r.transcript, "cp.15"), "gp.x = 0x0005");
}

// A pointer to rows keeps its row: a global `char (*gpa)[4]` indexes the row it points to
// first, then the element in it (`[1][2]` is byte 6 from where the pointer leads).
TEST(VsimCompiledC, APointerToRowsIsIndexedByItsRows) {
  testkit::ScratchDir dir;
  dir.write("rw.c",
            "char grid[3][4];\n"
            "char (*gpa)[4];\n"
            "int main()\n"
            "{\n"
            "    grid[1][2] = 9;\n"
            "    grid[0][2] = 5;\n"
            "    gpa = grid;\n"
            "    return 0;\n"
            "}\n");
  vsim_run r;
  ASSERT_NO_FATAL_FAILURE(watch_steps(dir, "rw", "ra gpa[1][2]\n", 4, r));
  EXPECT_EQ(vsim_tests::last_put(r.transcript, "cp.13").rfind("gpa[1][2] = 0x09", 0), 0u)
      << vsim_tests::last_put(r.transcript, "cp.13");
}

// Pointers to rows inside a function and in a structure, and rows of pointers: a parameter
// `char r[][4]` and a local `char (*pa)[4]` are shown alone as the pointers they are (the char
// each leads to after the address), and by rows in the local rows; a member `char (*rows)[4]`
// is indexed by rows; `char *(*pp)[4]` reaches pointers, and a '*' follows one.
TEST(VsimCompiledC, PointersToRowsInFunctionsMembersAndOfPointers) {
  testkit::ScratchDir dir;
  dir.write("rl.c",
            "char grid[3][4];\n"
            "char letter;\n"
            "char *ptrs[2][4];\n"
            "char *(*pp)[4];\n"
            "struct m { char (*rows)[4]; int n; } gm;\n"
            "int sum(char r[][4])\n"
            "{\n"
            "    char (*pa)[4];\n"
            "    int k;\n"
            "    pa = r + 1;\n"
            "    k = r[1][2] + pa[0][2];\n"
            "    return k;\n"
            "}\n"
            "int main()\n"
            "{\n"
            "    grid[0][0] = 'g';\n"
            "    grid[1][0] = 'h';\n"
            "    grid[1][2] = 9;\n"
            "    gm.rows = grid;\n"
            "    letter = 'q';\n"
            "    ptrs[0][1] = &letter;\n"
            "    pp = ptrs;\n"
            "    return sum(grid) - 18;\n"
            "}\n");
  ASSERT_NO_FATAL_FAILURE(run_crun(dir, {"-k", ".", "rl.c"}));
  dir.write("rl.acf", "us 500\n");
  dir.write("w.scf", "la r[1][2]\nla r[1]\nra gm.rows[1][2]\nra gm.rows\nra (*pp)[1]\nra *pp[0][1]\nra &letter\n");
  // From main's entry: its seven statements, the step into sum at its entry, then its first
  // statement `pa = r + 1;`, stepped over.
  const vsim_run r = vsim_tests::run_vsim(dir, {"rl"}, enters(11) + " MENU 1 1 FILE w.scf");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  auto row = [&r](const char* field) { return vsim_tests::last_put(r.transcript, field); };
  auto starts = [](const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; };
  auto ends = [](const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
  };
  EXPECT_EQ(row("cp.1"), " sum -----------------------");
  // r leads to grid[0][0], pa (r + 1) to grid[1][0]; locals are signed chars.
  EXPECT_TRUE(starts(row("cp.8"), "r = 0x") && ends(row("cp.8"), "  (103 - 'g')")) << row("cp.8");
  EXPECT_TRUE(starts(row("cp.9"), "pa = 0x") && ends(row("cp.9"), "  (104 - 'h')")) << row("cp.9");
  EXPECT_TRUE(starts(row("cp.11"), "r[1][2] = 0x09 ")) << row("cp.11");
  // A row alone is shown from its first element, its chars one byte each.
  EXPECT_TRUE(starts(row("cp.12"), "r[1][0] = 0x68 0x00 0x09 ")) << row("cp.12");
  EXPECT_TRUE(starts(row("cp.13"), "gm.rows[1][2] = 0x09 ")) << row("cp.13");
  EXPECT_TRUE(starts(row("cp.14"), "gm.rows = 0x") && ends(row("cp.14"), "  (0x67 - 'g')")) << row("cp.14");
  // (*pp)[1] is ptrs[0][1], which holds &letter; *pp[0][1] is the char there.
  const std::string letter_at = row("cp.17").substr(std::string("&letter = ").size());
  EXPECT_TRUE(starts(row("cp.17"), "&letter = 0x")) << row("cp.17");
  EXPECT_TRUE(starts(row("cp.15"), "(*pp)[1] = " + letter_at + " ")) << row("cp.15");
  EXPECT_EQ(row("cp.16"), "*pp[0][1] = 0x71 - 'q'");
}

// Under the banked data model each global lies in a data bank (they alternate between two):
// vsim loads the banks from the code file, maps them as the program does, and shows each
// global's own value whatever bank is mapped when it is read.
TEST(VsimCompiledC, BankedGlobalsShowTheirOwnValues) {
  testkit::ScratchDir dir;
  dir.write("b.c",
            "int gi;\n"
            "unsigned int gui;\n"
            "int main()\n"
            "{\n"
            "    gi = 4660;\n"
            "    gui = 22136;\n"
            "    return 0;\n"
            "}\n");
  vsim_run r;
  ASSERT_NO_FATAL_FAILURE(watch_steps(dir, "b", "ra gi\nra gui\n", 3, r, {"-p", "-md"}));
  EXPECT_EQ(r.transcript.find("Error Reading Code File"), std::string::npos);
  EXPECT_EQ(vsim_tests::last_put(r.transcript, "cp.13"), "gi = 0x1234");
  EXPECT_EQ(vsim_tests::last_put(r.transcript, "cp.14"), "gui = 0x5678");
}

// Under -b (and -ml) each function lies in a code bank (they alternate between two, so that `first` and
// `second` start at one 16-bit address in two banks) and each global in a data bank. Line numbers
// matter: the source-window breakpoint below is set four statements on from `n = 3;`.
const char* const banked_program =
    "int da;\n"                // 1
    "int db;\n"                // 2
    "int first(int v)\n"       // 3
    "{\n"                      // 4
    "    int r;\n"             // 5
    "    r = v + 1;\n"         // 6
    "    return r;\n"          // 7
    "}\n"                      // 8
    "int second(int v)\n"      // 9
    "{\n"                      // 10
    "    int s;\n"             // 11
    "    s = v * 2;\n"         // 12
    "    return s;\n"          // 13
    "}\n"                      // 14
    "int main()\n"             // 15
    "{\n"                      // 16
    "    int n;\n"             // 17
    "    n = 3;\n"             // 18
    "    da = first(n);\n"     // 19
    "    db = second(n);\n"    // 20
    "    n = da + db;\n"       // 21
    "    return n - 10;\n"     // 22
    "}\n";

// The banked program compiled by crun -p MODEL (-b, or -ml, which places it alike) into `dir`,
// with a command file w.scf that watches both globals.
void compile_banked_into(const testkit::ScratchDir& dir, const std::string& model = "-b") {
  dir.write("k.c", banked_program);
  ASSERT_NO_FATAL_FAILURE(run_crun(dir, {"-p", model, "-k", ".", "k.c"}));
  dir.write("w.scf", "ra da\nra db\n");
}

constexpr const char* in_first = " first ---------------------";
constexpr const char* in_second = " second --------------------";

struct banked_case {
  const char* name;
  std::string keys;      // after the command file w.scf
  std::string function;  // the function's name field
  std::string local_1;   // "*" expects nothing of it
  std::string da;
  std::string db;
};

// The C level follows the functions of the code banks: each step into a call shows the function
// called (found by the bank mapped where it runs and its address, not by the address alone, which
// `first` and `second` share), its locals and each global's own value; a breakpoint set on a
// statement of main in the source window stops a go there.
TEST(VsimCompiledC, BankedCodeIsSteppedAndStoppedInItsOwnBank) {
  const banked_case cases[] = {
      {"at the first statement", enters(1), in_main, "n = 0", "da = 0x0000", "db = 0x0000"},
      {"into the first call", enters(4), in_first, "v = 3", "da = 0x0000", "db = 0x0000"},
      {"a statement of first", enters(5), in_first, "v = 3", "da = 0x0000", "db = 0x0000"},
      {"back from first", enters(6), in_main, "n = 3", "da = 0x0004", "db = 0x0000"},
      {"into the second call", enters(8), in_second, "v = 3", "da = 0x0004", "db = 0x0000"},
      {"back from second", enters(10), in_main, "n = 3", "da = 0x0004", "db = 0x0006"},
      {"a breakpoint on a statement of main", enters(1) + " DOWN DOWN DOWN DOWN \"B\" ESC MENU 6", in_main,
       "n = 3", "da = 0x0004", "db = 0x0006"},
  };
  for (const char* model : {"-b", "-ml"}) {
    testkit::ScratchDir dir;
    ASSERT_NO_FATAL_FAILURE(compile_banked_into(dir, model));
    for (const banked_case& c : cases) {
      SCOPED_TRACE(std::string(model) + ": " + c.name);
      const vsim_run r = vsim_tests::run_vsim(dir, {"k"}, "MENU 1 1 FILE w.scf" + c.keys);
      ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
      EXPECT_EQ(r.transcript.find("Can't Find Function"), std::string::npos);
      const c_screen shown = last_c_screen(r.transcript);
      expect_screen(shown, {c.function, c.local_1, "*", c.da});
      EXPECT_EQ(vsim_tests::last_put(r.transcript, "cp.14"), c.db);
    }
  }
}

// A breakpoint set in the source window on the first statement of `first` lies in first's bank:
// the go from there passes `second`'s first statement, at the same 16-bit address in the other
// bank, and runs on past main's end to the assembly level.
TEST(VsimCompiledC, ABreakpointInOneCodeBankDoesNotStopTheOther) {
  testkit::ScratchDir dir;
  ASSERT_NO_FATAL_FAILURE(compile_banked_into(dir));
  const vsim_run r = vsim_tests::run_vsim(dir, {"k"}, "MENU 1 1 FILE w.scf" + enters(4) + " DOWN \"B\" ESC MENU 6");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  EXPECT_EQ(last_c_screen(r.transcript).function, in_main);
  const std::size_t last_screen = r.transcript.rfind("SCREEN\n");
  ASSERT_NE(last_screen, std::string::npos);
  EXPECT_NE(r.transcript.find("Assembly Level", last_screen), std::string::npos) << r.transcript.substr(last_screen);
}

// A global whose name passes the 31 characters a C identifier keeps is watched by its whole name.
TEST(VsimCompiledC, AVariableWithALongNameIsWatchedByIt) {
  testkit::ScratchDir dir;
  const std::string name = "count_of_all_the_blocks_read_from_the_store";  // 43 characters
  dir.write("l.c", "int " + name + ";\nint main()\n{\n    " + name + " = 7;\n    return 0;\n}\n");
  vsim_run r;
  ASSERT_NO_FATAL_FAILURE(watch_steps(dir, "l", "ra " + name + "\n", 2, r));
  EXPECT_EQ(r.transcript.find("Undefined Symbol"), std::string::npos) << r.transcript;
  const std::string row = vsim_tests::last_put(r.transcript, "cp.13");
  EXPECT_NE(row.find(" = 0x0007"), std::string::npos) << row;
}

// Loops, an if with an else and a switch are stepped one statement at a time: the watched
// global takes every value the program gives it, in order, up to main's end.
TEST(VsimCompiledC, LoopsIfsAndASwitchAreSteppedStatementByStatement) {
  testkit::ScratchDir dir;
  dir.write("q.c",
            "int sum;\n"
            "int main()\n"
            "{\n"
            "    int i;\n"
            "    for (i = 0; i < 3; i = i + 1) {\n"
            "        if (i == 1)\n"
            "            sum = sum + 10;\n"
            "        else\n"
            "            sum = sum + 1;\n"
            "    }\n"
            "    while (sum < 20)\n"
            "        sum = sum + 5;\n"
            "    do {\n"
            "        sum = sum - 1;\n"
            "    } while (sum > 20);\n"
            "    switch (sum) {\n"
            "    case 20: sum = 0; break;\n"
            "    default: sum = 1;\n"
            "    }\n"
            "    return sum;\n"
            "}\n");
  vsim_run r;
  ASSERT_NO_FATAL_FAILURE(watch_steps(dir, "q", "ra sum\n", 30, r));
  std::vector<std::string> values;
  std::istringstream in(r.transcript);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("PUT cp.13 \"sum = ", 0) != 0) continue;
    const std::string v = line.substr(17, line.size() - 18);
    if (values.empty() || values.back() != v) values.push_back(v);
  }
  EXPECT_EQ(values, (std::vector<std::string>{"0x0000", "0x0001", "0x000b", "0x000c", "0x0011", "0x0016", "0x0015",
                                               "0x0014", "0x0000"}));
}

}  // namespace
