// Conditional assembly: the IF families, ELSE and ENDIF, and the state they share with the
// line loop and the macro processor.
#pragma once

#include <cstdint>
#include <string>

namespace vasm {

struct Assembler;

// The switch itself is PassState::cond_off (bit 0 of the shift register: at most one level
// is ever false, so one flag is the whole register).
struct CondState {
  std::int64_t depth = 0;       // cond_depth: open levels, counting those opened while off
  std::int64_t live_depth = 0;  // cond_live_depth: open levels whose condition was evaluated
  bool nested_off = false;      // cond_nested_off: the last level was opened while off

  // The innermost macro call as IFMA and IFNMA see it; the macro processor keeps these.
  bool in_macro_call = false;
  std::string macro_call_args;  // the call's operand text, ending with LF
  char macro_separator = ',';
  bool macro_delim_on = false;
  char macro_delim_open = 0;
  char macro_delim_close = 0;
};

// Every pass starts with assembly on and no open level.
void reset_conditionals(Assembler& a);

void if_directive(Assembler& a);       // IF IFN IFNZ IFTRUE IFNFALSE COND
void ife_directive(Assembler& a);      // IFE IFZ IFNTRUE IFFALSE
void ifdef_directive(Assembler& a);    // IFDEF
void ifndef_directive(Assembler& a);   // IFNDEF
void ifext_directive(Assembler& a);    // IFEXT
void ifnext_directive(Assembler& a);   // IFNEXT
void ifrel_directive(Assembler& a);    // IFREL IFNABS
void ifnrel_directive(Assembler& a);   // IFNREL IFABS
void ifpage0_directive(Assembler& a);  // IFPAGE0
void ifnpage0_directive(Assembler& a); // IFNPAGE0
void ifsame_directive(Assembler& a);   // IFSAME IFNDIFF
void ifnsame_directive(Assembler& a);  // IFNSAME IFDIFF
void ifsseq_directive(Assembler& a);   // IFSSEQ
void ifssneq_directive(Assembler& a);  // IFSSNEQ
void ifma_directive(Assembler& a);     // IFMA
void ifnma_directive(Assembler& a);    // IFNMA
void else_directive(Assembler& a);     // ELSE
void endif_directive(Assembler& a);    // ENDIF ENDC IFCLEAR

// macro_arg_present: argument n (1-based) of the call text is there and not empty; for n 0,
// the call has no arguments at all.
bool macro_arg_present(const CondState& c, unsigned n);

}  // namespace vasm
