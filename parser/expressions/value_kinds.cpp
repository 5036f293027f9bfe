// The pointer kind of an operand's value, and where the object it points to lies.
#include "parser/expressions/value_kinds.h"

#include "parser/expressions/control_operands.h"
#include "parser/expressions/operation.h"

namespace vccpa {

using namespace ctl;

bool code_value(const operand_view& v) {
  return (v.vw_kind & kind::function) != 0 && !(is_function_pointer(v) && v.vw_indirection > 1);
}

bool banked_code_pointer(const Parser& p, const operand_view& v) {
  if (!code_value(v) || !is_function_pointer(v) || !banked(v)) return false;
  return p.opt.large_code_flag || (v.vw_entry != nullptr && v.vw_entry->s.sy_banked_code);
}

pointer_value value_kind(const Parser& p, const operand_view& v) {
  using enum pointer_kind_id;
  // An address known where it is compiled (an array, "&x", a string), not a value loaded.
  const bool known = is_address(v) && !held_address(v) && !in_oper1(v);
  if (code_value(v)) {
    // A banked function is reached through its bank entry, whose three bytes its address is,
    // wherever the code lies. Where code is not banked the value of a pointer to function is
    // a two-byte code address unless it was declared banked (a banked mark there names banked
    // data: the member holding it, the pointer returned).
    const bool banked_code_value = is_function(v) ? banked(v) : banked_code_pointer(p, v);
    const address_place where = banked(v) ? address_place::bank : address_place::common;
    return {banked_code_value ? banked_code : code, known || is_function(v) ? where : address_place::unknown};
  }
  if (banked(v)) {
    if (declared_banked_pointer(v)) return {banked_data, address_place::unknown};
    // A string lies in common memory (its bank entry names the common bank); an object's own
    // address marked banked (an array, "&x") is the address of an object in a bank.
    // A value computed (a sum, a plain member of a banked structure read or stepped) carries
    // the bank mark of where it was read from or of its pointer's kind, and goes to a two-byte
    // pointer as its two-byte address.
    const bool common = (v.vw_qual_flags & qual_flag::string_literal) != 0 || !known;
    return {banked_data, common ? address_place::common : address_place::bank};
  }
  if (page_zero(v)) return {page_zero_data, known ? address_place::page_zero : address_place::unknown};
  return {data, known ? address_place::common : address_place::unknown};
}

pointer_kind_id target_kind(const Parser& p, const operand_view& target) {
  using enum pointer_kind_id;
  if (code_value(target)) return banked_code_pointer(p, target) ? banked_code : code;
  if (banked(target)) return banked_data;
  return page_zero(target) && (target.vw_qual_flags & qual_flag::is_const) == 0 ? page_zero_data : data;
}

}  // namespace vccpa
