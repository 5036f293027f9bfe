// A source file's bytes, taken at the file's first use and kept for every pass: a regular file's
// pages mapped for reading, any other file (or one the system will not map) read whole.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vasm {

class SourceText {
 public:
  SourceText() = default;
  ~SourceText();
  SourceText(const SourceText&) = delete;
  SourceText& operator=(const SourceText&) = delete;

  const char* chars() const { return chars_; }  // size bytes (no NUL after them)

  std::size_t size = 0;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool shared = false;  // a regular file, found again by its device and inode
  int read_errno = 0;   // a failed read ended the file early

 private:
  friend std::unique_ptr<SourceText> take_source_text(int fd, const struct stat* st);
  const char* chars_ = "";
  std::unique_ptr<char[]> bytes_;  // the text as read, when it is not mapped
  void* mapping_ = nullptr;
  std::size_t mapped_ = 0;
};

// The whole of an open file (st: its status, null when unknown). A regular file of at least one
// byte is mapped: its pages come straight from the system's file cache, none cleared or copied,
// which for a large source is much of the run's time. Any other file is read with as few reads
// as its size allows; a failed read keeps what came before it.
std::unique_ptr<SourceText> take_source_text(int fd, const struct stat* st);

}  // namespace vasm
