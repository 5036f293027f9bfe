// File names of the librarian: default extensions, the object-file fallbacks, the listing file.
#pragma once

#include <string>
#include <string_view>

namespace vlib {

// The name up to its first NUL or newline, with "." + ext appended when its final path
// component has no extension.
std::string filename_adjust(std::string_view name, std::string_view ext);
// True when the final path component has an extension (a '.' in it).
bool has_extension(std::string_view name);
// The name with the extension of its final component replaced by ext (added when it has none).
std::string replace_extension(std::string_view name, std::string_view ext);
// The final path component.
std::string base_name(std::string_view name);
// The listing file of a library: beside it, its final component's stem with "LST" when the
// stem's last character is below 'a' (a capital or a digit), else "lst".
std::string listing_name(std::string_view lib_name);

}  // namespace vlib
