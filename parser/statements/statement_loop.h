// The loop that drives the pass: section by section, statement by statement.
#pragma once

namespace vccpa {

struct Parser;

// Translate the whole input; returns at its end, after a fatal condition, or once 20 errors
// are counted.
void parse_statements(Parser& p);

// A statement this pass cannot translate: "Syntax Error", and the text is skipped up to and
// including the next ';' or '}' outside quotes, or to the section's end.
void refuse_statement(Parser& p);

}  // namespace vccpa
