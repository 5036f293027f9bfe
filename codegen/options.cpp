// Command line of the code generator: option letters, section names and the output name.
#include "codegen/options.h"

#include "codegen/messages.h"

namespace codegen {

namespace {

// Assigns whole names, so a suffix that an earlier -a added to a data section is lost; the program
// section keeps its name.
void rename_data_sections(Generator& g, const char* prefix) {
  g.section_names[section_const_data] = std::string(prefix) + "const_data";
  g.section_names[section_init_data] = std::string(prefix) + "init_data";
  g.section_names[section_uninit_data] = std::string(prefix) + "uninit_data";
}

// One option argument (it begins with '-'); false when it is not one the pass knows.
bool apply_option(Generator& g, const std::string& arg) {
  // Refuses a lone "-", so arg[1] exists and substr(2) is at worst empty.
  if (arg.size() < 2) return false;
  const std::string rest = arg.substr(2);
  switch (arg[1]) {
    case 'C':
    case 'c': g.opt.debug_flag = true; return true;
    case 'k': g.opt.invert_const_strings = true; return true;
    case 'l':
      g.section_names[section_program] = "lib_program";
      // Depends on order: -i then -l gives "internal_lib_const_data", while -l then -i ends with
      // "internal_const_data" and still "lib_program".
      rename_data_sections(g, g.opt.internal_flag ? "internal_lib_" : "lib_");
      return true;
    case 'a': {
      if (rest.empty()) return false;
      int id = 0;
      switch (rest[0]) {
        case 'c': id = section_const_data; break;
        case 'i': id = section_init_data; break;
        case 'p': id = section_program; break;
        case 'u': id = section_uninit_data; break;
        case 'f':
          if (rest.size() != 1) return false;
          g.opt.af_flag = true;
          return true;
        default: return false;
      }
      // Appends to the current name, so repeated suffixes add up: "-acX" then "-acY" turns
      // "const_data" into "const_dataXY".
      g.section_names[id] += rest.substr(1);
      return true;
    }
    case 'i':
      if (rest.size() > 1) return false;
      if (!rest.empty()) {
        switch (rest[0]) {
          case '0': g.opt.internal_select = 0; break;
          case '1': g.opt.internal_select = 1; break;
          case ' ':
          case '\t': break;
          default: return false;
        }
      }
      g.opt.internal_flag = true;
      rename_data_sections(g, "internal_");
      return true;
    case 'm':
      // Letters apply from left to right: the last of s, d, c and l wins, while e and i add their
      // flags. "-msde" leaves memory_model at 2 with model_e_flag set.
      for (const char c : rest) {
        switch (c) {
          case 's': g.opt.memory_model = 1; break;
          case 'd': g.opt.memory_model = 2; break;
          case 'c': g.opt.memory_model = 3; break;
          case 'l': g.opt.memory_model = 4; break;
          case 'e': g.opt.model_e_flag = true; break;
          case 'i': g.opt.model_i_flag = true; break;
          default: return false;
        }
      }
      return true;
    case 'n':
      for (const char c : rest) {
        if (c != 'i') return false;
        g.opt.no_irq_guard_flag = true;
      }
      return true;
    default: return false;
  }
}

}  // namespace

void reset_section_names(Generator& g) {
  g.section_names[section_program] = "program";
  rename_data_sections(g, "");
  for (int n = 0; n < 16; ++n) g.section_names[section_user_first + n] = "user_section_" + std::to_string(n);
  g.section_names[section_bank_table] = "bank_table";
}

bool read_command_line(Generator& g, const std::vector<std::string>& args, std::string& input) {
  input.clear();
  for (const std::string& arg : args) {
    // The first argument without '-' ends the loop, so options after the input name are not read.
    // An empty argument also ends it and leaves input empty.
    if (arg.empty() || arg[0] != '-') {
      input = arg;
      break;
    }
    if (!apply_option(g, arg)) {
      say(msg::unknown_option, arg);
      return false;
    }
  }
  // Checked only after all options, since suffixes accumulate and a later -l or -i can replace a
  // long name.
  for (const int id : {section_program, section_const_data, section_init_data, section_uninit_data}) {
    if (g.section_names[id].size() > section_name_limit) {
      say(msg::section_name_too_long, g.section_names[id]);
      return false;
    }
  }
  return true;
}

std::string output_name(const std::string& input) {
  const std::size_t slash = input.rfind('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = input.rfind('.');
  // A dot before the last component belongs to a directory: "a.b/prog" has its dot at 1 and start
  // at 4, giving "a.b/prog.asm".
  if (dot == std::string::npos || dot < start) return input + ".asm";
  // Keeps the dot itself: "src/x.c" is cut to "src/x." and becomes "src/x.asm".
  return input.substr(0, dot + 1) + "asm";
}

}  // namespace codegen
