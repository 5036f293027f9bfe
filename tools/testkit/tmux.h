// Driving a full-screen program on the terminal backend through tmux: a detached session of a
// fixed size, keys sent to it, and its screen read back.
#pragma once

#include <string>
#include <vector>

#include "tools/testkit/testkit.h"

namespace testkit {

// The tmux program on PATH, or empty when it is not installed (tests then skip).
std::string find_tmux();

// One tmux server of its own (socket `socket`), killed on destruction, with a session "main".
class Tmux {
 public:
  Tmux(std::string tmux, std::string socket) : tmux_(std::move(tmux)), socket_(std::move(socket)) {}
  ~Tmux() { run({"kill-server"}); }
  Tmux(const Tmux&) = delete;
  Tmux& operator=(const Tmux&) = delete;

  RunResult run(std::vector<std::string> args) const;
  // Start `command` (a shell command line) in the session, 80 columns by 25 rows.
  bool start(const std::string& command) const;
  // Send keys in tmux's names ("Enter", "Escape", "Down", "C-c"); literal text with send_text.
  void send(const std::string& key) const { run({"send-keys", "-t", "main", key}); }
  void send_text(const std::string& text) const { run({"send-keys", "-t", "main", "-l", text}); }
  std::string screen() const { return run({"capture-pane", "-p", "-t", "main"}).out; }
  // Wait until the screen shows the text; false after a few seconds.
  bool wait_for(const std::string& text) const;
  // Wait until the screen no longer shows the text (a key has been taken); false after a few
  // seconds. Keys sent before the program has taken the one before may be read together with it.
  bool wait_for_gone(const std::string& text) const;
  bool alive() const { return run({"has-session", "-t", "main"}).exit_code == 0; }
  // Wait until the session has ended; false after a few seconds.
  bool wait_for_end() const;

 private:
  std::string tmux_, socket_;
};

}  // namespace testkit
