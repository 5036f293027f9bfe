// Tests of the host helpers: the reproducible clock and the atomic file writer.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ctime>

#include "pass_support/pass_support.h"
#include "tools/testkit/testkit.h"

namespace pass_support {
namespace {

// Checks the clock that an environment variable can fix, and the writer that replaces its target
// only on commit. The clock tests change SOURCE_DATE_EPOCH for the whole process and put it back
// at their end. The writer tests open, write, then commit or abandon in a scratch directory, and
// compare the target's contents and the directory listing to show that no temporary stays behind.
// Failures come back as false, with the text kept in the writer or in the caller's error string.
TEST(HostNow, SourceDateEpochValues) {
  struct Case {
    const char* text;
    std::optional<std::time_t> value;
  };
  // Only a plain run of decimal digits gives a value, leading zeros included; a sign, space,
  // fraction or trailing letter gives none. The long run of nines does not fit 64 bits and is
  // refused rather than wrapped.
  const Case cases[] = {
      {"1704164645", 1704164645}, {"0", 0},          {"007", 7},
      {"", std::nullopt},         {"-5", std::nullopt}, {"12x", std::nullopt},
      {" 12", std::nullopt},      {"1.5", std::nullopt},
      {"99999999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_source_date_epoch(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(parse_source_date_epoch(nullptr), std::nullopt);
}

TEST(HostNow, FollowsSourceDateEpoch) {
  const char* old = std::getenv("SOURCE_DATE_EPOCH");
  // The value is copied because setenv may invalidate the pointer from getenv; afterwards old only
  // tells whether the variable was set.
  const std::string saved = old ? old : "";
  ::setenv("SOURCE_DATE_EPOCH", "1704164645", 1);
  EXPECT_EQ(host_now(), 1704164645);
  ::setenv("SOURCE_DATE_EPOCH", "garbage", 1);
  // An unusable value falls back to the real clock, whose exact second can't be predicted, so the
  // result is bracketed between two readings.
  std::time_t before = std::time(nullptr);
  std::time_t now = host_now();
  EXPECT_GE(now, before);
  EXPECT_LE(now, std::time(nullptr));
  ::unsetenv("SOURCE_DATE_EPOCH");
  before = std::time(nullptr);
  now = host_now();
  EXPECT_GE(now, before);
  EXPECT_LE(now, std::time(nullptr));
  // No else is needed: the variable is already unset at this point.
  if (old) ::setenv("SOURCE_DATE_EPOCH", saved.c_str(), 1);
}

TEST(HostNow, BrokenDownInUtcUnderSourceDateEpoch) {
  const char* old = std::getenv("SOURCE_DATE_EPOCH");
  const std::string saved = old ? old : "";
  ::setenv("SOURCE_DATE_EPOCH", "1704164645", 1);  // 2024-01-02 03:04:05 UTC
  const std::tm tm = host_now_tm();
  // tm_year counts from 1900 and tm_mon from 0, so January 2024 is 124 and 0.
  EXPECT_EQ(tm.tm_year, 124);
  EXPECT_EQ(tm.tm_mon, 0);
  EXPECT_EQ(tm.tm_mday, 2);
  EXPECT_EQ(tm.tm_hour, 3);
  EXPECT_EQ(tm.tm_min, 4);
  EXPECT_EQ(tm.tm_sec, 5);
  // The variable is still set here, so a run that began without it must unset it again.
  if (old) ::setenv("SOURCE_DATE_EPOCH", saved.c_str(), 1);
  else ::unsetenv("SOURCE_DATE_EPOCH");
}

TEST(AtomicWrite, ReplacesTargetAndLeavesNoTemporary) {
  testkit::ScratchDir dir;
  dir.write("out.obj", "old old old");
  std::string error;
  ASSERT_TRUE(write_file_atomic((dir / "out.obj").string(), "new", &error)) << error;
  EXPECT_EQ(dir.read("out.obj"), "new");
  EXPECT_EQ(dir.files(), std::vector<std::string>{"out.obj"});
  // A new file too.
  ASSERT_TRUE(write_file_atomic((dir / "fresh.lib").string(), std::string("\0\x01", 2), &error));
  // The explicit length keeps the leading NUL; built from a plain literal, the expected string
  // would be empty.
  EXPECT_EQ(dir.read("fresh.lib"), std::string("\0\x01", 2));
  EXPECT_EQ(dir.files(), (std::vector<std::string>{"fresh.lib", "out.obj"}));
}

TEST(AtomicWrite, KeepsThePermissionOfTheReplacedFile) {
  testkit::ScratchDir dir;
  const std::string path = (dir / "script").string();
  dir.write("script", "x");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(write_file_atomic(path, "y"));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // The mask takes in the set-id and sticky bits too, so none of them may appear on the new file.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(AtomicWrite, FailureLeavesTheOldFileIntact) {
  testkit::ScratchDir dir;
  dir.write("keep.asm", "precious");
  // The target is a directory's name: the rename fails.
  std::filesystem::create_directory(dir / "adir");
  dir.write("adir/inner", "i");
  std::string error;
  EXPECT_FALSE(write_file_atomic((dir / "adir").string(), "x", &error));
  EXPECT_FALSE(error.empty());
  // A directory that does not exist: the temporary cannot be made.
  error.clear();
  EXPECT_FALSE(write_file_atomic((dir / "missing/keep.asm").string(), "x", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(dir.read("keep.asm"), "precious");
  // The listing shows neither adir nor its inner file, so it covers only plain files at the top
  // level.
  EXPECT_EQ(dir.files(), std::vector<std::string>{"keep.asm"});
}

TEST(AtomicWriter, ATargetThatIsADirectoryIsRefusedWhenOpened) {
  testkit::ScratchDir dir;
  std::filesystem::create_directory(dir / "t.asm");
  // The relative link text is resolved from the link's own directory, so it points at t.asm beside
  // it.
  std::filesystem::create_directory_symlink("t.asm", dir / "link.asm");
  atomic_file_writer w;
  EXPECT_FALSE(w.open((dir / "t.asm").string()));
  EXPECT_EQ(w.error(), "can't create " + (dir / "t.asm").string() + ": Is a directory");
  EXPECT_FALSE(w.is_open());
  EXPECT_TRUE(std::filesystem::is_empty(dir / "t.asm"));
  // A link to a directory is replaced by the file, as a link to a file is.
  ASSERT_TRUE(w.open((dir / "link.asm").string())) << w.error();
  // The same writer is used again after its refused open, so a failed open must leave it ready for
  // another.
  ASSERT_TRUE(w.write("x") && w.commit()) << w.error();
  EXPECT_EQ(dir.read("link.asm"), "x");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "t.asm"));
}

// A target whose name leaves no room for the temporary's ending gets a temporary cut short to
// the name limit (its ending kept); a target past the limit is refused at once with the reason.
TEST(AtomicWriter, NamesAtTheNameLimit) {
  testkit::ScratchDir dir;
  const long limit = ::pathconf(dir.path().c_str(), _PC_NAME_MAX);
  // pathconf gives -1 when there is no limit or on error, which the lower bound catches; it also
  // keeps longest - 11 well above zero.
  if (limit <= 20 || limit > 4000) GTEST_SKIP() << "no usable name limit here";
  const auto longest = static_cast<std::size_t>(limit);
  // The temporary's ending takes 11 bytes. With a limit of 255, a name of 244 just fits with it,
  // 245 is the first to be cut, and 254 and 255 lose 10 and 11 of their own bytes.
  for (const std::size_t length : {longest - 11, longest - 10, longest - 1, longest}) {
    SCOPED_TRACE(length);
    const std::string name(length, 'n');
    atomic_file_writer w;
    ASSERT_TRUE(w.open((dir / name).string())) << w.error();
    const std::string temp = std::filesystem::path(w.temp_path()).filename().string();
    EXPECT_EQ(temp.size(), std::min(length + 11, longest));
    EXPECT_EQ(temp.substr(0, temp.size() - 11), name.substr(0, temp.size() - 11));
    EXPECT_EQ(temp.substr(temp.size() - 11, 5), ".tmp-");
    ASSERT_TRUE(w.write("x") && w.commit()) << w.error();
    EXPECT_EQ(dir.read(name), "x");
    EXPECT_EQ(dir.files(), std::vector<std::string>{name});
    // Removed so that the next length's listing again holds a single name.
    std::filesystem::remove(dir / name);
  }
  atomic_file_writer w;
  const std::string too_long = (dir / std::string(longest + 1, 't')).string();
  // A shortened temporary would fit, so the target's own length has to be checked here; otherwise
  // the failure would come only at commit, after all the writing.
  EXPECT_FALSE(w.open(too_long));
  EXPECT_EQ(w.reason(), "File name too long");
  EXPECT_EQ(w.error(), "can't create " + too_long + ": File name too long");
  EXPECT_TRUE(dir.files().empty());
}

TEST(AtomicWriter, StreamingCommitAbandonAndDestruction) {
  testkit::ScratchDir dir;
  dir.write("t.lst", "old");
  const std::string path = (dir / "t.lst").string();
  {
    atomic_file_writer w(path);
    ASSERT_TRUE(w.is_open()) << w.error();
    EXPECT_TRUE(w.write("part one, "));
    EXPECT_TRUE(w.write("part two"));
    EXPECT_EQ(dir.read("t.lst"), "old");  // not visible before commit
    // The target and the temporary, which lies in the same directory.
    EXPECT_EQ(dir.files().size(), 2u);
    EXPECT_TRUE(w.commit()) << w.error();
  }
  EXPECT_EQ(dir.read("t.lst"), "part one, part two");
  {
    atomic_file_writer w(path);
    EXPECT_TRUE(w.write("half"));
    w.abandon();
    EXPECT_FALSE(w.is_open());
  }
  EXPECT_EQ(dir.read("t.lst"), "part one, part two");
  {
    atomic_file_writer w(path);
    EXPECT_TRUE(w.write("dropped"));
  }  // destroyed without commit
  EXPECT_EQ(dir.read("t.lst"), "part one, part two");
  // Checked once for all three blocks: commit, abandon and destruction each leave only the target.
  EXPECT_EQ(dir.files(), std::vector<std::string>{"t.lst"});
}

TEST(AtomicWriter, SeekBackAndPatchThroughTheDescriptor) {
  testkit::ScratchDir dir;
  atomic_file_writer w((dir / "p.par").string());
  ASSERT_TRUE(w.write("AAAA----"));
  // The patch lasts only if the eight gathered bytes are in the file before pwrite runs; flushed
  // later, they would cover it. Offsets 1 and 2 turn "AAAA" into "ABBA".
  ASSERT_EQ(::pwrite(w.fd(), "BB", 2, 1), 2);
  ASSERT_TRUE(w.commit());
  EXPECT_EQ(dir.read("p.par"), "ABBA----");
}

// A caller's own buffer goes to the file at once, after what was gathered before it; later
// gathered bytes follow it.
TEST(AtomicWriter, UnbufferedWritesKeepTheirPlaceAmongGatheredOnes) {
  testkit::ScratchDir dir;
  atomic_file_writer w((dir / "u.p1").string());
  ASSERT_TRUE(w.write("gathered "));
  ASSERT_TRUE(w.write_unbuffered("direct "));
  struct stat st {};
  ASSERT_EQ(::stat(w.temp_path().c_str(), &st), 0);
  // "gathered " is 9 bytes and "direct " is 7.
  EXPECT_EQ(st.st_size, 16);  // both are in the temporary file already
  ASSERT_TRUE(w.write("tail"));
  // An empty unbuffered write succeeds and adds nothing, though "tail" is waiting before it.
  ASSERT_TRUE(w.write_unbuffered(""));
  ASSERT_TRUE(w.commit()) << w.error();
  EXPECT_EQ(dir.read("u.p1"), "gathered direct tail");
}

TEST(AtomicWriter, CommitWithoutOpenFails) {
  atomic_file_writer w;
  EXPECT_FALSE(w.write("x"));
  EXPECT_FALSE(w.write_unbuffered("x"));
  EXPECT_FALSE(w.commit());
  // No open was ever tried, so the text must come from the refused calls themselves.
  EXPECT_FALSE(w.error().empty());
}

}  // namespace
}  // namespace pass_support
