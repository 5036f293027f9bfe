// The name of the object module the assembler makes of an assembly source.
#pragma once

#include <string>
#include <string_view>

namespace vcc {

// The assembler writes its object beside its input: the extension of the input's last path
// component replaced by "obj" (".obj" added when it has none). "out/x.asm" -> "out/x.obj".
std::string object_name_of(std::string_view asm_name);

}  // namespace vcc
