// Repeated file-level definitions of one object: which declaration writes its storage.
#include "parser/declarations/tentative_definitions.h"

#include "parser/frame/parser.h"

namespace vccpa {

namespace {

bool name_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool name_char(char c) { return name_start(c) || (c >= '0' && c <= '9'); }
bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Past a bracketed or parenthesised group that opens at i (nesting counted, quotes skipped).
std::size_t past_group(std::string_view t, std::size_t i) {
  const char open = t[i];
  const char close = open == '[' ? ']' : ')';
  int depth = 0;
  for (; i < t.size(); ++i) {
    if (t[i] == open) ++depth;
    else if (t[i] == close && --depth == 0) return i + 1;
    else if (t[i] == ';' || t[i] == '{' || t[i] == '}') return i;
  }
  return i;
}

std::string_view line_word(std::string_view t, std::size_t i) {
  std::size_t e = i + 1;
  while (e < t.size() && name_char(t[e])) ++e;
  return t.substr(i + 1, e - i - 1);
}

}  // namespace

FileNameSets file_names(std::string_view t) {
  FileNameSets sets;
  StoredNameSet& names = sets.initialized;
  int depth = 0;
  // Parentheses open (a parameter list declares no file-level object), whether the statement
  // is an extern declaration, and whether an initializer is being read.
  int parentheses = 0;
  bool extern_statement = false;
  bool in_initializer = false;
  bool line_start = true;
  bool assembly = false;
  std::size_t i = 0;
  while (i < t.size()) {
    const char c = t[i];
    if (line_start) {
      while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
      line_start = false;
      // Directive lines, and the assembly lines between .asm and .endasm, are no C text.
      const bool directive = i < t.size() && t[i] == '.';
      if (directive) {
        const std::string_view w = line_word(t, i);
        if (w == "asm") assembly = true;
        else if (w == "endasm") assembly = false;
      }
      if (directive || assembly) {
        while (i < t.size() && t[i] != '\n') ++i;
      }
      continue;
    }
    if (c == '\n') {
      line_start = true;
      ++i;
    } else if (c == '"' || c == '\'') {
      for (++i; i < t.size() && t[i] != c && t[i] != '\n'; ++i) {
        if (t[i] == '\\' && i + 1 < t.size()) ++i;
      }
      if (i < t.size() && t[i] == c) ++i;
    } else if (c == '{') {
      ++depth;
      ++i;
    } else if (c == '}') {
      if (depth > 0) --depth;
      if (depth == 0) parentheses = 0, extern_statement = in_initializer = false;
      ++i;
    } else if (name_start(c) && depth == 0) {
      const std::size_t start = i;
      while (i < t.size() && name_char(t[i])) ++i;
      if (t.substr(start, i - start) == "extern") extern_statement = true;
      std::size_t j = i;
      while (j < t.size() && (t[j] == ' ' || t[j] == '\t')) ++j;
      if (j < t.size() && t[j] == '[' && parentheses == 0 && !extern_statement && !in_initializer) {
        // A declarator whose first dimension is written.
        std::size_t k = j + 1;
        while (k < t.size() && blank(t[k])) ++k;
        if (k < t.size() && t[k] != ']') {
          std::string stored(1, prefix_c_name);
          stored += t.substr(start, i - start);
          if (stored.size() > symbol_name_size) stored.resize(symbol_name_size);
          sets.sized.insert(stored);
        }
      }
      j = i;
      // After a function pointer's name: its ')' and the parameter list.
      bool closed = false;
      for (;;) {
        while (j < t.size() && blank(t[j]) && t[j] != '\n') ++j;
        if (j < t.size() && t[j] == '\n') {
          // A declarator may go on on the next line.
          ++j;
          continue;
        }
        if (j < t.size() && (t[j] == '[' || (t[j] == '(' && closed))) {
          j = past_group(t, j);
        } else if (j < t.size() && t[j] == ')') {
          closed = true;
          ++j;
        } else {
          break;
        }
      }
      if (j < t.size() && t[j] == '=' && (j + 1 >= t.size() || t[j + 1] != '=')) {
        std::string stored(1, prefix_c_name);
        stored += t.substr(start, i - start);
        if (stored.size() > symbol_name_size) stored.resize(symbol_name_size);
        names.insert(stored);
      }
    } else if (name_char(c)) {
      // The rest of a number.
      while (i < t.size() && name_char(t[i])) ++i;
    } else {
      if (depth == 0) {
        if (c == '(') ++parentheses;
        else if (c == ')' && parentheses > 0) --parentheses;
        else if (c == '=' && parentheses == 0) in_initializer = true;
        else if (c == ',' && parentheses == 0) in_initializer = false;
        else if (c == ';') parentheses = 0, extern_statement = in_initializer = false;
      }
      ++i;
    }
  }
  return sets;
}

StoredNameSet initialized_file_names(std::string_view t) { return file_names(t).initialized; }

bool size_given_later(Parser& p, const symbol_entry& e) {
  TentativeState& s = p.decl.tentative;
  if (s.defined.contains(e.name())) return false;
  if (!s.sized) s.sized = file_names(p.io.input_text).sized;
  return s.sized->contains(e.name());
}

bool storage_written(const Parser& p, const symbol_entry& e) {
  return p.decl.tentative.defined.contains(e.name());
}

bool storage_given_elsewhere(Parser& p, const symbol_entry& e, bool initialized) {
  TentativeState& s = p.decl.tentative;
  const std::string_view name = e.name();
  if (s.defined.contains(name)) {
    // An initializer after the storage was written: a second initialized definition.
    if (initialized) report(p.diag, msg::multiple_defined_symbol, {std::string(name)});
    return true;
  }
  if (!initialized) {
    if (!s.initialized) s.initialized = initialized_file_names(p.io.input_text);
    if (s.initialized->contains(name)) return true;
  }
  s.defined.emplace(name);
  return false;
}

}  // namespace vccpa
