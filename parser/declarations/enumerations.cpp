// Enumerations: the list of constants read into symbols that stand for their values, and the
// enumeration type taken as int.
#include "parser/declarations/enumerations.h"

#include <string>

#include "ctc_core/ctc_core.h"
#include "parser/declarations/data_definitions.h"
#include "parser/declarations/initializer_values.h"
#include "parser/declarations/keywords.h"
#include "parser/declarations/symbol_table.h"
#include "parser/frame/cursor_text.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace {

namespace ps = pass_support;

bool name_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// The identifier at the cursor (empty when none stands there), stepped over with its blanks.
std::string take_identifier(Parser& p) {
  const char*& c = p.cursor();
  std::string word;
  if (!name_start(*c)) return word;
  while (*c != '\0' && ctc::sep_chk(*c) == 0) word += *c++;
  p.skip_blanks();
  return word;
}

// One constant of the list: a symbol of its name at this level that stands for its value.
void define_constant(Parser& p, const std::string& word, std::int32_t value) {
  SymbolTable& t = p.sym;
  std::string name = std::string(1, prefix_c_name) + word;
  if (name.size() > symbol_name_size) name.resize(symbol_name_size);
  if (search_symbol(t, p.diag, name) && !t.found_symbol->is_goto_label() &&
      t.found_symbol->sy_scope_level == t.block_depth) {
    report(p.diag, msg::redefinition_of_symbol, {name});
    return;
  }
  clear_name_area(t);
  t.symbol_staging.set_name(name);
  t.new_symbol = nullptr;
  insert_symbol(t, p.diag);
  symbol_entry* e = t.new_symbol;
  if (e == nullptr) return;
  e->sy_enum_constant = true;
  e->sy_offset = value;
  e->sy_value_type = e->sy_base_type = ps::state().int_class;
  // Never reported as unused; a constant of a block leaves scope with the block.
  e->sy_qual_flags |= qual_flag::referenced;
  if (p.stmt.in_function_flag) {
    p.decl.local_list.push_back(e);
    ++p.decl.block_local_count;
  }
}

// The list after its '{', to the '}' (consumed). False after a message.
bool constant_list(Parser& p) {
  const char*& c = p.cursor();
  std::int32_t next = 0;
  for (;;) {
    if (p.skip_blanks() == '}') break;
    const std::string word = take_identifier(p);
    if (word.empty()) {
      report(p.diag, msg::syntax_error);
      return false;
    }
    std::int32_t value = next;
    if (*c == '=') {
      ++c;
      const std::string text = list_value_text(p);
      if (text.find_first_not_of(" \t\n") == std::string::npos) {
        report(p.diag, msg::syntax_error);
        return false;
      }
      value = static_cast<std::int32_t>(evaluate_text(p, text + " "));
    }
    define_constant(p, word, value);
    next = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + 1);
    if (p.skip_blanks() == ',') {
      ++c;
      continue;
    }
    if (*c != '}') {
      report(p.diag, msg::missing_right_brace);
      return false;
    }
    break;
  }
  ++c;
  // A section ends after each '}': the declarators are in the next one.
  if (*c == '\0' && !p.io.end_of_input_flag) {
    flush_records(p.io, p.diag);
    read_section(p.io, p.diag);
  }
  return !p.io.system_error_flag;
}

}  // namespace

bool enum_word_at(const char* c) { return text_starts_with(c, "enum") && ctc::sep_chk(c[4]) == 1; }

void skip_enumeration_tag(Parser& p) { take_identifier(p); }

void declare_enumeration(Parser& p) {
  take_identifier(p);
  if (p.skip_blanks() == '{') {
    ++p.cursor();
    if (!constant_list(p)) {
      skip_initializer(p);
      clear_specifiers(p);
      return;
    }
  }
  if (p.skip_blanks() == ';') {
    // Only the constants (and the tag) are declared.
    ++p.cursor();
    clear_specifiers(p);
    return;
  }
  declare_int_objects(p);
}

}  // namespace vccpa
