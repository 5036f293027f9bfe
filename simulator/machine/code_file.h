// Code-file reader: Intel hex, S19, S28, S37 and raw images loaded into simulated memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "simulator/machine/machine.h"

namespace vsim {

// Code-file types (the values of file_type).
inline constexpr int code_intel_hex = 0;
inline constexpr int code_s19 = 1;
inline constexpr int code_raw = 2;
inline constexpr int code_s28 = 3;
inline constexpr int code_s37 = 4;

inline constexpr std::size_t io_buffer_size = 2048;

// A buffered byte reader over a low-level file handle; the symbol-file reader uses it too.
struct io_reader {
  int file_desc = -1;
  std::array<std::uint8_t, io_buffer_size> io_buffer{};
  std::size_t io_count = 0;  // bytes in the buffer
  std::size_t io_pos = 0;    // next byte to hand out
};

// Empties the buffer (at the start of every file).
void flush_io(io_reader& io);
// 1 with the next byte, 0 at the end of the file, -1 on a read error.
int rd_byte(io_reader& io, std::uint8_t& byte);
// The value of one hexadecimal character; no character is refused (callers check digits first).
int to_hex(int c);

// Loads the already opened code file m.flags.file_desc as the given type. 1 when it was read
// to its end record (a raw image: to the end of the file), 0 on a format, checksum, read or
// memory error; records before the faulty one stay in memory, the faulty one stores nothing.
int read_file(machine& m, int type);

// Opens, reads and closes a code file: error 112 when it cannot be opened, error 116 when it
// cannot be read. Returns the reader's result (0 after either error).
int load_code_file(machine& m, const std::string& path, int type);

// The type a code file's extension names ("hex", "s19", "s28", "s37", "tsk" in either case),
// or fallback for any other extension or none.
int code_file_type_for_name(std::string_view name, int fallback);

}  // namespace vsim
