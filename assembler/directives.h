// The directive table, its dispatch and the directives of the frame (END, INCLUDE).
#pragma once

#include <string>
#include <string_view>

namespace vasm {

struct Assembler;

using DirectiveHandler = void (*)(Assembler&);

struct DirectiveRow {
  const char* name;
  bool skipped_when_off;
  DirectiveHandler handler;
};

// The row of an upper-cased operation name (one leading '.' skipped), or null.
const DirectiveRow* find_directive(std::string_view name);
// dispatch_directive: runs the row's handler (unless assembly is off and the row is skipped
// then); sets operation_done. True when the name is a directive.
bool dispatch_directive(Assembler& a, std::string_view name);
// Number of named rows (every synonym counts).
std::size_t directive_count();

// An INCLUDE or BINCLUDE file: as named, then along the directories of INCLUDE. The opened
// descriptor (the name as opened in `opened`), or -1.
int find_include(const std::string& name, std::string& opened, std::string* reason = nullptr);
// The message of an INCLUDE or BINCLUDE file that could not be opened: the Part's
// "NON-EXISTENT INCLUDE FILE" when it does not exist, else one that names the reason.
void include_failure(Assembler& a, const std::string& reason);

// parse_on_off and parse_yes_no.
int parse_on_off(Assembler& a);
int parse_yes_no(Assembler& a);

}  // namespace vasm
