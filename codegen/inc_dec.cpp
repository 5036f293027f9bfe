// Increment and decrement: variables in place, the values of operands 1 and 2, objects
// through the address in an operand register, and the step of a pointer in memory.
#include <string>

#include "codegen/handlers.h"
#include "codegen/operand_access.h"
#include "codegen/output.h"

namespace codegen {

namespace {

using R = Routine;
using formats::type_banked_pointer;
using formats::type_char;
using formats::type_double;
using formats::type_float;
using formats::type_int;
using formats::type_long;
using formats::type_pointer;

// The words that differ between an increment and a decrement.
struct Direction {
  bool up;
  // On this processor adc adds the carry and sbc subtracts its complement, so an increment starts
  // from a clear carry and a decrement from a set one. It is emitted once, before the low byte;
  // the high byte must take the carry as the low byte left it.
  std::string_view carry() const { return up ? "clc" : "sec"; }
  std::string_view add() const { return up ? "adc #" : "sbc #"; }
  std::string_view step_op() const { return up ? "inc" : "dec"; }
};

void tl(Generator& g, std::string_view text) { emit_template_line(g, text); }

bool is_pointer(unsigned t) { return t == type_pointer || t == type_banked_pointer; }
// These types are too large for inline code: the operand register holds the address of the value
// and a runtime routine does the change.
bool is_wide(unsigned t) { return t == type_long || t == type_float || t == type_double; }

// Step of a pointer by the pointed-to code in the high nibble; 0 when the code has none.
int pointer_step(std::uint8_t modifier) {
  // The low nibble is the type of the variable itself and is masked off: modifier 0x6A gives 0x60,
  // a step of 3.
  switch (modifier & 0xF0) {
    case 0x10: return 1;
    case 0x20: return 2;
    case 0x30: return 4;
    case 0x40: return 4;
    case 0x50: return 8;
    case 0x60: return 3;
    default: return 0;
  }
}

// Whatever is neither long nor float comes out as double, so callers test is_wide first.
R wide_change(const Direction& d, unsigned t, bool oper1) {
  if (oper1) {
    if (t == type_long) return d.up ? R::inc_oper1_long : R::dec_oper1_long;
    if (t == type_float) return d.up ? R::inc_oper1_float : R::dec_oper1_float;
    return d.up ? R::inc_oper1_double : R::dec_oper1_double;
  }
  if (t == type_long) return d.up ? R::inc_oper2_long : R::dec_oper2_long;
  if (t == type_float) return d.up ? R::inc_oper2_float : R::dec_oper2_float;
  return d.up ? R::inc_oper2_double : R::dec_oper2_double;
}

// There is no operand 2 form: callers put the address into operand 1 before the load. The same
// fallback to double applies.
R banked_load(unsigned t) {
  return t == type_long ? R::banked_oper1_long_load : t == type_float ? R::banked_oper1_float_load
                                                                       : R::banked_oper1_double_load;
}
R banked_store(unsigned t) {
  return t == type_long ? R::banked_long_store : t == type_float ? R::banked_float_store : R::banked_double_store;
}

// "lda X", "adc #S" (or without the add when step is empty), "sta X", then the high byte.
void change_word(Generator& g, const Direction& d, std::string_view lo, std::string_view hi, const std::string& step) {
  // The caller emits the carry instruction first. lda and sta leave the carry alone, so the "0"
  // added to the high byte passes it on: 0x10FF plus 1 gives low 0x00 with carry set, then 0x10 +
  // 0 + carry = 0x11. With an empty step the word is written back unchanged.
  instruction(g, "lda ", lo);
  if (!step.empty()) instruction(g, d.add(), step);
  instruction(g, "sta ", lo);
  instruction(g, "lda ", hi);
  instruction(g, d.add(), "0");
  instruction(g, "sta ", hi);
}

// The int or pointer change through (P),y with y at the low byte.
void change_word_through(Generator& g, const Direction& d, std::string_view through, const std::string& step) {
  // iny does not touch the carry, so it may stand between the two bytes. On leaving, y is one
  // higher and the accumulator holds the new high byte.
  tl(g, d.carry());
  instruction(g, "lda ", through);
  if (!step.empty()) instruction(g, d.add(), step);
  instruction(g, "sta ", through);
  tl(g, "iny");
  instruction(g, "lda ", through);
  instruction(g, d.add(), "0");
  instruction(g, "sta ", through);
}

void change_variable(Generator& g, const Direction& d, const Rec& r) {
  const unsigned t = formats::type_nibble(r.modifier);
  const OperandSlot& o = current_operand(g);
  const std::string text = text_form(o);
  if (t == type_char) {
    if (op_frame(o)) {
      // No ldy is emitted here: the lda and sta below rely on the y that index_frame_object has
      // set up for the register it returns.
      const std::string_view reg = index_frame_object(g, load_frame_offset(g, o), 255, "__oper1");
      instruction(g, "lda (", reg, "),y");
      tl(g, d.carry());
      instruction(g, d.add(), "1");
      instruction(g, "sta (", reg, "),y");
    } else if (op_banked(o)) {
      // The value travels through the accumulator. The carry is set up after the load, so nothing
      // the load emits can disturb it.
      load_char_oper1_static(g, o);
      tl(g, d.carry());
      instruction(g, d.add(), "1");
      store_char_oper1_static(g, o);
    } else {
      // A plain static char changes in memory with one instruction, which needs neither the
      // accumulator nor the carry.
      instruction(g, std::string(d.step_op()) + " ", text);
    }
    return;
  }
  if (t == type_int || is_pointer(t)) {
    const bool pointer = is_pointer(t);
    const int step = pointer ? pointer_step(r.modifier) : 1;
    // An empty text stands for a pointer without a step. Only the frame branch gets to use it, as
    // static pointers without a step return before any code is written.
    const std::string step_text = step == 0 ? std::string() : std::to_string(step);
    if (op_frame(o)) {
      const std::string_view reg = index_frame_object(g, load_frame_offset(g, o), 253, "__oper1");
      change_word_through(g, d, "(" + std::string(reg) + "),y", step_text);
      return;
    }
    if (pointer && step == 0) return;
    if (!pointer && op_banked(o)) {
      load_int_oper1_static(g, o);
      emit_call(g, d.up ? R::inc_oper1_int : R::dec_oper1_int);
      store_int_oper1_static(g, o);
      return;
    }
    if (op_banked(o)) {
      // A pointer in the banks is stepped where its loads read it, through its bank entry: the
      // address word changes, a bank byte after it stays.
      load_int_oper1_static(g, o);
      tl(g, d.carry());
      change_word(g, d, "__oper1", "__oper1+1", step_text);
      store_int_oper1_static(g, o);
      return;
    }
    tl(g, d.carry());
    change_word(g, d, text, text + "+1", step_text);
    return;
  }
  if (is_wide(t)) {
    // Outside the banks the routine gets the object's address and no store follows. In the banks
    // the value is loaded, changed as operand 1 and written back, with the object's address loaded
    // again into operand 2 as the destination of the store.
    load_address_oper1(g, o);
    if (!op_banked(o)) {
      emit_call(g, wide_change(d, t, true));
      return;
    }
    emit_call(g, banked_load(t));
    emit_call(g, wide_change(d, t, true));
    load_address_oper2(g, o);
    emit_call(g, banked_store(t));
  }
}

void change_operand(Generator& g, const Direction& d, const Rec& r, bool oper1) {
  const unsigned t = formats::type_nibble(r.modifier);
  if (t == type_char) {
    // A char in operand 1 lives in the accumulator, one in operand 2 in __oper2, hence the two
    // forms.
    if (oper1) {
      tl(g, d.carry());
      instruction(g, d.add(), "1");
    } else {
      instruction(g, std::string(d.step_op()) + " ", "__oper2");
    }
    return;
  }
  if (t == type_int || is_pointer(t)) {
    const int step = is_pointer(t) ? pointer_step(r.modifier) : 1;
    if (step == 0) return;
    // change_word works through the accumulator, which may hold the char value of operand 1, so a
    // change of operand 2 saves and restores it.
    if (!oper1) tl(g, "pha");
    tl(g, d.carry());
    const std::string reg = oper1 ? "__oper1" : "__oper2";
    change_word(g, d, reg, reg + "+1", std::to_string(step));
    if (!oper1) tl(g, "pla");
    return;
  }
  if (is_wide(t)) emit_call(g, wide_change(d, t, oper1));
}

void change_indirect(Generator& g, const Direction& d, const Rec& r, bool oper1) {
  const unsigned t = formats::type_nibble(r.modifier);
  // Other types must stop here, since the helpers for wide types would treat them as double.
  if (!(t == type_char || t == type_int || is_pointer(t) || is_wide(t))) return;
  const int step = is_pointer(t) ? pointer_step(r.modifier) : 1;
  if (step == 0) return;
  const std::string step_text = std::to_string(step);
  if (!op_three_byte_pointer(current_operand(g))) {
    const std::string through = oper1 ? "(__oper1),y" : "(__oper2),y";
    if (t == type_char) {
      tl(g, "ldy #0");
      instruction(g, "lda ", through);
      tl(g, d.carry());
      instruction(g, d.add(), "1");
      instruction(g, "sta ", through);
    } else if (is_wide(t)) {
      // The same call as in change_operand, because a wide operand is held as an address there
      // too.
      emit_call(g, wide_change(d, t, oper1));
    } else {
      tl(g, "ldy #0");
      change_word_through(g, d, through, step_text);
    }
    return;
  }
  // A far address: operand 1 holds it for the banked load, operand 2 for the banked store.
  if (!oper1) tl(g, "ldx __oper2\n  stx __oper1\n  ldx __oper2+1\n  stx __oper1+1\n  ldx __oper2_high8\n  stx __oper1_high8");
  // After this both registers hold the far address: the load replaces operand 1 with the value,
  // while operand 2 keeps the destination. When the address came from operand 2, this writes the
  // same bytes back.
  tl(g, "ldx __oper1\n  stx __oper2\n  ldx __oper1+1\n  stx __oper2+1\n  ldx __oper1_high8\n  stx __oper2_high8");
  if (t == type_char) {
    emit_call(g, R::banked_oper1_char_load);
    tl(g, d.carry());
    instruction(g, d.add(), "1");
    emit_call(g, R::banked_char_store);
  } else if (is_wide(t)) {
    emit_call(g, banked_load(t));
    emit_call(g, wide_change(d, t, true));
    emit_call(g, banked_store(t));
  } else {
    // Pointers take the int routines as well: just the address word is stepped, and a carry out of
    // its high byte does not reach the bank byte.
    emit_call(g, R::banked_oper1_int_load);
    tl(g, d.carry());
    change_word(g, d, "__oper1", "__oper1+1", step_text);
    emit_call(g, R::banked_int_store);
  }
  // Operand 1 holds the far address again, as the two-byte form leaves it: what follows may
  // read the changed object through it ("p->disks[--p->top]").
  if (oper1) tl(g, "ldx __oper2\n  stx __oper1\n  ldx __oper2+1\n  stx __oper1+1\n  ldx __oper2_high8\n  stx __oper1_high8");
}

// Operand 1 holds the address of the pointer, and the current operand supplies the step as text.
// Splitting it with .low. and .high. allows steps above 255: 300 is 0x012C, so 0x20F0 becomes 0x1C
// with carry, then 0x20 + 0x01 + carry = 0x22, giving 0x221C.
void change_banked_pointer(Generator& g, const Direction& d) {
  const OperandSlot& o = current_operand(g);
  const std::string step = text_form(o);
  const std::string_view add_low = d.up ? "adc #.low." : "sbc #.low.";
  const std::string_view add_high = d.up ? "adc #.high." : "sbc #.high.";
  if (op_banked(o)) {
    // The load overwrites operand 1 with the pointer, so its address is kept in operand 2 for the
    // store.
    tl(g, "lda __oper1\n  sta __oper2\n  lda __oper1+1\n  sta __oper2+1\n  lda __oper1_high8\n  sta __oper2_high8");
    emit_call(g, R::banked_oper1_ptr_load);
    tl(g, d.carry());
    tl(g, "lda __oper1");
    instruction(g, add_low, step);
    tl(g, "sta __oper1");
    tl(g, "lda __oper1+1");
    instruction(g, add_high, step);
    tl(g, "sta __oper1+1");
    emit_call(g, R::banked_ptr_store);
    return;
  }
  tl(g, "ldy #0\n  lda (__oper1),y");
  tl(g, d.carry());
  instruction(g, add_low, step);
  // The new low byte waits in x, because __oper1 is still needed as the address for the high byte.
  // tax and iny keep the carry for the next add.
  tl(g, "sta (__oper1),y\n  tax\n  iny\n  lda (__oper1),y");
  instruction(g, add_high, step);
  // Only after the last access through it does operand 1 take the new pointer value.
  tl(g, "sta (__oper1),y\n  sta __oper1+1\n  stx __oper1");
}

}  // namespace

// In the third set 0x4E counts up and any other code counts down. Elsewhere the last argument
// picks operand 1 (true) or 2 (false), and an unlisted code writes nothing.
void handle_inc_dec(Generator& g, const Rec& r) {
  if (r.set == formats::CodeSet::third) return change_banked_pointer(g, Direction{r.code == 0x4E});
  switch (r.code) {
    case 0x35: return change_variable(g, Direction{true}, r);
    case 0x37: return change_variable(g, Direction{false}, r);
    case 0x7B: return change_operand(g, Direction{true}, r, true);
    case 0x7C: return change_operand(g, Direction{true}, r, false);
    case 0x7F: return change_operand(g, Direction{false}, r, true);
    case 0x80: return change_operand(g, Direction{false}, r, false);
    case 0x7D: return change_indirect(g, Direction{true}, r, true);
    case 0x7E: return change_indirect(g, Direction{true}, r, false);
    case 0x81: return change_indirect(g, Direction{false}, r, true);
    case 0x82: return change_indirect(g, Direction{false}, r, false);
    default: return;
  }
}

}  // namespace codegen
