// Evaluation of a parse tree: the walk, identifier lookup by scope, and reading C variables with their texts.
#include "simulator/cdebug/expr_walk.h"

#include "simulator/cdebug/c_text.h"
#include "simulator/cdebug/expr_operators.h"
#include "simulator/cdebug/value_texts.h"
#include "simulator/shell/argument_evaluator.h"

namespace vcdebug {

namespace {

namespace storage = vshell::storage;
namespace type_flag = vshell::type_flag;

// A missing child counts as no operator, so the walk can test either link without a null check of
// its own.
bool is_operator(const parse_node* n) { return n != nullptr && n->node_kind != operand_kind; }

// Post-order, right subtree first; each operator node after both of its operand subtrees.
int process_subtree(c_evaluator& e, parse_node* node) {
  // Plain operands are not visited; the routine of the operator above them deals with them. The
  // first failure ends the walk, leaving the operators above it unevaluated.
  if (is_operator(node->node_right) && process_subtree(e, node->node_right) != 0) return 1;
  if (is_operator(node->node_left) && process_subtree(e, node->node_left) != 0) return 1;
  // Set only after both subtrees, because the recursive calls have pointed it at their own nodes.
  e.current_node_ptr = node;
  return run_operator_routine(e, *node);
}

bool is_local(const symbol_record& sym) { return (sym.sym_storage & storage::local) != 0; }

// The signedness rule of char, int and long values.
bool reads_unsigned(const symbol_record& sym) {
  // Pointers, and symbols with no storage bit in the low byte other than global, read as unsigned
  // too. For such a symbol a char byte of 0xFF is shown as 0xff, otherwise as -1.
  return (sym.sym_storage & storage::unsigned_value) != 0 || (sym.sym_type_flags & type_flag::pointer) != 0 ||
         (sym.sym_storage & ~storage::global & 0xFF) == 0;
}

}  // namespace

// Needs a finished parse. The tree is entered at the last node made, and the parent links lead
// from there to the root.
int parse_tree_processor(c_evaluator& e) {
  parse_node* root = e.end_of_tree_ptr;
  while (root->node_parent != nullptr) root = root->node_parent;
  if (!is_operator(root)) {
    // Two operands with no operator between them: nothing to walk.
    vsim::error(e.m, scan_error::syntax);
    e.eval_error = true;
    return 1;
  }
  return process_subtree(e, root);
}

// Searches locals, statics, file statics and globals in that order, skipping scopes not requested,
// and the first match wins. On success the symbol is also recorded in the node; on failure the
// result is null, eval_error is set and scope_code is left unchanged.
const symbol_record* lookup_symbol_identifier(c_evaluator& e, parse_node& node, std::uint32_t scopes,
                                              std::uint32_t& scope_code) {
  const std::string_view name = vshell::stored_name(node.node_name);
  const vshell::symbol_tables& t = e.symbols;
  const symbol_record* found = nullptr;
  if ((scopes & request::locals) && (found = vshell::find_local(t, name)) != nullptr) {
    scope_code = status::local;
  } else if ((scopes & request::statics) && (found = vshell::find_static(t, name)) != nullptr) {
    scope_code = status::static_local;
  } else if ((scopes & request::file_statics) && (found = vshell::find_file_static(t, name)) != nullptr) {
    scope_code = status::file_static;
  } else if ((scopes & request::globals) && (found = vshell::find_symbol(t, name)) != nullptr) {
    scope_code = status::global;
  }
  // This second search ignores the requested scopes. A local looked up with only globals allowed
  // gives message 333, which tells it apart from a name that no scope knows.
  if (found == nullptr) {
    // Say why: the first scope that knows the name, or none.
    if (vshell::find_local(t, name) != nullptr) {
      vsim::error(e.m, 333, name);
    } else if (vshell::find_static(t, name) != nullptr) {
      vsim::error(e.m, 334, name);
    } else if (vshell::find_file_static(t, name) != nullptr) {
      vsim::error(e.m, 335, name);
    } else if (vshell::find_symbol(t, name) != nullptr) {
      vsim::error(e.m, 336, name);
    } else {
      vshell::error5015(e.m, name);
    }
    e.eval_error = true;
    return nullptr;
  }
  node.node_symbol = found;
  node.node_ptr_levels = found->sym_ptr_levels;
  // The current counts start at 0 for every lookup, while the declared levels and dimensions come
  // from the symbol.
  node.node_cur_ptr_levels = 0;
  node.node_dims = found->sym_dims;
  node.node_cur_dims = 0;
  if (holds_rows(*found)) {
    // A pointer to rows is indexed as an array whose first dimension is left open, found
    // where the pointer leads; its elements keep their own pointer levels.
    node.node_ptr_levels = element_levels(*found);
    // The open first dimension adds one: a pointer to rows declared with one dimension is indexed
    // with two.
    node.node_dims = found->sym_dims + 1;
  }
  // A missing template only shows a message here; the symbol is still returned and eval_error is
  // not set.
  if ((found->sym_type_flags & type_flag::structure) && symbol_template(e, *found) == nullptr) {
    undefined_template_message(e, *found);
  }
  return found;
}

// Reads a variable's address, its value or both, as request_bits asks. Null output pointers are
// skipped, and the texts are written only when requested.
void get_variable_value(c_evaluator& e, const symbol_record& sym, const variable_outputs& out,
                        std::uint32_t request_bits) {
  vsim::machine& m = e.m;
  const bool local = is_local(sym);
  const bool one_byte = (sym.sym_attr1 & 0x01) != 0;
  const bool texts = (request_bits & request::texts) != 0;
  const int size = m.target.program_address_size;
  // Collects bits from both halves, so asking for address and value together reports a kind for
  // each.
  std::uint32_t kind = 0;
  auto put_int = [&](std::uint32_t v) {
    if (out.int_value) *out.int_value = v;
  };
  auto put_float = [&](double v) {
    if (out.float_value) *out.float_value = v;
  };
  auto put_value_text = [&](const std::string& text) {
    if (texts && out.value_text) *out.value_text = text;
  };

  if (request_bits & request::address) {
    // A global's sym_value is already its address, while a local's has to be turned into one
    // through the target.
    const std::uint32_t a = local ? vsim::get_local_address(m, e.target, sym.sym_value) : sym.sym_value;
    if (out.address) *out.address = a;
    if (texts && out.address_text) *out.address_text = address_text(a, one_byte, size);
    kind |= one_byte ? value_kind::byte_address : value_kind::address;
  }

  if (request_bits & request::value) {
    const std::uint32_t s = sym.sym_value;
    const bool characters = (request_bits & request::characters) != 0;
    // Pointer levels come before the type: a pointer to char is read as a pointer, not as a
    // character.
    if (sym.sym_ptr_levels > 0) {
      std::uint32_t v = local ? vsim::get_local_ptr(m, e.target, s) : vsim::get_global_ptr(m, s);
      if (one_byte) {
        // A one-byte pointer keeps just the low byte of what was read: 0x1234 becomes 0x34.
        v &= 0xFF;
        kind |= value_kind::byte_pointer;
      } else {
        kind |= value_kind::pointer;
      }
      put_int(v);
      put_value_text(address_text(v, one_byte, size));
    } else {
      const bool as_unsigned = reads_unsigned(sym);
      switch (sym.sym_type) {
        case type_code::char_: {
          const std::uint8_t b = local ? vsim::get_local_char(m, e.target, s) : vsim::get_global_char(m, s);
          // The number handed out is the raw byte, whatever the signedness. A signed char holding
          // 0xF6 gives 246 here, while its text is -10.
          put_int(b);
          const char shown = convert_byte_to_ascii(b);
          if (as_unsigned) {
            kind |= value_kind::unsigned_char;
            put_value_text(characters ? c_format("0x%02x - '%c'", static_cast<unsigned>(b), shown)
                                      : c_format("0x%02x", static_cast<unsigned>(b)));
          } else {
            kind |= value_kind::signed_char;
            const int v = static_cast<std::int8_t>(b);
            put_value_text(characters ? c_format("%d - '%c'", v, shown) : c_format("%d", v));
          }
          break;
        }
        case type_code::int_: {
          // Ints are 16 bits wide here. As with char, the raw bits go out unsigned, so 0xFFFE is
          // handed out as 65534 even for a signed variable.
          const std::uint16_t w = local ? vsim::get_local_int(m, e.target, s) : vsim::get_global_int(m, s);
          put_int(w);
          if (as_unsigned) {
            kind |= value_kind::unsigned_int;
            put_value_text(c_format("0x%04lx", static_cast<unsigned long>(w)));
          } else {
            kind |= value_kind::signed_int;
            put_value_text(c_format("%ld", signed16(w)));
          }
          break;
        }
        case type_code::long_: {
          const std::uint32_t l = local ? vsim::get_local_long(m, e.target, s) : vsim::get_global_long(m, s);
          put_int(l);
          if (as_unsigned) {
            kind |= value_kind::unsigned_long;
            put_value_text(c_format("0x%08lx", static_cast<unsigned long>(l)));
          } else {
            kind |= value_kind::signed_long;
            put_value_text(c_format("%ld", signed32(l)));
          }
          break;
        }
        case type_code::float_: {
          const double f = local ? vsim::get_local_float(m, e.target, s) : vsim::get_global_float(m, s);
          // Float and double results go to float_value alone; int_value keeps whatever it held
          // before.
          put_float(f);
          kind |= value_kind::float_value;
          put_value_text(c_format("%.8g", f));
          break;
        }
        case type_code::double_: {
          const double d = local ? vsim::get_local_double(m, e.target, s) : vsim::get_global_double(m, s);
          put_float(d);
          kind |= value_kind::double_value;
          put_value_text(c_format("%.18g", d));
          break;
        }
        case type_code::none: {
          // A structure pointer described without pointer levels: the pointer it holds.
          const std::uint8_t both = type_flag::structure | type_flag::pointer;
          // Without both flags there is nothing to read: no value is stored and no value kind is
          // added.
          if ((sym.sym_type_flags & both) != both) break;
          std::uint32_t v = 0;
          std::string text;
          if (one_byte) {
            v = local ? vsim::get_local_char(m, e.target, s) : vsim::get_global_char(m, s);
            kind |= value_kind::byte_address;
            text = c_format("0x%02x", static_cast<unsigned>(v));
          } else if (size == 4) {
            v = local ? vsim::get_local_int(m, e.target, s) : vsim::get_global_int(m, s);
            kind |= value_kind::address;
            text = c_format("0x%04lx", static_cast<unsigned long>(v));
          } else {
            v = local ? vsim::get_local_long(m, e.target, s) : vsim::get_global_long(m, s);
            kind |= value_kind::address;
            text = c_format("%lx", static_cast<unsigned long>(v));
          }
          put_int(v);
          if (texts) {
            if (out.value_text) *out.value_text = text;
            // Replaces any address text written above, so both texts now show the pointer that was
            // read.
            if (out.address_text) *out.address_text = text;
          }
          break;
        }
        default: break;
      }
    }
  }
  // Written on every call, and 0 when nothing requested could be read.
  if (out.kind) *out.kind = kind;
}

// Turns an element index into a byte offset in place. The index is unsigned and wraps, so -1 held
// as 0xFFFFFFFF times 4 gives 0xFFFFFFFC, which is -4. Returns 1 on failure.
int scale_index(c_evaluator& e, const parse_node& left, std::uint32_t& index, int base_type, int remaining_levels) {
  const symbol_record* sym = left.node_symbol;
  // An operand with no symbol, such as a constant, has no element size to scale by.
  if (sym == nullptr) {
    vsim::error(e.m, scan_error::syntax);
    e.eval_error = true;
    return 1;
  }
  const bool pointer = element_levels(*sym) > 0;
  // While pointer levels remain, the elements are pointers: two bytes each, or unscaled where
  // plain_pointer_kind holds.
  if (pointer && remaining_levels > 0) {
    if (!plain_pointer_kind(*sym)) index *= 2;
  } else if (pointer && left.node_cur_dims == 0 && left.node_cur_ptr_levels > 0) {
    index *= 2;  // the elements of an array of pointers are pointers
  } else if (sym->sym_type_flags & type_flag::structure) {
    std::uint32_t size = 0;
    if (!structure_step(e, *sym, size)) return 1;
    // Elements are whole structures: index 3 with a size of 10 becomes 30.
    index *= size;
  } else {
    // Index 3 becomes 6 for int, 12 for long or float and 24 for double. Types not listed, char
    // among them, keep the index as it is.
    switch (base_type) {
      case type_code::int_: index *= 2; break;
      case type_code::long_:
      case type_code::float_: index *= 4; break;
      case type_code::double_: index *= 8; break;
      default: break;
    }
  }
  return 0;
}

// The record is reused between results, and constant_as_address only adds its one-byte bit with
// |=. Without this reset, that bit from an earlier char constant would still be set for a long
// one.
void clear_result_symbol_structure(c_evaluator& e) {
  symbol_record& r = e.result_symbol_structure;
  r.sym_name.clear();
  r.sym_value = 0;
  r.sym_storage = 0;
  r.sym_attr1 = 0;
  r.sym_type_flags = 0;
  r.sym_attr3_11 = {};
  r.sym_type = 0;
  r.sym_ptr_levels = 0;
  r.sym_dims = 0;
  r.sym_dim_list.reset();
  r.sym_tag.reset();
  r.bit_field = {};
  r.sym_template = nullptr;
}

// Copies the description but not the place: sym_value, sym_ptr_levels, sym_dims and bit_field keep
// the destination's values, as do all but the first sym_attr3_11 entry. A null source changes
// nothing.
void copy_flags(symbol_record& destination, const symbol_record* source) {
  if (source == nullptr) return;
  destination.sym_name = source->sym_name.substr(0, 33);
  destination.sym_storage = source->sym_storage;
  destination.sym_attr1 = source->sym_attr1;
  destination.sym_type_flags = source->sym_type_flags;
  destination.sym_attr3_11[0] = source->sym_attr3_11[0];
  destination.sym_type = source->sym_type;
  destination.sym_dim_list = source->sym_dim_list;
  destination.sym_template = source->sym_template;
  destination.sym_tag = source->sym_tag;
}

// Looks the template up by tag on first use and keeps it in the symbol, although the symbol is
// passed as const. The result is null without a tag or a match, and a failed search is made again
// on the next call.
const vshell::structure_template* symbol_template(const c_evaluator& e, const symbol_record& sym) {
  if (sym.sym_template == nullptr && sym.sym_tag) {
    sym.sym_template = vshell::find_structure_template(e.symbols, *sym.sym_tag);
  }
  return sym.sym_template;
}

// For failures with a numbered message: reports it and sets eval_error, leaving the caller to
// return its own failure code.
void fail_with(c_evaluator& e, int number) {
  vsim::error(e.m, number);
  e.eval_error = true;
}
void fail_with(c_evaluator& e, int number, std::string_view name) {
  vsim::error(e.m, number, name);
  e.eval_error = true;
}

// Shows the text until a key is pressed, then removes it. It does not set eval_error, so a caller
// that means to fail has to do that itself.
void show_message(c_evaluator& e, std::string_view text) {
  vsim::display_message(e.m, text);
  vsim::press_any_key_to_continue(e.m);
  vsim::remove_message(e.m);
}

void undefined_template_message(c_evaluator& e, const symbol_record& sym) {
  show_message(e, "Undefined Structure Template ->'" + sym.sym_tag.value_or("") + "'");
}

}  // namespace vcdebug
