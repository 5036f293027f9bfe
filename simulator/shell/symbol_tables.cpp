// The symbol tables: inserts in file order, lookups by name, kind and address, and emptying.
#include "simulator/shell/symbol_tables.h"

#include <algorithm>
#include <new>

#include "formats/symbol_hash.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/machine.h"

namespace vshell {

namespace {

// The name up to a NUL.
std::string_view up_to_nul(std::string_view name) {
  if (auto nul = name.find('\0'); nul != std::string_view::npos) name = name.substr(0, nul);
  return name;
}

// The name an insert stores: one leading '_' dropped in a C module, then cut, so that a C
// name keeps its 32 significant characters.
std::string_view insert_name(const symbol_tables& t, std::string_view name) {
  name = up_to_nul(name);
  // The '_' goes before the cut: '_' plus 32 characters keeps all 32, where cutting first would
  // lose the last one. Only one is dropped, so "__x" becomes "_x".
  if (t.mod_type == 1 && !name.empty() && name.front() == '_') name.remove_prefix(1);
  return stored_name(name);
}

// A structure tag as kept: its first character (the '_' the template's name lost) and the 32
// characters that name the template.
std::string_view stored_tag(std::string_view tag) {
  tag = up_to_nul(tag);
  return tag.substr(0, std::min(tag.size(), symbol_name_length + 1));
}

// The hash picks the chain, so inserts and lookups must both hash the name in its stored form.
// Hashing an uncut name could search the wrong chain.
std::uint8_t name_hash(std::string_view name) { return objfmt::symbol_hash(name); }

std::unique_ptr<symbol_record> make_record(const symbol_tables& t, const symbol_fields& f) {
  auto r = std::make_unique<symbol_record>();
  r->sym_name = std::string(insert_name(t, f.name));
  r->sym_value = f.value;
  r->sym_storage = f.attributes[0];
  r->sym_attr1 = f.attributes[1];
  r->sym_type_flags = f.attributes[2];
  // The end of the range is exclusive: this copies bytes 3 to 11, nine in all, and byte 12 becomes
  // sym_type below.
  std::copy(f.attributes.begin() + 3, f.attributes.begin() + 12, r->sym_attr3_11.begin());
  r->sym_type = f.attributes[12];
  r->sym_ptr_levels = f.ptr_levels;
  r->sym_dims = f.dims;
  // The tag and the dimension list are kept only when their type flag is set, whatever the caller
  // passed in.
  if (r->sym_type_flags & type_flag::structure) r->sym_tag = std::string(stored_tag(f.tag));
  if (r->sym_type_flags & type_flag::array) r->sym_dim_list = f.dim_list;
  r->bit_field = f.bit_field;
  return r;
}

// The name cut to the 31 characters a C identifier keeps, when it has more ("" otherwise).
std::string_view c_identifier_part(std::string_view name) {
  name = stored_name(name);
  return name.size() > c_name_length ? name.substr(0, c_name_length) : std::string_view{};
}

// Chains are in the order of entry, so the earliest of several records with the same name is the
// one found.
const symbol_record* find_exactly(const std::vector<std::unique_ptr<symbol_record>>& chain, std::string_view name) {
  for (const auto& r : chain) {
    if (r->sym_name == name) return r.get();
  }
  return nullptr;
}

// The 32-character form is tried first, then the 31-character one. It works one way only: a
// 32-character question can find a kept name of 31, but a 31-character question does not find a
// kept name of 32.
const symbol_record* find_in(const std::vector<std::unique_ptr<symbol_record>>& chain, std::string_view name) {
  if (const symbol_record* r = find_exactly(chain, stored_name(name))) return r;
  const std::string_view c_part = c_identifier_part(name);
  return c_part.empty() ? nullptr : find_exactly(chain, c_part);
}

// Raised by add_symbol and the structure inserts. The lists of a function or a module raise
// symbol_table_full instead, although the cause there is also exhausted memory.
constexpr int out_of_memory = 172;
constexpr int symbol_table_full = 101;

// Runs an insert; when memory runs out, raises `number` (0: sets mem_error instead) and
// answers null.
template <typename Insert>
auto guarded(vsim::machine& m, int number, Insert insert) -> decltype(insert()) {
  try {
    return insert();
  } catch (const std::bad_alloc&) {
    if (number != 0) {
      vsim::error(m, number);
    } else {
      m.flags.mem_error = 1;
    }
    return nullptr;
  }
}

// Empty lists to refer to when a module has no slot, so module_functions and module_statics can
// always answer a reference.
const std::vector<std::unique_ptr<function_record>> no_functions;
const std::vector<std::unique_ptr<symbol_record>> no_statics;

// The module slot of current_mod_num, made on first use; null past the last slot.
module_slot* current_module(symbol_tables& t) {
  if (t.current_mod_num >= module_slots) return nullptr;
  // Growing the list may move the slots, so the pointer answered here is good only until the next
  // growth. The records hang on unique_ptr and keep their addresses, which the address table and
  // current_function_ptr rely on.
  if (t.modules.size() <= t.current_mod_num) t.modules.resize(t.current_mod_num + 1);
  return &t.modules[t.current_mod_num];
}

}  // namespace

// The answer is a view into the caller's characters, not a copy, and must not outlive them.
std::string_view stored_name(std::string_view name) {
  if (auto nul = name.find('\0'); nul != std::string_view::npos) name = name.substr(0, nul);
  return name.substr(0, std::min(name.size(), symbol_name_length));
}

// Applies the same rule as find_in to a single name: a kept name of 31 characters matches a longer
// question that starts with it, but not the other way round.
bool kept_name_matches(std::string_view kept, std::string_view asked) {
  if (kept == stored_name(asked)) return true;
  const std::string_view c_part = c_identifier_part(asked);
  return !c_part.empty() && kept == c_part;
}

const symbol_record* find_symbol(const symbol_tables& t, std::string_view name) {
  name = stored_name(name);
  if (const symbol_record* r = find_exactly(t.symbol_table[name_hash(name)], name)) return r;
  const std::string_view c_part = c_identifier_part(name);
  // The shortened name has its own hash and may sit in another chain, so the chain is chosen
  // again.
  return c_part.empty() ? nullptr : find_exactly(t.symbol_table[name_hash(c_part)], c_part);
}

// The low byte of the value picks the chain, so 0x1234 and 0x5634 share chain 0x34 and the full
// value must be compared too. Only symbols entered by add_symbol are listed here, not members,
// locals or statics. The first one entered with this value and kind is answered.
const symbol_record* get_symbol(const symbol_tables& t, std::uint32_t value, int kind) {
  for (const symbol_value_node& n : t.symbol_value_table[value & 0xFF]) {
    if (n.svn_value == value && n.svn_symbol->sym_type == kind) return n.svn_symbol;
  }
  return nullptr;
}

const structure_template* find_structure_template(const symbol_tables& t, std::string_view tag) {
  tag = up_to_nul(tag);
  if (tag.empty()) return nullptr;
  // The first character is dropped whatever it is, to match the '_' the template's name lost on
  // entry: "_point" finds "point". There is no second try with 31 characters here.
  tag = stored_name(tag.substr(1));
  for (const auto& tmpl : t.struct_template_table[name_hash(tag)]) {
    if (tmpl->tmpl_name == tag) return tmpl.get();
  }
  return nullptr;
}

const symbol_record* find_structure_member(const structure_template& tmpl, std::string_view name) {
  return find_in(tmpl.tmpl_members, name);
}

// Searches only the current function's list, so current_function_ptr must be set first; without it
// the answer is null.
const symbol_record* find_local(const symbol_tables& t, std::string_view name) {
  return t.current_function_ptr ? find_in(t.current_function_ptr->func_locals, name) : nullptr;
}

const symbol_record* find_static(const symbol_tables& t, std::string_view name) {
  return t.current_function_ptr ? find_in(t.current_function_ptr->func_statics, name) : nullptr;
}

const symbol_record* find_file_static(const symbol_tables& t, std::string_view name) {
  // After a whole high-level file has been read, current_mod_num stands one past the last module
  // and nothing is found here until it is set to a module.
  return find_in(module_statics(t, t.current_mod_num), name);
}

const function_record* search_for_addr(const symbol_tables& t, std::uint32_t address) {
  const auto& a = t.address_table;
  if (!t.global_addr || a.empty()) return nullptr;
  // The binary search relies on the ascending order that add_global_ptr keeps. Only a function's
  // exact start address matches; an address inside its body gives null. When several functions
  // share an address, the first one entered is found.
  auto it = std::lower_bound(a.begin(), a.end(), address,
                             [](const global_addr_entry& e, std::uint32_t v) { return e.gae_address < v; });
  if (it == a.end() || it->gae_address != address) return nullptr;
  return it->gae_function;
}

const std::string* source_file_name(const symbol_tables& t, std::uint32_t file_number) {
  // File numbers count from 0, and a number past the list gives null.
  if (file_number >= t.source_filenames.size()) return nullptr;
  return &t.source_filenames[file_number];
}

const std::vector<std::unique_ptr<function_record>>& module_functions(const symbol_tables& t, std::uint32_t module) {
  return module < t.modules.size() ? t.modules[module].functions : no_functions;
}

const std::vector<std::unique_ptr<symbol_record>>& module_statics(const symbol_tables& t, std::uint32_t module) {
  return module < t.modules.size() ? t.modules[module].statics : no_statics;
}

symbol_record* add_symbol(vsim::machine& m, symbol_tables& t, const symbol_fields& f) {
  return guarded(m, out_of_memory, [&] {
    auto r = make_record(t, f);
    symbol_record* added = r.get();
    t.symbol_table[name_hash(added->sym_name)].push_back(std::move(r));
    // symbol_table owns the record and this entry only points to it, so the two must be emptied
    // together, as clr_table does.
    t.symbol_value_table[added->sym_value & 0xFF].push_back({added->sym_value, added});
    return added;
  });
}

structure_template* add_structure_template(vsim::machine& m, symbol_tables& t, std::string_view name) {
  return guarded(m, out_of_memory, [&] {
    auto tmpl = std::make_unique<structure_template>();
    tmpl->tmpl_name = std::string(insert_name(t, name));
    structure_template* added = tmpl.get();
    t.struct_template_table[name_hash(added->tmpl_name)].push_back(std::move(tmpl));
    // The new template stays current and takes the members that follow, until read_symbols' end
    // record or clr_table resets the pointer.
    t.current_struct_template_ptr = added;
    return added;
  });
}

symbol_record* add_structure_member(vsim::machine& m, symbol_tables& t, const symbol_fields& f) {
  // Answers null without raising an error. enter_record tests for this case beforehand and reports
  // it there.
  if (t.current_struct_template_ptr == nullptr) return nullptr;
  return guarded(m, out_of_memory, [&] {
    auto& members = t.current_struct_template_ptr->tmpl_members;
    members.push_back(make_record(t, f));
    return members.back().get();
  });
}

function_record* add_funct_symbol(vsim::machine& m, symbol_tables& t, std::string_view name, std::uint32_t address,
                                  const attribute_block& attributes, std::uint32_t file_number) {
  // The 0 means that running out of memory sets mem_error and shows no message. The refusals below
  // (no slot, no address table, table full) also answer null but set nothing.
  return guarded(m, 0, [&]() -> function_record* {
    module_slot* slot = current_module(t);
    if (slot == nullptr || !t.global_addr || t.address_table.size() >= address_table_entries) return nullptr;
    auto f = std::make_unique<function_record>();
    f->func_name = std::string(insert_name(t, name));
    f->func_address = address;
    f->func_attributes = attributes;
    f->func_module = t.current_mod_num;
    f->func_file_number = file_number;
    function_record* added = f.get();
    // The whole table at once (as the fixed block it stands for), so the insert below cannot fail.
    t.address_table.reserve(address_table_entries);
    // The module takes ownership before the address table gets its pointer. If this insert ran out
    // of memory, the address table would hold no entry for the lost function.
    slot->functions.push_back(std::move(f));
    add_global_ptr(t, address, *added);
    t.current_function_ptr = added;
    return added;
  });
}

symbol_record* add_local_symbol(vsim::machine& m, symbol_tables& t, function_record& function,
                                const symbol_fields& f) {
  return guarded(m, symbol_table_full, [&] {
    // Duplicates are not looked for; lookups answer the earlier of two equal names.
    function.func_locals.push_back(make_record(t, f));
    return function.func_locals.back().get();
  });
}

symbol_record* add_static_symbol(vsim::machine& m, symbol_tables& t, function_record& function,
                                 const symbol_fields& f) {
  return guarded(m, symbol_table_full, [&] {
    function.func_statics.push_back(make_record(t, f));
    return function.func_statics.back().get();
  });
}

symbol_record* add_file_static_symbol(vsim::machine& m, symbol_tables& t, const symbol_fields& f) {
  return guarded(m, symbol_table_full, [&]() -> symbol_record* {
    module_slot* slot = current_module(t);
    // Past the last module slot the answer is null, with no error raised.
    if (slot == nullptr) return nullptr;
    slot->statics.push_back(make_record(t, f));
    return slot->statics.back().get();
  });
}

bool add_global_ptr(symbol_tables& t, std::uint32_t address, const function_record& function) {
  auto& a = t.address_table;
  if (!t.global_addr || a.size() >= address_table_entries) return false;
  // Behind every entry whose address is not above the new one.
  auto it = std::upper_bound(a.begin(), a.end(), address,
                             [](std::uint32_t v, const global_addr_entry& e) { return v < e.gae_address; });
  // With entries at 100, 200 and 300, a new 200 goes between the old 200 and 300. The list stays
  // sorted for search_for_addr, and the older entry remains the one it finds.
  a.insert(it, {address, &function});
  return true;
}

void dup_symbol(symbol_tables&, std::string_view) {}

// Frees the records, so pointers obtained earlier from the find functions must not be used after
// this call. current_mod_num and mod_type are left as they are; read_symbols resets them.
void clr_table(symbol_tables& t) {
  for (auto& chain : t.symbol_table) chain.clear();
  for (auto& chain : t.symbol_value_table) chain.clear();
  for (auto& chain : t.struct_template_table) chain.clear();
  t.modules.clear();
  // From here search_for_addr answers null until a high-level table is read again.
  t.global_addr = false;
  t.address_table.clear();
  t.source_filenames.clear();
  t.source_file_number.clear();
  // Both current pointers refer to records that were just freed, so they are cleared with them.
  t.current_function_ptr = nullptr;
  t.current_struct_template_ptr = nullptr;
}

}  // namespace vshell
