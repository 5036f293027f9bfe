// The kind a declaration gives a pointer under the model, and the one conversion between kinds.
#include "parser/declarations/pointer_kinds.h"

namespace vccpa {

bool near_word_names_pointer(const kind_model& m, const kind_words& w) {
  return w.near && !(w.is_const && m.banked_default);
}

pointer_kind_id data_pointer_kind(const kind_model& m, const kind_words& w) {
  using enum pointer_kind_id;
  const bool near = near_word_names_pointer(m, w);
  if (m.internal && !w.near) return w.banked ? banked_data : w.is_const ? data : page_zero_data;
  if (near) return page_zero_data;
  // Under -b every plain data pointer is banked, a pointer to const data too (it may hold the
  // address of banked data).
  if (m.banked_default || w.banked || m.large_data) return banked_data;
  return data;
}

pointer_kind_id code_pointer_kind(const kind_model& m, const kind_words& w) {
  using enum pointer_kind_id;
  if (w.near) return code;
  return w.banked || m.large_code || m.banked_default ? banked_code : code;
}

pointer_kind_id plain_pointer_kind(const kind_model& m) {
  return m.banked_default ? pointer_kind_id::banked_data : data_pointer_kind(m, {});
}

conversion_outcome convert_pointer(pointer_kind_id from, address_place place, pointer_kind_id to, pointer_use use) {
  using enum conversion_outcome;
  if (from == to) return kept;
  const bool cast = use == pointer_use::cast;
  if (holds_bank(from) == holds_bank(to)) {
    // Two two-byte kinds hold the same whole address; two three-byte kinds the same address
    // and bank byte.
    return kept;
  }
  // Page zero lies outside the bank window as common memory does: a banked access reaches it
  // whatever bank it maps.
  const bool outside_banks = place == address_place::common || place == address_place::page_zero;
  if (holds_bank(to)) {
    // A two-byte address goes to a three-byte pointer with the bank byte of the common memory
    // it lies in.
    if (cast || outside_banks) return widened;
    // A two-byte value read from a pointer: it points into common memory too, but no record
    // widens a value already loaded outside a cast.
    return refused;
  }
  // Three bytes to two: the bank is lost unless the address lies outside the banks. A cast
  // drops it from a data address (it says what is meant), never from a banked code address: its
  // two low bytes are an address in a bank's window, which neither a plain call nor a two-byte
  // data pointer reaches the function by.
  if (outside_banks || (cast && !kind_row(from).code)) return dropped;
  return refused;
}

bool levels_differ_in_size(const levels_below& a, const levels_below& b) {
  for (int la = a.top, lb = b.top; la >= 1 && lb >= 1; --la, --lb) {
    const known_kind ka = a.kinds.at(la);
    const known_kind kb = b.kinds.at(lb);
    if (ka && kb && pointer_size(*ka) != pointer_size(*kb)) return true;
  }
  return false;
}

conversion_outcome convert_pointer(pointer_kind_id from, address_place place, pointer_kind_id to, pointer_use use,
                                   const levels_below& from_below, const levels_below& to_below) {
  if (use != pointer_use::cast && levels_differ_in_size(from_below, to_below)) return conversion_outcome::refused;
  return convert_pointer(from, place, to, use);
}

}  // namespace vccpa
