// Start-up of the parser pass (options, files, shared state), the end of the pass (closing and
// export records, totals, deletions) and the exit status.
#include "parser/frame/pass.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "formats/intermediate_record.h"
#include "parser/frame/exports.h"
#include "parser/frame/parser.h"
#include "parser/statements/statement_loop.h"
#include "pass_support/compiler_state.h"
#include "pass_support/files.h"
#include "pass_support/input_file.h"
#include "pass_support/signal_cleanup.h"

namespace vccpa {

namespace {

namespace ps = pass_support;
using formats::CodeSet;

constexpr std::uint8_t pass_through = 0x51;
constexpr std::uint8_t end_of_file = 0xCF;

// The largest input read: far more than any pre-processed source of this target.
constexpr std::size_t input_size_limit = std::size_t{1} << 30;

// Where the record file is written until the pass ends well: a temporary file beside it, which
// a terminating signal removes.
struct OutputFile {
  std::string target;
  formats::FileSink* sink = nullptr;

  void discard() {
    if (sink != nullptr) sink->discard();
  }
};

// The input whole; false with the system's reason when it cannot be read.
bool read_input(const std::string& name, std::string& text, std::string& reason) {
  std::string error;
  if (ps::read_input_file(name, input_size_limit, text, error, &reason) != ps::input_read::read) {
    reason = ps::input_failure_reason(name, reason);
    return false;
  }
  // A file made on a system that marks the end of text with ^Z ends with one.
  if (!text.empty() && text.back() == '\x1A') text.pop_back();
  return true;
}

// False with the system's reason when the record file cannot be begun.
bool open_output(Parser& p, OutputFile& out, std::string& reason) {
  auto sink = std::make_unique<formats::FileSink>();
  if (!sink->open(out.target)) {
    reason = sink->reason();
    return false;
  }
  out.sink = sink.get();
  p.io.sink = std::move(sink);
  p.io.writer = std::make_unique<formats::RecordWriter>(*p.io.sink, formats::Flavour::par);
  return true;
}

// A fatal end: its message, no output file, the input kept.
int fatal_end(Parser& p, OutputFile& out, std::string_view message) {
  print_plain(p.diag, message);
  out.discard();
  // No record file is left from this run, nor an older one that could pass for it.
  ps::del_file(out.target);
  return 1;
}

// The message of a stopped pass: none when the reason was printed where it arose, else the
// failed write's.
std::string_view stop_message(const PassIO& io) { return io.stop_reported ? "" : "\nSystem Error.  Disk May Be Full\n\n"; }

int end_of_pass(Parser& p, OutputFile& out) {
  PassIO& io = p.io;
  if (ps::state().mem_error != 0) return fatal_end(p, out, "\n\nNot Enough Memory\n\n");
  if (io.system_error_flag) return fatal_end(p, out, stop_message(io));
  if (p.dir.asm_mode_flag) return fatal_end(p, out, "Missing 'endasm' Directive\n");

  if (error_count() != 0 || p.diag.warning_count != 0) {
    char line[64];
    std::snprintf(line, sizeof line, " : Errors : %d  Warnings : %d\n", error_count(), p.diag.warning_count);
    print_plain(p.diag, p.diag.source_file_name + line);
  }
  emit_record(io, CodeSet::primary, pass_through);
  emit_text(io, "\n");
  io.source_records_flag = false;
  emit_exports(p);
  if (io.system_error_flag) return fatal_end(p, out, stop_message(io));
  emit_record(io, CodeSet::primary, end_of_file);
  flush_output(io, p.diag);
  if (io.system_error_flag) return fatal_end(p, out, "\nSystem Error.  Disk May Be Full\n\n");
  close_source(p.dir.tracker);
  ps::add_error_count();
  if (error_count() != 0) {
    // Counted errors: neither the output nor (without -K) the input is kept.
    out.discard();
    ps::del_file(out.target);
  } else if (out.sink != nullptr && !out.sink->close()) {
    // The output could not be put in place: the input stays.
    return fatal_end(p, out, "\nSystem Error.  Disk May Be Full\n\n");
  }
  // The input goes only once the output is in place (or the errors say there is none), and
  // only when it is the pass's own intermediate file: a source named by hand stays.
  if (!p.opt.keep_input && ps::is_intermediate_name(p.io.input_name, "m")) ps::del_file(p.io.input_name);
  return ps::final_exit_status();
}

int run(Parser& p, const std::vector<std::string>& args, OutputFile& out) {
  ps::reset_state();
  ps::init_op_sys();
  const CommandLine cl = parse_command_line(args);
  if (!cl.rejected.empty()) {
    print_plain(p.diag, "\nParser : Unknown Command Line Option : " + cl.rejected + "\n\n");
    return 1;
  }
  if (cl.input_name.empty()) {
    print_plain(p.diag, "\nParser : No Input Filename Specified\n\n");
    return 1;
  }
  p.opt = cl.options;
  p.io.input_name = cl.input_name;
  std::string reason;
  if (!read_input(cl.input_name, p.io.input_text, reason)) {
    print_plain(p.diag, "Parser : Can't Find Input File : " + ps::with_reason(cl.input_name, reason) + " \n");
    return 1;
  }
  out.target = output_name_for(cl.input_name);
  if (out.target == cl.input_name || !open_output(p, out, reason)) {
    print_plain(p.diag, "Parser : Can't create output file " + ps::with_reason(out.target, reason) + "\n");
    return 1;
  }
  p.opt.internal_default = p.opt.internal_flag;
  ps::init_globals();
  apply_memory_model(p.opt);
  p.io.source_records_flag = p.opt.source_records_flag;
  flush_records(p.io, p.diag);
  parse_statements(p);
  return end_of_pass(p, out);
}

}  // namespace

int run_vccpa(Parser& p, const std::vector<std::string>& args) {
  OutputFile out;
  int status = 1;
  try {
    status = run(p, args, out);
  } catch (const std::bad_alloc&) {
    print_plain(p.diag, "\n\nNot Enough Memory\n\n");
    status = 1;
  }
  out.discard();
  std::fflush(p.console.stream);
  return status;
}

int vccpa_main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  // A terminating signal removes the half-written record file and ends the pass by that signal.
  ps::install_signal_cleanup({});
  auto p = std::make_unique<Parser>();
  return run_vccpa(*p, args);
}

}  // namespace vccpa
