// The expression parser in process: records of assignments and address-of, the parse trees of
// the operators still to be translated, literals, strings, messages and limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/declarations/symbol_table.h"
#include "parser/expressions/expression_parser.h"
#include "parser/expressions/operands.h"
#include "parser/expressions/operator_table.h"
#include "parser/expressions/result_placement.h"
#include "parser/tests/expression_records.h"
#include "parser/tests/parser_fixture.h"
#include "pass_support/compiler_state.h"
#include "tools/testkit/testkit.h"

namespace {

using vccpa::testing_support::ParserOn;
using vccpa::testing_support::records_text;
namespace ps = pass_support;

// A declared name as the declarators would have made it.
struct Decl {
  std::string name;
  // Two rows can differ in this byte alone: _ch and _f are plain names told apart from _a only by
  // it. For a pointer it is the type of the pointer itself, so _p has class_int here and
  // class_char in base_type.
  std::uint8_t value_type = ps::class_int;
  std::uint8_t kind = 0;
  std::int32_t offset = 0;
  // Zero means "same as value_type"; the Expr constructor fills it in.
  std::uint8_t base_type = 0;
  std::uint8_t indirection = 0;
  std::uint8_t qual = 0;
};

// int a, b, c, x, y; char ch; float f; char *p; int *ip; int fn(); int loc (frame -2); const int k.
std::vector<Decl> standard_names() {
  // Names carry the leading underscore under which the parser looks up source names, so the text
  // "a" finds "_a". A test that names anything else in its text is working with an undeclared
  // symbol unless it passes its own list.
  return {
      {"_a"}, {"_b"}, {"_c"}, {"_x"}, {"_y"},
      {.name = "_ch", .value_type = ps::class_char},
      {.name = "_f", .value_type = ps::class_float},
      {.name = "_p", .value_type = ps::class_int, .kind = vccpa::kind::pointer, .base_type = ps::class_char, .indirection = 1},
      {.name = "_ip", .value_type = ps::class_int, .kind = vccpa::kind::pointer, .base_type = ps::class_int, .indirection = 1},
      {.name = "_fn", .kind = vccpa::kind::function, .base_type = ps::class_int},
      {.name = "_loc", .kind = vccpa::kind::frame_local, .offset = -2},
      {.name = "_k", .qual = vccpa::qual_flag::is_const},
  };
}

struct Expr {
  explicit Expr(std::string_view text, const std::vector<Decl>& names = standard_names()) : on(text) {
    for (const Decl& d : names) {
      // All declarations go through the one staging entry, so it is cleared before each name and
      // every field a Decl describes is then set.
      vccpa::clear_name_area(on->sym);
      vccpa::symbol_entry& s = on->sym.symbol_staging;
      s.set_name(d.name);
      s.sy_value_type = d.value_type;
      s.sy_base_type = d.base_type != 0 ? d.base_type : d.value_type;
      s.sy_kind = d.kind;
      s.sy_offset = d.offset;
      s.sy_indirection = d.indirection;
      s.sy_qual_flags = d.qual;
      vccpa::insert_symbol(on->sym, on->diag);
    }
    // The text is parsed as a statement inside a function body. The line number is set by hand
    // because the expected messages print it as "Line #     1".
    on->stmt.in_function_flag = true;
    on->diag.line_number = 1;
  }
  std::string run() {
    vccpa::parse_expression(*on);
    // records_text adds the closing record to its own copy, so the parser's buffer is left as it
    // was.
    return records_text(on->io.code_buffer);
  }
  ParserOn on;
};

struct Case {
  const char* what;
  const char* text;
  const char* records;
  // Left empty, this still is an expectation: the row must print no message.
  const char* out = "";
};

TEST(Expression, AssignmentAndAddressOfRecords) {
  // The source operand is written before the target, so "a = b" lists _b first and "a = b = c"
  // stores into b before a. The low byte of the 71xx and 73xx words follows the target type: 01
  // for char, 02 for int and 04 for float. Constants are converted before they are written: 300
  // into a char is 300 - 256 = 44, 65535 into an int is -1, 2.5 becomes 2, and sizeof(long[3]) is
  // 3 * 4 = 12. Every string row uses ?PLC0 because each row starts a new parser.
  const Case cases[] = {
      {"int from int", "a = b;", "4200 op \"_b\" op \"_a\" 4501 4501 6802 4601 7102 4501"},
      {"assignments run right to left", "a = b = c;",
       "4200 op \"_c\" op \"_b\" 4501 4501 6802 4601 7102 4501 op \"_b\" op \"_a\" 4501 4501 6802 4601 7102 4501"},
      {"char from int converts", "ch = a;", "4200 op \"_a\" op \"_ch\" 4501 4501 6802 8300 4601 7101 4501"},
      {"int from char converts", "a = ch;", "4200 op \"_ch\" op \"_a\" 4501 4501 6801 8B00 4601 7102 4501"},
      {"float from int", "f = a;", "4200 op \"_a\" op \"_f\" 4501 4501 6802 9D00 4601 7104 4501"},
      {"literal stored as an immediate", "a = 7;", "4200 op \"7\" op \"_a\" 4501 4501 4601 4501 7302 4601 4501"},
      {"char target truncates a literal", "ch = 300;", "4200 op \"44\" op \"_ch\" 4501 4501 4601 4501 7301 4601 4501"},
      {"hexadecimal literal read as decimal", "a = 0x1FF;", "4200 op \"511\" op \"_a\" 4501 4501 4601 4501 7302 4601 4501"},
      {"int target wraps 65535", "a = 65535;", "4200 op \"-1\" op \"_a\" 4501 4501 4601 4501 7302 4601 4501"},
      {"floating literal truncated", "a = 2.5;", "4200 op \"2\" op \"_a\" 4501 4501 4601 4501 7302 4601 4501"},
      {"integer literal as float text", "f = 3;",
       "4200 op \"3.0\" op \"_f\" 4501 4501 4601 4501 7304 4601 4501"},
      {"character constant", "ch = 'A';", "4200 op \"65\" op \"_ch\" 4501 4501 4601 4501 7301 4601 4501"},
      {"sizeof a pointer to functions", "a = sizeof(int (*)(int, char *));",
       "4200 op \"2\" op \"_a\" 4501 4501 4601 4501 7302 4601 4501"},
      {"sizeof an array type name", "a = sizeof(long[3]);",
       "4200 op \"12\" op \"_a\" 4501 4501 4601 4501 7302 4601 4501"},
      {"octal literal", "a = 017;", "4200 op \"15\" op \"_a\" 4501 4501 4601 4501 7302 4601 4501"},
      {"negative literal", "a = -5;", "4200 op \"-5\" op \"_a\" 4501 4501 4601 4501 7302 4601 4501"},
      {"frame local target", "loc = 1;", "4200 op \"1\" op \"-2\" 4501 4501 4601 4501 7302 4601 4501"},
      {"string literal", "p = \"ab\";",
       "4200 4100 \"?PLC0\" \"\"ab\",0\" op \"?PLC0\" op \"_p\" 4501 4501 6E07 4601 7102 4501"},
      {"string with an escape", "p = \"ab\\n\";",
       "4200 4100 \"?PLC0\" \"\"ab\",0ah,0\" op \"?PLC0\" op \"_p\" 4501 4501 6E07 4601 7102 4501"},
      {"an octal escape of at most three digits", "p = \"\\1014\";",
       "4200 4100 \"?PLC0\" \"\"\",101o,\"4\",0\" op \"?PLC0\" op \"_p\" 4501 4501 6E07 4601 7102 4501"},
      {"adjacent strings joined", "p = \"a\"\n  \"b\";",
       "4200 4100 \"?PLC0\" \"\"ab\",0\" op \"?PLC0\" op \"_p\" 4501 4501 6E07 4601 7102 4501"},
      {"address of a static int at the root", "&x;", "4200 op \"_x\" 4501 6E02"},
      {"address assigned stays in __oper1", "ip = &x;",
       "4200 op \"_x\" 4501 6E02 op \"_x\" op \"_ip\" 4501 4501 4601 7102 4501"},
      {"a function assigned to a pointer", "ip = fn;",
       "4200 op \"_fn\" op \"_ip\" 4501 4501 6E07 4601 7102 4501",
       "t.c : Line #     1 : Operands Have Different Levels of Indirection\n"},
      {"an expression across lines", "a\n=\nb;", "4200 op \"_b\" op \"_a\" 4501 4501 6802 4601 7102 4501"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Expr e(c.text);
    EXPECT_EQ(e.run(), c.records);
    EXPECT_EQ(e.on.out, c.out);
    // After a good expression the ';' is left unread for the caller. An abandoned statement
    // differs: there the ';' is consumed too.
    EXPECT_EQ(e.on.rest(), ";");
  }
}

TEST(Expression, MessagesAndAbandonedStatements) {
  // The rows fall into two groups. Syntax errors and bad digits abandon the statement before an
  // operand is written, which leaves only 4200. The others print their message and still write the
  // records, so an illegal assignment keeps its full sequence. In the comma rows the order of
  // evaluation decides: "loc = a, b = loc" is silent, while "b = loc, loc = a" warns.
  const Case cases[] = {
      {"a single operand", "x;", "4200", "t.c : Line #     1 : Syntax Error\n"},
      {"missing right parenthesis", "a = (1;", "4200", "t.c : Line #     1 : Syntax Error\n"},
      {"extra right parenthesis", "a = 1);", "4200", "t.c : Line #     1 : Syntax Error\n"},
      {"unmatched bracket", "a = 1];", "4200", "t.c : Line #     1 : Syntax Error\n"},
      {"colon without its question", "a ? b;", "4200", "t.c : Line #     1 : Syntax Error\n"},
      {"literal target", "5 = a;", "4200 op \"_a\" op \"5\" 4501 4501 6802 4601 7100 4501",
       "t.c : Line #     1 : Illegal Assignment\n"},
      {"function target", "fn = a;", "4200 op \"_a\" op \"_fn\" 4501 4501 6802 4601 7102 4501",
       "t.c : Line #     1 : Illegal Assignment\n"},
      {"const target", "k = 1;", "4200 op \"1\" op \"_k\" 4501 4501 4601 4501 7302 4601 4501",
       "t.c : Line #     1 : Warning : 'k' Declared as 'const'\n"},
      {"address of a literal", "&5;", "4200 op \"5\" 4501", "t.c : Line #     1 : Illegal 'Address of' Operand\n"},
      {"unassigned local", "a = loc;", "4200 op \"-2\" op \"_a\" 4501 4501 6802 4601 7102 4501",
       "t.c : Line #     1 : Warning : 'loc' Hasn't Been Assigned a Value\n"},
      {"a local assigned earlier in a comma chain", "loc = a, b = loc;",
       "4200 op \"_a\" op \"-2\" 4501 4501 6802 4601 7102 4501 op \"-2\" op \"_b\" 4501 4501 6802 4601 7102 4501"},
      {"a local read before a comma assigns it", "b = loc, loc = a;",
       "4200 op \"-2\" op \"_b\" 4501 4501 6802 4601 7102 4501 op \"_a\" op \"-2\" 4501 4501 6802 4601 7102 4501",
       "t.c : Line #     1 : Warning : 'loc' Hasn't Been Assigned a Value\n"},
      {"undefined name", "a = zz;", "4200 op \"_zz\" op \"_a\" 4501 4501 6800 4601 7102 4501",
       "t.c : Line #     1 : Undefined Symbol -> zz\n"},
      {"bad hex digit", "a = 0x1G;", "4200", "t.c : Line #     1 : Illegal Hex Character\n"},
      {"bad decimal digit", "a = 12z;", "4200", "t.c : Line #     1 : Illegal Decimal Character\n"},
      {"bad octal digit", "a = 019;", "4200", "t.c : Line #     1 : Illegal Octal Character\n"},
      {"floating literal out of range", "f = 1e999;", "4200 op \"1e999\" op \"_f\" 4501 4501 4601 4501 7304 4601 4501",
       "t.c : Line #     1 : Illegal Floating Point Operation\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The extra word lies beyond the ';', so a parser that read on past the statement could show
    // it in the records or messages.
    Expr e(std::string(c.text) + " after");
    EXPECT_EQ(e.run(), c.records);
    EXPECT_EQ(e.on.out, c.out);
  }
  // An abandoned statement is skipped to its ';'.
  Expr e("a = (1;\n b = 2;");
  e.run();
  // Skipping takes the ';' with it but stops there, so the next statement is left whole, starting
  // with its newline.
  EXPECT_EQ(e.on.rest(), "\n b = 2;");
}

TEST(Expression, OperatorStillToBeTranslated) {
  // Which rows are still pending changes as their handlers land: the first candidate whose
  // row still has the placeholder handler is tried.
  struct Pending {
    // The row indexes operator_table, and the name is the operator as the message prints it.
    int row;
    const char* text;
    const char* name;
  };
  const Pending candidates[] = {
      {vccpa::row::less, "a = b < c;", "<"},   {vccpa::row::logical_and, "a = b && c;", "&&"},
      {vccpa::row::comma, "a = (b, c);", ","}, {vccpa::row::pre_inc, "a = ++b;", "++"},
      {vccpa::row::indirection, "a = *ip;", "*"},
  };
  for (const Pending& c : candidates) {
    // A row with a real handler is passed over. The first one still holding the placeholder is
    // tested and the return below ends the test, so at most one candidate is tried in a run.
    if (vccpa::operator_table[static_cast<std::size_t>(c.row)].handler != vccpa::operator_not_yet_translated) continue;
    Expr e(std::string(c.text) + " after");
    // The placeholder gives up the statement before the operands are written, so only the opening
    // word remains.
    EXPECT_EQ(e.run(), "4200");
    EXPECT_EQ(e.on.out, std::string("t.c : Line #     1 : Operator '") + c.name + "' Not Yet Translated\n");
    return;
  }
  // Once every candidate has its handler there is nothing to try, and the test reports itself as
  // skipped instead of passed.
  GTEST_SKIP() << "every operator is translated";
}

TEST(Expression, AssignedBitSilencesTheWarning) {
  Expr e("loc = 1;");
  e.run();
  std::string name = "_loc";
  // A successful lookup leaves the entry in found_symbol, which the next line reads, so a failed
  // lookup has to end the test here.
  ASSERT_TRUE(vccpa::lookup_symbol(e.on->sym, e.on->diag, name));
  // The bit is read back from the symbol table and not from an operand of the expression. That is
  // where a later statement would find it.
  EXPECT_NE(e.on->sym.found_symbol->sy_link_flags & vccpa::link_flag::assigned, 0);
  // Taking the address counts as an assignment too.
  Expr a("&loc;");
  a.run();
  ASSERT_TRUE(vccpa::lookup_symbol(a.on->sym, a.on->diag, name));
  EXPECT_NE(a.on->sym.found_symbol->sy_link_flags & vccpa::link_flag::assigned, 0);
}

// The tree from node n: (op left right) with operand texts at the leaves and 0 for no node.
std::string tree_text(vccpa::Parser& p, std::int32_t n) {
  // Node numbers start at 1, which leaves 0 free to mean "no node".
  if (n == 0) return "0";
  const vccpa::tree_node& t = p.expr.node(n);
  // A shared leaf stands for a value computed once elsewhere, and extra holds the number of the
  // node that computes it. Only that node's operator is printed, as in "<value of &>", because
  // expanding it would look like a second evaluation. The test comes before the one for op == 0,
  // so a shared leaf never reaches the operand lookup.
  if (t.is_leaf == vccpa::shared_leaf) {
    const vccpa::tree_node& source = p.expr.node(t.extra);
    return "<value of " + std::string(vccpa::operator_table[static_cast<std::size_t>(source.op)].name) + ">";
  }
  if (t.op == 0) {
    const vccpa::operand_entry& e = p.expr.entry(t.operand_no);
    // A type name under sizeof has no text worth printing, so its value type is shown: sizeof(int)
    // gives "<type 2>".
    if ((e.s.sy_qual_flags & vccpa::qual_flag::sizeof_type) != 0) return "<type " + std::to_string(e.s.sy_value_type) + ">";
    // The operand of a cast keeps codes in its first two text bytes. Values 1 to 15 lie below
    // every printable character, so a name or number cannot be taken for one, and an empty text
    // fails the test for > 0. The cast (char *) prints as "<cast 1 1>".
    if (e.text[0] > 0 && e.text[0] < 16) return "<cast " + std::to_string(e.text[0]) + " " + std::to_string(e.text[1]) + ">";
    return std::string(e.text_view());
  }
  std::string s = "(" + std::string(vccpa::operator_table[static_cast<std::size_t>(t.op)].name);
  s += " " + tree_text(p, t.left);
  // Unary operators print one operand. A call and a comma print a missing right side as 0, which
  // makes the end of an argument list visible: fn(a) would end in "(, _a 0)" and fn() is "((call)
  // _fn 0)".
  if (t.right != 0 || t.op == vccpa::row::call || t.op == vccpa::row::comma) s += " " + tree_text(p, t.right);
  return s + ")";
}

struct TreeCase {
  const char* what;
  const char* text;
  const char* tree;
  // The condition and context values are copied into the statement state before the run. They
  // decide whether a bare operand is turned into a comparison.
  bool condition = false;
  std::uint32_t context = 0;
};

TEST(Expression, TreeShapes) {
  // A compound assignment is rewritten as an assignment whose right side repeats the target, and
  // the rows check that side effects are not repeated with it. In "x[a++] += 2" the step stays in
  // the target and the copy reads an (evaluated) node; in "x[++a] += 2" it is the other way round.
  // A target that calls or assigns is put in front of a comma, and both uses then read its address
  // through shared leaves. In conditions a bare x becomes (!= _x 0), while a comparison such as a
  // < b is left alone.
  const TreeCase cases[] = {
      {"precedence", "a - b * c;", "(- _a (* _b _c))"},
      {"left association", "a - b - c;", "(- (- _a _b) _c)"},
      {"comma chain", "a, b, c;", "(, _a (, _b _c))"},
      {"signed literals", "a = -5 - +5;", "(= _a (- -5 5))"},
      {"a minus sign after an operand subtracts", "a -5;", "(- _a 5)"},
      {"postfix then minus", "x++ - 1;", "(- (++ _x) 1)"},
      {"sizeof a type", "sizeof(int) * 2;", "(* (sizeof <type 2>) 2)"},
      {"cast", "(char *)p;", "((cast) _p <cast 1 1>)"},
      {"empty call", "fn();", "((call) _fn 0)"},
      {"call arguments", "fn(a, b);", "((call) _fn (, _a (, _b 0)))"},
      {"call through a pointer", "(*ip)(x);", "((call) (* _ip) (, _x 0))"},
      {"conditional", "x = c ? a : b;", "(= _x (: (? (!= _c 0) _a) _b))"},
      {"compound assignment", "a += b;", "(= _a (+ _a _b))"},
      {"postfix increment runs in the target", "x[a++] += 2;", "(= ([ _x (++ _a)) (+ ([ _x ((evaluated) _a)) 2))"},
      {"prefix increment runs in the copy", "x[++a] += 2;", "(= ([ _x ((evaluated) _a)) (+ ([ _x (++ _a)) 2))"},
      {"a target that calls is reached through its address, taken once", "x[fn()] += 2;",
       "(, (& ([ _x ((call) _fn 0))) (= (* <value of &>) (+ (* <value of &>) 2)))"},
      {"a target that assigns", "ip[a = 2] |= 4;",
       "(, (& ([ _ip (= _a 2))) (= (* <value of &>) (| (* <value of &>) 4)))"},
      {"a target through a pointer that calls", "*fn() -= b;",
       "(, ((call) _fn 0) (= (* <value of (call)>) (- (* <value of (call)>) _b)))"},
      {"logical operands outside conditions", "y = a && !b;", "(= _y (&& (!= _a 0) (== _b 0)))"},
      {"if (x)", "(x)", "(!= _x 0)", true, 0x02},
      {"if (!x)", "(!x)", "(! (!= _x 0))", true, 0x02},
      {"if (!(a + b))", "(!(a + b))", "(== (+ _a _b) 0)", true, 0x02},
      {"while (a && b)", "(a && b)", "(&& (!= _a 0) (!= _b 0))", true, 0x01},
      {"if (a < b) unchanged", "(a < b)", "(< _a _b)", true, 0x02},
      {"return with a value", "return a;", "(return _a)"},
      {"member access", "x.m;", "(. _x _m)"},
      {"a step before an arrow steps the pointer", "p++->m;", "(-> (++ _p) _m)"},
      {"a step before an index steps the pointer", "p++[1];", "([ (++ _p) 1)"},
      {"a decrement before an arrow", "p--->m;", "(-> (-- _p) _m)"},
      {"a member stepped, then indexed", "(*p).m++[0];", "([ (++ (. (* _p) _m)) 0)"},
      {"an element stepped", "p[1]++;", "(++ ([ _p 1))"},
      {"a step under an indirection", "*p++;", "(* (++ _p))"},
      {"a step under a minus sign", "-a++;", "(- (++ _a))"},
  };
  for (const TreeCase& c : cases) {
    SCOPED_TRACE(c.what);
    Expr e(c.text);
    // These settings have to be in place before run, which parses the whole text in one call.
    e.on->stmt.condition_flag = c.condition;
    e.on->stmt.statement_context = c.context;
    // The tree is built but not evaluated, so its nodes still have the shape the parser gave them
    // when tree_text walks it.
    e.on->expr.skip_evaluation = true;
    e.run();
    EXPECT_EQ(tree_text(*e.on, e.on->expr.tree_root), c.tree);
  }
}

TEST(Expression, ConditionEndsAtItsParenthesisAndTakesThePlcLabel) {
  Expr e("(a = b) c = 1;");
  // With this flag the closing parenthesis that matches the first one ends the expression, where
  // otherwise the ';' would.
  e.on->stmt.condition_flag = true;
  e.on->stmt.statement_context = 0x04;  // a condition that is not made a comparison
  // The records up to 4501 are those of a plain "a = b". The three words after them belong to the
  // condition, and the last one carries the label.
  EXPECT_EQ(e.run(), "4200 op \"_b\" op \"_a\" 4501 4501 6802 4601 7102 4501 BA00 BF00 5800 \"?PLC0\"");
  // The blank after the parenthesis has been read as well, and the statement under the condition
  // is untouched.
  EXPECT_EQ(e.on.rest(), "c = 1;");
  // The counter has moved on from 0, so ?PLC0 will not be handed out a second time.
  EXPECT_EQ(e.on->expr.plc_label_counter, 1);
}

TEST(Expression, GotoLabelEndsTheCall) {
  Expr e("lab: a = 1;");
  // The label record has '?' in place of the underscore, while the symbol table below keeps the
  // name as "_lab".
  EXPECT_EQ(e.run(), "4200 BA00 5800 \"?lab\"");
  EXPECT_EQ(e.on.out, "");
  // The call returns right after the colon, so the statement behind the label needs a call of its
  // own.
  EXPECT_EQ(e.on.rest(), "a = 1;");
  std::string name = "_lab";
  ASSERT_TRUE(vccpa::lookup_symbol(e.on->sym, e.on->diag, name));
  EXPECT_NE(e.on->sym.found_symbol->sy_qual_flags & vccpa::qual_flag::goto_label, 0);
}

TEST(Expression, LimitsEndWithAMessage) {
  // Nesting depth, operand count and waiting operators all end in this same message.
  const std::string limit = "t.c : Line #     1 : Internal Limit. Maximum Parser Node Size Exceeded\n";
  Expr parens("a = " + std::string(1000, '(') + "b" + std::string(1000, ')') + ";");
  parens.run();
  EXPECT_EQ(parens.on.out, limit);

  std::string sum = "a = b";
  // A plus sign can be reduced as soon as the next one arrives, so 199 of them do not pile up on
  // the operator stack. What grows here is the number of operands.
  for (int i = 0; i < 199; ++i) sum += " + b";
  Expr many(sum + ";");
  many.run();
  EXPECT_EQ(many.on.out, "");  // 200 operands are within the limits

  // The same string is extended, which brings it to 300 times b.
  for (int i = 0; i < 100; ++i) sum += " + b";
  Expr over(sum + ";");
  over.run();
  EXPECT_EQ(over.on.out, limit);

  // Assignments wait on the operator stack until the end.
  std::string chain = "a";
  // Assignment groups from the right, so none of the 150 can be reduced before the last operand is
  // read. This chain fails although it is shorter than the sum of 199 additions that passed.
  for (int i = 0; i < 150; ++i) chain += " = a";
  Expr waiting(chain + ";");
  waiting.run();
  EXPECT_EQ(waiting.on.out, limit);

  // A long name is matched on its first 32 characters.
  const std::string longname(200, 'n');
  // The list replaces the standard names. The declared name is the underscore and 31 letters, 32
  // characters in all, and the 200 letters of the text must be cut to the same length to match it.
  Expr named("a = " + longname + ";", {{"_a"}, {"_" + longname.substr(0, 31)}});
  EXPECT_EQ(named.run(), "4200 op \"_" + longname.substr(0, 31) + "\" op \"_a\" 4501 4501 6802 4601 7102 4501");
  EXPECT_EQ(named.on.out, "");

  // A number too long to hold ends in a message about its characters, not in the node limit.
  Expr number("f = 1." + std::string(300, '5') + ";");
  number.run();
  EXPECT_EQ(number.on.out, "t.c : Line #     1 : Illegal Floating Point Character\n");
}

TEST(Expression, LiteralValueReadsEveryLiteralForm) {
  struct V {
    const char* text;
    std::int32_t value;
  };
  // The suffixes h and o give the base: 41h is 4 * 16 + 1 = 65 and 17o is 8 + 7 = 15. A leading
  // zero changes nothing, as 017o shows. Both 0ffffffffh and 4294967295 fill all 32 bits and so
  // come out as -1.
  const V cases[] = {{"12", 12}, {"-12", -12}, {"+7", 7}, {"41h", 0x41}, {"0ah", 10}, {"0ffffffffh", -1},
                     {"17o", 15}, {"017o", 15}, {"'q'", 'q'}, {"4294967295", -1}};
  for (const V& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(vccpa::literal_value(c.text), c.value);
  }
}

TEST(Expression, TemporariesTakeTheFirstFittingSlot) {
  // No expression is parsed here; the allocator only needs the parser's state.
  Expr e("");
  vccpa::Parser& p = *e.on;
  ASSERT_TRUE(vccpa::alloc_temp_int(p));
  EXPECT_EQ(p.expr.temp_offset, 0);
  ASSERT_TRUE(vccpa::alloc_temp_int(p));
  EXPECT_EQ(p.expr.temp_offset, 2);
  // The two ints hold bytes 0 to 3, so the long takes 4 to 7 and the char byte 8.
  ASSERT_TRUE(vccpa::alloc_temp_long(p));
  EXPECT_EQ(p.expr.temp_offset, 4);
  ASSERT_TRUE(vccpa::alloc_temp_char(p));
  EXPECT_EQ(p.expr.temp_offset, 8);
  // Only the offset is passed, yet both bytes of the int become free.
  vccpa::release_temp(p, 2);
  EXPECT_EQ(p.expr.temp_map[2], 0x80);
  EXPECT_EQ(p.expr.temp_map[3], 0x80);
  // The search starts from the bottom again, so the char goes into the hole at 2 and not behind
  // byte 8.
  ASSERT_TRUE(vccpa::alloc_temp_char(p));
  EXPECT_EQ(p.expr.temp_offset, 2);
  // The size runs up to the highest byte in use, 8, and includes the free byte at 3.
  EXPECT_EQ(vccpa::temporaries_size(p), 9);
  // Eight-byte slots end at 48; a three-byte one can take 60.
  vccpa::clear_temps(p);
  // Seven slots start at 0, 8 and so on up to 48, and the last of them ends at byte 55.
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(vccpa::alloc_temp(p, 8));
  EXPECT_EQ(p.expr.temp_offset, 48);
  EXPECT_FALSE(vccpa::alloc_temp(p, 8));
  EXPECT_EQ(e.on.out, "t.c : Line #     1 : Too Many Temporaries.  Break Up Expression\n");
  // A failed request leaves the offset at 0, which is also a valid slot, so callers must go by the
  // return value.
  EXPECT_EQ(p.expr.temp_offset, 0);
  ASSERT_TRUE(vccpa::alloc_temp(p, 3));
  // The offsets found here are multiples of the size asked for. For three bytes, 54 would overlap
  // the slot that ends at 55, so 57 is the first that fits.
  EXPECT_EQ(p.expr.temp_offset, 57);
  // A release outside the map changes nothing.
  vccpa::release_temp(p, 70);
  vccpa::release_temp(p, -1);
}

struct PlacementCase {
  const char* what;
  const char* text;
  int op;     // the node asked about: the first node with this row ...
  int nth;    // ... or a later one
  // The value expected from needs_temporary: 1 when the result must go to a temporary, 0 when it
  // need not.
  int answer;
  bool step_done = false;  // the node's handler has done its parent's step (marked it evaluated)
};

TEST(Expression, ResultPlacementFollowsTheTreeShape) {
  namespace row = vccpa::row;
  // A result needs a temporary when something still to be evaluated would come between it and its
  // use. In "a * b + c * d" the left product does and the right one does not; beside the plain
  // leaf c neither does. For the right operand of a comma the answer comes from what stands above
  // the comma, through several commas if they are nested. The step_done rows do the same for a
  // stepped element: the increment is finished, so the operator above it decides.
  const PlacementCase cases[] = {
      {"the root", "a * b;", row::mult, 0, 0},
      {"left product before an unevaluated right subtree", "a * b + c * d;", row::mult, 0, 1},
      {"right product", "a * b + c * d;", row::mult, 1, 0},
      {"left operand beside a leaf", "a * b + c;", row::mult, 0, 0},
      {"right side of an assignment to a plain name", "x = a * b;", row::mult, 0, 0},
      {"right side of an assignment to an element", "x[i] = a * b;", row::mult, 0, 1},
      {"call under address-of", "&fn();", row::call, 0, 1},
      {"index of an indexed element", "x[i][j];", row::index, 0, 1},
      {"operand of an increment", "(a * b)++;", row::mult, 0, 1},
      {"long cast under a product", "(long)a * b;", row::cast, 0, 1},
      {"long cast under a remainder", "(long)a % b;", row::cast, 0, 0},
      {"char cast under a product", "(char)a * b;", row::cast, 0, 0},
      {"cast under a comma with a right operand", "(char)a, b;", row::cast, 0, 1},
      {"right operand of a comma stored through a pointer", "*ip = (a, b * c);", row::mult, 0, 1},
      {"right operand of a comma stored into an element", "x[i] = (a, b * c);", row::mult, 0, 1},
      {"right operand of nested commas stored through a pointer", "*ip = (a, (b, c * d));", row::mult, 0, 1},
      {"right operand of a comma assigned to a plain name", "x = (a, b * c);", row::mult, 0, 0},
      {"right operand of a comma before an unevaluated right subtree", "(a, b * c) + d * y;", row::mult, 0, 1},
      {"right operand of a comma at the root", "a, b * c;", row::mult, 0, 0},
      {"right operand of a comma passed before a later argument", "fn((a, b * c), x);", row::mult, 0, 1},
      {"right operand of a comma passed last", "fn(x, (a, b * c));", row::mult, 0, 0},
      {"element stepped before an unevaluated right operand", "++x[i] + x[j];", row::index, 0, 1, true},
      {"member stepped before a call", "--x.m * fn();", row::member, 0, 1, true},
      {"element stepped before a store through a pointer", "++x[i] | (*ip = a);", row::index, 0, 1, true},
      {"element stepped as the right operand", "a + ++x[i];", row::index, 0, 0, true},
      {"element stepped and assigned", "y = ++x[i];", row::index, 0, 0, true},
      {"element stepped at the root", "++x[i];", row::index, 0, 0, true},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.what);
    Expr e(c.text);
    // Without this the handlers would run over the tree before the question could be put to a
    // single node.
    e.on->expr.skip_evaluation = true;
    e.run();
    vccpa::Parser& p = *e.on;
    std::int32_t found = 0;
    // The && lets seen count only nodes with the wanted row. For "a * b + c * d" an nth of 0 finds
    // the first product and 1 the second. Some texts use undeclared names such as i and j; the
    // messages are not looked at.
    for (std::int32_t n = 1, seen = 0; n <= p.expr.node_count && found == 0; ++n) {
      if (p.expr.node(n).op == c.op && seen++ == c.nth) found = n;
    }
    ASSERT_NE(found, 0);
    // The current node is how the calls below learn which node is meant, so it is set first.
    p.expr.current_node = found;
    // Evaluation was skipped, so the mark that the handler would leave on the parent is set by
    // hand.
    if (c.step_done) p.expr.node(p.expr.node(found).parent).op = row::evaluated;
    // A node such as the call in "fn()" has no right operand to load.
    if (p.expr.node(found).right != 0) vccpa::load_right_operand(p);
    EXPECT_EQ(vccpa::needs_temporary(p), c.answer);
  }
}

TEST(Expression, LongStringContinuesInASecondRecord) {
  Expr e("p = \"" + std::string(250, 'a') + "\";");
  // The 250 characters are split as 201 + 49. Only the first record carries the label, and only
  // the second ends in ",0", so the pieces form one string with one terminator.
  const std::string first = "\"" + std::string(201, 'a') + "\"";
  const std::string second = "\"" + std::string(49, 'a') + "\",0";
  EXPECT_EQ(e.run(), "4200 4100 \"?PLC0\" \"" + first + "\" 4100 \"\" \"" + second +
                         "\" op \"?PLC0\" op \"_p\" 4501 4501 6E07 4601 7102 4501");
  std::string name = "?PLC0";
  ASSERT_TRUE(vccpa::lookup_symbol(e.on->sym, e.on->diag, name));
  // The size covers both records: 250 characters and the zero byte.
  EXPECT_EQ(e.on->sym.found_symbol->sy_dims[0], 251u);
}

TEST(Expression, OperandRecordTextAndAttributes) {
  struct RecordCase {
    const char* what;
    std::uint8_t kind;
    std::uint8_t struct_flags;
    std::uint8_t place;
    bool banked_flag;
    const char* hex;  // the whole record
  };
  // After 00 43 comes the operand's text with its zero byte. A frame local or temporary shows its
  // offset with a sign, "+4" (2B 34), a member shows it bare, "4", and a global keeps its name.
  // The kind, two type bytes and the structure flags follow. The member row has 10 in the last of
  // these, while the temporary's argument flag leaves it at 00.
  const RecordCase cases[] = {
      {"frame local", vccpa::kind::frame_local, 0, 0, false,
       "00 43 2B 34 00 10 02 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
      {"structure member", 0, vccpa::struct_flag::member, 0, false,
       "00 43 34 00 00 02 02 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
      {"global", 0, 0, 0, false, "00 43 5F 76 00 00 02 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
      {"temporary loses the argument bit", vccpa::kind::temporary, vccpa::struct_flag::argument, 0, false,
       "00 43 2B 34 00 20 02 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
      {"banked temporary under -b", vccpa::kind::temporary, 0, vccpa::place_flag::banked | vccpa::place_flag::internal,
       true, "00 43 2B 34 00 20 02 02 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.what);
    Expr e("");
    vccpa::Parser& p = *e.on;
    // The flag lives in the shared state and not in the parser, so every row sets it, to 0 as well
    // as to 1.
    ps::state().banked_flag = c.banked_flag ? 1 : 0;
    vccpa::operand_entry o;
    o.set_text("_v");
    o.s.sy_kind = c.kind;
    o.s.sy_value_type = o.s.sy_base_type = ps::class_int;
    o.s.sy_struct_flags = c.struct_flags;
    o.s.sy_place_flags = c.place;
    o.s.sy_offset = 4;
    vccpa::emit_operand_record(p, o);
    const std::string bytes(p.io.code_buffer.begin(), p.io.code_buffer.end());
    EXPECT_EQ(testkit::to_hex(bytes), testkit::to_hex(testkit::hex_bytes(c.hex)));
    // Whatever is left out of the place byte is dropped in the record alone, so the same entry can
    // be written again.
    EXPECT_EQ(o.s.sy_place_flags, c.place);  // the entry keeps its place flags
  }
  // Written with release_temp_flag set, a temporary frees its bytes.
  Expr e("");
  vccpa::Parser& p = *e.on;
  ASSERT_TRUE(vccpa::alloc_temp_int(p));
  ASSERT_TRUE(vccpa::alloc_temp_int(p));
  vccpa::operand_entry t;
  t.s.sy_kind = vccpa::kind::temporary;
  // The operand is built by hand to refer to the second of the two ints, at bytes 2 and 3.
  t.s.sy_offset = 2;
  vccpa::emit_operand_record(p, t);
  // With the flag still off, writing the operand leaves its bytes allocated.
  EXPECT_EQ(p.expr.temp_map[2], 0x82);
  p.expr.release_temp_flag = true;
  vccpa::emit_operand_record(p, t);
  // The same call now frees both bytes of the int, and the neighbour at 0 keeps its mark.
  EXPECT_EQ(p.expr.temp_map[2], 0x80);
  EXPECT_EQ(p.expr.temp_map[3], 0x80);
  EXPECT_EQ(p.expr.temp_map[0], 0x82);
}

}  // namespace
