// Fuzz target: the whole code generator pass, in process, on any byte string as a .p1 file;
// the first byte chooses a set of options.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "codegen/codegen.h"

namespace {

void silence_stdout() {
  static const bool done = [] {
    // The pass's messages are of no interest here.
    const int null_fd = ::open("/dev/null", O_WRONLY);
    if (null_fd >= 0) ::dup2(null_fd, STDOUT_FILENO);
    return true;
  }();
  (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  silence_stdout();
  if (size == 0) return 0;
  static const std::vector<std::vector<std::string>> option_sets = {
      {}, {"-C"}, {"-ni", "-k"}, {"-i", "-l", "-ap_x"}, {"-C", "-ni", "-au_u"},
  };
  const auto& args = option_sets[data[0] % option_sets.size()];
  std::string text;
  codegen::translate(args, {data + 1, size - 1}, text);
  return 0;
}
