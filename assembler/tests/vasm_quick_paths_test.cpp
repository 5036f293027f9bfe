// The assembler's quick paths against its plain ones on whole runs: generated sources of every
// instruction form, with forward references, externals, selectors, conditionals that differ
// between the passes and malformed operands, are assembled once with the quick paths (plain
// sums scanned quickly and evaluated in place, operands that cannot change a size left
// unevaluated in the earlier passes) and once without; object, listing, output and status must
// be the same. The memo of names found before is cleared with them, and so is the earlier
// passes' reading of a page-zero external without its evaluation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "assembler/context.h"
#include "assembler/driver.h"
#include "tools/testkit/testkit.h"

namespace {

using testkit::ScratchDir;

// A generated source. A clean one holds only what assembles without a message (its object is
// compared too); another one also names undefined symbols, writes malformed operands, values
// out of range, far branches and conditionals that differ between the passes.
class SourceMaker {
 public:
  SourceMaker(unsigned seed, bool clean) : random_(seed), clean_(clean) {}

  std::string source(int lines) {
    std::string s = "\t\t.extern\tpage0\tZ0\n\t\t.extern\tpage0\tZ1\n\t\t.extern\tF0\n";
    s += "K0:\t\t.equal\t7\nK1:\t\t.equal\t$FE\n";
    for (int i = 0; i < lines; ++i) s += line(i);
    // Labels still missing are defined at the end, after a gap.
    s += "\t\t.blkb\t300\n";
    for (int k = defined_; k < labels; ++k) s += "L" + std::to_string(k) + ":\t\tnop\n";
    s += "K2:\t\t.equal\t$1234\n";
    if (!clean_) s += "\t\t.extern\tpage0\tZ2\n";
    s += "\t\tend\n";
    return s;
  }

 private:
  static constexpr int labels = 40;

  int pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  // A name of any kind: labels (mostly defined later), page-zero and other externals, equates
  // defined before and after, the location, and in a messy source a name never defined.
  std::string name() {
    switch (pick(clean_ ? 8 : 9)) {
      case 0: return "Z" + std::to_string(pick(2));
      case 1: return "F0";
      case 2: return "K" + std::to_string(pick(3));
      case 3: return pick(2) ? "*" : "$";
      case 8: return pick(4) ? "U" + std::to_string(pick(3)) : "Z2";  // Z2: a page-zero external declared last
      default: return "L" + std::to_string(pick(labels));
    }
  }

  std::string number(int below) {
    const int n = pick(below);
    if (pick(3) == 0) {
      static const char digits[] = "0123456789ABCDEF";
      std::string hex;
      for (int v = n; v > 0 || hex.empty(); v /= 16) hex.insert(hex.begin(), digits[v % 16]);
      return "$" + hex;
    }
    return std::to_string(n);
  }

  // A plain sum mostly (a byte selector, a sign, terms joined by + and -, after some selectors
  // the sign and terms in brackets); in a clean source one name at most, so that nothing is out
  // of range or relocated twice.
  std::string sum(bool byte) {
    std::string e;
    const bool select = byte || pick(4) == 0;
    if (select) e = std::vector<std::string>{"<", ">", ".low.", ".high.", ".LOW."}[pick(5)];
    const bool bracket = e == ">" || e == ".low.";
    if (bracket) e += "(";
    if (!clean_ && pick(5) == 0) e += pick(2) ? "-" : "+";
    const int terms = 1 + pick(3);
    bool named = false;
    for (int t = 0; t < terms; ++t) {
      if (t > 0) e += pick(2) ? "+" : "-";
      if ((!clean_ || !named) && pick(2) == 0) {
        e += name();
        named = true;
      } else {
        e += number(clean_ ? 40 : 100000);
      }
    }
    if (bracket) e += ")";
    if (clean_ && !select && e.find_first_of("LFK*$") != std::string::npos && pick(2) == 0) return e;
    switch (clean_ ? 9 : pick(10)) {
      case 0: return "(" + e + ")*2";
      case 1: return e + "&$FF";
      case 2: return "'A'";
      default: return e;
    }
  }

  std::string operand() {
    if (clean_) {
      switch (pick(9)) {
        case 0: case 1: return "#" + sum(true);
        case 2: return "#" + number(256);
        case 3: return std::vector<std::string>{"(Z0),y", "(Z1,X)", "(K0),Y", "(<L3,x)"}[pick(4)];
        case 4: return sum(false) + (pick(2) ? ",x" : ",Y");
        case 5: return sum(false) + "\t; a comment";
        default: return sum(false);
      }
    }
    const std::string e = sum(pick(3) == 0);
    switch (pick(16)) {
      case 0: case 1: case 2: return "#" + e;
      case 3: case 4: return e;
      case 5: return e + ",x";
      case 6: return e + ",Y";
      case 7: case 8: return "(" + e + "),y";
      case 9: return "(" + e + ",X)";
      case 10: return "(" + e + ")";
      case 11: return "a";
      case 12: return "";
      case 13: return std::vector<std::string>{"#", "(1", e + ",z", "#" + e + ",x", "(" + e + "),x"}[pick(5)];
      case 14: return e + "\t; a comment";
      default: return "#" + e + " extra";
    }
  }

  std::string instruction() {
    static const char* const with_operand[] = {"lda", "sta", "adc", "sbc", "and", "ora", "eor", "cmp", "LDA", "Sta"};
    static const char* const others[] = {"ldx", "ldy", "stx", "sty", "cpx", "cpy", "inc", "dec", "asl", "lsr",
                                         "rol", "ror", "bit", "jmp", "jsr", "bne", "beq", "bcc", "bmi", "bra",
                                         "stz", "nop", "tax", "iny", "rts", "php", "sei"};
    if (!clean_) {
      const char* m = pick(2) ? with_operand[pick(10)] : others[pick(27)];
      return std::string("\t\t") + m + "\t" + operand() + "\n";
    }
    switch (pick(10)) {
      case 0: return std::string("\t\t") + std::vector<const char*>{"nop", "tax", "iny", "rts", "php"}[pick(5)] + "\n";
      case 1: return std::string("\t\t") + (pick(2) ? "jmp" : "jsr") + "\t" + (pick(3) ? "L" + std::to_string(pick(labels)) : "F0") + "\n";
      case 2: return std::string("\t\t") + (pick(2) ? "bne" : "bcc") + "\t*" + (pick(2) ? "+" : "-") + std::to_string(pick(100)) + "\n";
      case 3: return std::string("\t\tldx\t") + (pick(2) ? "#" + sum(true) : "Z" + std::to_string(pick(2)) + ",y") + "\n";
      case 4: return "\t\tasl\t" + std::string(pick(2) ? "a" : "Z1") + "\n";
      default: {
        const std::string o = operand();
        std::string m = with_operand[pick(10)];
        if (o[0] == '#' && (m == "sta" || m == "Sta")) m = "cmp";  // no store of an immediate
        return "\t\t" + m + "\t" + o + "\n";
      }
    }
  }

  std::string line(int i) {
    std::string label;
    if (pick(8) == 0 && defined_ < labels) label = "L" + std::to_string(defined_++) + ":";
    switch (pick(40)) {
      case 0: return label + "\t\t.byte\t" + sum(true) + "," + number(200) + "\n";
      case 1: return label + "\t\t.word\t" + sum(false) + "\n";
      case 2: return label + (label.empty() ? "" : "\n") + "; comment line " + std::to_string(i) + "\n";
      case 3:
        if (!clean_) {
          // A conditional on a label defined later: false in the first pass, true in the last.
          const std::string later = "L" + std::to_string(labels - 1 - pick(5));
          return label + "\t\tifdef\t" + later + "\n\t\tlda\t" + operand() + "\n\t\tendif\n";
        }
        return label + (label.empty() ? "" : "\n") + "\t\tifdef\tK0\n\t\tlda\t#K0\n\t\tendif\n";
      default:
        if (!label.empty()) return label + instruction().substr(1);
        return instruction();
    }
  }

  std::mt19937 random_;
  bool clean_;
  int defined_ = 0;
};

struct RunOutcome {
  int status = 0;
  std::string object;
  std::string listing;
  std::string output;
};

RunOutcome assemble(const ScratchDir& dir, const std::string& source, bool quick, bool listing) {
  dir.write("q.asm", source);
  vasm::Assembler a;
  a.expr.plain_sums = quick;
  a.isa.sizes_only = quick;
  a.sym.remember_names = quick;
  std::vector<std::string> args = {"-q"};
  if (listing) args.push_back("-D");
  args.push_back((dir / "q.asm").string());
  testing::internal::CaptureStdout();
  RunOutcome r;
  r.status = vasm::assemble_file(a, args);
  r.output = testing::internal::GetCapturedStdout();
  r.object = dir.exists("q.obj") ? dir.read("q.obj") : "(none)";
  r.listing = dir.exists("q.lst") ? dir.read("q.lst") : "(none)";
  std::filesystem::remove(dir / "q.obj");
  std::filesystem::remove(dir / "q.lst");
  return r;
}

TEST(VasmQuickPaths, WholeRunsAsWithThePlainPaths) {
  ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  ScratchDir dir;
  int clean_runs = 0;
  for (unsigned seed = 1; seed <= 80; ++seed) {
    const bool clean = seed % 2 == 1;
    SourceMaker maker(seed, clean);
    const std::string source = maker.source(seed % 5 == 0 ? 40 : 300);
    // A listing shows every line's bytes and message; without one the object is all there is.
    const bool listing = seed % 4 < 3;
    const RunOutcome quick = assemble(dir, source, true, listing);
    const RunOutcome plain = assemble(dir, source, false, listing);
    ASSERT_EQ(quick.status, plain.status) << "seed " << seed << "\n" << source;
    ASSERT_EQ(quick.output, plain.output) << "seed " << seed << "\n" << source;
    ASSERT_TRUE(quick.object == plain.object) << "seed " << seed << "\n" << source;
    ASSERT_EQ(quick.listing, plain.listing) << "seed " << seed << "\n" << source;
    if (clean && plain.status == 0) ++clean_runs;
  }
  // The clean sources assemble without a message, so their objects are compared.
  EXPECT_GE(clean_runs, 30);
}

// Names looked up again after the settings that make a key of them changed: case sensitivity
// and the local-label character. A name found under one setting must not stand for itself under
// the other, and a name cut at 32 characters, or one the index has not got yet, is looked up.
TEST(VasmQuickPaths, NamesFoundBeforeAreFoundAgainUnderTheSameSettingsOnly) {
  ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  ScratchDir dir;
  const std::string long_name(40, 'N');
  const std::string source =
      "\t\t.case_sensitive\tyes\n"
      "Abc:\t\t.equal\t1\n"
      "ABC:\t\t.equal\t2\n"
      "Xq:\t\t.equal\t3\n"
      "q:\t\t.equal\t4\n"
      "\t\tlda\t#Abc\n\t\tlda\t#abc\n\t\tlda\t#Xq\n\t\tlda\t#Later\n"
      "\t\t.case_sensitive\tno\n"
      "\t\tlda\t#Abc\n\t\tlda\t#abc\n\t\tlda\t#ABC\n"
      "\t\t.llchar\tq\n"
      "\t\tlda\t#Xq\n\t\tlda\t#q\n"
      "\t\t.llchar\t?\n"
      "\t\tlda\t#Xq\n" +
      long_name + ":\t.equal\t5\n\t\tlda\t#" + long_name + "\n\t\tlda\t#" + long_name.substr(0, 32) + "Z\n" +
      "Later:\t\t.equal\t6\n\t\tlda\t#Later\n\t\tend\n";
  const RunOutcome quick = assemble(dir, source, true, true);
  const RunOutcome plain = assemble(dir, source, false, true);
  EXPECT_EQ(quick.status, plain.status);
  EXPECT_EQ(quick.output, plain.output);
  EXPECT_TRUE(quick.object == plain.object);
  EXPECT_EQ(quick.listing, plain.listing) << quick.listing;
}

}  // namespace
