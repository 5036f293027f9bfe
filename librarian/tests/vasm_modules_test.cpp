// Libraries built from the assembler's own objects and MODULE packs: every module reads back
// block by block, and one command line or one command per run give the same library.
#include <gtest/gtest.h>

#include "librarian/tests/vlib_fixtures.h"
#include "tools/objdump65/objdump.h"

namespace {

using namespace vlib_test;

// The five blocks of a module without their counts and positions, so a module in an object can be
// compared with the same one in a library, where it lies elsewhere.
struct blocks {
  std::string externals, sections, code, globals, debug;
  bool operator==(const blocks&) const = default;
};

// The blocks of the image at `start` of an object or packed file.
blocks object_blocks(const std::string& f, std::size_t start) {
  blocks b;
  const unsigned ext = get16(f, start + 384);
  b.externals = f.substr(start + 386, 63 * ext);
  // The pointers are positions in the file and not in the image, so start is not added to them,
  // unlike the externals, which follow the 384-byte header directly.
  const std::uint32_t sect = get32(f, start + 8), glob = get32(f, start + 4), dbg = get32(f, start + 12);
  const unsigned secs = get16(f, sect);
  b.sections = f.substr(sect + 2, 105 * secs);
  // An object stores no length for its code; it is what lies between the last section record and
  // the globals.
  b.code = f.substr(sect + 2 + 105 * secs, glob - (sect + 2 + 105 * secs));
  b.globals = f.substr(glob + 2, 63 * get16(f, glob));
  // A module without debug data is held in the library as a lone end byte, so that is what is
  // returned here. Otherwise the block runs to the first 0x7F, which must therefore not occur
  // inside it.
  b.debug = dbg == 0 ? std::string("\x7F") : f.substr(dbg, f.find('\x7F', dbg) - dbg + 1);
  return b;
}

// The blocks of module `name` of a library, found through its directory entry.
blocks library_blocks(const std::string& lib, const std::string& name) {
  const std::uint32_t dir = get32(lib, 89);
  for (unsigned i = 0; i < get16(lib, dir); ++i) {
    const std::size_t e = dir + 2 + 90 * i;
    // c_str() cuts the 32-byte field at its first NUL, so the padding does not take part in the
    // comparison.
    if (lib.substr(e, 32).c_str() != name) continue;
    blocks b;
    const std::uint32_t ext = get32(lib, e + 40), sec = get32(lib, e + 44), glb = get32(lib, e + 56);
    b.externals = lib.substr(ext + 2, 63 * get16(lib, ext));
    b.sections = lib.substr(sec + 2, 105 * get16(lib, sec));
    // Code and debug data have no count in front; their entry gives a size followed by a position,
    // at 48 and 52 for the code and at 60 and 64 for the debug block.
    b.code = lib.substr(get32(lib, e + 52), get32(lib, e + 48));
    b.globals = lib.substr(glb + 2, 63 * get16(lib, glb));
    b.debug = lib.substr(get32(lib, e + 64), get32(lib, e + 60));
    return b;
  }
  // An unknown name gives empty blocks. Their debug block lacks even the end byte, so they do not
  // equal those of a valid object.
  return {};
}

testkit::RunResult vasm(const testkit::ScratchDir& dir, const std::string& source) {
  testkit::RunOptions o;
  o.cwd = dir.path();
  o.unset_env = {"INCLUDE"};
  return testkit::run(testkit::program("vasm"), {"-q", source}, o);
}

TEST(VasmModules, ReadBackModuleByModuleAndTheSameLibraryEitherWay) {
  testkit::ScratchDir dir;
  dir.write("alpha.asm", "CODE    SECTION\n        XDEF alpha,alpha2\n        XREF beta\nalpha   JSR beta\nalpha2  LDA #1\n        RTS\n        END\n");
  dir.write("beta.asm", "CODE    SECTION\n        XDEF beta\nDATA    SECTION\ntable   DB 1,2,3\nCODE    SECTION\nbeta    LDX table\n        RTS\n        END\n");
  // Two MODULE blocks in one source make the assembler write a pack, pk.pak, whose images are
  // named first and second.
  dir.write("pk.asm",
            "        MODULE first\nCODE    SECTION\n        XDEF f1\nf1      RTS\n        ENDMOD\n"
            "        MODULE second\nCODE    SECTION\n        XDEF s1,s2\n        XREF f1\ns1      JSR f1\ns2      RTS\n        ENDMOD\n"
            "        END\n");
  for (const char* src : {"alpha.asm", "beta.asm", "pk.asm"}) ASSERT_EQ(vasm(dir, src).exit_code, 0) << src;
  ASSERT_TRUE(dir.exists("pk.pak"));
  // "beta" is given without an extension and is found as beta.obj.
  auto r = run_vlib(dir, {"one", "add alpha alpha.obj", "add beta beta", "add all pk.pak", "exit"});
  ASSERT_EQ(r.run.exit_code, 0) << r.log;
  // Each step is a run of its own that reads back what the last one saved, so reading and writing
  // must lose nothing for the bytes to agree.
  for (const char* step : {"add alpha alpha.obj", "add beta beta", "add all pk.pak"})
    ASSERT_EQ(run_vlib(dir, {"two", step, "exit"}).run.exit_code, 0) << step;
  const std::string one = dir.read("one.lib");
  EXPECT_TRUE(testkit::same_bytes(dir.read("two.lib"), one));
  std::string out, error;
  EXPECT_TRUE(objdump65::dump_library(std::vector<std::uint8_t>(one.begin(), one.end()), {}, &out, &error)) << error;

  EXPECT_EQ(library_blocks(one, "alpha"), object_blocks(dir.read("alpha.obj"), 0));
  EXPECT_EQ(library_blocks(one, "beta"), object_blocks(dir.read("beta.obj"), 0));
  const std::string pak = dir.read("pk.pak");
  // The link at byte 93 of the first image is the position of the second.
  const std::uint32_t second = get32(pak, 93);
  EXPECT_EQ(library_blocks(one, "first"), object_blocks(pak, 0));
  EXPECT_EQ(library_blocks(one, "second"), object_blocks(pak, second));
  // Shows that the blocks compared above hold real records and are not equal just because both are
  // empty.
  EXPECT_EQ(library_blocks(one, "second").globals.substr(0, 2), "s1");

  // Read back and saved again after a change, the remaining modules keep their blocks.
  ASSERT_EQ(run_vlib(dir, {"one", "del first", "exit"}).run.exit_code, 0);
  // Removing a module moves the others in the file, so their contents are compared and not their
  // positions.
  const std::string after = dir.read("one.lib");
  for (const char* name : {"alpha", "beta", "second"}) EXPECT_EQ(library_blocks(after, name), library_blocks(one, name)) << name;
}

}  // namespace
