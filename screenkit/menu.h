// Menu engine: the horizontal menu bar with pull-downs and the prepare, processor and exit hooks.
//
// A choice first sets `state`, then calls processor(code) with the item's code (0 for none),
// which answers a MenuReply: close_menu closes the whole menu; keep_open keeps the current
// pull-down open and redraws it (its lines may have been rewritten); proceed opens the item's
// pull-down (prepare() is called first, with `preparing` pointing at it) or, when it has none,
// closes the menu.
// Every pull-down that closes calls processor(-1); keep_open from it keeps that pull-down open.
// A key a pull-down does not know goes to its key_exit callback (KeyExitReply).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screenkit/panel.h"
#include "screenkit/screen.h"

namespace screenkit {

// The processor's answer to a choice or to a pull-down closing (-1).
enum class MenuReply : int { proceed = 0, close_menu = 1, keep_open = 2 };

// The key-exit callback's answer to a key its pull-down does not know.
enum class KeyExitReply : int { ignore = 0, close_menu = 1 };

// The current choice, each from 1; 0 where nothing is chosen.
struct MenuState {
  int menu = 0, item = 0, sub = 0, subsub = 0;
};

// An open pull-down, as the prepare hook and the processor see it.
struct PullDown {
  int level = 1;                    // 1 item, 2 sub-item, 3 sub-sub-item
  std::vector<std::string> lines;   // item texts
  std::vector<int> hot;             // hot key per item (0: none)
  std::vector<int> hcol;            // highlighted column per item (-1: none)
  std::vector<int> codes;           // processor code per item
  int current = 0;                  // the highlighted item, from 0
  std::function<KeyExitReply(int key)> key_exit;
};

struct MenuBlock {
  Panel* pcb = nullptr;
  std::function<int()> prepare;
  std::function<MenuReply(int code)> processor;
  std::function<int()> exit;
  MenuState state;
  // The pull-down being prepared; while pull-downs are open, the innermost one.
  PullDown* preparing = nullptr;
};

// Clear the state of a menu block.
void menu_init(MenuBlock& m);
// Draw the bar on its row.
void menu_draw_bar(Screen& s, MenuBlock& m);
// Give the menu a key from a main loop. A bar hot key (or a scripted MENU path) runs the
// menu until it closes and returns 1; any other key is left alone and 0 returned.
int menu_key(Screen& s, MenuBlock& m, int key);

}  // namespace screenkit
