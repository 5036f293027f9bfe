// The librarian's fields on the screen: message, error, prompt, progress and status fields of
// the main panel, and the global list window.
#pragma once

#include "librarian/ui.h"
#include "screenkit/screenkit.h"

namespace vlib {

// Field numbers of the main panel "vlibp.pnl".
namespace field {
inline constexpr int title = 1;
inline constexpr int version = 2;
inline constexpr int directory = 3;
inline constexpr int message = 4;
inline constexpr int error = 5;
inline constexpr int key_prompt = 6;
inline constexpr int prompt = 7;
inline constexpr int input = 8;
inline constexpr int status = 9;
inline constexpr int progress = 10;
inline constexpr int globals = 11;
inline constexpr int add_file = 22;
inline constexpr int add_module = 24;
inline constexpr int find_module = 32;
inline constexpr int list_module = 42;
}  // namespace field

// `text` preceded by (width - length) / 2 blanks; no padding when it is longer.
std::string centred(std::string_view text, std::size_t width);

class screen_ui : public ui {
 public:
  screen_ui(screenkit::Screen& s, screenkit::Panel& main) : s_(s), p_(main) {}

  void error(std::string_view text) override;
  void error_text(std::string_view text) override;
  void message(std::string_view text) override;
  void remove_message() override;
  void timed_message(std::string_view text, double seconds) override;
  void progress_start() override;
  void progress(std::string_view text) override;
  void progress_end() override;
  std::optional<std::string> prompt(std::string_view text) override;
  void press_any_key(std::string_view prompt_text) override;
  void status(const std::vector<std::string>& lines) override;
  void show_globals(const std::vector<std::string>& lines) override;

 private:
  void show_text(int f, std::string_view text);

  screenkit::Screen& s_;
  screenkit::Panel& p_;
};

}  // namespace vlib
