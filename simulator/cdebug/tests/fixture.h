// Test fixture: a small C program (source, code, symbol file, debug control file) loaded into a fresh shell.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "simulator/machine/code_file.h"
#include "simulator/machine/debug_records.h"
#include "simulator/machine/paged_memory.h"
#include "simulator/shell/shell.h"
#include "tools/testkit/testkit.h"

namespace cdebug::testing {

// The program: main at 0x0200 calls f at 0x0240; start-up at 0x0300 sets the frame pointer
// __stack_ptr (0x00F0) to 0x0500, calls main and loops at 0x030E.
inline const std::string t_c =
    "int g;\n"
    "int a[3][4];\n"
    "struct point { int x; char y; } s, *p;\n"
    "f()\n"
    "{\n"
    "    return 5;\n"
    "}\n"
    "main()\n"
    "{\n"
    "    int x;\n"
    "    x = 7;\n"
    "    g = f();\n"
    "    g = g + x;\n"
    "}\n";

inline const std::string t_hex =
    ":21020000EAA9078D0205A9008D03052040028D0004A9008D0104AD0004186D02058D00046015\n"
    ":04024000EAA90560C2\n"
    ":11030000A2FF9AA90085F0A90585F12000024C0E03F0\n"
    ":0304100034124162\n"
    ":020420001004C6\n"
    ":022016007856FA\n"
    ":02FFFC00000300\n"
    ":00000001FF\n";

inline std::string t_sym() {
  return testkit::hex_bytes(
      "fc 00 01 00 00 00 00 00 02 fd"  // header: version 1, time 0, 2 modules
      "fb 00 01 74 2e 63 00"           // source files: "t.c"
      "01 74 01 00 00 00 00 02"        // module "t", C, address size 2
      "02 5f 67 00 04 80 00 00 00 00 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 00 00"  // g int @0400
      "02 5f 61 00 20 80 00 04 00 00 00 00 00 00 00 00 00 02 00 00 03 00 00 00 04 00 00 00 00 00 00 00 00 00 00 "
      "00 00 00 00 00"  // a int[3][4] @2000
      "06 5f 70 6f 69 6e 74 00 00 00 00 00 00 00 00 00 00 00 00 00 00 0b 00 00 00 00 00 00 00 00 00 00"  // template
      "02 5f 78 00 00 80 00 08 00 00 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 00 00"  // member x
      "02 5f 79 02 00 80 00 08 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00"  // member y
      "00 00 00 03 00 00 00 00 00 00 00 00 00 00 00 0c 00 00 00 00 00 00 00 00 00 00"        // size 3
      "02 5f 73 10 04 80 00 02 00 00 00 00 00 00 00 00 00 00 00 00 06 5f 70 6f 69 6e 74 00 00 00 00 00 00 00 00"
      "02 5f 70 20 04 80 00 03 00 00 00 00 00 00 00 00 00 00 00 00 01 06 5f 70 6f 69 6e 74 00 00 00 00 00 00 00 "
      "00"
      "02 5f 66 40 02 84 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"  // f @0240
      "05 5f 6d 61 69 6e 00 02 84 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"  // main
      "02 5f 78 02 00 02 00 00 00 00 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 00 00"  // local x +2
      "fd"
      "02 72 74 00 00 00 00 00 02"  // module "rt"
      "0b 5f 5f 73 74 61 63 6b 5f 70 74 72 f0 00 80 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
      "00 00"  // __stack_ptr @00F0
      "fd ff");
}

inline std::string t_dcf() {
  return testkit::hex_bytes(
      "01 00 01 00 00 00 00 00"             // header
      "18 00 00 00"                         // source file 0
      "04 00 00 02 51 00 00 00 00 00 08"    // function start 0x0200, P 81, line 8
      "02 00 01 02 69 00 00 00 00 00 0b"    // statement 0x0201, P 105, line 11
      "03 00 6f 00 00 00 00 00 00 00 00"    // end P 111
      "02 00 0b 02 74 00 00 00 00 00 0c"    // statement 0x020B, P 116, line 12
      "09 00 0b 02 40 02"                   // call at 0x020B
      "03 00 7c 00 00 00 00 00 00 00 00"    // end P 124
      "02 00 16 02 81 00 00 00 00 00 0d"    // statement 0x0216, P 129, line 13
      "03 00 8b 00 00 00 00 00 00 00 00"    // end P 139
      "05 00 20 02 8c 00 00 00 00 00 0e"    // function end 0x0220, P 140, line 14
      "0b 00 20 02"                         // return 0x0220
      "04 00 40 02 3b 00 00 00 00 00 04"    // function start 0x0240, P 59, line 4
      "02 00 41 02 45 00 00 00 00 00 06"    // statement 0x0241, P 69, line 6
      "03 00 4e 00 00 00 00 00 00 00 00"    // end P 78
      "05 00 43 02 4f 00 00 00 00 00 07"    // function end 0x0243, P 79, line 7
      "0b 00 43 02"                         // return 0x0243
      "7f 00 00 00");                       // end
}

// A fresh shell with its memory, working in a scratch directory that holds the fixture.
class fixture_test : public ::testing::Test {
 protected:
  vshell::shell s;
  testkit::ScratchDir dir;

  void SetUp() override {
    vsim::op_sys_init(s.m);
    vsim::init_record_defaults(s.m);
    ASSERT_EQ(vsim::init_memory_pages(s.m), 1);
    cwd_ = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    dir.write("t.c", t_c);
    dir.write("t.hex", t_hex);
    dir.write("t.sym", t_sym());
    dir.write("t.dcf", t_dcf());
  }
  void TearDown() override { std::filesystem::current_path(cwd_); }

  // Code, then symbols (no debug records yet).
  void load_code_and_symbols() {
    ASSERT_EQ(vsim::load_code_file(s.m, "t.hex", vsim::code_intel_hex), 1);
    ASSERT_EQ(vshell::read_shell_symbols(s, "t.sym"), 1);
    s.m.message_log.clear();
  }

  // The texts of the one-line message box, in order, without their centring blanks.
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const vsim::logged_message& l : s.m.message_log) {
      if (l.field != vsim::field_message) continue;
      const std::size_t from = l.text.find_first_not_of(' ');
      const std::size_t to = l.text.find_last_not_of(' ');
      texts.push_back(from == std::string::npos ? std::string() : l.text.substr(from, to - from + 1));
    }
    return texts;
  }

  vsim::dcf_fields at(std::uint32_t address) { return vsim::peek_dcf(s.m, address); }

 private:
  std::filesystem::path cwd_;
};

}  // namespace cdebug::testing
