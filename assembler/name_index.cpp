// The symbol table's name index: open addressing with linear probing over a word-wise hash.
#include "assembler/name_index.h"

#include <cstring>

namespace vasm {

std::uint32_t name_hash(std::string_view name) {
  std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ name.size();
  std::size_t i = 0;
  for (; i + 8 <= name.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, name.data() + i, 8);
    h = (h ^ w) * 0xFF51AFD7ED558CCDULL;
    h ^= h >> 32;
  }
  std::uint64_t tail = 0;
  for (std::size_t k = 0; i + k < name.size(); ++k) {
    tail |= static_cast<std::uint64_t>(static_cast<unsigned char>(name[i + k])) << (8 * k);
  }
  h = (h ^ tail) * 0xC4CEB9FE1A85EC53ULL;
  return static_cast<std::uint32_t>(h ^ (h >> 29) ^ (h >> 47));
}

SymbolEntry* NameIndex::find(std::string_view name) const {
  if (slots_.empty()) return nullptr;
  const std::uint32_t hash = name_hash(name);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& s = slots_[i];
    if (s.entry == nullptr) return nullptr;
    if (s.hash == hash && s.length == name.size() && std::memcmp(s.name, name.data(), name.size()) == 0) {
      return s.entry;
    }
  }
}

void NameIndex::insert(std::string_view name, SymbolEntry* entry) {
  if ((count_ + 1) * 2 > slots_.size()) grow();
  const std::uint32_t hash = name_hash(name);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    Slot& s = slots_[i];
    if (s.entry == nullptr) {
      s = Slot{hash, static_cast<std::uint32_t>(name.size()), name.data(), entry};
      ++count_;
      return;
    }
    if (s.hash == hash && s.length == name.size() && std::memcmp(s.name, name.data(), name.size()) == 0) return;
  }
}

void NameIndex::clear() {
  slots_.clear();
  count_ = 0;
}

void NameIndex::grow() {
  std::vector<Slot> old;
  old.swap(slots_);
  slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& s : old) {
    if (s.entry == nullptr) continue;
    std::size_t i = s.hash & mask;
    while (slots_[i].entry != nullptr) i = (i + 1) & mask;
    slots_[i] = s;
  }
}

}  // namespace vasm
