// The placement of a banked program's objects and functions in the banks of the test machine:
// the generated text is rewritten so that each object with a bank entry lies in a data bank
// (the objects alternate between the data banks) and each function with a bank entry in the
// code bank, while everything else stays in the section the code generator chose.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace crun {

// The names that have a bank entry ("&x: .bankaddr _x" gives "_x").
std::set<std::string> banked_names(const std::vector<std::string>& lines);

// The lines with the select lines of the bank sections added where a banked object or
// function begins, and the generated select lines of the standard sections written where
// the text goes on in them, and the bank bytes of the placed names written in (".bankaddr _a"
// becomes ".word _a" and ".byte 1", "#.high8._a" becomes "#1"). Returned unchanged when
// nothing is banked. The bank sections are declared by bank_prelude (layout.h).
// The bank of each placed name goes to bank_of when it is given.
std::vector<std::string> place_in_banks(const std::vector<std::string>& lines,
                                        std::map<std::string, unsigned>* bank_of = nullptr);

}  // namespace crun
