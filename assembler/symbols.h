// The symbol table: hash lists in definition order, name look-up, local labels with their
// scopes, per-operand bookkeeping and the cross-reference entries.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "assembler/name_index.h"
#include "formats/object_module.h"
#include "formats/symbol_hash.h"

namespace vasm {

struct Assembler;

// symbol_entry: the 63-byte object record plus the assembler's own fields.
struct SymbolEntry {
  objfmt::obj_symbol_record rec;
  std::uint8_t c_pointer_bits = 0;    // byte 63
  std::uint32_t line_offset = 0;      // bytes 64-67: byte offset of the definition line
  std::uint32_t line_number = 0;      // bytes 68-71
  std::uint8_t debug_byte = 0;        // byte 72
  std::uint32_t debug_info = 0;       // bytes 73-80: 1 + its index in SymbolTable::debug_infos, 0: none
  std::uint32_t listing_line = 0;     // bytes 81-84
  std::uint32_t lines_read = 0;       // bytes 85-88: the stamp of the defining line
  std::uint8_t hash_list = 0;         // the list the record lives in (record 28, globals order)
  bool local = false;
  // An EQU or SET whose operand names no label and not '$': a number, not an address, though
  // the line's label marks it in byte 51. A branch takes it as the displacement itself.
  bool number_equate = false;

  std::string name() const { return rec.name_text(); }
  // The name as it stands in the record (up to its first NUL), without a copy.
  std::string_view name_view() const {
    const char* p = reinterpret_cast<const char*>(rec.name.data());
    std::size_t n = 0;
    while (n < rec.name.size() && p[n] != '\0') ++n;
    return {p, n};
  }
  std::uint8_t kind() const { return rec.kind(); }
};

static_assert(std::is_trivially_destructible_v<SymbolEntry>, "records are dropped without a step each");

// The structure tag and the array dimensions that debug lines give a symbol. Few symbols have
// them, so they are kept apart, and a record holds no memory of its own: the records stay small
// and are dropped without a step per record.
struct SymbolDebugInfo {
  std::string text;
  std::vector<std::uint32_t> dims;  // ends with 0 when used
};

// One slot of the local-label table: a label or a scope separator (the table's end is a
// separator too).
struct LocalSlot {
  SymbolEntry* label = nullptr;  // null for a separator
  unsigned count = 0;            // separator: normal labels counted in pass 1
  unsigned work = 0;             // separator: the count a later pass counts down
};

struct XrefEntry {
  std::uint16_t symbol_number;
  std::uint16_t listing_line;
};

// A name as an operand wrote it, with the record the index gave for it. The index keeps the
// first record under a name until the table is cleared, so a name found once gives the same
// record again: the memo spares the key and the probe for the few names a program uses over
// and over. Names the local-label table answers are not kept.
struct RecentName {
  std::array<char, objfmt::name_size> text{};
  std::uint8_t length = 0;
  bool case_sensitive = true;  // the settings the name was found under
  char local_label_char = 0;
  SymbolEntry* entry = nullptr;  // null: the slot is free
};
inline constexpr std::size_t recent_name_slots = 64;

struct SymbolTable {
  std::deque<SymbolEntry> records;                      // stable storage of every record
  std::array<std::vector<SymbolEntry*>, 256> lists;     // hash lists, definition order
  NameIndex by_name;                                    // normal names, first definition
  SymbolEntry* dollar = nullptr;                        // "$", first record of list 36
  SymbolEntry* found_symbol = nullptr;

  // Local labels.
  std::vector<LocalSlot> local_table;
  bool local_lookup = false;       // local look-ups enabled
  std::size_t scope_start = 0;     // index of the separator that opens the current scope
  std::size_t walk_separator = 0;  // later passes: the separator being counted down
  bool after_local_group = false;  // later passes: local labels met since the last normal one
  char local_label_char = '?';

  bool case_sensitive = true;
  bool globals_on = false;          // GLOBALS: labels become public
  unsigned label_public_count = 0;
  std::vector<XrefEntry> xref;     // cross-reference entries in stored order
  std::vector<SymbolDebugInfo> debug_infos;  // what SymbolEntry::debug_info points at
  std::array<RecentName, recent_name_slots> recent_names{};  // emptied with the index
  bool remember_names = true;  // the memo is used (tests clear it to compare the plain look-up)

  void clear();
};

// The record's tag and dimensions, made empty at the first use.
SymbolDebugInfo& debug_info(SymbolTable& t, SymbolEntry& s);
// The record's tag and dimensions, or null when it has none.
const SymbolDebugInfo* find_debug_info(const SymbolTable& t, const SymbolEntry& s);

using objfmt::symbol_hash;
// w with its bytes 'a' to 'z' in upper case, eight characters at a time: bit 7 of (b & 0x7F) + 0x1F
// is set from 'a' on, of (b & 0x7F) + 0x05 from '{' on; a byte with bit 7 set is no letter.
constexpr std::uint64_t upcase_word(std::uint64_t w) {
  constexpr std::uint64_t byte_ones = 0x0101010101010101ULL;
  constexpr std::uint64_t byte_highs = 0x8080808080808080ULL;
  const std::uint64_t low7 = w & ~byte_highs;
  const std::uint64_t from_a = low7 + (0x80 - 'a') * byte_ones;
  const std::uint64_t past_z = low7 + (0x80 - 'z' - 1) * byte_ones;
  return w ^ ((from_a & ~past_z & ~w & byte_highs) >> 2);
}

// Name cut to 32 characters (and at a NUL) and upper-cased unless names are case-sensitive.
std::string symbol_key(const SymbolTable& t, std::string_view name);
// The same as the name index compares it, without an allocation.
NameKey symbol_name_key(const SymbolTable& t, std::string_view name);
// The same a character at a time: what symbol_name_key's word-wise steps must give.
NameKey symbol_name_key_bytewise(const SymbolTable& t, std::string_view name);
// A name that starts or ends with the local-label character and has at least two characters.
bool is_local_name(const SymbolTable& t, std::string_view name);

// Reset for pass 1 of a module: empty lists, "$" as the first record of its list, local
// table with its first separator.
void init_symbol_table(Assembler& a);
// Later passes: walk back to the start of the local table.
void begin_later_pass_symbols(Assembler& a);

// Insert a prepared record at the end of its hash list (pass 1); returns the stored record.
SymbolEntry* insert_symbol(Assembler& a, const SymbolEntry& prepared);
// Append a local label (pass 1).
SymbolEntry* insert_local(Assembler& a, const SymbolEntry& prepared);
// A normal label was defined: close or count the local scope (pass 1) or count down the
// scopes (later passes).
void normal_label_scope(Assembler& a);
// A local label was defined again in a later pass.
void local_label_seen(Assembler& a);

enum class LookupUse {
  operand,     // an operand: bookkeeping, cross reference, public reference
  definition,  // define_label and the externals rewrite: no reference is counted
};

// lookup_symbol: 1 found (found_symbol set), 0 not found.
int lookup_symbol(Assembler& a, std::string_view name, LookupUse use = LookupUse::operand);
// An operand's look-up of a record found already (by a look-up for its definition): the
// bookkeeping lookup_symbol makes for an operand.
void note_operand_reference(Assembler& a, SymbolEntry& s);

}  // namespace vasm
