// Recording commands: the lines the handlers record, and switching the recording on and off.
#include "simulator/shell/recorder.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "pass_support/host.h"
#include "screenkit/file_select.h"
#include "simulator/machine/errors.h"
#include "simulator/shell/shell.h"

namespace vshell {

namespace {

// The second character of an answer ("" answers nothing).
char second(const std::string& answer) { return answer.size() > 1 ? answer[1] : '\0'; }

// A path that stat cannot examine counts as absent, and a directory counts as present.
bool exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

// The line goes to the end of the list whether or not recording is on, since the flag is not
// tested here. Each stored line carries its own newline, and save_recorded_lines relies on that
// when it joins them.
void record_command(shell& s, std::string_view mnemonic, std::string_view operands, std::string_view comment) {
  s.ui.recorded.push_back(recorded_line(mnemonic, operands, comment));
}

bool save_recorded_lines(shell& s, const std::string& path, bool append) {
  std::string text;
  // The old contents are read before the writer opens the path, and a missing file simply leaves
  // the text empty.
  if (append) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream old;
    old << in.rdbuf();
    text = old.str();
    // Without this newline the first recorded command would run on from an unfinished last line of
    // the old file.
    if (!text.empty() && text.back() != '\n') text += '\n';
  }
  for (const std::string& line : s.ui.recorded) text += line;
  pass_support::atomic_file_writer out;
  // The steps stop at the first failure, so commit is reached only after the whole text was
  // written.
  if (!out.open(path) || !out.write(text) || !out.commit()) {
    vsim::display_message(s.m, "Cannot Write Command File : " + path);
    vsim::press_any_key_to_continue(s.m);
    vsim::remove_message(s.m);
    return false;
  }
  return true;
}

recording_change record_commands(shell& s) {
  vsim::machine& m = s.m;
  if (!m.flags.record_commands_flag) {
    m.flags.record_commands_flag = 1;
    s.ui.recorded.clear();
    return recording_change::started;
  }
  // Both ways of ending the recording come through here, so the flag and the lines are cleared
  // together.
  auto stop = [&](recording_change how) {
    m.flags.record_commands_flag = 0;
    s.ui.recorded.clear();
    return how;
  };
  // With nothing recorded there is nothing to save, so neither box opens.
  if (s.ui.recorded.empty()) return stop(recording_change::discarded);
  if (!s.ui.screen) return recording_change::kept_on;
  // Only the Select answer comes round again; every other path returns.
  while (true) {
    screenkit::FileSelect box;
    box.pattern = "*.scf";
    box.title = "Save Recorded Commands";
    const screenkit::Pick pick = screenkit::file_select(*s.ui.screen, box);
    if (pick == screenkit::Pick::failed) {
      vsim::display_message(m, "Cannot Read the Directory.  Recording Stays On");
      vsim::press_any_key_to_continue(m);
      vsim::remove_message(m);
      return recording_change::kept_on;
    }
    if (pick == screenkit::Pick::left) {
      std::vector<dialog_field> ask{{"Discard the Recorded Commands?", " No", 5, {" No", " Yes"}}};
      // The choices start with a space, so the deciding letter is at index 1: " No" gives 'N'.
      // Leaving the box counts as No.
      if (run_dialog(s.ui, "Record Commands", ask) == dialog_end::left || second(ask[0].value) == 'N')
        return recording_change::kept_on;
      return stop(recording_change::discarded);
    }
    bool append = false;
    if (exists(box.chosen)) {
      std::vector<dialog_field> ask{{"File Exists:", " Append", 10, {" Append", " Overwrite", " Select"}}};
      if (run_dialog(s.ui, box.chosen, ask) == dialog_end::left) return recording_change::kept_on;
      const char c = second(ask[0].value);
      if (c != 'A' && c != 'O') continue;  // Select: back to the box
      append = c == 'A';
    }
    // The lines are cleared only after a successful save, so a failed one can be tried again.
    if (!save_recorded_lines(s, box.chosen, append)) return recording_change::kept_on;
    return stop(recording_change::saved);
  }
}

}  // namespace vshell
