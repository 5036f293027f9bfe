// Calls: each argument is passed by the comma node that holds it (from the last to the first),
// then the call record and the result; the return value; the switch operand.
#include "parser/expressions/calls.h"

#include <algorithm>
#include <string>

#include "parser/declarations/declarators.h"
#include "parser/declarations/structures.h"
#include "parser/declarations/symbol_table.h"
#include "parser/expressions/conditional_cast.h"
#include "parser/expressions/control_operands.h"
#include "parser/expressions/operation.h"
#include "parser/expressions/operands.h"
#include "parser/expressions/operator_table.h"
#include "parser/expressions/result_placement.h"
#include "parser/expressions/value_kinds.h"
#include "parser/statements/function_frame.h"

namespace vccpa {

using namespace ctl;

namespace {

// Record codes of calls and arguments.
inline constexpr std::uint8_t function_call = 0x4A, indirect_funct_call = 0x4B, function_return = 0x4D,
                              function_argument = 0x4E, load_function_return_value = 0x4F;
inline constexpr std::uint8_t ld_reg_funct_arg = 0xC1, ld_reg_funct_arg_immed = 0xC2, ld_reg_funct_arg_addr = 0xC3,
                              move_rv_reg_funct_arg = 0xC4, move_oper1_reg_funct_arg = 0xC5;
inline constexpr std::uint8_t function_return_alt = 0xAC, reg_funct_arg_c5 = 0xC5, reg_funct_arg_c6 = 0xC6, banked_funct_call = 0xC7,
                              indirect_banked_funct_call = 0xC8, funct_arg_reserved_c9 = 0xC9;
inline constexpr std::uint8_t third_9e = 0x9E, third_reserved_9f = 0x9F, third_a2 = 0xA2;
inline constexpr std::uint8_t double_oper1_to_float = 0xA1;
inline constexpr std::uint8_t near_nibble = 0xF0;

int local_size(std::size_t row) { return ps::state().local_type_sizes[row]; }

// The call node whose argument list the comma node n separates, or 0 when n is a comma
// operator. A comma separates arguments only on the right spine below its call: the call's
// right child, or the right child of another argument comma. `number` is the argument's
// position, 1 for the first.
std::int32_t argument_call(Parser& p, std::int32_t n, int& number) {
  ExpressionState& x = p.expr;
  number = 1;
  for (std::int32_t m = n;;) {
    const std::int32_t up = x.node(m).parent;
    if (up == 0) return 0;
    const tree_node& parent = x.node(up);
    if (parent.right != m) return 0;
    if (parent.op == row::call) return up;
    if (parent.op != row::comma) return 0;
    ++number;
    m = up;
  }
}

// The kind of the pointer a parameter is; where none is known (no list, a "..." position), the
// kind the callee takes there: a banked pointer where the model's data pointers are banked, a
// two-byte one where data lies in the banks while pointers take two bytes (large data with -i).
// A value of another family (a function to a data pointer) keeps its kind: the type checks say
// whether it may go there.
pointer_kind_id parameter_kind(const Parser& p, const operand_view& v, const pointer_value& a,
                               const symbol_entry* parameter) {
  using enum pointer_kind_id;
  if (parameter == nullptr) {
    if (code_value(v) || is_struct_typed(v)) return a.kind;
    if (p.opt.banked_pointer_types()) return banked_data;
    if (p.opt.large_data_flag) return data;
    return a.kind;
  }
  if (const known_kind k = parameter_pointer_kind(p, *parameter, code_value(v))) return *k;
  return a.kind;
}

// What the one conversion makes of a pointer argument for its parameter. Where no parameter
// is known nothing is refused: the value goes as it is.
// A pointer argument's kind and what is known of where its object lies, as a parameter
// (`to_parameter`: one is known) meets it.
pointer_value argument_value(const Parser& p, const operand_view& v, bool to_parameter) {
  pointer_value a = value_kind(p, v);
  // An array parameter of a two-byte kind passed on holds the address of an array outside the
  // banks: a three-byte parameter takes it widened, as an assignment does.
  const bool array_parameter = is_argument(v) && v.vw_dim_count != 0 && v.vw_dims_left == v.vw_dim_count;
  if (to_parameter && array_parameter && two_byte_array_name(v, a.kind)) a.place = address_place::common;
  return a;
}

conversion_outcome argument_outcome(const Parser& p, const operand_view& v, const symbol_entry* parameter) {
  const pointer_value a = argument_value(p, v, parameter != nullptr);
  const conversion_outcome c =
      parameter == nullptr
          ? convert_pointer(a.kind, a.place, parameter_kind(p, v, a, parameter), pointer_use::argument)
          : convert_pointer(a.kind, a.place, parameter_kind(p, v, a, parameter), pointer_use::argument,
                            pointed_levels(p, v), pointed_levels(p, *parameter));
  return parameter == nullptr && c == conversion_outcome::refused ? conversion_outcome::kept : c;
}

// Whether the function returns a data pointer as a banked pointer (its three bytes in
// __oper1 and __oper1_high8). A pointer to function pointers is such a data pointer; where
// code is banked it is a banked one whatever the data (the function pointers lie in the banks).
// Where data is banked (-md, -ml without internal data) every data pointer result is three
// bytes, read by the large data model's own records whatever its declaration named.
bool returns_banked_data_pointer(const Parser& p, const symbol_entry* f) {
  if (f == nullptr) return false;
  const known_kind result = f->sy_level_kinds.at(f->sy_indirection);
  const bool declared_banked =
      result && holds_bank(*result) && !(p.opt.large_data_flag && !p.opt.internal_flag);
  // (A result declared near, "near char *f()", is two bytes under -b too.)
  const bool declared_near = result && *result == pointer_kind_id::page_zero_data;
  return ((p.opt.banked_pointer_results() && !declared_near) ||
          (p.opt.large_code_flag && f->sy_returns_function_pointers) || declared_banked) &&
         f->sy_indirection != 0 && !f->sy_returns_function_pointer && (f->sy_kind & kind::function_pointer) == 0;
}

// The row of a pointer argument's kind: banked, page-zero data, or the ordinary pointer. A
// value that keeps its kind goes by its own mark, but a code address for a code parameter
// where code is not banked goes as the two bytes it is.
std::size_t argument_pointer_row(const Parser& p, const operand_view& v, const symbol_entry* parameter) {
  switch (argument_outcome(p, v, parameter)) {
    case conversion_outcome::dropped: return ps::row_far_ptr;
    case conversion_outcome::widened: return ps::row_banked_ptr;
    default: break;
  }
  if (parameter != nullptr && !p.opt.large_code_flag && code_value(v) && !parameter->sy_banked_code &&
      (parameter->sy_kind & kind::function_pointer) != 0 && parameter->sy_indirection <= 1) {
    return ps::row_far_ptr;
  }
  // A pointer value goes with its type's kind, not the bank mark of where it was read from or
  // computed (a sum of a plain pointer in a temporary of banked data).
  if (const known_kind k = value_level_kind(v); k && !code_value(v)) {
    if (holds_bank(*k)) return ps::row_banked_ptr;
  } else if (banked(v)) {
    return ps::row_banked_ptr;
  }
  if (page_zero(v) && !is_function(v) && !is_function_pointer(v)) return ps::row_near_ptr;
  return ps::row_far_ptr;
}

// The record type of a pointer argument.
int argument_pointer_type(const Parser& p, const operand_view& v, const symbol_entry* parameter) {
  switch (argument_pointer_row(p, v, parameter)) {
    case ps::row_banked_ptr: return banked_kind().address_arith_type;
    case ps::row_near_ptr: return near_kind().pointer_record_type;
    default: return far_kind().pointer_record_type;
  }
}

// Bytes of the argument area a pointer argument of that kind takes.
int pointer_argument_size(const Parser& p, const operand_view& v, const symbol_entry* parameter) {
  return local_size(argument_pointer_row(p, v, parameter));
}

// Bytes of the argument area a scalar of record type `type` takes.
int scalar_argument_size(int type) {
  switch (type) {
    case 1: return local_size(ps::row_char);
    case 2: return local_size(ps::row_int);
    case 3: return local_size(ps::row_long);
    case 4: return local_size(ps::row_float);
    case 5: return local_size(ps::row_double);
    case type_banked_pointer: return local_size(ps::row_banked_ptr);
    default: return 0;
  }
}

// A type class widened to the record type its frame slot has (0 when there is none).
int widened_type_of_class(std::uint8_t cls) {
  switch (cls) {
    case ps::class_char:
      switch (local_size(ps::row_char)) {
        case 1: return 1;
        case 2: return 2;
        case 4: return 3;
        default: return 0;
      }
    case ps::class_int:
      switch (local_size(ps::row_int)) {
        case 2: return 2;
        case 4: return 3;
        default: return 0;
      }
    case ps::class_long: return 3;
    case ps::class_float:
      switch (local_size(ps::row_float)) {
        case 4: return 4;
        case 8: return 5;
        default: return 0;
      }
    case ps::class_double: return 5;
    default: return 0;
  }
}

// The record type a pointer of that size travels as: int, banked pointer or long.
int pointer_cell_type(int size) {
  switch (size) {
    case 2: return 2;
    case 3: return type_banked_pointer;
    case 4: return 3;
    default: return 0;
  }
}

// The type class of a pointer-kind literal, by the pointer's size: int, banked, long.
std::uint8_t pointer_literal_class(int size) {
  switch (size) {
    case 2: return ps::class_int;
    case 3: return ps::class_banked_address;
    case 4: return ps::class_long;
    default: return 0;
  }
}

// A char or long literal without an 'L' that is not a cast counts as an int.
std::uint8_t own_literal_class(const operand_view& v) {
  const std::uint8_t t = v.vw_literal_type;
  if ((t == ps::class_char || t == ps::class_long) && !cast_mark(v) && !long_mark(v)) return ps::class_int;
  return t;
}

// Row scan of the register-cell choice: a row of the type already in use marks the rows it
// overlaps and the scan goes on; the first free one is taken with its overlaps.
int take_register_cell(int type, register_cells_in_use& in_use) {
  const auto mark_overlaps = [&in_use](std::size_t row) {
    for (int o : register_cell_table[row].rc_overlaps) {
      if (o == 0) break;
      in_use[static_cast<std::size_t>(o)] = true;
    }
  };
  for (std::size_t row = 1; row <= register_cell_count; ++row) {
    const register_cell& rc = register_cell_table[row];
    if (rc.rc_type != type) continue;
    mark_overlaps(row);
    if (in_use[row]) continue;
    in_use[row] = true;
    return rc.rc_carries_argument ? static_cast<int>(row) : 0;
  }
  return 0;
}

// A record that names a register cell: its number in the modifier, or through the third-set
// cell record for cells past 14.
void cell_record(Parser& p, std::uint8_t code, int cell, int type) {
  if (cell >= 15) {
    third(p, third_a2, cell);
    primary(p, code, 0xF0 | type);
  } else {
    primary(p, code, cell << 4 | type);
  }
}

// What a call's prototype says about one argument.
struct parameter_info {
  bool near_callee = false;
  const symbol_entry* parameter = nullptr;
  bool list_counts = false;         // the list is not empty and did not end in "..." here
  // No parameter list is known: the default promotions apply (a char argument goes as an int).
  bool promoted = false;
  std::array<const symbol_entry*, 256> earlier{};  // parameters of arguments 1 to number-1
  // A function called by its name whose list is not known yet: its pointer arguments are noted
  // for the list that comes later.
  const symbol_entry* unlisted = nullptr;
};

// The prototype a call through a function-pointer parameter or member follows (see
// sy_prototype); null for any other callee, whose prototype is found by its name.
const symbol_entry* pointer_prototype(const operand_entry& callee) {
  return (callee.s.sy_kind & kind::function_pointer) != 0 ? callee.s.sy_prototype : nullptr;
}

parameter_info look_up_parameters(Parser& p, const operand_entry& callee, int number) {
  ExpressionState& x = p.expr;
  parameter_info info;
  const symbol_entry* own = pointer_prototype(callee);
  if (own == nullptr) {
    std::string name(callee.s.name());
    symbol_entry* const keep_scope = p.sym.member_scope;
    const bool member_lookup = p.sym.member_lookup;
    p.sym.member_lookup = false;
    const bool found = !name.empty() && lookup_symbol(p.sym, p.diag, name);
    p.sym.member_scope = keep_scope;
    p.sym.member_lookup = member_lookup;
    if (!found) {
      info.near_callee = p.opt.internal_flag;
      info.promoted = true;
      return info;
    }
  }
  const symbol_entry& f = own != nullptr ? *own : *p.sym.found_symbol;
  info.near_callee = ((own != nullptr ? callee.s : f).sy_place_flags & place_flag::near_function) != 0;
  // (A parameter's sy_next_param links the list of its function: one without a prototype of its
  // own has none.)
  const bool argument = own == nullptr && (f.sy_struct_flags & struct_flag::argument) != 0;
  info.promoted = argument || (f.sy_next_param == nullptr && (f.sy_link_flags & link_flag::no_arguments) == 0);
  if (argument) return info;
  if (own == nullptr && info.promoted && (f.sy_kind & (kind::function | kind::function_pointer)) == kind::function) {
    info.unlisted = &f;
  }
  const symbol_entry* last = nullptr;
  const symbol_entry* e = f.sy_next_param;
  for (int k = 1; e != nullptr && k <= number; ++k, e = e->sy_next_param) {
    last = e;
    if (k == number) {
      info.parameter = e;
      break;
    }
    if (k < static_cast<int>(info.earlier.size())) info.earlier[static_cast<std::size_t>(k)] = e;
  }
  info.list_counts = f.sy_next_param != nullptr;
  if (last != nullptr && last->sy_value_type == value_type::ellipsis) {
    info.parameter = nullptr;
    info.list_counts = false;
    x.varargs_call_flag = true;
  }
  if ((f.sy_link_flags & link_flag::no_arguments) != 0) {
    report(p.diag, msg::void_argument_list);
    info.parameter = nullptr;
  }
  return info;
}

// The type class an argument takes from its parameter, or (no parameter) from itself, with
// the default promotions when they apply: a char becomes an int.
std::uint8_t promoted_class(std::uint8_t cls, bool promoted) {
  return promoted && cls == ps::class_char ? ps::state().int_class : cls;
}

// Whether the argument of this parameter is promoted: none is known, or an old-style
// definition takes it promoted.
bool promoted_for(const symbol_entry* parameter, bool promoted) {
  return promoted || (parameter != nullptr && parameter->sy_promoted);
}

bool null_pointer_constant(const operand_view& v);

// The row a null pointer constant travels in for a data pointer parameter: the kind of the
// parameter's own level, as its declaration gave it (its marks where no level says).
std::size_t null_pointer_row(const symbol_entry& parameter) {
  if (const known_kind k = parameter.sy_level_kinds.at(parameter.sy_indirection)) {
    if (holds_bank(*k)) return ps::row_banked_ptr;
    return *k == pointer_kind_id::page_zero_data ? ps::row_near_ptr : ps::row_far_ptr;
  }
  if ((parameter.sy_place_flags & place_flag::banked) != 0) return ps::row_banked_ptr;
  const bool near = (parameter.sy_place_flags & place_flag::internal) != 0 &&
                    (parameter.sy_qual_flags & qual_flag::is_const) == 0;
  return near ? ps::row_near_ptr : ps::row_far_ptr;
}

// The register cell an earlier argument reserves: its record type, or 0 for none.
int earlier_cell_type(const operand_view& v, const symbol_entry* parameter, bool promoted) {
  // A three-byte pointer takes the row the called function gives such a parameter (its
  // shape's class 3), so that a char after it goes where the callee looks for it.
  const auto banked_row = [] {
    return local_size(ps::row_banked_ptr) == 3 ? 3 : pointer_cell_type(local_size(ps::row_banked_ptr));
  };
  if (v.vw_indirection != 0) {
    if (banked(v)) return banked_row();
    if (page_zero(v) && (v.vw_qual_flags & qual_flag::is_const) == 0) {
      return pointer_cell_type(local_size(ps::row_near_ptr));
    }
    return pointer_cell_type(local_size(ps::row_far_ptr));
  }
  // The null pointer constant travels as a pointer of its parameter's kind (pass_scalar).
  // (An array parameter's value type is its elements': the cell is its pointer's.)
  if (parameter != nullptr && parameter->sy_indirection > 0 && (parameter->sy_kind & kind::function_pointer) == 0 &&
      null_pointer_constant(v)) {
    const std::size_t row = null_pointer_row(*parameter);
    if (row == ps::row_banked_ptr) return banked_row();
    if (parameter->sy_dim_count != 0) return pointer_cell_type(local_size(row));
  }
  const std::uint8_t cls =
      parameter != nullptr ? parameter->sy_value_type : is_literal(v) ? own_literal_class(v) : v.vw_value_type;
  return widened_type_of_class(promoted_class(cls, promoted_for(parameter, promoted)));
}

// The record type of a scalar parameter, 0 for another kind of parameter. A pointer to
// function is no scalar, whatever its value type (a definition's parameter carries the type
// the function returns there): a function passed to it travels as an address.
int parameter_type(const symbol_entry* parameter, bool promoted) {
  if (parameter == nullptr || (parameter->sy_kind & kind::function_pointer) != 0) return 0;
  return code_of_class(promoted_class(parameter->sy_value_type, promoted_for(parameter, promoted)));
}

// How a scalar argument is passed: its final type and whether a cell took it.
struct passed {
  int type = 0;
  int cell = 0;
  bool loaded = true;  // false: nothing is loaded (a parameter of another kind)
};

// A literal's record type before the parameter is looked at (0x40 literals give 10).
int literal_type(const operand_view& v) {
  switch (v.vw_literal_type) {
    case ps::class_char:
      switch (local_size(ps::row_char)) {
        case 1: return 1;
        case 2: return 2;
        case 4: return 3;
        default: return 1;
      }
    case ps::class_int: return local_size(ps::row_int) == 4 ? 3 : 2;
    case ps::class_long: return 3;
    case ps::class_float: return 4;
    case ps::class_double: return 5;
    case ps::class_banked_address: return type_banked_pointer;
    default: return 2;
  }
}

// An integer literal 0 written without a cast: the null pointer constant.
bool null_pointer_constant(const operand_view& v) {
  return is_literal(v) && !cast_mark(v) && v.vw_indirection == 0 && v.vw_literal_type != ps::class_float &&
         v.vw_literal_type != ps::class_double && literal_value(v.vw_entry->text_view()) == 0;
}

// An integer literal for an integer parameter takes the parameter's type and its value, cut to
// the parameter's width, before its operand record is written. False after a message.
bool fit_literal_to_parameter(Parser& p, operand_view& v, const symbol_entry* parameter) {
  if (parameter == nullptr || parameter->sy_indirection != 0 || !is_literal(v) || v.vw_indirection != 0) return true;
  const std::uint8_t pc = parameter->sy_value_type;
  const std::uint8_t t = v.vw_literal_type;
  const auto integer = [](std::uint8_t c) { return c == ps::class_char || c == ps::class_int || c == ps::class_long; };
  if (!integer(pc) || !integer(t)) return true;
  if (!convert_literal_to(p, *v.vw_entry, code_of_class(pc), (parameter->sy_kind & kind::is_unsigned) != 0)) return false;
  v.vw_literal_type = pc;
  return true;
}

// A data pointer parameter whose own level holds a bank: three bytes, though a prototype's
// plain pointer under large data keeps the two-byte value type (the definition's has the
// banked one).
bool banked_pointer_parameter(const symbol_entry* parameter) {
  return parameter != nullptr && parameter->sy_indirection > 0 && (parameter->sy_kind & kind::function_pointer) == 0 &&
         null_pointer_row(*parameter) == ps::row_banked_ptr;
}

passed pass_scalar(Parser& p, operand_view& v, const symbol_entry* parameter, bool promoted,
                   register_cells_in_use& in_use) {
  passed r;
  const bool literal = is_literal(v);
  const bool acc = in_oper1(v);
  bool function_null = false;  // the null pointer for a pointer-to-function parameter
  bool pointer_null = false;   // the null pointer for an array or banked pointer parameter
  if (literal) {
    if (cast_mark(v) && v.vw_indirection != 0) {
      // A constant cast to a pointer travels as its pointer kind's size says.
      if (banked(v)) v.vw_literal_type = pointer_literal_class(local_size(ps::row_banked_ptr));
      else if (page_zero(v) && (v.vw_qual_flags & qual_flag::is_const) == 0)
        v.vw_literal_type = pointer_literal_class(local_size(ps::row_near_ptr));
      else v.vw_literal_type = pointer_literal_class(local_size(ps::row_far_ptr));
      v.vw_literal_flags |= literal_flag::long_mark;
    }
    // An integer 0 for a pointer parameter is the null pointer: it travels as that pointer does
    // (a pointer to a function as the far kind, or banked).
    const bool pointer_parameter = parameter != nullptr && parameter->sy_indirection > 0;
    if (pointer_parameter && null_pointer_constant(v)) {
      function_null = (parameter->sy_kind & kind::function_pointer) != 0;
      // (A pointer to function goes by its marks: banked, or the far kind.)
      const std::size_t row = !function_null ? null_pointer_row(*parameter)
                              : (parameter->sy_place_flags & place_flag::banked) != 0 ? ps::row_banked_ptr
                                                                                      : ps::row_far_ptr;
      v.vw_literal_type = pointer_literal_class(local_size(row));
      // (An array parameter is a pointer whatever its elements are, and a banked one has its
      // three bytes whatever value type its declaration gave it: a prototype's plain pointer
      // under large data keeps the two-byte class, the definition's the banked one.)
      pointer_null = !function_null && (parameter->sy_dim_count != 0 || row == ps::row_banked_ptr);
      v.vw_literal_flags |= literal_flag::long_mark;
    }
    const std::uint8_t t = v.vw_literal_type;
    if ((t == ps::class_char || t == ps::class_long) && !long_mark(v)) {
      const std::uint8_t pc =
          parameter != nullptr ? promoted_class(parameter->sy_value_type, promoted_for(parameter, promoted)) : 0;
      if (pc == ps::class_char || pc == ps::class_int || pc == ps::class_long) v.vw_literal_type = pc;
      else if (t == ps::class_char) v.vw_literal_type = ps::class_int;
      // A long literal without a parameter keeps its 32 bits.
    }
  }
  const int h = literal ? literal_type(v) : code_of_class(v.vw_value_type);
  // Loads a value of type `type` that is not already where it must go.
  const auto load_own = [&](int type) {
    if (literal) primary(p, ld_oper1_immed, type);
    else if (is_reg(v)) second(p, reg_transfer_74, type);
    else if (!acc) primary(p, ld_oper1, type);
  };
  const auto pass_as = [&](int type) {
    r.type = type;
    r.cell = choose_register_cell(p, type, in_use);
    if (r.cell != 0) {
      if (literal) cell_record(p, ld_reg_funct_arg_immed, r.cell, type);
      else if (is_reg(v)) cell_record(p, move_rv_reg_funct_arg, r.cell, type);
      else cell_record(p, acc ? move_oper1_reg_funct_arg : ld_reg_funct_arg, r.cell, type);
    } else {
      load_own(type);
    }
  };
  const auto convert_to = [&](int from, int to, int cell_type) {
    load_own(from);
    if (const std::uint8_t code = oper1_conversion(to, from); code != 0) primary(p, code);
    r.type = to;
    r.cell = choose_register_cell(p, to, in_use);
    if (r.cell != 0) cell_record(p, move_oper1_reg_funct_arg, r.cell, cell_type);
  };
  if (parameter == nullptr || parameter->sy_value_type == value_type::ellipsis || function_null) {
    // Without a prototype a char goes as an int.
    const int promoted_type = code_of_class(promoted_class(ps::class_char, promoted && parameter == nullptr));
    if (!literal && h == 1 && promoted_type != 1) {
      convert_to(h, promoted_type, promoted_type);
    } else if (literal && h == 1 && promoted_type != 1) {
      // A constant cast to a char is promoted as well: its value, already cut, goes as an int.
      v.vw_literal_type = promoted_class(ps::class_char, true);
      pass_as(literal_type(v));
    } else {
      pass_as(h);
    }
    return r;
  }
  // An array parameter is a pointer whatever its elements are, and a banked pointer parameter
  // three bytes: the null pointer goes as it.
  if (pointer_null) {
    pass_as(h);
    return r;
  }
  const std::uint8_t pc = parameter->sy_value_type;
  const int pt = parameter_type(parameter, promoted);
  if (pt != 0) {
    if (literal && h == type_banked_pointer) {
      // A constant cast to a banked pointer for a banked pointer parameter goes whole, whatever
      // value type the parameter's declaration gave it (see pointer_null).
      if (banked_pointer_parameter(parameter)) {
        pass_as(type_banked_pointer);
        return r;
      }
      switch (pt) {
        case 1: convert_to(type_banked_pointer, 1, type_banked_pointer); return r;
        case 2: pass_as(2); return r;
        case 3: convert_to(type_banked_pointer, 3, 3); return r;
        default:
          r.type = pt;
          r.loaded = false;
          return r;
      }
    }
    if (h == pt) pass_as(pt);
    else convert_to(h, pt, pt);
    return r;
  }
  if (pc == ps::class_banked_address && literal) {
    if (h == 2 || h == type_banked_pointer) {
      pass_as(type_banked_pointer);
    } else {
      load_own(h);
      if (const std::uint8_t code = oper1_conversion(2, h); code != 0) primary(p, code);
      r.type = type_banked_pointer;
      r.cell = choose_register_cell(p, type_banked_pointer, in_use);
      if (r.cell != 0) cell_record(p, move_oper1_reg_funct_arg, r.cell, type_banked_pointer);
    }
    return r;
  }
  // A parameter of any other kind: the argument counts as an int.
  r.type = 2;
  if (literal && v.vw_literal_type == far_kind().element_address_class && (v.vw_kind & kind::function) != 0) {
    r.cell = choose_register_cell(p, 2, in_use);
    if (r.cell != 0) cell_record(p, ld_reg_funct_arg_immed, r.cell, 2);
    else primary(p, ld_oper1_immed, 2);
  } else {
    r.loaded = false;
  }
  return r;
}

// Whether an argument and a parameter of a pointer to functions return pointers to other rows
// (see called_rows_differ of the entries).
bool called_rows_differ(const operand_view& v, const symbol_entry& parameter) {
  return v.vw_entry != nullptr && called_rows_differ(v.vw_entry->s, v.vw_dims_left, parameter, parameter.sy_dim_count);
}

// The checks of one argument against its parameter.
void check_argument(Parser& p, const operand_view& v, const symbol_entry& parameter, int number, bool function_arg) {
  // An array parameter of structures holds the address of its first row, as a pointer does.
  const bool param_struct_pointer = (parameter.sy_struct_flags & struct_flag::structure_pointer) != 0 ||
                                    ((parameter.sy_struct_flags & struct_flag::structure_typed) != 0 &&
                                     parameter.sy_dim_count != 0);
  const auto levels = static_cast<std::int8_t>(parameter.sy_indirection);
  // A pointer to void takes any object pointer, and goes to any object pointer parameter.
  const bool function_parameter = (parameter.sy_kind & kind::function) != 0;
  if ((is_void_pointer(parameter) && points_to_object(v)) ||
      (levels > 0 && !function_parameter && is_void_pointer(v) && !is_literal(v))) {
    if (argument_outcome(p, v, &parameter) == conversion_outcome::refused) {
      report(p.diag, msg::argument_banked_mismatch, {number});
    }
    return;
  }
  if (is_struct_typed(v)) {
    if (!param_struct_pointer) report(p.diag, msg::argument_type_mismatch, {number});
    // A parameter that points to a structure defined after the prototype: that structure.
    const symbol_entry* forward = (parameter.sy_qual_flags & qual_flag::forward_member) != 0
                                      ? forward_structure_definition(p, parameter.sy_forward_row)
                                      : nullptr;
    const symbol_entry& lists = forward != nullptr ? *forward : parameter;
    if (v.vw_member_list != lists.sy_member_list || v.vw_member_aux != lists.sy_member_aux) {
      report(p.diag, msg::argument_structure_mismatch, {number});
    } else if (param_struct_pointer && v.vw_indirection > 0 && (!is_literal(v) || function_arg) &&
               argument_outcome(p, v, &parameter) == conversion_outcome::refused) {
      // A structure pointer (or a table of them) meets its parameter's kinds as any pointer does,
      // and a function returning one meets a pointer to such functions as any function does.
      report(p.diag, msg::argument_banked_mismatch, {number});
    }
  } else if (is_address(v) || (is_pointer(v) && !is_literal(v))) {
    // A row of an array of arrays goes to a parameter that points to such rows.
    const bool row = parameter.sy_dim_count != 0 && row_for_array_pointer(v, levels);
    // Pointers to function pointers are no pointers to arrays of the same levels and base type.
    const bool function_pointers_for_rows =
        is_function_pointer(v) && !function_parameter && reaches_rows(parameter, parameter.sy_dim_count);
    if (levels != v.vw_indirection && !row) {
      report(p.diag, msg::argument_indirection_mismatch, {number});
    } else if (param_struct_pointer || parameter.sy_base_type != v.vw_base_type || function_pointers_for_rows ||
               (v.vw_entry != nullptr && rows_differ(v.vw_entry->s, v.vw_dims_left, parameter, parameter.sy_dim_count)) ||
               (function_parameter && called_rows_differ(v, parameter))) {
      report(p.diag, msg::argument_type_mismatch, {number});
    } else if (argument_outcome(p, v, &parameter) == conversion_outcome::refused) {
      report(p.diag, msg::argument_banked_mismatch, {number});
    }
  } else if (is_literal(v)) {
    if (levels > 0) {
      if (!function_arg && !cast_mark(v) && !long_mark(v)) report(p.diag, msg::argument_indirection_mismatch, {number});
      // (A function whose result points to rows goes to a pointer to functions of those rows only.)
      if (function_arg && function_parameter && called_rows_differ(v, parameter)) {
        report(p.diag, msg::argument_type_mismatch, {number});
      }
      // A banked function's three-byte address does not go to a two-byte pointer to function.
      if (function_arg && function_parameter && argument_outcome(p, v, &parameter) == conversion_outcome::refused) {
        report(p.diag, msg::argument_banked_mismatch, {number});
      }
    } else if (param_struct_pointer) {
      report(p.diag, msg::argument_type_mismatch, {number});
    }
  } else if (levels > 0) {
    report(p.diag, msg::argument_indirection_mismatch, {number});
  } else if (param_struct_pointer) {
    report(p.diag, msg::argument_type_mismatch, {number});
  }
}

}  // namespace

int choose_register_cell(Parser& p, int type, register_cells_in_use& in_use) {
  if (p.opt.no_register_args_flag || p.expr.varargs_call_flag) return 0;
  switch (type) {
    case 1:
      type = local_size(ps::row_char) == 2 ? 2 : local_size(ps::row_char) == 4 ? 3 : type;
      break;
    case 2:
      if (local_size(ps::row_int) == 4) type = 3;
      break;
    case 4:
      if (local_size(ps::row_float) == 8) type = 5;
      break;
    default: break;
  }
  return take_register_cell(type, in_use);
}

bool is_comma_operator(Parser& p, std::int32_t n) {
  int number = 0;
  return argument_call(p, n, number) == 0;
}

int comma_operator(Parser& p) {
  ExpressionState& x = p.expr;
  const std::int32_t n = x.current_node;
  int number = 0;
  const std::int32_t call = argument_call(p, n, number);
  if (call == 0) {
    // The comma operator: its value is the right operand's.
    tree_node& t = x.node(n);
    if (t.right != 0) x.node(t.left).operand_no = x.node(t.right).operand_no;
    return 0;
  }
  x.varargs_call_flag = false;
  operand_entry& callee = x.entry(x.node(x.node(call).left).operand_no);
  const bool near_function = (callee.s.sy_place_flags & place_flag::near_function) != 0;
  const bool banked_external = (callee.s.sy_place_flags & place_flag::banked) != 0 &&
                               (callee.s.sy_link_flags & link_flag::extern_function) != 0;

  const parameter_info info = look_up_parameters(p, callee, number);
  const symbol_entry* parameter = info.parameter;

  // The argument's operand record.
  load_left_operand(p);
  operand_view& v = x.left_view;
  operand_entry& e = *v.vw_entry;
  warn_unassigned(p, e);
  if (!fit_literal_to_parameter(p, v, parameter)) return 0;
  if (near_function && !is_function(v) && !is_function_pointer(v)) e.opnd_call_flags |= 0x01;
  x.release_temp_flag = true;
  emit_operand_record(p, e);
  x.release_temp_flag = false;
  dec(p);

  // The cells the earlier arguments take.
  register_cells_in_use in_use{};
  if (!p.opt.no_register_args_flag) {
    std::vector<std::int32_t> earlier;
    for (std::int32_t m = x.node(n).parent; m != call; m = x.node(m).parent) earlier.push_back(m);
    int position = 1;
    for (auto it = earlier.rbegin(); it != earlier.rend(); ++it, ++position) {
      operand_view ev;
      load_view(ev, x.entry(x.node(x.node(*it).left).operand_no));
      const symbol_entry* ep =
          position < static_cast<int>(info.earlier.size()) ? info.earlier[static_cast<std::size_t>(position)] : nullptr;
      if (const int type = earlier_cell_type(ev, ep, info.promoted); type != 0) take_register_cell(type, in_use);
    }
  }

  if (p.opt.internal_flag && !page_zero(v)) reset_optimizer(p);
  const bool function_arg = is_function(v);
  if (function_arg) {
    v.vw_value_type = value_type::literal;
    v.vw_literal_type = far_kind().element_address_class;
  }
  if (parameter != nullptr && (parameter->sy_kind & kind::function_pointer) != 0) {
    // A parameter that points to function pointers ("(**pp)(int)", "(*fa[])(int)") takes the
    // address of one ("&fp") as it takes an array of them.
    // (Pointers to arrays are no function pointers, whatever their levels.)
    const bool address_of_pointer =
        parameter->sy_dim_count != 0 && v.vw_indirection == parameter->sy_indirection && !reaches_rows(v);
    // (Levels of the rows its result points to are kept apart by such a parameter.)
    if (function_arg) v.vw_indirection = static_cast<std::int8_t>(v.vw_indirection + 1 - returned_row_levels(v));
    else if (!is_function_pointer(v) && !null_pointer_constant(v) && !address_of_pointer) {
      report(p.diag, msg::argument_type_mismatch, {number});
    }
  }
  if (banked_external) second(p, funct_arg_reserved_c9);

  // An address of common memory taken with "&", loaded as two bytes, goes to a three-byte
  // parameter widened in __oper1 with the common bank byte; so does an array of page zero
  // (internal data) stepped by an integer, and an array held as two bytes (an array parameter),
  // outside the bank window too.
  const bool held_array = v.vw_dims_left > 0 && (in_oper1(v) || held_address(v));
  if (!function_arg && !is_literal(v) && (loaded_common_address(v) || held_array) &&
      argument_outcome(p, v, parameter) == conversion_outcome::widened) {
    widen_in_oper1(p, e);
    e.opnd_state |= opnd::in_oper1;
    e.s.sy_kind = static_cast<std::uint8_t>(e.s.sy_kind & ~kind::temporary);
    v.vw_state = e.opnd_state;
    v.vw_kind = e.s.sy_kind;
  }

  // The load.
  const bool acc = in_oper1(v);
  int type = 0;
  int cell = 0;
  int size = 0;
  bool pointer_kind = true;
  const int g = argument_pointer_type(p, v, parameter);
  const auto pass_pointer = [&](std::uint8_t cell_code, std::uint8_t load_code) {
    type = g;
    cell = choose_register_cell(p, g, in_use);
    if (cell != 0) {
      cell_record(p, acc ? move_oper1_reg_funct_arg : cell_code, cell, g);
    } else if (!acc) {
      primary(p, load_code, g);
    }
  };
  const auto pass_register = [&] {
    type = g;
    cell = choose_register_cell(p, g, in_use);
    if (cell != 0) cell_record(p, move_rv_reg_funct_arg, cell, g);
    else second(p, reg_transfer_74, g);
  };
  const bool address = is_address(v);
  // A banked function goes to a banked function pointer parameter (or to a function known by
  // no list, under a model whose function pointers are banked) as its three-byte address,
  // from its entry, as a banked pointer variable goes.
  const bool code_pointers_banked = p.opt.large_code_flag || p.opt.banked_default_flag;
  const bool banked_function_arg =
      function_arg && banked(v) &&
      (parameter != nullptr
           ? (parameter->sy_kind & kind::function_pointer) != 0 &&
                 (parameter->sy_place_flags & place_flag::banked) != 0 &&
                 (code_pointers_banked || parameter->sy_banked_code)
           : code_pointers_banked);
  // A function in common memory goes to a parameter declared banked widened with the common
  // bank, as an array's address goes to a banked data pointer.
  const bool widened_function_arg =
      function_arg && parameter != nullptr && argument_outcome(p, v, parameter) == conversion_outcome::widened;
  if (banked_function_arg || widened_function_arg) {
    pass_pointer(ld_reg_funct_arg_addr, ld_oper1_addr);
  } else if (is_struct_typed(v) && !function_arg) {
    // (A function returning a structure pointer goes by its address, as any function does.)
    if (address) pass_pointer(held_address(v) ? ld_reg_funct_arg : ld_reg_funct_arg_addr, held_address(v) ? ld_oper1 : ld_oper1_addr);
    else if (!is_temporary(v) && v.vw_indirection == 0) pass_pointer(ld_reg_funct_arg_addr, ld_oper1_addr);
    else if (is_reg(v)) pass_register();
    else pass_pointer(ld_reg_funct_arg, ld_oper1);
  } else if (address) {
    pass_pointer(held_address(v) ? ld_reg_funct_arg : ld_reg_funct_arg_addr, held_address(v) ? ld_oper1 : ld_oper1_addr);
  } else if ((is_pointer(v) && !is_literal(v)) || (is_function_pointer(v) && banked(v))) {
    if (is_reg(v)) pass_register();
    else pass_pointer(ld_reg_funct_arg, ld_oper1);
  } else {
    pointer_kind = false;
    const passed r = pass_scalar(p, v, parameter, info.promoted, in_use);
    type = r.type;
    cell = r.cell;
  }
  size = pointer_kind ? pointer_argument_size(p, v, parameter) : scalar_argument_size(type);
  if (cell == 0) {
    primary(p, function_argument, (info.near_callee ? near_nibble : 0) | type);
    x.argument_bytes += size;
  }
  if (parameter != nullptr) check_argument(p, v, *parameter, number, function_arg);
  if (info.unlisted != nullptr && (pointer_kind || function_arg)) {
    const pointer_value a = argument_value(p, v, true);
    const passed_pointer passed{number, a.kind, a.place, pointed_levels(p, v), static_cast<std::uint8_t>(size)};
    note_unlisted_argument(p.unlisted, *info.unlisted, passed);
  }
  operand_entry& f = x.entry(x.node(x.node(call).left).operand_no);
  if (pointer_prototype(f) != nullptr) {
    // The arguments of a call through a pointer parameter or member, for call_operator's check.
    if (number > f.s.sy_param_count) f.s.sy_param_count = static_cast<std::uint8_t>(std::min(number, 255));
  } else if (info.list_counts) {
    f.s.sy_param_count = static_cast<std::uint8_t>(f.s.sy_param_count - 1);
  }
  return 0;
}

int call_operator(Parser& p) {
  ExpressionState& x = p.expr;
  const ps::compiler_state& cs = ps::state();
  x.call_value_ignored = false;
  load_left_operand(p);
  operand_view& v = x.left_view;
  operand_entry& f = *v.vw_entry;
  if (const symbol_entry* own = pointer_prototype(f); own != nullptr) {
    // A pointer parameter or member: its prototype's fixed parameters against the arguments.
    int fixed = 0;
    bool varargs = false;
    for (const symbol_entry* e = own->sy_next_param; e != nullptr; e = e->sy_next_param) {
      if (e->sy_value_type == value_type::ellipsis) varargs = true;
      else ++fixed;
    }
    const int arguments = f.s.sy_param_count;  // the most arguments comma_operator saw
    if (own->sy_next_param != nullptr && (varargs ? arguments < fixed : arguments != fixed)) {
      report(p.diag, msg::argument_count);
    }
  } else if (f.s.sy_next_param != nullptr && (f.s.sy_struct_flags & struct_flag::argument) == 0) {
    // A list ending in "..." keeps that entry uncounted: only the fixed parameters must be met.
    // (A parameter's sy_next_param links the list of its function, not a prototype.)
    const symbol_entry* last = f.s.sy_next_param;
    while (last->sy_next_param != nullptr) last = last->sy_next_param;
    const std::uint8_t left_over = last->sy_value_type == value_type::ellipsis ? 1 : 0;
    if (f.s.sy_param_count != left_over) report(p.diag, msg::argument_count);
  }
  const bool near_function = (f.s.sy_place_flags & place_flag::near_function) != 0;
  // A function (or a pointer to functions) that returns a pointer to function: its value is
  // called as such a pointer is.
  const bool returns_callable = f.s.sy_returns_function_pointer;
  // A pointer's value class is 0 when pointers are near ones (-i): it still has a value.
  const bool returns_pointer = is_function_pointer(v) ? f.s.sy_indirection > 1 : f.s.sy_indirection != 0;
  const bool no_value = f.s.sy_value_type == 0 && !returns_pointer;
  x.call_value_ignored = no_value || x.node(x.current_node).parent == 0;
  x.release_temp_flag = true;
  emit_operand_record(p, f);
  x.release_temp_flag = false;
  dec(p);
  const int nibble = near_function ? near_nibble : 0;
  // A number cast to a pointer to function ("((void (*)(void))0xE000)()") is the address
  // called: a call straight to it.
  if (is_function_pointer(v) && !is_literal(v)) {
    const int fetch = banked(v) ? 0xE0 : far_kind().element_address_class;
    if (is_reg(v)) third(p, third_reserved_9f, fetch);
    else if (!in_oper1(v)) third(p, third_9e, fetch);
    if (banked(v)) second(p, indirect_banked_funct_call, nibble);
    else primary(p, indirect_funct_call, nibble);
  } else if (banked(v)) {
    second(p, banked_funct_call, nibble);
  } else {
    primary(p, function_call, nibble);
  }
  emit_operand_record_text(p, f, std::to_string(x.argument_bytes));
  dec(p);

  if (x.call_value_ignored) {
    second(p, function_return_alt, nibble | code_of_class(f.s.sy_value_type));
  } else {
    // A returned pointer to function is kept aside: "(*f())(a)" loads the arguments after it.
    const bool t = needs_temporary(p) != 0 || returns_callable;
    // A banked function returns a pointer to function as a banked code pointer (three bytes)
    // under the models whose function pointers are banked, and so does a function whose result
    // is a typedef of a banked pointer to function under every model.
    const bool banked_code_result =
        returns_callable && ((banked(v) && (p.opt.large_code_flag || p.opt.banked_default_flag)) ||
                             (!is_function_pointer(v) && f.s.sy_banked_code));
    // (A pointer to function returning a banked pointer type name, "bstr (*pick)(int)", has the
    // kind of the pointer it returns in the level below its own.)
    const known_kind called_result =
        is_function_pointer(v) && f.s.sy_indirection > 1 ? f.s.sy_level_kinds.at(f.s.sy_indirection - 1) : known_kind{};
    const bool declared_banked_result =
        called_result && holds_bank(*called_result) && !(p.opt.large_data_flag && !p.opt.internal_flag);
    // (A pointer to function pointers comes back as a function returns one: banked where code is.)
    const bool banked_data_result =
        is_function_pointer(v)
            ? ((p.opt.banked_pointer_results() || declared_banked_result) && f.s.sy_indirection > 1 &&
               !f.s.sy_returns_function_pointer && !f.s.sy_returns_function_pointers) ||
                  (f.s.sy_returns_function_pointers && (p.opt.banked_pointer_results() || p.opt.large_code_flag))
            : returns_banked_data_pointer(p, &f.s);
    // Under the large data model (without -i) a returned data pointer is marked banked below, and
    // its temporary is stored and read as three bytes: it takes three. A result declared near
    // ("near char *f()") is two bytes there as under every model, and compares as two.
    const known_kind declared_result = is_function_pointer(v)   ? called_result
                                       : f.s.sy_indirection != 0 ? f.s.sy_level_kinds.at(f.s.sy_indirection)
                                                                 : known_kind{};
    const bool near_result = declared_result && *declared_result == pointer_kind_id::page_zero_data;
    const bool large_data_result = p.opt.large_data_flag && !p.opt.internal_flag && !returns_callable && !near_result;
    const bool banked_temporary = banked(v) || banked_data_result || large_data_result || banked_code_result;
    int k = 0;
    bool got = false;
    if (is_function_pointer(v) && f.s.sy_indirection > 1) {
      // A pointer to a function that returns a pointer: the call leaves the returned levels.
      // Where functions return data pointers banked, the function called returns one so.
      k = banked_data_result || banked_code_result ? type_banked_pointer : type_pointer;
      if (t) got = banked_temporary ? alloc_temp_banked_pointer(p) : alloc_temp_far_pointer(p);
      f.s.sy_indirection = static_cast<std::int8_t>(f.s.sy_indirection - 1);
      f.s.sy_value_type = banked_data_result ? banked_kind().pointer_class : far_kind().pointer_class;
      f.s.sy_kind |= kind::pointer;
      // One to functions returning a pointer to rows ("int (*(*fp)(int))[4]") leaves that
      // pointer with the rows its declaration gave, as a call of such a function does.
      // The pointer returned has its own level above its rows, as one declared so.
      // (A pointer to pointers to rows, "int (**(*fp)(int))[4]", has its inner pointers' level
      // above the rows as well: each returned level moves up by the rows.)
      if (!f.s.sy_returns_function_pointers && has_called_rows(f.s)) {
        const int below = f.s.sy_indirection;
        const level_kinds returned = f.s.sy_level_kinds;
        take_called_rows(f.s);
        const int added = f.s.sy_indirection - below;
        for (int level = 1; level <= static_cast<int>(max_kind_levels); ++level) {
          f.s.sy_level_kinds.by_level[static_cast<std::size_t>(level - 1)] = 0;
        }
        for (int level = 1; level <= below && level + added <= static_cast<int>(max_kind_levels); ++level) {
          if (const known_kind kind = returned.at(level)) f.s.sy_level_kinds.set(level + added, *kind);
        }
        f.opnd_dims_left = static_cast<std::int8_t>(f.s.sy_dim_count);
      }
    } else if (f.s.sy_indirection != 0 && !is_function_pointer(v)) {
      k = banked_code_result || banked_data_result ? type_banked_pointer : type_pointer;
      if (t) got = banked_temporary ? alloc_temp_banked_pointer(p) : alloc_temp_far_pointer(p);
    } else {
      if (is_function_pointer(v)) f.s.sy_value_type = f.s.sy_base_type;
      switch (f.s.sy_value_type) {
        case ps::class_char: k = 1; got = t && alloc_temp_char(p); break;
        case ps::class_int: k = 2; got = t && alloc_temp_int(p); break;
        case ps::class_long: k = 3; got = t && alloc_temp_long(p); break;
        case ps::class_float: k = 4; got = t && alloc_temp_float(p); break;
        case ps::class_double: k = 5; got = t && alloc_temp_double(p); break;
        case ps::class_banked_address: k = type_banked_pointer; got = t && alloc_temp_banked(p); break;
        default: break;
      }
      if (is_function_pointer(v)) f.s.sy_indirection = 0;
    }
    // The value is the call's own: a temporary that held the pointer called was freed by its
    // record above and must not be freed again through this entry.
    if (got) f.s.sy_kind |= kind::temporary;
    else f.s.sy_kind &= static_cast<std::uint8_t>(~kind::temporary);
    f.s.sy_kind &= static_cast<std::uint8_t>(~(kind::function | kind::function_pointer));
    if (f.s.sy_returns_function_pointers) {
      // A pointer to function pointers, shaped as one declared so; its pointee's prototype is
      // the function's sy_returned_prototype (none when the declaration named no types). One to
      // rows of them ("int (*(*row_of(int k))[2])(int)") keeps the rows its declaration gave.
      f.s.sy_kind = static_cast<std::uint8_t>(f.s.sy_kind | kind::function | kind::function_pointer | kind::pointer);
      // (So does a pointer to such functions, "int (*(*(*find)(int))[2])(int)".)
      if (has_called_rows(f.s)) {
        take_called_rows(f.s);
      } else if (f.s.sy_dim_count < 2) {
        f.s.sy_dims = {};
        f.s.sy_dim_count = 1;
      }
      f.opnd_dims_left = static_cast<std::int8_t>(f.s.sy_dim_count);
      f.s.sy_returns_function_pointers = false;
      // (A banked pointer called, "int (**(* banked fp)(int))(int)", is banked itself: the
      // function pointers its value reaches have the kinds its levels give.)
      if (is_function_pointer(v)) f.s.sy_banked_code = false;
      f.s.sy_next_param = nullptr;
      f.s.sy_prototype = f.s.sy_returned_prototype != nullptr ? f.s.sy_returned_prototype : &x.unprototyped_pointer;
      f.s.sy_returned_prototype = nullptr;
    }
    if (returns_callable) {
      f.s.sy_kind = static_cast<std::uint8_t>((f.s.sy_kind & ~kind::pointer) | kind::function | kind::function_pointer);
      f.s.sy_value_type = f.s.sy_base_type;
      f.s.sy_next_param = nullptr;  // the called function's parameters are not the pointer's
      // The pointer's own prototype, when the declaration of what was called gave its types; its
      // holder tells whether the functions it points to return a pointer to function in turn.
      const symbol_entry* const returned = f.s.sy_returned_prototype;
      f.s.sy_prototype = returned != nullptr ? returned : &x.unprototyped_pointer;
      f.s.sy_returns_function_pointer = returned != nullptr && returned->sy_returns_function_pointer;
      f.s.sy_returned_prototype = returned != nullptr ? returned->sy_returned_prototype : nullptr;
    }
    f.s.sy_struct_flags &= static_cast<std::uint8_t>(~struct_flag::defined_here);
    f.s.sy_qual_flags &= static_cast<std::uint8_t>(~qual_flag::is_const);
    // Under -i a returned data pointer is a two-byte one, as the pointer objects are. A returned
    // pointer to function is a code address: banked data does not make it a banked pointer.
    if (large_data_result || banked_code_result || banked_data_result) {
      f.s.sy_place_flags = place_flag::banked;
    } else {
      f.s.sy_place_flags = (f.s.sy_place_flags & place_flag::internal) != 0 ? place_flag::internal : 0;
    }
    // The call's value is what the function returns, never the address a cast of an array
    // called through left on the operand ("((int (**)(int))tab)[1](2)").
    f.opnd_state &= static_cast<std::uint8_t>(~(opnd::called_function | opnd::address_value));
    if (got) f.opnd_state &= static_cast<std::uint8_t>(~opnd::in_oper1);
    else f.opnd_state |= opnd::in_oper1;
    f.opnd_call_flags |= 0x80;
    f.s.sy_offset = got ? x.temp_offset : 0;
    primary(p, function_return, nibble | k);
    if (!got) {
      if (p.opt.internal_flag && !near_function) second(p, reg_funct_arg_c5, k);
      else if (!p.opt.internal_flag && near_function) second(p, reg_funct_arg_c6, k);
    } else {
      emit_operand_record(p, f);
      dec(p);
      // The value goes to its temporary with st_oper1 whatever the data and the function: the
      // register-argument records (reg_funct_arg_c3 under -i, c4 for a near function) write no
      // code, so the temporary read later never held the value.
      primary(p, st_oper1, k);
    }
  }
  (void)cs;
  x.argument_bytes = 0;
  return 0;
}

int return_operator(Parser& p) {
  ExpressionState& x = p.expr;
  FunctionState& fn = p.fn;
  load_left_operand(p);
  operand_view& v = x.left_view;
  operand_entry& e = *v.vw_entry;
  const std::uint8_t ret_class = fn.ret_value_class;
  const bool returns_callable = fn.current_function != nullptr && fn.current_function->sy_returns_function_pointer;
  const bool banked_result = returns_banked_data_pointer(p, fn.current_function);
  // Under the large data model a call's data pointer result is read with its bank byte (the
  // call's value is banked there): a constant returned as one brings its bank byte too.
  const symbol_entry* rf = fn.current_function;
  const bool large_data_pointer_result = p.opt.large_data_flag && rf != nullptr && rf->sy_indirection != 0 &&
                                         !rf->sy_returns_function_pointer && (rf->sy_kind & kind::function_pointer) == 0;
  // Where code is banked a returned pointer to function is three bytes: a constant (the null
  // pointer, cast or not) brings its bank byte as well.
  const bool banked_code_pointer_result =
      returns_callable && rf != nullptr &&
      (((rf->sy_place_flags & place_flag::banked) != 0 && (p.opt.large_code_flag || p.opt.banked_default_flag)) ||
       rf->sy_banked_code);
  const bool banked_constant_result = banked_result || large_data_pointer_result || banked_code_pointer_result;
  // A literal takes the function's type before its record is written.
  if (is_literal(v) && code_of_class(ret_class) != 0 && !banked_constant_result) {
    convert_literal_to(p, e, code_of_class(ret_class), (fn.current_function != nullptr &&
                                                        (fn.current_function->sy_kind & kind::is_unsigned) != 0));
  }
  x.release_temp_flag = true;
  emit_operand_record(p, e);
  x.release_temp_flag = false;
  dec(p);
  warn_unassigned(p, e);
  const bool acc = in_oper1(v);
  // The value meets the result's kind, as its declaration gave it, through the one conversion
  // with the answers an assignment to a pointer of that kind gets: a banked value returned as
  // a two-byte result, a two-byte pointer's value or the address of an object in page zero
  // returned as a banked one are refused; an address of common memory is widened below, and
  // so is an array's name of a two-byte kind (the bank byte of the common area reaches it).
  const bool data_pointer_result = rf != nullptr && rf->sy_indirection != 0 && !returns_callable &&
                                   (rf->sy_kind & kind::function_pointer) == 0;
  bool held_array_widened = false;
  if (data_pointer_result && !is_literal(v) && !code_value(v) && (is_address(v) || is_pointer(v))) {
    // (A function declared banked by the word before its type returns the model's plain
    // pointer, the word written for the function: a two-byte value a cast named banked there
    // points into common memory still, and goes back as its two bytes.)
    const bool widened_into_banked_function =
        e.opnd_widened_by_cast && (rf->sy_place_flags & place_flag::banked) != 0;
    const pointer_value from =
        widened_into_banked_function ? pointer_value{pointer_kind_id::banked_data, address_place::common} : value_kind(p, v);
    const known_kind declared = rf->sy_level_kinds.at(rf->sy_indirection);
    const pointer_kind_id to = declared                                                        ? *declared
                               : banked_result || (p.opt.large_data_flag && !p.opt.internal_flag) ? pointer_kind_id::banked_data
                                                                                                  : pointer_kind_id::data;
    const levels_below from_below = pointed_levels(p, v);
    const levels_below to_below = pointed_levels(p, *rf);
    // (An array name of a two-byte kind is widened as an assignment widens it, unless the
    // pointers it holds differ in size from the result's.)
    const bool array_name_widened = v.vw_dims_left != 0 && !holds_bank(from.kind) && !stepped_pointer_kind(v) &&
                                    !single_function_pointer_address(v) &&
                                    !levels_differ_in_size(from_below, to_below);
    // An array's address held as two bytes (an array parameter, a row of one) returned as a
    // banked pointer gets the common bank byte under it, not what __oper1_high8 last held.
    held_array_widened = banked_result && array_name_widened && two_byte_array_name(v, from.kind) &&
                         (acc || held_address(v)) && !is_function_pointer(v);
    if (!array_name_widened && convert_pointer(from.kind, from.place, to, pointer_use::return_value, from_below,
                                               to_below) == conversion_outcome::refused) {
      report(p.diag, msg::banked_data_mismatch);
    }
  }
  // A code value returned as a two-byte pointer to function meets that kind as well: a banked
  // function's bank entry, or a choice beside one, is refused. (A cast's value has the kind the
  // cast names: the user said what is meant.)
  // The pointer a call through it returns is compared level by level, as an assignment
  // compares it, under every model. (Where the result holds three bytes any code value fits
  // its own level.)
  const bool two_byte_code_result = !banked_code_pointer_result && !p.opt.large_code_flag && !p.opt.banked_default_flag;
  if (returns_callable && code_value(v) && !is_literal(v) && !cast_mark(v)) {
    const pointer_value from = value_kind(p, v);
    if (convert_pointer(from.kind, from.place, two_byte_code_result ? pointer_kind_id::code : from.kind,
                        pointer_use::return_value, pointed_levels(p, v),
                        returned_callable_levels(p, *rf)) == conversion_outcome::refused) {
      report(p.diag, msg::banked_data_mismatch);
    }
  }
  // Under large data a table of function pointers has no bank entry: it lies in common memory,
  // and its address (or the address stepped, loaded as two bytes) goes to the three-byte result
  // with the common bank byte.
  // A result of three bytes, declared banked or the model's plain data pointer under large data.
  const known_kind declared_result = rf != nullptr ? rf->sy_level_kinds.at(rf->sy_indirection) : known_kind{};
  const bool three_byte_result = data_pointer_result && declared_result && holds_bank(*declared_result);
  const bool common_row = large_data_pointer_result && !banked_result && is_function_pointer(v) && !code_value(v) &&
                          !is_literal(v) && v.vw_dims_left > 0 && !stepped_pointer_kind(v);
  const bool common_row_stepped = common_row && e.opnd_common_address && (acc || held_address(v));
  const bool common_row_name = common_row && !banked(v) && !acc && !held_address(v);
  int k = 0;
  bool checked = true;
  if (is_struct_typed(v) && v.vw_indirection == 0) {
    report(p.diag, msg::structure_return_value);
    checked = false;
  } else if (returns_callable && (v.vw_kind & kind::function) != 0 && !(is_literal(v) && banked_code_pointer_result)) {
    // A function's address, or the value of a pointer to function.
    if (!acc) primary(p, is_function_pointer(v) ? ld_oper1 : ld_oper1_addr, type_pointer);
    k = type_pointer;
    primary(p, load_function_return_value, k);
  } else if (((banked_result || three_byte_result) && !is_literal(v) &&
              (loaded_common_address(v) || (page_zero(v) && v.vw_dims_left > 0 && (acc || held_address(v))))) ||
             common_row_stepped || held_array_widened) {
    // An address of common memory taken with "&", loaded as two bytes, returned as a banked
    // pointer: widened with the common bank byte; so is an array of page zero (internal data)
    // stepped by an integer or held as two bytes, outside the bank window too, and a table of
    // function pointers stepped under large data (its two bytes read back as two), and an
    // array's address held as two bytes.
    if (common_row_stepped) e.s.sy_place_flags &= static_cast<std::uint8_t>(~place_flag::banked);
    widen_in_oper1(p, e);
    k = type_pointer;
    primary(p, load_function_return_value, k);
  } else if (is_address(v)) {
    // A returned banked pointer keeps its bank; the address of an object outside the banks
    // gets the common bank byte.
    // (So does one of common memory returned as the model's three-byte plain pointer, a near
    // array's under large data: its label names no bank.)
    const bool three = (banked_result && (banked(v) || !held_address(v))) ||
                       (three_byte_result && !banked(v) && !held_address(v)) || common_row_name;
    if (!acc) primary(p, held_address(v) ? ld_oper1 : ld_oper1_addr, three ? type_banked_pointer : type_pointer);
    k = type_pointer;
  } else if (is_pointer(v) && !is_literal(v)) {
    const int t = banked_result && banked(v) ? type_banked_pointer : type_pointer;
    if (is_reg(v)) second(p, reg_transfer_74, t);
    else if (!acc) primary(p, ld_oper1, t);
    k = type_pointer;
    primary(p, load_function_return_value, k);
  } else if (is_literal(v) && banked_constant_result) {
    // A constant returned as a banked pointer: its bank byte too.
    primary(p, ld_oper1_immed, type_banked_pointer);
    k = type_pointer;
    primary(p, load_function_return_value, k);
  } else if (is_literal(v)) {
    k = code_of_class(ret_class);
    primary(p, ld_oper1_immed, k);
    primary(p, load_function_return_value, k);
  } else {
    if (through_pointer(v)) {
      k = code_of_class(v.vw_base_type);
      if (is_reg(v)) {
        second(p, reg_transfer_6b, k);
      } else {
        if (!acc) primary(p, ld_oper1, type_pointer);
        primary(p, ld_oper1_ind, k);
      }
    } else {
      k = code_of_class(v.vw_value_type);
      if (is_reg(v)) second(p, reg_transfer_74, k);
      else if (!acc) primary(p, ld_oper1, k);
    }
    const ps::compiler_state& cs = ps::state();
    if ((is_argument(v) || is_temporary(v)) && cs.local_type_sizes[ps::row_float] == cs.local_type_sizes[ps::row_double] &&
        k == 5 && ret_class == ps::class_float) {
      primary(p, double_oper1_to_float);
      k = 4;
    }
    // The value converts to the function's type, as an assignment to it would.
    const int j = code_of_class(ret_class);
    const symbol_entry* f = fn.current_function;
    if ((f == nullptr || f->sy_indirection == 0) && j >= 1 && j <= 5 && k >= 1 && k <= 5 && j != k) {
      if (const std::uint8_t code = oper1_conversion(j, k); code != 0) {
        primary(p, code);
        k = j;
      }
    }
    primary(p, load_function_return_value, k);
  }
  const symbol_entry* cf = fn.current_function;
  if (checked) {
    // An integer 0 is the null pointer of any pointer type; a constant cast to a pointer is
    // taken as the pointer it names.
    const bool null_pointer = is_literal(v) && v.vw_indirection == 0 && e.opnd_literal_type != ps::class_float &&
                              e.opnd_literal_type != ps::class_double && literal_value(e.text_view()) == 0;
    if (cf != nullptr && cf->sy_indirection != 0) {
      const bool returns_void_pointer =
          cf->sy_indirection == 1 && cf->sy_base_type == 0 &&
          (cf->sy_struct_flags & (struct_flag::structure_typed | struct_flag::structure_pointer)) == 0;
      const bool void_conversion = (returns_void_pointer && points_to_object(v)) || is_void_pointer(v);
      const bool callable = returns_callable && (v.vw_kind & kind::function) != 0;
      if (null_pointer || void_conversion || callable ||
          (is_literal(v) && cast_mark(v) && v.vw_indirection == cf->sy_indirection)) {
        // Each is the function's pointer as it stands.
      } else if (v.vw_indirection == 0) {
        report(p.diag, msg::return_type_mismatch);
      } else if ((cf->sy_struct_flags & struct_flag::structure_typed) != 0 ||
                 (cf->sy_struct_flags & struct_flag::structure_pointer) != 0) {
        if (!is_struct_typed(v)) report(p.diag, msg::return_size_mismatch);
        else if (v.vw_member_list != cf->sy_member_list || v.vw_member_aux != cf->sy_member_aux) {
          report(p.diag, msg::different_structures);
        }
      } else if (cf->sy_base_type != v.vw_base_type) {
        report(p.diag, msg::return_size_mismatch);
      }
    } else if (code_of_class(ret_class) != k || (fn.returns_void && is_literal(v))) {
      // A void function returns no value, a constant neither.
      report(p.diag, msg::return_size_mismatch);
    }
  }
  labelled(p, jump, "?BOF", p.stmt.function_number);
  x.return_seen_flag = true;
  return 0;
}

int return_void_operator(Parser& p) {
  if (p.fn.ret_value_class != 0) report(p.diag, msg::return_size_mismatch);
  labelled(p, jump, "?BOF", p.stmt.function_number);
  p.expr.return_seen_flag = true;
  return 0;
}

int switch_operator(Parser& p) {
  ExpressionState& x = p.expr;
  load_left_operand(p);
  operand_view& v = x.left_view;
  operand_entry& e = *v.vw_entry;
  x.release_temp_flag = true;
  emit_operand_record(p, e);
  x.release_temp_flag = false;
  dec(p);
  warn_unassigned(p, e);
  if (is_struct_typed(v)) {
    report(p.diag, msg::illegal_switch_argument);
    return 0;
  }
  // A long operand stays a long (its address in __oper2) and its switch compares 32 bits.
  const bool long_operand =
      v.vw_indirection == 0 && (is_literal(v) ? v.vw_literal_type
                                              : through_pointer(v) ? v.vw_base_type : v.vw_value_type) == ps::class_long;
  p.flow.switches.operand_long = long_operand;
  const int s = long_operand ? code_of_class(ps::class_long) : code_of_class(far_kind().element_address_class);
  const int nibble = banked(v) ? 0xE0 : p.opt.internal_flag ? 0xF0 : 0;
  if (v.vw_indirection != 0 && !is_literal(v)) {
    if (is_reg(v)) second(p, reg_transfer_75, type_pointer);
    else if (in_oper1(v)) primary(p, move_oper1_oper2, type_pointer | nibble);
    else primary(p, ld_oper2, type_pointer);
    return 0;
  }
  if (is_literal(v)) {
    const int k = code_of_class(v.vw_literal_type);
    if (k >= 1 && k <= 3) {
      primary(p, ld_oper2_immed, s);
    } else {
      primary(p, ld_oper2_immed, 5);
      if (const std::uint8_t code = oper2_conversion(s, 5); code != 0) primary(p, code);
    }
    return 0;
  }
  const int k = through_pointer(v) ? code_of_class(v.vw_base_type) : code_of_class(v.vw_value_type);
  if (is_reg(v)) {
    if (k != s) second(p, register_oper2_conversion(s, k));
    else if (k != 1) second(p, reg_transfer_75, k);
    return 0;
  }
  if (in_oper1(v)) primary(p, move_oper1_oper2, k | nibble);
  else primary(p, ld_oper2, k);
  if (const std::uint8_t code = oper2_conversion(s, k); code != 0) primary(p, code);
  return 0;
}

}  // namespace vccpa
