// Insertion, search and lookup of declared names in the hash chains and the member buffer.
#include "parser/declarations/symbol_table.h"

#include <algorithm>
#include <cstring>

#include "parser/declarations/generated_labels.h"

namespace vccpa {

std::string_view symbol_entry::name() const {
  const char* end = std::find(sy_name.begin(), sy_name.end(), '\0');
  return {sy_name.data(), static_cast<std::size_t>(end - sy_name.data())};
}

void symbol_entry::set_name(std::string_view stored) {
  sy_name.fill('\0');
  std::copy_n(stored.begin(), std::min(stored.size(), sy_name.size()), sy_name.begin());
}

std::string numbered_label(std::string_view name, std::uint32_t number) {
  std::string text(name);
  if (number == 0) return text;
  const std::string tail = std::string(1, prefix_static_local) + std::to_string(number);
  text.resize(std::min(text.size(), symbol_name_size - tail.size()));
  return text + tail;
}

std::string symbol_entry::label() const { return numbered_label(name(), sy_label_number); }

SymbolTable::SymbolTable() = default;

std::vector<symbol_entry>& member_buffer_of(SymbolTable& t) {
  if (t.member_buffer.empty()) {
    t.member_buffer.resize(member_buffer_entries + 1);
    t.member_buffer.front().sy_name[0] = member_list_end;
    t.member_buffer.back().sy_name[0] = member_buffer_end;
  }
  return t.member_buffer;
}

unsigned symbol_hash(std::string_view name) {
  constexpr std::size_t positions[] = {0, 1, 3, 5, 7, 9};
  const std::string_view text = name.substr(0, name.find('\0'));
  int sum = 0;
  for (std::size_t i : positions) {
    if (i < text.size()) sum += static_cast<std::int8_t>(text[i]);
  }
  return static_cast<unsigned>(sum) & (hash_chains - 1);
}

namespace {

// The part of a name lookups compare: up to its first NUL, at most symbol_name_size characters.
// (A plain loop: names are a few characters, too short for a library search to pay.)
std::string_view compared_part(std::string_view a) {
  const std::size_t n = std::min(a.size(), symbol_name_size);
  std::size_t i = 0;
  while (i < n && a[i] != '\0') ++i;
  return a.substr(0, i);
}

}  // namespace

bool names_match(std::string_view a, std::string_view b) { return compared_part(a) == compared_part(b); }

void clear_name_area(SymbolTable& t) { t.symbol_staging = symbol_entry{}; }

void insert_symbol(SymbolTable& t, Diagnostics& d) {
  const char first = t.symbol_staging.sy_name[0];
  const bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
  if (!(letter || first == '$' || first == '?' || first == '_')) {
    report(d, msg::illegal_label_first_character);
    return;
  }
  t.symbol_staging.sy_scope_level = static_cast<std::uint16_t>(t.block_depth + (t.param_decl_flag ? 1 : 0));
  symbol_entry& node = t.nodes.emplace_back(t.symbol_staging);
  t.symbol_hash[symbol_hash(node.name())].push_back(&node);
  t.by_name[std::string(compared_part(node.name()))].push_back(&node);
  if (first == prefix_static_local) ++t.static_local_names;
  t.new_symbol = &node;
}

symbol_entry* find_member(SymbolTable& t, symbol_entry* list, std::string_view name) {
  if (list == nullptr) return nullptr;
  const symbol_entry* end = t.member_buffer.data() + t.member_buffer.size();
  for (symbol_entry* e = list; e < end; ++e) {
    if (e->sy_name[0] == member_list_end || e->sy_name[0] == member_buffer_end) break;
    if (names_match(e->name(), name)) return e;
  }
  return nullptr;
}

namespace {

bool member_search(SymbolTable& t, Diagnostics& d, std::string_view name) {
  if (t.member_scope == nullptr) {
    report(d, msg::not_a_structure_member, {name});
    return false;
  }
  symbol_entry* e = find_member(t, t.member_scope, name);
  if (e == nullptr) return false;
  t.found_symbol = e;
  return true;
}

symbol_entry* newest_match(SymbolTable& t, std::string_view name, bool tag);

bool table_search(SymbolTable& t, std::string_view name, bool tag) {
  t.found_symbol = newest_match(t, name, tag);
  return t.found_symbol != nullptr;
}

// The newest match of the kind asked for (a structure tag, or any other name) is the result:
// search from the list's end. Goto labels have a name space of their own: a label is the
// result only when no object, function or other name matches, so that a label never hides an
// object of its name (a label named as an object is still found, for its message). A name that
// begins with the retired mark can only match retired entries, which are listed under their
// old names.
symbol_entry* newest_match(SymbolTable& t, std::string_view name, bool tag) {
  const bool retired_name = !name.empty() && name.front() == retired_mark;
  symbol_entry* label = nullptr;
  // Whether e is the result; a goto label is kept as the result of last resort.
  auto answers = [&](symbol_entry* e) {
    if ((e->sy_struct_flags & struct_flag::tag) != 0 && !retired_name) {
      if (!tag) return false;
    } else if (tag) {
      return false;
    }
    // A list of by_name holds only entries of the name; of those, the retired ones no longer match.
    if (retired_name ? !names_match(e->name(), name) : e->retired()) return false;
    if (!e->is_goto_label()) return true;
    if (label == nullptr) label = e;
    return false;
  };
  if (retired_name) {
    const auto& chain = t.symbol_hash[symbol_hash(name)];
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      if (answers(*it)) return *it;
    }
    return label;
  }
  const auto found = t.by_name.find(compared_part(name));
  if (found == t.by_name.end()) return nullptr;
  const NameEntries& list = found->second;
  for (auto it = list.later.rbegin(); it != list.later.rend(); ++it) {
    if (answers(*it)) return *it;
  }
  if (list.first != nullptr && answers(list.first)) return list.first;
  return label;
}

}  // namespace

namespace {

// A search found found_symbol: the member scope follows it.
void follow_found(SymbolTable& t) {
  const symbol_entry& e = *t.found_symbol;
  if ((e.sy_struct_flags & (struct_flag::tag | struct_flag::structure_typed)) != 0) {
    t.member_scope = e.sy_member_list;
  } else {
    if (!t.keep_member_scope) t.member_scope = nullptr;
    t.keep_member_scope = true;
  }
}

}  // namespace

bool search_symbol(SymbolTable& t, Diagnostics& d, std::string_view name) {
  t.found_symbol = nullptr;
  const bool in_members = t.member_lookup;
  const bool tag = t.tag_lookup;
  t.member_lookup = false;
  t.tag_lookup = false;
  const bool found = in_members ? member_search(t, d, name) : table_search(t, name, tag);
  if (!found) return false;
  follow_found(t);
  return true;
}

bool lookup_symbol(SymbolTable& t, Diagnostics& d, std::string& name) {
  const bool in_members = t.member_lookup;
  if (!in_members && !name.empty() && name[0] == prefix_c_name) {
    // A static local hides every declaration of its name in the blocks around it, as an
    // automatic one does: of the two forms, the one declared in the innermost block is taken.
    symbol_entry* s = nullptr;
    if (t.static_local_names != 0) {
      std::string local = name;
      local[0] = prefix_static_local;
      s = newest_match(t, local, t.tag_lookup);
    }
    symbol_entry* c = newest_match(t, name, t.tag_lookup);
    if (s != nullptr && (s->sy_qual_flags & qual_flag::string_literal) == 0 &&
        (c == nullptr || c->is_goto_label() || s->sy_scope_level >= c->sy_scope_level)) {
      name[0] = prefix_static_local;
      return search_symbol(t, d, name);
    }
    // The table search of the name itself, whose result c already is.
    t.found_symbol = c;
    t.tag_lookup = false;
    if (c != nullptr) {
      follow_found(t);
      return true;
    }
  } else if (search_symbol(t, d, name)) {
    return true;
  }
  if (in_members || name.empty()) return false;
  const char first = name[0];
  name[0] = prefix_static_local;
  if (search_symbol(t, d, name)) return true;
  name[0] = first;
  return false;
}

std::uint32_t claim_function_label(SymbolTable& t, std::string_view label) {
  // A C name shaped like a label the compiler writes (a static "ASC0", a goto label "BOF1")
  // always gets a number, so that the two never meet.
  if (t.function_label_names.insert(std::string(label)).second && !has_generated_label_shape(label)) return 0;
  return ++t.static_label_count;
}

void number_static_local(SymbolTable& t, symbol_entry& e) { e.sy_label_number = claim_function_label(t, e.name()); }

bool lookup_tag(SymbolTable& t, Diagnostics& d, std::string_view name) {
  t.member_lookup = false;
  t.tag_lookup = true;
  return search_symbol(t, d, name);
}

void retire_symbol(SymbolTable& t, symbol_entry& e) {
  if (e.retired()) return;
  // Out of its name's list, so that the lists of names every function declares again (its
  // locals) stay as short as the declarations in scope.
  if (const auto found = t.by_name.find(compared_part(e.name())); found != t.by_name.end()) found->second.remove(&e);
  e.sy_name[0] = retired_mark;
}

symbol_entry* newest_entry(SymbolTable& t, std::string_view name) { return newest_match(t, name, false); }

void hide_symbol(SymbolTable& t, symbol_entry& e) {
  if (const auto found = t.by_name.find(compared_part(e.name())); found != t.by_name.end()) found->second.remove(&e);
}

void NameEntries::remove(const symbol_entry* e) {
  if (const auto it = std::find(later.rbegin(), later.rend(), e); it != later.rend()) {
    later.erase(std::next(it).base());
  } else if (first == e) {
    if (later.empty()) {
      first = nullptr;
    } else {
      first = later.front();
      later.erase(later.begin());
    }
  }
}

}  // namespace vccpa
