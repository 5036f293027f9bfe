// The joined module assembled with vasm in this process, and the memory image built from the
// object module's stream: its origin, code and storage-reservation records, section by
// section, each kept inside the region the layout gives it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "formats/object_module.h"
#include "tools/crun/layout.h"

namespace crun {

// The 64 KB the processor addresses, then the banks, each at its number times 0x10000.
struct MemoryImage {
  static constexpr std::uint32_t size = bank_count * 0x10000u;
  std::array<std::uint8_t, size> bytes{};
  std::array<bool, size> filled{};  // a code byte or a reserved (zero) byte lies there
  bool banked = false;              // some byte lies in a bank
  std::uint32_t window_low = bank_window_low;  // the bank window of the layout
  std::uint32_t window_end = bank_window_end;
};

// Assembles text as work_dir/base.asm into base.obj; false with the assembler's messages in
// messages.
bool assemble(const std::string& text, const std::string& work_dir, const std::string& base, std::string& object,
              std::string& messages);

// The header of an object module, with room after it for the section count: false with the
// reason in error when the file is too short or is no object module.
bool read_object_header(const std::vector<std::uint8_t>& object, objfmt::module_header& header, std::string& error);

// The addresses each section of an absolute object module fills; false with the reason in
// error for a malformed or relocatable module.
bool section_extents(const std::vector<std::uint8_t>& object, std::map<std::string, Extent>& extents,
                     std::string& error);

// The image of an absolute object module in a layout; false with the reason in error (a
// malformed module, a relocation or external reference left in it, bytes outside a section's
// region or written twice).
bool build_image(const std::vector<std::uint8_t>& object, const Layout& layout, MemoryImage& image,
                 std::string& error);

}  // namespace crun
