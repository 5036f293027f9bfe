// Taking modules from object files and packed object files: the operands, the walk through a
// packed file, and entering a module's slot, directory node and globals.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "librarian/directory.h"
#include "librarian/file_bytes.h"

namespace vlib {

struct librarian;

// One module image of an object or packed file, as its header and blocks give it.
struct module_image {
  std::uint64_t start = 0;
  std::uint8_t part = 0, seg_size = 0, addr_size = 0;
  std::uint8_t out_file_type = 0, recsize = 0, fillchar = 0, source_file_type = 0;
  std::array<std::uint8_t, objfmt::option_list_size> option_list{};
  std::uint32_t next_mod = 0;
  std::string pack_name;  // the name a packed image carries
  module_slot slot;       // counts, and positions behind each count
  std::vector<symbol_bytes> globals;
};

// Read the module image at start. False when the header, a count or a block lies outside the
// file, or the blocks overlap so that there is no code stream between sections and globals.
bool read_module_image(const bytes& file, std::uint64_t start, module_image& m);

// The module operand into l.module (at most 32 characters); the next command line when the
// current one has no more operands. Sets all_flag for "all"/"ALL" when allow_all. False when
// that next line was refused as too long (the command then does nothing).
bool gt_modname(librarian& l, bool allow_all);
// The file operand into l.tmp_file: ".obj" added when it has no extension, then the upper-case
// extension, then ".pak" tried. False (an error shown) when no such file can be read, or when
// the operand's line was refused as too long.
bool gt_filename(librarian& l);

// Enter the module l.module (or every module with all_flag) from l.tmp_file; rep_mod replaces
// modules the library holds. A module that fails leaves the library as it was.
void add_mod(librarian& l);
void rep_mod(librarian& l);

}  // namespace vlib
