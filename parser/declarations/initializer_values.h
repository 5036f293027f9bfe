// The element records of static initializers: scalar values as assembler expressions, strings
// filling char arrays, pooled strings for pointers and the queued '?PTS' strings.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "parser/declarations/pointer_kinds.h"

namespace vccpa {

struct Parser;
struct symbol_entry;
struct Placement;

// How an element is stored: its record type nibble and whether it is a pointer or a pointer to
// a function (their values are addresses). `below`: the levels below a pointer element's own,
// which an address given to it must point to at their sizes (for a pointer to function those of
// the pointer a call through it returns).
struct element_kind {
  std::uint8_t t = 0;
  bool pointer = false;
  bool function_pointer = false;
  levels_below below{};
  // The lengths of the rows a pointer element points to ("char (*r)[5]": 5); an address given
  // to it must point to rows of these lengths. Empty where it points to none.
  std::vector<std::uint32_t> rows{};
};

// A new object's records begin: its label goes on the first record written.
void begin_object(Parser& p, symbol_entry& object);
// The object is complete: the per-object state is reset (the file-wide counters stay).
void end_object(Parser& p);
// The label rule: the object's name once, then empty labels.
void object_label(Parser& p);

// One element record with a value text already made (the label rule applies).
void value_element(Parser& p, const element_kind& k, const std::string& value);
// The value of a pointer object at the cursor, up to the ',', ';', '{' or '}' that ends it: an
// address as its label and byte offset ("_tbl+4"), a constant as its decimal value, with a '0'
// before it when the initializer begins with '0' (0x10 gives 016, 0 gives 00). False after a
// reported error; "Banked/Non-Banked Data Mismatch" where the address of an object in a bank
// would lose its bank byte in a pointer of kind `to`, or the pointers it points to differ in
// size from those the pointer's levels below (`to_below`) hold; "Operands of '=' Point to
// Different Sizes" where it points to rows of other lengths than the pointer's rows (`to_rows`,
// see initializer_value::rows).
bool address_value_text(Parser& p, std::string& out, pointer_kind_id to, const levels_below& to_below = {},
                        std::span<const std::uint32_t> to_rows = {});
// The kind of a pointer object or element the placement gives: banked, else two bytes.
pointer_kind_id initialized_pointer_kind(const Placement& k);
// An integer constant for a char (type 1) or int (type 2) object: outside the object's range
// (-128 to 255, -32768 to 65535) it is converted to the object's width, as C converts it, so
// that the assembler gets a value that fits; other types keep the value.
std::int64_t fitted_to_element(std::int64_t value, std::uint8_t t);
// One element record for the value at the cursor. 0, or -1 after an error (the rest of the
// declaration was skipped). The cursor is left on the ',', '}', ';' that ended the value.
int element_initializer(Parser& p, const element_kind& k);
// The string literal(s) at the cursor for a char array whose row has `room` elements (0: the
// size is open). Leftover elements are filled. `written`: elements used, the zero included.
int string_initializer(Parser& p, std::uint32_t room, std::uint32_t& written);
// A pointer object initialized with string literals: pooled strings, then the pointer entries.
// The number of strings, or -1.
int pooled_string_initializer(Parser& p);
// A pointer element initialized with a string literal: the element points at a queued '?PTS'
// string. 0 or -1.
int pointer_string_element(Parser& p, std::uint8_t t);
// Whether the string literal(s) at `c` (its first '"') are the whole value: a ',', ';', '}' or
// the section's end follows them. An address computed from a literal ("\"text\" + 2") is not.
bool lone_string_literal(const char* c);
// Writes the queued '?PTS' strings behind their object. -1 when the queue was empty.
int flush_pointer_strings(Parser& p);
// The string literal(s) at the cursor queued as a '?PTS' string, which an address in an
// initializer names ("\"text\" + 2"): its number, or -1 after a reported error. `elements`: its
// characters and the zero. Without `keep` the literal is only read and measured (0).
int queue_pointer_string(Parser& p, std::uint32_t& elements, bool keep = true);

// A cast before an address value ("(any_fn)get", "(int (*)(int))g", "(char *)&x"): an opening
// parenthesis with a type word or a type name after it, stepped over to its matching ')'. The
// cursor is left on the value; anything else leaves it where it was. True when one was taken.
bool skip_value_cast(Parser& p);

// Skip the rest of a failed initializer up to its ';' (not consumed), across the sections its
// braces end.
void skip_initializer(Parser& p);

// The text of one value of a list at the cursor: up to the ',', '}', ';' or '{' that stands
// outside parentheses, brackets and quotes (the cursor is left on it), line ends counted,
// blanks at its end dropped.
std::string list_value_text(Parser& p);
// Step over a '}' of an initializer: the depth goes down, the records are flushed and the next
// section is read when the brace ended this one. False when the pass must stop.
bool close_initializer_brace(Parser& p);

// The value pieces of a string literal (quoted runs and escape texts) rendered as value texts of
// at most 200 positions each; `zero` adds the terminating 0.
std::vector<std::string> render_string_pieces(const std::vector<std::string>& pieces, bool zero);

}  // namespace vccpa
