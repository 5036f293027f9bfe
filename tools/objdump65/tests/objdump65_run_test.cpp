// objdump65 on files that are no object module: each is refused with a message and status 1,
// at once.
#include <gtest/gtest.h>

#include <filesystem>

#include "tools/testkit/testkit.h"

namespace {

using testkit::ScratchDir;

// Runs objdump65 as a child process on one good module, on damaged variants of it and on paths
// that can't be read as files, and compares exit status and the whole of stderr with fixed texts.
// The helpers share one scratch directory: objdump() starts the tool in it, so the bare file names
// resolve there and appear unchanged in the messages. The good t.obj has to be assembled first,
// because module_with() derives its variants from it.
testkit::RunResult objdump(const ScratchDir& dir, const std::string& file) {
  testkit::RunOptions o;
  o.cwd = dir.path();
  o.timeout_seconds = 60;  // a guard against hangs, generous for loaded machines
  return testkit::run(testkit::program("objdump65"), {file}, o);
}

// A module as the assembler writes it, then changed at one offset.
std::string module_with(const ScratchDir& dir, std::size_t offset, const std::string& bytes) {
  std::string m = dir.read("t.obj");
  // Overwrites as many bytes as are given, so a patch inside the module leaves the length and all
  // later offsets alone.
  m.replace(offset, bytes.size(), bytes);
  return m;
}

TEST(Objdump65, RefusesWhatIsNoObjectModule) {
  ScratchDir dir;
  dir.write("t.asm", "        NOP\n");
  testkit::RunOptions o;
  o.cwd = dir.path();
  ASSERT_EQ(testkit::run(testkit::program("vasm"), {"-q", "-ns", "t.asm"}, o).exit_code, 0);
  // The unpatched module has to be accepted, or the refusals below would show nothing about the
  // patches.
  ASSERT_EQ(objdump(dir, "t.obj").exit_code, 0);
  std::filesystem::create_directory(dir.path() / "d.obj");
  std::filesystem::create_symlink("/dev/zero", dir.path() / "zero.obj");
  // The link opens the tool's own memory, where a read at address 0 fails: this reaches the read
  // error, not the file type check.
  std::filesystem::create_symlink("/proc/self/mem", dir.path() / "mem.obj");
  dir.write("short.obj", dir.read("t.obj").substr(0, 300));
  dir.write("id.obj", module_with(dir, 1, "\xEE"));
  // Built with a count, because a plain "\0" literal would convert to an empty string and patch
  // nothing.
  dir.write("recsize.obj", module_with(dir, 17, std::string(1, '\0')));
  dir.write("length.obj", module_with(dir, 97, "\xFF\xFF\xFF\xFF"));
  // Low byte first this is 0x7FFFFFFF, the 2147483647 in the expected message.
  dir.write("sections.obj", module_with(dir, 8, "\xFF\xFF\xFF\x7F"));
  struct Case {
    const char* file;
    const char* message;
  };
  const Case cases[] = {
      {"d.obj", "objdump65: can't read d.obj: Is a directory\n"},
      {"zero.obj", "objdump65: can't read zero.obj: not a regular file\n"},
      {"mem.obj", "objdump65: can't read mem.obj: Input/output error\n"},
      {"none.obj", "objdump65: can't read none.obj: No such file or directory\n"},
      {"short.obj", "objdump65: short.obj: truncated header at offset 0\n"},
      {"id.obj", "objdump65: id.obj: bad header field asm_id 238 at offset 0\n"},
      {"recsize.obj", "objdump65: recsize.obj: bad header field recsize 0 at offset 0\n"},
      {"length.obj", "objdump65: length.obj: bad header field mod_length 4294967295 at offset 0\n"},
      {"sections.obj", "objdump65: sections.obj: bad header field sect_ptr 2147483647 at offset 0\n"},
  };
  for (const Case& c : cases) {
    const auto r = objdump(dir, c.file);
    EXPECT_FALSE(r.timed_out) << c.file;  // an endless device is refused, never read
    EXPECT_EQ(r.exit_code, 1) << c.file;
    EXPECT_EQ(r.err, c.message) << c.file;
  }
}

}  // namespace
