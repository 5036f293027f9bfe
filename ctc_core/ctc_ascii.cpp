// The operand token buffer and the character-constant reader `ascii`.
#include "ctc_core/ctc_core.h"

namespace ctc {
namespace {

// Report a bad octal escape with the token text (without its closing blank).
void report_bad_octal(ctc_state& st) {
  if (st.hooks.bad_octal == nullptr) return;
  std::size_t end = st.operbuf_len;
  if (end > 0 && st.operbuf[end - 1] == ' ') --end;
  const char saved = st.operbuf[end];
  st.operbuf[end] = '\0';
  st.hooks.bad_octal(st.hooks.context, st.operbuf.data());
  st.operbuf[end] = saved;
}

int report_bad_designator(ctc_state& st) {
  if (st.hooks.bad_designator != nullptr) st.hooks.bad_designator(st.hooks.context);
  return 1;
}

void put32(ctc_state& st, std::uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) st.store[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint8_t escape_value(const ctc_state& st, char c) {
  if (st.c_escapes && c == 'a') return 7;
  if (st.c_escapes && c == 'v') return 11;
  switch (c) {
    case '\'': return 39;
    case '\\': return 92;
    case 'b': return 8;
    case 'f': return 12;
    case 'n': return 10;
    case 'r': return 13;
    case 't': return 9;
    default: return static_cast<std::uint8_t>(c);
  }
}

}  // namespace

void ctc_operbuf_clear(ctc_state& st) {
  st.operbuf_len = 0;
  st.operbuf[0] = '\0';
  st.dataptr = 0;
}

int ctc_operbuf_add(ctc_state& st, char ch) {
  // Room must stay for the closing blank and NUL.
  if (st.operbuf_len + 3 > st.operbuf.size()) return 1;
  st.operbuf[st.operbuf_len++] = ch;
  st.operbuf[st.operbuf_len] = '\0';
  return 0;
}

void ctc_operbuf_end(ctc_state& st) {
  // ctc_operbuf_add always leaves room for these two.
  st.operbuf[st.operbuf_len++] = ' ';
  st.operbuf[st.operbuf_len] = '\0';
}

int ctc_set_operbuf(ctc_state& st, std::string_view token) {
  ctc_operbuf_clear(st);
  for (char c : token) {
    if (ctc_operbuf_add(st, c) != 0) {
      ctc_operbuf_clear(st);
      return 1;
    }
  }
  ctc_operbuf_end(st);
  return 0;
}

int ascii(ctc_state& st) {
  ctc_clear_store(st);
  // The token ends at its NUL; the blank just before the NUL closes it.
  std::size_t len = 0;
  while (len < st.operbuf.size() && st.operbuf[len] != '\0') ++len;
  if (len == st.operbuf.size()) return report_bad_designator(st);
  std::size_t close = (len > 0 && st.operbuf[len - 1] == ' ') ? len - 1 : len;
  std::size_t p = st.dataptr;
  if (p >= close) return report_bad_designator(st);
  const char* t = st.operbuf.data();
  const char quote = t[p];

  if (quote == '\'' && t[p + 1] == '\\') {
    const char e = t[p + 2];
    if (e >= '0' && e <= '7') {
      std::uint32_t v = 0;
      for (std::size_t i = p + 2; t[i] != '\''; ++i) {
        if (t[i] < '0' || t[i] > '7') {
          report_bad_octal(st);
          return 1;
        }
        v = v * 8 + static_cast<std::uint32_t>(t[i] - '0');
      }
      put32(st, v);
      return 0;
    }
    if (e == '\0') return report_bad_designator(st);
    st.store[0] = escape_value(st, e);
    return 0;
  }

  if (quote != '\'' && quote != '"') return report_bad_designator(st);
  // The character before the closing blank must be the matching quote, and not
  // the opening one.
  if (close < p + 2 || t[close - 1] != quote) return report_bad_designator(st);
  const std::size_t first = p + 1;
  const std::size_t count = close - 1 - first;
  if (count > max_ascii_chars) return report_bad_designator(st);
  // The last character goes to byte 0, each earlier one a byte higher.
  for (std::size_t i = 0; i < count; ++i) st.store[i] = static_cast<std::uint8_t>(t[close - 2 - i]);
  return 0;
}

}  // namespace ctc
