// Range checks of operand values against the width of the field they go into, and the
// displacement of relative branches.
#pragma once

#include <optional>

#include "assembler/isa/asm_value.h"
#include "assembler/isa/messages.h"

namespace vasm::isa {

// The field checks, named after the evaluator front ends that run them.
enum class FieldCheck {
  none,          // eval_operand: anything
  byte,          // eval_byte: 0 to 255
  sbyte,         // eval_sbyte: -128 to 255
  sbyte_signed,  // eval_sbyte_signed: -128 to 127 (to 255 while unsigned_allowed)
  word,          // eval_word: 0 to 65535
  sword,         // eval_sword: -32768 to 65535
  sword_signed,  // eval_sword_signed: -32768 to 32767 (to 65535 while unsigned_allowed)
  bits24,        // eval_24: 0 to 0xFFFFFF
  long32,        // eval_long: 0 to 0xFFFFFFFF while long_check
  slong,         // eval_slong
  slong_signed,  // eval_slong_signed
};

// Check state that lives beyond one call: `unsigned_allowed` (cleared by the line loop at
// every line and pass start) and `long_check_flag` (LONGCHK).
struct RangeState {
  bool unsigned_allowed = false;
  bool long_check = false;
};

// Checks `v` for the field. An external operand is never refused: its bytes above the field are
// cleared (unsigned checks) or sign-extended from the field's top bit (signed checks). A value
// that does not fit is left as it is and the result is false ("# TOO LARGE" in the final pass).
bool check_field(Value& v, FieldCheck check, RangeState& state);

// Where a relative branch stands.
struct BranchPlace {
  AsmValue location{};          // `logical_counter` at the start of the line
  std::uint16_t section = 0;   // `current_section`
  bool three_byte = false;     // bit-test branches count from the location + 3
};

struct Displacement {
  AsmValue value{};
  std::optional<Message> error;  // the first message of the branch operand, if any
};

// The displacement of a branch operand. An external operand gives 0 and
// "ILLEGAL EXTERNAL REFERENCE"; a relocatable one must lie in the current section; an absolute
// one naming a label or `$` is taken as a target address, a plain number as the displacement
// itself. In the final pass a displacement outside -128..127 gives "RELATIVE JUMP TOO LARGE".
Displacement branch_displacement(const Value& target, const BranchPlace& place, bool final_pass);

}  // namespace vasm::isa
