// Load, move and store records: values, constants, addresses and pointer targets into the
// operand registers, the moves between them, stores, register arguments and the records that
// prepare __addr_reg.
#include <string>

#include "codegen/handlers.h"
#include "codegen/operand_access.h"
#include "codegen/output.h"
#include "pass_support/compiler_state.h"

namespace codegen {

namespace {

using formats::type_banked_pointer;
using formats::type_char;
using formats::type_double;
using formats::type_float;
using formats::type_int;
using formats::type_long;
using formats::type_pointer;

void tl(Generator& g, std::string_view text, Routine r = Routine::none) { emit_template_line(g, text, r); }

bool is_wide(unsigned t) { return t == type_long || t == type_float || t == type_double; }
bool is_pointer(unsigned t) { return t == type_pointer || t == type_banked_pointer; }
bool far_mode(const Rec& r) { return (r.modifier & 0xF0) == 0xE0; }

// The routine of a long, float or double by type: the banked loads and stores share one each.
Routine wide_routine(unsigned t, Routine long_r, Routine float_r, Routine double_r) {
  return t == type_long ? long_r : t == type_float ? float_r : double_r;
}

std::string_view wide_directive(unsigned t) {
  return t == type_long ? " .long " : t == type_float ? " .float " : " .double ";
}

// A constant pool entry of the long, float or double constant k; returns its label.
std::string constant_pool_entry(Generator& g, unsigned t, const OperandSlot& k) {
  tl(g, "." + g.section_names[section_const_data]);
  emit_cgl_label(g);
  put(g, ':');
  emit_text(g, wide_directive(t));
  put(g, text_form(k));
  put(g, '\n');
  tl(g, "." + g.section_names[section_program]);
  const std::string label = "?CGL" + std::to_string(g.cgl_label_number);
  g.cgl_label_number += 1;
  return label;
}

void label_address(Generator& g, const std::string& label, bool through_x, std::string_view reg) {
  const std::string_view ld = through_x ? "ldx #.low." : "lda #.low.";
  const std::string_view ldh = through_x ? "ldx #.high." : "lda #.high.";
  const std::string_view st = through_x ? "stx " : "sta ";
  instruction(g, ld, label);
  instruction(g, st, reg);
  instruction(g, ldh, label);
  instruction(g, st, reg, "+1");
}

void load_indirect(Generator& g, unsigned t, bool oper1);

}  // namespace

void load_value_record(Generator& g, unsigned t, bool oper1) {
  const OperandSlot& o = current_operand(g);
  const bool frame = op_frame(o);
  if (!frame && op_banked(o) && o.desc.sy_value_type == pass_support::class_literal) {
    // A number standing for an address in banked data (a constant cast to a structure pointer,
    // a member reached through it): the value is read at that address with the number's own
    // bank byte, never through the number as if it named a bank entry.
    const std::string n = text_form(o);
    const std::string_view reg = oper1 ? "__oper1" : "__oper2";
    instruction(g, "lda #.low.", n);
    instruction(g, "sta ", reg);
    instruction(g, "lda #.high.", n);
    instruction(g, "sta ", reg, "+1");
    instruction(g, "lda #.high8.", n);
    instruction(g, "sta ", reg, "_high8");
    load_indirect(g, t, oper1);
    return;
  }
  if (t == type_char) {
    if (oper1) frame ? load_char_oper1_frame(g, o) : load_char_oper1_static(g, o);
    else frame ? load_char_oper2_frame(g, o) : load_char_oper2_static(g, o);
  } else if (t == type_int) {
    if (oper1) frame ? load_int_oper1_frame(g, o) : load_int_oper1_static(g, o);
    else frame ? load_int_oper2_frame(g, o) : load_int_oper2_static(g, o);
  } else if (is_pointer(t)) {
    if (oper1) frame ? load_ptr_oper1_frame(g, o) : load_ptr_oper1_static(g, o);
    else frame ? load_ptr_oper2_frame(g, o) : load_ptr_oper2_static(g, o);
  } else if (is_wide(t)) {
    oper1 ? load_address_oper1(g, o) : load_address_oper2(g, o);
    if (op_banked(o)) {
      emit_call(g, oper1 ? wide_routine(t, Routine::banked_oper1_long_load, Routine::banked_oper1_float_load,
                                        Routine::banked_oper1_double_load)
                         : wide_routine(t, Routine::banked_oper2_long_load, Routine::banked_oper2_float_load,
                                        Routine::banked_oper2_double_load));
    }
  }
}

namespace {

void load_constant(Generator& g, unsigned t, bool oper1) {
  const OperandSlot& o = current_operand(g);
  if (t == type_char) {
    oper1 ? load_char_oper1_immed(g, o) : load_char_oper2_immed(g, o);
  } else if (t == type_int || is_pointer(t)) {
    // A number is no object, whatever place flags it carries ("sizeof p->log" keeps those of
    // the member): only a banked object's name is read through its entry.
    const bool number = o.desc.sy_value_type == pass_support::class_literal;
    if (is_pointer(t) && op_banked(o) && !number) {
      // The far address of a banked object, from its '&' entry.
      const std::string n = name_form(g, o);
      const std::string_view ld = oper1 ? "lda " : "ldx ";
      const std::string_view st = oper1 ? "sta " : "stx ";
      const std::string_view reg = oper1 ? "__oper1" : "__oper2";
      instruction(g, ld, n, "+2");
      instruction(g, st, reg, "_high8");
      instruction(g, ld, n, "+1");
      instruction(g, st, reg, "+1");
      instruction(g, ld, n);
      instruction(g, st, reg);
    } else {
      oper1 ? load_int_oper1_immed(g, o) : load_int_oper2_immed(g, o);
      // A three-byte pointer constant (a null pointer, an address) gets its bank byte too, so
      // that a compare sees all three bytes.
      if (t == type_banked_pointer) {
        instruction(g, "lda #.high8.", text_form(o));
        tl(g, oper1 ? "sta __oper1_high8" : "sta __oper2_high8");
      }
    }
  } else if (is_wide(t)) {
    const std::string label = constant_pool_entry(g, t, o);
    label_address(g, label, !oper1, oper1 ? "__oper1" : "__oper2");
  }
}

void load_indirect(Generator& g, unsigned t, bool oper1) {
  const bool banked = op_banked(current_operand(g));
  const std::string_view reg = oper1 ? "__oper1" : "__oper2";
  if (t == type_char) {
    if (banked) return emit_call(g, oper1 ? Routine::banked_oper1_char_load : Routine::banked_oper2_char_load);
    tl(g, "ldy #0");
    instruction(g, "lda (", reg, "),y");
    if (!oper1) tl(g, "sta __oper2");
  } else if (t == type_int || is_pointer(t)) {
    if (banked) {
      if (t == type_int) return emit_call(g, oper1 ? Routine::banked_oper1_int_load : Routine::banked_oper2_int_load);
      return emit_call(g, oper1 ? Routine::banked_oper1_ptr_load : Routine::banked_oper2_ptr_load);
    }
    if (t == type_banked_pointer) {
      // A three-byte pointer held in common memory (a banked pointer member of a structure
      // outside the banks) is read whole through its two-byte address, bank byte and all.
      read_pointer_whole_through(g, reg);
      return;
    }
    tl(g, "ldy #0");
    instruction(g, "lda (", reg, "),y");
    tl(g, "tax");
    tl(g, "iny");
    instruction(g, "lda (", reg, "),y");
    instruction(g, "sta ", reg, "+1");
    instruction(g, "stx ", reg);
  } else if (is_wide(t) && banked) {
    emit_call(g, oper1 ? wide_routine(t, Routine::banked_oper1_long_load, Routine::banked_oper1_float_load,
                                      Routine::banked_oper1_double_load)
                       : wide_routine(t, Routine::banked_oper2_long_load, Routine::banked_oper2_float_load,
                                      Routine::banked_oper2_double_load));
  }
}

void copy_oper2_to_oper1(Generator& g) { tl(g, "lda __oper2\n  sta __oper1\n  lda __oper2+1\n  sta __oper1+1"); }

void load_oper1_through_oper2(Generator& g, unsigned t) {
  const bool banked = op_banked(current_operand(g));
  if (t == type_char) {
    if (banked) {
      copy_oper2_to_oper1(g);
      return emit_call(g, Routine::banked_oper1_char_load);
    }
    tl(g, "ldy #0\n  lda (__oper2),y");
  } else if (t == type_int) {
    if (banked) {
      copy_oper2_to_oper1(g);
      return emit_call(g, Routine::banked_oper1_int_load);
    }
    tl(g, "ldy #0\n  lda (__oper2),y\n  tax\n  iny\n  lda (__oper2),y\n  sta __oper1+1\n  stx __oper1");
  } else if (is_pointer(t)) {
    if (banked) {
      copy_oper2_to_oper1(g);
      return emit_call(g, Routine::banked_oper1_ptr_load);
    }
    tl(g, "ldy #0\n  lda (__oper2),y\n  sta __oper1\n  iny\n  lda (__oper2),y\n  sta __oper1+1");
  } else if (is_wide(t)) {
    copy_oper2_to_oper1(g);
    if (banked) {
      emit_call(g, wide_routine(t, Routine::banked_oper1_long_load, Routine::banked_oper1_float_load,
                                Routine::banked_oper1_double_load));
    }
  }
}

Routine banked_wide_store(unsigned t) {
  return wide_routine(t, Routine::banked_long_store, Routine::banked_float_store, Routine::banked_double_store);
}
Routine plain_wide_store(unsigned t) {
  return wide_routine(t, Routine::store_long, Routine::store_float, Routine::store_double);
}

void store_operand(Generator& g, unsigned t, bool oper1) {
  const OperandSlot& d = current_operand(g);
  const bool frame = op_frame(d);
  if (t == type_char) {
    if (oper1) frame ? store_char_oper1_frame(g, d) : store_char_oper1_static(g, d);
    else frame ? store_char_oper2_frame(g, d) : store_char_oper2_static(g, d);
  } else if (t == type_int) {
    if (oper1) frame ? store_int_oper1_frame(g, d) : store_int_oper1_static(g, d);
    else frame ? store_int_oper2_frame(g, d) : store_int_oper2_static(g, d);
  } else if (is_pointer(t)) {
    if (frame && t == type_banked_pointer && !op_banked(d)) {
      // A three-byte pointer stored in the frame (a temporary) keeps its bank byte, which the
      // loads of the slot read back.
      OperandSlot whole = d;
      whole.desc.sy_place_flags |= 0x10;
      oper1 ? store_ptr_oper1_frame(g, whole) : store_ptr_oper2_frame(g, whole);
      return;
    }
    if (oper1) frame ? store_ptr_oper1_frame(g, d) : store_ptr_oper1_static(g, d);
    else frame ? store_ptr_oper2_frame(g, d) : store_ptr_oper2_static(g, d);
  } else if (is_wide(t)) {
    if (op_banked(d)) {
      if (!oper1) copy_oper2_to_oper1(g);
      load_address_oper2_x(g, d);
      emit_call(g, banked_wide_store(t));
      return;
    }
    if (oper1) tl(g, "lda __oper1\n  sta __oper2\n  lda __oper1+1\n  sta __oper2+1");
    load_address_oper1(g, d);
    emit_call(g, plain_wide_store(t));
  }
}

void store_constant(Generator& g, unsigned t) {
  const OperandSlot& k = current_operand(g);
  const OperandSlot& d = next_operand(g);
  const bool frame = op_frame(d);
  if (t == type_char) {
    frame ? store_char_immed_frame(g, k, d) : store_char_immed_static(g, k, d);
  } else if (t == type_int || (t == type_pointer && !op_banked(d) && !op_common_three_bytes(d))) {
    frame ? store_int_immed_frame(g, k, d) : store_int_immed_static(g, k, d);
  } else if ((t == type_banked_pointer || t == type_pointer) && !op_banked(d)) {
    // A constant (a null pointer) into a three-byte pointer that has no bank entry: its three
    // bytes written at its address.
    const std::string kt = text_form(k);
    load_address_oper2(g, d);
    instruction(g, "lda #.low.", kt);
    tl(g, "ldy #0\n  sta (__oper2),y");
    instruction(g, "lda #.high.", kt);
    tl(g, "iny\n  sta (__oper2),y");
    instruction(g, "lda #.high8.", kt);
    tl(g, "iny\n  sta (__oper2),y");
  } else if (t == type_pointer || t == type_banked_pointer) {
    const std::string kt = text_form(k);
    load_address_oper2(g, d);
    instruction(g, "lda #.low.", kt);
    tl(g, "sta __oper1");
    instruction(g, "lda #.high.", kt);
    tl(g, "sta __oper1+1");
    instruction(g, "lda #.high8.", kt);
    tl(g, "sta __oper1_high8");
    emit_call(g, Routine::banked_ptr_store);
  } else if (is_wide(t)) {
    if (op_banked(d)) {
      load_address_oper2(g, d);
      const std::string label = constant_pool_entry(g, t, k);
      label_address(g, label, false, "__oper1");
      emit_call(g, banked_wide_store(t));
      return;
    }
    const std::string label = constant_pool_entry(g, t, k);
    label_address(g, label, false, "__oper2");
    load_address_oper1(g, d);
    emit_call(g, plain_wide_store(t));
  }
}

void store_through_oper2(Generator& g, const Rec& r, unsigned t) {
  const bool far = far_mode(r);
  if (t == type_char) {
    if (far) return emit_call(g, Routine::banked_char_store);
    tl(g, "ldy #0\n  sta (__oper2),y");
  } else if (t == type_int || t == type_pointer) {
    if (far) return emit_call(g, t == type_int ? Routine::banked_int_store : Routine::banked_ptr_store);
    tl(g, "ldy #0\n  lda __oper1\n  sta (__oper2),y\n  iny\n  lda __oper1+1\n  sta (__oper2),y");
  } else if (t == type_banked_pointer) {
    // A three-byte pointer stored into an element of a table of them: with its bank byte.
    if (far) return emit_call(g, Routine::banked_ptr_store);
    tl(g, "ldy #0\n  lda __oper1\n  sta (__oper2),y\n  iny\n  lda __oper1+1\n  sta (__oper2),y\n  iny\n"
          "  lda __oper1_high8\n  sta (__oper2),y");
  } else if (is_wide(t)) {
    emit_call(g, far ? banked_wide_store(t)
                     : wide_routine(t, Routine::store_long_oper2_indirect, Routine::store_float_oper2_indirect,
                                    Routine::store_double_oper2_indirect));
  }
}

void move(Generator& g, const Rec& r, unsigned t, bool to_oper2) {
  if (t == type_char) return tl(g, to_oper2 ? "sta __oper2" : "lda __oper2");
  const bool pointer = is_pointer(t);
  if (t == type_int || is_wide(t) || pointer) {
    tl(g, to_oper2 ? "lda __oper1\n  sta __oper2\n  lda __oper1+1\n  sta __oper2+1"
                   : "lda __oper2\n  sta __oper1\n  lda __oper2+1\n  sta __oper1+1");
    // A three-byte pointer moves with its bank byte: type 10, the far mode, or a pointer whose
    // operand is banked (the optimiser writes the move without the far mode).
    const OperandSlot& o = current_operand(g);
    const bool three_bytes = t == type_banked_pointer || far_mode(r) || op_banked(o) || op_common_three_bytes(o);
    if (pointer && three_bytes) {
      tl(g, to_oper2 ? "lda __oper1_high8\n  sta __oper2_high8" : "lda __oper2_high8\n  sta __oper1_high8");
    }
  }
}

// third_9e: the target of an indirect call into __addr_reg.
void call_target(Generator& g) {
  const OperandSlot& o = current_operand(g);
  if (op_banked(o)) {
    tl(g, "pha");
    if (op_frame(o)) {
      FrameOffset f = load_frame_offset(g, o);
      f.text = name_form(g, o) + f.text.substr(text_form(o).size());
      address_sum(g, f.text, "__addr_reg");
    } else {
      // The banked call takes the address of three bytes that hold the target; the pointer
      // object's '&' entry holds the pointer's own address, one level short, and the pointer
      // may lie in a bank. Its value goes into the module's call cell in common memory.
      const std::string n = name_form(g, o);
      instruction(g, "lda #.low.", n);
      tl(g, "sta __oper1");
      instruction(g, "lda #.high.", n);
      tl(g, "sta __oper1+1");
      emit_call(g, Routine::ind_banked_oper1_ptr_load);
      tl(g, "lda __oper1");
      instruction(g, "sta ", call_cell_name);
      tl(g, "lda __oper1+1");
      instruction(g, "sta ", call_cell_name, "+1");
      tl(g, "lda __oper1_high8");
      instruction(g, "sta ", call_cell_name, "+2");
      instruction(g, "lda #.low.", call_cell_name);
      tl(g, "sta __addr_reg");
      instruction(g, "lda #.high.", call_cell_name);
      tl(g, "sta __addr_reg+1");
      g.call_cell_used = true;
    }
    tl(g, "pla");
    return;
  }
  if (op_common_three_bytes(o)) {
    // The banked call takes the address of the three bytes that hold the target: the
    // pointer's own, outside the banks.
    const std::string t = text_form(o);
    instruction(g, "ldx #.low.", t);
    tl(g, "stx __addr_reg");
    instruction(g, "ldx #.high.", t);
    tl(g, "stx __addr_reg+1");
    return;
  }
  if (!op_frame(o)) {
    const std::string t = text_form(o);
    instruction(g, "ldx ", t);
    tl(g, "stx __addr_reg");
    instruction(g, "ldx ", t, "+1");
    tl(g, "stx __addr_reg+1");
    return;
  }
  tl(g, "pha");
  address_sum(g, load_frame_offset(g, o).text, "__addr_reg");
  tl(g, "ldy #0\n  lda (__addr_reg),y\n  tax\n  iny\n  lda (__addr_reg),y\n  sta __addr_reg+1\n  stx __addr_reg\n  pla");
}

}  // namespace

namespace {

// The address of an operand into operand 1 or 2. Asked for as a banked pointer, the address of
// an object outside the banks (a frame object, a plain static) gets the bank byte of the common
// memory it lies in, so that no stale bank byte travels with it.
void load_address_as(Generator& g, unsigned t, bool oper1) {
  const OperandSlot& o = current_operand(g);
  oper1 ? load_address_oper1(g, o) : load_address_oper2(g, o);
  if (t != formats::type_banked_pointer || op_banked(o) || banked_object(o) || op_common_bank_address(o)) return;
  if (op_frame(o)) tl(g, "lda #0");
  else instruction(g, "lda #.high8.", text_form(o));
  tl(g, oper1 ? "sta __oper1_high8" : "sta __oper2_high8");
}

}  // namespace

void handle_load_store(Generator& g, const Rec& r) {
  const unsigned t = formats::type_nibble(r.modifier);
  const unsigned cell = (r.modifier & 0xF0) >> 4;
  if (r.set == formats::CodeSet::third) {
    const OperandSlot& o = current_operand(g);
    switch (r.code) {
      case 0x45: return load_address_as(g, t, true);
      case 0x9C: return op_frame(o) ? load_ptr_addr_reg_frame(g, o) : load_ptr_addr_reg_static(g, o);
      case 0x9E: return call_target(g);
      case 0xA0: return load_address_addr_reg(g, o);
      case 0xA1: return tl(g, "lda __oper1\n  sta __addr_reg\n  lda __oper1+1\n  sta __addr_reg+1");
      default: return;
    }
  }
  switch (r.code) {
    case 0x68: return load_value_record(g, t, true);
    case 0x69: return load_value_record(g, t, false);
    case 0x6A: return load_constant(g, t, true);
    case 0x6B: return load_constant(g, t, false);
    case 0x6C: return load_indirect(g, t, true);
    case 0x6D: return load_indirect(g, t, false);
    case 0x6E:
    case 0x6F: return load_address_as(g, t, r.code == 0x6E);
    case 0x70: return load_oper1_through_oper2(g, t);
    case 0x71: return store_operand(g, t, true);
    case 0x72: return store_operand(g, t, false);
    case 0x73: return store_constant(g, t);
    case 0x74: return store_through_oper2(g, r, t);
    case 0x75: return move(g, r, t, true);
    case 0x76: return move(g, r, t, false);
    case 0xC1:
      if (cell == 1) return load_value_record(g, t, true);
      if (cell == 2) {
        const OperandSlot& o = current_operand(g);
        return op_frame(o) ? load_char_x_frame(g, o) : load_char_x_static(g, o);
      }
      return;
    case 0xC2:
      if (cell == 1) return load_constant(g, t, true);
      if (cell == 2) return instruction(g, "ldx #", text_form(current_operand(g)));
      return;
    case 0xC5:
      if (cell == 2) tl(g, "tax");
      return;
    case 0xC6:
      if (t == type_char) tl(g, "pha");
      return;
    case 0xC7:
      if (t == type_char) tl(g, "pla");
      return;
    default: return;  // save and restore records, register-argument addresses: nothing
  }
}

// The current operand, a constant, gets "&0ffh" and is stored as a char into the next operand.
void handle_st_oper1_low_byte(Generator& g, const Rec&) {
  if (g.operand_number < 0 || g.operand_number >= static_cast<int>(operand_slot_count)) return;
  OperandSlot& k = g.operand_table[static_cast<std::size_t>(g.operand_number)];
  k.text += "&0ffh";
  const OperandSlot& d = next_operand(g);
  op_frame(d) ? store_char_immed_frame(g, k, d) : store_char_immed_static(g, k, d);
}

}  // namespace codegen
