// Tests of the file helpers and the default-extension rule.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "pass_support/compiler_state.h"
#include "pass_support/files.h"
#include "tools/testkit/testkit.h"

namespace pass_support {
namespace {

// Exercises the descriptor-returning file calls and the in-place extension rule on real files in a
// scratch directory. Descriptors come back raw, so each test closes its own after use; the read
// helper starts at the current offset and stops at end of file or on a read error alike. Failure
// shows as -1. The extension tests work on a caller's char buffer where a line feed, not a NUL,
// ends the name.
std::string read_fd(int fd) {
  std::string out;
  char buf[256];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
  return out;
}

TEST(Files, CreateTruncatesAndOpensReadWrite) {
  testkit::ScratchDir dir;
  const std::string name = (dir / "x.par").string();
  dir.write("x.par", "old contents");
  // Both creators run on the same existing name, so each must empty it first: without truncation,
  // "ab" over "old contents" would read back as "abd contents".
  for (auto create : {&file_create, &file_create_text}) {
    int fd = create(name, 511);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::write(fd, "ab", 2), 2);
    // The write left the offset at 2; without going back to 0 the read would find nothing.
    ASSERT_EQ(::lseek(fd, 0, SEEK_SET), 0);
    EXPECT_EQ(read_fd(fd), "ab");  // created for reading and writing
    ::close(fd);
    EXPECT_EQ(dir.read("x.par"), "ab");
  }
  struct stat st {};
  ASSERT_EQ(::stat(name.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0600, 0600u);  // owner may read and write
}

TEST(Files, OpenModes) {
  testkit::ScratchDir dir;
  const std::string name = (dir / "in.p1").string();
  dir.write("in.p1", "0123");

  int fd = file_open(name, 0);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(read_fd(fd), "0123");
  EXPECT_EQ(::write(fd, "x", 1), -1);  // read only
  ::close(fd);

  fd = file_open(name, 2);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(::write(fd, "AB", 2), 2);  // patches in place, no truncation
  ::close(fd);
  EXPECT_EQ(dir.read("in.p1"), "AB23");

  // The 7 does not keep the file from opening for reading, whereas file_open refuses modes it does
  // not know.
  fd = file_open_read(name, 7);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(read_fd(fd), "AB23");
  ::close(fd);

  for (int mode : {1, 3, -1, 4}) EXPECT_EQ(file_open(name, mode), -1) << mode;
  EXPECT_EQ(dir.read("in.p1"), "AB23");
}

TEST(Files, MissingFilesGiveMinusOne) {
  testkit::ScratchDir dir;
  const std::string missing = (dir / "none").string();
  EXPECT_EQ(file_open(missing, 0), -1);
  EXPECT_EQ(file_open(missing, 2), -1);
  EXPECT_EQ(file_open_read(missing), -1);
  EXPECT_EQ(file_create((dir / "no/such/dir/x").string()), -1);
  EXPECT_EQ(del_file(missing), -1);
  EXPECT_FALSE(dir.exists("none"));  // mode 2 never creates
}

TEST(Files, DeleteRemovesTheFile) {
  testkit::ScratchDir dir;
  dir.write("gone.par", "x");
  EXPECT_EQ(del_file((dir / "gone.par").string()), 0);
  EXPECT_FALSE(dir.exists("gone.par"));
}

TEST(Files, NoteIoOnlyKeepsNumbers) {
  // The state outlives a test, so it is reset before and after to keep these numbers out of
  // others.
  reset_state();
  file_note_io(3, 9);
  EXPECT_EQ(state().io_note_first, 3u);
  EXPECT_EQ(state().io_note_count, 9u);
  reset_state();
}

TEST(FilenameDefaultExt, Table) {
  struct Case {
    const char* in;  // without its LF
    char c1, c2, c3;
    const char* out;
  };
  // Only a dot after the last '/' counts as an extension: "sub.dir/name" still gains ".c", while
  // ".hidden" and "name." stay as they are.
  const Case cases[] = {
      {"test", 'c', 0, 0, "test.c"},
      {"sub.dir/name", 'c', 0, 0, "sub.dir/name.c"},
      {"name.m", 'c', 0, 0, "name.m"},
      {"a/b.c/x.asm", 'c', 0, 0, "a/b.c/x.asm"},
      {"prog", 'o', 'b', 'j', "prog.obj"},
      {".hidden", 'c', 0, 0, ".hidden"},
      {"dir/", 'c', 0, 0, "dir/.c"},
      {"name.", 'c', 0, 0, "name."},
      {"back\\slash", 'c', 0, 0, "back\\slash.c"},  // '\' is an ordinary character here
      {"", 'c', 0, 0, ".c"},
  };
  for (const Case& c : cases) {
    char buffer[64];
    std::memset(buffer, 'Z', sizeof buffer);
    const std::size_t len = std::strlen(c.in);
    std::memcpy(buffer, c.in, len);
    buffer[len] = '\n';
    EXPECT_EQ(filename_default_ext(buffer, sizeof buffer, c.c1, c.c2, c.c3), 0) << c.in;
    EXPECT_STREQ(buffer, c.out) << c.in;
    // The longest addition is '.', three letters and a NUL, at len to len + 4, so len + 5 must
    // keep its fill.
    EXPECT_EQ(buffer[len + 5], 'Z') << "wrote past the added bytes for " << c.in;

    // A zero c2 ends the string early, so the same array serves as "c" or "obj".
    const char ext[] = {c.c1, c.c2, c.c3, 0};
    EXPECT_EQ(default_extension(c.in, ext), c.out) << c.in;
  }
}

TEST(FilenameDefaultExt, NeverWritesPastTheBuffer) {
  // Room for "test" LF and only three more bytes: refused, buffer unchanged.
  char buffer[9] = {'t', 'e', 's', 't', '\n', 'A', 'B', 'C', 'D'};
  char copy[9];
  std::memcpy(copy, buffer, sizeof buffer);
  // The room asked for is the name plus five bytes, whatever the extension's length: "test.c" with
  // its NUL needs 7, yet 8 is refused and 9 accepted.
  EXPECT_EQ(filename_default_ext(buffer, 8, 'c', 0, 0), -1);
  EXPECT_EQ(std::memcmp(buffer, copy, sizeof buffer), 0);
  // Exactly enough room.
  EXPECT_EQ(filename_default_ext(buffer, 9, 'c', 0, 0), 0);
  EXPECT_STREQ(buffer, "test.c");
  // No LF within the buffer: refused.
  char no_lf[4] = {'a', 'b', 'c', 'd'};
  EXPECT_EQ(filename_default_ext(no_lf, sizeof no_lf, 'c', 0, 0), -1);
  EXPECT_EQ(std::memcmp(no_lf, "abcd", 4), 0);
  // With an extension only the LF is touched, even in a full buffer.
  char full[4] = {'a', '.', 'm', '\n'};
  EXPECT_EQ(filename_default_ext(full, sizeof full, 'c', 0, 0), 0);
  EXPECT_STREQ(full, "a.m");
}

}  // namespace
}  // namespace pass_support
