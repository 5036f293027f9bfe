// The expression parser: operator tokens, the operator-precedence loop over the operator and
// node stacks, and the start and end of an expression.
#include "parser/expressions/expression_parser.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "ctc_core/ctc_core.h"
#include "parser/expressions/expression_steps.h"
#include "parser/expressions/operator_table.h"
#include "parser/expressions/parse_tree.h"
#include "parser/frame/parser.h"
#include "parser/statements/directives.h"
#include "parser/statements/goto_labels.h"
#include "parser/statements/label_state.h"

namespace vccpa {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A character that may belong to a name.
bool name_char(char c) {
  // The cast matters where char is signed: a byte of 0x80 or more would otherwise be negative and
  // fail the last test. The ranges also take in '@', '_' and '`'.
  const auto u = static_cast<unsigned char>(c);
  return is_digit(c) || (u >= 0x40 && u <= 0x5A) || (u >= 0x5F && u <= 0x7A) || u >= 0x80;
}

// "return" or "sizeof" standing alone at c.
bool word_at(const Parser& p, const char* c, std::string_view word) {
  // All three tests must hold: "return(x)" passes, "returned" fails at the character after the
  // word, and "my_return" fails at the one before it. The text_start test comes first so that
  // c[-1] is not read ahead of the text.
  if (!text_starts_with(c, word)) return false;
  if (c != p.io.text_start && name_char(c[-1])) return false;
  return ctc::sep_chk(c[word.size()]) != 0;
}

}  // namespace

// Returns 1 with the table row in current_row and the cursor behind the operator, or 0 with the
// cursor unmoved, in which case parse_expression hands the same text to read_operand. token_start
// is set either way.
int next_operator(Parser& p) {
  ExpressionState& x = p.expr;
  const char* c = p.cursor();
  x.token_start = c;
  const char ch = c[0];
  // Letters (but the 'r' and 's' of "return" and "sizeof"), digits and '_' are no operator:
  // names and numbers ask at each of their characters.
  if ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || ch == '_' ||
      (ch >= 'a' && ch <= 'z' && ch != 'r' && ch != 's')) {
    return 0;
  }
  // c[1] is read only when c[0] is not the terminator, so the look ahead stays within the text.
  const char n = ch == '\0' ? '\0' : c[1];
  // The characters before the cursor matter to '+', '-' and '.' only; names and numbers ask for
  // an operator at each of their characters, so they are looked at only then.
  const bool at_start = c == p.io.text_start;
  auto prev = [&] { return at_start ? '\0' : c[-1]; };
  // Tells the sign inside a number from an operator: at the '+' of "1e+5" the characters before it
  // are 'e' and '1' and the next is '5', so no operator is found. Both looks back stop at
  // text_start.
  auto exponent_sign = [&] {
    const char prev2 = (at_start || c - 1 == p.io.text_start) ? '\0' : c[-2];
    return (prev() == 'e' || prev() == 'E') && (is_digit(prev2) || prev2 == '.') && is_digit(n);
  };
  // Decides between the two readings of '&', '*', '+' and '-': where an operand is due they are
  // prefix operators, after a finished operand they are binary or postfix. A wrong value here
  // turns "a - *b" into a multiplication.
  const bool expect = x.expect_operand;
  int r = -1;
  std::size_t len = 1;
  auto two = [&](char second, int two_row, int one_row) {
    if (n == second) {
      r = two_row;
      len = 2;
    } else {
      r = one_row;
    }
  };
  switch (ch) {
    case '(': r = row::open_paren; break;
    case ')': r = row::close_paren; break;
    case '[': r = row::index; break;
    case ']': r = row::close_bracket; break;
    case ',': r = row::comma; break;
    case '?': r = row::question; break;
    case ':': r = row::colon; break;
    case '~': r = row::complement; break;
    case '!': two('=', row::not_equal, row::logical_not); break;
    case '%': two('=', row::mod_assign, row::mod); break;
    case '/': two('=', row::div_assign, row::div); break;
    case '^': two('=', row::xor_assign, row::bit_xor); break;
    case '=': two('=', row::equal, row::assign); break;
    case '&':
      if (n == '&') r = row::logical_and, len = 2;
      else if (n == '=') r = row::and_assign, len = 2;
      else r = expect ? row::address_of : row::bit_and;
      break;
    case '*': two('=', row::mult_assign, expect ? row::indirection : row::mult); break;
    case '+':
      // A sign directly before a digit, where an operand is due, yields no operator and so goes to
      // read_operand with the digits: "x = +5" has no unary plus, but "x = +y" has one.
      if ((expect && is_digit(n)) || exponent_sign()) break;
      if (n == '+') r = expect ? row::pre_inc : row::post_inc, len = 2;
      else if (expect) r = row::unary_plus;
      else two('=', row::add_assign, row::add);
      break;
    case '-':
      if ((expect && (is_digit(n) || n == '.')) || exponent_sign()) break;
      if (n == '-') r = expect ? row::pre_dec : row::post_dec, len = 2;
      else if (n == '=') r = row::sub_assign, len = 2;
      else if (n == '>') r = row::member_ptr, len = 2;
      else r = expect ? row::negate : row::sub;
      break;
    case '<':
      // The longest spelling wins, so "<<=" is tested before "<<". c[2] may be read because c[1]
      // is known to be '<'; at worst it is the terminator.
      if (n == '<') {
        r = c[2] == '=' ? row::shift_left_assign : row::shift_left;
        len = c[2] == '=' ? 3 : 2;
      } else {
        two('=', row::less_equal, row::less);
      }
      break;
    case '>':
      if (n == '>') {
        r = c[2] == '=' ? row::shift_right_assign : row::shift_right;
        len = c[2] == '=' ? 3 : 2;
      } else {
        two('=', row::greater_equal, row::greater);
      }
      break;
    case '|':
      if (n == '=') r = row::or_assign, len = 2;
      else two('|', row::logical_or, row::bit_or);
      break;
    case '.':
      // A dot right after a sign is left to the operand, as in "-.5". So is one before a digit
      // with no digit in front of it, as in "x=.5", whereas "s.m" gives the member row.
      if (prev() == '+' || prev() == '-') break;
      if (is_digit(prev())) {
        if (ctc::sep_chk(n) == 0) r = row::member;
      } else if (!is_digit(n)) {
        r = row::member;
      }
      break;
    case 'r':
      if (word_at(p, c, "return")) r = row::return_value, len = 6;
      break;
    case 's':
      if (word_at(p, c, "sizeof")) r = row::size_of, len = 6;
      break;
    default: break;
  }
  // On this path current_row still holds the row of an earlier operator, so it has meaning only
  // after a result of 1.
  if (r < 0) return 0;
  x.current_row = r;
  p.cursor() = c + len;
  return 1;
}

// extra travels with the entry and comes back as the last argument of build_node: for a call it is
// the number of the called operand, for '?' it says whether its ':' has been seen. r indexes
// operator_table, so the sentinel cannot be pushed through here.
bool push_operator(Parser& p, int r, int extra) {
  ExpressionState& x = p.expr;
  if (x.operator_stack.size() >= operator_stack_room) {
    report(p.diag, msg::parser_node_limit);
    return false;
  }
  const operator_row& o = operator_table[static_cast<std::size_t>(r)];
  x.operator_stack.push_back({extra, o.is_assignment, o.stack_priority, r});
  return true;
}

namespace {

// Pop and build entries until one of the stop rows comes off; that entry is returned (the
// sentinel's row is sentinel_row). -1 when a build failed.
int reduce_until(Parser& p, std::initializer_list<int> stops, operator_entry& stopped) {
  ExpressionState& x = p.expr;
  for (;;) {
    // back() needs no test for an empty stack because start_expression puts a sentinel at the
    // bottom. The stop rows are compared before anything is built, so the stopping entry comes off
    // unbuilt and the caller decides what to make of it. When the sentinel itself comes off the
    // stack is empty, and the callers must abandon the expression.
    const operator_entry e = x.operator_stack.back();
    x.operator_stack.pop_back();
    for (int s : stops) {
      if (e.row == s) {
        stopped = e;
        return e.row;
      }
    }
    if (e.row == sentinel_row) {
      stopped = e;
      return sentinel_row;
    }
    if (build_node(p, e.row, e.extra) != 0) return -1;
  }
}

int top_row(const ExpressionState& x) { return x.operator_stack.back().row; }

flow close_paren(Parser& p) {
  ExpressionState& x = p.expr;
  // The scan changes nothing; it only finds out whether this ')' closes a call or a plain group,
  // since a call's argument list must be completed before the stack is reduced.
  int nearest = sentinel_row;
  for (auto it = x.operator_stack.rbegin(); it != x.operator_stack.rend(); ++it) {
    if (it->row == row::open_paren || it->row == row::call || it->row == sentinel_row) {
      nearest = it->row;
      break;
    }
  }
  if (nearest == row::call) {
    // Both flags are still set only when ')' follows the '(' directly, as in "f()". An empty node
    // then stands for the argument list.
    if (x.expect_operand && x.after_open_paren) {
      if (!push_node(p, 0)) return flow::stop;
    } else {
      // Every argument list ends in a comma node with no right child.
      while (top_row(x) != row::call && top_row(x) != row::comma) {
        // Builds what is left of the last argument only: in "f(a, b+c)" the '+' is built and the
        // loop stops at the waiting comma. The closing comma node is made next, and reduce_until
        // builds the waiting comma after it.
        const operator_entry e = x.operator_stack.back();
        x.operator_stack.pop_back();
        if (build_node(p, e.row, e.extra) != 0) return flow::abandon;
      }
      if (!push_node(p, 0)) return flow::stop;
      if (build_node(p, row::comma, 0) != 0) return flow::abandon;
    }
  }
  // A closed group is a finished operand, so a '-' after it is a subtraction and a '(' may start a
  // call.
  x.expect_operand = false;
  x.after_open_paren = false;
  operator_entry stopped;
  const int r = reduce_until(p, {row::open_paren, row::call}, stopped);
  if (r < 0) return flow::abandon;
  if (r == sentinel_row) {
    report(p.diag, msg::syntax_error);
    return flow::abandon;
  }
  // A plain '(' is dropped without a node, as its contents are already built; a call needs a node
  // of its own, with the operand number stored when it was pushed.
  if (r == row::call && build_node(p, row::call, stopped.extra) != 0) return flow::abandon;
  --x.paren_depth;
  // Only the outermost ')' ends a condition: in "((a) + b)" the depth goes 2, 1, 0 and the flag is
  // set at the last step. In a "for" it ends the clause only while for_phase is 1, so "(a) < b" in
  // another clause reads on.
  if (p.stmt.condition_flag && x.paren_depth == 0) {
    x.condition_end = (p.stmt.statement_context & 0x08) == 0 || p.stmt.for_phase == 1;
  }
  return flow::go;
}

flow close_bracket(Parser& p) {
  ExpressionState& x = p.expr;
  x.expect_operand = false;
  x.after_open_paren = false;
  // Puts back the member scope that handle_operator saved at the matching '[', undoing what names
  // inside the subscript did to it. A stray ']' finds nothing saved and is reported below, when
  // the reduction reaches the sentinel.
  if (!x.member_scope_stack.empty()) {
    p.sym.member_scope = x.member_scope_stack.back();
    x.member_scope_stack.pop_back();
  }
  operator_entry stopped;
  const int r = reduce_until(p, {row::index}, stopped);
  if (r < 0) return flow::abandon;
  if (r == sentinel_row) {
    report(p.diag, msg::syntax_error);
    return flow::abandon;
  }
  if (build_node(p, row::index, stopped.extra) != 0) return flow::abandon;
  --x.bracket_depth;
  return flow::go;
}

flow colon(Parser& p) {
  ExpressionState& x = p.expr;
  x.expect_operand = true;
  // Once a '?' has been read, each later ':' of the expression is taken as belonging to a
  // conditional; before that it ends a label.
  if (x.question_pending) {
    for (;;) {
      operator_entry e = x.operator_stack.back();
      x.operator_stack.pop_back();
      if (e.row == sentinel_row) {
        report(p.diag, msg::syntax_error);
        return flow::abandon;
      }
      // extra is 0 until the '?' has met its ':'. In "a ? b ? c : d : e" the first ':' marks the
      // inner '?'; the second finds it marked, builds it, and goes on down to mark the outer one.
      if (e.row == row::question && e.extra == 0) {
        e.extra = 1;
        x.operator_stack.push_back(e);
        return flow::go;
      }
      if (build_node(p, e.row, e.extra) != 0) return flow::abandon;
    }
  }
  // A goto label ends here; the labelled statement is the next call's.
  if (!x.operand_read) {
    report(p.diag, msg::syntax_error);
    return flow::stop;
  }
  // The name was read as an ordinary operand, so its number is taken back before its text is used
  // for the label.
  --x.operand_counter;
  const operand_entry& e = x.entry(x.operand_counter);
  std::string_view name = e.text_view();
  emit_word(p.io, 0x5800);
  if (p.opt.underscore_prefix_flag && !name.empty() && name.front() == prefix_c_name) {
    emit_text(p.io, goto_label_text(p.flow.function_labels, p.sym, name));
  } else {
    emit_text(p.io, "?" + std::string(name));
  }
  // stop, unlike abandon, leaves the cursor right behind the ':' and skips finish_expression, so
  // no tree is evaluated for the label.
  p.stmt.label_ended = true;
  return flow::stop;
}

}  // namespace

flow handle_operator(Parser& p) {
  ExpressionState& x = p.expr;
  const int r = x.current_row;
  flow f = flow::go;
  p.skip_blanks();
  if (r == row::close_paren) {
    f = close_paren(p);
  } else if (r == row::close_bracket) {
    f = close_bracket(p);
  } else if (r == row::colon) {
    f = colon(p);
  } else {
    if (r == row::open_paren) {
      ++x.paren_depth;
      x.after_open_paren = true;
      // Must come before the test for row::call below, which reads call_allowed; the flag is
      // cleared at the end of this function and so serves one operator only.
      if (x.call_deferred) x.call_allowed = true;
    } else {
      x.after_open_paren = false;
    }
    if (r == row::index) {
      if (x.member_scope_stack.size() >= member_scope_room) {
        report(p.diag, msg::parser_node_limit);
        return flow::stop;
      }
      x.member_scope_stack.push_back(p.sym.member_scope);
    }
    if (r == row::member || r == row::member_ptr) p.sym.member_lookup = true;
    if (r == row::question) x.question_pending = true;
    // For '(' the flag must keep its old value for now: the test below uses it to tell a call,
    // which follows an operand, from a group. It is set once the entry has been pushed.
    if (r != row::open_paren) x.expect_operand = !(r == row::post_inc || r == row::post_dec);
    // Precedence: build the waiting operators that bind at least as tightly.
    const std::int32_t input = operator_table[static_cast<std::size_t>(r)].input_priority;
    // Equal priorities are built too, so a row whose two priorities match groups from the left;
    // one whose stack priority is below its input priority groups from the right. Open
    // parentheses, subscripts and calls are barriers that only their closing bracket removes.
    for (;;) {
      const operator_entry e = x.operator_stack.back();
      if (e.row == sentinel_row || e.row == row::open_paren || e.row == row::index || e.row == row::call ||
          e.stack_priority < input) {
        break;
      }
      x.operator_stack.pop_back();
      if (build_node(p, e.row, e.extra) != 0) return flow::abandon;
    }
    bool pushed = false;
    if (r == row::post_inc || r == row::post_dec) {
      // A postfix step has its whole operand already: it is built at once, so that a postfix
      // operator after it ("p++->m", "p++[1]") applies to its value, left to right.
      if (build_node(p, r, 0) != 0) return flow::abandon;
      pushed = true;
    } else if (r == row::open_paren && !x.expect_operand && x.call_allowed) {
      // operand_counter is the next free number, so one less is the operand read last. It is
      // stored in the entry for close_paren to pass on to build_node.
      pushed = push_operator(p, row::call, x.operand_counter - 1);
      x.entry(x.operand_counter - 1).opnd_state |= opnd::called_function;
    } else {
      pushed = push_operator(p, r, 0);
    }
    if (!pushed) return flow::stop;
    if (r == row::open_paren) x.expect_operand = true;
    if (r == row::index) ++x.bracket_depth;
  }
  x.call_allowed = false;
  return f;
}

namespace {

void start_expression(Parser& p) {
  ExpressionState& x = p.expr;
  StatementState& s = p.stmt;
  x.expect_operand = true;
  x.operand_counter = 1;
  x.expression_done = false;
  s.switch_operand_done = false;
  s.label_ended = false;
  x.member_scope_stack.clear();
  if (!s.keep_operand_numbering) emit_word(p.io, 0x4200);
  // Each cell keeps its top bit; eight cells at a time, as one mask of the same bytes.
  {
    // The mask keeps bit 7 of each byte, so 0x83 becomes 0x80 and 0x03 becomes 0. As all its bytes
    // are equal, the machine's byte order does not matter, and memcpy avoids any demand on
    // alignment. The loop after it handles a remainder of fewer than eight cells.
    constexpr std::uint64_t top_bits = 0x8080808080808080ULL;
    std::uint8_t* cells = x.temp_map.data();
    std::size_t i = 0;
    for (; i + 8 <= x.temp_map.size(); i += 8) {
      std::uint64_t w;
      std::memcpy(&w, cells + i, sizeof w);
      w &= top_bits;
      std::memcpy(cells + i, &w, sizeof w);
    }
    for (; i < x.temp_map.size(); ++i) cells[i] &= 0x80;
  }
  x.operator_stack.clear();
  x.node_stack.clear();
  // The loops that reduce the operator stack stop at this entry, so it must be there before any
  // operator is pushed.
  x.operator_stack.push_back({sentinel_row, sentinel_row, sentinel_row, sentinel_row});
  x.node_stack.push_back(node_sentinel);
  x.paren_depth = x.bracket_depth = 0;
  x.condition_end = x.question_pending = false;
  x.incomplete_scope_row = -1;
  p.sym.member_lookup = false;
  p.sym.keep_member_scope = false;
  x.after_open_paren = x.call_allowed = x.call_deferred = x.operand_read = false;
  x.node_count = 0;
  x.node(1) = tree_node{};
  x.current_node = x.tree_root = 0;
  x.stored_through_pointer = nullptr;
  x.release_temp_flag = x.return_seen_flag = x.register_form_flag = x.in_place_unary_flag = false;
  x.kept_temps.clear();
  x.scale_requests.fill(0);
  if ((s.statement_context & 0x08) != 0 && s.for_phase == 1) {
    // The '(' of the "for" lies before an earlier clause and is not read here. Pushing one and
    // starting the depth at 1 lets the final ')' find its partner and bring the depth to 0.
    push_operator(p, row::open_paren, 0);
    x.paren_depth = 1;
  } else if (s.condition_flag && (s.statement_context & 0x20) != 0) {
    // Lies beneath the whole operand, so it is built last, when finish_expression empties the
    // stack.
    push_operator(p, row::switch_value, 0);
  }
}

flow finish_expression(Parser& p) {
  ExpressionState& x = p.expr;
  StatementState& s = p.stmt;
  if (s.condition_flag && (s.statement_context & 0x08) != 0) {
    // An unclosed parenthesis here is reported but the clause is still finished, while outside a
    // "for" it abandons the statement.
    if (s.for_phase == 1 && x.paren_depth != 0) {
      report(p.diag, msg::syntax_error);
      s.for_phase = 0;
    }
  } else if (x.paren_depth != 0 || x.bracket_depth != 0) {
    report(p.diag, msg::syntax_error);
    return flow::abandon;
  }
  while (x.operator_stack.back().row != sentinel_row) {
    const operator_entry e = x.operator_stack.back();
    x.operator_stack.pop_back();
    if (build_node(p, e.row, e.extra) != 0) return flow::abandon;
  }
  x.expression_done = true;
  // Nodes are numbered as they are made, so the last one is the root; 0 means an empty expression,
  // which skips the evaluation below.
  x.tree_root = x.node_count;
  // A statement condition's true exit takes its "?PLC" number before any "?" inside it does.
  const bool true_exit = s.condition_flag && (s.statement_context & ~0x4000u) != 0x08;
  x.statement_true_exit = true_exit ? x.plc_label_counter++ : -1;
  if (x.node_count != 0) {
    if (finish_tree(p, x.tree_root) != 0) return flow::abandon;
    // After finish_tree, nodes below the root must have been reduced to leaves; one that has not
    // been means operands and operators did not fit together. The root itself is left out of the
    // check.
    for (std::int32_t n = 1; n < x.node_count && !x.skip_evaluation; ++n) {
      if (x.node(n).is_leaf == 0) {
        report(p.diag, msg::syntax_error);
        return flow::abandon;
      }
    }
  }
  if (s.condition_flag && (s.statement_context & ~0x4000u) != 0x08) {
    if ((s.statement_context & ~0x4000u) == 0x20) s.switch_operand_done = true;
    emit_word(p.io, 0xBA00);
    emit_word(p.io, 0xBF00);
    emit_word(p.io, 0x5800);
    // Uses the number reserved before finish_tree: if the counter stood at 7 the label is "?PLC7",
    // and labels taken during evaluation start at 8.
    emit_text(p.io, "?PLC" + std::to_string(x.statement_true_exit));
  }
  return flow::go;
}

// Skip to the end of the statement: past the next ';', counting line ends.
void abandon_statement(Parser& p) {
  const char*& c = p.cursor();
  while (*c != '\0' && *c != ';') {
    if (*c == '\n') ++p.diag.line_number;
    ++c;
  }
  // At the end of the text the cursor stays on the terminator, so it is not moved past it.
  if (*c == ';') ++c;
}

// ".line" and the number the directive gives, at c.
bool line_directive_at(const char* c) {
  if (!text_starts_with(c, ".line")) return false;
  c += 5;
  if (*c != ' ' && *c != '\t') return false;
  while (*c == ' ' || *c == '\t') ++c;
  return *c >= '0' && *c <= '9';
}

}  // namespace

void parse_expression(Parser& p) {
  ExpressionState& x = p.expr;
  // The label states a conditional operator saved are given back if the expression stops
  // before its ':' is evaluated.
  const std::size_t label_depth = p.flow.labels.label_state_stack.size();
  start_expression(p);
  x.ended_at_brace = false;
  flow f = flow::go;
  while (!x.expression_done && f == flow::go) {
    const char ch = p.skip_blanks();
    const char* c = p.cursor();
    // A ".line" directive (its number follows) within an expression written over lines; a
    // member named so (".line", ".lines" after "a[i]" or "f()") is left to the operator.
    if (ch == '.' && line_directive_at(c)) {
      // Steps over the '.' so that lookup_directive starts at the word. The stacks and flags are
      // untouched, and the expression carries on after the directive.
      ++p.cursor();
      lookup_directive(p);
      continue;
    }
    // A comma inside brackets still belongs to the expression: with end_at_comma set, "f(a, b), c"
    // ends at the second comma. The cursor is left on it.
    const bool element_end = x.end_at_comma && ch == ',' && x.paren_depth == 0 && x.bracket_depth == 0;
    // These end characters are not consumed; the caller finds them at the cursor. condition_end
    // was set by the ')' handled in the previous turn, so here it ends the expression whatever
    // follows.
    if (ch == ';' || ch == '{' || ch == '}' || ch == '\0' || x.condition_end || element_end) {
      f = finish_expression(p);
      x.ended_at_brace = ch == '}' && f != flow::abandon;
      break;
    }
    f = next_operator(p) ? handle_operator(p) : read_operand(p);
  }
  if (f == flow::abandon) abandon_statement(p);
  while (p.flow.labels.label_state_stack.size() >= label_depth + 5) pop_label_group(p);
  // Both results are handed over on every way out, an abandoned expression included, so callers do
  // not see values from an earlier one.
  p.fn.last_was_return = x.return_seen_flag;
  p.stmt.condition_end = x.condition_end;
}

}  // namespace vccpa
