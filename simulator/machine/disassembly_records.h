// Records of the disassembler and the trace file: the line buffer, the last symbol found, the open trace file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace vsim {

// The disassembler's output: the line of the last instruction disassembled and the
// symbol name found last.
struct disassembly_state {
  std::string lbuf;
  std::string sym_buf;
};

struct trace_file_closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// No instruction line has been traced since the trace file was opened.
inline constexpr std::uint32_t no_trace_address = 0xFFFFFFFF;

// The trace file: open while trace is on (the shell sets trace_on beside it).
struct trace_state {
  std::unique_ptr<std::FILE, trace_file_closer> trace_fp;
  std::uint32_t last_trace_addr = no_trace_address;
  bool write_failed = false;  // a line could not be written since the file was opened
  int write_error = 0;         // the reason (an errno value) of the first failure
};

}  // namespace vsim
