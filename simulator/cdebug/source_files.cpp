// Finding a C source file the symbol file names: as given, with its separators and drive made ours, or by case.
#include "simulator/cdebug/source_files.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "simulator/machine/host.h"

namespace cdebug {

namespace {

bool same_without_case(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// The path whose components match the name's without regard to case, or "" when none does.
std::string match_by_case(const std::string& name) {
  namespace fs = std::filesystem;
  fs::path dir = name.starts_with('/') ? fs::path("/") : fs::path(".");
  const fs::path wanted(name);
  for (const fs::path& part : wanted.relative_path()) {
    const std::string want = part.string();
    if (want.empty() || want == ".") continue;
    std::error_code ec;
    if (fs::exists(dir / part, ec)) {
      dir /= part;
      continue;
    }
    bool found = false;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      if (same_without_case(it->path().filename().string(), want)) {
        dir = it->path();
        found = true;
        break;
      }
    }
    if (!found) return {};
  }
  return dir.string();
}

}  // namespace

int open_source_file(const std::string& name) {
  if (name.empty()) return -1;
  int fd = vsim::obj_bopen(name);
  if (fd >= 0) return fd;
  std::string ours = name;
  for (char& ch : ours) {
    if (ch == '\\') ch = '/';
  }
  if (ours.size() >= 2 && ours[1] == ':' && std::isalpha(static_cast<unsigned char>(ours[0]))) ours.erase(0, 2);
  if (ours.empty()) return -1;
  if (ours != name && (fd = vsim::obj_bopen(ours)) >= 0) return fd;
  std::string matched = match_by_case(ours);
  if (matched.empty()) {
    // A path from another machine: the file's own name in the current directory.
    const std::string base = std::filesystem::path(ours).filename().string();
    if (!base.empty() && base != ours) matched = match_by_case(base);
  }
  return matched.empty() ? -1 : vsim::obj_bopen(matched);
}

}  // namespace cdebug
