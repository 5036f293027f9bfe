// State of structure definitions and of the initializers of static objects, kept for the
// whole file (the string counters, the forward references) or for one object.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "parser/declarations/symbol_entry.h"

namespace vccpa {

struct Parser;

inline constexpr int forward_struct_rows = 20;
// Structure initializers nested deeper than this stand for a structure that contains itself
// (declared so after its error): the initializer is refused instead of recursing without end.
// Definitions in place nest no deeper either ("Internal Limit. Maximum Nesting Exceeded").
inline constexpr int max_struct_nesting = 64;

// A structure named by a member before its definition.
struct forward_struct_row {
  std::string name;  // stored name of the tag, at most 32 characters
  int line = 0;      // where it was first used
};

struct StructState {
  std::array<forward_struct_row, forward_struct_rows> forward_struct_table;
  int forward_struct_count = 0;

  // A member of structure type is being declared: its size, and the tag's name for the
  // symbol information lines.
  bool struct_object_flag = false;
  std::uint32_t struct_object_size = 0;
  symbol_entry* member_tag = nullptr;     // the member's structure (null for a forward reference)
  int member_forward_row = -1;            // the forward row of a forward-referenced member
  std::string member_tag_name;            // written in the .strdef line instead of the member's own
  // Stands for a structure that pointers are declared to before its definition (no members, no size).
  symbol_entry incomplete_tag{};

  bool struct_closed_flag = false;
  bool after_brace_mode = false;
  // Structure definitions open in place inside another's member list.
  int nested_definitions = 0;
  // Tags that were defined with "union": their objects cannot be initialized.
  std::vector<const symbol_entry*> union_tags;
  // The names the debug lines have described structures by, and the last number given to a
  // structure described under a name of its own.
  std::vector<std::string> described_tags;
  std::uint32_t described_tag_count = 0;
};

// A '?PTS' string waiting for its object to be complete.
struct pointer_string {
  int number = 0;
  std::vector<std::string> pieces;  // the value text in pieces (see the string writer)
};

// An initialised local declarator, translated as an assignment once the whole declaration is
// declared.
struct local_initializer {
  const char* name = nullptr;  // the declared name in the section (after its stars)
  const char* end = nullptr;   // the ',' or ';' that ends its initializer
  int line = 0;
  // The assignment written out, for a declarator whose name is not followed by its '=' (a
  // pointer to function: "(*name)(list) = value"); empty when it is translated in place.
  std::string assignment;
};

struct InitState {
  // The object whose records are being written, and the label rule.
  symbol_entry* object = nullptr;
  bool object_label_written = false;
  bool label_pending_flag = false;
  int brace_depth = 0;
  std::uint32_t pad_total = 0;
  std::uint32_t init_offset = 0;      // bytes reached in the current structure initializer
  bool in_struct_initializer = false;
  int struct_nesting = 0;             // structure initializers open inside one another

  int string_pool_count = 0;          // next ___STP / ?STP number, for the whole file
  int pointer_string_count = 0;       // last ?PTS number, for the whole file
  std::deque<pointer_string> pointer_string_queue;

  std::vector<local_initializer> local_initializers;
  bool translating_local_initializers = false;  // an assignment that initialises, not assigns
  // The values of a local array's or structure's list, by the number of their scalar, kept
  // from the list's reading to the object's place in the frame; the line of the list.
  std::map<std::size_t, std::string> local_aggregate_values;
  int local_aggregate_line = 0;
  symbol_entry* local_aggregate_object = nullptr;  // read, its assignments still to defer
  std::uint32_t frame_alias_count = 0;  // names given to scalars of such objects, for the pass
  // Translates one initialised local: the cursor is on its name, the initializer ends with ';'.
  void (*local_initializer_hook)(Parser& p) = nullptr;
};

}  // namespace vccpa
