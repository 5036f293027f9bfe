// Operand entries: the operand views, the operand records, the temporaries of the frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "parser/expressions/expression_state.h"

namespace vccpa {

struct Parser;

// An entry made from a symbol: its fields, its name as text, the operand bytes zero and the
// array levels still to index set to its dimension count.
operand_entry operand_from_symbol(const symbol_entry& e);
// The same, written over the entry o (no entry copied in).
void load_operand_from_symbol(operand_entry& o, const symbol_entry& e);

void load_left_operand(Parser& p);   // left_view from the left child of current_node
void load_right_operand(Parser& p);  // right_view from the right child
void load_third_operand(Parser& p);  // third_view from the left child again
void load_view(operand_view& v, operand_entry& e);

// Whether what v points to has no known size: a structure named before its definition and
// still undefined (one level), whose members are not known either, or a row that is an array
// declared without its size. A member reached through it or a step of it (an index too) is
// refused, with "Structure Type 'b' was Never Defined" or "Size of Array Unknown -> a".
// Comparing, assigning and passing it are not; nor is reading through it ("*&a").
bool refuse_incomplete_pointee(Parser& p, const operand_view& v);
// "Structure Type 'b' was Never Defined" for the structure of a forward row.
void report_structure_never_defined(Parser& p, int row);

// The type code of a type class: 1, 2, 4, 8, 16 give 1 to 5; else 0.
int type_code_of_class(std::uint8_t cls);

// A pointer to void: one level to no type, neither a structure nor a function. It converts to
// and from every object pointer without a cast.
bool is_void_pointer(const operand_view& v);
bool is_void_pointer(const symbol_entry& s);
// A value that points to an object: a pointer, an array or an address (not a function, not a
// constant).
bool points_to_object(const operand_view& v);
// A pointer to functions: it points to code, and a pointer to void does not convert to it
// without a cast. A pointer to function pointers, or a table of them (kept as their row), points
// to data, the pointers, though it carries a function's marks.
bool points_to_functions(const operand_view& v);

// An object that holds the address of arrays: a pointer to arrays ("char (*p)[4]") or an array
// parameter. Its value is that address (not its own), and a step moves it by one row.
bool holds_array_address(const operand_view& v);

// An array cast to a pointer ("(unsigned char *)buf", "(char *)s.tag"): its own address, by
// its name or in __oper1 (never a temporary), which is indexed or reached through as the array
// itself is. An address stepped from an array and cast ("(char *)(a + 1)") is one in __oper1.
bool cast_array_name(const operand_view& v);

// A row of an array of arrays ("m[1]", and "&m[1]", which the dialect reads as the same
// address) given to a pointer to such rows of `levels` levels.
bool row_for_array_pointer(const operand_view& v, int levels);

// The bytes of one row of an array of arrays: the element of an array operand with more than
// one dimension left to index is itself an array. 0 when the element is no array.
std::int64_t row_bytes(const operand_view& v);
// Whether that row is an array declared without its size ("&a" of "extern char a[]", a
// "char (*p)[]"): it has no size to step by.
bool row_size_unknown(const operand_view& v);

// The operand record of an entry; with release_temp_flag set a temporary is freed by it.
void emit_operand_record(Parser& p, operand_entry& e);
void emit_operand_record_suffix(Parser& p, operand_entry& e, std::string_view suffix);
// The operand record of an entry with a text of the caller's (a call's argument byte count).
void emit_operand_record_text(Parser& p, operand_entry& e, std::string_view text);
// field_start and field_size of a bit-field member.
void emit_field_records(Parser& p, const operand_entry& e);
// The warning for a frame local read before anything was assigned to it.
void warn_unassigned(Parser& p, const operand_entry& e);
// A function named as a value (compared, or chosen by "?:") is its address: an address value
// one level above the pointer it returns, as when it is stored in a pointer to function. Other
// operands are left alone.
void function_as_address(operand_entry& e);
// Exchange the two operands of current_node (and their pending scale requests).
void swap_operands(Parser& p);

// Temporaries: the offset goes to temp_offset; false after "Too Many Temporaries".
bool alloc_temp(Parser& p, int size);
bool alloc_temp_char(Parser& p);
bool alloc_temp_int(Parser& p);
bool alloc_temp_banked(Parser& p);
bool alloc_temp_long(Parser& p);
bool alloc_temp_float(Parser& p);
bool alloc_temp_double(Parser& p);
bool alloc_temp_far_pointer(Parser& p);
bool alloc_temp_banked_pointer(Parser& p);
// Free the temporary at offset (its size from the map); offsets outside the map are ignored.
void release_temp(Parser& p, std::int32_t offset);
// A function starts: the whole temporaries map is emptied.
void clear_temps(Parser& p);
// The bytes of the temporaries area the current function needs: the leading used bytes.
int temporaries_size(const Parser& p);

// The literal value of an operand text: a trailing 'h' reads hexadecimal, a trailing 'o' octal,
// a quoted character its code, anything else decimal; an optional sign. Wraps to 32 bits.
std::int32_t literal_value(std::string_view text);
// The type of the numeric literal in e's text, as the expression reader takes it (type class,
// unsigned mark, long mark), its text rewritten as the records carry it; false after the
// message of a malformed number ("Illegal Octal Character" for 09).
bool type_literal(Parser& p, operand_entry& e);

// The text of a floating value that reads back as the same double: its shortest such form, with
// ".0" added where the digits alone would read as an integer ("200.0", "1e-25", "0.1"). False
// for a value out of range (infinite or not a number).
bool floating_literal_text(double d, std::string& text);

}  // namespace vccpa
