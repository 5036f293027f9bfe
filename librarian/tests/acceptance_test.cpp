// vlib run from its command line, headless: the libraries and listings it writes byte for
// byte, what it shows, and its exit status.
#include <gtest/gtest.h>

#include "librarian/tests/vlib_fixtures.h"

namespace {

using namespace vlib_test;

// Passed to errors_of with a run's log. These are fragments: the messages expected below also
// carry a module, symbol or file name.
const std::vector<std::string> error_texts = {
    "Multiple Defined Global Symbol", "Must Be A Packed Object File", "Not a Tarvo 5 Library",
    "Cannot Save Corrupt Library", "Read Error", "Cannot Open File", "Incompatible Object Module",
    "Illegal Command", "Input Line Too Long", "Undefined Module", "Module Not Found", "Cannot Find Module",
    "'List' Command", "No Library Currently Open", "Maximum Module Count", "Global Listing Filename"};

// The sizes here fix the offsets in A1, A2 and A5: one external, two sections, 5 code bytes, two
// globals and 23 debug bytes. The globals are deliberately out of alphabetical order, since A5
// checks that listing swaps them.
module_spec m1() {
  module_spec m;
  m.externals = {"ext1"};
  m.sections = {"CODE", "DATA"};
  m.code = testkit::hex_bytes("01 02 EA EA 7E");
  m.globals = {"beta", "alpha"};
  m.debug = debug_symbol("alpha") + "\x7F";
  return m;
}

// Shares no global with m1, so both fit in one library. It has no externals, which still costs a
// 2-byte zero count in the library.
module_spec m2() {
  module_spec m;
  m.sections = {"CODE"};
  m.code = testkit::hex_bytes("01 01 60 7E");
  m.globals = {"gamma"};
  return m;
}

// Varies only the globals, so a test can choose whether a module clashes with those already in the
// library.
module_spec with_globals(std::vector<std::string> globals) {
  module_spec m = m2();
  m.globals = std::move(globals);
  return m;
}

// Describes a module as the library should hold it. The expected file is then built from the specs
// by library_bytes and not taken from vlib's own output.
library_module in_library(const std::string& name, module_spec spec, const std::string& origin) {
  return {name, std::move(spec), fixed_date(), origin, 0, std::string(5, '\0')};
}

// Files of the directory other than the inputs: no temporary may be left behind.
std::vector<std::string> files_of(const testkit::ScratchDir& dir) { return dir.files(); }

testkit::fs::path fixture(const std::string& name) {
  return testkit::source_path("librarian/tests/fixtures/" + name);
}

class Acceptance : public ::testing::Test {
 protected:
  testkit::ScratchDir dir;
  void SetUp() override {
    dir.write("m1.obj", object_image(m1()));
    dir.write("m2.obj", object_image(m2()));
  }
  // t1.lib holding m1 (A1), then m1 and m2 (A2).
  void build_t1(bool with_m2) {
    // Each step is a separate run, so the second add works on a library read back from disk. A
    // failing ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(run_vlib(dir, {"t1", "add", "m1", "m1.obj", "exit"}).run.exit_code, 0);
    if (with_m2) {
      ASSERT_EQ(run_vlib(dir, {"t1", "add", "m2", "m2.obj", "exit"}).run.exit_code, 0);
    }
  }
};

TEST_F(Acceptance, A1_OneModuleLibraryHasTheDocumentedLayout) {
  ASSERT_EQ(dir.read("m1.obj").size(), 817u);
  const auto r = run_vlib(dir, {"t1", "add", "m1", "m1.obj", "exit"});
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out << r.run.err;
  EXPECT_EQ(files_of(dir), (std::vector<std::string>{"m1.obj", "m2.obj", "t1.lib"}));
  const std::string lib = dir.read("t1.lib");
  ASSERT_EQ(lib.size(), 915u);
  EXPECT_TRUE(testkit::same_bytes(lib, library_bytes({in_library("m1", m1(), "m1.obj")})));
  const std::string obj = dir.read("m1.obj");
  EXPECT_EQ(lib.substr(0, 4), testkit::hex_bytes("6B 16 00 04"));
  // The sections start with their 2-byte total at 451, the globals with theirs at 670, and the
  // debug bytes begin at 800. Offset 89 below holds 823, the end of those 23 bytes, where the
  // directory starts.
  EXPECT_EQ(get32(lib, 4), 670u);
  EXPECT_EQ(get32(lib, 8), 451u);
  EXPECT_EQ(get32(lib, 12), 800u);
  EXPECT_EQ(lib.substr(16, 3), testkit::hex_bytes("02 10 FF"));
  EXPECT_EQ(get32(lib, 89), 823u);
  // The blocks are copied unchanged but shift, because the library puts a 2-byte total before each
  // kind: externals move by 2, sections by 4, globals by 6.
  EXPECT_EQ(lib.substr(388, 63), obj.substr(386, 63));
  EXPECT_EQ(lib.substr(455, 210), obj.substr(451, 210));
  EXPECT_EQ(lib.substr(674, 126), obj.substr(668, 126));
  EXPECT_EQ(lib.substr(800, 23), obj.substr(794, 23));
  // The 2-byte module count at 823 puts the first directory entry at 825; its 90 bytes end at 915,
  // the file size.
  const std::size_t e = 825;
  EXPECT_EQ(lib.substr(e + 36, 4), testkit::hex_bytes("80 00 00 00"));
  // In order: the external count, the section count, the code length and position, the global
  // count, then the debug length and position. For example, the two section records take 455 to
  // 665, and 5 code bytes lead to the global total at 670.
  const std::uint32_t positions[] = {386, 453, 5, 665, 672, 23, 800};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(get32(lib, e + 40 + 4 * static_cast<std::size_t>(i)), positions[i]) << i;
  EXPECT_TRUE(testkit::same_bytes(transcript(r.log), testkit::read_file(fixture("a1.expected"))));
}

TEST_F(Acceptance, A2_AddingKeepsTheFirstModuleAndSortsTheDirectory) {
  build_t1(false);
  const std::string before = dir.read("t1.lib");
  const auto r = run_vlib(dir, {"t1", "add", "m2", "m2.obj", "exit"});
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out;
  const std::string lib = dir.read("t1.lib");
  ASSERT_EQ(lib.size(), 1184u);
  EXPECT_TRUE(testkit::same_bytes(lib, library_bytes({in_library("m1", m1(), "m1.obj"), in_library("m2", m2(), "m2.obj")})));
  // Library totals: m1's two sections and m2's one, then three globals at 783, then two modules at
  // 1002.
  EXPECT_EQ(get16(lib, 453), 3u);
  EXPECT_EQ(get16(lib, 783), 3u);
  EXPECT_EQ(get16(lib, 1002), 2u);
  // m2's blocks follow m1's within each kind. Its section count is at 457 + 210 = 667, its 4 code
  // bytes at 774 + 5 = 779, and its global count at 787 + 126 = 913.
  const std::uint32_t m2_positions[] = {451, 667, 4, 779, 913, 1, 1001};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(get32(lib, 1004 + 90 + 40 + 4 * static_cast<std::size_t>(i)), m2_positions[i]);
  // The directory moved from 825 to 1004, so the same 8 date bytes are compared at different
  // offsets.
  EXPECT_EQ(lib.substr(1004 + 32, 8), before.substr(825 + 32, 8)) << "m1's date is kept";
  EXPECT_EQ(static_cast<unsigned char>(lib[1001]), 0x7Fu);
  EXPECT_EQ(files_of(dir), (std::vector<std::string>{"m1.obj", "m2.obj", "t1.lib"}));
  EXPECT_TRUE(testkit::same_bytes(transcript(r.log), testkit::read_file(fixture("a2.expected"))));
}

TEST_F(Acceptance, A3_ARefusedModuleLeavesNoTrace) {
  build_t1(true);
  // delta comes before the clashing alpha, so it may already be entered when m3 is refused. m4
  // then defines delta too, and can enter only if the refusal withdrew it.
  dir.write("m3.obj", object_image(with_globals({"delta", "alpha"})));
  dir.write("m4.obj", object_image(with_globals({"delta"})));
  const auto r = run_vlib(dir, {"t1", "add", "m3", "m3.obj", "add", "m4", "m4.obj", "exit"});
  EXPECT_EQ(errors_of(r.log, error_texts),
            (std::vector<std::string>{"Multiple Defined Global Symbol alpha in file m3.obj"}));
  EXPECT_EQ(r.run.exit_code, 1) << "a command line that failed";
  EXPECT_TRUE(testkit::same_bytes(transcript(r.log), testkit::read_file(fixture("a3.expected"))));
  EXPECT_TRUE(testkit::same_bytes(dir.read("t1.lib"),
                                  library_bytes({in_library("m1", m1(), "m1.obj"), in_library("m2", m2(), "m2.obj"),
                                                 in_library("m4", with_globals({"delta"}), "m4.obj")})));
}

TEST_F(Acceptance, A4_EveryModuleOfAPackedFileButItsTail) {
  // The tail gets no pack name. Its distinctive global lets the test search the whole library for
  // any trace of it.
  module_spec zeta = m2(), eta = m2(), tail = m2();
  zeta.globals = {"zg"}, zeta.pack_name = "zeta";
  eta.globals = {"eg"}, eta.pack_name = "eta";
  tail.globals = {"tail"};
  dir.write("p.pak", packed_file({zeta, eta, tail}));
  const auto r = run_vlib(dir, {"t3", "add all", "p.pak", "exit"});
  EXPECT_EQ(r.run.exit_code, 0) << r.run.out;
  EXPECT_TRUE(testkit::same_bytes(transcript(r.log), testkit::read_file(fixture("a4.expected"))));
  const std::string lib = dir.read("t3.lib");
  // The header's offset 4 leads to the global total: zg and eg make 2, and the tail's global would
  // make it 3.
  EXPECT_EQ(get16(lib, get32(lib, 4)), 2u);
  EXPECT_EQ(lib.find("tail"), std::string::npos);
  // Changed only after p.pak is written, so it affects just the expected library. That library
  // lists eta before zeta, though the packed file holds them the other way round.
  zeta.magic = eta.magic = 0x6C;
  EXPECT_TRUE(testkit::same_bytes(lib, library_bytes({in_library("eta", eta, "p.pak"), in_library("zeta", zeta, "p.pak")})));

  const auto plain = run_vlib(dir, {"t4", "add all", "m1.obj", "exit"});
  EXPECT_EQ(errors_of(plain.log, error_texts), (std::vector<std::string>{"Must Be A Packed Object File : m1.obj"}));
  // With its only add refused, the run must not create an empty library.
  EXPECT_FALSE(dir.exists("t4.lib"));
  EXPECT_EQ(plain.run.exit_code, 1);
}

TEST_F(Acceptance, A5_ListingToDisk) {
  build_t1(true);
  const std::string before = dir.read("t1.lib");
  // Command and operands may come in one argument, as here, or in separate ones, as in the adds
  // above.
  const auto r = run_vlib(dir, {"t1", "list all disk", "exit"});
  EXPECT_EQ(r.run.exit_code, 0) << r.run.out;
  EXPECT_TRUE(testkit::same_bytes(dir.read("t1.LST"), testkit::read_file(fixture("a5.lst.expected"))));
  EXPECT_TRUE(testkit::same_bytes(transcript(r.log), testkit::read_file(fixture("a5.expected"))));
  const std::string lib = dir.read("t1.lib");
  ASSERT_EQ(lib.size(), before.size());
  // m1's first global record is at 783 + 2 + 2 = 787, behind the library's total and m1's own
  // count; the next is 63 bytes on. Listing therefore also rewrites the library, with these
  // records sorted.
  EXPECT_EQ(lib.substr(787, 5), "alpha");
  EXPECT_EQ(lib.substr(787 + 63, 4), "beta");
  // Only the two records changed places.
  std::string expected = before;
  // Both halves are taken from before, so the swap does not read bytes it has already overwritten.
  expected.replace(787, 126, before.substr(787 + 63, 63) + before.substr(787, 63));
  EXPECT_TRUE(testkit::same_bytes(lib, expected));
}

TEST_F(Acceptance, A6_AFileThatIsNotALibrary) {
  dir.write("bad.lib", dir.read("m1.obj"));
  auto r = run_vlib(dir, {"bad", "exit"});
  EXPECT_EQ(errors_of(r.log, error_texts), (std::vector<std::string>{"Not a Tarvo 5 Library : bad.lib"}));
  EXPECT_EQ(dir.read("bad.lib"), dir.read("m1.obj"));
  // The second run tries to change the library after the failed open; the file must still keep its
  // object image, byte for byte.
  r = run_vlib(dir, {"bad", "add", "m2", "m2.obj", "exit"});
  EXPECT_TRUE(testkit::same_bytes(transcript(r.log), testkit::read_file(fixture("a6.expected"))));
  EXPECT_EQ(dir.read("bad.lib"), dir.read("m1.obj"));
  EXPECT_EQ(files_of(dir), (std::vector<std::string>{"bad.lib", "m1.obj", "m2.obj"}));
  EXPECT_EQ(r.run.exit_code, 1);
}

}  // namespace
