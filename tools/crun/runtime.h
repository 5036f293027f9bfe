// The run-time routines and start-up of a test run, as assembly text, and the names they define.
#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>

namespace crun {

struct RuntimeFile {
  std::string_view name;  // the file under tools/crun/runtime
  std::string_view text;
};

// The files in the order they are joined (the start-up first). Generated from the .asm files.
std::span<const RuntimeFile> runtime_files();

// Every file's text, joined.
std::string runtime_text();

// The names the runtime defines: the labels of its files and the prelude's equates.
std::set<std::string> runtime_names();

// The labels a text defines: each line that starts with a name ends it at ':' or a blank
// (lines opening with ';' or a blank define nothing).
std::set<std::string> labels_defined(std::string_view text);

}  // namespace crun
