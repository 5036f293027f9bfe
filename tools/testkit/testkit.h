// Test harness shared by every test suite: scratch directories, running a built
// program on fixture files, and byte-for-byte comparison with expected files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testkit {

namespace fs = std::filesystem;

// The value SOURCE_DATE_EPOCH gets in every program run by run(): 2024-01-02 03:04:05 UTC.
inline constexpr long long fixed_epoch = 1704164645;

// True where the code carries the address checks (CI's sanitizer tree): its programs run
// several times slower, so the longest sweeps there take a sample of their cases.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool sanitized_build = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool sanitized_build = true;
#else
inline constexpr bool sanitized_build = false;
#endif
#else
inline constexpr bool sanitized_build = false;
#endif

// Directory of the built programs (build/bin), of the source tree, and of ../shared.
fs::path bin_dir();
fs::path source_dir();
fs::path shared_dir();
// bin_dir() / name
fs::path program(const std::string& name);
// source_dir() / relative
fs::path source_path(const fs::path& relative);

// A fresh empty directory under the system temporary directory, removed on destruction
// (kept when the environment variable VT_KEEP_SCRATCH is set, for debugging).
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const fs::path& path() const { return path_; }
  fs::path operator/(const fs::path& rel) const { return path_ / rel; }

  // Write bytes to a file below the directory (parents are created).
  fs::path write(const fs::path& rel, const std::string& bytes) const;
  // Copy a file into the directory under the given name (default: its own name).
  fs::path copy_in(const fs::path& from, const fs::path& rel = {}) const;
  std::string read(const fs::path& rel) const;
  bool exists(const fs::path& rel) const;
  // Names of the regular files directly in the directory, sorted.
  std::vector<std::string> files() const;

 private:
  fs::path path_;
};

struct RunOptions {
  fs::path cwd;                                 // default: the current directory
  std::string stdin_text;                       // fed to standard input, then closed
  bool clear_env = false;                       // start from an empty environment
  std::map<std::string, std::string> set_env;   // variables set (after clear_env)
  std::vector<std::string> unset_env;           // variables removed
  int timeout_seconds = 60;                     // the child is killed after this long
  int kill_after_ms = 0;                        // SIGKILL the child after this many ms (0: never)
};

struct RunResult {
  int exit_code = -1;      // exit status, or -1 when killed by a signal
  int signal = 0;          // the signal that ended the child, or 0
  bool timed_out = false;  // killed by the timeout
  bool killed = false;     // killed by kill_after_ms
  std::string out;         // everything written on standard output
  std::string err;         // everything written on standard error
};

// The environment run() gives a child, as NAME=VALUE texts: the test's own (unless clear_env),
// SOURCE_DATE_EPOCH set to fixed_epoch, then set_env and unset_env applied.
std::vector<std::string> child_environment(const RunOptions& options);

// Run program with args (argv[0] is the program path unless argv0 is given) and wait for it.
// SOURCE_DATE_EPOCH is set to fixed_epoch unless options set or unset it.
RunResult run(const fs::path& program, const std::vector<std::string>& args,
              const RunOptions& options = {}, const std::optional<std::string>& argv0 = {});

// Run program as run() does under a file-size limit of `blocks` 512-byte blocks (the shell's
// `ulimit -f`), every signal at the action the test runs with (SIGXFSZ: its default, which ends
// a program that does not ignore it).
RunResult run_with_file_size_limit(const fs::path& program, const std::vector<std::string>& args, int blocks,
                                   const RunOptions& options = {});

std::string read_file(const fs::path& path);
void write_file(const fs::path& path, const std::string& bytes);
// Bytes given as hex text, blanks and newlines ignored: "00 51 0a 00" -> 4 bytes.
std::string hex_bytes(const std::string& hex);
// Bytes shown as hex pairs separated by blanks, for messages.
std::string to_hex(const std::string& bytes);

// A mask replaces every match of its pattern (ECMAScript regular expression syntax) in the
// actual output by a fixed text before comparison; the expected file holds that fixed text. Use it
// for what legitimately varies. The pattern is compiled where it is applied, which keeps the
// regular-expression library out of every test that includes this header.
struct Mask {
  std::string pattern;
  std::string replacement;
};
std::string apply_masks(std::string text, const std::vector<Mask>& masks);

// Exact comparison, reporting the first differing byte with the lines around it.
::testing::AssertionResult same_bytes(const std::string& actual, const std::string& expected,
                                      const std::vector<Mask>& masks = {});
// Compare a file the program wrote with an expected file (the golden file).
::testing::AssertionResult file_matches(const fs::path& actual, const fs::path& expected,
                                        const std::vector<Mask>& masks = {});

}  // namespace testkit
