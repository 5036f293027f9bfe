// The small records of the dispatcher: text copies, declarations, code labels, the if-else
// label protocol, the floating-point and end records and the bit-field parameters.
#include "codegen/handlers.h"
#include "codegen/messages.h"
#include "codegen/output.h"
#include "pass_support/compiler_state.h"

namespace codegen {

namespace {

std::string_view text_of(const Rec& r) { return r.texts.empty() ? std::string_view() : std::string_view(r.texts[0]); }

void declaration(Generator& g, std::string_view start, std::string_view name) {
  put(g, start);
  put(g, name);
  put(g, '\n');
}

// A field_start / field_size text: at most 19 characters, read as "%ld".
bool field_value(Generator& g, const Rec& r, long& value) {
  if (text_of(r).size() > field_text_limit) {
    say(msg::field_text_too_long);
    g.input_error = true;
    return false;
  }
  value = decimal_value(text_of(r));
  return true;
}

}  // namespace

void handle_ignored(Generator&, const Rec&) {}

void handle_ptr_equals(Generator&, const Rec&) { say(msg::ptr_routine_missing); }

void handle_pass_through(Generator& g, const Rec& r) { put(g, text_of(r)); }

// A public object with a bank table entry makes the entry public too (written with the entry
// when the entry comes later).
void handle_global(Generator& g, const Rec& r) {
  const std::string_view name = text_of(r);
  declaration(g, "\t\t.global\t", name);
  if (std::find(g.bank_entry_labels.begin(), g.bank_entry_labels.end(), name) != g.bank_entry_labels.end()) {
    put(g, "\t\t.global\t");
    put(g, pass_support::state().symbol_prefix_char);
    if (!name.empty()) put(g, name.substr(1));
    put(g, '\n');
  }
  g.public_names.emplace_back(name);
}

void handle_external(Generator& g, const Rec& r) { declaration(g, "\t\t.extern\t", text_of(r)); }

void handle_internal_external_data(Generator& g, const Rec& r) {
  declaration(g, "\t\t.extern\tpage0\t", text_of(r));
}

void handle_external_alias(Generator& g, const Rec& r) {
  const std::string_view name = text_of(r);
  put(g, "\t\t.extern\t");
  put(g, name);
  const auto& state = pass_support::state();
  if (state.banked_flag) {
    put(g, ", ");
    put(g, state.symbol_prefix_char);
    if (!name.empty()) put(g, name.substr(1));
  }
  put(g, '\n');
}

void handle_label(Generator& g, const Rec& r) {
  ensure_program(g);
  emit_label_line(g, text_of(r));
}

void handle_if_else_is_not_next(Generator& g, const Rec& r) {
  g.label_text = r.if_group.label;
  for (const std::string& text : r.if_group.pass_texts) put(g, text);
  if (!r.if_group.else_is_next) emit_label_line(g, g.label_text);
}

void handle_has_floating_pt_operation(Generator& g, const Rec&) {
  auto& state = pass_support::state();
  state.floating_pt_flag = 1;
  pass_support::init_globals();
  // -k survives the new initialisation.
  if (g.opt.invert_const_strings) state.const_strings_flag = state.const_strings_flag ? 0 : 1;
}

void handle_end_of_file(Generator& g, const Rec&) { g.end_of_input = true; }

void handle_unimplemented_second(Generator&, const Rec& r) { say_word(msg::unimplemented_second, r.word()); }

void handle_field_start(Generator& g, const Rec& r) {
  long value = 0;
  if (field_value(g, r, value)) g.field_start_value = value;
}

void handle_field_size(Generator& g, const Rec& r) {
  long value = 0;
  if (field_value(g, r, value)) g.field_size_value = value;
}

void handle_debug_line(Generator& g, const Rec& r) {
  ensure_program(g);
  put(g, text_of(r));
}

}  // namespace codegen
