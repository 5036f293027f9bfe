// The assembly driver: command line, pass 1, the optional extra pass and the final pass of a
// module, then the module's blocks, the summary and the close-down with the exit status.
#include "assembler/driver.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "assembler/context.h"
#include "assembler/labels.h"
#include "assembler/linklist.h"
#include "assembler/symbol_listing.h"
#include "assembler/section_directives.h"

namespace vasm {

void fatal_message(Assembler& a, const char* text) {
  console_write(a, text);
  a.pass.fatal = true;
}

namespace {

constexpr const char* disk_full = "\nSystem Error.  Disk May Be Full\n\n";
constexpr const char* no_memory = "\n\nNot Enough Memory\n\n";

void say(Assembler& a, const std::string& text) { console_write(a, text); }

// The listing beside the object file (or in the directory given), named like the object.
std::string listing_name_for(const Assembler& a) {
  const std::string& obj = a.sw.object_name;
  const std::size_t slash = obj.rfind('/');
  std::string dir = slash == std::string::npos ? std::string() : obj.substr(0, slash + 1);
  if (a.sw.listing_dir_given) {
    dir = a.sw.listing_dir;
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
  }
  return with_extension(dir + (slash == std::string::npos ? obj : obj.substr(slash + 1)), "lst");
}

void init_first_pass(Assembler& a) {
  a.pass.pass_count = 1;
  a.pass.pass_number = 1;
  a.sym.label_public_count = 0;
  init_symbol_table(a);
  init_macros(a);
  a.obj.buffer.clear();
  a.obj.externals.clear();
  a.obj.start_given = false;
  a.lst.date_text = make_date_text();
  a.pass.stop_request = 0;
  a.lst.page_number = 1;
  a.sect.table.clear();
  a.expr.unresolved_names.clear();
}

void begin_pass(Assembler& a) {
  a.sym.dollar->rec.kind() |= objfmt::kind::relocatable;
  a.line.location_counter = AsmValue{};
  a.line.logical_counter = AsmValue{};
  a.line.logical_segment = 0;
  a.line.symbol_number = 1;
  a.line.lines_read = 0;
  a.line.listing_line_count = 0;
  a.line.instruction_count = 0;
  a.sect.current_section = 0;
  a.pass.error_count = 0;
  a.pass.cond_off = false;
  a.isa.syntax = isa::Syntax::mos6502;
  a.isa.chip = a.isa.module_chip;
  a.isa.range.unsigned_allowed = false;
  a.obj.line = LineRecords{};
  a.obj.option_list.fill(0);
  a.obj.start_mode = 1;
  a.opt.option_fill = 0;
  // The switches of the source syntax start every pass at their defaults.
  const bool unresolved = a.expr_settings.unresolved;
  a.expr_settings = ExprSettings{};
  a.expr_settings.unresolved = unresolved;
  a.sect.absolute_mode = false;
  a.sym.globals_on = false;
  a.mod.comment_mode = false;
  a.mod.exit_requested = false;
  reset_conditionals(a);
  begin_pass_listing(a);
  begin_pass_macros(a);
  rewind_source(a);
  a.console.pollable = keys_pollable();
}

void begin_later_pass(Assembler& a) {
  a.pass.pass_count += 1;
  begin_later_pass_symbols(a);
}

// Names given with option V: value 0, or the value of the text after '='.
void define_predefined_symbols(Assembler& a) {
  for (const std::string& item : a.sw.predefined_symbols) {
    const std::size_t eq = item.find('=');
    const std::string name = item.substr(0, eq);
    AsmValue value;
    std::uint16_t segment = 0;
    if (eq != std::string::npos) {
      std::string saved(a.src.line.view());
      a.src.line = item.substr(eq + 1) + "\n";
      a.line.cursor = 0;
      ExprResult r;
      if (eval_expression(a, r)) {
        value = r.value;
        segment = r.segment;
      }
      a.src.line = std::move(saved);
      a.latch.clear();
    }
    define_special_label(a, name);
    SymbolEntry* s = a.line.current_label;
    if (s == nullptr || s == a.sym.dollar) continue;
    s->rec.value = value.b;
    s->rec.segment = segment;
    s->rec.kind() = static_cast<std::uint8_t>((s->rec.kind() & ~objfmt::kind::relocatable) | objfmt::kind::set);
    s->rec.origin() |= objfmt::origin::predefined;
    if (a.pass.pass_count > 1) s->rec.state() |=
        a.pass.in_extra_pass ? objfmt::state::defined_extra_pass : objfmt::state::defined_final_pass;
  }
  a.line.current_label = a.sym.dollar;
}

void pass_setup(Assembler& a) {
  begin_pass(a);
  make_default_sections(a);
  reset_sections(a);
  define_predefined_symbols(a);
}

void progress(Assembler& a, const char* text) {
  if (!a.sw.progress_flag) return;
  say(a, text);
  std::fflush(stdout);
}

// Step 9 and the same checks after the final pass; false when the module cannot go on.
bool after_pass_checks(Assembler& a, bool first) {
  if (a.pass.write_error) {
    fatal_message(a, disk_full);
    return false;
  }
  if (a.pass.mem_error) {
    fatal_message(a, no_memory);
    return false;
  }
  if (a.pass.module_error) {
    a.pass.fatal = true;
    return false;
  }
  if (a.pass.stop_request == -1) return false;
  if (first && a.pass.module_seen && !a.pass.endmod_seen) {
    fatal_message(a, "\nMissing 'ENDMOD' directive detected at end of file.  Assembly Terminated.\n\n");
    return false;
  }
  return true;
}

// close_down: the object is kept only when the run counted no errors and nothing failed.
int close_down(Assembler& a) {
  const bool failed =
      a.pass.error_count > 0 || a.pass.fatal || a.pass.stop_request == -1 || a.sw.bad_option;
  close_all_sources(a);
  if (a.obj.file) {
    if (failed) {
      a.obj.file->abandon();
    } else if (is_input(a.src, a.obj.file->target())) {
      // An object named like a file the run read (an INCLUDE file, say) never replaces it.
      say(a, "Can't Create Object File : " + a.obj.file->target() + " (it would replace an input file)\n");
      a.obj.file->abandon();
      a.pass.fatal = true;
    } else if (!a.obj.file->commit()) {
      say(a, disk_full);
      a.pass.fatal = true;
    }
    a.obj.file.reset();
  }
  close_listing(a, a.pass.stop_request != -1);
  a.pass.exit_status = (failed || a.pass.fatal) ? 1 : 0;
  return a.pass.exit_status;
}

// The listing of a pack: the text after the last ENDMOD is not listed at all; on the command
// line without a listing option the modules are not listed either.
void pack_listing_choice(Assembler& a) {
  if (!a.pass.module_mode) return;
  Switches& sw = a.sw;
  if (!a.pass.endmod_seen) {
    sw.quiet_flag = true;
    sw.list_mode = list_none;
  } else if (sw.cmdline_mode && sw.no_list_option) {
    sw.saved_list_mode = list_none;
    sw.list_mode = list_none;
  }
}

void final_pass_listing_setup(Assembler& a) {
  Switches& sw = a.sw;
  sw.list_dest = sw.list_mode == list_none ? 0 : (sw.saved_list_dest & ~dest_terminal);
  a.console.poll_mask = 1;
  a.lst.page_lines = a.lst.page_length == never_page ? 0 : a.lst.page_length + 1;
  a.pass.pass_number = 2;
  a.lst.page_number = 1;
  a.lst.pending_form_feed = false;  // a PAGE of the earlier passes does not eject page 1
  page_header(a);
  sw.list_dest = sw.saved_list_dest | dest_terminal;
  if (sw.quiet_flag) sw.list_dest &= ~dest_terminal;
  title_block(a);
  sw.list_dest = sw.list_mode == list_full ? sw.saved_list_dest : 0;
}

void summary(Assembler& a) {
  Switches& sw = a.sw;
  sw.list_mode = list_full;
  sw.list_dest = (sw.list_dest | dest_terminal) | (a.lst.disk_open ? dest_disk : 0u) |
                 (sw.saved_list_dest & dest_printer);
  if (sw.quiet_flag) sw.list_dest &= ~dest_terminal;
  if (a.lst.page_length != never_page && a.lst.page_lines >= a.lst.page_length) ++a.lst.page_number;
  print_summary(a);
}

// One module: pass 1, the extra pass and the final pass, then its blocks and the summary.
// False when the run cannot go on.
bool assemble_module(Assembler& a, bool first_module) {
  a.pass.in_extra_pass = false;
  a.pass.module_seen = false;
  a.pass.endmod_seen = false;
  a.pass.mem_error = false;
  a.pass.write_error = false;
  a.obj.module_name.clear();
  a.obj.seg_size = 0;
  a.obj.recsize = 16;
  a.obj.fillchar = 0xFF;
  a.obj.debug_block_flag = false;
  a.obj.module_start = object_offset(a);
  a.obj.linklist_start.clear();
  a.lst.linklist = false;
  a.isa.module_chip = a.isa.chip;

  // Pass 1.
  init_first_pass(a);
  pass_setup(a);
  write_header_start(a);
  if (a.sw.progress_flag) {
    say(a, " ");
    if (first_module) show_key_list(a);
  }
  progress(a, ".");
  assemble_lines(a);
  if (!after_pass_checks(a, true)) return false;
  define_unresolved(a);

  // The extra pass.
  if (a.sw.extra_pass_flag) {
    a.pass.in_extra_pass = true;
    progress(a, ".");
    begin_later_pass(a);
    pass_setup(a);
    assemble_lines(a);
    a.pass.in_extra_pass = false;
    if (!after_pass_checks(a, false)) return false;
  }
  progress(a, ".");
  pack_listing_choice(a);

  // Section block and the start of the code stream.
  save_section_location(a);
  write_section_block(a);
  if (a.lst.linklist) put_list_name_record(a);

  // The final pass.
  final_pass_listing_setup(a);
  begin_later_pass(a);
  pass_setup(a);
  write_stream_start(a);
  a.console.poll_mask = 1;
  const std::uint8_t ident[] = {objfmt::rec_ident, 0x8B, 0x13, objfmt::rec_debug, objfmt::debug_filename, 0, 0};
  a.obj.line.debug.assign(std::begin(ident), std::end(ident));
  assemble_lines(a);
  progress(a, " \n");
  put_source_position(a, 8);
  if (!after_pass_checks(a, false)) return false;

  save_section_location(a);
  write_stream_end(a);
  write_globals_block(a);
  print_symbol_table(a);
  patch_header(a);
  rewrite_externals(a);
  if (a.pass.write_error) {
    fatal_message(a, disk_full);
    return false;
  }
  summary(a);  // in module mode it adds the module's errors to the total
  return true;
}

// The end of the run: a pack is copied from the object file, which is then removed.
int finish_run(Assembler& a) {
  if (a.pass.module_mode) a.pass.error_count = a.pass.total_errors;
  const bool failed = a.pass.error_count > 0 || a.pass.fatal || a.pass.stop_request == -1 || a.sw.bad_option;
  if (a.pass.module_mode && !failed && a.obj.file) {
    if (write_pack_file(a, pack_name_for(a.sw.object_name))) {
      a.obj.file->abandon();
      a.obj.file.reset();
    } else {
      // The object stays; the run fails.
      a.pass.exit_status = close_down(a);
      return 1;
    }
  }
  return close_down(a);
}

int run_module(Assembler& a, const std::vector<std::string>& args) {
  a.pass.mem_error = false;
  a.pass.write_error = false;
  a.pass.in_extra_pass = false;

  // Step 2: command line, listing name, disk listing.
  switch (get_command_line(a, args)) {
    case cmd_ready:
      break;
    case cmd_no_object:
      // A full disk is the Part's cause; any other names the system's reason.
      if (a.obj.create_error.empty() || a.obj.create_error.find(std::strerror(ENOSPC)) != std::string::npos) {
        say(a, disk_full);
      } else {
        say(a, "\nSystem Error.  " + a.obj.create_error + "\n\n");
      }
      a.pass.fatal = true;
      return close_down(a);
    case cmd_no_memory:
      say(a, no_memory);
      a.pass.fatal = true;
      return close_down(a);
    default:
      a.pass.fatal = true;
      return close_down(a);
  }
  a.lst.listing_name = listing_name_for(a);
  a.lst.printer_name = cut_extension(a.lst.listing_name) + ".prn";
  if (a.sw.list_dest & dest_disk) {
    if (!create_disk_listing(a)) {
      // The usual second line, with the system's reason after it.
      say(a, "Can't Create Disk Listing File\n");
      say(a, a.lst.disk_error.empty() ? std::string(disk_full)
                                       : "\nSystem Error.  Disk May Be Full (" + a.lst.disk_error + ")\n\n");
      a.pass.fatal = true;
      return close_down(a);
    }
  }
  if ((a.sw.list_dest & dest_printer) && !create_printer_listing(a)) return close_down(a);
  a.sw.saved_list_dest = a.sw.list_dest;
  a.sw.saved_list_mode = a.sw.list_mode;
  a.sw.list_dest = 0;
  a.sw.list_mode = a.sw.saved_list_mode;
  a.console.poll_mask = 32;

  a.pass.total_errors = 0;
  bool first_module = true;
  for (;;) {
    if (!assemble_module(a, first_module)) {
      a.pass.total_errors += a.pass.error_count;
      return finish_run(a);
    }
    first_module = false;
    if (!(a.pass.module_mode && a.pass.endmod_seen)) break;
    // The next image of the pack starts after this one's end byte, its text after ENDMOD.
    const std::uint64_t end = object_offset(a);
    if (!patch_packed_module(a, end)) {
      fatal_message(a, disk_full);
      return finish_run(a);
    }
    a.obj.module_start = end;
    a.src.module_text_start = a.mod.text_end;
  }
  return finish_run(a);
}


}  // namespace

int assemble_file(Assembler& a, const std::vector<std::string>& args) { return run_module(a, args); }

int vasm_main(int argc, char** argv) {
  install_signal_cleanup();
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  auto a = std::make_unique<Assembler>();
  a->console.stdout_is_terminal = ::isatty(1) == 1;
  int status;
  try {
    status = assemble_file(*a, args);
  } catch (const std::bad_alloc&) {
    console_write(*a, no_memory);
    status = 1;
  }
  std::fflush(stdout);
  return status;
}

}  // namespace vasm
