// The operand access vocabulary: the emitters that load an operand's value or address into
// the pseudo-registers, and those that store a value into an operand.
#pragma once

#include <string>

#include "codegen/generator.h"

namespace codegen {

// Frame offset text and offset sum of a frame operand: for loads they count the argument
// bytes pushed for a call under construction, for stores and operators they do not.
struct FrameOffset {
  std::string text;
  long sum = 0;
};
FrameOffset load_frame_offset(const Generator& g, const OperandSlot& o);
FrameOffset store_frame_offset(const Generator& g, const OperandSlot& o);

// The seven-line address sum __stack_ptr + offset into the pointer register reg.
void address_sum(Generator& g, std::string_view offset, std::string_view reg);

// Reads the three-byte pointer reg points to (address, then bank byte) into reg, reg+1 and
// reg's _high8 byte.
void read_pointer_whole_through(Generator& g, std::string_view reg);

// Y indexes a frame object. Near (offset sum at most limit): "ldy #F", and the object is
// reached through __stack_ptr; far: the address sum into far_reg and "ldy #0", reached through
// far_reg. Returns the register to read or write through with (reg),y.
std::string_view index_frame_object(Generator& g, const FrameOffset& f, long limit, std::string_view far_reg);

// Loads (the operand is given by its slot).
void load_char_oper1_immed(Generator& g, const OperandSlot& o);
void load_char_oper2_immed(Generator& g, const OperandSlot& o);
void load_int_oper1_immed(Generator& g, const OperandSlot& o);
void load_int_oper2_immed(Generator& g, const OperandSlot& o);
void load_char_oper1_static(Generator& g, const OperandSlot& o);
void load_char_oper2_static(Generator& g, const OperandSlot& o);
void load_char_x_static(Generator& g, const OperandSlot& o);
void load_int_oper1_static(Generator& g, const OperandSlot& o);
void load_int_oper2_static(Generator& g, const OperandSlot& o);
void load_ptr_oper1_static(Generator& g, const OperandSlot& o);
void load_ptr_oper2_static(Generator& g, const OperandSlot& o);
void load_ptr_addr_reg_static(Generator& g, const OperandSlot& o);
void load_char_oper1_frame(Generator& g, const OperandSlot& o);
void load_char_oper2_frame(Generator& g, const OperandSlot& o);
void load_char_x_frame(Generator& g, const OperandSlot& o);
void load_int_oper1_frame(Generator& g, const OperandSlot& o);
void load_int_oper2_frame(Generator& g, const OperandSlot& o);
void load_ptr_oper1_frame(Generator& g, const OperandSlot& o);
void load_ptr_oper2_frame(Generator& g, const OperandSlot& o);
void load_ptr_addr_reg_frame(Generator& g, const OperandSlot& o);
void load_address_oper1(Generator& g, const OperandSlot& o);
void load_address_oper2(Generator& g, const OperandSlot& o);
void load_address_oper2_x(Generator& g, const OperandSlot& o);
void load_address_addr_reg(Generator& g, const OperandSlot& o);

// Stores (constant k, destination d).
void store_char_immed_static(Generator& g, const OperandSlot& k, const OperandSlot& d);
void store_int_immed_static(Generator& g, const OperandSlot& k, const OperandSlot& d);
void store_char_immed_frame(Generator& g, const OperandSlot& k, const OperandSlot& d);
void store_int_immed_frame(Generator& g, const OperandSlot& k, const OperandSlot& d);
void store_char_oper1_static(Generator& g, const OperandSlot& d);
void store_char_oper2_static(Generator& g, const OperandSlot& d);
void store_int_oper1_static(Generator& g, const OperandSlot& d);
void store_int_oper2_static(Generator& g, const OperandSlot& d);
void store_ptr_oper1_static(Generator& g, const OperandSlot& d);
void store_ptr_oper2_static(Generator& g, const OperandSlot& d);
void store_char_oper1_frame(Generator& g, const OperandSlot& d);
void store_char_oper2_frame(Generator& g, const OperandSlot& d);
void store_int_oper1_frame(Generator& g, const OperandSlot& d);
void store_int_oper2_frame(Generator& g, const OperandSlot& d);
void store_ptr_oper1_frame(Generator& g, const OperandSlot& d);
void store_ptr_oper2_frame(Generator& g, const OperandSlot& d);

// The value of the current operand into operand 1 or 2, as ld_oper1 and ld_oper2 load it.
void load_value_record(Generator& g, unsigned type, bool oper1);

// Line helpers shared by the record handlers: an instruction with an operand made of parts
// ("  lda " becomes two TABs, lda, a TAB), and an operand's text or name form.
void instruction(Generator& g, std::string_view mnemonic_and_blank, std::string_view operand,
                 std::string_view tail = {});
std::string text_form(const OperandSlot& o);
// A banked operand that names an object with a '&' entry: not a number (a constant address
// used as a banked pointer is the address itself).
bool banked_object(const OperandSlot& o);
std::string name_form(const Generator& g, const OperandSlot& o);
// The name of the bank entry that stands for a banked object labelled `label`.
std::string bank_entry_name(const Generator& g, std::string_view label);

}  // namespace codegen
