// File helpers of the compiler passes: descriptor-level open/create/delete and the
// default-extension rule.
#include "pass_support/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "pass_support/compiler_state.h"

namespace pass_support {

namespace {

// Wraps POSIX open and unlink for the passes and applies the file name extension rules. The name
// functions work on text alone and touch no file. The word and note arguments are merely stored in
// the state record and do not affect how a file is opened.
constexpr mode_t k_read_write_permission = 0666;  // less the umask

int open_existing(const std::string& name, int flags) {
  // O_CLOEXEC keeps the descriptor from leaking into a program started by exec.
  return ::open(name.c_str(), flags | O_CLOEXEC);
}

int create(const std::string& name, unsigned word) {
  state().file_word = word;
  return ::open(name.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, k_read_write_permission);
}

}  // namespace

int file_open_read(const std::string& name, unsigned word) {
  state().file_word = word;
  return open_existing(name, O_RDONLY);
}

int file_open(const std::string& name, int mode) {
  switch (mode) {
    case 0: return open_existing(name, O_RDONLY);
    case 2: return open_existing(name, O_RDWR);
    default: return -1;
  }
}

int file_create_text(const std::string& name, unsigned word) { return create(name, word); }

int file_create(const std::string& name, unsigned word) { return create(name, word); }

int del_file(const std::string& name) { return ::unlink(name.c_str()); }

void file_note_io(unsigned first, unsigned count) {
  compiler_state& s = state();
  s.io_note_first = first;
  s.io_note_count = count;
}

bool has_extension(std::string_view name) {
  // Whichever of '.' and '/' comes last decides: "sub.dir/name" stops at the slash and has no
  // extension, "dir/.m" stops at the dot and has one.
  const std::size_t pos = name.find_last_of("./");
  return pos != std::string_view::npos && name[pos] == '.';
}

int filename_default_ext(char* buffer, std::size_t capacity, char c1, char c2, char c3) {
  if (buffer == nullptr) return -1;
  const void* lf_at = std::memchr(buffer, '\n', capacity);
  if (lf_at == nullptr) return -1;
  const std::size_t lf = static_cast<std::size_t>(static_cast<const char*>(lf_at) - buffer);
  if (has_extension(std::string_view(buffer, lf))) {
    buffer[lf] = '\0';
    return 0;
  }
  // Five bytes are needed from the LF on. With capacity 8, a LF at index 3 leaves exactly 5 and
  // fits; at index 4 the name is refused before the buffer changes.
  if (capacity - lf < 5) return -1;
  buffer[lf] = '.';
  buffer[lf + 1] = c1;
  buffer[lf + 2] = c2;
  buffer[lf + 3] = c3;
  buffer[lf + 4] = '\0';
  return 0;
}

std::string default_extension(std::string_view name, std::string_view ext) {
  std::string result(name);
  if (!has_extension(name)) {
    result += '.';
    result += ext;
  }
  return result;
}

bool is_intermediate_name(std::string_view name, std::string_view ext) {
  const std::size_t slash = name.rfind('/');
  const std::string_view component = slash == std::string_view::npos ? name : name.substr(slash + 1);
  // A name of the extension alone (".m") is no file of a source called something.
  if (component.size() < ext.size() + 2) return false;
  // The size test above keeps this subtraction from wrapping: "a.m" with "m" starts at 3 - 1 - 1 =
  // 1, giving ".m".
  const std::string_view tail = component.substr(component.size() - ext.size() - 1);
  return tail[0] == '.' && tail.substr(1) == ext;
}

}  // namespace pass_support
