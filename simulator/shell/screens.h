// The interactive side of the shell: the screen and panels it draws on, and the state of its windows and menus.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screenkit/list_window.h"
#include "screenkit/menu.h"
#include "screenkit/panel.h"
#include "screenkit/screen.h"
#include "simulator/shell/display_texts.h"
#include "simulator/shell/source_window.h"

namespace vshell {

struct shell;

// Where the windows remember their place between openings.
struct list_place {
  int top = 0;
  int highlight = 0;
};

struct screens {
  // Set by start-up; windows and editors do nothing without a screen.
  screenkit::Screen* screen = nullptr;
  screenkit::Panel* main = nullptr;    // the assembly screen (vsim_pcb)
  screenkit::Panel* prompt = nullptr;  // the message box and prompts (prompt_pcb)
  screenkit::Panel* menu = nullptr;    // the assembly menu (assembly_menu_pcb)
  screenkit::MenuBlock* assembly_menu = nullptr;

  // Number-conversion rows and the row the main loop is to remove.
  number_table numbers{};
  int number_conversion_row_number = 0;
  // Places of the register list, the symbol list and the other list windows.
  list_place register_list{0, register_list_headings};
  bool display_global_symbols_flag = false;

  // Menu state: the bank switch register chosen (0 A, 1 X, 2 Y), and a bank defined since
  // the banks pull-down opened.
  int bank_reg_name = 0;
  bool define_bank_flag = false;

  asm_source_window asm_source;

  // Recorded command lines, waiting to be saved.
  std::vector<std::string> recorded;
};

// One line of a dialog: a prompt and an answer field after it. With choices, the answer is
// one of them (Space and the cursor keys step through, a letter picks).
struct dialog_field {
  std::string prompt;
  std::string value;
  int width = 20;
  std::vector<std::string> choices;
  bool hex = false;  // keys checked as hexadecimal input
};

// How a dialog ended.
enum class dialog_end { accepted, left };

// Shows a framed box with the title and one row per field and reads the answers: Enter
// goes on (and accepts after the last field), up or left at a field's start goes back, ESC
// leaves. The values are kept for another round.
dialog_end run_dialog(screens& ui, const std::string& title, std::vector<dialog_field>& fields);

// Points the windows at the shell's screen and panels and sets up the assembly menu.
void attach_screens(shell& s);

// A list window over lines, in a framed box of the given title, until ESC. The place is kept.
struct shell;
int show_list(shell& s, const std::string& title, const std::vector<std::string>& lines, list_place* place = nullptr,
              int headings = 0);

}  // namespace vshell
