// Tests of the bounded input-file reader: regular files whole, everything else refused at once.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "pass_support/input_file.h"
#include "tools/testkit/testkit.h"

namespace pass_support {
namespace {

// Checks that input is read whole into a caller's buffer only if it fits a byte bound, and what
// comes back otherwise. The result code separates success, too long, failed and cannot open, with
// a message beside it. By path, directories, devices and FIFOs are refused; by descriptor, a
// device is read and the bound stops an endless one. A refusal by path leaves the buffer empty
// even if it held something before.
TEST(ReadInputFile, ReadsRegularFilesUpToTheBound) {
  testkit::ScratchDir dir;
  const std::string path = dir.write("f.bin", std::string("ab\0cd", 5)).string();
  std::string bytes;
  std::string error;
  // The bound is inclusive: these 5 bytes pass with 5 and are too long with 4.
  ASSERT_EQ(read_input_file(path, 5, bytes, error), input_read::read) << error;
  EXPECT_EQ(bytes, std::string("ab\0cd", 5));
  std::vector<std::uint8_t> vec;
  ASSERT_EQ(read_input_file(path, 5, vec, error), input_read::read) << error;
  EXPECT_EQ(vec.size(), 5u);
  // The buffer that is not cleared before the read holds the file's bytes and nothing more.
  input_bytes raw(64, 0x5A);
  ASSERT_EQ(read_input_file(path, 5, raw, error), input_read::read) << error;
  // The buffer began with 64 filler bytes, so comparing its full range also shows it shrank to 5.
  EXPECT_EQ(std::string(raw.begin(), raw.end()), std::string("ab\0cd", 5));
  EXPECT_EQ(read_input_file(path, 4, raw, error), input_read::too_long);
  EXPECT_TRUE(raw.empty());
  EXPECT_EQ(read_input_file(path, 4, bytes, error), input_read::too_long);
  EXPECT_EQ(error, "'" + path + "' is longer than 4 bytes");
  EXPECT_TRUE(bytes.empty());
  const std::string empty = dir.write("empty", "").string();
  ASSERT_EQ(read_input_file(empty, 0, bytes, error), input_read::read) << error;
  EXPECT_TRUE(bytes.empty());
}

TEST(ReadInputFile, RefusesWhatIsNotARegularFileWithoutWaiting) {
  testkit::ScratchDir dir;
  const std::string fifo = (dir / "fifo").string();
  // Nothing holds the writing end, so a plain blocking open for reading would hang the test here.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    std::string error;
    std::string reason;  // the reason alone
    input_read result = input_read::failed;
  };
  const std::string missing = (dir / "missing").string();
  const std::string big = dir.write("big", "12345").string();
  // /proc/self/mem passes as a regular file and opens, so its row reaches the error of the read
  // itself: nothing is mapped at address 0.
  const Case cases[] = {
      {dir.path().string(), "'" + dir.path().string() + "' is a directory", "Is a directory"},
      {"/dev/zero", "'/dev/zero' is not a regular file", "not a regular file"},
      {fifo, "'" + fifo + "' is not a regular file", "not a regular file"},
      {missing, "cannot open '" + missing + "': No such file or directory", "", input_read::cannot_open},
      {"/proc/self/mem", "cannot read '/proc/self/mem': Input/output error", "Input/output error"},
      {big, "'" + big + "' is longer than 4 bytes", "longer than 4 bytes", input_read::too_long},
  };
  for (const Case& c : cases) {
    std::string bytes = "old";
    std::string error;
    std::string reason;
    // Only big gets a bound below its size, 4 against 5 bytes; the others get 1 MiB, so length
    // does not decide their result.
    EXPECT_EQ(read_input_file(c.path, c.path == big ? 4 : 1 << 20, bytes, error, &reason), c.result) << c.path;
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(reason, c.reason);
    EXPECT_TRUE(bytes.empty()) << c.path;
  }
}

TEST(ReadInputDescriptor, AnEndlessDeviceStopsAtTheBound) {
  const int fd = ::open("/dev/zero", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  std::string bytes;
  std::string error;
  EXPECT_EQ(read_input_descriptor(fd, "<stdin>", 100000, bytes, error), input_read::too_long);
  EXPECT_EQ(error, "'<stdin>' is longer than 100000 bytes");
  ::close(fd);
  // This device reports end of file at once, which counts as a successful read of nothing.
  const int null_fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(null_fd, 0);
  EXPECT_EQ(read_input_descriptor(null_fd, "<stdin>", 10, bytes, error), input_read::read) << error;
  EXPECT_TRUE(bytes.empty());
  ::close(null_fd);
  testkit::ScratchDir dir;
  const int dir_fd = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(dir_fd, 0);
  // The caller's open already succeeded, so the refusal is failed and not cannot_open; "<stdin>"
  // serves as the name in the message.
  EXPECT_EQ(read_input_descriptor(dir_fd, "<stdin>", 10, bytes, error), input_read::failed);
  EXPECT_EQ(error, "'<stdin>' is a directory");
  ::close(dir_fd);
}

}  // namespace
}  // namespace pass_support
