// The module and source directives: MODULE and ENDMOD packs, BINCLUDE, COMMENT blocks, and
// the operator directives ASK, MESSG and EXIT; the pack file written from the modules.
#pragma once

#include <cstdint>
#include <string>

namespace vasm {

struct Assembler;

struct ModuleState {
  std::uint64_t text_end = 0;   // module_text_end: just after the ENDMOD line
  bool comment_mode = false;    // inside a COMMENT block
  char comment_char = 0;
  bool exit_requested = false;  // EXIT: stop once the line is reported
};

void module_directive(Assembler& a);    // MODULE
void endmod_directive(Assembler& a);    // ENDMOD
void binclude_directive(Assembler& a);  // BINCLUDE
void comment_directive(Assembler& a);   // COMMENT
void ask_directive(Assembler& a);       // ASK
void messg_directive(Assembler& a);     // MESSG MESSAGE
void exit_directive(Assembler& a);      // EXIT

// The line loop inside a COMMENT block: true when the line is part of the block (the line
// holding the delimiter is its last).
bool comment_block_line(Assembler& a);

// Marks the module image that starts at module_start as one of a pack and chains it to the
// offset where the next one starts. False on a failed write.
bool patch_packed_module(Assembler& a, std::uint64_t end);

// The pack file from the finished object file (written to a temporary and renamed). False,
// with "Rename File Error\n" printed, when it cannot be made.
bool write_pack_file(Assembler& a, const std::string& pak_name);

// The .pak name for an object name: its extension replaced by pak (PAK for a name that starts
// with an upper-case letter).
std::string pack_name_for(const std::string& object_name);

}  // namespace vasm
