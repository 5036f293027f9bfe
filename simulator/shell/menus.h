// The assembly menu: its hooks (prepare, processor, exit) and the actions of its choices.
#pragma once

#include "screenkit/menu.h"

namespace vshell {

struct shell;

// Fills the menu block over the assembly menu panel (ui.menu) with the three hooks.
void init_assembly_menu(shell& s);
// Before a pull-down opens: the key-exit callback, hot keys, the current processor row and
// the option texts.
int asm_menu_prepare(shell& s);
// A choice (its code; -1 when a pull-down closes): what the menu does next.
screenkit::MenuReply asm_menu_processor(shell& s, int code);
// The key-exit callback of the pull-downs: a key they do not know is ignored.
screenkit::KeyExitReply illegal_menu_key_exit(int key);

}  // namespace vshell
