// Loading commands and the readers start-up shares with them: code files with their symbol and debug files.
#pragma once

#include <string>

namespace vshell {

struct shell;

// Code-file types rd_code takes: those of the machine's reader, and 5 for S-records of a
// kind found by trying .s19, .s28, .s37.
inline constexpr int code_s_records_any = 5;

// base + "." + ext, or with the extension in capitals when only that file exists (PROG.HEX
// finds PROG.SYM).
std::string derived_name(const std::string& base, const std::string& ext);

// Reads a code file (the type's extension added when the name has none): code_filename and
// the undo and trace names set. Nonzero when read; 0 after error 112 or 116.
int rd_code(shell& s, const std::string& name, int type, bool show_message, bool remove_message);
// Reads a symbol file (.sym added when the name has none). Nonzero when read; 0 after error
// 113 or 114 (the tables then empty).
int rd_symbols(shell& s, const std::string& name, bool show_message, bool remove_message);
// After a code file was read: its symbol file when there is one (then the debug control file
// for high-level symbols and, when reset is asked for, a processor reset); without one the
// symbol file name is emptied and nothing is reset.
void load_companion_files(shell& s, bool reset);

int file_code_read_intel(shell& s);       // FCI file
int file_code_read_motorola(shell& s);    // FCM file
int file_code_read_executable(shell& s);  // FCE file
int file_symbol_read(shell& s);           // FS file

}  // namespace vshell
