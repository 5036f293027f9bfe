// The watch-row commands of command files, "ra" and "la", and their recording form.
#pragma once

#include "simulator/cdebug/c_session.h"

namespace cdebug {

// "ra expr [, Row [:] (NEXT [ROW] | 1-5) [, Width [:] (MAX|DEF|MIN|3/4|1/4)]]" and its local
// twin "la": 0, or 1 (the command file stops) after the message.
int cf_display_c_global(c_session& c);
int cf_display_c_local(c_session& c);

// The right (global) or left arrow while commands are recorded: prompts for the expression,
// row and width and records an "ra" or "la" line; nothing after ESC.
void record_global_display(c_session& c, bool global);

}  // namespace cdebug
