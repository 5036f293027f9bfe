// The label-state stack: five-word groups saved by the statements and the conditional operator.
#include "parser/statements/label_state.h"

#include "parser/frame/parser.h"

namespace vccpa {

namespace {

// Tested before anything is pushed, so a refused push leaves the stack as it was. With groups
// only, 99 fit (495 words); the next would need 500 of 496. The message is left empty if a system
// error is already flagged.
bool room_for(Parser& p, std::size_t words) {
  if (p.flow.labels.label_state_stack.size() + words <= label_state_words) return true;
  stop_pass(p.io, p.diag, p.io.system_error_flag ? "" : "Internal Limit. Maximum Nesting Exceeded\n");
  return false;
}

}  // namespace

bool push_label_state(Parser& p, std::int32_t word) {
  std::vector<std::int32_t>& s = p.flow.labels.label_state_stack;
  if (!room_for(p, 1)) return false;
  s.push_back(word);
  return true;
}

std::int32_t pop_label_state(Parser& p) {
  std::vector<std::int32_t>& s = p.flow.labels.label_state_stack;
  // Returning the mark makes a group popped from an empty stack look like the bottom state, which
  // pop_label_group then reports.
  if (s.empty()) return bottom_state_mark;
  const std::int32_t w = s.back();
  s.pop_back();
  return w;
}

bool push_label_group(Parser& p) {
  // Room for all five words is checked at once, so a group is never left half pushed and the
  // single results below can be ignored.
  if (!room_for(p, 5)) return false;
  const LabelStates& l = p.flow.labels;
  push_label_state(p, l.top_label);
  push_label_state(p, l.bottom_label);
  push_label_state(p, l.else_label);
  push_label_state(p, l.context_depth);
  push_label_state(p, static_cast<std::int32_t>(p.stmt.statement_context));
  return true;
}

namespace {

// push_label_group saves only the live state, so the bottom values are put there briefly and the
// caller's values restored afterwards.
void push_bottom_state(Parser& p) {
  LabelStates& l = p.flow.labels;
  const std::int32_t saved[4] = {l.top_label, l.bottom_label, l.else_label, l.context_depth};
  const std::uint32_t saved_context = p.stmt.statement_context;
  l.top_label = l.bottom_label = l.else_label = l.context_depth = bottom_state_mark;
  p.stmt.statement_context = context::function_level;
  push_label_group(p);
  l.top_label = saved[0];
  l.bottom_label = saved[1];
  l.else_label = saved[2];
  l.context_depth = saved[3];
  p.stmt.statement_context = saved_context;
}

}  // namespace

void pop_label_group(Parser& p) {
  LabelStates& l = p.flow.labels;
  p.stmt.statement_context = static_cast<std::uint32_t>(pop_label_state(p));
  l.context_depth = pop_label_state(p);
  l.else_label = pop_label_state(p);
  l.bottom_label = pop_label_state(p);
  l.top_label = pop_label_state(p);
  if (l.top_label == bottom_state_mark) {
    report(p.diag, msg::unbalanced_braces);
    p.stmt.statement_context = context::function_level;
    // The bottom group was just popped, so it is put back to let a further surplus close be
    // detected too.
    push_bottom_state(p);
    p.flow.nesting_level = 0;
  }
}

void reset_label_states(Parser& p) {
  p.flow.labels.label_state_stack.clear();
  push_bottom_state(p);
  p.stmt.statement_context = context::function_level;
}

}  // namespace vccpa
