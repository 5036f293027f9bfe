// One expression over a set of declared names, translated in process: the records it wrote in
// the compact text of records_text, its messages, and the operand-number balance.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "parser/declarations/symbol_table.h"
#include "parser/expressions/expression_parser.h"
#include "parser/tests/expression_records.h"
#include "parser/tests/parser_fixture.h"
#include "pass_support/compiler_state.h"

namespace vccpa::testing_support {

// A declared name as the declarators would have made it.
struct Name {
  std::string name;
  std::uint8_t value_type = pass_support::class_int;
  std::uint8_t kind = 0;
  std::int32_t offset = 0;
  std::uint8_t base_type = 0;
  std::uint8_t indirection = 0;
  std::uint8_t place = 0;
  std::vector<std::uint32_t> dims = {};  // an array's dimensions
};

struct NamedExpression {
  NamedExpression(std::string_view text, const std::vector<Name>& names) : on(text) {
    for (const Name& d : names) {
      clear_name_area(on->sym);
      symbol_entry& s = on->sym.symbol_staging;
      s.set_name(d.name);
      s.sy_value_type = d.value_type;
      s.sy_base_type = d.base_type != 0 ? d.base_type : d.value_type;
      s.sy_kind = d.kind;
      s.sy_offset = d.offset;
      s.sy_indirection = d.indirection;
      s.sy_place_flags = d.place;
      s.sy_link_flags = link_flag::assigned;
      for (std::size_t i = 0; i < d.dims.size() && i < max_dimensions; ++i) s.sy_dims[i] = d.dims[i];
      s.sy_dim_count = static_cast<std::uint8_t>(d.dims.size());
      if (!d.dims.empty()) s.sy_kind |= kind::array;
      insert_symbol(on->sym, on->diag);
    }
    on->stmt.in_function_flag = true;
    on->diag.line_number = 1;
  }
  std::string run() {
    parse_expression(*on);
    return records_text(on->io.code_buffer);
  }
  ParserOn on;
};

// The operand-number balance of compact records text: every operand record adds 1, "4501" and
// "4601" move the count; it never goes below 0. Returns the final count, or -1 when it went
// below 0.
inline int operand_balance(std::string_view records) {
  int count = 0;
  std::size_t at = 0;
  while (at < records.size()) {
    const std::size_t end = records.find(' ', at);
    const std::string_view item = records.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    if (item.starts_with("op")) ++count;
    else if (item.size() == 4 && item.starts_with("45")) count -= std::stoi(std::string(item.substr(2)), nullptr, 16);
    else if (item.size() == 4 && item.starts_with("46")) count += std::stoi(std::string(item.substr(2)), nullptr, 16);
    if (count < 0) return -1;
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return count;
}

}  // namespace vccpa::testing_support
