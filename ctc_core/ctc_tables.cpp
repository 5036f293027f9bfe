// The operator tables of the parser and of the simulator's command-argument evaluator.
#include "ctc_core/ctc_core.h"

namespace ctc {

namespace {
// Six blanks: a row kept for its place, reached only by index.
constexpr auto blank = row_text("");
// Four blanks, a point and a blank: never matched by either lookup either.
constexpr auto dotted = row_text("    .");

// The rows with the priorities of the documented table (the simulator's command arguments keep
// them).
constexpr std::array<ctc_operator_row, vccpa_table_rows> documented_rows{{
    {row_text("("), 7, 0, 0, oper0},      //  0
    {row_text("+"), 4, 4, 1, oper1},      //  1
    {row_text("-"), 4, 4, 2, oper2},      //  2
    {row_text("*"), 5, 5, 3, oper3},      //  3
    {row_text("/"), 5, 5, 4, oper4},      //  4
    {row_text("**"), 6, 5, 5, oper5},     //  5
    {row_text("\\"), 7, 6, 8, oper8},     //  6
    {row_text("~"), 7, 6, 8, oper8},      //  7
    {blank, 7, 6, 8, oper8},              //  8
    {row_text("&"), 3, 3, 9, oper9},      //  9
    {dotted, 3, 3, 9, oper9},             // 10
    {row_text("|"), 2, 2, 10, oper10},    // 11
    {blank, 2, 2, 10, oper10},            // 12
    {row_text("^"), 2, 2, 11, oper11},    // 13
    {row_text("="), 1, 1, 12, oper12},    // 14
    {blank, 1, 1, 12, oper12},            // 15
    {blank, 1, 1, 13, oper13},            // 16
    {blank, 1, 1, 13, oper13},            // 17
    {blank, 1, 1, 14, oper14},            // 18
    {blank, 1, 1, 14, oper14},            // 19
    {blank, 1, 1, 15, oper15},            // 20
    {dotted, 1, 1, 16, oper16},           // 21
    {row_text(">>"), 5, 4, 17, oper17},   // 22
    {row_text("<<"), 5, 4, 18, oper18},   // 23
    {row_text("%"), 5, 5, 19, oper19},    // 24
    {blank, 7, 6, 20, oper20},            // 25 prefix '>'
    {blank, 7, 6, 20, oper20},            // 26
    {blank, 7, 6, 21, oper21},            // 27 prefix '<'
    {dotted, 7, 6, 21, oper22},           // 28
    {row_text(")"), 0, 0, 22, oper22},    // 29
    {row_text("+"), 7, 6, 6, oper6},      // 30 prefix '+'
    {row_text("-"), 7, 6, 7, oper7},      // 31 prefix '-'
    {row_text("!"), 7, 6, 7, oper23},     // 32 prefix '!'
    {row_text("s"), 7, 6, 7, oper24},     // 33 sizeof
    {row_text("u"), 7, 6, 7, oper20},     // 34 (unsigned): no effect
    {row_text("char"), 7, 6, 7, oper20},  // 35 (char): no effect
    {row_text("int"), 7, 6, 7, oper20},   // 36 (int): no effect
    {row_text("long"), 7, 6, 7, oper20},  // 37 (long): no effect
    {{}, 0, 0, 0, oper22},                // 38 end
}};

// Priorities of C for the parser: from the tightest, the prefix operators, '**', '*' '/' '%',
// '+' '-', the shifts, '=' (equality), '&', '^', '|'. The documented table puts the shifts
// above '+' and '-' and gives '^' the level of '|', which C does not. Each pair is (input,
// stack); '**' binds from the right.
struct c_priority {
  std::size_t row;
  std::int32_t input, stack;
};
constexpr c_priority c_priorities[] = {
    {0, 20, 0},                                                          // (
    {1, 10, 10},  {2, 10, 10},                                          // + -
    {3, 12, 12},  {4, 12, 12},  {24, 12, 12},                           // * / %
    {5, 15, 14},                                                         // **
    {6, 20, 16},  {7, 20, 16},  {8, 20, 16},                            // \ ~ and their spare row
    {9, 6, 6},    {10, 6, 6},                                           // &
    {11, 4, 4},   {12, 4, 4},                                           // |
    {13, 5, 5},                                                          // ^
    {14, 7, 7},   {15, 7, 7},   {16, 7, 7},  {17, 7, 7}, {18, 7, 7}, {19, 7, 7}, {20, 7, 7}, {21, 7, 7},  // =
    {22, 8, 8},   {23, 8, 8},                                           // >> <<
    {25, 20, 16}, {26, 20, 16}, {27, 20, 16}, {28, 20, 16},             // prefix > <
    {30, 20, 16}, {31, 20, 16}, {32, 20, 16}, {33, 20, 16}, {34, 20, 16}, {35, 20, 16}, {36, 20, 16}, {37, 20, 16},
};

constexpr std::array<ctc_operator_row, vccpa_table_rows> parser_rows() {
  std::array<ctc_operator_row, vccpa_table_rows> t = documented_rows;
  for (const c_priority& c : c_priorities) {
    t[c.row].input_priority = c.input;
    t[c.row].stack_priority = c.stack;
  }
  return t;
}

}  // namespace

constexpr std::array<ctc_operator_row, vccpa_table_rows> vccpa_operator_table = parser_rows();

namespace {
constexpr std::array<ctc_operator_row, opertbl_rows> simulator_rows() {
  std::array<ctc_operator_row, opertbl_rows> t{};
  for (std::size_t i = 0; i + 1 < opertbl_rows; ++i) t[i] = documented_rows[i];
  t[opertbl_rows - 1] = {{}, 0, 0, 0, oper22};  // 34 end
  return t;
}
}  // namespace

constexpr std::array<ctc_operator_row, opertbl_rows> opertbl = simulator_rows();

}  // namespace ctc
