// The directive table and its eleven handlers: inline assembly, source file and line, macro
// expansion marks, .var names of locals and arguments, optimizer switch and section names.
#include "parser/statements/directives.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "formats/intermediate_record.h"
#include "parser/frame/parser.h"

namespace vccpa {

namespace {

using formats::CodeSet;

// Record codes written here.
constexpr std::uint8_t reset_optimizer_operation = 0xBA;
constexpr std::uint8_t pass_through = 0x51;
constexpr std::uint8_t optimize_on = 0xA9;
constexpr std::uint8_t optimize_off = 0xAA;
constexpr std::uint8_t c_start_line = 0x94;
constexpr std::uint8_t c_end_line = 0x95;
constexpr std::uint8_t user_section_name = 0x80;  // + N

// Step to the LF that ends the line (or the section's NUL), not over it.
void to_line_end(Parser& p) {
  const char*& c = p.cursor();
  while (*c != '\n' && *c != '\0') ++c;
}

// The rest of the line, up to (not including) the LF.
std::string rest_of_line(Parser& p) {
  const char* start = p.cursor();
  to_line_end(p);
  return std::string(start, p.cursor());
}

bool ends_word(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// A decimal number as "%ld" reads it (blanks, sign, digits), kept to 32 bits; false when no
// digit stands there (the cursor is then unchanged).
bool read_number(Parser& p, std::int32_t& value) {
  const char* c = p.cursor();
  while (*c == ' ' || *c == '\t') ++c;
  bool negative = false;
  if (*c == '+' || *c == '-') negative = *c++ == '-';
  if (*c < '0' || *c > '9') return false;
  std::uint32_t v = 0;
  while (*c >= '0' && *c <= '9') v = v * 10 + static_cast<std::uint32_t>(*c++ - '0');
  value = static_cast<std::int32_t>(negative ? 0u - v : v);
  p.cursor() = c;
  return true;
}

void directive_asm(Parser& p) {
  p.dir.asm_mode_flag = true;
  emit_record(p.io, CodeSet::primary, reset_optimizer_operation);
}

void directive_endasm(Parser& p) {
  p.dir.asm_mode_flag = false;
  emit_record(p.io, CodeSet::primary, reset_optimizer_operation);
}

// .filename and .endinc: the name of the source file; under -C the C file is opened.
void new_source_file(Parser& p, bool include_end) {
  p.diag.source_file_name = rest_of_line(p);
  if (!include_end) {
    if (*p.cursor() == '\n') ++p.cursor();
    p.diag.line_number = 1;
  }
  if (!p.opt.debug_lines_flag) return;
  if (!open_source(p.dir.tracker, p.diag.source_file_name)) {
    stop_pass(p.io, p.diag, "Parser : Can't Find Input File : " + p.diag.source_file_name + "\n");
    return;
  }
  emit_record(p.io, CodeSet::primary, pass_through);
  emit_text(p.io, "\t\t.filename\t" + p.diag.source_file_name + "\n");
}

void directive_filename(Parser& p) { new_source_file(p, false); }
void directive_endinc(Parser& p) { new_source_file(p, true); }

void directive_line(Parser& p) {
  std::int32_t n = 0;
  if (read_number(p, n)) p.diag.line_number = n;
  to_line_end(p);
  p.skip_blanks();
  --p.diag.line_number;
}

// .macstart and .macend: two numbers separated by a comma, written as a debug line.
void macro_mark(Parser& p, bool start) {
  std::int32_t first = 0;
  std::int32_t second = 0;
  read_number(p, first);
  const char*& c = p.cursor();
  while (*c != ',' && *c != '\n' && *c != '\0') ++c;
  if (*c == ',') {
    ++c;
    read_number(p, second);
  }
  char text[64];
  const auto a = static_cast<std::uint32_t>(first);
  const auto b = static_cast<std::uint32_t>(second);
  if (start) std::snprintf(text, sizeof text, "\t\t.c_start  0%" PRIx32 "h,%" PRIu32 "\n", a, b);
  else std::snprintf(text, sizeof text, "\t\t.c_end\t0%" PRIx32 "h,%" PRIu32 "\n", a, b);
  emit_record(p.io, CodeSet::third, start ? c_start_line : c_end_line);
  emit_text(p.io, text);
  to_line_end(p);
  p.skip_blanks();
  --p.diag.line_number;
}

void directive_macstart(Parser& p) {
  macro_mark(p, true);
  p.dir.macro_line_flag = true;
}

void directive_macend(Parser& p) {
  p.dir.macro_line_flag = false;
  macro_mark(p, false);
}

// .local and .arg: one pass_through ".var" line per name of the list.
void var_names(Parser& p, bool arguments) {
  for (;;) {
    clear_name_area(p.sym);
    std::string name(1, prefix_c_name);
    const char*& c = p.cursor();
    while (*c != '\0' && ctc::sep_chk(*c) == 0) {
      if (name.size() < symbol_name_size) name += *c;
      ++c;
    }
    if (name.size() == 1) return;  // no (further) name on the line: nothing to write
    p.sym.symbol_staging.set_name(name);
    if (!lookup_symbol(p.sym, p.diag, name)) {
      report(p.diag, msg::undefined_symbol, {name});
      to_line_end(p);  // the rest of the list is ignored
      return;
    }
    symbol_entry& e = *p.sym.found_symbol;
    if (arguments ? (e.sy_struct_flags & struct_flag::argument) == 0 : (e.sy_kind & kind::frame_local) == 0) {
      report(p.diag, arguments ? msg::not_an_argument : msg::not_a_local, {name});
      to_line_end(p);
      return;
    }
    e.sy_qual_flags |= qual_flag::referenced;
    e.sy_link_flags |= link_flag::assigned;
    char text[128];
    const std::string shown(stored_name(name).substr(1));
    if (arguments) {
      // The arguments lie past the locals and the temporaries, as the code reaches them.
      std::snprintf(text, sizeof text, "%s:\t.var\t%" PRId32 "+?LSC%d+?TSC%d\n", shown.c_str(), e.sy_offset,
                    p.stmt.function_number, p.stmt.function_number);
    } else {
      std::snprintf(text, sizeof text, "%s:\t.var\t%+" PRId32 "+?LSC%d\n", shown.c_str(), e.sy_offset,
                    p.stmt.function_number);
    }
    emit_record(p.io, CodeSet::primary, pass_through);
    emit_text(p.io, text);
    const char*& k = p.cursor();
    while (*k == ' ' || *k == '\t') ++k;
    if (*k != ',') return;
    ++k;
    while (*k == ' ' || *k == '\t') ++k;
  }
}

void directive_local(Parser& p) { var_names(p, false); }
void directive_arg(Parser& p) { var_names(p, true); }

// ON or OFF in any case; true for on.
bool optimize_argument(Parser& p) {
  const char*& c = p.cursor();
  const auto upper = [](char k) { return static_cast<char>(k >= 'a' && k <= 'z' ? k - 'a' + 'A' : k); };
  std::size_t len = 0;
  bool on = false;
  if (upper(c[0]) == 'O' && upper(c[1]) == 'N') {
    len = 2;
    on = true;
  }
  if (upper(c[0]) == 'O' && upper(c[1]) == 'F' && upper(c[2]) == 'F') len = 3;
  if (len == 0) return false;  // any other word stays in the input
  if (ends_word(c[len])) {
    c += len;
    p.skip_blanks();
    return on;
  }
  report(p.diag, msg::syntax_error);
  to_line_end(p);
  p.skip_blanks();
  return false;
}

void directive_optimize(Parser& p) {
  const bool on = optimize_argument(p);
  emit_record(p.io, CodeSet::second, on ? optimize_on : optimize_off);
}

bool letters_match(const char* c, std::string_view word) {
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char k = c[i] >= 'a' && c[i] <= 'z' ? static_cast<char>(c[i] - 'a' + 'A') : c[i];
    if (k != word[i]) return false;
  }
  return ctc::sep_chk(c[word.size()]) == 1 || c[word.size()] == '\0';
}

void directive_sname(Parser& p) {
  const char*& c = p.cursor();
  constexpr std::string_view prefix = "user_section_";
  if (std::strncmp(c, prefix.data(), prefix.size()) != 0 || c[prefix.size()] < '0' || c[prefix.size()] > '9') {
    report(p.diag, msg::illegal_section_name);
    to_line_end(p);
    return;
  }
  c += prefix.size();
  unsigned n = 0;
  while (*c >= '0' && *c <= '9') {
    if (n <= user_sections) n = n * 10 + static_cast<unsigned>(*c - '0');
    ++c;
  }
  if (n >= user_sections) {
    report(p.diag, msg::illegal_section_name);
    to_line_end(p);
    return;
  }
  emit_record(p.io, CodeSet::third, static_cast<std::uint8_t>(user_section_name + n));
  while (*c == ' ' || *c == '\t') ++c;
  std::string name;
  while (*c != '\0' && *c != '\t' && *c != '\n' && *c != ' ' && *c != ',') {
    if (name.size() < symbol_name_size) name += *c;
    ++c;
  }
  emit_text(p.io, name);
  if (*c != ',') {
    emit_byte(p.io, 0);
    return;
  }
  ++c;
  while (*c == ' ' || *c == '\t') ++c;
  if (letters_match(c, "PAGE0")) {
    emit_byte(p.io, 1);
    p.dir.user_section_attrs[n] |= 1;
    c += 5;
  } else if (letters_match(c, "BANK")) {
    emit_byte(p.io, 2);
    p.dir.user_section_attrs[n] |= 2;
    c += 4;
  } else {
    report(p.diag, msg::unknown_section_modifier);
    to_line_end(p);
  }
}

constexpr directive_row end_row{"", nullptr};

}  // namespace

const std::array<directive_row, directive_rows> directive_table{{
    {"arg", directive_arg}, {"asm", directive_asm}, end_row,
    {"endasm", directive_endasm}, {"endinc", directive_endinc}, end_row,
    {"filename", directive_filename}, end_row,
    {"line", directive_line}, {"local", directive_local}, end_row,
    {"macstart", directive_macstart}, {"macend", directive_macend}, end_row,
    {"optimize", directive_optimize}, end_row,
    {"sname", directive_sname}, end_row,
}};

namespace {
constexpr std::array<int, 26> build_index() {
  std::array<int, 26> index{};
  index.fill(-1);
  for (std::size_t i = 0; i < directive_rows; ++i) {
    const std::string_view name = directive_table[i].name;
    if (name.empty()) continue;
    auto& slot = index[static_cast<std::size_t>(name[0] - 'a')];
    if (slot < 0) slot = static_cast<int>(i);
  }
  return index;
}
}  // namespace

const std::array<int, 26> directive_index = build_index();

int lookup_directive(Parser& p) {
  const char* c = p.cursor();
  const char letter = static_cast<char>(*c | 0x20);
  if (letter < 'a' || letter > 'z') return 0;
  const int first = directive_index[static_cast<std::size_t>(letter - 'a')];
  if (first < 0) return 0;
  for (std::size_t i = static_cast<std::size_t>(first); i < directive_rows; ++i) {
    const directive_row& row = directive_table[i];
    if (row.name.empty()) return 0;
    std::size_t k = 0;
    while (k < row.name.size() && c[k] == row.name[k]) ++k;
    if (k < row.name.size()) continue;
    const char after = c[k];
    if (!(after == ' ' || after == '\t' || after == '\n' || after == ';')) continue;
    // The operand is read from the directive's own line only: blanks and TABs are skipped, a
    // line end is left for the handler (a bare ".line" must not take the next line).
    const char* operand = c + k;
    while (*operand == ' ' || *operand == '\t') ++operand;
    p.cursor() = operand;
    row.handler(p);
    return 1;
  }
  return 0;
}

}  // namespace vccpa
