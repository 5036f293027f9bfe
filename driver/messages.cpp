// The driver's message texts, as one table, and the helpers that format and print them.
#include "driver/messages.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace vcc {

namespace {

// Pairs an identifier with its text. A row is found by its `id` and not by its position, so rows
// may be reordered freely.
struct message_row {
  msg id;
  const char* text;
};

// Each text has at most one placeholder, because the formatter takes a single argument and would
// put it into every placeholder. Numbers are passed as text too, so limits use %s. A new `msg`
// value needs a row here, or it prints nothing.
constexpr std::array message_table{
    message_row{msg::unknown_option_text, "\nUnknown Command Line Option : %s\n\n"},
    message_row{msg::unknown_option_letter, "\nUnknown Command Line Option : %c\n\n"},
    message_row{msg::no_input_filename, "\nNo Input Filename Specified\n"},
    message_row{msg::compiling, "Compiling : %s\n"},
    message_row{msg::cant_find_vmp, "\nCan't Find Macro Pre-Processor : %s\n\n"},
    message_row{msg::vmp_memory_violation, "Memory Violation in Macro Pre-Processor Compiling : %s\n"},
    message_row{msg::cant_find_parser, "\nCan't Find Parser : %s\n\n"},
    message_row{msg::parser_memory_violation, "Memory Violation in Parser Compiling : %s\n"},
    message_row{msg::cant_find_p1, "\nCan't Find Phase 1 Pre-Optimizer : %s\n\n"},
    message_row{msg::p1_memory_violation, "Memory Violation in Phase 1 Pre-Optimizer Compiling : %s\n"},
    message_row{msg::p1_compiler_error, "Compiler Error in Phase 1 Pre-Optimizer in File : %s\n"},
    message_row{msg::cant_find_cg, "\nCan't Find Code Generator : %s\n\n"},
    message_row{msg::cg_memory_violation, "Memory Violation in Code Generator Compiling : %s\n"},
    message_row{msg::cg_compiler_error, "Compiler Error in Code Generator in File : %s\n"},
    message_row{msg::assembling_name, "%s\n"},
    message_row{msg::cant_find_assembler, "\nCan't Find Assembler : %s\n\n"},
    message_row{msg::assembler_memory_violation, "Memory Violation in Assembler Assembling : %s\n"},
    message_row{msg::assembler_compiler_error, "Compiler Error in Assembler in File : %s\n"},
    message_row{msg::no_vtlink, "\nCan't Find Environment Variable 'VTLINK'\n\n"},
    message_row{msg::cant_find_linker, "\nCan't Find Linker : %s\n\n"},
    message_row{msg::linker_memory_violation, "Memory Violation in Linker\n"},
    message_row{msg::link_failed, "\nLink Failed : %s\n\n"},
    message_row{msg::banner, "vtools 6502 C Compiler  Version 0.1\n"},
    message_row{msg::input_prompt, "\nInput Filename : "},
    message_row{msg::after_input, "\n"},
    message_row{msg::filename_too_long, "\nFilename Too Long : %s\n\n"},
    message_row{msg::too_many_files, "\nToo Many Input Files (more than %s)\n\n"},
    message_row{msg::too_many_definitions, "\nToo Many -D Options (more than %s)\n\n"},
    message_row{msg::option_too_long, "\nCommand Line Option Too Long : %s\n\n"},
    message_row{msg::cant_read_input, "\nCan't Read File : %s\n\n"},
    message_row{msg::object_not_made, "\nAssembler Made No Object File : %s\n\n"},
};

// Searches from the top, so the first row with the id wins; an id without a row gives an empty
// text. The pointers refer to string literals and stay valid for the whole run.
const char* text_of(msg id) {
  for (const message_row& row : message_table) {
    if (row.id == id) return row.text;
  }
  return "";
}

}  // namespace

// The argument is copied in as data and not scanned again, so a file name containing %s appears
// unchanged. With %c only its first character is used: "xyz" gives x, and an empty argument gives
// nothing.
std::string format_message(msg id, std::string_view arg) {
  const std::string_view text = text_of(id);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The length check comes before the look at the next character, so a percent sign at the very
    // end is copied as it is. There is no escape form: two percent signs print as two.
    if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == 's' || text[i + 1] == 'c')) {
      if (text[i + 1] == 's') {
        out += arg;
      } else if (!arg.empty()) {
        out += arg.front();
      }
      // Steps over the placeholder's letter; the loop itself steps over the percent sign.
      ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

// The text is written by length and not as a format string, so percent signs or a NUL from the
// argument come out as they are.
void print_message(msg id, std::string_view arg) {
  const std::string text = format_message(id, arg);
  std::fwrite(text.data(), 1, text.size(), stdout);
}

}  // namespace vcc
