// The shapes of the '?' labels the compiler writes itself, so that a C name never takes one.
#pragma once

#include <string_view>

namespace vccpa {

// Whether `label` is '?', a generated family's three letters and a number: a label the parser or
// the code generator may write for a function's frame, a statement, a condition or a string.
bool has_generated_label_shape(std::string_view label);

}  // namespace vccpa
