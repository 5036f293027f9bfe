// Panel file reader: parses our plain-text panel format into a Panel, and finds panel files.
//
// A panel file is UTF-8/ASCII text, one statement per line; blank lines and lines whose
// first non-blank character is '#' are ignored; CR LF line ends are accepted. Numbers are
// decimal or 0x-prefixed hexadecimal; texts are in double quotes with \" and \\ escapes.
//
//   panel NAME                                  the panel's name (first statement)
//   field N NAME key=value ... [frame] [message]
//       row= col= (0-based screen position)  w= h= (size, default 1)  attr= hattr=
//       kind=text|input|choice|list|frame  max= (longest input)  valid=any|hex|dec|upper
//       title="..."  text="..." (line 0)
//   line N L "text"                             initial text of line L of field N
//   choice N "answer" "answer" ...              the answers of choice field N
//   group NAME N N-M ...                        a named set of fields
//   menubar row=R attr=A hot=A select=A         where and how the menu bar is drawn
//   menu M "text" col=C hot=K hcol=H code=N     bar entry M (from 1, in order)
//   item M I "text" hot=K hcol=H code=N         item I of the pull-down of entry M
//   sub M I S "text" ...   subsub M I S SS "text" ...
// hot= takes one character (matched without regard to case) or a key code number;
// hcol= is the 0-based column of the highlighted letter within the text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "screenkit/panel.h"

namespace screenkit {

// Parse panel text; on failure return false and a message "<origin>:<line>: <what>".
bool parse_panel(std::string_view text, const std::string& origin, Panel& panel, std::string& error);
// The longest panel file read (a panel of 80x25 cells needs a few KiB).
inline constexpr std::size_t panel_file_limit = 1024 * 1024;

// Read and parse a panel file: "Can't Find File '<path>'" when it cannot be opened; a directory,
// a device or a file longer than panel_file_limit is refused with the reason.
bool load_panel_file(const std::string& path, Panel& panel, std::string& error);

// Find a panel file: the name itself when readable, then each directory of the
// ':'-separated list `panels_env` (normally $PANELS), then `installed_dir`.
// Returns the path found, or an empty string.
std::string find_panel_file(const std::string& name, const char* panels_env,
                            const std::string& installed_dir);
// The panel directory installed beside the programs: <dir of executable>/../panels.
std::string installed_panel_dir();

}  // namespace screenkit
