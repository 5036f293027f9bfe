// The driver's option state table and the reading of the options on its command line.
#include "driver/options.h"

#include <string_view>

#include "driver/messages.h"

namespace vcc {

namespace {

// Refuse an argument by its letter or as a whole.
std::string refuse_letter(char letter) {
  return format_message(msg::unknown_option_letter, std::string_view(&letter, 1));
}
std::string refuse_text(const std::string& argument) {
  return format_message(msg::unknown_option_text, argument);
}
std::string refuse_length(const std::string& argument) {
  return format_message(msg::option_too_long, argument);
}

// -m: the letters overwrite those of an earlier -m place by place.
std::string read_memory_model(driver_options& o, const std::string& arg) {
  const std::string letters = arg.size() > 2 ? arg.substr(2) : std::string(1, 's');
  for (char c : letters) {
    if (c != 'c' && c != 'd' && c != 'i' && c != 'l' && c != 's') return refuse_text(arg);
  }
  if (letters.size() > max_model_letters) return refuse_length(arg);
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (i < o.memory_model.size()) {
      o.memory_model[i] = letters[i];
    } else {
      o.memory_model += letters[i];
    }
  }
  return {};
}

// -a followed by a letter: flags and section-name suffixes.
std::string read_a_option(driver_options& o, const std::string& arg) {
  const char which = arg.size() > 2 ? arg[2] : '\0';
  // A suffix keeps its first max_section_suffix characters; the rest is dropped.
  const std::string text = arg.size() > 3 ? arg.substr(3, max_section_suffix) : std::string();
  switch (which) {
    case 'v': o.return_value_warning = true; return {};
    case 'f': o.float_argument = true; return {};
    case 'r': o.register_arguments_off = true; return {};
    case 'a':
    case 'c':
    case 'i':
    case 'p':
    case 'u':
      break;
    default:
      return refuse_text(arg);
  }
  if (which == 'a' || which == 'p') o.suffix_p = text;
  if (which == 'a' || which == 'c') o.suffix_c = text;
  if (which == 'a' || which == 'i') o.suffix_i = text;
  if (which == 'a' || which == 'u') o.suffix_u = text;
  return {};
}

// -n alone asks for the link step; -n followed by 'i's is the interrupt-guard option.
std::string read_n_option(driver_options& o, const std::string& arg, bool ni_option_gate) {
  if (arg.size() == 2) {
    o.link_request = true;
    return {};
  }
  if (!ni_option_gate || arg.find_first_not_of('i', 2) != std::string::npos) return refuse_text(arg);
  o.no_interrupt_guard = true;
  return {};
}

// One option argument (starting with '-'); the refusal message, or empty.
std::string read_option(driver_options& o, const std::string& arg, bool ni_option_gate) {
  if (arg.size() < 2) return refuse_text(arg);  // "-" alone names no letter
  const char letter = arg[1];
  switch (letter) {
    case 'n': return read_n_option(o, arg, ni_option_gate);
    case 'S':
      o.link_request = false;
      if (arg.size() > 2 && arg[2] == 'A') {
        o.assemble = true;
        o.keep_assembly = true;
      } else {
        o.assemble = false;
        o.source_records = true;
      }
      return {};
    case 's':
      o.link_request = false;
      o.source_records = true;
      return {};
    case '1': o.pass1_optimisation = false; return {};
    case 'P': o.stop_after_preprocessing = true; return {};
    case 'C':
    case 'c': o.debug_lines = true; return {};
    case 'd':
      o.source_records = true;
      o.assembler_debug = true;
      return {};
    case 'b': o.banked_default = true; return {};
    case 'i':
      // Internal data: the parser and the code generator both place it in page zero.
      if (arg.size() != 2) return refuse_text(arg);
      o.internal_data = true;
      return {};
    case 'r': o.register_locals_off = true; return {};
    case 'u':
      if (arg.size() == 2) {
        o.underscore = true;
      } else if (arg.find('d', 2) != std::string::npos) {
        o.underscore_data = true;
      }
      return {};
    case 'a': return read_a_option(o, arg);
    case 'm': return read_memory_model(o, arg);
    case 'l': o.library_sections = true; return {};
    case 'k': o.strings_in_data = true; return {};
    case 'o':
      // A name must follow: an empty one would hand the linker the next argument as its
      // output name.
      if (arg.size() == 2) return refuse_letter(letter);
      if (arg.size() - 2 > max_output_name) return refuse_length(arg);
      o.output_argument = arg;
      return {};
    case 'I': o.include_argument = arg; return {};
    case 'p':
      // An empty directory would put the intermediate files at the root.
      if (arg.size() == 2) return refuse_letter(letter);
      o.preprocessor_dir_argument = arg;
      return {};
    case 'D':
      if (o.definitions.size() == max_definitions) {
        return format_message(msg::too_many_definitions, std::to_string(max_definitions));
      }
      o.definitions.push_back(arg);
      return {};
    default:
      // -f is refused like any letter the table does not know.
      return refuse_letter(letter);
  }
}

}  // namespace

std::string driver_options::preprocessor_dir() const {
  return preprocessor_dir_argument ? preprocessor_dir_argument->substr(2) : std::string();
}

option_parse parse_options(const std::vector<std::string>& args, bool ni_option_gate) {
  option_parse result;
  std::size_t i = 0;
  for (; i < args.size() && !args[i].empty() && args[i][0] == '-'; ++i) {
    result.error = read_option(result.options, args[i], ni_option_gate);
    if (!result.error.empty()) break;
  }
  result.first_file = i;
  return result;
}

}  // namespace vcc
