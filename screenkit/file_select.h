// File-select box: a sorted list of a directory's names matching a pattern, capped in number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screenkit/screen.h"

namespace screenkit {

inline constexpr int file_select_limit = 500;

struct FileSelect {
  std::string directory = ".";   // where the box starts; left at the directory last shown
  std::string pattern = "*";     // '*' and '?' wildcards, matched without regard to case
  std::string chosen;            // the path chosen (directory/name)
  int limit = file_select_limit; // most names listed
  std::string title = "Select File";
  int row = 3, col = 20, width = 40, height = 16;  // the list area (a frame goes around it)
};

enum class Pick { chosen, left, failed };

// Run the box: Enter on a directory (shown with a trailing '/') opens it, on a file chooses
// it; ESC leaves. Headless, a scripted FILE answer is taken instead. A directory that
// cannot be read fails.
Pick file_select(Screen& s, FileSelect& fs);

// The names the box lists: "../" first, then directories, then matching files, each sorted
// without regard to case; at most `limit` names besides "../". False when unreadable.
bool file_select_names(const std::string& directory, std::string_view pattern, int limit,
                       std::vector<std::string>& names);
bool wildcard_match(std::string_view pattern, std::string_view name);

}  // namespace screenkit
