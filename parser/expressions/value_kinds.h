// The pointer kind of an operand's value, and what is known of where the object it points to
// lies: what the one conversion between kinds (pointer_kinds.h) is asked with.
#pragma once


#include "parser/declarations/entry_levels.h"
#include "parser/declarations/pointer_kinds.h"

namespace vccpa {

struct Parser;
struct operand_view;

struct pointer_value {
  pointer_kind_id kind;
  address_place place;
};

// The kind of the pointers at `level` of the operand's type (level 1 points to the base type),
// where the declaration it was read from gave it.
known_kind level_kind(const operand_view& v, int level);

// The kind of the pointers an operand's elements or pointed-to objects are (the level below its
// own, past the dimensions left to index), where its declaration gave it: the size indexing and
// "*" step by and read.
known_kind pointee_kind(const operand_view& v);

// The kind of a pointer to arrays or to function pointers stepped ("fpp + 1", "pa++"): still
// that pointer's value, not an array's address.
known_kind stepped_pointer_kind(const operand_view& v);

// The kind of a pointer value's own level (a pointer read, stepped or computed, not an
// address known where it is compiled), where its type gives it.
known_kind value_level_kind(const operand_view& v);

// A pointer (or table) of `dims_left` dimensions left whose elements are rows: a table of
// pointers to arrays or a pointer to pointers to arrays ("int (*t[2])[4]", "int (**pp)[4]"), an
// array of arrays, a pointer to arrays. It reaches no function pointers, whatever its levels.
bool reaches_rows(const symbol_entry& s, int dims_left);
bool reaches_rows(const operand_view& v);
// Whether two values that both reach rows ("int (*)[4]", "&m[1]", "&a" of "char a[6]", a pointer
// to pointers to rows) reach rows of other lengths: "char (*)[5]" and "&a" of "char a[6]" point to
// different things. A dimension left open matches any.
bool rows_differ(const operand_view& a, const operand_view& b);

// The levels of the rows a function's result points to ("int (*(*page_of(int))[2])(int)", its
// name not called): counted in the function's own levels, not in those of a pointer to such
// functions, which keeps them for its call's value (0 for any other value).
int returned_row_levels(const operand_view& v);

// Whether a function or a pointer to functions and a pointer to functions return pointers to
// other rows of function pointers, or one of them to rows and the other not (see
// called_rows_differ of the entries).
bool called_rows_differ(const operand_view& a, const operand_view& b);

// A value that addresses code: a function, or the value of a pointer to function (a pointer to
// function pointers holds a data address).
bool code_value(const operand_view& v);

// A pointer to function pointers whose type names them three-byte banked code pointers ("int
// (* banked *t)(int)", "banked bhandler *t" for a typedef of a banked pointer to function): it
// steps over and reads them whole where the model's function pointers have two bytes. So does a
// table of them ("banked bhandler ops[3]").
bool points_to_banked_code_pointers(const operand_view& v);

// A pointer to function of three bytes, the banked code kind: where code is banked one with the
// banked mark, elsewhere one declared banked (the mark alone there names banked data: the
// structure or table that holds a two-byte pointer).
bool banked_code_pointer(const Parser& p, const operand_view& v);

// The kind of a pointer value (an address, a pointer read, a sum) and where its object lies
// when that is known where it is compiled.
pointer_value value_kind(const Parser& p, const operand_view& v);

// An address with the banked mark of an object on the frame (an array whose elements are banked
// pointers, or every object where data pointers are banked), an element's address of such an
// array, or the array stepped: three bytes with the bank byte of the common memory the stack
// lies in, which a two-byte pointer takes without it.
bool banked_frame_address(const operand_view& v);

// The address of one function pointer ("&f", "&s->f"): "*" reaches the pointer through it as
// through a row of them, but it is the address of one object, never an array's name.
bool single_function_pointer_address(const operand_view& v);

// An array's name whose value has two bytes, named or held (an array parameter, a row of an
// array of arrays, an array reached through a two-byte pointer): it lies outside the banks, in
// common memory or page zero, and a three-byte pointer takes it widened with the common bank
// byte, which reaches it there. A pointer to function pointers read or a pointer to arrays
// stepped is a pointer's value, not an array's name.
bool two_byte_array_name(const operand_view& v, pointer_kind_id kind);

// A known address of common memory ("&x", "&a[i]", a plain array stepped by an integer) that
// has been loaded as a two-byte value (into __oper1 or a temporary): a three-byte pointer takes
// it widened in __oper1 (widen_in_oper1), not loaded again by its address.
bool loaded_common_address(const operand_view& v);

// A store target that lies in a bank and holds a two-byte pointer (a two-byte pointer member
// of a structure in a bank): written as a word through the bank.
bool two_bytes_in_bank(const operand_view& target);

// A store target that lies outside the banks and holds a three-byte pointer (a three-byte
// pointer member of a structure in common memory or page zero): written whole at its address.
bool three_bytes_in_common(const operand_view& target);

// The kind of the pointer an assignment stores into.
pointer_kind_id target_kind(const Parser& p, const operand_view& target);

// The levels an operand's pointer value points to (its elements' or pointed-to pointers' kinds,
// down to level 1), compared by the conversion with the levels the pointer it goes to points
// to (entry_levels.h).
levels_below pointed_levels(const Parser& p, const operand_view& v);

}  // namespace vccpa
