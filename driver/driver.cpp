// One run of the driver: options, each file in turn, then the link step.
#include "driver/driver.h"

#include <unistd.h>

#include <cstdio>

#include "driver/interactive.h"
#include "driver/link_step.h"
#include "driver/messages.h"
#include "driver/pass_chain.h"
#include "driver/program_runner.h"
#include "driver/run_state.h"
#include "pass_support/compiler_state.h"
#include "pass_support/signal_cleanup.h"

namespace vcc {

namespace {

int finish(file_result last) {
  if (last == file_result::failed) pass_support::state().exit_status = 1;
  std::fflush(stdout);
  return pass_support::final_exit_status();
}

}  // namespace

int run_driver(const std::vector<std::string>& argv) {
  pass_support::init_op_sys();
  pass_support::init_globals();
  // SIGXFSZ is ignored, as the passes ignore it; a terminating signal removes the intermediate
  // files of the input being compiled (registered by compile_file).
  pass_support::install_signal_cleanup({});
  run_state run;
  run.driver_dir = driver_directory(argv.empty() ? std::string() : argv.front());
  run.stdout_is_terminal = ::isatty(1) == 1;

  const std::vector<std::string> args(argv.empty() ? argv.end() : argv.begin() + 1, argv.end());
  if (args.empty()) return finish(run_interactive(run, stdin));

  option_parse parsed = parse_options(args, pass_support::state().ni_option_gate != 0);
  if (!parsed.ok()) {
    std::fputs(parsed.error.c_str(), stdout);
    return finish(file_result::failed);
  }
  run.options = parsed.options;
  run.file_count = args.size() - parsed.first_file;
  if (run.file_count == 0) {
    print_message(msg::no_input_filename);
    return finish(file_result::failed);
  }
  if (run.file_count > max_input_files) {
    print_message(msg::too_many_files, std::to_string(max_input_files));
    return finish(file_result::failed);
  }

  for (std::size_t i = parsed.first_file; i < args.size(); ++i) {
    const file_result r = compile_file(run, args[i]);
    if (r != file_result::next) return finish(r);
  }
  if (run.options.link_step_runs()) run_link_step(run);
  return finish(file_result::next);
}

}  // namespace vcc
