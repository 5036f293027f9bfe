// End-to-end tests of structures and static initializers: the exact record files of structure
// definitions, structure objects, strings, pooled strings and aggregate initializers, their
// messages, and the assembly the later passes make of them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "parser/tests/vccpa_run_fixture.h"
#include "tools/testkit/testkit.h"

namespace {

using testkit::hex_bytes;

using Result = vccpa_testing::RunResult;

// The fixture adds nothing of its own: the runner, the scratch directory dir_ and the record table
// check all come from the shared base, and the empty derived class only gives these tests their
// suite name. Tests that look at bytes or messages go through run(), which hands back the pass's
// output, exit code and record file. Two tests start the programs by hand instead, one because it
// needs a shell to limit the stack and one because it drives the later passes too.
class vccpaInitializers : public vccpa_testing::VccpaRun {};

// A text record: its word, the text and the NUL.
std::string text_record(const std::string& word_hex, const std::string& text) {
  // The NUL is appended as a one-character string because the literal "\0" would convert to an
  // empty std::string and the record would lose its terminator. The word may be any number of
  // bytes; the callers pass two or four.
  return hex_bytes(word_hex) + text + std::string(1, '\0');
}

// Checks the whole record file byte by byte, so the order of the records counts as much as their
// content: the file name, the structure's description, the object, its attributes, then the
// closing records. The description depends on the bit-field layout, which the members are chosen
// to exercise.
TEST_F(vccpaInitializers, StructureWithBitFieldsUnderOptionC) {
  // The directive in the input names t.c, so a file of that name is put in the scratch directory.
  // Its text is not what gets compiled; that is the string given to run().
  dir_.write("t.c", "any\n");
  const Result r = run(".filename t.c\nstruct s { int a:3, b:14; char c; };\nstruct s v;\n", {"-C"});
  EXPECT_EQ(r.run.out, "");
  EXPECT_EQ(r.run.exit_code, 0);
  // This prefix is four bytes long where "00 51" is two, which matters when the total size below
  // is recounted after a change.
  const std::string info = "00 BE 00 4D";
  // The layout can be followed through the numbers. Field a takes bits 0 to 2 of the unit at
  // offset 0. Field b needs 14 bits and 3 + 14 = 17 does not fit a 16-bit unit, so it starts at
  // bit 0 of a new unit at offset 2. The char c follows at offset 4, giving a structure of 5 bytes
  // with 3 members, as the .strend line says. The same 5 appears again in the object's own record
  // as the bytes 05 00.
  const std::string expected =
      text_record("00 51", "\t\t.filename\tt.c\n") + text_record(info, "\t\t.strname  _s\n") +
      text_record(info, "\t\t.strdef\t_a,1,v,i,s,0,b,0,3,g,d,d,d,d,00h\n") +
      text_record(info, "\t\t.strdef\t_b,1,v,i,s,2,b,0,14,g,d,d,d,d,00h\n") +
      text_record(info, "\t\t.strdef\t_c,1,v,c,s,4,g,d,d,d,d,00h\n") + text_record(info, "\t\t.strend\t_s,5,3\n") +
      hex_bytes("02 39 01 3C 5F 76 00 00 F0 05 00 00 00 00 B8") + hex_bytes("00 55 5F 76 00") +
      text_record(info, "\t\t.attrib\t_v,2,s,_s,g,d,d,d,d,00h\n") + hex_bytes("00 51 0A 00 00 CF");
  // Checks the expected string itself before it is compared: a slip in the hex or in a text above
  // shows up here as a wrong length rather than as a puzzling byte difference.
  EXPECT_EQ(expected.size(), 265u);
  EXPECT_TRUE(testkit::same_bytes(r.par, expected));
}

using Case = vccpa_testing::RecordCase;

// Text bytes as hex, for the tables below.
std::string hex_of(const std::string& text) { return testkit::to_hex(text + std::string(1, '\0')); }

// Each row gives a label, the source, the options and the exact record bytes as hex. A
// declaration's records come in source order with its data first, and a label record that is
// followed by an empty text continues the object before it. Because whole files are compared, a
// change in the order of records breaks rows that have nothing else to do with it.
TEST_F(vccpaInitializers, RecordsOfInitializersAndStructures) {
  // A text record that holds a single newline. Where it falls tells two groups of names apart: the
  // name record of a defined structure object or structure pointer follows its data, ahead of this
  // record, while names of plain objects and functions come after it. In these rows the later
  // names stand in name order, not source order: "int x" followed by "long l" gives _l before _x.
  const std::string end = "00 51 0A 00";
  // The fill counts follow from what the list leaves out. For int a[2][3] = {{1}, {4, 5}} the
  // first row lacks two ints and the second one, hence counts 2 and 1. In {1, 2} for a char, an
  // int and a long, the four bytes of the long are filled. "abc" with its zero uses 4 of 10 bytes
  // and leaves 6. Packed bit fields give one number: 5 in three bits and 2 above them is 5 + 2 * 8
  // = 21. The address &x[2].i is 2 * 3 + 1 = 7, since the structure has 3 bytes without padding.
  const Case cases[] = {
      {"pooled strings and pointer-string elements", "char *p = \"hi\";\nchar *a[2] = {\"x\", \"y\"};\n", {},
       "01 3E" + hex_of("___STP0") + hex_of("\"hi\",0") + "02 3E" + hex_of("_p") + hex_of("___STP0") + "02 39 02 3E" +
           hex_of("_a") + hex_of("?PTS1") + "02 3E 00" + hex_of("?PTS2") + "01 3E" + hex_of("?PTS1") +
           hex_of("\"x\",0") + "01 3E" + hex_of("?PTS2") + hex_of("\"y\",0") + end + "00 55 5F 61 00 00 55 5F 70 00 00 CF"},
      {"addresses inside string literals: the pointer, then its string", "char *p = \"hi\" + 1;\nchar *q = &\"yo\"[1];\n",
       {},
       "02 3E" + hex_of("_p") + hex_of("?PTS1+1") + "01 3E" + hex_of("?PTS1") + hex_of("\"hi\",0") + "02 3E" + hex_of("_q") +
           hex_of("?PTS2+1") + "01 3E" + hex_of("?PTS2") + hex_of("\"yo\",0") + end + "00 55 5F 70 00 00 55 5F 71 00 00 CF"},
      {"addresses inside string literals as elements of a list: the pointers, then their strings",
       "char *a[2] = {\"xy\" + 1, &\"zw\"[1]};\n", {},
       "02 39 02 3E" + hex_of("_a") + hex_of("?PTS1+1") + "02 3E 00" + hex_of("?PTS2+1") + "01 3E" + hex_of("?PTS1") +
           hex_of("\"xy\",0") + "01 3E" + hex_of("?PTS2") + hex_of("\"zw\",0") + end + "00 55 5F 61 00 00 CF"},
      {"a function's address with '&' and a blank in a table", "int f();\nint (*t[2])() = {& f, f};\n", {},
       "02 39 02 3E" + hex_of("_t") + hex_of("_f") + "02 3E 00" + hex_of("_f") + end + "00 56 5F 66 00 00 55 5F 74 00 00 CF"},
      {"a function's address with and without '&'", "int f();\nint (*q)() = &f;\nint (*r)() = f;\n", {},
       "02 3E" + hex_of("_q") + hex_of("_f") + "02 3E" + hex_of("_r") + hex_of("_f") + end +
           "00 56 5F 66 00 00 55 5F 71 00 00 55 5F 72 00 00 CF"},
      {"a scalar's value in braces", "int x = { 7 };\nlong l = {5};\n", {},
       "02 3E" + hex_of("_x") + hex_of("7") + "03 3E" + hex_of("_l") + hex_of("5") + end + "00 55 5F 6C 00 00 55 5F 78 00 00 CF"},
      {"rows filled where the list leaves them short", "int a[2][3] = {{1}, {4, 5}};\n", {},
       "02 39 02 3E 5F 61 00 31 00 02 3B 00 00 F0 02 00 00 00 00 B8 02 3E 00 34 00 02 3E 00 35 00"
       "02 3B 00 00 F0 01 00 00 00 00 B8 00 51 0A 00 00 55 5F 61 00 00 CF"},
      {"structure filled behind its last value", "struct t { char c; int i; long l; };\nstruct t w = {1, 2};\n", {},
       "02 39 01 3E 5F 77 00 31 00 02 3E 00 32 00 01 3B 00 00 F0 04 00 00 00 00 B8 00 55 5F 77 00 00 51 0A 00 00 CF"},
      {"a string and the rest of its row", "char s[10] = \"abc\";\n", {},
       "01 39 01 3E" + hex_of("_s") + hex_of("\"abc\",0") + "01 3B 00 00 F0 06 00 00 00 00 B8" + end +
           "00 55 5F 73 00 00 CF"},
      {"a string exactly as long as its row, without the terminating zero", "char s[3] = \"abc\";\nchar m[2][2] = {\"ab\", \"c\"};\n", {},
       "01 39 01 3E" + hex_of("_s") + hex_of("\"abc\"") + "01 39 01 3E" + hex_of("_m") + hex_of("\"ab\"") + "01 3E 00" +
           hex_of("\"c\",0") + end + "00 55 5F 6D 00 00 55 5F 73 00 00 CF"},
      {"an open string size settled by the string, an escape in it", "char t[] = \"a\\tb\";\n", {},
       "01 39 01 3E" + hex_of("_t") + hex_of("\"a\",09h,\"b\",0") + end + "00 55 5F 74 00 00 CF"},
      {"escapes at the ends of a string", "char u[] = \"\\nab\\n\";\n", {},
       "01 39 01 3E" + hex_of("_u") + hex_of("\"\",0ah,\"ab\",0ah,0") + end + "00 55 5F 75 00 00 CF"},
      {"bell and vertical tab", "char w[] = \"a\\a\\v\";\n", {},
       "01 39 01 3E" + hex_of("_w") + hex_of("\"a\",07h,0bh,0") + end + "00 55 5F 77 00 00 CF"},
      {"an octal escape of at most three digits", "char o[] = \"\\0123\\08\";\n", {},
       "01 39 01 3E" + hex_of("_o") + hex_of("\"\",012o,\"3\",0o,\"8\",0") + end + "00 55 5F 6F 00 00 CF"},
      {"character constants as elements", "char k[4] = {'A', '\\n', '\\x7f', '\\101'};\n", {},
       "01 39 01 3E" + hex_of("_k") + hex_of("41h") + "01 3E 00" + hex_of("0ah") + "01 3E 00" + hex_of("07fh") +
           "01 3E 00" + hex_of("101o") + end + "00 55 5F 6B 00 00 CF"},
      {"operators, hex and octal numbers", "int v[3] = {1 << 4 | 0x10, 017, 1 + 017};\n", {},
       "02 39 02 3E" + hex_of("_v") + hex_of("1.SHL.4.OR.010h") + "02 3E 00" + hex_of("17o") + "02 3E 00" +
           hex_of("1+17o") + end + "00 55 5F 76 00 00 CF"},
      {"the address of an element and of a member", "int tbl[4];\nstruct m { char a; int b; } s;\nint *q[2] = {&tbl[2], &s.b};\n",
       {},
       "02 39 02 3C" + hex_of("_tbl") + "00 F0 04 00 00 00 00 B8" + "02 39 01 3C" + hex_of("_s") +
           "00 F0 03 00 00 00 00 B8 00 55 5F 73 00" + "02 39 02 3E" + hex_of("_q") + hex_of("_tbl+4") + "02 3E 00" +
           hex_of("_s+1") + end + "00 55 5F 71 00 00 55 5F 74 62 6C 00 00 CF"},
      {"an open first dimension settled by the values", "int a[] = {7, 8, 9};\n", {},
       "02 39 02 3E" + hex_of("_a") + hex_of("7") + "02 3E 00" + hex_of("8") + "02 3E 00" + hex_of("9") + end +
           "00 55 5F 61 00 00 CF"},
      {"a constant array filled in the constant section", "const int c[4] = {1};\n", {},
       "02 39 02 3D" + hex_of("_c") + hex_of("1") + "02 3A 00 00 F0 03 00 00 00 00 B8" + end + "00 55 5F 63 00 00 CF"},
      {"a banked constant array filled in the banked constant section", "const int c[4] = {1};\n", {"-b"},
       "02 39 02 CD" + hex_of("_c") + hex_of("1") + "02 CC 00 00 F0 03 00 00 00 00 B8" + end + "00 55 5F 63 00 00 CF"},
      {"a second pooled string has its own label", "char *p = \"a\";\nchar *q = \"b\";\n", {},
       "01 3E" + hex_of("___STP0") + hex_of("\"a\",0") + "02 3E" + hex_of("_p") + hex_of("___STP0") + "01 3E" +
           hex_of("___STP1") + hex_of("\"b\",0") + "02 3E" + hex_of("_q") + hex_of("___STP1") + end +
           "00 55 5F 70 00 00 55 5F 71 00 00 CF"},
      {"an array of structures, each element braced or not",
       "struct e { char c; int i; };\nstruct e x[3] = {{1, 2}, 3};\n", {},
       "02 39 02 39 01 3E" + hex_of("_x") + hex_of("1") + "02 3E 00" + hex_of("2") + "02 39 01 3E 00" + hex_of("3") +
           "01 3B 00 00 F0 02 00 00 00 00 B8" + "01 3B 00 00 F0 01 00 00 00 00 F0 03 00 00 00 00 B8" +
           "00 55 5F 78 00" + end + "00 CF"},
      {"a structure with an array member and a nested structure",
       "struct in { char a; char b; };\nstruct out { int n[2]; struct in i; char z; };\nstruct out o = {{1}, {2}};\n", {},
       "02 39 02 3E" + hex_of("_o") + hex_of("1") + "02 3B 00 00 F0 01 00 00 00 00 B8" + "02 39 01 3E 00" +
           hex_of("2") + "01 3B 00 00 F0 01 00 00 00 00 B8" + "01 3B 00 00 F0 01 00 00 00 00 B8" + "00 55 5F 6F 00" +
           end + "00 CF"},
      {"bit fields of one unit become one value", "struct f { int a:3, b:4; char c; };\nstruct f g = {5, 2, 7};\n", {},
       "02 39 02 3E" + hex_of("_g") + hex_of("21") + "01 3E 00" + hex_of("7") + "00 55 5F 67 00" + end + "00 CF"},
      {"structure pointers with addresses", "struct s { char c; int i; } x[3];\nstruct s *p = &x, *q = &x[2].i;\n", {},
       "02 39 01 3C" + hex_of("_x") + "00 F0 03 00 00 00 00 F0 03 00 00 00 00 B8 00 55 5F 78 00" + "02 3E" + hex_of("_p") +
           hex_of("_x") + "00 55 5F 70 00" + "02 3E" + hex_of("_q") + hex_of("_x+7") + "00 55 5F 71 00" + end + "00 CF"},
      {"objects, pointers and arrays of a structure type",
       "struct s { int a; char b; };\nstruct s x, *p, a[4];\nstatic struct s y;\nextern struct s z;\n", {},
       "02 39 01 3C" + hex_of("_x") + "00 F0 03 00 00 00 00 B8 00 55 5F 78 00" + "02 3C" + hex_of("_p") +
           "00 B8 00 55 5F 70 00" + "02 39 01 3C" + hex_of("_a") + "00 F0 03 00 00 00 00 F0 04 00 00 00 00 B8 00 55 5F 61 00" +
           "02 39 01 3C" + hex_of("_y") + "00 F0 03 00 00 00 00 B8" + end + "00 57 5F 7A 00 00 CF"},
      // Code is banked under -b: the table is placed in a bank and its elements are banked code
      // pointers, three bytes each, as the code that indexes it reads them. The function, declared
      // before its banked definition, is named by its bank entry (external_alias).
      {"a table of function pointers under -b has three-byte elements", "int f();\nint (*t[2])() = {f, f};\n",
       {"-b"}, "0A 39 0A C8" + hex_of("_t") + hex_of("_f") + "0A C8 00" + hex_of("_f") + end + "00 BE 00 D9 5F 66 00 00 55 5F 74 00 00 CF"},
      {"a structure pointer under -b", "struct s { int a; };\nstruct s *p;\n", {"-b"},
       "0A CB" + hex_of("_p") + "00 B8 00 55 5F 70 00" + end + "00 CF"},
      {"declarators after the closing brace", "struct s { char c; } x, *p;\n", {},
       "02 39 01 3C" + hex_of("_x") + "00 F0 01 00 00 00 00 B8 00 55 5F 78 00" + "02 3C" + hex_of("_p") +
           "00 B8 00 55 5F 70 00" + end + "00 CF"},
      {"a static structure after its definition stays in the file", "static struct s { char c; } x;\n", {},
       "02 39 01 3C" + hex_of("_x") + "00 F0 01 00 00 00 00 B8" + end + "00 CF"},
      {"a self-referencing structure and a function returning it",
       "struct n { int v; struct n *next; };\nstruct n f();\n", {}, end + "00 CF"},
      {"a union lays its members at offset 0", "union u { int i; char c; long l; } w;\n", {},
       "02 39 01 3C" + hex_of("_w") + "00 F0 04 00 00 00 00 B8 00 55 5F 77 00" + end + "00 CF"},
  };
  // The table goes to the fixture's shared check in one call, so a new case needs a row and no
  // code. The row's label is what tells a reader which source failed.
  expect_records(cases);
}

// One refused program with the message it must produce first. Rows say nothing of the line number
// or of later messages, which leaves an input free to cause follow-up errors.
struct ErrorCase {
  const char* what;
  std::string input;
  std::string first_line;  // after the line header
};

// Checks that each faulty input is refused with the right first message, a failing exit code and
// no record file. Many rows are the near miss of something accepted elsewhere in these tests:
// "abc" fits char s[3] without its zero but not char s[2], and 256 nested parentheses are read
// while 2000 are not. Keep such pairs in step when a limit moves.
TEST_F(vccpaInitializers, Messages) {
  const std::string head = "t.c : Line #     1 : ";
  // Some rows turn on a number. Two arrays of 40000 bytes make 80000, past the 65535 a structure
  // may have, and a full 65535-byte member leaves no room for one more char. Others turn on form
  // alone: {1, 2, 3, 4} has the right count of values for int a[2][2] and is still refused because
  // the rows need braces of their own. The rows on arrays declared without a size need that size
  // to step a pointer, or to answer sizeof.
  const ErrorCase cases[] = {
      {"a string longer than its row", "char s[2] = \"abc\";\n", "Too Many Array Initializers\n"},
      {"a flat list for two dimensions", "int a[2][2] = {1, 2, 3, 4};\n", "Initialization Braces Must be Nested 2 Levels\n"},
      {"more values than the array holds", "int a[2] = {1, 2, 3};\n", "Too Many Array Initializers\n"},
      {"an array list without braces", "int a[2] = 1, 2;\n", "Missing Left Brace\n"},
      {"an empty inner dimension", "int a[2][] = {{1}};\n", "Illegal Null Dimension\n"},
      {"an open array with no values", "int a[] = {};\n", "Illegal Null Dimension\n"},
      {"braces deeper than the dimensions", "int a[2] = {{1}, 2};\n", "Missing Right Brace\n"},
      {"two values in a scalar's braces", "int x = {1, 2};\n", "Missing Right Brace\n"},
      {"a local scalar's brace left open", "int f()\n{\n  int y = {1;\n}\n", "Missing Right Brace\n"},
      {"a pointer in a logical operation", "int t[2];\nint a[1] = {t && 2};\n", "Illegal Operation on Pointers\n"},
      {"a pointer compared", "int t[2];\nint a[1] = {t < 2};\n", "Illegal Operation on Pointers\n"},
      {"an operator with no right operand", "int a[1] = {1 <};\n", "Syntax Error\n"},
      {"an unknown name before a member", "int *a[1] = {&nothing.m};\n", "Undefined Symbol -> nothing\n"},
      {"an index past the dimensions", "int t[2];\nint *a[1] = {&t[1][1]};\n", "Too Many Array Indexes\n"},
      {"a character constant of more than four characters", "int a[1] = {'abcde'};\n", "Ascii Character Syntax Error\n"},
      {"an 8 after a leading 0", "int v[2] = {1, 018};\n", "Illegal Octal Character\n"},
      {"a 9 after a leading 0 in a scalar", "int v = 019;\n", "Illegal Octal Character\n"},
      {"a lone 09 as a dimension", "char a[09];\n", "Illegal Octal Character\n"},
      {"a dimension that names an object", "int n = 3;\nchar a[n];\n", "Not a Constant Expression -> n\n"},
      {"sizeof of an array declared without its size", "extern int arr[];\nint n = sizeof(arr);\n",
       "Size of Array Unknown -> arr\n"},
      {"the same in a dimension", "extern int arr[];\nchar b[sizeof arr];\n", "Size of Array Unknown -> arr\n"},
      {"the same in code", "extern int arr[];\nint f()\n{\n  return sizeof(arr);\n}\n", "Size of Array Unknown -> arr\n"},
      {"a step from the address of such an array", "extern char arr[];\nchar *p = (char *)(&arr + 1);\n",
       "Size of Array Unknown -> arr\n"},
      {"the same in code", "extern char arr[];\nchar *f()\n{\n  return (char *)(&arr + 1);\n}\n",
       "Size of Array Unknown -> arr\n"},
      {"a step back from it", "extern char arr[];\nchar *f()\n{\n  return (char *)(&arr - 1);\n}\n",
       "Size of Array Unknown -> arr\n"},
      {"an index of it", "extern char arr[];\nchar *f()\n{\n  return (&arr)[1];\n}\n", "Size of Array Unknown -> arr\n"},
      {"a difference of two such addresses", "extern char arr[];\nint f()\n{\n  return &arr - &arr;\n}\n",
       "Size of Array Unknown -> arr\n"},
      {"an increment of a pointer to such arrays", "extern char arr[];\nint f()\n{\n  char (*p)[] = &arr;\n  p++;\n}\n",
       "Size of Array Unknown -> p\n"},
      {"a decrement of one", "char (*p)[];\nint f()\n{\n  --p;\n}\n", "Size of Array Unknown -> p\n"},
      {"a step of one by an assignment", "char (*p)[];\nint f()\n{\n  p += 2;\n}\n", "Size of Array Unknown -> p\n"},
      {"a step of the address of an array of rows declared without its count",
       "extern int grid[][4];\nint *f()\n{\n  return *(&grid + 1);\n}\n", "Size of Array Unknown -> grid\n"},
      {"a dimension nested too deep", "char a[" + std::string(2000, '(') + "2" + std::string(2000, ')') + "];\n",
       "Internal Limit. Maximum Parser Node Size Exceeded\n"},
      {"an element nested too deep", "int w[1] = {" + std::string(2000, '(') + "2" + std::string(2000, ')') + "};\n",
       "Internal Limit. Maximum Parser Node Size Exceeded\n"},
      {"a lone 08", "int v[1] = {08};\n", "Illegal Octal Character\n"},
      {"a structure larger than the address space", "struct big { char a[40000]; char b[40000]; };\n",
       "Structure Exceeds 65535 Bytes\n"},
      {"a member that takes a structure past it", "struct ok { char a[65535]; };\nstruct big { struct ok x; char c; };\n",
       "Structure Exceeds 65535 Bytes\n"},
      {"a line end inside a string", "char s[4] = \"ab\ncd\";\n", "Ascii Character String Syntax Error\n"},
      {"a member of the structure's own type", "struct n { struct n inner; };\n",
       "Nested Structure of Same Type Must Be a Pointer\n"},
      {"an initialised object of a structure that contains itself", "struct n { struct n inner; int a; };\nstruct n v = {1};\n",
       "Nested Structure of Same Type Must Be a Pointer\n"},
      {"the same without braces around a nested value", "struct n { int a; struct n inner; };\nstruct n v = {1, 2, 3};\n",
       "Nested Structure of Same Type Must Be a Pointer\n"},
      {"a forward-referenced member that is no pointer", "struct a { struct b inner; };\n",
       "Forward Referenced Structures Must Be Pointers\n"},
      // Such members are refused once; reading an initializer of the structure ends.
      {"a static local declared twice in one block", "int f() { static int n; static int n; return n; }\n",
       "Multiple Defined Symbol -> n\n"},
      {"a local array without its size", "int f() { char l[]; return 0; }\n", "Illegal Null Dimension\n"},
      {"a local array with an empty inner dimension", "int f() { char x[3][]; return 0; }\n", "Illegal Null Dimension\n"},
      {"a static local array without its size", "int f() { static char l[]; return 0; }\n", "Illegal Null Dimension\n"},
      {"a local initialised from a structure that contains itself",
       "struct s { struct s m; };\nint main() { struct s v = { 1 }; return 0; }\n",
       "Nested Structure of Same Type Must Be a Pointer\n"},
      {"the same with an array of itself", "struct s { struct s m[2]; };\nint main() { struct s v = { 1 }; return 0; }\n",
       "Nested Structure of Same Type Must Be a Pointer\n"},
      {"a union that contains itself (a union inside one, refused first)",
       "union u { union u m; };\nint main() { union u v = { 1 }; return 0; }\n",
       "Unions Inside of Structures are Unimplemented\n"},
      {"a local of a structure with a member of an undefined type",
       "struct s { struct t m; };\nint main() { struct s v = { 1 }; return sizeof v; }\n",
       "Forward Referenced Structures Must Be Pointers\n"},
      {"a union inside a structure", "struct a { union u { int i; } x; };\n",
       "Unions Inside of Structures are Unimplemented\n"},
      {"an undefined structure type", "struct q w;\n", "Undefined Symbol -> q\n"},
      {"a structure object defined twice", "struct s { int a; };\nstruct s x = {1};\nstruct s x = {2};\n",
       "Multiple Defined Symbol -> x\n"},
      {"an initialised external structure", "struct s { int a; };\nextern struct s x = {1};\n", "Can't Initialize an External\n"},
      {"a member name used twice", "struct s { int a; char a; };\n", "Multiple Defined Symbol -> a\n"},
      {"the input ends inside a member list", "struct s { int a;\n", "Unbalanced Braces\n"},
      {"text in a member list that declares nothing", "struct s { int a; x; };\n", "Keyword Expected\n"},
      {"a function value that is no function", "int d;\nint (*f[1])() = {d};\n", "Initialization Value Not a Function\n"},
      {"a parameter named twice in a definition", "int rep2(int a, int a) { return a; }\n", "Multiple Defined Symbol -> a\n"},
      {"a definition whose parameter types differ from its prototype's",
       "long f(int, int); long f(long a, int b) { return a; }\n", "Redefinition of Symbol -> f\n"},
      {"a definition with more parameters than its prototype", "int h(int a); int h(int a, int b) { return a; }\n",
       "Redefinition of Symbol -> h\n"},
      {"a definition with fewer parameters than its prototype", "int h(int a, int b); int h(int a) { return a; }\n",
       "Redefinition of Symbol -> h\n"},
      {"a pointer parameter to another type", "int h(char *s); int h(int *s) { return 0; }\n",
       "Redefinition of Symbol -> h\n"},
  };
  // The rows are independent, but an ASSERT inside the loop leaves the whole test, so output
  // without the expected shape in one row keeps the rows after it from running. The trace label
  // then tells which row it was.
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.what);
    const bool internal = std::string(c.what).find("under -i") != std::string::npos;
    std::string input = ".filename t.c\n" + c.input;
    const Result r = run(input, internal ? std::vector<std::string>{"-i"} : std::vector<std::string>{});
    // The header has the form "t.c : Line #     1 : text". The first separator ends the file name;
    // here it is found at position 3.
    const std::size_t at = r.run.out.find(" : ");
    ASSERT_NE(at, std::string::npos) << r.run.out;
    // The search resumes three characters on, behind the first separator, or it would find the
    // same one again. With the header above it starts at 6 and finds the separator behind the line
    // number at 18, so the message begins at 21.
    const std::size_t body = r.run.out.find(" : ", at + 3);
    ASSERT_NE(body, std::string::npos) << r.run.out;
    // Cuts the message out of the first output line, newline included, which is why the expected
    // texts end in one. If the output had no newline, npos + 1 wraps to 0 and the length becomes
    // huge; substr then takes everything to the end, and the comparison fails on the missing
    // newline.
    const std::string line = r.run.out.substr(body + 3, r.run.out.find('\n') + 1 - (body + 3));
    EXPECT_EQ(line, c.first_line) << r.run.out;
    EXPECT_EQ(r.run.exit_code, 1);
    // A refused input must not leave a record file behind that a later pass could take for the
    // result of this run.
    EXPECT_FALSE(r.par_exists);
  }
}

// The accepting side of the "Size of Array Unknown" rows above. There &arr + 1 and p++ fail
// because the step would be the unknown size; here arr + 1 steps by one char, and *&arr or a
// comparison of two addresses takes no step at all.
TEST_F(vccpaInitializers, AnArrayWithoutItsSizeIsUsedWhereNoStepNeedsIt) {
  // Its elements and its address have sizes of their own; a declaration that gives the size
  // later in the file makes its address a pointer that steps by it.
  const char* const uses[] = {
      "char *f()\n{\n  return arr + 1;\n}\n",
      "char f()\n{\n  return arr[1];\n}\n",
      "char *f()\n{\n  return &arr[1];\n}\n",
      "char *f()\n{\n  char (*p)[] = &arr;\n  return *p;\n}\n",
      "char *f()\n{\n  return *&arr;\n}\n",
      "int f()\n{\n  return &arr == &arr;\n}\n",
      "char arr[6];\nchar *f()\n{\n  return (char *)(&arr + 1);\n}\n",
      "char arr[6];\nint f()\n{\n  char (*p)[6] = &arr;\n  p++;\n  return (&arr)[0][1];\n}\n",
  };
  // Each use is appended to the same declaration without a size. The last two begin with char
  // arr[6], so there the array is declared twice and the second declaration supplies the 6 bytes
  // that &arr + 1 and p++ step by.
  for (const char* use : uses) {
    SCOPED_TRACE(use);
    // Only acceptance is checked, with no output and exit code 0; the records made for these
    // functions are not compared here.
    const Result r = run(std::string(".filename t.c\nextern char arr[];\n") + use);
    EXPECT_EQ(r.run.out, "");
    EXPECT_EQ(r.run.exit_code, 0);
  }
}

// Three situations in turn: a tag completed later, a tag never completed, and more open tags than
// the table of forward references holds. The first two must pass and the last must fail with one
// error only.
TEST_F(vccpaInitializers, ForwardReferencedStructures) {
  // A forward reference is completed by a later definition; a member may point to a structure
  // never defined (an opaque handle), as a pointer object may.
  const Result defined = run(".filename t.c\nstruct a { struct b *p; };\nstruct b { int x; };\n");
  EXPECT_EQ(defined.run.exit_code, 0) << defined.run.out;
  // The same source with the definition left out. The output is compared too, because not even a
  // warning is expected for a tag that is only pointed to.
  const Result never = run(".filename t.c\nstruct a { struct b *p; };\n");
  EXPECT_EQ(never.run.out, "");
  EXPECT_EQ(never.run.exit_code, 0);
  // Twenty rows: the twenty-first forward tag reuses the last one, and the end names each row once.
  std::string input = ".filename t.c\nstruct a {";
  // Tags f0 to f20 make 21 forward references, one more than the 20 allowed. They all sit in one
  // structure on the first source line, which is therefore the line named in the message.
  for (int i = 0; i < 21; ++i) input += " struct f" + std::to_string(i) + " *m" + std::to_string(i) + ";";
  input += " };\n";
  // Every tag is then defined, on lines of its own, so the message about the limit is the only one
  // left to expect and the reused row must not add a second.
  for (int i = 0; i < 21; ++i) input += "struct f" + std::to_string(i) + " { int x; };\n";
  const Result many = run(input);
  // The full output is compared, closing count included. That is what shows that going over the
  // limit is reported once and that the definitions after it are still read without complaint.
  EXPECT_EQ(many.run.out,
            "t.c : Line #     1 : Maximum # of Forward Referenced Structures (20) Exceeded\n"
            "t.c : Errors : 1  Warnings : 0\n");
}

// What is allowed for a pointer depends on whether the size or the members of the structure are
// needed at that point. Declaring, assigning, comparing, passing and returning such a pointer need
// neither, so the first table is accepted. The second holds uses that need them too early, and
// they are refused even when the definition comes on the very next line.
TEST_F(vccpaInitializers, PointersToAStructureDefinedLater) {
  // Objects, parameters and prototypes may point to a structure before its definition; each
  // takes the structure's members where it is used after it.
  const char* const accepted[] = {
      "struct b *p;\nstruct b { int v; };\nint f() { return p->v; }\n",
      "struct b;\nstruct b *p, *q[2];\nstatic struct b *s;\nextern struct b *e;\nstruct b { int v; };\nstruct b *e;\n"
      "int f() { s = q[1]; e = p + 1; return s->v + e->v; }\n",
      "void put(struct b *to, int v);\nint get(struct b *);\nstruct b *make(int v);\nstruct b { int v; } x;\n"
      "int f() { put(&x, 1); put(make(2), get(&x)); return make(3)->v; }\n",
      "int f(p) struct b *p; { return 0; }\nint g(struct b *p) { return 0; }\nstruct b { int v; };\n",
      "int f()\n{\n  struct b *p;\n  struct b { int v; } o;\n  p = &o;\n  return p->v;\n}\n",
      // Before the definition such a pointer is still compared, assigned and passed; a function
      // may return one, and a structure only pointed to need never be defined.
      "struct b *p, *q[2];\nint put(struct b *);\nstruct b *f() { p = q[1]; put(p); return p == q[0] ? 0 : p; }\n"
      "struct b { int v; };\n",
      "struct h *handle;\nint x;\n",
      "struct b *(*getter)(int);\nstruct b { int v; };\n",
      // A member's structure defined inside a function.
      "struct a { struct b *p; } x;\nint f()\n{\n  struct b { int v; } o;\n  x.p = &o;\n  return x.p->v;\n}\n",
      // A member's structure never defined: the member is assigned, compared and passed.
      "struct a { struct b *p; int n; } x;\nstruct b;\nint put(struct b *q);\n"
      "int f() { x.p = 0; put(x.p); return x.p != 0 || x.p == x.p; }\n",
  };
  // The sources are their own labels in a failure report, since each shows in a few lines what is
  // being accepted.
  for (const char* source : accepted) {
    SCOPED_TRACE(source);
    const Result r = run(std::string(".filename t.c\n") + source);
    // (A structure defined in a function is reported as a local never used, as it is anyway.)
    EXPECT_TRUE(r.run.out.empty() || r.run.out.find("Errors : 0 ") != std::string::npos) << r.run.out;
    // The exit code stays 0 even where a warning was printed, so this holds for all the accepted
    // rows alike.
    EXPECT_EQ(r.run.exit_code, 0);
  }
  // The refused uses fall into two kinds with different messages. Members, steps, indexes and
  // sizes reached through a pointer give "was Never Defined" at the line of the use, although a
  // definition may follow. An object, a parameter or a returned value of the structure itself
  // gives "Undefined Symbol" at the declaration. The last row is about identity: b and c both hold
  // one int, yet a pointer to one does not serve as a pointer to the other, because the tags
  // differ.
  const struct {
    const char* what;
    const char* source;
    // The complete first output line with file name, line number and newline, unlike the table in
    // Messages, which leaves the line number out. Moving a line in a source here changes the
    // expected text.
    const char* out;
  } refused[] = {
      {"a member before the definition", "struct b *p;\nint f() { return p->v; }\nstruct b { int v; };\n",
       "t.c : Line #     2 : Structure Type 'b' was Never Defined\n"},
      {"a step before the definition", "struct b *p;\nint f() { p = p + 1; return 0; }\nstruct b { int v; };\n",
       "t.c : Line #     2 : Structure Type 'b' was Never Defined\n"},
      {"an object of the structure", "struct b *p;\nstruct b o;\nstruct b { int v; };\n",
       "t.c : Line #     2 : Undefined Symbol -> b\n"},
      {"an index step before the definition", "struct b *q[2];\nint f() { q[0]++; return 0; }\nstruct b { int v; };\n",
       "t.c : Line #     2 : Structure Type 'b' was Never Defined\n"},
      {"an element before the definition", "struct b *p;\nint f() { return p[1].v; }\nstruct b { int v; };\n",
       "t.c : Line #     2 : Structure Type 'b' was Never Defined\n"},
      {"its size before the definition", "struct b *p;\nint f() { return sizeof(*p); }\nstruct b { int v; };\n",
       "t.c : Line #     2 : Structure Type 'b' was Never Defined\n"},
      {"a function pointer returning the structure", "struct b (*getter)(int);\nstruct b { int v; };\n",
       "t.c : Line #     1 : Undefined Symbol -> b\n"},
      {"a parameter of the structure", "int g(struct b v);\nstruct b { int v; };\n",
       "t.c : Line #     1 : Undefined Symbol -> b\n"},
      {"a member of a member's structure never defined", "struct a { struct b *p; } x;\nint f() { return x.p->v; }\n",
       "t.c : Line #     2 : Structure Type 'b' was Never Defined\n"},
      {"a step of a member's structure never defined", "struct a { struct b *p; } x;\nint f() { x.p++; return 0; }\n",
       "t.c : Line #     2 : Structure Type 'b' was Never Defined\n"},
      {"the size a member points to, never defined", "struct a { struct b *p; } x;\nint f() { return sizeof(*x.p); }\n",
       "t.c : Line #     2 : Structure Type 'b' was Never Defined\n"},
      {"another structure passed", "void put(struct b *to);\nstruct b { int v; };\nstruct c { int v; } y;\n"
       "int f() { put(&y); return 0; }\n",
       "t.c : Line #     4 : Function Argument #1 Structure Mismatch\n"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    const Result r = run(std::string(".filename t.c\n") + c.source);
    // Takes the first line with its newline. With no newline in the output, npos + 1 is 0 and the
    // result is the empty string, which no row expects, so a source that is wrongly accepted in
    // silence fails here as well.
    EXPECT_EQ(r.run.out.substr(0, r.run.out.find('\n') + 1), c.out) << r.run.out;
    EXPECT_EQ(r.run.exit_code, 1);
  }
}

// Covers both ways a string can be stored: as the initializer of a char array and as a pooled
// string that a pointer refers to. Both must be cut at the same places, and only the first piece
// carries the label; the pieces after it have an empty one.
TEST_F(vccpaInitializers, LongStringsAreSplitIntoRecords) {
  // 450 characters need three records, since 2 * 198 = 396 and 54 are left. That gives two full
  // pieces and a shorter last one, so both the cut and the remainder are seen.
  const std::string text(450, 'x');
  const Result r = run("char s[] = \"" + text + "\";\nchar *p = \"" + text + "\";\n");
  // The run has to succeed before the bytes are worth comparing; otherwise the failure would show
  // an empty record file instead of the message that explains it.
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out;
  // Quoted runs of at most 198 characters, each record's value at most 200 positions.
  const std::string run198 = "\"" + std::string(198, 'x') + "\"";
  // The last piece alone has the terminating zero behind it. Were it on an earlier piece, the
  // string would end in the middle.
  const std::string tail = "\"" + std::string(54, 'x') + "\",0";
  // The array's three pieces come first, the leading one behind its label _s. The pooled string
  // follows with its three, and then the pointer _p, whose value is the label of that string; the
  // data precedes the pointer that names it.
  const std::string expected = hex_bytes("01 39 01 3E") + "_s" + std::string(1, '\0') + run198 + std::string(1, '\0') +
                               hex_bytes("01 3E 00") + run198 + std::string(1, '\0') + hex_bytes("01 3E 00") + tail +
                               std::string(1, '\0') + hex_bytes("01 3E") + "___STP0" + std::string(1, '\0') + run198 +
                               std::string(1, '\0') + hex_bytes("01 3E 00") + run198 + std::string(1, '\0') +
                               hex_bytes("01 3E 00") + tail + std::string(1, '\0') + hex_bytes("02 3E") + "_p" +
                               std::string(1, '\0') + "___STP0" + std::string(1, '\0');
  // Only the front of the file is compared, because the closing records have nothing to do with
  // splitting. A file that is too short still fails, as substr then returns less than expected.
  EXPECT_TRUE(testkit::same_bytes(r.par.substr(0, expected.size()), expected));
}

// The value records of static initializers read as C expressions, one per line: "label value".
std::vector<std::string> value_records(testkit::ScratchDir& dir, const std::string& par) {
  // The dump program takes a file name, so the records go back to disk in the same scratch
  // directory that the dump runs in.
  dir.write("v.par", par);
  testkit::RunOptions o;
  o.cwd = dir.path();
  const auto d = testkit::run(testkit::program("pardump"), {"v.par"}, o);
  // Removed at once, so the directory holds no extra file when the calling test runs the pass
  // again or looks through it.
  std::filesystem::remove(dir / "v.par");
  std::vector<std::string> out;
  std::istringstream in(d.out);
  std::string line;
  // Turns each dump line that defines a value into one string and skips the rest. If nothing
  // matches, the result is an empty vector, which differs from every expected list.
  while (std::getline(in, line)) {
    // A blank followed by a quote marks the start of the quoted texts; what stands before it
    // describes the record and is dropped.
    const auto q = line.find(" \"");
    // Three conditions keep a line: it defines something, it is not uninitialized storage, and it
    // has quoted text. Without the second one, plain declarations such as int arr[7] would add
    // entries to the result.
    if (!line.starts_with("define_") || line.find("uninit") != std::string::npos || q == std::string::npos) continue;
    // From here on the opening quote of the label is at index 0, which the offsets below rely on.
    std::string texts = line.substr(q + 1);
    // "label" "value" -> label value
    std::string label = texts.substr(1, texts.find('"', 1) - 1);
    // The label's closing quote is at label.size() + 1, so the search starts just behind it and
    // finds the opening quote of the value. For "_n" "2" the label has 2 characters, the search
    // starts at 4, finds 5, and the value starts at 6. Starting any earlier would find the label's
    // own closing quote.
    std::string value = texts.substr(texts.find('"', label.size() + 2) + 1);
    // The remaining text still has the value's closing quote as its last character. Quotes inside
    // a value stay, since only that one is taken off.
    value.pop_back();
    // A record without a label comes out with a leading blank, such as " 2". That is how the
    // tables below tell the later elements of an aggregate from its first.
    out.push_back(label + " " + value);
  }
  return out;
}

// Element and pointer values: sizeof worked out here (no expression records in the data),
// addresses in elements of the pointed-to type, indexes and members as byte offsets, casts,
// comparisons and logical operators computed, and C's precedence kept in the assembler text.
TEST_F(vccpaInitializers, ConstantValuesAsCExpressions) {
  // Each row lists all the value records of its source in order, so an extra or missing record
  // fails as surely as a wrong value. A scalar is worked out to one number, while a list element
  // often keeps its operators for the assembler: 1 + 2 << 3 is 24 in x1 but (1+2).SHL.3 in y.
  const struct {
    const char* what;
    // Sizes follow from a 2-byte int, a 4-byte long, 2-byte pointers and no padding, so int, char
    // and long make 7. Addresses are byte offsets: &m[1][2] in int m[2][3] is 1 * 6 + 2 * 2 = 10,
    // and &s.am[2] is 3 + 2 * 2 = 7. The address of a whole array steps by all of it, so &grid + 1
    // on the same shape gives 12 while grid + 1 gives 6.
    std::string input;
    // Several values show the width in which the arithmetic is done. 2U * 40000U is 80000, which
    // in 16 bits leaves 80000 - 65536 = 14464 even when a long receives it. 1 - 0x1234 is -4659,
    // and as the hex constant makes it unsigned the result is 65536 - 4659 = 60877. (char)300 is
    // 300 - 256 = 44. 'ab' puts the first character in the high byte: 97 * 256 + 98 = 24930.
    std::vector<std::string> values;
  } cases[] = {
      {"sizeof of an element, an expression, a member and a type",
       "int arr[7];\nint x;\nstruct st { int a; char b; long c; } s;\n"
       "int n[5] = {sizeof(arr[0]), sizeof(x+1), sizeof(s.b), sizeof(long)*2, sizeof(struct st)};\n",
       {"_n 2", " 2", " 1", " 8", " 7"}},
      {"the element count idiom", "int arr[7];\nint n[2] = {sizeof(arr)/sizeof(arr[0]), 1};\n", {"_n 7", " 1"}},
      {"pointers with + and -",
       "char b[3];\nchar *p = 1 + b;\nchar *q = b - 1 + 2;\nint x[3];\nint *r = x + 1;\nint *e[2] = {x + 1, 2 + x};\n",
       {"_p _b+1", "_q _b+1", "_r _x+2", "_e _x+2", " _x+4"}},
      {"addresses of elements and members, casts",
       "int tbl[4];\nint *ip = &tbl[2];\nstruct st { int a; char b; int am[3]; } s;\nchar *cp = &s.b;\nint x;\n"
       "int *v[3] = {&s.am[2], (int *)&x, (int *)0};\n",
       {"_ip _tbl+4", "_cp _s+2", "_v _s+7", " _x", " 0"}},
      {"an unsigned int keeps 16 bits in a long",
       "long s = -1U;\nlong t = 2U * 40000U;\nlong a[5] = {-1U, 0 - 1U, 2U * 40000U, ~0U, 65535U + 1};\n",
       {"_s 65535", "_t 14464", "_a 65535", " 65535", " 14464", " 65535", " 0"}},
      {"comparisons and logical operators", "int c[6] = {1 == 2, 1 != 2, 3 < 4, 4 <= 3, 2 && 0, 0 || 5};\n",
       {"_c 0", " 1", " 1", " 0", " 0", " 1"}},
      {"constant pointers", "char *p = (char *)0x1000;\nchar b[4];\nchar *q = b + sizeof(int);\nchar *z = 0x10;\n",
       {"_p 4096", "_q _b+2", "_z 016"}},
      {"C's precedence: parentheses where the assembler would group otherwise",
       "int y[4] = {1 + 2 << 3, 1 << 2 + 3, 1 | 2 ^ 3, 2 * (3 - 1)};\nint x1 = 1 + 2 << 3;\n",
       {"_y (1+2).SHL.3", " 1.SHL.(2+3)", " 1.OR.(2.XOR.3)", " 2*(3-1)", "_x1 24"}},
      {"rows of a two-dimensional array", "int m[2][3];\nint *pm = m[1];\nint *pn = &m[1][2];\nint *po = m + 1;\n",
       {"_pm _m+6", "_pn _m+10", "_po _m+6"}},
      {"a static local's address", "f()\n{\n  static int n = 3;\n  static int *p = &n;\n  *p = n;\n}\n", {"?n 3", "?p ?n"}},
      // The address of a whole array points to the array and steps by it, as in the expressions:
      // an array of arrays, a member array and a row of a table by their own sizes; the address
      // of an element, or an array named alone, steps by the element.
      {"the address of a whole array steps by the array",
       "char name[6];\nint grid[2][3];\nstruct card { int id; char tag[5]; } c;\n"
       "char (*ne)[6] = &name + 1;\nint (*ge)[2][3] = &grid + 1;\nchar *last = (char *)(&name + 1) - 2;\n"
       "char (*te)[5] = &c.tag + 1;\nint (*re)[3] = &grid[0] + 1;\nint (*gb)[2][3] = &grid - 1;\n"
       "char *a = &name[1] + 2;\nchar *b = name + 2;\nint *g = &grid[1][0] + 1;\nint (*r)[3] = grid + 1;\n",
       {"_ne _name+6", "_ge _grid+12", "_last _name+4", "_te _c+7", "_re _grid+6", "_gb _grid-12", "_a _name+3",
        "_b _name+2", "_g _grid+8", "_r _grid+6"}},
      {"the same for a static local",
       "int grid[2][3];\nf()\n{\n  static int (*e)[2][3] = &grid + 1;\n  static char *p = (char *)(&grid[1] + 1);\n"
       "  e = 0;\n  p = 0;\n}\n",
       {"?e _grid+12", "?p _grid+12"}},
      {"constants take the types and arithmetic of the expressions: casts convert, an unsigned int is 16 bits",
       "char a1[(char)300];\nchar a2[0xFFFF > -1 ? 2 : 1];\nint s[2] = {sizeof(a1), sizeof(a2)};\n"
       "int c[6] = {(char)300, (unsigned char)-1, 0xFFFF + 1, 0x100 - 0x101 > 0, (unsigned)-1 >> 1, -sizeof(int)};\n"
       "int x1 = (char)300;\nlong x2 = 1 - 0x1234;\nlong x3 = sizeof(long) - 5;\nlong x4 = (int)0x18000L;\n",
       {"_s 44", " 1", "_c 44", " 255", " 0", " 1", " 32767", " 65534", "_x1 44", "_x2 60877", "_x3 65535", "_x4 -32768"}},
      {"a comparison or ?: is computed by the code, not folded: an operation on it keeps its width",
       "long v[3] = {(1 ? 't' : 'k') << 11, (1 < 2) * 30000 * 2, 't' << 11};\n", {"_v 0", " -5536", " 74h.SHL.11"}},
      {"a negative divisor or shifted value is worked out here, a positive one left to the assembler",
       "int w[5] = {100 / -7, -100 / 7, -3 >> 1, 5 % -3, 100 / 7};\nlong lw[2] = {-32768L / -1, 5L % -3};\n",
       {"_w -14", " -14", " -2", " 2", " 100/7", "_lw 32768", " 2"}},
      {"a '-' or '~' in front keeps its operand together in the assembler's text",
       "int w[3] = {~(-5) % 3, -5 + 3, -(-5) * 2};\n", {"_w (.NOT.(-5)).MOD.3", " (-5)+3", " (-(-5))*2"}},
      {"a minus before a negative number keeps its operand in parentheses, and the whole as an operand",
       "long l[2] = {-((-30222)) % 0xE2A8, -(-91) >> 9};\nint m[2] = {~(-8) >> 1, 1 - -(-4)};\n",
       {"_l (-(-30222)).MOD.0E2A8h", " (-(-91)).SHR.9", "_m (.NOT.(-8)).SHR.1", " 1-(-(-4))"}},
      {"two operators in a row in a scalar stay two", "long k = 5 - -(1);\nint m = 3 + +4;\nint n = 2 - -1;\n",
       {"_k 6", "_m 7", "_n 3"}},
      {"a structure of 65535 bytes", "struct ok { char a[30000]; char b[35535]; };\nunsigned n = sizeof(struct ok);\n",
       {"_n 65535"}},
      {"character constants of two characters", "int ab[2] = {'ab', 'a' + 1};\nint cd = 'cd';\n",
       {"_ab 24930", " 61h+1", "_cd 25444"}},
      {"sizeof of type names, in scalars and in dimensions",
       "struct s { int a; long b; char c[3]; };\nint n = sizeof(struct s);\nint u = sizeof(unsigned int);\n"
       "long w = sizeof(struct s *) * 3;\nint d[sizeof(struct s) - 7] = {sizeof(struct s), sizeof(long)};\n",
       {"_n 9", "_u 2", "_w 6", "_d 9", " 4"}},
  };
  // The rows use no options and no .filename directive. Every source must be accepted without
  // output, so a warning on one of these constants counts as a failure too.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = run(c.input);
    EXPECT_EQ(r.run.out, "");
    EXPECT_EQ(r.run.exit_code, 0);
    // Nothing can be dumped without a record file, so the test stops here instead of reporting a
    // list of missing values.
    ASSERT_TRUE(r.par_exists);
    EXPECT_EQ(value_records(dir_, r.par), c.values);
  }
}

// The reader's nesting limit is met long before the stack's end: 256 parentheses, and sizeof
// nested up to the limit, are read within a 512 KB stack (the sanitizer builds take several
// times a plain build's frames).
// The stack the deep-constant runs get: 512 KB, which the reader's few frames a level fit;
// a build with AddressSanitizer has frames many times larger and gets the usual 8 MB, in which
// the nesting limit must still come first.
constexpr const char* deep_constant_stack_kb = testkit::sanitized_build ? "8192" : "512";

// Checks that deep nesting ends in an answer, success or a refusal, and not in an exhausted stack.
// The stack size is part of the test, so the pass is started through a shell that sets it and
// run() is not used.
TEST_F(vccpaInitializers, DeepConstantsFitASmallStack) {
  const struct {
    const char* what;
    std::string input;
    // 0 where the depth is within what the reader takes, 1 where it must be refused; both count as
    // a proper end of the run.
    int exit_code;
  } cases[] = {
      {"256 parentheses", "int s = " + std::string(256, '(') + "1" + std::string(256, ')') + ";\n", 0},
      {"sizeof nested past the limit", "int s = " + [] {
         std::string t;
         for (int i = 0; i < 300; ++i) t += "sizeof(";
         return t + "1" + std::string(300, ')');
       }() + ";\n", 1},
      {"parentheses past the limit", "int s = " + std::string(600, '(') + "1" + std::string(600, ')') + ";\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The source is written under the name that the shell command passes to the program.
    dir_.write("t.m", c.input);
    testkit::RunOptions o;
    o.cwd = dir_.path();
    // The limit holds for the shell and for what it starts, and && keeps the program from running
    // when the limit could not be set. The program's path arrives as $0, the first argument after
    // the script, so it needs no quoting inside the command text. Because of exec the program
    // takes the shell's place, and a signal that ends it is seen directly in r.signal instead of
    // being turned into an exit code by the shell.
    const auto r = testkit::run("/bin/sh", {"-c", std::string("ulimit -s ") + deep_constant_stack_kb + " && exec \"$0\" t.m",
                                           testkit::program("vccpa").string()},
                              o);
    // Running out of stack would end the program by a signal. This is checked apart from the exit
    // code, since that alone does not say how a run ended.
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exit_code, c.exit_code) << r.out;
  }
}

// A constant nested deeper than the reader goes is refused with a message; the pass ends as
// after any error, leaving neither its output nor a temporary file.
TEST_F(vccpaInitializers, DeepConstantsAreRefusedCleanly) {
  // 256 parentheses are taken.
  const Result taken = run("char a[" + std::string(256, '(') + "2" + std::string(256, ')') + "];\n");
  // Run first so that the refusals below are known to come from the depth alone: the same array
  // dimension with fewer parentheses goes through without a message.
  EXPECT_EQ(taken.run.out, "");
  EXPECT_EQ(taken.run.exit_code, 0);
  // 2000 levels are far beyond the 256 that were just taken, so the test does not depend on where
  // exactly the limit lies.
  const std::string deep = std::string(2000, '(') + "2" + std::string(2000, ')');
  // The same constant is placed where four different declarations read one: an array dimension, a
  // scalar's value, a bit field's width and an element of a list. Each place must notice the limit
  // and stop there.
  for (const std::string& input : {"char a[" + deep + "];\n", "int v = " + deep + ";\n",
                                   "struct s { unsigned f : " + deep + "; };\n", "int w[1] = {" + deep + "};\n"}) {
    // The first 12 characters are enough to tell the four inputs apart; the whole text would print
    // thousands of parentheses.
    SCOPED_TRACE(input.substr(0, 12));
    const Result r = run(input);
    // Without a .filename directive the file name is empty, so both lines begin with the
    // separator. The count of one error shows that the parser did not go on to complain about the
    // remaining parentheses.
    EXPECT_EQ(r.run.out, " : Line #     1 : Internal Limit. Maximum Parser Node Size Exceeded\n : Errors : 1  Warnings : 0\n");
    EXPECT_EQ(r.run.exit_code, 1);
    EXPECT_EQ(r.run.signal, 0);
    // Looks at every entry in the directory and not at one expected name, so a temporary file is
    // found whatever the rest of its name is.
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
  }
}

// An ordinary member ends a bit-field unit: the field after it opens a unit of its own and its
// initial value is not shifted by the bits the unit before it used.
TEST_F(vccpaInitializers, BitFieldAfterAnOrdinaryMemberOpensAUnit) {
  // In S the int between a and b closes the first unit, so 18 must come out as 18; shifted by the
  // two bits of a it would be 72. T tests the same after a char and adds a second field to the new
  // unit: g holds 9 in four bits and h holds 100 above them, so the two give 9 + 100 * 16 = 1609.
  const Result r = run("struct S { unsigned a : 2; int i; unsigned b : 14; };\nstruct S g = {1, 5, 18};\n"
                       "struct T { unsigned f : 3; char c; unsigned g : 4; unsigned h : 7; };\nstruct T t = {5, 6, 9, 100};\n");
  EXPECT_EQ(r.run.out, "");
  // The records are read in the next line, so there is no point in going on without them.
  ASSERT_TRUE(r.par_exists);
  EXPECT_EQ(value_records(dir_, r.par), (std::vector<std::string>{"_g 1", " 5", " 18", "_t 5", " 6", " 1609"}));
}

// The later passes turn the records into assembly, which the assembler accepts.
struct ChainCase {
  const char* name;  // golden file, or empty when only assembling is checked
  // Used as the content of t.m exactly as written; a row that needs a .filename line includes it
  // itself.
  std::string input;
  std::vector<std::string> options;
};

// Shows that the records are usable and not just as expected: each program reads the file the one
// before it wrote, from t.m through t.par and t.p1 to t.asm, and the assembler then has the last
// word. Every step before the assembler must succeed for the next to have an input, which is why
// those checks stop the test.
TEST_F(vccpaInitializers, TheChainAssemblesTheRecords) {
  const ChainCase cases[] = {
      {"two_dimensional_char_array", "char buf[10][4];\n", {}},
      {"mixed_declarations", "int n = 0x10;\nconst char c = 65;\nstatic int s;\nextern int e;\n", {}},
      {"banked_by_default", "int x;\n", {"-b"}},
      {"pooled_and_pointer_strings", "char *p = \"hi\";\nchar *a[2] = {\"x\", \"y\"};\n", {}},
      {"aggregate_fill_blocks", "int a[2][3] = {{1}, {4, 5}};\n", {}},
      {"", ".filename t.c\nstruct s { int a:3, b:14; char c; };\nstruct s v;\n", {"-C"}},
      {"", "struct t { char c; int i; long l; };\nstruct t w = {1, 2};\n", {}},
      {"", "char s[10] = \"a\\tbc\\n\";\nchar *m[3] = {\"x\\001\", 0};\nint v[3] = {1 << 4 | 0x10, 017, 'A'};\n", {}},
      {"", "struct e { char c; int i; };\nstruct e x[3] = {{1, 2}, 3};\nstruct e *px = &x;\n", {}},
      {"", "const int c[4] = {1};\nchar t[] = \"" + std::string(450, 'y') + "\";\n", {"-b"}},
  };
  // All four programs run in the scratch directory, so they can be given plain file names and they
  // leave their results side by side there.
  testkit::RunOptions o;
  o.cwd = dir_.path();
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.input);
    // Both files are written anew for each row: t.c only has to exist under the name one of the
    // rows mentions, while t.m is the source that is really read.
    dir_.write("t.c", "any\n");
    dir_.write("t.m", c.input);
    std::vector<std::string> args = c.options;
    // The file name goes behind the row's options on the command line.
    args.push_back("t.m");
    const auto pa = testkit::run(testkit::program("vccpa"), args, o);
    ASSERT_EQ(pa.exit_code, 0) << pa.out;
    const auto p1 = testkit::run(testkit::program("vccp1"), {"t.par"}, o);
    ASSERT_EQ(p1.exit_code, 0) << p1.out;
    const auto cg = testkit::run(testkit::program("vcccg"), {"t.p1"}, o);
    ASSERT_EQ(cg.exit_code, 0) << cg.out;
    // The comparison comes before the assembler runs, so a difference in the text is reported even
    // when the assembler rejects it. A new named row needs a stored file of the same name; rows
    // with long or many-sided input stay unnamed.
    if (std::string(c.name).empty() == false) {
      EXPECT_TRUE(testkit::file_matches(dir_ / "t.asm",
                                        testkit::source_path(std::string("parser/tests/initializer_golden/") + c.name +
                                                             ".asm.expected")));
    }
    // A failure here does not stop the loop, because no later step of the row reads the result.
    // Both output streams are printed, as either may hold the assembler's complaint.
    const auto as = testkit::run(testkit::program("vasm"), {"-q", "t.asm"}, o);
    EXPECT_EQ(as.exit_code, 0) << as.out << as.err;
    // Taking the results away keeps a later row from being checked against an assembly file left
    // by an earlier one. Removing a file that does not exist is no error, so this also works when
    // the assembler wrote no object.
    std::filesystem::remove(dir_ / "t.asm");
    std::filesystem::remove(dir_ / "t.obj");
  }
}

}  // namespace
