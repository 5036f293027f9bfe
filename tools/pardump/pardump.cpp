// Command line of pardump, the developer tool that validates, prints and builds record files.
//
//   pardump [--p1] [--check-parser] [--check-operands] FILE
//                                                      validate FILE, print one record per line
//   pardump [--p1] [--check-parser] --build LISTING OUT  build OUT from a listing ("-": stdin)
//   pardump --help
//
// --p1 reads and writes the pre-optimizer's form (switch case lists inline, no case_list
// records); --check-parser also refuses the codes the parser never writes; --check-operands
// refuses a file whose operand number (reset_operand_number 0, operand and deleted_operand +1,
// inc_operand_number and dec_operand_number by their modifier) goes below 0 or is not 0 at a
// reset_operand_number or at end_of_file. Exit status 0 when
// the file is valid (or was built), 1 otherwise, with the reason on standard error.
//
// Listing syntax (what the dump prints and --build reads; one record per line, LF or CR LF):
//
//   NAME[N] mod=0xHH PAYLOAD      # comment
//
//   NAME      the catalogue name of the record (oper_add, pass_through, reg_oper_add, ...);
//             second and third set records get their escape word from the catalogue.
//   [N]       the section number 0-15 of a user-section family (user_block[3]); default 0.
//   mod=      the modifier byte; left out when 0. Numbers are decimal or 0x hex.
//   "..."     a text: C escapes \n \t \r \\ \" and \xHH (exactly two hex digits).
//   '#' outside quotes starts a comment; blank lines are ignored.
//
//   PAYLOAD by kind:
//     text                 "text"
//     two texts            "first" "second"
//     operand              "text" FIELD=N ...   fields sy_kind sy_value_type sy_base_type
//                          sy_struct_flags sy_qual_flags sy_place_flags sy_link_flags opnd_state
//                          opnd_call_flags opnd_literal_flags opnd_literal_type sy_struct_size
//                          sy_field_start sy_field_width sy_section_mask; a field left out is 0
//     block                "label" dim=N ...     (the next line is the record after the block)
//     section name         "name" page0|bank|none|N
//     rv_list              row=N ... args=N temps=N locals=N   (no rows in this target)
//     reg_funct_arg_list   N N N N N             (one byte per register cell)
//     switch_operation     .par: offset=N, or offset=auto (filled in with the offset of the
//                          case_list that closes it, inner switches first); .p1: a case list
//     case_list            flags=N default=N VALUE:LABEL ...   (VALUE may be negative; with
//                          mod=0x03, a switch on a long, each VALUE is 32 bits)
//     if_else_is_not_next  "?BOLn" "pass text" ... [else_is_next]   (the whole if group)
//
// Example:
//   switch_operation offset=auto
//   label "?BOL0"
//   case_list flags=0x00 default=0
//   end_of_file
#include "tools/pardump/pardump.h"

#include <ostream>

namespace pardump {

namespace {

const char usage[] =
    "usage: pardump [--p1] [--check-parser] [--check-operands] FILE\n"
    "       pardump [--p1] [--check-parser] --build LISTING OUT\n"
    "       pardump --help\n"
    "Validates an intermediate record file and prints one record per line, or builds one\n"
    "from a listing in the same syntax (LISTING \"-\" reads standard input).\n"
    "  --p1            the pre-optimizer's form (case lists inline after switch_operation)\n"
    "  --check-parser  also refuse record codes the parser never writes\n"
    "  --check-operands  also refuse an unbalanced operand number\n";

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options options;
  std::vector<std::string> files;
  bool build = false;
  for (const std::string& a : args) {
    if (a == "--help") {
      out << usage;
      return 0;
    } else if (a == "--p1") {
      options.flavour = formats::Flavour::p1;
    } else if (a == "--check-parser") {
      options.check_parser = true;
    } else if (a == "--check-operands") {
      options.check_operands = true;
    } else if (a == "--build") {
      build = true;
    } else if (a.size() > 1 && a[0] == '-') {
      err << "pardump: unknown option " << a << "\n" << usage;
      return 1;
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != (build ? 2u : 1u)) {
    err << usage;
    return 1;
  }
  return build ? build_file(files[0], files[1], options, err) : dump_file(files[0], options, out, err);
}

}  // namespace pardump
