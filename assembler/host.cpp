// Host services: console lines, the key poll and run-time selection, the date text, file
// deletion and the removal of this run's files when the process is interrupted.
#include "assembler/host.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "assembler/context.h"
#include "pass_support/host.h"

namespace vasm {

// Talks to the operator's console and opens, dates or deletes files for the run. Input has two
// readers sharing one queue: poll_keyboard looks for a key without waiting and puts each one that
// is not Esc into pushed_back, and read_console_line empties that queue before it reads standard
// input, so keys typed ahead are kept in order. Esc sets stop_request to 1, and runtime_selection
// clears it, asks for a letter and changes the listing settings or ends the run. Output goes
// through the buffer of stdout, so a prompt shows only after a flush.
void console_write(Assembler& /*a*/, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

void console_flush(Assembler& a) {
  // Output to a file or pipe stays buffered here, which spares a system call for each flush.
  if (a.console.stdout_is_terminal) std::fflush(stdout);
}

bool read_console_line(Assembler& a, std::string& line) {
  // A prompt ends without a newline, so it must be pushed out before the read blocks.
  std::fflush(stdout);
  line.clear();
  bool got_any = false;
  for (;;) {
    char c;
    if (!a.console.pushed_back.empty()) {
      c = a.console.pushed_back.front();
      a.console.pushed_back.pop_front();
    } else {
      const ssize_t n = ::read(0, &c, 1);
      // A signal that interrupts the read is no end of input, so the read is tried again.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        a.console.input_ended = true;
        // A last line without LF still counts as a line; only an end with nothing read gives
        // false.
        return got_any;
      }
    }
    got_any = true;
    if (c == '\n') return true;
    if (c == ' ' || c == '\t' || c == '\r') continue;
    // Characters beyond the limit are still read up to the LF, so they do not turn up as the next
    // line.
    if (line.size() < console_line_size) line.push_back(c);
  }
}

// The foreground test matters because a background job that reads its terminal is stopped by the
// system.
bool keys_pollable() { return ::isatty(0) == 1 && ::tcgetpgrp(0) == ::getpgrp(); }

void poll_keyboard(Assembler& a) {
  // With mask 32 the keyboard is looked at while bit 5 of the count is clear: counts 0 to 31 poll,
  // 32 to 63 do not. Mask 0 polls on every call.
  if ((a.line.listing_line_count & a.console.poll_mask) != 0) return;
  if (!a.console.pollable) return;
  pollfd p{0, POLLIN, 0};
  if (::poll(&p, 1, 0) != 1 || !(p.revents & POLLIN)) {
    // A request of 1 lapses when a later poll finds no key; the -1 of operator_stop is left alone
    // here.
    if (a.pass.stop_request == 1) a.pass.stop_request = 0;
    return;
  }
  char c;
  if (::read(0, &c, 1) != 1) return;
  if (c == '\x1b') {
    a.pass.stop_request = 1;
  } else {
    a.console.pushed_back.push_back(c);
    a.pass.stop_request = 0;
  }
}

void show_key_list(Assembler& a) {
  if (a.sw.quiet_flag) return;
  console_write(a,
                "\n\n                         ***** Active Commands *****\n\n"
                "                           Ctrl S = Stop Output\n"
                "                           Ctrl Q = Start Output\n"
                "                           Esc  C = Stop Assembly\n"
                "                           Esc  T = Terminal Output\n"
                "                           Esc  D = Disk Output\n"
                "                           Esc  M = Multiple Output\n"
                "                           Esc  N = No Output\n\n");
}

void operator_stop(Assembler& a) {
  a.pass.stop_request = -1;
  a.pass.fatal = true;
  if (a.obj.file) a.obj.file->abandon();
  close_listing(a, false);
  a.sw.quiet_flag = true;
}

void runtime_selection(Assembler& a) {
  a.pass.stop_request = 0;
  console_write(a, "\n\nEnter Run Time Selection : ");
  std::string answer;
  read_console_line(a, answer);
  console_write(a, "\n");
  // An empty answer, also at end of input, becomes NUL and falls to the default case, which
  // changes no setting.
  const char c = answer.empty() ? '\0' : upcase_char(answer[0]);
  switch (c) {
    case 'C':
      operator_stop(a);
      a.sw.quiet_flag = false;
      console_write(a, "Assembly Terminated By Operator\n\n");
      a.sw.quiet_flag = true;
      break;
    case 'D':
    case 'M':
      // A disk listing that is already open is kept, so a second choice of D or M does not create
      // it again.
      if (!a.lst.disk_open && !create_disk_listing(a)) {
        console_write(a, "Can't Create Disk Listing File\n");
        a.pass.stop_request = -1;
        a.pass.fatal = true;
        break;
      }
      a.sw.list_dest = a.sw.saved_list_dest = (c == 'D') ? dest_disk : (dest_disk | dest_terminal);
      a.sw.list_mode = list_full;
      a.lst.runtime_listing = true;
      a.console.poll_mask = (c == 'D') ? 32 : 0;
      if (c == 'D') show_key_list(a);
      break;
    case 'N':
      a.sw.list_dest = a.sw.saved_list_dest = 0;
      a.sw.list_mode = list_none;
      a.lst.runtime_listing = false;
      a.console.poll_mask = 32;
      show_key_list(a);
      break;
    case 'P':
    case 'T':
      a.sw.list_dest = a.sw.saved_list_dest = (c == 'P') ? dest_printer : dest_terminal;
      a.sw.list_mode = list_full;
      a.console.poll_mask = 0;
      a.lst.runtime_listing = true;
      break;
    default:
      break;
  }
}

std::string make_date_text() {
  static constexpr const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::tm t = pass_support::host_now_tm();
  // Both numbers index the tables below, so a value outside them gives an empty text.
  if (t.tm_wday < 0 || t.tm_wday > 6 || t.tm_mon < 0 || t.tm_mon > 11) return {};
  char text[64];
  // "%2d" pads a one-digit day with a blank, which keeps the text at 24 characters for a
  // four-digit year.
  std::snprintf(text, sizeof text, "%s %s %2d %02d:%02d:%02d %d", days[t.tm_wday], months[t.tm_mon],
                t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_year + 1900);
  return text;
}

int delete_file(const std::string& name) { return ::unlink(name.c_str()); }

void install_signal_cleanup() {
  // Every terminating signal is caught, also one the caller ignores: the run's files go.
  pass_support::install_signal_cleanup({.end_with_status_1 = true, .keep_ignored = false});
  // The sources are mapped (source_text.h): one that another program cuts short during the run
  // ends it with this message instead of a crash.
  pass_support::install_bus_error_cleanup("\nCan't Read File : cut short while being assembled\n\n");
}

int open_regular_file(const std::string& name, std::size_t max_length, std::string* reason) {
  if (reason != nullptr) reason->clear();
  if (name.empty() || name.size() > max_length) return -1;
  // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below anyway.
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // A name that does not exist leaves the reason empty, so the caller can tell it from a file
    // that cannot be read.
    if (reason != nullptr && errno != ENOENT && errno != ENOTDIR) *reason = std::strerror(errno);
    return -1;
  }
  struct stat st{};
  // The test is made on the open descriptor, not on the name, so it applies to the very file that
  // will be read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (reason != nullptr) *reason = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file";
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // The caller owns the descriptor and must close it.
  return fd;
}

}  // namespace vasm
