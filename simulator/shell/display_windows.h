// The display windows: number conversions, the symbol list, the text file viewer and editor, the trace view.
#pragma once

#include <string>

namespace vshell {

struct shell;

// DN: address, row, size, sign or digits [, space], from the command line or the number
// window's dialog; recorded while recording. 0, or 1 when a command file must stop.
int display_number_conversions(shell& s);
// CN: a row, or ALL for rows 1 to 9; a command file removes it at once, the menu leaves it
// to the main loop (clear_number_conversion_flag).
int clear_number_conversion(shell& s);
// Draws every shown row that is in use into its field ("NUM_1" .. "NUM_8" of the assembly
// screen), put up the first time.
void update_number_window_fields(shell& s);
// Takes a row's field down and marks the row unused (rows 1 to 8 have fields).
void remove_number_conversion_row(shell& s, int row);

// The symbol list (DA with all symbols, DG with the global ones), sorted by name.
int symbol_list_window(shell& s, bool global_symbols);
// The text file viewer: the file shown, Enter switching edit mode on a writable file, a
// changed file offered for saving when the window closes. 0, or 1 after error 319 or 320.
int text_file_window(shell& s, const std::string& path);

// The status texts of the viewer.
inline constexpr const char* status_read_only = "                         File Is Read Only";
inline constexpr const char* status_view = "                    Press 'Enter' for Edit Mode";
inline constexpr const char* status_edit = "                  Press 'Enter' to Exit Edit Mode";

}  // namespace vshell
