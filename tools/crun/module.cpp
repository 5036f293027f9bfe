// Joining the generated text with the runtime, line by line. The generated lines keep their
// order, so every '?' label keeps the scope its function gave it; the sections keep their own
// contents apart, so data lines never land between code lines. Of the runtime, only the files
// the program needs are joined.
#include "tools/crun/module.h"

#include <algorithm>
#include <map>
#include <cctype>
#include <set>
#include <span>
#include <sstream>

#include "tools/crun/bank_placement.h"
#include "tools/crun/layout.h"
#include "tools/crun/line_words.h"
#include "tools/crun/runtime.h"

namespace crun {

namespace {

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The names a code line's operand field uses that start with "__". A bank entry's label
// ("&__STP0", the entry of the pooled string ___STP0) is a name of its own, not a use of "__STP0".
void double_underscore_names(const std::string& line, std::set<std::string>& names) {
  if (line.empty() || line[0] == ';') return;
  std::size_t at = 0;
  // Skip the label field: a name at the start of the line is a definition.
  while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
  for (; at < line.size(); ++at) {
    if (line[at] == ';') break;
    if (line[at] == '_' && at + 1 < line.size() && line[at + 1] == '_' &&
        (at == 0 || (!is_name_char(line[at - 1]) && line[at - 1] != '&'))) {
      std::size_t end = at;
      while (end < line.size() && is_name_char(line[end])) ++end;
      names.insert(line.substr(at, end - at));
      at = end;
    }
  }
}

// The start-up and the runtime files the program needs: each file that defines a name it uses
// or declares external, and in turn the files those use. The files keep their order; leaving
// the others out keeps the assembler's work to what runs.
std::string needed_runtime(const std::set<std::string>& names) {
  const std::span<const RuntimeFile> files = runtime_files();
  std::vector<std::set<std::string>> defines(files.size()), uses(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string text(files[i].text);
    defines[i] = labels_defined(text);
    for (const std::string& line : split_lines(text)) double_underscore_names(line, uses[i]);
  }
  std::vector<bool> needed(files.size(), false);
  std::set<std::string> wanted = names;
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t i = 0; i < files.size(); ++i) {
      if (needed[i]) continue;
      const bool start_up = i == 0;
      const bool defines_one = std::any_of(wanted.begin(), wanted.end(),
                                           [&](const std::string& name) { return defines[i].count(name) != 0; });
      if (start_up || defines_one) {
        needed[i] = true;
        wanted.insert(uses[i].begin(), uses[i].end());
        grew = true;
      }
    }
  }
  std::string text;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!needed[i]) continue;
    text += files[i].text;
    if (!text.empty() && text.back() != '\n') text += '\n';
  }
  return text;
}

// Which of the joined sections a program has.
struct UserSections {
  bool plain = false;
  bool page_zero = false;
};

// The sections the program declares itself (of its user_N objects; "NAME:  .section", or
// "NAME:  .section  page0" for one in page zero), joined into the two sections the layout
// gives them, one of each kind: each declaration and each select line of one becomes a select
// line of its joined section.
UserSections join_user_sections(std::vector<std::string>& lines) {
  static constexpr std::string_view generated[] = {"program",     "const_data", "init_data",
                                                   "uninit_data", "bank_table"};
  const auto own = [](const std::string& name) {
    return !internal_section(name) && std::find(std::begin(generated), std::end(generated), name) == std::end(generated);
  };
  const std::string select = "\t\t." + std::string(user_sections_section);
  const std::string select_page_zero = "\t\t." + std::string(page_zero_user_section);
  std::map<std::string, bool> joined;  // each section, and whether it lies in page zero
  UserSections found;
  for (std::string& line : lines) {
    const std::vector<std::string> w = line_words(line);
    const bool declaration = (w.size() == 2 || (w.size() == 3 && (w[2] == "page0" || w[2] == "PAGE0"))) &&
                             (w[1] == ".section" || w[1] == ".SECTION") && w[0].size() > 1 && w[0].back() == ':';
    if (declaration && own(w[0].substr(0, w[0].size() - 1))) {
      const bool page_zero = w.size() == 3;
      joined[w[0].substr(0, w[0].size() - 1)] = page_zero;
      (page_zero ? found.page_zero : found.plain) = true;
      line = page_zero ? select_page_zero : select;
    } else if (w.size() == 1 && w[0].size() > 1 && w[0][0] == '.') {
      const auto j = joined.find(w[0].substr(1));
      if (j != joined.end()) line = j->second ? select_page_zero : select;
    }
  }
  return found;
}

}  // namespace

JoinedModule join_with_runtime(const std::string& generated, const Layout& layout) {
  JoinedModule out;
  const std::set<std::string> runtime = runtime_names();
  std::vector<std::string> generated_lines = split_lines(generated);
  const UserSections user_sections = join_user_sections(generated_lines);
  out.page_zero_sections = user_sections.page_zero;
  const bool banked = !banked_names(generated_lines).empty();
  out.banked = banked;
  // Under internal data the header declares the internal_... sections, which get origins too.
  const bool internal = std::any_of(generated_lines.begin(), generated_lines.end(), [](const std::string& line) {
    return line.rfind("internal_uninit_data:", 0) == 0;
  });
  std::map<std::string, unsigned> bank_of;
  const std::vector<std::string> lines = place_in_banks(generated_lines, &bank_of);
  const auto main_bank = bank_of.find("_main");
  std::set<std::string> defined = labels_defined(generated);
  std::set<std::string> used;
  std::set<std::string> externals;
  bool prelude_placed = false;
  bool ended = false;
  std::string body;
  for (const std::string& line : lines) {
    const std::vector<std::string> w = line_words(line);
    if (ended) {
      if (!w.empty()) {
        out.problem = "text after .end: " + line;
        return out;
      }
      continue;
    }
    if (w.size() == 1 && (w[0] == ".end" || w[0] == ".END")) {
      ended = true;
      continue;
    }
    if (!w.empty() && (w[0] == ".extern" || w[0] == ".EXTERN")) {
      // ".extern [page0] name": the runtime's names are defined in this module instead.
      for (std::size_t i = 1; i < w.size(); ++i) {
        if (w[i] == "page0" || w[i] == "PAGE0") continue;
        externals.insert(w[i]);
      }
      continue;
    }
    double_underscore_names(line, used);
    body += line + "\n";
    if (!prelude_placed && w.size() == 1 && w[0] == ".program") {
      body += prelude(layout, main_bank == bank_of.end() ? 0 : main_bank->second, internal);
      if (banked) body += bank_prelude(layout);
      if (user_sections.plain) body += user_sections_prelude(layout);
      if (user_sections.page_zero) body += user_sections_prelude(layout, true);
      prelude_placed = true;
    }
  }
  if (!prelude_placed) {
    out.problem = "the generated text never selects the program section";
    return out;
  }
  if (!ended) {
    out.problem = "the generated text has no .end line";
    return out;
  }
  for (const std::string& name : externals) {
    if (runtime.count(name) != 0) continue;
    if (name.rfind("__", 0) == 0) {
      out.lacking.push_back(name);
    } else {
      out.undefined.push_back(name);
    }
  }
  for (const std::string& name : used) {
    if (runtime.count(name) == 0 && defined.count(name) == 0 && externals.count(name) == 0) out.lacking.push_back(name);
  }
  if (defined.count("_main") == 0) out.undefined.push_back("_main");
  std::set<std::string> names = used;
  names.insert(externals.begin(), externals.end());
  out.text = body + needed_runtime(names) + "\n\t\t.end\n";
  return out;
}

}  // namespace crun
