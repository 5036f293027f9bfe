// Host services adapted to Linux.
#include "simulator/machine/host.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "simulator/machine/machine.h"
#include "simulator/machine/swap_file.h"

namespace vsim {

namespace {

// The only state a signal handler may touch; take_interrupt_signal hands it to the machine.
volatile std::sig_atomic_t interrupt_signal_seen = 0;

// Only stores a flag, because a handler can interrupt the program anywhere, even inside malloc;
// the machine's own state changes later, in take_interrupt_signal.
extern "C" void sig_flag(int) { interrupt_signal_seen = 1; }

// The result is a view into the caller's text, so it must not outlive it.
std::string_view up_to_newline(std::string_view name) {
  const std::size_t nl = name.find('\n');
  return nl == std::string_view::npos ? name : name.substr(0, nl);
}

// Starts at the highest byte so that the lowest ends up at the bottom: 34 12 (hex) with count 2
// gives 0x12, then 0x1234, whatever the host's byte order. A count above 8 would shift bytes out.
std::uint64_t little_endian(const std::uint8_t* bytes, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

}  // namespace

void op_sys_init(machine& m) {
  m.flags.msdos_flag = 0;
  m.flags.slash_char = '/';
  m.flags.can_pipe_port_files = 0;
  m.flags.line_25_displays = 1;
}

void op_sys_cleanup(machine& m) { close_swap_file(m.memory.swap); }

void init_mouse(machine&) {}

// Looks for a dot only after the last slash, so "dir.d/prog" with "out" becomes "dir.d/prog.out",
// while "prog.x" and even "prog." stay as they are.
std::string filename_adjust(std::string_view name, std::string_view ext) {
  std::string result(up_to_newline(name));
  const std::size_t slash = result.rfind('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  if (result.find('.', start) == std::string::npos) {
    result += '.';
    result += ext;
  }
  return result;
}

std::string file_ext(std::string_view name) { return filename_adjust(name, "out"); }

std::string disassembly_file_ext(std::string_view name) { return filename_adjust(name, "dis"); }

std::string strip_ext(std::string_view name) {
  std::string result(up_to_newline(name));
  // Whichever of dot and slash comes last decides: "a.b.c" becomes "a.b", but "dir.d/prog" ends
  // its search at the slash and keeps its directory's dot.
  const std::size_t stop = result.find_last_of("./");
  if (stop != std::string::npos && result[stop] == '.') result.erase(stop);
  return result;
}

int upper_case(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

char ascii_display(int c) { return (c >= 32 && c <= 126) ? static_cast<char>(c) : '.'; }

int get_file_timestamp(machine& m, const std::string& name) {
  struct stat st {};
  const int result = stat(name.c_str(), &st);
  // On failure the stored time stamp keeps its earlier value, and the caller sees stat's nonzero
  // result.
  if (result == 0) m.host.source_file_time_stamp = st.st_mtime;
  return result;
}

// The mode 0666, reduced by the umask, matters only when flags ask for the file to be created.
int obj_popen(const std::string& name, int flags) { return open(name.c_str(), flags | O_CLOEXEC, 0666); }

// Returns a descriptor the caller must close, or -1. An empty refused alongside -1 means that open
// itself failed; otherwise it names the kind of object turned down.
int open_regular_input(const std::string& name, std::string& refused) {
  refused.clear();
  // Without O_NONBLOCK, opening a FIFO that has no writer would hang here before its type could be
  // checked; O_NOCTTY keeps a terminal from becoming the controlling one.
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat st {};
  // Checks the open descriptor rather than the name, so the object tested is the one that will be
  // read.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    refused = S_ISDIR(st.st_mode) ? "a directory" : "not a regular file";
    close(fd);
    return -1;
  }
  const int flags = fcntl(fd, F_GETFL);
  // Nonblocking mode served only the open; callers get a descriptor with ordinary blocking reads.
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

int obj_bopen(const std::string& name) {
  std::string refused;
  return open_regular_input(name, refused);
}

int obj_open(const std::string& name) { return obj_bopen(name); }

std::FILE* ascii_ropen(const std::string& name) {
  const int fd = obj_bopen(name);
  if (fd < 0) return nullptr;
  std::FILE* file = fdopen(fd, "r");
  // A failed fdopen does not take over the descriptor, so it is closed here; after success, fclose
  // closes both.
  if (!file) close(fd);
  return file;
}

std::FILE* ascii_wopen(const std::string& name) { return std::fopen(name.c_str(), "w"); }
// Creates the file or empties an existing one, whereas rbuopen needs the file to exist and keeps
// its contents.
std::FILE* wbuopen(const std::string& name) { return std::fopen(name.c_str(), "wb+"); }
std::FILE* rbuopen(const std::string& name) { return std::fopen(name.c_str(), "rb+"); }
std::FILE* wbopen(const std::string& name) { return std::fopen(name.c_str(), "wb"); }
int del_file(const std::string& name) { return unlink(name.c_str()); }

void* mem_malloc(machine& m, std::size_t size) {
  // malloc(0) may return null, so one byte is requested instead and null always means failure. The
  // mem_error flag is set on failure but not cleared by a later success.
  void* block = std::malloc(size ? size : 1);
  if (!block) m.flags.mem_error = 1;
  return block;
}

void* mem_calloc(machine& m, std::size_t size) {
  void* block = std::calloc(size ? size : 1, 1);
  if (!block) m.flags.mem_error = 1;
  return block;
}

void mem_free(void* block) { std::free(block); }
void mem16_free(void* block) { std::free(block); }
void fillmem(void* buffer, std::size_t length, int value) { std::memset(buffer, value, length); }

// The bytes FF FF give "-1" when signed and "65535" otherwise.
std::string sprintf_16(const std::uint8_t* bytes, bool is_signed) {
  const auto raw = static_cast<std::uint16_t>(little_endian(bytes, 2));
  return is_signed ? std::to_string(static_cast<std::int16_t>(raw)) : std::to_string(raw);
}

std::string sprintf_32(const std::uint8_t* bytes, bool is_signed) {
  const auto raw = static_cast<std::uint32_t>(little_endian(bytes, 4));
  return is_signed ? std::to_string(static_cast<std::int32_t>(raw)) : std::to_string(raw);
}

std::string sprintf_float(const std::uint8_t* bytes, int precision) {
  const auto raw = static_cast<std::uint32_t>(little_endian(bytes, 4));
  float value;
  // Copies the bit pattern; a cast would convert the integer's value instead.
  std::memcpy(&value, &raw, sizeof value);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
  return buffer;
}

std::string sprintf_double(const std::uint8_t* bytes, int precision) {
  const std::uint64_t raw = little_endian(bytes, 8);
  double value;
  std::memcpy(&value, &raw, sizeof value);
  char buffer[400];
  // Text longer than the buffer is cut by snprintf, not written past its end.
  std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
  return buffer;
}

void sig_setup(machine& m) {
  struct sigaction action {};
  action.sa_handler = sig_flag;
  sigemptyset(&action.sa_mask);
  // SA_RESTART lets system calls such as read resume after the signal where they can, instead of
  // failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  interrupt_signal_seen = 0;
  m.flags.signal_flag = 0;
}

bool take_interrupt_signal(machine& m) {
  if (!interrupt_signal_seen) return false;
  // Cleared as it is taken, so several signals arriving between two calls count as one.
  interrupt_signal_seen = 0;
  m.flags.signal_flag = 1;
  m.sim_state.step_inhibit = 0;
  return true;
}

void check_for_signal(machine& m) {
  // A key source that never runs dry must not hang the run loop.
  constexpr int max_keys_per_poll = 4096;
  for (int i = 0; i < max_keys_per_poll; ++i) {
    const int key = m.hooks.poll_key(m);
    if (key == no_key) break;
    m.flags.signal_flag = (key == 27 || key == 3) ? 1 : 0;
  }
  // Comes after the keys because each key read rewrites signal_flag and would wipe out a signal
  // taken earlier.
  take_interrupt_signal(m);
}

bool keys_ended(machine& m) { return m.hooks.keys_ended && m.hooks.keys_ended(m); }

bool poll_user_break(machine& m) {
  check_for_signal(m);
  if (m.flags.signal_flag) {
    // Clearing the flag makes one request break one run; keys_ended is not consumed this way and
    // can answer true at every later poll.
    m.flags.signal_flag = 0;
    return true;
  }
  return keys_ended(m);
}

void host_sleep(machine& m, unsigned seconds) {
  if (m.hooks.headless || seconds == 0) return;
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
}

}  // namespace vsim
