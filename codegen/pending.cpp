// Records whose instructions come from the operand access, operator, conversion, increment,
// element and bit-field parts, which this pass does not write yet: they are read and produce
// no lines.
#include "codegen/handlers.h"

namespace codegen {

void handle_operator(Generator&, const Rec&) {}
void handle_load_store(Generator&, const Rec&) {}
void handle_inc_dec(Generator&, const Rec&) {}
void handle_conversion(Generator&, const Rec&) {}
void handle_element(Generator&, const Rec&) {}
void handle_bit_field(Generator&, const Rec&) {}
void handle_st_oper1_low_byte(Generator&, const Rec&) {}

}  // namespace codegen
