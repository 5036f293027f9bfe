// Memory, register and listing commands: operands read, memory and registers changed, listings written.
#include "simulator/shell/memory_commands.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "pass_support/host.h"
#include "simulator/machine/access.h"
#include "simulator/machine/disassembler.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/host.h"
#include "simulator/machine/ports.h"
#include "simulator/shell/command_operands.h"
#include "simulator/shell/memory_spaces.h"
#include "simulator/shell/shell.h"
#include "simulator/shell/undo.h"
#include "simulator/shell/windows.h"

namespace vshell {

namespace {

constexpr int hex = stc_flags::hexadecimal;
constexpr int number_too_large = 102;
constexpr int illegal_register = 147;
constexpr int cannot_open_listing = 151;
constexpr int cannot_write_listing = 152;

// The spaces the store commands accept, 2 to 10 inclusive; MM and MF send the rest to
// no_such_space.
bool is_stored_space(int space) { return space >= 2 && space <= 10; }

// Restores memory_space when the command ends, however it ends.
class space_guard {
 public:
  // Must be constructed before the command changes memory_space, since the value saved here is the
  // one the destructor puts back on each return path.
  explicit space_guard(vsim::machine& m) : m_(m), saved_(m.flags.memory_space) {}
  ~space_guard() { m_.flags.memory_space = saved_; }
  space_guard(const space_guard&) = delete;
  space_guard& operator=(const space_guard&) = delete;

 private:
  vsim::machine& m_;
  std::int32_t saved_;
};

// Returns 1, the failure status of a command, so that callers can report and leave in one
// statement. fail and no_such_space follow the same pattern.
int address_too_large(shell& s, std::uint32_t address) {
  vsim::error332(s.m, address);
  return 1;
}

int fail(shell& s, int number) {
  vsim::error(s.m, number);
  return 1;
}

// A space the simulated machine does not have: nothing is stored, and the command fails.
int no_such_space(shell& s, const char* routine) {
  vsim::display_message(s.m, std::string("Need to modify function '") + routine + "'.\n");
  vsim::press_any_key_to_continue(s.m);
  vsim::remove_message(s.m);
  return 1;
}

std::string hex_text(std::uint32_t value) {
  // A 32-bit value takes at most 8 hex digits and the terminator, so 16 bytes are enough.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%x", static_cast<unsigned>(value));
  return buffer;
}

// The reason at the end of a file writer's message ("can't write NAME: No space left on device").
std::string failure_reason(const std::string& message) {
  // The last ": " is searched for, so one inside the file name does not cut the text early. A
  // message without one is returned whole.
  const std::size_t colon = message.rfind(": ");
  return colon == std::string::npos ? message : message.substr(colon + 2);
}

// A file name for the screen listing no other listing or user file can have.
std::string temporary_listing() {
  const char* dir = std::getenv("TEMP");
  if (dir == nullptr || *dir == '\0') dir = std::getenv("TMPDIR");
  if (dir == nullptr || *dir == '\0') dir = "/tmp";
  std::string path = std::string(dir) + "/tempdisXXXXXX";
  // mkstemp creates the file and writes the unique letters over the X's in place, which is why it
  // gets the string's own buffer. The descriptor is closed because the listing reopens the file by
  // name.
  const int fd = ::mkstemp(path.data());
  // An empty name means failure; display_disassembly tests for it before opening.
  if (fd < 0) return {};
  ::close(fd);
  return path;
}

}  // namespace

int command_file_modify_memory(shell& s) {
  space_guard guard(s.m);
  operand_reader in(s);
  std::uint32_t address = 0, value = 0;
  if (!in.number(hex, address)) return 1;
  if (vsim::check_address_size(s.m, address)) return address_too_large(s, address);
  if (!in.comma()) return error5003(s.m), 1;
  if (!in.number(hex, value)) return 1;
  if (value > 0xFF) return fail(s, number_too_large);
  const int space = in.fill_space();
  // Operand errors return before the commit, while a refused space returns after it. In both cases
  // nothing has been stored.
  in.commit();
  if (!is_stored_space(space)) return no_such_space(s, "command_file_modify_memory");
  // The space has to be selected before the store; the guard puts the old one back on return.
  s.m.flags.memory_space = space;
  vsim::st_byte(s.m, address, value);
  s.m.flags.update_hex_window = 1;
  return 0;
}

// All operands are read and committed before the ranges are checked, and every check comes before
// the first store, so a refused fill changes no memory.
int fill_memory(shell& s) {
  space_guard guard(s.m);
  operand_reader in(s);
  std::uint32_t start = 0, end = 0, value = 0;
  if (!in.number(hex, start)) return 1;
  if (!in.comma()) return error5003(s.m), 1;
  if (!in.number(hex, end)) return 1;
  if (!in.comma()) return error5003(s.m), 1;
  if (!in.number(hex, value)) return 1;
  const int space = in.fill_space();
  in.commit();
  if (!is_stored_space(space)) return no_such_space(s, "fill_memory");
  s.m.flags.memory_space = space;
  if (vsim::check_address_size(s.m, start)) return address_too_large(s, start);
  if (vsim::check_address_size(s.m, end)) return address_too_large(s, end);
  if (value > 0xFF) return fail(s, number_too_large);
  // The bounds may come in either order: "20, 10, ff" fills 10 to 20, both ends included.
  if (start > end) std::swap(start, end);
  // Requested before the loop so that an interrupted fill, which returns early, is redrawn too.
  s.m.flags.update_hex_window = 1;
  // The end test sits after the store instead of in the loop header, so equal bounds store one
  // byte and the counter is never stepped past end.
  for (std::uint32_t a = start;; ++a) {
    vsim::st_byte(s.m, a, value);
    // An interrupt stops the fill after the current byte. Bytes already stored stay, and the flag
    // is cleared so that it does not stop the next command as well.
    if (s.m.flags.signal_flag) {
      s.m.flags.signal_flag = 0;
      return 1;
    }
    if (a == end) break;
  }
  return 0;
}

int cf_modify_cpu_registers(shell& s) {
  operand_reader in(s);
  const std::string name = in.text();
  const int reg = vsim::reg_lookup(name);
  // The register name is checked before the comma and value are read, so a bad name is the error
  // reported even when the rest of the line is wrong too.
  if (reg < 0) {
    vsim::error(s.m, illegal_register, name);
    return 1;
  }
  std::uint32_t value = 0;
  if (!in.comma()) return error5003(s.m), 1;
  if (!in.number(hex, value)) return 1;
  in.commit();
  if (!vsim::st_regval(s.m, reg, value)) return 1;  // error 102 shown
  // Both requests are left for service_requests, which redraws the flags, registers and code field
  // from them.
  s.m.flags.update_flags = 1;
  s.m.flags.update_code = 1;
  return 0;
}

int modify_program_counter(shell& s) {
  operand_reader in(s);
  std::uint32_t address = 0;
  if (!in.number(hex, address)) return 1;
  in.commit();
  if (vsim::check_address_size(s.m, address)) return address_too_large(s, address);
  vsim::st_pc(s.m, address & 0xFFFF);
  s.m.flags.update_code = 1;
  return 0;
}

// Writes the listing to a file in both modes, then either names that file or reads it back into a
// window. Status is 0 on success and 1 on failure; dis_to_file is set only while the listing is
// made and is cleared on each way out after that.
int display_disassembly(shell& s) {
  vsim::machine& m = s.m;
  operand_reader in(s);
  std::uint32_t start = 0, end = 0;
  if (!in.number(hex, start)) return 1;
  if (vsim::check_address_size(m, start)) return address_too_large(s, start);
  if (!in.comma()) return error5003(m), 1;
  if (!in.number(hex, end)) return 1;
  if (vsim::check_address_size(m, end)) return address_too_large(s, end);
  if (!in.comma()) return error5003(m), 1;
  const std::string answer = in.text();
  const bool to_file = !answer.empty() && (answer[0] == 'Y' || answer[0] == 'y');
  std::string path;
  bool screen_form = true;
  if (to_file) {
    if (!in.comma()) return error5003(m), 1;
    // A form beginning with a capital S selects the screen layout and anything else the label
    // layout. The screen listing has no such operand and keeps the default.
    screen_form = in.text().starts_with("S");
    if (!in.comma()) return error5003(m), 1;
    path = in.word();
    if (path.empty()) return error5003(m), 1;
  } else {
    path = temporary_listing();
  }
  in.commit();

  // Both flags are set before the first call to disassem.
  m.flags.dis_to_file = to_file ? 1 : 0;
  m.flags.disassembly_type = screen_form ? 1 : 0;
  // The listing file is written beside its name and renamed over it when whole: a failed write
  // (a full disk) leaves no part of a listing and the old file as it was. The screen listing
  // goes through a temporary file of its own.
  pass_support::atomic_file_writer listing_file;
  std::FILE* f = nullptr;
  const bool opened = to_file ? listing_file.open(path) : !path.empty() && (f = std::fopen(path.c_str(), "w")) != nullptr;
  if (!opened) {
    m.flags.dis_to_file = 0;
    return fail(s, cannot_open_listing);
  }
  std::string reason;
  // Writes through whichever file is open and keeps only the first failure's reason, so a later
  // error cannot replace the cause.
  auto put = [&](const std::string& text) {
    if (to_file ? listing_file.write(text) : std::fputs(text.c_str(), f) >= 0) return true;
    if (reason.empty()) reason = to_file ? failure_reason(listing_file.error()) : std::strerror(errno);
    return false;
  };
  if (start > end) std::swap(start, end);
  vsim::display_message(m, "Disassembling " + hex_text(start) + " to " + hex_text(end));
  bool written = true;
  // The bound applies to where an instruction starts, so the last one may run past end: with start
  // 100 and end 101, if disassem returns 103 for the first line, the listing is that one line.
  for (std::uint32_t a = start; a <= end;) {
    const std::uint32_t next = vsim::disassem(m, a);
    std::string line = m.dis.lbuf;
    // Only the screen form gets a newline added here; the label form is written just as lbuf holds
    // it.
    if (screen_form) line += '\n';
    if (!put(line)) {
      written = false;
      break;
    }
    // An interrupt ends the listing but is no write failure: written stays true, and the lines
    // made so far are finished and kept.
    if (m.flags.signal_flag) {
      m.flags.signal_flag = 0;
      break;
    }
    // A next address that does not advance would keep the loop running for ever.
    if (next <= a) break;  // the end of the address space
    a = next;
  }
  if (written) written = put("\n");
  if (to_file) {
    // The commit puts the listing under its final name, so it is made only after each write has
    // succeeded.
    if (written && !listing_file.commit()) {
      written = false;
      reason = failure_reason(listing_file.error());
    }
  } else if (std::fclose(f) != 0 && written) {
    written = false;
    reason = std::strerror(errno);
  }
  if (!written) {
    listing_file.abandon();
    if (!to_file) std::remove(path.c_str());
    m.flags.dis_to_file = 0;
    vsim::remove_message(m);
    vsim::error(m, cannot_write_listing, " : " + reason);
    return 1;
  }
  m.flags.dis_to_file = 0;
  if (to_file) {
    vsim::display_message2(m, "Disassembly Filename : '" + path + "'", "");
    vsim::host_sleep(m, 4);
    vsim::remove_message2(m);
  } else {
    // The screen listing: its lines shown in the list window, and the file gone.
    s.listing.clear();
    std::ifstream listing(path);
    // getline drops the newlines. The extra one written after the last line shows up as an empty
    // entry at the end of the screen form.
    for (std::string line; std::getline(listing, line);) s.listing.push_back(line);
    std::remove(path.c_str());
    vsim::remove_message(m);
    show_text_window(s, "Disassembly", s.listing);
  }
  vsim::remove_message(m);
  return 0;
}

// Also called by asm_driver when key input ends. Ports, trace and undo file are closed before
// quit_flag is set, and the open command file is left to run_command_file_to_end, which closes it
// on seeing the flag. The 1 returned here marks no error.
int quit_cmd(shell& s) {
  vsim::close_ports(s.m, s.ports);
  if (s.m.trace.trace_fp) set_trace_off(s);
  close_undo_file(s);
  s.m.flags.quit_flag = 1;
  return 1;
}

}  // namespace vshell
