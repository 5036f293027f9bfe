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
// A choice of another menu (the C menu) that the assembly menu also has, given as the
// assembly menu's choice: asm_menu_processor's action for it. 1 closes the menu, 2 keeps the
// pull-down open, 0 lets the menu go on.
int assembly_menu_choice(shell& s, const screenkit::MenuState& choice, int code);
// The key-exit callback of the pull-downs: a key they do not know is ignored.
screenkit::KeyExitReply illegal_menu_key_exit(int key);

}  // namespace vshell
