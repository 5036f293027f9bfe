// I/O ports: per-port buffers and rings, input files and the keyboard, output files and the redirect file.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "simulator/machine/machine.h"

namespace vsim {

inline constexpr int port_ring_size = 50;
inline constexpr int port_block_size = 1024;
inline constexpr std::size_t port_keyboard_line_max = 259;
inline constexpr std::size_t port_history_shown = 42;

// Keys the port console hook can return besides characters.
inline constexpr int port_key_esc = 2;
inline constexpr int port_key_enter = 257;

struct port_buffer {
  std::int32_t port_block_count = 0;  // bytes in the block (input)
  std::int32_t port_block_pos = 0;    // next read position (input) or bytes collected (output)
  std::int32_t port_ring_in = 0;      // ring write index
  std::int32_t port_ring_out = 0;     // ring read index
  std::int32_t port_console = 0;      // input: read from the keyboard; output: goes to the redirect file
  std::int32_t port_ring_undoable = 0;  // input: bytes delivered from the ring that undo can give back
  std::int64_t port_file_offset = 0;  // where the next input block starts
  std::string port_file_name;
  std::array<std::uint8_t, port_ring_size> port_ring{};
  std::array<std::uint8_t, port_block_size> port_block{};
  std::uint8_t port_binary = 0;  // input file binary (1) or text (0)
  std::uint8_t port_pipe = 0;    // never set: this host does not read ports from pipes
};

// Every port's buffers, by port index (address minus io_low). The tables grow with the
// highest port given a buffer, so any I/O window size is safe.
struct port_table {
  port_table() = default;
  port_table(const port_table&) = delete;
  port_table& operator=(const port_table&) = delete;
  ~port_table();

  std::vector<std::unique_ptr<port_buffer>> pdata_in;
  std::vector<std::unique_ptr<port_buffer>> pdata_out;
  std::FILE* port_red_fp = nullptr;  // the redirect file shared by redirected output ports
  std::int64_t last_warned_port = -1;  // the unassigned port the random-bytes message was shown for
  std::string keyboard_line;           // typed for port input since the last Enter or break
  std::minstd_rand random_bytes;
};

// Routes the machine's port hooks (reads, writes and their undo) to these ports and sets both
// redirect indices to none. The table must outlive the machine's use of the hooks.
void install_port_hooks(machine& m, port_table& ports);

// Port index of an address, or -1 below the window.
std::int64_t gt_port_index(const machine& m, std::uint32_t address);
// The buffer of an index in a table, made (zero-filled) when missing; null when it cannot be had.
port_buffer* port_allocate(std::vector<std::unique_ptr<port_buffer>>& table, std::int64_t index);
void init_port_buffer(port_buffer& buffer);
// "\nRedirected Output From Port %04.4lx\n\n"
std::string port_red_mssg(std::uint32_t address);
// The output file of a port: its name, else "port" + the address in lower-case hex + ".out".
std::string port_output_name(const port_buffer& buffer, std::uint32_t address);

// Reads the next block of the port's input file: 1, or 0 after error 128 or 129.
int fill_port_buffer(machine& m, port_buffer& buffer);
// A port read by an executing instruction: the byte goes to exec.operand.byte and to memory.
// 1, or 0 when the input failed.
int rdb_port(machine& m, port_table& ports, std::uint32_t address);
// A port write: 1, or 0 when no buffer could be had (error 130; nothing stored).
int stb_port(machine& m, port_table& ports, std::uint32_t address, std::uint8_t value);
// Appends the bytes collected in an output port's block to its file and empties the block.
// 1, or 0 after error 133 or 134 (the bytes are then dropped, so the block cannot overflow).
int port_save(machine& m, port_table& ports, std::int64_t index);
// One byte typed for port input; 0 when no key can be had (no one at the keyboard).
int get_input_port_console_char(machine& m, port_table& ports, std::uint32_t address, std::uint8_t& byte);
// Undo: the last byte written to an output port is taken back; the last byte read from an
// input port is given back, so the next read delivers it again.
void port_unwrite(machine& m, port_table& ports, std::uint32_t address);
void port_unread(machine& m, port_table& ports, std::uint32_t address);
// Whether undo can still take back the last byte written to an output port (output) or give
// back the last byte read from an input file: the ring keeps 49 bytes, older ones are gone.
// Keyboard and random input can always be undone (the next read asks again).
bool port_undo_possible(const machine& m, const port_table& ports, std::uint32_t address, bool output);

// A port address the port commands accept: within 16 bits (error 332 "Address Too Large"
// otherwise: the port tables hold no more) and inside the I/O window (errors 328, 313).
bool port_command_address(machine& m, std::uint32_t address);

// What the port commands do once their operands are evaluated; each returns 0 when done and
// 1 on failure (with its error shown).
// FI: the port reads the file, text or binary; the first block is read at once.
int assign_port_input(machine& m, port_table& ports, std::uint32_t address, const std::string& name, bool binary);
// FO: the port's output goes to a new redirect file (replacing an earlier redirection).
int assign_port_output(machine& m, port_table& ports, std::uint32_t address, const std::string& name);
// FK: the port is read from the keyboard.
int redirect_port_input(machine& m, port_table& ports, std::uint32_t address);
// Before a port output file is shown: every output block that holds bytes is saved.
void save_port_output(machine& m, port_table& ports);
// At the end: the redirect file gets a final newline and is closed; every other output port's
// saved bytes, then those still in its ring, are appended to its file.
void close_ports(machine& m, port_table& ports);

}  // namespace vsim
