// The joined module assembled with vasm in this process, and the memory image built from the
// object module's stream: its origin, code and storage-reservation records, section by
// section, each kept inside the region the layout gives it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace crun {

struct MemoryImage {
  std::array<std::uint8_t, 0x10000> bytes{};
  std::array<bool, 0x10000> filled{};  // a code byte or a reserved (zero) byte lies there
};

// Assembles text as work_dir/base.asm into base.obj; false with the assembler's messages in
// messages.
bool assemble(const std::string& text, const std::string& work_dir, const std::string& base, std::string& object,
              std::string& messages);

// The image of an absolute object module; false with the reason in error (a malformed
// module, a relocation or external reference left in it, bytes outside a section's region
// or written twice).
bool build_image(const std::vector<std::uint8_t>& object, MemoryImage& image, std::string& error);

}  // namespace crun
