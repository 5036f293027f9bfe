// Reading an input file whole with a bound: regular files only, never more than the format can hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace pass_support {

// What a read came to: read whole, or not: cannot_open (no such file, no permission), failed
// (not a regular file, a read error) or too_long (the file holds more than the bound).
enum class input_read { read, cannot_open, failed, too_long };

// An allocator whose default construction leaves a byte unset, so that a buffer grown for a
// read is not cleared first only to be overwritten (the reader fills it at once, and the
// kernel, not a clearing loop, brings its pages in).
template <typename T>
struct uninitialised_allocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = uninitialised_allocator<U>;
  };
  uninitialised_allocator() = default;
  template <typename U>
  explicit uninitialised_allocator(const uninitialised_allocator<U>&) noexcept {}
  template <typename U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

// The bytes of an input file read whole.
using input_bytes = std::vector<std::uint8_t, uninitialised_allocator<std::uint8_t>>;

// Reads the file at path whole into bytes (replacing what was there). Not read, with a message
// that names the file and the reason in error (and bytes empty), when the file cannot be opened, is a directory, is not
// a regular file (a device such as /dev/zero, a FIFO, a socket), cannot be read, or holds more
// than max_bytes bytes. At most max_bytes + 1 bytes are read, so an endless file ends at once,
// and the open does not wait for a FIFO's writer. When reason is given it gets the reason
// alone, for messages of the form "NAME (reason)": the system's text ("Is a directory",
// "Permission denied"), "not a regular file" or "longer than N bytes"; it is empty for a
// file that does not exist (ENOENT, ENOTDIR), which callers report with their own message.
input_read read_input_file(const std::string& path, std::size_t max_bytes, std::string& bytes, std::string& error,
                           std::string* reason = nullptr);
input_read read_input_file(const std::string& path, std::size_t max_bytes, std::vector<std::uint8_t>& bytes,
                           std::string& error, std::string* reason = nullptr);
input_read read_input_file(const std::string& path, std::size_t max_bytes, input_bytes& bytes, std::string& error,
                           std::string* reason = nullptr);

// The reason for a message "NAME (reason)" about an input that read_input_file could not read:
// its own reason, or for a file that is not there (which it leaves empty) the system's
// ("No such file or directory", "Not a directory").
std::string input_failure_reason(const std::string& path, const std::string& reason);

// "NAME (reason)" for a message about a file, or the name alone when there is no reason.
std::string with_reason(const std::string& name, const std::string& reason);

// The same for a descriptor already open (standard input, which may be a pipe or a device):
// every kind of file but a directory is read, up to the same bound. name is used in messages.
input_read read_input_descriptor(int fd, const std::string& name, std::size_t max_bytes, std::string& bytes,
                                 std::string& error);

}  // namespace pass_support
