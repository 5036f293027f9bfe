// Function frames: the body's opening brace (entry record, parameters placed in register cells or
// on the frame, the register-argument payload) and its closing brace (goto labels checked, exit
// records, the frame-size payload); and the end of every block, which retires its locals.
#pragma once

#include <array>
#include <cstdint>

namespace vccpa {

struct Parser;

// A register cell of the target: rows from 1; only row 1 carries arguments.
struct register_cell {
  const char* rc_name;
  std::int8_t rc_type;  // record type code of the value it holds
  bool rc_carries_argument;
  std::array<int, 7> rc_overlaps;  // rows sharing its storage, ended by 0
};
inline constexpr std::size_t register_cell_count = 5;
extern const std::array<register_cell, register_cell_count + 1> register_cell_table;

// The first brace after a function header.
void function_body_start(Parser& p);
// A '}' inside a function (the cursor on it): the block's locals are warned about and retired;
// at depth 0 the function ends. The cursor is left behind the brace.
void block_end(Parser& p);

}  // namespace vccpa
