// Conversions between the value types and the scaling of indexes and pointer differences.
#include <array>
#include <string>

#include "codegen/handlers.h"
#include "codegen/operand_access.h"
#include "codegen/output.h"
#include "pass_support/compiler_state.h"

namespace codegen {

namespace {

using R = Routine;

// One conversion: its two records (operand 1, operand 2) share a row.
struct Conversion {
  bool floating;        // writes nothing while floating_pt_flag is set
  R signed1, signed2;   // routine of a signed (or any) source
  R unsigned1, unsigned2;  // routine of an unsigned source; none: as signed
};

// Rows from int_oper1_to_char 0x83, two codes each. Rows 0 (int to char) and 4 (char to int)
// are written inline where the table has no routine.
constexpr std::array<Conversion, 20> conversions = {{
    {false, R::none, R::none, R::none, R::none},                                             // int to char
    {false, R::oper1_long_to_char, R::oper2_long_to_char, R::none, R::none},                 // long to char
    {true, R::oper1_float_to_char, R::oper2_float_to_char, R::none, R::none},                // float to char
    {true, R::oper1_double_to_char, R::oper2_double_to_char, R::none, R::none},              // double to char
    {false, R::exts_oper1_char_to_int, R::exts_oper2_char_to_int, R::none, R::none},         // char to int
    {false, R::oper1_long_to_int, R::oper2_long_to_int, R::none, R::none},                   // long to int
    {true, R::oper1_float_to_int, R::oper2_float_to_int, R::none, R::none},                  // float to int
    {true, R::oper1_double_to_int, R::oper2_double_to_int, R::none, R::none},                // double to int
    {false, R::exts_oper1_char_to_long, R::exts_oper2_char_to_long, R::uns_oper1_char_to_long,
     R::uns_oper2_char_to_long},                                                             // char to long
    {false, R::exts_oper1_int_to_long, R::exts_oper2_int_to_long, R::uns_oper1_int_to_long,
     R::uns_oper2_int_to_long},                                                              // int to long
    {true, R::oper1_float_to_long, R::oper2_float_to_long, R::none, R::none},                // float to long
    {true, R::oper1_double_to_long, R::oper2_double_to_long, R::none, R::none},              // double to long
    {true, R::exts_oper1_char_to_float, R::exts_oper2_char_to_float, R::uns_oper1_char_to_float,
     R::uns_oper2_char_to_float},                                                            // char to float
    {true, R::exts_oper1_int_to_float, R::exts_oper2_int_to_float, R::uns_oper1_int_to_float,
     R::uns_oper2_int_to_float},                                                             // int to float
    {true, R::exts_oper1_long_to_float, R::exts_oper2_long_to_float, R::uns_oper1_long_to_float,
     R::uns_oper2_long_to_float},                                                            // long to float
    {true, R::oper1_double_to_float, R::oper2_double_to_float, R::none, R::none},            // double to float
    {true, R::exts_oper1_char_to_double, R::exts_oper2_char_to_double, R::uns_oper1_char_to_double,
     R::uns_oper2_char_to_double},                                                           // char to double
    {true, R::exts_oper1_int_to_double, R::exts_oper2_int_to_double, R::uns_oper1_int_to_double,
     R::uns_oper2_int_to_double},                                                            // int to double
    {true, R::exts_oper1_long_to_double, R::exts_oper2_long_to_double, R::uns_oper1_long_to_double,
     R::uns_oper2_long_to_double},                                                           // long to double
    {true, R::oper1_float_to_double, R::oper2_float_to_double, R::none, R::none},            // float to double
}};

void convert(Generator& g, unsigned code) {
  const std::size_t row = (code - 0x83) / 2;
  const bool oper1 = (code - 0x83) % 2 == 0;
  const Conversion& c = conversions[row];
  if (c.floating && pass_support::state().floating_pt_flag) return;
  const bool is_unsigned = op_unsigned(current_operand(g));
  if (row == 0) {
    if (oper1) emit_template_line(g, "lda __oper1");
    return;
  }
  if (row == 4 && is_unsigned) {
    emit_template_line(g, oper1 ? "sta __oper1\n  lda #0\n  sta __oper1+1" : "ldx #0\n  stx __oper2+1");
    return;
  }
  const R unsigned_r = oper1 ? c.unsigned1 : c.unsigned2;
  emit_call(g, is_unsigned && unsigned_r != R::none ? unsigned_r : (oper1 ? c.signed1 : c.signed2));
}

// Shift pairs for an element size of 2, 4 or 8 bytes; 0 for other element types.
int shift_count(unsigned type) {
  switch (type) {
    case formats::type_int: return 1;
    case formats::type_long:
    case formats::type_float: return 2;
    case formats::type_double: return 3;
    default: return 0;
  }
}

void scale(Generator& g, unsigned type, std::string_view reg, bool down) {
  if (type == formats::type_banked_pointer) {
    emit_call(g, down ? R::unscale_oper1_ptr3 : reg == "__oper1" ? R::scale_oper1_ptr3 : R::scale_oper2_ptr3);
    return;
  }
  const std::string r(reg);
  const int shifts = shift_count(type);
  // A pointer difference is a signed int: it is divided with arithmetic shifts, the sign bit
  // (kept in A) shifted in from the left.
  if (down && shifts > 0) emit_template_line(g, "lda " + r + "+1");
  for (int i = 0; i < shifts; ++i) {
    emit_template_line(g, down ? "cmp #080h\n  ror " + r + "+1\n  ror " + r : "asl " + r + "\n  rol " + r + "+1");
  }
}

void struct_scale(Generator& g, bool oper1, R routine) {
  const std::string size = text_form(current_operand(g));
  if (oper1) {
    emit_template_line(g, "lda __oper2+1\n  pha\n  lda __oper2\n  pha");
    instruction(g, "lda #.low.", size);
    emit_template_line(g, "sta __oper2");
    instruction(g, "lda #.high.", size);
    emit_template_line(g, "sta __oper2+1");
    emit_call(g, routine);
    emit_template_line(g, "pla\n  sta __oper2\n  pla\n  sta __oper2+1");
    return;
  }
  emit_template_line(g, "lda __oper1+1\n  pha\n  lda __oper1\n  pha");
  instruction(g, "lda #.low.", size);
  emit_template_line(g, "sta __oper1");
  instruction(g, "lda #.high.", size);
  emit_template_line(g, "sta __oper1+1");
  emit_call(g, routine);
  emit_template_line(g, "lda __oper1\n  sta __oper2\n  lda __oper1+1\n  sta __oper2+1\n  pla\n  sta __oper1\n  pla\n  sta __oper1+1");
}

}  // namespace

void handle_conversion(Generator& g, const Rec& r) {
  const unsigned type = formats::type_nibble(r.modifier);
  // The scaling records of page-zero data (0xB1 to 0xB6) index the same 16-bit address sums
  // as their twins 0xAB to 0xB0 and get the same code.
  const unsigned code = r.code >= 0xB1 && r.code <= 0xB6 ? r.code - 6u : r.code;
  switch (code) {
    case 0xAB: return scale(g, type, "__oper1", false);
    case 0xAC: return scale(g, type, "__oper2", false);
    case 0xAD: return struct_scale(g, true, R::mult_int);
    case 0xAE: return struct_scale(g, false, R::mult_int);
    case 0xAF: return scale(g, type, "__oper1", true);
    case 0xB0: return struct_scale(g, true, R::div_int);
    default:
      if (code >= 0x83 && code <= 0xAA) convert(g, code);
      return;
  }
}

}  // namespace codegen
