// Plugging the C level into the shell: the shell's C-level hook table, the C menu, the C screen and keys.
#pragma once

#include "simulator/cdebug/c_session.h"

namespace cdebug {

// Fills the shell's C-level hooks (debug control file, C mode, GO, the option commands, the
// way back to the assembly screen) and the session's calls into the shell (undo, command
// files, the recorder, the screen, the menu). The session must outlive the shell's use of it.
void install_c_layer(c_session& c);

}  // namespace cdebug
