// Function definitions, prototypes and parameter lists.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vccpa {

struct Parser;
struct symbol_entry;

// The function being defined.
struct FunctionState {
  symbol_entry* current_function = nullptr;
  std::string current_function_name;  // its stored name (at most 32 characters), for messages
  bool returns_void = false;
  std::uint8_t ret_value_class = 0;   // type class of the return value (pointer class for pointers)
  bool last_was_return = false;       // the last expression translated was a return (set by the
                                      // expression parser; read at the function's end under -av)
  // Payload offsets of the two placeholders the header writes, filled in by the frame.
  std::optional<std::uint64_t> reg_arg_patch_pos;
  std::optional<std::uint64_t> rv_list_patch_pos;
};

// A file-level line that begins with no keyword: a function definition's header, or a
// declaration of a function written without a type.
void parse_function_header(Parser& p);
// The parameter lists of the declared functions still pending, with generated parameter names.
// `defined`: the function whose definition's list was just read; the names of its parameters
// hide type names in the lists of the parameters after them.
void parse_prototypes(Parser& p, const symbol_entry* defined = nullptr);
// A function (or a pointer to functions) that returns a pointer to function with these
// parameter types (text from just after their '(' through the matching ')'): an entry of its own
// is to hold the returned pointer's prototype (sy_returned_prototype), its list pending with the
// others. Nothing for an empty or "(void)" list. Where the functions that pointer points to
// return a pointer to function themselves (`callable_parameters`, its types, then those of the
// pointers returned in turn), the holder is made whatever the list, marked so, and holds that
// pointer's prototype in turn.
void pend_returned_pointer_prototype(Parser& p, symbol_entry& f, const std::string& parameters,
                                     std::span<const std::string> callable_parameters = {});
// A cast to a pointer to function ("(int (*)(char, int))"): its parameter list, at `parameters`
// (just after its '('), read at once into an entry of its own, which is returned (null when the
// table has no room). The cursor, the line and the modes are left as they were. Where the
// functions pointed to return a pointer to function themselves (`callable_parameters`, just
// after the '(' of its list, then those of the pointers returned in turn), the entry is marked
// so and holds that pointer's prototype.
const symbol_entry* read_cast_prototype(Parser& p, const char* parameters,
                                        std::span<const char* const> callable_parameters = {});

}  // namespace vccpa
