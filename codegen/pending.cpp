// Records whose instructions come from the bit-field part, which this pass does not write yet: they are read and produce
// no lines.
#include "codegen/handlers.h"

namespace codegen {

void handle_bit_field(Generator&, const Rec&) {}

}  // namespace codegen
