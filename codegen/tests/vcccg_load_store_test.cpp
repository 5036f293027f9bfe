// Loads, moves and stores: the records and the operand access emitters behind them, at the
// near/far limits of frame objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/tests/vcccg_helpers.h"

namespace {

using namespace vcccg_test;

// Checks the exact instructions written for records that load, move and store operands in the
// frame, in static or banked storage, or as constants. Three tests walk tables of RecordCase rows:
// lines_in_function wraps a row's records in a function with the given number, locals and temps,
// translates and assembles it, and hands back the lines after the frame setup. The last test
// translates a bare record list with no function around it. The attribute strings declared first
// are glued onto operand lines and decide which access form a row expects.
const std::string frame_op = " sy_kind=0x10";
// The attribute strings begin with a blank because they are appended straight after the closing
// quote of the operand name. A parameter has the frame kind plus one more flag, and that flag
// brings ?TSC into the offset beside ?LSC: parameter 0 with 200 locals and 54 temps lies at
// 0+200+54 = 254 from __stack_ptr, while a local adds ?LSC alone.
const std::string param_op = " sy_kind=0x10 sy_struct_flags=0x02";
// What this flag changes depends on the operand it joins. On a static it selects access through
// the three-byte bank entry, &b for _b. Added to frame_op it leaves the object in the frame but
// makes a mod=7 pointer three bytes wide, so __oper1_high8 or __oper2_high8 is filled as well. On
// a plain number it changes nothing.
const std::string banked_op = " sy_place_flags=0x10";
// A single code pointer of static storage outside the banks, its banked mark left off.
const std::string common_code_op = " sy_kind=0x88 sy_link_flags=0x80";

// The far form reads through the same operand cell it is filling, so the order of the bytes
// matters. For an int the low byte waits in X while the high byte is read, and stx comes last. A
// three-byte pointer is read from offset 2 downwards, because its bank byte goes to a cell outside
// the two address bytes and can be written first. Storing the low or high byte any earlier would
// make the next indirect lda read from a wrong address.
TEST(vcccg_loads, FrameFormsAndLimits) {
  // The near form needs the offset of the last byte to fit in Y, so the sum plus the size less one
  // may be at most 255. That puts the last near sum at 255 for a char, 254 for an int and 253 for
  // a three-byte pointer, and the rows sit around these limits. In the folded row -256+252+259 =
  // 255, so the second byte of the int would be at 256 and the far form is due; counting only the
  // first term would give 3 and pick the near form. Two pushed argument bytes add +2 to the
  // offset.
  const std::vector<RecordCase> cases = {
      {"local char", 5, 10, 0, "operand \"-4\"" + frame_op + "\ndec_operand_number mod=1\nld_oper1 mod=1",
       lines({"ldy #-4+?LSC5", "lda (__stack_ptr),y"})},
      {"local char while two argument bytes are pushed", 5, 10, 0,
       "operand \"-4\"" + frame_op + "\ndec_operand_number mod=1\nfunction_argument mod=2\nld_oper1 mod=1",
       lines({"jsr __store_int_funct_arg", "ldy #-4+?LSC5+2", "lda (__stack_ptr),y"})},
      {"parameter int, sum 254: near", 1, 200, 54, "operand \"0\"" + param_op + "\ndec_operand_number mod=1\nld_oper1 mod=2",
       lines({"ldy #0+?LSC1+?TSC1", "lda (__stack_ptr),y", "sta __oper1", "iny", "lda (__stack_ptr),y", "sta __oper1+1"})},
      {"parameter int, sum 255: far", 1, 200, 55, "operand \"0\"" + param_op + "\ndec_operand_number mod=1\nld_oper1 mod=2",
       lines({"clc", "lda __stack_ptr", "adc #.low.0+?LSC1+?TSC1", "sta __oper1", "lda __stack_ptr+1",
              "adc #.high.0+?LSC1+?TSC1", "sta __oper1+1", "ldy #0", "lda (__oper1),y", "tax", "iny",
              "lda (__oper1),y", "sta __oper1+1", "stx __oper1"})},
      {"char sum 255: near", 0, 255, 0, "operand \"0\"" + frame_op + "\ndec_operand_number mod=1\nld_oper2 mod=1",
       lines({"ldy #0+?LSC0", "lda (__stack_ptr),y", "sta __oper2"})},
      {"char sum 256: far", 0, 256, 0, "operand \"0\"" + frame_op + "\ndec_operand_number mod=1\nld_oper2 mod=1",
       lines({"clc", "lda __stack_ptr", "adc #.low.0+?LSC0", "sta __oper2", "lda __stack_ptr+1", "adc #.high.0+?LSC0",
              "sta __oper2+1", "ldy #0", "lda (__oper2),y", "sta __oper2"})},
      {"banked frame pointer sum 253: near", 0, 253, 0,
       "operand \"0\"" + frame_op + banked_op + "\ndec_operand_number mod=1\nld_oper1 mod=7",
       lines({"ldy #0+?LSC0", "lda (__stack_ptr),y", "sta __oper1", "iny", "lda (__stack_ptr),y", "sta __oper1+1",
              "iny", "lda (__stack_ptr),y", "sta __oper1_high8"})},
      {"banked frame pointer sum 254: far", 0, 254, 0,
       "operand \"0\"" + frame_op + banked_op + "\ndec_operand_number mod=1\nld_oper2 mod=10",
       lines({"clc", "lda __stack_ptr", "adc #.low.0+?LSC0", "sta __oper2", "lda __stack_ptr+1", "adc #.high.0+?LSC0",
              "sta __oper2+1", "ldy #2", "lda (__oper2),y", "sta __oper2_high8", "dey", "lda (__oper2),y", "tax", "dey",
              "lda (__oper2),y", "sta __oper2", "stx __oper2+1"})},
      // The parser folds a constant index into the offset text: every term counts.
      {"folded index, int sum 255: far", 0, 259, 0, "operand \"-256+252\"" + frame_op + "\ndec_operand_number mod=1\nld_oper1 mod=2",
       lines({"clc", "lda __stack_ptr", "adc #.low.-256+252+?LSC0", "sta __oper1", "lda __stack_ptr+1",
              "adc #.high.-256+252+?LSC0", "sta __oper1+1", "ldy #0", "lda (__oper1),y", "tax", "iny",
              "lda (__oper1),y", "sta __oper1+1", "stx __oper1"})},
      {"folded index, int sum 253: near", 0, 259, 0, "operand \"-256+250\"" + frame_op + "\ndec_operand_number mod=1\nld_oper1 mod=2",
       lines({"ldy #-256+250+?LSC0", "lda (__stack_ptr),y", "sta __oper1", "iny", "lda (__stack_ptr),y", "sta __oper1+1"})},
      {"folded index, char sum 299: far", 0, 300, 0, "operand \"-300+299\"" + frame_op + "\ndec_operand_number mod=1\nelement_load_41 mod=1",
       lines({"clc", "lda __stack_ptr", "adc #.low.-300+299+?LSC0", "sta __oper1", "lda __stack_ptr+1",
              "adc #.high.-300+299+?LSC0", "sta __oper1+1", "ldy #0", "lda (__oper1),y"})},
      {"folded index in an operator's stack operand, char sum 299: far", 0, 300, 0,
       "operand \"-300+299\"" + frame_op + "\ndec_operand_number mod=1\noper_add mod=0x31",
       lines({"tay", "clc", "lda __stack_ptr", "adc #.low.-300+299+?LSC0", "sta __addr_reg", "lda __stack_ptr+1",
              "adc #.high.-300+299+?LSC0", "sta __addr_reg+1", "tya", "ldy #0", "clc", "adc (__addr_reg),y"})},
      {"char into X keeps the accumulator", 0, 4, 0,
       "operand \"-1\"" + frame_op + "\ndec_operand_number mod=1\nld_reg_funct_arg mod=0x21",
       lines({"ldy #-1+?LSC0", "pha", "lda (__stack_ptr),y", "tax", "pla"})},
      // The frame lies in common memory: an address of it that travels as a banked pointer
      // carries that bank byte, not the one an earlier value left.
      {"address of a banked frame object: the sum and the common bank byte", 0, 4, 0,
       "operand \"-2\"" + frame_op + banked_op + "\ndec_operand_number mod=1\nld_oper1_addr mod=2",
       lines({"clc", "lda __stack_ptr", "adc #.low.-2+?LSC0", "sta __oper1", "lda __stack_ptr+1", "adc #.high.-2+?LSC0",
              "sta __oper1+1", "lda #0", "sta __oper1_high8"})},
      {"address of a plain frame object asked for as a banked pointer", 0, 4, 0,
       "operand \"-2\"" + frame_op + "\ndec_operand_number mod=1\nld_oper2_addr mod=0x0A",
       lines({"clc", "lda __stack_ptr", "adc #.low.-2+?LSC0", "sta __oper2", "lda __stack_ptr+1", "adc #.high.-2+?LSC0",
              "sta __oper2+1", "lda #0", "sta __oper2_high8"})},
      {"address of a plain static asked for as a banked pointer", 0, 4, 0,
       "operand \"_x\"\ndec_operand_number mod=1\nld_oper1_addr mod=0x0A",
       lines({"lda #.low._x", "sta __oper1", "lda #.high._x", "sta __oper1+1", "lda #.high8._x", "sta __oper1_high8"})},
      // A static marked as travelling with the common bank byte (a table of banked code
      // pointers outside the banks) has it under its address whatever pointer asks, as a banked
      // frame object has its own: its address stepped or compared keeps it.
      {"address of a static outside the banks marked with the common bank byte", 0, 4, 0,
       "operand \"_x\" sy_link_flags=0x80\ndec_operand_number mod=1\nld_oper1_addr mod=7",
       lines({"lda #.low._x", "sta __oper1", "lda #.high._x", "sta __oper1+1", "lda #.high8._x",
              "sta __oper1_high8"})},
      {"folded element address of such a static into operand 2", 0, 4, 0,
       "operand \"_x+2\" sy_link_flags=0x80\ndec_operand_number mod=1\nld_oper2_addr mod=7",
       lines({"lda #.low._x+2", "sta __oper2", "lda #.high._x+2", "sta __oper2+1", "lda #.high8._x+2",
              "sta __oper2_high8"})},
      // The folded address of an element (element_store_45) is such a load too.
      {"folded element address of a plain static asked for as a banked pointer", 0, 4, 0,
       "operand \"_x+2\"\ndec_operand_number mod=1\nelement_store_45 mod=0x0A",
       lines({"lda #.low._x+2", "sta __oper1", "lda #.high._x+2", "sta __oper1+1", "lda #.high8._x+2", "sta __oper1_high8"})},
      {"folded element address of a plain static as a plain pointer", 0, 4, 0,
       "operand \"_x+2\"\ndec_operand_number mod=1\nelement_store_45 mod=7",
       lines({"lda #.low._x+2", "sta __oper1", "lda #.high._x+2", "sta __oper1+1"})},
      {"address of a plain frame object as a plain pointer: the sum only", 0, 4, 0,
       "operand \"-2\"" + frame_op + "\ndec_operand_number mod=1\nld_oper1_addr mod=7",
       lines({"clc", "lda __stack_ptr", "adc #.low.-2+?LSC0", "sta __oper1", "lda __stack_ptr+1", "adc #.high.-2+?LSC0",
              "sta __oper1+1"})},
  };
  // The rows do not depend on each other: each gets its own translation and scratch directory, so
  // they can be added or reordered freely. A new row may only use symbols that lines_in_function
  // declares as external data, or that the output itself declares or defines, because the result
  // is also assembled and an unknown name would make vasm fail.
  for (const RecordCase& c : cases) {
    // When a row does not assemble or its frame is not found, the code member holds the problem
    // text instead of instructions, so the mismatch printed here tells what went wrong and c.what
    // tells where. EXPECT_EQ lets the remaining rows run after a failure.
    EXPECT_EQ(lines_in_function(c.records, c.fn, c.locals, c.temps).code, c.code) << c.what;
  }
}

// A banked static is reached through an entry whose name has & in place of the leading underscore,
// so _count becomes &count, while L3 has no underscore and is used as it stands. Two helper
// conventions occur: the __ind_banked loads are given the address of the entry, but
// __banked_oper1_long_load is given its contents, which is why that row first copies three bytes.
// A plain long is handled by address: ld_oper1 leaves its address in __oper1, so loading one
// through a pointer has nothing left to write.
TEST(vcccg_loads, StaticBankedConstantsAndPointers) {
  // The low hex digit of mod gives the type in these rows: 1 char, 2 int, 3 long, 5 double, 7
  // pointer and A three-byte pointer, so the moves with 0xEA and 0x0A both carry the bank byte.
  // With mod=7 the operand's flags decide between two bytes and three. Where a call target is
  // worked out in A, pha and pla keep the accumulator for the call; the row that only needs X
  // leaves them out. In the last row sy_kind 0x89 instead of 0x88 brings the load back to two
  // bytes, although the link flag is the same.
  const std::vector<RecordCase> cases = {
      {"banked static int", 0, 0, 0, "operand \"_count\"" + banked_op + "\ndec_operand_number mod=1\nld_oper1 mod=2",
       lines({"lda #.low.&count", "sta __oper1", "lda #.high.&count", "sta __oper1+1", "jsr __ind_banked_oper1_int_load"})},
      {"static without a leading _", 0, 0, 0, "operand \"L3\"" + banked_op + "\ndec_operand_number mod=1\nld_oper2 mod=1",
       lines({"lda #.low.L3", "sta __oper2", "lda #.high.L3", "sta __oper2+1", "jsr __ind_banked_oper2_char_load"})},
      {"plain static long", 0, 0, 0, "operand \"_total\"\ndec_operand_number mod=1\nld_oper1 mod=3",
       lines({"lda #.low._total", "sta __oper1", "lda #.high._total", "sta __oper1+1"})},
      {"banked static long", 0, 0, 0, "operand \"_total\"" + banked_op + "\ndec_operand_number mod=1\nld_oper1 mod=3",
       lines({"lda &total+2", "sta __oper1_high8", "lda &total+1", "sta __oper1+1", "lda &total", "sta __oper1",
              "jsr __banked_oper1_long_load"})},
      {"long constant goes to the pool", 0, 0, 0, "operand \"100000\"\ndec_operand_number mod=1\nld_oper1_immed mod=3",
       "\t\t.const_data\n?CGL0:\t.long\t100000\n\t\t.program\n" +
           lines({"lda #.low.?CGL0", "sta __oper1", "lda #.high.?CGL0", "sta __oper1+1"})},
      {"double constant into operand 2", 0, 0, 0, "operand \"2.5\"\ndec_operand_number mod=1\nld_oper2_immed mod=5",
       "\t\t.const_data\n?CGL0:\t.double\t2.5\n\t\t.program\n" +
           lines({"ldx #.low.?CGL0", "stx __oper2", "ldx #.high.?CGL0", "stx __oper2+1"})},
      {"plain long through a pointer: nothing", 0, 0, 0, "operand \"_p\"\ndec_operand_number mod=1\nld_oper1_ind mod=3", ""},
      {"int through a pointer", 0, 0, 0, "operand \"_p\"\ndec_operand_number mod=1\nld_oper2_ind mod=2",
       lines({"ldy #0", "lda (__oper2),y", "tax", "iny", "lda (__oper2),y", "sta __oper2+1", "stx __oper2"})},
      {"three-byte pointer through a two-byte address: whole", 0, 0, 0,
       "operand \"_p\"\ndec_operand_number mod=1\nld_oper1_ind mod=0x0A",
       lines({"ldy #2", "lda (__oper1),y", "sta __oper1_high8", "dey", "lda (__oper1),y", "tax", "dey",
              "lda (__oper1),y", "sta __oper1", "stx __oper1+1"})},
      {"three-byte pointer into operand 2 through a two-byte address: whole", 0, 0, 0,
       "operand \"_p\"\ndec_operand_number mod=1\nld_oper2_ind mod=0x0A",
       lines({"ldy #2", "lda (__oper2),y", "sta __oper2_high8", "dey", "lda (__oper2),y", "tax", "dey",
              "lda (__oper2),y", "sta __oper2", "stx __oper2+1"})},
      {"pointer through operand 2", 0, 0, 0, "operand \"_p\"\ndec_operand_number mod=1\nld_oper1_oper2_ind mod=7",
       lines({"ldy #0", "lda (__oper2),y", "sta __oper1", "iny", "lda (__oper2),y", "sta __oper1+1"})},
      {"move char", 0, 0, 0, "move_oper1_oper2 mod=1", lines({"sta __oper2"})},
      {"move banked pointer", 0, 0, 0, "move_oper1_oper2 mod=0xEA",
       lines({"lda __oper1", "sta __oper2", "lda __oper1+1", "sta __oper2+1", "lda __oper1_high8", "sta __oper2_high8"})},
      {"move banked pointer into operand 1", 0, 0, 0, "move_oper2_oper1 mod=0x0A",
       lines({"lda __oper2", "sta __oper1", "lda __oper2+1", "sta __oper1+1", "lda __oper2_high8", "sta __oper1_high8"})},
      {"move of a banked operand's pointer keeps the bank byte", 0, 0, 0,
       "operand \"+0\"" + frame_op + banked_op + "\ndec_operand_number mod=1\nmove_oper1_oper2 mod=7",
       lines({"lda __oper1", "sta __oper2", "lda __oper1+1", "sta __oper2+1", "lda __oper1_high8", "sta __oper2_high8"})},
      {"move of a plain pointer: two bytes", 0, 0, 0, "move_oper1_oper2 mod=7",
       lines({"lda __oper1", "sta __oper2", "lda __oper1+1", "sta __oper2+1"})},
      {"banked pointer constants with their bank byte", 0, 0, 0,
       "operand \"0\"\ndec_operand_number mod=1\nld_oper2_immed mod=0x0A\nld_oper1_immed mod=0x0A",
       lines({"lda #.low.0", "sta __oper2", "lda #.high.0", "sta __oper2+1", "lda #.high8.0", "sta __oper2_high8",
              "lda #.low.0", "sta __oper1", "lda #.high.0", "sta __oper1+1", "lda #.high8.0", "sta __oper1_high8"})},
      {"far address of a banked object into operand 2", 0, 0, 0,
       "operand \"_b\"" + banked_op + "\ndec_operand_number mod=1\nld_oper2_immed mod=0x0A",
       lines({"ldx &b+2", "stx __oper2_high8", "ldx &b+1", "stx __oper2+1", "ldx &b", "stx __oper2"})},
      // A number keeps the place flags of what it was taken from ("sizeof p->log" of a banked
      // member): it is loaded as a number, not read through a bank entry.
      {"a number with the banked flag is still a number", 0, 0, 0,
       "operand \"32\" sy_value_type=0x20" + banked_op + "\ndec_operand_number mod=1\nld_oper1_immed mod=0x0A",
       lines({"lda #.low.32", "sta __oper1", "lda #.high.32", "sta __oper1+1", "lda #.high8.32", "sta __oper1_high8"})},
      {"save and restore write nothing", 0, 0, 0, "save_oper1 mod=2\nrestore_oper1 mod=2\nsave_oper1_from_oper2_ld mod=2",
       ""},
      {"char operand 1 kept on the stack", 0, 0, 0, "save_oper1_from_oper2_ld mod=1\nrestore_oper1_from_oper2_ld mod=1",
       lines({"pha", "pla"})},
      {"register cell 3 writes nothing", 0, 0, 0, "operand \"_c\"\ndec_operand_number mod=1\nld_reg_funct_arg mod=0x31", ""},
      {"type 6 writes nothing", 0, 0, 0, "operand \"_c\"\ndec_operand_number mod=1\nld_oper1 mod=6\nst_oper1 mod=6", ""},
      {"constant into X", 0, 0, 0, "operand \"7\"\ndec_operand_number mod=1\nld_reg_funct_arg_immed mod=0x21",
       lines({"ldx #7"})},
      {"pointer into __addr_reg from a parameter", 0, 4, 2,
       "operand \"2\"" + param_op + "\ndec_operand_number mod=1\nthird_9c",
       lines({"ldy #2+?LSC0+?TSC0", "lda (__stack_ptr),y", "sta __addr_reg", "iny", "lda (__stack_ptr),y",
              "sta __addr_reg+1"})},
      {"call target from a plain frame pointer", 0, 4, 0,
       "operand \"-2\"" + frame_op + "\ndec_operand_number mod=1\nthird_9e",
       lines({"pha", "clc", "lda __stack_ptr", "adc #.low.-2+?LSC0", "sta __addr_reg", "lda __stack_ptr+1",
              "adc #.high.-2+?LSC0", "sta __addr_reg+1", "ldy #0", "lda (__addr_reg),y", "tax", "iny",
              "lda (__addr_reg),y", "sta __addr_reg+1", "stx __addr_reg", "pla"})},
      // The banked call reads the target from the three bytes __addr_reg points to: the pointer's
      // value, copied from its bank into the module's call cell, not the pointer's own entry.
      {"call target from a banked static pointer", 0, 0, 0,
       "operand \"_fp\"" + banked_op + "\ndec_operand_number mod=1\nthird_9e",
       lines({"pha", "lda #.low.&fp", "sta __oper1", "lda #.high.&fp", "sta __oper1+1",
              "jsr __ind_banked_oper1_ptr_load", "lda __oper1", "sta __fp_call_cell", "lda __oper1+1",
              "sta __fp_call_cell+1", "lda __oper1_high8", "sta __fp_call_cell+2", "lda #.low.__fp_call_cell",
              "sta __addr_reg", "lda #.high.__fp_call_cell", "sta __addr_reg+1", "pla"}) +
           "\t\t.uninit_data\n__fp_call_cell:\t.ds\t3\n\t\t.program\n"},
      // A constant address taken as a banked pointer is the address itself, bank byte and all;
      // a string of the function gets a bank entry of its own, private to the module, when it
      // is named as a banked object.
      {"a constant address as a banked address", 0, 0, 0,
       "operand \"768\" sy_value_type=0x20" + banked_op + "\ndec_operand_number mod=1\nld_oper1_addr mod=7",
       lines({"lda #.low.768", "sta __oper1", "lda #.high.768", "sta __oper1+1", "lda #.high8.768",
              "sta __oper1_high8"})},
      {"a string named as a banked object", 0, 0, 0,
       "character_string \"?PLC0\" \"\\\"AB\\\",0\"\noperand \"?PLC0\"" + banked_op +
           "\ndec_operand_number mod=1\nld_oper1_addr mod=7",
       "\t\t.const_data\n?PLC0:\t\t.byte\t\"AB\",0\n\t\t.program\n" +
           lines({"lda &PLC0_0+2", "sta __oper1_high8", "lda &PLC0_0+1", "sta __oper1+1", "lda &PLC0_0",
                  "sta __oper1"}) +
           "\t\t.bank_table\n\t\t.bankaddr\t?PLC0\n&PLC0_0:\t\t.equal\t$-3\n\t\t.ends\n"},
      {"banked address into __addr_reg", 0, 0, 0, "operand \"_b\"" + banked_op + "\ndec_operand_number mod=1\nthird_a0",
       lines({"lda &b", "sta __addr_reg", "lda &b+1", "sta __addr_reg+1", "lda &b+2", "sta __addr_reg_high8"})},
      // A single code pointer outside the banks marked with the common bank byte holds three
      // bytes where it lies: read whole, passed whole, moved with its bank byte and called
      // through at its own address.
      {"a code pointer outside the banks read whole", 0, 0, 0,
       "operand \"_fp\"" + common_code_op + "\ndec_operand_number mod=1\nld_oper1 mod=7",
       lines({"lda _fp", "sta __oper1", "lda _fp+1", "sta __oper1+1", "lda _fp+2", "sta __oper1_high8"})},
      {"a code pointer outside the banks read whole into operand 2", 0, 0, 0,
       "operand \"_fp\"" + common_code_op + "\ndec_operand_number mod=1\nld_oper2 mod=7",
       lines({"lda _fp", "sta __oper2", "lda _fp+1", "sta __oper2+1", "lda _fp+2", "sta __oper2_high8"})},
      {"a code pointer outside the banks passed", 0, 0, 0,
       "operand \"_fp\"" + common_code_op + "\ndec_operand_number mod=1\nfunction_argument mod=7",
       lines({"jsr __store_banked_ptr_funct_arg"})},
      {"a code pointer outside the banks moved", 0, 0, 0,
       "operand \"_fp\"" + common_code_op + "\ndec_operand_number mod=1\nmove_oper1_oper2 mod=7",
       lines({"lda __oper1", "sta __oper2", "lda __oper1+1", "sta __oper2+1", "lda __oper1_high8", "sta __oper2_high8"})},
      {"call target from a code pointer outside the banks", 0, 0, 0,
       "operand \"_fp\"" + common_code_op + "\ndec_operand_number mod=1\nthird_9e",
       lines({"ldx #.low._fp", "stx __addr_reg", "ldx #.high._fp", "stx __addr_reg+1"})},
      // (A table so marked is reached by its address: its name is no value read.)
      {"a table outside the banks so marked is loaded by its address", 0, 0, 0,
       "operand \"_ptr\" sy_kind=0x89 sy_link_flags=0x80\ndec_operand_number mod=1\nld_oper1 mod=7",
       lines({"lda _ptr", "sta __oper1", "lda _ptr+1", "sta __oper1+1"})},
  };
  // Since every row is translated afresh, the constant pool starts again at ?CGL0 each time, and
  // rows may all expect that label. With no locals and no temps the compared text starts right
  // after the ?LSC0 line; the few rows with a frame start after its plp instead.
  for (const RecordCase& c : cases) {
    // Section switches are part of the comparison. A pool constant stands before the instructions
    // that use it, while the call cell in .uninit_data and the private entry in .bank_table follow
    // them. Everything from the first .extern line on has been cut off, so a row does not show
    // which library symbols were declared.
    EXPECT_EQ(lines_in_function(c.records, c.fn, c.locals, c.temps).code, c.code) << c.what;
  }
  // The externs member holds the part that the row comparisons leave out. Calling a library helper
  // must declare exactly that helper; the page0 cells used beside it, such as __oper1, are already
  // declared in the header and must not appear again.
  EXPECT_EQ(lines_in_function("operand \"_count\"" + banked_op + "\ndec_operand_number mod=1\nld_oper1 mod=2", 0, 0, 0).externs,
            "\t\t.extern\t__ind_banked_oper1_int_load\n");
  // The header declares __addr_reg but not __addr_reg_high8, so the trailer has to add the bank
  // cell when a record uses it. It carries page0, unlike a library routine, because it is a zero
  // page cell.
  EXPECT_EQ(lines_in_function("operand \"_b\"" + banked_op + "\ndec_operand_number mod=1\nthird_a0", 0, 0, 0).externs,
            "\t\t.extern\tpage0\t__addr_reg_high8\n");
}

// In a store the value and the destination address compete for the same few cells, and the
// expected order keeps the value alive. For char operand 2 into a banked static, the value is
// taken into A before __oper2 is reused for the entry's address, which is loaded through X so that
// A survives. For a static long, the source address moves from __oper1 to __oper2 before __oper1
// receives the destination. Swapping either pair would store the wrong data.
TEST(vcccg_stores, FormsAndLimits) {
  // This string ends its own line, so the next record can follow at once. The other rows leave the
  // line open after the closing quote, because attributes may still have to be appended, and start
  // the next record with a newline themselves.
  const std::string to_static = "operand \"_x\"\n";
  // For st_immed the constant is the first operand and the destination the second, hence mod=2 on
  // dec_operand_number. An int 0 needs one lda because both bytes are equal; an int 1 needs two,
  // for 1 and 0. The frame limits match those of the loads: -1+255 = 254 is near for a char, 0+256
  // is far, and a three-byte pointer at 254 is far because its last byte would be at 256. The
  // constant 300 stored as a char stays an expression in the text, and the assembler reduces
  // 300&0ffh to 44.
  const std::vector<RecordCase> cases = {
      {"int constant 0 into a static int", 0, 0, 0,
       "operand \"0\"\noperand \"_x\"\ndec_operand_number mod=2\nst_immed mod=2",
       lines({"lda #.low.0", "sta _x", "sta _x+1"})},
      {"int constant 1 into a static int", 0, 0, 0,
       "operand \"1\"\noperand \"_x\"\ndec_operand_number mod=2\nst_immed mod=2",
       lines({"lda #.low.1", "sta _x", "lda #.high.1", "sta _x+1"})},
      // A null pointer stored into a three-byte pointer: through its bank entry, or at the
      // frame address of a local one.
      {"constant 0 into a banked static three-byte pointer", 0, 0, 0,
       "operand \"0\"\noperand \"_b\"" + banked_op + "\ndec_operand_number mod=2\nst_immed mod=0x0a",
       lines({"lda &b+2", "sta __oper2_high8", "lda &b+1", "sta __oper2+1", "lda &b", "sta __oper2", "lda #.low.0",
              "sta __oper1", "lda #.high.0", "sta __oper1+1", "lda #.high8.0", "sta __oper1_high8",
              "jsr __banked_ptr_store"})},
      {"constant 0 into a local three-byte pointer", 0, 4, 0,
       "operand \"0\"\noperand \"-3\"" + frame_op + "\ndec_operand_number mod=2\nst_immed mod=0x0a",
       address_sum("-3+?LSC0", "__oper2") + lines({"lda #.low.0", "ldy #0", "sta (__oper2),y", "lda #.high.0", "iny",
                                                  "sta (__oper2),y", "lda #.high8.0", "iny", "sta (__oper2),y"})},
      {"char operand 1 into a local, sum 254", 2, 255, 0,
       "operand \"-1\"" + frame_op + "\ndec_operand_number mod=1\nst_oper1 mod=1",
       lines({"ldy #-1+?LSC2", "sta (__stack_ptr),y"})},
      {"the same while argument bytes are pushed", 2, 255, 0,
       "operand \"-1\"" + frame_op + "\ndec_operand_number mod=1\nfunction_argument mod=2\nst_oper1 mod=1",
       lines({"jsr __store_int_funct_arg", "ldy #-1+?LSC2", "sta (__stack_ptr),y"})},
      {"banked frame pointer, sum 254: far, three bytes", 0, 254, 0,
       "operand \"0\"" + frame_op + banked_op + "\ndec_operand_number mod=1\nst_oper1 mod=7",
       lines({"clc", "lda __stack_ptr", "adc #.low.0+?LSC0", "sta __addr_reg", "lda __stack_ptr+1", "adc #.high.0+?LSC0",
              "sta __addr_reg+1", "ldy #0", "lda __oper1", "sta (__addr_reg),y", "iny", "lda __oper1+1",
              "sta (__addr_reg),y", "iny", "lda __oper1_high8", "sta (__addr_reg),y"})},
      {"char operand 2 into a banked static", 0, 0, 0,
       "operand \"_b\"" + banked_op + "\ndec_operand_number mod=1\nst_oper2 mod=1",
       lines({"lda __oper2", "ldx #.low.&b", "stx __oper2", "ldx #.high.&b", "stx __oper2+1",
              "jsr __ind_banked_char_store"})},
      {"int operand 2 into a frame int, far: A kept on the stack", 0, 300, 0,
       "operand \"0\"" + frame_op + "\ndec_operand_number mod=1\nst_oper2 mod=2",
       lines({"pha", "clc", "lda __stack_ptr", "adc #.low.0+?LSC0", "sta __addr_reg", "lda __stack_ptr+1",
              "adc #.high.0+?LSC0", "sta __addr_reg+1", "ldy #0", "lda __oper2", "sta (__addr_reg),y", "iny",
              "lda __oper2+1", "sta (__addr_reg),y", "pla"})},
      {"char operand 2 into a frame char, far: A kept on the stack", 0, 256, 0,
       "operand \"0\"" + frame_op + "\ndec_operand_number mod=1\nst_oper2 mod=1",
       lines({"pha"}) + address_sum("0+?LSC0", "__addr_reg") +
           lines({"lda __oper2", "ldy #0", "sta (__addr_reg),y", "pla"})},
      {"static long from operand 1", 0, 0, 0, to_static + "dec_operand_number mod=1\nst_oper1 mod=3",
       lines({"lda __oper1", "sta __oper2", "lda __oper1+1", "sta __oper2+1", "lda #.low._x", "sta __oper1",
              "lda #.high._x", "sta __oper1+1", "jsr __store_long"})},
      {"float constant into a static", 0, 0, 0,
       "operand \"1.5\"\noperand \"_x\"\ndec_operand_number mod=2\nst_immed mod=4",
       "\t\t.const_data\n?CGL0:\t.float\t1.5\n\t\t.program\n" +
           lines({"lda #.low.?CGL0", "sta __oper2", "lda #.high.?CGL0", "sta __oper2+1", "lda #.low._x", "sta __oper1",
                  "lda #.high._x", "sta __oper1+1", "jsr __store_float"})},
      {"through a far pointer", 0, 0, 0, "st_oper1_oper2_ind mod=0xE2", lines({"jsr __banked_int_store"})},
      {"through a near pointer", 0, 0, 0, "st_oper1_oper2_ind mod=0x01", lines({"ldy #0", "sta (__oper2),y"})},
      // A three-byte pointer into an element of a table of them goes with its bank byte.
      {"a banked pointer through a far pointer", 0, 0, 0, "st_oper1_oper2_ind mod=0xEA",
       lines({"jsr __banked_ptr_store"})},
      // A single code pointer outside the banks so marked is written whole where it lies.
      {"operand 1 into a code pointer outside the banks", 0, 0, 0,
       "operand \"_fp\"" + common_code_op + "\ndec_operand_number mod=1\nst_oper1 mod=7",
       lines({"lda __oper1", "sta _fp", "lda __oper1+1", "sta _fp+1", "lda __oper1_high8", "sta _fp+2"})},
      {"operand 2 into a code pointer outside the banks", 0, 0, 0,
       "operand \"_fp\"" + common_code_op + "\ndec_operand_number mod=1\nst_oper2 mod=7",
       lines({"ldy __oper2", "sty _fp", "ldy __oper2+1", "sty _fp+1", "ldy __oper2_high8", "sty _fp+2"})},
      {"constant 0 into a code pointer outside the banks", 0, 0, 0,
       "operand \"0\"\noperand \"_fp\"" + common_code_op + "\ndec_operand_number mod=2\nst_immed mod=7",
       lines({"lda #.low._fp", "sta __oper2", "lda #.high._fp", "sta __oper2+1", "lda #.high8._fp", "sta __oper2_high8",
              "lda #.low.0", "ldy #0", "sta (__oper2),y", "lda #.high.0", "iny", "sta (__oper2),y", "lda #.high8.0",
              "iny", "sta (__oper2),y"})},
      {"a banked pointer through a near pointer", 0, 0, 0, "st_oper1_oper2_ind mod=0x0A",
       lines({"ldy #0", "lda __oper1", "sta (__oper2),y", "iny", "lda __oper1+1", "sta (__oper2),y", "iny",
              "lda __oper1_high8", "sta (__oper2),y"})},
      {"low byte of a constant into a char", 0, 0, 0,
       "operand \"300\"\noperand \"_c\"\ndec_operand_number mod=2\nst_oper1_low_byte",
       lines({"lda #300&0ffh", "sta _c"})},
  };
  // The helpers differ in which operand is the destination, which matters when adding rows.
  // __store_long and __store_float take the destination address in __oper1 and the source address
  // in __oper2. __banked_ptr_store takes the value in __oper1 and the three-byte destination in
  // __oper2 and __oper2_high8, and so the row with constant 0 fills both operands before the call.
  for (const RecordCase& c : cases) {
    // The comparison also fixes which registers a store disturbs. Far stores of operand 2 into the
    // frame are wrapped in pha and pla, since the address sum is formed in A and operand 1 may be
    // a char held there. Storing operand 2 into a code pointer outside the banks goes through Y
    // and needs no saving.
    EXPECT_EQ(lines_in_function(c.records, c.fn, c.locals, c.temps).code, c.code) << c.what;
  }
}

// Unlike the tables, this calls translate directly: there is no function, no frame and no
// assembling, so the records give the complete body. The compare is a subtraction, and sec must
// come before sbc because a clear carry would take away one more. With 5 in A the result is 5 - 5
// = 0, which sets the zero flag.
TEST(vcccg_loads, UnoptimizedCompareChain) {
  // The record file of a char compare with a constant as it is before operand folding.
  const auto t = translate(
      "reset_operand_number\noperand \"5\" sy_value_type=0x01\ndec_operand_number mod=1\nld_oper2_immed mod=1\n"
      "oper_compare mod=1\nend_of_file\n");
  // Translation starts with a status of -1, so 0 here can only come from the pass itself.
  EXPECT_EQ(t.status, 0);
  // The header and the closing .end are checked here as well: body strips them only when both are
  // exactly in place, and otherwise returns the whole text after a "not a whole file" line, which
  // cannot equal the four expected instructions. An extra .extern line would also fail, as nothing
  // is cut from the body in this test.
  EXPECT_EQ(body(t.text), lines({"lda #5", "sta __oper2", "sec", "sbc __oper2"}));
}

}  // namespace
