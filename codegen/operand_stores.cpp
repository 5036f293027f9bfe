// Store side of the operand access vocabulary: constants and operands 1 and 2 into static,
// banked and frame objects.
#include "codegen/operand_access.h"
#include "codegen/output.h"

namespace codegen {

namespace {

void tl(Generator& g, std::string_view text) { emit_template_line(g, text); }

// B2 / X2: the address of the destination's '&' entry into __oper2, through A or X.
void entry_into_oper2(Generator& g, const OperandSlot& d, bool through_x) {
  const std::string n = name_form(g, d);
  // Going through X leaves A untouched, which the char stores need when A already holds the value.
  instruction(g, through_x ? "ldx #.low." : "lda #.low.", n);
  tl(g, through_x ? "stx __oper2" : "sta __oper2");
  instruction(g, through_x ? "ldx #.high." : "lda #.high.", n);
  tl(g, through_x ? "stx __oper2+1" : "sta __oper2+1");
}

// A constant whose text is a decimal 0 (an address constant is never taken for one).
bool is_zero(const OperandSlot& k) {
  const std::string t = text_form(k);
  // Signs and zeros are the only characters allowed: "0" and "-0" pass, while "10" fails at its 1.
  // An empty text is not a zero.
  return !t.empty() && t.find_first_not_of("+-0") == std::string::npos;
}

}  // namespace

void store_char_immed_static(Generator& g, const OperandSlot& k, const OperandSlot& d) {
  if (op_banked(d)) {
    // The address is built in A, so it must come before the constant: the routine is called with
    // the value in A and the entry's address in __oper2.
    entry_into_oper2(g, d, false);
    instruction(g, "lda #", text_form(k));
    emit_call(g, Routine::ind_banked_char_store);
    return;
  }
  instruction(g, "lda #", text_form(k));
  instruction(g, "sta ", text_form(d));
}

void store_int_immed_static(Generator& g, const OperandSlot& k, const OperandSlot& d) {
  const std::string kt = text_form(k);
  if (op_banked(d)) {
    entry_into_oper2(g, d, false);
    instruction(g, "lda #.low.", kt);
    tl(g, "sta __oper1");
    instruction(g, "lda #.high.", kt);
    tl(g, "sta __oper1+1");
    emit_call(g, Routine::ind_banked_int_store);
    return;
  }
  const std::string dt = text_form(d);
  instruction(g, "lda #.low.", kt);
  instruction(g, "sta ", dt);
  // sta leaves A as it is, so for a constant 0 the low byte already in A serves as the high byte
  // too. A constant 256 also has low byte 0, but needs the load for its high byte 1.
  if (!is_zero(k)) instruction(g, "lda #.high.", kt);
  instruction(g, "sta ", dt, "+1");
}

void store_char_immed_frame(Generator& g, const OperandSlot& k, const OperandSlot& d) {
  // 255 is the largest offset Y can hold for a single byte. The constant is loaded after the
  // addressing, so A is free while the address is worked out.
  const std::string_view reg = index_frame_object(g, store_frame_offset(g, d), 255, "__oper1");
  instruction(g, "lda #", text_form(k));
  instruction(g, "sta (", reg, "),y");
}

void store_int_immed_frame(Generator& g, const OperandSlot& k, const OperandSlot& d) {
  const std::string kt = text_form(k);
  // The limit is 254 because the high byte goes one further: 254 + 1 still fits in Y, while 255 +
  // 1 would wrap to 0.
  const std::string_view reg = index_frame_object(g, store_frame_offset(g, d), 254, "__oper1");
  instruction(g, "lda #.low.", kt);
  instruction(g, "sta (", reg, "),y");
  if (!is_zero(k)) instruction(g, "lda #.high.", kt);
  tl(g, "iny");
  instruction(g, "sta (", reg, "),y");
}

void store_char_oper1_static(Generator& g, const OperandSlot& d) {
  if (op_banked(d)) {
    // The char value waits in A, so the address has to go through X.
    entry_into_oper2(g, d, true);
    emit_call(g, Routine::ind_banked_char_store);
    return;
  }
  instruction(g, "sta ", text_form(d));
}

void store_char_oper2_static(Generator& g, const OperandSlot& d) {
  if (op_banked(d)) {
    // __oper2 holds the value but is about to receive the address, so the value moves to A first
    // and the address then goes through X.
    tl(g, "lda __oper2");
    entry_into_oper2(g, d, true);
    emit_call(g, Routine::ind_banked_char_store);
    return;
  }
  // Y carries the byte so that a char operand 1 in A is kept.
  tl(g, "ldy __oper2");
  instruction(g, "sty ", text_form(d));
}

namespace {

// Ints and pointers share this store of the two low bytes; they differ in the routine called for a
// banked destination. A pointer's third byte is left to the caller.
void store_word_oper1_static(Generator& g, const OperandSlot& d, Routine banked) {
  if (op_banked(d)) {
    entry_into_oper2(g, d, true);
    emit_call(g, banked);
    return;
  }
  const std::string dt = text_form(d);
  tl(g, "lda __oper1");
  instruction(g, "sta ", dt);
  tl(g, "lda __oper1+1");
  instruction(g, "sta ", dt, "+1");
}

}  // namespace

void store_int_oper1_static(Generator& g, const OperandSlot& d) {
  store_word_oper1_static(g, d, Routine::ind_banked_int_store);
}

void store_ptr_oper1_static(Generator& g, const OperandSlot& d) {
  store_word_oper1_static(g, d, Routine::ind_banked_ptr_store);
  if (op_common_three_bytes(d)) {
    tl(g, "lda __oper1_high8");
    instruction(g, "sta ", text_form(d), "+2");
  }
}

void store_int_oper2_static(Generator& g, const OperandSlot& d) {
  if (op_banked(d)) {
    // The value moves to __oper1 before the address overwrites __oper2, so the banked form loses
    // whatever operand 1 held there.
    tl(g, "lda __oper2");
    tl(g, "sta __oper1");
    tl(g, "lda __oper2+1");
    tl(g, "sta __oper1+1");
    entry_into_oper2(g, d, true);
    emit_call(g, Routine::ind_banked_int_store);
    return;
  }
  const std::string dt = text_form(d);
  tl(g, "ldy __oper2");
  instruction(g, "sty ", dt);
  tl(g, "ldy __oper2+1");
  instruction(g, "sty ", dt, "+1");
}

void store_ptr_oper2_static(Generator& g, const OperandSlot& d) {
  if (!op_banked(d)) {
    // The int store writes the two low bytes through Y; a three-byte destination then gets its
    // bank byte at +2 the same way, and A is untouched throughout.
    store_int_oper2_static(g, d);
    if (op_common_three_bytes(d)) {
      tl(g, "ldy __oper2_high8");
      instruction(g, "sty ", text_form(d), "+2");
    }
    return;
  }
  tl(g, "lda __oper2");
  tl(g, "sta __oper1");
  tl(g, "lda __oper2+1");
  tl(g, "sta __oper1+1");
  tl(g, "lda __oper2_high8");
  tl(g, "sta __oper1_high8");
  entry_into_oper2(g, d, true);
  emit_call(g, Routine::ind_banked_ptr_store);
}

void store_char_oper1_frame(Generator& g, const OperandSlot& d) {
  const FrameOffset f = store_frame_offset(g, d);
  if (f.sum <= 255) {
    instruction(g, "ldy #", f.text);
    tl(g, "sta (__stack_ptr),y");
    return;
  }
  // Y keeps the char while the address is summed. __oper1 can take the address because a char
  // operand 1 lives in A.
  tl(g, "tay");
  address_sum(g, f.text, "__oper1");
  tl(g, "tya");
  tl(g, "ldy #0");
  tl(g, "sta (__oper1),y");
}

void store_char_oper2_frame(Generator& g, const OperandSlot& d) {
  const FrameOffset f = store_frame_offset(g, d);
  if (f.sum <= 255) {
    instruction(g, "ldy #", f.text);
    tl(g, "lda __oper2");
    tl(g, "sta (__stack_ptr),y");
    return;
  }
  // A (a char operand 1) waits on the stack: Y is the index of the store.
  tl(g, "pha");
  // The address goes to __addr_reg because __oper2 still holds the byte to be stored.
  address_sum(g, f.text, "__addr_reg");
  tl(g, "lda __oper2");
  tl(g, "ldy #0");
  tl(g, "sta (__addr_reg),y");
  tl(g, "pla");
}

namespace {

// The bytes of a 2- or 3-byte value from reg (and its _high8) through (P),y, y already set.
void store_bytes(Generator& g, std::string_view reg, std::string_view through, bool three) {
  instruction(g, "lda ", reg);
  instruction(g, "sta (", through, "),y");
  tl(g, "iny");
  instruction(g, "lda ", reg, "+1");
  instruction(g, "sta (", through, "),y");
  if (three) {
    tl(g, "iny");
    instruction(g, "lda ", reg, "_high8");
    instruction(g, "sta (", through, "),y");
  }
}

void store_word_frame(Generator& g, const OperandSlot& d, std::string_view reg, bool three, bool save_a_far) {
  const FrameOffset f = store_frame_offset(g, d);
  // The last byte must still be within reach of Y: 253 + 2 and 254 + 1 both give 255.
  const long limit = three ? 253 : 254;
  // A is saved just for offsets past the same limit that index_frame_object is given; the two must
  // stay equal for the push to go with the far form.
  const bool keep_a = save_a_far && f.sum > limit;
  if (keep_a) tl(g, "pha");  // on the stack: Y indexes the store
  store_bytes(g, reg, index_frame_object(g, f, limit, "__addr_reg"), three);
  if (keep_a) tl(g, "pla");
}

}  // namespace

void store_int_oper1_frame(Generator& g, const OperandSlot& d) { store_word_frame(g, d, "__oper1", false, false); }
void store_int_oper2_frame(Generator& g, const OperandSlot& d) { store_word_frame(g, d, "__oper2", false, true); }

void store_ptr_oper1_frame(Generator& g, const OperandSlot& d) {
  // A banked destination takes three bytes, the third from __oper1_high8.
  store_word_frame(g, d, "__oper1", op_banked(d), false);
}

void store_ptr_oper2_frame(Generator& g, const OperandSlot& d) {
  // The pointer forms keep nothing around the far form.
  store_word_frame(g, d, "__oper2", op_banked(d), false);
}

}  // namespace codegen
