// The tracked accumulators: loads, stores, operators, conversions and transfers by record code.
#include "preoptimizer/tracking.h"

#include "pass_support/compiler_state.h"
#include "preoptimizer/window.h"

namespace vccp1 {

namespace {

using formats::CodeSet;
using formats::record_code;
namespace ps = pass_support;

// The bit of sy_kind that clear_temporary takes off.
constexpr std::uint8_t temporary_bit = 0x20;

// Both ends belong to the range, so a range test must name the first and the last code it is meant
// to catch.
constexpr bool between(std::uint8_t code, std::uint8_t first, std::uint8_t last) {
  return code >= first && code <= last;
}

// The code goes in the high byte and the modifier in the low one: code 0x12 with modifier 0xF3
// gives 0x12F3. The whole word is built anew, so nothing of the replaced record's modifier
// survives unless the caller passes it in.
std::uint16_t word_of(std::uint8_t code, std::uint8_t modifier) {
  return static_cast<std::uint16_t>(code << 8 | modifier);
}

// Type index (char .. double, pointer) of a type nibble for the rule tables, or -1.
int rule_type(std::uint8_t t) { return ps::type_index_of_record_type(t); }
// Relies on char to double being consecutive type numbers; forget_oper1_by uses the same order to
// index its five-entry table.
bool char_to_double(std::uint8_t t) { return t >= formats::type_char && t <= formats::type_double; }
bool char_to_double_or_pointer(std::uint8_t t) { return char_to_double(t) || t == formats::type_pointer; }

// First index of the load and store rule tables. An operand that is not in the frame counts as
// static here, banked ones included, so callers test for banked operands themselves where it
// matters.
std::size_t place_of(const Operand& o) { return is_frame(o) ? ps::place_stack : ps::place_static; }

// The type bit an immediate load gives its constant.
void set_type_bit(Operand& o, std::uint8_t t) {
  // same_operand compares this byte, so the bit decides which later operands match the constant. A
  // type without a case leaves the byte as the operand record gave it.
  switch (t) {
    case formats::type_char:
      o.d.sy_value_type = 0x01;
      break;
    case formats::type_int:
      o.d.sy_value_type = 0x02;
      break;
    case formats::type_long:
      o.d.sy_value_type = 0x04;
      break;
    case formats::type_float:
      o.d.sy_value_type = 0x08;
      break;
    case formats::type_double:
      o.d.sy_value_type = 0x10;
      break;
    case formats::type_pointer:
      // The pointer's size in bytes serves as the bit: sizes 1, 2 and 4 give 0x01, 0x02 and 0x04,
      // the bytes of char, int and long.
      o.d.sy_value_type = ps::state().pointer_size;
      break;
    default:
      break;
  }
}

// Taken off once a value has been passed on in a register, so that later steps no longer treat the
// operand as a temporary whose store may be deleted.
void clear_temporary(Operand& o) { o.d.sy_kind = static_cast<std::uint8_t>(o.d.sy_kind & ~temporary_bit); }

// Deletes the store that put `value` into the accumulator, while that store is still in its
// slot; the reference to the store deleted, or none.
SlotRef delete_store_of(PassState& s, Accumulator& a, const Operand& value) {
  // Both tests are needed. A later load can change a.desc while a.stored still names the older
  // store, and the slot may have been reused for another record since. The deletion only marks the
  // slot, which is why the returned reference is enough to take it back.
  if (!same_operand(a.stored, value) || !holds(s, a.store_slot)) return {};
  delete_slot(s, a.store_slot);
  return a.store_slot;
}

// The type must have a rule index: -1 cast to an unsigned index would reach far outside the table.
// Both callers test char_to_double_or_pointer first.
bool load_keeps_oper1(std::uint8_t t, const Operand& cur) {
  return ps::state().ld2_keeps_oper1()[place_of(cur)][static_cast<std::size_t>(rule_type(t))] != 0;
}

// The variant nibble of a move that replaces a load: a banked pointer moves with its bank
// byte (0xE0), as the parser's own moves of banked operands do.
std::uint8_t banked_pointer_move(const Operand& moved, std::uint8_t t) {
  // The result holds only the high nibble; the caller ORs in the type. An operand that is not
  // banked, or another type, gets 0.
  const bool pointer = t == formats::type_pointer || t == formats::type_banked_pointer;
  return pointer && is_banked(moved) ? 0xE0 : 0;
}

// Three outcomes when the operand can be looked up. If __oper1 already holds it, the load is
// deleted; if __oper2 holds it, the record is rewritten as a register move; otherwise the load
// stays and only the description changes. In each case __oper1 then holds the operand.
void ld_oper1(PassState& s, WindowSlot& slot, SlotRef self, std::uint8_t t) {
  if (s.opt_active) {
    Operand* cur = operand_numbered(s, s.operand_number);
    if (cur == nullptr) {
      // Without an operand to compare, the load has to stay and what it brings in is unknown.
      s.oper1.known = false;
    } else {
      if (s.oper1.known && same_operand(*cur, s.oper1.desc)) {
        delete_slot(s, self);
        SlotRef store;
        // With the value still in the register, a temporary no longer needs its copy in memory, so
        // the store goes as well. The keep bit prevents that.
        if (is_temporary(*cur) && !has_keep_bit(*cur)) store = delete_store_of(s, s.oper1, *cur);
        if (t == formats::type_char) {
          // A deleted load no longer sets the flags. Load and store are remembered together so
          // that track_flag_readers can bring both back; a restored load without its store would
          // read a temporary that was not written.
          s.dropped_char_load = self;
          s.dropped_store = store;
        }
      } else if (s.oper2.known && same_operand(*cur, s.oper2.desc)) {
        // Under internal_flag a frame operand is treated like a page zero one, except for
        // pointers. This choice comes before the bank test, so 0xF0 wins over 0xE0.
        const bool page_zero =
            is_page_zero(s.oper2.desc) || (s.internal_flag && is_frame(s.oper2.desc) && t != formats::type_pointer);
        slot.word = word_of(record_code("move_oper2_oper1"),
                            static_cast<std::uint8_t>((page_zero ? 0xF0 : banked_pointer_move(s.oper2.desc, t)) | t));
        if (is_temporary(s.oper2.desc) && !has_keep_bit(*cur)) {
          delete_store_of(s, s.oper2, s.oper2.desc);
          clear_temporary(s.oper2.desc);
        }
        // cur points into the window, so the bit also disappears from the operand record that will
        // be written out, not just from the copy taken next.
        clear_temporary(*cur);
        s.oper1.desc = *cur;
      } else {
        s.oper1.desc = *cur;
      }
      s.oper1.known = true;
      // Tells track_reset that the temporary has been read, so its store must not be deleted as
      // dead.
      s.oper1.loaded = true;
    }
  }
  s.oper1.type = t;
}

// Works like ld_oper1 with the registers exchanged, but must also work out whether the load or
// move destroys __oper1, and leave behind what fold_oper2 needs: mode, moved, load slot and type.
void ld_oper2(PassState& s, WindowSlot& slot, SlotRef self, std::uint8_t t) {
  s.oper2.moved = false;
  s.oper2.mode = 0;
  if (s.opt_active) {
    Operand* cur = operand_numbered(s, s.operand_number);
    if (cur == nullptr) {
      // An unidentified load into __oper2 may go through __oper1, so neither can be relied on
      // afterwards.
      forget_both(s);
    } else if (s.oper2.known && same_operand(*cur, s.oper2.desc)) {
      delete_slot(s, self);
      // Marks that __oper2 was not filled by a load still standing at load_slot, so fold_oper2
      // must not try to absorb one.
      s.oper2.moved = true;
      if (is_temporary(*cur) && !has_keep_bit(*cur)) delete_store_of(s, s.oper2, *cur);
    } else {
      bool same1 = s.oper1.known && same_operand(*cur, s.oper1.desc);
      const std::uint8_t bits = cur->d.sy_value_type;
      // Under internal_flag, a long, float or double operand outside page zero is not replaced by
      // a move; it takes the ordinary load path below.
      if (s.internal_flag && !is_page_zero(*cur) && (bits == 0x04 || bits == 0x08 || bits == 0x10)) same1 = false;
      bool known = true;
      if (same1) {
        std::uint8_t high = 0;
        if (is_page_zero(s.oper1.desc) || (s.internal_flag && is_frame(s.oper1.desc) && t != formats::type_pointer)) {
          high = 0xF0;
        } else if ((t == formats::type_long || t == formats::type_float || t == formats::type_double ||
                    t == formats::type_pointer || t == formats::type_banked_pointer) &&
                   is_banked(s.oper1.desc)) {
          // Index into the four-entry table of moves: long is entry 0, and both pointer types
          // share entry 3.
          const std::size_t entry = t >= formats::type_pointer ? 3 : static_cast<std::size_t>(t - formats::type_long);
          // Only known goes off. The description stays in place because the temporary's store is
          // still looked up through it below.
          if (ps::state().move_keeps_oper1[entry] == 0) s.oper1.known = false;
          high = banked_pointer_move(s.oper1.desc, t);
        }
        slot.word = word_of(record_code("move_oper1_oper2"), static_cast<std::uint8_t>(high | t));
        s.oper2.moved = true;
        if (is_temporary(s.oper1.desc) && !has_keep_bit(*cur)) {
          delete_store_of(s, s.oper1, s.oper1.desc);
          clear_temporary(s.oper1.desc);
        }
        clear_temporary(*cur);
        s.oper2.desc = *cur;
      } else if (char_to_double_or_pointer(t)) {
        s.oper2.desc = *cur;
        if (!load_keeps_oper1(t, *cur)) {
          // The description is set even though the value is unknown, because fold_operator tests
          // __oper1's description for page zero without looking at known.
          s.oper1.desc = *cur;
          s.oper1.known = false;
        } else if (t == formats::type_char && s.oper1.known && s.oper1.type > formats::type_char &&
                   ps::state().char_cross_clobber()) {
          // Where the char registers overlap, a char load into __oper2 damages a wider value in
          // __oper1; a char in __oper1 survives.
          s.oper1.known = false;
        }
      } else {
        // A type the rules do not list (a banked pointer): what the accumulators hold is not known.
        forget_both(s);
        // Needed because the assignment after this chain would otherwise turn known on again after
        // forget_both.
        known = false;
      }
      s.oper2.known = known;
    }
  }
  // Recorded even when the load was deleted or became a move, and with the optimiser off; moved
  // tells fold_oper2 when the slot is not a load to fold.
  s.oper2.load_slot = self;
  s.oper2.type = t;
}

// Unlike ld_oper1, this does not look for the constant in __oper2 and does not remember a deleted
// char load, so the record's word is never rewritten.
void ld_oper1_immed(PassState& s, SlotRef self, std::uint8_t t) {
  if (s.opt_active) {
    Operand* cur = operand_numbered(s, s.operand_number);
    if (cur == nullptr) {
      s.oper1.known = false;
    } else {
      if (s.oper1.known && same_operand(*cur, s.oper1.desc)) {
        delete_slot(s, self);
        if (is_temporary(*cur) && !has_keep_bit(*cur)) delete_store_of(s, s.oper1, *cur);
      } else {
        s.oper1.desc = *cur;
      }
      s.oper1.known = true;
      s.oper1.loaded = true;
      // Set after the comparison above, and on the accumulator's copy only; the operand record in
      // the window keeps its own byte.
      set_type_bit(s.oper1.desc, t);
    }
  }
  s.oper1.type = t;
}

void ld_oper2_immed(PassState& s, SlotRef self, std::uint8_t t) {
  s.oper2.moved = false;
  // Lets a following compare, add or subtract take the constant as an immediate operand.
  s.oper2.mode = formats::mode_immediate;
  if (s.opt_active) {
    Operand* cur = operand_numbered(s, s.operand_number);
    if (cur == nullptr) {
      forget_both(s);
    } else {
      if (s.oper2.known && same_operand(*cur, s.oper2.desc)) {
        delete_slot(s, self);
        s.oper2.moved = true;
        // The immediate load is gone, so its mode must not be offered to an operator.
        s.oper2.mode = 0;
        if (is_temporary(*cur) && !has_keep_bit(*cur)) delete_store_of(s, s.oper2, *cur);
      } else {
        s.oper2.desc = *cur;
        // An immediate load can destroy __oper1 just as a load from memory can, by the same table.
        if (char_to_double_or_pointer(t) && !load_keeps_oper1(t, *cur)) s.oper1.known = false;
      }
      s.oper2.known = true;
      s.oper2.loaded = true;
      set_type_bit(s.oper2.desc, t);
    }
  }
  s.oper2.load_slot = self;
  s.oper2.type = t;
}

// After a store the register and the variable hold the same value, so __oper1 is now described by
// the variable stored to. The rest works out what the store does to __oper2, which depends on
// where the variable lies and on its type.
void st_oper1(PassState& s, SlotRef self, std::uint8_t t) {
  if (!s.opt_active) return;
  Operand* cur = operand_numbered(s, s.operand_number);
  if (cur == nullptr) {
    forget_both(s);
    return;
  }
  Accumulator& a = s.oper1;
  a.desc = *cur;
  a.known = true;
  a.type = t;
  a.store_slot = self;
  // Kept apart from desc, since later loads replace desc while delete_store_of still has to know
  // what this slot stored.
  a.stored = *cur;
  // Until a load asks for it, a stored temporary counts as unread, and track_reset may delete the
  // store.
  a.loaded = false;
  // The variable has just changed, so a copy of it in __oper2 is its old value.
  if (same_operand(*cur, s.oper2.desc)) s.oper2.known = false;
  // Indexed by place, then type; a zero entry means that such a store destroys __oper2. An int
  // stored in the frame, for example, reads the stack row and the int column.
  const auto& keeps = ps::state().st1_keeps_oper2();
  const bool frame = is_frame(*cur);
  const bool banked = is_banked(*cur);
  if (char_to_double(t)) {
    const auto ti = static_cast<std::size_t>(rule_type(t));
    if (frame) {
      if (keeps[ps::place_stack][ti] == 0) s.oper2.known = false;
    } else if (banked) {
      forget_both(s);
    } else if (keeps[ps::place_static][ti] == 0) {
      s.oper2.known = false;
    }
  } else if (t == formats::type_pointer || t == formats::type_banked_pointer) {
    if (frame && banked) {
      // The one case where the stored value itself is lost while __oper2 keeps its own.
      s.oper1.known = false;
    } else if (frame) {
      if (keeps[ps::place_stack][ps::t_pointer] == 0) s.oper2.known = false;
    } else if (banked) {
      forget_both(s);
    } else if (keeps[ps::place_static][ps::t_pointer] == 0) {
      s.oper2.known = false;
    }
  }
}

// No table is consulted: a store from __oper2 leaves __oper1 known unless it described the
// variable just overwritten.
void st_oper2(PassState& s, SlotRef self, std::uint8_t t) {
  if (!s.opt_active) return;
  Operand* cur = operand_numbered(s, s.operand_number);
  if (cur == nullptr) {
    forget_both(s);
    return;
  }
  Accumulator& a = s.oper2;
  a.desc = *cur;
  a.known = true;
  a.type = t;
  a.store_slot = self;
  a.stored = *cur;
  a.loaded = false;
  if (same_operand(*cur, s.oper1.desc)) s.oper1.known = false;
}

// The operand-2 mode an operator can take over from the last load into __oper2, or 0; when
// it is not 0 that load is deleted.
std::uint8_t fold_oper2(PassState& s, ps::oper2_operator op, std::uint8_t t, std::uint8_t word_mode, bool strict) {
  // An operator that already carries a mode keeps it, and no load is deleted.
  if (word_mode != 0) return word_mode;
  const Accumulator& o1 = s.oper1;
  Accumulator& o2 = s.oper2;
  // In the strict case both operands must lie in page zero and neither may be a constant.
  if (strict && !(is_page_zero(o1.desc) && is_page_zero(o2.desc) && !is_const(o1.desc) && !is_const(o2.desc))) return 0;
  if (is_banked(o2.desc)) return 0;
  std::uint8_t loaded_type = o2.type;
  if (loaded_type == formats::type_pointer) {
    // A loaded pointer is matched as the integer of its size, so with 2-byte pointers an int
    // operator can absorb the load. An operator whose own type is pointer finds no match in the
    // next test.
    switch (ps::state().pointer_size) {
      case 1:
        loaded_type = formats::type_char;
        break;
      case 4:
        loaded_type = formats::type_long;
        break;
      default:
        loaded_type = formats::type_int;
        break;
    }
  }
  if (!o2.known || o2.moved || t != loaded_type) return 0;
  const auto ti = static_cast<ps::type_index>(rule_type(t));
  std::uint8_t result = 0;
  switch (o2.mode) {
    case formats::mode_immediate:
      result = formats::mode_immediate;
      break;
    case formats::mode_indirect:
      result = formats::mode_indirect;
      break;
    default:
      // A plain load carries mode 0; the place of its operand decides which mode the operator
      // gets.
      result = is_frame(o2.desc) ? formats::mode_stack : formats::mode_static;
      break;
  }
  // Permission is looked up before anything is changed, so a refusal leaves the load and the
  // accumulator as they were.
  if (ps::state().fold_permission(op, result, ti) == 0) return 0;
  // With its load deleted, __oper2 never receives the value; a later load of the same operand must
  // not be dropped as redundant.
  o2.known = false;
  delete_slot(s, o2.load_slot);
  return result;
}

void fold_operator(PassState& s, WindowSlot& slot, ps::oper2_operator op, std::uint8_t t) {
  if (!s.opt_active) return;
  // Two page zero operands make the test strict even without internal_flag, which in effect
  // refuses constants there.
  const bool strict = s.internal_flag || (is_page_zero(s.oper1.desc) && is_page_zero(s.oper2.desc));
  std::uint8_t mode = 0;
  if (rule_type(t) >= 0) mode = fold_oper2(s, op, t, static_cast<std::uint8_t>(slot.word & 0xF0), strict);
  // Only the mode nibble is replaced: word 0x1202 with a mode of 0x30 would become 0x1232.
  slot.word = static_cast<std::uint16_t>((slot.word & 0xFF0F) | mode);
}

// Looks at the operand numbered just before the current one. If an accumulator holds it, the
// transfer can start from that register, and the accumulator is described by the current operand
// afterwards. Operand number 0 has no predecessor.
void reg_transfer_6a(PassState& s, WindowSlot& slot, std::uint8_t t) {
  if (!s.opt_active || s.operand_number == 0) return;
  Operand* cur = operand_numbered(s, s.operand_number);
  Operand* prev = operand_numbered(s, s.operand_number - 1);
  if (cur == nullptr || prev == nullptr) return;
  auto transfer = [&](Accumulator& a, std::uint8_t code) {
    slot.word = word_of(code, t);
    if (is_temporary(a.desc) && !has_keep_bit(*cur)) {
      delete_store_of(s, a, a.desc);
      clear_temporary(a.desc);
    }
    clear_temporary(*cur);
    a.desc = *cur;
  };
  // __oper2 is consulted only when __oper1 is unknown; a known __oper1 holding something else
  // leaves the record unchanged.
  if (s.oper1.known) {
    if (same_operand(*prev, s.oper1.desc)) transfer(s.oper1, record_code("reg_transfer_76"));
  } else if (s.oper2.known && same_operand(*prev, s.oper2.desc)) {
    transfer(s.oper2, record_code("reg_transfer_77"));
  }
}

// A variable stepped in memory (inc, dec): __oper1 is used for the step; an accumulator that
// held the variable's old value holds it no more, and a long, float or double steps through
// run-time routines.
void changed_in_place(PassState& s, std::uint8_t t) {
  // Comes before the optimiser test, so the value is forgotten even while tracking is off.
  s.oper1.known = false;
  if (!s.opt_active) return;
  const Operand* cur = operand_numbered(s, s.operand_number);
  const bool wide = t == formats::type_long || t == formats::type_float || t == formats::type_double;
  // A variable that cannot be identified might be the one in __oper2, so it counts as a match.
  if (cur == nullptr || wide || same_operand(*cur, s.oper2.desc)) s.oper2.known = false;
}

// A load that leaves __oper1 holding something the optimiser does not follow.
void opaque_oper1_load(PassState& s, std::uint8_t t) {
  s.oper1.known = false;
  s.oper1.type = t;
}

// While known is off, neither ld_oper2 nor fold_oper2 acts on what was loaded.
void opaque_oper2_load(PassState& s, SlotRef self, std::uint8_t t, std::uint8_t mode) {
  s.oper2.known = false;
  s.oper2.moved = false;
  s.oper2.mode = mode;
  s.oper2.load_slot = self;
  s.oper2.type = t;
}

// Entry 0 is char and entry 4 double. A type outside that range leaves __oper1 as it was.
void forget_oper1_by(PassState& s, std::uint8_t t, const std::array<std::uint8_t, 5>& keeps) {
  if (char_to_double(t) && keeps[static_cast<std::size_t>(t - 1)] == 0) s.oper1.known = false;
}

// Codes with a rule of their own are handled in the switch and return; the range tests after it
// catch the remaining ones, so a new special case belongs in the switch.
void primary_record(PassState& s, std::uint8_t code, WindowSlot& slot, SlotRef self, std::uint8_t t) {
  switch (code) {
    case record_code("oper_compare"):
      // A compare leaves no result in __oper1, so unlike add and subtract it does not forget the
      // value.
      fold_operator(s, slot, ps::oper2_operator::compare, t);
      return;
    case record_code("oper_add"):
      fold_operator(s, slot, ps::oper2_operator::add, t);
      s.oper1.known = false;
      return;
    case record_code("oper_sub"):
      fold_operator(s, slot, ps::oper2_operator::sub, t);
      s.oper1.known = false;
      return;
    case record_code("oper_mult"):
    case record_code("oper_uns_mult"):
    case record_code("oper_div"):
    case record_code("oper_uns_div"):
    case record_code("oper_mod"):
    case record_code("oper_uns_mod"): {
      s.oper1.known = false;
      // Integer division picks the row: codes 0 to 2 above oper_mult use row 0, codes 3 to 5 row
      // 1.
      const std::size_t row = static_cast<std::size_t>(code - record_code("oper_mult")) / 3;
      if (t >= formats::type_char && t <= formats::type_long &&
          ps::state().mult_forgets_oper2[row][static_cast<std::size_t>(t - 1)] != 0)
        s.oper2.known = false;
      return;
    }
    case record_code("ld_oper1"):
      ld_oper1(s, slot, self, t);
      return;
    case record_code("ld_oper2"):
      ld_oper2(s, slot, self, t);
      return;
    case record_code("ld_oper1_immed"):
      ld_oper1_immed(s, self, t);
      return;
    case record_code("ld_oper2_immed"):
      ld_oper2_immed(s, self, t);
      return;
    case record_code("ld_oper1_ind"):
    case record_code("ld_oper1_addr"):
      opaque_oper1_load(s, t);
      return;
    case record_code("ld_oper2_ind"):
      opaque_oper2_load(s, self, t, formats::mode_indirect);
      return;
    case record_code("ld_oper2_addr"):
    case record_code("ld_oper1_oper2_ind"):
      opaque_oper2_load(s, self, t, 0);
      return;
    case record_code("st_oper1"):
      st_oper1(s, self, t);
      return;
    case record_code("st_oper2"):
      st_oper2(s, self, t);
      return;
    case record_code("st_immed"):
    case record_code("st_oper1_oper2_ind"):
      // The object written is not looked up here, so either accumulator might describe its old
      // value.
      forget_both(s);
      return;
    case record_code("move_oper1_oper2"):
      s.oper2.known = false;
      return;
    case record_code("inc_oper1"):
      s.oper1.known = false;
      return;
    case record_code("inc_oper2"):
    case record_code("dec_oper2"):
      s.oper2.known = false;
      return;
    case record_code("inc"):
    case record_code("dec"):
      changed_in_place(s, t);
      return;
    case record_code("inc_oper1_ind"):
    case record_code("dec_oper1_ind"):
      // The object __oper1 points to changes: __oper2 may hold its value.
      forget_oper1_by(s, t, ps::state().inc1_ind_keeps_oper1());
      s.oper2.known = false;
      return;
    case record_code("inc_oper2_ind"):
    case record_code("dec_oper2_ind"):
      forget_both(s);
      return;
    case record_code("dec_oper1"):
      // Whether __oper1 survives depends on the type, whereas inc_oper1 forgets it for every type.
      forget_oper1_by(s, t, ps::state().dec1_keeps_oper1());
      return;
    case record_code("char_oper1_to_int"):
      s.oper1.known = false;
      // Where the char registers overlap, widening one accumulator overwrites part of the other.
      if (ps::state().char_cross_clobber()) s.oper2.known = false;
      return;
    case record_code("char_oper2_to_int"):
      s.oper2.known = false;
      if (ps::state().char_cross_clobber()) s.oper1.known = false;
      return;
    case record_code("scale_oper2"):
    case record_code("struct_scale_oper2"):
    case record_code("scale_internal_oper2"):
    case record_code("struct_scale_internal_oper2"):
      s.oper2.known = false;
      return;
    default:
      break;
  }
  if (between(code, record_code("oper_compare"), record_code("reserved_38"))) {
    s.oper1.known = false;  // every other operator, inc and dec
  } else if (between(code, record_code("int_oper1_to_char"), record_code("float_oper2_to_double"))) {
    // The conversions of __oper1 have odd codes, those of __oper2 even ones.
    ((code & 1) != 0 ? s.oper1 : s.oper2).known = false;
  } else if (between(code, record_code("scale_oper1"), record_code("struct_unscale_internal_oper1"))) {
    s.oper1.known = false;
  } else if (between(code, record_code("ld_reg_funct_arg"), record_code("move_oper1_reg_funct_arg"))) {
    opaque_oper1_load(s, t);
  }
}

// Apart from reg_transfer_6a, which may be rewritten, these records only make accumulators
// unknown. The tests form a chain, so at most one of the outcomes applies.
void second_set_record(PassState& s, std::uint8_t code, WindowSlot& slot, std::uint8_t t) {
  // Only the tracked codes come here: the operator forms of the range below are the even codes.
  const bool forgets_oper1 =
      between(code, record_code("reg_oper_add"), record_code("reg_unary_zero_or_one")) ||
      code == record_code("reg_transfer_6b") || code == record_code("reg_transfer_74") ||
      between(code, record_code("reg_int_oper1_to_char"), record_code("reg_float_oper1_to_double")) ||
      code == record_code("extract_field_a0") ||
      between(code, record_code("extract_field_a2"), record_code("field_reserved_a3"));
  // A step through a register pointer changes an object in memory that either accumulator
  // may hold.
  if (code == record_code("reg_inc_ind") || code == record_code("reg_dec_ind")) {
    // Returns before the register tests below, which could forget only one of the two.
    forget_both(s);
    return;
  }
  const bool forgets_oper2 =
      code == record_code("reg_transfer_6c") || code == record_code("reg_transfer_75") ||
      between(code, record_code("reg_int_oper2_to_char"), record_code("reg_float_oper2_to_double")) ||
      code == record_code("extract_field_a1");
  if (code == record_code("reg_transfer_6a")) {
    reg_transfer_6a(s, slot, t);
  } else if (forgets_oper1) {
    s.oper1.known = false;
  } else if (forgets_oper2) {
    s.oper2.known = false;
  } else if (between(code, record_code("reg_funct_arg_c3"), record_code("reg_funct_arg_c6"))) {
    forget_both(s);
  }
}

// No operand is looked up here, so after any of these records __oper1 is unknown.
void third_set_record(PassState& s, std::uint8_t code, std::uint8_t t) {
  if (code == record_code("st_oper1_low_byte") || code == record_code("banked_ptr_inc") ||
      code == record_code("banked_ptr_dec")) {
    forget_both(s);
  } else {
    opaque_oper1_load(s, t);  // the element loads and addresses
  }
}

}  // namespace

// The type bytes must agree too: the same variable read as another type is a different value for
// the tracking.
bool same_operand(const Operand& a, const Operand& b) {
  if (a.d.sy_value_type != b.d.sy_value_type || a.d.sy_base_type != b.d.sy_base_type) return false;
  const bool frame = is_frame(a);
  if (frame != is_frame(b)) return false;
  if (frame) {
    // A parameter and a local can have equal texts, and only this bit tells them apart.
    if (is_param(a) != is_param(b)) return false;
  } else if (is_volatile(a) || is_volatile(b)) {
    // Each access to a volatile object has to take place, so it does not even match itself, and
    // its loads and stores are never taken as redundant.
    return false;
  }
  return a.text == b.text;
}

// The pointer leads into s.slots. It should not be kept beyond the record in hand, because
// take_slot can grow the slots or reuse this one.
Operand* operand_numbered(PassState& s, long number) {
  if (number < 0) return nullptr;
  // Numbers operand_list_size apart share an entry, so the stored number is compared below to
  // reject an older or newer owner. Negative numbers must be gone by now, since the cast would
  // turn them into huge ones.
  const std::size_t at = static_cast<std::size_t>(number) % operand_list_size;
  if (at >= s.operand_list.size()) return nullptr;  // an entry never written
  const OperandListEntry& e = s.operand_list[at];
  if (e.number != number || !holds(s, e.slot)) return nullptr;
  return &s.slots[e.slot.index].operand;
}

void track_reset(PassState& s) {
  // Turns the optimiser on again, if that is the default, after a full window or ring had switched
  // it off.
  s.opt_active = s.opt_default;
  if (!s.opt_active) return;
  // A temporary stored but not loaded again in the statement: its store is dead.
  if (s.oper1.known && !s.oper1.loaded && is_temporary(s.oper1.desc)) {
    s.oper1.known = false;
    if (!has_keep_bit(s.oper1.desc)) delete_store_of(s, s.oper1, s.oper1.desc);
  }
  // For __oper2 the value is only forgotten; its store stays in the window.
  if (s.oper2.known && !s.oper2.loaded && is_temporary(s.oper2.desc)) s.oper2.known = false;
}

void track_flag_readers(PassState& s, CodeSet set, std::uint8_t code, bool numbering) {
  const bool reads_flags =
      (set == CodeSet::primary && between(code, record_code("jump_if_equal"), record_code("jump_if_ge"))) ||
      (set == CodeSet::second && between(code, record_code("float_jump_if_equal"), record_code("float_jump_if_ge"))) ||
      (set == CodeSet::second && between(code, record_code("set_if_equal"), record_code("float_set_if_ge")));
  if (reads_flags && holds(s, s.dropped_char_load)) {
    restore_slot(s, s.dropped_char_load);
    // Does nothing when no store was deleted with the load, because an empty reference has
    // sequence 0 and holds rejects it.
    restore_slot(s, s.dropped_store);
  }
  // The reader must follow the deleted load directly. Records that only move the numbering do not
  // count as coming between.
  if (!numbering) s.dropped_char_load = s.dropped_store = SlotRef{};
}

void track_record(PassState& s, CodeSet set, std::uint8_t code, WindowSlot& slot) {
  // Taken while op_index still points at this record; after advance it would refer to the next
  // slot.
  const SlotRef self = ref_to(s, s.op_index);
  // Read before the handlers run, as some of them replace the word.
  const auto t = formats::type_nibble(static_cast<std::uint8_t>(slot.word & 0xFF));
  switch (set) {
    case CodeSet::primary:
      primary_record(s, code, slot, self, t);
      break;
    case CodeSet::second:
      second_set_record(s, code, slot, t);
      break;
    case CodeSet::third:
      third_set_record(s, code, t);
      break;
  }
}

}  // namespace vccp1
