// The diagnostics the instruction set raises, with their exact texts.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vasm::isa {

enum class Message {
  illegal_register,
  syntax_error,
  cant_resolve_operand,
  illegal_addressing_mode,
  illegal_mnemonic,
  too_large,
  relative_jump_too_large,
  extra_characters,
  illegal_external_reference,
  illegal_mnemonic_for_syntax,
  illegal_addressing_for_chip,
  branches_within_section,
};

// The one table of these messages; the assembler's own message table takes these rows from it.
struct MessageRow {
  Message id;
  std::string_view text;  // a NUL-terminated literal
  bool final_pass;        // latched only in the final pass
};

inline constexpr std::array<MessageRow, 12> message_rows{{
    {Message::illegal_register, "ILLEGAL REGISTER", false},
    {Message::syntax_error, "SYNTAX ERROR", false},
    {Message::cant_resolve_operand, "CAN'T RESOLVE OPERAND", false},
    {Message::illegal_addressing_mode, "ILLEGAL ADDRESSING MODE", false},
    {Message::illegal_mnemonic, "ILLEGAL MNEMONIC", false},
    {Message::too_large, "# TOO LARGE", true},
    {Message::relative_jump_too_large, "RELATIVE JUMP TOO LARGE", true},
    {Message::extra_characters, "EXTRA CHARACTERS AT END OF OPERAND", false},
    {Message::illegal_external_reference, "ILLEGAL EXTERNAL REFERENCE", false},
    {Message::illegal_mnemonic_for_syntax, "ILLEGAL MNEMONIC FOR THE CURRENT SYNTAX", false},
    {Message::illegal_addressing_for_chip, "ILLEGAL ADDRESSING FOR CURRENT CHIP", false},
    {Message::branches_within_section, "BRANCHES MUST BE WITHIN THE CURRENT SECTION", false},
}};

constexpr bool rows_in_enum_order() {
  for (std::size_t i = 0; i < message_rows.size(); ++i) {
    if (static_cast<std::size_t>(message_rows[i].id) != i) return false;
  }
  return true;
}
static_assert(rows_in_enum_order());

// The message text as the listing and console show it.
constexpr std::string_view message_text(Message m) { return message_rows[static_cast<std::size_t>(m)].text; }

// True for the messages that are latched only in the final pass.
constexpr bool final_pass_only(Message m) { return message_rows[static_cast<std::size_t>(m)].final_pass; }

}  // namespace vasm::isa
