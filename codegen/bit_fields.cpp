// Bit fields: the parameter block of the field's offset and width, an optional bank switch,
// and the run-time routine that extracts or inserts the field. A field of banked data reached
// by its bank entry or a banked pointer goes through the banked forms of the routines, which
// take the address's bank byte in A and map that bank only while they touch the unit (the
// code that calls them may itself lie in a bank).
#include "codegen/handlers.h"
#include "codegen/operand_access.h"
#include "codegen/output.h"

namespace codegen {

namespace {

using R = Routine;

// `bank` is the line that loads the unit's bank byte into A for a banked unit.
void extraction(Generator& g, const OperandSlot& o, const char* bank) {
  if (bank != nullptr) emit_template_line(g, bank);
  if (bank != nullptr) emit_call(g, op_unsigned(o) ? R::banked_extract_uns_field : R::banked_extract_signed_field);
  else emit_call(g, op_unsigned(o) ? R::extract_uns_field_indirect : R::extract_signed_field_indirect);
}

void insertion(Generator& g, const char* bank) {
  if (bank != nullptr) emit_template_line(g, bank);
  emit_call(g, bank != nullptr ? R::banked_insert_field : R::insert_field_indirect);
}

}  // namespace

void handle_bit_field(Generator& g, const Rec& r) {
  const unsigned code = r.code;
  if (code != 0xA0 && code != 0xA1 && code != 0xA2 && code != 0xA4 && code != 0xA5) return;
  g.oper1_operand = g.operand_number;
  const OperandSlot& o = current_operand(g);
  emit_template_line(g, "lda __lib_temp_ptr\n  sta __addr_reg\n  lda __lib_temp_ptr+1\n  sta __addr_reg+1");
  emit_text_in_program(g, "  lda #");
  put_number(g, g.field_start_value);
  put(g, '\n');
  emit_template_line(g, "ldy #__FIELD_START\n  sta (__addr_reg),y", R::FIELD_START);
  emit_text_in_program(g, "  lda #");
  put_number(g, g.field_size_value);
  put(g, '\n');
  emit_template_line(g, "ldy #__FIELD_SIZE\n  sta (__addr_reg),y", R::FIELD_SIZE);
  if (code == 0xA2) emit_template_line(g, "lda __oper2\n  sta __oper1\n  lda __oper2+1\n  sta __oper1+1");
  const bool switch_bank = op_banked(o) && op_bank_switch(o);
  if (switch_bank) {
    emit_call(g, R::get_current_bank_number);
    emit_template_line(g, "pha\n  lda __oper2_high8");
    emit_call(g, R::select_bank_number);
  }
  // The unit's bank byte: beside __oper1 for a field of operand 1, else beside __oper2 (the
  // exchange of 0xA1 moves the address's word only).
  const bool banked_unit = op_banked(o) && !switch_bank;
  const char* bank = !banked_unit ? nullptr : code == 0xA0 ? "lda __oper1_high8" : "lda __oper2_high8";
  switch (code) {
    case 0xA0:
    case 0xA2: extraction(g, o, bank); break;
    case 0xA1:
      emit_call(g, R::xchg_oper1_int_and_oper2_int);
      extraction(g, o, bank);
      emit_call(g, R::xchg_oper1_int_and_oper2_int);
      break;
    case 0xA4: insertion(g, bank); break;
    case 0xA5:
      instruction(g, "lda #.low.", text_form(o));
      // The two stores of the value carry one TAB more than the other lines.
      emit_template_line(g, " sta __oper1");
      instruction(g, "lda #.high.", text_form(o));
      emit_template_line(g, " sta __oper1+1");
      insertion(g, bank);
      break;
    default: break;
  }
  if (switch_bank) {
    emit_template_line(g, "pla");
    emit_call(g, R::select_bank_number);
  }
}

}  // namespace codegen
