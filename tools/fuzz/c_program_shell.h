// A shell over the small C program of the C-level fuzz targets: the machine started and the
// program's symbol file read.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "simulator/machine/host.h"
#include "simulator/machine/machine.h"
#include "simulator/machine/paged_memory.h"
#include "simulator/shell/shell.h"
#include "tools/fuzz/c_program_symbols.h"

namespace fuzz_c_program {

// Starts the shell's machine and reads the symbol file, written for the moment to a file of
// /tmp named by `tag` and the process.
inline void start_shell(vshell::shell& s, std::string_view tag) {
  vsim::op_sys_init(s.m);
  vsim::init_record_defaults(s.m);
  vsim::init_memory_pages(s.m);
  const std::string path = "/tmp/vt-fuzz-" + std::string(tag) + "-" + std::to_string(::getpid()) + ".sym";
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    const std::string bytes = bytes_of(symbol_file_hex);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    vshell::read_shell_symbols(s, path);
    std::remove(path.c_str());
  }
}

}  // namespace fuzz_c_program
