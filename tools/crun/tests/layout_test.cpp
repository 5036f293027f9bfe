// The layout of a run: the fixed regions, and the layout fitted to a program whose sections
// outgrow them (its sections one after the other, the C stack above them), or the reason it
// cannot fit.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tools/crun/crun.h"
#include "tools/crun/layout.h"
#include "tools/crun/overflow.h"
#include "tools/testkit/testkit.h"

namespace {

// Checks how section sizes become a memory layout, first on bare numbers and then on whole C
// programs. The table tests hand made-up extents to fitted_layout or pack_page_zero and compare
// the region bounds, or the reason given for a refusal. The later tests compile and run C source
// through run_file, where a refusal shows up as the outcome did_not_assemble with the reason in
// the result's detail. The last test needs neither a layout nor a compiler: it gives
// overflowing_section a message and a source text. The tests share no state, so their order does
// not matter.
struct FitCase {
  const char* what;
  std::map<std::string, crun::Extent> extents;
  bool banked;
  bool fits;                  // a layout is found
  std::uint32_t uninit_low;   // where uninit_data starts in it
  std::uint16_t stack_top;
  const char* why;            // the reason contains this when it is not found
};

// The rows turn on sizes, not on the addresses the extents came with. In the second row
// uninit_data follows the code, the constants and the initialised data: 0x4400 + 0x100 + 0x200 =
// 0x4700. For the bank of 27623 bytes, 0xC000 - 27623 = 0x5419, rounded down to the page 0x5400,
// which is also the stack's top. The widest window in the last row starts above the code's end and
// 2048 bytes of stack, 0x0800 + 0x0800 = 0x1000, and 0xC000 - 0x1000 gives the 45056 bytes in the
// reason.
TEST(Layout, FittedToTheSectionsSizes) {
  const std::vector<FitCase> cases = {
      {"a 32,000-byte array after 1 KB of code",
       {{"program", {0x0400, 0x0800}}, {"uninit_data", {0xA000, 0xA000 + 32000}}},
       false, true, 0x0800, 0xFF00, ""},
      {"16 KB of code and data of each kind",
       {{"program", {0x0400, 0x4400}}, {"const_data", {0x8000, 0x8100}}, {"init_data", {0x9000, 0x9200}},
        {"uninit_data", {0xA000, 0xA010}}},
       false, true, 0x4400 + 0x100 + 0x200, 0xFF00, ""},
      {"a banked program keeps the window free: the stack ends below it",
       {{"program", {0x0400, 0x9000}}, {"crun_bank1", {0xC000, 0xC100}}},
       true, true, 0x9000, 0xC000, ""},
      {"bank entries past their region follow the data in the common area",
       {{"program", {0x0400, 0x1000}}, {"bank_table", {0xF000, 0xF000 + 4503}}, {"crun_bank3", {0xC200, 0xC300}}},
       true, true, 0x1000, 0xC000, ""},
      {"more than the address space",
       {{"program", {0x0400, 0x0800}}, {"uninit_data", {0xA000, 0xA000 + 0xF800}}},
       false, false, 0, 0, "the C stack at least 2048"},
      {"a bank past the window widens it down to the page that holds it; the stack ends there",
       {{"program", {0x0400, 0x2000}}, {"crun_bank4", {0xC200, 0xC200 + 27623}}, {"crun_bank3", {0xC200, 0xC300}}},
       true, true, 0x2000, 0x5400, ""},
      {"a bank that no window below the device registers holds",
       {{"program", {0x0400, 0x0800}}, {"crun_bank2", {0x0100, 0x0100 + 0xBC00}}},
       true, false, 0, 0, "crun_bank2 needs 48128 bytes"},
      {"a bank no window holds is named with the room of the widest one: above the code and the least stack",
       {{"program", {0x0400, 0x0800}}, {"crun_bank1", {0x0100, 0x0100 + 50000}}},
       true, false, 0, 0, "crun_bank1 needs 50000 bytes, its region holds 45056"},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::string why;
    const std::optional<crun::Layout> layout = crun::fitted_layout(c.extents, c.banked, why);
    // The reason is streamed here so that an unexpected refusal explains itself. The assertion
    // also ends the whole test on a mismatch, so the rows after it are not tried.
    ASSERT_EQ(layout.has_value(), c.fits) << why;
    if (!layout) {
      EXPECT_NE(why.find(c.why), std::string::npos) << why;
      continue;
    }
    // Several rows have no uninit_data extent, yet the region is still looked up and dereferenced:
    // a fitted layout must hold it even for a program without such data, placed where the data
    // would start.
    EXPECT_EQ(crun::region_of(*layout, "uninit_data")->low, c.uninit_low);
    EXPECT_EQ(layout->stack_top, c.stack_top);
    // Each section lies in its region of the layout fitted to it.
    std::map<std::string, crun::Extent> moved;
    for (const auto& [name, e] : c.extents) {
      const crun::Region* r = crun::region_of(*layout, name);
      // Only the size is carried over, and the section is set at its region's new start. The
      // 32,000-byte array measured at 0xA000 moves to 0x0800 and ends at 0x0800 + 0x7D00 = 0x8500.
      moved[name] = {r->low, r->low + (e.end - e.low)};
    }
    EXPECT_TRUE(crun::fits(*layout, moved));
  }
  // An extent's end is the first address after the section, so code that ends at 0x8000 exactly
  // fills the fixed program region and 0x8001 is one byte too many.
  EXPECT_TRUE(crun::fits(crun::default_layout(), {{"program", {0x0400, 0x8000}}}));
  EXPECT_FALSE(crun::fits(crun::default_layout(), {{"program", {0x0400, 0x8001}}}));
}

// Internal data: its two page-zero sections one after the other in page zero's room, from
// 0x02 (no object at the null pointer's address) to the pseudo-registers at 0xD4.
TEST(Layout, InternalDataInPageZero) {
  struct Case {
    const char* what;
    std::uint32_t init, uninit;  // the sections' sizes
    const char* why;             // empty: it fits
  };
  // The room holds 0xD4 - 0x02 = 210 bytes. The second row fills it exactly, 0x54 + 0x7E = 84 +
  // 126 = 210, and the last row adds one byte to reach the 211 in the reason.
  const Case cases[] = {
      {"both small", 0x30, 0x50, ""},
      {"the whole room", 0x54, 0x7E, ""},
      {"initialised data only", 0xD2, 0x00, ""},
      {"one byte too many", 0x55, 0x7E, "needs 211 bytes of page zero, its room 0x0002 to 0x00D3 holds 210"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The low addresses are only where the sections are taken to have been measured. With 0xD2
    // bytes of initialised data the extent runs from 0x80 to 0x152, past page zero, and still fits
    // once it is moved down to 0x02.
    const std::map<std::string, crun::Extent> extents = {{"program", {0x0400, 0x0500}},
                                                         {"internal_init_data", {0x0080, 0x0080 + c.init}},
                                                         {"internal_uninit_data", {0x0002, 0x0002 + c.uninit}}};
    std::string why;
    const std::optional<crun::Layout> layout = crun::fitted_layout(extents, false, why);
    ASSERT_EQ(layout.has_value(), *c.why == '\0') << why;
    if (!layout) {
      EXPECT_NE(why.find(c.why), std::string::npos) << why;
      continue;
    }
    const crun::Region* init = crun::region_of(*layout, "internal_init_data");
    const crun::Region* uninit = crun::region_of(*layout, "internal_uninit_data");
    EXPECT_EQ(uninit->low, 0x02u);
    EXPECT_EQ(uninit->end - uninit->low, c.uninit);
    // The uninitialised section comes first and the initialised one starts where it ends, with no
    // gap. When the first is empty its region has low and end both at 0x02, so the second starts
    // at 0x02.
    EXPECT_EQ(init->low, uninit->end);
    EXPECT_EQ(init->end - init->low, c.init);
    EXPECT_LE(init->end, 0xD4u);
  }
  // The fixed layout; the cells lie above the room.
  EXPECT_TRUE(crun::fits(crun::default_layout(), {{"internal_uninit_data", {0x02, 0x80}}, {"internal_init_data", {0x80, 0xD4}}}));
  // Each of these two breaks one bound of the room: the first starts below 0x02, the second ends
  // one byte past 0xD4.
  EXPECT_FALSE(crun::fits(crun::default_layout(), {{"internal_uninit_data", {0x00, 0x80}}}));
  EXPECT_FALSE(crun::fits(crun::default_layout(), {{"internal_init_data", {0x80, 0xD5}}}));
  for (const crun::Cell& cell : crun::page_zero_cells) EXPECT_GE(cell.address, 0xD4u) << cell.name;
}

// The program's own page-zero sections (joined into one) follow the internal data in page
// zero's room; together they must fit it, and the reason names what does not.
TEST(Layout, PageZeroSectionsShareTheRoomWithInternalData) {
  struct Case {
    const char* what;
    std::uint32_t uninit, init, own;  // the sections' sizes
    const char* why;                  // empty: it fits
  };
  // The order in the room is uninitialised, initialised, then the program's own. In the second row
  // they start at 0x02, 0x12 and 0x1A, and the last ends at 0x3A. The third row is full at 80 + 80
  // + 50 = 210 bytes; 0x33 in place of 0x32 makes 211.
  const Case cases[] = {
      {"own sections alone", 0x00, 0x00, 0x20, ""},
      {"after both internal sections", 0x10, 0x08, 0x20, ""},
      {"the whole room", 0x50, 0x50, 0x32, ""},
      {"one byte too many with internal data", 0x50, 0x50, 0x33,
       "the internal data and the program's page-zero sections need 211 bytes of page zero, its room 0x0002 to "
       "0x00D3 holds 210"},
      {"own sections alone too large", 0x00, 0x00, 0xD3,
       "the program's page-zero sections need 211 bytes of page zero, its room 0x0002 to 0x00D3 holds 210"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::map<std::string, crun::Extent> extents = {{"program", {0x0400, 0x0500}},
                                                   {"crun_user_page0", {0x0002, 0x0002 + c.own}}};
    // A size of zero leaves the section out of the map instead of adding an empty extent. The
    // reason's wording depends on this: the row with only the program's own sections must not
    // mention internal data.
    if (c.uninit != 0) extents["internal_uninit_data"] = {0x0002, 0x0002 + c.uninit};
    if (c.init != 0) extents["internal_init_data"] = {0x0080, 0x0080 + c.init};
    crun::Layout layout = crun::default_layout();
    std::string why;
    // pack_page_zero changes the layout it is given, so each row starts from a fresh default
    // layout. It returns whether the sections fit, and the next check also requires the reason to
    // stay empty on success.
    ASSERT_EQ(crun::pack_page_zero(layout, extents, why), *c.why == '\0') << why;
    EXPECT_EQ(why, c.why);
    if (*c.why != '\0') continue;
    const crun::Region* own = crun::region_of(layout, "crun_user_page0");
    EXPECT_EQ(own->low, 0x02u + c.uninit + c.init);
    EXPECT_EQ(own->end - own->low, c.own);
    // This holds for the first row too, where no initialised section was passed: its region must
    // still be moved to 0x02.
    EXPECT_EQ(crun::region_of(layout, "internal_init_data")->low, 0x02u + c.uninit);
    // The other regions stay where the fixed layout has them.
    EXPECT_EQ(crun::region_of(layout, "program")->low, 0x0400u);
  }
}

// Compiles and runs one source text with default parser options. The instruction limit keeps a
// program that never ends from hanging the test. Tests that need an option such as -i must build
// their own Options.
crun::Result run_c(const std::string& source) {
  testkit::ScratchDir dir;
  dir.write("p.c", source);
  crun::Options options;
  options.max_instructions = 2'000'000;
  return crun::run_file((dir.path() / "p.c").string(), options);
}

TEST(Layout, LargeProgramsRunAndTooLargeOnesDoNotFit) {
  // 640 pairs of statements of some 60 bytes: about 40 KB of code.
  const std::string statements =
      "#define S1 x = x + 3; y = y ^ x;\n#define S2 S1 S1\n#define S4 S2 S2\n#define S8 S4 S4\n"
      "#define S16 S8 S8\n#define S32 S16 S16\n#define S64 S32 S32\n#define S128 S64 S64\n"
      "#define S256 S128 S128\n#define S512 S256 S256\n#define S1024 S512 S512\n";
  // The loop writes every thousandth element up to 31000 and the last byte is written apart, so
  // both the inside and the far end of the array are read back. A distinct return value tells
  // which check failed.
  const crun::Result big_array = run_c(
      "char a[32000];\nint main() { int i; for (i = 0; i < 32000; i = i + 1000) a[i] = 7;\n"
      "  a[31999] = 9; if (a[31000] != 7) return 1; if (a[31999] != 9) return 2; return 0; }\n");
  EXPECT_EQ(big_array.outcome, crun::Outcome::right) << crun::describe(big_array);
  // S512 S128 expands to 640 copies of S1, each adding 3 to an x that starts at zero, so x must
  // end at 640 * 3 = 1920. A skipped or damaged stretch of the code would change that sum.
  const crun::Result big_code = run_c(statements +
                                      "int x; int y;\nint main() { S512 S128 if (x != 1920) return 1; return 0; }\n");
  EXPECT_EQ(big_code.outcome, crun::Outcome::right) << crun::describe(big_code);
  // The arrays alone take 30000 + 30000 + 8000 = 68000 bytes, more than 64 KB, so no placing of
  // the sections can help.
  const crun::Result too_big = run_c("char a[30000]; char b[30000]; char c[8000] = {1};\nint main() { return c[0] - 1; }\n");
  EXPECT_EQ(too_big.outcome, crun::Outcome::did_not_assemble) << crun::describe(too_big);
  EXPECT_NE(crun::describe(too_big).find("does not fit"), std::string::npos) << crun::describe(too_big);
}

// A program with a page-zero section runs with its objects in page zero's room, apart from the
// internal data under -i; one whose page-zero objects outgrow the room does not fit.
TEST(Layout, PageZeroSectionsOfAProgramRun) {
  const std::string section = ".sname user_section_5 zp,PAGE0\n";
  // The upper bound is 0xD2 because zt[2] is a two-byte int: its second byte then lies at 0xD3,
  // the last of the room. The second check looks for objects laid over each other, and the sum 1 +
  // 5 + 2 + 7 = 15 shows that no write changed another object.
  const std::string program = section +
      "user_5 char z; user_5 int zt[3];\nchar c; int n = 7;\n"
      "int main() {\n  z = 1; zt[2] = 5; c = 2;\n"
      "  if ((unsigned)&z < 2 || (unsigned)&zt[2] > 0xD2) return 1;\n"
      "  if ((unsigned)&z == (unsigned)&c || (unsigned)&zt[0] == (unsigned)&n) return 2;\n"
      "  if (z + zt[2] + c + n != 15) return 3;\n  return 0;\n}\n";
  for (const std::vector<std::string>& options : {std::vector<std::string>{}, std::vector<std::string>{"-i"}}) {
    SCOPED_TRACE(options.empty() ? "default" : "-i");
    testkit::ScratchDir dir;
    dir.write("p.c", program);
    crun::Options o;
    o.parser_options = options;
    const crun::Result r = crun::run_file((dir.path() / "p.c").string(), o);
    EXPECT_EQ(r.outcome, crun::Outcome::right) << crun::describe(r);
  }
  // One byte more than the room's 210. Without -i there is no internal data, so the reason must
  // name only the program's own sections.
  const crun::Result alone = run_c(section + "user_5 char big[211];\nint main() { big[210] = 1; return 0; }\n");
  EXPECT_EQ(alone.outcome, crun::Outcome::did_not_assemble);
  EXPECT_EQ(alone.detail,
            "does not fit: the program's page-zero sections need 211 bytes of page zero, its room 0x0002 to 0x00D3 "
            "holds 210");
  testkit::ScratchDir dir;
  // Either array would fit the room alone; under -i they share it and need 200 + 20 = 220 bytes,
  // so the reason must name both kinds.
  dir.write("p.c", section + "user_5 char big[200];\nchar a[20];\nint main() { big[0] = 1; a[0] = 1; return 0; }\n");
  crun::Options o;
  o.parser_options = {"-i"};
  const crun::Result shared = crun::run_file((dir.path() / "p.c").string(), o);
  EXPECT_EQ(shared.outcome, crun::Outcome::did_not_assemble);
  EXPECT_EQ(shared.detail,
            "does not fit: the internal data and the program's page-zero sections need 220 bytes of page zero, its "
            "room 0x0002 to 0x00D3 holds 210");
}

// Code past 64 KB cannot be assembled even from the measuring layout's origin: the section is
// named with its room there, not with the assembler's messages.
TEST(Layout, CodePastTheAddressSpaceIsNamed) {
  const std::string statements =
      "#define S1 x = x + 3; y = y ^ x;\n#define S2 S1 S1\n#define S4 S2 S2\n#define S8 S4 S4\n"
      "#define S16 S8 S8\n#define S32 S16 S16\n#define S64 S32 S32\n#define S128 S64 S64\n"
      "#define S256 S128 S128\n#define S512 S256 S256\n#define S1024 S512 S512\n";
  // 1280 pairs of some 60 bytes come to about 76,800 bytes, above the 65280 (0xFF00) that the
  // region holds. The reason says "more than" and gives no exact size.
  const crun::Result r = run_c(statements + "int x; int y;\nint main() { S1024 S256 return 0; }\n");
  EXPECT_EQ(r.outcome, crun::Outcome::did_not_assemble);
  EXPECT_EQ(r.detail, "does not fit: program needs more than 65280 bytes, its region holds 65280");
}

TEST(Layout, TheOverflowingSectionFollowsTheSelectLines) {
  const std::string text =
      "program:\t.section\n"       // 1
      "data:\t.section\n"          // 2
      "\t\t.program\n"              // 3
      "\t\tnop\n"                   // 4
      "\t\t.data\n"                 // 5
      "\t\t.byte 1\n"               // 6
      "\t\t.ends\n"                 // 7
      "\t\tnop\n";                  // 8
  // Builds the two lines of a message: the first carries the source line number, the second the
  // error that the lookup depends on.
  const auto at = [](int line) {
    return "       ***** t.asm : Line " + std::to_string(line) + " *****\n       ***** # TOO LARGE *****\n";
  };
  EXPECT_EQ(crun::overflowing_section(at(4), text), "program");
  EXPECT_EQ(crun::overflowing_section(at(6), text), "data");
  EXPECT_EQ(crun::overflowing_section(at(8), text), "program");
  EXPECT_EQ(crun::overflowing_section("       ***** t.asm : Line 4 *****\n       ***** UNDEFINED SYMBOL *****\n", text), "");
}

}  // namespace
