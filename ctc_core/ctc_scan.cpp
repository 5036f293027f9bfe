// Quote-aware character tests, the separator test and the operator-table lookups.
#include "ctc_core/ctc_core.h"

#include <algorithm>
#include <string_view>

namespace ctc {
namespace {

bool is_quote(char c) { return c == '"' || c == '\''; }

// 1 when ch is one of `set` and lies outside quotes; the result is kept in the state.
int char_test(ctc_state& st, char ch, std::string_view set) {
  st.test_result = (ch != '\0' && set.find(ch) != std::string_view::npos && zasciichk(st, ch) == 1) ? 1 : 0;
  return st.test_result;
}

}  // namespace

int zasciichk(ctc_state& st, char ch) {
  const char* start = *st.expr_start;
  const char* iz = *st.cursor;
  if (iz == nullptr) return 1;
  if (start == nullptr || start > iz) start = iz;
  st.total = 0;
  st.in_a_row = 0;
  // The character may already have been stepped over.
  if (iz > start && iz[-1] == ch) --iz;
  st.iz = iz;
  // Directly between two equal quotes: a one-character constant.  The
  // neighbours are only read inside the text (never before the expression
  // start, never after the NUL).
  if (*iz == ch && iz > start && *iz != '\0' && is_quote(iz[-1]) && iz[1] == iz[-1]) return 0;
  // Otherwise count the quotes before it; three in a row are the constant for
  // a quote character and count as two, also when they end right before it.
  for (const char* p = start; p < iz; ++p) {
    if (is_quote(*p)) {
      ++st.total;
      ++st.in_a_row;
    } else {
      if (st.in_a_row == 3) --st.total;
      st.in_a_row = 0;
    }
  }
  if (st.in_a_row == 3) --st.total;
  return (st.total & 1) != 0 ? 0 : 1;
}

int ztestrbr(ctc_state& st, char ch) { return char_test(st, ch, "}"); }
int ztestcolon(ctc_state& st, char ch) { return char_test(st, ch, ":"); }
int ztestbl(ctc_state& st, char ch) { return char_test(st, ch, "|"); }
int ztestcomma(ctc_state& st, char ch) { return char_test(st, ch, ","); }
int ztestplus(ctc_state& st, char ch) { return char_test(st, ch, "+"); }
int ztestminus(ctc_state& st, char ch) { return char_test(st, ch, "-"); }
int ztestzero_or_one(ctc_state& st, char ch) { return char_test(st, ch, "!"); }
int ztestrp(ctc_state& st, char ch) { return char_test(st, ch, ")]"); }
int ztestlp(ctc_state& st, char ch) { return char_test(st, ch, "(["); }
int ztestlb(ctc_state& st, char ch) { return char_test(st, ch, "["); }
int ztestrb(ctc_state& st, char ch) { return char_test(st, ch, "]"); }
int ztestdp(ctc_state& st, char ch) { return char_test(st, ch, "."); }
int ztestgt(ctc_state& st, char ch) { return char_test(st, ch, ">"); }
int ztestlt(ctc_state& st, char ch) { return char_test(st, ch, "<"); }
int ztest30c(ctc_state& st, char ch) { return char_test(st, ch, ":)]|+-, \t;\n"); }
int ztest30(ctc_state& st, char ch) { return char_test(st, ch, ")]+-, \t;\n"); }
int ztest30b(ctc_state& st, char ch) { return char_test(st, ch, ", \t;\n"); }
int ztest30a(ctc_state& st, char ch) { return char_test(st, ch, " \t;\n"); }

int sep_chk(char ch) {
  // A switch, not a search of the list: the parser asks at every character of a name.
  switch (ch) {
    case ' ': case '\t': case '\n': case ';': case ',': case '{': case '}': case '/':
    case '[': case '(': case ')': case '=': case ':': case '*':
      return 1;
    default:
      return 0;
  }
}

int ctc_operchk(ctc_state& st) {
  const char* c = *st.cursor;
  st.match = 0;
  st.operbuf2.fill(' ');
  if (c == nullptr || st.table == nullptr) return 0;
  st.operbuf2[0] = c[0];
  if (c[0] == '*' && c[1] == '*') {
    st.operbuf2[1] = '*';
    st.exponent = 1;
  }
  for (std::size_t r = 0; r < st.table_end; ++r) {
    const auto& text = st.table[r].text;
    if (text[0] == st.operbuf2[0] && text[1] == st.operbuf2[1]) {
      st.oper_index = static_cast<int>(r);
      st.match = 1;
      break;
    }
  }
  if (st.match == 0) return 0;
  if (zasciichk(st, c[0]) == 0) return 0;
  return 1;
}

int mloperchk(ctc_state& st) {
  const char* c = *st.cursor;
  st.match = 0;
  st.operbuf2.fill(' ');
  if (c == nullptr) return 0;
  std::size_t len = 0;
  if (c[0] == '.') {
    // Closing point two, three or four places on; stop at the NUL.
    for (std::size_t i = 1; i <= 5 && c[i] != '\0'; ++i) {
      if (i >= 3 && c[i] == '.') {
        len = i + 1;
        break;
      }
    }
    if (len != 0) {
      st.operbuf2[0] = '.';
      for (std::size_t i = 1; i + 1 < len; ++i) st.operbuf2[i] = static_cast<char>(c[i] & ~0x20);
      st.operbuf2[len - 1] = '.';
    }
  } else if ((c[0] == '<' && c[1] == '<') || (c[0] == '>' && c[1] == '>')) {
    len = 2;
    st.operbuf2[0] = c[0];
    st.operbuf2[1] = c[1];
  }
  if (len == 0) return 0;
  *st.cursor = c + len;
  if (st.table == nullptr) return 0;
  for (std::size_t r = 0; r < st.table_end; ++r) {
    if (std::equal(st.table[r].text.begin(), st.table[r].text.end(), st.operbuf2.begin())) {
      st.oper_index = static_cast<int>(r);
      st.match = 1;
      return 1;
    }
  }
  return 0;
}

int ctc_perform_operation(ctc_state& st, std::uint32_t row) {
  if (st.table == nullptr || row > st.table_end) return 1;
  ctc_operation op = st.table[row].operation;
  if (op == nullptr) return 1;
  return op(st);
}

}  // namespace ctc
