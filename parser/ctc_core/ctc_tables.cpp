// The operator tables of the parser and of the simulator's command-argument evaluator.
#include "parser/ctc_core/ctc_core.h"

namespace ctc {

namespace {
// Six blanks: a row kept for its place, reached only by index.
constexpr auto blank = row_text("");
// Four blanks, a point and a blank: never matched by either lookup either.
constexpr auto dotted = row_text("    .");
}  // namespace

constexpr std::array<ctc_operator_row, vccpa_table_rows> vccpa_operator_table{{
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

namespace {
constexpr std::array<ctc_operator_row, opertbl_rows> simulator_rows() {
  std::array<ctc_operator_row, opertbl_rows> t{};
  for (std::size_t i = 0; i + 1 < opertbl_rows; ++i) t[i] = vccpa_operator_table[i];
  t[opertbl_rows - 1] = {{}, 0, 0, 0, oper22};  // 34 end
  return t;
}
}  // namespace

constexpr std::array<ctc_operator_row, opertbl_rows> opertbl = simulator_rows();

}  // namespace ctc
