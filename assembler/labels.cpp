// Label definition: the record prepared from the current position, inserted in pass 1 and
// checked against its pass-1 self in the later passes.
#include "assembler/labels.h"

#include "assembler/context.h"

namespace vasm {

namespace {

// The operation word without a leading '.'.
std::string_view operation_word(const Assembler& a) {
  // Directives may be written with or without a dot, so ".SET" and "SET" compare alike in
  // define_label. Only one dot is dropped.
  std::string_view op = a.line.operation;
  if (!op.empty() && op.front() == '.') op.remove_prefix(1);
  return op;
}

// Digits are refused, and so is '\0', which define_label passes in place of an empty key.
bool legal_first_character(char c) {
  return c == '$' || c == '&' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The backspace leaves the cursor on the wheel character, so the next call overwrites it.
void spin(Assembler& a) {
  static constexpr char wheel[] = {'-', '\\', '|', '/'};
  std::string s;
  s.push_back(wheel[a.line.spinner++ % 4]);
  s.push_back('\b');
  console_write(a, s);
}

// Each call uses up a symbol number, even when define_label then drops the entry, as it does for
// "$" and ENDS.
SymbolEntry prepare(Assembler& a, std::string_view key) {
  SymbolEntry e;
  e.rec.set_name(key);
  e.rec.value = a.line.logical_counter.b;
  e.rec.segment = a.line.logical_segment;
  e.rec.section = static_cast<std::uint16_t>(a.sect.current_section);
  if (a.sect.current_section < a.sect.table.size() && a.sect.table[a.sect.current_section].page0) {
    e.rec.place() |= objfmt::place::page0;
  }
  // Under FILETYPE C a label takes the C line of the last debug marker.
  const std::uint32_t line = a.obj.source_file_type == 1 ? a.dbg.c_line_number
                             : a.src.stack.empty()       ? 0
                                                         : a.src.top().line_counter;
  e.rec.line = static_cast<std::uint16_t>(line & 0xFFFF);
  e.line_number = line;
  e.rec.symbol_number = a.line.symbol_number++;
  e.rec.file_index = static_cast<std::uint16_t>(a.src.current_file_index);
  e.rec.origin() |= objfmt::origin::label;
  e.listing_line = a.line.listing_line_count;
  e.lines_read = a.line.lines_read;
  if (a.line.listing_line_count != 0) e.line_offset = static_cast<std::uint32_t>(a.src.line_offset);
  if (!a.sect.absolute_mode) e.rec.kind() |= objfmt::kind::relocatable;
  return e;
}

// SET, VAR, DEFL and SECTION define their label themselves; this finds or makes the record.
void define_self_defining(Assembler& a, std::string_view key, const SymbolEntry& prepared) {
  if (is_local_name(a.sym, key)) {
    raise(a, Msg::illegal_local_label);
    a.line.current_label = a.sym.dollar;
    return;
  }
  if (lookup_symbol(a, key, LookupUse::definition) == 1) {
    SymbolEntry* s = a.sym.found_symbol;
    a.line.current_label = s;
    // In pass 1 an existing record is accepted whatever its kind; the kind is checked from the
    // next pass on.
    if (a.pass.pass_count <= 1) return;
    const std::uint8_t k = s->kind();
    if (!(k & (objfmt::kind::set | objfmt::kind::section_name))) {
      raise(a, Msg::label_not_var);
      return;
    }
    // The extra pass and the final pass have separate bits, so the external-and-section test below
    // runs once per symbol in each, not at every redefinition.
    const std::uint8_t bit =
        a.pass.in_extra_pass ? objfmt::state::defined_extra_pass : objfmt::state::defined_final_pass;
    if (!(s->rec.state() & bit)) {
      s->rec.state() |= bit;
      if ((k & objfmt::kind::section_name) && (k & objfmt::kind::external)) {
        raise(a, Msg::label_external_and_section);
      }
    }
    return;
  }
  if (a.pass.pass_count <= 1) {
    a.line.current_label = insert_symbol(a, prepared);
  } else {
    raise(a, Msg::label_not_defined_on_pass_1);
    a.line.current_label = a.sym.dollar;
  }
}

}  // namespace

void define_label(Assembler& a, std::string_view name) {
  if (a.sw.progress_flag) spin(a);
  // Every early return below leaves "$" as the current label, so the pointer never keeps the
  // previous line's symbol.
  a.line.current_label = a.sym.dollar;
  if (a.pass.cond_off) return;
  const std::string_view op = operation_word(a);
  if (op == "MACRO") return;  // the name belongs to the MACRO directive

  const NameKey name_key = symbol_name_key(a.sym, name);
  const std::string_view key = name_key.view();
  SymbolEntry prepared = prepare(a, key);
  if (key == "$") return;

  if (op == "VAR" || op == "DEFL" || op == "SET" || op == "SECTION") {
    define_self_defining(a, key, prepared);
    return;
  }
  if (op == "ENDS") return;

  const bool local = is_local_name(a.sym, key);
  if (!local && !legal_first_character(key.empty() ? '\0' : key.front())) {
    raise(a, Msg::illegal_label_1st_character);
    return;
  }

  if (a.pass.pass_count <= 1) {
    if (local) {
      a.line.current_label = insert_local(a, prepared);
      a.line.current_label->rec.state() |= objfmt::state::source_position;
      return;
    }
    // The scope call comes before the insertion here and before the lookup in later passes, so
    // both see names in the same order.
    normal_label_scope(a);
    if (a.sym.globals_on) {
      prepared.rec.kind() |= objfmt::kind::is_public;
      a.sym.label_public_count += 1;
    }
    prepared.rec.state() |= objfmt::state::source_position;
    a.line.current_label = insert_symbol(a, prepared);
    return;
  }

  if (local) {
    local_label_seen(a);
  } else {
    normal_label_scope(a);
  }
  if (lookup_symbol(a, key, LookupUse::definition) == 0) {
    raise(a, Msg::label_not_defined_on_pass_1);
    return;
  }
  SymbolEntry* s = a.sym.found_symbol;
  a.line.current_label = s;
  const bool value_differs =
      s->rec.value != prepared.rec.value || s->rec.segment != prepared.rec.segment;
  // The extra pass takes over a moved address silently and returns before the duplicate check.
  if (a.pass.in_extra_pass) {
    if (value_differs) {
      s->rec.value = prepared.rec.value;
      s->rec.segment = prepared.rec.segment;
    }
    return;
  }
  // lines_read also counts macro lines, so it tells apart definitions that share a source line
  // number. A name recorded at count 10 and met again at count 20 is a duplicate.
  if (s->lines_read != prepared.lines_read) {
    raise(a, Msg::multiple_defined_symbol);
    return;
  }
  constexpr std::uint8_t not_checked = objfmt::kind::equ | objfmt::kind::set |
                                       objfmt::kind::external | objfmt::kind::section_name;
  // The line loop adds to error_count after each faulty line, so once an error is counted, the
  // labels it may have shifted are not reported one by one.
  if (a.pass.error_count == 0 && !(s->kind() & not_checked) && value_differs) {
    raise(a, Msg::label_value_changed);
  }
}

// The current line's operation would otherwise steer define_label: under SECTION or SET the name
// would go to define_self_defining, under MACRO it would be ignored. The word is copied and put
// back because the line is still being handled.
void define_special_label(Assembler& a, std::string_view name) {
  const OperationWord saved = a.line.operation;
  a.line.operation.clear();
  define_label(a, name);
  a.line.operation = saved;
}

}  // namespace vasm
