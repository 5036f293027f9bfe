// The compiler's debug directives: each marker becomes one debug record (record 18) of the
// line, and the variable directives fill the debug fields of the symbol table.
#pragma once

#include <cstdint>

namespace vasm {

struct Assembler;

// Debug subtypes of record 18.
namespace debug_subtype {
inline constexpr std::uint8_t local = 1, attrib = 2, c_start = 3, c_end = 4, f_start = 5, f_end = 6,
                              whi_top = 7, for_top = 8, do_top = 9, f_call = 10, if_call = 11,
                              f_return = 12, c_goto = 13, if_top = 14, for_adj = 15, for_bot = 16,
                              whi_bot = 17, if_else = 18, strname = 19, strdef = 20, strend = 21,
                              sw_start = 22, sw_jump = 23, sw_end = 24, sw_break = 25, sw_case = 26,
                              filename = 27, bf_call = 28;
}

inline constexpr unsigned max_dimensions = 9;  // plus the closing 0
inline constexpr std::size_t max_tag = 32;     // a structure tag kept for a symbol

struct CompilerDebug {
  std::uint32_t c_line_number = 0;  // the C line of the last marker, for labels defined after it
};

void local_directive(Assembler& a);
void attrib_directive(Assembler& a);
void strname_directive(Assembler& a);
void strdef_directive(Assembler& a);
void strend_directive(Assembler& a);
void c_start_directive(Assembler& a);
void c_end_directive(Assembler& a);
void f_start_directive(Assembler& a);
void f_end_directive(Assembler& a);
void whi_top_directive(Assembler& a);
void whi_bot_directive(Assembler& a);
void for_top_directive(Assembler& a);
void for_adj_directive(Assembler& a);
void for_bot_directive(Assembler& a);
void do_top_directive(Assembler& a);
void if_top_directive(Assembler& a);
void if_else_directive(Assembler& a);
void c_goto_directive(Assembler& a);
void f_call_directive(Assembler& a);
void if_call_directive(Assembler& a);
void bf_call_directive(Assembler& a);
void f_return_directive(Assembler& a);
void sw_start_directive(Assembler& a);
void sw_case_directive(Assembler& a);
void sw_jump_directive(Assembler& a);
void sw_break_directive(Assembler& a);
void sw_end_directive(Assembler& a);
void filename_directive(Assembler& a);
void filetype_directive(Assembler& a);

}  // namespace vasm
