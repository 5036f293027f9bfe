// The watch-row editor: typing expressions into the rows, scrolling, inserting, deleting and moving entries,
// stepping array indexes, changing the split, and picking variables from the list.
#pragma once

#include "simulator/cdebug/c_session.h"

namespace cdebug {

// The editor over the global rows (right arrow in C mode) and over the local rows (left arrow).
void process_global_variable_display(c_session& c);
void process_local_variable_display(c_session& c);

}  // namespace cdebug
