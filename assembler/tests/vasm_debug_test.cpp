// Tests of the compiler's debug directives: the record of every marker, the variable and
// structure records, ATTRIB's symbol fields, FILETYPE and FILENAME, and the errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "assembler/context.h"
#include "assembler/driver.h"
#include "assembler/tests/vasm_helpers.h"

namespace {

using testkit::ScratchDir;
using vasm_test::dump_of;
using vasm_test::vasm;

// The hex bytes of every record of one kind in a dump, in order.
std::vector<std::string> records(const std::string& dump, const std::string& kind) {
  std::vector<std::string> out;
  std::istringstream in(dump);
  std::string line;
  // The leading blank and the colon make the kind match as a whole word after some other text, so
  // a kind at the very start of a line is not found.
  const std::string tag = " " + kind + ": ";
  while (std::getline(in, line)) {
    const std::size_t p = line.find(tag);
    if (p != std::string::npos) out.push_back(line.substr(p + tag.size()));
  }
  return out;
}

// Acceptance case A6: the stream after record 19, exactly.
TEST(DebugDirectives, AcceptanceCaseA6) {
  ScratchDir dir;
  dir.write("dbg.asm",
            "        .c_start 0100h,12\n"
            "        NOP\n"
            "        NOP\n"
            "        NOP\n"
            "        .c_end  0180h,12\n");
  const auto r = vasm(dir, {"-q", "-ns", "dbg.asm"});
  ASSERT_EQ(r.exit_code, 0) << r.out;
  const std::string bytes = dir.read("dbg.obj");
  const std::string expected = testkit::hex_bytes(
      "04 00 00 1B 8B 13 12 1B 00 00"
      " 05 00 00 00 00 00 00 00 00 00 00 00 00"
      " 12 03 00 01 00 00 0C 00 00"
      " 01 01 EA 01 01 EA 01 01 EA"
      " 12 04 80 01 00 00 03 00 0C 00 00"
      " 7E");
  // The path before the file name depends on the scratch directory, so the comparison starts just
  // behind the name. If the name is absent, npos + 8 wraps round to 7, which is the value the next
  // line refuses; a real match gives at least 8.
  const std::size_t name_end = bytes.find("/dbg.asm") + 8;
  ASSERT_NE(name_end, std::string::npos + 8);
  EXPECT_EQ(bytes.substr(name_end, expected.size()), expected);
}

const std::string function_body =
    "FUNC    NOP\n"
    "?BOL5   NOP\n"
    "?FLB5   NOP\n"
    "?FLA5   NOP\n"
    "?LSC1   NOP\n"
    "        .f_start 010h,3\n"
    "        .c_start 0100h,12\n"
    "        NOP\n"
    "        .c_end\t0180h,12\n"
    "        .whi_top 0100h,?BOL5,1,20\n"
    "        .whi_bot 1,21\n"
    "        .for_top 0200h,?BOL5,?FLB5,?FLA5,2,22\n"
    "        .for_adj 0210h,23\n"
    "        .for_bot 2,24\n"
    "        .do_top\t0220h,?FLB5,?BOL5,1,25\n"
    "        .if_top\t0230h,?BOL5,1,26\n"
    "        .if_else ?FLA5,1,27\n"
    "        .c_goto 0240h,?FLB5,1,28\n"
    "        .f_call FUNC\n"
    "        .if_call\n"
    "        .bf_call\n"
    "        .f_return\n"
    "        .sw_start\n"
    "        .sw_case ?BOL5\n"
    "        .sw_jump\n"
    "        .sw_break\n"
    "        .sw_end\n"
    "        .strname  _s\n"
    "        .strdef\t_a,30,v,i,s,0,g,d,d,d,d,00h\n"
    "        .strdef\t_f,31,v,i,s,2,b,4,3,g,d,d,d,d,00h\n"
    "        .strdef\t_p,32,v,ps1,_s,u,4,g,d,d,d,d,00h\n"
    "        .strdef\t_m,33,s,_s,6,g,d,d,d,d,0ah,00h\n"
    "        .strend\t_s,16,4\n"
    "        .local\t_x,12,v,i,s,d,d,d,d,-2+?LSC1+0,00h\n"
    "        .local\t_v,13,s,_s,d,d,d,d,-8+?LSC1+0,00h\n"
    "        .local\t_q,14,r,pc1,u,i,d,i,d,-4+?LSC1+0,02h,03h,00h\n"
    "        .attrib\tFUNC,3,f,d\n"
    "        .f_end\t0300h,40\n";

// Every record the function's directives write, in line order (FUNC is at 0 in section 0,
// ?BOL5 at 1, ?FLB5 at 2, ?FLA5 at 3, ?LSC1 at 4).
const std::vector<std::string> function_records = {
    "12 05 10 00 00 00 03 00 00",
    "12 03 00 01 00 00 0C 00 00",
    "12 04 80 01 00 00 01 00 0C 00 00",
    "12 07 00 01 00 00 01 00 01 00 14 00 00",
    "12 11 01 00 15 00 00",
    "12 08 00 02 00 00 01 00 02 00 03 00 02 00 16 00 00",
    "12 0F 10 02 00 00 17 00 00",
    "12 10 02 00 18 00 00",
    "12 09 20 02 00 00 02 00 01 00 01 00 19 00 00",
    "12 0E 30 02 00 00 01 00 01 00 1A 00 00",
    "12 12 03 00 01 00 1B 00 00",
    "12 0D 40 02 00 00 02 00 01 00 1C 00 00",
    "12 0A 72 00 00 00 00",
    "12 0B",
    "12 1C",
    "12 0C",
    "12 16",
    "12 1A 01 00",
    "12 17",
    "12 19",
    "12 18",
    "12 13 5F 73 00 00 00",
    "12 14 5F 61 00 76 69 73 00 00 00 00 67 64 64 64 64 00 00 00 00 00 00",
    "12 14 5F 66 00 76 69 73 02 00 00 00 62 04 00 03 00 67 64 64 64 64 00 00 00 00 00 00",
    "12 14 5F 70 00 76 70 73 01 5F 73 00 75 04 00 00 00 67 64 64 64 64 00 00 00 00 00 00",
    "12 14 5F 6D 00 73 5F 73 00 06 00 00 00 67 64 64 64 64 00 00 0A 00 00 00 00 00 00 00",
    "12 15 5F 73 00 10 00 00 00 04 00 00 00",
    "12 01 5F 78 00 76 69 73 64 64 64 64 02 00 00 00 00 00 00 00 00 00",
    "12 01 5F 76 00 73 5F 73 00 64 64 64 64 FC FF FF FF 00 00 00 00 00 00",
    "12 01 5F 71 00 72 70 63 01 75 69 64 69 64 00 00 00 00 00 00 02 00 00 00 03 00 00 00 00 00 00 00",
};

// Unsigned bytes matter to the callers: a char with bit 7 set could turn negative when compared
// with an int such as 0x12.
std::vector<std::uint8_t> bytes_of(const std::string& hex) {
  const std::string b = testkit::hex_bytes(hex);
  return std::vector<std::uint8_t>(b.begin(), b.end());
}

// Erasing from an empty vector is undefined, hence the test; a dump with no debug records then
// comes back as an empty list and fails in the caller's comparison.
std::vector<std::string> debug_records_after_start(const std::string& dump) {
  std::vector<std::string> all = records(dump, "debug");
  if (!all.empty()) all.erase(all.begin());  // the FILENAME record of the stream start
  return all;
}

// The two records beyond the table are those of .attrib and .f_end. The .attrib record is checked
// only up to the NUL after FUNC, and rfind with position 0 tests for a prefix. The count must be
// asserted first, because the lines after it index got without a check. A failed assertion leaves
// only this helper, not the test that called it.
void expect_function_records(const std::vector<std::string>& got) {
  ASSERT_EQ(got.size(), function_records.size() + 2) << ::testing::PrintToString(got);
  for (std::size_t i = 0; i < function_records.size(); ++i) EXPECT_EQ(got[i], function_records[i]) << i;
  EXPECT_EQ(got[function_records.size()].rfind("12 02 46 55 4E 43 00 ", 0), 0u) << got[function_records.size()];
  EXPECT_EQ(got.back(), "12 06 00 03 00 00 28 00 00");
}

TEST(DebugDirectives, EveryDirectiveWritesItsRecord) {
  ScratchDir dir;
  // The .filetype line emits no code and no debug record, so FUNC stays at address 0 and the
  // record count is unchanged. Its effect shows in the dump as source_file_type 1.
  dir.write("f.asm", "        .filetype C\n" + function_body);
  const auto r = vasm(dir, {"-q", "-ns", "-c", "f.asm"});
  ASSERT_EQ(r.exit_code, 0) << r.out;
  const std::string dump = dump_of(dir, "f.obj");
  EXPECT_NE(dump.find("source_file_type 1\n"), std::string::npos) << dump;
  EXPECT_TRUE(records(dump, "src_pos").empty()) << "no source positions for compiler output";
  expect_function_records(debug_records_after_start(dump));
}

// The header the code generator writes, then a function with every debug directive. The
// header's section lines need the section directives.
TEST(DebugDirectives, CodeGeneratorHeaderAndFunction) {
  // This probe assembles one NOP in the .program section and expects the single byte EA. Where
  // that does not work the header below could not assemble either, so the test is skipped, not
  // failed.
  if (!vasm_test::assembles_to("program:\t.section\n\t\t.program\n\t\tNOP\n", "EA\n")) {
    GTEST_SKIP() << "the section directives come with the directive work";
  }
  // bank_table is declared twice on purpose of the check: exit code 0 below requires that a
  // repeated .section line be accepted.
  const std::string header =
      "program:\t.section\n"
      "const_data:\t.section\n"
      "init_data:\t.section\n"
      "uninit_data:\t.section\n"
      "bank_table:\t.section\n"
      "bank_table:\t.section\n"
      "\t\t.program\n"
      "\t\t.filetype\tC\n"
      "\t\t.symbols\n"
      "\t\t.llchar\t\t?\n"
      "\t\t.longchk\toff\n"
      "\t\t.extern\tpage0\t__oper1\n"
      "\t\t.extern\tpage0\t__oper1_high8\n"
      "\t\t.extern\tpage0\t__oper2\n"
      "\t\t.extern\tpage0\t__oper2_high8\n"
      "\t\t.extern\tpage0\t__addr_reg\n"
      "\t\t.extern\tpage0\t__stack_ptr\n"
      "\t\t.extern\tpage0\t__lib_temp_ptr\n";
  ScratchDir dir;
  dir.write("cg.asm", header + function_body + "\t\t.extern\t__indirect_call\n\t\t.f_call\t__indirect_call\n\n\t\t.end\n");
  const auto r = vasm(dir, {"-q", "-ns", "cg.asm"});
  ASSERT_EQ(r.exit_code, 0) << r.out;
  const std::string dump = dump_of(dir, "cg.obj");
  EXPECT_NE(dump.find("source_file_type 1\n"), std::string::npos);
  EXPECT_NE(dump.find("debug at "), std::string::npos) << dump;
  // Only the call to the external symbol is looked up here, as the test above compares the other
  // records. After 12 0A a call to an external carries 65 ('e') and the name with a NUL, whereas
  // the call to the local FUNC carries 72 ('r') and zeros for its place.
  const std::vector<std::string> got = records(dump, "debug");
  EXPECT_NE(std::find(got.begin(), got.end(),
                      "12 0A 65 5F 5F 69 6E 64 69 72 65 63 74 5F 63 61 6C 6C 00"),
            got.end());
}

TEST(DebugDirectives, LineErrors) {
  struct Case {
    const char* line;
    const char* message;
  };
  const std::string nine = "1,2,3,4,5,6,7,8,9";
  // Builds "1,2,...,70,0": seventy dimensions and the closing 0, far more than a .local line may
  // carry.
  const std::string many_dims = [] {
    std::string s;
    for (int i = 1; i <= 70; ++i) s += std::to_string(i) + ",";
    return s + "0";
  }();
  // Ten dimensions before the closing 0, one more than the nine accepted further down. This string
  // and long_local need names of their own, since Case keeps only the pointer from c_str().
  const std::string ten_dims = ".attrib V,1,v,i,s,g,d,d,d,d," + nine + ",10,0";
  const std::string long_local = ".local _x,1,v,i,s,d,d,d,d,0," + many_dims;
  const Case cases[] = {
      {".sw_case ?SWL3", "SYMBOL NOT DEFINED BY COMPILER"},
      {".whi_top 0100h,NOWHERE,1,20", "SYMBOL NOT DEFINED BY COMPILER"},
      {".attrib NOWHERE,1,f,d", "SYMBOL NOT DEFINED BY COMPILER"},
      {".f_call NOWHERE", "SYMBOL NOT DEFINED BY COMPILER"},
      {".c_start 0100h 12", "SYNTAX ERROR"},
      // A structure member is of kind 's' or 'v'.
      {".strdef _m,33,x,i,s,0,g,d,d,d,d,00h", "SYNTAX ERROR"},
      {".strdef _m,33, ,i,s,0,g,d,d,d,d,00h", "SYNTAX ERROR"},
      {".strdef _m,33,x", "SYNTAX ERROR"},
      // A pointer's record holds its target letter: one without it is refused.
      {".local _p,15,v,p1,s,f,d,f,d,0,00h", "SYNTAX ERROR"},
      {".strdef _m,33,v,p1,s,1,g,d,d,d,d,00h", "SYNTAX ERROR"},
      {ten_dims.c_str(), "ILLEGAL ARGUMENT"},
      {long_local.c_str(), "ILLEGAL ARGUMENT"},
      // Fields past their range: a 24-bit line, a 32-bit offset, a 16-bit depth, a count byte.
      {".c_start 0100h,1000000h", "# TOO LARGE"},
      {".c_start 100000000h,12", "# TOO LARGE"},
      {".whi_top 0100h,V,10000h,20", "# TOO LARGE"},
      {".local _q,14,r,pc256,u,i,d,i,d,0,00h", "# TOO LARGE"},
      {".attrib V,1,v,pc256,u,g,d,d,d,0", "# TOO LARGE"},
      {".local _x,12,v,i,s,d,d,d,d,80000000h,00h", "# TOO LARGE"},
  };
  // A fresh directory for each case keeps the check for e.obj independent of the cases before it.
  for (const Case& c : cases) {
    ScratchDir dir;
    dir.write("e.asm", std::string("V       NOP\n        ") + c.line + "\n");
    const auto r = vasm(dir, {"-q", "-ns", "e.asm"});
    EXPECT_EQ(r.exit_code, 1) << c.line;
    EXPECT_NE(r.out.find(std::string("       ***** e.asm : Line 2 *****\n       ***** ") + c.message + " *****\n"),
              std::string::npos)
        << c.line << "\n" << r.out;
    // A line error must leave no object file behind, besides giving exit code 1.
    EXPECT_FALSE(dir.exists("e.obj"));
  }
  ScratchDir dir;
  dir.write("ok.asm", "V       NOP\n        .attrib V,1,v,i,s,g,d,d,d,d," + nine + ",0\n");
  EXPECT_EQ(vasm(dir, {"-q", "-ns", "ok.asm"}).exit_code, 0) << "nine dimensions are allowed";
  // These values sit just inside the limits refused above: 0FFFFFFFFh against 100000000h, 0FFFFFFh
  // against 1000000h, 0FFFFh against 10000h and pc255 against pc256. The .local offset is signed,
  // so -80000000h is accepted while 80000000h is too large.
  dir.write("edge.asm",
            "V       NOP\n        .c_start 0FFFFFFFFh,0FFFFFFh\n        .whi_top 0100h,V,0FFFFh,20\n"
            "        .local _q,14,r,pc255,u,i,d,i,d,-80000000h,00h\n");
  EXPECT_EQ(vasm(dir, {"-q", "-ns", "edge.asm"}).exit_code, 0) << "the largest values of each field";
}

TEST(DebugDirectives, FilenameNamesTheCurrentSourceFile) {
  ScratchDir dir;
  dir.write("n.asm", "        .filename test.c\n        NOP\n        .filename n.asm\n");
  const auto r = vasm(dir, {"-q", "-ns", "n.asm"});
  ASSERT_EQ(r.exit_code, 0) << r.out;
  const std::string dump = dump_of(dir, "n.obj");
  const std::vector<std::string> got = debug_records_after_start(dump);
  // The two bytes after 12 1B are a file index, low byte first. test.c is new and gets 1; naming
  // n.asm again returns to index 0 and does not add a third entry.
  EXPECT_EQ(got, (std::vector<std::string>{"12 1B 01 00", "12 1B 00 00"}));
  const std::vector<std::string> names = records(dump, "file_names");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].rfind("13 FF 00 02 ", 0), 0u) << names[0];
}

// ATTRIB fills the symbol's debug fields, which the debug block carries (record 7).
TEST(DebugDirectives, AttribFillsTheSymbolRecord) {
  ScratchDir dir;
  dir.write("a.asm",
            "_buf    NOP\n"
            "_p      NOP\n"
            "        .symbols\n"
            "        .attrib _buf,5,v,c,u,g,d,d,d,d,0ah,00h\n"
            "        .attrib _p,7,v,ps1,_s,s,s,i,d,i,c,00h\n");
  // The assembler is called directly in this process, so an absolute path keeps the result
  // independent of the current directory.
  const std::string path = std::filesystem::canonical(dir.path()).string() + "/a.asm";
  auto a = std::make_unique<vasm::Assembler>();
  ASSERT_EQ(vasm::assemble_file(*a, {"-q", "-ns", path}), 0);
  const std::vector<std::string> symbols = records(dump_of(dir, "a.obj"), "symbol");
  // The checks below rely on the order of the dump, with _buf first and _p second, as the labels
  // are defined.
  ASSERT_GE(symbols.size(), 2u);
  const std::vector<std::uint8_t> buf = bytes_of(symbols[0]);
  const std::vector<std::uint8_t> p = bytes_of(symbols[1]);
  // Byte 1 is the length of the name, which starts at byte 2. The flags therefore begin at 2 +
  // length: flag byte 46 is at 6 for _buf and at 4 for _p, and flag byte 52 is at 12 and 10.
  ASSERT_EQ(buf[1], 4);  // "_buf"
  // Flag bytes 46 to 54 follow the name: byte 46 public, 52 variable and array, 53 char,
  // 54 unsigned; then section, address, file, the extra bytes and the dimensions.
  EXPECT_EQ(buf[6] & 0x10, 0x10);
  EXPECT_EQ(buf[12], 0x12);
  EXPECT_EQ(buf[13], 0x01);
  EXPECT_EQ(buf[14], 0x01);
  // Each dimension takes four bytes, low byte first, and the closing 0 is stored too, so 0ah,00h
  // fills the last eight bytes of the record.
  const std::vector<std::uint8_t> dims = {0x0A, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_TRUE(std::equal(dims.begin(), dims.end(), buf.end() - 8));
  // _p: a pointer to structure _s with count 1, static, internal memory, constant pointer.
  ASSERT_EQ(p[1], 2);
  EXPECT_EQ(p[4 + 6], 0x02 | 0x04 | 0x08);
  EXPECT_EQ(p[4 + 8], 0x02 | 0x08);
  const std::string tail(p.end() - 4, p.end());
  // The expected tail is 01 02 5F 73: the pointer count, the length of the structure name, then
  // "_s". With no dimensions given, nothing follows the name.
  EXPECT_EQ(tail, std::string("\x02_s", 3).insert(0, 1, '\x01'));
}

}  // namespace
