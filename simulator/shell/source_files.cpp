// Finding a source file the symbol file names: as given, with its separators and drive made ours, by case, by its own name.
#include "simulator/shell/source_files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>

namespace vshell {

namespace {

bool is_file(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Each component of a relative or absolute path matched without regard to case.
std::string match_components(const std::string& path) {
  std::string built = path.starts_with('/') ? "/" : "";
  std::size_t pos = built.size();
  while (pos <= path.size()) {
    const std::size_t slash = path.find('/', pos);
    const std::string part = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
    pos = slash == std::string::npos ? path.size() + 1 : slash + 1;
    if (part.empty()) continue;
    const std::string dir = built.empty() ? "." : built;
    std::string found;
    if (DIR* d = ::opendir(dir.c_str())) {
      while (dirent* e = ::readdir(d)) {
        if (lower(e->d_name) == lower(part)) {
          found = e->d_name;
          break;
        }
      }
      ::closedir(d);
    }
    if (found.empty()) return {};
    built += (built.empty() || built.back() == '/' ? "" : "/") + found;
  }
  return built;
}

// The path as it stands, or else matched by case; "" when neither is a file.
std::string exact_or_by_case(const std::string& path) {
  if (is_file(path)) return path;
  if (std::string found = match_components(path); is_file(found)) return found;
  return {};
}

}  // namespace

std::string find_source_file(const std::string& stored, const std::string& code_file) {
  if (stored.empty()) return {};
  if (is_file(stored)) return stored;
  std::string name = stored;
  for (char& c : name)
    if (c == '\\') c = '/';
  if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') name.erase(0, 2);
  if (std::string found = exact_or_by_case(name); !found.empty()) return found;
  // A path from another machine: the file's own name here, then beside the code file.
  const std::size_t last_slash = name.rfind('/');
  const std::string base = last_slash == std::string::npos ? name : name.substr(last_slash + 1);
  if (base.empty()) return {};
  if (base != name) {
    if (std::string found = exact_or_by_case(base); !found.empty()) return found;
  }
  const std::size_t slash = code_file.rfind('/');
  if (slash != std::string::npos) {
    if (std::string found = exact_or_by_case(code_file.substr(0, slash + 1) + base); !found.empty()) return found;
  }
  return {};
}

}  // namespace vshell
