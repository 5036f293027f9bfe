// The levels a declared pointer points to, read from its declaration: what the conversion
// between pointer kinds compares below a pointer's own level.
#pragma once

#include <cstdint>
#include <span>

#include "parser/declarations/pointer_kinds.h"

namespace vccpa {

struct Parser;
struct symbol_entry;

// The levels below a pointer of `indirection` levels (`dims_left` of them an array's dimensions
// not yet indexed) whose type `s` holds: from its elements' or pointed-to pointers' level down
// to level 1 (none past a row of an array of arrays). Where it points to function pointers (a
// table of them, a pointer to them, a function pointer's address) they have the kind they are
// stepped over by: three bytes where a banked table or pointer holds banked code pointers. A
// pointer to a function points to no pointer: the levels below its own are those of the
// pointer a call through it returns.
levels_below levels_of(const Parser& p, const symbol_entry& s, int indirection, int dims_left, bool banked_place,
                       bool function_pointers);

// The kind of the code pointers a declared pointer to function is (or, for a table of them or a
// pointer to them, holds), where it is marked `banked_place`: a banked one where code is banked
// or its declaration said banked, else two bytes.
pointer_kind_id declared_code_pointer_kind(const Parser& p, const symbol_entry& s, bool banked_place);

// The kind of pointer a parameter is for a value that addresses code (`for_code`) or data, as its
// declaration gave it; not known where the parameter is no pointer or of the other family (the
// type checks say whether such a value may go there).
known_kind parameter_pointer_kind(const Parser& p, const symbol_entry& parameter, bool for_code);

// Whether another declaration of a function declared before as `before` gives the pointer it
// returns another size at some level: `kinds` its result's levels, `banked_code` whether it
// returns a three-byte code pointer where code is not banked. A call reads the value by the
// declaration it follows, so the two must agree (a level either leaves unnamed agrees).
bool result_differs_in_size(const symbol_entry& before, const level_kinds& kinds, bool banked_code);

// The levels below the address of a function, or below a pointer to functions, of `indirection`
// levels: the pointer a call returns and the levels below it. A call reads a data pointer
// whose declaration named no kind as the model's plain pointer (three bytes where data or
// every pointer is banked, a page-zero pointer under -i), as a function declared so returns it:
// the pointer returned has that kind where its declaration named none.
levels_below call_result_levels(const Parser& p, const symbol_entry& s, int indirection);

// The levels below the pointer to function a function `f` returns: those of the data pointer a
// call through it returns (none where its functions return no data pointer).
levels_below returned_callable_levels(const Parser& p, const symbol_entry& f);

// The levels a declared pointer (a parameter, an object) points to, and those of the pointer a
// function returns.
levels_below pointed_levels(const Parser& p, const symbol_entry& e);

// The levels below a function's address: the pointer it returns and the levels below that, as
// a pointer to such functions has them (none where it returns no pointer).
levels_below function_result_levels(const Parser& p, const symbol_entry& e);

// The levels below an element of a table of pointers to functions (every dimension indexed), or
// below a single one: those of the pointer a call through it returns.
levels_below element_result_levels(const Parser& p, const symbol_entry& e);

// The levels an element of a table of data pointers (every dimension indexed), or a single one,
// points to.
levels_below element_pointed_levels(const Parser& p, const symbol_entry& e);

// The levels the address of an object (or of its first element) points to: the object's own
// pointer levels, an array's elements'.
levels_below object_levels(const Parser& p, const symbol_entry& e);

// Whether two declared types that both reach rows ("int (*)[4]", "int m[3][4]" from its first
// dimension, a pointer to pointers to rows) reach rows of other lengths, `a_left` and `b_left`
// their dimensions not yet indexed (a parameter's or an object's: all of them). A dimension
// left open matches any.
// The lengths of the rows a declared type reaches with `dims_left` of its dimensions not yet
// indexed (see rows_differ): empty where it reaches none.
std::span<const std::uint32_t> rows_reached(const symbol_entry& s, int dims_left);

bool rows_differ(const symbol_entry& a, int a_left, const symbol_entry& b, int b_left);

// Whether a function or a pointer to functions (`a`) and a pointer to functions (`b`) return
// pointers to other rows: a pointer to rows of function pointers against one to other rows, or
// against any other pointer ("int (*(*page_of(int))[2])(int)" goes only to "int
// (*(*(*find)(int))[2])(int)").
bool called_rows_differ(const symbol_entry& a, int a_left, const symbol_entry& b, int b_left);
// The same for the lengths of the rows two pointers reach, listed outright (a pointer to arrays'
// rows, an address in an initializer): rows of other lengths where both reach as many rows and a
// length both give differs. Either empty: no rows to compare.
bool rows_differ(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b);

}  // namespace vccpa
