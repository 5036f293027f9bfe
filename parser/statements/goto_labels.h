// Goto labels of the function being translated: the lookup among its labels only, and the
// assembler label each is written with.
#pragma once

#include <string>
#include <string_view>

#include "parser/declarations/symbol_table.h"
#include "parser/statements/function_labels.h"

namespace vccpa {

// The label of the stored name ('_' and the C name) defined in the function so far; null when
// there is none. Objects of the name are not looked at: C keeps labels apart from them.
symbol_entry* defined_goto_label(const FunctionLabels& f, std::string_view stored);

// The assembler label of the goto label of the stored name, the same at its definition and at
// every goto: '?' and the C name, fixed when the label is first named in the function. When a
// static local of the function declared before that already labels its storage so, the goto
// label is numbered as a second static of the name would be ('?' and a number after the
// name); a static local declared after the label is numbered instead (number_static_local).
std::string goto_label_text(FunctionLabels& f, SymbolTable& t, std::string_view stored);

}  // namespace vccpa
