// Placing banked objects and functions in the test machine's banks, line by line: the lines
// keep their order (so every '?' label keeps its scope); only section select lines are added.
#include "tools/crun/bank_placement.h"

#include <array>
#include <cctype>
#include <map>
#include <string_view>

#include "tools/crun/layout.h"
#include "tools/crun/line_words.h"

namespace crun {

namespace {

// The label a line defines in its first column ("_x:" or "_x"), or "".
std::string label_of(const std::string& line) {
  if (line.empty() || line[0] == ' ' || line[0] == '\t' || line[0] == ';' || line[0] == '*') return "";
  std::size_t end = 0;
  while (end < line.size() && line[end] != ':' && line[end] != ' ' && line[end] != '\t') ++end;
  return line.substr(0, end);
}

// The generated sections, with the internal data twins that -i gives the data sections, and
// the one the user sections are joined into (module.cpp).
constexpr std::array<std::string_view, 8> standard_sections = {
    "program",           "const_data",         "init_data",           "uninit_data", "internal_const_data",
    "internal_init_data", "internal_uninit_data", user_sections_section};

bool is_standard(std::string_view name) {
  for (const std::string_view s : standard_sections) {
    if (s == name) return true;
  }
  return false;
}

// Lines that belong to no section's contents: they stay where they are.
bool sectionless(const std::vector<std::string>& w) {
  if (w.empty()) return true;
  static constexpr std::array<std::string_view, 9> words = {".extern", ".EXTERN", ".global", ".GLOBAL", ".end",
                                                            ".END",    ".llchar", ".LLCHAR", ".ends"};
  for (const std::string_view s : words) {
    if (w[0] == s) return true;
  }
  return false;
}

bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '?'; }

// The name an operand expression starts with ("_a" of "_a+4").
std::string leading_name(std::string_view expression) {
  std::size_t end = 0;
  while (end < expression.size() && is_name_char(expression[end])) ++end;
  return std::string(expression.substr(0, end));
}

// The bank bytes of the placed names written in: a three-byte address of a placed name
// (".bankaddr _a+2") becomes its word and its bank, and the bank byte of one
// ("#.high8._a") its bank, as an assembler of 24-bit addresses would make them.
void write_bank_bytes(std::vector<std::string>& lines, const std::map<std::string, unsigned>& bank_of) {
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (std::string& line : lines) {
    for (std::size_t at = line.find(".high8."); at != std::string::npos; at = line.find(".high8.", at + 1)) {
      const std::string name = leading_name(std::string_view(line).substr(at + 7));
      const auto found = bank_of.find(name);
      if (found != bank_of.end()) line.replace(at, 7 + name.size(), std::to_string(found->second));
    }
    std::size_t directive = line.find(".bankaddr");
    if (directive == std::string::npos) directive = line.find(".BANKADDR");
    if (directive != std::string::npos && line.find(';') > directive) {
      std::size_t from = directive + 9;
      while (from < line.size() && (line[from] == ' ' || line[from] == '\t')) ++from;
      const std::string expression = line.substr(from, line.find(';') == std::string::npos ? std::string::npos
                                                                                            : line.find(';') - from);
      const auto found = bank_of.find(leading_name(expression));
      if (found != bank_of.end() && expression.find(',') == std::string::npos) {
        out.push_back(line.substr(0, directive) + ".word\t" + expression);
        out.push_back("\t\t.byte\t" + std::to_string(found->second));
        continue;
      }
    }
    out.push_back(std::move(line));
  }
  lines = std::move(out);
}

}  // namespace

std::set<std::string> banked_names(const std::vector<std::string>& lines) {
  std::set<std::string> names;
  for (const std::string& line : lines) {
    const std::vector<std::string> w = line_words(line);
    // "&x:  .bankaddr  _x"
    if (w.size() >= 3 && !w[0].empty() && w[0][0] == '&' && (w[1] == ".bankaddr" || w[1] == ".BANKADDR")) {
      names.insert(w[2]);
    }
  }
  return names;
}

std::vector<std::string> place_in_banks(const std::vector<std::string>& lines, std::map<std::string, unsigned>* placed) {
  const std::set<std::string> banked = banked_names(lines);
  if (banked.empty()) return lines;
  std::vector<std::string> out;
  out.reserve(lines.size() + lines.size() / 4);
  bool header_done = false;
  bool in_bank_table = false;
  std::string generated = "program";  // the section the generated text has selected
  std::string emitted = "program";    // the section the rewritten text has selected
  std::string object_section;         // where the last labelled data object began ...
  std::string object_target;          // ... and where it went
  std::string function_target = "program";
  // A function's start marker comes before its label, which decides the function's bank: it
  // waits for the label, so that it marks the function's first address in that bank.
  std::vector<std::string> held_starts;
  // Sections the generated text declares itself, and the page-zero one its page-zero user
  // sections are joined into (module.cpp), selected by name: what goes there stays there.
  std::set<std::string> other_sections = {std::string(page_zero_user_section)};
  unsigned data_objects = 0;
  unsigned functions = 0;
  std::map<std::string, unsigned> bank_of;
  for (const std::string& line : lines) {
    const std::vector<std::string> w = line_words(line);
    if (!header_done) {
      out.push_back(line);
      header_done = w.size() == 1 && w[0] == ".program";
      continue;
    }
    if (in_bank_table) {
      out.push_back(line);
      in_bank_table = !(w.size() == 1 && w[0] == ".ends");
      continue;
    }
    if (w.size() == 1 && w[0] == ".bank_table") {
      out.push_back(line);
      in_bank_table = true;
      continue;
    }
    if (w.size() == 1 && w[0].size() > 1 && w[0][0] == '.' &&
        (is_standard(w[0].substr(1)) || other_sections.count(w[0].substr(1)) != 0)) {
      // A select line: written when something goes into the section.
      generated = w[0].substr(1);
      continue;
    }
    if (w.size() >= 2 && (w[1] == ".section" || w[1] == ".SECTION")) {
      // A section of the program's own: declared (and selected) where the text declares it.
      const std::string name = label_of(line);
      other_sections.insert(name);
      out.push_back(line);
      generated = emitted = name;
      continue;
    }
    if (sectionless(w)) {
      out.push_back(line);
      continue;
    }
    if (generated == "program" && (w[0] == ".f_start" || w[0] == ".F_START")) {
      held_starts.push_back(line);
      continue;
    }
    std::string target = generated;
    const std::string label = label_of(line);
    if (generated == "program") {
      if (!label.empty() && label[0] != '?' && w.size() >= 2 && (w[1] == ".equal" || w[1] == ".EQUAL")) {
        function_target = "program";
        if (banked.count(label) != 0) {
          const unsigned bank = first_code_bank + functions++ % code_bank_count;
          function_target = bank_section(bank);
          bank_of[label] = bank;
        }
      }
      target = function_target;
    } else if (is_standard(generated)) {
      if (!label.empty()) {
        object_section = generated;
        object_target = generated;
        if (banked.count(label) != 0) {
          const unsigned bank = first_data_bank + data_objects++ % data_bank_count;
          object_target = bank_section(bank);
          bank_of[label] = bank;
        }
      }
      if (object_section == generated) target = object_target;
    }
    if (target != emitted) {
      out.push_back("\t\t." + target);
      emitted = target;
    }
    out.insert(out.end(), held_starts.begin(), held_starts.end());
    held_starts.clear();
    out.push_back(line);
  }
  out.insert(out.end(), held_starts.begin(), held_starts.end());
  write_bank_bytes(out, bank_of);
  if (placed != nullptr) *placed = bank_of;
  return out;
}

}  // namespace crun
