// The chain of child programs run on one input file: vmp, vccpa, vccp1, vcccg, vasm.
#include "driver/pass_chain.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "driver/file_names.h"
#include "driver/messages.h"
#include "driver/object_name.h"
#include "driver/program_runner.h"
#include "pass_support/files.h"
#include "pass_support/signal_cleanup.h"

namespace vcc {

namespace {

enum class step { vmp, parser, pre_optimizer, code_generator, assembler };

// What each step is called and what the driver says when it fails.
struct step_row {
  step id;
  const char* program;               // lower-case file name of the child
  msg cant_find;                     // shown with the program name
  msg memory_violation;              // shown with the file name
  std::optional<msg> compiler_error; // any other failure; none: the child spoke for itself
};

constexpr std::array step_table{
    step_row{step::vmp, "vmp", msg::cant_find_vmp, msg::vmp_memory_violation, std::nullopt},
    step_row{step::parser, "vccpa", msg::cant_find_parser, msg::parser_memory_violation, std::nullopt},
    step_row{step::pre_optimizer, "vccp1", msg::cant_find_p1, msg::p1_memory_violation, msg::p1_compiler_error},
    step_row{step::code_generator, "vcccg", msg::cant_find_cg, msg::cg_memory_violation, msg::cg_compiler_error},
    step_row{step::assembler, "vasm", msg::cant_find_assembler, msg::assembler_memory_violation,
             msg::assembler_compiler_error},
};

const step_row& row_of(step id) {
  for (const step_row& row : step_table) {
    if (row.id == id) return row;
  }
  return step_table.front();
}

// Start one step's child and print what its failure calls for.
child_result run_step(const run_state& run, step id, const std::vector<std::string>& args,
                      const std::string& shown_name) {
  const step_row& row = row_of(id);
  const child_result result = run_program(find_program(row.program, run.driver_dir), args);
  switch (result.outcome) {
    case child_outcome::success:
    case child_outcome::interrupted:
      break;
    case child_outcome::not_started:
      print_message(row.cant_find, row.program);
      break;
    case child_outcome::memory_violation:
      print_message(row.memory_violation, shown_name);
      break;
    case child_outcome::failed:
      if (row.compiler_error) print_message(*row.compiler_error, shown_name);
      break;
  }
  return result;
}

std::vector<std::string> vmp_command_line(const driver_options& o, const std::string& name) {
  std::vector<std::string> args;
  if (o.include_argument) args.push_back(*o.include_argument);
  if (o.preprocessor_dir_argument) args.push_back(*o.preprocessor_dir_argument);
  args.insert(args.end(), o.definitions.begin(), o.definitions.end());
  if (o.debug_lines) args.emplace_back("-C");
  args.push_back(as_file_argument(name));
  return args;
}

// keep_input: the .m was named by the user, so the parser must not delete it.
std::vector<std::string> vccpa_command_line(const driver_options& o, const std::string& name, bool keep_input) {
  std::vector<std::string> args;
  if (o.banked_default) args.emplace_back("-b");
  if (o.internal_data) args.emplace_back("-i");
  if (o.source_records) args.emplace_back("-S");
  if (o.register_locals_off) args.emplace_back("-r");
  if (o.underscore) args.emplace_back("-u");
  if (o.underscore_data) args.emplace_back("-ud");
  if (o.return_value_warning) args.emplace_back("-av");
  if (o.float_argument) args.emplace_back("-af");
  if (o.register_arguments_off) args.emplace_back("-ar");
  if (!o.memory_model.empty()) args.push_back("-m" + o.memory_model);
  if (o.debug_lines) args.emplace_back("-C");
  if (keep_input) args.emplace_back("-K");
  args.push_back(name);
  return args;
}

std::vector<std::string> vccp1_command_line(const driver_options& o, const std::string& name) {
  std::vector<std::string> args;
  if (!o.pass1_optimisation) args.emplace_back("-1");
  args.push_back(name);
  return args;
}

std::vector<std::string> vcccg_command_line(const driver_options& o, const std::string& name) {
  std::vector<std::string> args;
  if (o.library_sections) args.emplace_back("-l");
  if (o.suffix_p) args.push_back("-ap" + *o.suffix_p);
  if (o.suffix_c) args.push_back("-ac" + *o.suffix_c);
  if (o.suffix_i) args.push_back("-ai" + *o.suffix_i);
  if (o.float_argument) args.emplace_back("-af");
  if (o.suffix_u) args.push_back("-au" + *o.suffix_u);
  if (!o.memory_model.empty()) args.push_back("-m" + o.memory_model);
  if (o.internal_data) args.emplace_back("-i");
  if (o.strings_in_data) args.emplace_back("-k");
  if (o.debug_lines) args.emplace_back("-C");
  if (o.no_interrupt_guard) args.emplace_back("-ni");
  args.push_back(name);
  return args;
}

std::vector<std::string> vasm_command_line(const driver_options& o, const std::string& name) {
  std::vector<std::string> args{"-q", name};
  if (o.assembler_debug) args.emplace_back("-d");
  return args;
}

// The names the file passes through, fixed before any child runs so that a name too long
// for the driver's buffers is refused up front.
struct file_names {
  std::string m;    // the parser's input
  std::string par;
  std::string p1;
  std::string asm_;  // the assembler's input
  std::string entry; // what the object_list entry holds in the end
};

file_names names_for(const run_state& run, const std::string& name, file_kind kind) {
  file_names n;
  const std::string base = intermediate_base(name, run.options.preprocessor_dir());
  // A .m or .asm input keeps its own extension: a rebuilt "x.asm" would miss "x.ASM".
  n.m = kind == file_kind::preprocessed ? base : replace_extension(base, "m");
  n.par = replace_extension(n.m, "par");
  n.p1 = replace_extension(n.par, "p1");
  n.asm_ = kind == file_kind::assembly ? base : replace_extension(n.p1, "asm");
  n.entry = kind == file_kind::object ? as_file_argument(name) : object_name_of(n.asm_);
  return n;
}

// The first name of the input's chain that passes its limit, with the limit in brackets; ""
// when all fit. An object's name goes into the link's object list, whose entries are shorter.
std::string name_too_long(const file_names& n) {
  for (const std::string* s : {&n.m, &n.par, &n.p1, &n.asm_}) {
    if (s->size() > max_file_name) {
      return *s + " (a file name has at most " + std::to_string(max_file_name) + " characters)";
    }
  }
  if (n.entry.size() > max_entry_name) {
    return n.entry + " (an object name has at most " + std::to_string(max_entry_name) + " characters)";
  }
  return "";
}

bool failed(const child_result& r) { return r.outcome != child_outcome::success; }

// The files a run makes of one input on the way to its object: while the input is compiled, a
// terminating signal that ends the driver removes them (the driver's signal cleanup), and so
// does a child ended by SIGINT. A failing pass leaves them, for a look at what it was given.
class intermediate_files {
 public:
  intermediate_files() = default;
  intermediate_files(const intermediate_files&) = delete;
  intermediate_files& operator=(const intermediate_files&) = delete;
  ~intermediate_files() {
    for (int slot : slots_) pass_support::cleanup_clear(slot);
  }

  void add(const std::string& path) {
    paths_.push_back(path);
    slots_.push_back(pass_support::cleanup_register(path));
  }
  // After a child's run: an interrupted one takes the files with it.
  void after(const child_result& r) const {
    if (r.outcome != child_outcome::interrupted) return;
    for (const std::string& path : paths_) ::unlink(path.c_str());
  }

 private:
  std::vector<std::string> paths_;
  std::vector<int> slots_;
};

// Why an input cannot be read, or "" when it can be, or when its first pass reports a missing
// file itself (every input but an object file, which no pass reads before the linker).
std::string unreadable_input(const std::string& name, file_kind kind) {
  struct stat st{};
  if (::stat(name.c_str(), &st) != 0) {
    return (errno == ENOENT && kind != file_kind::object) ? "" : std::strerror(errno);
  }
  if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
  if (!S_ISREG(st.st_mode)) return "not a regular file";
  if (::access(name.c_str(), R_OK) != 0) return std::strerror(errno);
  return "";
}

}  // namespace

file_result compile_file(run_state& run, const std::string& given_name) {
  const driver_options& o = run.options;
  if (given_name.empty()) {
    print_message(msg::no_input_filename);
    return file_result::failed;
  }
  const std::optional<std::string> name = with_default_extension(given_name);
  if (!name) {
    print_message(msg::filename_too_long, given_name);
    return file_result::failed;
  }
  run.file_name = *name;
  const file_kind kind = kind_of(run.file_name);
  const file_names names = names_for(run, run.file_name, kind);
  if (const std::string too_long = name_too_long(names); !too_long.empty()) {
    print_message(msg::filename_too_long, too_long);
    return file_result::failed;
  }
  if (const std::string why = unreadable_input(run.file_name, kind); !why.empty()) {
    print_message(msg::cant_read_input, run.file_name + " (" + why + ")");
    return file_result::failed;
  }
  // An object input keeps its name as given (made safe as an argument); any other entry
  // gets the object's name once the assembler has made it.
  run.object_list.push_back(object_entry{kind == file_kind::object ? names.entry : run.file_name,
                                         !o.keep_assembly && kind != file_kind::assembly, false});
  object_entry& entry = run.object_list.back();

  // The files this run makes and deletes again on the way (the .m of -P, the .asm of -S or -SA
  // are results, and a .m or .asm input is the user's).
  intermediate_files made;
  const bool from_c = kind == file_kind::c_source || kind == file_kind::preprocessed;
  if (kind == file_kind::c_source && !o.stop_after_preprocessing) made.add(names.m);
  if (from_c && !o.stop_after_preprocessing) {
    made.add(names.par);
    made.add(names.p1);
    if (o.assemble && entry.delete_assembly) made.add(names.asm_);
  }
  const auto step_failed = [&made](const child_result& r) {
    made.after(r);
    return failed(r);
  };

  if (kind == file_kind::c_source) {
    if (run.file_count > 1 && !run.interactive) print_message(msg::compiling, run.file_name);
    const child_result r = run_step(run, step::vmp, vmp_command_line(o, run.file_name), run.file_name);
    if (r.outcome == child_outcome::failed && r.exit_code == 2 && run.interactive) {
      run.object_list.pop_back();
      return file_result::ask_again;
    }
    if (step_failed(r)) return file_result::failed;
  }
  if (o.stop_after_preprocessing) return file_result::stop_ok;

  if (from_c) {
    run.file_name = names.m;
    if (step_failed(run_step(run, step::parser,
                             vccpa_command_line(o, names.m, kind == file_kind::preprocessed), names.m))) {
      return file_result::failed;
    }
    run.file_name = names.par;
    if (step_failed(run_step(run, step::pre_optimizer, vccp1_command_line(o, names.par), names.par))) {
      return file_result::failed;
    }
    run.file_name = names.p1;
    if (step_failed(run_step(run, step::code_generator, vcccg_command_line(o, names.p1), names.p1))) {
      return file_result::failed;
    }
  } else if (kind == file_kind::assembly) {
    run.file_name = names.asm_;
  }

  if (o.assemble && kind != file_kind::object) {
    if (!entry.delete_assembly && run.file_count > 1) print_message(msg::assembling_name, run.file_name);
    run.file_name = names.asm_;
    if (step_failed(run_step(run, step::assembler, vasm_command_line(o, names.asm_), names.asm_))) {
      return file_result::failed;
    }
    // The object must be where the link step will look for it.
    if (::access(names.entry.c_str(), F_OK) != 0) {
      print_message(msg::object_not_made, names.entry);
      return file_result::failed;
    }
    if (entry.delete_assembly) pass_support::del_file(names.asm_);
    entry.object_made = true;
    entry.name = names.entry;
    run.file_name = names.entry;
  }
  return file_result::next;
}

}  // namespace vcc
