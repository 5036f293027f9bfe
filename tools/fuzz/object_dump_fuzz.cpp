// Fuzz target: any byte string read as an object module or packed object file by the dump.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/objdump65/objdump.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> file(data, data + size);
  for (bool code_only : {false, true}) {
    std::string out, error;
    objdump65::dump_object(file, {code_only}, &out, &error);
  }
  return 0;
}
