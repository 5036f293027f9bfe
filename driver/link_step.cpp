// The link step after the last file: the linker named by VTLINK, then the objects removed.
#include "driver/link_step.h"

#include <array>
#include <string>

#include "driver/messages.h"
#include "driver/program_runner.h"
#include "pass_support/compiler_state.h"
#include "pass_support/environment.h"
#include "pass_support/files.h"

namespace vcc {

namespace {

// Libraries after "-Lvccc.lib": a slot is passed only when its text starts with '-'.
constexpr std::array<const char*, 4> library_slots{"-Lvccs.lib", "0", "0", "0"};

}  // namespace

std::vector<std::string> link_command_line(const run_state& run, bool floating_pt) {
  std::vector<std::string> args{"-q", "-c", "vccrt.obj"};
  for (const object_entry& e : run.object_list) args.push_back(e.name);
  if (run.options.output_argument) args.push_back(*run.options.output_argument);
  args.emplace_back("-Lvccc.lib");
  for (const char* slot : library_slots) {
    if (slot[0] == '-') args.emplace_back(slot);
  }
  args.emplace_back(floating_pt ? "-Lvccfm.lib" : "-Lvccm.lib");
  return args;
}

// If VTLINK is missing or the linker can't be started, the function returns early and the objects
// are kept.
void run_link_step(run_state& run) {
  pass_support::compiler_state& s = pass_support::state();
  if (pass_support::get_linker_env() == 0) {
    print_message(msg::no_vtlink);
    s.exit_status = 1;
    return;
  }
  const child_result r =
      run_program(find_command(s.linker_path), link_command_line(run, s.floating_pt_flag != 0));
  // Once the linker has started, the cases break instead of returning, so the cleanup below runs
  // even after a failed link. An interrupted link sets the status without a message.
  switch (r.outcome) {
    case child_outcome::not_started:
      print_message(msg::cant_find_linker, s.linker_path);
      s.exit_status = 1;
      return;
    case child_outcome::memory_violation:
      print_message(msg::linker_memory_violation);
      s.exit_status = 1;
      break;
    case child_outcome::failed:
      print_message(msg::link_failed, s.linker_path + " (exit status " + std::to_string(r.exit_code) + ")");
      s.exit_status = 1;
      break;
    case child_outcome::interrupted:
      s.exit_status = 1;
      break;
    case child_outcome::success:
      break;
  }
  // Entries without `object_made` are left on disk.
  for (const object_entry& e : run.object_list) {
    if (e.object_made) pass_support::del_file(e.name);
  }
}

}  // namespace vcc
