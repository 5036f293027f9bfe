// The quick scan of the usual 6502 operands against the full operand parser: every group of
// either syntax on generated operand texts (brackets, quotes, registers, blanks, comments and
// line ends in every place) must come out the same, form, registers, expressions and error.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "assembler/isa/operand_syntax.h"

namespace vasm::isa {
namespace {

// Holds the quick operand scan to the results of the full parser by running both on the same
// generated texts. operand_texts() builds the inputs, the test crosses them with the listed groups
// and both syntaxes, same() decides whether two results agree, and show() prints them when they
// don't. No expected values are written down: the full parser is the reference, so a mistake
// shared by both would pass.
bool same(const OperandSyntax& a, const OperandSyntax& b) {
  if (a.form != b.form || a.index != b.index || a.dest != b.dest || a.source != b.source ||
      a.condition != b.condition || a.expr_count != b.expr_count || a.error != b.error || a.error_after != b.error_after) {
    return false;
  }
  // Goes over every slot, not just the first expr_count, so what is left in unused slots must
  // match too.
  for (std::size_t i = 0; i < a.exprs.size(); ++i) {
    if (a.exprs[i].start != b.exprs[i].start || a.exprs[i].length != b.exprs[i].length) return false;
  }
  return true;
}

std::string show(const OperandSyntax& s) {
  std::string t = "form " + std::to_string(static_cast<int>(s.form)) + " index " + std::to_string(static_cast<int>(s.index)) +
                  " exprs " + std::to_string(s.expr_count);
  // Bounded by the array size as well, so a wrong expr_count can still be printed.
  for (std::size_t i = 0; i < s.expr_count && i < s.exprs.size(); ++i) {
    t += " [" + std::to_string(s.exprs[i].start) + "," + std::to_string(s.exprs[i].length) + "]";
  }
  if (s.error) t += " error " + std::to_string(static_cast<int>(*s.error));
  return t;
}

// Operand texts: the usual shapes with a random expression, and random strings of the
// characters every scan treats apart.
std::vector<std::string> operand_texts() {
  // The fixed seed and the plain modulo in pick() give the same texts on every run, so a failure
  // can be repeated.
  std::mt19937 random(6502);
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const std::string alphabet = "#(),[]xXyYaAsSpP \t;\n\r'\"+-1_L$*<.";
  auto expression = [&]() {
    static const char* const parts[] = {"L1", "__oper1", "$FF", "12", "*", "<L2", ".low.L3", "+0+?LSC0", "x", "a", "sp",
                                        "L1+1", "'A'", "(L1)", "[2]", "1;2", "", " ", "L4)", "a+b"};
    std::string e;
    // The 20 here, the 21 for shapes and the 9 for tails are the array lengths and must change
    // with them: too small and the last entries are never picked, too large and the read runs past
    // the end.
    for (int n = 1 + pick(2); n > 0; --n) e += parts[pick(20)];
    return e;
  };
  static const char* const shapes[] = {"", "#E", "E", "E,x", "E,Y", "(E),y", "(E,X)", "(E)", "(E),x", "(E,Y)", "E,a",
                                       "E,sp", "#E,x", "E ,x", "(E) ,y", "( E),y", "E,x+", "E,xy", "(E,x) ", "a", "A,x"};
  static const char* const tails[] = {"\n", "\t; comment\n", " junk\n", ";c\n", "", "\r\n", ")\n", ",\n", " \n"};
  std::vector<std::string> texts;
  for (int i = 0; i < 20000; ++i) {
    std::string t;
    if (pick(4) == 0) {
      for (int n = pick(12); n > 0; --n) t += alphabet[pick(static_cast<int>(alphabet.size()))];
    } else {
      const std::string shape = shapes[pick(21)];
      // Just the capital E is a placeholder, and each one gets a fresh expression: "(E),y" may
      // become "(L1),y" or "(L4)12),y".
      for (const char c : shape) t += c == 'E' ? expression() : std::string(1, c);
    }
    if (pick(3) == 0) t.insert(0, pick(2) ? " " : "\t");
    texts.push_back(t + tails[pick(9)]);
  }
  return texts;
}

TEST(OperandSyntax, QuickScanAsTheFullParser) {
  const Group groups[] = {Group::implied, Group::stack_c02, Group::c29, Group::brk, Group::alu, Group::ldx, Group::cpx,
                          Group::stx, Group::shift, Group::inc, Group::bit, Group::jmp, Group::jsr, Group::call,
                          Group::jp, Group::branch, Group::jr, Group::stz, Group::tsb, Group::push, Group::bit_set,
                          Group::numbered_bit_set, Group::bit_branch, Group::numbered_bit_branch, Group::ld, Group::cp};
  for (const std::string& text : operand_texts()) {
    for (const Group group : groups) {
      for (const Syntax syntax : {Syntax::mos6502, Syntax::tavrin}) {
        const OperandSyntax quick = parse_operand(text, group, syntax);
        const OperandSyntax full = parse_operand_fully(text, group, syntax);
        // Ends the test at the first difference, which keeps the output readable with 52
        // comparisons for each of 20000 texts.
        ASSERT_TRUE(same(quick, full)) << "'" << text << "' group " << static_cast<int>(group) << "\n quick " << show(quick)
                                       << "\n full  " << show(full);
      }
    }
  }
}

}  // namespace
}  // namespace vasm::isa
