// The name of the object module the assembler makes of an assembly source.
#include "driver/object_name.h"

namespace vcc {

std::string object_name_of(std::string_view asm_name) {
  const std::size_t cut = asm_name.find_last_of("./");
  if (cut != std::string_view::npos && asm_name[cut] == '.') {
    return std::string(asm_name.substr(0, cut + 1)) + "obj";
  }
  return std::string(asm_name) + ".obj";
}

}  // namespace vcc
