// State of the control-flow statements of a function body: the label states, the switch
// stacks, the blocks and the label lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "parser/statements/function_labels.h"
#include "parser/statements/label_state.h"

namespace vccpa {

// Limits of the switch stacks and of the block stack.
inline constexpr std::size_t max_open_switches = 148;
inline constexpr std::size_t max_open_cases = 999;
inline constexpr std::size_t block_stack_entries = 246;

struct case_entry {
  std::int32_t value = 0;  // low 16 bits of the constant, sign-extended; all 32 for a long switch
  std::int32_t label = 0;  // ?SWL number
};

// Bits of switch_flag_stack the parser keeps for itself (not written to the case list).
inline constexpr std::uint8_t switch_flag_long = 0x80;  // the operand is a long

// One open switch: where its offset is patched, its cases, and its default.
struct SwitchStacks {
  std::vector<std::uint64_t> switch_offset_stack;  // payload offset of each switch_operation
  std::vector<std::int32_t> case_count_stack;
  std::vector<std::uint8_t> switch_flag_stack;     // bit 0: the switch has a default; switch_flag_long
  std::vector<case_entry> case_stack;              // cases of all open switches, oldest first
  std::vector<std::int32_t> default_label_stack;
  bool operand_long = false;  // the switch operand just translated is a long

  void clear() {
    switch_offset_stack.clear();
    case_count_stack.clear();
    switch_flag_stack.clear();
    case_stack.clear();
    default_label_stack.clear();
    operand_long = false;
  }
};

struct ControlState {
  LabelStates labels;
  FunctionLabels function_labels;
  SwitchStacks switches;

  // The if statement closed last; else continues from it.
  std::uint32_t closed_context = 0;
  std::int32_t closed_top_label = 0;
  std::int32_t closed_bottom_label = 0;
  std::int32_t closed_else_label = 0;

  int nesting_level = 0;                // open while, do, for, if and else statements
  std::int32_t case_label_counter = 0;  // ?SWL numbers; runs on through the file
  std::vector<int> block_stack;         // block_local_count of each enclosing block
};

}  // namespace vccpa
