// The parser's one state record: every concern's record, so that a run starts from a clean state.
#pragma once

#include <array>
#include <cstdint>

#include "ctc_core/ctc_core.h"
#include "parser/declarations/aggregate_state.h"
#include "parser/declarations/declaration_state.h"
#include "parser/declarations/functions.h"
#include "parser/declarations/symbol_table.h"
#include "parser/declarations/unlisted_calls.h"
#include "parser/expressions/expression_state.h"
#include "parser/frame/diagnostics.h"
#include "parser/frame/options.h"
#include "parser/frame/pass_io.h"
#include "parser/statements/control_state.h"
#include "parser/statements/source_tracker.h"

namespace vccpa {

inline constexpr int error_limit = 20;
inline constexpr std::size_t user_sections = 16;

// Directive-line state.
struct DirectiveState {
  bool asm_mode_flag = false;
  bool macro_line_flag = false;
  std::array<std::uint32_t, user_sections> user_section_attrs{};  // 1 PAGE0, 2 BANK
  SourceTracker tracker;
};

// State of the statement loop and of the function being translated.
struct StatementState {
  bool in_function_flag = false;
  int function_number = 0;          // number of the current function's ?LSC and ?TSC labels
  bool jump_statement_flag = false;
  // Set by a keyword whose statement ends at the ';' at the cursor: an empty body after else,
  // do, case or default, and the end of a do-while. That ';' then completes the statement
  // (closing its single-statement parents) as it does after an expression.
  bool statement_ends_flag = false;
  bool else_allowed_flag = false;
  bool statement_done_flag = false;
  bool do_while_pending_flag = false;
  bool condition_flag = false;
  bool condition_end = false;       // the condition's closing parenthesis was read
  // Set by the callers of parse_expression to say what is being parsed.
  std::uint32_t statement_context = 0;  // 0x01 while, 0x02 if, 0x08 for, 0x10 do, 0x20 switch, 0x40 else if
  std::int32_t for_phase = 0;           // 2 in the test clause of a "for", 1 in its third clause
  bool keep_operand_numbering = false;  // set by the initializers around their call
  bool switch_operand_done = false;     // set by the expression parser after a "switch" operand
  bool label_ended = false;             // set by the expression parser: the text was a goto label
};

struct Parser {
  Parser();
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  Console console;
  Diagnostics diag;
  Options opt;
  PassIO io;
  SymbolTable sym;
  DeclState decl;
  StructState structs;  // structure definitions and forward references
  InitState init;       // initializers of static objects
  KeywordState kw;
  DirectiveState dir;
  StatementState stmt;
  ControlState flow;   // label states, switch stacks, blocks, label lists
  FunctionState fn;    // the function being defined
  UnlistedCalls unlisted;  // pointer arguments of calls made without the callee's list
  ctc::ctc_state ev;  // the constant evaluator, bound to the section cursor
  ExpressionState expr;

  // Shorthands used everywhere.
  const char*& cursor() { return io.section_cursor; }
  char skip_blanks() { return vccpa::skip_blanks(io, diag); }
};

}  // namespace vccpa
