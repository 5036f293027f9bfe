// The listing-control directives: LIST and NOLIST, the listing switches, page layout, TITLE
// and SUBTTL.
#include "assembler/listing_directives.h"

#include "assembler/context.h"
#include "assembler/directives.h"

namespace vasm {

namespace {

constexpr std::size_t max_title = 79;

void skip_operand(Assembler& a) {
  const std::string_view s = a.src.line;
  while (!is_separator(s[a.line.cursor])) ++a.line.cursor;
}

// LIST and NOLIST change the destinations only in LIST-controlled mode in the final pass, or
// in the earlier passes while PASS1 is on.
bool list_may_switch(const Assembler& a) {
  if (a.pass.pass_number == 2) return a.sw.list_mode == list_controlled;
  return a.lst.list_pass1_switch;
}

void listing_on(Assembler& a) {
  a.lst.list_on = true;
  if (list_may_switch(a)) a.sw.list_dest = a.sw.saved_list_dest;
}

void listing_off(Assembler& a) {
  a.lst.list_on = false;
  if (list_may_switch(a)) a.line.list_off_line = true;
}

// A number operand; false (with the evaluator's message) when there is none.
bool number_operand(Assembler& a, std::uint64_t& value) {
  a.ops.operand_index = 1;
  ExprResult r;
  if (!eval_expression(a, r)) return false;
  value = r.value.low64();
  return true;
}

// 8 blanks and at most 79 characters of the operand, then LF; the rest of the line is passed.
std::string heading_text(Assembler& a) {
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  std::size_t e = s.find('\n', p);
  if (e == std::string::npos) e = s.size();
  std::string t(8, ' ');
  t.append(s, p, std::min(e - p, max_title));
  t.push_back('\n');
  p = e;
  return t;
}

}  // namespace

void list_directive(Assembler& a) {
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  const bool off = upcase_char(s[p]) == 'O' && upcase_char(s[p + 1]) == 'F' &&
                   upcase_char(s[p + 2]) == 'F' && is_separator(s[p + 3]);
  if (off) {
    if (a.sw.list_mode == list_controlled && a.lst.page_lines > 0) a.lst.page_lines -= 1;
    listing_off(a);
  } else {
    listing_on(a);
  }
  skip_operand(a);
}

void nolist_directive(Assembler& a) { listing_off(a); }

void condlist_directive(Assembler& a) { a.lst.list_cond_switch = parse_on_off(a) == 1; }
void maclist_directive(Assembler& a) { a.lst.list_macro_switch = parse_on_off(a) == 1; }
void mlist_directive(Assembler& a) { a.lst.list_macro_switch = true; }
void mnlist_directive(Assembler& a) { a.lst.list_macro_switch = false; }
void asclist_directive(Assembler& a) { a.lst.list_ascii_switch = parse_on_off(a) == 1; }

void pass1_directive(Assembler& a) {
  const bool on = parse_on_off(a) == 1;
  a.lst.list_pass1_switch = on;
  if (on) {
    a.sw.list_dest = a.sw.saved_list_dest;
  } else {
    a.line.list_off_line = true;
  }
}

void linklist_directive(Assembler& a) {
  a.line.cursor = a.src.line.size() - 1;
  if (a.pass.pass_number != 1) return;
  if ((a.sw.saved_list_dest & dest_disk) && a.sw.saved_list_mode != list_none) a.lst.linklist = true;
}

void page_directive(Assembler& a) {
  a.lst.pending_form_feed = true;
  if (a.sw.list_dest & (dest_printer | dest_disk)) a.lst.page_lines = a.lst.page_length;
}

void pl_directive(Assembler& a) {
  std::uint64_t n = 0;
  if (!number_operand(a, n)) return;
  const unsigned low = static_cast<unsigned>(n & 0xFF);
  a.lst.page_length = low == 0 ? never_page : low;
}

void pw_directive(Assembler& a) {
  std::uint64_t n = 0;
  if (!number_operand(a, n)) return;
  // The stored width is (n - 1) modulo 256, so PW 0 means 256 columns.
  const unsigned width = static_cast<unsigned>(((n & 0xFF) + 255) % 256) + 1;
  a.lst.page_width = width;
  const long refs = (static_cast<long>(width) - 1 - a.obj.seg_size - a.obj.addr_size - 47) / 7 - 1;
  a.lst.refs_per_line = refs < 1 ? 1 : static_cast<int>(refs);
}

void top_directive(Assembler& a) {
  std::uint64_t n = 0;
  if (!number_operand(a, n)) return;
  a.lst.top_margin = static_cast<unsigned>(n & 0xFF);
}

void title_directive(Assembler& a) { a.lst.title_text = heading_text(a); }
void subttl_directive(Assembler& a) { a.lst.subtitle_text = heading_text(a); }

}  // namespace vasm
