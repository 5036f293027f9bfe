// The driver's option state table and the reading of the options on its command line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vcc {

// Fixed limits of the driver's containers. Longer input is refused, never cut short.
inline constexpr std::size_t max_file_name = 79;      // the file name buffer holds 80 bytes
inline constexpr std::size_t max_entry_name = 39;     // one object_list entry holds 40 bytes
inline constexpr std::size_t max_input_files = 200;
inline constexpr std::size_t max_definitions = 100;   // -D arguments
inline constexpr std::size_t max_model_letters = 7;   // letters after -m
inline constexpr std::size_t max_output_name = 36;    // characters after -o
inline constexpr std::size_t max_section_suffix = 8;  // text after -ap, -ac, -ai, -au, -aa

// The option state. Each field passes its argument to the children only when its option was
// given; the comments name the argument and who gets it.
struct driver_options {
  bool link_request = false;            // -n; a later -S or -s (any form) cancels it
  bool assemble = true;                 // -S clears it, -SA sets it again
  bool keep_assembly = false;           // -SA: the .asm made from C is kept
  bool pass1_optimisation = true;       // -1 clears it: "-1" to vccp1
  bool stop_after_preprocessing = false;  // -P
  bool debug_lines = false;             // -C or -c: "-C" to vmp, vccpa, vcccg
  bool source_records = false;          // -S, -s, -d: "-S" to vccpa
  bool assembler_debug = false;         // -d: "-d" to vasm
  bool banked_default = false;          // -b: "-b" to vccpa
  bool internal_data = false;           // -i: "-i" to vccpa and vcccg (data in page zero)
  bool register_locals_off = false;     // -r: "-r" to vccpa
  bool underscore = false;              // -u: "-u" to vccpa
  bool underscore_data = false;         // -u with letters, one of them 'd': "-ud" to vccpa
  bool return_value_warning = false;    // -av: "-av" to vccpa
  bool float_argument = false;          // -af: "-af" to vccpa and vcccg
  bool register_arguments_off = false;  // -ar: "-ar" to vccpa
  std::string memory_model;             // -m letters ("s" for -m alone): "-m"+letters
  bool library_sections = false;        // -l: "-l" to vcccg
  bool strings_in_data = false;         // -k: "-k" to vcccg
  std::optional<std::string> suffix_p;  // -ap text (-aa sets all four): "-ap"+text to vcccg
  std::optional<std::string> suffix_c;  // -ac text
  std::optional<std::string> suffix_i;  // -ai text
  std::optional<std::string> suffix_u;  // -au text
  bool no_interrupt_guard = false;      // -n followed by 'i's: "-ni" to vcccg
  std::optional<std::string> output_argument;   // -oNAME, as given, to the linker
  std::optional<std::string> include_argument;  // -Idir, as given, to vmp (the last counts)
  std::optional<std::string> preprocessor_dir_argument;  // -pdir, as given, to vmp
  std::vector<std::string> definitions;         // every -D argument, as given, in order

  // The directory of -p (the argument after its two letters); empty without -p.
  std::string preprocessor_dir() const;
  // Whether the link step runs after the last file: only when it was asked for and the
  // assembler makes the objects.
  bool link_step_runs() const { return link_request && assemble; }
};

struct option_parse {
  driver_options options;
  std::size_t first_file = 0;  // index of the first argument that is not an option
  std::string error;           // the formatted message when an option is refused
  bool ok() const { return error.empty(); }
};

// Read the options at the front of args (the arguments after the program name) while an
// argument starts with '-'. ni_option_gate allows -ni. On a refused option, error holds its
// message and reading stopped there.
option_parse parse_options(const std::vector<std::string>& args, bool ni_option_gate);

}  // namespace vcc
