// The driver's message texts, as one table, and the helpers that format and print them.
#pragma once

#include <string>
#include <string_view>

namespace vcc {

enum class msg {
  unknown_option_text,     // the whole argument
  unknown_option_letter,   // the option letter
  no_input_filename,
  compiling,
  cant_find_vmp,
  vmp_memory_violation,
  cant_find_parser,
  parser_memory_violation,
  cant_find_p1,
  p1_memory_violation,
  p1_compiler_error,
  cant_find_cg,
  cg_memory_violation,
  cg_compiler_error,
  assembling_name,
  cant_find_assembler,
  assembler_memory_violation,
  assembler_compiler_error,
  no_vtlink,
  cant_find_linker,
  linker_memory_violation,
  link_failed,             // the linker as VTLINK names it, then its exit status in brackets
  banner,
  input_prompt,
  after_input,
  filename_too_long,       // the name; a derived name, then the limit it passes in brackets
  too_many_files,
  too_many_definitions,
  option_too_long,
  cant_read_input,         // the name, then the reason in brackets
  object_not_made,         // the object's name: the assembler ended well without making it
};

// The text of a message with its one "%s" or "%c" replaced by arg (arg's first character
// for "%c"); a text without a conversion is returned as it is.
std::string format_message(msg id, std::string_view arg = {});

// Print the formatted message on standard output.
void print_message(msg id, std::string_view arg = {});

}  // namespace vcc
