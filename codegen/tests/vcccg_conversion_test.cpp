// Conversions, scaling, increments and decrements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/tests/vcccg_helpers.h"

namespace {

using namespace vcccg_test;

// Each of these suffixes starts with a space, because it is appended straight after the quoted
// name of an operand record. With this one the conversions below expect zero extension, as in
// __uns_oper1_char_to_long, where the plain operand gets __exts_oper1_char_to_long.
const std::string unsigned_op = " sy_kind=0x04";
// An operand in the frame: its text is an offset, which the generator adds to the function's ?LSC
// symbol. Operand "0" in function 0 is reached as "ldy #0+?LSC0" and (__stack_ptr),y.
const std::string frame_op = " sy_kind=0x10";
// A parameter lies beyond the temporaries as well, so its offset also takes the ?TSC symbol.
// Operand "2" in function 5 becomes 2+?LSC5+?TSC5.
const std::string param_op = " sy_kind=0x10 sy_struct_flags=0x02";
// On a variable this makes the expected code go through its bank entry, whose name has '&' in
// place of the leading '_' (_i becomes &i). On a pointer used by an _ind record it marks the
// address in the operand as a far one of three bytes.
const std::string banked_op = " sy_place_flags=0x10";

// Puts the operand record and the decrement of the operand number ahead of the records under test,
// so that these act on that operand. Several records may be passed, separated by newlines. The
// operand text must bring its own quotes, and any suffix follows the closing quote.
std::string on(const std::string& operand, const std::string& records) {
  return "operand " + operand + "\ndec_operand_number mod=1\n" + records;
}

// Every row of the conversion table: signed and unsigned source, floating point off and on.
TEST(vcccg_conversions, EveryRow) {
  // One conversion with the run-time routine it calls. Only the operand-1 names are stored, since
  // those of operand 2 differ in a single digit and are derived in the loop.
  struct Row {
    const char* name1;  // the operand-1 record; the operand-2 record follows it
    // Also the routine for an unsigned operand when the next field is empty, as in the rows that
    // narrow a long or start from a float or double.
    const char* signed1;
    const char* unsigned1;  // empty: as signed
    // True for the rows with float or double on either side: they must write nothing once the
    // floating point record has been read. The rows between char, int and long keep their calls.
    bool floating;
  };
  // The 18 rows run with both signs and both floating point settings, 72 translations in all. Int
  // to char and char to int are absent because they don't follow this pattern of two calls; the
  // next test has them.
  const Row rows[] = {
      {"long_oper1_to_char", "__oper1_long_to_char", "", false},
      {"float_oper1_to_char", "__oper1_float_to_char", "", true},
      {"double_oper1_to_char", "__oper1_double_to_char", "", true},
      {"long_oper1_to_int", "__oper1_long_to_int", "", false},
      {"float_oper1_to_int", "__oper1_float_to_int", "", true},
      {"double_oper1_to_int", "__oper1_double_to_int", "", true},
      {"char_oper1_to_long", "__exts_oper1_char_to_long", "__uns_oper1_char_to_long", false},
      {"int_oper1_to_long", "__exts_oper1_int_to_long", "__uns_oper1_int_to_long", false},
      {"float_oper1_to_long", "__oper1_float_to_long", "", true},
      {"double_oper1_to_long", "__oper1_double_to_long", "", true},
      {"char_oper1_to_float", "__exts_oper1_char_to_float", "__uns_oper1_char_to_float", true},
      {"int_oper1_to_float", "__exts_oper1_int_to_float", "__uns_oper1_int_to_float", true},
      {"long_oper1_to_float", "__exts_oper1_long_to_float", "__uns_oper1_long_to_float", true},
      {"double_oper1_to_float", "__oper1_double_to_float", "", true},
      {"char_oper1_to_double", "__exts_oper1_char_to_double", "__uns_oper1_char_to_double", true},
      {"int_oper1_to_double", "__exts_oper1_int_to_double", "__uns_oper1_int_to_double", true},
      {"long_oper1_to_double", "__exts_oper1_long_to_double", "__uns_oper1_long_to_double", true},
      {"float_oper1_to_double", "__oper1_float_to_double", "", true},
  };
  // Turns an operand-1 name into its operand-2 twin. It serves record names and routine names
  // alike: long_oper1_to_char gives long_oper2_to_char, and __exts_oper1_int_to_long gives
  // __exts_oper2_int_to_long.
  auto oper2 = [](std::string s) {
    // The name must contain "oper1": otherwise find returns npos and replace throws
    // std::out_of_range. An empty unsigned1 never gets here, because the routine name is chosen
    // before the call.
    const std::size_t at = s.find("oper1");
    return s.replace(at, 5, "oper2");
  };
  for (const Row& row : rows) {
    for (const bool is_unsigned : {false, true}) {
      for (const bool floating : {false, true}) {
        const std::string op = "\"_c\"" + std::string(is_unsigned ? unsigned_op : "");
        // The floating point record goes first, ahead of the conversions it has to influence. Both
        // operand records then share one translation, so a row also checks that operand 1 and
        // operand 2 are written in record order.
        const std::string records = std::string(floating ? "has_floating_pt_operation\n" : "") +
                                    on(op, std::string(row.name1) + "\n" + oper2(row.name1));
        // Falls back to the signed name when the row has no unsigned one. With an unsigned operand
        // int_oper1_to_long expects __uns_oper1_int_to_long, while long_oper1_to_int still expects
        // __oper1_long_to_int.
        const std::string routine = is_unsigned && *row.unsigned1 ? row.unsigned1 : row.signed1;
        // Nothing is expected only when both flags are set. A long to char row with floating point
        // on still gives its two calls, and so does a float row with it off.
        const std::string expected =
            floating && row.floating ? "" : "\t\tjsr\t" + routine + "\n\t\tjsr\t" + oper2(routine) + "\n";
        const auto l = lines_in_function(records, 0, 0, 0);
        EXPECT_EQ(l.code, expected) << row.name1 << (is_unsigned ? " unsigned" : "") << (floating ? " floating" : "");
      }
    }
  }
}

// A char operand 1 lives in the accumulator and an int in __oper1. So int to char only loads the
// low byte for operand 1 and writes nothing for operand 2, whose low byte is already in place.
// Widening an unsigned operand 2 clears its high byte through X, which leaves the accumulator
// alone.
TEST(vcccg_conversions, InlineFormsAndScaling) {
  // Scaling shifts left by type: once for 2, twice for 3 and 4, three times for 5, and a routine
  // for 10. Unscaling must keep the sign: cmp #080h copies the top bit of the high byte into carry
  // for ror, so FFFCh (-4) becomes FFFEh (-2). The second shift needs no reload, as the
  // accumulator still holds the old high byte with the same sign. The struct forms use the int
  // routines on both operands, so the other operand is saved on the hardware stack, high byte
  // first, and pulled back low byte first.
  const std::vector<RecordCase> cases = {
      {"int to char", 0, 0, 0, on("\"_c\"", "int_oper1_to_char\nint_oper2_to_char"), lines({"lda __oper1"})},
      {"unsigned char to int", 0, 0, 0, on("\"_c\"" + unsigned_op, "char_oper1_to_int\nchar_oper2_to_int"),
       lines({"sta __oper1", "lda #0", "sta __oper1+1", "ldx #0", "stx __oper2+1"})},
      {"signed char to int", 0, 0, 0, on("\"_c\"", "char_oper1_to_int\nchar_oper2_to_int"),
       lines({"jsr __exts_oper1_char_to_int", "jsr __exts_oper2_char_to_int"})},
      {"scale int", 0, 0, 0, "scale_oper1 mod=2\nscale_oper2 mod=2",
       lines({"asl __oper1", "rol __oper1+1", "asl __oper2", "rol __oper2+1"})},
      {"scale long and float alike", 0, 0, 0, "scale_oper1 mod=3\nscale_oper1 mod=4",
       lines({"asl __oper1", "rol __oper1+1", "asl __oper1", "rol __oper1+1", "asl __oper1", "rol __oper1+1",
              "asl __oper1", "rol __oper1+1"})},
      {"scale double, banked pointer; char and pointer nothing", 0, 0, 0,
       "scale_oper2 mod=5\nscale_oper2 mod=10\nscale_oper1 mod=1\nscale_oper1 mod=7",
       lines({"asl __oper2", "rol __oper2+1", "asl __oper2", "rol __oper2+1", "asl __oper2", "rol __oper2+1",
              "jsr __scale_oper2_ptr3"})},
      {"unscale: a signed difference, arithmetic shifts", 0, 0, 0,
       "unscale_oper1 mod=2\nunscale_oper1 mod=10\nunscale_oper1 mod=4\nunscale_oper1 mod=1",
       lines({"lda __oper1+1", "cmp #080h", "ror __oper1+1", "ror __oper1", "jsr __unscale_oper1_ptr3", "lda __oper1+1",
              "cmp #080h", "ror __oper1+1", "ror __oper1", "cmp #080h", "ror __oper1+1", "ror __oper1"})},
      {"struct scale of operand 1", 0, 0, 0, on("\"1\"", "struct_scale_oper1"),
       lines({"lda __oper2+1", "pha", "lda __oper2", "pha", "lda #.low.1", "sta __oper2", "lda #.high.1",
              "sta __oper2+1", "jsr __mult_int", "pla", "sta __oper2", "pla", "sta __oper2+1"})},
      {"struct scale of operand 2", 0, 0, 0, on("\"6\"", "struct_scale_oper2"),
       lines({"lda __oper1+1", "pha", "lda __oper1", "pha", "lda #.low.6", "sta __oper1", "lda #.high.6",
              "sta __oper1+1", "jsr __mult_int", "lda __oper1", "sta __oper2", "lda __oper1+1", "sta __oper2+1", "pla",
              "sta __oper1", "pla", "sta __oper1+1"})},
      {"struct unscale", 0, 0, 0, on("\"6\"", "struct_unscale_oper1"),
       lines({"lda __oper2+1", "pha", "lda __oper2", "pha", "lda #.low.6", "sta __oper2", "lda #.high.6",
              "sta __oper2+1", "jsr __div_int", "pla", "sta __oper2", "pla", "sta __oper2+1"})},
  };
  // The function number picks the ?LSC and ?TSC symbols, and the sizes of locals and temporaries
  // decide between near and far addressing. The conversions and scalings here use no frame
  // operand, so all three are 0.
  for (const RecordCase& c : cases) EXPECT_EQ(lines_in_function(c.records, c.fn, c.locals, c.temps).code, c.code) << c.what;
}

// Page-zero data is indexed through the same 16-bit address sums, so each scaling record of it
// gets the code of its twin: the records of both families must write the same lines.
TEST(vcccg_conversions, PageZeroScalingAsItsTwin) {
  // The left record must give the lines of the right one. Both run with the same operand "6",
  // which is the size the struct records multiply or divide by.
  const struct {
    const char* internal;
    const char* twin;
  } pairs[] = {
      {"scale_internal_oper1 mod=2", "scale_oper1 mod=2"},
      {"scale_internal_oper1 mod=3", "scale_oper1 mod=3"},
      {"scale_internal_oper1 mod=5", "scale_oper1 mod=5"},
      {"scale_internal_oper2 mod=4", "scale_oper2 mod=4"},
      {"unscale_internal_oper1 mod=2", "unscale_oper1 mod=2"},
      {"unscale_internal_oper1 mod=3", "unscale_oper1 mod=3"},
      {"struct_scale_internal_oper1", "struct_scale_oper1"},
      {"struct_scale_internal_oper2", "struct_scale_oper2"},
      {"struct_unscale_internal_oper1", "struct_unscale_oper1"},
  };
  for (const auto& p : pairs) {
    const std::string internal = lines_in_function(on("\"6\"", p.internal), 0, 0, 0).code;
    // Two records that both wrote nothing would compare equal, so the text must not be empty for
    // the comparison below to prove anything.
    EXPECT_FALSE(internal.empty()) << p.internal;
    EXPECT_EQ(internal, lines_in_function(on("\"6\"", p.twin), 0, 0, 0).code) << p.internal;
  }
  // The ints of an element of index k: k times 2, the two bytes shifted together.
  EXPECT_EQ(lines_in_function("scale_internal_oper1 mod=2", 0, 0, 0).code, lines({"asl __oper1", "rol __oper1+1"}));
  // Comparing twins would miss a change that hits both families, so these two cases pin the text
  // itself. A struct size of 4 still goes through __mult_int and is not turned into shifts.
  EXPECT_EQ(lines_in_function(on("\"4\"", "struct_scale_internal_oper1"), 0, 0, 0).code,
            lines({"lda __oper2+1", "pha", "lda __oper2", "pha", "lda #.low.4", "sta __oper2", "lda #.high.4",
                   "sta __oper2+1", "jsr __mult_int", "pla", "sta __oper2", "pla", "sta __oper2+1"}));
}

// The near form indexes the software stack with the 8-bit Y register, so the distance from the
// stack pointer decides the form. That distance is the operand's offset plus the locals, and for a
// parameter the temporaries too. A char is near at 255 and far at 256; a two-byte object is
// already far at 254. The far form first adds the distance to the stack pointer in __oper1 and
// then indexes from 0.
TEST(vcccg_inc_dec, VariablesAtTheirLimits) {
  // For a pointer the low nibble of mod is the type and the high nibble selects the step: 0x57
  // adds 8, 0x37 adds 4, 0x6A subtracts 3. High nibble 7 has no step: the frame form then only
  // leaves out its "adc #1" line, and with carry clear the rest writes the old value back. Pushed
  // argument bytes move the stack pointer, so the parameter case after function_argument mod=2 has
  // +2 in its index.
  const std::vector<RecordCase> cases = {
      {"static int", 0, 0, 0, on("\"_i\"", "inc mod=2"),
       lines({"clc", "lda _i", "adc #1", "sta _i", "lda _i+1", "adc #0", "sta _i+1"})},
      {"banked int", 0, 0, 0, on("\"_i\"" + banked_op, "inc mod=2"),
       lines({"lda #.low.&i", "sta __oper1", "lda #.high.&i", "sta __oper1+1", "jsr __ind_banked_oper1_int_load",
              "jsr __inc_oper1_int", "ldx #.low.&i", "stx __oper2", "ldx #.high.&i", "stx __oper2+1",
              "jsr __ind_banked_int_store"})},
      {"static char, both ways", 0, 0, 0, on("\"_c\"", "inc mod=1\ndec mod=1"), lines({"inc _c", "dec _c"})},
      {"frame char sum 255: near", 0, 255, 0, on("\"0\"" + frame_op, "inc mod=1"),
       lines({"ldy #0+?LSC0", "lda (__stack_ptr),y", "clc", "adc #1", "sta (__stack_ptr),y"})},
      {"frame char sum 256: far", 0, 256, 0, on("\"0\"" + frame_op, "dec mod=1"),
       lines({"clc", "lda __stack_ptr", "adc #.low.0+?LSC0", "sta __oper1", "lda __stack_ptr+1", "adc #.high.0+?LSC0",
              "sta __oper1+1", "ldy #0", "lda (__oper1),y", "sec", "sbc #1", "sta (__oper1),y"})},
      {"parameter int near", 5, 10, 4, on("\"2\"" + param_op, "inc mod=2"),
       lines({"ldy #2+?LSC5+?TSC5", "clc", "lda (__stack_ptr),y", "adc #1", "sta (__stack_ptr),y", "iny",
              "lda (__stack_ptr),y", "adc #0", "sta (__stack_ptr),y"})},
      {"frame int sum 254: far", 0, 254, 0, on("\"0\"" + frame_op, "inc mod=2"),
       lines({"clc", "lda __stack_ptr", "adc #.low.0+?LSC0", "sta __oper1", "lda __stack_ptr+1", "adc #.high.0+?LSC0",
              "sta __oper1+1", "ldy #0", "clc", "lda (__oper1),y", "adc #1", "sta (__oper1),y", "iny",
              "lda (__oper1),y", "adc #0", "sta (__oper1),y"})},
      {"parameter while two argument bytes are pushed", 1, 4, 2,
       on("\"2\"" + param_op, "function_argument mod=2\ninc mod=1"),
       lines({"jsr __store_int_funct_arg", "ldy #2+?LSC1+?TSC1+2", "lda (__stack_ptr),y", "clc", "adc #1",
              "sta (__stack_ptr),y"})},
      {"pointer to double adds 8, to long 4, high nibble 0x60 adds 3", 0, 0, 0,
       on("\"_ptr\"", "inc mod=0x57\ninc mod=0x37\ndec mod=0x6A"),
       lines({"clc", "lda _ptr", "adc #8", "sta _ptr", "lda _ptr+1", "adc #0", "sta _ptr+1", "clc", "lda _ptr",
              "adc #4", "sta _ptr", "lda _ptr+1", "adc #0", "sta _ptr+1", "sec", "lda _ptr", "sbc #3", "sta _ptr",
              "lda _ptr+1", "sbc #0", "sta _ptr+1"})},
      {"frame pointer without a step keeps its other lines", 0, 4, 0, on("\"-2\"" + frame_op, "inc mod=0x77"),
       lines({"ldy #-2+?LSC0", "clc", "lda (__stack_ptr),y", "sta (__stack_ptr),y", "iny", "lda (__stack_ptr),y",
              "adc #0", "sta (__stack_ptr),y"})},
      {"banked double", 0, 0, 0, on("\"_d\"" + banked_op, "inc mod=5"),
       lines({"lda &d+2", "sta __oper1_high8", "lda &d+1", "sta __oper1+1", "lda &d", "sta __oper1",
              "jsr __banked_oper1_double_load", "jsr __inc_oper1_double", "lda &d+2", "sta __oper2_high8", "lda &d+1",
              "sta __oper2+1", "lda &d", "sta __oper2", "jsr __banked_double_store"})},
      {"type 0 and 6 write nothing", 0, 0, 0, on("\"_i\"", "inc mod=0\ndec mod=6"), ""},
  };
  // An empty expected string is a check too: the records must write no line at all, as for types 0
  // and 6.
  for (const RecordCase& c : cases) EXPECT_EQ(lines_in_function(c.records, c.fn, c.locals, c.temps).code, c.code) << c.what;
}

// Steps the operands themselves and the objects they point to. A char operand 1 is changed in the
// accumulator, so no load precedes its adc, while a char operand 2 takes a plain inc or dec in
// memory. The int form of operand 2 needs the accumulator for its sum and saves it with pha and
// pla, because it may hold a char operand 1.
TEST(vcccg_inc_dec, OperandsAndTargets) {
  // The far load takes its address from __oper1 and the far store from __oper2, so the address
  // must be in both before the load replaces __oper1 with the value. That is why the operand-2
  // case copies it over and back. In banked_ptr_dec the new low byte waits in X: __oper1 is still
  // the address for the high byte and may be overwritten only after both bytes are stored.
  const std::vector<RecordCase> cases = {
      {"char operands", 0, 0, 0, "inc_oper1 mod=1\ndec_oper1 mod=1\ninc_oper2 mod=1\ndec_oper2 mod=1",
       lines({"clc", "adc #1", "sec", "sbc #1", "inc __oper2", "dec __oper2"})},
      {"int operand 2 keeps the accumulator", 0, 0, 0, "inc_oper2 mod=2",
       lines({"pha", "clc", "lda __oper2", "adc #1", "sta __oper2", "lda __oper2+1", "adc #0", "sta __oper2+1", "pla"})},
      {"pointer with high nibble 0x70 writes nothing", 0, 0, 0, "inc_oper1 mod=0x77", ""},
      {"long operands", 0, 0, 0, "inc_oper1 mod=3\ndec_oper2 mod=4",
       lines({"jsr __inc_oper1_long", "jsr __dec_oper2_float"})},
      {"char through operand 1", 0, 0, 0, on("\"_p\"", "inc_oper1_ind mod=1"),
       lines({"ldy #0", "lda (__oper1),y", "clc", "adc #1", "sta (__oper1),y"})},
      {"pointer through operand 2", 0, 0, 0, on("\"_p\"", "dec_oper2_ind mod=0x27"),
       lines({"ldy #0", "sec", "lda (__oper2),y", "sbc #2", "sta (__oper2),y", "iny", "lda (__oper2),y", "sbc #0",
              "sta (__oper2),y"})},
      {"far int through operand 2: twelve copy lines", 0, 0, 0, on("\"_p\"" + banked_op, "inc_oper2_ind mod=2"),
       lines({"ldx __oper2", "stx __oper1", "ldx __oper2+1", "stx __oper1+1", "ldx __oper2_high8", "stx __oper1_high8",
              "ldx __oper1", "stx __oper2", "ldx __oper1+1", "stx __oper2+1", "ldx __oper1_high8", "stx __oper2_high8",
              "jsr __banked_oper1_int_load", "clc", "lda __oper1", "adc #1", "sta __oper1", "lda __oper1+1", "adc #0",
              "sta __oper1+1", "jsr __banked_int_store"})},
      {"far pointer without a step: nothing", 0, 0, 0, on("\"_p\"" + banked_op, "inc_oper1_ind mod=0x07"), ""},
      {"banked pointer step in memory", 0, 0, 0, on("\"6\"" + banked_op, "banked_ptr_inc"),
       lines({"lda __oper1", "sta __oper2", "lda __oper1+1", "sta __oper2+1", "lda __oper1_high8", "sta __oper2_high8",
              "jsr __banked_oper1_ptr_load", "clc", "lda __oper1", "adc #.low.6", "sta __oper1", "lda __oper1+1",
              "adc #.high.6", "sta __oper1+1", "jsr __banked_ptr_store"})},
      {"near pointer step in memory", 0, 0, 0, on("\"6\"", "banked_ptr_dec"),
       lines({"ldy #0", "lda (__oper1),y", "sec", "sbc #.low.6", "sta (__oper1),y", "tax", "iny", "lda (__oper1),y",
              "sbc #.high.6", "sta (__oper1),y", "sta __oper1+1", "stx __oper1"})},
  };
  // Only the code part of the translation is compared here, and the case name is printed to tell
  // which entry of the table failed.
  for (const RecordCase& c : cases) EXPECT_EQ(lines_in_function(c.records, c.fn, c.locals, c.temps).code, c.code) << c.what;
}


// The increment forms not shown above, each at the side of its limit that the cases above
// leave out, and the decrement twins.
TEST(vcccg_inc_dec, RemainingFormsAndLimits) {
  // After a change through a far address in operand 1 the address is back in operand 1, as the
  // two-byte form leaves it, for a read of the changed object that follows.
  const std::string address_back =
      lines({"ldx __oper2", "stx __oper1", "ldx __oper2+1", "stx __oper1+1", "ldx __oper2_high8", "stx __oper1_high8"});
  // The frame cases complete the limits: two-byte objects are near at 253 and far at 254, and a
  // parameter with 250 bytes of locals and 6 of temporaries is far at 256. A banked char stays in
  // the accumulator between load and store, so its store address is set up through X. Type 3 to 5
  // objects are stepped by routines: a static or frame one has its address put in __oper1 first, a
  // banked one is loaded, stepped and stored back.
  const std::vector<RecordCase> cases = {
      {"frame int sum 253: near", 0, 253, 0, on("\"0\"" + frame_op, "dec mod=2"),
       lines({"ldy #0+?LSC0", "sec", "lda (__stack_ptr),y", "sbc #1", "sta (__stack_ptr),y", "iny", "lda (__stack_ptr),y",
              "sbc #0", "sta (__stack_ptr),y"})},
      {"frame pointer sum 253: near", 0, 253, 0, on("\"0\"" + frame_op, "inc mod=0x47"),
       lines({"ldy #0+?LSC0", "clc", "lda (__stack_ptr),y", "adc #4", "sta (__stack_ptr),y", "iny", "lda (__stack_ptr),y",
              "adc #0", "sta (__stack_ptr),y"})},
      {"frame banked pointer sum 254: far", 0, 254, 0, on("\"0\"" + frame_op, "dec mod=0x1A"),
       address_sum("0+?LSC0", "__oper1") +
           lines({"ldy #0", "sec", "lda (__oper1),y", "sbc #1", "sta (__oper1),y", "iny", "lda (__oper1),y", "sbc #0",
                  "sta (__oper1),y"})},
      {"frame char of a parameter sum 256: far with ?TSC", 2, 250, 6, on("\"0\"" + frame_op + " sy_struct_flags=0x02", "inc mod=1"),
       address_sum("0+?LSC2+?TSC2", "__oper1") + lines({"ldy #0", "lda (__oper1),y", "clc", "adc #1", "sta (__oper1),y"})},
      {"banked static char", 0, 0, 0, on("\"_c\"" + banked_op, "inc mod=1"),
       lines({"lda #.low.&c", "sta __oper1", "lda #.high.&c", "sta __oper1+1", "jsr __ind_banked_oper1_char_load", "clc",
              "adc #1", "ldx #.low.&c", "stx __oper2", "ldx #.high.&c", "stx __oper2+1", "jsr __ind_banked_char_store"})},
      // Stepped where its loads read it, through its bank entry: the address word changes.
      {"banked static pointer: its low two bytes, through its bank entry", 0, 0, 0,
       on("\"_p\"" + banked_op, "dec mod=0x2A"),
       lines({"lda #.low.&p", "sta __oper1", "lda #.high.&p", "sta __oper1+1", "jsr __ind_banked_oper1_int_load",
              "sec", "lda __oper1", "sbc #2", "sta __oper1", "lda __oper1+1", "sbc #0", "sta __oper1+1",
              "ldx #.low.&p", "stx __oper2", "ldx #.high.&p", "stx __oper2+1", "jsr __ind_banked_int_store"})},
      {"static long", 0, 0, 0, on("\"_total\"", "inc mod=3"),
       lines({"lda #.low._total", "sta __oper1", "lda #.high._total", "sta __oper1+1", "jsr __inc_oper1_long"})},
      {"frame float", 0, 4, 0, on("\"-4\"" + frame_op, "dec mod=4"),
       address_sum("-4+?LSC0", "__oper1") + lines({"jsr __dec_oper1_float"})},
      {"banked long", 0, 0, 0, on("\"_total\"" + banked_op, "dec mod=3"),
       lines({"lda &total+2", "sta __oper1_high8", "lda &total+1", "sta __oper1+1", "lda &total", "sta __oper1",
              "jsr __banked_oper1_long_load", "jsr __dec_oper1_long", "lda &total+2", "sta __oper2_high8", "lda &total+1",
              "sta __oper2+1", "lda &total", "sta __oper2", "jsr __banked_long_store"})},
      {"pointer operands, steps 1 and 8", 0, 0, 0, "inc_oper1 mod=0x17\ndec_oper2 mod=0x5A",
       lines({"clc", "lda __oper1", "adc #1", "sta __oper1", "lda __oper1+1", "adc #0", "sta __oper1+1", "pha", "sec",
              "lda __oper2", "sbc #8", "sta __oper2", "lda __oper2+1", "sbc #0", "sta __oper2+1", "pla"})},
      {"int operand 1 --", 0, 0, 0, "dec_oper1 mod=2",
       lines({"sec", "lda __oper1", "sbc #1", "sta __oper1", "lda __oper1+1", "sbc #0", "sta __oper1+1"})},
      {"double operands", 0, 0, 0, "inc_oper2 mod=5\ndec_oper1 mod=5", lines({"jsr __inc_oper2_double", "jsr __dec_oper1_double"})},
      {"int through operand 1", 0, 0, 0, on("\"_p\"", "inc_oper1_ind mod=2"),
       lines({"ldy #0", "clc", "lda (__oper1),y", "adc #1", "sta (__oper1),y", "iny", "lda (__oper1),y", "adc #0",
              "sta (__oper1),y"})},
      {"long and double through the operands", 0, 0, 0, on("\"_p\"", "dec_oper1_ind mod=3\ninc_oper2_ind mod=5"),
       lines({"jsr __dec_oper1_long", "jsr __inc_oper2_double"})},
      {"far char through operand 1", 0, 0, 0, on("\"_p\"" + banked_op, "dec_oper1_ind mod=1"),
       lines({"ldx __oper1", "stx __oper2", "ldx __oper1+1", "stx __oper2+1", "ldx __oper1_high8", "stx __oper2_high8",
              "jsr __banked_oper1_char_load", "sec", "sbc #1", "jsr __banked_char_store"}) + address_back},
      {"far pointer through operand 1, step 4", 0, 0, 0, on("\"_p\"" + banked_op, "inc_oper1_ind mod=0x37"),
       lines({"ldx __oper1", "stx __oper2", "ldx __oper1+1", "stx __oper2+1", "ldx __oper1_high8", "stx __oper2_high8",
              "jsr __banked_oper1_int_load", "clc", "lda __oper1", "adc #4", "sta __oper1", "lda __oper1+1", "adc #0",
              "sta __oper1+1", "jsr __banked_int_store"}) + address_back},
      // A banked data pointer outside the banks holds a far address as a banked one does.
      {"char through a banked pointer outside the banks", 0, 0, 0,
       on("\"_p\" sy_kind=0x40 sy_link_flags=0x80", "inc_oper1_ind mod=1"),
       lines({"ldx __oper1", "stx __oper2", "ldx __oper1+1", "stx __oper2+1", "ldx __oper1_high8", "stx __oper2_high8",
              "jsr __banked_oper1_char_load", "clc", "adc #1", "jsr __banked_char_store"}) + address_back},
      {"far float through operand 1", 0, 0, 0, on("\"_p\"" + banked_op, "inc_oper1_ind mod=4"),
       lines({"ldx __oper1", "stx __oper2", "ldx __oper1+1", "stx __oper2+1", "ldx __oper1_high8", "stx __oper2_high8",
              "jsr __banked_oper1_float_load", "jsr __inc_oper1_float", "jsr __banked_float_store"}) + address_back},
  };
  // The far operand-1 cases end with address_back because the load has replaced the address in
  // __oper1 with the value, and only the copy in __oper2 still holds it.
  for (const RecordCase& c : cases) EXPECT_EQ(lines_in_function(c.records, c.fn, c.locals, c.temps).code, c.code) << c.what;
}

// Conversions that stay inline are the same with floating point on; the [F] ones vanish.
TEST(vcccg_conversions, InlineRowsWithFloatingPoint) {
  // The unsigned operand makes char_oper2_to_int clear the high byte inline; a signed one would
  // call __exts_oper2_char_to_int, as the signed case further up shows.
  const auto l = lines_in_function("has_floating_pt_operation\n" + on("\"_c\" sy_kind=0x04",
                                                                        "int_oper1_to_char\nchar_oper2_to_int\n"
                                                                        "long_oper2_to_char\nint_oper1_to_float"),
                                   0, 0, 0);
  // The first line comes from int_oper1_to_char, the next two from char_oper2_to_int and the call
  // from long_oper2_to_char, which involves no floating point type. The last record,
  // int_oper1_to_float, leaves no trace.
  EXPECT_EQ(l.code, lines({"lda __oper1", "ldx #0", "stx __oper2+1", "jsr __oper2_long_to_char"}));
}


}  // namespace
