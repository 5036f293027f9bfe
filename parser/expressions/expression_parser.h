// The expression parser's entry: one C expression at the section cursor, translated into records.
#pragma once

namespace vccpa {

struct Parser;

// Translate the expression at the section cursor: expression statements, conditions, the clauses
// of "for", "return" values, "switch" operands and "sizeof" initial values. The caller sets the
// statement fields that say what is being parsed (condition_flag, statement_context, for_phase,
// keep_operand_numbering) first. The cursor is left behind the expression; there
// is no result.
void parse_expression(Parser& p);

}  // namespace vccpa
