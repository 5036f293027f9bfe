// End-to-end tests of function definitions and statements: each fixture .m is compiled by vccpa
// and its .par compared byte for byte with the record listing beside it (built by pardump), plus
// the frame records, the messages of the statement keywords and the limits of their stacks.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/testkit/testkit.h"

namespace {

using testkit::hex_bytes;

struct Result {
  testkit::RunResult run;
  bool m_exists = false;
  bool par_exists = false;
  std::string par;
};

class vccpaStatements : public ::testing::Test {
 protected:
  testkit::RunOptions in_dir() const {
    testkit::RunOptions o;
    o.cwd = dir_.path();
    return o;
  }
  Result run(const std::string& input, const std::vector<std::string>& options = {}) {
    dir_.write("t.m", input);
    std::vector<std::string> args = options;
    args.push_back("t.m");
    Result r;
    r.run = testkit::run(testkit::program("vccpa"), args, in_dir());
    r.m_exists = dir_.exists("t.m");
    r.par_exists = dir_.exists("t.par");
    if (r.par_exists) {
      r.par = dir_.read("t.par");
      const auto check = testkit::run(testkit::program("pardump"), {"--check-parser", "t.par"}, in_dir());
      EXPECT_EQ(check.exit_code, 0) << check.out << check.err;
      std::filesystem::remove(dir_ / "t.par");
    }
    return r;
  }
  // The bytes a listing describes.
  std::string built(const std::filesystem::path& listing) {
    const auto b = testkit::run(testkit::program("pardump"), {"--build", listing.string(), "e.par"}, in_dir());
    EXPECT_EQ(b.exit_code, 0) << b.out << b.err;
    std::string bytes = dir_.read("e.par");
    std::filesystem::remove(dir_ / "e.par");
    return bytes;
  }
  // The pre-processed form of a C text: its lines with LF ends.
  static std::string c_text_of(const std::string& c) {
    std::string m;
    for (const char k : c) {
      if (k != '\r') m += k;
    }
    return m;
  }
  // From a record file, in order: the labels of the storage records ("storage ?n"), the labels
  // of '?' operands (static locals, no operation results), and the C goto labels ('?' and a
  // lowercase letter, apart from the generated families) defined ("label ?n") and jumped to
  // ("goto ?n").
  std::vector<std::string> named_labels(const std::string& par) {
    std::vector<std::string> labels;
    std::istringstream in(listing_of(par));
    std::string line;
    while (std::getline(in, line)) {
      const std::size_t q = line.find('"');
      if (q == std::string::npos) continue;
      const std::string text = line.substr(q + 1, line.find('"', q + 1) - q - 1);
      const std::string record = line.substr(0, line.find(' '));
      const bool c_label = text.size() > 1 && text[0] == '?' && text[1] >= 'a' && text[1] <= 'z';
      if (record.starts_with("define_") || record.ends_with("_block")) labels.push_back("storage " + text);
      else if (record == "operand" && text.starts_with('?') && line.find("opnd_state") == std::string::npos)
        labels.push_back(text);
      else if (record == "label" && c_label) labels.push_back("label " + text);
      else if (record == "goto_jump") labels.push_back("goto " + text);
    }
    return labels;
  }
  // The actual records, readably, for a failure message.
  std::string listing_of(const std::string& par) {
    dir_.write("a.par", par);
    const auto d = testkit::run(testkit::program("pardump"), {"a.par"}, in_dir());
    std::filesystem::remove(dir_ / "a.par");
    return d.out;
  }
  testkit::ScratchDir dir_;
};

struct GoldenCase {
  const char* fixture;  // NAME.m and NAME.expected under fixtures/statements
  std::vector<std::string> options;
  std::string out;
};

// The record sequences of every statement form, in one function f(), with the records of their
// conditions and expressions.
TEST_F(vccpaStatements, RecordSequencesOfEachStatement) {
  const std::string warn = "t.c : Line #     4 : Warning : ";
  const GoldenCase cases[] = {
      {"while", {}, ""},
      {"while_empty_body", {}, ""},
      {"do_while", {}, ""},
      {"for", {}, ""},
      {"for_ever", {}, ""},
      {"if", {}, ""},
      {"if_else", {}, ""},
      {"if_else_braced", {}, ""},
      {"else_if", {}, ""},
      {"switch", {}, ""},
      {"switch_no_default", {}, ""},
      {"switch_long", {}, ""},
      {"break_continue", {}, ""},
      {"goto", {}, ""},
      {"else_after_braced_body", {}, ""},
      {"switch_as_loop_body", {}, ""},
      // Unbraced nests: a do statement, an empty else and an else of the outer if end their
      // single-statement parents; a switch may have one unbraced statement as its body.
      {"do_while_as_if_body", {}, ""},
      {"empty_else_in_loop", {}, ""},
      {"else_of_outer_if", {}, ""},
      {"switch_unbraced", {}, ""},
      // A labelled statement (an empty one too) is the whole unbraced body of its statement.
      {"labelled_unbraced_body", {}, ""},
      // A case label nested in another statement of the switch body belongs to the switch.
      {"case_nested_in_if", {}, ""},
      {"params_char_int", {},
       warn + "'x' Never Used in Function 'f'\n" + warn + "'c' Never Used in Function 'f'\n" +
           "t.c : Errors : 0  Warnings : 2\n"},
      {"params_int_char", {},
       "t.c : Line #     3 : Warning : 'c' Never Used in Function 'f'\n"
       "t.c : Line #     3 : Warning : 'x' Never Used in Function 'f'\nt.c : Errors : 0  Warnings : 2\n"},
      {"params_old_style", {},
       "t.c : Line #     7 : Warning : 's' Never Used in Function 'f'\n"
       "t.c : Line #     7 : Warning : 'l' Never Used in Function 'f'\n"
       "t.c : Line #     7 : Warning : 'b' Never Used in Function 'f'\n"
       "t.c : Line #     7 : Warning : 'a' Never Used in Function 'f'\nt.c : Errors : 0  Warnings : 4\n"},
      {"three_functions", {}, ""},
      {"local_and_arg", {}, ""},
      {"structure_pointer_return", {}, ""},
      {"call_through_prototyped_pointer", {}, ""},
      {"far_object", {}, ""},
      {"function_passed_by_name", {},
       "t.c : Line #     5 : Warning : 'fp' Never Used in Function 'apply'\nt.c : Errors : 0  Warnings : 1\n"},
  };
  const std::filesystem::path dir = testkit::source_path("parser/tests/fixtures/statements");
  for (const GoldenCase& c : cases) {
    SCOPED_TRACE(c.fixture);
    const Result r = run(testkit::read_file(dir / (std::string(c.fixture) + ".m")), c.options);
    EXPECT_EQ(r.run.out, c.out);
    EXPECT_EQ(r.run.exit_code, 0);
    ASSERT_TRUE(r.par_exists);
    const std::string expected = built(dir / (std::string(c.fixture) + ".expected"));
    EXPECT_TRUE(testkit::same_bytes(r.par, expected)) << "records written:\n" << listing_of(r.par);
  }
}

// The control flow of a function as one line: labels ("?X:"), jumps ("jmp ?X", conditional ones
// "jif ?X"), if groups ("ifnn ?BOLn", with " else" when an else follows), switch records and case
// lists, and the constant of each assignment ("=N", constants other than 0).
std::string control_flow(const std::string& listing) {
  std::string out;
  std::istringstream in(listing);
  std::string line;
  const auto add = [&out](const std::string& item) { out += (out.empty() ? "" : " | ") + item; };
  const auto quoted = [](const std::string& l) {
    const auto a = l.find('"');
    return l.substr(a + 1, l.find('"', a + 1) - a - 1);
  };
  while (std::getline(in, line)) {
    if (line.starts_with("label ")) add(quoted(line) + ":");
    else if (line.starts_with("jump ")) add("jmp " + quoted(line));
    else if (line.starts_with("jump_if_")) add("jif " + quoted(line));
    else if (line.starts_with("if_else_is_not_next ")) add("ifnn " + quoted(line) + (line.ends_with(" else_is_next") ? " else" : ""));
    else if (line.starts_with("switch_operation")) add("switch");
    else if (line.starts_with("case_list ")) add("cases " + line.substr(10));
    else if (line.starts_with("operand \"") && line.find("opnd_literal_type") != std::string::npos && quoted(line) != "0") {
      add("=" + quoted(line));
    }
  }
  return out;
}

// Unbraced nests of every statement kind: a statement that ends closes the single-statement
// statements around it, whatever its kind, and an else goes to the nearest if without one.
TEST_F(vccpaStatements, UnbracedNestsCloseTheirParents) {
  const struct {
    const char* body;
    const char* flow;
  } cases[] = {
      {"while (a) do x = 1; while (b); y = 7;",
       "?TOL0: | jif ?BOL0 | ?PLC0: | ?TOL1: | =1 | ?DCL1: | jif ?BOL1 | ?PLC1: | jmp ?TOL1 | ?BOL1: | jmp ?TOL0 | ?BOL0: | =7"},
      {"do do x = 1; while (a); while (b); y = 7;",
       "?TOL0: | ?TOL1: | =1 | ?DCL1: | jif ?BOL1 | ?PLC0: | jmp ?TOL1 | ?BOL1: | ?DCL0: | jif ?BOL0 | ?PLC1: | jmp ?TOL0 | "
       "?BOL0: | =7"},
      {"do ; while (a); y = 7;", "?TOL0: | ?DCL0: | jif ?BOL0 | ?PLC0: | jmp ?TOL0 | ?BOL0: | =7"},
      {"for (;;) do ; while (a); y = 7;",
       "?FLC0: | jmp ?FLB0 | ?FLA0: | jmp ?FLC0 | ?FLB0: | ?TOL1: | ?DCL1: | jif ?BOL1 | ?PLC0: | jmp ?TOL1 | ?BOL1: | "
       "jmp ?FLA0 | ?BOL0: | =7"},
      {"if (a) do { x = 1; } while (b); else y = 2;",
       "jif ?BOL0 | ?PLC0: | ?TOL1: | =1 | ?DCL1: | jif ?BOL1 | ?PLC1: | jmp ?TOL1 | ?BOL1: | ifnn ?BOL0 else | jmp ?EOI0 | "
       "?BOL0: | =2 | ?EOI0:"},
      {"if (a) do x = 1; while (b); else do y = 2; while (a); x = 3;",
       "jif ?BOL0 | ?PLC0: | ?TOL1: | =1 | ?DCL1: | jif ?BOL1 | ?PLC1: | jmp ?TOL1 | ?BOL1: | ifnn ?BOL0 else | jmp ?EOI0 | "
       "?BOL0: | ?TOL2: | =2 | ?DCL2: | jif ?BOL2 | ?PLC2: | jmp ?TOL2 | ?BOL2: | ?EOI0: | =3"},
      {"while (b) { if (x) if (b) x = 1; else ; }",
       "?TOL0: | jif ?BOL0 | ?PLC0: | jif ?BOL1 | ?PLC1: | jif ?BOL2 | ?PLC2: | =1 | ifnn ?BOL2 else | jmp ?EOI2 | ?BOL2: | "
       "?EOI2: | ifnn ?BOL1 | jmp ?TOL0 | ?BOL0:"},
      {"if (a) while (b) x = 1; else y = 2;",
       "jif ?BOL0 | ?PLC0: | ?TOL1: | jif ?BOL1 | ?PLC1: | =1 | jmp ?TOL1 | ?BOL1: | ifnn ?BOL0 else | jmp ?EOI0 | ?BOL0: | =2 | "
       "?EOI0:"},
      {"if (a)\n  if (b)\n    x = 1;\n  else\n    x = 2;\nelse\n  x = 3;",
       "jif ?BOL0 | ?PLC0: | jif ?BOL1 | ?PLC1: | =1 | ifnn ?BOL1 else | jmp ?EOI1 | ?BOL1: | =2 | ?EOI1: | ifnn ?BOL0 else | "
       "jmp ?EOI0 | ?BOL0: | =3 | ?EOI0:"},
      {"if (a) x = 1; else ; y = 2;", "jif ?BOL0 | ?PLC0: | =1 | ifnn ?BOL0 else | jmp ?EOI0 | ?BOL0: | ?EOI0: | =2"},
      {"switch (x) case 1: ;", "?PLC0: | switch | ?SWL0: | ?BOL0: | cases flags=0x00 default=0 1:0"},
      {"switch (x) default: { y = 2; } y = 3;", "?PLC0: | switch | ?SWL0: | =2 | ?BOL0: | cases flags=0x01 default=0 | =3"},
      {"while (a) switch (x) case 1: break; y = 3;",
       "?TOL0: | jif ?BOL0 | ?PLC0: | ?PLC1: | switch | ?SWL0: | jmp ?BOL1 | ?BOL1: | cases flags=0x00 default=1 1:0 | jmp ?TOL0 | "
       "?BOL0: | =3"},
      {"switch (x) { case 1: ; case 2: y = 2; }",
       "?PLC0: | switch | ?SWL0: | ?SWL1: | =2 | ?BOL0: | cases flags=0x00 default=0 1:0 2:1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    const Result r = run(".filename t.c\nint a, b, x, y;\nf()\n{\n" + std::string(c.body) + "\n}\n");
    EXPECT_EQ(r.run.out, "");
    EXPECT_EQ(r.run.exit_code, 0);
    ASSERT_TRUE(r.par_exists);
    EXPECT_EQ(control_flow(listing_of(r.par)), c.flow);
  }
}

// A static local is the object its name means inside its block, also when a global, a
// parameter or an outer local has the name; an inner declaration hides it in turn.
TEST_F(vccpaStatements, StaticLocalHidesOuterNames) {
  const struct {
    const char* what;
    std::string text;
    std::vector<std::string> stores;  // the operand named by each assignment, in order
  } cases[] = {
      {"a global", "int n;\nf()\n{\n  static int n;\n  n = 1;\n}\n", {"?n"}},
      {"an outer local", "f()\n{\n  int n;\n  n = 1;\n  {\n    static int n;\n    n = 2;\n  }\n  n = 3;\n}\n",
       {"-2", "?n", "-2"}},
      {"an inner local hides it", "f()\n{\n  static int n;\n  n = 1;\n  {\n    int n;\n    n = 2;\n  }\n  n = 3;\n}\n",
       {"?n", "-2", "?n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = run(".filename t.c\n" + c.text);
    EXPECT_EQ(r.run.out, "");
    ASSERT_TRUE(r.par_exists);
    // The operand before each st_immed's literal is the stored object.
    std::vector<std::string> stores;
    std::istringstream in(listing_of(r.par));
    std::string line, last_name;
    bool literal = false;
    while (std::getline(in, line)) {
      if (!line.starts_with("operand \"")) {
        if (line.starts_with("reset_operand_number")) literal = false;
        continue;
      }
      const std::string text = line.substr(9, line.find('"', 9) - 9);
      if (line.find("opnd_literal_type") != std::string::npos) literal = true;
      else if (literal) stores.push_back(text), literal = false;
    }
    EXPECT_EQ(stores, c.stores);
  }
}

// Static locals of one name in different blocks of a function are different objects: each
// after the first gets a label of its own, for its storage and for every use; the next function
// starts again from the plain name.
TEST_F(vccpaStatements, StaticLocalsOfOneNameHaveTheirOwnLabels) {
  const struct {
    const char* what;
    std::string text;
    std::vector<std::string> labels;  // the storage records' labels and the objects named, in order
  } cases[] = {
      {"sibling blocks", "f()\n{\n  {\n    static int n;\n    n = 1;\n  }\n  {\n    static int n;\n    n = 2;\n  }\n}\n",
       {"storage ?n", "?n", "storage ?n?1", "?n?1"}},
      {"a nested block, with an initializer",
       "f()\n{\n  static int n;\n  n = 1;\n  {\n    static int n = 5;\n    n = 2;\n  }\n  n = 3;\n}\n",
       {"storage ?n", "?n", "storage ?n?1", "?n?1", "?n"}},
      {"structures and arrays",
       "struct s { int a; };\nf()\n{\n  {\n    static struct s v;\n    static char t[2];\n    v.a = 1;\n    t[1] = 1;\n  }\n"
       "  {\n    static struct s v;\n    static char t[2];\n    v.a = 2;\n    t[1] = 2;\n  }\n}\n",
       {"storage ?v", "storage ?t", "?v+0", "?t+1", "storage ?v?1", "storage ?t?2", "?v?1+0", "?t?2+1"}},
      {"another function starts from the name",
       "f()\n{\n  {\n    static int n;\n    n = 1;\n  }\n  {\n    static int n;\n    n = 2;\n  }\n}\n"
       "g()\n{\n  static int n;\n  n = 3;\n}\n",
       {"storage ?n", "?n", "storage ?n?1", "?n?1", "storage ?n", "?n"}},
      {"a long name keeps 32 characters",
       "f()\n{\n  {\n    static int abcdefghijklmnopqrstuvwxyz01234;\n    abcdefghijklmnopqrstuvwxyz01234 = 1;\n  }\n"
       "  {\n    static int abcdefghijklmnopqrstuvwxyz01234;\n    abcdefghijklmnopqrstuvwxyz01234 = 2;\n  }\n}\n",
       {"storage ?abcdefghijklmnopqrstuvwxyz01234", "?abcdefghijklmnopqrstuvwxyz01234",
        "storage ?abcdefghijklmnopqrstuvwxyz012?1", "?abcdefghijklmnopqrstuvwxyz012?1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = run(".filename t.c\n" + c.text);
    EXPECT_EQ(r.run.exit_code, 0) << r.run.out;
    ASSERT_TRUE(r.par_exists);
    EXPECT_EQ(named_labels(r.par), c.labels);
  }
}

// A goto label and a static local of one name are apart (C keeps labels and objects in name
// spaces of their own): whichever of the two the function names second gets the numbered label
// a second static of the name would get, at its every use: the storage and the operands of the
// static, the label and every goto of the label. A goto names its label before the label is
// defined. An automatic object of the name changes nothing.
TEST_F(vccpaStatements, GotoLabelsAndStaticLocalsOfOneName) {
  const struct {
    const char* what;
    std::string text;
    std::vector<std::string> labels;  // as StaticLocalsOfOneNameHaveTheirOwnLabels, with labels and gotos
  } cases[] = {
      {"a static, then a forward goto and its label",
       "f()\n{\n  static int n;\n  n = 1;\n  goto n;\n  n = 2;\nn:\n  n = 3;\n}\n",
       {"storage ?n", "?n", "goto ?n?1", "?n", "label ?n?1", "?n"}},
      {"a static, then a label and a backward goto", "f()\n{\n  static int n;\nn:\n  n = 1;\n  goto n;\n}\n",
       {"storage ?n", "label ?n?1", "?n", "goto ?n?1"}},
      {"a forward goto, then a static of the name in a block",
       "f()\n{\n  goto n;\n  {\n    static int n;\n    n = 1;\n  }\nn:\n  x = 1;\n}\n",
       {"goto ?n", "storage ?n?1", "?n?1", "label ?n"}},
      {"a label, then a static of the name and a backward goto",
       "f()\n{\nn:\n  x = 1;\n  {\n    static int n;\n    n = 1;\n    goto n;\n  }\n}\n",
       {"label ?n", "storage ?n?1", "?n?1", "goto ?n"}},
      {"a static of a closed block still labels its storage",
       "f()\n{\n  {\n    static int n;\n    n = 1;\n  }\n  goto n;\nn:\n  x = 1;\n}\n",
       {"storage ?n", "?n", "goto ?n?1", "label ?n?1"}},
      {"the numbers run on through the file; each function starts from the name",
       "f()\n{\n  {\n    static int n;\n    n = 1;\n  }\nn:\n  x = 1;\n"
       "  {\n    static int n;\n    n = 2;\n  }\n  goto n;\n}\n"
       "g()\n{\n  static int n;\n  n = 3;\n  goto n;\nn:\n  x = 2;\n}\n"
       "h()\n{\n  goto n;\nn:\n  x = 3;\n}\n",
       {"storage ?n", "?n", "label ?n?1", "storage ?n?2", "?n?2", "goto ?n?1",  // f
        "storage ?n", "?n", "goto ?n?3", "label ?n?3",                          // g
        "goto ?n", "label ?n"}},                                                // h
      {"a long name keeps 32 characters",
       "f()\n{\n  static int abcdefghijklmnopqrstuvwxyz01234;\n  abcdefghijklmnopqrstuvwxyz01234 = 1;\n"
       "  goto abcdefghijklmnopqrstuvwxyz01234;\nabcdefghijklmnopqrstuvwxyz01234:\n  x = 1;\n}\n",
       {"storage ?abcdefghijklmnopqrstuvwxyz01234", "?abcdefghijklmnopqrstuvwxyz01234",
        "goto ?abcdefghijklmnopqrstuvwxyz012?1", "label ?abcdefghijklmnopqrstuvwxyz012?1"}},
      {"an automatic object of the name: the label stays plain, the object is not hidden",
       "f()\n{\n  int n;\n  static int k;\n  n = 1;\n  goto n;\nn:\n  k = n;\n}\n",
       {"storage ?k", "goto ?n", "label ?n", "?k"}},
      {"objects declared in a later block beside a label of their name",
       "struct s { int a; };\nf()\n{\n  {\n    goto n;\n  n:\n    x = 1;\n  }\n"
       "  {\n    int n;\n    n = 2;\n    x = n;\n  }\n"
       "  {\n    struct s n;\n    n.a = 3;\n    x = n.a;\n  }\n}\n",
       {"goto ?n", "label ?n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = run(".filename t.c\nextern int x;\n" + c.text);
    EXPECT_EQ(r.run.out, "");
    EXPECT_EQ(r.run.exit_code, 0);
    ASSERT_TRUE(r.par_exists);
    EXPECT_EQ(named_labels(r.par), c.labels) << listing_of(r.par);
  }
  // Under -C the goto's debug line names the label it jumps to (checked from the end of its
  // offset: "h,LABEL,LEVEL,LINE"), and a static local's line its storage label (after its C
  // name), in both orders.
  const struct {
    const char* what;
    std::string c_text;
    std::vector<std::string> lines;
  } debug_cases[] = {
      {"the static first", "f()\n{\n  static int n;\n  n = 1;\n  goto n;\nn:\n  n = 2;\n}\n",
       {R"(local_info "\t\t.local\t?n,3,l,i,s,d,d,d,d,?n,00h\n")", R"(h,?n?1,0,5\n")",
        R"(goto_jump "?n?1")", R"(label "?n?1")"}},
      {"the goto first", "f()\n{\n  goto n;\n  {\n    static int n;\n    n = 1;\n  }\nn:\n  ;\n}\n",
       {R"(h,?n,0,3\n")", R"(goto_jump "?n")",
        R"(local_info "\t\t.local\t?n,5,l,i,s,d,d,d,d,?n?1,00h\n")", R"(label "?n")"}},
  };
  for (const auto& c : debug_cases) {
    SCOPED_TRACE(c.what);
    dir_.write("t.c", c.c_text);
    const Result r = run(".filename t.c\n" + c.c_text, {"-C"});
    EXPECT_EQ(r.run.out, "");
    const std::string l = listing_of(r.par);
    std::size_t at = 0;
    for (const std::string& line : c.lines) {
      const std::size_t found = l.find(line, at);
      EXPECT_NE(found, std::string::npos) << line << "\n" << l;
      if (found != std::string::npos) at = found;
    }
  }
}

// A member that points to its own structure steps by the structure's size once the
// definition is closed, in pointer arithmetic and in indexing.
TEST_F(vccpaStatements, OwnTypeMemberStepsByTheStructureSize) {
  const Result r = run(
      ".filename t.c\nstruct n { int v; struct n *next; };\nstruct n *p;\nint k;\n"
      "f()\n{\n  p = p->next + 1;\n  k = p->next[1].v;\n}\n");
  EXPECT_EQ(r.run.out, "");
  ASSERT_TRUE(r.par_exists);
  // The literal operands of each statement: the step, 1 times the size 4.
  std::vector<std::vector<std::string>> literals;
  std::istringstream in(listing_of(r.par));
  std::string line;
  while (std::getline(in, line)) {
    if (line == "reset_operand_number") literals.emplace_back();
    else if (!literals.empty() && line.starts_with("operand \"") && line.find("opnd_literal_type") != std::string::npos) {
      literals.back().push_back(line.substr(9, line.find('"', 9) - 9));
    }
  }
  const std::vector<std::vector<std::string>> expected = {{"4"}, {"4"}};
  EXPECT_EQ(literals, expected) << listing_of(r.par);
}

// An old-style parameter declaration gives the records of the prototype form, for structure
// pointers as for the other types.
TEST_F(vccpaStatements, OldStyleParametersAsPrototypes) {
  const struct {
    const char* old_style;
    const char* prototype;
  } cases[] = {
      {"f(p)\nstruct s *p;\n{ k = p->b; }\n", "f(struct s *p)\n{ k = p->b; }\n"},
      {"f(q, r)\nstruct s *q;\nint r;\n{ k = q[1].a + r; }\n", "f(struct s *q, int r)\n{ k = q[1].a + r; }\n"},
      {"f(c, q)\nlong c;\nstruct s *q;\n{ k = q->a + c; }\n", "f(long c, struct s *q)\n{ k = q->a + c; }\n"},
      // A prototype before the definition says how its callers pass a char.
      {"int f(char, struct s *);\nf(c, q)\nchar c;\nstruct s *q;\n{ k = q->a + c; }\n",
       "int f(char, struct s *);\nf(char c, struct s *q)\n{ k = q->a + c; }\n"},
      {"f(p)\nchar *p;\n{ k = *p; }\n", "f(char *p)\n{ k = *p; }\n"},
  };
  const std::string head = ".filename t.c\nint k;\nstruct s { int a; int b; };\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.old_style);
    const Result o = run(head + c.old_style);
    EXPECT_EQ(o.run.out, "");
    const Result n = run(head + c.prototype);
    EXPECT_EQ(n.run.out, "");
    ASSERT_TRUE(o.par_exists && n.par_exists);
    EXPECT_EQ(listing_of(o.par), listing_of(n.par));
  }
}

// A char parameter of an old-style list takes its argument as the int the default promotions
// make of it (no register cell, two bytes), and is read as the char at its first byte.
TEST_F(vccpaStatements, OldStyleCharParameterTakesAnInt) {
  const std::string head = ".filename t.c\nint k;\nstruct s { int a; int b; };\n";
  const Result o = run(head + "f(c, q)\nchar c;\nstruct s *q;\n{ k = q->a + c; }\n");
  EXPECT_EQ(o.run.out, "");
  ASSERT_TRUE(o.par_exists);
  const std::string l = listing_of(o.par);
  EXPECT_NE(l.find("reg_funct_arg_list 0 0 0 0 0\nrv_list args=4 temps=0 locals=0\n"), std::string::npos) << l;
  EXPECT_NE(l.find("operand \"+2\" sy_kind=0x50"), std::string::npos) << l;
  EXPECT_NE(l.find("operand \"+0\" sy_kind=0x10 sy_value_type=0x01"), std::string::npos) << l;
}

// The exact bytes of the smallest functions, including both back-patched payloads.
TEST_F(vccpaStatements, FunctionFramesByteForByte) {
  const std::string descriptor_tail = "00 00 00 00 00 00 00 00 00 00 00 00 00 00";
  const std::string header_f = "00 43 5F 66 00 08 02 02 01 10 00 00 " + descriptor_tail + " 01 45 00 47 00 C0 00 00 00 00 00";
  const std::string frame0 = "00 48 3F 54 53 43 30 00 3F 4C 53 43 30 00 00 BC 3F 42 4F 46 30 00";
  const std::string exit0 = "02 49 3F 4C 53 43 30 00 3F 54 53 43 30 00";
  {
    SCOPED_TRACE("one empty function");
    const Result r = run("f()\n{\n}\n");
    EXPECT_EQ(r.run.out, "");
    EXPECT_EQ(r.run.exit_code, 0);
    EXPECT_FALSE(r.m_exists);
    EXPECT_TRUE(testkit::same_bytes(
        r.par, hex_bytes(header_f + " 00 BB 00 00 00 00 00 00 00 00 00 00 00 00 " + frame0 + " " + exit0 +
                         " 00 51 0A 00 00 55 5F 66 00 00 CF")));
  }
  {
    SCOPED_TRACE("an int parameter never used");
    const Result r = run(".filename t.c\nint f(int a) { }\n");
    EXPECT_EQ(r.run.out, "t.c : Line #     1 : Warning : 'a' Never Used in Function 'f'\nt.c : Errors : 0  Warnings : 1\n");
    EXPECT_EQ(r.run.exit_code, 0);
    EXPECT_EQ(r.par.size(), 98u);
    EXPECT_TRUE(testkit::same_bytes(
        r.par, hex_bytes(header_f + " 00 BB 02 00 00 00 00 00 00 00 00 00 00 00 " + frame0 + " " + exit0 +
                         " 00 51 0A 00 00 55 5F 66 00 00 CF")));
  }
  {
    SCOPED_TRACE("a static (void) function keeps its static bit and is not exported");
    const Result r = run("static int f(void) { }\n");
    EXPECT_EQ(r.run.out, "");
    EXPECT_EQ(r.run.exit_code, 0);
    EXPECT_EQ(r.par.size(), 93u);
    EXPECT_TRUE(testkit::same_bytes(
        r.par, hex_bytes("00 43 5F 66 00 08 02 02 01 10 00 10 " + descriptor_tail +
                         " 01 45 00 47 00 C0 00 00 00 00 00 00 BB 00 00 00 00 00 00 00 00 00 00 00 00 " + frame0 +
                         " " + exit0 + " 00 51 0A 00 00 CF")));
  }
  {
    SCOPED_TRACE("a prototype alone writes nothing");
    const Result r = run("int g(int, char *);\n");
    EXPECT_EQ(r.run.out, "");
    EXPECT_TRUE(testkit::same_bytes(r.par, hex_bytes("00 51 0A 00 00 CF")));
  }
  {
    SCOPED_TRACE("-ar: no parameter travels in a register cell");
    const Result r = run("f(char c)\n{\n.arg c\n}\n", {"-ar"});
    EXPECT_EQ(r.run.out, "");
    EXPECT_NE(r.par.find(hex_bytes("00 C0 00 00 00 00 00 00 BB 01 00 00 00")), std::string::npos);
  }
}

// Under -C: the debug lines of a function with their C source offsets.
TEST_F(vccpaStatements, DebugLinesCarryCSourceOffsets) {
  dir_.write("t.c", "\nf()\n{\n}\n");
  const Result r = run(".filename t.c\n\nf()\n{\n}\n", {"-C"});
  EXPECT_EQ(r.run.out, "");
  ASSERT_TRUE(r.par_exists);
  const std::string nul(1, '\0');
  EXPECT_NE(r.par.find(std::string("\x00\x94", 2) + "\t\t.f_start  01h,2\n" + nul), std::string::npos) << listing_of(r.par);
  EXPECT_NE(r.par.find(std::string("\x00\x4D", 2) + "\t\t.attrib\t_f,2,f,d\n" + nul), std::string::npos);
  EXPECT_NE(r.par.find(std::string("\x00\x95", 2) + "\t\t.f_end\t07h,4\n" + nul), std::string::npos);

  // Statements: start and end offsets, loop tops and bottoms with their nesting levels.
  const std::string c_text = "f()\n{\n  while (a) {\n    for (;;)\n      x = 1;\n  }\n  goto out;\nout: ;\n}\n";
  dir_.write("t.c", c_text);
  const Result s = run("extern int a, x;\n.filename t.c\n" + c_text, {"-C"});
  EXPECT_EQ(s.run.out, "");
  const std::string l = listing_of(s.par);
  for (const char* line : {
           R"(whi_top_line "\t\t.whi_top  0fh,?BOL0,1,3\n")",  // the condition, inside its '('
           R"(c_start_line "\t\t.c_start  027h,5\n")",         // x
           R"(c_end_line "\t\t.c_end\t02ch,5\n")",             // its ';'
           R"(for_bot_line "\t\t.for_bot  2,5\n")",
           R"(whi_bot_line "\t\t.whi_bot  1,6\n")",
           R"(c_goto_line "\t\t.c_goto  034h,?out,0,7\n")",  // the first matching character: the o of goto
           R"(c_end_line "\t\t.f_end\t045h,9\n")",
       }) {
    EXPECT_NE(l.find(line), std::string::npos) << line << "\n" << l;
  }
  // Inside a macro expansion statements get no start and end lines; loops still do.
  const Result m = run("extern int a, x;\n.filename t.c\nf()\n{\n.macstart 10,3\n  while (a) x = 1;\n.macend 10,3\n}\n", {"-C"});
  const std::string ml = listing_of(m.par);
  EXPECT_NE(ml.find("whi_top_line"), std::string::npos) << ml;
  const auto count = [&ml](const std::string& text) {
    std::size_t n = 0;
    for (std::size_t at = ml.find(text); at != std::string::npos; at = ml.find(text, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(".c_start "), 1u) << ml;  // the .macstart line's own
  EXPECT_EQ(count(".c_end\\t"), 1u) << ml;   // the .macend line's own
}

// Under -C a C file with CR LF line ends gives the offsets of the same file with LF ends, moved
// by the CR of every line before: for each debug line at line L, its offset plus L - 1.
TEST_F(vccpaStatements, DebugOffsetsOfACrLfFile) {
  std::string c_text = "int a, x;\nf()\n{\n";
  for (int i = 0; i < 40; ++i) {
    c_text += "  x = " + std::to_string(i) + ";\n  while (a) {\n    if (x) x = 1; else a = 2;\n  }\n";
  }
  c_text += "}\n";
  std::string crlf;
  for (const char k : c_text) crlf += k == '\n' ? std::string("\r\n") : std::string(1, k);
  const auto offsets = [this](const std::string& c_file) {
    dir_.write("t.c", c_file);
    const Result r = run(".filename t.c\n" + c_text_of(c_file), {"-C"});
    EXPECT_EQ(r.run.out, "");
    // (offset, line) of every line with an offset, in order.
    std::vector<std::pair<unsigned long, unsigned long>> out;
    std::istringstream in(listing_of(r.par));
    std::string line;
    while (std::getline(in, line)) {
      const auto h = line.find("h,");
      const auto z = line.find(" 0");
      if (!line.starts_with("c_") && !line.starts_with("whi_top") && !line.starts_with("if_top")) continue;
      if (h == std::string::npos || z == std::string::npos || z > h) continue;
      const unsigned long offset = std::stoul(line.substr(z + 2, h - z - 2), nullptr, 16);
      const unsigned long l = std::stoul(line.substr(line.rfind(',') + 1));
      out.emplace_back(offset, l);
    }
    return out;
  };
  const auto lf = offsets(c_text);
  const auto cr = offsets(crlf);
  ASSERT_EQ(lf.size(), cr.size());
  EXPECT_GT(lf.size(), 150u);
  for (std::size_t i = 0; i < lf.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cr[i].second, lf[i].second);
    EXPECT_EQ(cr[i].first, lf[i].first + lf[i].second - 1);
  }
}

struct ErrorCase {
  const char* what;
  std::string body;  // the statements of f()
  std::string first_line;
};

// Misused statement keywords: a message each, no output file, and never a crash.
TEST_F(vccpaStatements, StatementKeywordMessages) {
  const ErrorCase cases[] = {
      {"case outside a switch", "case 1: x = 1;", "Case Not in Switch"},
      {"default outside a switch", "default: x = 1;", "Case Not in Switch"},
      {"a second default", "switch (a) { default: x = 1; default: y = 1; }", "Duplicate 'Switch' Case"},
      {"two equal cases", "switch (a) { case 2: x = 1; case 1+1: y = 1; }", "Duplicate 'Switch' Case"},
      {"two equal cases, one a cast that converts", "switch (a) { case 44: x = 1; case (char)300: y = 1; }",
       "Duplicate 'Switch' Case"},
      {"two equal cases, one compared as unsigned ints", "switch (a) { case 0: x = 1; case 0xFFFF > -1: y = 1; }",
       "Duplicate 'Switch' Case"},
      {"a case label that names an object", "switch (a) { case x: y = 1; }", "Not a Constant Expression -> x"},
      {"a case label that names a local", "int k; switch (a) { case k + 1: y = 1; }", "Not a Constant Expression -> k"},
      {"a case label nested too deep", "switch (a) { case " + std::string(2000, '(') + "1" + std::string(2000, ')') + ": y = 1; }",
       "Internal Limit. Maximum Parser Node Size Exceeded"},
      {"a case without colon", "switch (a) { case 1\n x = 1; }", "Missing Colon on Case Statement"},
      {"break outside loops", "break;", "Illegal 'break'"},
      {"continue in a switch only", "switch (a) { case 1: continue; }", "Illegal 'continue'"},
      {"else without if", "x = 1; else y = 1;", "Unbalanced 'else'"},
      {"for without parenthesis", "for ;;) x = 1;", "Missing Left Parenthesis"},
      {"do without while", "do x = 1; y = 1;", "Do Loop 'while' Statement Missing"},
      {"do-while without ';'", "do x = 1; while (a) y = 1;", "Missing Semi-Colon"},
      {"if without parenthesis", "if a) x = 1;", "Syntax Error"},
      {"goto an undefined label", "goto nowhere;", "Undefined Symbol -> nowhere"},
      {"a label defined twice", "l: x = 1; l: y = 1;", "Redefinition of Symbol -> l"},
      {"goto a label never defined that names an object", "goto x;", "Undefined Symbol -> x"},
      {"goto a label never defined that names a static local", "static int n; n = 1; goto n;",
       "Undefined Symbol -> n"},
      {"a label defined twice beside a static local of its name", "static int n; n = 1; n: x = 1; n: y = 1;",
       "Redefinition of Symbol -> n"},
      {"one brace too many", "x = 1; }", "Unbalanced Braces"},
      {"a ')' too many after the for clauses", "for (x = 0; x < 3; x++)) y = 1;", "Syntax Error"},
      {"a return without its ';' before a brace", "if (a) { return 0 }", "Syntax Error"},
      {"an expression without its ';' before a brace", "if (a) { x = 1 }", "Syntax Error"},
      {"an unbraced body without its ';' before the brace", "while (a) x = a - 1 }\n{", "Syntax Error"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = run(".filename t.c\nint a, x, y;\nf()\n{\n" + c.body + "\n}\n");
    const std::string first = r.run.out.substr(0, r.run.out.find('\n'));
    EXPECT_TRUE(first.starts_with("t.c : Line #") && first.ends_with(" : " + c.first_line)) << r.run.out;
    EXPECT_EQ(r.run.exit_code, 1);
    EXPECT_FALSE(r.par_exists);
  }
  for (const char* open : {"x = 1;", "if (x) {", "while (x) {\n  x = 1;", "{ {"}) {
    SCOPED_TRACE(std::string("the file ends inside the function: ") + open);
    const Result r = run(".filename t.c\nint x;\nf()\n{\n" + std::string(open) + "\n");
    EXPECT_NE(r.run.out.find(" : Unbalanced Braces\n"), std::string::npos) << r.run.out;
    EXPECT_EQ(r.run.exit_code, 1);
    EXPECT_FALSE(r.par_exists);
  }
  {
    SCOPED_TRACE("a keyword statement outside a function");
    const Result r = run(".filename t.c\nwhile (a) x = 1;\n");
    EXPECT_EQ(r.run.out.substr(0, r.run.out.find('\n')), "t.c : Line #     1 : Unrecognized or Missing Keyword");
    EXPECT_EQ(r.run.exit_code, 1);
  }
  {
    SCOPED_TRACE("a header without its brace");
    const Result r = run(".filename t.c\nf()\nx;\n}\n");
    EXPECT_EQ(r.run.out.substr(0, r.run.out.find('\n')), "t.c : Line #     2 : Missing Left Brace");
    EXPECT_NE(r.run.out.find("Unbalanced Braces"), std::string::npos);
    EXPECT_EQ(r.run.exit_code, 1);
  }
  {
    SCOPED_TRACE("-av: a value-returning function without return");
    const Result r = run(".filename t.c\nint f()\n{\n}\n", {"-av"});
    EXPECT_EQ(r.run.out, "t.c : Line #     3 : Missing Return Value at End of Function\nt.c : Errors : 1  Warnings : 0\n");
  }
}

// Input past the stacks' limits ends with a message, never a crash.
TEST_F(vccpaStatements, LimitsEndWithAMessage) {
  std::string nested;
  for (int i = 0; i < 300; ++i) nested += "{";
  for (int i = 0; i < 300; ++i) nested += "}";
  std::string cases = "switch (a) {\n";
  for (int i = 0; i < 1000; ++i) cases += "case " + std::to_string(i) + ": x = 1;\n";
  cases += "}";
  std::string gotos;
  for (int i = 0; i < 600; ++i) gotos += "goto l" + std::to_string(i) + ";\n";
  std::string labels;
  for (int i = 0; i < 501; ++i) labels += "l" + std::to_string(i) + ": ;\n";
  std::string switches;
  for (int i = 0; i < 160; ++i) switches += "switch (a) {\n";
  std::string ifs;
  for (int i = 0; i < 120; ++i) ifs += "if (a)\n";
  ifs += "x = 1;";
  const struct {
    const char* what;
    std::string body;
    std::string expected;
  } limits[] = {
      {"300 nested blocks", nested, "Internal Limit. Maximum Nesting Exceeded\n"},
      {"1,000 cases", cases, "Case Stack Overflow\n"},
      {"600 forward gotos", gotos, "Maximum # of Forward Referenced Labels per Function (500) exceeded -> l500\n"},
      {"501 labels", labels, "Maximum # of Labels per Function (500) exceeded -> l500\n"},
      // The label states of the enclosing statements fill up before 148 switches are open.
      {"160 nested switches", switches, "Internal Limit. Maximum Nesting Exceeded\n"},
      {"120 nested statements", ifs, "Internal Limit. Maximum Nesting Exceeded\n"},
  };
  for (const auto& c : limits) {
    SCOPED_TRACE(c.what);
    const Result r = run(".filename t.c\nint a, x;\nf()\n{\n" + c.body + "\n}\n");
    EXPECT_NE(r.run.out.find(c.expected), std::string::npos) << r.run.out.substr(0, 400);
    // Nothing was written that failed.
    EXPECT_EQ(r.run.out.find("Disk May Be Full"), std::string::npos) << r.run.out.substr(0, 400);
    EXPECT_EQ(r.run.exit_code, 1);
    EXPECT_FALSE(r.par_exists);
  }
}

// Prototypes: generated parameter names never meet C names; a dimension list has the
// declarators' limit.
TEST_F(vccpaStatements, PrototypeParameters) {
  {
    SCOPED_TRACE("a global named like a generated parameter");
    const Result r = run(".filename t.c\nint g(char);\nint g0000;\nint h(int);\nint h0000;\n");
    EXPECT_EQ(r.run.out, "");
    EXPECT_EQ(r.run.exit_code, 0);
    EXPECT_TRUE(testkit::same_bytes(
        r.par, hex_bytes("02 39 02 3F 5F 67 30 30 30 30 00 02 39 02 3F 5F 68 30 30 30 30 00 00 51 0A 00"
                         "00 55 5F 67 30 30 30 30 00 00 55 5F 68 30 30 30 30 00 00 CF")));
  }
  {
    SCOPED_TRACE("eleven dimensions");
    const Result r = run(".filename t.c\nint g(char [][][][][][][][][][][]);\n");
    EXPECT_EQ(r.run.out, "t.c : Line #     1 : Maximum Dimension Count Exceeded\nt.c : Errors : 1  Warnings : 0\n");
  }
  {
    SCOPED_TRACE("prototype forms that are accepted");
    const Result r = run(".filename t.c\nint g(char *fmt, ...), k(int a[10], long (*)(), unsigned, void *p);\nint v(void);\n");
    EXPECT_EQ(r.run.out, "");
    EXPECT_EQ(r.run.exit_code, 0);
  }
  {
    SCOPED_TRACE("a bad prototype item");
    const Result r = run(".filename t.c\nint g(int, 5);\n");
    EXPECT_EQ(r.run.out.substr(0, r.run.out.find('\n')), "t.c : Line #     1 : Unknown Function Prototype Specification");
  }
}

}  // namespace
