// Field range checks and branch displacements on 80-bit values.
#include "assembler/isa/range_checks.h"

#include <cstddef>

namespace vasm::isa {

namespace {

// Decides whether an 80-bit value fits the operand field it goes into, and works out relative
// branch distances. check_field sends each kind to the unsigned or the signed check, and both look
// at the bytes above the field, byte 0 being the lowest. RangeState carries over between calls: a
// kind such as sbyte grants the unsigned range, and signed_check withdraws the grant once a value
// uses it.
bool all_from(const AsmValue& b, std::size_t first, std::uint8_t fill) {
  for (std::size_t i = first; i < value_bytes; ++i) {
    if (b[i] != fill) return false;
  }
  return true;
}

void fill_from(AsmValue& b, std::size_t first, std::uint8_t fill) {
  for (std::size_t i = first; i < value_bytes; ++i) b[i] = fill;
}

bool unsigned_check(Value& v, std::size_t n, bool checked) {
  if (v.external) {
    fill_from(v.bytes, n, 0);
    return true;
  }
  return !checked || all_from(v.bytes, n, 0);
}

bool signed_check(Value& v, std::size_t n, bool checked, RangeState& state) {
  const bool top = (v.bytes[n - 1] & 0x80) != 0;
  if (v.external) {
    fill_from(v.bytes, n, top ? 0xFF : 0x00);
    return true;
  }
  if (!checked) return true;
  if (v.negative()) {
    if (!all_from(v.bytes, n, 0xFF)) return false;
    // -200 is 38 FF FF and so on: its upper bytes pass but bit 7 is clear, so it fits one byte
    // only when `complemented` is set.
    return v.complemented || top;
  }
  if (!all_from(v.bytes, n, 0)) return false;
  // Even a small non-negative value uses up the grant. After sbyte has taken 200, an sbyte_signed
  // check of 200 is refused.
  if (state.unsigned_allowed) {
    state.unsigned_allowed = false;
    return true;
  }
  return !top;
}

}  // namespace

bool check_field(Value& v, FieldCheck check, RangeState& state) {
  switch (check) {
    case FieldCheck::none: return true;
    case FieldCheck::byte: return unsigned_check(v, 1, true);
    case FieldCheck::word: return unsigned_check(v, 2, true);
    case FieldCheck::bits24: return unsigned_check(v, 3, true);
    case FieldCheck::long32: return unsigned_check(v, 4, state.long_check);
    case FieldCheck::sbyte:
      state.unsigned_allowed = true;
      return signed_check(v, 1, true, state);
    case FieldCheck::sword:
      state.unsigned_allowed = true;
      return signed_check(v, 2, true, state);
    case FieldCheck::slong:
      state.unsigned_allowed = true;
      return signed_check(v, 4, state.long_check, state);
    case FieldCheck::sbyte_signed: return signed_check(v, 1, true, state);
    case FieldCheck::sword_signed: return signed_check(v, 2, true, state);
    case FieldCheck::slong_signed: return signed_check(v, 4, state.long_check, state);
  }
  return true;
}

Displacement branch_displacement(const Value& target, const BranchPlace& place, bool final_pass) {
  Displacement d;
  if (target.external) {
    d.error = Message::illegal_external_reference;
    return d;
  }
  const bool relocatable = target.relocatable();
  if (relocatable && target.section != place.section) d.error = Message::branches_within_section;
  if (relocatable || target.names_label) {
    const AsmValue base = AsmValue::from_int(place.three_byte ? 3 : 2);
    // A target of 0x1005 at location 0x1000 gives 3, or 2 for a three-byte branch.
    d.value = value_sub(value_sub(target.bytes, base), place.location);
  } else {
    d.value = target.bytes;
  }
  // Every byte above the displacement must be the sign of its bit 7.
  const bool fits = (d.value[0] & 0x80) ? all_from(d.value, 1, 0xFF) : all_from(d.value, 1, 0x00);
  // A section message set above is kept, so one operand never reports both.
  if (!fits && final_pass && !d.error) d.error = Message::relative_jump_too_large;
  return d;
}

}  // namespace vasm::isa
