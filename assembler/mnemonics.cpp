// The instruction set as the line loop sees it: operand values from the expression evaluator,
// messages through the line's latch, bytes and items into the line's buffers.
#include "assembler/mnemonics.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "assembler/context.h"
#include "assembler/operand_items.h"

namespace vasm {

namespace {

// The evaluator behind the instruction encoder: each expression text of the operand is
// evaluated into its own operand slot.
class LineOperands : public isa::OperandHost {
 public:
  explicit LineOperands(Assembler& a) : a_(a) {}

  isa::Value evaluate(std::string_view expression, int operand_index) override {
    a_.ops.operand_index = operand_index;
    std::size_t pos = 0;
    ExprResult r;
    // A field of the source line (not of a copy made for SPACES) is followed by a readable
    // character: the line's LF at the latest.
    const std::string_view line = a_.src.line;
    const auto at = reinterpret_cast<std::uintptr_t>(expression.data());
    const auto line_at = reinterpret_cast<std::uintptr_t>(line.data());
    const bool in_line = at >= line_at && at + expression.size() < line_at + line.size();
    const bool ok = in_line ? eval_expression_field_in_place(a_, expression, pos, r)
                            : eval_expression_field(a_, expression, pos, r);
    if (ok && pos != expression.size()) raise(a_, Msg::syntax_error);
    return operand_value(a_, r, operand_index);
  }

  // A field of the source line, as evaluate() takes it in place.
  bool known_page_zero(std::string_view expression, int operand_index) override {
    const std::string_view line = a_.src.line;
    const auto at = reinterpret_cast<std::uintptr_t>(expression.data());
    const auto line_at = reinterpret_cast<std::uintptr_t>(line.data());
    if (at < line_at || at + expression.size() >= line_at + line.size()) return false;
    a_.ops.operand_index = operand_index;
    return take_page_zero_external(a_, expression);
  }

  void report(isa::Message m) override { raise(a_, assembler_message(m)); }

 private:
  Assembler& a_;
};

}  // namespace

isa::Value operand_value(const Assembler& a, const ExprResult& r, int operand_index) {
  const OperandSlot& s = a.ops.slot[static_cast<std::size_t>(std::clamp(operand_index, 1, operand_slots))];
  isa::Value v;
  v.bytes = r.value;
  v.complemented = r.complemented;
  v.external = s.external;
  v.reloc_count = s.reloc_count;
  v.section = s.section;
  v.undefined = s.undefined;
  v.page0 = s.page0;
  v.low_selected = s.low;
  v.high_selected = s.high;
  v.names_label = s.names_label;
  return v;
}

Msg assembler_message(isa::Message m) {
  switch (m) {
#define X(name, text, final_only)
#define ISA(name, isa_name) \
  case isa::Message::isa_name: return Msg::name;
    VASM_MESSAGES
#undef ISA
#undef X
  }
  return Msg::syntax_error;
}

bool assemble_mnemonic(Assembler& a, std::string_view operation) {
  const isa::MnemonicRow* row = isa::find_upper_mnemonic(operation, a.isa.syntax);
  if (row == nullptr) return false;
  const std::string_view s = a.src.line;
  // An instruction without operand in its own syntax: its opcode, as the encoder gives it; the
  // operand field and its comment are not read.
  if (row->group == isa::Group::implied &&
      !(row->syntax == isa::SyntaxFlag::mos6502_only && a.isa.syntax == isa::Syntax::tavrin)) {
    a.obj.line.code.push_back(row->opcode);
    a.line.cursor = s.size() - 1;
    return true;
  }
  isa::InstructionContext context;
  context.syntax = a.isa.syntax;
  context.chip = a.isa.chip;
  context.final_pass = a.pass.pass_number == 2;
  context.location = a.line.line_address;
  context.section = static_cast<std::uint16_t>(a.sect.current_section);
  context.spaces = a.expr_settings.spaces;
  // An earlier pass only counts the bytes, unless it lists its lines or UNRESOLVED wants every
  // name of pass 1 seen.
  context.sizes_only = a.isa.sizes_only && a.pass.pass_number != 2 && !a.lst.runtime_listing &&
                       !a.lst.list_pass1_switch && !a.expr_settings.unresolved;
  const std::string_view operand(s.data() + a.line.operand_start, s.size() - a.line.operand_start);
  LineOperands host(a);
  const isa::Encoding e = isa::assemble_instruction(*row, operand, context, a.isa.range, host);
  if (e.not_for_chip) return false;
  Bytes& code = a.obj.line.code;
  const std::size_t base = code.size();
  put_operand_items(a, e, base);
  code.insert(code.end(), e.code().begin(), e.code().end());
  a.line.cursor = s.size() - 1;  // the encoder took the operand field and its comment
  return true;
}

void chip_directive(Assembler& a) {
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  const std::size_t start = p;
  while (!is_separator(s[p])) ++p;
  if (const auto chip = isa::chip_from_operand(std::string_view(s).substr(start, p - start))) {
    a.isa.chip = *chip;
  }
}

void syntax_directive(Assembler& a) {
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  a.line.list_no_address = true;
  constexpr std::array<std::pair<std::string_view, isa::Syntax>, 2> keywords{{
      {"6502", isa::Syntax::mos6502},
      {"Tavrin", isa::Syntax::tavrin},
  }};
  for (const auto& [word, syntax] : keywords) {
    if (s.compare(p, word.size(), word) == 0) {
      a.isa.syntax = syntax;
      p += word.size();
      return;
    }
  }
  raise(a, Msg::illegal_addressing_mode);
  p = s.size() - 1;
}

}  // namespace vasm
