// Start values, the command line with its options, the interactive prompts and the naming
// of the input, object and listing files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vasm {

struct Assembler;

// List modes.
inline constexpr int list_not_set = 0;
inline constexpr int list_none = 1;
inline constexpr int list_full = 2;
inline constexpr int list_errors = 3;
inline constexpr int list_controlled = 4;

struct Switches {
  int list_mode = list_not_set;
  unsigned list_dest = 0;
  unsigned saved_list_dest = 0;
  int saved_list_mode = 0;
  bool xref_flag = false;
  bool quiet_flag = false;
  bool bad_option = false;  // an unknown option was given: the run carries on but fails
  bool progress_flag = true;
  bool source_pos_flag = false;
  bool extra_pass_flag = false;
  bool cmdline_mode = false;
  bool no_list_option = false;
  std::vector<std::string> predefined_symbols;  // name or name=value
  std::vector<std::string> ask_answers;         // the ASK answer list
  std::size_t next_answer = 0;

  std::string input_name;
  std::string object_name;
  std::string listing_dir;
  bool listing_dir_given = false;
};

// Results of get_command_line.
inline constexpr int cmd_ready = 0;
inline constexpr int cmd_bad = 1;
inline constexpr int cmd_no_object = 2;
inline constexpr int cmd_no_memory = 3;

// add_default_extension on a name: "." and ext when the last path component has no '.';
// the extension upper-cased when the name's first character is an upper-case letter.
std::string add_default_extension(std::string_view name, std::string_view ext);
// The name cut at the '.' of its last path component's extension.
std::string cut_extension(std::string_view name);
// The name with its last path component's extension (when it has one) replaced by ext, cased
// as add_default_extension cases it: "my.file.asm" -> "my.file.obj", "t" -> "t.obj".
std::string with_extension(std::string_view name, std::string_view ext);
// True when the two names lead to the same file (same device and inode, or the same
// normalised path when one does not exist).
bool same_file(const std::string& a, const std::string& b);

// get_command_line with the arguments after the program name (prompts when there are none).
int get_command_line(Assembler& a, const std::vector<std::string>& args);

}  // namespace vasm
