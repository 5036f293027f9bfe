// Start-up and shutdown of vsim: the command line, the panels, the loaded files, the reset and the main loop.
#pragma once

#include <string>
#include <vector>

namespace vshell {

struct shell;

// Start-up failure codes (the exit status of a run that could not start).
namespace startup_failure {
inline constexpr int main_panel = 1;
inline constexpr int prompt_panel = 2;
inline constexpr int c_panel = 3;
inline constexpr int assembly_menu_panel = 4;
inline constexpr int c_menu_panel = 5;
inline constexpr int panel_name_too_long = 6;
inline constexpr int status_panel = 7;
inline constexpr int no_memory = 8;
inline constexpr int var_panel = 10;
inline constexpr int screen = 11;
// A start-up command file was missing or refused; the session ran all the same.
inline constexpr int command_file = 12;
// A code file did not load, or a command of a command file failed; the session ran all the same.
inline constexpr int session_failed = 13;
}  // namespace startup_failure

// The command line's options and the code file: the type, -m, -s, -v; the code file loaded
// with its symbol and debug control files. An unknown option ends the reading: nothing is
// loaded. argv[0] is the program.
void cmd_line_args(shell& s, const std::vector<std::string>& argv);

// Loads the seven panels and builds the menus; 0 or a failure code (its text printed).
int load_panels(shell& s);

// The whole program: 0 after EXIT (or the end of the key script), a failure code when it
// could not start, or startup_failure::command_file at its end when a start-up command file
// was missing or refused. The C layer's hooks are taken from s as the caller left them.
int run_vsim(shell& s, const std::vector<std::string>& argv);

}  // namespace vshell
