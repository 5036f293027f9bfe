// Host helpers every program uses: the time to print or store (SOURCE_DATE_EPOCH aware) and
// writing a file atomically (temporary file in the same directory, renamed over the target).
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace pass_support {

// The current time: the value of SOURCE_DATE_EPOCH when it is set to a valid integer
// (decimal digits only, fitting time_t), else the host clock.
std::time_t host_now();
// The value of SOURCE_DATE_EPOCH text when it is a valid integer, else nothing.
std::optional<std::time_t> parse_source_date_epoch(const char* text);
// host_now() broken down for printing: in UTC when it came from SOURCE_DATE_EPOCH (so the
// text does not depend on the time zone), else in local time.
std::tm host_now_tm();

// Writes a file so that the target is never seen half-written: the bytes go to a temporary
// file beside the target ("<target>.tmp-XXXXXX", the target's last component cut short where
// that name would pass the file system's name limit), and commit() renames it over the target.
// The new file gets the permission of the file it replaces, or 0666 less the umask.
// abandon(), a failed commit() and the destructor of an uncommitted writer remove the
// temporary file and leave the target as it was. While it exists the temporary file is
// registered with signal_cleanup.h, so a terminating signal removes it once the program has
// installed the handlers.
class atomic_file_writer {
 public:
  atomic_file_writer() = default;
  explicit atomic_file_writer(const std::string& target) { open(target); }
  ~atomic_file_writer();
  atomic_file_writer(const atomic_file_writer&) = delete;
  atomic_file_writer& operator=(const atomic_file_writer&) = delete;

  // Start writing; false (with error()) when the temporary file cannot be created, or when
  // the target is a directory or its name passes the name limit (the final rename could never
  // make it).
  bool open(const std::string& target);
  bool is_open() const { return fd_ >= 0; }
  // Append bytes; false after any write failure (the failure is kept until commit). The bytes
  // are gathered and written in large blocks; a block of that size or more that finds nothing
  // gathered is written at once.
  bool write(std::string_view bytes);
  // As write, for a caller that gathers large blocks in a buffer of its own: the bytes go to
  // the file at once (after anything gathered before), without a copy, whatever their size.
  bool write_unbuffered(std::string_view bytes);
  // The descriptor of the temporary file (for seeking back and patching), with every byte
  // appended so far written to it; -1 when closed.
  int fd();
  const std::string& temp_path() const { return temp_; }
  const std::string& target() const { return target_; }
  // Flush, close and rename over the target. False, with the temporary removed and the
  // target untouched, on any failure (including an earlier failed write).
  bool commit();
  // Close and remove the temporary file; the target is untouched.
  void abandon();
  // Text of the first failure.
  const std::string& error() const { return error_; }
  // Its reason alone, for a message of the form "NAME (reason)": the system's text ("No space
  // left on device", "File name too long"); empty for a caller's mistake.
  const std::string& reason() const { return reason_; }

 private:
  void fail(const std::string& what, const std::string& reason = {});
  void write_pending();
  void write_all(std::string_view bytes);
  void forget_temp();

  int fd_ = -1;
  int cleanup_slot_ = -1;  // the temporary's slot in the signal clean-up, or -1
  std::string pending_;    // appended, not yet written
  bool failed_ = false;
  std::string target_;
  std::string temp_;
  std::string error_;
  std::string reason_;
};

// Write the whole file atomically. False on failure, with a message in *error when given;
// the old file, if any, is then intact.
bool write_file_atomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);

}  // namespace pass_support
