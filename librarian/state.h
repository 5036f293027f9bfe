// The librarian's state in one record: the open library, its module slots, directory and
// global table, the command-line reader and the flags the commands share.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/object_module.h"
#include "librarian/directory.h"
#include "librarian/ui.h"

namespace vlib {

// Fixed limits of the librarian.
inline constexpr std::size_t max_modules = 1000;        // module slots of one run
inline constexpr std::size_t max_file_name = 100;       // longest object or library file name
inline constexpr std::size_t max_line = 80;             // longest command line
inline constexpr std::size_t copy_piece = 0xC000;       // largest piece of a code-stream copy
inline constexpr std::uint8_t part_6502 = 22;

// Values a library takes from the modules that enter it, written to its header.
struct library_info {
  std::uint8_t lib_asm_id_code = 0;
  std::uint8_t lib_seg_size = 0;
  std::uint8_t lib_addr_size = 0;
  std::uint8_t out_file_type = 0;
  std::uint8_t recsize = 16;
  std::uint8_t fillchar = 0xFF;
  std::array<std::uint8_t, objfmt::option_list_size> option_list{};
  std::uint32_t lib_externals = 0;
  std::uint32_t lib_globals = 0;
  std::uint32_t lib_sections = 0;

  unsigned lib_half_seg_size() const { return lib_seg_size / 2u; }
  unsigned lib_half_addr_size() const { return lib_addr_size / 2u; }
};

// Reading command lines from the program's arguments.
struct command_line_reader {
  std::vector<std::string> arguments;  // the command arguments, in order
  std::size_t argument = 0;            // the argument being read
  std::size_t position = 0;            // the next character of it
  bool command_line_mode = false;
  bool line_refused = false;     // the last line read reached 80 characters and was refused
  bool operand_refused = false;  // the last operand came from such a line: its command is refused
};

struct librarian {
  explicit librarian(ui& u) : io(u) {}

  ui& io;

  // The open library.
  std::string lib_name;      // with its extension
  bool lib_open = false;
  bool lib_new = false;      // the file did not exist when the library was opened
  bool modify_flag = false;  // changes not yet saved
  bool corrupt_flag = false; // read with an error: never saved
  library_info info;

  module_directory directory;
  std::vector<module_slot> slots;  // slot numbers are indices; never reused within a library
  global_table globals;

  // Command state.
  command_line_reader reader;
  std::string cmdbuf;         // the command line being run
  std::size_t oper_ptr = 0;   // the operands behind the command word
  std::string module;         // the module operand
  std::string tmp_file;       // the file operand
  bool all_flag = false;
  bool pack_flag = false;
  bool quit_flag = false;
  bool update_directory_display = false;
  std::uint32_t current_time = 0;

  // The libraries and object files read in this run: no listing is written over one of them.
  std::vector<std::string> files_read;

  // Outcome of the run.
  bool from_arguments = false;  // the library or a command line of the program's arguments is being handled
  bool key_scripted = false;    // headless: the menu's commands come from a key script
  int numbered_errors = 0;      // numbered errors raised by the program's arguments or a key script
  bool save_failed = false;
};

}  // namespace vlib
