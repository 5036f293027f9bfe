// The directive table grouped by first letter, its dispatch, the shared ON/OFF and YES/NO
// readers, and the frame's directives END and INCLUDE.
#include "assembler/directives.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>

#include "assembler/context.h"
#include "assembler/listing_directives.h"
#include "assembler/data_directives.h"
#include "assembler/section_directives.h"
#include "pass_support/compiler_state.h"
#include "pass_support/environment.h"

namespace vasm {

namespace {

// Takes an optional start address from the operand and then marks the end of the source. Its table
// row is marked run, so END is obeyed even inside a conditional block that is switched off.
void end_directive(Assembler& a) {
  if (a.lst.linklist) a.line.list_no_address = true;
  const std::string_view s = a.src.line;
  const char c = s[a.line.cursor];
  // A comment sign or the end of the line at the cursor means there is no operand, so END ; DONE
  // leaves the start fields alone while END BEGIN evaluates BEGIN.
  if (c != '*' && c != ';' && c != '\n') {
    a.ops.operand_index = 1;
    ExprResult r;
    // When evaluation fails, none of the start fields are written and start_given keeps its former
    // value.
    if (eval_expression(a, r)) {
      a.obj.start_given = true;
      a.obj.start_segment = r.segment;
      a.obj.start_value = r.value;
      if (r.external) {
        raise(a, Msg::illegal_external_reference);
      } else if (r.relocatable) {
        // A relocatable start is only meaningful together with its section, so both are recorded.
        // An absolute start leaves start_mode as it was.
        a.obj.start_mode = 2;
        a.obj.start_mode_section = r.section;
      }
    }
  }
  // Set on every path, so a bad start expression still ends the source.
  a.src.end_seen = true;
}


}  // namespace

// An empty reason means the file was not found anywhere; a filled one means it was found but could
// not be read. The text is the one find_include leaves behind.
void include_failure(Assembler& a, const std::string& reason) {
  if (reason.empty()) {
    raise(a, Msg::non_existent_include_file);
  } else {
    raise_text(a, "CAN'T READ INCLUDE FILE (" + reason + ")");
  }
}

// Tries the name as written first, then behind each include directory in turn. On success the
// caller owns the returned descriptor and opened holds the path that worked; on failure the result
// is -1 and opened is untouched. A caller may pass a null reason, but then an unreadable file no
// longer stops the search.
int find_include(const std::string& name, std::string& opened, std::string* reason) {
  int fd = open_regular_file(name, max_file_name, reason);
  if (fd >= 0) {
    opened = name;
    return fd;
  }
  if (reason != nullptr && !reason->empty()) return -1;  // it exists but cannot be read
  if (pass_support::get_include_env() == 0) return -1;
  for (;;) {
    // The result says whether another directory follows, and it is kept until the bottom of the
    // loop because the directory delivered along with a 0 still has to be tried.
    const int more = pass_support::next_include_dir();
    const std::string& dir = pass_support::state().include_path;
    // An empty directory would only repeat the bare name, which was already tried above.
    if (!dir.empty()) {
      // The two parts are joined with nothing between them, so the directory must bring its own
      // slash: inc/ and a.i give inc/a.i.
      const std::string candidate = dir + name;
      fd = open_regular_file(candidate, max_file_name, reason);
      if (fd >= 0) {
        opened = candidate;
        return fd;
      }
      // An unreadable match ends the search, so a file of the same name in a later directory is
      // not silently taken instead.
      if (reason != nullptr && !reason->empty()) return -1;
    }
    if (more == 0) return -1;
  }
}

namespace {

// Checks the nesting depth, finds and opens the file, registers its full name and then makes it
// the current source. Each exit after a successful open must close the descriptor until
// push_include takes it.
void include_directive(Assembler& a) {
  SourceFiles& src = a.src;
  const std::string_view s = src.line;
  // A reference, so scanning the name also moves the line's cursor past it. The name runs to the
  // first separator, which the line must contain.
  std::size_t& p = a.line.cursor;
  const std::size_t start = p;
  while (!is_separator(s[p])) ++p;
  const std::string name(s.substr(start, p - start));
  // Tested before the file is looked up, so this exit has no descriptor to close.
  if (src.include_depth() >= src.max_include_depth) {
    // The line is passed over and the assembly goes on.
    raise(a, Msg::illegal_nested_include);
    // Remembered beyond this line, because the check for files that are already open depends on
    // it.
    src.include_limit_reached = true;
    return;
  }
  std::string opened;
  std::string reason;
  const int fd = find_include(name, opened, &reason);
  if (fd < 0) {
    include_failure(a, reason);
    return;
  }
  // The limit is applied again here because the full name can be longer than the name that was
  // opened.
  const std::string full = full_file_name(opened);
  if (full.size() > max_file_name) {
    ::close(fd);
    raise(a, Msg::non_existent_include_file);
    return;
  }
  // The index may be negative, so it is tested before is_open uses it.
  const int index = register_file_name(a, full);
  // A file may include itself until the depth limit has been hit once; after that, any file still
  // open is refused. Without this, a file holding two INCLUDE lines for itself would descend again
  // from every level while unwinding, doubling the work per level.
  if (src.include_limit_reached && index >= 0 && src.is_open(index)) {
    ::close(fd);
    raise(a, Msg::illegal_nested_include);
    return;
  }
  // The INCLUDE line is counted again by the empty line that ends the include.
  src.top().line_counter -= 1;
  // Must follow the counter change above, since until this call top() is still the including file.
  push_include(a, opened, fd, index);
}

// Conditionals carry this mark because an ELSE or ENDIF that was skipped could never switch
// assembly back on.
constexpr bool run = false;   // runs while assembly is off
constexpr bool skip = true;   // skipped while assembly is off

// Grouped A to Z; every group ends with a row whose name is empty.
constexpr DirectiveRow directive_table[] = {
    {"ABSOLUTE", skip, absolute_directive}, {"ARGCHK", skip, argchk_directive}, {"ASCII", skip, ascii_directive},
    {"ASCLIST", skip, asclist_directive}, {"ASK", skip, ask_directive}, {"ATTRIB", skip, attrib_directive}, {"", skip, nullptr},
    {"BANKADDR", skip, bankaddr_directive}, {"BF_CALL", skip, bf_call_directive}, {"BINCLUDE", skip, binclude_directive},
    {"BIT7", skip, bit7_directive}, {"BLKB", skip, blkb_directive}, {"BLKL", skip, blkl_directive}, {"BLKW", skip, blkw_directive},
    {"BYTE", skip, byte_directive}, {"", skip, nullptr},
    {"CASE_SENSITIVE", skip, case_sensitive_directive}, {"CHIP", skip, chip_directive}, {"COMMENT", run, comment_directive},
    {"COMREC", skip, comrec_directive}, {"COND", run, if_directive}, {"CONDLIST", skip, condlist_directive},
    {"C_END", skip, c_end_directive}, {"C_GOTO", skip, c_goto_directive}, {"C_START", skip, c_start_directive}, {"", skip, nullptr},
    {"D_ALIGN", skip, align_directive}, {"DATE", skip, date_directive}, {"DB", skip, byte_directive}, {"DBYTE", skip, dbyte_directive},
    {"DC", skip, dc_directive}, {"DEBUG", skip, debug_directive}, {"DEFB", skip, byte_directive}, {"DEFL", skip, set_directive},
    {"DEFS", skip, ds_directive}, {"DEFW", skip, word_directive}, {"DO_TOP", skip, do_top_directive}, {"DOUBLE", skip, double_directive},
    {"DS", skip, ds_directive}, {"DW", skip, word_directive}, {"", skip, nullptr},
    {"EJECT", run, page_directive}, {"ELSE", run, else_directive}, {"END", run, end_directive},
    {"ENDC", run, endif_directive}, {"ENDIF", run, endif_directive}, {"ENDM", skip, endm_directive}, {"ENDMOD", run, endmod_directive},
    {"ENDS", skip, ends_directive}, {"EQU", skip, equ_directive}, {"EQUAL", skip, equ_directive}, {"EXIT", skip, exit_directive},
    {"EXTERN", skip, extern_directive}, {"EXTERNAL", skip, extern_directive}, {"", skip, nullptr},
    {"F_ALIGN", skip, align_directive}, {"F_CALL", skip, f_call_directive}, {"F_END", skip, f_end_directive},
    {"F_RETURN", skip, f_return_directive}, {"F_START", skip, f_start_directive}, {"FCB", skip, byte_directive}, {"FCC", skip, fcc_directive},
    {"FDB", skip, word_directive}, {"FILENAME", skip, filename_directive}, {"FILETYPE", skip, filetype_directive},
    {"FILLCHAR", skip, fillchar_directive}, {"FLOAT", skip, float_directive}, {"FOR_ADJ", skip, for_adj_directive},
    {"FOR_BOT", skip, for_bot_directive}, {"FOR_TOP", skip, for_top_directive}, {"", skip, nullptr},
    {"GLOBAL", skip, global_directive}, {"GLOBALS", skip, globals_directive}, {"", skip, nullptr},
    {"HEADING", skip, title_directive}, {"", skip, nullptr},
    {"I_ALIGN", skip, align_directive}, {"IF", run, if_directive}, {"IF_CALL", skip, if_call_directive},
    {"IF_ELSE", skip, if_else_directive}, {"IF_TOP", skip, if_top_directive}, {"IFABS", run, ifnrel_directive},
    {"IFCLEAR", skip, endif_directive}, {"IFDEF", run, ifdef_directive}, {"IFDIFF", run, ifnsame_directive}, {"IFE", run, ife_directive},
    {"IFEXT", run, ifext_directive}, {"IFFALSE", run, ife_directive}, {"IFMA", run, ifma_directive}, {"IFN", run, if_directive},
    {"IFNABS", run, ifrel_directive}, {"IFNDEF", run, ifndef_directive}, {"IFNDIFF", run, ifsame_directive},
    {"IFNEXT", run, ifnext_directive}, {"IFNFALSE", run, if_directive}, {"IFNMA", run, ifnma_directive},
    {"IFNPAGE0", run, ifnpage0_directive}, {"IFNREL", run, ifnrel_directive}, {"IFNSAME", run, ifnsame_directive},
    {"IFNTRUE", run, ife_directive}, {"IFNZ", run, if_directive}, {"IFPAGE0", run, ifpage0_directive}, {"IFREL", run, ifrel_directive},
    {"IFSAME", run, ifsame_directive}, {"IFSSEQ", run, ifsseq_directive}, {"IFSSNEQ", run, ifssneq_directive},
    {"IFTRUE", run, if_directive}, {"IFZ", run, ife_directive}, {"INCLUDE", skip, include_directive},
    {"", skip, nullptr},
    {"", skip, nullptr},
    {"", skip, nullptr},
    {"L_ALIGN", skip, align_directive}, {"LEADZERO", skip, leadzero_directive}, {"LINKLIST", skip, linklist_directive},
    {"LIST", skip, list_directive}, {"LLCHAR", skip, llchar_directive}, {"LOCAL", skip, local_directive}, {"LONG", skip, long_directive},
    {"LONGCHK", skip, longchk_directive}, {"LONGW", skip, long_directive}, {"LWORD", skip, long_directive}, {"", skip, nullptr},
    {"MACDELIM", skip, macdelim_directive}, {"MACEND", skip, endm_directive}, {"MACEXIT", skip, macexit_directive},
    {"MACFIRST", skip, macfirst_directive}, {"MACLIST", skip, maclist_directive}, {"MACRO", skip, macro_directive},
    {"MACSEP", skip, macsep_directive}, {"MASK", skip, mask_directive}, {"MESSAGE", skip, messg_directive},
    {"MESSG", skip, messg_directive}, {"MLIST", skip, mlist_directive}, {"MNLIST", skip, mnlist_directive},
    {"MODULE", run, module_directive}, {"", skip, nullptr},
    {"NAM", skip, title_directive}, {"NLIST", skip, nolist_directive}, {"NOLIST", skip, nolist_directive}, {"", skip, nullptr},
    {"OPTIONS", skip, options_directive}, {"ORG", skip, org_directive}, {"ORIGIN", skip, org_directive}, {"", skip, nullptr},
    {"P_ALIGN", skip, align_directive}, {"PAG", run, page_directive}, {"PAGE", run, page_directive}, {"PASS1", skip, pass1_directive},
    {"PASSES", skip, passes_directive}, {"PL", run, pl_directive}, {"PUBLIC", skip, global_directive}, {"PW", run, pw_directive},
    {"", skip, nullptr},
    {"", skip, nullptr},
    {"RADIX", skip, radix_directive}, {"RECSIZE", skip, recsize_directive}, {"RELATIVE", skip, relative_directive},
    {"RMB", skip, ds_directive}, {"", skip, nullptr},
    {"SECTION", skip, section_directive}, {"SET", skip, set_directive}, {"SPACES", skip, spaces_directive},
    {"SQUOTE", skip, squote_directive}, {"STRDEF", skip, strdef_directive}, {"STREND", skip, strend_directive},
    {"STRING", skip, byte_directive}, {"STRNAME", skip, strname_directive}, {"STTL", skip, subttl_directive},
    {"SUBTITLE", skip, subttl_directive}, {"SUBTTL", skip, subttl_directive}, {"SW_BREAK", skip, sw_break_directive},
    {"SW_CASE", skip, sw_case_directive}, {"SW_END", skip, sw_end_directive}, {"SW_JUMP", skip, sw_jump_directive},
    {"SW_START", skip, sw_start_directive}, {"SYMBOLS", skip, symbols_directive}, {"SYNTAX", skip, syntax_directive},
    {"", skip, nullptr},
    {"TITLE", skip, title_directive}, {"TOP", skip, top_directive}, {"TTL", skip, title_directive}, {"TWOCHAR", skip, twochar_directive},
    {"", skip, nullptr},
    {"UNRESOLVED", skip, unresolved_directive}, {"", skip, nullptr},
    {"VAR", skip, set_directive}, {"", skip, nullptr},
    {"WHI_BOT", skip, whi_bot_directive}, {"WHI_TOP", skip, whi_top_directive}, {"WORD", skip, word_directive},
    {"", skip, nullptr},
    {"XDEF", skip, global_directive}, {"XREF", skip, extern_directive}, {"", skip, nullptr},
    {"", skip, nullptr},
    {"", skip, nullptr},
};

// Kept outside the table because its name has no letter to index by.
constexpr DirectiveRow equal_sign_row = {"=", skip, equ_directive};

constexpr std::size_t table_rows = sizeof directive_table / sizeof directive_table[0];

// directive_index: the first row of each letter's group.
constexpr std::array<std::size_t, 26> make_index() {
  // Walks the table once, letter by letter. A has six names in rows 0 to 5 and its end row at 6,
  // so B starts at 7; B has eight names, so C starts at 16.
  std::array<std::size_t, 26> index{};
  std::size_t row = 0;
  for (std::size_t letter = 0; letter < 26; ++letter) {
    // For a letter without names, such as J, this is the end row itself, so a search there stops
    // at once.
    index[letter] = row;
    while (directive_table[row].name[0] != '\0') ++row;
    // Each letter needs its end row even when it has no names, or all later letters would shift by
    // one group.
    ++row;  // the group's end row
  }
  return index;
}

constexpr std::array<std::size_t, 26> directive_index = make_index();

// Adding a directive means raising this total. The check counts rows only: a name placed under the
// wrong letter passes it but is never found.
static_assert(table_rows == 197, "171 named rows and 26 group ends");

// Compares whole names with exact case, so the caller supplies capitals.
bool same_name(const char* row, std::string_view name) {
  std::size_t i = 0;
  for (; i < name.size(); ++i) {
    // The test for the row's end keeps a longer name from reading past it: IFX against IF stops at
    // the third character.
    if (row[i] == '\0' || row[i] != name[i]) return false;
  }
  // Rejects a name that is only the beginning of the row, such as IF against IFABS.
  return row[i] == '\0';
}

}  // namespace

// Returns a row of static storage, or null for an unknown name. One leading period is dropped, so
// .BYTE and BYTE find the same row.
const DirectiveRow* find_directive(std::string_view name) {
  if (!name.empty() && name.front() == '.') name.remove_prefix(1);
  if (name == "=") return &equal_sign_row;
  // This range check also keeps the index below within its 26 entries; a lower case name ends
  // here.
  if (name.empty() || name.front() < 'A' || name.front() > 'Z') return nullptr;
  for (std::size_t row = directive_index[static_cast<std::size_t>(name.front() - 'A')];
       directive_table[row].name[0] != '\0'; ++row) {
    if (same_name(directive_table[row].name, name)) return &directive_table[row];
  }
  return nullptr;
}

// False means the name is no directive and nothing was changed, so the caller can try other
// meanings. A known directive gives true even when it is skipped.
bool dispatch_directive(Assembler& a, std::string_view name) {
  const DirectiveRow* row = find_directive(name);
  if (row == nullptr) return false;
  // With assembly off, BYTE is passed over but ENDIF still reaches its handler.
  if (!(a.pass.cond_off && row->skipped_when_off)) row->handler(a);
  a.line.operation_done = true;
  return true;
}

// Counts the named rows only, giving 171; the end rows and the separate equal sign row are left
// out.
std::size_t directive_count() {
  std::size_t n = 0;
  for (const DirectiveRow& row : directive_table) n += row.name[0] != '\0';
  return n;
}

namespace {

// Matches the start of the text in either case against a word given in capitals. It does not look
// at what follows, so ONE matches ON and the caller must test for a separator.
bool word_at(std::string_view s, std::size_t p, std::string_view word) {
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (p + i >= s.size() || upcase_char(s[p + i]) != word[i]) return false;
  }
  return true;
}

}  // namespace

// Returns 1 for ON and 0 for OFF. Bad input also gives 0, after raising an error, so the result
// alone does not tell the two apart.
int parse_on_off(Assembler& a) {
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  if (word_at(s, p, "ON")) {
    // Stops ONE from being read as ON; in that case the cursor stays where it was.
    if (is_separator(s[p + 2])) {
      p += 2;
      return 1;
    }
    raise(a, Msg::illegal_argument);
    return 0;
  }
  if (word_at(s, p, "OFF")) {
    // OFFX raises the error but is still taken as OFF, with the cursor moved past the three
    // letters.
    if (!is_separator(s[p + 3])) raise(a, Msg::illegal_argument);
    p += 3;
    return 0;
  }
  raise(a, Msg::illegal_argument);
  return 0;
}

// Returns 1 for YES and 0 for NO, or 0 with an error when neither is found.
int parse_yes_no(Assembler& a) {
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  // The separator is part of the condition, so NOT falls through to the error at the end with the
  // cursor unmoved.
  if (word_at(s, p, "NO") && is_separator(s[p + 2])) {
    p += 2;
    return 0;
  }
  if (word_at(s, p, "YES")) {
    // YESX raises the error yet still returns 1, whereas parse_on_off gives 0 for ONX.
    if (!is_separator(s[p + 3])) raise(a, Msg::illegal_argument);
    p += 3;
    return 1;
  }
  raise(a, Msg::illegal_argument);
  return 0;
}

}  // namespace vasm
