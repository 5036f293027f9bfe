// Numbered error messages, the error latch and the message box.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vsim {

struct machine;

// How a message takes its argument.
enum class error_argument : std::uint8_t { none, text, hex, decimal, address, own };

struct error_message {
  int number;
  std::string_view text;
  bool sets_pc;  // sets the program counter back to the start of the executing instruction
  error_argument argument;
};

// The latch: the first message raised stays until it has been shown and a key pressed.
struct error_latch {
  std::uint8_t err_flag = 0;
  std::string_view err_addr;  // text of the latched message
  int err_number = 0;         // number of the latched message
  std::string own_text;       // error 258 formats its own text here
  int last_shown = 0;         // number of the message shown last (0: none yet)
  std::uint32_t shown_count = 0;
};

// The message of a number, or null for a number that has none.
const error_message* find_error(int number);
// err_N: the text of message N ("" for an unknown number).
std::string_view err_text(int number);
// Every message, by ascending number.
const error_message* error_table_begin();
const error_message* error_table_end();

// Raising: latch, set PC back where the message says so, show, wait for a key, release.
void error(machine& m, int number);
void error(machine& m, int number, std::string_view argument);
void error249(machine& m, std::int32_t value);
void error254(machine& m, std::uint32_t value);
void error258(machine& m, std::int32_t bank, std::uint32_t low, std::uint32_t high);
void error332(machine& m, std::uint32_t address);
// A message whose text belongs to another layer (the argument evaluator's 5000 series).
void error_with_text(machine& m, int number, std::string_view text);

// Showing the latched message, then releasing the latch.
void dsp_error(machine& m);
void dsp_error_with_string_argument(machine& m, std::string_view text);
void dsp_error_with_hex_argument(machine& m, std::uint32_t value);
void dsp_error_with_decimal_argument(machine& m, std::int32_t value);

// The line the one-line box shows for a text: centred in 60 columns below 60 characters,
// else cut after 70; TABs become blanks.
std::string message_line(std::string_view text);
// A line of the two-line box: centred below 60 characters, else cut after 254.
std::string message2_line(std::string_view text);

void display_message(machine& m, std::string_view text);
void display_message2(machine& m, std::string_view line1, std::string_view line2);
void remove_message(machine& m);
void remove_message2(machine& m);
void press_any_key_to_continue(machine& m);

}  // namespace vsim
