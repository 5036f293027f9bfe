// The pointer kind of an operand's value, and where the object it points to lies.
#include "parser/expressions/value_kinds.h"

#include <algorithm>

#include "parser/expressions/control_operands.h"
#include "parser/expressions/operation.h"
#include "parser/frame/parser.h"

namespace vccpa {

using namespace ctl;

known_kind level_kind(const operand_view& v, int level) {
  if (v.vw_entry == nullptr) return known_kind{};
  return v.vw_entry->s.sy_level_kinds.at(level);
}

known_kind pointee_kind(const operand_view& v) {
  if ((v.vw_kind & kind::function_pointer) != 0) return known_kind{};
  const int level = v.vw_indirection - std::max<int>(v.vw_dims_left, 1);
  if (level < 1) return known_kind{};
  return level_kind(v, level);
}

known_kind stepped_pointer_kind(const operand_view& v) {
  // A pointer to arrays or to function pointers stepped by an integer ("fpp + 1", "pa - 1") or
  // by "++" and "--" ("fpp++"): the pointer's value moved, of its own level's kind. (An array
  // stepped has no kind at that level: it is an address.)
  if (v.vw_entry == nullptr || v.vw_dims_left <= 0 || v.vw_dims_left != v.vw_dim_count || v.vw_indirection < 1) {
    return known_kind{};
  }
  const bool moved = (v.vw_entry->opnd_moved_dims == v.vw_dims_left && (is_temporary(v) || in_oper1(v))) ||
                     (is_temporary(v) && (v.vw_kind & kind::pointer) != 0);
  return moved ? level_kind(v, v.vw_indirection) : known_kind{};
}

known_kind value_level_kind(const operand_view& v) {
  // A pointer to arrays (or to function pointers) read whole: its open first dimension is its
  // own pointer level, the value held in the object.
  if (holds_array_address(v) && v.vw_dims_left == v.vw_dim_count && (v.vw_state & opnd::address_value) == 0 &&
      v.vw_indirection >= 1) {
    return level_kind(v, v.vw_indirection);
  }
  if (const known_kind k = stepped_pointer_kind(v)) return k;
  if (is_address(v) || v.vw_dims_left > 0 || v.vw_indirection < 1 || (v.vw_kind & kind::function) != 0) {
    return known_kind{};
  }
  return level_kind(v, v.vw_indirection);
}

bool reaches_rows(const symbol_entry& s, int dims_left) {
  return (s.sy_shaped_elements && s.sy_element_row_count != 0) || dims_left >= 2;
}

bool reaches_rows(const operand_view& v) { return v.vw_entry != nullptr && reaches_rows(v.vw_entry->s, v.vw_dims_left); }

bool rows_differ(const operand_view& a, const operand_view& b) {
  return a.vw_entry != nullptr && b.vw_entry != nullptr &&
         rows_differ(a.vw_entry->s, a.vw_dims_left, b.vw_entry->s, b.vw_dims_left);
}

int returned_row_levels(const operand_view& v) {
  return is_function(v) && v.vw_dims_left >= 2 && v.vw_dims_left == v.vw_dim_count ? v.vw_dims_left - 1 : 0;
}

bool called_rows_differ(const operand_view& a, const operand_view& b) {
  return a.vw_entry != nullptr && b.vw_entry != nullptr &&
         called_rows_differ(a.vw_entry->s, a.vw_dims_left, b.vw_entry->s, b.vw_dims_left);
}

bool code_value(const operand_view& v) {
  // (A pointer to function pointers is shaped with a dimension left open, a table of them or a
  // function pointer's address too; a pointer to a function that returns a pointer has its
  // levels but none.)
  return (v.vw_kind & kind::function) != 0 && !(is_function_pointer(v) && v.vw_indirection > 1 && v.vw_dims_left != 0);
}

bool points_to_banked_code_pointers(const operand_view& v) {
  if ((v.vw_kind & kind::function_pointer) == 0 || v.vw_indirection < 2) return false;
  // (A table of them declared banked, "banked bhandler ops[3]", stepped as "ops + 2", too.)
  if (v.vw_dims_left > 0 && v.vw_entry != nullptr && v.vw_entry->s.sy_banked_code) return true;
  // (So does such a table outside the banks stepped, "slot + keys": its sum is no bank's
  // address, and only its entry tells what it points to.)
  if (v.vw_entry != nullptr && v.vw_entry->s.sy_banked_code && v.vw_entry->s.sy_banked_code_outside_banks) return true;
  // (A pointer to rows of them, "int (* banked (*row)[2])(int)", holds them below its rows.)
  const bool rows = v.vw_dims_left > 1 && v.vw_entry != nullptr && v.vw_entry->s.sy_dims[0] == 0 &&
                    v.vw_entry->s.sy_dim_count >= 2 && v.vw_entry->s.sy_dims[v.vw_entry->s.sy_dim_count - 1] != 0;
  const known_kind k = level_kind(v, rows ? v.vw_indirection - v.vw_dims_left : v.vw_indirection - 1);
  return k && *k == pointer_kind_id::banked_code;
}

bool banked_code_pointer(const Parser& p, const operand_view& v) {
  if (!code_value(v) || !is_function_pointer(v)) return false;
  // (An element of a pointer to function pointers has the kind its type gives that level,
  // also where a two-byte pointer reaches it: "*t = f" for "bhandler *t".)
  const known_kind k = level_kind(v, v.vw_indirection);
  if (k && *k == pointer_kind_id::banked_code) return true;
  if (!banked(v)) return false;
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
    // (A choice between functions of the common code, or one beside a null, is a code address
    // of the common code as either function is, though it is loaded as a value.)
    const bool common_choice = !banked_code_value && loaded_common_address(v);
    // (So is a choice between two nulls of a banked code pointer type: its bank byte is the
    // common one.)
    const bool null_choice = banked_code_value && banked(v) && v.vw_entry != nullptr && v.vw_entry->opnd_common_address;
    if (null_choice) return {banked_code, address_place::common};
    return {banked_code_value ? banked_code : code,
            known || is_function(v) || common_choice ? where : address_place::unknown};
  }
  // A pointer's value has the kind of its type's level, whatever mark the place it was read
  // from or the temporary it was computed in left on it. (A pointer a section with banks keeps
  // is of the banked kind whatever its declaration's model gave it: its value holds the bank of
  // what it points to.)
  if (const known_kind k = value_level_kind(v)) {
    const bool three_byte_class =
        v.vw_value_type == ps::class_banked_address || v.vw_value_type == banked_kind().pointer_class;
    // (A pointer to arrays or to function pointers read whole has no class that tells it so:
    // its three bytes may name a bank.)
    const bool read_whole = holds_array_address(v) && v.vw_dims_left == v.vw_dim_count;
    // (Only where the model's plain pointers are banked: elsewhere a banked level was named by
    // its word, or given by the section that keeps the pointer, and its value holds the bank of
    // the object it points to.)
    const Options& o = p.opt;
    const kind_model model = o.kinds();
    const bool plain_kept_whole = holds_bank(*k) && holds_bank(plain_pointer_kind(model)) && !three_byte_class && !read_whole;
    // (A choice between two three-byte addresses of common memory, or two nulls, holds the
    // common bank byte.)
    const bool common_choice = holds_bank(*k) && banked_frame_address(v) && !is_address(v);
    return {*k, loaded_common_address(v) || plain_kept_whole || common_choice ? address_place::common
                                                                              : address_place::unknown};
  }
  if (banked(v)) {
    if (declared_banked_pointer(v)) return {banked_data, address_place::unknown};
    // A string lies in common memory (its bank entry names the common bank); an object's own
    // address marked banked (an array, "&x") is the address of an object in a bank, and so is
    // an address computed from one: an element's or member's address ("&b[1]", three bytes
    // with their bank) or an array stepped ("b + 1", still an array's address).
    // (A value read or stepped whose type names its kind was answered above; one whose type
    // does not, a cast's own level or a call's result, is told by its marks here.)
    const bool string = (v.vw_qual_flags & qual_flag::string_literal) != 0;
    const bool three_bytes = v.vw_value_type == ps::class_banked_address ||
                             v.vw_value_type == banked_kind().pointer_class;
    // Internal data in page zero is in no bank, whatever mark a sum gave its address; a constant
    // object's address loaded with a bank byte (where every data pointer is banked, "&" gives
    // one to an object outside the banks), and a code address a cast widened, point into the
    // constant area and the code, which lie in common memory. Elsewhere a constant object marked
    // banked was declared so, and lies in its bank; so does one of a section with banks, which
    // keeps its constants in its bank.
    const bool in_section_bank = v.vw_entry != nullptr && v.vw_entry->s.sy_in_section_bank;
    const bool constant_or_code =
        ((v.vw_qual_flags & qual_flag::is_const) != 0 && p.opt.banked_data_pointers() && !in_section_bank) ||
        long_mark(v);
    // An object on the frame lies on the stack, in common memory: the banked mark of its
    // address (every data pointer is banked under -b and -md) names the pointer's kind only.
    const bool on_frame = banked_frame_address(v);
    const bool in_bank = !string && !page_zero(v) && !on_frame &&
                         (known || (!constant_or_code && (three_bytes || v.vw_dims_left > 0)));
    return {banked_data, in_bank ? address_place::bank : address_place::common};
  }
  // An address of common memory taken with "&" is known though it was loaded as a value; the
  // frame lies in common memory under -i too.
  if (page_zero(v)) {
    if ((known && frame_object(v)) || loaded_common_address(v)) return {page_zero_data, address_place::common};
    // An array in page zero stepped by an integer (a sum, loaded as a value) is still an
    // address of that array, in page zero.
    // (An array member's address is a member's, loaded as a value.)
    const bool array_address = v.vw_dims_left > 0 && v.vw_dims_left == v.vw_dim_count &&
                               (v.vw_struct_flags & struct_flag::member) == 0;
    return {page_zero_data, known || array_address ? address_place::page_zero : address_place::unknown};
  }
  return {data, known || loaded_common_address(v) ? address_place::common : address_place::unknown};
}

bool single_function_pointer_address(const operand_view& v) {
  return is_function_pointer(v) && v.vw_dims_left > v.vw_dim_count;
}

bool two_byte_array_name(const operand_view& v, pointer_kind_id kind) {
  const bool pointer_read =
      is_function_pointer(v) && holds_array_address(v) && (v.vw_state & opnd::address_value) == 0;
  return v.vw_dims_left != 0 && !holds_bank(kind) && !pointer_read && !stepped_pointer_kind(v) &&
         !single_function_pointer_address(v);
}

bool banked_frame_address(const operand_view& v) {
  if (!banked(v)) return false;
  const bool known = is_address(v) && !held_address(v) && !in_oper1(v);
  // (So is a table of banked code pointers of static storage outside the banks.)
  const bool outside_banks = v.vw_entry != nullptr && v.vw_entry->s.banked_kind_outside_banks() && !is_temporary(v);
  return (known && (frame_object(v) || outside_banks)) || (v.vw_entry != nullptr && v.vw_entry->opnd_common_address);
}

bool loaded_common_address(const operand_view& v) {
  return v.vw_entry != nullptr && v.vw_entry->opnd_common_address && v.vw_indirection > 0 && !banked(v) &&
         (!is_address(v) || held_address(v) || in_oper1(v));
}

namespace {

// The kind of the data pointer a store target reached through a pointer holds: its level of
// the target's type (a member's is fixed where its structure is defined), whatever bank the
// object holding it lies in.
known_kind stored_data_kind(const operand_view& target) {
  // (A pointer to function pointers is a data pointer: only the code pointer level is not.)
  const bool code_level = (target.vw_kind & kind::function_pointer) != 0 && target.vw_indirection < 2;
  if (!through_pointer(target) || code_level) return known_kind{};
  return level_kind(target, target.vw_indirection);
}

}  // namespace

bool two_bytes_in_bank(const operand_view& target) {
  const known_kind k = stored_data_kind(target);
  return k && banked(target) && !holds_bank(*k);
}

bool three_bytes_in_common(const operand_view& target) {
  const known_kind k = stored_data_kind(target);
  return k && !banked(target) && holds_bank(*k);
}

pointer_kind_id target_kind(const Parser& p, const operand_view& target) {
  using enum pointer_kind_id;
  if (code_value(target)) return banked_code_pointer(p, target) ? banked_code : code;
  if (two_bytes_in_bank(target)) return data;
  if (three_bytes_in_common(target)) return banked_data;
  // The kind of the pointer level stored into, as its declaration gave it.
  if (const known_kind k = level_kind(target, target.vw_indirection)) return *k;
  if (banked(target)) return banked_data;
  return page_zero(target) && (target.vw_qual_flags & qual_flag::is_const) == 0 ? page_zero_data : data;
}

levels_below pointed_levels(const Parser& p, const operand_view& v) {
  // (A cast's value has the levels the cast names: the user said what is meant.)
  if (v.vw_entry == nullptr || cast_mark(v)) return levels_below{};
  // A function's address points to code, and so does a pointer to function: the levels below
  // either are those of the pointer a call returns, so that a pointer to such functions takes
  // only functions whose result a call through it reads by its size.
  if (code_value(v) && !is_function_pointer(v)) {
    // (A function taken as an address has its level already in its entry.)
    const bool as_address = (v.vw_state & opnd::address_value) != 0;
    return call_result_levels(p, v.vw_entry->s, v.vw_entry->s.sy_indirection + (as_address ? 0 : 1));
  }
  if (code_value(v) && v.vw_dims_left == 0) return call_result_levels(p, v.vw_entry->s, v.vw_indirection);
  // (A pointer to function points to no function pointers: those are reached past a dimension
  // left, of a table, of a pointer to them shaped as one, or of a function pointer's address.)
  return levels_of(p, v.vw_entry->s, v.vw_indirection, v.vw_dims_left, banked(v),
                   is_function_pointer(v) && v.vw_dims_left != 0);
}

}  // namespace vccpa
