// Element records of static initializers. A value becomes an assembler expression text (the
// assembler computes it): names get their '_', C operators the assembler's dotted words, hex and
// octal numbers their suffixes, members and indexes a byte offset. Strings fill char arrays or
// are pooled under generated labels for the pointers that point at them.
#include "parser/declarations/initializer_values.h"

#include <cctype>
#include <cstdio>

#include "parser/declarations/data_definitions.h"
#include "parser/declarations/entry_levels.h"
#include "parser/declarations/initializer_expression.h"
#include "parser/declarations/keywords.h"
#include "parser/declarations/storage_records.h"
#include "parser/expressions/char_constant.h"
#include "parser/expressions/constant_expression.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace {

using namespace storage;

// Positions of one value text: a longer string continues in a record with an empty label, so
// that no assembler line grows past its limit.
constexpr std::size_t string_record_positions = 200;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

void skip_white(Parser& p) { p.skip_blanks(); }

// The record word of an element value (banked, const, user section, or plain).
void element_word(Parser& p, const Placement& k, bool banked, std::uint8_t t) {
  if (banked && k.C) storage_word(p, define_banked_const_storage, t);
  else if (banked && k.user) user_storage_word(p, banked_user_define, k, t);
  else if (banked) storage_word(p, define_banked_init_storage, t);
  else if (k.C) storage_word(p, define_const_storage, t);
  else if (k.user) user_storage_word(p, user_define, k, t);
  else storage_word(p, define_init_storage, t);
}

// A record word remembered so that continuation records repeat it.
struct record_word {
  bool user = false;
  std::uint8_t code = 0;
  std::uint8_t t = 0;
};

void put_word(Parser& p, const Placement& k, const record_word& w) {
  if (w.user) user_storage_word(p, w.code, k, w.t);
  else storage_word(p, w.code, w.t);
}

// Records of a string value: the first with `label`, the continuations with an empty one.
void string_records(Parser& p, const Placement& k, const record_word& w, const std::string& label,
                    const std::vector<std::string>& texts) {
  bool first = true;
  for (const std::string& text : texts) {
    put_word(p, k, w);
    storage_label(p, first ? label : std::string());
    emit_text(p.io, text);
    first = false;
  }
}

std::string object_name(const Parser& p) {
  return p.init.object != nullptr ? std::string(p.init.object->name()) : std::string();
}

// The label of the next record under the label rule, as text.
std::string take_label(Parser& p) {
  InitState& s = p.init;
  if (s.object_label_written) return {};
  s.object_label_written = true;
  s.label_pending_flag = false;
  return object_name(p);
}

// One string literal at the cursor (its opening '"') read into value pieces: quoted runs and the
// texts of escape sequences. `elements`: characters stored, one per character or escape.
bool read_literal(Parser& p, std::vector<std::string>& pieces, std::uint32_t& elements) {
  const char*& c = p.cursor();
  ++c;
  std::string run;
  bool run_open = true;  // the literal's text opens with a quote, even before an escape
  for (;;) {
    if (*c == '"') {
      ++c;
      break;
    }
    if (*c == '\n' || *c == '\0') {
      report(p.diag, msg::ascii_string_syntax);
      return false;
    }
    if (*c == '\\') {
      const std::string text = escape_text(p, c);
      if (text.empty()) continue;  // a continued line: no character
      if (run_open) pieces.push_back("\"" + run + "\"");
      run.clear();
      run_open = false;
      pieces.push_back(text);
      ++elements;
      continue;
    }
    run += *c++;
    run_open = true;
    ++elements;
  }
  if (run_open) pieces.push_back("\"" + run + "\"");
  return true;
}

// Adjacent literals (only blanks and line ends between them) read into one list of pieces.
bool read_literals(Parser& p, std::vector<std::vector<std::string>>& literals, std::uint32_t& elements) {
  for (;;) {
    literals.emplace_back();
    if (!read_literal(p, literals.back(), elements)) return false;
    const char* c = p.cursor();
    const int line = p.diag.line_number;
    skip_white(p);
    if (*p.cursor() != '"') {
      p.cursor() = c;
      p.diag.line_number = line;
      return true;
    }
  }
}

// The block that fills what a string leaves of its row.
void string_fill(Parser& p, const Placement& k, std::uint32_t count) {
  const bool banked = k.B || k.K || (k.D && !k.I);
  if (banked) {
    if (k.C) storage_word(p, banked_const_block, 1);
    else if (k.user) user_storage_word(p, banked_user_block, k, 1);
    else storage_word(p, banked_init_block, 1);
  } else if (k.C) {
    storage_word(p, const_block, 1);
  } else if (k.user) {
    user_storage_word(p, user_block, k, 1);
  } else {
    storage_word(p, init_block, 1);
  }
  storage_label(p, take_label(p));
  count_group(p, count);
  emit_word(p.io, no_operation);
}

// The record word of a pooled or queued string (type 1).
record_word string_word(const Placement& k) {
  const bool banked = k.banked_element();
  // A string is never internal data: under -i it stays plain data with the constants. Nor is it
  // an object of a page-zero section: it lies where the strings of other objects do.
  const bool in_section = k.user && !k.user_page_zero;
  if (k.C || (k.I && !in_section && !banked)) return {false, banked ? define_banked_const_storage : define_const_storage, 1};
  if (in_section) return {true, banked ? banked_user_define : user_define, 1};
  return {false, banked ? define_banked_init_storage : define_init_storage, 1};
}

std::string numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }


// A function-pointer value: a number, or the name of a function. A cast before it is stepped
// over: the element's own kind decides how the value is stored.
bool function_value(Parser& p, const element_kind& ek, std::string& out) {
  const char*& c = p.cursor();
  while (skip_value_cast(p)) {
  }
  if (is_digit(*c)) return number_text(p, out);
  if (*c == '&') {
    ++c;
    skip_white(p);
  }
  std::string name(1, prefix_c_name);
  while (*c != '\0' && *c != ';' && *c != ',' && *c != ' ' && *c != '\t' && *c != '\n' && *c != '{' && *c != '}') {
    if (name.size() < symbol_name_size) name += *c;
    ++c;
  }
  std::string probe = name;
  if (!lookup_symbol(p.sym, p.diag, probe)) {
    report(p.diag, msg::undefined_symbol, {name});
    return false;
  }
  symbol_entry& f = *p.sym.found_symbol;
  if ((f.sy_kind & kind::function) == 0 || (f.sy_kind & kind::function_pointer) != 0) {
    report(p.diag, msg::initializer_not_function);
    return false;
  }
  // A banked function is its bank entry's three bytes, which a two-byte element cannot hold;
  // and the pointer a call through the element returns must have the size the function returns.
  const bool banked_function = (f.sy_place_flags & place_flag::banked) != 0;
  if (convert_pointer(banked_function ? pointer_kind_id::banked_code : pointer_kind_id::code,
                      banked_function ? address_place::bank : address_place::common,
                      ek.t == banked_pointer_type ? pointer_kind_id::banked_code : pointer_kind_id::code,
                      pointer_use::initializer, function_result_levels(p, f), ek.below) == conversion_outcome::refused) {
    report(p.diag, msg::banked_data_mismatch);
    return false;
  }
  f.sy_qual_flags |= qual_flag::referenced;
  out += probe;
  return true;
}

// An address given to a pointer of kind `to` meets it through the one conversion: the address
// of an object in a bank holds its bank byte, which a two-byte pointer cannot keep. False after
// the message.
bool address_fits(Parser& p, const initializer_value& v, pointer_kind_id to, const levels_below& to_below = {}) {
  if (v.kind != initializer_value::form::address) return true;
  // A function in banked code is its bank entry's three bytes, which a two-byte data pointer
  // cannot hold; any other function's address is a two-byte code address.
  const bool in_bank = v.place == address_place::bank;
  const pointer_kind_id from = v.code ? (in_bank ? pointer_kind_id::banked_code : pointer_kind_id::code)
                               : in_bank ? pointer_kind_id::banked_data
                                         : pointer_kind_id::data;
  if (convert_pointer(from, v.place, to, pointer_use::initializer, v.below, to_below) != conversion_outcome::refused) {
    return true;
  }
  report(p.diag, msg::banked_data_mismatch);
  return false;
}

// An element's value: a constant as the assembler text of its expression, an address as its
// label and byte offset. A pointer element's address meets its kind.
bool element_value_text(Parser& p, const element_kind& ek, std::string& out) {
  const std::uint8_t t = ek.t;
  initializer_value v;
  if (!translate_initializer(p, v)) return false;
  if (ek.pointer && !ek.function_pointer &&
      !address_fits(p, v, t == banked_pointer_type ? pointer_kind_id::banked_data : pointer_kind_id::data, ek.below)) {
    return false;
  }
  if (ek.pointer && !ek.function_pointer && rows_differ(v.rows, ek.rows)) {
    report(p.diag, msg::assignment_different_sizes);
    return false;
  }
  const bool fits = v.kind != initializer_value::form::constant || fitted_to_element(v.value, t) == v.value;
  out += fits ? v.text : std::to_string(fitted_to_element(v.value, t));
  return true;
}

}  // namespace

bool skip_value_cast(Parser& p) {
  const char*& c = p.cursor();
  if (*c != '(') return false;
  const char* here = c;
  const int line = p.diag.line_number;
  ++c;
  p.skip_blanks();
  p.kw.keyword_probe = true;
  const bool type = match_keyword(p) == 1;
  p.kw.keyword_probe = false;
  if (!type) {
    c = here;
    p.diag.line_number = line;
    return false;
  }
  int depth = 1;
  while (*c != '\0' && *c != ';' && depth > 0) {
    if (*c == '(') ++depth;
    if (*c == ')') --depth;
    if (*c == '\n') ++p.diag.line_number;
    ++c;
  }
  if (depth != 0) {
    c = here;
    p.diag.line_number = line;
    return false;
  }
  p.skip_blanks();
  return true;
}

std::int64_t fitted_to_element(std::int64_t value, std::uint8_t t) {
  if (t == 1 && (value < -128 || value > 255)) return static_cast<std::int8_t>(static_cast<std::uint8_t>(value & 0xFF));
  if (t == 2 && (value < -32768 || value > 65535)) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
  }
  return value;
}

bool address_value_text(Parser& p, std::string& out, pointer_kind_id to, const levels_below& to_below,
                        std::span<const std::uint32_t> to_rows) {
  const bool zero_first = *p.cursor() == '0';
  initializer_value v;
  if (!translate_initializer(p, v) || !address_fits(p, v, to, to_below)) return false;
  if (rows_differ(v.rows, to_rows)) {
    report(p.diag, msg::assignment_different_sizes);
    return false;
  }
  if (v.kind == initializer_value::form::constant) {
    // A constant written with a leading zero keeps one before its decimal value (0x10 gives 016).
    out += (zero_first ? "0" : "") + std::to_string(v.value);
  } else {
    out += v.text;
  }
  return true;
}

void begin_object(Parser& p, symbol_entry& object) {
  InitState& s = p.init;
  s.object = &object;
  s.object_label_written = false;
  s.label_pending_flag = true;
  s.brace_depth = 0;
  s.pad_total = 0;
  s.init_offset = 0;
  s.in_struct_initializer = false;
}

void end_object(Parser& p) {
  InitState& s = p.init;
  s.object = nullptr;
  s.object_label_written = false;
  s.label_pending_flag = false;
  s.brace_depth = 0;
  s.pad_total = 0;
  s.init_offset = 0;
  s.in_struct_initializer = false;
  s.pointer_string_queue.clear();
}

void object_label(Parser& p) { storage_label(p, take_label(p)); }

std::vector<std::string> render_string_pieces(const std::vector<std::string>& pieces, bool zero) {
  // Quoted runs longer than one record are cut into several runs first.
  std::vector<std::string> items;
  for (const std::string& piece : pieces) {
    if (piece.size() <= string_record_positions || piece.front() != '"') {
      items.push_back(piece);
      continue;
    }
    const std::string inner = piece.substr(1, piece.size() - 2);
    for (std::size_t at = 0; at < inner.size(); at += string_record_positions - 2) {
      items.push_back("\"" + inner.substr(at, string_record_positions - 2) + "\"");
    }
  }
  if (zero) items.emplace_back("0");
  std::vector<std::string> texts(1);
  for (const std::string& item : items) {
    std::string& text = texts.back();
    if (!text.empty() && text.size() + 1 + item.size() > string_record_positions) {
      texts.push_back(item);
      continue;
    }
    if (!text.empty()) text += ',';
    text += item;
  }
  return texts;
}

void skip_initializer(Parser& p) {
  const char*& c = p.cursor();
  char quote = 0;
  while (!p.io.system_error_flag) {
    if (*c == '\0') {
      if (p.io.end_of_input_flag) return;
      flush_records(p.io, p.diag);
      read_section(p.io, p.diag);
      if (*c == '\0') return;
      continue;
    }
    const char k = *c;
    if (quote != 0) {
      if (k == '\\' && c[1] != '\0') ++c;
      else if (k == quote || k == '\n') quote = 0;
    } else if (k == '"' || k == '\'') {
      quote = k;
    } else if (k == ';') {
      return;
    }
    if (k == '\n') ++p.diag.line_number;
    ++c;
  }
}

std::string list_value_text(Parser& p) {
  const char*& c = p.cursor();
  std::string text;
  int depth = 0;
  char quote = 0;
  for (; *c != '\0'; ++c) {
    const char k = *c;
    if (quote != 0) {
      if (k == '\\' && c[1] != '\0') {
        text += k;
        text += *++c;
        continue;
      }
      if (k == quote || k == '\n') quote = 0;
    } else if (k == '"' || k == '\'') {
      quote = k;
    } else if (k == '(' || k == '[') {
      ++depth;
    } else if ((k == ')' || k == ']') && depth > 0) {
      --depth;
    } else if (depth == 0 && (k == ',' || k == '}' || k == ';' || k == '{')) {
      break;
    }
    if (k == '\n') ++p.diag.line_number;
    text += k;
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n')) text.pop_back();
  return text;
}

bool close_initializer_brace(Parser& p) {
  ++p.cursor();
  --p.init.brace_depth;
  flush_records(p.io, p.diag);
  if (*p.cursor() == '\0' && !p.io.end_of_input_flag) read_section(p.io, p.diag);
  return !p.io.system_error_flag;
}

void value_element(Parser& p, const element_kind& ek, const std::string& value) {
  const Placement k = placement(p);
  const bool banked_data = k.B || k.K || (k.D && !k.I);
  // A function pointer member of a structure is stored with it (its own width by the code
  // rule): in banked data the structure keeps the bank entry its users read it through, in
  // plain data it gets none; a table of function pointers follows the code rule alone.
  const bool banked = ek.function_pointer && k.F ? (k.B || k.K || k.M) : banked_data;
  element_word(p, k, banked, ek.t);
  object_label(p);
  emit_text(p.io, value);
}

pointer_kind_id initialized_pointer_kind(const Placement& k) {
  return k.banked_data() || k.banked_pointer_in_place() || (k.user_bank && k.P && !k.F) ? pointer_kind_id::banked_data
                                                                                         : pointer_kind_id::data;
}

int element_initializer(Parser& p, const element_kind& ek) {
  const Placement k = placement(p);
  skip_white(p);
  const char*& c = p.cursor();
  if (*c == ',' || *c == '}' || *c == ';' || *c == '\0') {
    // An element with no value ("{1,,2}").
    report(p.diag, msg::syntax_error);
    skip_initializer(p);
    return -1;
  }
  const bool banked_data = k.B || k.K || (k.D && !k.I);
  std::string value;
  bool ok = true;
  if (*c == '\'') {
    // A character constant, and whatever expression follows it.
    element_word(p, k, banked_data, ek.t);
    object_label(p);
    ok = element_value_text(p, ek, value);
  } else {
    // As in value_element: a member goes with its structure.
    const bool banked = ek.function_pointer && k.F ? (k.B || k.K || k.M) : banked_data;
    element_word(p, k, banked, ek.t);
    object_label(p);
    if (k.I && ek.t == 1 && !k.C) value = ".low.";
    ok = ek.function_pointer ? function_value(p, ek, value) : element_value_text(p, ek, value);
  }
  emit_text(p.io, value);
  if (!ok) {
    skip_initializer(p);
    return -1;
  }
  skip_white(p);
  return 0;
}

int string_initializer(Parser& p, std::uint32_t room, std::uint32_t& written) {
  const Placement k = placement(p);
  std::vector<std::vector<std::string>> literals;
  std::uint32_t elements = 0;
  if (!read_literals(p, literals, elements)) {
    skip_initializer(p);
    return -1;
  }
  ++elements;  // the terminating zero
  // A row exactly as long as the characters (char s[3] = "abc";) holds them without the zero,
  // as C allows.
  const bool zero = room == 0 || elements <= room;
  if (!zero && elements == room + 1) --elements;
  written = elements;
  if (room != 0 && elements > room) {
    report(p.diag, msg::too_many_array_initializers);
    skip_initializer(p);
    return -1;
  }
  const bool banked = k.B || k.K || (k.D && !k.I);
  for (std::size_t i = 0; i < literals.size(); ++i) {
    record_word w{false, define_init_storage, 1};
    if (banked) {
      w = k.C ? record_word{false, define_banked_const_storage, 1}
          : k.user ? record_word{true, banked_user_define, 1}
                   : record_word{false, define_banked_init_storage, 1};
    } else if (k.C) {
      w = {false, define_const_storage, 1};
    } else if (k.user) {
      w = {true, user_define, 1};
    }
    const std::string label = take_label(p);
    string_records(p, k, w, label, render_string_pieces(literals[i], zero && i + 1 == literals.size()));
  }
  if (room > elements) string_fill(p, k, room - elements);
  flush_records(p.io, p.diag);
  skip_white(p);
  return 0;
}

int pooled_string_initializer(Parser& p) {
  const Placement k = placement(p);
  InitState& s = p.init;
  const char*& c = p.cursor();
  const std::string_view format = p.stmt.in_function_flag ? "?STP" : "___STP";
  const record_word w = string_word(k);
  int strings = 0;
  for (;;) {
    skip_white(p);
    if (*c == '{') {
      ++s.brace_depth;
      ++c;
      continue;
    }
    if (*c != '"') break;
    std::vector<std::vector<std::string>> literals;
    std::uint32_t elements = 0;
    if (!read_literals(p, literals, elements)) {
      skip_initializer(p);
      return -1;
    }
    const std::string label = numbered(format, s.string_pool_count + strings);
    for (std::size_t i = 0; i < literals.size(); ++i) {
      string_records(p, k, w, i == 0 ? label : std::string(),
                     render_string_pieces(literals[i], i + 1 == literals.size()));
    }
    ++strings;
    flush_records(p.io, p.diag);
    skip_white(p);
    while (*c == '}' && s.brace_depth > 0) {
      if (!close_initializer_brace(p)) return -1;
      skip_white(p);
    }
    if (*c == ',' && s.brace_depth > 0) {
      ++c;
      continue;
    }
    break;
  }
  // The pointer entries, each pointing at its string.
  const bool banked = (k.F && (k.B || k.K || k.M)) || k.B || k.K || (k.D && !k.I);
  for (int i = 0; i < strings; ++i) {
    const std::string target = numbered(format, s.string_pool_count + i);
    std::string value = target;
    if (k.C) {
      storage_word(p, k.banked_element() ? define_banked_const_storage : define_const_storage,
                   k.banked_element() ? banked_pointer_type : k.data_pointer_type());
    } else if (k.user) {
      if (banked) user_storage_word(p, banked_user_define, k, banked_pointer_type);
      else user_storage_word(p, user_define, k, k.user_pointer_type());
    } else if (banked) {
      storage_word(p, define_banked_init_storage, banked_pointer_type);
    } else {
      // (Three bytes where the word behind the star names the pointer's kind only.)
      storage_word(p, define_init_storage, k.data_pointer_type());
    }
    object_label(p);
    emit_text(p.io, value);
    flush_records(p.io, p.diag);
  }
  s.string_pool_count += strings;
  return strings;
}

int pointer_string_element(Parser& p, std::uint8_t t) {
  const Placement k = placement(p);
  InitState& s = p.init;
  const bool banked = k.banked_element();
  if (k.user) user_storage_word(p, banked ? banked_user_define : user_define, k, t);
  else if (k.C) storage_word(p, banked ? define_banked_const_storage : define_const_storage, t);
  else storage_word(p, banked ? define_banked_init_storage : define_init_storage, t);
  object_label(p);
  std::vector<std::vector<std::string>> literals;
  std::uint32_t elements = 0;
  if (!read_literals(p, literals, elements)) {
    emit_text(p.io, "");
    skip_initializer(p);
    return -1;
  }
  pointer_string node;
  node.number = ++s.pointer_string_count;
  for (const auto& literal : literals) node.pieces.insert(node.pieces.end(), literal.begin(), literal.end());
  emit_text(p.io, numbered("?PTS", node.number));
  s.pointer_string_queue.push_back(std::move(node));
  flush_records(p.io, p.diag);
  s.label_pending_flag = false;
  skip_white(p);
  return 0;
}

bool lone_string_literal(const char* c) {
  const auto blanks = [&c] {
    while (*c == ' ' || *c == '\t' || *c == '\n' || *c == '\r') ++c;
  };
  if (*c != '"') return false;
  while (*c == '"') {
    for (++c; *c != '"' && *c != '\n' && *c != '\0'; ++c) {
      if (*c == '\\' && c[1] != '\0') ++c;
    }
    if (*c != '"') return true;  // unterminated: the string reader reports it
    ++c;
    blanks();
  }
  return *c == ',' || *c == ';' || *c == '}' || *c == '\0';
}

int queue_pointer_string(Parser& p, std::uint32_t& elements, bool keep) {
  std::vector<std::vector<std::string>> literals;
  elements = 0;
  if (!read_literals(p, literals, elements)) return -1;
  ++elements;  // the terminating zero
  if (!keep) return 0;
  InitState& s = p.init;
  pointer_string node;
  node.number = ++s.pointer_string_count;
  for (const auto& literal : literals) node.pieces.insert(node.pieces.end(), literal.begin(), literal.end());
  const int number = node.number;
  s.pointer_string_queue.push_back(std::move(node));
  return number;
}

int flush_pointer_strings(Parser& p) {
  InitState& s = p.init;
  if (s.pointer_string_queue.empty()) return -1;
  const Placement k = placement(p);
  const record_word w = string_word(k);
  while (!s.pointer_string_queue.empty()) {
    const pointer_string node = std::move(s.pointer_string_queue.front());
    s.pointer_string_queue.pop_front();
    string_records(p, k, w, numbered("?PTS", node.number), render_string_pieces(node.pieces, true));
    flush_records(p.io, p.diag);
  }
  return 0;
}


}  // namespace vccpa
