// The parse-tree builder of the C expression evaluator: token stores, operator precedence over the operator
// table, node builders, and eval, which walks the tree or evaluates a lone operand.
#include <cerrno>
#include <cstdlib>

#include "simulator/cdebug/c_text.h"
#include "simulator/cdebug/expr_operators.h"
#include "simulator/cdebug/expr_walk.h"

namespace vcdebug {

namespace {

// The message of an expression that needs more nodes or stack than the evaluator has.
constexpr int too_complex_number = 345;
constexpr int number_too_large = 102;  // a constant past 32 bits
constexpr std::string_view too_complex_text = "Expression Too Complex";
// "Illegal Expression ->" and the text stay within this many characters.
constexpr std::size_t illegal_expression_length = 200;

// Texts for the "Not Implemented" message of store. None of these tokens has a row in
// operator_stores; a token found in neither place shows an empty text between the quotes.
std::string_view store_operation_text(token t) {
  switch (t) {
    case token::and_and: return "&&";
    case token::and_equal: return "&=";
    case token::broken_bar_broken_bar: return "||";
    case token::broken_bar_equal: return "|=";
    case token::colon: return ":";
    case token::equal_equal: return "==";
    case token::exclamation_pt_equal: return "!=";
    case token::left_arrow: return "<";
    case token::left_arrow_equal: return "<=";
    case token::la_la_equal: return "<<=";
    case token::minus_equal: return "-=";
    case token::percent_equal: return "%=";
    case token::plus_equal: return "+=";
    case token::plus_plus: return "++";
    case token::question_mark: return "?";
    case token::right_arrow: return ">";
    case token::right_arrow_equal: return ">=";
    case token::ra_ra_equal: return ">>=";
    case token::slash_equal: return "/=";
    case token::up_arrow_equal: return "^=";
    default: return {};
  }
}

// The row an operator token places: where an operand is expected, and where an operator is.
// A row is pushed, not placed, where `push` says so.
struct operator_store {
  token t;
  int operand_expected;
  bool push_when_operand_expected;
  int operator_expected;
  bool push_when_operator_expected;
};

// Searched by token, with operator_flag choosing the column. In "-5" the minus meets an expected
// operand and places unary_neg; in "a-5" it places subtraction. Operators such as + and / are
// pushed where an operand is expected, so no waiting row is built for them there.
constexpr std::array<operator_store, 18> operator_stores{{
    {token::asterisk, row::pointer, false, row::multiplication, false},
    {token::and_, row::address_of, false, row::bit_and, false},
    {token::minus, row::unary_neg, false, row::subtraction, false},
    {token::plus, row::addition, true, row::addition, false},
    {token::slash, row::division, true, row::division, false},
    {token::percent, row::modulus, true, row::modulus, false},
    {token::up_arrow, row::bit_xor, true, row::bit_xor, false},
    {token::broken_bar, row::bit_or, true, row::bit_or, false},
    {token::left_arrow_left_arrow, row::left_shift, true, row::left_shift, false},
    {token::right_arrow_right_arrow, row::right_shift, true, row::right_shift, false},
    {token::left_bracket, row::left_bracket, true, row::left_bracket, false},
    {token::left_paren, row::left_paren, true, row::function_left_paren, true},
    {token::exclamation_point, row::unary_zero_or_one, false, row::unary_zero_or_one, false},
    {token::tilde, row::unary_not, false, row::unary_not, false},
    {token::decimal_point, row::decimal_point, false, row::decimal_point, false},
    {token::minus_right_arrow, row::structure_member, false, row::structure_member, false},
    {token::equal, row::equals, false, row::equals, false},
    {token::comma, row::comma, false, row::comma, false},
}};

enum class conversion { done, no_number, too_large };

// Decimal text to a signed 32-bit value, octal and hexadecimal to unsigned. A value past the
// range is refused (too_large), never cut or wrapped into some other address.
conversion convert_integer(std::string_view text, int base, std::uint32_t& value) {
  if (text.empty()) return conversion::no_number;
  // strtoull reads up to a NUL, which a string_view does not promise, hence the copy.
  const std::string s(text);
  char* end = nullptr;
  // strtoull sets errno on overflow but leaves it alone on success, so an older ERANGE would be
  // taken for this conversion's.
  errno = 0;
  const unsigned long long v = std::strtoull(s.c_str(), &end, base);
  // The whole text has to be used up: "12x" stops at the x and counts as no number.
  if (end == s.c_str() || *end != '\0') return conversion::no_number;
  // Decimal 2147483648 is one past 0x7FFFFFFF and is refused, while hexadecimal 80000000, the same
  // value, is within the unsigned limit.
  const unsigned long long limit = base == 10 ? 0x7FFFFFFFull : 0xFFFFFFFFull;
  if (errno == ERANGE || v > limit) return conversion::too_large;
  value = static_cast<std::uint32_t>(v);
  return conversion::done;
}

// The parser: the token stores the scanner calls, the operator stack and the node builders.
class tree_builder final : public token_sink {
 public:
  explicit tree_builder(c_evaluator& e) : e_(e) {}

  // Returns 0 when the token was taken and 1 on failure. Operands become nodes at once, closing
  // brackets and ';' build the rows waiting before them, and other operators go through
  // operator_stores.
  int store(token t, std::string_view text) override {
    switch (t) {
      case token::identifier: return store_operand(node_class::identifier, text, 0, 0, 0);
      case token::integer: return store_number(text, 10);
      case token::octal:
        // With hex_constants requested, a leading zero no longer means octal: "010" gives 16
        // instead of 8.
        return store_number(text, (e_.eval_control.ecb_request & request::hex_constants) ? 16 : 8);
      case token::hex: return store_number(text, 16);
      case token::floating: return store_float(text);
      // The cast to an unsigned byte keeps characters above 0x7F from being sign-extended: 0xE9 is
      // stored as 233. An empty text gives 0.
      case token::ascii_character:
        return store_operand(node_class::value, {}, static_cast<std::uint8_t>(text.empty() ? 0 : text[0]), 0,
                             type_code::char_);
      case token::ascii_string: return store_operand(node_class::string, text, 0, 0, 0);
      case token::right_paren: return store_right_paren();
      case token::right_bracket: return store_right_bracket();
      case token::semi_colon: return store_semi_colon();
      case token::left_brace:
      case token::right_brace:
        vsim::error(e_.m, scan_error::syntax);
        e_.scan.quit_parsing_input_file = true;
        e_.eval_error = true;
        return 1;
      default: break;
    }
    for (const operator_store& s : operator_stores) {
      if (s.t != t) continue;
      const bool operand_expected = e_.operator_flag;
      const int r = operand_expected ? s.operand_expected : s.operator_expected;
      const bool push = operand_expected ? s.push_when_operand_expected : s.push_when_operator_expected;
      return push ? push_row(r) : place_row(r);
    }
    show_message(e_, "Store Operation '" + std::string(store_operation_text(t)) + "' Not Implemented");
    e_.eval_error = true;
    return 1;
  }

  // Empties both stacks and expects an operand again. Nodes already taken from the pool stay taken
  // until the next parse.
  void restart_parser() override {
    scan_reset(e_.scan);
    e_.operator_stack.clear();
    e_.operand_stack.clear();
    e_.operator_flag = true;
  }

  void raise(int error_number) override {
    if (e_.scanner_reports_shown) vsim::error(e_.m, error_number);
  }
  void fail() override { e_.eval_error = true; }

  // Builds every operator still on the stack: 0, or 1 at the first failure.
  int close_expression() {
    // The row stays on the stack while its node is built, because build_top reads it there. On
    // failure build may have emptied the stack, so the return comes before the pop.
    while (!e_.operator_stack.empty()) {
      if (build_top() != 0) return 1;
      pop_row();
    }
    return 0;
  }

 private:
  // The expression does not fit the pool or the stacks.
  int too_complex() {
    // The message is held back when an earlier failure has already set eval_error, so one bad
    // expression is not reported twice.
    if (!e_.eval_error) vsim::error_with_text(e_.m, too_complex_number, too_complex_text);
    e_.scan.quit_parsing_input_file = true;
    e_.eval_error = true;
    return 1;
  }

  // Hands out pool nodes in order and gives nullptr when the pool is used up. Nodes are reused
  // from one parse to the next, so old links must be cleared: the walk climbs node_parent to find
  // the root.
  parse_node* allocate_node_memory() {
    if (e_.allocation_node_number >= e_.node_allocation_structure.size()) return nullptr;
    parse_node* n = &e_.node_allocation_structure[e_.allocation_node_number++];
    n->node_kind = 0;
    n->node_class = 0;
    n->node_type = 0;
    n->node_ptr_levels = n->node_cur_ptr_levels = n->node_dims = n->node_cur_dims = 0;
    n->node_address_of_levels = 0;
    n->node_followed = false;
    n->node_left = n->node_right = n->node_parent = nullptr;
    n->node_number = 0;
    n->node_name.clear();
    n->node_int_value = 0;
    n->node_float_value = 0;
    n->node_address = 0;
    n->node_symbol = nullptr;
    return n;
  }

  // A node made: numbered, pushed as an operand, and the last one made.
  int made(parse_node* n) {
    // Checked before the push, so the operand stack stays within the capacity reserved by the
    // constructor. A node refused here gets no number and does not become new_node_ptr.
    if (e_.operand_stack.size() >= c_evaluator::operand_stack_size) return too_complex();
    n->node_number = e_.current_node_number++;
    e_.operand_stack.push_back(n);
    e_.new_node_ptr = n;
    return 0;
  }

  int store_operand(int cls, std::string_view text, std::uint32_t int_value, double float_value, std::uint8_t type) {
    parse_node* n = allocate_node_memory();
    if (n == nullptr) return too_complex();
    n->node_kind = operand_kind;
    n->node_class = cls;
    // Names are significant to 32 characters; longer texts are cut to the name buffer.
    const std::string_view name = text.substr(0, text.find('\0'));
    // When the text holds no NUL, find gives npos and the whole text is kept before the cut.
    n->node_name.assign(name.substr(0, parse_node::name_size - 1));
    n->node_int_value = int_value;
    n->node_float_value = float_value;
    n->node_type = type;
    if (made(n) != 0) return 1;
    // An operand has just been read, so a following '-' or '*' is taken as the binary operator.
    e_.operator_flag = false;
    return 0;
  }

  // A numeric text that does not convert, or does not fit a node's name, fails the evaluation.
  int bad_number() {
    vsim::error(e_.m, scan_error::syntax);
    e_.scan.quit_parsing_input_file = true;
    e_.eval_error = true;
    return 1;
  }

  int store_number(std::string_view text, int base) {
    std::uint32_t v = 0;
    // An overlong number is refused here, since store_operand would cut its name and leave it at
    // odds with the value.
    if (text.size() >= parse_node::name_size) return bad_number();
    switch (convert_integer(text, base, v)) {
      case conversion::done: break;
      case conversion::no_number: return bad_number();
      case conversion::too_large:
        vsim::error(e_.m, number_too_large);
        e_.scan.quit_parsing_input_file = true;
        e_.eval_error = true;
        return 1;
    }
    // Picks the narrowest type that holds the value, by different limits for each base. Decimal
    // 200 is past 127 and becomes int with 16-bit ints, else long; hexadecimal C8, the same value,
    // is within 0xFF and becomes char. For a lone constant this type decides how much memory is
    // read.
    std::uint8_t type = type_code::long_;
    if (base == 10) {
      const auto s = static_cast<std::int32_t>(v);
      if (s >= -128 && s <= 127) {
        type = type_code::char_;
      } else if (vsim::number_of_bits_in_int == 16 && s >= -32768 && s <= 32767) {
        type = type_code::int_;
      }
    } else if (v <= 0xFF) {
      type = type_code::char_;
    } else if (vsim::number_of_bits_in_int == 16 && v <= 0xFFFF) {
      type = type_code::int_;
    }
    return store_operand(node_class::value, text, v, 0, type);
  }

  int store_float(std::string_view text) {
    if (text.empty() || text.size() >= parse_node::name_size) return bad_number();
    const std::string s(text);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || *end != '\0') return bad_number();
    return store_operand(node_class::value, text, 0, v, type_code::double_);
  }

  // Each row pushed leaves the parser expecting an operand. Code that closes a bracket has to set
  // operator_flag back itself.
  int push_row(int r) {
    if (e_.operator_stack.size() >= c_evaluator::operator_stack_size) return too_complex();
    e_.operator_stack.push_back(static_cast<std::uint8_t>(r));
    e_.operator_flag = true;
    return 0;
  }
  int top_row() const { return e_.operator_stack.back(); }
  void pop_row() {
    if (!e_.operator_stack.empty()) e_.operator_stack.pop_back();
  }

  // Builds waiting operators of a higher stack priority than r's input priority, then pushes r.
  int place_row(int r) {
    // Only a strictly higher stack priority is built: a waiting 5 is built against an input
    // priority of 4 but stays against 5. The two priorities of a row therefore decide how a chain
    // of the same operator groups.
    const int priority = cctbl[static_cast<std::size_t>(r)].input_priority;
    while (!e_.operator_stack.empty() && cctbl[static_cast<std::size_t>(top_row())].stack_priority > priority) {
      if (build_top() != 0) return 1;
      pop_row();
    }
    return push_row(r);
  }

  // Builds the node of the row on top of the operator stack; 1 on failure (eval_error set).
  int build_top() {
    // Needs a non-empty operator stack and leaves the row there for the caller to pop. A row
    // without a builder cannot become a node and is a syntax error.
    const int r = top_row();
    const node_builder builder = cctbl[static_cast<std::size_t>(r)].builder;
    if (builder == node_builder::none) {
      vsim::error(e_.m, scan_error::syntax);
      e_.eval_error = true;
      return 1;
    }
    if (build(r, builder) != 0) {
      e_.eval_error = true;
      return 1;
    }
    return 0;
  }

  // The operand stack must not be empty; build checks the count before calling.
  parse_node* pop_operand() {
    parse_node* n = e_.operand_stack.back();
    e_.operand_stack.pop_back();
    return n;
  }

  // A node builder: takes its operands off the operand stack; too few is "Syntax Error" and
  // a restart.
  int build(int kind, node_builder builder) {
    parse_node* n = allocate_node_memory();
    if (n == nullptr) return too_complex();
    // Only an assignment insists on two operands. The default builder accepts one, leaving
    // node_right null.
    const std::size_t needed = builder == node_builder::equals ? 2 : 1;
    if (e_.operand_stack.size() < needed) {
      vsim::error(e_.m, scan_error::syntax);
      // This empties the operator stack too, so a caller must not go on to read its top row after
      // a failure.
      restart_parser();
      return 1;
    }
    n->node_kind = kind;
    n->node_left = nullptr;
    n->node_right = nullptr;
    switch (builder) {
      case node_builder::equals:
        // The operand pushed last comes off first: for "a=b" node_right is b and node_left is a.
        n->node_right = pop_operand();
        n->node_left = pop_operand();
        break;
      // Takes one operand even if more are waiting. With a and p on the stack only p is used, and
      // a remains for the operator before it.
      case node_builder::pointer: n->node_left = pop_operand(); break;
      default:
        // Here the order is the reverse of an assignment: with a and b on the stack, b becomes
        // node_left and a becomes node_right. The walk visits the right subtree first, so the
        // operand written first is evaluated first.
        n->node_left = pop_operand();
        if (!e_.operand_stack.empty()) n->node_right = pop_operand();
        break;
    }
    n->node_left->node_parent = n;
    if (n->node_right != nullptr) n->node_right->node_parent = n;
    n->node_parent = nullptr;
    // At least one operand was taken off above, so pushing the result cannot overflow the operand
    // stack.
    return made(n);
  }

  // A closing bracket with no opening partner on the stack.
  int unbalanced() {
    vsim::error(e_.m, scan_error::syntax);
    e_.scan.quit_parsing_input_file = true;
    e_.eval_error = true;
    return 1;
  }

  // Builds everything back to the nearest opening parenthesis. A plain one is just dropped, while
  // a function parenthesis is an operator itself and gets a node.
  int store_right_paren() {
    while (!e_.operator_stack.empty() && top_row() != row::left_paren && top_row() != row::function_left_paren) {
      if (build_top() != 0) return 1;
      pop_row();
    }
    if (e_.operator_stack.empty()) return unbalanced();
    if (top_row() == row::function_left_paren && build_top() != 0) return 1;
    pop_row();
    // The closed group counts as an operand, so the minus in "(a+b)-c" is a subtraction.
    e_.operator_flag = false;
    return 0;
  }

  int store_right_bracket() {
    while (!e_.operator_stack.empty() && top_row() != row::left_bracket) {
      if (build_top() != 0) return 1;
      pop_row();
    }
    if (e_.operator_stack.empty()) return unbalanced();
    // Unlike a plain parenthesis, the opening bracket is itself built into a node before it is
    // popped.
    if (build_top() != 0) return 1;
    pop_row();
    e_.operator_flag = false;
    return 0;
  }

  int store_semi_colon() {
    // Rows with a stack priority of 2 or less stay on the stack, to be built later by another
    // token or by close_expression.
    while (!e_.operator_stack.empty() && cctbl[static_cast<std::size_t>(top_row())].stack_priority > 2) {
      if (build_top() != 0) return 1;
      pop_row();
    }
    // A ';' with nothing before it shows its message but does not fail the evaluation.
    build(row::semi_colon, node_builder::semi_colon);
    // The builder's result is not needed: too few operands have been reported and the stacks
    // cleared, and a full pool has set eval_error.
    e_.operator_flag = true;
    return 0;
  }

  c_evaluator& e_;
};

// One parse of ecb_input into a tree hanging from end_of_tree_ptr.
void parse_tree_generator(c_evaluator& e) {
  tree_builder builder(e);
  e.current_node_number = 0;
  // Takes the first pool slot without a check, which relies on begin_and_parse having just set the
  // count to 0. It gives new_node_ptr a valid target when no operand follows, and it never enters
  // the operand stack.
  parse_node* placeholder = &e.node_allocation_structure[e.allocation_node_number++];
  placeholder->node_kind = 0;
  placeholder->node_class = 0;
  placeholder->node_left = placeholder->node_right = placeholder->node_parent = nullptr;
  placeholder->node_number = 0;
  placeholder->node_name.clear();
  placeholder->node_symbol = nullptr;
  e.new_node_ptr = placeholder;
  // Real nodes count from 1, so after the parse this number is one more than the nodes made. eval
  // relies on that.
  e.current_node_number = 1;
  scan_begin(e.scan);
  e.operator_stack.clear();
  e.operand_stack.clear();
  e.operator_flag = true;
  eval_control_block& ecb = e.eval_control;
  scan_text(e.scan, builder, ecb.ecb_input, ecb.ecb_scan);
  if (!e.eval_error && builder.close_expression() != 0) e.eval_error = true;
  // The last node made need not be the root; parse_tree_processor climbs from it.
  e.end_of_tree_ptr = e.new_node_ptr;
}

int illegal_expression(c_evaluator& e) {
  eval_control_block& ecb = e.eval_control;
  const std::string_view head = "Illegal Expression ->";
  // The head is 21 characters long, which leaves room for 179 characters of the input.
  show_message(e, std::string(head) + ecb.ecb_input.substr(0, illegal_expression_length - head.size()));
  e.eval_error = true;
  ecb.ecb_result_symbol = nullptr;
  return 1;
}

// A lone constant is an address: the byte there for a char constant, else the long.
int constant_as_address(c_evaluator& e, const parse_node& n) {
  eval_control_block& ecb = e.eval_control;
  clear_result_symbol_structure(e);
  // The result symbol is the evaluator's own record, so the pointer handed out in
  // ecb_result_symbol shows new contents after the next evaluation that fills it.
  symbol_record& r = e.result_symbol_structure;
  r.sym_name = n.node_name.substr(0, vshell::symbol_name_length);
  r.sym_value = n.node_int_value;
  const bool texts = (ecb.ecb_request & request::texts) != 0;
  if (n.node_type == type_code::char_) {
    // Marks the symbol as one byte wide, the same bit get_variable_value tests for one-byte
    // addresses.
    r.sym_attr1 |= 0x01;
    ecb.ecb_int_value = vsim::get_global_char(e.m, r.sym_value);
    if (texts) ecb.ecb_output_text = c_format("%02x", static_cast<unsigned>(ecb.ecb_int_value));
    ecb.ecb_result_kind = value_kind::signed_char;
  } else {
    // Int constants come here as well as long ones: the type only separates one-byte reads from
    // long reads.
    ecb.ecb_int_value = vsim::get_global_long(e.m, r.sym_value);
    if (texts) ecb.ecb_output_text = c_format("%lx", static_cast<unsigned long>(ecb.ecb_int_value));
    ecb.ecb_result_kind = value_kind::signed_long;
  }
  ecb.ecb_result_symbol = &r;
  ecb.ecb_status = status::finished;
  return 0;
}

}  // namespace

c_evaluator::c_evaluator(vsim::machine& machine, const vshell::symbol_tables& tables, const vsim::c_target& c)
    : m(machine), symbols(tables), target(c) {
  // Names and stacks get their full capacity once, so that filling them within their limits needs
  // no further allocation.
  for (parse_node& n : node_allocation_structure) n.node_name.reserve(parse_node::name_size);
  operator_stack.reserve(operator_stack_size);
  operand_stack.reserve(operand_stack_size);
  eval_control.ecb_output_text.reserve(64);
  eval_control.ecb_value_text.reserve(64);
}

namespace {

// Steps 1 and 2 of eval: a fresh pool and texts, then the parse.
void begin_and_parse(c_evaluator& e) {
  eval_control_block& ecb = e.eval_control;
  e.eval_error = false;
  ecb.ecb_scan = 0;
  ecb.ecb_output_text.clear();
  ecb.ecb_value_text.clear();
  // Restarts the pool, so node pointers kept from an earlier parse now refer to nodes that will be
  // overwritten.
  e.allocation_node_number = 0;
  parse_tree_generator(e);
}

}  // namespace

// Returns 0 on success and 1 on failure. The number of nodes made chooses the path: none is
// illegal, one is a lone operand, and more are walked as a tree.
int eval(c_evaluator& e) {
  eval_control_block& ecb = e.eval_control;
  begin_and_parse(e);
  if (e.eval_error) return 1;

  if (e.current_node_number <= 1) {
    illegal_expression(e);
    ecb.ecb_status = status::no_token;
    return 1;
  }
  // One node has to be an operand, since an operator node cannot be built without an operand node
  // before it.
  if (e.current_node_number == 2) {
    parse_node& n = *e.new_node_ptr;
    if (n.node_class == node_class::value && n.node_type != type_code::double_) return constant_as_address(e, n);
    if (n.node_class == node_class::identifier) {
      // The request bits also say which scopes may be searched, and the scope that matched is
      // written to ecb_status.
      const symbol_record* sym = lookup_symbol_identifier(e, n, ecb.ecb_request, ecb.ecb_status);
      if (sym == nullptr) {
        e.eval_error = true;
        return 1;
      }
      ecb.ecb_result_symbol = sym;
      get_variable_value(e, *sym,
                         {&ecb.ecb_int_value, &ecb.ecb_float_value, &ecb.ecb_address, &ecb.ecb_output_text,
                          &ecb.ecb_value_text, &ecb.ecb_result_kind},
                         ecb.ecb_request & request::value_bits);
      return e.eval_error ? 1 : 0;
    }
    // A lone string, or a floating constant, names no address.
    return illegal_expression(e);
  }
  parse_tree_processor(e);
  // Added to the status instead of replacing it, so bits set earlier are kept. Success is judged
  // by eval_error, not by the walk's return value.
  ecb.ecb_status |= status::finished;
  return e.eval_error ? 1 : 0;
}

// Parses without evaluating and leaves the tree reachable from end_of_tree_ptr. The node-count
// tests are part of eval and are not made here.
int parse_expression(c_evaluator& e, std::string_view input, std::uint32_t request_bits) {
  e.eval_control.ecb_input.assign(input);
  e.eval_control.ecb_request = request_bits;
  begin_and_parse(e);
  return e.eval_error ? 1 : 0;
}

// Stores the input and request in the control block, where they remain, so eval(e) can later
// repeat the same expression.
int eval(c_evaluator& e, std::string_view input, std::uint32_t request_bits) {
  e.eval_control.ecb_input.assign(input);
  e.eval_control.ecb_request = request_bits;
  return eval(e);
}

}  // namespace vcdebug
