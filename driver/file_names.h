// Input file names: the default extension, the kind of file by extension, and the names of
// the intermediate files of each step.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vcc {

enum class file_kind { c_source, preprocessed, assembly, object };

// 'a'..'z' become 'A'..'Z'; any other character is returned unchanged.
char upper_case(char c);

// The name with ".c" added when its last path component has no extension; nothing when the
// result would not fit the file name buffer.
std::optional<std::string> with_default_extension(const std::string& name);

// The characters after the last '.' of the name (empty without one).
std::string extension_of(std::string_view name);

// The kind of a file by its extension, compared without regard to case.
file_kind kind_of(std::string_view name);

// The name with the text after its last '.' replaced (".ext" added when there is none).
std::string replace_extension(std::string_view name, std::string_view ext);

// A file name as an argument of a child: a name starting with '-' gets "./" in front, so
// that no child takes it for an option.
std::string as_file_argument(std::string_view name);

// The name the intermediate files of an input are derived from: the bare name (the
// directory part dropped), or the bare name in the pre-processor output directory when one
// was given (with a '/' between unless the directory ends with one), as a file argument.
std::string intermediate_base(std::string_view name, const std::string& preprocessor_dir);

}  // namespace vcc
