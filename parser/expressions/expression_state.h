// The expression translator's record: operator and node stacks, the parse tree, the operand
// table with its views, the temporaries map and the counters that live for the whole pass.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "parser/declarations/symbol_entry.h"
#include "parser/expressions/integer_types.h"
#include "parser/expressions/operation.h"
#include "parser/declarations/pointer_kinds.h"

namespace vccpa {

inline constexpr int max_nodes = 500;              // node numbers 1 to 499
inline constexpr int max_operands = 500;           // operand numbers 1 to 499 (entry 0 is scratch)
inline constexpr std::size_t operator_stack_room = 99;   // sentinel included
inline constexpr std::size_t node_stack_room = 500;
inline constexpr std::size_t member_scope_room = 496;
inline constexpr std::size_t temp_map_size = 63;
inline constexpr std::size_t operand_text_size = 80;  // room for the widest number text and its NUL
inline constexpr int sentinel_row = 127;
inline constexpr std::int32_t node_sentinel = 0x7FFF;

// opnd_state
namespace opnd {
inline constexpr std::uint8_t address_value = 0x04;  // the value is an address (address-of)
inline constexpr std::uint8_t in_oper1 = 0x08;       // the value is held in __oper1
inline constexpr std::uint8_t through_pointer = 0x20;
inline constexpr std::uint8_t called_function = 0x80;
}  // namespace opnd

// opnd_literal_flags
namespace literal_flag {
inline constexpr std::uint8_t character = 0x01;
inline constexpr std::uint8_t long_mark = 0x02;
inline constexpr std::uint8_t in_place_left = 0x04;
inline constexpr std::uint8_t cast = 0x08;
}  // namespace literal_flag

// One operand of an expression: a symbol's fields, the operand bytes, and the operand's text
// (a name, a literal's digits, or a cast's type descriptor in its first six bytes: type code,
// stars, sign mark, pointer kind, 1 for a pointer to function, 2 for a pointer to such
// pointers or 3 for a pointer to pointers to them, whose functions' prototype is then the
// entry's sy_prototype, and 1 where a kind
// word was written rather than the model's default taken). The text has its own field, wider
// than a name, so that no number text can reach the other fields.
inline constexpr std::size_t cast_function_pointer_byte = 4;
inline constexpr std::size_t cast_kind_word_byte = 5;
inline constexpr char cast_function_pointer = 1;
inline constexpr char cast_function_pointers = 2;
inline constexpr char cast_function_pointer_pointers = 3;
struct operand_entry {
  symbol_entry s;
  std::uint8_t opnd_state = 0;
  std::uint8_t opnd_call_flags = 0;
  std::uint8_t opnd_literal_flags = 0;
  std::uint8_t opnd_literal_type = 0;
  std::int8_t opnd_dims_left = 0;  // signed: indexing may take it below zero
  // The type name of a sizeof that names an array ("int [3]", "struct s [2][4]"): the number
  // of its elements, by which the size of one is multiplied.
  std::uint32_t opnd_type_elements = 1;
  // An array moved by an integer ("a + 1", "1 + m", "m[1] + 1") stands for the address of an
  // element: the result is a pointer, though it keeps the dimensions that indexing and "*" go
  // on with. The dimensions it had left then, -1 for no such sum: while as many are left, the
  // operand is that pointer.
  std::int8_t opnd_moved_dims = -1;
  // An address of an object in common memory ("&x", "&s.m", "&a[i]" of a plain object or
  // array) loaded as a two-byte value: where it meets a three-byte pointer it is still a known
  // address of common memory, and is widened with that bank byte. With the banked mark: an
  // element's address of a banked table on the frame ("&loc[1]", "loc + 1"), loaded whole with
  // the common bank byte, which a two-byte pointer takes without it.
  bool opnd_common_address = false;
  // A two-byte value (a plain pointer's, an address of common memory) that a cast naming a
  // banked data pointer widened with the common bank byte: a banked pointer's value, which a
  // two-byte pointer refuses, but one that points into common memory all the same.
  bool opnd_widened_by_cast = false;
  std::array<char, operand_text_size> text{};

  std::string_view text_view() const;
  // Keeps at most operand_text_size - 1 characters.
  void set_text(std::string_view t);
};

// A snapshot of the fields the handlers test, and the entry it was taken from.
struct operand_view {
  operand_entry* vw_entry = nullptr;
  std::uint8_t vw_kind = 0, vw_value_type = 0, vw_base_type = 0, vw_struct_flags = 0, vw_qual_flags = 0,
               vw_place_flags = 0, vw_link_flags = 0;
  std::uint8_t vw_state = 0, vw_call_flags = 0, vw_literal_flags = 0, vw_literal_type = 0;
  symbol_entry* vw_member_list = nullptr;  // the structure identity
  std::uint32_t vw_member_aux = 0;
  std::uint32_t vw_struct_size = 0;
  std::int32_t vw_field_start = 0, vw_field_width = 0;
  std::int32_t vw_type_code = 0;
  std::int8_t vw_indirection = 0;
  std::uint8_t vw_dim_count = 0;
  std::int8_t vw_dims_left = 0;
};

struct operator_entry {
  std::int32_t extra = 0;
  std::int32_t is_assignment = 0;
  std::int32_t stack_priority = 0;
  std::int32_t row = 0;
};

// A leaf whose is_leaf is shared_leaf stands for the value of node `extra`, evaluated before
// it: its entry becomes a copy of that node's result when its parent is evaluated.
inline constexpr std::int32_t shared_leaf = 2;

struct tree_node {
  std::int32_t parent = 0;
  std::int32_t left = 0;
  std::int32_t right = 0;
  std::int32_t op = 0;
  std::int32_t operand_no = 0;
  std::int32_t extra = 0;
  std::int32_t is_leaf = 0;
};

struct ExpressionState {
  ExpressionState();

  // --- for the whole pass ---
  std::int32_t plc_label_counter = 0;
  std::int32_t logic_chain_counter = 0;
  bool structure_copy_called = false;  // the file calls the structure copy routine
  bool banked_structure_copy_called = false;  // and the one for banked data
  // Conditions and calls: the "?PLC" number of a statement condition's true exit (-1 when the
  // expression has none), the "?PLC" number each "?" node took when the walk entered it, whether
  // the tree's root is a statement condition that jumps, the one-bit test member access has
  // written for the next comparison, and the state of the call being translated.
  std::int32_t statement_true_exit = -1;
  std::array<std::int32_t, max_nodes> question_label{};
  // The true value of each "?" node as the usual conversions of its ":" see it: loaded by the
  // "?", a literal there still counts as the literal it was (c ? 57 : 0x18 is an unsigned char,
  // as c ? 0x18 : 57 is).
  std::array<integer_operand, max_nodes> question_true_value{};
  // The kind of each "?" node's true value and where it points, as the "?" saw it before
  // loading it: its ":" meets it with the false value's kind.
  std::array<pointer_kind_id, max_nodes> question_true_kind{};
  std::array<address_place, max_nodes> question_true_place{};
  std::array<levels_below, max_nodes> question_true_levels{};  // the levels it points to
  bool condition_root_jumps = false;
  bool bit_test_done_flag = false;
  // The entry whose value an assignment left in __oper1 after storing it through __oper2: the
  // store's own index load came after the value's, so the flags are not the value's.
  const operand_entry* stored_through_pointer = nullptr;
  std::int32_t argument_bytes = 0;
  bool varargs_call_flag = false;
  bool call_value_ignored = false;
  // The prototype of a pointer to function returned by a call: none is known, so that its
  // arguments pass with the default promotions rather than the called function's parameters.
  symbol_entry unprototyped_pointer;
  // Casts to a pointer to function read so far: each one's parameter list gets an entry of its
  // own, named with this number.
  std::int32_t cast_prototype_counter = 0;
  // Set by an initializer's "sizeof" value: a ',' outside brackets ends the expression.
  bool end_at_comma = false;
  // The type operand of the cast a "sizeof" measures, kept for it before the cast's node is folded
  // into its value (0: the sizeof measures no cast).
  std::int32_t sizeof_cast_type = 0;
  // One byte per byte of the function's temporaries area: bits 0-6 the size of the temporary
  // there, bit 7 used during this function.
  std::array<std::uint8_t, temp_map_size> temp_map{};
  std::int32_t temp_offset = 0;

  // --- one expression ---
  std::vector<operator_entry> operator_stack;
  std::vector<std::int32_t> node_stack;
  std::vector<symbol_entry*> member_scope_stack;
  // The forward row of the structure operand last read when it points to a structure not
  // defined yet (its member scope is empty), else -1.
  std::int32_t incomplete_scope_row = -1;

  bool expect_operand = false;
  std::int32_t paren_depth = 0;
  std::int32_t bracket_depth = 0;
  bool after_open_paren = false;
  bool question_pending = false;
  bool expression_done = false;
  bool condition_end = false;
  bool call_allowed = false;
  bool call_deferred = false;
  bool operand_read = false;      // an operand has been read in this expression
  bool ended_at_brace = false;    // the last expression was translated and stopped at a '}'
  int current_row = 0;
  const char* token_start = nullptr;

  // The parse tree: nodes 1 to 499; node 0 stands for "no node".
  std::array<tree_node, max_nodes> tree{};
  std::int32_t node_count = 0;
  std::int32_t current_node = 0;
  std::int32_t tree_root = 0;

  // Operands: entry 0 is scratch; operand_counter numbers the entry filled next. Entries are
  // made as entry() first reaches them, within max_operands.
  std::vector<operand_entry> operand_table;
  std::int32_t operand_counter = 1;
  operand_view left_view, right_view, third_view;

  bool release_temp_flag = false;
  // Temporaries read more than once (the address of a compound assignment's target that calls
  // or assigns): writing their operand records frees nothing within the expression.
  std::vector<std::int32_t> kept_temps;
  bool return_seen_flag = false;
  bool register_form_flag = false;
  bool in_place_unary_flag = false;
  std::array<std::int32_t, 12> scale_requests{};  // indexed by the names of namespace scale
  OperationState operation;
  bool skip_evaluation = false;  // for tests: the tree is built and checked, not evaluated

  tree_node& node(std::int32_t n) { return tree[static_cast<std::size_t>(n)]; }
  // An entry not reached before reads as a new one; the room reserved at the start keeps the
  // entries where they are as the table grows.
  operand_entry& entry(std::int32_t n) {
    const auto i = static_cast<std::size_t>(n);
    if (i >= operand_table.size()) [[unlikely]] grow_operand_table(i + 1);
    return operand_table[i];
  }
  void grow_operand_table(std::size_t entries);
};

}  // namespace vccpa
