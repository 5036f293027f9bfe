// The assembler's 10-byte value (asm_value): the instruction set's type, named in vasm.
#pragma once

#include "assembler/isa/asm_value.h"

namespace vasm {

using isa::AsmValue;

}  // namespace vasm
