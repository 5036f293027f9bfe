// Structure and union definitions. Until structures are translated, they are refused as a whole.
#include "parser/declarations/structures.h"

#include "parser/declarations/keywords.h"
#include "parser/frame/parser.h"
#include "parser/statements/statement_loop.h"

namespace vccpa {

void kw_struct(Parser& p, int) {
  refuse_statement(p);
  clear_specifiers(p);
}

void kw_union(Parser& p, int) {
  refuse_statement(p);
  clear_specifiers(p);
}

}  // namespace vccpa
