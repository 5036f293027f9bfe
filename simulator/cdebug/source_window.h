// The C source window: the statement at the program counter, the scroll mode and source-level breakpoints.
#pragma once

#include <cstdint>

#include "simulator/cdebug/c_session.h"

namespace cdebug {

// Shows the statement at the program counter from the file of source.current_file_number:
// 0 when shown; 1 when the counter's record holds no code, or after a message (the file
// cannot be found or its status read, or a byte cannot be read).
int display_c_source(c_session& c);

// The same in the scroll mode's colours, for the statement at an address; the file is not
// reopened and the screen follows the scroll position.
int ssf_display_c_source(c_session& c, std::uint32_t address);

// The scroll mode: the cursor keys move a second highlight from statement to statement,
// B and C set and clear a source-level breakpoint there, P moves the program counter there,
// ESC leaves. The key that started it is not used.
void scroll_source_file(c_session& c, int key);

// 1 when a source offset of the current function's file lies inside a source-level breakpoint.
int check_breakpoint_lseek_value(c_session& c, std::uint32_t position);

// Delivers up to count bytes from source.reader.current on, advancing it: the number delivered.
int c_read(c_session& c, char* buffer, int count);

// Rewrites the highlighted statement from the window's shadow copy in an attribute, its
// leading blanks in attribute 3: the sign that a long step or go is still inside it.
void rewrite_statement(c_session& c, int attribute);

// Closes the open source file (a new program, or the end of the session).
void close_source_file(c_session& c);

}  // namespace cdebug
