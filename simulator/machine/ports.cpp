// I/O ports: reading input files, the keyboard and random bytes; collecting and writing port output.
#include "simulator/machine/ports.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <new>

#include "simulator/machine/access.h"
#include "simulator/machine/code_file.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/host.h"

namespace vsim {

// Simulated port reads and writes are carried between the running program and host files, the
// keyboard or random bytes. Both directions look up a port_buffer by the port's offset from
// io_low, in pdata_in or pdata_out. Input flows from file to block to ring to program; output
// flows the other way, and the ring holds the newest bytes so that undo can take them back. The
// hooks installed here lead the rest of the machine to these functions, and the assign and
// redirect commands choose where a port's bytes come from or go. close_ports must run at the end,
// since it alone empties the rings into the output files.
port_table::~port_table() {
  // Every place that closes this stream earlier also sets the pointer to null, so it is not closed
  // twice.
  if (port_red_fp) std::fclose(port_red_fp);
}

namespace {

// Null covers both an index outside the table and a port inside it that has no buffer yet. An
// index of -1, used for "no port" and for addresses below io_low, therefore needs no separate test
// by the callers.
port_buffer* find_buffer(const std::vector<std::unique_ptr<port_buffer>>& table, std::int64_t index) {
  if (index < 0 || static_cast<std::uint64_t>(index) >= table.size()) return nullptr;
  return table[static_cast<std::size_t>(index)].get();
}

// The inverse of gt_port_index: with io_low at 0xFF00, index 16 gives 0xFF10.
std::uint32_t port_address(const machine& m, std::int64_t index) {
  return static_cast<std::uint32_t>(m.sim_state.io_low + static_cast<std::uint64_t>(index));
}

// Appends n bytes to a file, creating it when missing; errors 133 and 134.
int append_to_file(machine& m, const std::string& name, const std::uint8_t* data, std::size_t n) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) {
    error(m, 133);
    return 0;
  }
  std::size_t done = 0;
  // A write may take only part of the data, so the loop goes on from done. An interrupted call is
  // repeated; any other failure, or a write of nothing, ends the loop with done short of n and
  // leads to error 134.
  while (done < n) {
    const ssize_t put = ::write(fd, data + done, n - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    done += static_cast<std::size_t>(put);
  }
  ::close(fd);
  if (done != n) {
    error(m, 134);
    return 0;
  }
  return 1;
}

// The next byte of a buffered input file, refilling the block when it is used up.
bool next_block_byte(machine& m, port_buffer& b, std::uint8_t& byte) {
  // The refill runs only when the block is used up, and sets the position back to 0 when it
  // succeeds.
  if (b.port_block_pos >= b.port_block_count && !fill_port_buffer(m, b)) return false;
  byte = b.port_block[static_cast<std::size_t>(b.port_block_pos++)];
  return true;
}

// The next port byte of an input file. Text: blanks and line ends are skipped (a CR too, as
// text files from any host may end lines with CR LF); a backslash and two hexadecimal
// characters give the byte of that value; any other character is its own code.
bool next_file_byte(machine& m, port_buffer& b, std::uint8_t& byte) {
  if (b.port_binary) return next_block_byte(m, b, byte);
  for (;;) {
    std::uint8_t c = 0;
    if (!next_block_byte(m, b, c)) return false;
    if (c == '\\') {
      std::uint8_t hi = 0;
      std::uint8_t lo = 0;
      if (!next_block_byte(m, b, hi) || !next_block_byte(m, b, lo)) return false;
      // The characters "1B" after a backslash give 1 * 16 + 11 = 27. Both are taken as they come,
      // without skipping blanks, so this form is also how a text file supplies a blank, a line end
      // or a backslash as data.
      byte = static_cast<std::uint8_t>(static_cast<unsigned>(to_hex(hi) * 16 + to_hex(lo)) & 0xFF);
      return true;
    }
    if (c == ' ' || c == '\n' || c == '\r') continue;
    byte = c;
    return true;
  }
}

bool is_hex_key(int key) {
  return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'F') || (key >= 'a' && key <= 'f');
}

// The line keeps its newest port_keyboard_line_max characters; older ones are dropped from the
// front.
void append_typed(port_table& ports, std::string_view text) {
  ports.keyboard_line += text;
  if (ports.keyboard_line.size() > port_keyboard_line_max) {
    ports.keyboard_line.erase(0, ports.keyboard_line.size() - port_keyboard_line_max);
  }
}

// No byte could be had for port input (no key, or the input file failed): the run stops with
// the reading instruction not done, at its start, so that a later run reads again.
int no_port_byte(machine& m) {
  m.flags.cmd_state = 1;
  // Only an instruction in progress has a start to go back to; otherwise the program counter is
  // left alone. The constant 0 result lets callers return this call directly as their own failure.
  if (m.exec.executing) m.p_state.reg_pc = static_cast<std::uint16_t>(m.flags.begin_prog_counter);
  return 0;
}

// ESC typed for port input: the byte 27, kept in the line.
int get_escape(port_table& ports, std::uint8_t& byte) {
  byte = 27;
  append_typed(ports, "\x1b");
  return 1;
}

std::string shown_history(const port_table& ports) {
  const std::string& line = ports.keyboard_line;
  return line.size() > port_history_shown ? line.substr(line.size() - port_history_shown) : line;
}

}  // namespace

bool port_command_address(machine& m, std::uint32_t address) {
  if (address > 0xFFFF) {
    error332(m, address);
    return false;
  }
  return chk_io_addr2(m, address) != 0;
}

// The hooks hold a reference to ports, not a copy, so the table must outlive every call made
// through them. Both redirect indices start at -1, meaning that no port is redirected.
void install_port_hooks(machine& m, port_table& ports) {
  m.hooks.rdb_port = [&ports](machine& mm, std::uint32_t address) { return rdb_port(mm, ports, address); };
  m.hooks.stb_port = [&ports](machine& mm, std::uint32_t address, std::uint8_t value) {
    return stb_port(mm, ports, address, value);
  };
  m.hooks.port_unwrite = [&ports](machine& mm, std::uint32_t address) { port_unwrite(mm, ports, address); };
  m.hooks.port_unread = [&ports](machine& mm, std::uint32_t address) { port_unread(mm, ports, address); };
  m.hooks.port_undo_possible = [&ports](const machine& mm, std::uint32_t address, bool output) {
    return port_undo_possible(mm, ports, address, output);
  };
  m.flags.redirect_input_index = -1;
  m.flags.redirect_output_index = -1;
}

// Gives -1 for an address below the I/O area. There is no upper check here; port_allocate and
// find_buffer reject an index too large for them.
std::int64_t gt_port_index(const machine& m, std::uint32_t address) {
  if (address < m.sim_state.io_low) return -1;
  return static_cast<std::int64_t>(address - m.sim_state.io_low);
}

// Grows the table just far enough for the index, leaving null entries for the ports between. A
// buffer that already exists is returned with its contents, so a caller wanting a fresh one must
// call init_port_buffer. Growing moves only the owning pointers, so port_buffer pointers obtained
// earlier stay valid.
port_buffer* port_allocate(std::vector<std::unique_ptr<port_buffer>>& table, std::int64_t index) {
  if (index < 0 || index > 0xFFFF) return nullptr;
  const auto i = static_cast<std::size_t>(index);
  try {
    if (table.size() <= i) table.resize(i + 1);
    if (!table[i]) table[i] = std::make_unique<port_buffer>();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return table[i].get();
}

// The file name is kept, and the block and ring bytes are not cleared because the zeroed counts
// and positions already mark them as empty. It also clears port_binary, so the mode must be set
// after this call.
void init_port_buffer(port_buffer& buffer) {
  buffer.port_block_count = 0;
  buffer.port_block_pos = 0;
  buffer.port_ring_in = 0;
  buffer.port_ring_out = 0;
  buffer.port_console = 0;
  buffer.port_ring_undoable = 0;
  buffer.port_file_offset = 0;
  buffer.port_binary = 0;
}

std::string port_red_mssg(std::uint32_t address) {
  char text[64];
  // The width and precision of "%04.4lx": at least four digits, zero-padded.
  std::snprintf(text, sizeof text, "\nRedirected Output From Port %4.4lx\n\n", static_cast<unsigned long>(address));
  return text;
}

// A port never given a name gets one from its address: 0xFF10 makes "portff10", which is then
// passed through file_ext.
std::string port_output_name(const port_buffer& buffer, std::uint32_t address) {
  if (!buffer.port_file_name.empty()) return buffer.port_file_name;
  char text[32];
  std::snprintf(text, sizeof text, "port%lx", static_cast<unsigned long>(address));
  return file_ext(text);
}

// The file is opened anew by name for each block and closed again, so no descriptor is held
// between reads; port_file_offset carries the place to continue from. On failure the block's count
// and position are left as they were.
int fill_port_buffer(machine& m, port_buffer& buffer) {
  const int fd = ::open(buffer.port_file_name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error(m, 128, buffer.port_file_name);
    return 0;
  }
  auto fail = [&] {
    ::close(fd);
    error(m, 129);
    return 0;
  };
  if (::lseek(fd, static_cast<off_t>(buffer.port_file_offset), SEEK_SET) < 0) return fail();
  std::size_t got = 0;
  // Reads until the block is full or the file ends, since one read may return less than was asked
  // for.
  while (got < buffer.port_block.size()) {
    const ssize_t n = ::read(fd, buffer.port_block.data() + got, buffer.port_block.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail();
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got == 0) return fail();  // the end of a file longer than one block
  buffer.port_block_count = static_cast<std::int32_t>(got);
  buffer.port_block_pos = 0;
  // The position is absolute, so it falls below port_block_size only when the whole file is
  // shorter than a block. The short last block of a longer file does not restart it: the offset
  // stays at the end, and the next fill reads nothing and raises error 129.
  const off_t position = ::lseek(fd, 0, SEEK_CUR);
  if (position < 0) return fail();
  // A file shorter than one block is delivered again from its start.
  buffer.port_file_offset = position < port_block_size ? 0 : static_cast<std::int64_t>(position);
  ::close(fd);
  return 1;
}

// Gives 1 with the byte set, or 0 after no_port_byte has stopped the run. The typed line is passed
// to the console hook on each request so that it can be shown, and is cleared by Enter and by the
// break keys.
int get_input_port_console_char(machine& m, port_table& ports, std::uint32_t address, std::uint8_t& byte) {
  const int key = m.hooks.port_console(m, address, shown_history(ports));
  if (key == no_key) return no_port_byte(m);
  if (key == '\\') {
    // Two characters are asked for after the backslash: '4' then '1' gives (4 << 4) | 1 = 0x41. If
    // either is not hexadecimal, a message is shown and both are asked for again. Running out of
    // keys leaves the loop and stops the run.
    for (;;) {
      const int hi = m.hooks.port_console(m, address, shown_history(ports) + "\\");
      if (hi == no_key) break;
      // ESC leaves the two-digit entry and is the byte typed, as it is without the backslash.
      if (hi == port_key_esc) return get_escape(ports, byte);
      const int lo = m.hooks.port_console(m, address, shown_history(ports) + "\\" + static_cast<char>(hi));
      if (lo == no_key) break;
      if (lo == port_key_esc) return get_escape(ports, byte);
      if (is_hex_key(hi) && is_hex_key(lo)) {
        byte = static_cast<std::uint8_t>((to_hex(hi) << 4) | to_hex(lo));
        // The entry is kept as its three typed characters, not as the resulting byte, so the
        // history shows what was typed.
        append_typed(ports, std::string{'\\', static_cast<char>(hi), static_cast<char>(lo)});
        return 1;
      }
      display_message(m, "Illegal Input");
      press_any_key_to_continue(m);
      remove_message(m);
    }
    return no_port_byte(m);
  }
  switch (key) {
    case port_key_esc:
      get_escape(ports, byte);
      break;
    case 3:
    // Key code 27 is a different value from port_key_esc: it is delivered as byte 3, while
    // port_key_esc delivers byte 27.
    case 27:
      byte = 3;
      ports.keyboard_line.clear();
      break;
    case port_key_enter:
      byte = 13;
      ports.keyboard_line.clear();
      break;
    default:
      byte = static_cast<std::uint8_t>(key);
      append_typed(ports, std::string(1, static_cast<char>(byte)));
      break;
  }
  return 1;
}

// Sources are tried in order: a buffer set to the console, a buffer fed from a file, the
// redirected port without a buffer, then random bytes. Each failure returns before the undo marks
// and the memory byte are touched, so a read that is repeated later starts from an unchanged
// state.
int rdb_port(machine& m, port_table& ports, std::uint32_t address) {
  address &= m.target.address_mask;
  const std::int64_t index = gt_port_index(m, address);
  port_buffer* b = find_buffer(ports.pdata_in, index);
  std::uint8_t byte = 0;
  if (b && b->port_console) {
    if (!get_input_port_console_char(m, ports, address, byte)) return 0;
  } else if (b) {
    // Equal indices mean that no given-back byte is waiting, so one is fetched from the file.
    // After port_unread the indices differ, and the same bytes are delivered again from the ring
    // before the file is read further.
    if (b->port_ring_out == b->port_ring_in) {
      std::uint8_t next = 0;
      if (!next_file_byte(m, *b, next)) return no_port_byte(m);
      b->port_ring[static_cast<std::size_t>(b->port_ring_in)] = next;
      b->port_ring_in = (b->port_ring_in + 1) % port_ring_size;
    }
    byte = b->port_ring[static_cast<std::size_t>(b->port_ring_out)];
    b->port_ring_out = (b->port_ring_out + 1) % port_ring_size;
    // One slot stays free between the two indices, so 49 delivered bytes can be given back.
    if (b->port_ring_undoable < port_ring_size - 1) ++b->port_ring_undoable;
  } else if (index >= 0 && index == m.flags.redirect_input_index) {
    if (!get_input_port_console_char(m, ports, address, byte)) return 0;
  } else {
    // Only the last warned port is remembered, so repeated reads of one port warn once, while
    // reads that alternate between two unassigned ports warn each time.
    if (ports.last_warned_port != static_cast<std::int64_t>(address)) {
      char line[64];
      std::snprintf(line, sizeof line, "No input file assigned for Port %lxH", static_cast<unsigned long>(address));
      display_message2(m, line, "Getting random bytes");
      press_any_key_to_continue(m);
      remove_message2(m);
      ports.last_warned_port = address;
    }
    byte = static_cast<std::uint8_t>(ports.random_bytes() >> 8);
  }
  m.p_state.undo_src_kind = undo_port;
  m.p_state.undo_src_addr = static_cast<std::uint16_t>(address);
  m.exec.operand.byte = byte;
  st_byte(m, address, byte);
  return 1;
}

// A port written for the first time gets its buffer here, so output is collected even when no file
// was assigned. An address below io_low has no index and ends in error 130.
int stb_port(machine& m, port_table& ports, std::uint32_t address, std::uint8_t value) {
  address &= m.target.address_mask;
  const std::int64_t index = gt_port_index(m, address);
  port_buffer* b = port_allocate(ports.pdata_out, index);
  if (!b) {
    error(m, 130);
    return 0;
  }
  if (b->port_console) {
    if (ports.port_red_fp) {
      std::fputc(value, ports.port_red_fp);
      // Flushed after each byte, so the file shows the output while the program is still running.
      std::fflush(ports.port_red_fp);
    }
  } else {
    m.p_state.undo_dest_kind = undo_port;
    m.p_state.undo_dest_addr = static_cast<std::uint16_t>(address);
    b->port_ring[static_cast<std::size_t>(b->port_ring_in)] = value;
    b->port_ring_in = (b->port_ring_in + 1) % port_ring_size;
    // Equal indices after a store mean that the ring is full, not empty. With 50 slots, in at 49
    // and out at 0, the store moves in to 0; slot 0 then goes to the block and out becomes 1,
    // leaving 49 bytes. Moving one byte out at once keeps equality free to mean "empty" everywhere
    // else.
    if (b->port_ring_in == b->port_ring_out) {
      // The ring keeps the last 49 bytes for undo; the oldest moves on into the block.
      if (b->port_block_pos >= port_block_size) port_save(m, ports, index);
      b->port_block[static_cast<std::size_t>(b->port_block_pos++)] = b->port_ring[static_cast<std::size_t>(b->port_ring_out)];
      b->port_ring_out = (b->port_ring_out + 1) % port_ring_size;
    }
  }
  st_byte(m, address, value);
  m.flags.update_hex_window = 1;
  return 1;
}

// Appends the block to the port's file; a port without a buffer counts as success. The position
// returns to 0 even when the write failed, which guarantees stb_port and close_ports room for the
// byte they store next.
int port_save(machine& m, port_table& ports, std::int64_t index) {
  port_buffer* b = find_buffer(ports.pdata_out, index);
  if (!b) return 1;
  const int result = append_to_file(m, port_output_name(*b, port_address(m, index)), b->port_block.data(),
                                    static_cast<std::size_t>(b->port_block_pos));
  b->port_block_pos = 0;
  return result;
}

void port_unwrite(machine& m, port_table& ports, std::uint32_t address) {
  port_buffer* b = find_buffer(ports.pdata_out, gt_port_index(m, address & m.target.address_mask));
  if (!b || b->port_ring_in == b->port_ring_out) return;  // nothing left in the ring to take back
  // Adding the size less one steps back without a negative remainder: with 50 slots, 0 becomes 49.
  // Bytes already moved to the block are beyond reach.
  b->port_ring_in = (b->port_ring_in + port_ring_size - 1) % port_ring_size;
}

// Steps the read index back so that the next rdb_port delivers the same byte again.
// port_ring_undoable limits this to bytes really delivered and still in the ring; one step more
// than that limit could make the indices equal, which would read as empty.
void port_unread(machine& m, port_table& ports, std::uint32_t address) {
  port_buffer* b = find_buffer(ports.pdata_in, gt_port_index(m, address & m.target.address_mask));
  if (!b || b->port_console || b->port_ring_undoable == 0) return;
  --b->port_ring_undoable;
  b->port_ring_out = (b->port_ring_out + port_ring_size - 1) % port_ring_size;
}

// A port with no buffer or on the console has no ring bytes to take back, so it never stands in
// the way of an undo. Otherwise the answer matches the condition under which port_unwrite or
// port_unread would act.
bool port_undo_possible(const machine& m, const port_table& ports, std::uint32_t address, bool output) {
  const std::int64_t index = gt_port_index(m, address & m.target.address_mask);
  if (output) {
    const port_buffer* b = find_buffer(ports.pdata_out, index);
    return !b || b->port_console || b->port_ring_in != b->port_ring_out;
  }
  const port_buffer* b = find_buffer(ports.pdata_in, index);
  return !b || b->port_console || b->port_ring_undoable > 0;
}

// Returns 0 on success and 1 on failure, the reverse of the read and write functions. The first
// block is read at once, so a missing, unreadable or empty file is reported by the command and not
// by a later read.
int assign_port_input(machine& m, port_table& ports, std::uint32_t address, const std::string& name, bool binary) {
  if (!port_command_address(m, address)) return 1;
  const std::int64_t index = gt_port_index(m, address);
  port_buffer* b = port_allocate(ports.pdata_in, index);
  if (!b) {
    error(m, 130);
    return 1;
  }
  b->port_file_name = name;
  init_port_buffer(*b);
  b->port_binary = binary ? 1 : 0;
  if (!fill_port_buffer(m, *b)) {
    // The port is left without a buffer, so a failed assignment also ends any earlier one for this
    // port.
    ports.pdata_in[static_cast<std::size_t>(index)].reset();
    return 1;
  }
  return 0;
}

int assign_port_output(machine& m, port_table& ports, std::uint32_t address, const std::string& name) {
  if (!port_command_address(m, address)) return 1;
  // There is one redirect stream, so the previous redirection ends before the new one begins. It
  // stays ended even if the new file cannot be opened. The old port's buffer remains, and its
  // later output is collected through the ring again.
  if (m.flags.redirect_output_index >= 0 || ports.port_red_fp) {
    if (ports.port_red_fp) {
      std::fputc('\n', ports.port_red_fp);
      std::fclose(ports.port_red_fp);
      ports.port_red_fp = nullptr;
    }
    if (port_buffer* old = find_buffer(ports.pdata_out, m.flags.redirect_output_index)) old->port_console = 0;
    m.flags.redirect_output_index = -1;
  }
  const std::int64_t index = gt_port_index(m, address);
  port_buffer* b = port_allocate(ports.pdata_out, index);
  if (!b) {
    error(m, 130);
    return 1;
  }
  std::FILE* f = wbopen(name);
  if (!f) {
    error(m, 128, name);
    return 1;
  }
  b->port_file_name = name;
  b->port_console = 1;
  m.flags.redirect_output_index = static_cast<std::int32_t>(index);
  ports.port_red_fp = f;
  const std::string header = port_red_mssg(address);
  std::fwrite(header.data(), 1, header.size(), f);
  std::fflush(f);
  return 0;
}

// One port at a time takes the keyboard. The flag is cleared on the old port before it is set on
// the new one, so naming the same port again leaves it redirected. File name, block and ring are
// not reset.
int redirect_port_input(machine& m, port_table& ports, std::uint32_t address) {
  if (!port_command_address(m, address)) return 1;
  if (port_buffer* old = find_buffer(ports.pdata_in, m.flags.redirect_input_index)) old->port_console = 0;
  const std::int64_t index = gt_port_index(m, address);
  port_buffer* b = port_allocate(ports.pdata_in, index);
  if (!b) {
    error(m, 130);
    return 1;
  }
  b->port_console = 1;
  m.flags.redirect_input_index = static_cast<std::int32_t>(index);
  return 0;
}

// Writes only the bytes that have left the ring. Those still in the ring are held back because
// port_unwrite may yet remove them, and a byte appended to the file cannot be recalled.
void save_port_output(machine& m, port_table& ports) {
  for (std::size_t i = 0; i < ports.pdata_out.size(); ++i) {
    const port_buffer* b = ports.pdata_out[i].get();
    if (b && !b->port_console && b->port_block_pos > 0) port_save(m, ports, static_cast<std::int64_t>(i));
  }
}

void close_ports(machine& m, port_table& ports) {
  for (std::size_t i = 0; i < ports.pdata_out.size(); ++i) {
    port_buffer* b = ports.pdata_out[i].get();
    if (!b) continue;
    if (b->port_console) {
      if (ports.port_red_fp) {
        std::fputc('\n', ports.port_red_fp);
        std::fclose(ports.port_red_fp);
        ports.port_red_fp = nullptr;
      }
      continue;
    }
    // The saved bytes, then those still held in the ring, in the order they were written.
    while (b->port_ring_out != b->port_ring_in) {
      if (b->port_block_pos >= port_block_size) port_save(m, ports, static_cast<std::int64_t>(i));
      b->port_block[static_cast<std::size_t>(b->port_block_pos++)] = b->port_ring[static_cast<std::size_t>(b->port_ring_out)];
      b->port_ring_out = (b->port_ring_out + 1) % port_ring_size;
    }
    if (b->port_block_pos > 0) port_save(m, ports, static_cast<std::int64_t>(i));
  }
}

}  // namespace vsim
