// What the librarian's operations show the user: the message, error, progress and prompt
// fields and the list windows. The screen implements it; tests and fuzzing use the recorder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vlib {

class ui {
 public:
  virtual ~ui() = default;
  // A numbered error with its argument: shown at once, waits for a key.
  virtual void error(std::string_view text) = 0;
  // An error field text that does not wait (the second line of error 23).
  virtual void error_text(std::string_view text) = 0;
  virtual void message(std::string_view text) = 0;
  virtual void remove_message() = 0;
  // A message shown for a while ("Global Listing Filename is ...").
  virtual void timed_message(std::string_view text, double seconds) = 0;
  virtual void progress_start() = 0;
  virtual void progress(std::string_view text) = 0;
  virtual void progress_end() = 0;
  // Ask in the prompt field; nothing when the user leaves with ESC.
  virtual std::optional<std::string> prompt(std::string_view text) = 0;
  // The prompt field with the key prompt text, then a key.
  virtual void press_any_key(std::string_view prompt_text) = 0;
  // The status panel's five lines, then a key.
  virtual void status(const std::vector<std::string>& lines) = 0;
  // The global list window.
  virtual void show_globals(const std::vector<std::string>& lines) = 0;
};

// Records what would be shown, one line per event ("error: ...", "message: ..."); prompts
// take their answers from `answers` in order (none left: ESC).
class recording_ui : public ui {
 public:
  std::vector<std::string> events;
  std::vector<std::string> answers;

  void error(std::string_view text) override { add("error: ", text); }
  void error_text(std::string_view text) override { add("error text: ", text); }
  void message(std::string_view text) override { add("message: ", text); }
  void remove_message() override {}
  void timed_message(std::string_view text, double) override { add("message: ", text); }
  void progress_start() override {}
  void progress(std::string_view text) override { add("progress: ", text); }
  void progress_end() override {}
  std::optional<std::string> prompt(std::string_view text) override {
    add("prompt: ", text);
    if (answers.empty()) return std::nullopt;
    std::string a = answers.front();
    answers.erase(answers.begin());
    return a;
  }
  void press_any_key(std::string_view text) override { add("prompt: ", text); }
  void status(const std::vector<std::string>& lines) override {
    for (const auto& l : lines) add("status: ", l);
  }
  void show_globals(const std::vector<std::string>& lines) override {
    for (const auto& l : lines) add("globals: ", l);
  }
  // The events that are errors, without their prefix.
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const auto& e : events)
      if (e.rfind("error: ", 0) == 0) out.push_back(e.substr(7));
    return out;
  }

 private:
  void add(const char* kind, std::string_view text) { events.push_back(kind + std::string(text)); }
};

}  // namespace vlib
