// objdump65: dump an object module, a packed object file or a library.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/objdump65/objdump.h"

namespace {

// Offsets in a module are 32-bit: no object file is larger.
constexpr std::uint64_t max_object_size = 0xFFFFFFFFull;

// The whole file, which must be a regular file; false with the reason.
bool read_object(const char* name, std::vector<std::uint8_t>& bytes, std::string& why) {
  // O_NONBLOCK makes the open of a FIFO without a writer return at once instead of waiting, so the
  // type check below can refuse it. The check uses the open descriptor, so it concerns the same
  // file that is then read.
  const int fd = ::open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  struct stat st{};
  bool ok = ::fstat(fd, &st) == 0;
  if (!ok) {
    why = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    why = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file";
    ok = false;
  } else if (static_cast<std::uint64_t>(st.st_size) > max_object_size) {
    why = "too large for an object module";
    ok = false;
  }
  std::uint8_t chunk[65536];
  while (ok) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      ok = false;
    } else if (n == 0) {
      break;
    } else if (bytes.size() + static_cast<std::size_t>(n) > max_object_size) {
      why = "too large for an object module";
      ok = false;
    } else {
      bytes.insert(bytes.end(), chunk, chunk + n);
    }
  }
  ::close(fd);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  objdump65::DumpOptions options;
  const char* name = nullptr;
  for (int i = 1; i < argc; ++i) {
    // A second name or an unknown option clears `name`, which leads to the usage text and exit
    // code 2.
    if (std::strcmp(argv[i], "--code") == 0) {
      options.code_only = true;
    } else if (name == nullptr && argv[i][0] != '-') {
      name = argv[i];
    } else {
      name = nullptr;
      break;
    }
  }
  if (name == nullptr) {
    std::fputs("usage: objdump65 [--code] file.obj|file.pak|file.lib\n", stderr);
    return 2;
  }
  std::vector<std::uint8_t> bytes;
  std::string why;
  if (!read_object(name, bytes, why)) {
    std::fprintf(stderr, "objdump65: can't read %s: %s\n", name, why.c_str());
    return 1;
  }
  std::string out, error;
  // The first byte selects the walker. An empty file goes to dump_object, which reports a
  // truncated header.
  const bool library = !bytes.empty() && bytes[0] == 0x6B;
  const bool ok = library ? objdump65::dump_library(bytes, options, &out, &error)
                          : objdump65::dump_object(bytes, options, &out, &error);
  // The text gathered so far is printed even on failure, so the output shows how far the dump got
  // before the error.
  std::fwrite(out.data(), 1, out.size(), stdout);
  if (!ok) {
    std::fprintf(stderr, "objdump65: %s: %s\n", name, error.c_str());
    return 1;
  }
  return 0;
}
