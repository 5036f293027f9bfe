// Recording commands: the lines the handlers record, and switching the recording on and off.
#pragma once

#include <string>
#include <string_view>

namespace vshell {

struct shell;

// Keeps one recorded line ("%-6s %-30s ; %s\n").
void record_command(shell& s, std::string_view mnemonic, std::string_view operands, std::string_view comment);

// What the recording toggle came to.
enum class recording_change { started, saved, discarded, kept_on };

// The Record Commands option: switches recording on, or off after saving what was recorded
// in a command file chosen with the file-select box (appended to or overwriting an existing
// one as the user answers). A save that fails, or a box left without a choice when the
// lines are not to be discarded, keeps the recording on with its lines.
recording_change record_commands(shell& s);

// Writes the recorded lines to a file, appended to what it holds or replacing it, through
// a temporary renamed over it. False (with a message) when it fails.
bool save_recorded_lines(shell& s, const std::string& path, bool append);

}  // namespace vshell
