// Command lines from the program's arguments: one argument is one line of at most 80
// characters, '"' characters dropped; and the operands of the line being run.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vlib {

struct librarian;

// The next character of the arguments: a newline at the end of each argument, 0 once they
// are used up (command-line mode then ends).
int get_next_command_line_character(librarian& l);
// The next command line, or nothing when command-line mode has ended. A line that reaches
// 80 characters raises error 1 and is refused whole: its rest is passed over, the line is
// empty and reader.line_refused is set.
std::optional<std::string> linein(librarian& l);
// The operands of the current line from oper_ptr, blanks skipped; when none are left, the
// next command line is read and taken instead (empty once the arguments are used up).
// reader.operand_refused says that line was refused: the command then does nothing.
std::string_view operand(librarian& l);

}  // namespace vlib
