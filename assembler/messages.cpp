// Message texts of the line latch and the setters that fill it.
#include "assembler/messages.h"

#include <array>

#include "assembler/context.h"
#include "assembler/isa/messages.h"

namespace vasm {

namespace {

// Each VASM_MESSAGES entry becomes one constant row in enum order, so a Msg value is its own
// index. raise and raise_text copy a text into the line's latch only while it is empty.
constexpr std::array<MessageRow, static_cast<std::size_t>(Msg::count)> message_table{{
#define X(name, text, final_only) {text, final_only},
#define ISA(name, isa_name) \
  {isa::message_text(isa::Message::isa_name).data(), isa::final_pass_only(isa::Message::isa_name)},
    VASM_MESSAGES
#undef ISA
#undef X
}};

}  // namespace

const MessageRow& message_row(Msg m) { return message_table[static_cast<std::size_t>(m)]; }

void raise(Assembler& a, Msg m) {
  const MessageRow& row = message_row(m);
  // This test comes before the latch is touched, so a final-pass message dropped in pass 1 cannot
  // shut out a later one.
  if (row.final_pass_only && a.pass.pass_number != 2) return;
  if (a.latch.line_error_flag) return;
  a.latch.line_error_flag = true;
  a.latch.line_error_text = row.text;
}

void raise_text(Assembler& a, std::string_view text) {
  if (a.latch.line_error_flag) return;
  a.latch.line_error_flag = true;
  a.latch.line_error_text = std::string(text);
}

}  // namespace vasm
