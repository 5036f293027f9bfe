// The librarian's numbered errors: their texts, and raising one (shown at once, then a key).
#pragma once

#include <string_view>

namespace vlib {

struct librarian;

// The numbers are those the user sees in the documentation of the messages.
enum class err : int {
  input_line_too_long = 1,
  illegal_command = 2,
  read_error = 4,
  write_error = 5,
  cannot_open_file = 6,
  cannot_find_module = 7,
  undefined_module = 8,
  not_enough_memory = 9,
  filename_too_long = 10,
  seek_error = 11,
  cannot_delete_old_library = 12,
  cannot_create_new_library = 13,
  incompatible_object_module = 14,
  must_be_packed = 16,
  multiple_defined_global = 17,
  maximum_module_count = 18,
  cannot_save_corrupt_library = 23,
  module_not_found = 24,
  unknown_part_number = 25,
  cannot_change_id = 26,
  not_a_library = 28,
  old_object_module = 29,
  no_library_open = 30,
  error_writing_listing = 31,
  list_needs_destination = 32,
};

// The text of an error, without its argument.
std::string_view error_text(err e);
// Show the error followed directly by its argument and wait for a key; counted for the exit
// status when it comes from the program's arguments or a key script (count_error).
void raise(librarian& l, err e, std::string_view argument = {});
// Counts a failure for the exit status when it comes from the program's arguments: the library
// they name, or one of their command lines (also one whose operand was missing, so that
// reading for it ended the command lines); headless, also a menu command of the key script.
void count_error(librarian& l);

}  // namespace vlib
