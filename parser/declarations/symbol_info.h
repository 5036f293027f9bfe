// The symbol information lines written under -C for the source-level debugger: .local,
// .attrib, .strdef, .strname and .strend, each one third-set text record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vccpa {

struct Parser;
struct symbol_entry;

// The .local line of a local, argument or static local, or the .attrib (.strdef in a member
// list) line of any other object; tag: the structure tag's name for structure-typed entries.
void emit_symbol_info(Parser& p, const symbol_entry& e, std::string_view tag);
// ",0%lxh" for each dimension up to and including the first 0 (at most ten).
std::string dim_list(const symbol_entry& e);
// The .attrib line of a function whose definition begins.
void emit_function_attrib(Parser& p, const symbol_entry& f);
// The name the debug lines describe a structure by: its tag's name, or for one without a tag
// or of a tag an earlier definition was described by, the tag (if any) with '?' and its number,
// "_point?2" or "_?1" (no C name holds a '?'), so that the debugger finds each structure's own
// layout by the name its objects give.
std::string described_tag(const symbol_entry& tag);
// The lines before and after a structure definition; the .strname line first gives the tag its
// described name.
void emit_struct_name(Parser& p, symbol_entry& tag);
void emit_struct_end(Parser& p, const symbol_entry& tag, std::uint32_t size, int members);

}  // namespace vccpa
