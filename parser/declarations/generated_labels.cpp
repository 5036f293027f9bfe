// The shapes of the '?' labels the compiler writes itself.
#include "parser/declarations/generated_labels.h"

#include <algorithm>
#include <array>

namespace vccpa {

namespace {

// Every family of numbered '?' labels the parser and the code generator write: frame sizes,
// function and loop ends, statement and condition exits, switch lists, string pieces and the
// code generator's own jumps.
constexpr std::array<std::string_view, 20> generated_families = {
    "ACC", "ASC", "BOF", "BOL", "CGL", "DCL", "EOI", "FLA", "FLB", "FLC",
    "LSC", "MOT", "OCC", "PLC", "PTS", "STP", "SWL", "TER", "TOL", "TSC"};

}  // namespace

bool has_generated_label_shape(std::string_view label) {
  if (label.size() < 5 || label[0] != '?') return false;
  const std::string_view family = label.substr(1, 3);
  const std::string_view number = label.substr(4);
  return std::find(generated_families.begin(), generated_families.end(), family) != generated_families.end() &&
         std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace vccpa
