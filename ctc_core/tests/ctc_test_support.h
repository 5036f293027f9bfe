// Helpers shared by the evaluator core's tests: value builders and hook recorders.
#pragma once

#include "ctc_core/ctc_core.h"

#include <string>
#include <vector>

namespace ctc_test {

using ctc::operand_value;

inline operand_value filled(std::uint8_t b) {
  operand_value v{};
  v.fill(b);
  return v;
}

// The 33-byte two's complement of -n.
inline operand_value minus(std::uint32_t n) {
  operand_value v = ctc::make_value(n);
  unsigned carry = 1;
  for (auto& b : v) {
    unsigned s = static_cast<std::uint8_t>(~b) + carry;
    b = static_cast<std::uint8_t>(s);
    carry = s >> 8;
  }
  return v;
}

// A literal as the parser builds it: the value again in the size field.
inline operand_value replicated(std::uint32_t n) {
  operand_value v = ctc::make_value(n);
  for (std::size_t i = 0; i < 4; ++i) v[ctc::size_field + i] = v[i];
  return v;
}

// Records what the core reported through its hooks.
struct HookLog {
  int divisions = 0;
  std::vector<std::string> bad_octal;
  int designators = 0;

  ctc::ctc_hooks hooks() {
    ctc::ctc_hooks h;
    h.context = this;
    h.division_by_zero = [](void* c) { ++static_cast<HookLog*>(c)->divisions; };
    h.bad_octal = [](void* c, const char* t) { static_cast<HookLog*>(c)->bad_octal.emplace_back(t); };
    h.bad_designator = [](void* c) { ++static_cast<HookLog*>(c)->designators; };
    return h;
  }
};

}  // namespace ctc_test
