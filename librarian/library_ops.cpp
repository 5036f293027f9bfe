// Removing modules and emptying the open library.
#include "librarian/library_ops.h"

#include "librarian/state.h"

namespace vlib {

void del_directory(librarian& l, int index) {
  if (index < 0 || index >= static_cast<int>(l.directory.size())) return;
  l.modify_flag = true;
  const dir_node& node = l.directory.nodes[static_cast<std::size_t>(index)];
  const module_slot& s = l.slots[node.dn_slot];
  l.info.lib_externals -= std::min(l.info.lib_externals, s.num_externals);
  l.info.lib_globals -= std::min(l.info.lib_globals, s.num_globals);
  l.info.lib_sections -= std::min(l.info.lib_sections, s.number_of_sections);
  // The table knows which module entered each global, so a vanished or changed object file
  // cannot leave globals behind.
  l.globals.remove_slot(node.dn_slot);
  l.directory.erase(index);
  l.update_directory_display = true;
}

void free_library(librarian& l) {
  l.directory.clear();
  l.globals.clr_table();
  l.slots.clear();
  l.info = library_info{};
  l.modify_flag = false;
  l.corrupt_flag = false;
}

}  // namespace vlib
