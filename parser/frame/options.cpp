// Reading the parser's options and deriving the output file name.
#include "parser/frame/options.h"

namespace vccpa {

namespace {

// One option argument; false when it is refused.
bool read_option(Options& o, const std::string& arg) {
  if (arg.size() < 2) return false;
  const char third = arg.size() > 2 ? arg[2] : '\0';
  switch (arg[1]) {
    case 'C': o.debug_lines_flag = true; return true;
    case 'S': o.source_records_flag = true; return true;
    case 'b': o.banked_default_flag = true; return true;
    case 'r': o.ignore_register_flag = true; return true;
    case 'K': o.keep_input = true; return true;
    case 'a':
      // Only the third character counts: -afoo is -af.
      if (third == 'r') o.no_register_args_flag = true;
      else if (third == 'v') o.missing_return_check_flag = true;
      else if (third == 'f') o.af_option = true;
      else return false;
      return true;
    case 'i':
      if (third != '\0' && third != '0' && third != '1' && third != ' ' && third != '\t') return false;
      o.internal_flag = true;
      return true;
    case 'u':
      o.underscore_prefix_flag = true;
      if (arg.find('d', 2) != std::string::npos) o.ud_option = true;
      return true;
    case 'm':
      for (std::size_t i = 2; i < arg.size(); ++i) {
        switch (arg[i]) {
          case 's': o.model = 1; break;
          case 'd': o.model = 2; break;
          case 'c': o.model = 3; break;
          case 'l': o.model = 4; break;
          default: break;  // other letters are skipped
        }
      }
      return true;
    default:
      return false;  // -f included: floating point stays off in this pass
  }
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& args) {
  CommandLine c;
  for (const std::string& arg : args) {
    if (arg.empty() || arg[0] != '-') {
      c.input_name = arg;
      break;
    }
    if (!read_option(c.options, arg)) {
      c.rejected = arg;
      break;
    }
  }
  return c;
}

void apply_memory_model(Options& o) {
  o.large_data_flag = o.model == 2 || o.model == 4;
  // Banked by default (-b) places code in the banks as the large code model does: a function
  // pointer there holds a banked function's three-byte address and calls through it.
  o.large_code_flag = o.model == 3 || o.model == 4 || o.banked_default_flag;
}

std::string output_name_for(const std::string& input_name) {
  const std::size_t slash = input_name.rfind('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = input_name.rfind('.');
  if (dot == std::string::npos || dot < start) return input_name + ".par";
  return input_name.substr(0, dot + 1) + "par";
}

}  // namespace vccpa
