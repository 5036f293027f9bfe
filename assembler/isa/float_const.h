// Conversion of FLOAT and DOUBLE operand texts to IEEE bytes.
#pragma once

#include <cstddef>
#include <string_view>

#include "assembler/isa/asm_value.h"

namespace vasm::isa {

enum class FloatKind { single, double_precision };

struct FloatConstant {
  AsmValue bytes{};           // IEEE single (bytes 0-3) or double (0-7), least significant first
  std::size_t consumed = 0;  // characters up to the operand's end (TAB, LF, blank, ',' or ';')
};

// Reads one decimal number at the start of `text` the way the C library's "%lf" does (sign,
// digits, fraction, exponent) and rounds it to the kind's precision. Text that is no number
// gives 0; a FLOAT beyond single range gives an infinity of its sign. Raises no message.
FloatConstant convert_float(std::string_view text, FloatKind kind);

}  // namespace vasm::isa
