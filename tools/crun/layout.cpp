// The prelude of the joined module, written from the layout's tables.
#include "tools/crun/layout.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

namespace crun {

namespace {

// The %04X pads to at least four digits, so 0xD4 becomes $00D4; a larger value would print more
// digits, and 16 bytes hold any 32-bit one.
std::string equate(std::string_view name, unsigned value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "$%04X", value);
  return std::string(name) + "\t\tequ\t" + buffer + "\n";
}

std::string hex(unsigned value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%04X", value);
  return buffer;
}


bool page_zero_section(std::string_view section) {
  return section == "internal_uninit_data" || section == "internal_init_data" || section == page_zero_user_section;
}

// bank_table counts as packed only when nothing is banked. The case of a banked program whose
// entries outgrow their region depends on sizes, so fitted_layout tests it beside each call.
bool packed_section(std::string_view section, bool banked) {
  return section == "program" || section == "const_data" || section == "internal_const_data" ||
         section == "init_data" || section == "uninit_data" || section == user_sections_section ||
         (section == "bank_table" && !banked);
}

// A section the module lacks counts as 0 bytes, so packing it gives an empty region at the current
// address and moves nothing after it.
std::uint32_t size_of(const std::map<std::string, Extent>& extents, std::string_view section) {
  const auto e = extents.find(std::string(section));
  return e == extents.end() ? 0 : e->second.end - e->second.low;
}

}  // namespace

// Regions are packed in table order, each starting where the last one ended: sizes 0x20, 0x10 and
// 8 give 0x02-0x22, 0x22-0x32 and 0x32-0x3A, ends exclusive. The regions are already rewritten
// when it returns false, so the layout is of no use then.
bool pack_page_zero(Layout& layout, const std::map<std::string, Extent>& extents, std::string& why) {
  std::uint32_t at = page_zero_room_low;
  for (Region& r : layout.regions) {
    if (!page_zero_section(r.section)) continue;
    r.low = at;
    r.end = at + size_of(extents, r.section);
    at = r.end;
  }
  if (at <= page_zero_room_end) return true;
  const bool own = size_of(extents, page_zero_user_section) != 0;
  // The total differs from the user section's size exactly when internal data adds to it, which
  // picks the wording of the message.
  const bool internal = at - page_zero_room_low != size_of(extents, page_zero_user_section);
  const std::string what = !own ? "the internal data needs"
                           : internal ? "the internal data and the program's page-zero sections need"
                                      : "the program's page-zero sections need";
  why = what + " " + std::to_string(at - page_zero_room_low) + " bytes of page zero, its room " +
        hex(page_zero_room_low) + " to " + hex(page_zero_room_end - 1) + " holds " +
        std::to_string(page_zero_room_end - page_zero_room_low);
  return false;
}

bool internal_section(std::string_view section) { return section.rfind("internal_", 0) == 0; }

Layout default_layout() {
  Layout layout;
  layout.regions.assign(std::begin(regions), std::end(regions));
  return layout;
}

Layout measuring_layout() {
  Layout layout = default_layout();
  for (Region& r : layout.regions) {
    // Passing true keeps bank_table out of packed_section, so it is named here. The start-up and
    // the vectors match neither branch and keep their fixed addresses.
    if (packed_section(r.section, true) || r.bank != 0 || r.section == "bank_table") {
      r.low = 0x0100;
      r.end = 0x10000;
    } else if (page_zero_section(r.section)) {
      r.low = 0;
      r.end = 0x100;  // each measured alone: vasm refuses a page-zero section past 0xFF
    }
  }
  return layout;
}

// The pointer goes into the layout's own vector: it is valid only while that layout lives and its
// regions are not reallocated.
const Region* region_of(const Layout& layout, std::string_view section) {
  for (const Region& r : layout.regions) {
    if (r.section == section) return &r;
  }
  return nullptr;
}

bool fits(const Layout& layout, const std::map<std::string, Extent>& extents) {
  for (const auto& [section, extent] : extents) {
    const Region* r = region_of(layout, section);
    // Both ends are exclusive, so a section that fills its region to the last byte still fits.
    if (r != nullptr && (extent.low < r->low || extent.end > r->end)) return false;
  }
  return true;
}

// Only the sizes of the extents matter here, not where the sections were measured. The top of the
// common area is settled first, since a widened bank window lowers it; then page zero is packed,
// then the common sections, and what remains below the top must hold the C stack.
std::optional<Layout> fitted_layout(const std::map<std::string, Extent>& extents, bool banked, std::string& why) {
  Layout layout = default_layout();
  const std::uint32_t first = region_of(layout, "program")->low;
  std::uint32_t top = banked ? banked_common_end : 0xFF00;
  // A bank larger than the window widens it: the window then ends where the common area did,
  // below the device registers, and starts on the page that leaves room for the largest bank;
  // the common area ends there. It starts no lower than the page above the common sections
  // and the least C stack: a bank that such a window cannot hold is named with its room.
  std::uint32_t largest_bank = 0;
  for (unsigned bank = first_data_bank; bank < bank_count; ++bank) {
    // The banks share one window, so the largest alone decides its width.
    largest_bank = std::max(largest_bank, size_of(extents, bank_section(bank)));
  }
  std::uint32_t common = 0;
  for (const Region& r : layout.regions) {
    const std::uint32_t size = size_of(extents, r.section);
    // This must choose the same sections as the packing loop below, or the window's lower limit
    // would not match the space they take.
    if (!page_zero_section(r.section) &&
        (packed_section(r.section, banked) || (r.section == "bank_table" && size > r.end - r.low))) {
      common += size;
    }
  }
  // Rounded up to a page: 0x0400 + 0x5123 + 0x0800 is 0x5D23, which gives 0x5E00. The cap at
  // banked_common_end keeps the subtraction below from wrapping around.
  const std::uint32_t lowest_window = std::min(banked_common_end, (first + common + min_c_stack + 0xFFu) & ~0xFFu);
  if (banked && largest_bank > bank_window_end - bank_window_low) {
    // A largest bank of 0x3010 bytes gives 0xC000 - 0x3010 = 0x8FF0, rounded down to 0x8F00. A
    // bank too large for the lowest window still gets that window, and the size check in the
    // packing loop then reports it.
    top = largest_bank <= banked_common_end - lowest_window ? (banked_common_end - largest_bank) & ~0xFFu : lowest_window;
    for (Region& r : layout.regions) {
      if (r.bank == 0) continue;
      r.low = top;
      r.end = banked_common_end;
    }
  }
  std::uint32_t at = first;
  if (!pack_page_zero(layout, extents, why)) return std::nullopt;
  for (Region& r : layout.regions) {
    const std::uint32_t size = size_of(extents, r.section);
    if (page_zero_section(r.section)) continue;
    // Bank entries past their region lie in the common area as well: outside the banks.
    const bool packed = packed_section(r.section, banked) || (r.section == "bank_table" && size > r.end - r.low);
    if (packed) {
      // The table lists program before the other packed sections, so it keeps its origin: 0x1000
      // bytes of program end at 0x1400, where const_data starts.
      r.low = at;
      r.end = at + size;
      at = r.end;
    } else if (size > r.end - r.low) {
      why = std::string(r.section) + " needs " + std::to_string(size) + " bytes, its region holds " +
            std::to_string(r.end - r.low);
      return std::nullopt;
    }
  }
  // A stack of exactly min_c_stack bytes is accepted.
  if (at + min_c_stack > top) {
    why = "the sections need " + std::to_string(at - first) + " bytes and the C stack at least " +
          std::to_string(min_c_stack) + ", the memory from " + hex(first) + " to " + hex(top - 1) + " holds " +
          std::to_string(top - first);
    return std::nullopt;
  }
  layout.stack_top = static_cast<std::uint16_t>(top);
  return layout;
}

// The ORG lines each select another section, so the text ends by selecting the program section
// again for the generated code that join_with_runtime puts after it.
std::string prelude(const Layout& layout, unsigned main_bank, bool internal) {
  std::string text = "\t\tABSOLUTE\n";
  for (const Cell& cell : page_zero_cells) text += equate(cell.name, cell.address);
  text += equate("__crun_result", result_address);
  text += equate("__crun_final_sp", final_sp_address);
  text += equate("__crun_final_s", final_s_address);
  text += equate("__crun_bank", current_bank_address);
  text += equate("__crun_address_bank", address_bank_address);
  text += equate("__crun_bank_back", bank_back_address);
  text += equate("__crun_value", bank_value_address);
  text += equate("__crun_return_depth", return_depth_address);
  text += equate("__crun_return_low", return_stack_address);
  text += equate("__crun_return_high", return_stack_address + 0x100);
  text += equate("__crun_return_bank", return_stack_address + 0x200);
  text += equate("__crun_main_bank", main_bank);
  text += equate("__crun_start_at", start_address);
  text += equate("__crun_ring_area", ring_address);
  // The size is a power of two, so size - 1 (0x7F) works as a mask that wraps an offset into the
  // ring.
  text += equate("__crun_ring_mask", ring_size - 1);
  text += equate("__crun_lib_temp", lib_temp_address);
  text += equate("__crun_c_stack_top", layout.stack_top);
  // A long return value lies at the start of the library's temporary area.
  text += equate("__FUNCTION_RET_ADDR", 0);
  // The bit-field parameter block follows it.
  text += equate("__FIELD_START", 8);
  text += equate("__FIELD_SIZE", 9);
  for (const Region& r : layout.regions) {
    // The prefix also matches the two joined user sections; user_sections_prelude declares those,
    // and only for a program that has them.
    if (r.section.rfind("crun_", 0) == 0) continue;  // the start-up's and the banks' set their own
    // The generated text declares either the plain data sections or their internal twins.
    const bool plain_data = r.section == "const_data" || r.section == "init_data" || r.section == "uninit_data";
    // The program section and bank_table pass both tests and get an origin in either case.
    if ((internal_section(r.section) && !internal) || (plain_data && internal)) continue;
    char origin[16];
    std::snprintf(origin, sizeof origin, "$%04X", static_cast<unsigned>(r.low));
    text += "\t\t." + std::string(r.section) + "\n\t\tORG\t" + origin + "\n";
  }
  return text + "\t\t.program\n";
}

std::string user_sections_prelude(const Layout& layout, bool page_zero) {
  const std::string_view section = page_zero ? page_zero_user_section : user_sections_section;
  char origin[16];
  // The layout must have a region for the section, as those made from the default table do;
  // region_of's result is used without a null test.
  std::snprintf(origin, sizeof origin, "$%04X", static_cast<unsigned>(region_of(layout, section)->low));
  return std::string(section) + (page_zero ? ":\t.section\tpage0\n" : ":\t.section\n") + "\t\tORG\t" + origin +
         "\n\t\t.program\n";
}

// The names must match the bank entries of the region table, because the layout functions find a
// bank's region and size through them.
std::string bank_section(unsigned bank) { return "crun_bank" + std::to_string(bank); }

std::string bank_prelude(const Layout& layout) {
  std::string text;
  // Each bank is declared, even one that stays empty, and they normally share one origin, since
  // they are all assembled at the window's addresses.
  for (unsigned bank = first_data_bank; bank < bank_count; ++bank) {
    char origin[16];
    std::snprintf(origin, sizeof origin, "$%04X", static_cast<unsigned>(region_of(layout, bank_section(bank))->low));
    text += bank_section(bank) + ":\t.section\n\t\tORG\t" + origin + "\n";
  }
  return text + "\t\t.program\n";
}

}  // namespace crun
