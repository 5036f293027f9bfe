// The prelude of the joined module, written from the layout's tables.
#include "tools/crun/layout.h"

#include <cstdio>
#include <iterator>
#include <string>

namespace crun {

namespace {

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

}  // namespace

Layout default_layout() {
  Layout layout;
  layout.regions.assign(std::begin(regions), std::end(regions));
  return layout;
}

Layout measuring_layout() {
  Layout layout = default_layout();
  for (Region& r : layout.regions) {
    if (r.section == "program" || r.section == "const_data" || r.section == "init_data" || r.section == "uninit_data") {
      r.low = 0x0100;
      r.end = 0x10000;
    }
  }
  return layout;
}

const Region* region_of(const Layout& layout, std::string_view section) {
  for (const Region& r : layout.regions) {
    if (r.section == section) return &r;
  }
  return nullptr;
}

bool fits(const Layout& layout, const std::map<std::string, Extent>& extents) {
  for (const auto& [section, extent] : extents) {
    const Region* r = region_of(layout, section);
    if (r != nullptr && (extent.low < r->low || extent.end > r->end)) return false;
  }
  return true;
}

std::optional<Layout> fitted_layout(const std::map<std::string, Extent>& extents, bool banked, std::string& why) {
  Layout layout = default_layout();
  const std::uint32_t first = region_of(layout, "program")->low;
  const std::uint32_t top = banked ? bank_window_low : 0xFF00;
  std::uint32_t at = first;
  for (Region& r : layout.regions) {
    const auto e = extents.find(std::string(r.section));
    const std::uint32_t size = e == extents.end() ? 0 : e->second.end - e->second.low;
    const bool packed = r.section == "program" || r.section == "const_data" || r.section == "init_data" ||
                        r.section == "uninit_data" || (r.section == "bank_table" && !banked);
    if (packed) {
      r.low = at;
      r.end = at + size;
      at = r.end;
    } else if (size > r.end - r.low) {
      why = std::string(r.section) + " needs " + std::to_string(size) + " bytes, its region holds " +
            std::to_string(r.end - r.low);
      return std::nullopt;
    }
  }
  if (at + min_c_stack > top) {
    why = "the sections need " + std::to_string(at - first) + " bytes and the C stack at least " +
          std::to_string(min_c_stack) + ", the memory from " + hex(first) + " to " + hex(top - 1) + " holds " +
          std::to_string(top - first);
    return std::nullopt;
  }
  layout.stack_top = static_cast<std::uint16_t>(top);
  return layout;
}

std::string prelude(const Layout& layout, unsigned main_bank) {
  std::string text = "\t\tABSOLUTE\n";
  for (const Cell& cell : page_zero_cells) text += equate(cell.name, cell.address);
  text += equate("__crun_result", result_address);
  text += equate("__crun_final_sp", final_sp_address);
  text += equate("__crun_final_s", final_s_address);
  text += equate("__crun_bank", current_bank_address);
  text += equate("__crun_address_bank", address_bank_address);
  text += equate("__crun_bank_back", bank_back_address);
  text += equate("__crun_value", bank_value_address);
  text += equate("__crun_main_bank", main_bank);
  text += equate("__crun_start_at", start_address);
  text += equate("__crun_ring_area", ring_address);
  text += equate("__crun_ring_mask", ring_size - 1);
  text += equate("__crun_lib_temp", lib_temp_address);
  text += equate("__crun_c_stack_top", layout.stack_top);
  // A long return value lies at the start of the library's temporary area.
  text += equate("__FUNCTION_RET_ADDR", 0);
  // The bit-field parameter block follows it.
  text += equate("__FIELD_START", 8);
  text += equate("__FIELD_SIZE", 9);
  for (const Region& r : layout.regions) {
    if (r.section.rfind("crun_", 0) == 0) continue;  // the start-up's and the banks' set their own
    char origin[16];
    std::snprintf(origin, sizeof origin, "$%04X", static_cast<unsigned>(r.low));
    text += "\t\t." + std::string(r.section) + "\n\t\tORG\t" + origin + "\n";
  }
  return text + "\t\t.program\n";
}

std::string bank_section(unsigned bank) { return "crun_bank" + std::to_string(bank); }

std::string bank_prelude() {
  std::string text;
  for (unsigned bank = first_data_bank; bank < bank_count; ++bank) {
    char origin[16];
    std::snprintf(origin, sizeof origin, "$%04X", bank_window_low);
    text += bank_section(bank) + ":\t.section\n\t\tORG\t" + origin + "\n";
  }
  return text + "\t\t.program\n";
}

}  // namespace crun
