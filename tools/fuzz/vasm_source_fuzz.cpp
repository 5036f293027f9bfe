// Fuzz target: any byte string assembled as a source file, in process, without a listing.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "assembler/context.h"
#include "assembler/driver.h"

namespace {

const std::string& work_dir() {
  static const std::string dir = [] {
    char name[] = "/tmp/vt-fuzz-vasm-XXXXXX";
    const char* made = ::mkdtemp(name);
    // The assembler's progress and error lines are of no interest here.
    const int null_fd = ::open("/dev/null", O_WRONLY);
    if (null_fd >= 0) ::dup2(null_fd, STDOUT_FILENO);
    return std::string(made ? made : "/tmp");
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string source = work_dir() + "/f.asm";
  FILE* f = std::fopen(source.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  vasm::Assembler a;
  vasm::assemble_file(a, {"-q", "-ns", "-n", source});
  return 0;
}
