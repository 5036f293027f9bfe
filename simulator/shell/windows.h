// The display windows of the command-file commands: a list of lines, the limits box, the trap and delay windows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vshell {

struct shell;

// The text centred in width: (width - length) / 2 blanks before it, blanks after it to the width.
std::string center_text(std::string_view text, int width);

// Each window is shown until ESC (headless, at the end of the key script) and then taken
// down; without a screen (no panels loaded) nothing is shown.
void show_text_window(shell& s, const std::string& title, const std::vector<std::string>& lines);
void show_limits_window(shell& s, const std::string& title, const std::string& low, const std::string& high,
                        const std::string& space);
// The two lines of the interrupt delays.
void show_interrupt_delays(shell& s, const std::vector<std::string>& lines);
// The 16 rows of the trap table, four texts each.
void show_trap_window(shell& s, const std::vector<std::vector<std::string>>& rows);

}  // namespace vshell
