// Statement keywords. They belong to function bodies; until those are translated a statement
// is refused as a whole.
#include "parser/statements/statement_keywords.h"

#include "parser/frame/parser.h"
#include "parser/statements/statement_loop.h"

namespace vccpa {

void kw_if(Parser& p, int) { refuse_statement(p); }
void kw_else(Parser& p, int) { refuse_statement(p); }
void kw_while(Parser& p, int) { refuse_statement(p); }
void kw_do(Parser& p, int) { refuse_statement(p); }
void kw_for(Parser& p, int) { refuse_statement(p); }
void kw_switch(Parser& p, int) { refuse_statement(p); }
void kw_case(Parser& p, int) { refuse_statement(p); }
void kw_default(Parser& p, int) { refuse_statement(p); }
void kw_break(Parser& p, int) { refuse_statement(p); }
void kw_continue(Parser& p, int) { refuse_statement(p); }
void kw_goto(Parser& p, int) { refuse_statement(p); }

}  // namespace vccpa
