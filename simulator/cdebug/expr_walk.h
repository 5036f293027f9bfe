// Evaluation of a parse tree: the walk, identifier lookup by scope, and reading C variables with their texts.
#pragma once

#include <cstdint>
#include <string>

#include "simulator/cdebug/expr_evaluator.h"

namespace vcdebug {

// Processes every operator node of the tree that hangs from end_of_tree_ptr, each after its
// operands, the right subtree before the left: 0, or 1 at the first routine that failed.
int parse_tree_processor(c_evaluator& e);

// Finds the identifier node's name (its first 32 characters) in the scopes whose bits are
// given (locals, static locals, file statics, globals, in that order) and stores the scope
// code. A miss shows why and sets eval_error; a hit fills node_symbol and the level counts.
const symbol_record* lookup_symbol_identifier(c_evaluator& e, parse_node& node, std::uint32_t scopes,
                                              std::uint32_t& scope_code);

// Where get_variable_value puts what it delivers; a null place is not written.
struct variable_outputs {
  std::uint32_t* int_value = nullptr;
  double* float_value = nullptr;
  std::uint32_t* address = nullptr;
  std::string* value_text = nullptr;
  std::string* address_text = nullptr;
  std::uint32_t* kind = nullptr;
};

// Reads the variable as the request bits ask (request::address, value, texts, characters).
// The kind is set to 0 and gets the value_kind bits of what was delivered.
void get_variable_value(c_evaluator& e, const symbol_record& sym, const variable_outputs& out,
                        std::uint32_t request_bits);

// Scales an index by what the left operand's symbol holds: 0, or 1 after "Syntax Error" when
// the operand has no symbol (or its structure has no template).
int scale_index(c_evaluator& e, const parse_node& left, std::uint32_t& index, int base_type, int remaining_levels);
// A pointer to rows (`char (*p)[4]`, a parameter `char r[][4]`): its dimensions are the row's.
inline bool holds_rows(const symbol_record& sym) {
  return (sym.sym_type_flags & vshell::type_flag::rows) != 0 && sym.sym_ptr_levels > 0;
}
// The pointer levels of what a symbol's last index reaches: a pointer to rows counts its own
// level with those of the rows' elements (1 in `char *(*p)[4]`, whose elements are pointers).
inline int element_levels(const symbol_record& sym) { return holds_rows(sym) ? sym.sym_ptr_levels - 1 : sym.sym_ptr_levels; }

void clear_result_symbol_structure(c_evaluator& e);
// Copies a symbol's description: name, storage, attribute 1, type flags, pointer kind, base
// type, dimension list, template and tag. Nothing when the source is null.
void copy_flags(symbol_record& destination, const symbol_record* source);

// The template of a structure symbol, resolved from its tag and cached; null when unknown.
const vshell::structure_template* symbol_template(const c_evaluator& e, const symbol_record& sym);
// Raises the numbered error (with the name, where given) and marks the evaluation failed.
void fail_with(c_evaluator& e, int number);
void fail_with(c_evaluator& e, int number, std::string_view name);
// Shows a message in the box and waits for its key.
void show_message(c_evaluator& e, std::string_view text);
// "Undefined Structure Template ->'%s'" with the symbol's tag.
void undefined_template_message(c_evaluator& e, const symbol_record& sym);

}  // namespace vcdebug
