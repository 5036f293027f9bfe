// Helpers of the memory-access handlers: temporaries by kind and class, size constants, lvalues.
#include "parser/expressions/element_access.h"

#include <cstdio>

#include "parser/expressions/operands.h"
#include "parser/expressions/value_kinds.h"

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

int pointer_step_code(const Parser& p, const operand_view& v, bool classes_1_2_4_only) {
  if (v.vw_indirection <= 1) return type_code_of_class(v.vw_base_type);
  // A pointer whose elements are shaped ("int (***ppp)(void)") steps over pointers to function
  // pointers, data pointers of their own level's kind.
  const bool shaped = v.vw_entry != nullptr && v.vw_entry->s.sy_shaped_elements;
  if (shaped && (v.vw_kind & kind::function_pointer) != 0 && v.vw_dims_left > 0) {
    if (const known_kind k = level_kind(v, v.vw_indirection - v.vw_dims_left)) {
      if (!holds_bank(*k)) return 2;
      return classes_1_2_4_only ? 0 : 6;
    }
  }
  // A banked pointer to function pointers steps by a function pointer: two bytes where code
  // is not banked (-md).
  if ((v.vw_kind & kind::function_pointer) != 0 && v.vw_dims_left > 0 && (v.vw_place_flags & place_flag::banked) != 0 &&
      !p.opt.large_code_flag && !shaped && !points_to_banked_code_pointers(v)) {
    return 2;
  }
  // The pointers it points to, of the kind their level was declared with, are its step.
  if (points_to_banked_code_pointers(v)) return classes_1_2_4_only ? 0 : 6;
  if (const known_kind k = pointee_kind(v)) {
    if (!holds_bank(*k)) return 2;
    return classes_1_2_4_only ? 0 : 6;
  }
  const std::uint8_t cls = kind_values(pointer_kind_of(v.vw_place_flags)).pointer_class;
  switch (cls) {
    case ps::class_char: return 1;
    case ps::class_int: return 2;
    case ps::class_long: return 3;
    case ps::class_banked_address: return classes_1_2_4_only ? 0 : 6;
    default: return 0;
  }
}

bool is_lvalue(const operand_view& v) {
  if ((v.vw_state & opnd::through_pointer) != 0) return true;
  const bool function = (v.vw_kind & kind::function) != 0 && (v.vw_kind & kind::function_pointer) == 0;
  return v.vw_value_type != value_type::literal && !function && (v.vw_kind & kind::temporary) == 0 &&
         (v.vw_state & opnd::in_oper1) == 0 && (v.vw_call_flags & 0x80) == 0;
}

}  // namespace vccpa::access
