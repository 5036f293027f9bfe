// The scanner of the C expression evaluator: a state machine over the characters of the text, handing tokens to stores.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vcdebug {

// What the scanner hands over: one store per operand kind, operator and punctuator.
enum class token : std::uint8_t {
  identifier,
  integer,
  octal,
  hex,
  floating,
  ascii_character,
  ascii_string,
  and_,
  and_and,
  and_equal,
  broken_bar,
  broken_bar_broken_bar,
  broken_bar_equal,
  equal,
  equal_equal,
  exclamation_point,
  exclamation_pt_equal,
  left_arrow,
  left_arrow_equal,
  left_arrow_left_arrow,
  la_la_equal,
  right_arrow,
  right_arrow_equal,
  right_arrow_right_arrow,
  ra_ra_equal,
  minus,
  minus_equal,
  minus_right_arrow,
  plus,
  plus_equal,
  plus_plus,
  percent,
  percent_equal,
  up_arrow,
  up_arrow_equal,
  slash,
  slash_equal,
  decimal_point,
  tilde,
  asterisk,
  left_paren,
  right_paren,
  left_bracket,
  right_bracket,
  left_brace,
  right_brace,
  comma,
  semi_colon,
  colon,
  question_mark,
};

// The store's name ("store_identifier", "store_and", ...), for messages of tests and tools.
std::string_view store_name(token t);

// The scanner's states; each is one row of the handler table.
enum class scan_state : std::uint8_t {
  start,
  and_,
  broken_bar,
  equal,
  exclamation_pt,
  left_arrow,
  la_la,
  minus,
  percent,
  plus,
  right_arrow,
  ra_ra,
  up_arrow,
  slash,
  decimal_point,
  id,
  number_0,
  number_hex,
  number,
  float_number,
  float_number_e,
  e_sign,
  e_number,
  comment,
  comment_ast,
  single_quote,
  sq_character,
  sq_bs,
  sq_bs_num,
  sq_bs_num_num,
  sq_bs_3rd_num,
  double_quote,
  dq_character,
  dq_bs,
  dq_bs_num,
  dq_bs_num_num,
  dq_bs_3rd_num,
};

// The messages the scanner raises.
namespace scan_error {
inline constexpr int unexpected_end = 1;
inline constexpr int syntax = 3;
inline constexpr int ascii_string = 4;
inline constexpr int exponent_expected = 5;
inline constexpr int illegal_hex = 6;
}  // namespace scan_error

// Where the scanner's tokens and failures go: the parse-tree builder, or a test's recorder.
class token_sink {
 public:
  virtual ~token_sink() = default;
  // A finished token. text is the token buffer up to its end; a character constant's value
  // is the first byte of the buffer (text holds at least that byte). The result is ignored.
  virtual int store(token t, std::string_view text) = 0;
  // A quoted constant went wrong: the parse starts over with the next character.
  virtual void restart_parser() = 0;
  // Shows message N and waits for its key.
  virtual void raise(int error_number) = 0;
  // The evaluation has failed (eval_error).
  virtual void fail() = 0;
};

// The scanner's variables; one evaluation at a time.
struct scanner {
  static constexpr std::size_t token_buffer_size = 16394;

  scan_state state = scan_state::start;
  std::array<char, token_buffer_size> token_buffer{};
  std::size_t token_ptr = 0;  // next free position; the stores reset it
  bool quit_parsing_input_file = false;
  int comment_nest_level = 0;

  std::string_view token_text() const { return {token_buffer.data(), token_ptr}; }
};

// Start state, empty token buffer, quit flag clear, no comment open.
void scan_begin(scanner& s);
// Empties the token buffer and returns to the start state (part of restart_parser).
void scan_reset(scanner& s);
// One handler: the character c in the current state. c 0 is the end of the text.
void scan_character(scanner& s, token_sink& sink, std::uint8_t c);
// Runs the handlers over text from position pos (advanced past every character taken)
// until a handler sets the quit flag; the end of the view counts as the terminator.
void scan_text(scanner& s, token_sink& sink, std::string_view text, std::size_t& pos);

}  // namespace vcdebug
