// Jumps and compare-and-set: short branches over absolute jumps, so a label may lie at any
// distance, and the 1 or 0 of a compare for char, int and long results.
#include <array>
#include <string>

#include "codegen/handlers.h"
#include "codegen/output.h"
#include "codegen/sections.h"

namespace codegen {

namespace {

// Lines of a conditional jump: each step is a prefix of branch lines followed by a jmp to the
// label, except that a trailing prefix-only form never occurs.
struct JumpForm {
  std::array<std::string_view, 3> parts;  // branch text before each jmp (blanks as TABs)
};

// Codes 0x59 (jump) to 0x63 (jump_if_ge).
constexpr std::array<JumpForm, 11> jump_forms = {{
    {{"", "", ""}},                                         // jump
    {{"  bne +3\n", "", ""}},                               // jump_if_equal
    {{"  beq +3\n", "", ""}},                               // jump_if_not_equal
    {{"  bcs +3\n", "", ""}},                               // jump_if_ult
    {{"  bcs +3\n", "  bne +3\n", ""}},                     // jump_if_ule
    {{"  beq +5\n  bcc +3\n", "", ""}},                     // jump_if_ugt
    {{"  bcc +3\n", "", ""}},                               // jump_if_uge
    {{"  bpl +5\n  bvs +8\n", "  bvc +3\n", ""}},           // jump_if_lt
    {{"  bne +3\n", "  bpl +5\n  bvs +8\n", "  bvc +3\n"}},  // jump_if_le
    {{"  beq +12\n  bpl +5\n  bvc +8\n", "  bvs +3\n", ""}},  // jump_if_gt
    {{"  bpl +5\n  bvc +8\n", "  bvs +3\n", ""}},           // jump_if_ge
}};

constexpr std::uint8_t jump_code = 0x59;

void write_jump(Generator& g, std::size_t form, std::string_view label) {
  const JumpForm& f = jump_forms[form];
  emit_text_in_program(g, f.parts[0]);
  emit_text_in_program(g, "  jmp ");
  put(g, label);
  put(g, '\n');
  g.label_text.assign(label);
  for (std::size_t i = 1; i < f.parts.size() && !f.parts[i].empty(); ++i) {
    emit_text_in_program(g, f.parts[i]);
    emit_text_in_program(g, "  jmp ");
    put(g, g.label_text);
    put(g, '\n');
  }
}

// Compare-and-set prefixes by relation (set_if_equal .. set_if_ge), for char and for int/long.
struct SetForm {
  std::string_view char_prefix;
  std::string_view wide_prefix;
};

constexpr std::array<SetForm, 10> set_forms = {{
    {"bne +5", "bne +11"},
    {"beq +5", "beq +11"},
    {"bcs +5", "bcs +11"},
    {"beq +2\n  bcs +5", "beq +2\n  bcs +11"},
    {"bcc +7\n  beq +5", "bcc +13\n  beq +11"},
    {"bcc +5", "bcc +11"},
    {"bpl +5\n  bvs +10\n  jmp $+5\n  bvc +5", "bpl +5\n  bvs +16\n  jmp $+5\n  bvc +11"},
    {"beq +9\n  bpl +5\n  bvs +10\n  jmp $+5\n  bvc +5", "beq +9\n  bpl +5\n  bvs +16\n  jmp $+5\n  bvc +11"},
    {"beq +14\n  bpl +5\n  bvc +10\n  jmp $+5\n  bvs +5", "beq +20\n  bpl +5\n  bvc +16\n  jmp $+5\n  bvs +11"},
    {"bpl +5\n  bvc +10\n  jmp $+5\n  bvs +5", "bpl +5\n  bvc +16\n  jmp $+5\n  bvs +11"},
}};

constexpr std::uint8_t set_code = 0xB3;

// The long result: a const_data constant 1 or 0 under a ?CGL label, whose address goes to
// __oper1.
void long_constant(Generator& g, char value) {
  emit_template_line(g, std::string("." + g.section_names[section_const_data]));
  emit_cgl_label(g);
  put(g, ":\t.long\t");
  put(g, value);
  put(g, '\n');
  emit_template_line(g, std::string("." + g.section_names[section_program]));
  const std::string label = "?CGL" + std::to_string(g.cgl_label_number);
  emit_text_in_program(g, "  lda #.low.");
  put(g, label);
  put(g, '\n');
  emit_template_line(g, "sta __oper1");
  emit_text_in_program(g, "  lda #.high.");
  put(g, label);
  put(g, '\n');
  emit_template_line(g, "sta __oper1+1");
  g.cgl_label_number += 1;
}

void write_set(Generator& g, std::size_t relation, unsigned type) {
  const SetForm& f = set_forms[relation];
  switch (type) {
    case formats::type_char:
      emit_template_line(g, f.char_prefix);
      emit_template_line(g, "lda #1\n  jmp $+5\n  lda #0");
      break;
    case formats::type_int:
      emit_template_line(g, f.wide_prefix);
      emit_template_line(g,
                         "lda #1\n  sta __oper1\n  lda #0\n  sta __oper1+1\n  jmp $+9\n"
                         "  lda #0\n  sta __oper1\n  sta __oper1+1");
      break;
    case formats::type_long:
      emit_template_line(g, f.wide_prefix);
      long_constant(g, '1');
      emit_template_line(g, "jmp $+11");
      long_constant(g, '0');
      break;
    default: break;
  }
}

std::string_view label_of(const Rec& r) { return r.texts.empty() ? std::string_view() : std::string_view(r.texts[0]); }

}  // namespace

void handle_jump(Generator& g, const Rec& r) {
  // jump 0x59 .. jump_if_ge 0x63; goto_jump (third set) is a plain jump.
  const std::size_t form = r.set == formats::CodeSet::third ? 0 : static_cast<std::size_t>(r.code - jump_code);
  if (form < jump_forms.size()) write_jump(g, form, label_of(r));
}

// The floating-point compare jumps (equal, not equal, lt, le, gt, ge) branch on the flags a
// float or double compare leaves, which are those of a signed compare.
void handle_float_jump(Generator& g, const Rec& r) {
  static constexpr std::array<std::uint8_t, 6> as_signed = {0x5A, 0x5B, 0x60, 0x61, 0x62, 0x63};
  const std::size_t i = static_cast<std::size_t>(r.code - 0xAD);
  if (i < as_signed.size()) write_jump(g, static_cast<std::size_t>(as_signed[i] - jump_code), label_of(r));
}

void handle_set(Generator& g, const Rec& r) {
  const std::size_t relation = static_cast<std::size_t>(r.code - set_code);
  if (relation < set_forms.size()) write_set(g, relation, formats::type_nibble(r.modifier));
}

// The floating-point compare-and-set records, likewise as the signed forms.
void handle_float_set(Generator& g, const Rec& r) {
  static constexpr std::array<std::uint8_t, 6> as_signed = {0xB3, 0xB4, 0xB9, 0xBA, 0xBB, 0xBC};
  const std::size_t i = static_cast<std::size_t>(r.code - 0xBD);
  if (i < as_signed.size()) write_set(g, static_cast<std::size_t>(as_signed[i] - set_code), formats::type_nibble(r.modifier));
}

}  // namespace codegen
