// The symbol table: 32 hash chains of declared names, the member buffer, insertion and lookup.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "parser/declarations/symbol_entry.h"
#include "parser/frame/diagnostics.h"

namespace vccpa {

inline constexpr std::size_t hash_chains = 32;
// Entries the member buffer holds, counting the entries that end member lists.
inline constexpr std::size_t member_buffer_entries = 2000;

// The entries listed under one name, oldest first. Most names have one entry: it is kept in
// place, so that a name costs no list of its own.
struct NameEntries {
  symbol_entry* first = nullptr;
  std::vector<symbol_entry*> later;

  void push_back(symbol_entry* e) {
    if (first == nullptr) first = e;
    else later.push_back(e);
  }
  // Takes e out, keeping the order of the others.
  void remove(const symbol_entry* e);
};

struct SymbolTable {
  SymbolTable();
  SymbolTable(const SymbolTable&) = delete;
  SymbolTable& operator=(const SymbolTable&) = delete;

  std::deque<symbol_entry> nodes;  // every inserted entry; never freed, addresses stable
  // The chains in insertion order (the export order of the file depends on it).
  std::array<std::vector<symbol_entry*>, hash_chains> symbol_hash;
  // The same entries by the name they were entered with, each list in insertion order, so that a
  // lookup reads only the entries of its own name however long the chains grow. A retired entry
  // leaves its list (retire_symbol).
  std::unordered_map<std::string, NameEntries, stored_name_hash, std::equal_to<>> by_name;
  symbol_entry symbol_staging;  // the entry under construction
  // Entries ever entered under a static local's name ('?' first): while there are none, the
  // lookup of a C name need not look for a static local of the name.
  std::size_t static_local_names = 0;

  // Members of structures, consecutive per structure; a list ends at an entry whose first
  // name byte is member_list_end, the buffer at one with member_buffer_end. Taken at its
  // first use (member_buffer_of): most files define no structure.
  std::vector<symbol_entry> member_buffer;
  std::size_t member_cursor = 0;  // index of the entry written next

  symbol_entry* found_symbol = nullptr;
  symbol_entry* new_symbol = nullptr;
  symbol_entry* current_struct = nullptr;
  symbol_entry* member_scope = nullptr;  // the member list member lookups search
  bool member_lookup = false;            // the next search looks in member_scope
  bool tag_lookup = false;               // the next table search looks for a structure tag
  bool keep_member_scope = false;
  int block_depth = 0;
  // The plain labels taken in the function being read (cleared at each function): the stored
  // names of its static locals and the '?' forms of its goto labels; and the label numbers
  // given in the file so far.
  std::unordered_set<std::string> function_label_names;
  std::uint32_t static_label_count = 0;
  bool param_decl_flag = false;
};

// The member buffer, taken at its first use; member_buffer_entries entries and the end mark.
std::vector<symbol_entry>& member_buffer_of(SymbolTable& t);

// The chain of a name: characters 0, 1, 3, 5, 7 and 9 summed as signed bytes, AND 31; the
// characters past a short name's end count as NUL.
unsigned symbol_hash(std::string_view name);
// Names match when they agree up to a common NUL or in their first 32 characters.
bool names_match(std::string_view a, std::string_view b);

// The first member of the member list `list` (null: none) whose name matches; null when none.
symbol_entry* find_member(SymbolTable& t, symbol_entry* list, std::string_view name);

// Clear symbol_staging (the work area of every declarator).
void clear_name_area(SymbolTable& t);
// Insert a copy of symbol_staging at the end of its chain; new_symbol addresses it. A name
// whose first character is not '$', '?', a letter or '_' is refused with its message.
void insert_symbol(SymbolTable& t, Diagnostics& d);
// Search the table (or, with member_lookup, the member list of member_scope); found_symbol
// holds the result. Table search: the newest match of the name's own kind, as C keeps
// structure tags apart from other names: a tag with tag_lookup, else anything but a tag;
// member search: the first.
bool search_symbol(SymbolTable& t, Diagnostics& d, std::string_view name);
// search_symbol, retried after a failed table search with '?' as the first character; the
// '?' then stays in the caller's name. A static local ('?') declared in a block at least as
// deep as the newest '_' entry of the name is taken before it (the innermost declaration wins).
bool lookup_symbol(SymbolTable& t, Diagnostics& d, std::string& name);
// The label of a name and its label number: the name itself for 0, else the name cut to leave
// room for '?' and the number, 32 characters at most. A '?' inside a label comes from no
// identifier, so it meets no other label.
std::string numbered_label(std::string_view name, std::uint32_t number);
// A plain label ('?' and a name) for something of the function being read: 0 when the label is
// still free (it is taken now) and is no label the compiler writes, else a new label number for
// a label of its own.
std::uint32_t claim_function_label(SymbolTable& t, std::string_view label);
// A static local just entered: when an earlier static local or goto label of the function has
// its label (a static of another block, a label of that name), it gets a label number of its
// own, so that each has its own storage.
void number_static_local(SymbolTable& t, symbol_entry& e);
// search_symbol of a structure tag.
bool lookup_tag(SymbolTable& t, Diagnostics& d, std::string_view name);
// Mark an entry out of scope; name lookups no longer find it, lookups of its retired name do.
void retire_symbol(SymbolTable& t, symbol_entry& e);
// The entry a name finds in the table (not a structure tag), without the side effects of a
// search; null when none.
symbol_entry* newest_entry(SymbolTable& t, std::string_view name);
// Takes e out of the lookups while it keeps its name (and so its export at the pass's end).
void hide_symbol(SymbolTable& t, symbol_entry& e);

}  // namespace vccpa
