// The data definition directives: byte, word, long and bank-address lists, floating-point
// constants, strings, the date, character masks, filled blocks and reserved storage.
#pragma once

namespace vasm {

struct Assembler;

void byte_directive(Assembler& a);      // BYTE DB DEFB FCB STRING
void dc_directive(Assembler& a);        // DC
void word_directive(Assembler& a);      // DW DEFW FDB WORD
void dbyte_directive(Assembler& a);     // DBYTE
void long_directive(Assembler& a);      // LONG LWORD LONGW
void bankaddr_directive(Assembler& a);  // BANKADDR
void float_directive(Assembler& a);     // FLOAT
void double_directive(Assembler& a);    // DOUBLE
void ascii_directive(Assembler& a);     // ASCII
void fcc_directive(Assembler& a);       // FCC
void date_directive(Assembler& a);      // DATE
void bit7_directive(Assembler& a);      // BIT7
void mask_directive(Assembler& a);      // MASK
void blkb_directive(Assembler& a);      // BLKB
void blkw_directive(Assembler& a);      // BLKW
void blkl_directive(Assembler& a);      // BLKL
void ds_directive(Assembler& a);        // DS DEFS RMB

// The line's code, the section it goes to and the line's label are marked as data:
// `type_byte` and `type_bit` name the label's data-type flag.
void mark_data(Assembler& a, unsigned type_byte, unsigned type_bit);
// A storage line whose address column shows where its block starts (the logical counter now).
void mark_block_start(Assembler& a);

}  // namespace vasm
