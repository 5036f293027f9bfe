// The prelude of the joined module, written from the layout's tables.
#include "tools/crun/layout.h"

#include <cstdio>

namespace crun {

namespace {

std::string equate(std::string_view name, unsigned value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "$%04X", value);
  return std::string(name) + "\t\tequ\t" + buffer + "\n";
}

}  // namespace

std::string prelude() {
  std::string text = "\t\tABSOLUTE\n";
  for (const Cell& cell : page_zero_cells) text += equate(cell.name, cell.address);
  text += equate("__crun_result", result_address);
  text += equate("__crun_final_sp", final_sp_address);
  text += equate("__crun_final_s", final_s_address);
  text += equate("__crun_start_at", start_address);
  text += equate("__crun_ring_area", ring_address);
  text += equate("__crun_ring_mask", ring_size - 1);
  text += equate("__crun_lib_temp", lib_temp_address);
  text += equate("__crun_c_stack_top", c_stack_top);
  // A long return value lies at the start of the library's temporary area.
  text += equate("__FUNCTION_RET_ADDR", 0);
  // The bit-field parameter block follows it.
  text += equate("__FIELD_START", 8);
  text += equate("__FIELD_SIZE", 9);
  for (const Region& r : regions) {
    if (r.section.rfind("crun_", 0) == 0) continue;  // the start-up's sections set their own
    char origin[16];
    std::snprintf(origin, sizeof origin, "$%04X", static_cast<unsigned>(r.low));
    text += "\t\t." + std::string(r.section) + "\n\t\tORG\t" + origin + "\n";
  }
  return text + "\t\t.program\n";
}

}  // namespace crun
