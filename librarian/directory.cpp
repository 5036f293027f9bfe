// Module directory in name order, the global symbol table, and the sort of global records.
#include "librarian/directory.h"

#include <algorithm>
#include <cstring>

#include "formats/little_endian.h"
#include "formats/symbol_hash.h"

namespace vlib {

// Holds an open library's modules and global symbols in memory and keeps both in name order or
// findable by name. Modules sit in a sorted vector, symbols in hash chains, and both carry a slot
// number that ties a symbol to the module that entered it. Neither add nor stsym looks for
// duplicates, so a caller asks find or search first, as the library reader does. cur_dir is an
// index into the vector, so add and erase set it anew whenever positions shift.
void dir_node::set_time(std::uint32_t t) {
  dn_date = {};
  formats::store_u32_le(dn_date.data(), t);
  dn_date[4] = 0x80;
}

std::string dir_node::origin_text() const {
  std::string s(reinterpret_cast<const char*>(dn_origin.data()), dn_origin.size());
  if (auto nul = s.find('\0'); nul != std::string::npos) s.resize(nul);
  return s;
}

void dir_node::set_origin(std::string_view file) {
  // Clearing first leaves NULs behind a short name. A name of 14 or more bytes fills the field
  // with no terminator, which origin_text allows for by starting from the full array size.
  dn_origin = {};
  for (std::size_t i = 0; i < file.size() && i < origin_size; ++i) dn_origin[i] = static_cast<std::uint8_t>(file[i]);
}

int module_directory::find(std::string_view name) const {
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].dn_name == name) return static_cast<int>(i);
  return -1;
}

int module_directory::add(dir_node node) {
  // Names compare as unsigned bytes, as the library's directory is ordered.
  auto pos = std::find_if(nodes.begin(), nodes.end(), [&](const dir_node& n) {
    // The place is before the first greater name, so a node with an equal name would land behind
    // its twin.
    return std::lexicographical_compare(node.dn_name.begin(), node.dn_name.end(), n.dn_name.begin(),
                                        n.dn_name.end(), [](char a, char b) {
                                          return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
                                        });
  });
  const auto at = nodes.insert(pos, std::move(node));
  cur_dir = static_cast<int>(at - nodes.begin());
  return cur_dir;
}

void module_directory::erase(int index) {
  if (index < 0 || index >= static_cast<int>(nodes.size())) return;
  nodes.erase(nodes.begin() + index);
  // Erasing index 2 of three nodes gives min(2, 1) = 1, the node before; erasing index 0 keeps 0,
  // which is now the next node.
  if (nodes.empty()) cur_dir = -1;
  else cur_dir = std::min(index, static_cast<int>(nodes.size()) - 1);
}

std::string record_name(const std::uint8_t* record) {
  std::size_t n = 0;
  while (n < objfmt::name_size && record[n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(record), n);
}

int compare_names(const std::uint8_t* a, const std::uint8_t* b) {
  for (std::size_t i = 0; i < objfmt::name_size; ++i) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    // Both bytes are equal here, so this one test ends both names; whatever follows the NUL in
    // either record does not count.
    if (a[i] == 0) return 0;
  }
  return 0;
}

namespace {

std::uint8_t chain_of(const symbol_bytes& record) {
  return objfmt::symbol_hash(
      std::string_view(reinterpret_cast<const char*>(record.data()), objfmt::name_size));
}

}  // namespace

// The pointer leads into a chain's vector, so a later stsym or removal on that chain can
// invalidate it.
global_entry* global_table::search(const symbol_bytes& record) {
  for (auto& e : chains_[chain_of(record)])
    if (compare_names(e.ge_record.data(), record.data()) == 0) return &e;
  return nullptr;
}

void global_table::stsym(const symbol_bytes& record, std::size_t slot) {
  chains_[chain_of(record)].push_back({record, slot});
  ++count_;
}

void global_table::del_symbol(const symbol_bytes& record) {
  auto& chain = chains_[chain_of(record)];
  auto it = std::find_if(chain.begin(), chain.end(), [&](const global_entry& e) {
    return compare_names(e.ge_record.data(), record.data()) == 0;
  });
  if (it != chain.end()) chain.erase(it), --count_;
}

// The slot is not part of the hash, so all chains have to be walked; the drop in chain size keeps
// count_ exact.
void global_table::remove_slot(std::size_t slot) {
  for (auto& chain : chains_) {
    const auto before = chain.size();
    std::erase_if(chain, [slot](const global_entry& e) { return e.ge_slot == slot; });
    count_ -= before - chain.size();
  }
}

void global_table::clr_table() {
  for (auto& chain : chains_) chain.clear();
  count_ = 0;
}

bool sort_global_records(std::uint8_t* records, std::size_t count) {
  if (count < 2 || count >= 1000) return false;
  std::vector<symbol_bytes> v(count);
  for (std::size_t i = 0; i < count; ++i)
    std::memcpy(v[i].data(), records + i * objfmt::symbol_record_size, objfmt::symbol_record_size);
  // Being stable, the sort leaves records with equal names in their former order.
  std::stable_sort(v.begin(), v.end(), [](const symbol_bytes& a, const symbol_bytes& b) {
    return compare_names(a.data(), b.data()) < 0;
  });
  for (std::size_t i = 0; i < count; ++i)
    std::memcpy(records + i * objfmt::symbol_record_size, v[i].data(), objfmt::symbol_record_size);
  return true;
}

}  // namespace vlib
