// Fuzz target: the whole code generator pass, in process, on any byte string as a .p1 file;
// the first byte chooses a set of options.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "codegen/codegen.h"
#include "tools/fuzz/quiet_stdout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::silence_stdout();
  if (size == 0) return 0;
  static const std::vector<std::vector<std::string>> option_sets = {
      {}, {"-C"}, {"-ni", "-k"}, {"-i", "-l", "-ap_x"}, {"-C", "-ni", "-au_u"},
  };
  const auto& args = option_sets[data[0] % option_sets.size()];
  std::string text;
  codegen::translate(args, {data + 1, size - 1}, text);
  return 0;
}
