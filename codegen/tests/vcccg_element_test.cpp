// Combined element loads and addresses, by base kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/tests/vcccg_helpers.h"

namespace {

using namespace vcccg_test;

// Flags for an operand whose value lies in the frame. The leading space lets the text follow the
// quoted operand directly. A pointer marked this way is read through (__stack_ptr),y: "-2" in a
// function with 4 bytes of locals gives ldy #-2+?LSC0, that is Y = 2. These flag strings are
// chained only where their keys differ, as in frame_op + banked_op; two strings that both set
// sy_kind are not joined.
const std::string frame_op = " sy_kind=0x10";
// 0x11 is the frame bit 0x10 with the array bit 0x01. The array bit makes the operand's address
// the base, not its contents: the expected code adds __stack_ptr itself to the index, where
// frame_op first loads a pointer out of the frame.
const std::string frame_array = " sy_kind=0x11";
// The same kind bits as frame_array, with a structure flag that moves the base past the
// temporaries as well as the locals: offset 2 is expected as 2+?LSC0+?TSC0, where a local array
// gets ?LSC0 alone.
const std::string param_array = " sy_kind=0x11 sy_struct_flags=0x02";
// Sets no sy_kind, so it can be appended to a frame kind or stand alone. Alone on a static pointer
// it means the pointer itself is fetched through its bank entry, and "_ptr" is then written as
// &ptr. Beside frame_op the pointer's three bytes are read straight from the frame, the third one
// going to __oper1_high8.
const std::string banked_op = " sy_place_flags=0x10";
// A static array inside the banks. Its address is not an immediate but is read from a three-byte
// entry: for "_b" the low byte at &b, the high byte at &b+1 and the bank byte at &b+2. It brings
// its own sy_kind, so it is used alone and not added to the frame strings.
const std::string banked_array = " sy_kind=0x01 sy_place_flags=0x10";
// The number is the address itself, so the expected code takes its three bytes as immediates and
// never forms an & name. 49408 is 0xC100: .low. gives 0x00, .high. gives 0xC1 and .high8. gives
// the bank byte, 0x00.
const std::string banked_constant = " sy_kind=0x04 sy_value_type=0x20 sy_place_flags=0x10";
// A static banked data pointer outside the banks: no banked mark, the common bank byte.
const std::string common_pointer = " sy_kind=0x40 sy_link_flags=0x80";

// The record with the current operand first and the base (or pointer) as the next operand.
std::string with(const std::string& current, const std::string& next, const std::string& record) {
  // Both operands are written first, which moves the operand number on by two; the decrement by 2
  // brings it back to current, with next one place above. The record runs there, and the closing
  // increment and decrement cancel out, leaving the number where the record saw it. The arguments
  // must carry their own quotes, since flags follow the closing quote. The record may hold several
  // lines joined by a line break, as the type 10 row does; all of them then see the same two
  // operands.
  return "operand " + current + "\noperand " + next + "\ndec_operand_number mod=2\n" + record +
         "\ninc_operand_number mod=2\ndec_operand_number mod=2";
}

// Adds the stack pointer to the index in __oper1 when the array's own offset is 0, so no constant
// is added. The low bytes must come first, because the high addition takes their carry, and the
// loads and stores between leave the carry alone. With __stack_ptr = 0x12F0 and an index of
// 0x0020, 0xF0 + 0x20 gives 0x10 with carry, and the high byte becomes 0x12 + 0 + 1 = 0x13.
const char* const frame_sum_lines[] = {"clc", "lda __stack_ptr", "adc __oper1", "sta __oper1", "lda __stack_ptr+1",
                                       "adc __oper1+1", "sta __oper1+1"};

// Feeds one element record per row to the generator and pins the exact assembly it writes. In most
// rows the next operand is the base and __oper1 holds the index; 0x49 takes its pointer from the
// current operand instead. The mod value picks the element: 1 reads a char, 2 an int, while 3
// leaves just the address in __oper1 unless the data is banked. Frame rows depend on offset plus
// locals: -20 with 40 locals is 20 and fits in Y, but with 300 locals it is 280, so the full
// address is summed first.
TEST(vcccg_elements, EachBaseKind) {
  const std::vector<RecordCase> cases = {
      {"0x42 char of a frame array, near", 3, 40, 0, with("\"0\"", "\"-20\"" + frame_array, "element_load_42 mod=1"),
       lines({"clc", "lda __stack_ptr", "adc __oper1", "sta __oper1", "lda __stack_ptr+1", "adc __oper1+1",
              "sta __oper1+1", "ldy #-20+?LSC3", "lda (__oper1),y"})},
      {"0x42 char of a frame array, far", 3, 300, 0, with("\"0\"", "\"-20\"" + frame_array, "element_load_42 mod=1"),
       lines({"clc", "lda __stack_ptr", "adc #.low.-20+?LSC3", "tax", "lda __stack_ptr+1", "adc #.high.-20+?LSC3", "tay",
              "clc", "txa", "adc __oper1", "sta __oper1", "tya", "adc __oper1+1", "sta __oper1+1", "ldy #0",
              "lda (__oper1),y"})},
      {"0x42 long of a parameter array: the address only", 0, 4, 2,
       with("\"0\"", "\"2\"" + param_array, "element_load_42 mod=3"),
       lines({"clc", "lda __stack_ptr", "adc #.low.2+?LSC0+?TSC0", "tax", "lda __stack_ptr+1", "adc #.high.2+?LSC0+?TSC0",
              "tay", "clc", "txa", "adc __oper1", "sta __oper1", "tya", "adc __oper1+1", "sta __oper1+1"})},
      {"0x42 int of a static array", 0, 0, 0, with("\"0\"", "\"_x\"", "element_load_42 mod=2"),
       lines({"clc", "lda __oper1", "adc #.low._x", "sta __oper1", "lda __oper1+1", "adc #.high._x", "sta __oper1+1",
              "ldy #0", "lda (__oper1),y", "tax", "iny", "lda (__oper1),y", "sta __oper1+1", "stx __oper1"})},
      {"0x42 char of a banked array", 0, 0, 0, with("\"0\"", "\"_b\"" + banked_array, "element_load_42 mod=1"),
       lines({"clc", "lda __oper1", "adc &b", "sta __oper1", "lda __oper1+1", "adc &b+1", "sta __oper1+1", "lda &b+2",
              "sta __oper1_high8", "jsr __banked_oper1_char_load"})},
      // A number cast to a pointer where data is banked: the sum with the number itself and
      // the number's bank byte, not the memory at the number read as a bank entry.
      {"0x42 char at a constant banked address", 0, 0, 0, with("\"0\"", "\"49408\"" + banked_constant, "element_load_42 mod=1"),
       lines({"clc", "lda __oper1", "adc #.low.49408", "sta __oper1", "lda __oper1+1", "adc #.high.49408", "sta __oper1+1",
              "lda #.high8.49408", "sta __oper1_high8", "jsr __banked_oper1_char_load"})},
      {"0x46 element address at a constant banked address", 0, 0, 0, with("\"0\"", "\"49408\"" + banked_constant, "element_load_46"),
       lines({"clc", "lda __oper1", "adc #.low.49408", "sta __oper1", "lda __oper1+1", "adc #.high.49408", "sta __oper1+1",
              "lda #.high8.49408", "sta __oper1_high8"})},
      {"0x46 of a frame array whose sum is 0", 0, 0, 0, with("\"0\"", "\"0\"" + frame_array, "element_load_46"),
       lines({frame_sum_lines[0], frame_sum_lines[1], frame_sum_lines[2], frame_sum_lines[3], frame_sum_lines[4],
              frame_sum_lines[5], frame_sum_lines[6]})},
      // A frame array marked banked (every data pointer is) still lies in common memory: asked
      // for as a banked pointer, the address gets the common bank byte.
      {"0x46 banked-pointer address of a banked-marked frame array", 0, 0, 0,
       with("\"0\"", "\"0\"" + frame_array + banked_op, "element_load_46 mod=0x0a"),
       lines({frame_sum_lines[0], frame_sum_lines[1], frame_sum_lines[2], frame_sum_lines[3], frame_sum_lines[4],
              frame_sum_lines[5], frame_sum_lines[6], "lda #0", "sta __oper1_high8"})},
      {"0x44 int through a static pointer", 0, 0, 0, with("\"0\"", "\"_p\"", "element_load_44 mod=2"),
       lines({"clc", "lda _p", "adc __oper1", "sta __oper1", "lda _p+1", "adc __oper1+1", "sta __oper1+1", "ldy #0",
              "lda (__oper1),y", "tax", "iny", "lda (__oper1),y", "sta __oper1+1", "stx __oper1"})},
      {"0x44 char through a frame pointer, near", 0, 4, 0, with("\"0\"", "\"-2\"" + frame_op, "element_load_44 mod=1"),
       lines({"ldy #-2+?LSC0", "clc", "lda (__stack_ptr),y", "adc __oper1", "sta __oper1", "iny", "lda (__stack_ptr),y",
              "adc __oper1+1", "sta __oper1+1", "ldy #0", "lda (__oper1),y"})},
      {"0x48 banked frame pointer keeps its bank byte", 0, 4, 0,
       with("\"0\"", "\"-3\"" + frame_op + banked_op, "element_load_48"),
       lines({"ldy #-3+?LSC0", "clc", "lda (__stack_ptr),y", "adc __oper1", "sta __oper1", "iny", "lda (__stack_ptr),y",
              "adc __oper1+1", "sta __oper1+1", "iny", "lda (__stack_ptr),y", "sta __oper1_high8"})},
      {"0x43 banked pointer, offset 0: no addition", 0, 0, 0, with("\"0\"", "\"_ptr\"" + banked_op, "element_load_43 mod=2"),
       lines({"lda #.low.&ptr", "sta __oper1", "lda #.high.&ptr", "sta __oper1+1", "jsr __ind_banked_oper1_ptr_load",
              "jsr __banked_oper1_int_load"})},
      {"0x43 int at 254 through __oper1", 0, 0, 0, with("\"254\"", "\"_p\"", "element_load_43 mod=2"),
       lines({"lda _p", "sta __oper1", "lda _p+1", "sta __oper1+1", "clc", "lda __oper1", "adc #.low.254", "sta __oper1",
              "lda __oper1+1", "adc #.high.254", "sta __oper1+1", "ldy #0", "lda (__oper1),y", "tax", "iny",
              "lda (__oper1),y", "sta __oper1+1", "stx __oper1"})},
      {"0x43 char at 6 through __addr_reg", 0, 0, 0, with("\"6\"", "\"_p\"", "element_load_43 mod=1"),
       lines({"ldx _p", "stx __addr_reg", "ldx _p+1", "stx __addr_reg+1", "ldy #6", "lda (__addr_reg),y"})},
      // A three-byte member (a banked function pointer) brings its bank byte along.
      {"0x43 type 10: three bytes", 0, 0, 0, with("\"6\"", "\"_p\"", "element_load_43 mod=10"),
       lines({"ldx _p", "stx __addr_reg", "ldx _p+1", "stx __addr_reg+1", "ldy #6", "lda (__addr_reg),y", "tax", "iny",
              "lda (__addr_reg),y", "sta __oper1+1", "iny", "lda (__addr_reg),y", "sta __oper1_high8",
              "stx __oper1"})},
      // A plain static structure named as an array: its label is its address.
      {"0x43 type 10 at a named plain structure", 0, 0, 0, with("\"2\"", "\"_x\" sy_kind=0x01", "element_load_43 mod=10"),
       lines({"lda #.low._x", "sta __addr_reg", "lda #.high._x", "sta __addr_reg+1", "ldy #2", "lda (__addr_reg),y",
              "tax", "iny", "lda (__addr_reg),y", "sta __oper1+1", "iny", "lda (__addr_reg),y", "sta __oper1_high8",
              "stx __oper1"})},
      {"0x47 address at a named plain structure", 0, 0, 0, with("\"2\"", "\"_x\" sy_kind=0x01", "element_load_47"),
       lines({"lda #.low._x", "sta __oper1", "lda #.high._x", "sta __oper1+1", "clc", "lda __oper1", "adc #.low.2",
              "sta __oper1", "lda __oper1+1", "adc #.high.2", "sta __oper1+1"})},
      {"0x47 member address", 0, 0, 0, with("\"4\"", "\"_p\"", "element_load_47"),
       lines({"lda _p", "sta __oper1", "lda _p+1", "sta __oper1+1", "clc", "lda __oper1", "adc #.low.4", "sta __oper1",
              "lda __oper1+1", "adc #.high.4", "sta __oper1+1"})},
      {"0x49 int through a static pointer", 0, 0, 0, with("\"_p\"", "\"0\"", "element_load_49 mod=2"),
       lines({"ldx _p", "stx __addr_reg", "ldx _p+1", "stx __addr_reg+1", "ldy #0", "lda (__addr_reg),y", "sta __oper1",
              "iny", "lda (__addr_reg),y", "sta __oper1+1"})},
      {"0x49 char through a banked static pointer", 0, 0, 0, with("\"_ptr\"" + banked_op, "\"0\"", "element_load_49 mod=1"),
       lines({"lda &ptr+2", "sta __oper1_high8", "lda &ptr+1", "sta __oper1+1", "lda &ptr", "sta __oper1",
              "jsr __banked_oper1_ptr_load", "jsr __banked_oper1_char_load"})},
      // A banked data pointer outside the banks (its mark left off, the common bank byte on):
      // its three bytes read where it lies, then the banked routines reach what it points to.
      {"0x49 char through a banked pointer outside the banks", 0, 0, 0,
       with("\"_p\"" + common_pointer, "\"0\"", "element_load_49 mod=1"),
       lines({"lda _p", "sta __oper1", "lda _p+1", "sta __oper1+1", "lda _p+2", "sta __oper1_high8",
              "jsr __banked_oper1_char_load"})},
      {"0x47 member address through a banked pointer outside the banks", 0, 0, 0,
       with("\"4\"", "\"_p\"" + common_pointer, "element_load_47"),
       lines({"lda _p", "sta __oper1", "lda _p+1", "sta __oper1+1", "lda _p+2", "sta __oper1_high8", "clc",
              "lda __oper1", "adc #.low.4", "sta __oper1", "lda __oper1+1", "adc #.high.4", "sta __oper1+1"})},
      {"0x9A far pointer, long, offset 0", 0, 0, 0, with("\"0\"", "\"0\"", "element_addr_9a mod=0xE3"),
       lines({"jsr __banked_oper1_long_load"})},
      {"0x9A near pointer, long, offset 0: nothing", 0, 0, 0, with("\"0\"", "\"0\"", "element_addr_9a mod=3"), ""},
      {"0x9A banked pointer element", 0, 0, 0, with("\"4\"", "\"0\"", "element_addr_9a mod=10"),
       lines({"ldy #4+2", "lda (__oper1),y", "sta __oper1_high8", "dey", "lda (__oper1),y", "tax", "dey",
              "lda (__oper1),y", "sta __oper1", "stx __oper1+1"})},
      {"0x9B with 0 writes nothing", 0, 0, 0, with("\"0\"", "\"0\"", "element_addr_9b"), ""},
      {"type 10 writes nothing in 0x42, 0x44, 0x49", 0, 0, 0,
       with("\"0\"", "\"_x\"", "element_load_42 mod=10\nelement_load_44 mod=10\nelement_load_49 mod=10"), ""},
      // A member at a constant banked address ("((struct regs *)0xC100)->level"): read there
      // with the number's bank byte, not through the number as a bank entry.
      {"0x41 char at a constant banked address", 0, 0, 0,
       "operand \"49408+1\"" + banked_constant + "\ndec_operand_number mod=1\nelement_load_41 mod=1",
       lines({"lda #.low.49408+1", "sta __oper1", "lda #.high.49408+1", "sta __oper1+1", "lda #.high8.49408+1",
              "sta __oper1_high8", "jsr __banked_oper1_char_load"})},
      {"0x41 int at a constant banked address", 0, 0, 0,
       "operand \"49408+2\"" + banked_constant + "\ndec_operand_number mod=1\nelement_load_41 mod=2",
       lines({"lda #.low.49408+2", "sta __oper1", "lda #.high.49408+2", "sta __oper1+1", "lda #.high8.49408+2",
              "sta __oper1_high8", "jsr __banked_oper1_int_load"})},
      {"0x41 banked frame pointer: the frame form", 0, 4, 0, "operand \"-3\"" + frame_op + banked_op +
                                                              "\ndec_operand_number mod=1\nelement_load_41 mod=7",
       lines({"ldy #-3+?LSC0", "lda (__stack_ptr),y", "sta __oper1", "iny", "lda (__stack_ptr),y", "sta __oper1+1",
              "iny", "lda (__stack_ptr),y", "sta __oper1_high8"})},
  };
  // The row's fn gives the suffix in ?LSC and ?TSC, so fn 3 must yield ?LSC3. EXPECT_EQ does not
  // stop at a mismatch, so one run reports each failing row, and c.what tells which it was. A row
  // with an empty expected text demands that its records write no code at all.
  for (const RecordCase& c : cases) EXPECT_EQ(lines_in_function(c.records, c.fn, c.locals, c.temps).code, c.code) << c.what;
}


// Second half of the pair with save_offset: adds the index kept in __addr_reg to the pointer just
// loaded into __oper1. It is a 16-bit sum, and __oper1_high8 is not touched, so a carry out of the
// high byte does not reach the bank. For a pointer 0x20F0 and an index 0x0015 the low bytes give
// 0x05 with carry and the high byte becomes 0x21, so __oper1 ends as 0x2105.
const std::string add_oper1_to_addr_reg_value =
    lines({"clc", "lda __oper1", "adc __addr_reg", "sta __oper1", "lda __oper1+1", "adc __addr_reg+1", "sta __oper1+1"});
// The index arrives in __oper1, which the banked pointer load is about to overwrite, so it is
// moved to __addr_reg first. The sequence works only if whatever loads the pointer in between
// leaves __addr_reg alone. Static pointers that are not banked need no such copy, since they can
// be added to __oper1 byte by byte.
const std::string save_offset = lines({"lda __oper1", "sta __addr_reg", "lda __oper1+1", "sta __addr_reg+1"});
// Pointer and result share __oper1, so the low byte waits in X until the high byte has been read;
// storing it at once would change the pointer before the second read. Y must already point at the
// low byte, and each row sets it: ldy #0, ldy #0+?LSC0, or a dey that takes Y from 1 back to 0
// after a pointer was added through __addr_reg.
const std::string int_read = lines({"lda (__oper1),y", "tax", "iny", "lda (__oper1),y", "sta __oper1+1", "stx __oper1"});
// Reads a three-byte pointer from the top down, so Y must start at the element's offset plus 2.
// With ldy #2, byte 2 goes to the bank byte, byte 1 waits in X and byte 0 stays in A. The bank
// byte can be stored at once because (__oper1),y does not use it; the other two are written only
// after the last read, as they replace the pointer being read through.
const std::string read_3 = lines({"lda (__oper1),y", "sta __oper1_high8", "dey", "lda (__oper1),y", "tax", "dey",
                                  "lda (__oper1),y", "sta __oper1", "stx __oper1+1"});

// The base kinds of each element record that the table above leaves out.
TEST(vcccg_elements, RemainingBaseKinds) {
  // Many rows here sit on the edge of what Y can reach. In the frame, an int at 253 is near, but a
  // three-byte element at 253 is far; a frame pointer is near at 253 and far at 254. Through a
  // pointer, a char at 255 still uses ldy #255, while a char at 256 or an int at 254 goes through
  // the sum. Negative offsets are summed too, since ldy #-1 would load 255 and reach above the
  // pointer. Move a limit in the generator and these rows must move with it.
  const std::vector<RecordCase> cases = {
      {"0x42 banked frame array, banked pointer element: three bytes near", 0, 4, 0,
       with("\"0\"", "\"-4\"" + frame_array + banked_op, "element_load_42 mod=7"),
       lines({"clc", "lda __stack_ptr", "adc __oper1", "sta __oper1", "lda __stack_ptr+1", "adc __oper1+1", "sta __oper1+1",
              "ldy #-4+?LSC0+2"}) + read_3},
      {"0x42 banked frame array, pointer element at 253: far", 0, 253, 0,
       with("\"0\"" , "\"0\"" + frame_array + banked_op, "element_load_42 mod=7"),
       lines({"clc", "lda __stack_ptr", "adc #.low.0+?LSC0", "tax", "lda __stack_ptr+1", "adc #.high.0+?LSC0", "tay", "clc",
              "txa", "adc __oper1", "sta __oper1", "tya", "adc __oper1+1", "sta __oper1+1", "ldy #2"}) + read_3},
      {"0x42 int of a frame array at 253: near", 0, 253, 0, with("\"0\"", "\"0\"" + frame_array, "element_load_42 mod=2"),
       lines({"clc", "lda __stack_ptr", "adc __oper1", "sta __oper1", "lda __stack_ptr+1", "adc __oper1+1", "sta __oper1+1",
              "ldy #0+?LSC0"}) + int_read},
      {"0x42 long of a static array: the address", 0, 0, 0, with("\"0\"", "\"_x\"", "element_load_42 mod=3"),
       lines({"clc", "lda __oper1", "adc #.low._x", "sta __oper1", "lda __oper1+1", "adc #.high._x", "sta __oper1+1"})},
      {"0x44 banked static pointer", 0, 0, 0, with("\"0\"", "\"_ptr\"" + banked_op, "element_load_44 mod=2"),
       save_offset + lines({"lda #.low.&ptr", "sta __oper1", "lda #.high.&ptr", "sta __oper1+1",
                            "jsr __ind_banked_oper1_ptr_load"}) + add_oper1_to_addr_reg_value +
           lines({"jsr __banked_oper1_int_load"})},
      {"0x44 banked frame pointer", 0, 4, 0, with("\"0\"", "\"-3\"" + frame_op + banked_op, "element_load_44 mod=1"),
       save_offset + lines({"ldy #-3+?LSC0", "lda (__stack_ptr),y", "sta __oper1", "iny", "lda (__stack_ptr),y",
                            "sta __oper1+1", "iny", "lda (__stack_ptr),y", "sta __oper1_high8"}) +
           add_oper1_to_addr_reg_value + lines({"jsr __banked_oper1_char_load"})},
      {"0x44 frame pointer at 254: far", 0, 254, 0, with("\"0\"", "\"0\"" + frame_op, "element_load_44 mod=2"),
       address_sum("0+?LSC0", "__addr_reg") +
           lines({"ldy #0", "clc", "lda (__addr_reg),y", "adc __oper1", "sta __oper1", "iny", "lda (__addr_reg),y",
                  "adc __oper1+1", "sta __oper1+1", "dey"}) + int_read},
      {"0x46 banked static array", 0, 0, 0, with("\"0\"", "\"_x\"" + banked_array, "element_load_46"),
       lines({"clc", "lda &x", "adc __oper1", "sta __oper1", "lda &x+1", "adc __oper1+1", "sta __oper1+1", "lda &x+2",
              "sta __oper1_high8"})},
      {"0x46 static array", 0, 0, 0, with("\"0\"", "\"_x\"", "element_load_46"),
       lines({"clc", "lda __oper1", "adc #.low._x", "sta __oper1", "lda __oper1+1", "adc #.high._x", "sta __oper1+1"})},
      // Asked for as a banked pointer (a plain table of function pointers whose element a banked
      // pointer to function pointers takes): the bank byte of the common memory the array lies in.
      {"0x46 static array as a banked pointer", 0, 0, 0, with("\"0\"", "\"_x\"", "element_load_46 mod=0x0a"),
       lines({"clc", "lda __oper1", "adc #.low._x", "sta __oper1", "lda __oper1+1", "adc #.high._x", "sta __oper1+1",
              "lda #.high8._x", "sta __oper1_high8"})},
      {"0x46 frame array as a banked pointer", 0, 4, 0, with("\"-2\"", "\"-2\"" + frame_array, "element_load_46 mod=0x0a"),
       lines({"clc", "lda __stack_ptr", "adc #.low.-2+?LSC0", "tax", "lda __stack_ptr+1", "adc #.high.-2+?LSC0", "tay", "clc",
              "txa", "adc __oper1", "sta __oper1", "tya", "adc __oper1+1", "sta __oper1+1", "lda #0", "sta __oper1_high8"})},
      {"0x46 frame array, sum not 0", 0, 4, 0, with("\"-2\"", "\"-2\"" + frame_array, "element_load_46"),
       lines({"clc", "lda __stack_ptr", "adc #.low.-2+?LSC0", "tax", "lda __stack_ptr+1", "adc #.high.-2+?LSC0", "tay", "clc",
              "txa", "adc __oper1", "sta __oper1", "tya", "adc __oper1+1", "sta __oper1+1"})},
      {"0x48 static pointer", 0, 0, 0, with("\"0\"", "\"_p\"", "element_load_48"),
       lines({"clc", "lda _p", "adc __oper1", "sta __oper1", "lda _p+1", "adc __oper1+1", "sta __oper1+1"})},
      {"0x48 frame pointer at 253: near", 0, 253, 0, with("\"0\"", "\"0\"" + frame_op, "element_load_48"),
       lines({"ldy #0+?LSC0", "clc", "lda (__stack_ptr),y", "adc __oper1", "sta __oper1", "iny", "lda (__stack_ptr),y",
              "adc __oper1+1", "sta __oper1+1"})},
      {"0x48 banked frame pointer at 254: far", 0, 254, 0,
       with("\"0\"", "\"0\"" + frame_op + banked_op, "element_load_48"),
       address_sum("0+?LSC0", "__addr_reg") +
           lines({"ldy #0", "clc", "lda (__addr_reg),y", "adc __oper1", "sta __oper1", "iny", "lda (__addr_reg),y",
                  "adc __oper1+1", "sta __oper1+1", "iny", "lda (__addr_reg),y", "sta __oper1_high8"})},
      {"0x48 banked static pointer", 0, 0, 0, with("\"0\"", "\"_ptr\"" + banked_op, "element_load_48"),
       save_offset + lines({"lda #.low.&ptr", "sta __oper1", "lda #.high.&ptr", "sta __oper1+1",
                            "jsr __ind_banked_oper1_ptr_load"}) + add_oper1_to_addr_reg_value},
      {"0x43 banked array, offset 4", 0, 0, 0, with("\"4\"", "\"_x\"" + banked_array, "element_load_43 mod=1"),
       lines({"lda &x", "sta __oper1", "lda &x+1", "sta __oper1+1", "lda &x+2", "sta __oper1_high8", "clc", "lda __oper1",
              "adc #.low.4", "sta __oper1", "lda __oper1+1", "adc #.high.4", "sta __oper1+1", "jsr __banked_oper1_char_load"})},
      // A banked array in the frame (a local array of structures with data banked by default)
      // has no '&' entry: its far address is the frame sum, in the common bank.
      {"0x43 banked frame array, offset 4", 0, 40, 0,
       with("\"4\"", "\"-24\"" + frame_array + banked_op, "element_load_43 mod=3"),
       address_sum("-24+?LSC0", "__oper1") + lines({"lda #0", "sta __oper1_high8", "clc", "lda __oper1", "adc #.low.4", "sta __oper1", "lda __oper1+1",
                                                   "adc #.high.4", "sta __oper1+1", "jsr __banked_oper1_long_load"})},
      // The same for the address of an element, as a store into a local char array under
      // banked code and data takes it.
      {"0x47 banked frame array, offset 2", 0, 16, 0,
       with("\"2\"", "\"-16\"" + frame_array + banked_op, "element_load_47 mod=7"),
       address_sum("-16+?LSC0", "__oper1") + lines({"lda #0", "sta __oper1_high8", "clc", "lda __oper1", "adc #.low.2", "sta __oper1", "lda __oper1+1",
                                                   "adc #.high.2", "sta __oper1+1"})},
      // A temporary that holds a row's far address (the array bit kept): its value is the base.
      {"0x43 temporary holding a banked row, offset 2", 0, 0, 3,
       with("\"2\"", "\"+0\" sy_kind=0x25" + banked_op, "element_load_43 mod=1"),
       lines({"ldy #+0+?LSC0", "lda (__stack_ptr),y", "sta __oper1", "iny", "lda (__stack_ptr),y", "sta __oper1+1", "iny",
              "lda (__stack_ptr),y", "sta __oper1_high8", "clc", "lda __oper1", "adc #.low.2", "sta __oper1",
              "lda __oper1+1", "adc #.high.2", "sta __oper1+1", "jsr __banked_oper1_char_load"})},
      {"0x43 long through a frame pointer", 0, 4, 0, with("\"8\"", "\"-2\"" + frame_op, "element_load_43 mod=3"),
       lines({"ldy #-2+?LSC0", "lda (__stack_ptr),y", "sta __oper1", "iny", "lda (__stack_ptr),y", "sta __oper1+1", "clc",
              "lda __oper1", "adc #.low.8", "sta __oper1", "lda __oper1+1", "adc #.high.8", "sta __oper1+1"})},
      {"0x43 char at 255 through __addr_reg", 0, 0, 0, with("\"255\"", "\"_p\"", "element_load_43 mod=1"),
       lines({"ldx _p", "stx __addr_reg", "ldx _p+1", "stx __addr_reg+1", "ldy #255", "lda (__addr_reg),y"})},
      {"0x47 banked pointer, offset 0", 0, 0, 0, with("\"0\"", "\"_ptr\"" + banked_op, "element_load_47"),
       lines({"lda #.low.&ptr", "sta __oper1", "lda #.high.&ptr", "sta __oper1+1", "jsr __ind_banked_oper1_ptr_load"})},
      {"0x49 banked frame pointer", 0, 4, 0, "operand \"-3\"" + frame_op + banked_op + "\ndec_operand_number mod=1\nelement_load_49 mod=2",
       lines({"ldy #-3+?LSC0", "lda (__stack_ptr),y", "sta __oper1", "iny", "lda (__stack_ptr),y", "sta __oper1+1", "iny",
              "lda (__stack_ptr),y", "sta __oper1_high8", "jsr __banked_oper1_int_load"})},
      {"0x49 double through a static pointer: the pointer", 0, 0, 0, "operand \"_p\"\ndec_operand_number mod=1\nelement_load_49 mod=5",
       lines({"lda _p", "sta __oper1", "lda _p+1", "sta __oper1+1"})},
      {"0x9A char at 255 and 256", 0, 0, 0,
       "operand \"255\"\ndec_operand_number mod=1\nelement_addr_9a mod=1\nreset_operand_number\noperand \"256\"\n"
       "dec_operand_number mod=1\nelement_addr_9a mod=1",
       lines({"ldy #255", "lda (__oper1),y", "clc", "lda __oper1", "adc #.low.256", "sta __oper1", "lda __oper1+1",
              "adc #.high.256", "sta __oper1+1", "ldy #0", "lda (__oper1),y"})},
      {"0x9A int at 254: through the sum", 0, 0, 0, "operand \"254\"\ndec_operand_number mod=1\nelement_addr_9a mod=2",
       lines({"clc", "lda __oper1", "adc #.low.254", "sta __oper1", "lda __oper1+1", "adc #.high.254", "sta __oper1+1",
              "ldy #0"}) + int_read},
      {"0x9A far pointer, pointer element, offset 2", 0, 0, 0, "operand \"2\"\ndec_operand_number mod=1\nelement_addr_9a mod=0xE7",
       lines({"clc", "lda __oper1", "adc #.low.2", "sta __oper1", "lda __oper1+1", "adc #.high.2", "sta __oper1+1",
              "jsr __banked_oper1_int_load"})},
      {"0x9B with 6", 0, 0, 0, "operand \"6\"\ndec_operand_number mod=1\nelement_addr_9b mod=5",
       lines({"clc", "lda __oper1", "adc #.low.6", "sta __oper1", "lda __oper1+1", "adc #.high.6", "sta __oper1+1"})},      // Y only reaches upwards from the pointer: an element below it is reached through the sum.
      {"0x43 int at -2 through __oper1", 0, 0, 0, with("\"-2\"", "\"_p\"", "element_load_43 mod=2"),
       lines({"lda _p", "sta __oper1", "lda _p+1", "sta __oper1+1", "clc", "lda __oper1", "adc #.low.-2", "sta __oper1",
              "lda __oper1+1", "adc #.high.-2", "sta __oper1+1", "ldy #0"}) + int_read},
      {"0x43 char at -1 through __oper1", 0, 0, 0, with("\"-1\"", "\"_p\"", "element_load_43 mod=1"),
       lines({"lda _p", "sta __oper1", "lda _p+1", "sta __oper1+1", "clc", "lda __oper1", "adc #.low.-1", "sta __oper1",
              "lda __oper1+1", "adc #.high.-1", "sta __oper1+1", "ldy #0", "lda (__oper1),y"})},
      {"0x9A char at -1: through the sum", 0, 0, 0, "operand \"-1\"\ndec_operand_number mod=1\nelement_addr_9a mod=1",
       lines({"clc", "lda __oper1", "adc #.low.-1", "sta __oper1", "lda __oper1+1", "adc #.high.-1", "sta __oper1+1",
              "ldy #0", "lda (__oper1),y"})},
      {"0x9A int at -2: through the sum", 0, 0, 0, "operand \"-2\"\ndec_operand_number mod=1\nelement_addr_9a mod=2",
       lines({"clc", "lda __oper1", "adc #.low.-2", "sta __oper1", "lda __oper1+1", "adc #.high.-2", "sta __oper1+1",
              "ldy #0"}) + int_read},
  };
  // Each row is generated as a function of its own, so its locals and temps decide near or far
  // without regard to the rows around it. A row with two records, such as the char at 255 and 256,
  // resets the operand number between them so that the second record sees its own operand; its
  // expected text is the two pieces in that order.
  for (const RecordCase& c : cases) EXPECT_EQ(lines_in_function(c.records, c.fn, c.locals, c.temps).code, c.code) << c.what;
}


}  // namespace

namespace {

using namespace vcccg_test;

// Builds the code expected ahead of a bit-field routine: __lib_temp_ptr is copied to __addr_reg,
// then start and size are stored through it at __FIELD_START and __FIELD_SIZE. block(3, 5) loads
// #3 for the first store and #5 for the second. The two lda lines are joined by hand around the
// numbers, so their TABs and line ends must match the generator's exactly. The block uses A and Y,
// which is why a bank byte passed in A is loaded only after it.
std::string block(int start, int size) {
  return lines({"lda __lib_temp_ptr", "sta __addr_reg", "lda __lib_temp_ptr+1", "sta __addr_reg+1"}) + "\t\tlda\t#" +
         std::to_string(start) + "\n" + lines({"ldy #__FIELD_START", "sta (__addr_reg),y"}) + "\t\tlda\t#" +
         std::to_string(size) + "\n" + lines({"ldy #__FIELD_SIZE", "sta (__addr_reg),y"});
}

// Sets the start and size that block(3, 5) expects; change one and the other must follow. The two
// numbers differ, so a swap of start and size would show. The text ends with a line break so that
// an operand line can be appended directly. The values last beyond one record: the rows with two
// insertions set them once and expect the block twice.
const std::string fields = "field_start \"3\"\nfield_size \"5\"\n";
// Saves the current bank on the stack, then selects the bank in __oper2_high8. The number must be
// pushed before A is loaded with the new bank, or the way back would be lost. It is paired with
// bank_out, and code placed between them has to leave the stack at the level it found.
const std::string bank_in = lines({"jsr __get_current_bank_number", "pha", "lda __oper2_high8", "jsr __select_bank_number"});
// Pulls the number pushed by bank_in and selects that bank again. The pla overwrites A, so a
// result of the routine between the two has to be somewhere else by then, such as in __oper1.
const std::string bank_out = lines({"pla", "jsr __select_bank_number"});

// Two flags choose the form. With place flag 0x10 alone, a __banked_ routine is called with the
// bank byte in A; with link flag 0x01 as well, the _indirect routine is called between bank_in and
// bank_out; the link flag alone changes nothing. Kind bit 0x04 picks the unsigned routine over the
// signed one. 0xA0 finds the unit's address in __oper1, 0xA1 exchanges __oper1 and __oper2 before
// and after the call, and 0xA2 copies __oper2 into __oper1. 0xA5 first loads the operand into
// __oper1 as an immediate, which 0xA4 does not.
TEST(vcccg_bit_fields, BlockBankSwitchAndRoutines) {
  const std::vector<RecordCase> cases = {
      {"unsigned extraction", 0, 0, 0, fields + "operand \"_s\" sy_kind=0x04\ndec_operand_number mod=1\nextract_field_a0",
       block(3, 5) + lines({"jsr __extract_uns_field_indirect"})},
      // A banked unit without the bank switch flag: the banked routines, the bank byte of the
      // unit's address in A (beside __oper1 for 0xA0, beside __oper2 for the others).
      {"banked without the bank switch flag", 0, 0, 0,
       fields + "operand \"_s\" sy_place_flags=0x10\ndec_operand_number mod=1\nextract_field_a0",
       block(3, 5) + lines({"lda __oper1_high8", "jsr __banked_extract_signed_field"})},
      {"banked unsigned extraction of operand 2", 0, 0, 0,
       fields + "operand \"_s\" sy_kind=0x04 sy_place_flags=0x10\ndec_operand_number mod=1\nextract_field_a1",
       block(3, 5) + lines({"jsr __xchg_oper1_int_and_oper2_int", "lda __oper2_high8", "jsr __banked_extract_uns_field",
                            "jsr __xchg_oper1_int_and_oper2_int"})},
      {"banked extraction from __oper2's address", 0, 0, 0,
       fields + "operand \"_s\" sy_place_flags=0x10\ndec_operand_number mod=1\nextract_field_a2",
       block(3, 5) + lines({"lda __oper2", "sta __oper1", "lda __oper2+1", "sta __oper1+1", "lda __oper2_high8",
                            "jsr __banked_extract_signed_field"})},
      {"banked insertions", 0, 0, 0,
       fields + "operand \"_flags\" sy_place_flags=0x10\ndec_operand_number mod=1\ninsert_field_a5\ninsert_field_a4",
       block(3, 5) + "\t\tlda\t#.low._flags\n\t\t\tsta\t__oper1\n\t\tlda\t#.high._flags\n\t\t\tsta\t__oper1+1\n" +
           lines({"lda __oper2_high8", "jsr __banked_insert_field"}) + block(3, 5) +
           lines({"lda __oper2_high8", "jsr __banked_insert_field"})},
      {"bank switch flag without banked", 0, 0, 0,
       fields + "operand \"_s\" sy_link_flags=0x01\ndec_operand_number mod=1\nextract_field_a0",
       block(3, 5) + lines({"jsr __extract_signed_field_indirect"})},
      {"copy before the bank lines", 0, 0, 0,
       fields + "operand \"_s\" sy_place_flags=0x10 sy_link_flags=0x01\ndec_operand_number mod=1\nextract_field_a2",
       block(3, 5) + lines({"lda __oper2", "sta __oper1", "lda __oper2+1", "sta __oper1+1"}) + bank_in +
           lines({"jsr __extract_signed_field_indirect"}) + bank_out},
      {"exchanges after the bank lines", 0, 0, 0,
       fields + "operand \"_s\" sy_place_flags=0x10 sy_link_flags=0x01\ndec_operand_number mod=1\nextract_field_a1",
       block(3, 5) + bank_in +
           lines({"jsr __xchg_oper1_int_and_oper2_int", "jsr __extract_signed_field_indirect",
                  "jsr __xchg_oper1_int_and_oper2_int"}) +
           bank_out},
      {"insert with an immediate value: three TABs before sta", 0, 0, 0,
       fields + "operand \"_flags\"\ndec_operand_number mod=1\ninsert_field_a5\ninsert_field_a4",
       block(3, 5) + "\t\tlda\t#.low._flags\n\t\t\tsta\t__oper1\n\t\tlda\t#.high._flags\n\t\t\tsta\t__oper1+1\n" +
           lines({"jsr __insert_field_indirect"}) + block(3, 5) + lines({"jsr __insert_field_indirect"})},
      {"reserved records write nothing", 0, 0, 0, fields + "field_reserved_a3\nfield_reserved_a6", ""},
  };
  // The comparison covers order as well as content: a copy that slipped behind the bank lines, or
  // an exchange that moved outside them, fails even with the same instructions present. It also
  // covers spacing, which is why the 0xA5 rows spell out their three TABs by hand.
  for (const RecordCase& c : cases) EXPECT_EQ(lines_in_function(c.records, c.fn, c.locals, c.temps).code, c.code) << c.what;
  // Checks the declarations that go with a bank-switched extraction. Each name is declared once,
  // though __select_bank_number is called twice, before and after the routine. The order is not
  // that of the calls: the extraction routine is declared ahead of __get_current_bank_number,
  // which the code calls first. Places such as __addr_reg, __lib_temp_ptr and __oper2_high8 are
  // used by the same code but are not expected in this list.
  EXPECT_EQ(lines_in_function(fields + "operand \"_s\" sy_place_flags=0x10 sy_link_flags=0x01\ndec_operand_number mod=1\n"
                                       "extract_field_a0",
                              0, 0, 0)
                .externs,
            lines({".extern __FIELD_START", ".extern __FIELD_SIZE", ".extern __extract_signed_field_indirect",
                   ".extern __get_current_bank_number", ".extern __select_bank_number"}));
}

}  // namespace
