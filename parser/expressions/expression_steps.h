// The steps the expression parser and its operand reader share.
#pragma once

#include "parser/frame/cursor_text.h"

namespace vccpa {

struct Parser;

// How a step of the expression parser ends.
enum class flow {
  go,        // carry on with the next token
  abandon,   // skip the rest of the statement
  stop,      // return at once (limits, memory, a goto label)
};

// The operator at the cursor: 1 with current_row set and the cursor behind it, else 0. The
// cursor it started from is kept in token_start.
int next_operator(Parser& p);
// Handle the operator of current_row.
flow handle_operator(Parser& p);
// Read one operand at the cursor and push its leaf; an operator that ended it is handled too.
flow read_operand(Parser& p);
// Push an operator entry: false after the limit message.
bool push_operator(Parser& p, int row, int extra);

}  // namespace vccpa
