// The symbol table: hash lists, look-up with its operand bookkeeping, local-label scopes.
#include "assembler/symbols.h"

#include <bit>
#include <cstring>

#include "assembler/context.h"
#include "formats/little_endian.h"

namespace vasm {

const std::uint8_t* indexed_name(const SymbolEntry& entry) { return entry.rec.name.data(); }

void SymbolTable::clear() {
  records.clear();
  for (auto& l : lists) l.clear();
  by_name.clear();
  dollar = nullptr;
  found_symbol = nullptr;
  local_table.clear();
  local_lookup = false;
  scope_start = 0;
  walk_separator = 0;
  after_local_group = false;
  xref.clear();
  debug_infos.clear();
  recent_names.fill(RecentName{});
}

SymbolDebugInfo& debug_info(SymbolTable& t, SymbolEntry& s) {
  if (s.debug_info == 0) {
    t.debug_infos.emplace_back();
    s.debug_info = static_cast<std::uint32_t>(t.debug_infos.size());
  }
  return t.debug_infos[s.debug_info - 1];
}

const SymbolDebugInfo* find_debug_info(const SymbolTable& t, const SymbolEntry& s) {
  return s.debug_info == 0 ? nullptr : &t.debug_infos[s.debug_info - 1];
}

NameKey symbol_name_key_bytewise(const SymbolTable& t, std::string_view name) {
  static_assert(sizeof(NameKey::chars) == objfmt::name_size);
  NameKey key;
  // The characters gather in a word and go to the key eight at a time, so that the word loads
  // of the hash and the comparison read whole stored words.
  const std::size_t most = std::min(name.size(), key.chars.size());
  const bool upcase = !t.case_sensitive;
  auto byte_at = [](std::size_t k) {
    return std::endian::native == std::endian::little ? 8 * k : 56 - 8 * k;
  };
  std::uint64_t word = 0;
  std::size_t n = 0;
  for (; n < most && name[n] != '\0'; ++n) {
    const char c = upcase ? upcase_char(name[n]) : name[n];
    word |= static_cast<std::uint64_t>(static_cast<unsigned char>(c)) << byte_at(n & 7);
    if ((n & 7) == 7) {
      std::memcpy(key.chars.data() + (n & ~std::size_t{7}), &word, 8);
      word = 0;
    }
  }
  if ((n & 7) != 0) std::memcpy(key.chars.data() + (n & ~std::size_t{7}), &word, 8);
  key.length = n;
  return key;
}

namespace {

constexpr std::uint64_t byte_highs = 0x8080808080808080ULL;

std::uint64_t load_word(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

std::uint64_t load_half(const char* p) {
  std::uint32_t w;
  std::memcpy(&w, p, 4);
  return w;
}

// Bit 7 of each byte of w that is zero. Per byte, bit 7 of ((b & 0x7F) + 0x7F) | b is clear only
// where b is zero, and the additions cannot carry from byte to byte.
std::uint64_t zero_bytes(std::uint64_t w) {
  return ~(((w & ~byte_highs) + ~byte_highs) | w) & byte_highs;
}

}  // namespace

NameKey symbol_name_key(const SymbolTable& t, std::string_view name) {
  if constexpr (std::endian::native != std::endian::little) return symbol_name_key_bytewise(t, name);
  // The name's bytes are loaded a word at a time without reading past it: a short last piece is
  // the end of a word that overlaps the one before, shifted down, so the bytes past the name are
  // zero. A NUL in the name (it ends the key) is left to the byte-wise form.
  const std::size_t n = std::min(name.size(), std::size_t{32});
  if (n < 4) return symbol_name_key_bytewise(t, name);
  const char* p = name.data();
  std::uint64_t w[4] = {0, 0, 0, 0};
  std::uint64_t nul = 0;
  if (n < 8) {
    w[0] = load_half(p) | (load_half(p + n - 4) >> (8 * (8 - n))) << 32;
    nul = zero_bytes(w[0]) & ((std::uint64_t{1} << (8 * n)) - 1);
  } else {
    const std::size_t whole = n / 8;
    for (std::size_t i = 0; i < whole; ++i) {
      w[i] = load_word(p + 8 * i);
      nul |= zero_bytes(w[i]);
    }
    if (const std::size_t rest = n % 8; rest != 0) {
      w[whole] = load_word(p + n - 8) >> (8 * (8 - rest));
      nul |= zero_bytes(w[whole]) & ((std::uint64_t{1} << (8 * rest)) - 1);
    }
  }
  if (nul != 0) return symbol_name_key_bytewise(t, name);
  if (!t.case_sensitive) {
    for (std::size_t i = 0; i < 4; ++i) w[i] = upcase_word(w[i]);
  }
  NameKey key;
  std::memcpy(key.chars.data(), w, sizeof w);
  key.length = n;
  return key;
}

std::string symbol_key(const SymbolTable& t, std::string_view name) { return std::string(symbol_name_key(t, name).view()); }

bool is_local_name(const SymbolTable& t, std::string_view name) {
  if (name.size() < 2) return false;
  return name.front() == t.local_label_char || name.back() == t.local_label_char;
}

void init_symbol_table(Assembler& a) {
  SymbolTable& t = a.sym;
  t.clear();
  // Sized for about one name in 256 bytes of source, so that a large source's index does not
  // grow and rehash again and again while it fills.
  t.by_name.reserve(main_source_size(a.src) / 256);
  SymbolEntry d;
  d.rec.set_name("$");
  d.rec.state() = objfmt::state::listed;  // listed: never shown in the symbol listing
  d.hash_list = symbol_hash("$");
  t.records.push_back(d);
  t.dollar = &t.records.back();
  t.lists[t.dollar->hash_list].push_back(t.dollar);
  t.by_name.insert(t.dollar);
  t.local_table.push_back(LocalSlot{});
}

void begin_later_pass_symbols(Assembler& a) {
  SymbolTable& t = a.sym;
  bool first = true;
  for (auto& slot : t.local_table) {
    if (slot.label != nullptr) continue;
    slot.work = slot.count;
    if (first && slot.work > 0) slot.work -= 1;
    first = false;
  }
  t.walk_separator = 0;
  t.scope_start = 0;
  t.after_local_group = false;
  t.local_lookup = false;
}

SymbolEntry* insert_symbol(Assembler& a, const SymbolEntry& prepared) {
  SymbolTable& t = a.sym;
  t.records.push_back(prepared);
  SymbolEntry* s = &t.records.back();
  s->local = false;
  s->hash_list = symbol_hash(s->name_view());
  t.lists[s->hash_list].push_back(s);
  t.by_name.insert(s);  // a second definition keeps the first one findable
  return s;
}

SymbolEntry* insert_local(Assembler& a, const SymbolEntry& prepared) {
  SymbolTable& t = a.sym;
  t.records.push_back(prepared);
  SymbolEntry* s = &t.records.back();
  s->local = true;
  s->hash_list = symbol_hash(s->name_view());
  LocalSlot slot;
  slot.label = s;
  t.local_table.push_back(slot);
  t.local_lookup = true;
  return s;
}

void normal_label_scope(Assembler& a) {
  SymbolTable& t = a.sym;
  if (a.pass.pass_count <= 1) {
    t.local_lookup = false;
    if (t.local_table.back().label != nullptr) {
      t.local_table.push_back(LocalSlot{});
      t.scope_start = t.local_table.size() - 1;
    } else {
      t.local_table.back().count += 1;
    }
    return;
  }
  if (!a.pass.in_extra_pass) t.local_lookup = false;
  if (t.after_local_group) {
    std::size_t i = t.walk_separator + 1;
    while (i < t.local_table.size() && t.local_table[i].label != nullptr) ++i;
    t.walk_separator = i;
    t.after_local_group = false;
  }
  if (t.walk_separator >= t.local_table.size()) return;
  LocalSlot& sep = t.local_table[t.walk_separator];
  if (sep.work == 0) {
    t.local_lookup = true;
    t.scope_start = t.walk_separator;
  } else {
    sep.work -= 1;
  }
}

void local_label_seen(Assembler& a) { a.sym.after_local_group = true; }

namespace {

SymbolEntry* find_local(SymbolTable& t, const NameKey& key) {
  if (!t.local_lookup) return nullptr;
  for (std::size_t i = t.scope_start + 1; i < t.local_table.size(); ++i) {
    SymbolEntry* s = t.local_table[i].label;
    if (s == nullptr) break;
    if (key.matches(s->rec.name.data())) return s;
  }
  return nullptr;
}

RecentName& recent_slot(SymbolTable& t, std::string_view name) {
  const auto at = [&name](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(name[i])); };
  const std::size_t n = name.size();
  return t.recent_names[(n * 5 + at(0) * 3 + at(n / 2) * 7 + at(n - 1)) % recent_name_slots];
}

// The record the index gave for the name before, under the same settings, or null.
SymbolEntry* recent_record(SymbolTable& t, std::string_view name) {
  if (name.empty() || name.size() > objfmt::name_size) return nullptr;
  const RecentName& r = recent_slot(t, name);
  if (r.entry == nullptr || r.length != name.size() || r.case_sensitive != t.case_sensitive ||
      r.local_label_char != t.local_label_char || std::memcmp(r.text.data(), name.data(), name.size()) != 0) {
    return nullptr;
  }
  return r.entry;
}

// Keeps what the index gave for a name whose key is the whole name (no NUL, not cut).
void remember_record(SymbolTable& t, std::string_view name, const NameKey& key, SymbolEntry* entry) {
  if (name.empty() || key.length != name.size()) return;
  RecentName& r = recent_slot(t, name);
  std::memcpy(r.text.data(), name.data(), name.size());
  r.length = static_cast<std::uint8_t>(name.size());
  r.case_sensitive = t.case_sensitive;
  r.local_label_char = t.local_label_char;
  r.entry = entry;
}

void put_public_reference(Assembler& a, const SymbolEntry& s) {
  Bytes& r = a.obj.line.reloc_items;
  r.push_back(objfmt::rec_public_ref);
  std::uint32_t line = a.src.stack.empty() ? 0 : a.src.top().line_counter;
  formats::put_u32_le(r, line);
  formats::put_u16_le(r, s.rec.symbol_number);
  formats::put_u16_le(r, s.hash_list);
}

}  // namespace

int lookup_symbol(Assembler& a, std::string_view name, LookupUse use) {
  SymbolTable& t = a.sym;
  if (use == LookupUse::operand && a.ops.suppress_lookup) return 0;
  SymbolEntry* s = t.remember_names ? recent_record(t, name) : nullptr;
  if (s == nullptr) {
    const NameKey key = symbol_name_key(t, name);
    if (is_local_name(t, key.view())) {
      s = find_local(t, key);
    } else {
      s = t.by_name.find(key);
      if (s != nullptr && t.remember_names) remember_record(t, name, key, s);
    }
  }
  if (s == nullptr) {
    if (use == LookupUse::operand) a.ops.current().undefined = true;
    return 0;
  }
  t.found_symbol = s;
  if (use == LookupUse::operand) note_operand_reference(a, *s);
  return 1;
}

void note_operand_reference(Assembler& a, SymbolEntry& entry) {
  SymbolTable& t = a.sym;
  SymbolEntry* s = &entry;
  s->rec.state() &= static_cast<std::uint8_t>(~objfmt::state::unreferenced);
  OperandSlot& op = a.ops.current();
  const std::uint8_t k = s->kind();
  if (k & objfmt::kind::external) {
    if (op.external) {
      raise(a, Msg::multiple_externals);
    } else {
      op.external = true;
      op.external_number = static_cast<std::uint16_t>(s->rec.value[0] | (s->rec.value[1] << 8));
    }
  }
  if ((s->rec.origin() & objfmt::origin::label) && !s->number_equate) op.names_label = true;
  if (k & objfmt::kind::relocatable) {
    op.relocatable = true;
    op.section = s->rec.section;
  }
  if (s->lines_read > a.line.lines_read) {
    op.forward = true;
    if (!a.sw.extra_pass_flag) op.undefined = true;
  }
  if (s->rec.place() & objfmt::place::page0) op.page0 = true;
  if (s->rec.origin() & (objfmt::origin::no_debug_record | objfmt::origin::marked)) op.marked = true;

  if (a.pass.pass_number == 2) {
    if (a.sw.xref_flag) {
      t.xref.push_back(XrefEntry{s->rec.symbol_number,
                                 static_cast<std::uint16_t>(a.line.listing_line_count)});
    }
    if (k & objfmt::kind::is_public) put_public_reference(a, *s);
  }
}

}  // namespace vasm
