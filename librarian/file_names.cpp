// Default extensions and derived file names, looking only at the final path component.
#include "librarian/file_names.h"

namespace vlib {
namespace {

// Position of the final component's extension dot, or npos.
std::size_t extension_dot(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return dot;
  // The last dot belongs to a directory here: in "lib.d/foo" it is at 3 and the slash at 5, so
  // "foo" has no extension.
  if (slash != std::string_view::npos && dot < slash) return std::string_view::npos;
  return dot;
}

std::string_view cut_at_line_end(std::string_view name) {
  // The explicit length 2 is needed because the set begins with a NUL; taken as a C string it
  // would be empty and match nothing.
  const std::size_t end = name.find_first_of(std::string_view("\0\n", 2));
  return end == std::string_view::npos ? name : name.substr(0, end);
}

}  // namespace

std::string filename_adjust(std::string_view name, std::string_view ext) {
  name = cut_at_line_end(name);
  std::string out(name);
  // A trailing dot counts as an extension, so "foo." stays as it is.
  if (extension_dot(name) == std::string_view::npos) out += "." + std::string(ext);
  return out;
}

bool has_extension(std::string_view name) {
  return extension_dot(cut_at_line_end(name)) != std::string_view::npos;
}

std::string replace_extension(std::string_view name, std::string_view ext) {
  name = cut_at_line_end(name);
  const std::size_t dot = extension_dot(name);
  // Only the last dot is cut at: "a.b.c" with "x" becomes "a.b.x".
  std::string out(dot == std::string_view::npos ? name : name.substr(0, dot));
  return out + "." + std::string(ext);
}

std::string base_name(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

std::string listing_name(std::string_view lib_name) {
  const std::size_t slash = lib_name.rfind('/');
  const std::string dir(slash == std::string_view::npos ? std::string_view() : lib_name.substr(0, slash + 1));
  std::string stem = base_name(lib_name);
  // Unlike replace_extension this cuts at the first dot, so "a.b.c" has the stem "a".
  if (auto dot = stem.find('.'); dot != std::string::npos) stem.resize(dot);
  // The cast keeps bytes from 0x80 up out of the capital case. "LIB1" ends in '1' (0x31, below
  // 0x61) and gets ".LST"; "Lib" and an empty stem get ".lst".
  const bool capital = !stem.empty() && static_cast<unsigned char>(stem.back()) < 'a';
  return dir + stem + (capital ? ".LST" : ".lst");
}

}  // namespace vlib
