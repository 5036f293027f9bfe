// Program frame of the code generator: start-up, files, the record loop and close-down.
#include "codegen/codegen.h"

#include <sys/stat.h>

#include <cstdio>
#include <new>

#include "codegen/dispatch.h"
#include "codegen/messages.h"
#include "codegen/options.h"
#include "codegen/output.h"
#include "codegen/sections.h"
#include "pass_support/compiler_state.h"
#include "pass_support/files.h"
#include "pass_support/input_file.h"
#include "pass_support/signal_cleanup.h"

namespace codegen {

Generator::Generator() {
  // Suffixes of function 0, so that frame operands before any function get a text.
  fn.lsc_suffix = "+?LSC0";
  fn.tsc_suffix = "+?TSC0";
}

namespace {

void start_state() {
  pass_support::reset_state();
  pass_support::init_op_sys();
}

void apply_globals(const Generator& g) {
  pass_support::init_globals();
  auto& state = pass_support::state();
  if (g.opt.invert_const_strings) state.const_strings_flag = state.const_strings_flag ? 0 : 1;
}

// Options and shared state; false (message printed) for a bad command line.
bool start(Generator& g, const std::vector<std::string>& args, std::string& input) {
  start_state();
  reset_section_names(g);
  if (!read_command_line(g, args, input)) return false;
  apply_globals(g);
  return true;
}

// Header, every record up to end_of_file, trailer. False when the pass must fail.
bool generate(Generator& g) {
  write_header(g);
  formats::RecordReader reader(g.input, {.flavour = formats::Flavour::p1});
  while (!g.end_of_input) {
    flush_line_buffer(g);
    if (!dispatch_record(g, reader)) return false;
  }
  // Records after the end_of_file record (two record files joined) would be lost without a word.
  if (reader.position() != g.input.size()) {
    say(msg::bad_record, "data after the end_of_file record");
    return false;
  }
  // Bank table entries still waiting for a function that never closed.
  flush_pending_bank_entries(g);
  if (g.call_cell_used) {
    select_section(g, section_uninit_data);
    put(g, call_cell_name);
    put(g, ":\t.ds\t3\n");
  }
  write_trailer(g);
  flush_line_buffer(g);
  flush_output(g);
  return true;
}

int finish(int status) {
  auto& state = pass_support::state();
  if (status != 0) state.exit_status = 1;
  pass_support::add_error_count();
  std::fflush(stdout);
  return pass_support::final_exit_status();
}

bool same_file(const std::string& a, const std::string& b) {
  if (a == b) return true;
  struct stat sa {};
  struct stat sb {};
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

int run_files(Generator& g, const std::vector<std::string>& args) {
  std::string input_name;
  if (!start(g, args, input_name)) return finish(1);
  if (input_name.empty()) {
    say(msg::no_input_file);
    return finish(1);
  }
  pass_support::input_bytes bytes;
  std::string error;
  std::string reason;
  if (!formats::load_file(input_name, bytes, error, &reason)) {
    say(msg::cannot_open_input, pass_support::with_reason(input_name, pass_support::input_failure_reason(input_name, reason)));
    return finish(1);
  }
  g.input = bytes;

  // The output never replaces the input, whatever the input is called.
  const std::string out_name = output_name(input_name);
  pass_support::atomic_file_writer file;
  if (same_file(input_name, out_name)) {
    say(msg::cannot_create_output, out_name);
    return finish(1);
  }
  if (!file.open(out_name)) {
    say(msg::cannot_create_output, pass_support::with_reason(out_name, file.reason()));
    return finish(1);
  }
  g.out.file = &file;

  if (!generate(g)) {
    file.abandon();
    return finish(1);
  }
  if (!g.out.write_error && !file.commit()) g.out.write_error = true;
  if (g.out.write_error) {
    file.abandon();
    say(msg::disk_full);
    return finish(1);
  }
  // Only the pass's own intermediate file goes: a record file named otherwise stays.
  if (pass_support::is_intermediate_name(input_name, "p1")) pass_support::del_file(input_name);
  return finish(g.operand_number != 0 ? 1 : 0);
}

}  // namespace

int run(const std::vector<std::string>& args) {
  try {
    Generator g;
    return run_files(g, args);
  } catch (const std::bad_alloc&) {
    say(msg::not_enough_memory);
    return finish(1);
  }
}

int translate(const std::vector<std::string>& args, std::span<const std::uint8_t> input, std::string& text) {
  text.clear();
  try {
    Generator g;
    std::string ignored;
    if (!start(g, args, ignored)) return finish(1);
    g.input = input;
    const bool ok = generate(g);
    text = g.out.written;
    if (!ok || g.out.write_error) return finish(1);
    return finish(g.operand_number != 0 ? 1 : 0);
  } catch (const std::bad_alloc&) {
    say(msg::not_enough_memory);
    return finish(1);
  }
}

int vcccg_main(int argc, char** argv) {
  // A terminating signal removes the half-written NAME.asm and ends the pass by that signal.
  pass_support::install_signal_cleanup({});
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return run(args);
}

}  // namespace codegen
