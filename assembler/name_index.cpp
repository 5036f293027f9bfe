// The symbol table's name index: open addressing with linear probing over a word-wise hash.
#include "assembler/name_index.h"

namespace vasm {

// Linear probing over a table that stays a power of two long, so `hash & mask` replaces a
// division, and at most half full, so a probe reaches a free slot and ends. Growth is checked
// before the probe, even for a name already present: the 33rd insert needs 66 slots, more than 64,
// and doubles the table.
void NameIndex::insert(SymbolEntry* entry) {
  if ((count_ + 1) * 2 > slots_.size()) grow();
  NameKey key;
  std::memcpy(key.chars.data(), indexed_name(*entry), key.chars.size());
  const std::uint32_t hash = key.hash();
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    Slot& s = slots_[i];
    if (s.entry == nullptr) {
      s = Slot{hash, entry};
      ++count_;
      return;
    }
    if (s.hash == hash && key.matches(indexed_name(*s.entry))) return;
  }
}

void NameIndex::clear() {
  slots_.clear();
  count_ = 0;
}

void NameIndex::reserve(std::size_t names) {
  // 100 names need 200 slots, so n goes 64, 128, 256.
  std::size_t n = 64;
  while (n < 2 * names) n *= 2;
  if (n > slots_.size()) rehash(n);
}

void NameIndex::grow() { rehash(slots_.empty() ? 64 : slots_.size() * 2); }

void NameIndex::rehash(std::size_t slot_count) {
  std::vector<Slot> old;
  old.swap(slots_);
  slots_.assign(slot_count, Slot{});
  const std::size_t mask = slots_.size() - 1;
  // The names in the old table are distinct, so the kept hashes suffice and no record is read.
  for (const Slot& s : old) {
    if (s.entry == nullptr) continue;
    std::size_t i = s.hash & mask;
    while (slots_[i].entry != nullptr) i = (i + 1) & mask;
    slots_[i] = s;
  }
}

}  // namespace vasm
