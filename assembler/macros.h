// The macro processor: definitions with their stored bodies, calls and their expansion
// frames, argument substitution, unique labels and the macro directives.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace vasm {

struct Assembler;

inline constexpr std::size_t macro_stack_size = 61440;  // bytes of saved frames
inline constexpr std::size_t max_formals = 126;         // parameter bytes 0x80 to 0xFD
inline constexpr char body_end_mark = 127;              // the line that follows ENDM
inline constexpr std::size_t frame_fixed_bytes = 47;    // a saved frame before its arguments

// One definition: the name as written, the body lines (each ending with LF, formals stored
// as the byte 0x80 + their number, the ENDM line, then the end line) and its MACRO line.
struct MacroDefinition {
  std::string name;
  std::string body;
  // The MACRO line's place among the definitions of a pass (1 for the first). Every pass meets
  // the MACRO lines in the same order, whereas its listing line count moves with the
  // expansions it lists.
  unsigned ordinal = 0;
};

// The state of one expansion (or of the source when `def` is null).
struct MacroFrame {
  const MacroDefinition* def = nullptr;
  std::size_t pos = 0;           // read position in the body
  unsigned call_number = 0;      // macro_call_number
  std::int64_t cond_depth = 0;   // the conditional state at the call
  std::int64_t cond_live_depth = 0;
  bool cond_nested_off = false;
  // A call ahead of the macro's definition: its lines are listed and not assembled (pass 1 did
  // not know the call, so assembling them would move every later address and number).
  bool shown_only = false;
  std::string args = "\n";       // the call's argument text, ending with LF

  std::size_t saved_bytes() const { return frame_fixed_bytes + args.size(); }
};

struct MacroState {
  bool macro_first = false;
  bool macro_defining = false;
  bool macro_expanding = false;
  bool arg_check = true;

  // Definitions by the upper-cased first letter of the name ('A' to 'Z', then the rest), in
  // definition order; deques keep the frames' pointers valid.
  std::array<std::deque<MacroDefinition>, 27> lists;
  MacroDefinition* storing = nullptr;  // the body being stored (pass 1)
  std::vector<std::string> formals;    // formal_list split at the separator

  MacroFrame current;
  std::vector<MacroFrame> stack;
  std::size_t stack_bytes = 0;
  unsigned macro_call_count = 0;
  unsigned definitions_seen = 0;  // MACRO lines with a name met in this pass

  char macro_separator = ',';
  bool macro_delim_on = false;
  char macro_delim_open = '\0';
  char macro_delim_close = '\0';
};

// Every module: no definitions.
void init_macros(Assembler& a);
// Every pass: frames, call count, MACDELIM and MACSEP back to their start values.
void begin_pass_macros(Assembler& a);

// find_macro with start 1: true when the operation names a macro; the call is then set up.
bool macro_call(Assembler& a, std::string_view name);
// The definition of a name as written, or null.
const MacroDefinition* find_macro(const Assembler& a, std::string_view name);
// store_macro_line for the current source line while a definition is open.
void store_macro_line(Assembler& a);
// next_macro_line: the next expanded line into the source line. False when the expansion
// ended the assembly (end of a body without its ENDM line).
bool next_macro_line(Assembler& a);
// A line of an expansion that is shown only (MacroFrame::shown_only): listed without address,
// not assembled; its ENDM ends the expansion.
void show_macro_line(Assembler& a);

// The directives.
void macro_directive(Assembler& a);
void endm_directive(Assembler& a);
void macexit_directive(Assembler& a);
void macfirst_directive(Assembler& a);
void macdelim_directive(Assembler& a);
void macsep_directive(Assembler& a);
void argchk_directive(Assembler& a);

}  // namespace vasm
