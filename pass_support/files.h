// File helpers of the compiler passes: open, create and delete by descriptor, and the
// default-extension rule for file names.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pass_support {

// Open an existing file for reading (binary). The word is only kept for bookkeeping.
// Result: a descriptor, or -1.
int file_open_read(const std::string& name, unsigned word = 0);
// Open an existing file: mode 0 for reading, mode 2 for reading and writing (binary).
// Any other mode yields -1 without touching the file.
int file_open(const std::string& name, int mode);
// Create the file, or truncate it when it exists, for reading and writing; permission read
// and write (0666 less the umask). Text and binary are the same on this host.
int file_create_text(const std::string& name, unsigned word = 0);
int file_create(const std::string& name, unsigned word = 0);
// Delete the file; the host's result (0 or -1).
int del_file(const std::string& name);
// Bookkeeping only: keeps the two numbers; no effect on any output.
void file_note_io(unsigned first, unsigned count);

// The buffer holds a file name ended by a LF (not by a NUL). When the last path component
// (after the last '/') has no '.', the LF and the four bytes after it become '.', c1, c2,
// c3, NUL; otherwise the LF becomes a NUL. A '.' as the very first byte counts as an
// extension. The buffer holds `capacity` bytes; nothing is written past it.
// Result: 0 when done; -1, with the buffer unchanged, when it holds no LF or has no room
// for the four added bytes.
int filename_default_ext(char* buffer, std::size_t capacity, char c1, char c2, char c3);

// The same rule on a name without LF: name + "." + ext when the last component has no '.',
// else name unchanged. default_extension("sub.dir/name", "c") == "sub.dir/name.c".
std::string default_extension(std::string_view name, std::string_view ext);

// True when the last path component of name contains a '.'.
bool has_extension(std::string_view name);

// True when the last path component of name ends in '.' + ext, exactly as the driver names the
// passes' intermediate files ("prog.m", "prog.par", "prog.p1"), and has something before it.
// A pass deletes its input only then: any other input is the user's own and stays.
bool is_intermediate_name(std::string_view name, std::string_view ext);

}  // namespace pass_support
