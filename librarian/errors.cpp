// The table of numbered error texts and the routine that shows them.
#include "librarian/errors.h"

#include <string>

#include "librarian/state.h"

namespace vlib {
namespace {

// Turns an error number into its text, shows it with an argument and keeps the failure count for
// the exit status. raise counts first, then passes text and argument as one string to l.io.error.
// The table is searched by code, so the order of its rows is free and gaps in the numbers do no
// harm.
struct error_row {
  err code;
  std::string_view text;
};

// The argument is appended with nothing in between, hence the trailing blanks: cannot_find_module
// with "FOO" shows "Cannot Find Module : FOO".
constexpr error_row error_table[] = {
    {err::input_line_too_long, "Input Line Too Long : "},
    {err::illegal_command, "Illegal Command : "},
    {err::read_error, "Read Error : "},
    {err::write_error, "Write Error : "},
    {err::cannot_open_file, "Cannot Open File : "},
    {err::cannot_find_module, "Cannot Find Module : "},
    {err::undefined_module, "Undefined Module : "},
    {err::not_enough_memory, "Not Enough Memory : "},
    {err::filename_too_long, "Filename Too Long : "},
    {err::seek_error, "Seek Error : "},
    {err::cannot_delete_old_library, "Cannot Delete Old Library : "},
    {err::cannot_create_new_library, "Cannot Create New Library : "},
    {err::incompatible_object_module, "Incompatible Object Module : "},
    {err::must_be_packed, "Must Be A Packed Object File : "},
    {err::multiple_defined_global, "Multiple Defined Global Symbol "},
    {err::maximum_module_count, "Maximum Module Count Exceeded : "},
    {err::cannot_save_corrupt_library, "Cannot Save Corrupt Library : "},
    {err::module_not_found, "Module Not Found In Library : "},
    {err::unknown_part_number, "Unknown Part Number : "},
    {err::cannot_change_id, "Can't Change i.d. Code.  Different Address Sizes."},
    {err::not_a_library, "Not a Tarvo 5 Library : "},
    {err::old_object_module, "Tarvo 4 Object Module : "},
    {err::no_library_open, "No Library Currently Open.  (Use 'New')"},
    {err::error_writing_listing, "Error Writing Global Listing File : "},
    {err::list_needs_destination, "'List' Command Requires 'Disk' or 'Screen' Destination"},
};

}  // namespace

std::string_view error_text(err e) {
  for (const auto& row : error_table)
    if (row.code == e) return row.text;
  // A code without a row yields an empty text, and raise would then show the bare argument.
  return {};
}

// raise already calls this, so calling both for one failure would count it twice.
void count_error(librarian& l) {
  if (l.reader.command_line_mode || l.from_arguments || l.key_scripted) ++l.numbered_errors;
}

void raise(librarian& l, err e, std::string_view argument) {
  count_error(l);
  l.io.error(std::string(error_text(e)) + std::string(argument));
}

}  // namespace vlib
