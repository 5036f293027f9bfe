// The listing-control directives (LIST, NOLIST, the listing switches, page layout, titles).
#pragma once

namespace vasm {

struct Assembler;

void list_directive(Assembler& a);
void nolist_directive(Assembler& a);
void condlist_directive(Assembler& a);
void maclist_directive(Assembler& a);
void mlist_directive(Assembler& a);
void mnlist_directive(Assembler& a);
void asclist_directive(Assembler& a);
void pass1_directive(Assembler& a);
void linklist_directive(Assembler& a);
void page_directive(Assembler& a);
void pl_directive(Assembler& a);
void pw_directive(Assembler& a);
void top_directive(Assembler& a);
void title_directive(Assembler& a);
void subttl_directive(Assembler& a);

}  // namespace vasm
