// The parser's command line: option flags and the input file name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "parser/declarations/pointer_kinds.h"

namespace vccpa {

struct Options {
  bool debug_lines_flag = false;           // -C
  bool source_records_flag = false;        // -S
  bool no_register_args_flag = false;      // -ar
  bool missing_return_check_flag = false;  // -av
  bool af_option = false;                  // -af: accepted, nothing reads it
  bool banked_default_flag = false;        // -b
  bool internal_flag = false;              // -i, -i0, -i1
  bool internal_default = false;
  int model = 0;                           // -m: 1 s, 2 d, 3 c, 4 l; 0 none
  bool large_code_flag = false;           // code in the banks: -mc, -ml and -b
  bool large_data_flag = false;
  bool ignore_register_flag = false;       // -r
  bool underscore_prefix_flag = true;      // -u: names get '_' (always)
  bool ud_option = false;                  // -ud: accepted, nothing reads it
  bool keep_input = false;                 // -K: the input is not deleted

  // Whether a plain data pointer is a banked (three-byte) pointer: under the large data model
  // and under banked data (-b), where the objects it may address lie in the banks. The address
  // of an object outside the banks that meets such a pointer is widened with the common bank.
  bool banked_data_pointers() const { return large_data_flag || (banked_default_flag && !internal_flag); }
  // Whether a function returns a data pointer as a banked (three-byte) pointer: under banked
  // data, where its pointer variables are banked (with -i too: the objects lie in the banks).
  bool banked_pointer_results() const { return banked_default_flag; }
  // Whether a data pointer named by a type (sizeof(char *), an array of pointers in a type
  // name) takes the banked pointer's three bytes, as the pointer objects of the model do: under
  // banked data (its objects lie in the banks, with -i too) and under the large data model
  // without -i (there a plain pointer object under -i is a two-byte page-zero pointer).
  bool banked_pointer_types() const { return banked_default_flag || (large_data_flag && !internal_flag); }
  // The model's facts that decide a pointer's kind where its declaration names none (internal
  // data as the command line gives it, not as a "near" declaration read now sets it).
  kind_model kinds() const { return {large_data_flag, large_code_flag, banked_default_flag, internal_default}; }
};

struct CommandLine {
  Options options;
  std::string input_name;     // empty: no input named
  std::string rejected;       // the option refused, when not empty
};

// Options up to the first argument that does not begin with '-', which names the input;
// later arguments are not read. Stops at the first option it refuses.
CommandLine parse_command_line(const std::vector<std::string>& args);

// The memory-model flags of a model number (after init_globals).
void apply_memory_model(Options& o);

// The output name: the extension of the input's last path component replaced by "par", or
// ".par" appended when it has none.
std::string output_name_for(const std::string& input_name);

}  // namespace vccpa
