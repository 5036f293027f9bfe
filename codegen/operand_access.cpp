// Load side of the operand access vocabulary: constants, static and banked objects, frame
// objects in their near and far forms, and addresses.
#include "codegen/operand_access.h"

#include <algorithm>

#include "codegen/output.h"
#include "pass_support/compiler_state.h"

namespace codegen {

namespace {

// For lines whose text is fixed; a line with an operand built at run time goes through
// instruction() instead.
void tl(Generator& g, std::string_view text, Routine r = Routine::none) { emit_template_line(g, text, r); }

// B1 / B2: the address of a banked object's '&' entry into __oper1 / __oper2.
void banked_entry_address(Generator& g, const OperandSlot& o, std::string_view reg) {
  // name_form gives the entry's name where one applies, so the two immediates below form the
  // address of the entry, not the bytes stored in it. load_address reads those bytes instead.
  const std::string n = name_form(g, o);
  instruction(g, "lda #.low.", n);
  instruction(g, "sta ", reg);
  instruction(g, "lda #.high.", n);
  instruction(g, "sta ", reg, "+1");
}

}  // namespace

bool banked_object(const OperandSlot& o) {
  return op_banked(o) && o.desc.sy_value_type != pass_support::class_literal;
}

// Only leading blanks are dropped. A text that is empty or all blanks gives an empty string, which
// is why name_form tests for empty before it looks at the first character.
std::string text_form(const OperandSlot& o) {
  const std::size_t first = o.text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : o.text.substr(first);
}

// The label's first character is dropped and the prefix character takes its place. With '&' as
// prefix, "?12" inside function 3 becomes "&12_3", while "_buf" becomes "&buf" with no number. An
// empty label gives the prefix alone.
std::string bank_entry_name(const Generator& g, std::string_view label) {
  std::string name(1, pass_support::state().symbol_prefix_char);
  if (!label.empty()) name += label.substr(1);
  // A '?' label inside a function is a static local: one of the same name may stand in
  // another function, so its entry's name carries the function's number.
  if (!label.empty() && label.front() == '?' && g.fn.in_function) name += "_" + std::to_string(g.fn.function_number);
  return name;
}

// Turns the operand's text into the name to use for its bank entry. A leading '_' is swapped for
// the prefix character only when banked_flag is set; a '?' label changes only while it is listed
// in pending_bank_labels; any other text comes back as text_form gave it.
std::string name_form(const Generator& g, const OperandSlot& o) {
  std::string text = text_form(o);
  const auto& state = pass_support::state();
  if (state.banked_flag && !text.empty() && text.front() == '_') text.front() = state.symbol_prefix_char;
  // A banked object with a '?' label has its entry at the end of the function.
  const auto& waiting = g.fn.pending_bank_labels;
  if (!text.empty() && text.front() == '?' && std::find(waiting.begin(), waiting.end(), text) != waiting.end()) {
    return bank_entry_name(g, text);
  }
  return text;
}

// Only the mnemonic part passes through emit_text, where its blank becomes a TAB; operand and tail
// are put as they are. This lets a caller split "lda (" + reg + "),y" over the three arguments.
void instruction(Generator& g, std::string_view mnemonic_and_blank, std::string_view operand, std::string_view tail) {
  // The two leading blanks, put as the TABs they become.
  ensure_program(g);
  put(g, "\t\t");
  emit_text(g, mnemonic_and_blank);
  put(g, operand);
  put(g, tail);
  put(g, '\n');
}

// Builds the offset twice, as text for the assembler and as a number for choosing between near and
// far forms. Both must gain the same terms, or the choice would not match the emitted offset. If
// offset_sum gives 4 and locals_size is 10, sum is 14; for a parameter with temps_size 6 it is 20.
FrameOffset store_frame_offset(const Generator& g, const OperandSlot& o) {
  FrameOffset f;
  f.text = text_form(o) + g.fn.lsc_suffix;
  f.sum = offset_sum(o.text) + g.fn.locals_size;
  if (op_param(o)) {
    f.text += g.fn.tsc_suffix;
    f.sum += g.fn.temps_size;
  }
  return f;
}

FrameOffset load_frame_offset(const Generator& g, const OperandSlot& o) {
  FrameOffset f = store_frame_offset(g, o);
  // Bytes already pushed for a call put the object that much further from __stack_ptr. A sum of 14
  // with 2 bytes pushed becomes 16, and the text gains "+2".
  if (g.fn.pushed_arg_bytes != 0) {
    f.text += "+" + std::to_string(g.fn.pushed_arg_bytes);
    f.sum += g.fn.pushed_arg_bytes;
  }
  return f;
}

// The low bytes are added first so that their carry reaches the second adc; the lda and sta
// between them leave the carry alone. A is overwritten, X and Y are not, and callers below rely on
// X surviving.
void address_sum(Generator& g, std::string_view offset, std::string_view reg) {
  tl(g, "clc");
  tl(g, "lda __stack_ptr");
  instruction(g, "adc #.low.", offset);
  instruction(g, "sta ", reg);
  tl(g, "lda __stack_ptr+1");
  instruction(g, "adc #.high.", offset);
  instruction(g, "sta ", reg, "+1");
}

// Here reg is both the pointer being read through and the destination, so its two address bytes
// may change only after the last read. The bytes are therefore fetched from the top down: the bank
// byte can be stored at once, since (reg),y does not use it, and the high byte waits in X. A, X
// and Y are all overwritten.
void read_pointer_whole_through(Generator& g, std::string_view reg) {
  tl(g, "ldy #2");
  instruction(g, "lda (", reg, "),y");
  instruction(g, "sta ", reg, "_high8");
  tl(g, "dey");
  instruction(g, "lda (", reg, "),y");
  tl(g, "tax");
  tl(g, "dey");
  instruction(g, "lda (", reg, "),y");
  instruction(g, "sta ", reg);
  instruction(g, "stx ", reg, "+1");
}

std::string_view index_frame_object(Generator& g, const FrameOffset& f, long limit, std::string_view far_reg) {
  // The limit is the largest sum at which Y still reaches the object's last byte: 255 for a single
  // byte. The far form computes its address in A, so a value held there is lost.
  if (f.sum <= limit) {
    instruction(g, "ldy #", f.text);
    return "__stack_ptr";
  }
  address_sum(g, f.text, far_reg);
  tl(g, "ldy #0");
  return far_reg;
}

// A char as operand 1 stays in A and is not written to __oper1, whereas a char as operand 2 is
// stored in __oper2.
void load_char_oper1_immed(Generator& g, const OperandSlot& o) { instruction(g, "lda #", text_form(o)); }

void load_char_oper2_immed(Generator& g, const OperandSlot& o) {
  instruction(g, "lda #", text_form(o));
  tl(g, "sta __oper2");
}

namespace {

void load_int_immed(Generator& g, const OperandSlot& o, std::string_view reg) {
  const std::string t = text_form(o);
  instruction(g, "lda #.low.", t);
  instruction(g, "sta ", reg);
  instruction(g, "lda #.high.", t);
  instruction(g, "sta ", reg, "+1");
}

// Shared by the int and pointer loads, which differ only in the routines they pass for a banked
// operand. For those, reg first receives the entry's address and the routine named for that
// register is called; otherwise two bytes are copied directly.
void load_word_static(Generator& g, const OperandSlot& o, std::string_view reg, Routine banked_oper1,
                      Routine banked_oper2) {
  const bool oper1 = reg == "__oper1";
  if (op_banked(o)) {
    banked_entry_address(g, o, reg);
    emit_call(g, oper1 ? banked_oper1 : banked_oper2);
    return;
  }
  const std::string t = text_form(o);
  instruction(g, "lda ", t);
  instruction(g, "sta ", reg);
  instruction(g, "lda ", t, "+1");
  instruction(g, "sta ", reg, "+1");
}

// A three-byte pointer at its own address outside the banks, bank byte and all.
void load_three_bytes_static(Generator& g, const OperandSlot& o, std::string_view reg) {
  const std::string t = text_form(o);
  instruction(g, "lda ", t);
  instruction(g, "sta ", reg);
  instruction(g, "lda ", t, "+1");
  instruction(g, "sta ", reg, "+1");
  instruction(g, "lda ", t, "+2");
  instruction(g, "sta ", reg, "_high8");
}

// Near: ldy #F and reads through (__stack_ptr),y; far: the address sum into reg first.
void load_int_frame(Generator& g, const OperandSlot& o, std::string_view reg) {
  const FrameOffset f = load_frame_offset(g, o);
  // The second byte is reached by iny, so 254 is the last near offset: Y goes from 254 to 255.
  // Starting at 255 it would wrap to 0 and read the wrong byte.
  if (f.sum <= 254) {
    instruction(g, "ldy #", f.text);
    tl(g, "lda (__stack_ptr),y");
    instruction(g, "sta ", reg);
    tl(g, "iny");
    tl(g, "lda (__stack_ptr),y");
    instruction(g, "sta ", reg, "+1");
    return;
  }
  address_sum(g, f.text, reg);
  tl(g, "ldy #0");
  instruction(g, "lda (", reg, "),y");
  // reg still holds the address for the second read, so the low byte waits in X until both reads
  // are done.
  tl(g, "tax");
  tl(g, "iny");
  instruction(g, "lda (", reg, "),y");
  instruction(g, "sta ", reg, "+1");
  instruction(g, "stx ", reg);
}

void load_banked_ptr_frame(Generator& g, const OperandSlot& o, std::string_view reg) {
  const FrameOffset f = load_frame_offset(g, o);
  const std::string high8 = std::string(reg) + "_high8";
  // Three bytes need two iny steps, so the near form ends at 253, with the bank byte then read at
  // Y = 255.
  if (f.sum <= 253) {
    instruction(g, "ldy #", f.text);
    tl(g, "lda (__stack_ptr),y");
    instruction(g, "sta ", reg);
    tl(g, "iny");
    tl(g, "lda (__stack_ptr),y");
    instruction(g, "sta ", reg, "+1");
    tl(g, "iny");
    tl(g, "lda (__stack_ptr),y");
    instruction(g, "sta ", high8);
    return;
  }
  address_sum(g, f.text, reg);
  // address_sum has left the address of the pointer variable in reg; this replaces it with the
  // pointer's own value.
  read_pointer_whole_through(g, reg);
}

}  // namespace

void load_int_oper1_immed(Generator& g, const OperandSlot& o) { load_int_immed(g, o, "__oper1"); }
void load_int_oper2_immed(Generator& g, const OperandSlot& o) { load_int_immed(g, o, "__oper2"); }

void load_char_oper1_static(Generator& g, const OperandSlot& o) {
  if (op_banked(o)) {
    banked_entry_address(g, o, "__oper1");
    emit_call(g, Routine::ind_banked_oper1_char_load);
    return;
  }
  instruction(g, "lda ", text_form(o));
}

void load_char_oper2_static(Generator& g, const OperandSlot& o) {
  if (op_banked(o)) {
    banked_entry_address(g, o, "__oper2");
    emit_call(g, Routine::ind_banked_oper2_char_load);
    return;
  }
  instruction(g, "lda ", text_form(o));
  tl(g, "sta __oper2");
}

void load_char_x_static(Generator& g, const OperandSlot& o) {
  if (op_banked(o)) {
    banked_entry_address(g, o, "__oper1");
    emit_call(g, Routine::ind_banked_oper1_char_load);
    // The routine's char is taken from A, so this form overwrites A, while the direct ldx below
    // does not.
    tl(g, "tax");
    return;
  }
  instruction(g, "ldx ", text_form(o));
}

void load_int_oper1_static(Generator& g, const OperandSlot& o) {
  load_word_static(g, o, "__oper1", Routine::ind_banked_oper1_int_load, Routine::ind_banked_oper2_int_load);
}
void load_int_oper2_static(Generator& g, const OperandSlot& o) {
  load_word_static(g, o, "__oper2", Routine::ind_banked_oper1_int_load, Routine::ind_banked_oper2_int_load);
}
void load_ptr_oper1_static(Generator& g, const OperandSlot& o) {
  // Tested before load_word_static, whose direct path would copy two bytes and leave out the bank
  // byte.
  if (op_common_three_bytes(o)) return load_three_bytes_static(g, o, "__oper1");
  load_word_static(g, o, "__oper1", Routine::ind_banked_oper1_ptr_load, Routine::ind_banked_oper2_ptr_load);
}
void load_ptr_oper2_static(Generator& g, const OperandSlot& o) {
  if (op_common_three_bytes(o)) return load_three_bytes_static(g, o, "__oper2");
  load_word_static(g, o, "__oper2", Routine::ind_banked_oper1_ptr_load, Routine::ind_banked_oper2_ptr_load);
}

void load_ptr_addr_reg_static(Generator& g, const OperandSlot& o) {
  if (op_banked(o)) {
    banked_entry_address(g, o, "__oper1");
    emit_call(g, Routine::ind_banked_oper1_ptr_load);
    return;
  }
  const std::string t = text_form(o);
  // Copying through X leaves A as it was.
  instruction(g, "ldx ", t);
  tl(g, "stx __addr_reg");
  instruction(g, "ldx ", t, "+1");
  tl(g, "stx __addr_reg+1");
}

void load_char_oper1_frame(Generator& g, const OperandSlot& o) {
  instruction(g, "lda (", index_frame_object(g, load_frame_offset(g, o), 255, "__oper1"), "),y");
}

void load_char_oper2_frame(Generator& g, const OperandSlot& o) {
  instruction(g, "lda (", index_frame_object(g, load_frame_offset(g, o), 255, "__oper2"), "),y");
  tl(g, "sta __oper2");
}

// Loads X and keeps A. The pha goes to the processor's own stack and does not move __stack_ptr, so
// the frame offset stays valid between pha and pla.
void load_char_x_frame(Generator& g, const OperandSlot& o) {
  const FrameOffset f = load_frame_offset(g, o);
  if (f.sum <= 255) {
    instruction(g, "ldy #", f.text);
    tl(g, "pha");
    tl(g, "lda (__stack_ptr),y");
    tl(g, "tax");
    tl(g, "pla");
    return;
  }
  // A has to be saved before address_sum, which computes in it. The address goes into __addr_reg,
  // so __oper1 and __oper2 keep their contents.
  tl(g, "pha");
  address_sum(g, f.text, "__addr_reg");
  tl(g, "ldy #0");
  tl(g, "lda (__addr_reg),y");
  tl(g, "tax");
  tl(g, "pla");
}

void load_int_oper1_frame(Generator& g, const OperandSlot& o) { load_int_frame(g, o, "__oper1"); }
void load_int_oper2_frame(Generator& g, const OperandSlot& o) { load_int_frame(g, o, "__oper2"); }

void load_ptr_oper1_frame(Generator& g, const OperandSlot& o) {
  if (op_banked(o)) load_banked_ptr_frame(g, o, "__oper1");
  else load_int_frame(g, o, "__oper1");
}

void load_ptr_oper2_frame(Generator& g, const OperandSlot& o) {
  if (op_banked(o)) load_banked_ptr_frame(g, o, "__oper2");
  else load_int_frame(g, o, "__oper2");
}

void load_ptr_addr_reg_frame(Generator& g, const OperandSlot& o) {
  const FrameOffset f = load_frame_offset(g, o);
  if (f.sum <= 254) {
    instruction(g, "ldy #", f.text);
    tl(g, "lda (__stack_ptr),y");
    // Both branches leave the same two bytes in __addr_reg; the parameter branch keeps X, the
    // other uses it to hold the low byte.
    if (op_param(o)) {
      tl(g, "sta __addr_reg");
      tl(g, "iny");
      tl(g, "lda (__stack_ptr),y");
      tl(g, "sta __addr_reg+1");
    } else {
      tl(g, "tax");
      tl(g, "iny");
      tl(g, "lda (__stack_ptr),y");
      tl(g, "sta __addr_reg+1");
      tl(g, "stx __addr_reg");
    }
    return;
  }
  address_sum(g, f.text, "__addr_reg");
  tl(g, "ldy #0");
  tl(g, "lda (__addr_reg),y");
  // __addr_reg is the pointer for the next read too, so its low byte is held in X and written
  // last.
  tl(g, "tax");
  tl(g, "iny");
  tl(g, "lda (__addr_reg),y");
  tl(g, "sta __addr_reg+1");
  tl(g, "stx __addr_reg");
}

namespace {

// The order of the tests matters: a frame operand may also be marked banked, and must get its
// address from the stack pointer rather than from an entry. A banked operand that gets past the
// second test is a literal, whose address comes from its own text.
void load_address(Generator& g, const OperandSlot& o, std::string_view reg) {
  if (op_frame(o)) {
    address_sum(g, load_frame_offset(g, o).text, reg);
    // A frame object marked banked (all data banked) lies in common memory: its bank byte.
    if (op_banked(o)) {
      tl(g, "lda #0");
      instruction(g, "sta ", reg, "_high8");
    }
    return;
  }
  if (banked_object(o)) {
    // The far address from the '&' entry: bank, high, low.
    const std::string n = name_form(g, o);
    // These lines read the entry's contents, the object's address stored as low, high and bank
    // byte at offsets 0, 1 and 2.
    instruction(g, "lda ", n, "+2");
    instruction(g, "sta ", reg, "_high8");
    instruction(g, "lda ", n, "+1");
    instruction(g, "sta ", reg, "+1");
    instruction(g, "lda ", n);
    instruction(g, "sta ", reg);
    return;
  }
  const std::string t = text_form(o);
  instruction(g, "lda #.low.", t);
  instruction(g, "sta ", reg);
  instruction(g, "lda #.high.", t);
  instruction(g, "sta ", reg, "+1");
  if (op_banked(o) || op_common_bank_address(o)) {
    instruction(g, "lda #.high8.", t);
    instruction(g, "sta ", reg, "_high8");
  }
}

}  // namespace

void load_address_oper1(Generator& g, const OperandSlot& o) { load_address(g, o, "__oper1"); }
void load_address_oper2(Generator& g, const OperandSlot& o) { load_address(g, o, "__oper2"); }

// Does the work of load_address for __oper2 while keeping A, for use when A already holds a value.
void load_address_oper2_x(Generator& g, const OperandSlot& o) {
  if (op_frame(o)) {
    // address_sum leaves X alone, so A can wait there during the sum; the other two paths use only
    // ldx and stx and need no saving.
    tl(g, "tax");
    address_sum(g, load_frame_offset(g, o).text, "__oper2");
    tl(g, "txa");
    return;
  }
  if (banked_object(o)) {
    const std::string n = name_form(g, o);
    instruction(g, "ldx ", n, "+2");
    tl(g, "stx __oper2_high8");
    instruction(g, "ldx ", n, "+1");
    tl(g, "stx __oper2+1");
    instruction(g, "ldx ", n);
    tl(g, "stx __oper2");
    return;
  }
  const std::string t = text_form(o);
  instruction(g, "ldx #.low.", t);
  tl(g, "stx __oper2");
  instruction(g, "ldx #.high.", t);
  tl(g, "stx __oper2+1");
  if (op_banked(o)) {
    instruction(g, "ldx #.high8.", t);
    tl(g, "stx __oper2_high8");
  }
}

void load_address_addr_reg(Generator& g, const OperandSlot& o) {
  if (op_frame(o)) {
    address_sum(g, load_frame_offset(g, o).text, "__addr_reg");
    return;
  }
  if (banked_object(o)) {
    const std::string n = name_form(g, o);
    instruction(g, "lda ", n);
    tl(g, "sta __addr_reg");
    instruction(g, "lda ", n, "+1");
    tl(g, "sta __addr_reg+1");
    instruction(g, "lda ", n, "+2");
    // Unlike the stores of the low and high bytes, this line is passed with
    // Routine::addr_reg_high8; the literal case below does the same.
    emit_template_line(g, "sta __addr_reg_high8", Routine::addr_reg_high8);
    return;
  }
  const std::string t = text_form(o);
  instruction(g, "lda #.low.", t);
  tl(g, "sta __addr_reg");
  instruction(g, "lda #.high.", t);
  tl(g, "sta __addr_reg+1");
  if (op_banked(o)) {
    instruction(g, "lda #.high8.", t);
    emit_template_line(g, "sta __addr_reg_high8", Routine::addr_reg_high8);
  }
}

}  // namespace codegen
