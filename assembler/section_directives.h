// The section, origin and symbol directives: SECTION, ENDS, ORG, EQU, SET, GLOBAL, GLOBALS,
// EXTERN, ABSOLUTE, RELATIVE, UNRESOLVED and the alignment directives.
#pragma once

namespace vasm {

struct Assembler;

void section_directive(Assembler& a);     // SECTION
void ends_directive(Assembler& a);        // ENDS
void org_directive(Assembler& a);         // ORG ORIGIN
void equ_directive(Assembler& a);         // EQU EQUAL =
void set_directive(Assembler& a);         // DEFL SET VAR
void global_directive(Assembler& a);      // GLOBAL PUBLIC XDEF
void globals_directive(Assembler& a);     // GLOBALS
void extern_directive(Assembler& a);      // EXTERN EXTERNAL XREF
void absolute_directive(Assembler& a);    // ABSOLUTE
void relative_directive(Assembler& a);    // RELATIVE
void unresolved_directive(Assembler& a);  // UNRESOLVED
void align_directive(Assembler& a);       // I_ALIGN L_ALIGN F_ALIGN D_ALIGN P_ALIGN

// After pass 1 under UNRESOLVED EXTERNAL: every name still undefined becomes an external.
void define_unresolved(Assembler& a);

}  // namespace vasm
