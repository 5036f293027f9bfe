// Headless backend: serves scripted keys and writes the transcript, never waiting or sleeping.
#include "screenkit/script_backend.h"

#include <utility>

#include "pass_support/input_file.h"
#include "screenkit/keys.h"

namespace screenkit {

ScriptBackend::ScriptBackend(std::string script_path, std::string log_path, bool keep_in_memory,
                             bool messages_to_stderr)
    : script_path_(std::move(script_path)),
      log_path_(std::move(log_path)),
      keep_in_memory_(keep_in_memory),
      messages_to_stderr_(messages_to_stderr) {}

ScriptBackend::~ScriptBackend() { close(); }

bool ScriptBackend::open(std::string& error) {
  if (!script_path_.empty()) {
    std::string text;
    switch (pass_support::read_input_file(script_path_, key_script_limit, text, error)) {
      case pass_support::input_read::read: break;
      case pass_support::input_read::cannot_open: error = "Can't Open Key Script '" + script_path_ + "'"; return false;
      case pass_support::input_read::failed:
      case pass_support::input_read::too_long: error = "Can't Read Key Script: " + error; return false;
    }
    if (!parse_key_script(text, script_path_, script_, error)) return false;
  }
  if (!log_path_.empty()) {
    log_file_ = std::fopen(log_path_.c_str(), "wb");
    if (!log_file_) {
      error = "Can't Create Transcript '" + log_path_ + "'";
      return false;
    }
  }
  return true;
}

void ScriptBackend::close() {
  if (log_file_) std::fclose(log_file_);
  log_file_ = nullptr;
}

bool ScriptBackend::push_script(std::string_view text, std::string& error) {
  KeyScript more;
  if (!parse_key_script(text, "keys", more, error)) return false;
  for (auto& e : more.events) script_.events.push_back(std::move(e));
  for (auto& f : more.file_answers) script_.file_answers.push_back(std::move(f));
  if (more.break_after_polls) script_.break_after_polls = more.break_after_polls;
  return true;
}

int ScriptBackend::get_key() {
  waiting_polls_ = 0;
  if (script_.events.empty()) return key::end_of_input;
  ScriptEvent e = std::move(script_.events.front());
  script_.events.pop_front();
  if (e.key == key::menu_script) pending_path_ = std::move(e.menu_path);
  return e.key;
}

int ScriptBackend::poll_raw() { return poll(true); }

int ScriptBackend::poll_raw_outside_run() { return poll(false); }

int ScriptBackend::poll(bool counted) {
  if (counted) ++polls_;
  // A caller may drain every waiting key in one poll: after a key, the next read reports none,
  // so each poll takes at most one scripted key.
  if (std::exchange(just_polled_key_, false)) return -1;
  int raw = -1;
  if (counted && script_.break_after_polls > 0 && polls_ == script_.break_after_polls) {
    raw = 27;
  } else if (!script_.events.empty()) {
    // ESC or BREAK next in the script is typed while the program runs; other keys wait for
    // the run's end.
    const int k = script_.events.front().key;
    const bool stop_to_come = script_.break_after_polls > 0 && polls_ < script_.break_after_polls;
    if (key::is_escape(k) || k == key::brk) {
      script_.events.pop_front();
      log("POLL " + std::to_string(k));
      raw = k == key::brk ? 3 : 27;
      waiting_polls_ = 0;
    } else if (counted && !stop_to_come && ++waiting_polls_ > waiting_key_poll_limit) {
      // The run has outlasted the key's patience: it is typed as ESC.
      script_.events.pop_front();
      log("POLL " + std::to_string(key::esc) + " WAITED " + std::to_string(k));
      raw = 27;
      waiting_polls_ = 0;
    }
  }
  just_polled_key_ = raw >= 0;
  return raw;
}

bool ScriptBackend::keys_ended() const {
  // A script with a runaway stop of its own lets runs go on until that poll.
  return script_.events.empty() && (script_.break_after_polls == 0 || polls_ >= script_.break_after_polls);
}

void ScriptBackend::log(std::string_view line) {
  if (log_file_) {
    std::fwrite(line.data(), 1, line.size(), log_file_);
    std::fputc('\n', log_file_);
    std::fflush(log_file_);
  } else if (keep_in_memory_) {
    memory_log_.append(line);
    memory_log_ += '\n';
  }
}

void ScriptBackend::message(std::string_view line) {
  if (!messages_to_stderr_) return;
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return;
  line = line.substr(first, line.find_last_not_of(' ') - first + 1);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

std::vector<int> ScriptBackend::take_menu_path() {
  std::vector<int> p = std::move(pending_path_);
  pending_path_.clear();
  return p;
}

std::optional<FileAnswer> ScriptBackend::take_file_answer() {
  if (script_.file_answers.empty()) return std::nullopt;
  FileAnswer a = std::move(script_.file_answers.front());
  script_.file_answers.pop_front();
  return a;
}

}  // namespace screenkit
