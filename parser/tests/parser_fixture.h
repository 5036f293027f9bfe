// A parser over a given section text, with its standard output captured, for in-process tests.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa::testing_support {

struct ParserOn {
  explicit ParserOn(std::string_view text) {
    pass_support::reset_state();
    pass_support::init_op_sys();
    pass_support::init_globals();
    p = std::make_unique<Parser>();
    p->console.capture = &out;
    p->diag.source_file_name = "t.c";
    set_section(p->io, text);
  }
  Parser& operator*() { return *p; }
  Parser* operator->() { return p.get(); }
  // What is left of the section at the cursor.
  std::string_view rest() const { return p->io.section_cursor; }

  std::unique_ptr<Parser> p;
  std::string out;
};

}  // namespace vccpa::testing_support
