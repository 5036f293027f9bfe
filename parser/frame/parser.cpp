// The parser's state record.
#include "parser/frame/parser.h"

#include "parser/expressions/constant_expression.h"

namespace vccpa {

Parser::Parser() {
  diag.console = &console;
  bind_evaluator(*this);
}

}  // namespace vccpa
