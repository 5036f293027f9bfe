// The four operator template tables and the selection of an entry for an operator record.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "codegen/generator.h"
#include "codegen/runtime_routines.h"

namespace codegen {

// One template entry. A complete entry is written as it stands (blanks as TABs); an operand
// entry is completed with the record's operand (its int forms hold a low and a high part
// separated by ';'). The empty entry has no text.
struct TemplateEntry {
  bool complete = false;
  std::string_view text;
  Routine routine = Routine::none;  // the run-time routine a complete entry calls

  bool empty() const { return text.empty(); }
};

// Template types.
inline constexpr int template_char = 1;
inline constexpr int template_int = 2;
inline constexpr int template_long = 4;
inline constexpr int template_float = 8;
inline constexpr int template_double = 16;

// The tables, by entry index.
std::span<const TemplateEntry> compare_add_templates();  // 202 entries
std::span<const TemplateEntry> arith_templates();        // 777 entries
std::span<const TemplateEntry> logic_shift_templates();  // 324 entries
std::span<const TemplateEntry> unary_templates();        // 64 entries

// The entry for an operator record word and a template type. A code without a block prints
// "Unknown Operation Code ..." and selects the char compare entry; a mode or type the layout
// has no slot for selects the empty entry.
const TemplateEntry& select_template(Generator& g, std::uint16_t word, int template_type);

}  // namespace codegen
