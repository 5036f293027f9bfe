// Tests of the parse-tree builder: tree shapes, constant types, lone operands and malformed expressions.
#include <map>

#include "simulator/cdebug/tests/expr_fixture.h"

namespace vcdebug::testing {
namespace {

// Checks what the C expression evaluator builds and reports, first as bare parse trees and then as
// complete evaluations. Tree tests go through parse, which clears the message log, climbs from the
// evaluator's end-of-tree node to the root and has tree_text write that tree in prefix form. Other
// tests read the newest node directly, or call run, whose string holds the return status, the
// quoted result text and then the messages. Calls within a test share the evaluator ev, so state
// left over from one expression would show in the next.
std::string tree_text(const parse_node* n) {
  // A kind missing from this map makes names.at throw std::out_of_range, so a new operator in the
  // shape table needs an entry here first.
  static const std::map<int, std::string> names{
      {2, ";"},   {5, "["},   {7, "."},   {8, "->"},  {9, "*u"},  {10, "&u"}, {11, "-u"}, {12, "!"},
      {13, "~"},  {19, "*"},  {20, "/"},  {21, "%"},  {22, "+"},  {23, "-"},  {24, ">>"}, {25, "<<"},
      {32, "&"},  {33, "^"},  {34, "|"},  {39, "="},  {50, ","},  {72, "call"}};
  if (n == nullptr) return "null";
  if (n->node_kind == operand_kind) {
    // An empty name is taken to mean a constant, printed in decimal whatever base it was typed in.
    return n->node_name.empty() ? std::to_string(n->node_int_value) : n->node_name;
  }
  std::string text = "(" + names.at(n->node_kind) + " " + tree_text(n->node_left);
  // A unary node has no right child, so -1 prints as (-u 1) with nothing after the operand.
  if (n->node_right != nullptr) text += " " + tree_text(n->node_right);
  return text + ")";
}

class cdebug_eval_tree : public expression_test {
 protected:
  std::string parse(std::string_view text, std::uint32_t request_bits = 0) {
    s.m.message_log.clear();
    if (parse_expression(ev, text, request_bits) != 0) return "failed";
    // The end-of-tree node need not be the root, hence the climb. For "a; b" it ends at the tree
    // of b, which is why the expected text has no a.
    const parse_node* root = ev.end_of_tree_ptr;
    while (root->node_parent != nullptr) root = root->node_parent;
    return tree_text(root);
  }
};

TEST_F(cdebug_eval_tree, ShapesFollowCsPrecedenceAndAssociativity) {
  struct shape_case {
    std::string_view text;
    std::string_view tree;
  };
  // A call with arguments keeps them on the left and the function on the right, but f() has the
  // function alone on the left. A leading minus stays an operator over 1 instead of becoming part
  // of the constant.
  const shape_case cases[] = {
      {"a + b * c", "(+ a (* b c))"},
      {"a - b - c", "(- (- a b) c)"},
      {"x = y = 3", "(= x (= y 3))"},
      {"*p.q", "(*u (. p q))"},
      {"-a[2]", "(-u ([ a 2))"},
      {"s.a.b", "(. (. s a) b)"},
      {"a[i][j]", "([ ([ a i) j)"},
      {"(a + b) * c", "(* (+ a b) c)"},
      {"a[1", "([ a 1)"},
      {"f(x, y)", "(call (, x y) f)"},
      {"f()", "(call f)"},
      {"-1", "(-u 1)"},
      {"&x + 1", "(+ (&u x) 1)"},
      {"p->m[2]", "([ (-> p m) 2)"},
      {"a | b ^ c & d", "(| a (^ b (& c d)))"},
      {"a << 1 + 2", "(<< a (+ 1 2))"},
      {"!~x % 3", "(% (! (~ x)) 3)"},
      {"a; b", "b"},
      {"a;", "(; a)"},
      {"/* note */ g", "g"},
  };
  for (const shape_case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse(c.text), c.tree);
    EXPECT_TRUE(messages().empty());
  }
}

TEST_F(cdebug_eval_tree, ConstantsAndTheirTypes) {
  struct constant_case {
    std::string_view text;
    std::uint32_t request;
    std::uint32_t value;
    std::uint8_t type;
  };
  // Decimal constants go by signed range: 127 is char, 128 int, 100000 long. Hex constants go by
  // width, so 0xFF is still char although decimal 200 is already int. The hex_constants request
  // changes the base of a plain number: 012 is octal 10 without it and 0x12, or 18, with it.
  const constant_case cases[] = {
      {"127", 0, 127, type_code::char_},
      {"128", 0, 128, type_code::int_},
      {"200", 0, 200, type_code::int_},
      {"32767", 0, 32767, type_code::int_},
      {"100000", 0, 100000, type_code::long_},
      {"2147483647", 0, 0x7FFFFFFF, type_code::long_},
      {"0xFFFFFFFF", 0, 0xFFFFFFFF, type_code::long_},
      {"037777777777", 0, 0xFFFFFFFF, type_code::long_},
      {"0xFF", 0, 0xFF, type_code::char_},
      {"0x100", 0, 0x100, type_code::int_},
      {"0x10000", 0, 0x10000, type_code::long_},
      {"012", 0, 10, type_code::char_},
      {"012", request::hex_constants, 0x12, type_code::char_},
      {"08", 0, 8, type_code::char_},
      {"08", request::hex_constants, 8, type_code::char_},
      {"'A'", 0, 65, type_code::char_},
  };
  for (const constant_case& c : cases) {
    SCOPED_TRACE(c.text);
    // Fatal on failure, because the node checks below only mean something after a successful
    // parse.
    ASSERT_EQ(parse_expression(ev, c.text, c.request), 0);
    EXPECT_EQ(ev.new_node_ptr->node_class, node_class::value);
    EXPECT_EQ(ev.new_node_ptr->node_int_value, c.value);
    EXPECT_EQ(ev.new_node_ptr->node_type, c.type);
  }
  // A floating constant parses and keeps its value in a field of its own, yet evaluating it alone
  // is refused, as LoneOperands shows.
  ASSERT_EQ(parse_expression(ev, "2.5", 0), 0);
  EXPECT_EQ(ev.new_node_ptr->node_type, type_code::double_);
  EXPECT_DOUBLE_EQ(ev.new_node_ptr->node_float_value, 2.5);
}

TEST_F(cdebug_eval_tree, LoneOperands) {
  poke(0x0020, "5a");
  poke(0x0200, "ea a9 07 8d");
  // A lone constant is used as an address, and the result is what memory holds there: one byte for
  // 0x20.
  EXPECT_EQ(run("0x20", request::texts), "0 '5a'");
  EXPECT_EQ(ev.eval_control.ecb_result_kind, value_kind::signed_char);
  EXPECT_EQ(ev.eval_control.ecb_int_value, 0x5Au);
  EXPECT_EQ(ev.eval_control.ecb_status, status::finished);
  EXPECT_EQ(ev.eval_control.ecb_result_symbol->sym_name, "020");
  // At this larger address four bytes are read, low byte first, so ea a9 07 8d becomes 8d07a9ea.
  EXPECT_EQ(run("0x200", request::texts), "0 '8d07a9ea'");
  EXPECT_EQ(ev.eval_control.ecb_result_kind, value_kind::signed_long);
  // Without the texts bit the evaluation still succeeds, but its text stays empty.
  EXPECT_EQ(run("0x20", 0), "0 ''");
  EXPECT_EQ(run("   ", request::texts), "1 '' | Illegal Expression ->   ");
  EXPECT_EQ(ev.eval_control.ecb_status, status::no_token);
  // The symbol set by the evaluations above must be gone after a failure, or a caller could take
  // it for the new result.
  EXPECT_EQ(ev.eval_control.ecb_result_symbol, nullptr);
  EXPECT_EQ(run("\"text\"", request::texts), "1 '' | Illegal Expression ->\"text\"");
  EXPECT_EQ(run("2.5", request::texts), "1 '' | Illegal Expression ->2.5");
  EXPECT_EQ(run("(g)", request::texts | request::value | request::globals), "0 '0x0000'");
}

TEST_F(cdebug_eval_tree, MalformedExpressionsFailWithTheirMessages) {
  const std::uint32_t r = request::texts | request::value | request::all_scopes;
  struct failure_case {
    std::string_view text;
    std::string_view result;
  };
  // The operators '=', ',' and ';' build trees in the shape test, so here they fail later, during
  // evaluation. For "g += 1 == 2" both operators are reported, so the first refusal does not end
  // the parse. Status and messages are independent: 12abc logs three errors and still returns 0.
  const failure_case cases[] = {
      {"+5", "1 '' | Syntax Error"},
      {"(1 + 2", "1 '' | Syntax Error"},
      {"1 + 2)", "1 '' | Syntax Error"},
      {"a]", "1 '' | Syntax Error"},
      {")", "1 '' | Syntax Error"},
      {"g {", "1 '' | Syntax Error"},
      {"g g", "1 '' | Syntax Error"},
      {"a && b", "1 '' | Store Operation '&&' Not Implemented"},
      {"g < 1", "1 '' | Store Operation '<' Not Implemented"},
      {"g += 1 == 2", "1 '' | Store Operation '+=' Not Implemented | Store Operation '==' Not Implemented"},
      {"g = 1", "1 '' | Operation '=' Not Implemented"},
      {"g, 1", "1 '' | Operation ',' Not Implemented"},
      {"main(1)", "1 '' | Operation '(' Not Implemented"},
      {"g; 1", "1 '' | Syntax Error"},
      {"g;", "1 '' | Operation ';' Not Implemented"},
      {"1 #", "1 '' | Unexpected End of Input File"},
      {"0x1.", "1 '' | Illegal Hex Number | Syntax Error"},
      {"12abc", "0 '00' | Syntax Error | Syntax Error | Syntax Error"},
      // A constant past 32 bits (past 31 in decimal) names no address at all.
      {"4294967296", "1 '' | Number Too Large"},
      {"2147483648", "1 '' | Number Too Large"},
      {"99999999999 + 1", "1 '' | Number Too Large"},
      {"0x100000000", "1 '' | Number Too Large"},
      {"0x123456789abcdef0123456789abcdef012", "1 '' | Number Too Large"},
      {"040000000000", "1 '' | Number Too Large"},
  };
  for (const failure_case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(run(c.text, r), c.result);
  }
}

TEST_F(cdebug_eval_tree, TheWalkTakesTheRightSubtreeFirstAndEachEvaluationStartsAfresh) {
  const std::uint32_t r = request::texts | request::value | request::all_scopes | 0x3C000;
  // Neither q nor r may be defined here: naming r then proves that the right operand is visited
  // first, and the single message that the walk stops there.
  EXPECT_EQ(run("q[1] - r[2]", r), "1 '' | Undefined Symbol ->r");
  EXPECT_EQ(run("q - r * 2", r), "1 '' | Undefined Symbol ->r");
  EXPECT_EQ(run("/* open", r), "1 '' | Unexpected End of Input File");
  // Succeeds only if the unclosed comment before it has been forgotten.
  EXPECT_EQ(run("4 / 2", r), "0 '2'");
  EXPECT_EQ(run("(4", r), "1 '' | Syntax Error");
  // Would balance the "(4" before it if the parenthesis count carried over.
  EXPECT_EQ(run("4)", r), "1 '' | Syntax Error");
  EXPECT_EQ(run("4", r | request::hex_constants), "0 '00'");
}

TEST_F(cdebug_eval_tree, TheNodePoolAndLongTokensAreLimits) {
  // 101 nodes with the placeholder: 50 operands, a unary minus and 49 additions.
  std::string exactly = "-1";
  for (int i = 0; i < 49; ++i) exactly += "+1";
  ASSERT_EQ(parse_expression(ev, exactly, 0), 0);
  EXPECT_EQ(ev.allocation_node_number, c_evaluator::node_pool_size);
  // The full pool still evaluates correctly: -1 plus 49 is 48.
  EXPECT_EQ(run(exactly, request::texts), "0 '48'");

  // One more "+1" needs two further nodes, an operand and an addition, and the pool has none left.
  EXPECT_EQ(run(exactly + "+1", request::texts), "1 '' | Expression Too Complex");

  std::string many;
  for (int i = 0; i < 10000; ++i) many += "x ";
  EXPECT_EQ(run(many, request::texts), "1 '' | Expression Too Complex");
  // Deep nesting must end with the same ordinary message, for parentheses as for unary operators.
  EXPECT_EQ(run(std::string(5000, '('), request::texts), "1 '' | Expression Too Complex");
  EXPECT_EQ(run(std::string(5000, '-') + "1", request::texts), "1 '' | Expression Too Complex");

  EXPECT_EQ(run(std::string(300, '1'), request::texts), "1 '' | Syntax Error");
  const std::string long_name = "g" + std::string(250, 'q');
  // The message shows only the first 32 of the 251 characters typed.
  EXPECT_EQ(run(long_name, request::texts | request::all_scopes), "1 '' | Undefined Symbol ->g" + std::string(31, 'q'));
}

// A C name keeps 31 characters in the tables (its '_' made it 32 in the object file): a longer
// name typed finds it over those 31, however many more follow.
TEST_F(cdebug_eval_tree, LongCNamesAreComparedOverTheCharactersTheyKeep) {
  const std::string kept = "total_of_all_the_checked_blocks";
  ASSERT_EQ(kept.size(), 31u);
  ASSERT_NE(add_variable(kept, 0x0604, 0x80, 0, type_code::int_), nullptr);
  poke(0x0604, "34 12");
  const std::uint32_t r = request::texts | request::value | request::globals;
  // The typed lengths are 31, 32, 49 and 131, so the match must hold at the limit, just past it
  // and far beyond.
  for (const std::string& typed : {kept, kept + "_", kept + "_in_the_store_file", kept + std::string(100, 'x')}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(run(typed, r), "0 '0x1234'");
  }
  // The cut works one way only: a name of 30 characters is compared whole and does not match as a
  // prefix.
  EXPECT_EQ(run(kept.substr(0, 30), r), "1 '' | Undefined Symbol ->" + kept.substr(0, 30));
}

}  // namespace
}  // namespace vcdebug::testing
