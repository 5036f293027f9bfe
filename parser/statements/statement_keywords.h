// Handlers of the statement keywords: if, else, while, do, for, switch, case, default, break,
// continue, goto; and the switch record written after a switch operand.
#pragma once

namespace vccpa {

struct Parser;

void kw_if(Parser& p, int);
void kw_else(Parser& p, int);
void kw_while(Parser& p, int);
void kw_do(Parser& p, int);
void kw_for(Parser& p, int);
void kw_switch(Parser& p, int);
void kw_case(Parser& p, int);
void kw_default(Parser& p, int);
void kw_break(Parser& p, int);
void kw_continue(Parser& p, int);
void kw_goto(Parser& p, int);

// The switch_operation record with its offset placeholder, and the new switch's stack entries.
void switch_record(Parser& p);

}  // namespace vccpa
