// Helpers of the memory-access handlers: temporaries by kind and class, size constants, lvalues.
#include "parser/expressions/element_access.h"

#include <cstdio>

#include "parser/expressions/operands.h"

namespace vccpa::access {

bool alloc_pointer_temp_of(Parser& p, kind_of k) {
  return k == kind_of::banked ? alloc_temp_banked_pointer(p) : alloc_temp_far_pointer(p);
}

bool alloc_temp_of_class(Parser& p, std::uint8_t cls) {
  switch (cls) {
    case ps::class_char: return alloc_temp_char(p);
    case ps::class_int: return alloc_temp_int(p);
    case ps::class_long: return alloc_temp_long(p);
    case ps::class_float: return alloc_temp_float(p);
    case ps::class_double: return alloc_temp_double(p);
    case ps::class_banked_address: return alloc_temp_banked_pointer(p);
    default: return alloc_temp_far_pointer(p);
  }
}

void make_size_literal(operand_entry& e, std::int64_t value, bool as_unsigned) {
  e = operand_entry{};
  char text[24];
  if (as_unsigned) std::snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(static_cast<std::uint32_t>(value)));
  else std::snprintf(text, sizeof text, "%ld", static_cast<long>(static_cast<std::int32_t>(value)));
  e.set_text(text);
  e.s.sy_value_type = value_type::literal;
  e.opnd_literal_type = ps::state().int_class;
}

void read_whole_pointer_at_oper1(Parser& p) {
  operand_entry offset{};
  make_size_literal(offset, 0, false);
  emit_operand_record(p, offset);
  dec_n(p, 1);
  third(p, element_addr_9a, formats::type_banked_pointer);
}

kind_of kind_of_pointer(pointer_kind_id k) {
  switch (k) {
    case pointer_kind_id::banked_data:
    case pointer_kind_id::banked_code: return kind_of::banked;
    case pointer_kind_id::page_zero_data: return kind_of::internal;
    default: return kind_of::far;
  }
}

int step_object_code(std::uint8_t cls) {
  if (cls == ps::class_banked_address) return 6;
  return type_code_of_class(cls);
}

bool is_lvalue(const operand_view& v) {
  if ((v.vw_state & opnd::through_pointer) != 0) return true;
  const bool function = (v.vw_kind & kind::function) != 0 && (v.vw_kind & kind::function_pointer) == 0;
  return v.vw_value_type != value_type::literal && !function && (v.vw_kind & kind::temporary) == 0 &&
         (v.vw_state & opnd::in_oper1) == 0 && (v.vw_call_flags & 0x80) == 0;
}

}  // namespace vccpa::access
