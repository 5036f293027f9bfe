// Demonstration program of the screen layer: a panel with an input field, a menu whose
// choices open a list window and a file-select box, and messages on the prompt panel.
#include "tools/screendemo/demo.h"

#include <cstdio>

namespace screendemo {
namespace {

using namespace screenkit;

// Starts the screen, loads the panels and passes keys to the menu until a choice sets quit or the
// input ends. The menu calls back into processor, which picks an action from the menu number and
// the choice code; that action may wait for keys of its own in a field, list or file box before
// the main loop goes on. The functions share one Demo, and messages go through its prompt panel,
// so the panels must be loaded before the first message.
constexpr int name_field = 3, list_field = 4;
constexpr int key_prompt_field = 10, message_field = 11;

void display_message(Demo& d, const std::string& text) {
  std::string line = text;
  // Short text is centred in 60 columns by padding on the left alone: 10 characters get (60 - 10)
  // / 2 = 25 spaces. Text of 60 to 70 characters stays as it is.
  if (line.size() < 60) line = std::string((60 - line.size()) / 2, ' ') + line;
  else if (line.size() > 70) line.resize(70);
  d.screen.put(d.prompt, message_field, line);
  d.screen.show(d.prompt, message_field);
}

void press_any_key(Demo& d) {
  d.screen.show(d.prompt, key_prompt_field);
  d.screen.get_key();
  d.screen.hide(d.prompt, key_prompt_field);
}

void message_and_wait(Demo& d, const std::string& text) {
  display_message(d, text);
  press_any_key(d);
  d.screen.hide(d.prompt, message_field);
}

void show_list(Demo& d, int code) {
  if (code == 0x0201) d.list_lines = {"one", "two", "three", "four", "five", "six", "seven"};
  else d.list_lines = {"alpha", "bravo", "charlie"};
  ListWindow w;
  // The window points at the Demo's own vector, which select indexes too, so the lines must stay
  // unchanged until list_run returns.
  w.lines = &d.list_lines;
  w.panel = &d.main;
  w.field = list_field;
  w.select = [&](ListWindow&, int line) {
    message_and_wait(d, "Picked: " + d.list_lines[static_cast<std::size_t>(line)]);
    return ListReply::keep_open;
  };
  list_run(d.screen, w);
  d.screen.hide(d.main, list_field);
}

void choose_file(Demo& d) {
  FileSelect fs;
  fs.pattern = "*.txt";
  switch (file_select(d.screen, fs)) {
    case Pick::chosen: message_and_wait(d, "File: " + fs.chosen); break;
    case Pick::left: message_and_wait(d, "No file chosen"); break;
    case Pick::failed: message_and_wait(d, "The directory cannot be read"); break;
  }
}

MenuReply processor(Demo& d, int code) {
  if (code == -1) return MenuReply::proceed;
  switch (d.menu.state.menu) {
    case 1: {
      const int k = d.screen.read_field(d.main, name_field);
      const std::string name = d.screen.get(d.main, name_field);
      if (k == key::field_enter && !name.empty()) message_and_wait(d, "Hello, " + name);
      return MenuReply::close_menu;
    }
    case 2:
      // Code 0 opens no list; here 0x0201 leads to the number words and other codes to the letter
      // words.
      if (code == 0) return MenuReply::proceed;
      show_list(d, code);
      return MenuReply::close_menu;
    case 3: choose_file(d); return MenuReply::close_menu;
    case 4: d.quit = true; return MenuReply::close_menu;
  }
  return MenuReply::close_menu;
}

}  // namespace

int run(Demo& d) {
  if (d.screen.start(0) != 0) {
    for (const char* line : start_failure_lines) std::fputs(line, stdout);
    std::fprintf(stdout, "%s\n", d.screen.error().c_str());
    return 11;
  }
  struct Load {
    const char* file;
    Panel* panel;
  };
  const Load loads[] = {{"demo.pnl", &d.main}, {"prompt.pnl", &d.prompt}, {"dsp25.pnl", &d.status}};
  for (const auto& l : loads) {
    if (d.screen.load_panel(l.file, *l.panel) != 0) {
      // The reason is taken before finish() and printed after it, so the text does not depend on
      // what closing the screen does to error().
      const std::string why = d.screen.error();
      d.screen.finish();
      std::fprintf(stderr, "screendemo: %s\n", why.c_str());
      return 2;
    }
  }
  d.screen.show_group(d.main, "main");
  if (d.screen.line_25()) d.screen.show(d.status, 1);
  d.menu.pcb = &d.main;
  d.menu.processor = [&d](int code) { return processor(d, code); };
  menu_init(d.menu);
  menu_draw_bar(d.screen, d.menu);
  while (!d.quit) {
    const int k = d.screen.get_key();
    if (k == key::end_of_input) break;
    if (k == key::brk) message_and_wait(d, "Break key");
    else if (k == key::ch(19)) message_and_wait(d, "Ctrl-S key");
    else menu_key(d.screen, d.menu, k);
  }
  d.screen.finish();
  return 0;
}

}  // namespace screendemo
