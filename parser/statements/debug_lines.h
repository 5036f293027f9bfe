// The debug directive lines written under -C: where statements, loops, if statements, jumps and
// functions begin and end in the C source, with label names and nesting depths. Each writer does
// nothing without -C.
#pragma once

#include <cstdint>
#include <string_view>

namespace vccpa {

struct Parser;

// Statement start and end (not between .macstart and .macend).
void debug_c_start(Parser& p);
void debug_c_end(Parser& p);
// Loop and if tops; bottom: the statement's ?BOL number, n: the for or do statement's number.
// A while or if top stands inside the condition's '('.
void debug_whi_top(Parser& p, std::int32_t bottom);
void debug_if_top(Parser& p, std::int32_t bottom);
void debug_for_top(Parser& p, std::int32_t n);
void debug_for_adj(Parser& p);
void debug_do_top(Parser& p, std::int32_t n);
// Function start (at its name) and end (at its closing brace).
void debug_f_start(Parser& p);
void debug_f_end(Parser& p);
void debug_if_else(Parser& p, std::int32_t else_label);
void debug_for_bot(Parser& p);
void debug_whi_bot(Parser& p);
// A goto; label: the C label name (stored name without its '_').
void debug_c_goto(Parser& p, std::string_view label);
void debug_sw_break(Parser& p);

}  // namespace vccpa
