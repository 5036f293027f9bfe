// Combined element loads and addresses: array elements, members at a constant offset and
// pointer targets, from plain, banked and frame bases.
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

void tl(Generator& g, std::string_view text) { emit_template_line(g, text); }

bool wide(unsigned t) { return t == type_long || t == type_float || t == type_double; }
bool word(unsigned t) { return t == type_int || t == type_pointer; }
bool element_type(unsigned t) { return (t >= type_char && t <= type_double) || t == type_pointer; }

void add_constant(Generator& g, const std::string& k) {
  tl(g, "clc\n  lda __oper1");
  instruction(g, "adc #.low.", k);
  tl(g, "sta __oper1\n  lda __oper1+1");
  instruction(g, "adc #.high.", k);
  tl(g, "sta __oper1+1");
}

// The element at (reg),y into operand 1.
void read_into_oper1(Generator& g, std::string_view reg, unsigned t) {
  instruction(g, "lda (", reg, "),y");
  if (t == type_char) return;
  tl(g, "tax\n  iny");
  instruction(g, "lda (", reg, "),y");
  tl(g, "sta __oper1+1\n  stx __oper1");
}

// A three-byte pointer read downwards from y = low byte + 2.
void read3(Generator& g) {
  tl(g, "lda (__oper1),y\n  sta __oper1_high8\n  dey\n  lda (__oper1),y\n  tax\n  dey\n  lda (__oper1),y\n"
        "  sta __oper1\n  stx __oper1+1");
}

void banked_call(Generator& g, unsigned t) {
  switch (t) {
    case type_char: return emit_call(g, R::banked_oper1_char_load);
    case type_int: return emit_call(g, R::banked_oper1_int_load);
    case type_pointer:
    case type_banked_pointer: return emit_call(g, R::banked_oper1_ptr_load);
    case type_long: return emit_call(g, R::banked_oper1_long_load);
    case type_float: return emit_call(g, R::banked_oper1_float_load);
    case type_double: return emit_call(g, R::banked_oper1_double_load);
    default: return;
  }
}

// The far address of a banked base into __oper1 and __oper1_high8. An array in the frame
// has no '&' entry: a local array's address is the frame sum, as for any frame operand; a
// temporary or a parameter holds the far address as its value.
void far_base(Generator& g, const OperandSlot& b) {
  if (op_array(b) && op_frame(b)) {
    const bool holds_address = (b.desc.sy_kind & 0x20) != 0 || op_param(b);
    holds_address ? load_ptr_oper1_frame(g, b) : load_address_oper1(g, b);
    return;
  }
  if (op_array(b)) {
    const std::string n = name_form(g, b);
    instruction(g, "lda ", n);
    tl(g, "sta __oper1");
    instruction(g, "lda ", n, "+1");
    tl(g, "sta __oper1+1");
    instruction(g, "lda ", n, "+2");
    tl(g, "sta __oper1_high8");
    return;
  }
  // A constant address is the far address itself.
  if (!op_frame(b) && !banked_object(b) && !op_common_three_bytes(b)) return load_address_oper1(g, b);
  op_frame(b) ? load_ptr_oper1_frame(g, b) : load_ptr_oper1_static(g, b);
}

constexpr std::string_view stack_plus_offset =
    "clc\n  lda __stack_ptr\n  adc __oper1\n  sta __oper1\n  lda __stack_ptr+1\n  adc __oper1+1\n  sta __oper1+1";

// __stack_ptr + F + __oper1 into __oper1, keeping the first sum in X and Y.
void far_frame_address(Generator& g, const std::string& f) {
  tl(g, "clc\n  lda __stack_ptr");
  instruction(g, "adc #.low.", f);
  tl(g, "tax\n  lda __stack_ptr+1");
  instruction(g, "adc #.high.", f);
  tl(g, "tay\n  clc\n  txa\n  adc __oper1\n  sta __oper1\n  tya\n  adc __oper1+1\n  sta __oper1+1");
}

// The pointer's value plus __oper1 into __oper1 when the pointer comes from (reg),y.
void pointer_plus_offset_through(Generator& g, std::string_view reg) {
  tl(g, "clc");
  instruction(g, "lda (", reg, "),y");
  tl(g, "adc __oper1\n  sta __oper1\n  iny");
  instruction(g, "lda (", reg, "),y");
  tl(g, "adc __oper1+1\n  sta __oper1+1");
}

// A banked pointer variable plus the offset in __oper1 (0x44, 0x48).
void banked_pointer_plus_offset(Generator& g, const OperandSlot& b) {
  tl(g, "lda __oper1\n  sta __addr_reg\n  lda __oper1+1\n  sta __addr_reg+1");
  if (!op_frame(b) && !banked_object(b) && !op_common_three_bytes(b)) load_address_oper1(g, b);
  else op_frame(b) ? load_ptr_oper1_frame(g, b) : load_ptr_oper1_static(g, b);
  tl(g, "clc\n  lda __oper1\n  adc __addr_reg\n  sta __oper1\n  lda __oper1+1\n  adc __addr_reg+1\n  sta __oper1+1");
}

void static_pointer_plus_offset(Generator& g, const std::string& t) {
  tl(g, "clc");
  instruction(g, "lda ", t);
  tl(g, "adc __oper1\n  sta __oper1");
  instruction(g, "lda ", t, "+1");
  tl(g, "adc __oper1+1\n  sta __oper1+1");
}

void array_plus_offset(Generator& g, const std::string& t) {
  tl(g, "clc\n  lda __oper1");
  instruction(g, "adc #.low.", t);
  tl(g, "sta __oper1\n  lda __oper1+1");
  instruction(g, "adc #.high.", t);
  tl(g, "sta __oper1+1");
}

void banked_array_plus_offset(Generator& g, const OperandSlot& b, bool offset_first) {
  const std::string n = name_form(g, b);
  tl(g, "clc");
  if (offset_first) {
    tl(g, "lda __oper1");
    instruction(g, "adc ", n);
    tl(g, "sta __oper1\n  lda __oper1+1");
    instruction(g, "adc ", n, "+1");
    tl(g, "sta __oper1+1");
  } else {
    instruction(g, "lda ", n);
    tl(g, "adc __oper1\n  sta __oper1");
    instruction(g, "lda ", n, "+1");
    tl(g, "adc __oper1+1\n  sta __oper1+1");
  }
  instruction(g, "lda ", n, "+2");
  tl(g, "sta __oper1_high8");
}

// A number taken as a banked array's address (a constant cast to a pointer where data is
// banked) plus the offset in __oper1: the sum, with the number's own bank byte, never the
// contents of memory at the number as if it were a bank entry.
void constant_plus_offset(Generator& g, const OperandSlot& b) {
  const std::string t = text_form(b);
  array_plus_offset(g, t);
  instruction(g, "lda #.high8.", t);
  tl(g, "sta __oper1_high8");
}

// 0x42: the element of an array at the offset in __oper1.
void element_of_array(Generator& g, unsigned t) {
  if (!element_type(t)) return;
  const OperandSlot& b = next_operand(g);
  if (op_frame(b)) {
    const FrameOffset f = load_frame_offset(g, b);
    if (wide(t)) {
      if (f.sum == 0) tl(g, stack_plus_offset);
      else far_frame_address(g, f.text);
      return;
    }
    const bool three = t == type_pointer && op_banked(b);
    const long limit = t == type_char ? 255 : three ? 252 : 253;
    if (f.sum <= limit) {
      tl(g, stack_plus_offset);
      instruction(g, "ldy #", f.text, three ? "+2" : "");
    } else {
      far_frame_address(g, f.text);
      tl(g, three ? "ldy #2" : "ldy #0");
    }
    three ? read3(g) : read_into_oper1(g, "__oper1", t);
    return;
  }
  if (op_banked(b)) {
    banked_object(b) ? banked_array_plus_offset(g, b, true) : constant_plus_offset(g, b);
    banked_call(g, t);
    return;
  }
  array_plus_offset(g, text_form(b));
  if (wide(t)) return;
  tl(g, "ldy #0");
  read_into_oper1(g, "__oper1", t);
}

// 0x44 and 0x48: a pointer variable's value plus the offset in __oper1; 0x44 reads the element.
void element_through_pointer(Generator& g, unsigned t, bool read) {
  if (read && !element_type(t)) return;
  const OperandSlot& b = next_operand(g);
  if (op_three_byte_pointer(b) && (read || !op_frame(b))) {
    banked_pointer_plus_offset(g, b);
    if (read) banked_call(g, t);
    return;
  }
  if (op_frame(b)) {
    const std::string_view reg = index_frame_object(g, load_frame_offset(g, b), 253, "__addr_reg");
    pointer_plus_offset_through(g, reg);
    if (!read) {
      // A banked pointer keeps its bank byte.
      if (op_banked(b)) {
        tl(g, "iny");
        instruction(g, "lda (", reg, "),y");
        tl(g, "sta __oper1_high8");
      }
      return;
    }
    if (wide(t)) return;
    tl(g, reg == "__stack_ptr" ? "ldy #0" : "dey");
    read_into_oper1(g, "__oper1", t);
    return;
  }
  static_pointer_plus_offset(g, text_form(b));
  if (!read || wide(t)) return;
  tl(g, "ldy #0");
  read_into_oper1(g, "__oper1", t);
}

// 0x46: the address of an array element. Asked for as a banked pointer, the address of an
// element of an array outside the banks (the frame's, whatever its mark) gets the bank byte of
// the common memory it lies in.
void element_address(Generator& g, unsigned t) {
  const OperandSlot& b = next_operand(g);
  const bool common_bank = t == type_banked_pointer;
  if (op_frame(b)) {
    const FrameOffset f = load_frame_offset(g, b);
    if (f.sum == 0) tl(g, stack_plus_offset);
    else far_frame_address(g, f.text);
    if (common_bank) tl(g, "lda #0\n  sta __oper1_high8");
    return;
  }
  if (op_banked(b)) return banked_object(b) ? banked_array_plus_offset(g, b, false) : constant_plus_offset(g, b);
  const std::string text = text_form(b);
  array_plus_offset(g, text);
  if (common_bank) {
    instruction(g, "lda #.high8.", text);
    tl(g, "sta __oper1_high8");
  }
}

// 0x43 and 0x47: a member at a constant offset from a pointer or a banked array.
void member(Generator& g, unsigned t, bool read) {
  if (read && !(element_type(t) || t == type_banked_pointer)) return;
  const bool three = t == type_banked_pointer;
  if (three) t = type_pointer;
  const OperandSlot& k = current_operand(g);
  const OperandSlot& b = next_operand(g);
  const std::string kt = text_form(k);
  const long v = decimal_value(k.text);
  if (op_three_byte_pointer(b)) {
    far_base(g, b);
    if (v != 0) add_constant(g, kt);
    if (read) banked_call(g, t);
    return;
  }
  // A plain static structure named as an array: its address is its label.
  const bool named_base = op_array(b) && !op_frame(b);
  const auto pointer_into_oper1 = [&] {
    if (named_base) load_address_oper1(g, b);
    else op_frame(b) ? load_int_oper1_frame(g, b) : load_int_oper1_static(g, b);
  };
  const auto pointer_into_addr_reg = [&] {
    if (named_base) load_address_addr_reg(g, b);
    else op_frame(b) ? load_ptr_addr_reg_frame(g, b) : load_ptr_addr_reg_static(g, b);
  };
  // A three-byte pointer member (a banked function pointer) of a structure in common memory:
  // its bank byte too, into __oper1_high8.
  if (read && three) {
    if (v >= 0 && v <= 252) {
      pointer_into_addr_reg();
      instruction(g, "ldy #", kt);
      tl(g, "lda (__addr_reg),y\n  tax\n  iny\n  lda (__addr_reg),y\n  sta __oper1+1\n  iny\n"
            "  lda (__addr_reg),y\n  sta __oper1_high8\n  stx __oper1");
      return;
    }
    pointer_into_oper1();
    add_constant(g, kt);
    tl(g, "ldy #2");
    read3(g);
    return;
  }
  if (!read || wide(t)) {
    pointer_into_oper1();
    if (v != 0) add_constant(g, kt);
    return;
  }
  // Y reaches only 0 to 255 above the pointer: a negative offset takes the address form.
  if (v >= 0 && v <= (t == type_char ? 255 : 253)) {
    pointer_into_addr_reg();
    instruction(g, "ldy #", kt);
    read_into_oper1(g, "__addr_reg", t);
    return;
  }
  pointer_into_oper1();
  add_constant(g, kt);
  tl(g, "ldy #0");
  read_into_oper1(g, "__oper1", t);
}

// 0x49: the object a pointer variable points to.
void pointer_target(Generator& g, unsigned t) {
  if (!element_type(t)) return;
  const OperandSlot& p = current_operand(g);
  if (op_three_byte_pointer(p)) {
    if (op_frame(p) || op_common_three_bytes(p)) {
      op_frame(p) ? load_ptr_oper1_frame(g, p) : load_ptr_oper1_static(g, p);
    } else {
      load_address_oper1(g, p);
      emit_call(g, R::banked_oper1_ptr_load);
    }
    banked_call(g, t);
    return;
  }
  if (wide(t)) {
    op_frame(p) ? load_int_oper1_frame(g, p) : load_int_oper1_static(g, p);
    return;
  }
  op_frame(p) ? load_ptr_addr_reg_frame(g, p) : load_ptr_addr_reg_static(g, p);
  tl(g, "ldy #0\n  lda (__addr_reg),y");
  if (word(t)) tl(g, "sta __oper1\n  iny\n  lda (__addr_reg),y\n  sta __oper1+1");
}

// 0x9A: the value at the pointer in operand 1 plus a constant offset.
void at_pointer_plus_constant(Generator& g, const Rec& r, unsigned t) {
  if (!(element_type(t) || t == type_banked_pointer)) return;
  const OperandSlot& k = current_operand(g);
  const std::string kt = text_form(k);
  const long v = decimal_value(k.text);
  if ((r.modifier & 0xF0) == 0xE0) {
    if (v != 0) add_constant(g, kt);
    if (t == type_pointer) emit_call(g, R::banked_oper1_int_load);
    else banked_call(g, t);
    return;
  }
  if (wide(t)) {
    if (v != 0) add_constant(g, kt);
    return;
  }
  const bool three = t == type_banked_pointer;
  if (v >= 0 && v <= (t == type_char ? 255 : 253)) {
    instruction(g, "ldy #", kt, three ? "+2" : "");
  } else {
    add_constant(g, kt);
    tl(g, three ? "ldy #2" : "ldy #0");
  }
  three ? read3(g) : read_into_oper1(g, "__oper1", t);
}

}  // namespace

void handle_element(Generator& g, const Rec& r) {
  const unsigned t = formats::type_nibble(r.modifier);
  switch (r.code) {
    case 0x41: return load_value_record(g, t, true);
    case 0x42: return element_of_array(g, t);
    case 0x43: return member(g, t, true);
    case 0x44: return element_through_pointer(g, t, true);
    case 0x46: return element_address(g, t);
    case 0x47: return member(g, t, false);
    case 0x48: return element_through_pointer(g, t, false);
    case 0x49: return pointer_target(g, t);
    case 0x9A: return at_pointer_plus_constant(g, r, t);
    case 0x9B: {
      const OperandSlot& k = current_operand(g);
      if (decimal_value(k.text) != 0) add_constant(g, text_form(k));
      return;
    }
    default: return;
  }
}

}  // namespace codegen
