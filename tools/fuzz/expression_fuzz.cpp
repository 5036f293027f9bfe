// Fuzz target: any text parsed as a run of expressions inside a function, with a few declared
// names, and the records each one wrote checked for an unbalanced operand number.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "parser/declarations/symbol_table.h"
#include "parser/expressions/expression_parser.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"
#include "tools/pardump/pardump.h"

namespace {

// Builds the entry in the parser's one shared staging record, so the old contents are cleared
// before any field is set, and the insert comes last. The class goes in as both value and base
// type; a pointer differs from a plain int only by its kind and its level count.
void declare(vccpa::Parser& p, const char* name, std::uint8_t cls, std::uint8_t kind, std::uint8_t levels) {
  vccpa::clear_name_area(p.sym);
  vccpa::symbol_entry& s = p.sym.symbol_staging;
  s.set_name(name);
  s.sy_value_type = cls;
  s.sy_base_type = cls;
  s.sy_kind = kind;
  s.sy_indirection = static_cast<std::int8_t>(levels);
  // Of the names declared here only _l takes this branch; the others keep the offset the clearing
  // left.
  if (kind == vccpa::kind::frame_local) s.sy_offset = -2;
  vccpa::insert_symbol(p.sym, p.diag);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The pass state is global and outlives a run, so it is set up again before the parser is made;
  // otherwise one input's error count and settings would carry into the next.
  pass_support::reset_state();
  pass_support::init_op_sys();
  pass_support::init_globals();
  auto p = std::make_unique<vccpa::Parser>();
  std::string out;
  p->console.capture = &out;
  p->diag.source_file_name = "f.c";
  declare(*p, "_a", pass_support::class_int, 0, 0);
  declare(*p, "_c", pass_support::class_char, 0, 0);
  declare(*p, "_f", pass_support::class_float, 0, 0);
  declare(*p, "_p", pass_support::class_int, vccpa::kind::pointer, 1);
  declare(*p, "_l", pass_support::class_int, vccpa::kind::frame_local, 0);
  declare(*p, "_g", pass_support::class_int, vccpa::kind::function, 0);
  vccpa::set_section(p->io, std::string(reinterpret_cast<const char*>(data), size));
  p->stmt.in_function_flag = true;
  // At most 64 expressions are parsed, and a zero byte at the cursor ends the run early, even with
  // input left behind it.
  for (int i = 0; i < 64 && *p->cursor() != '\0'; ++i) {
    // Every third expression, from the second on (i = 1, 4, 7), is parsed as a condition, with the
    // flag and the context set together.
    p->stmt.condition_flag = i % 3 == 1;
    p->stmt.statement_context = i % 3 == 1 ? 0x02 : 0;
    const char* before = p->cursor();
    // The error count runs on over the whole input, so it is compared with its value before this
    // expression; an earlier error does not switch off the later checks.
    const int errors = pass_support::state().error_count;
    // Emptied each time so that the check below sees the records of this expression alone.
    p->io.code_buffer.clear();
    vccpa::parse_expression(*p);
    if (pass_support::state().error_count == errors && !p->io.code_overflow) {
      // A translated expression leaves the operand number where it found it.
      formats::Bytes records = p->io.code_buffer;
      records.push_back(0x00);
      records.push_back(0xCF);
      pardump::Options check;
      check.check_operands = true;
      std::ostringstream err;
      if (pardump::check_records(records, "f.par", check, nullptr, err) != 0) __builtin_trap();
    }
    // Guarantees progress: a parse that consumed nothing, or stopped at a separator, is moved on
    // one character. For "a;b" the step over ';' lets the next turn start at b.
    if (p->cursor() == before || *p->cursor() == ';' || *p->cursor() == '{' || *p->cursor() == '}') ++p->cursor();
  }
  return 0;
}
