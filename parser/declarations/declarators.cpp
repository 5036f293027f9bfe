// The declarator list. Until declarators are translated, a declaration is refused as a whole.
#include "parser/declarations/declarators.h"

#include "parser/frame/parser.h"
#include "parser/statements/statement_loop.h"

namespace vccpa {

int parse_declarators(Parser& p) {
  refuse_statement(p);
  return 1;
}

}  // namespace vccpa
