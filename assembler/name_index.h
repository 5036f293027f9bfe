// The symbol table's index from a name to the first record stored under it: open addressing
// over a hash of the name, so a look-up costs one hash and, mostly, one comparison.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vasm {

struct SymbolEntry;

class NameIndex {
 public:
  // The record stored under `name`, or null.
  SymbolEntry* find(std::string_view name) const;
  // Stores `entry` under `name` unless the name is there already (the first one stays). The
  // characters of `name` are not copied: they must live as long as the index holds them (a
  // record's own name does).
  void insert(std::string_view name, SymbolEntry* entry);
  void clear();
  std::size_t size() const { return count_; }

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t length = 0;
    const char* name = nullptr;
    SymbolEntry* entry = nullptr;  // null: the slot is free
  };
  void grow();

  std::vector<Slot> slots_;  // a power of two long, at most half full
  std::size_t count_ = 0;
};

// The hash of a name (the index's; nothing outside the run depends on it).
std::uint32_t name_hash(std::string_view name);

}  // namespace vasm
