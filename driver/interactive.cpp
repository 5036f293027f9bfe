// Interactive mode: the banner, the prompt and the reading of one file name.
#include "driver/interactive.h"

#include "driver/messages.h"
#include "driver/options.h"

namespace vcc {

read_status read_input_filename(std::FILE* in, std::string& name) {
  name.clear();
  bool any = false;
  bool too_long = false;
  for (;;) {
    const int c = std::fgetc(in);
    if (c == EOF) break;
    any = true;
    if (c == '\n') break;
    if (c == ' ' || c == '\t') continue;
    // One character beyond the buffer is kept, so that a CR before the LF can still go.
    if (name.size() > max_file_name) {
      too_long = true;
      continue;
    }
    name += static_cast<char>(c);
  }
  if (!name.empty() && name.back() == '\r') name.pop_back();
  if (too_long || name.size() > max_file_name) return read_status::too_long;
  return any ? read_status::name : read_status::end_of_input;
}

file_result run_interactive(run_state& run, std::FILE* in) {
  run.interactive = true;
  run.file_count = 1;
  run.options = driver_options{};
  if (run.stdout_is_terminal) print_message(msg::banner);
  for (;;) {
    print_message(msg::input_prompt);
    std::fflush(stdout);
    std::string name;
    const read_status status = read_input_filename(in, name);
    print_message(msg::after_input);
    if (status == read_status::too_long) {
      print_message(msg::filename_too_long, name);
      return file_result::failed;
    }
    if (status == read_status::end_of_input || name.empty()) {
      print_message(msg::no_input_filename);
      return file_result::failed;
    }
    const file_result r = compile_file(run, name);
    if (r != file_result::ask_again) return r;
  }
}

}  // namespace vcc
