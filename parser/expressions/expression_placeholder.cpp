// Stand-in for the expression parser until it is built: writes nothing and steps to the end of
// the expression (the ';' of a statement, or the ')' that closes a condition).
#include "parser/expressions/expression_parser.h"

#include "parser/frame/parser.h"

namespace vccpa {

void parse_expression(Parser& p) {
  const char*& c = p.cursor();
  int depth = 0;
  for (; *c != '\0'; ++c) {
    if (*c == '(') ++depth;
    else if (*c == ')') {
      if (depth == 0) break;
      --depth;
    } else if (*c == ';' && depth == 0) break;
  }
  p.stmt.start_in_paren = false;
}

}  // namespace vccpa
