// Key scripts of the headless backend: the token language and its parser.
//
// Tokens are separated by white space (blanks, TABs, line ends, form feeds); '#' starts a comment to the end of the line.
//   ENTER ESC LEFT RIGHT UP DOWN HOME END PGUP PGDN TAB BACKTAB BS DEL INS F1..F6 BREAK
//   "text"            each character as a character key (\" and \\ escapes)
//   CODE n            the key code n
//   MENU m i [s [ss]] a menu choice by numbers, run through the menu engine's hooks
//   FILE name | FILE-CANCEL | FILE-FAIL     the answer of the next file-select box
//   BREAK-AFTER-POLLS n                     the n-th raw console poll of a running program
//                                           reports ESC (and the script's end stops no run
//                                           before it)
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "screenkit/backend.h"

namespace screenkit {

struct ScriptEvent {
  int key = 0;                 // a key code, or key::menu_script
  std::vector<int> menu_path;  // for key::menu_script
};

struct KeyScript {
  std::deque<ScriptEvent> events;
  std::deque<FileAnswer> file_answers;
  long break_after_polls = 0;  // 0: never
};

// Parse script text; on failure false and "<origin>:<line>: <what>".
bool parse_key_script(std::string_view text, const std::string& origin, KeyScript& out, std::string& error);

}  // namespace screenkit
