// Function headers and prototypes. Until functions are translated, a header is refused as a whole.
#include "parser/declarations/functions.h"

#include "parser/frame/parser.h"
#include "parser/statements/statement_loop.h"

namespace vccpa {

void parse_function_header(Parser& p) { refuse_statement(p); }

void parse_prototypes(Parser& p) { p.decl.func_name_stack.clear(); }

}  // namespace vccpa
