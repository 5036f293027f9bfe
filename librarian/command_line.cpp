// Reading command lines character by character from the arguments, and operand access.
#include "librarian/command_line.h"

#include "librarian/errors.h"
#include "librarian/state.h"

namespace vlib {

// Loops only to pass over quotes: the argument a"b gives 'a', 'b' and a newline, and after the
// last argument comes 0.
int get_next_command_line_character(librarian& l) {
  command_line_reader& r = l.reader;
  while (r.command_line_mode) {
    if (r.argument >= r.arguments.size()) {
      r.command_line_mode = false;
      return 0;
    }
    const std::string& arg = r.arguments[r.argument];
    // Checked before reading, so an empty argument still gives its newline and becomes an empty
    // line.
    if (r.position >= arg.size()) {
      ++r.argument;
      r.position = 0;
      return '\n';
    }
    const char c = arg[r.position++];
    // The cast keeps characters above 0x7F from turning negative.
    if (c != '"') return static_cast<unsigned char>(c);
  }
  return 0;
}

std::optional<std::string> linein(librarian& l) {
  if (!l.reader.command_line_mode) return std::nullopt;
  l.reader.line_refused = false;
  std::string line;
  while (true) {
    const int c = get_next_command_line_character(l);
    if (c == 0) return line.empty() ? std::nullopt : std::optional<std::string>(line);
    if (c == '\n') return line;
    line.push_back(static_cast<char>(c));
    if (line.size() == max_line) {
      // The whole line is refused: its rest is passed over and nothing of it runs.
      raise(l, err::input_line_too_long);
      l.reader.line_refused = true;
      // Reads through the newline, so the next call starts at the next argument.
      for (int rest = c; rest != 0 && rest != '\n';) rest = get_next_command_line_character(l);
      // An empty line, not nullopt, which would mean that the arguments are used up.
      return std::string();
    }
  }
}

// The view points into l.cmdbuf and goes stale once that is replaced, as a later call may do.
std::string_view operand(librarian& l) {
  auto skip = [&] {
    while (l.oper_ptr < l.cmdbuf.size() && (l.cmdbuf[l.oper_ptr] == ' ' || l.cmdbuf[l.oper_ptr] == '\t'))
      ++l.oper_ptr;
  };
  skip();
  l.reader.operand_refused = false;
  if (l.oper_ptr >= l.cmdbuf.size()) {
    l.cmdbuf = linein(l).value_or(std::string());
    l.oper_ptr = 0;
    l.reader.operand_refused = l.reader.line_refused;
    skip();
  }
  return std::string_view(l.cmdbuf).substr(l.oper_ptr);
}

}  // namespace vlib
