// The symbol table's index from a name to the first record stored under it: open addressing
// over a hash of the name, so a look-up costs one hash and, mostly, one comparison.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace vasm {

struct SymbolEntry;

// The record's 32-byte name field, under which the index stores it (defined with the record).
const std::uint8_t* indexed_name(const SymbolEntry& entry);

// A name as records hold it: at most 32 characters, zero-padded to 32 bytes (a name holds no
// NUL), so two names compare as four words.
struct NameKey {
  alignas(8) std::array<char, 32> chars{};
  std::size_t length = 0;

  std::string_view view() const { return {chars.data(), length}; }
  std::uint64_t word(std::size_t i) const {
    std::uint64_t w;
    std::memcpy(&w, chars.data() + 8 * i, 8);
    return w;
  }
  // Equal to the zero-padded 32 bytes at `padded` (a record's name field).
  bool matches(const std::uint8_t* padded) const {
    std::uint64_t w[4];
    std::memcpy(w, padded, sizeof w);
    return ((w[0] ^ word(0)) | (w[1] ^ word(1)) | (w[2] ^ word(2)) | (w[3] ^ word(3))) == 0;
  }
  // The name's last character is added to a mixed hash of the characters before it rather than
  // mixed in: numbered names (L1, L2, ...), which a program mostly defines and uses near each
  // other, then sit side by side in the index and share its cache lines, so that a look-up seldom
  // waits for memory. The key is read from its padded words alone (the index builds keys from
  // records without a length): the last character is the highest nonzero byte.
  std::uint32_t hash() const {
    std::uint64_t w[4] = {word(0), word(1), word(2), word(3)};
    std::uint64_t last = 0;
    for (int i = 3; i >= 0; --i) {
      if (w[i] == 0) continue;
      const int shift = (63 - std::countl_zero(w[i])) & ~7;
      last = (w[i] >> shift) & 0xFF;
      w[i] ^= last << shift;
      break;
    }
    std::uint64_t h = (w[0] ^ 0x9E3779B97F4A7C15ULL) * 0xFF51AFD7ED558CCDULL;
    h = (h ^ (h >> 32) ^ w[1]) * 0xFF51AFD7ED558CCDULL;
    h = (h ^ (h >> 32) ^ w[2]) * 0xFF51AFD7ED558CCDULL;
    h = (h ^ (h >> 32) ^ w[3]) * 0xC4CEB9FE1A85EC53ULL;
    return static_cast<std::uint32_t>(h ^ (h >> 32)) + static_cast<std::uint32_t>(last);
  }
};

class NameIndex {
 public:
  // The record stored under `key`, or null.
  SymbolEntry* find(const NameKey& key) const {
    if (slots_.empty()) return nullptr;
    const std::uint32_t hash = key.hash();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& s = slots_[i];
      if (s.entry == nullptr) return nullptr;
      if (s.hash == hash && key.matches(indexed_name(*s.entry))) return s.entry;
    }
  }
  // Stores `entry` under its record's name unless the name is there already: the first one
  // stays.
  void insert(SymbolEntry* entry);
  void clear();
  // Room for `names` names without growing.
  void reserve(std::size_t names);
  std::size_t size() const { return count_; }

 private:
  // The name is read through the record: a smaller slot keeps more of the table in the cache.
  struct Slot {
    std::uint32_t hash = 0;
    SymbolEntry* entry = nullptr;  // null: the slot is free
  };
  void grow();
  void rehash(std::size_t slot_count);

  std::vector<Slot> slots_;  // a power of two long, at most half full
  std::size_t count_ = 0;
};

}  // namespace vasm
