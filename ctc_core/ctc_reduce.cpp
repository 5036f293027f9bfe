// The reduction rule every driver follows, as reusable steps over the bound table.
#include "ctc_core/ctc_core.h"

namespace ctc {
namespace {

bool valid_row(const ctc_state& st, std::uint32_t r) { return st.table != nullptr && r < st.table_end; }

ctc_step perform(ctc_state& st, std::uint32_t r) {
  // A word that names no row means the stack was not built by these steps.
  if (st.table == nullptr || r > st.table_end) return ctc_step::malformed;
  st.operand_missing = false;
  if (ctc_perform_operation(st, r) == 0) return ctc_step::done;
  return st.operand_missing ? ctc_step::malformed : ctc_step::abort;
}

// Push a (stack priority, row) pair; both words fit or neither is written.
ctc_step push_pair(ctc_state& st, std::uint32_t priority, std::uint32_t r) {
  if (ctc_atc_depth(st) + 2 > st.atc_words) {
    st.overflow = true;
    return ctc_step::too_deep;
  }
  ctc_push(st, priority);
  ctc_push(st, r);
  return ctc_step::done;
}

// Pop one pair: its row, or ctc_empty_word when the stack holds less than a pair.
std::uint32_t pop_pair(ctc_state& st) {
  if (ctc_atc_depth(st) < 2) {
    st.underflow = true;
    return ctc_empty_word;
  }
  const std::uint32_t r = ctc_pop(st);
  ctc_pop(st);
  return r;
}

}  // namespace

void ctc_start(ctc_state& st) {
  ctc_reset(st);
  push_pair(st, st.sentinel, st.sentinel);
}

ctc_step ctc_operand(ctc_state& st) { return ctc_push_store(st) == 0 ? ctc_step::done : ctc_step::too_deep; }

ctc_step ctc_operand(ctc_state& st, const operand_value& v) {
  return ctc_push_operand(st, v) == 0 ? ctc_step::done : ctc_step::too_deep;
}

ctc_step ctc_binary(ctc_state& st, std::uint32_t r) {
  if (!valid_row(st, r)) return ctc_step::malformed;
  const auto input = static_cast<std::int64_t>(st.table[r].input_priority);
  for (;;) {
    if (ctc_atc_depth(st) < 2) return ctc_step::malformed;
    const std::uint32_t top_row = st.ptr_atc_stack[0];
    const std::uint32_t top_priority = st.ptr_atc_stack[1];
    if (top_row == st.sentinel || input > static_cast<std::int64_t>(top_priority)) break;
    pop_pair(st);
    const ctc_step s = perform(st, top_row);
    if (s != ctc_step::done) return s;
  }
  return push_pair(st, static_cast<std::uint32_t>(st.table[r].stack_priority), r);
}

ctc_step ctc_prefix(ctc_state& st, std::uint32_t r) {
  if (!valid_row(st, r)) return ctc_step::malformed;
  return push_pair(st, static_cast<std::uint32_t>(st.table[r].stack_priority), r);
}

ctc_step ctc_open_paren(ctc_state& st, std::uint32_t r) {
  if (!valid_row(st, r)) return ctc_step::malformed;
  // Check the room first so that a refused parenthesis leaves leftparen alone.
  if (ctc_atc_depth(st) + 2 > st.atc_words) {
    st.overflow = true;
    return ctc_step::too_deep;
  }
  oper0(st);
  return ctc_binary(st, r);
}

ctc_step ctc_close_paren(ctc_state& st) {
  if (st.leftparen == 0) return ctc_step::ended;
  for (;;) {
    const std::uint32_t r = pop_pair(st);
    if (r == ctc_empty_word) return ctc_step::malformed;
    if (r == st.sentinel || !valid_row(st, r)) {
      // No '(' below: put the bottom back and report the mismatch.
      if (r == st.sentinel) push_pair(st, st.sentinel, st.sentinel);
      return ctc_step::malformed;
    }
    if (st.table[r].operation_number == 0) break;
    const ctc_step s = perform(st, r);
    if (s != ctc_step::done) return s;
  }
  --st.leftparen;
  return ctc_step::done;
}

ctc_step ctc_finish(ctc_state& st) {
  for (;;) {
    const std::uint32_t r = pop_pair(st);
    if (r == ctc_empty_word) return ctc_step::malformed;
    if (r == st.sentinel) break;
    const ctc_step s = perform(st, r);
    if (s != ctc_step::done) return s;
  }
  if (ctc_operand_count(st) != 1 || st.leftparen != 0) return ctc_step::malformed;
  const operand_value& v = st.operspace[0];
  for (std::size_t i = 0; i < operand_size; ++i) st.store[i] = v[i];
  st.negative = (v[compared_bytes - 1] & 0x80u) != 0 ? 1 : 0;
  return ctc_step::done;
}

}  // namespace ctc
