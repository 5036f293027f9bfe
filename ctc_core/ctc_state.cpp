// Evaluator state: binding to the caller, the operand stack and the operator stack.
#include "ctc_core/ctc_core.h"

#include <algorithm>

namespace ctc {

// Keeps the evaluator's state: two bounded stacks, the bindings to the caller and the flags that
// report trouble. Operands are little-endian byte arrays on a stack that grows upward from
// operspace, while operator words go on a stack that grows downward from the end of atc_stack,
// which is the state's own array or one lent by the caller. A full stack refuses the push and sets
// overflow. ctc_reset empties both stacks and clears the flags, but keeps store, the table, the
// hooks and the bindings.
operand_value make_value(std::uint32_t low) {
  operand_value v{};
  for (std::size_t i = 0; i < 4; ++i) v[i] = static_cast<std::uint8_t>(low >> (8 * i));
  return v;
}

std::uint32_t low32(const operand_value& v) {
  return static_cast<std::uint32_t>(v[0]) | static_cast<std::uint32_t>(v[1]) << 8 |
         static_cast<std::uint32_t>(v[2]) << 16 | static_cast<std::uint32_t>(v[3]) << 24;
}

ctc_state::ctc_state()
    : cursor(&src_ptr),
      expr_start(&operfield),
      operptr(operspace.data()),
      atc_stack(own_atc_stack.data()),
      atc_words(own_atc_stack.size()),
      ptr_atc_stack(own_atc_stack.data() + own_atc_stack.size()) {
  operbuf2.fill(' ');
}

void ctc_bind(ctc_state& st, const char** cursor, const char** expr_start) {
  st.cursor = cursor != nullptr ? cursor : &st.src_ptr;
  st.expr_start = expr_start != nullptr ? expr_start : &st.operfield;
}

// table_end becomes the index of the first row whose text starts with a zero byte. The table must
// have such a row, or the scan runs past its end; rows of blanks do not stop it.
void ctc_set_table(ctc_state& st, const ctc_operator_row* table) {
  st.table = table;
  st.table_end = 0;
  if (table == nullptr) return;
  while (table[st.table_end].text[0] != '\0') ++st.table_end;
}

// The pointer starts one past the last word, which means empty, so words pending in the earlier
// area are dropped. Lent memory is not copied and must outlive its use here.
void ctc_set_operator_stack(ctc_state& st, std::uint32_t* base, std::size_t words) {
  if (base == nullptr || words == 0) {
    st.atc_stack = st.own_atc_stack.data();
    st.atc_words = st.own_atc_stack.size();
  } else {
    st.atc_stack = base;
    st.atc_words = words;
  }
  st.ptr_atc_stack = st.atc_stack + st.atc_words;
}

void ctc_set_hooks(ctc_state& st, const ctc_hooks& hooks) { st.hooks = hooks; }

void ctc_reset(ctc_state& st) {
  st.operptr = st.operspace.data();
  st.ptr_atc_stack = st.atc_stack + st.atc_words;
  st.leftparen = 0;
  st.oper_index = 0;
  st.match = 0;
  st.exponent = 0;
  st.notflag = 0;
  st.negative = 0;
  st.overflow = false;
  st.underflow = false;
  st.operand_missing = false;
}

int ctc_push(ctc_state& st, std::uint32_t word) {
  if (st.ptr_atc_stack <= st.atc_stack) {
    st.overflow = true;
    return 1;
  }
  *--st.ptr_atc_stack = word;
  return 0;
}

// On an empty stack, underflow is what tells the returned ctc_empty_word from a pushed word of the
// same value.
std::uint32_t ctc_pop(ctc_state& st) {
  if (st.ptr_atc_stack >= st.atc_stack + st.atc_words) {
    st.underflow = true;
    return ctc_empty_word;
  }
  return *st.ptr_atc_stack++;
}

std::size_t ctc_atc_depth(const ctc_state& st) {
  return static_cast<std::size_t>(st.atc_stack + st.atc_words - st.ptr_atc_stack);
}

int ctc_push_operand(ctc_state& st, const operand_value& v) {
  if (ctc_operand_count(st) >= st.operspace.size()) {
    st.overflow = true;
    return 1;
  }
  *st.operptr++ = v;
  return 0;
}

int ctc_push_store(ctc_state& st) { return ctc_push_operand(st, ctc_store_value(st)); }

std::size_t ctc_operand_count(const ctc_state& st) {
  return static_cast<std::size_t>(st.operptr - st.operspace.data());
}

const operand_value* ctc_top_operand(const ctc_state& st) {
  return ctc_operand_count(st) == 0 ? nullptr : st.operptr - 1;
}

operand_value ctc_store_value(const ctc_state& st) {
  operand_value v{};
  std::copy_n(st.store.begin(), operand_size, v.begin());
  return v;
}

void ctc_clear_store(ctc_state& st) { st.store.fill(0); }

int ctc_lastoper(ctc_state& st) {
  if (ctc_operand_count(st) == 0) {
    st.operand_missing = true;
    return 1;
  }
  --st.operptr;
  return 0;
}

// Tests the whole operand, size field included. An empty stack gives 0, the same answer as a
// nonzero top.
int zerochk(ctc_state& st) {
  const operand_value* top = ctc_top_operand(st);
  if (top == nullptr) return 0;
  return std::all_of(top->begin(), top->end(), [](std::uint8_t b) { return b == 0; }) ? 1 : 0;
}

int ctc_true(ctc_state& st) {
  if (ctc_operand_count(st) == 0) return 1;
  (st.operptr - 1)->fill(0xFF);
  return 0;
}

int ctc_false(ctc_state& st) {
  if (ctc_operand_count(st) == 0) return 1;
  (st.operptr - 1)->fill(0);
  return 0;
}

}  // namespace ctc
