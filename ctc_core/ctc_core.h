// Constant-expression evaluator core shared by vccpa, vasm and vsim: values, state, operations.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Every routine takes the evaluator state it works on as its first argument; the
// state record is owned by the calling program (one per binding), so the parser,
// the assembler and the simulator each bind their own cursor, operator table,
// operator-stack area and message hooks, and a test can start from a fresh one.
//
// Operator-table rows hold plain function pointers of type int(*)(ctc_state&):
// the operations oper0 ... oper24 below have exactly that shape.
//
// The routine names follow the evaluator's documentation; `true` and `false`
// are C++ keywords, so those two routines are named ctc_true and ctc_false.
//
// Binding, once per program:
//   ctc::ctc_state ev;
//   ctc_bind(ev, &my_cursor, &my_expression_start);   // or use ev.src_ptr / ev.operfield
//   ctc_set_table(ev, ctc::vccpa_operator_table.data());   // or ctc::opertbl.data()
//   ctc_set_hooks(ev, hooks);                               // messages of the program
//   ctc_set_operator_stack(ev, area, words);                // only for an own stack area
// Then per expression: ctc_start, and for each token ctc_operand / ctc_binary /
// ctc_prefix / ctc_open_paren / ctc_close_paren, then ctc_finish; the value is
// in `store`.  A driver that keeps its own loop uses ctc_push / ctc_pop,
// ctc_push_operand, ctc_perform_operation and the operations directly.

namespace ctc {

// ---------------------------------------------------------------- values

// A 264-bit two's complement integer, byte 0 least significant.  Bytes 29 to 32
// are the size field that sizeof takes (oper24); equality, ordering, the sign
// test, division and remainder look at bytes 0 to 28 only (sign = bit 7 of
// byte 28), the value part.
inline constexpr std::size_t operand_size = 33;
inline constexpr std::size_t size_field = 29;        // first byte of the size field
inline constexpr std::size_t compared_bytes = 29;    // bytes 0 .. 28
using operand_value = std::array<std::uint8_t, operand_size>;

// An operand_value holding a 32-bit number in bytes 0 to 3 (all else 0).
operand_value make_value(std::uint32_t low);
// Bytes 0 to 3 of a value, least significant first.
std::uint32_t low32(const operand_value& v);

// ---------------------------------------------------------------- operator tables

struct ctc_state;
using ctc_operation = int (*)(ctc_state&);

// One row of an operator table.  A NUL in the first text character ends the table.
struct ctc_operator_row {
  std::array<char, 6> text;          // operator text, blank padded
  std::int32_t input_priority;       // compared with the stack top when it arrives
  std::int32_t stack_priority;       // pushed with the operator
  std::int32_t operation_number;     // 0 marks the left parenthesis
  ctc_operation operation;           // 0 done, 1 abort
};

// Blank-padded six-character row text, for building tables.
consteval std::array<char, 6> row_text(std::string_view s) {
  std::array<char, 6> t{' ', ' ', ' ', ' ', ' ', ' '};
  for (std::size_t i = 0; i < s.size() && i < t.size(); ++i) t[i] = s[i];
  return t;
}

// The parser's operator table: 39 rows, the last one the end row.
inline constexpr std::size_t vccpa_table_rows = 39;
extern const std::array<ctc_operator_row, vccpa_table_rows> vccpa_operator_table;

// The simulator's command-argument table `opertbl`: rows 0 to 33 of the parser's
// table and an end row 34 (empty text, operation oper22).
inline constexpr std::size_t opertbl_rows = 35;
extern const std::array<ctc_operator_row, opertbl_rows> opertbl;

// Rows of the parser's table that drivers name by index.
namespace row {
inline constexpr std::uint32_t left_paren = 0;
inline constexpr std::uint32_t high_byte = 25;   // prefix '>'
inline constexpr std::uint32_t low_byte = 27;    // prefix '<'
inline constexpr std::uint32_t right_paren = 29;
inline constexpr std::uint32_t unary_plus = 30;
inline constexpr std::uint32_t unary_minus = 31;
inline constexpr std::uint32_t logical_not = 32;
inline constexpr std::uint32_t size_of = 33;
inline constexpr std::uint32_t cast_unsigned = 34;
inline constexpr std::uint32_t cast_char = 35;
inline constexpr std::uint32_t cast_int = 36;
inline constexpr std::uint32_t cast_long = 37;
}  // namespace row

// ---------------------------------------------------------------- message hooks

// What the core reports; each program binds its own (the parser prints its
// diagnostics, the simulator raises its numbered errors).  A null hook is silent.
struct ctc_hooks {
  void* context = nullptr;
  void (*division_by_zero)(void* context) = nullptr;
  // A bad digit in an octal character escape; token = the operand text without its closing blank.
  void (*bad_octal)(void* context, const char* token) = nullptr;
  // A character constant without its closing quote, or too long for a value.
  void (*bad_designator)(void* context) = nullptr;
};

// ---------------------------------------------------------------- state

inline constexpr std::size_t operspace_depth = 16;
inline constexpr std::size_t atc_stack_words = 398;
inline constexpr std::size_t store_size = 134;
inline constexpr std::size_t operbuf_size = 256;
inline constexpr std::uint32_t sentinel_word = 127;
// What ctc_pop returns when the operator stack is empty (no table has such a row).
inline constexpr std::uint32_t ctc_empty_word = 0xFFFFFFFFu;
// Longest character constant: one character per byte of a value.
inline constexpr std::size_t max_ascii_chars = operand_size;

struct ctc_state {
  ctc_state();
  // The record holds pointers into itself (default cursor, stack pointers).
  ctc_state(const ctc_state&) = delete;
  ctc_state& operator=(const ctc_state&) = delete;

  // Binding: the scan cursor and the expression start are variables of the
  // caller (pointers into its text, which ends with a NUL); by default they are
  // the two members src_ptr and operfield below.
  const char** cursor;
  const char** expr_start;
  const char* src_ptr = nullptr;
  const char* operfield = nullptr;

  const ctc_operator_row* table = nullptr;
  std::size_t table_end = 0;              // index of the table's end row
  ctc_hooks hooks{};

  // Operand stack, growing upward; operptr points one past the top operand.
  std::array<operand_value, operspace_depth> operspace{};
  operand_value* operptr;

  // Operator stack of 32-bit words, growing downward: pairs of stack priority
  // and row index, the row on top.  atc_stack is the lowest word of the area in
  // use (the state's own 398 words unless the caller supplied an area).
  std::array<std::uint32_t, atc_stack_words> own_atc_stack{};
  std::uint32_t* atc_stack;
  std::size_t atc_words;
  std::uint32_t* ptr_atc_stack;           // top word; atc_stack + atc_words when empty

  int leftparen = 0;                      // open parentheses
  int oper_index = 0;                     // row of the last successful lookup
  int match = 0;                          // result of the last lookup
  std::array<char, 8> operbuf2{};         // compare buffer of the lookups
  std::uint8_t exponent = 0;              // ctc_operchk matched "**"
  std::uint8_t notflag = 0;               // a complement was applied
  std::uint8_t negative = 0;              // sign of the final result
  char c1 = 0;                            // the driver's current character
  const char* iz = nullptr;               // zasciichk working state
  int in_a_row = 0;
  int total = 0;
  int test_result = 0;                    // result of the last character test

  bool overflow = false;                  // a push past a stack was refused
  bool underflow = false;                 // ctc_pop found the operator stack empty
  bool operand_missing = false;           // an operation found too few operands

  // Value build and result area; its first 33 bytes are the value `store`, the
  // rest is scratch for multiplication and division.
  std::array<std::uint8_t, store_size> store{};

  // Current operand token, ended by a blank and a NUL; dataptr indexes it.
  std::array<char, operbuf_size> operbuf{};
  std::size_t operbuf_len = 0;            // characters before the NUL
  std::size_t dataptr = 0;
  std::uint32_t sentinel = sentinel_word; // bottom pair of the reduction helpers
  // Character escapes: C's '\a' (7) and '\v' (11) as well as the documented set (the C
  // parser's constants; other bindings read them as the letters).
  bool c_escapes = false;
};

// Bind the caller's cursor and expression-start variables (null: the state's own).
void ctc_bind(ctc_state& st, const char** cursor, const char** expr_start);
// Bind an operator table (ended by a row whose text starts with NUL), e.g.
// ctc_set_table(st, ctc::vccpa_operator_table.data()).
void ctc_set_table(ctc_state& st, const ctc_operator_row* table);
// Use a caller-supplied operator-stack area of `words` words (null: the state's own).
void ctc_set_operator_stack(ctc_state& st, std::uint32_t* base, std::size_t words);
void ctc_set_hooks(ctc_state& st, const ctc_hooks& hooks);
// Empty both stacks and clear the counters and flags.
void ctc_reset(ctc_state& st);

// ---------------------------------------------------------------- stacks

// Push one word onto the operator stack: 0, or 1 (and `overflow`) when full.
int ctc_push(ctc_state& st, std::uint32_t word);
// Pop the top word; on an empty stack returns ctc_empty_word and sets `underflow`.
std::uint32_t ctc_pop(ctc_state& st);
// Words on the operator stack.
std::size_t ctc_atc_depth(const ctc_state& st);

// Copy a value (or the value in `store`) onto the operand stack: 0, or 1 (and
// `overflow`) when the stack already holds 16 values.
int ctc_push_operand(ctc_state& st, const operand_value& v);
int ctc_push_store(ctc_state& st);
std::size_t ctc_operand_count(const ctc_state& st);
// The top operand, or null when the operand stack is empty.
const operand_value* ctc_top_operand(const ctc_state& st);
// The value in the first 33 bytes of `store`.
operand_value ctc_store_value(const ctc_state& st);
// Zero the whole work area.
void ctc_clear_store(ctc_state& st);

// 1 when the operand stack is empty (nothing moves, `operand_missing` set);
// otherwise steps operptr back over the top operand and returns 0.
int ctc_lastoper(ctc_state& st);
// 1 when the top operand is zero (all 33 bytes), else 0 (also on an empty stack).
int zerochk(ctc_state& st);
// Replace the top operand by true (33 bytes 0xFF) or false (33 zero bytes);
// 1 when there is no operand.
int ctc_true(ctc_state& st);
int ctc_false(ctc_state& st);

// ---------------------------------------------------------------- scanning

// 1 unless the character at the cursor (or just before it, when ch is the
// character there) lies inside a quoted constant counted from the expression start.
int zasciichk(ctc_state& st, char ch);

// Character tests: 1 when ch is one of the test's characters and zasciichk
// finds it outside quotes, else 0.
int ztestrbr(ctc_state& st, char ch);           // '}'
int ztestcolon(ctc_state& st, char ch);         // ':'
int ztestbl(ctc_state& st, char ch);            // '|'
int ztestcomma(ctc_state& st, char ch);         // ','
int ztestplus(ctc_state& st, char ch);          // '+'
int ztestminus(ctc_state& st, char ch);         // '-'
int ztestzero_or_one(ctc_state& st, char ch);   // '!'
int ztestrp(ctc_state& st, char ch);            // ')' ']'
int ztestlp(ctc_state& st, char ch);            // '(' '['
int ztestlb(ctc_state& st, char ch);            // '['
int ztestrb(ctc_state& st, char ch);            // ']'
int ztestdp(ctc_state& st, char ch);            // '.'
int ztestgt(ctc_state& st, char ch);            // '>'
int ztestlt(ctc_state& st, char ch);            // '<'
int ztest30c(ctc_state& st, char ch);           // ':' ')' ']' '|' '+' '-' ',' blank TAB ';' LF
int ztest30(ctc_state& st, char ch);            // ')' ']' '+' '-' ',' blank TAB ';' LF
int ztest30b(ctc_state& st, char ch);           // ',' blank TAB ';' LF
int ztest30a(ctc_state& st, char ch);           // blank TAB ';' LF

// 1 for blank, TAB, LF, ';', ',', '{', '}', '/', '[', '(', ')', '=', ':', '*'.
int sep_chk(char ch);

// One-character operator (or "**") at the cursor, outside quotes: 1 and
// `oper_index` set; sets `exponent` for "**"; the cursor does not move.
int ctc_operchk(ctc_state& st);
// Dotted word operator (".AB." to ".ABCD."), "<<" or ">>" at the cursor: moves
// the cursor over the shape it recognised, then 1 when a row matches.  Never
// reads past the text's NUL.
int mloperchk(ctc_state& st);
// Call row `row`'s operation; 1 (abort) for a row outside the bound table.
int ctc_perform_operation(ctc_state& st, std::uint32_t row);

// ---------------------------------------------------------------- operations

// 0 done, 1 abort.  Binary operations take a (below) and b (top), leave the
// result where a was; when either operand is missing they return 1 with
// `operand_missing` set and leave the stack as it was.
int oper0(ctc_state& st);    // '(': leftparen += 1
int oper1(ctc_state& st);    // a + b
int oper2(ctc_state& st);    // a - b
int oper3(ctc_state& st);    // a * b
int oper4(ctc_state& st);    // a / b, unsigned over bytes 0..28; zero divisor: hook and abort
int oper5(ctc_state& st);    // a ** (low byte of b)
int oper6(ctc_state& st);    // unary plus
int oper7(ctc_state& st);    // unary minus
int oper8(ctc_state& st);    // complement, sets notflag
int oper9(ctc_state& st);    // a & b
int oper10(ctc_state& st);   // a | b
int oper11(ctc_state& st);   // a ^ b
int oper12(ctc_state& st);   // a = b
int oper13(ctc_state& st);   // a > b, signed
int oper14(ctc_state& st);   // a < b, signed
int oper15(ctc_state& st);   // a > b, unsigned
int oper16(ctc_state& st);   // a < b, unsigned
int oper17(ctc_state& st);   // a >> (low byte of b), logical
int oper18(ctc_state& st);   // a << (low byte of b)
int oper19(ctc_state& st);   // a % b, unsigned over bytes 0..28
int oper20(ctc_state& st);   // nothing
int oper21(ctc_state& st);   // nothing
int oper22(ctc_state& st);   // abort
int oper23(ctc_state& st);   // logical not
int oper24(ctc_state& st);   // sizeof: bytes 29..32 to bytes 0..3

// ---------------------------------------------------------------- operand token and character constants

void ctc_operbuf_clear(ctc_state& st);
// Append one character of a token: 0, or 1 when no room is left for it and the
// closing blank and NUL (nothing is written then).
int ctc_operbuf_add(ctc_state& st, char ch);
// Close the token with a blank and a NUL.
void ctc_operbuf_end(ctc_state& st);
// The whole token at once, closed: 0, or 1 when it does not fit.
int ctc_set_operbuf(ctc_state& st, std::string_view token);

// Value of the quoted token in `operbuf` (from `dataptr`), built in `store` from
// byte 0 up after the work area is zeroed: 0, or 1 after a hook reported it.
int ascii(ctc_state& st);

// ---------------------------------------------------------------- reduction rule

// Result of one step of the reduction rule.
enum class ctc_step {
  done,        // go on
  abort,       // an operation returned 1 (its message went through a hook)
  malformed,   // an operation lacked operands, or the end check failed
  too_deep,    // a stack is full; nothing was written past it
  ended,       // ')' with no open parenthesis: the expression ends before it
};

// Start an expression: empty stacks, clear leftparen, exponent, notflag,
// negative and the fault flags, push the sentinel pair.
void ctc_start(ctc_state& st);
// An operand: the value in `store` (or v) goes onto the operand stack.
ctc_step ctc_operand(ctc_state& st);
ctc_step ctc_operand(ctc_state& st, const operand_value& v);
// A binary operator of row r: reduce while the top does not yield, then push r.
ctc_step ctc_binary(ctc_state& st, std::uint32_t r);
// A prefix operator of row r: pushed without comparing.
ctc_step ctc_prefix(ctc_state& st, std::uint32_t r);
// A left parenthesis of row r: oper0, then pushed as a binary operator.
ctc_step ctc_open_paren(ctc_state& st, std::uint32_t r);
// A right parenthesis: `ended` when none is open; otherwise reduce down to the
// row with operation number 0, drop it, leftparen -= 1.
ctc_step ctc_close_paren(ctc_state& st);
// End: reduce down to the sentinel; success needs one operand and leftparen 0,
// then the value goes to `store` and `negative` is its sign (bit 7 of byte 28).
ctc_step ctc_finish(ctc_state& st);

}  // namespace ctc
