// The C expression evaluator's record: control block, parse nodes, parser stacks, scanner and the entry eval.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "simulator/cdebug/expr_lexer.h"
#include "simulator/machine/machine.h"
#include "simulator/machine/target_access.h"
#include "simulator/shell/symbol_tables.h"

namespace vcdebug {

using vshell::symbol_record;

// Base type codes of parse nodes (a symbol's sym_type uses 1 to 5).
namespace type_code {
inline constexpr std::uint8_t none = 0;
inline constexpr std::uint8_t char_ = 1;
inline constexpr std::uint8_t int_ = 2;
inline constexpr std::uint8_t long_ = 3;
inline constexpr std::uint8_t float_ = 4;
inline constexpr std::uint8_t double_ = 5;
inline constexpr std::uint8_t uchar = 6;
inline constexpr std::uint8_t uint = 7;
inline constexpr std::uint8_t ulong = 8;
}  // namespace type_code

// What an operand node holds.
namespace node_class {
inline constexpr int identifier = 1;
inline constexpr int value = 2;
inline constexpr int string = 3;
inline constexpr int address = 4;          // an object whose value has not been read
inline constexpr int pointer_value = 5;    // a pointer level was consumed
inline constexpr int element_address = 6;  // an array level was consumed
}  // namespace node_class

// The operator-table row every operand node carries as its kind.
inline constexpr int operand_kind = 61;

// Request bits of eval_control.ecb_request.
namespace request {
inline constexpr std::uint32_t hex_constants = 0x00000002;  // a leading '0' means hexadecimal
inline constexpr std::uint32_t globals = 0x04;
inline constexpr std::uint32_t file_statics = 0x08;
inline constexpr std::uint32_t locals = 0x10;
inline constexpr std::uint32_t statics = 0x20;
inline constexpr std::uint32_t all_scopes = 0x3C;
inline constexpr std::uint32_t index_globals = 0x4000;
inline constexpr std::uint32_t index_file_statics = 0x8000;
inline constexpr std::uint32_t index_locals = 0x10000;
inline constexpr std::uint32_t index_statics = 0x20000;
inline constexpr std::uint32_t value_bits = 0xF8000000;  // the part get_variable_value reads
inline constexpr std::uint32_t full_address = 0x80000000;
inline constexpr std::uint32_t address = 0x40000000;
inline constexpr std::uint32_t value = 0x20000000;
inline constexpr std::uint32_t texts = 0x10000000;
inline constexpr std::uint32_t characters = 0x08000000;
// What the global and local variable windows ask for.
inline constexpr std::uint32_t global_window = 0x0013D00E;
inline constexpr std::uint32_t local_window = 0x0013D032;
}  // namespace request

// Bits of eval_control.ecb_status.
namespace status {
inline constexpr std::uint32_t no_token = 1;
inline constexpr std::uint32_t global = 2;
inline constexpr std::uint32_t file_static = 4;
inline constexpr std::uint32_t local = 8;
inline constexpr std::uint32_t static_local = 16;
inline constexpr std::uint32_t finished = 0x10000;
inline constexpr std::uint32_t array_element = 0x20000;
inline constexpr std::uint32_t member = 0x40000;
inline constexpr std::uint32_t dereferenced = 0x80000;
inline constexpr std::uint32_t address = 0x100000;
}  // namespace status

// Value kinds get_variable_value reports.
namespace value_kind {
inline constexpr std::uint32_t signed_char = 0x001;
inline constexpr std::uint32_t unsigned_char = 0x002;
inline constexpr std::uint32_t signed_int = 0x004;
inline constexpr std::uint32_t unsigned_int = 0x008;
inline constexpr std::uint32_t signed_long = 0x010;
inline constexpr std::uint32_t unsigned_long = 0x020;
inline constexpr std::uint32_t float_value = 0x040;
inline constexpr std::uint32_t double_value = 0x080;
inline constexpr std::uint32_t address = 0x100;
inline constexpr std::uint32_t byte_address = 0x200;
inline constexpr std::uint32_t pointer = 0x400;
inline constexpr std::uint32_t byte_pointer = 0x800;
}  // namespace value_kind

// One node of a parse tree.
struct parse_node {
  static constexpr std::size_t name_size = 200;  // node_name holds at most name_size - 1 characters

  int node_kind = 0;   // the operator-table row; operand_kind for operands
  int node_class = 0;  // operands: node_class
  std::uint8_t node_type = 0;
  std::uint8_t node_ptr_levels = 0;
  std::uint8_t node_cur_ptr_levels = 0;
  std::uint8_t node_dims = 0;
  std::uint8_t node_cur_dims = 0;
  // Unary '&' levels over a located object that no '*' has taken back yet.
  std::uint8_t node_address_of_levels = 0;
  // A pointer was followed to reach the object: it lies where the pointer leads, no part of
  // the variable (neither one of its elements nor at its one-byte address).
  bool node_followed = false;
  parse_node* node_left = nullptr;
  parse_node* node_right = nullptr;
  parse_node* node_parent = nullptr;
  std::uint32_t node_number = 0;
  std::string node_name;
  std::uint32_t node_int_value = 0;
  double node_float_value = 0;
  std::uint32_t node_address = 0;
  const symbol_record* node_symbol = nullptr;
};

// The caller's side of an evaluation: the text and request in, the results out.
struct eval_control_block {
  std::uint32_t ecb_status = 0;  // not cleared by eval
  std::uint32_t ecb_request = 0;
  std::uint32_t ecb_result_kind = 0;
  std::string ecb_input;
  const symbol_record* ecb_result_symbol = nullptr;
  std::size_t ecb_scan = 0;
  std::string ecb_output_text;
  std::string ecb_value_text;
  std::uint32_t ecb_address = 0;
  std::uint32_t ecb_int_value = 0;
  double ecb_float_value = 0;
};

// The evaluator: one per C layer, over the shell's machine, symbol tables and C target.
// Buffers and the node pool are made once; an evaluation allocates nothing else.
struct c_evaluator {
  static constexpr std::size_t node_pool_size = 101;
  static constexpr std::size_t operator_stack_size = 4096;
  static constexpr std::size_t operand_stack_size = 8192;

  c_evaluator(vsim::machine& machine, const vshell::symbol_tables& tables, const vsim::c_target& c);
  c_evaluator(const c_evaluator&) = delete;
  c_evaluator& operator=(const c_evaluator&) = delete;

  vsim::machine& m;
  const vshell::symbol_tables& symbols;
  const vsim::c_target& target;

  eval_control_block eval_control;
  // Unary '-', '~' and '!' at the root of an identifier store their result back into the
  // variable; redisplays clear this so that showing a value never changes the program.
  bool write_back = true;
  // The scanner's messages (a number like "12abc") are shown; a watch row's redisplay clears
  // this, as they were shown when the row was entered.
  bool scanner_reports_shown = true;
  // A C int is 32 bits wide ("Short" in type texts).
  bool ints_are_longs = false;

  // Parser.
  std::array<parse_node, node_pool_size> node_allocation_structure;
  std::size_t allocation_node_number = 0;
  std::uint32_t current_node_number = 0;
  parse_node* new_node_ptr = nullptr;
  parse_node* end_of_tree_ptr = nullptr;
  std::vector<std::uint8_t> operator_stack;  // top at the back
  std::vector<parse_node*> operand_stack;    // top at the back
  bool operator_flag = true;                 // an operand is expected
  bool eval_error = false;
  scanner scan;

  // Tree walk and operators.
  symbol_record result_symbol_structure;
  parse_node* current_node_ptr = nullptr;
};

// Evaluates eval_control.ecb_input under eval_control.ecb_request: 0 with the result fields
// and texts filled, or 1 after every message has been shown.
int eval(c_evaluator& e);
// The same with the text and request given.
int eval(c_evaluator& e, std::string_view input, std::uint32_t request_bits);
// Only the parse of eval: the tree hangs from end_of_tree_ptr, nothing is looked up or read.
// 0, or 1 when the parse failed.
int parse_expression(c_evaluator& e, std::string_view input, std::uint32_t request_bits);

}  // namespace vcdebug
