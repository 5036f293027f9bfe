// Array indexing: the index is brought into __oper1 and scaled, or a constant index folded into
// an address offset, and one combined element record loads the element or yields its address.
#include "parser/expressions/indexing.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "parser/declarations/declarators.h"
#include "parser/expressions/element_access.h"
#include "parser/expressions/operation.h"
#include "parser/expressions/operands.h"
#include "parser/expressions/result_placement.h"
#include "parser/expressions/value_kinds.h"

namespace vccpa {

using namespace access;

namespace {

std::uint8_t u8(int v) { return static_cast<std::uint8_t>(v); }

// Which elements the indexed operand has.
enum class elements { scalar, struct_pointers, structs };

// The addressing forms, in the order of the record table.
enum class form { folded, array_index, pointer_constant, pointer_index, acc_constant, acc_index };

bool wrapped(form f) { return f == form::array_index || f == form::pointer_constant || f == form::pointer_index; }

// Primary conversion of __oper1 between the integer and floating codes (target 1, 2 or 3).
std::uint8_t index_conversion(int target, int from) {
  static constexpr std::uint8_t table[3][5] = {
      {0x00, 0x83, 0x85, 0x87, 0x89},
      {0x8B, 0x00, 0x8D, 0x8F, 0x91},
      {0x93, 0x95, 0x00, 0x97, 0x99},
  };
  if (target < 1 || target > 3 || from < 1 || from > 5) return 0;
  return table[target - 1][from - 1];
}

// Second-set conversion of a register index into __oper1.
std::uint8_t register_index_conversion(int target, int from) {
  static constexpr std::uint8_t table[3][5] = {
      {0x00, 0x78, 0x79, 0x7A, 0x7B},
      {0x7C, 0x00, 0x7D, 0x7E, 0x7F},
      {0x80, 0x81, 0x00, 0x82, 0x83},
  };
  if (target < 1 || target > 3 || from < 1 || from > 5) return 0;
  return table[target - 1][from - 1];
}

// The number of elements of one row of what is left of an array of arrays. The scan of the
// dimensions stays inside the ten entries.
std::int64_t row_factor(const operand_entry& e) {
  std::size_t innermost = 0;
  for (std::size_t i = 1; i < max_dimensions; ++i) {
    if (e.s.sy_dims[i] == 0) break;
    innermost = i;
  }
  std::int64_t factor = 1;
  int count = e.opnd_dims_left - 1;
  for (std::size_t i = innermost; count > 0; --count) {
    factor *= e.s.sy_dims[i];
    if (i == 0) break;
    --i;
  }
  return factor;
}

// The context the parent and grandparent give to an index or member node.
struct access_context {
  bool store_target = false, discarded = false, address_of = false;
  int step_row = 0;  // the parent's increment row, or 0
};

access_context index_context(Parser& p) {
  const node_shape s = shape_of(p);
  access_context c;
  if (is_assignment_row(s.prow) && s.is_left_of_parent) c.store_target = true;
  if (in_place_unary_row(s.prow) && p.expr.node(s.parent).parent == 0 && s.is_left_of_parent) c.store_target = true;
  if (increment_row(s.prow)) {
    c.step_row = s.prow;
    if (s.grandparent == 0 || (is_assignment_row(s.gprow) && s.parent_is_left_of_grandparent)) c.store_target = true;
    if (s.grandparent == 0) c.discarded = true;
  }
  c.address_of = s.prow == row::address_of;
  return c;
}

struct index_job {
  Parser& p;
  elements el;
  access_context ctx;
  kind_of kind = kind_of::far;
  bool internal_prime = false;  // internal and not a pointer to function
  bool function_pointer = false;
  bool banked = false;
  operand_entry saved{};
  bool pointer_in_acc = false;
  int scale = 0, internal_scale = 0;
  form f = form::folded;
  bool constant = false;
  std::int64_t n = 0;

  ExpressionState& x() { return p.expr; }
  const ps::pointer_kind& kv() { return kind_values(kind); }
};

void record(Parser& p, operand_entry& e, bool release) {
  p.expr.release_temp_flag = release;
  emit_operand_record(p, e);
  p.expr.release_temp_flag = false;
}

std::string number_text(std::int64_t n, bool as_unsigned, bool plus) {
  char text[32];
  if (as_unsigned) {
    std::snprintf(text, sizeof text, plus ? "+%lu" : "%lu", static_cast<unsigned long>(static_cast<std::uint32_t>(n)));
  } else {
    std::snprintf(text, sizeof text, plus ? "+%ld" : "%ld", static_cast<long>(static_cast<std::int32_t>(n)));
  }
  return text;
}

// The multiplication of the index by the row factor, for arrays of arrays.
int multiply_by_row_factor(Parser& p, std::int32_t index_operand);

}  // namespace

std::int64_t element_row_bytes(const operand_view& table, const symbol_entry& e, int element_levels) {
  const int rows = e.sy_element_row_count;
  if (rows == 0) return 0;
  const auto& sizes = ps::state().type_sizes;
  // Pointers to pointers to arrays step over the pointers to the rows they point to.
  if (e.sy_element_row_pointers) {
    const known_kind k = level_kind(table, element_levels - 1);
    return k ? pointer_size(*k) : sizes[ps::row_far_ptr];
  }
  // The row's elements: pointers where levels are left below the rows, else the base type.
  const int below = element_levels - 1 - rows;
  std::int64_t bytes = 0;
  if (below > 0) {
    const known_kind k = level_kind(table, below);
    bytes = k ? pointer_size(*k) : sizes[ps::row_far_ptr];
  } else {
    switch (type_code_of_class(table.vw_base_type)) {
      case 1: bytes = sizes[ps::row_char]; break;
      case 2: bytes = sizes[ps::row_int]; break;
      case 3: bytes = sizes[ps::row_long]; break;
      case 4: bytes = sizes[ps::row_float]; break;
      case 5: bytes = sizes[ps::row_double]; break;
      default: bytes = 1; break;
    }
  }
  for (int i = 0; i < rows; ++i) bytes *= e.sy_element_rows[static_cast<std::size_t>(i)];
  return bytes;
}

namespace {

int index_handler(Parser& p, elements el) {
  ExpressionState& x = p.expr;
  const ps::compiler_state& cs = ps::state();
  index_job j{p, el, index_context(p)};
  operand_view* L = &x.left_view;
  operand_view* R = &x.right_view;
  operand_entry* le = L->vw_entry;
  operand_entry* re = R->vw_entry;
  const bool scalar = el == elements::scalar;
  const bool as_unsigned = !scalar;

  // Checks.
  // (A pointer to function with no dimension left points to code, no elements: "f[0](3)" of
  // "int (*f)(int)". Tables of them and pointers to them keep a dimension for the index.)
  const bool function_pointer_itself = (L->vw_kind & kind::function_pointer) != 0 && L->vw_dims_left <= 0;
  if (L->vw_indirection < 0 || function_pointer_itself) {
    report(p.diag, msg::too_many_array_indexes);
    return 1;
  }
  if (R->vw_indirection != 0) report(p.diag, msg::incorrect_indirection_levels);

  // (A table of banked code or data pointers outside the banks is indexed where it lies, its
  // three-byte elements read and written whole at their addresses: an element's address is one
  // of common memory or page zero.)
  const bool table_outside_banks = le->s.banked_kind_outside_banks() && (L->vw_kind & kind::temporary) == 0;
  j.kind = pointer_kind_of(table_outside_banks ? u8(L->vw_place_flags & ~place_flag::banked) : L->vw_place_flags);
  // A table of pointers to function pointers (or to arrays) holds data pointers of its own
  // level, whatever they point to: it is indexed as a table of such pointers.
  const bool shaped_table = le->s.sy_shaped_elements && L->vw_dims_left >= 1;
  j.function_pointer = (L->vw_kind & kind::function_pointer) != 0 && !shaped_table;
  j.banked = j.kind == kind_of::banked;
  j.internal_prime = j.kind == kind_of::internal && !j.function_pointer;
  // Where code is not banked (-md) a function pointer is a two-byte word, also among banked
  // data: the elements a banked pointer to function pointers reaches are two bytes apart and
  // read as words.
  // A table declared banked holds three-byte code pointers wherever the code lies.
  // So does a banked pointer to function pointers whose type names them banked ("int (* banked
  // *t)(int)").
  const bool banked_code_elements =
      j.banked && j.function_pointer &&
      (p.opt.large_code_flag || L->vw_entry->s.sy_banked_code || points_to_banked_code_pointers(*L));
  const bool two_byte_function_pointers = scalar && j.banked && j.function_pointer && !banked_code_elements;
  const std::uint8_t word_type = u8(type_code_of_class(ps::class_int));
  // The kind of the pointers the elements are, where the declaration gave it: the elements are
  // stepped over and read by their own size, whatever the kind of the pointer indexed (a
  // "banked char **" over a table of two-byte pointers, a "near char **" over three-byte ones).
  const bool struct_pointer_elements = el == elements::struct_pointers && !j.function_pointer;
  // (Banked function pointers a pointer to them reaches are three bytes, read whole where the
  // pointer is a two-byte one.)
  const known_kind element_kind =
      (scalar || struct_pointer_elements) && L->vw_dims_left < L->vw_indirection && L->vw_indirection > 1
          ? (shaped_table                        ? level_kind(*L, L->vw_indirection - L->vw_dims_left)
             : points_to_banked_code_pointers(*L) ? known_kind{pointer_kind_id::banked_code}
                                                  : pointee_kind(*L))
          : known_kind{};
  const bool banked_elements = element_kind ? holds_bank(*element_kind) : j.banked;
  // Two-byte elements in a bank are words there; three-byte elements outside the banks are
  // read whole at their address.
  const bool word_elements = element_kind && j.banked && !banked_elements;
  const bool whole_elements = element_kind && !j.banked && banked_elements;
  // Structure pointers of another kind than the pointer reaching them: read by their own kind.
  const bool struct_elements_of_their_kind = struct_pointer_elements && (word_elements || whole_elements);
  // An array name cast to a pointer names its elements as the array itself does: the element
  // is no address and keeps none of the cast's marks.
  if (cast_array_name(*L)) {
    le->opnd_state = u8(le->opnd_state & ~opnd::address_value);
    le->opnd_literal_flags = u8(le->opnd_literal_flags & ~literal_flag::long_mark);
    le->opnd_literal_type = 0;
    L->vw_state = le->opnd_state;
    L->vw_literal_flags = le->opnd_literal_flags;
    L->vw_literal_type = 0;
  }
  // A pointer to rows left in __oper1 ("(*pp)[i]", "(rb + 1)[i]") waits in a temporary while
  // an index that is not a constant is multiplied by the row's size.
  if (L->vw_dims_left > 1 && (L->vw_state & opnd::in_oper1) != 0 && R->vw_value_type != value_type::literal) {
    if (!park_pointer_value(p, *le, j.banked)) return 1;
    load_left_operand(p);
    L = &x.left_view;
  }
  j.saved = *le;
  j.pointer_in_acc = (L->vw_state & opnd::in_oper1) != 0;
  x.entry(0) = operand_entry{};

  // Arrays of arrays: the index counts rows.
  if (L->vw_dims_left > 1) {
    const std::int32_t index_operand = x.node(x.node(x.current_node).right).operand_no;
    const std::int64_t factor = row_factor(*le);
    operand_entry& scratch = x.entry(0);
    make_size_literal(scratch, factor, false);
    scratch.opnd_literal_type = j.kv().index_class;
    if (const int status = multiply_by_row_factor(p, index_operand); status != 0) return status;
    load_right_operand(p);
    load_left_operand(p);
    L = &x.left_view;
    R = &x.right_view;
    le = L->vw_entry;
    re = R->vw_entry;
  }

  // Scale codes.
  if (scalar) {
    if (two_byte_function_pointers) {
      j.scale = word_type;
    } else if (L->vw_dims_left < L->vw_indirection && L->vw_indirection > 1) {
      if (banked_elements) j.scale = kind_values(kind_of::banked).address_arith_type;
      else if (j.internal_prime) j.internal_scale = kind_values(kind_of::internal).address_arith_type;
      else j.scale = kind_values(kind_of::far).address_arith_type;
    } else if (j.banked && j.function_pointer) {
      j.scale = kind_values(kind_of::banked).address_arith_type;
    } else {
      const std::uint8_t b = L->vw_base_type;
      const int code = b == ps::class_char ? 0 : type_code_of_class(b);
      if (j.kind == kind_of::internal) j.internal_scale = code;
      else j.scale = code;
    }
  }

  j.constant = R->vw_value_type == value_type::literal;

  // The pointer goes to __oper2 while the index is loaded.
  if (j.pointer_in_acc && !j.constant) {
    std::uint8_t m = j.kv().address_arith_type;
    if (j.banked) m = 0xE7;
    else if (j.internal_prime) m = u8(0xF0 | kind_values(kind_of::internal).address_arith_type);
    else m = kind_values(kind_of::far).address_arith_type;
    primary(p, move_oper1_oper2, m);
  }

  // The index into __oper1, converted to the class of an address offset.
  if (!j.constant) {
    record(p, *re, true);
    dec_n(p, 1);
    std::uint8_t target = kind_values(kind_of::far).pointer_class;
    if (j.banked) target = kind_values(kind_of::banked).index_class;
    else if (j.internal_prime) target = kind_values(kind_of::internal).pointer_class;
    const int to = type_code_of_class(target);
    const int from = type_code_of_class(R->vw_value_type);
    if ((R->vw_kind & kind::register_variable) != 0) {
      if (to >= 1 && to <= 3) {
        if (to == from) second(p, 0x74, u8(to));
        else if (const std::uint8_t code = register_index_conversion(to, from); code != 0) second(p, code);
      }
    } else {
      if ((R->vw_state & opnd::in_oper1) == 0) primary(p, ld_oper1, u8(from));
      if (to != from) {
        if (const std::uint8_t code = index_conversion(to, from); code != 0) primary(p, code);
      }
    }
  } else {
    // A constant index is scaled here.
    j.n = literal_value(re->text_view());
    if (scalar) {
      // (Three-byte elements reached through a page-zero pointer are scaled as banked ones.)
      const int code = j.internal_scale != 0 ? j.internal_scale : j.scale;
      switch (code) {
        case 2: j.n *= 2; break;
        case 3:
        case 4: j.n *= 4; break;
        case 5: j.n *= 8; break;
        case 10: j.n *= (j.banked && j.function_pointer && !banked_code_elements) ? 2 : 3; break;
        default: break;
      }
      j.scale = j.internal_scale = 0;
    } else if (struct_elements_of_their_kind) {
      j.n *= whole_elements ? cs.type_sizes[ps::row_banked_ptr] : 2;
    } else if (el == elements::struct_pointers) {
      if (j.banked) j.n *= cs.type_sizes[ps::row_banked_ptr];
      else if (j.kind == kind_of::internal) j.n *= kind_values(kind_of::internal).pointer_class == 2 ? 2 : 1;
      else j.n *= kind_values(kind_of::far).pointer_class == 4 ? 4 : kind_values(kind_of::far).pointer_class == 2 ? 2 : 1;
    } else {
      j.n *= static_cast<std::int64_t>(L->vw_struct_size);
    }
  }

  // The addressing form and its operand records.
  // A constant cast to a pointer ("((char *)0xD000)[i]") names the address it holds, as an
  // array's name does: the element lies at that address plus the offset.
  const bool constant_pointer = L->vw_value_type == value_type::literal && !j.pointer_in_acc;
  const bool array_object =
      ((L->vw_kind & kind::array) != 0 && (L->vw_kind & kind::temporary) == 0) || constant_pointer;
  if (j.pointer_in_acc) j.f = j.constant ? form::acc_constant : form::acc_index;
  // (A banked array is named by its bank entry, which holds its address: the offset is added to
  // that address, never to the entry's name.)
  else if (array_object && j.constant && !j.banked) j.f = form::folded;
  else if (array_object && !j.constant) j.f = form::array_index;
  else j.f = j.constant ? form::pointer_constant : form::pointer_index;
  const bool reg_indexed = (L->vw_kind & kind::register_variable) != 0;
  const bool internal_struct = j.kind == kind_of::internal;
  auto struct_size_scaling = [&](bool leading_inc) {
    operand_entry& scratch = x.entry(0);
    make_size_literal(scratch, L->vw_struct_size, true);
    if (leading_inc) inc_n(p, 1);
    record(p, *le, true);
    inc_n(p, 1);
    record(p, scratch, false);
    dec_n(p, 1);
    primary(p, internal_struct ? struct_scale_internal_oper1 : struct_scale_oper1, 0);
    dec_n(p, leading_inc ? 3 : 2);
  };
  switch (j.f) {
    case form::folded:
      p.expr.release_temp_flag = true;
      emit_operand_record_suffix(p, *le, number_text(j.n, as_unsigned, true));
      p.expr.release_temp_flag = false;
      dec_n(p, 1);
      break;
    case form::array_index:
    case form::pointer_index:
      if (el == elements::structs) {
        struct_size_scaling(true);
      } else {
        inc_n(p, 1);
        record(p, *le, true);
        dec_n(p, 2);
      }
      break;
    case form::pointer_constant:
    case form::acc_constant:
      re->set_text(number_text(j.n, as_unsigned, false));
      record(p, *re, true);
      record(p, *le, true);
      dec_n(p, 2);
      break;
    case form::acc_index:
      if (el == elements::structs) {
        struct_size_scaling(false);
      } else {
        record(p, *le, true);
        dec_n(p, 1);
      }
      break;
  }

  // Scale records.
  if (scalar) {
    if (j.scale != 0) primary(p, scale_oper1, u8(j.scale));
    if (j.internal_scale != 0) primary(p, scale_internal_oper1, u8(j.internal_scale));
  } else if (struct_elements_of_their_kind && !j.constant) {
    primary(p, scale_oper1, kind_values(whole_elements ? kind_of::banked : kind_of::far).address_arith_type);
  } else if (el == elements::struct_pointers && !j.constant) {
    if (const std::uint8_t aat = j.kv().address_arith_type; aat != 0 || j.kind != kind_of::internal) {
      primary(p, scale_oper1, aat);
    }
  }

  // Levels.
  j.saved.s.sy_indirection = static_cast<std::int8_t>(j.saved.s.sy_indirection - 1);
  j.saved.opnd_dims_left = static_cast<std::int8_t>(j.saved.opnd_dims_left - 1);
  if (j.saved.s.sy_indirection < 0) {
    report(p.diag, msg::too_many_array_indexes);
    return 1;
  }
  const std::int8_t new_levels = j.saved.s.sy_indirection;
  const std::int8_t new_dims = j.saved.opnd_dims_left;

  // The temporary that parks the element's address until a postfix step.
  const bool post = j.ctx.step_row == row::post_inc || j.ctx.step_row == row::post_dec;
  const bool pre = j.ctx.step_row == row::pre_inc || j.ctx.step_row == row::pre_dec;
  const bool decrement = decrement_row(j.ctx.step_row);
  operand_entry parking{};
  if (post) {
    alloc_pointer_temp_of(p, j.kind);
    parking.s.sy_offset = x.temp_offset;
    parking.s.sy_kind = kind::temporary;
    parking.s.sy_value_type = j.kv().pointer_class;
    parking.s.sy_place_flags = place_of_kind(j.kind);
    parking.s.sy_base_type = L->vw_base_type;
    parking.s.sy_struct_flags = L->vw_struct_flags;
    parking.s.sy_qual_flags = L->vw_qual_flags;
    parking.s.sy_link_flags = L->vw_link_flags;
    // A banked element's address keeps its bank byte while parked: the step through the parked
    // address reaches the element through the bank.
    if (j.kind == kind_of::banked) parking.s.sy_indirection = 1;
    inc_n(p, 3);
    record(p, parking, false);
    dec_n(p, 4);
  }

  // What the result is: an address is a sub-array exactly when dimensions are left to index.
  enum class result { sub_array, store_target, address_of, value };
  result res = result::value;
  if (new_dims > 0) res = result::sub_array;
  else if (j.ctx.store_target) res = result::store_target;
  else if (j.ctx.address_of) res = result::address_of;

  // Where data pointers are banked and code is not (-md), a table of function pointers lies
  // outside the banks while a pointer to function pointers is banked: the address of an
  // element is made a banked address, with the bank byte of the common memory it lies in.
  const bool common_bank_address = res == result::address_of && scalar && j.function_pointer &&
                                   j.kind == kind_of::far && p.opt.large_data_flag && !p.opt.internal_flag &&
                                   !p.opt.large_code_flag &&
                                   (j.f == form::folded || j.f == form::array_index);
  // An element of an array on the frame, where data pointers are banked: the frame lies in
  // common memory, and the element's address is asked for whole, with its bank byte.
  // A row of an array of arrays there is such an address too, and a structure element's
  // address, which its members are reached from: what is indexed or reached from it keeps the
  // bank byte it carries.
  const bool frame_bank_address =
      ((scalar && (res == result::address_of || res == result::sub_array)) ||
       (el == elements::structs && (res == result::address_of || res == result::sub_array || res == result::value))) &&
      j.banked && !j.function_pointer && (L->vw_kind & kind::frame_local) != 0 && j.f == form::array_index;
  // An element's address of a table of banked function pointers outside the banks (on the
  // frame, or of static storage where the model keeps objects there) indexed by a variable is
  // asked for whole too, with the bank byte of the common memory the table lies in: the
  // address goes on as a three-byte pointer's value.
  const symbol_entry& table = L->vw_entry->s;
  const bool common_code_table_address =
      res == result::address_of && scalar && j.function_pointer && j.f == form::array_index &&
      ((L->vw_kind & kind::frame_local) != 0 ? banked_code_elements
                                             : table.sy_banked_code && table.sy_banked_code_outside_banks);
  const bool element_pointer = new_levels > 0 || (j.banked && j.function_pointer);
  std::uint8_t aat_of_kind = kind_values(kind_of::far).address_arith_type;
  if (j.banked) aat_of_kind = kind_values(kind_of::banked).address_arith_type;
  else if (j.internal_prime) aat_of_kind = kind_values(kind_of::internal).address_arith_type;
  int t = 0;
  if (two_byte_function_pointers || word_elements) t = word_type;
  else if (whole_elements) t = formats::type_banked_pointer;
  else if (element_pointer) t = j.banked ? type_pointer : aat_of_kind;
  else if (L->vw_base_type == ps::class_banked_address) t = type_pointer;
  else t = type_code_of_class(L->vw_base_type);
  int m = element_pointer ? (type_code_of_class(L->vw_base_type) << 4 | 7) : type_code_of_class(L->vw_base_type);
  // An element that points to data pointers steps by one of them, of the kind their level was
  // declared with ("tab[1]++" of "char **tab[3]" moves two bytes, three where they are banked).
  if (element_pointer && new_levels > 1 && !j.function_pointer && !shaped_table) {
    if (const known_kind below = level_kind(*L, new_levels - 1)) m = (holds_bank(*below) ? 6 : 2) << 4 | 7;
  }
  // An element of a table of pointers to function pointers steps by the function pointers it
  // points to, three bytes where they hold a bank.
  if (shaped_table && new_dims == 0 && (L->vw_kind & kind::function_pointer) != 0) {
    const known_kind code = level_kind(*L, L->vw_indirection - L->vw_dims_left - 1);
    m = (code && holds_bank(*code) ? 6 : 2) << 4 | 7;
  }
  const bool three_byte_element = j.banked && new_levels > 0 && !(j.function_pointer && !banked_code_elements) &&
                                  kind_values(kind_of::banked).element_address_class == ps::class_banked_address;

  // The combined records of the form.
  auto address = [&](int type) {
    switch (j.f) {
      case form::folded: third(p, element_store_45, u8(type)); break;
      case form::array_index: third(p, element_load_46, u8(type)); break;
      case form::pointer_constant: third(p, reg_indexed ? element_load_90 : element_load_47, u8(type)); break;
      case form::pointer_index: third(p, reg_indexed ? element_load_91 : element_load_48, u8(type)); break;
      case form::acc_constant: third(p, element_addr_9b, j.banked ? 0xE7 : j.kv().address_arith_type); break;
      case form::acc_index: primary(p, oper_add, j.kv().address_arith_type); break;
    }
  };
  auto load = [&](int type) {
    switch (j.f) {
      case form::folded: third(p, element_load_41, u8(type)); break;
      case form::array_index: third(p, element_load_42, u8(type)); break;
      case form::pointer_constant: third(p, reg_indexed ? element_load_92 : element_load_43, u8(type)); break;
      case form::pointer_index: third(p, reg_indexed ? element_load_93 : element_load_44, u8(type)); break;
      case form::acc_constant:
        // A pointer element of banked data (a member array of pointers) is a three-byte banked
        // pointer, read whole with its bank byte, as it is scaled.
        third(p, element_addr_9a, u8(j.banked ? (0xE0 | (three_byte_element && type == type_pointer ? 10 : type)) : type));
        break;
      case form::acc_index:
        primary(p, oper_add, j.kv().address_arith_type);
        primary(p, ld_oper1_ind, u8(type));
        break;
    }
  };
  auto park = [&](int last_dec) {
    inc_n(p, 3);
    primary(p, st_oper1, type_pointer);
    dec_n(p, last_dec);
  };
  // The size step of structure elements: the element is a pointer that moves by a structure.
  auto size_step = [&](std::int64_t bytes) {
    operand_entry& scratch = x.entry(0);
    make_size_literal(scratch, bytes, true);
    // The literal carries the array's bank: the element's address in __oper1 is three bytes.
    if (j.banked) scratch.s.sy_place_flags = place_flag::banked;
    inc_n(p, 4);
    record(p, scratch, false);
    dec_n(p, 1);
    third(p, decrement ? banked_ptr_dec : banked_ptr_inc);
    dec_n(p, 4);
  };
  // An element of a table of pointers to arrays steps by the row it points to.
  const std::int64_t row_step = shaped_table && new_dims == 0 ? element_row_bytes(*L, j.saved.s, new_levels) : 0;
  auto scalar_step = [&](int modifier) {
    if (row_step != 0) size_step(row_step);
    else primary(p, decrement ? dec_oper1_ind : inc_oper1_ind, u8(modifier));
  };
  const bool wrap = wrapped(j.f);
  auto mark_evaluated = [&] { x.node(x.node(x.current_node).parent).op = row::evaluated; };

  // The value that a structure variant loads: a pointer to a structure.
  const std::uint8_t struct_pointer_type = j.banked ? 0xE7 : j.kv().address_arith_type;

  int store_type = t;  // the type of the result's store into a temporary
  switch (res) {
    case result::sub_array:
      address(frame_bank_address ? formats::type_banked_pointer : type_pointer);
      store_type = type_pointer;
      break;
    case result::address_of:
      address(common_bank_address || frame_bank_address || common_code_table_address ? formats::type_banked_pointer
                                                                                      : type_pointer);
      x.node(x.node(x.current_node).parent).op = row::deref_level;
      store_type = common_bank_address || common_code_table_address ? formats::type_banked_pointer : type_pointer;
      break;
    case result::store_target: {
      const int type = !scalar ? type_pointer : element_pointer ? aat_of_kind : type_pointer;
      address(type);
      store_type = type;
      if (pre) {
        if (scalar) {
          if (wrap) inc_n(p, 1);
          scalar_step(m);
          if (wrap) dec_n(p, 1);
        } else {
          size_step(L->vw_struct_size);
        }
        mark_evaluated();
      } else if (post && !j.ctx.discarded) {
        park(3);
      }
      break;
    }
    case result::value:
      if (!scalar) store_type = type_pointer;
      if (!pre && !post) {
        if (el == elements::structs) {
          address(frame_bank_address ? formats::type_banked_pointer : type_pointer);
        } else if (struct_elements_of_their_kind) {
          store_type = word_elements ? word_type : formats::type_banked_pointer;
          if (word_elements || j.f == form::acc_constant) {
            load(word_elements ? word_type : formats::type_banked_pointer);
          } else {
            address(type_pointer);
            read_whole_pointer_at_oper1(p);
          }
        } else if (el == elements::struct_pointers) {
          if (j.f == form::acc_constant) {
            // A structure pointer in banked data is three bytes (it is scaled so): read whole.
            third(p, element_addr_9a, j.banked ? 0xEA : struct_pointer_type);
          } else if (j.f == form::acc_index) {
            primary(p, oper_add, j.kv().address_arith_type);
            primary(p, ld_oper1_ind, struct_pointer_type);
          } else {
            load(type_pointer);
          }
        } else if (whole_elements && j.f != form::acc_constant) {
          address(type_pointer);
          read_whole_pointer_at_oper1(p);
        } else {
          load(t);
        }
      } else if (pre) {
        address(scalar ? t : type_pointer);
        if (scalar) {
          if (wrap) inc_n(p, 1);
          scalar_step(m);
          mark_evaluated();
          primary(p, ld_oper1_ind, u8(t));
          if (wrap) dec_n(p, 1);
        } else {
          size_step(L->vw_struct_size);
          mark_evaluated();
        }
      } else {
        address(scalar ? t : type_pointer);
        park(wrap ? 2 : 3);
        int type = t;
        if (!scalar) type = j.f == form::acc_index && el == elements::struct_pointers ? struct_pointer_type : type_pointer;
        primary(p, ld_oper1_ind, u8(type));
        if (wrap) dec_n(p, 1);
      }
      break;
  }

  // The result entry.
  operand_entry& out = *le;
  const bool restore = !scalar || res != result::value;
  if (restore) {
    out.s.sy_kind = j.saved.s.sy_kind;
    out.s.sy_value_type = j.saved.s.sy_value_type;
    out.s.sy_base_type = j.saved.s.sy_base_type;
    out.s.sy_struct_flags = j.saved.s.sy_struct_flags;
    out.s.sy_qual_flags = j.saved.s.sy_qual_flags;
    out.s.sy_place_flags = j.saved.s.sy_place_flags;
    out.s.sy_link_flags = j.saved.s.sy_link_flags;
    out.s.sy_param_count = j.saved.s.sy_param_count;
    out.s.sy_dims = j.saved.s.sy_dims;
    out.s.sy_dim_count = j.saved.s.sy_dim_count;
    out.s.sy_field_start = j.saved.s.sy_field_start;
    out.s.sy_field_width = j.saved.s.sy_field_width;
    out.s.sy_scope_level = j.saved.s.sy_scope_level;
    out.s.sy_section_mask = j.saved.s.sy_section_mask;
    out.s.sy_struct_tag = j.saved.s.sy_struct_tag;
    out.opnd_state = j.saved.opnd_state;
    out.opnd_call_flags = j.saved.opnd_call_flags;
    out.opnd_literal_flags = j.saved.opnd_literal_flags;
    out.opnd_literal_type = j.saved.opnd_literal_type;
  }
  const bool address_result = res != result::value || !scalar;
  const bool pointer_function_element = scalar && res == result::value && element_pointer && j.function_pointer;
  const bool want_temp = needs_temporary(p) != 0 || pointer_function_element;
  bool got = false;
  if (want_temp) {
    if (two_byte_function_pointers && !address_result) got = alloc_pointer_temp_of(p, kind_of::far);
    else if (element_kind && (!address_result || (struct_elements_of_their_kind && res == result::value)))
      got = alloc_pointer_temp_of(p, kind_of_pointer(*element_kind));
    else if (address_result || element_pointer)
      got = alloc_pointer_temp_of(p, common_bank_address || common_code_table_address ? kind_of::banked : j.kind);
    else got = alloc_temp_of_class(p, L->vw_base_type);
  }
  out.s.sy_offset = got ? x.temp_offset : 0;
  if (!scalar) {
    out.s.sy_kind = got ? kind::temporary : 0;
  } else {
    out.s.sy_kind = static_cast<std::uint8_t>(out.s.sy_kind & ~(kind::array | kind::register_variable | kind::temporary));
    if (got) out.s.sy_kind = static_cast<std::uint8_t>(out.s.sy_kind | kind::temporary);
  }
  if (struct_elements_of_their_kind && res == result::value) {
    out.s.sy_value_type = kind_values(kind_of_pointer(*element_kind)).pointer_class;
  } else if (address_result) {
    out.s.sy_value_type = j.kv().pointer_class;
  } else if (element_pointer) {
    out.s.sy_value_type = banked_elements ? kind_values(kind_of::banked).pointer_class : kind_values(kind_of::far).pointer_class;
  } else {
    out.s.sy_value_type = L->vw_base_type;
  }
  out.s.sy_base_type = j.saved.s.sy_base_type;
  out.s.sy_qual_flags = j.saved.s.sy_qual_flags;
  out.s.sy_place_flags = j.saved.s.sy_place_flags;
  if (two_byte_function_pointers && !address_result) {
    out.s.sy_value_type = kind_values(kind_of::far).pointer_class;
    out.s.sy_place_flags = u8(out.s.sy_place_flags & ~place_flag::banked);
  }
  const bool element_value = !address_result || (struct_elements_of_their_kind && res == result::value);
  if (word_elements && element_value) out.s.sy_place_flags = u8(out.s.sy_place_flags & ~place_flag::banked);
  if (whole_elements && element_value) {
    out.s.sy_place_flags = u8((out.s.sy_place_flags & ~(place_flag::internal | place_flag::near_pointer)) | place_flag::banked);
  }
  // The two-byte address of an element of an array in common memory (not one a pointer holds),
  // or of an array member of a structure there, whose address came as such ("&s.name[1]"); a
  // row of an array of arrays there is one too, and so is an element's address indexed from it
  // ("&m[i][j]"), and a structure element's, whose members' addresses are ("&r[i].name[j]").
  // An array of internal data lies in page zero, outside the bank window as common memory is:
  // its elements' addresses widen as its name does (a table of structure pointers' too), a
  // structure element's as well ("&pts[2]"), though not the structure element its members are
  // reached from ("&pts[2].x" is a member's address there, left out as "&s.m" is).
  // A table of banked function pointers kept as a member of such a structure is marked banked
  // for the size of its elements only, and an array member of a near structure where data is
  // banked for the model's pointers only: their address came as one of common memory, and so
  // is an element's ("&s.slots[2]", as "s.slots + 2"; "&ns.row[1]"); so is any array marked
  // banked whose address came as one of common memory (a member of a structure on the frame, a
  // row of a table there: the stack lies in common memory).
  const bool common_array_member = j.saved.opnd_common_address;
  const bool named_array = j.f == form::folded || j.f == form::array_index;
  const bool common_array =
      named_array && (j.kind == kind_of::far ||
                      (j.kind == kind_of::internal &&
                       (L->vw_kind & (kind::frame_local | kind::temporary)) == kind::frame_local));
  const bool page_zero_array = named_array && (el != elements::structs || res == result::address_of) &&
                               j.kind == kind_of::internal && (L->vw_kind & kind::temporary) == 0;
  const bool address_result_of_element = res == result::address_of || res == result::sub_array ||
                                         (el == elements::structs && res == result::value);
  // (An element's address of a table of function pointers is a data address too, and so is a
  // row of a table of them of two dimensions: not a code address.)
  // An element's address of a banked table on the frame (a table of banked pointers, or any
  // table where data pointers are banked) is loaded whole, with the bank byte of the common
  // memory the stack lies in: a known address outside the banks too.
  // So is an element's address of a table of banked function pointers there, which the type's
  // word marks banked for the size of its elements only ("bhandler loc[3]; &loc[1]").
  const bool frame_banked_code_table = j.function_pointer && res == result::address_of && L->vw_entry != nullptr &&
                                       L->vw_entry->s.sy_banked_code && !p.opt.large_code_flag;
  const bool frame_table_element =
      j.banked && (!j.function_pointer || frame_banked_code_table || res == result::address_of) &&
      (j.f == form::array_index || j.f == form::pointer_constant) &&
      (L->vw_kind & (kind::frame_local | kind::array | kind::temporary)) == (kind::frame_local | kind::array);
  out.opnd_common_address = address_result_of_element &&
                            (!j.function_pointer || res == result::address_of || res == result::sub_array) &&
                            (common_array_member || common_array || page_zero_array || frame_table_element);
  if (common_bank_address) {
    out.s.sy_value_type = kind_values(kind_of::banked).pointer_class;
    out.s.sy_place_flags = u8(out.s.sy_place_flags | place_flag::banked);
  }
  // (A pointer to function keeps the structure its value returns a pointer to, and so does an
  // element of a table of pointers to such pointers.)
  if (scalar && (L->vw_kind & kind::function_pointer) == 0) out.s.sy_struct_flags = 0;
  // The address of a structure element is a pointer to it ("(&a[i])->m").
  if (res == result::address_of && (out.s.sy_struct_flags & struct_flag::structure_typed) != 0) {
    out.s.sy_struct_flags = static_cast<std::uint8_t>(out.s.sy_struct_flags | struct_flag::structure_pointer);
  }
  if (res == result::store_target) {
    out.opnd_state = static_cast<std::uint8_t>(opnd::through_pointer | (got ? 0 : opnd::in_oper1));
  } else if (!scalar) {
    out.opnd_state = got ? 0 : opnd::in_oper1;
  } else {
    out.opnd_state = static_cast<std::uint8_t>(got ? (out.opnd_state & ~opnd::in_oper1) : (out.opnd_state | opnd::in_oper1));
  }
  out.s.sy_indirection = new_levels;
  out.s.sy_dim_count = j.saved.s.sy_dim_count;
  out.opnd_dims_left = new_dims;
  // An element of such a table read or stored takes the shape its pointer has where declared
  // alone ("int (**pp)(void)", "int (*pa)[4]"): a first dimension left open, the rows after it.
  if (shaped_table && new_dims == 0 && res != result::address_of) {
    give_element_shape(out.s);
    out.opnd_dims_left = static_cast<std::int8_t>(out.s.sy_dim_count);
  }

  if (got) {
    // The address of a banked element that a postfix step goes through keeps its banked mark in
    // its record (the temporary's place rule would drop it): the step goes through the bank.
    operand_entry held = out;
    if (post && scalar && j.kind == kind_of::banked && address_result && held.s.sy_indirection == 0) held.s.sy_indirection = 1;
    record(p, held, false);
    out.s.sy_struct_flags = held.s.sy_struct_flags;
    dec_n(p, 1);
    // A banked address goes whole into its three-byte temporary, bank byte and all.
    if (j.kind == kind_of::banked && store_type == type_pointer) store_type = formats::type_banked_pointer;
    if (!j.ctx.discarded) primary(p, st_oper1, u8(store_type));
  }

  // The postfix step through the parked address.
  if (post) {
    if (!j.ctx.discarded) {
      inc_n(p, 3);
      primary(p, ld_oper1, type_pointer);
    }
    if (scalar) {
      scalar_step(res == result::sub_array ? 7 : m);
      if (!j.ctx.discarded) dec_n(p, 3);
    } else {
      if (!j.ctx.discarded) dec_n(p, 3);
      size_step(L->vw_struct_size);
    }
    mark_evaluated();
  }
  return 0;
}

// The index times the row factor (in the scratch slot), as an operation whose left operand is
// the index; the index node's right child then names the product.
int multiply_by_row_factor(Parser& p, std::int32_t index_operand) {
  ExpressionState& x = p.expr;
  std::int32_t left_no = index_operand;
  std::int32_t right_no = 0;
  const int status = emit_operation_on(p, left_no, right_no, oper::mult, 0, 0, 1);
  // The scratch slot is needed again: a product described there moves to the index's entry.
  if (left_no != index_operand) x.entry(index_operand) = x.entry(left_no);
  return status;
}

}  // namespace

int emit_index(Parser& p) {
  ExpressionState& x = p.expr;
  load_right_operand(p);
  load_left_operand(p);
  // An index written before its array (2[a], i[p]) is the same element as a[2]: the two
  // operands change places. A number read with its sign or complement (-1[a]) is left alone:
  // C applies that operator to the element, which the number's own value cannot say.
  const std::string_view left_text = x.left_view.vw_entry->text_view();
  const bool signed_number = !left_text.empty() && (left_text.front() == '-' || left_text.front() == '~');
  if (x.left_view.vw_indirection == 0 && x.right_view.vw_indirection > 0 && !signed_number &&
      (x.left_view.vw_struct_flags & struct_flag::structure_typed) == 0) {
    tree_node& n = x.node(x.current_node);
    std::swap(n.left, n.right);
    load_right_operand(p);
    load_left_operand(p);
  }
  warn_unassigned(p, *x.right_view.vw_entry);
  const operand_view& L = x.left_view;
  int status = 0;
  if (refuse_incomplete_pointee(p, L)) return 1;
  if (index_context(p).step_row != 0) {
    // An element that points to a structure not defined yet has no size to step by.
    operand_view element = L;
    --element.vw_indirection;
    --element.vw_dims_left;
    if (refuse_incomplete_pointee(p, element)) return 1;
  }
  // An element that points to a function is a scalar, whatever structure pointer it returns.
  if ((L.vw_struct_flags & struct_flag::structure_typed) != 0 && (L.vw_kind & kind::function_pointer) == 0) {
    if (L.vw_indirection == 1) status = index_handler(p, elements::structs);
    else if (L.vw_indirection > L.vw_dims_left) status = index_handler(p, elements::struct_pointers);
    else status = index_handler(p, elements::structs);
  } else {
    status = index_handler(p, elements::scalar);
  }
  return status;
}

}  // namespace vccpa
