// Fuzz target: each line of the input evaluated as an assembler expression twice, with the quick
// scan of plain sums and with the full scan only, in both passes, on a line and as an operand
// field; value, cursor, message and the operand's bookkeeping must agree.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "assembler/context.h"

namespace {

struct Outcome {
  bool ok = false;
  vasm::ExprResult result;
  std::size_t cursor = 0;
  std::string message;
  vasm::OperandSlot slot;

  bool operator==(const Outcome&) const = default;
};

void add_symbol(vasm::Assembler& a, const char* name, std::int64_t value, std::uint8_t kind, std::uint16_t section) {
  vasm::SymbolEntry e;
  e.rec.set_name(name);
  e.rec.value = vasm::AsmValue::from_int(value).b;
  e.rec.kind() = kind;
  e.rec.section = section;
  e.rec.origin() |= objfmt::origin::label;
  vasm::insert_symbol(a, e);
}

// A fresh assembler state with a few names of each kind.
void prepare(vasm::Assembler& a, int pass) {
  vasm::init_symbol_table(a);
  a.sym.dollar->rec.kind() |= objfmt::kind::relocatable;
  add_symbol(a, "REL", 0x1234, objfmt::kind::relocatable, 0);
  add_symbol(a, "OTHER", 0x10, objfmt::kind::relocatable, 1);
  add_symbol(a, "ABS", 0x99, 0, 0);
  add_symbol(a, "EXT", 3, objfmt::kind::external, 0);
  add_symbol(a, "EXT2", 4, objfmt::kind::external, 0);
  a.pass.pass_number = pass;
  a.pass.pass_count = pass;
}

Outcome evaluate(std::string_view text, bool field, bool plain, int pass) {
  vasm::Assembler a;
  prepare(a, pass);
  a.expr.plain_sums = plain;
  a.latch.clear();
  a.ops.reset();
  Outcome o;
  if (field) {
    a.src.line = "\n";
    o.ok = vasm::eval_expression_field(a, text, o.cursor, o.result);
  } else {
    a.src.line = std::string(text) + "\n";
    a.line.cursor = 0;
    o.ok = vasm::eval_expression(a, o.result);
    o.cursor = a.line.cursor;
  }
  o.message = a.latch.line_error_text;
  o.slot = a.ops.slot[1];
  return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  for (int lines = 0; start < input.size() && lines < 16; ++lines) {
    std::size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    const std::string_view text = input.substr(start, std::min<std::size_t>(end - start, 200));
    start = end + 1;
    for (int pass : {1, 2}) {
      for (bool field : {false, true}) {
        if (!(evaluate(text, field, true, pass) == evaluate(text, field, false, pass))) __builtin_trap();
      }
    }
  }
  return 0;
}
