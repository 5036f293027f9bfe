// The diagnostics the instruction set raises, with their exact texts.
#pragma once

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

// The message text as the listing and console show it.
std::string_view message_text(Message m);

// True for the messages that are latched only in the final pass.
bool final_pass_only(Message m);

}  // namespace vasm::isa
