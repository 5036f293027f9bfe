// Input file names: the default extension, the kind of file by extension, and the names of
// the intermediate files of each step.
#include "driver/file_names.h"

#include <array>

#include "driver/options.h"
#include "pass_support/files.h"

namespace vcc {

char upper_case(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::optional<std::string> with_default_extension(const std::string& name) {
  if (name.size() > max_file_name) return std::nullopt;
  // The file name buffer, with room for the LF that ends the name and the four bytes the
  // default extension may put in its place.
  std::array<char, max_file_name + 1 + 4> buffer{};
  name.copy(buffer.data(), name.size());
  buffer[name.size()] = '\n';
  if (pass_support::filename_default_ext(buffer.data(), buffer.size(), 'c', '\0', '\0') != 0) {
    return std::nullopt;
  }
  std::string result(buffer.data());
  if (result.size() > max_file_name) return std::nullopt;
  return result;
}

std::string extension_of(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot + 1));
}

file_kind kind_of(std::string_view name) {
  std::string ext = extension_of(name);
  for (char& c : ext) c = upper_case(c);
  if (ext == "M") return file_kind::preprocessed;
  if (ext == "ASM") return file_kind::assembly;
  if (ext == "OBJ") return file_kind::object;
  return file_kind::c_source;
}

std::string replace_extension(std::string_view name, std::string_view ext) {
  const std::size_t cut = name.find_last_of("./");
  std::string result(name);
  if (cut != std::string_view::npos && name[cut] == '.') result.resize(cut);
  result += '.';
  result += ext;
  return result;
}

std::string as_file_argument(std::string_view name) {
  if (!name.empty() && name.front() == '-') return "./" + std::string(name);
  return std::string(name);
}

std::string intermediate_base(std::string_view name, const std::string& preprocessor_dir) {
  const std::size_t slash = name.rfind('/');
  const std::string_view bare = slash == std::string_view::npos ? name : name.substr(slash + 1);
  if (preprocessor_dir.empty()) return as_file_argument(bare);
  std::string result = preprocessor_dir;
  if (result.back() != '/') result += '/';
  result += bare;
  return result;
}

}  // namespace vcc
