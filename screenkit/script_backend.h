// Headless backend: keys from a script or a test, a transcript instead of a terminal.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "screenkit/backend.h"
#include "screenkit/key_script.h"

namespace screenkit {

// The longest key script read.
inline constexpr std::size_t key_script_limit = 4 * 1024 * 1024;
// A key other than ESC or BREAK that has waited at the head of the script through this many
// polls of running programs is taken as ESC at the next one, so that a run that never ends
// cannot outlast its script (unless a BREAK-AFTER-POLLS stop is still to come).
inline constexpr long waiting_key_poll_limit = 10000;

class ScriptBackend : public Backend {
 public:
  // script_path: key script file ("" for none); log_path: transcript file ("" keeps it in
  // memory, unless keep_in_memory is false: a program's headless run without PPLOG keeps none).
  // messages_to_stderr: message boxes also go to standard error (a program's headless run).
  ScriptBackend(std::string script_path = {}, std::string log_path = {}, bool keep_in_memory = true,
                bool messages_to_stderr = false);
  ~ScriptBackend() override;

  bool open(std::string& error) override;
  void close() override;
  bool headless() const override { return true; }
  int rows() const override { return grid_rows; }
  void present(const CellGrid&, int, int, bool) override {}
  int get_key() override;
  bool key_available() override { return !script_.events.empty(); }
  // A running program's poll: ESC (27) or Ctrl-C (3) when ESC or BREAK is next in the script
  // (taken from it), otherwise none (-1): other keys are left for the next read.
  // BREAK-AFTER-POLLS n reports ESC at the n-th poll. At most one key per drain: after a key
  // the next poll reports none. Another key that has waited through waiting_key_poll_limit
  // polls is taken as ESC.
  int poll_raw() override;
  // As poll_raw, but not counted toward BREAK-AFTER-POLLS.
  int poll_raw_outside_run() override;
  // No scripted key is left (and no BREAK-AFTER-POLLS stop is still to come).
  bool keys_ended() const override;
  void pause(double) override {}
  void log(std::string_view line) override;
  void message(std::string_view line) override;
  std::vector<int> take_menu_path() override;
  std::optional<FileAnswer> take_file_answer() override;

  // For tests: queue keys, or script text, behind what is queued.
  void push_key(int key) { script_.events.push_back({key, {}}); }
  bool push_script(std::string_view text, std::string& error);
  // The transcript kept in memory (when no transcript file is written).
  const std::string& transcript() const { return memory_log_; }

 private:
  std::string script_path_, log_path_;
  std::FILE* log_file_ = nullptr;
  KeyScript script_;
  std::vector<int> pending_path_;
  long polls_ = 0;  // the polls of running programs
  long waiting_polls_ = 0;  // running programs' polls the key at the head has waited through
  // One poll; `counted` for a running program's.
  int poll(bool counted);
  bool just_polled_key_ = false;
  std::string memory_log_;
  bool keep_in_memory_ = true;
  bool messages_to_stderr_ = false;
};

}  // namespace screenkit
