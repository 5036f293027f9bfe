// The C menu: its prepare hook (hot keys, option texts) and its processor hook (the action of every choice).
#pragma once

#include "screenkit/menu.h"
#include "simulator/cdebug/c_session.h"

namespace cdebug {

// Menus of the C menu bar, from 1.
namespace c_menu_entry {
inline constexpr int file = 1;
inline constexpr int set = 2;
inline constexpr int clear = 3;
inline constexpr int display = 4;
inline constexpr int modify = 5;
inline constexpr int go = 6;
inline constexpr int undo = 7;
inline constexpr int options = 8;
inline constexpr int exit = 9;
}  // namespace c_menu_entry

// Before a pull-down of the C menu opens: the processor variant's current item, hot keys and
// highlighted letters, the option texts.
int c_menu_prepare(c_session& c, screenkit::MenuBlock& menu);

// A choice of the C menu (code -1: a pull-down closes): 1 closes the menu, 2 keeps it open,
// anything else lets the menu go on.
int c_menu_processor(c_session& c, screenkit::MenuBlock& menu, int code);

// Fills a menu block with the C menu's hooks over the menu panel.
void init_c_menu(c_session& c, screenkit::MenuBlock& menu, screenkit::Panel* menu_pcb);

}  // namespace cdebug
