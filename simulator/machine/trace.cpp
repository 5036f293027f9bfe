// The trace file: opening and closing it, instruction lines from the execution cycle, and the marker lines.
#include "simulator/machine/trace.h"

#include <array>
#include <cerrno>
#include <cstdio>

#include "simulator/machine/access.h"
#include "simulator/machine/disassembler.h"

namespace vsim {

namespace {

// Buffer of the trace file: a few hundred lines between writes.
constexpr std::size_t trace_buffer_size = 64 * 1024;

using trace_bytes = std::array<char, trace_line_size>;

// Blanking the whole line first pads short text. The copy stops after 38 characters, so byte 38
// stays blank even for cut text: 50 characters give 38, a blank and the newline.
void fill_trace_line(std::string_view text, trace_bytes& line) {
  line.fill(' ');
  text.copy(line.data(), trace_line_size - 2);
  line[trace_line_size - 1] = '\n';
}

// A failed write: the first one's reason is kept for the message.
void trace_write_failed(machine& m) {
  if (!m.trace.write_failed) m.trace.write_error = errno;
  m.trace.write_failed = true;
}

void write_trace_line(machine& m, std::string_view text) {
  std::FILE* file = m.trace.trace_fp.get();
  if (!file) return;
  trace_bytes line;
  fill_trace_line(text, line);
  if (std::fwrite(line.data(), 1, line.size(), file) != line.size()) trace_write_failed(m);
}

}  // namespace

std::string trace_line(std::string_view text) {
  trace_bytes line;
  fill_trace_line(text, line);
  return std::string(line.data(), line.size());
}

bool open_trace_file(machine& m, const std::string& path) {
  close_trace_file(m);
  std::FILE* file = std::fopen(path.c_str(), "w+");
  if (!file) return false;
  // The buffer has to be set before any other operation on the stream; with a null pointer the
  // library allocates it.
  std::setvbuf(file, nullptr, _IOFBF, trace_buffer_size);
  m.trace.trace_fp.reset(file);
  // Without this reset, the first instruction of the new file would be dropped if it stood at the
  // address traced last.
  m.trace.last_trace_addr = no_trace_address;
  m.trace.write_failed = false;
  m.trace.write_error = 0;
  return true;
}

bool flush_trace_file(machine& m) {
  std::FILE* file = m.trace.trace_fp.get();
  if (!file) return true;
  // fwrite may only fill the buffer, so a full disk can show up first here; ferror also catches an
  // earlier failure on the stream.
  if (std::fflush(file) != 0 || std::ferror(file)) trace_write_failed(m);
  return !m.trace.write_failed;
}

bool close_trace_file(machine& m) {
  // Ownership leaves the handle here, so the fclose below is the only one, and a second close
  // finds null and returns true.
  std::FILE* file = m.trace.trace_fp.release();
  if (!file) return true;
  if (std::fflush(file) != 0 || std::ferror(file)) trace_write_failed(m);
  if (std::fclose(file) != 0) trace_write_failed(m);
  // The result is taken before the flag is cleared; write_error stays for the caller's message
  // until the next open.
  const bool ok = !m.trace.write_failed;
  m.trace.write_failed = false;
  return ok;
}

void trace_instruction(machine& m) {
  if (!m.trace.trace_fp) return;
  const std::uint32_t address = gt_pc(m);
  // A jump to itself run three times gives one instruction line but three branch markers, since
  // the markers bypass this check.
  if (address == m.trace.last_trace_addr) return;
  disassemble(m, address, disassembly_form::trace);
  write_trace_line(m, m.dis.lbuf);
  m.trace.last_trace_addr = address;
}

void trace_branch(machine& m) { write_trace_line(m, trace_branch_text); }
void trace_undo_beg(machine& m) { write_trace_line(m, trace_undo_begin_text); }
void trace_undo_end(machine& m) { write_trace_line(m, trace_undo_end_text); }

}  // namespace vsim
