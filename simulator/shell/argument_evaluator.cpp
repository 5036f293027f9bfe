// The command-argument evaluator stc: scans operands and operators and drives the evaluator core over opertbl.
#include "simulator/shell/argument_evaluator.h"

#include <string>

#include "simulator/machine/errors.h"
#include "simulator/machine/machine.h"

namespace vshell {

namespace {

using ctc::ctc_state;
using ctc::ctc_step;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool is_quote(char c) { return c == '\'' || c == '"'; }
bool starts_operand(char c) { return is_digit(c) || is_letter(c) || c == '_' || c == '$' || is_quote(c); }
// Characters that end an argument where an operand or an operator could stand.
bool ends_argument(char c) { return c == '\0' || c == ']' || c == '\n' || c == ',' || c == ';'; }

int hex_digit(char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// An operator found at the cursor: its row and its length in characters.
struct found_operator {
  std::uint32_t row = 0;
  std::size_t length = 0;
};

// The operator at p (the one-character lookup, "**" included, then the word lookup), or
// length 0. The cursor is left where it was.
found_operator operator_at(ctc_state& st, const char* p) {
  const char* saved = st.src_ptr;
  st.src_ptr = p;
  st.exponent = 0;
  found_operator found;
  if (ctc::ctc_operchk(st) == 1) {
    found = {static_cast<std::uint32_t>(st.oper_index), st.exponent ? 2u : 1u};
  } else if (ctc::mloperchk(st) == 1) {
    found = {static_cast<std::uint32_t>(st.oper_index), static_cast<std::size_t>(st.src_ptr - p)};
  }
  st.src_ptr = saved;
  st.exponent = 0;
  return found;
}

// The row an operator stands for where an operand is expected, or -1 when it cannot be unary.
int unary_row(const ctc_state& st, std::uint32_t row) {
  switch (row) {
    case 1: return ctc::row::unary_plus;
    case 2: return ctc::row::unary_minus;
    case 22: return ctc::row::high_byte;  // '>' of ">>": no effect
    case 23: return ctc::row::low_byte;   // '<' of "<<": no effect
    case ctc::row::logical_not: return ctc::row::logical_not;
    default: break;
  }
  const std::int32_t number = st.table[row].operation_number;
  if (number == 8 || number == 20 || number == 21) return static_cast<int>(row);
  return -1;
}

class evaluation {
 public:
  evaluation(argument_evaluator& ev, int flags) : ev_(ev), st_(ev.core), flags_(flags) {}

  int run(const char* start) {
    shown_before_ = ev_.m.latch.shown_count;
    ctc::ctc_start(st_);
    st_.src_ptr = start;
    st_.operfield = start;
    bool expect_operand = true;
    for (;;) {
      st_.operfield = st_.src_ptr;
      while (is_space(*st_.src_ptr)) ++st_.src_ptr;
      const char* p = st_.src_ptr;
      if (ends_argument(*p)) break;
      if (std::string_view(p).starts_with("sizeof") && ctc::sep_chk(p[6])) {
        st_.src_ptr += 6;
        if (!step(ctc::ctc_prefix(st_, ctc::row::size_of))) return 1;
        continue;
      }
      const found_operator op = starts_operand(*p) ? found_operator{} : operator_at(st_, p);
      if (op.length == 0) {
        if (operand() != 0) return 1;
        expect_operand = false;
        continue;
      }
      if (op.row == ctc::row::right_paren) {
        if (st_.leftparen == 0) break;  // not ours: left for the caller
        st_.src_ptr += op.length;
        if (!step(ctc::ctc_close_paren(st_))) return 1;
        expect_operand = false;
        continue;
      }
      st_.src_ptr += op.length;
      if (op.row == ctc::row::left_paren) {
        if (!step(ctc::ctc_open_paren(st_, op.row))) return 1;
      } else if (expect_operand) {
        const int row = unary_row(st_, op.row);
        if (row < 0) return syntax_error();
        if (!step(ctc::ctc_prefix(st_, static_cast<std::uint32_t>(row)))) return 1;
      } else {
        if (!step(ctc::ctc_binary(st_, op.row))) return 1;
      }
      expect_operand = true;
    }
    if (!step(ctc::ctc_finish(st_))) return 1;
    ev_.stc_result = ctc::low32(ctc::ctc_store_value(st_));
    ev_.stc_character_count = static_cast<std::int32_t>(st_.src_ptr - start);
    return 0;
  }

 private:
  int syntax_error() {
    error5003(ev_.m);
    return 1;
  }

  // True when the core's step went on; otherwise its message has been shown.
  bool step(ctc_step s) {
    if (s == ctc_step::done) return true;
    // An operation that gave up reported through a hook; anything else is malformed text.
    if (s != ctc_step::abort || ev_.m.latch.shown_count == shown_before_) syntax_error();
    return false;
  }

  bool add(char c) {
    if (ctc::ctc_operbuf_add(st_, c) == 0) return true;
    syntax_error();
    return false;
  }

  // Scans the operand at the cursor into operbuf, converts it and pushes it.
  int operand() {
    ctc::ctc_operbuf_clear(st_);
    const char* p = st_.src_ptr;
    if (is_quote(*p)) {
      const char quote = *p;
      if (!add(*p++)) return 1;
      bool escaped = false;
      for (;;) {
        const char c = *p;
        if (c == '\0' || c == '\n') return syntax_error();
        if (!add(c)) return 1;
        ++p;
        if (c == quote && !escaped) break;
        escaped = c == '\\' && !escaped;
      }
    } else {
      for (;; ++p) {
        const char c = *p;
        if (is_digit(c) || is_letter(c)) {
          if (!add(c)) return 1;
          continue;
        }
        if (ends_argument(c) || is_space(c)) break;
        if (operator_at(st_, p).length != 0) break;
        if (!add(c)) return 1;
      }
    }
    ctc::ctc_operbuf_end(st_);
    st_.src_ptr = p;
    if (convert() != 0) return 1;
    return step(ctc::ctc_operand(st_)) ? 0 : 1;
  }

  std::string_view token() const {
    std::size_t n = st_.operbuf_len;
    if (n > 0 && st_.operbuf[n - 1] == ' ') --n;
    return {st_.operbuf.data(), n};
  }

  void put_value(std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) {
      const auto b = static_cast<std::uint8_t>(v >> (8 * i));
      st_.store[i] = b;
      st_.store[ctc::size_field + i] = b;
    }
  }

  // The operand in operbuf into store: a symbol's value or a number.
  int convert() {
    ctc::ctc_clear_store(st_);
    const std::string_view text = token();
    if (!is_digit(text[0]) && !is_quote(text[0])) {
      const symbol_record* sym = find_symbol(ev_.symbols, text);
      if (sym == nullptr) sym = find_file_static(ev_.symbols, text);
      if (sym != nullptr) {
        // Pushed like a number, so sizeof treats a symbol and a number alike.
        put_value(sym->sym_value);
        return 0;
      }
      if (!(flags_ & stc_flags::hexadecimal)) {
        error5015(ev_.m, text);
        return 1;
      }
    }
    return decim(text);
  }

  int decim(std::string_view text) {
    if (is_quote(text[0])) {
      st_.dataptr = 0;
      if (ctc::ascii(st_) != 0) return 1;
      const std::uint32_t v = ctc::low32(ctc::ctc_store_value(st_));
      put_value(v);
      return 0;
    }
    std::uint32_t v = 0;
    bool ok;
    if (text.starts_with("0x") || text.starts_with("0X")) {
      ok = hex(text.substr(2), v);
    } else if (flags_ & stc_flags::decimal) {
      ok = decimal(text, v);
    } else if (flags_ & stc_flags::hexadecimal) {
      ok = hex(text, v);
    } else {
      ok = decimal(text, v);
    }
    if (!ok) {
      error5015(ev_.m, text);
      return 1;
    }
    put_value(v);
    return 0;
  }

  // Hex digits up to the end or an 'H' suffix (what follows the suffix is ignored).
  static bool hex(std::string_view digits, std::uint32_t& v) {
    std::size_t count = 0;
    for (char c : digits) {
      if (c == 'h' || c == 'H') break;
      const int d = hex_digit(c);
      if (d < 0) return false;
      v = v * 16 + static_cast<std::uint32_t>(d);
      ++count;
    }
    return count != 0;
  }

  // Decimal digits up to the end or an 'L' suffix; digits behind a '.' add nothing.
  static bool decimal(std::string_view digits, std::uint32_t& v) {
    std::size_t count = 0;
    bool fraction = false;
    for (char c : digits) {
      if (c == 'l' || c == 'L') break;
      if (c == '.') {
        fraction = true;
        continue;
      }
      if (!is_digit(c)) return false;
      if (!fraction) v = v * 10 + static_cast<std::uint32_t>(c - '0');
      ++count;
    }
    return count != 0;
  }

  argument_evaluator& ev_;
  ctc_state& st_;
  int flags_;
  std::uint32_t shown_before_ = 0;
};

void report_division(void* context) { error5021(*static_cast<vsim::machine*>(context)); }
void report_octal(void* context, const char* token) { error5015(*static_cast<vsim::machine*>(context), token); }
void report_designator(void* context) { error5017(*static_cast<vsim::machine*>(context)); }

void raise(vsim::machine& m, int number, std::string_view text) { vsim::error_with_text(m, number, text); }

}  // namespace

argument_evaluator::argument_evaluator(vsim::machine& machine, const symbol_tables& tables)
    : m(machine), symbols(tables) {
  ctc::ctc_set_table(core, ctc::opertbl.data());
  ctc::ctc_set_hooks(core, {.context = &m,
                            .division_by_zero = report_division,
                            .bad_octal = report_octal,
                            .bad_designator = report_designator});
}

int stc(argument_evaluator& ev, std::string_view text, int flags) {
  // The core scans a NUL-terminated text; the argument ends at its first NUL anyway.
  const std::string argument(text.substr(0, text.find('\0')));
  evaluation e(ev, flags);
  return e.run(argument.c_str());
}

void error5003(vsim::machine& m) { raise(m, stc_error::syntax, "Syntax Error"); }

void error5015(vsim::machine& m, std::string_view text) {
  raise(m, stc_error::undefined_symbol, "Undefined Symbol ->" + std::string(text));
}

void error5017(vsim::machine& m) { raise(m, stc_error::ascii_designator, "Illegal Ascii Designator"); }

void error5021(vsim::machine& m) { raise(m, stc_error::division_by_zero, "Attempted Division By 0"); }

}  // namespace vshell
