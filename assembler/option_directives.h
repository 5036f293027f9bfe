// The option directives: header options (OPTIONS, SYMBOLS, RECSIZE, FILLCHAR), the comment
// record (COMREC), PASSES, and the switches of the source syntax.
#pragma once

#include <cstddef>

namespace vasm {

struct Assembler;

struct OptionState {
  std::size_t option_fill = 0;  // letters in option_list so far (final pass)
};

void options_directive(Assembler& a);         // OPTIONS
void symbols_directive(Assembler& a);         // SYMBOLS
void recsize_directive(Assembler& a);         // RECSIZE
void fillchar_directive(Assembler& a);        // FILLCHAR
void comrec_directive(Assembler& a);          // COMREC
void passes_directive(Assembler& a);          // PASSES
void radix_directive(Assembler& a);           // RADIX
void leadzero_directive(Assembler& a);        // LEADZERO
void twochar_directive(Assembler& a);         // TWOCHAR
void squote_directive(Assembler& a);          // SQUOTE
void spaces_directive(Assembler& a);          // SPACES
void longchk_directive(Assembler& a);         // LONGCHK
void case_sensitive_directive(Assembler& a);  // CASE_SENSITIVE
void llchar_directive(Assembler& a);          // LLCHAR
void debug_directive(Assembler& a);           // DEBUG

}  // namespace vasm
