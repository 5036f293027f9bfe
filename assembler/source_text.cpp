// A source file's text: mapped when it is a regular file, read whole otherwise.
#include "assembler/source_text.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vasm {

SourceText::~SourceText() {
  if (mapping_ != nullptr) ::munmap(mapping_, mapped_);
}

std::unique_ptr<SourceText> take_source_text(int fd, const struct stat* st) {
  auto t = std::make_unique<SourceText>();
  const bool regular = st != nullptr && S_ISREG(st->st_mode);
  if (regular && st->st_size > 0) {
    // Private and read-only: the text is never written. Should another program cut the file
    // short while it is assembled, the pages past the new end are gone; the bus error that
    // reading them raises ends the run with a message (see install_signal_cleanup).
    const auto length = static_cast<std::size_t>(st->st_size);
    void* m = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (m != MAP_FAILED) {
      t->mapping_ = m;
      t->mapped_ = length;
      t->chars_ = static_cast<const char*>(m);
      t->size = length;
      return t;
    }
  }
  std::size_t capacity = regular ? static_cast<std::size_t>(st->st_size) + 1 : 65536;
  t->bytes_ = std::make_unique_for_overwrite<char[]>(capacity);
  for (;;) {
    if (t->size == capacity) {
      // The file grew since its size was taken.
      auto more = std::make_unique_for_overwrite<char[]>(2 * capacity);
      std::memcpy(more.get(), t->bytes_.get(), t->size);
      t->bytes_ = std::move(more);
      capacity *= 2;
    }
    ssize_t n;
    do {
      n = ::read(fd, t->bytes_.get() + t->size, capacity - t->size);
    } while (n < 0 && errno == EINTR);
    if (n < 0) t->read_errno = errno;
    if (n <= 0) break;
    t->size += static_cast<std::size_t>(n);
  }
  t->chars_ = t->bytes_.get();
  return t;
}

}  // namespace vasm
