// The librarian's messages, errors, prompts and windows drawn through the screen layer.
#include "librarian/screen_ui.h"

#include <cstdio>

#include "librarian/state.h"

namespace vlib {

namespace key = screenkit::key;

std::string centred(std::string_view text, std::size_t width) {
  // The comparison comes first because the sizes are unsigned: for a text longer than width the
  // subtraction would wrap to a huge pad. The division rounds down, so 5 characters in a width of
  // 10 get 2 blanks.
  const std::size_t pad = text.size() < width ? (width - text.size()) / 2 : 0;
  return std::string(pad, ' ') + std::string(text);
}

// Leaves the field showing, so whoever calls this also decides when it is hidden again.
void screen_ui::show_text(int f, std::string_view text) {
  s_.hide(p_, f);
  s_.put(p_, f, text);
  s_.show(p_, f);
}

void screen_ui::error(std::string_view text) {
  show_text(field::error, centred(text, 70));
  s_.get_key();
  s_.hide(p_, field::error);
}

// Returns without waiting for a key and leaves the error up; press_any_key takes it down together
// with its own prompt.
void screen_ui::error_text(std::string_view text) { show_text(field::error, centred(text, 70)); }

void screen_ui::message(std::string_view text) { show_text(field::message, centred(text, 60)); }

void screen_ui::remove_message() { s_.hide(p_, field::message); }

void screen_ui::timed_message(std::string_view text, double seconds) {
  message(text);
  s_.pause(seconds);
  remove_message();
}

void screen_ui::progress_start() {
  s_.put(p_, field::progress, "");
  s_.show(p_, field::progress);
}

void screen_ui::progress(std::string_view text) { show_text(field::progress, text); }

void screen_ui::progress_end() { s_.hide(p_, field::progress); }

std::optional<std::string> screen_ui::prompt(std::string_view text) {
  show_text(field::prompt, text);
  // Emptied first so that the answer to an earlier prompt is not offered for editing.
  s_.put(p_, field::input, "");
  s_.show(p_, field::input, screenkit::Display::edit);
  const int k = s_.read_field(p_, field::input);
  std::string answer = s_.get(p_, field::input);
  s_.hide(p_, field::input);
  s_.hide(p_, field::prompt);
  // Both fields are hidden before this test, so a cancelled prompt leaves nothing on the panel. No
  // value means cancelled, while an empty string is an answer.
  if (key::is_escape(k) || k == key::brk) return std::nullopt;
  if (answer.size() > max_line) answer.resize(max_line);
  return answer;
}

void screen_ui::press_any_key(std::string_view prompt_text) {
  show_text(field::key_prompt, prompt_text);
  s_.get_key();
  s_.hide(p_, field::key_prompt);
  s_.hide(p_, field::error);
}

void screen_ui::status(const std::vector<std::string>& lines) {
  s_.hide(p_, field::status);
  for (std::size_t i = 0; i < lines.size(); ++i) s_.put_line(p_, field::status, static_cast<int>(i), lines[i]);
  s_.show(p_, field::status);
  s_.get_key();
  s_.hide(p_, field::status);
}

void screen_ui::show_globals(const std::vector<std::string>& lines) {
  // Nobody sees a headless run's window: the list asked for goes to standard output.
  if (s_.headless()) {
    for (const std::string& line : lines) {
      // Trailing blanks are cut; an empty or all-blank line gives npos and prints as a bare
      // newline.
      const std::size_t end = line.find_last_not_of(' ');
      if (end != std::string::npos) std::fwrite(line.data(), 1, end + 1, stdout);
      std::fputc('\n', stdout);
    }
    std::fflush(stdout);
  }
  screenkit::ListWindow w;
  // The window keeps a pointer to the caller's vector, which must stay unchanged until list_run
  // returns.
  w.lines = &lines;
  w.panel = &p_;
  w.field = field::globals;
  w.first_line = 1;
  w.highlight = 1;
  w.scroll_bars = true;
  w.select = [](screenkit::ListWindow&, int) { return screenkit::ListReply::keep_open; };
  screenkit::list_run(s_, w);
  s_.hide(p_, field::globals);
}

}  // namespace vlib
