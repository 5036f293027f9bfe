// The function body's first and last brace, and block ends.
#include "parser/statements/function_frame.h"

#include <algorithm>
#include <string>
#include <vector>

#include "parser/declarations/symbol_info.h"
#include "parser/declarations/unlisted_calls.h"
#include "parser/expressions/operands.h"
#include "parser/frame/parser.h"
#include "parser/statements/debug_lines.h"
#include "parser/statements/goto_labels.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace {

namespace ps = pass_support;
using formats::CodeSet;

constexpr std::uint8_t function_entry = 0x48;
constexpr std::uint8_t function_exit = 0x49;
constexpr std::uint8_t funct_exit_label = 0xBC;
constexpr std::uint8_t function_epilogue = 0xAB;  // second set
constexpr std::size_t temp_map_size = 63;

std::string numbered(const char* family, int n) { return family + std::to_string(n); }

// Record type nibble of a return value's type class (a banked pointer: 10).
std::uint8_t type_code_of_class(std::uint8_t cls) {
  // Classes outside the list give 0, and function_end writes that as the type operand of the exit
  // record like the others.
  switch (cls) {
    case ps::class_char: return 1;
    case ps::class_int: return 2;
    case ps::class_long: return 3;
    case ps::class_float: return 4;
    case ps::class_double: return 5;
    case ps::class_banked_address: return 10;
    default: return 0;
  }
}

// Size and register class of a parameter (class: 1 byte 1, 2 bytes 2, 4 bytes 3; 4 float,
// 5 double). A parameter without a type counts as an int.
struct param_shape {
  std::uint32_t size;
  int cls;
};

// Sizes other than 1, 2 and 4 give class 0. No row from 1 up in register_cell_table has that type,
// so such a parameter goes to the stack.
int class_of_size(std::uint32_t size) { return size == 1 ? 1 : size == 2 ? 2 : size == 4 ? 3 : 0; }

param_shape shape_of(const symbol_entry& e) {
  const auto& st = ps::state();
  // Indirection is tested before the value type because a pointer's size doesn't depend on what it
  // points to: a pointer to char must not be given a char's shape.
  if (e.sy_indirection != 0) {
    // Three bytes has no class of its own in class_of_size, so a banked pointer is put explicitly
    // into the 4-byte class. It keeps its size of 3 for the offsets.
    if ((e.sy_place_flags & place_flag::banked) != 0) return {3, 3};
    // A near pointer needs internal placement and no const; a const one falls through to the far
    // pointer size.
    if ((e.sy_place_flags & place_flag::internal) != 0 && (e.sy_qual_flags & qual_flag::is_const) == 0) {
      const std::uint32_t s = st.local_type_sizes[ps::row_near_ptr];
      return {s, class_of_size(s)};
    }
    const std::uint32_t s = st.local_type_sizes[ps::row_far_ptr];
    return {s, class_of_size(s)};
  }
  switch (e.sy_value_type) {
    case ps::class_char: {
      const std::uint32_t s = st.local_type_sizes[ps::row_char];
      return {s, class_of_size(s)};
    }
    case ps::class_long:
      return {4, 3};
    case ps::class_float: {
      const std::uint32_t s = st.local_type_sizes[ps::row_float];
      return {s, s == 8 ? 5 : 4};
    }
    case ps::class_double:
      return {8, 5};
    default: {
      const std::uint32_t s = st.local_type_sizes[ps::row_int];
      return {s, class_of_size(s)};
    }
  }
}

// The shape in which a parameter's argument arrives: a promoted char parameter of an old-style
// definition comes as an int (its char is the int's low byte).
param_shape argument_shape(const symbol_entry& e) {
  // The indirection and function_pointer tests keep out entries whose char is only the pointed-to
  // or returned type. With a 2-byte int, a promoted char yields {2, 2}: it matches cell row 2
  // instead of row 1 and takes two bytes of argument space.
  if (e.sy_promoted && e.sy_indirection == 0 && e.sy_value_type == ps::class_char &&
      (e.sy_kind & kind::function_pointer) == 0) {
    const std::uint32_t s = ps::state().local_type_sizes[ps::row_int];
    return {s, class_of_size(s)};
  }
  return shape_of(e);
}

// The parameters of the current function, in order.
std::vector<symbol_entry*> parameters_of(const Parser& p) {
  std::vector<symbol_entry*> list;
  const symbol_entry* f = p.fn.current_function;
  if (f == nullptr) return list;
  // Parameters are chained through sy_next_param, starting at the function's own entry. The walk
  // stops after 256, and entries beyond that are given no offset here.
  for (symbol_entry* e = f->sy_next_param; e != nullptr && list.size() < 256; e = e->sy_next_param) list.push_back(e);
  return list;
}

// An offset into the parameter entry and the entry its name finds.
void place_parameter(Parser& p, symbol_entry& e, std::int32_t offset) {
  e.sy_offset = offset;
  std::string name(e.name());
  // The entry in the parameter chain and the one found by name can be different objects. Both need
  // the offset, since expressions in the body reach the parameter by its name.
  if (lookup_symbol(p.sym, p.diag, name)) {
    p.sym.found_symbol->sy_offset = offset;
  } else {
    report(p.diag, msg::undefined_symbol, {std::string(e.name())});
  }
  if (p.opt.debug_lines_flag) {
    // (A structure a typedef named without a tag is described as one without a tag.)
    const symbol_entry* tag = e.sy_struct_tag;
    emit_symbol_info(p, e, tag == nullptr ? e.name() : tag->sy_typedef_tag ? std::string_view("_") : tag->name());
  }
}

// The locals of the block just closed, newest first: a warning for each one never referenced
// (while no error is counted), then retired.
void retire_block_locals(Parser& p) {
  DeclState& d = p.decl;
  // The count is clamped to between 0 and the length of local_list, so the pops below can't run
  // past the start of the list.
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(d.block_local_count, 0)), d.local_list.size());
  for (std::size_t i = 0; i < n; ++i) {
    symbol_entry* e = d.local_list.back();
    d.local_list.pop_back();
    if (e == nullptr || e->retired()) continue;
    if (error_count() == 0 && (e->sy_qual_flags & qual_flag::referenced) == 0) {
      report(p.diag, msg::never_used, {std::string(e->name()), p.fn.current_function_name});
    }
    retire_symbol(p.sym, *e);
  }
  d.block_local_count = 0;
  // Compares with the depth of the block being closed, so block_end must call this before it
  // lowers block_depth. Externs of enclosing blocks have a smaller level and stay visible.
  while (!d.block_externs.empty() && d.block_externs.back()->sy_scope_level >= p.sym.block_depth) {
    hide_symbol(p.sym, *d.block_externs.back());
    d.block_externs.pop_back();
  }
}

void function_end(Parser& p) {
  PassIO& io = p.io;
  FunctionState& fn = p.fn;
  debug_f_end(p);
  p.stmt.in_function_flag = false;
  // block_end has already retired the locals of the outermost block and restored the count that
  // function_body_start saved. This second call therefore retires the parameters.
  retire_block_locals(p);
  // Goto labels.
  for (const std::string& name : p.flow.function_labels.forward_goto_table) {
    if (defined_goto_label(p.flow.function_labels, name) == nullptr) report(p.diag, msg::undefined_symbol, {name});
  }
  // Labels are retired only after the goto check, because defined_goto_label skips retired entries
  // and would report each forward goto as undefined.
  for (symbol_entry* e : p.flow.function_labels.function_label_list) retire_symbol(p.sym, *e);
  p.flow.function_labels.clear();
  const int n = p.stmt.function_number;
  emit_record(io, CodeSet::primary, funct_exit_label);
  emit_text(io, numbered("?BOF", n));
  const std::uint8_t type = type_code_of_class(fn.ret_value_class);
  if (fn.returns_void) {
    // A void function ends with an epilogue record from the second set, any other with
    // function_exit from the primary set. The missing-return check applies to the latter only.
    emit_record(io, CodeSet::second, function_epilogue, type);
  } else {
    if (p.opt.missing_return_check_flag && !fn.last_was_return) report(p.diag, msg::missing_return_value);
    emit_record(io, CodeSet::primary, function_exit, type);
  }
  emit_text(io, numbered("?LSC", n));
  emit_text(io, numbered("?TSC", n));
  // The frame sizes.
  io.source_text_end = p.cursor();
  flush_output(io, p.diag);
  // The frame sizes are known only now, so they are patched into the position remembered for this
  // function. Nothing is patched once an error is counted or the output has failed.
  if (fn.rv_list_patch_pos && error_count() == 0 && !io.system_error_flag && io.writer != nullptr) {
    formats::RvList rv;
    rv.rows.assign(formats::register_variable_rows, 0);
    // Only stack parameters count here; bytes passed in register cells are not part of arg_offset.
    rv.argument_size = static_cast<std::uint32_t>(p.decl.arg_offset);
    rv.temporaries_size = static_cast<std::uint32_t>(temporaries_size(p));  // leading used bytes of the map
    // Locals are allocated at falling offsets, so the size is the negated value: a frame_offset of
    // -12 gives 12.
    rv.locals_size = static_cast<std::uint32_t>(-p.decl.frame_offset);
    if (!io.writer->patch_rv_list(*fn.rv_list_patch_pos, rv)) io.system_error_flag = true;
  }
  static_assert(temp_map_size == 63);
  // Both positions are dropped so that the next function can't patch its sizes into this one's
  // records.
  fn.rv_list_patch_pos.reset();
  fn.reg_arg_patch_pos.reset();
  // Raised only after the exit records, since the ?TSC, ?LSC and ?BOF names of one function must
  // all carry the same number.
  p.stmt.function_number = n + 1;
  p.stmt.statement_context = context::function_level;
}

}  // namespace

// Row 0 is a placeholder, which lets 0 end an overlap list and fill unused cells. Rows 2 to 5
// overlap row 1, so an int parameter, though itself passed on the stack, blocks the cell for a
// char after it.
const std::array<register_cell, register_cell_count + 1> register_cell_table{{
    {"", 0, false, {}},
    {"a", 1, true, {}},
    {"a", 2, false, {1}},
    {"a", 3, false, {1}},
    {"a", 4, false, {1}},
    {"a", 5, false, {1}},
}};

// Places parameters in two passes: the first picks register cells, the second lays out the rest on
// the stack. They can't be merged, because stack offsets start after the total of the register
// bytes.
void function_body_start(Parser& p) {
  PassIO& io = p.io;
  DeclState& d = p.decl;
  const char*& c = p.cursor();
  // Each parameter counts once among the function's locals (old-style parameters are entered
  // by the header and again by their declarations).
  std::vector<symbol_entry*> unique;
  for (symbol_entry* e : d.local_list) {
    if (std::find(unique.begin(), unique.end(), e) == unique.end()) unique.push_back(e);
  }
  d.local_list = unique;
  d.block_local_count = static_cast<int>(unique.size());
  if (*c != '{') {
    report(p.diag, msg::missing_left_brace);
  } else {
    // The parameter count is saved beneath the body's own count, which starts at 0. The closing
    // brace pops it again, so parameters outlive the body's locals.
    p.flow.block_stack.push_back(d.block_local_count);
    d.block_local_count = 0;
    ++c;
    ++p.sym.block_depth;
  }
  p.sym.param_decl_flag = false;
  const int n = p.stmt.function_number;
  emit_record(io, CodeSet::primary, function_entry);
  emit_text(io, numbered("?TSC", n));
  emit_text(io, numbered("?LSC", n));
  p.flow.switches.clear();
  p.stmt.switch_operand_done = false;
  clear_temps(p);
  std::array<bool, register_cell_count + 1> in_use{};
  const auto mark = [&in_use](std::size_t row) {
    in_use[row] = true;
    for (int o : register_cell_table[row].rc_overlaps) {
      if (o == 0) break;
      in_use[static_cast<std::size_t>(o)] = true;
    }
  };
  // An old-style list has its types now.
  if (p.fn.current_function != nullptr) check_unlisted_calls(p, *p.fn.current_function);
  // Register cells.
  const std::vector<symbol_entry*> params = parameters_of(p);
  std::vector<std::uint8_t> cells;
  std::int32_t register_arg_offset = 0;
  for (symbol_entry* e : params) {
    const bool typed = e->sy_value_type != 0 || (e->sy_kind & kind::function_pointer) != 0 || e->sy_indirection != 0;
    if (!typed) report(p.diag, msg::argument_type_not_specified, {std::string(e->name())});
    // Cleared before any of the continue statements below, since the second pass uses this flag
    // alone to tell which parameters already have a place.
    e->sy_place_flags &= static_cast<std::uint8_t>(~place_flag::register_argument);
    if (e->sy_value_type == value_type::ellipsis) continue;
    const param_shape s = argument_shape(*e);
    if (p.opt.no_register_args_flag) continue;
    for (std::size_t row = 1; row <= register_cell_count; ++row) {
      const register_cell& rc = register_cell_table[row];
      if (rc.rc_type != s.cls) continue;
      // An occupied cell still marks its overlaps, then the search goes on to another row of the
      // same type. If none is left, the parameter keeps no flag and goes to the stack.
      if (in_use[row]) {
        mark(row);
        continue;
      }
      // The cell is claimed even when it carries no argument. For (int x, char y), x takes row 2
      // and so marks row 1, and y finds no free cell: both go to the stack. For (char y, int x), y
      // gets row 1.
      mark(row);
      if (rc.rc_carries_argument) {
        if (cells.size() < register_cell_count) cells.push_back(static_cast<std::uint8_t>(row));
        e->sy_place_flags |= place_flag::register_argument;
        place_parameter(p, *e, register_arg_offset);
        register_arg_offset += static_cast<std::int32_t>(s.size);
      }
      break;
    }
  }
  // The payload has a fixed length of five, padded with 0: one char in row 1 gives 1, 0, 0, 0, 0.
  cells.resize(register_cell_count, 0);
  io.source_text_end = c;
  flush_output(io, p.diag);
  if (p.fn.reg_arg_patch_pos && error_count() == 0 && !io.system_error_flag && io.writer != nullptr) {
    if (!io.writer->patch_reg_funct_arg_list(*p.fn.reg_arg_patch_pos, cells)) io.system_error_flag = true;
  }
  // The stack parameters.
  const bool banked = p.fn.current_function != nullptr &&
                      (p.fn.current_function->sy_place_flags & place_flag::banked) != 0;
  std::int32_t arg_offset = 0;
  for (symbol_entry* e : params) {
    if ((e->sy_place_flags & place_flag::register_argument) != 0 || e->sy_value_type == value_type::ellipsis) continue;
    // With a 2-byte int, (char a, int b, char c) puts a in the register at offset 0, then b at 1
    // and c at 3, each plus frame_offset_bias unless the function is banked.
    std::int32_t offset = arg_offset + register_arg_offset;
    if (!banked) offset += ps::state().frame_offset_bias;
    place_parameter(p, *e, offset);
    // Uses the arriving shape, not the declared one, so that a promoted char leaves room for the
    // whole int and later offsets stay right.
    arg_offset += static_cast<std::int32_t>(argument_shape(*e).size);
  }
  d.arg_offset = arg_offset;
}

void block_end(Parser& p) {
  DeclState& d = p.decl;
  SymbolTable& t = p.sym;
  retire_block_locals(p);
  if (!p.flow.block_stack.empty()) {
    // Brings back the enclosing block's count, so its locals are still retired when its own brace
    // closes.
    d.block_local_count = p.flow.block_stack.back();
    p.flow.block_stack.pop_back();
  } else {
    d.block_local_count = 0;
  }
  --t.block_depth;
  if (t.block_depth < 0) {
    report(p.diag, msg::unbalanced_braces);
    t.block_depth = 0;
  }
  if (t.block_depth == 0) function_end(p);
  // The brace is stepped over last, so function_end runs with the cursor still on it.
  if (*p.cursor() == '}') ++p.cursor();
}

}  // namespace vccpa
