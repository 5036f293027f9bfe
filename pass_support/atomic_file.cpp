// Writing a file through a temporary beside it and renaming it over the target.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include "pass_support/host.h"
#include "pass_support/signal_cleanup.h"

namespace pass_support {

namespace {

mode_t new_file_permission(const std::string& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string errno_text() { return std::strerror(errno); }

bool is_directory(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The longest last component of a name in the directory of path (the host's limit, where the
// file system does not say).
std::size_t name_limit(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const long limit = ::pathconf(dir.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

// The name pattern of the temporary beside target: target + ".tmp-XXXXXX", its last component
// cut short where the whole would pass the name limit (the ending stays, so a left-over
// temporary still shows what it is).
std::string temporary_pattern(const std::string& target, std::size_t limit) {
  static constexpr std::string_view ending = ".tmp-XXXXXX";
  const std::size_t slash = target.rfind('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t component = target.size() - start;
  std::string pattern = target;
  if (component + ending.size() > limit) pattern.resize(start + (limit > ending.size() ? limit - ending.size() : 0));
  pattern += ending;
  return pattern;
}

// Appended bytes are written to the file in blocks of this size.
constexpr std::size_t write_block_size = 64 * 1024;

}  // namespace

atomic_file_writer::~atomic_file_writer() { abandon(); }

void atomic_file_writer::fail(const std::string& what, const std::string& reason) {
  if (!failed_) {
    error_ = reason.empty() ? what : what + ": " + reason;
    reason_ = reason;
  }
  failed_ = true;
}

bool atomic_file_writer::open(const std::string& target) {
  abandon();
  failed_ = false;
  error_.clear();
  reason_.clear();
  target_ = target;
  if (is_directory(target)) {
    fail("can't create " + target, std::strerror(EISDIR));
    return false;
  }
  const std::size_t limit = name_limit(target);
  const std::size_t slash = target.rfind('/');
  if (target.size() - (slash == std::string::npos ? 0 : slash + 1) > limit) {
    // The rename at the end could never make it.
    fail("can't create " + target, std::strerror(ENAMETOOLONG));
    return false;
  }
  const std::string pattern = temporary_pattern(target, limit);
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  {
    // No signal may come between the creation and the registration.
    const terminating_signals_held held;
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) {
      fail("can't create a temporary file for " + target, errno_text());
      return false;
    }
    temp_ = name.data();
    cleanup_slot_ = cleanup_register(temp_);
  }
  if (::fchmod(fd_, new_file_permission(target)) != 0) {
    fail("can't set the permission of " + temp_, errno_text());
  }
  return !failed_;
}

bool atomic_file_writer::write(std::string_view bytes) {
  if (fd_ < 0) {
    fail("write to a file that is not open");
    return false;
  }
  if (failed_) return false;
  if (pending_.empty() && bytes.size() >= write_block_size) {
    // A caller's own large block goes to the file as it is, without a copy.
    write_all(bytes);
    return !failed_;
  }
  pending_.append(bytes);
  if (pending_.size() >= write_block_size) write_pending();
  return !failed_;
}

bool atomic_file_writer::write_unbuffered(std::string_view bytes) {
  if (fd_ < 0) {
    fail("write to a file that is not open");
    return false;
  }
  if (failed_) return false;
  if (!pending_.empty()) write_pending();
  write_all(bytes);
  return !failed_;
}

void atomic_file_writer::write_all(std::string_view bytes) {
  while (!bytes.empty() && !failed_) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("can't write " + temp_, errno_text());
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void atomic_file_writer::write_pending() {
  write_all(pending_);
  pending_.clear();
}

int atomic_file_writer::fd() {
  if (fd_ >= 0 && !pending_.empty()) write_pending();
  return fd_;
}

bool atomic_file_writer::commit() {
  if (fd_ < 0) {
    fail("commit of a file that is not open");
    return false;
  }
  if (!pending_.empty()) write_pending();
  if (!failed_ && ::fsync(fd_) != 0) fail("can't flush " + temp_, errno_text());
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) fail("can't close " + temp_, errno_text());
  if (!failed_ && ::rename(temp_.c_str(), target_.c_str()) != 0) {
    fail("can't rename " + temp_ + " to " + target_, errno_text());
  }
  if (failed_) {
    ::unlink(temp_.c_str());
    forget_temp();
    return false;
  }
  forget_temp();
  return true;
}

void atomic_file_writer::abandon() {
  pending_.clear();
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    forget_temp();
  }
}

void atomic_file_writer::forget_temp() {
  // After the rename or the removal: a signal in between only removes a name already gone.
  cleanup_clear(cleanup_slot_);
  cleanup_slot_ = -1;
  temp_.clear();
}

bool write_file_atomic(const std::string& path, std::string_view bytes, std::string* error) {
  atomic_file_writer writer;
  const bool ok = writer.open(path) && writer.write(bytes) && writer.commit();
  if (!ok && error != nullptr) *error = writer.error();
  return ok;
}

}  // namespace pass_support
