// End-to-end tests of vcc: a copy of the driver in a scratch directory runs stand-in
// children that log their command lines, make the file the real program would make and end
// with a chosen status or signal.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;
using lines = std::vector<std::string>;

// One script under every child's name. It logs "name arguments" to $LOG and "tag $0" to
// $WHERE; it sends PARENT_SIGNAL_<name> to the driver, when set, and then, with HOLD_<name>
// set, waits five seconds for a signal to end it; it is killed by
// SIGNAL_<name> when set, else ends with STATUS_<name>_<base>,
// STATUS_<name> or 0 (base: the input's name without directory and extension, with '_' for
// any character a variable name cannot hold). On success (its output named OUTPUT_<name> when set)
// it makes its output and deletes its input as the real child does; the parser keeps its
// input under -K.
std::string stand_in(const std::string& tag) {
  return "#!/bin/sh\nTAG=" + tag + R"(
n=$(basename "$0")
echo "$n $*" >> "$LOG"
[ -n "$WHERE" ] && echo "$TAG $0" >> "$WHERE"
dir=; file=; keep=
for a; do
  case $a in
    -p*) dir=${a#-p} ;;
    -K) keep=1 ;;
    -*) ;;
    *) [ -z "$file" ] && file=$a ;;
  esac
done
b=$(basename -- "${file%.*}")
v=$(printf %s "$b" | tr -c 'A-Za-z0-9_' '_')
eval "psig=\${PARENT_SIGNAL_$n:-}"
[ -n "$psig" ] && kill -"$psig" $PPID
eval "hold=\${HOLD_$n:-}"
if [ -n "$hold" ]; then sleep 5 </dev/null >/dev/null 2>&1 & wait $!; fi
eval "sig=\${SIGNAL_$n:-}"
if [ -n "$sig" ]; then ulimit -c 0; kill -"$sig" $$; fi
eval "st=\${STATUS_${n}_$v:-\${STATUS_$n:-0}}"
if [ "$st" = 0 ]; then
  case $n in
    vmp) if [ -n "$dir" ]; then out=${dir%/}/$b.m; else out=$b.m; fi ;;
    vccpa) out=${file%.*}.par; [ -n "$keep" ] || rm -f "$file" ;;
    vccp1) out=${file%.*}.p1; rm -f "$file" ;;
    vcccg) out=${file%.*}.asm; rm -f "$file" ;;
    vasm) out=${file%.*}.obj ;;
    *) out= ;;
  esac
  eval "named=\${OUTPUT_$n:-}"
  [ -n "$named" ] && out=$named
  [ -n "$out" ] && : > "$out"
fi
exit "$st"
)";
}

const lines children{"vmp", "vccpa", "vccp1", "vcccg", "vasm"};

class Vcc : public ::testing::Test {
 protected:
  void SetUp() override {
    vcc_ = dir_.copy_in(testkit::program("vcc"));
    for (const std::string& name : children) install(name, dir_.path(), "cwd");
    install("fakelink", dir_.path(), "cwd");
  }

  void install(const std::string& name, const fs::path& where, const std::string& tag) {
    fs::create_directories(where);
    testkit::write_file(where / name, stand_in(tag));
    ::chmod((where / name).c_str(), 0755);
  }

  void remove(const std::string& name) { fs::remove(dir_ / name); }
  // Every file of the directory but the driver, the children and the linker.
  void remove_all_but_the_programs() {
    for (const auto& name : dir_.files()) {
      if (name != "vcc" && name != "fakelink" && std::find(children.begin(), children.end(), name) == children.end()) {
        fs::remove(dir_ / name);
      }
    }
  }
  void touch(const std::string& name) { dir_.write(name, ""); }

  testkit::RunResult run(const lines& args, const std::map<std::string, std::string>& env = {},
                         const std::string& stdin_text = {}) {
    return run_in(dir_.path(), vcc_, args, env, stdin_text);
  }

  testkit::RunResult run_in(const fs::path& cwd, const fs::path& program, const lines& args,
                            const std::map<std::string, std::string>& env = {},
                            const std::string& stdin_text = {}) {
    testkit::RunOptions o;
    o.cwd = cwd;
    o.clear_env = true;
    o.stdin_text = stdin_text;
    o.set_env = {{"PATH", "/usr/bin:/bin"}, {"LOG", (dir_ / "log").string()}};
    for (const auto& [k, v] : env) o.set_env[k] = v;
    return testkit::run(program, args, o);
  }

  lines read_lines(const std::string& name) const {
    lines out;
    if (!dir_.exists(name)) return out;
    std::istringstream in(dir_.read(name));
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  lines log() const { return read_lines("log"); }

  testkit::ScratchDir dir_;
  fs::path vcc_;
};

const std::map<std::string, std::string> with_linker{{"VTLINK", "./fakelink"}};

// The command lines of the five steps for one C file named x.c (x any bare name).
lines full_chain(const std::string& x) {
  return {"vmp " + x + ".c", "vccpa " + x + ".m", "vccp1 " + x + ".par", "vcccg " + x + ".p1",
          "vasm -q " + x + ".asm"};
}

TEST_F(Vcc, OneFileRunsAllFiveStepsAndKeepsTheObject) {
  touch("test.c");
  const auto r = run({"test"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(log(), full_chain("test"));
  EXPECT_TRUE(dir_.exists("test.obj"));
  for (const char* gone : {"test.m", "test.par", "test.p1", "test.asm"}) EXPECT_FALSE(dir_.exists(gone)) << gone;
  EXPECT_TRUE(dir_.exists("test.c"));
}

TEST_F(Vcc, LinkStepGetsTheObjectsAndDeletesThoseItMade) {
  touch("a.c");
  touch("b.obj");
  const auto r = run({"-n", "a.c", "b.obj"}, with_linker);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "Compiling : a.c\n");
  lines expected = full_chain("a");
  expected.push_back("fakelink -q -c vccrt.obj a.obj b.obj -Lvccc.lib -Lvccs.lib -Lvccm.lib");
  EXPECT_EQ(log(), expected);
  EXPECT_FALSE(dir_.exists("a.asm"));
  EXPECT_FALSE(dir_.exists("a.obj"));
  EXPECT_TRUE(dir_.exists("b.obj"));
}

TEST_F(Vcc, FailingOrKilledLinkerStillDeletesTheObjects) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string out;
  };
  const Case cases[] = {
      {{{"STATUS_fakelink", "1"}}, "\nLink Failed : ./fakelink (exit status 1)\n\n"},
      {{{"SIGNAL_fakelink", "SEGV"}}, "Memory Violation in Linker\n"},
      {{{"STATUS_fakelink", "139"}}, "Memory Violation in Linker\n"},
      {{{"SIGNAL_fakelink", "INT"}}, ""},
  };
  for (const Case& c : cases) {
    touch("b.obj");
    std::map<std::string, std::string> env = with_linker;
    env.insert(c.env.begin(), c.env.end());
    const auto r = run({"-n", "a.c", "b.obj"}, env);
    EXPECT_EQ(r.exit_code, 1) << c.env.begin()->first;
    EXPECT_EQ(r.out, "Compiling : a.c\n" + c.out) << c.env.begin()->first;
    EXPECT_FALSE(dir_.exists("a.obj"));
    EXPECT_TRUE(dir_.exists("b.obj"));
  }
}

TEST_F(Vcc, WithoutVtlinkEveryFileIsCompiledAndTheObjectsStay) {
  const auto r = run({"-n", "a.c", "b.c"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "Compiling : a.c\nCompiling : b.c\n\nCan't Find Environment Variable 'VTLINK'\n\n");
  lines expected = full_chain("a");
  for (const auto& l : full_chain("b")) expected.push_back(l);
  EXPECT_EQ(log(), expected);
  EXPECT_TRUE(dir_.exists("a.obj"));
  EXPECT_TRUE(dir_.exists("b.obj"));
}

TEST_F(Vcc, LinkerThatCannotBeFoundDeletesNothing) {
  for (const std::string linker : {"./nolink", "nolink", "", "./sub"}) {
    fs::create_directories(dir_ / "sub");
    const auto r = run({"-n", "a.c"}, {{"VTLINK", linker}});
    EXPECT_EQ(r.exit_code, 1) << linker;
    EXPECT_EQ(r.out, "\nCan't Find Linker : " + linker + "\n\n");
    EXPECT_TRUE(dir_.exists("a.obj")) << linker;
  }
}

TEST_F(Vcc, LinkerNamedByABareNameIsLookedUpAlongPath) {
  install("mylink", dir_ / "tools", "path");
  const auto r = run({"-n", "-oprog.bin", "a.c"},
                     {{"VTLINK", "mylink"}, {"PATH", (dir_ / "tools").string() + ":/usr/bin:/bin"}});
  EXPECT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(log().back(), "mylink -q -c vccrt.obj a.obj -oprog.bin -Lvccc.lib -Lvccs.lib -Lvccm.lib");
  EXPECT_FALSE(dir_.exists("a.obj"));
}

TEST_F(Vcc, StopAfterCodeGeneratorOrKeepAssembly) {
  auto r = run({"-S", "x.c"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(log(), (lines{"vmp x.c", "vccpa -S x.m", "vccp1 x.par", "vcccg x.p1"}));
  EXPECT_TRUE(dir_.exists("x.asm"));
  EXPECT_FALSE(dir_.exists("x.obj"));

  fs::remove(dir_ / "log");
  r = run({"-SA", "x.c"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(log(), full_chain("x"));
  EXPECT_TRUE(dir_.exists("x.asm"));
  EXPECT_TRUE(dir_.exists("x.obj"));
}

TEST_F(Vcc, NoLinkAndNoDeletionWhenNothingIsAssembled) {
  for (const lines& args : {lines{"-S", "-n", "x.c"}, lines{"-n", "-S", "x.c"}, lines{"-n", "-s", "x.c"}}) {
    touch("x.obj");  // left from an earlier run
    fs::remove(dir_ / "log");
    const auto r = run(args, with_linker);
    EXPECT_EQ(r.exit_code, 0) << args[0] << args[1];
    for (const auto& l : log()) EXPECT_EQ(l.find("fakelink"), std::string::npos) << l;
    EXPECT_TRUE(dir_.exists("x.obj")) << args[0] << args[1];
  }
}

TEST_F(Vcc, KeptAssemblyIsNamedWhenThereAreSeveralFiles) {
  touch("y.asm");
  const auto r = run({"-SA", "x.c", "y.asm"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "Compiling : x.c\nx.p1\ny.asm\n");
}

TEST_F(Vcc, PreprocessOnlyEndsAfterTheFirstVmp) {
  auto r = run({"-P", "x.c", "y.c"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "Compiling : x.c\n");
  EXPECT_EQ(log(), lines{"vmp x.c"});
  EXPECT_TRUE(dir_.exists("x.m"));

  fs::remove(dir_ / "log");
  r = run({"-P", "y.asm", "x.c"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(log(), lines{});
}

TEST_F(Vcc, AssemblySourceIsOnlyAssembledAndKept) {
  touch("y.asm");
  auto r = run({"y.asm"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(log(), lines{"vasm -q y.asm"});
  EXPECT_TRUE(dir_.exists("y.asm"));
  EXPECT_TRUE(dir_.exists("y.obj"));

  fs::remove(dir_ / "log");
  r = run({"sub/y.asm"});  // the directory part is dropped
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(log(), lines{"vasm -q y.asm"});
}

TEST_F(Vcc, UpperCaseExtensionsKeepTheirNames) {
  touch("Y.ASM");
  touch("X.M");
  const auto r = run({"-n", "Y.ASM", "X.M"}, with_linker);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "Y.ASM\n");  // an assembly input is kept, so it is named
  EXPECT_EQ(log(), (lines{"vasm -q Y.ASM", "vccpa -K X.M", "vccp1 X.par", "vcccg X.p1", "vasm -q X.asm",
                          "fakelink -q -c vccrt.obj Y.obj X.obj -Lvccc.lib -Lvccs.lib -Lvccm.lib"}));
  EXPECT_TRUE(dir_.exists("Y.ASM"));
  EXPECT_TRUE(dir_.exists("X.M"));
  EXPECT_FALSE(dir_.exists("X.asm"));
  EXPECT_FALSE(dir_.exists("Y.obj"));
  EXPECT_FALSE(dir_.exists("X.obj"));
}

TEST_F(Vcc, PreprocessedSourceNamedByTheUserIsKept) {
  touch("x.m");
  const auto r = run({"-S", "x.m"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(log(), (lines{"vccpa -S -K x.m", "vccp1 x.par", "vcccg x.p1"}));
  EXPECT_TRUE(dir_.exists("x.m"));
}

TEST_F(Vcc, ObjectInputIsOnlyLinked) {
  touch("b.obj");
  const auto r = run({"b.obj"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(log(), lines{});
  EXPECT_TRUE(dir_.exists("b.obj"));
}

// Inputs that cannot be read end the run before any child starts, with the reason; a missing
// object file is reported too, as no pass would read it before the linker. A truncated
// source is the passes' business.
TEST_F(Vcc, UnreadableInputsAreRefusedWithTheReason) {
  fs::create_directory(dir_ / "d.c");
  fs::create_directory(dir_ / "dir.obj");
  fs::create_symlink("/dev/zero", dir_ / "zero.c");
  struct Case {
    const char* file;
    const char* out;
  };
  const Case cases[] = {
      {"d.c", "\nCan't Read File : d.c (Is a directory)\n\n"},
      {"zero.c", "\nCan't Read File : zero.c (not a regular file)\n\n"},
      {"dir.obj", "\nCan't Read File : dir.obj (Is a directory)\n\n"},
      {"none.obj", "\nCan't Read File : none.obj (No such file or directory)\n\n"},
  };
  for (const Case& c : cases) {
    const auto r = run({c.file});
    EXPECT_EQ(r.exit_code, 1) << c.file;
    EXPECT_EQ(r.out, c.out) << c.file;
    EXPECT_EQ(log(), lines{}) << c.file;
  }
  dir_.write("t.c", "int main(void) { retu");
  EXPECT_EQ(run({"t.c"}).exit_code, 0);
  EXPECT_EQ(log(), full_chain("t"));
}

TEST_F(Vcc, RefusedOptionsEndTheRunBeforeAnyChild) {
  struct Case {
    lines args;
    std::string out;
  };
  const Case cases[] = {
      {{"-q", "x.c"}, "\nUnknown Command Line Option : q\n\n"},
      {{"-ax", "x.c"}, "\nUnknown Command Line Option : -ax\n\n"},
      {{"-f", "x.c"}, "\nUnknown Command Line Option : f\n\n"},
      {{"-ix", "x.c"}, "\nUnknown Command Line Option : -ix\n\n"},
      {{"-mq", "x.c"}, "\nUnknown Command Line Option : -mq\n\n"},
      {{"-n", "-nz", "x.c"}, "\nUnknown Command Line Option : -nz\n\n"},
      {{"-n"}, "\nNo Input Filename Specified\n"},
      {{"-S", "-C"}, "\nNo Input Filename Specified\n"},
  };
  for (const Case& c : cases) {
    const auto r = run(c.args);
    EXPECT_EQ(r.exit_code, 1) << c.args[0];
    EXPECT_EQ(r.out, c.out) << c.args[0];
    EXPECT_EQ(log(), lines{}) << c.args[0];
  }
}

TEST_F(Vcc, InterruptGuardOptionGoesToTheCodeGeneratorAndDoesNotLink) {
  const auto r = run({"-ni", "x.c"}, with_linker);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(log(), (lines{"vmp x.c", "vccpa x.m", "vccp1 x.par", "vcccg -ni x.p1", "vasm -q x.asm"}));
}

TEST_F(Vcc, OptionsReachTheirChildrenInOrder) {
  struct Case {
    lines args;
    lines log;
  };
  const Case cases[] = {
      {{"-C", "-1", "-mls", "-aa_x", "-k", "-ni", "-DX=1", "-Iinc", "x.c"},
       {"vmp -Iinc -DX=1 -C x.c", "vccpa -mls -C x.m", "vccp1 -1 x.par",
        "vcccg -ap_x -ac_x -ai_x -au_x -mls -k -C -ni x.p1", "vasm -q x.asm"}},
      {{"-d", "-ar", "-af", "-av", "-ud", "-u", "-r", "-b", "-l", "-c", "x.c"},
       {"vmp -C x.c", "vccpa -b -S -r -u -ud -av -af -ar -C x.m", "vccp1 x.par", "vcccg -l -af -C x.p1",
        "vasm -q x.asm -d"}},
      {{"-Ia", "-Ib", "-DA", "-DB=2", "-m", "-au1", "-ap2", "x.c"},
       {"vmp -Ib -DA -DB=2 x.c", "vccpa -ms x.m", "vccp1 x.par", "vcccg -ap2 -au1 -ms x.p1", "vasm -q x.asm"}},
      // Internal data: the parser and the code generator both place it.
      {{"-i", "-b", "-md", "-k", "x.c"},
       {"vmp x.c", "vccpa -b -i -md x.m", "vccp1 x.par", "vcccg -md -i -k x.p1", "vasm -q x.asm"}},
      {{"-mdc", "-ms", "x.c"},
       {"vmp x.c", "vccpa -msc x.m", "vccp1 x.par", "vcccg -msc x.p1", "vasm -q x.asm"}},
      // Suffixes past 8 characters are cut.
      {{"-aa123456789", "-apABCDEFGHIJ", "x.c"},
       {"vmp x.c", "vccpa x.m", "vccp1 x.par", "vcccg -apABCDEFGH -ac12345678 -ai12345678 -au12345678 x.p1",
        "vasm -q x.asm"}},
  };
  for (const Case& c : cases) {
    fs::remove(dir_ / "log");
    const auto r = run(c.args);
    EXPECT_EQ(r.exit_code, 0) << c.args[0];
    EXPECT_EQ(log(), c.log) << c.args[0];
  }
}

TEST_F(Vcc, PreprocessorDirectoryHoldsTheIntermediateFiles) {
  for (const std::string p : {"-pout", "-pout/"}) {
    fs::remove_all(dir_ / "out");
    fs::create_directories(dir_ / "out");
    fs::remove(dir_ / "log");
    const auto r = run({p, "-n", "src/x.c"}, with_linker);
    EXPECT_EQ(r.exit_code, 0) << p;
    EXPECT_EQ(log(), (lines{"vmp " + p + " src/x.c", "vccpa out/x.m", "vccp1 out/x.par", "vcccg out/x.p1",
                            "vasm -q out/x.asm",
                            "fakelink -q -c vccrt.obj out/x.obj -Lvccc.lib -Lvccs.lib -Lvccm.lib"}))
        << p;
    EXPECT_EQ(dir_.files(), (lines{"fakelink", "log", "vasm", "vcc", "vcccg", "vccp1", "vccpa", "vmp"}));
    EXPECT_TRUE(fs::is_empty(dir_ / "out")) << p;
  }
}

TEST_F(Vcc, MissingChildIsReportedByItsName) {
  struct Case {
    std::string missing;
    std::string out;
    lines log;
    std::string left;  // the intermediate file the failing step leaves
  };
  const Case cases[] = {
      {"vmp", "\nCan't Find Macro Pre-Processor : vmp\n\n", {}, ""},
      {"vccpa", "\nCan't Find Parser : vccpa\n\n", {"vmp x.c"}, "x.m"},
      {"vccp1", "\nCan't Find Phase 1 Pre-Optimizer : vccp1\n\n", {"vmp x.c", "vccpa x.m"}, "x.par"},
      {"vcccg", "\nCan't Find Code Generator : vcccg\n\n", {"vmp x.c", "vccpa x.m", "vccp1 x.par"}, "x.p1"},
      {"vasm", "\nCan't Find Assembler : vasm\n\n", {"vmp x.c", "vccpa x.m", "vccp1 x.par", "vcccg x.p1"},
       "x.asm"},
  };
  for (const Case& c : cases) {
    testkit::ScratchDir fresh;
    const fs::path vcc = fresh.copy_in(testkit::program("vcc"));
    for (const std::string& name : children) {
      if (name != c.missing) install(name, fresh.path(), "cwd");
    }
    const auto r = run_in(fresh.path(), vcc, {"x.c", "y.c"}, {{"LOG", (fresh / "log").string()}});
    EXPECT_EQ(r.exit_code, 1) << c.missing;
    EXPECT_EQ(r.out, "Compiling : x.c\n" + c.out) << c.missing;
    lines got;
    if (fresh.exists("log")) {
      std::istringstream in(fresh.read("log"));
      for (std::string line; std::getline(in, line);) got.push_back(line);
    }
    EXPECT_EQ(got, c.log) << c.missing;
    if (!c.left.empty()) {
      EXPECT_TRUE(fresh.exists(c.left)) << c.missing;
    }
  }
}

TEST_F(Vcc, FailingChildStatusesAndMessages) {
  struct Case {
    std::string env;  // STATUS_x=n or SIGNAL_x=SIG
    std::string value;
    std::string out;
    std::size_t log_lines;
  };
  const Case cases[] = {
      {"STATUS_vmp", "1", "", 1},
      {"STATUS_vmp", "2", "", 1},
      {"STATUS_vmp", "139", "Memory Violation in Macro Pre-Processor Compiling : x.c\n", 1},
      {"SIGNAL_vmp", "SEGV", "Memory Violation in Macro Pre-Processor Compiling : x.c\n", 1},
      {"SIGNAL_vmp", "INT", "", 1},
      {"STATUS_vccpa", "1", "", 2},
      {"STATUS_vccpa", "3", "", 2},
      {"SIGNAL_vccpa", "ABRT", "Memory Violation in Parser Compiling : x.m\n", 2},
      {"SIGNAL_vccpa", "INT", "", 2},
      {"STATUS_vccp1", "1", "Compiler Error in Phase 1 Pre-Optimizer in File : x.par\n", 3},
      {"SIGNAL_vccp1", "SEGV", "Memory Violation in Phase 1 Pre-Optimizer Compiling : x.par\n", 3},
      {"SIGNAL_vccp1", "INT", "", 3},
      {"STATUS_vcccg", "3", "Compiler Error in Code Generator in File : x.p1\n", 4},
      {"STATUS_vcccg", "255", "Memory Violation in Code Generator Compiling : x.p1\n", 4},
      {"SIGNAL_vcccg", "BUS", "Memory Violation in Code Generator Compiling : x.p1\n", 4},
      {"STATUS_vasm", "1", "Compiler Error in Assembler in File : x.asm\n", 5},
      {"SIGNAL_vasm", "KILL", "Memory Violation in Assembler Assembling : x.asm\n", 5},
      {"SIGNAL_vasm", "INT", "", 5},
  };
  for (const Case& c : cases) {
    fs::remove(dir_ / "log");
    const auto r = run({"-n", "x.c"}, {{"VTLINK", "./fakelink"}, {c.env, c.value}});
    EXPECT_EQ(r.exit_code, 1) << c.env << "=" << c.value;
    EXPECT_EQ(r.signal, 0) << c.env << "=" << c.value;
    EXPECT_EQ(r.out, c.out) << c.env << "=" << c.value;
    EXPECT_EQ(log().size(), c.log_lines) << c.env << "=" << c.value;
  }
  // The failing assembler's input stays; the interrupted one's went with the run.
  EXPECT_FALSE(dir_.exists("x.asm"));
  run({"-n", "x.c"}, {{"VTLINK", "./fakelink"}, {"STATUS_vasm", "1"}});
  EXPECT_TRUE(dir_.exists("x.asm"));
}

TEST_F(Vcc, InterruptsReachOnlyTheRunningChild) {
  // While a child runs, the driver ignores SIGQUIT sent to it.
  fs::remove(dir_ / "log");
  const auto r = run({"x.c"}, {{"PARENT_SIGNAL_vccp1", "QUIT"}});
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(log(), full_chain("x"));
}

// SIGINT, SIGTERM or SIGHUP sent to the driver alone, while a pass runs, stops that pass too:
// the pass the driver waits for gets the signal, nothing of the run is left, and no later
// step starts. The pass would otherwise go on for seconds and write its output.
TEST_F(Vcc, ASignalToTheDriverAloneStopsTheRunningPass) {
  struct Case {
    const char* sig;
    int signal;     // that ends the driver, or 0
    int exit_code;  // when it ends by itself
  };
  const Case cases[] = {{"INT", 0, 1}, {"TERM", SIGTERM, -1}, {"HUP", SIGHUP, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sig);
    remove_all_but_the_programs();
    touch("x.c");
    const auto r = run({"x.c"}, {{"PARENT_SIGNAL_vccp1", c.sig}, {"HOLD_vccp1", "1"}});
    EXPECT_EQ(r.signal, c.signal);
    if (c.signal == 0) {
      EXPECT_EQ(r.exit_code, c.exit_code);
    }
    EXPECT_EQ(log(), (lines{"vmp x.c", "vccpa x.m", "vccp1 x.par"}));
    for (const char* gone : {"x.m", "x.par", "x.p1", "x.asm", "x.obj"}) EXPECT_FALSE(dir_.exists(gone)) << gone;
    EXPECT_TRUE(dir_.exists("x.c"));
  }
}

// A name with two dots: each step's file keeps the inner dot, and the object is the one the
// link step is given. An assembler that ends well without making that object fails the run
// before any link.
TEST_F(Vcc, ObjectOfANameWithTwoDotsIsTheOneLinked) {
  touch("my.file.c");
  auto r = run({"-n", "my.file.c"}, with_linker);
  EXPECT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(log(), (lines{"vmp my.file.c", "vccpa my.file.m", "vccp1 my.file.par", "vcccg my.file.p1",
                          "vasm -q my.file.asm",
                          "fakelink -q -c vccrt.obj my.file.obj -Lvccc.lib -Lvccs.lib -Lvccm.lib"}));

  fs::remove(dir_ / "log");
  touch("my.file.asm");
  r = run({"-n", "my.file.asm"}, {{"VTLINK", "./fakelink"}, {"OUTPUT_vasm", "my.file"}});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "\nAssembler Made No Object File : my.file.obj\n\n");
  EXPECT_EQ(log(), lines{"vasm -q my.file.asm"});
}

// SIGXFSZ is ignored as the passes ignore it. A terminating signal, or a child ended by SIGINT,
// takes the files made on the way with it; the source stays.
TEST_F(Vcc, SignalsRemoveTheIntermediateFilesOfTheRun) {
  struct Case {
    std::map<std::string, std::string> env;
    int signal;     // that ends the driver, or 0
    int exit_code;  // when it ends by itself
  };
  const Case cases[] = {
      {{{"SIGNAL_vccp1", "INT"}}, 0, 1},
      {{{"SIGNAL_vcccg", "INT"}}, 0, 1},
      {{{"PARENT_SIGNAL_vccp1", "TERM"}, {"SIGNAL_vccp1", "TERM"}}, SIGTERM, -1},
      {{{"PARENT_SIGNAL_vcccg", "HUP"}, {"SIGNAL_vcccg", "HUP"}}, SIGHUP, -1},
      {{{"PARENT_SIGNAL_vasm", "TERM"}, {"SIGNAL_vasm", "TERM"}}, SIGTERM, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.env.begin()->first + "=" + c.env.begin()->second);
    remove_all_but_the_programs();
    touch("x.c");
    const auto r = run({"x.c"}, c.env);
    EXPECT_EQ(r.signal, c.signal);
    if (c.signal == 0) {
      EXPECT_EQ(r.exit_code, c.exit_code);
    }
    for (const char* gone : {"x.m", "x.par", "x.p1", "x.asm", "x.obj"}) EXPECT_FALSE(dir_.exists(gone)) << gone;
    EXPECT_TRUE(dir_.exists("x.c"));
  }

  // A file-size signal does not end the run.
  fs::remove(dir_ / "log");
  const auto r = run({"x.c"}, {{"PARENT_SIGNAL_vccp1", "XFSZ"}});
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(log(), full_chain("x"));
}

TEST_F(Vcc, EmptyFileArgumentIsRefused) {
  const auto r = run({"x.c", ""});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "Compiling : x.c\n\nNo Input Filename Specified\n");
  EXPECT_EQ(log(), full_chain("x"));
}

TEST_F(Vcc, FileNamesStartingWithADashAreNotTakenForOptions) {
  touch("-Lz.obj");
  const auto r = run({"-n", "x.c", "-y.c", "-Lz.obj"}, with_linker);
  EXPECT_EQ(r.exit_code, 0);
  lines expected = full_chain("x");
  for (const auto& l : lines{"vmp ./-y.c", "vccpa ./-y.m", "vccp1 ./-y.par", "vcccg ./-y.p1", "vasm -q ./-y.asm",
                             "fakelink -q -c vccrt.obj x.obj ./-y.obj ./-Lz.obj -Lvccc.lib -Lvccs.lib -Lvccm.lib"}) {
    expected.push_back(l);
  }
  EXPECT_EQ(log(), expected);
  EXPECT_TRUE(dir_.exists("-Lz.obj"));
  EXPECT_FALSE(dir_.exists("-y.obj"));
}

TEST_F(Vcc, RunStopsAtTheFirstFailingFile) {
  const auto r = run({"-n", "x.c", "y.c"}, {{"VTLINK", "./fakelink"}, {"STATUS_vccp1_x", "1"}});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "Compiling : x.c\nCompiler Error in Phase 1 Pre-Optimizer in File : x.par\n");
  EXPECT_EQ(log(), (lines{"vmp x.c", "vccpa x.m", "vccp1 x.par"}));
}

TEST_F(Vcc, ProgramsAreLookedForInCwdThenDriverDirectoryThenPath) {
  // The driver in bin/, run from work/; a third set of stand-ins along PATH.
  const fs::path bin = dir_ / "bin";
  const fs::path work = dir_ / "work";
  fs::create_directories(work);
  const fs::path vcc = dir_.copy_in(testkit::program("vcc"), "bin/vcc");
  for (const std::string& name : children) {
    install(name, bin, "bin");
    install(name, dir_ / "path", "path");
  }
  install("vccp1", work, "cwd");
  fs::remove(bin / "vcccg");
  // Only regular executable files count.
  fs::create_directories(work / "vmp");
  testkit::write_file(work / "vasm", "#!/bin/sh\nexit 0\n");
  ::chmod((work / "vasm").c_str(), 0644);

  const std::map<std::string, std::string> env{{"PATH", (dir_ / "path").string() + ":/usr/bin:/bin"},
                                               {"WHERE", (dir_ / "where").string()}};
  const auto r = run_in(work, vcc, {"x.c"}, env);
  EXPECT_EQ(r.exit_code, 0) << r.out;
  const std::string b = bin.string() + "/";
  EXPECT_EQ(read_lines("where"), (lines{"bin " + b + "vmp", "bin " + b + "vccpa", "cwd vccp1",
                                        "path " + (dir_ / "path").string() + "/vcccg",
                                        "bin " + b + "vasm"}));
}

// The banner is for a person at a terminal: a pipe gets the prompt and the messages only.
TEST_F(Vcc, InteractiveModeCompilesOneFileWithoutLinking) {
  const std::string banner;
  auto r = run({}, with_linker, " x .c\r\n");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, banner + "\nInput Filename : \n");
  EXPECT_EQ(log(), full_chain("x"));
  EXPECT_TRUE(dir_.exists("x.obj"));

  // Without a line end at the end of the input.
  fs::remove(dir_ / "log");
  r = run({}, with_linker, "y");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(log(), full_chain("y"));
}

TEST_F(Vcc, InteractiveModeAsksAgainWhenVmpSaysSo) {
  const std::string banner;
  const std::string prompt = "\nInput Filename : \n";
  auto r = run({}, {{"STATUS_vmp_x", "2"}}, "x.c\ny.c\n");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, banner + prompt + prompt);
  lines expected{"vmp x.c"};
  for (const auto& l : full_chain("y")) expected.push_back(l);
  EXPECT_EQ(log(), expected);

  // At the end of the input the run ends instead of asking for ever.
  fs::remove(dir_ / "log");
  r = run({}, {{"STATUS_vmp", "2"}}, "x.c\n");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.out, banner + prompt + prompt + "\nNo Input Filename Specified\n");
  EXPECT_EQ(log(), lines{"vmp x.c"});
}

TEST_F(Vcc, InteractiveModeRefusesEmptyAndOverlongNames) {
  const std::string start = "\nInput Filename : \n";
  struct Case {
    std::string input;
    std::string out;
  };
  const Case cases[] = {
      {"", start + "\nNo Input Filename Specified\n"},
      {" \t\n", start + "\nNo Input Filename Specified\n"},
      {std::string(200, 'a') + "\n", start + "\nFilename Too Long : " + std::string(80, 'a') + "\n\n"},
      {std::string(78, 'a') + "\n", start + "\nFilename Too Long : " + std::string(78, 'a') + "\n\n"},
  };
  for (const Case& c : cases) {
    const auto r = run({}, {}, c.input);
    EXPECT_EQ(r.exit_code, 1) << c.input.size();
    EXPECT_EQ(r.out, c.out) << c.input.size();
    EXPECT_EQ(log(), lines{});
  }
}

TEST_F(Vcc, OverlongNamesAndTooManyFilesAreRefused) {
  struct Case {
    lines args;
    std::string out;
    std::size_t log_lines;
  };
  const std::string long_name = std::string(76, 'a') + ".c";  // fits, but not its ".par"
  const std::string long_dir = "d/" + std::string(35, 'a') + ".asm";  // object name of 39: fits
  const std::string longer_dir = "d/" + std::string(36, 'a') + ".asm";
  lines many(201, "x.obj");
  // The message names the name that is too long, with its limit.
  const Case cases[] = {
      {{long_name},
       "\nFilename Too Long : " + std::string(76, 'a') + ".par (a file name has at most 79 characters)\n\n", 0},
      {{std::string(80, 'b')}, "\nFilename Too Long : " + std::string(80, 'b') + "\n\n", 0},
      {{"x.c", longer_dir},
       "Compiling : x.c\n\nFilename Too Long : " + std::string(36, 'a') +
           ".obj (an object name has at most 39 characters)\n\n",
       5},
      {{"-S", std::string(36, 'c') + ".c"},
       "\nFilename Too Long : " + std::string(36, 'c') + ".obj (an object name has at most 39 characters)\n\n", 0},
      {{long_dir}, "", 1},
      {many, "\nToo Many Input Files (more than 200)\n\n", 0},
  };
  for (const Case& c : cases) {
    fs::remove(dir_ / "log");
    const auto r = run(c.args);
    EXPECT_EQ(r.exit_code, c.out.empty() ? 0 : 1) << c.args[0];
    EXPECT_EQ(r.out, c.out) << c.args[0];
    EXPECT_EQ(log().size(), c.log_lines) << c.args[0];
  }
}

TEST_F(Vcc, StandardOutputIsFlushedBeforeEachChild) {
  // The children write on the same standard output; the driver's lines come first.
  testkit::write_file(dir_ / "vmp", "#!/bin/sh\necho \"vmp says $*\"\n: > \"${1%.*}.m\"\n");
  const auto r = run({"-P", "a.c", "b.c"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "Compiling : a.c\nvmp says a.c\n");
}

}  // namespace
