// The export records written at the end of the pass, one group per symbol by the first rule
// that matches.
#include "parser/frame/exports.h"

#include <string>
#include <string_view>

#include "parser/declarations/tentative_definitions.h"
#include "parser/expressions/structure_copy.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace {

namespace ps = pass_support;
using formats::CodeSet;

constexpr std::uint8_t global = 0x55;
constexpr std::uint8_t external = 0x56;
constexpr std::uint8_t external_data = 0x57;
constexpr std::uint8_t internal_external_data = 0xBD;
constexpr std::uint8_t external_alias = 0xD9;

void export_name(PassIO& io, std::uint8_t code, CodeSet set, std::string_view name) {
  emit_record(io, set, code);
  emit_text(io, name);
}

// The export records of one symbol: the first rule that matches.
void export_symbol(Parser& p, const symbol_entry& e) {
  PassIO& io = p.io;
  // (Code pointers outside the banks are marked banked for their kind only: they have no alias.)
  const bool banked = ps::state().banked_flag != 0 && (e.sy_place_flags & place_flag::banked) != 0 &&
                      !e.banked_kind_outside_banks();
  const bool in_place = (e.sy_qual_flags & qual_flag::declared_in_place) != 0;
  const std::string_view name = e.name();
  // An object declared extern (in a block, before its definition) that this file defines.
  const bool defined_here = storage_written(p, e);
  if ((e.sy_kind & kind::function) != 0 && (e.sy_qual_flags & qual_flag::referenced) != 0 &&
      (e.sy_link_flags & link_flag::is_static) == 0 && (e.sy_kind & kind::function_pointer) == 0 && !in_place) {
    if ((e.sy_struct_flags & struct_flag::defined_here) != 0) export_name(io, global, CodeSet::primary, name);
    else if (banked) export_name(io, external_alias, CodeSet::third, name);
    else export_name(io, external, CodeSet::primary, name);
  } else if (defined_here && (e.sy_link_flags & link_flag::public_definition) == 0) {
    // Its definition's entry exports it.
  } else if ((e.sy_link_flags & link_flag::external_data) != 0 && !in_place &&
             (e.sy_struct_flags & struct_flag::tag) == 0) {
    export_name(io, external_data, CodeSet::primary, name);
    if (banked) {
      const std::string alias = std::string(1, ps::state().symbol_prefix_char) + std::string(name.substr(1));
      export_name(io, external_data, CodeSet::primary, alias);
    }
  } else if ((e.sy_link_flags & link_flag::external_internal) != 0 && !in_place) {
    export_name(io, internal_external_data, CodeSet::primary, name);
  } else if ((e.sy_link_flags & link_flag::public_definition) != 0) {
    export_name(io, global, CodeSet::primary, name);
  }
}

}  // namespace

void emit_exports(Parser& p) {
  if (p.expr.structure_copy_called) {
    export_name(p.io, external, CodeSet::primary, structure_copy_routine);
    flush_records(p.io, p.diag);
  }
  if (p.expr.banked_structure_copy_called) {
    export_name(p.io, external, CodeSet::primary, banked_structure_copy_routine);
    flush_records(p.io, p.diag);
  }
  for (const auto& chain : p.sym.symbol_hash) {
    for (const symbol_entry* e : chain) {
      export_symbol(p, *e);
      flush_records(p.io, p.diag);
      if (p.io.system_error_flag) return;
    }
  }
}

}  // namespace vccpa
