// The C source file read beside the pre-processed input under -C, for the debug lines' offsets:
// the tracker follows the parser line by line and finds the byte where a statement starts or ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vccpa {

struct SourceTracker {
  bool open = false;      // a C file was opened (.filename or .endinc)
  std::string text;       // the C file's bytes
  std::size_t position = 0;
  int c_line = 1;         // line of the C file at the position
  // One flag a byte of text: it lies in a comment (its delimiters included). Made from the text
  // when the tracker first moves over it.
  std::vector<bool> comment;
};

// Open `name` (the previous file is dropped) and stand at its first byte, line 1. False when it
// cannot be read (nothing is open then).
bool open_source(SourceTracker& t, const std::string& name);
void close_source(SourceTracker& t);

// start: a statement's first character; condition: the same inside the '(' that opens a
// while or if condition; end: the delimiter that ends a statement's text.
enum class track_mode { start, end, condition };

// Move the tracker to the statement character `target` on line `line_number` and return its
// offset in the C file: the statement's first character (start), or the delimiter that ends its
// text (end). Comments are passed over: a character in one is never the statement's. A start
// stands after a '(' before the parser's character (the one that opens a for clause), and the
// end of a clause that the parser left at its line's end stands on its ')'. With no C file
// open the offset is 0; at the end of the file the tracker stops.
std::uint32_t track_source(SourceTracker& t, track_mode mode, int line_number, char target);

}  // namespace vccpa
