// One run of vlib: the screen and its three panels, the librarian's state, the directory
// window and the command loop.
#pragma once

#include <string>
#include <vector>

#include "librarian/screen_ui.h"
#include "librarian/state.h"
#include "screenkit/screenkit.h"

namespace vlib {

inline constexpr const char* version_text = "          Version 5.02";
inline constexpr int kit_options = 0x110;

struct session {
  screenkit::Screen screen;
  screenkit::Panel vlib_pcb, dsp25_pcb, menu_pcb;
  screenkit::MenuBlock menu;
  screen_ui io{screen, vlib_pcb};
  librarian l{io};

  // The directory window: the highlighted line, and where the window stood when it closed.
  int current_slwy = 1;
  int last_top = 1;
  int last_highlight = 1;
  bool input_ended = false;  // the keys ran out: the program ends as if left with ESC
};

// Run vlib on its whole command line (argv[0] first); the result is the exit status.
int run_vlib(const std::vector<std::string>& argv);

// The librarian's work once the screen is up: open the library, run the command lines, then
// the menu until the user leaves.
void run_librarian(session& s, const std::vector<std::string>& args);
// Show the directory window (drawn and left at once in command-line mode).
void display_directory(session& s);
// The menu's processor: close_menu when the item is done, refused or left; proceed to go on
// to its second level.
screenkit::MenuReply menu_processor(session& s, int code);

}  // namespace vlib
