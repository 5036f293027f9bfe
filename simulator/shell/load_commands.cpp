// Loading commands: code files through the machine's reader, symbol files, the debug control file hook, the reset.
#include "simulator/shell/load_commands.h"

#include <unistd.h>

#include "simulator/machine/code_file.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/host.h"
#include "simulator/shell/command_file.h"
#include "simulator/shell/resets.h"
#include "simulator/shell/shell.h"

namespace vshell {

namespace {

// Asks for read permission and nothing more, so a directory passes too.
bool readable(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

std::string upper(std::string t) {
  // The cast to unsigned char keeps bytes above 0x7F from reaching upper_case as negative values.
  for (char& c : t) c = static_cast<char>(vsim::upper_case(static_cast<unsigned char>(c)));
  return t;
}

// The file name operand: its first word, the line left behind it.
std::string file_operand(shell& s) {
  const char* p = next_field(s.cmd.ptr());
  const char* e = next_token(p);
  std::string name(p, static_cast<std::size_t>(e - p));
  // The command pointer moves past the name before any file is opened, so the operand is used up
  // even when the load fails.
  s.cmd.set_ptr(e);
  return name;
}

// Turns rd_code's nonzero-on-success into a command status, 0 for success. A failed read returns
// before the companion files, so no symbols are read and no reset is done.
int load_code_command(shell& s, int type) {
  const std::string name = file_operand(s);
  s.m.flags.update_entire_screen_flag = 1;
  if (!rd_code(s, name, type, true, true)) return 1;
  load_companion_files(s, true);
  return 0;
}

}  // namespace

// When neither spelling can be read, the first one is returned, so callers must still test the
// result or let the open fail.
std::string derived_name(const std::string& base, const std::string& ext) {
  const std::string lower = base + "." + ext;
  if (readable(lower)) return lower;
  const std::string capitals = base + "." + upper(ext);
  return readable(capitals) ? capitals : lower;
}

int rd_code(shell& s, const std::string& name, int type, bool show_message, bool remove_message) {
  vsim::machine& m = s.m;
  const std::string base = vsim::strip_ext(name);
  std::string path = name;
  if (type == code_s_records_any) {
    type = vsim::code_s37;
    // S37 is set first as the fallback: with neither .s19 nor .s28 readable, the reader is given
    // the .s37 name and reports on that. The extension typed plays no part, so with both files
    // present "prog.s28" loads prog.s19.
    path = base + ".s37";
    if (readable(base + ".s19")) {
      type = vsim::code_s19;
      path = base + ".s19";
    } else if (readable(base + ".s28")) {
      type = vsim::code_s28;
      path = base + ".s28";
    }
  } else {
    const char* ext = type == vsim::code_intel_hex ? "hex"
                      : type == vsim::code_s19     ? "s19"
                      : type == vsim::code_s28     ? "s28"
                      : type == vsim::code_s37     ? "s37"
                                                   : "tsk";
    path = vsim::filename_adjust(name, ext);
  }
  // The names are set before the read and stay set when it fails; load_failed is what records the
  // failure, and it is not cleared here.
  s.files.code_filename = path;
  s.files.undo_fname = base + ".und";
  s.files.trace_fname = base + ".trc";
  if (show_message) vsim::display_message(m, "Reading Code File : " + path);
  const int ok = vsim::load_code_file(m, path, type);
  if (remove_message) vsim::remove_message(m);
  if (!ok) s.files.load_failed = true;
  return ok;
}

int rd_symbols(shell& s, const std::string& name, bool show_message, bool remove_message) {
  const std::string path = vsim::filename_adjust(name, "sym");
  if (show_message) vsim::display_message(s.m, "Reading Symbol File : " + path);
  const int ok = read_shell_symbols(s, path);
  if (remove_message) vsim::remove_message(s.m);
  return ok;
}

void load_companion_files(shell& s, bool reset) {
  vsim::machine& m = s.m;
  const std::string base = vsim::strip_ext(s.files.code_filename);
  const std::string sym = derived_name(base, "sym");
  if (!readable(sym)) {
    s.sym_filename.clear();
    return;
  }
  // The message is left up (last argument false) so that it covers the control file read as well,
  // and is removed after it. The result is not tested: a symbol file that exists but fails to read
  // still leads to the reset.
  rd_symbols(s, sym, true, false);
  // sfile_type is tested only after the symbol read, and for another type read_dcf is not called
  // at all.
  if (m.flags.sfile_type == 4 && s.c_layer.read_dcf(s, derived_name(base, "dcf"))) m.flags.dcf_exists = 1;
  vsim::remove_message(m);
  if (reset) reset_processor(s);
}

int file_code_read_intel(shell& s) { return load_code_command(s, vsim::code_intel_hex); }
int file_code_read_motorola(shell& s) { return load_code_command(s, code_s_records_any); }
int file_code_read_executable(shell& s) { return load_code_command(s, vsim::code_raw); }

int file_symbol_read(shell& s) {
  const std::string name = file_operand(s);
  return rd_symbols(s, name, true, true) ? 0 : 1;
}

}  // namespace vshell
