// Operator records: binary operators, compound assignments and unary operators, written from
// their template entries and completed with the record's operand.
#include <string>

#include "codegen/handlers.h"
#include "codegen/operator_templates.h"
#include "codegen/output.h"

namespace codegen {

namespace {

// Template type of a record type nibble; 0 when the records write nothing for it.
int template_type_of(unsigned type, bool through_pointer) {
  switch (type) {
    case formats::type_char: return template_char;
    case formats::type_int: return template_int;
    case formats::type_pointer: return through_pointer ? template_long : template_int;
    case formats::type_long: return template_long;
    case formats::type_float: return template_float;
    case formats::type_double: return template_double;
    default: return 0;
  }
}

bool one_of(int mode, std::initializer_list<int> modes) {
  for (const int m : modes) {
    if (m == mode) return true;
  }
  return false;
}

// Frame offset text and sum of the operators: no pushed argument bytes.
std::string frame_text(const Generator& g, const OperandSlot& o) {
  const std::size_t first = o.text.find_first_not_of(' ');
  std::string text = first == std::string::npos ? std::string() : o.text.substr(first);
  text += g.fn.lsc_suffix;
  if (op_param(o)) text += g.fn.tsc_suffix;
  return text;
}

long frame_sum(const Generator& g, const OperandSlot& o) {
  return offset_sum(o.text) + g.fn.locals_size + (op_param(o) ? g.fn.temps_size : 0);
}

void line_with(Generator& g, std::string_view start, std::string_view text) {
  emit_text_in_program(g, start);
  put(g, text);
  put(g, '\n');
}

// The address __stack_ptr + frame offset into __addr_reg.
void frame_address_into_addr_reg(Generator& g, const std::string& offset) {
  emit_template_line(g, "clc");
  emit_template_line(g, "lda __stack_ptr");
  line_with(g, "  adc #.low.", offset);
  emit_template_line(g, "sta __addr_reg");
  emit_template_line(g, "lda __stack_ptr+1");
  line_with(g, "  adc #.high.", offset);
  emit_template_line(g, "sta __addr_reg+1");
}

// A char operand entry completed with the operand in mode 0x10, 0x20 or 0x30.
void complete_char(Generator& g, std::string_view text, int mode, const OperandSlot& o) {
  if (mode != formats::mode_stack) {
    emit_text_in_program(g, text);
    emit_operand_text(g, o);
    put(g, '\n');
    return;
  }
  const std::string offset = frame_text(g, o);
  if (frame_sum(g, o) <= 255) {
    line_with(g, "  ldy #", offset);
    emit_text_in_program(g, text);
    put(g, "(__stack_ptr),y\n");
    return;
  }
  emit_template_line(g, "tay");
  frame_address_into_addr_reg(g, offset);
  emit_template_line(g, "tya");
  emit_template_line(g, "ldy #0");
  emit_text_in_program(g, text);
  put(g, "(__addr_reg),y\n");
}

// An int operand entry ("low;high") completed with the operand in mode 0x10, 0x20 or 0x30.
void complete_int(Generator& g, std::string_view text, int mode, const OperandSlot& o) {
  const std::size_t semicolon = text.find(';');
  const std::string_view low = text.substr(0, semicolon);
  const std::string_view high = semicolon == std::string_view::npos ? std::string_view() : text.substr(semicolon + 1);
  if (mode != formats::mode_stack) {
    emit_template_line(g, "lda __oper1");
    emit_text_in_program(g, low);
    emit_operand_text(g, o);
    put(g, '\n');
    emit_template_line(g, "sta __oper1");
    emit_template_line(g, "lda __oper1+1");
    emit_text_in_program(g, high);
    emit_operand_text(g, o);
    put(g, mode == formats::mode_static ? "+1\n" : "\n");
    emit_template_line(g, "sta __oper1+1");
    return;
  }
  const std::string offset = frame_text(g, o);
  const bool near = frame_sum(g, o) <= 254;
  const std::string_view through = near ? "(__stack_ptr),y\n" : "(__addr_reg),y\n";
  if (near) {
    line_with(g, "  ldy #", offset);
  } else {
    frame_address_into_addr_reg(g, offset);
    emit_template_line(g, "ldy #0");
  }
  emit_template_line(g, "lda __oper1");
  emit_text_in_program(g, low);
  put(g, through);
  emit_template_line(g, "sta __oper1");
  emit_template_line(g, "iny");
  emit_template_line(g, "lda __oper1+1");
  emit_text_in_program(g, high);
  put(g, through);
  emit_template_line(g, "sta __oper1+1");
}

// Writes a complete entry; false when the entry is an operand entry still to be completed.
// An empty entry writes nothing.
bool write_complete(Generator& g, const TemplateEntry& e) {
  if (e.empty()) return true;
  if (!e.complete) return false;
  emit_template_line(g, e.text, e.routine);
  return true;
}

void binary_operands(Generator& g) {
  g.oper1_operand = g.operand_number + 1;
  g.oper2_operand = g.operand_number;
}

// A three-byte pointer (bank byte in __oper1_high8) moved by an integer or compared. A sum or
// difference changes the two address bytes and keeps the bank, as an increment does; a compare
// orders by the bank byte first and by the address within the bank when the banks agree, and
// leaves the flags as the int compare does.
void banked_pointer_operator(Generator& g, unsigned code, int mode) {
  if (code == 0x02 || code == 0x05) {
    if (!one_of(mode, {0x00, 0x10, 0x20, 0x30})) return;
    binary_operands(g);
    const TemplateEntry& e = select_template(g, static_cast<std::uint16_t>((code << 8) | mode | formats::type_int), template_int);
    if (!write_complete(g, e)) complete_int(g, e.text, mode, current_operand(g));
    return;
  }
  if (code != 0x01 || mode != 0x00) return;
  binary_operands(g);
  emit_template_line(g, "lda __oper1_high8\n  cmp __oper2_high8\n  bne +3");
  emit_call(g, Routine::cmp_int);
}

}  // namespace

void handle_operator(Generator& g, const Rec& r) {
  const unsigned code = r.code;
  const unsigned type = formats::type_nibble(r.modifier);
  const int mode = r.modifier & 0xF0;
  const bool through_pointer = code >= 0x04 && code <= 0x2B && (code - 0x04) % 3 == 0;
  const bool compound = code >= 0x03 && code <= 0x2A && (code - 0x03) % 3 == 0;
  const bool unary = code == 0x2C || code == 0x2F || code == 0x32;
  const bool unary_equals = code == 0x2D || code == 0x30 || code == 0x33 || code == 0x36 || code == 0x38;
  if (type == formats::type_banked_pointer) return banked_pointer_operator(g, code, mode);
  const int ttype = template_type_of(type, through_pointer);
  if (ttype == 0) return;

  if (unary || unary_equals) {
    const bool ok = unary ? (ttype == template_char ? one_of(mode, {0x00, 0x20, 0x30}) : one_of(mode, {0x00, 0x10, 0x20, 0x30}))
                          : one_of(mode, {0x00, 0x20, 0x30});
    if (!ok) return;
    if (unary) g.oper1_operand = g.operand_number + 1;
    else g.oper1_operand = g.operand_number;
    const TemplateEntry& e = select_template(g, r.word(), ttype);
    if (!write_complete(g, e)) emit_text_in_program(g, e.text);
    return;
  }
  if (compound) {
    if (mode != 0x00) return;
    g.oper1_operand = g.operand_number;
    const TemplateEntry& e = select_template(g, r.word(), ttype);
    if (write_complete(g, e)) return;
    // The register variable named by the next operand: this target has none, so no name.
    emit_text_in_program(g, e.text);
    put(g, '\n');
    return;
  }
  if (through_pointer) {
    if (!one_of(mode, {0x00, 0x10})) return;
    g.oper1_operand = g.operand_number;
    const TemplateEntry& e = select_template(g, r.word(), ttype);
    if (write_complete(g, e)) return;
    emit_text_in_program(g, e.text);
    if (mode == 0x10) {
      put(g, '#');
      emit_operand_text(g, current_operand(g));
      put(g, ',');
      emit_operand_text(g, next_operand(g));
      put(g, '\n');
    }
    return;
  }
  // Binary operators.
  if (!one_of(mode, {0x00, 0x10, 0x20, 0x30, 0x90})) return;
  g.oper1_operand = g.operand_number + 1;
  g.oper2_operand = g.operand_number;
  const TemplateEntry& e = select_template(g, r.word(), ttype);
  if (write_complete(g, e)) return;
  if (mode == 0x00 || mode == 0x90 || ttype >= template_long) {
    emit_text_in_program(g, e.text);
  } else if (ttype == template_char) {
    complete_char(g, e.text, mode, current_operand(g));
  } else {
    complete_int(g, e.text, mode, current_operand(g));
  }
}

}  // namespace codegen
