// Listing output to the terminal, the printer file and the disk listing; listed lines, error
// lines, page headers, the title block and the summary.
#include "assembler/listing.h"

#include <cstdio>

#include "assembler/context.h"
#include "assembler/linklist.h"

namespace vasm {

namespace {

// Routes listing text to the terminal, the printer file and the disk listing, and composes the
// lines that go there. Text enters at output_listing_text, which picks the destinations from
// list_dest, the pass and the error_line flag; terminal_text and print_disk_text then expand tabs
// and wrap at page_width. Their column counters live in Listing between calls, so one line may
// arrive in pieces. Printer and disk text advances page_lines, which page_header compares with
// page_length. The files go through atomic writers, and close_listing has to run at the end to
// commit or abandon them.
constexpr std::size_t disk_flush_at = 0x7FFF;

// Continuation indent of a wrapped line: 28 columns at width 132, but 20 at width 40. Half the
// width at most keeps the indent below page_width, so a wrapped line has room for text.
unsigned wrap_indent(const Listing& l) { return std::min(28u, l.page_width / 2); }

// terminal_column outlives the call, so a line sent in several pieces still wraps at the right
// place. A form feed becomes a line break here, while print_disk_text passes it on as it is.
void terminal_text(Assembler& a, std::string_view text) {
  Listing& l = a.lst;
  std::string out;
  out.reserve(text.size() + 16);
  const unsigned indent = wrap_indent(l);
  for (char c : text) {
    if (c == '\n' || c == '\f') {
      out.push_back('\n');
      l.terminal_column = 0;
      continue;
    }
    if (c == '\t') {
      do {
        out.push_back(' ');
        ++l.terminal_column;
      } while (l.terminal_column % 8 != 0);
    } else {
      out.push_back(c);
      ++l.terminal_column;
    }
    // Tested after a whole tab has been expanded, so a tab at column 128 reaches 136 before a
    // 132-column line breaks. Width 0 turns wrapping off.
    if (l.page_width > 0 && l.terminal_column >= l.page_width) {
      out.push_back('\n');
      out.append(indent, ' ');
      l.terminal_column = indent;
    }
  }
  console_write(a, out);
}

// A listing file that cannot be made or kept: the run fails with the reason.
void listing_failure(Assembler& a, const std::string& what, const std::string& name, const std::string& why) {
  console_write(a, "Can't " + what + " Listing File : " + name + " (" + why + ")\n");
  a.pass.fatal = true;
}

bool open_printer(Assembler& a) {
  Listing& l = a.lst;
  if (l.printer) return true;
  if (l.printer_failed || l.printer_name.empty()) return false;
  // Marked as failed up front and cleared on success, so the error returns below leave the flag
  // set and later text neither retries nor reports again.
  l.printer_failed = true;
  if (same_file(l.printer_name, a.sw.input_name) || is_input(a.src, l.printer_name)) {
    listing_failure(a, "Create Printer", l.printer_name, "it would replace an input file");
    return false;
  }
  auto file = std::make_unique<pass_support::atomic_file_writer>();
  if (!file->open(l.printer_name)) {
    listing_failure(a, "Create Printer", l.printer_name, file->error());
    return false;
  }
  l.printer = std::move(file);
  l.printer_failed = false;
  return true;
}

void print_disk_text(Assembler& a, std::string_view text, unsigned dest) {
  Listing& l = a.lst;
  const bool to_printer = (dest & dest_printer) && open_printer(a);
  // Both tests are needed: close_listing drops the writer but leaves disk_open set.
  const bool to_disk = (dest & dest_disk) && l.disk_open && l.disk;
  // Returning here leaves page_lines alone, so text for the terminal does not use up the page.
  if (!to_printer && !to_disk) return;
  std::string printer_out;
  const unsigned indent = wrap_indent(l);
  auto put = [&](char c) {
    if (to_disk) l.disk_buffer.push_back(c);
    if (to_printer) printer_out.push_back(c);
  };
  for (char c : text) {
    if (c == '\n') {
      put('\n');
      ++l.page_lines;
      l.print_disk_column = 0;
      continue;
    }
    if (c == '\t') {
      // The disk listing keeps the tab as one character while the printer gets blanks. The shared
      // column advances to the same tab stop for both, so they wrap at the same place.
      if (to_disk) l.disk_buffer.push_back('\t');
      do {
        if (to_printer) printer_out.push_back(' ');
        ++l.print_disk_column;
      } while (l.print_disk_column % 8 != 0);
    } else {
      put(c);
      ++l.print_disk_column;
    }
    if (l.page_width > 0 && l.print_disk_column >= l.page_width) {
      put('\n');
      ++l.page_lines;
      for (unsigned i = 0; i < indent; ++i) put(' ');
      l.print_disk_column = indent;
    }
  }
  if (to_printer) l.printer->write(printer_out);
  if (to_disk && l.disk_buffer.size() >= disk_flush_at) flush_disk_listing(a);
}

char hex_digit(unsigned n) { return "0123456789ABCDEF"[n & 0xF]; }

void put_hex_byte(std::string& s, std::uint8_t b) {
  s.push_back(hex_digit(b >> 4));
  s.push_back(hex_digit(b));
}

void format_address(std::string& s, const AsmValue& v) {
  put_hex_byte(s, v.b[1]);
  put_hex_byte(s, v.b[0]);
  s.append(5, ' ');
}

}  // namespace

void output_listing_text(Assembler& a, std::string_view text) {
  if ((a.sw.list_dest & dest_terminal) || a.lst.error_line) terminal_text(a, text);
  // Outside pass 2 the printer and disk get nothing, error lines included, unless PASS1 or a
  // run-time selection asked for it.
  if (a.pass.pass_number != 2 && !a.lst.runtime_listing && !a.lst.list_pass1_switch) return;
  unsigned dest = a.sw.list_dest & (dest_printer | dest_disk);
  // LIST restores list_dest from saved_list_dest, so the two can differ; an error line goes to the
  // printer and disk bits of both.
  if (a.lst.error_line) dest |= a.sw.saved_list_dest & (dest_printer | dest_disk);
  if (dest != 0) print_disk_text(a, text, dest);
}

bool create_printer_listing(Assembler& a) { return open_printer(a); }

void flush_disk_listing(Assembler& a) {
  Listing& l = a.lst;
  if (l.disk && l.disk_open && !l.disk_buffer.empty()) {
    // The count grows after a failed write too, so disk_flushed follows the text produced rather
    // than the bytes stored.
    if (!l.disk->write(l.disk_buffer)) l.disk_failed = true;  // not reported, as the disk
    l.disk_flushed += l.disk_buffer.size();                     // listing is secondary
  }
  l.disk_buffer.clear();
}

bool create_disk_listing(Assembler& a) {
  Listing& l = a.lst;
  if (l.disk_open) return true;
  // Just the main source is compared here; close_listing asks is_input before the listing may
  // replace its target.
  if (same_file(l.listing_name, a.sw.input_name)) {
    l.disk_error = "it would replace the source";
    return false;
  }
  l.disk = std::make_unique<pass_support::atomic_file_writer>();
  if (!l.disk->open(l.listing_name)) {
    l.disk_error = l.disk->error();
    l.disk.reset();
    return false;
  }
  l.disk_open = true;
  return true;
}

void close_listing(Assembler& a, bool keep) {
  Listing& l = a.lst;
  if (l.disk) {
    // The buffered tail has to reach the writer before the commit.
    flush_disk_listing(a);
    if (keep && is_input(a.src, l.disk->target())) {
      listing_failure(a, "Keep Disk", l.disk->target(), "it would replace an input file");
      l.disk->abandon();
    } else if (keep) {
      if (!l.disk->commit()) listing_failure(a, "Write Disk", l.disk->target(), l.disk->error());
    } else {
      l.disk->abandon();
    }
    l.disk.reset();
  }
  if (l.printer) {
    if (keep && !l.printer->commit()) listing_failure(a, "Write Printer", l.printer->target(), l.printer->error());
    if (!keep) l.printer->abandon();
    l.printer.reset();
  }
}

// Handles a stop request first, then starts a page once page_lines has reached page_length.
// Callers should test stop_request afterwards, as list_line does: at -1 no header was made and the
// listing is to end.
void page_header(Assembler& a) {
  // poll_keyboard's own first tests, before the call.
  if (a.console.pollable && (a.line.listing_line_count & a.console.poll_mask) == 0) poll_keyboard(a);
  if (a.pass.stop_request == 1) runtime_selection(a);
  if (a.pass.stop_request == -1) return;
  Listing& l = a.lst;
  if (a.sw.list_dest == 0 || l.page_lines < l.page_length) return;
  std::string h;
  // The first page gets no form feed unless PAGE asked for one.
  if (l.page_number > 1 || l.pending_form_feed) h.push_back('\f');
  l.pending_form_feed = false;
  // Reset before the header is output, so that its own lines count on the printer and disk:
  // top_margin plus 5 with empty titles, and one more for a TITLE or SUBTTL text, which ends in
  // its own line feed.
  l.page_lines = 0;
  h.append(l.top_margin, '\n');
  std::string head = "  " + l.date_text;
  // At width 132 the head is padded to 121 columns and the page text takes 9, so the line ends at
  // 130. A leading form feed counts as one column and still leaves it below the wrap width.
  const std::size_t page_col = l.page_width > 11 ? l.page_width - 11 : 0;
  if (head.size() < page_col) head.append(page_col - head.size(), ' ');
  char page[32];
  std::snprintf(page, sizeof page, "Page %4u", l.page_number);
  h += head;
  h += page;
  h += "\n\n";
  h += l.title_text;
  h += "\n";
  h += l.subtitle_text;
  h += "\n\n";
  ++l.page_number;
  output_listing_text(a, h);
}

int default_refs_per_line(unsigned width, unsigned seg_size, unsigned addr_size) {
  // Width 132 with sizes adding up to 4 gives 81 / 7 = 11 references.
  const long n = (static_cast<long>(width) - seg_size - addr_size - 47) / 7;
  return n < 1 ? 1 : static_cast<int>(n);
}

// Keeps a switch or title set late in one pass from affecting the first lines of the next.
// page_width, page_length and page_number are left alone, so refs_per_line comes from the width in
// force at that moment.
void begin_pass_listing(Assembler& a) {
  Listing& l = a.lst;
  l.list_on = true;
  l.list_cond_switch = true;
  l.list_macro_switch = true;
  l.list_ascii_switch = true;
  l.list_pass1_switch = false;
  l.title_text.clear();
  l.subtitle_text.clear();
  l.refs_per_line = default_refs_per_line(l.page_width, a.obj.seg_size, a.obj.addr_size);
}

void title_block(Assembler& a) {
  std::string t = "\n\n\n";
  t.append(15, ' ');
  t += "Tavrin 6502 Macro Assembler  -  Version 5.02b\n";
  t.append(15, ' ');
  t.append(48, '-');
  t += "\n\n";
  t += "                       Input  Filename : " + a.sw.input_name + "\n";
  const std::string output = a.pass.module_mode ? pack_name_for(a.sw.object_name) : a.sw.object_name;
  t += "                       Output Filename : " + output + "\n";
  if (a.pass.module_mode) t += "                       Module Name     : " + a.obj.module_name + "\n";
  if (a.lst.linklist) {
    // The final pass's listing begins here; a line of blanks follows.
    output_listing_text(a, t);
    put_list_origin_record(a);
    t.assign(80, ' ');
    t.push_back('\n');
  }
  t += "\n\n";
  output_listing_text(a, t);
}

void print_summary(Assembler& a) {
  char text[160];
  std::snprintf(text, sizeof text,
                "\n\n             Lines Assembled : %lu                  Errors : %u\n\n\n",
                static_cast<unsigned long>(a.line.listing_line_count), a.pass.error_count);
  std::string s = text;
  if (a.pass.module_mode) {
    // Accumulates over the modules, so the summary must be printed once per module.
    a.pass.total_errors += a.pass.error_count;
    std::snprintf(text, sizeof text, "             Total Error Count :  %u\n\n\n", a.pass.total_errors);
    s += text;
  }
  s.push_back('\f');
  // page_number is already that of the next page. After three pages it is 4, and the second form
  // feed makes the number of pages even, so that what follows starts on an odd page.
  if ((a.sw.list_dest & (dest_printer | dest_disk)) && a.lst.page_number % 2 == 0) s.push_back('\f');
  output_listing_text(a, s);
  flush_disk_listing(a);
}

namespace {

// A listing line being built; under LINKLIST it is output in pieces so that the disk
// listing offsets of its parts are known.
struct LinePiece {
  std::string text;
  std::size_t done = 0;  // characters of the line already output

  std::size_t column() const { return done + text.size(); }
  // Call this before appending the digits a record refers to: it sends out what is pending, so the
  // offset is that of the next character. column() still counts the part already sent.
  std::uint64_t offset_here(Assembler& a) {
    output_listing_text(a, text);
    done += text.size();
    text.clear();
    return disk_listing_offset(a);
  }
};

// One listing line's share of the code field from byte `from`: five bytes, or three words
// (each the two bytes in their stored order) for word data. Returns the next byte. Under
// LINKLIST each byte covered by a relocation or external item gets record 11.
std::size_t put_code_field(Assembler& a, LinePiece& s, std::size_t from) {
  const Bytes& code = a.obj.line.code;
  const Bytes& mark = a.obj.line.reloc_mark;
  const bool words = a.line.list_word_data;
  std::size_t shown = from;
  auto put_byte = [&] {
    // reloc_mark may be shorter than the code; bytes past its end count as unmarked.
    if (a.lst.linklist && shown < mark.size() && mark[shown] != 0) {
      put_list_byte_record(a, s.offset_here(a), shown);
    }
    put_hex_byte(s.text, code[shown++]);
  };
  // Five bytes of two digits and a blank, or three words of four digits and a blank, both fill 15
  // columns. An odd last byte of word data stands alone.
  for (int item = 0; item < (words ? 3 : 5) && shown < code.size(); ++item) {
    put_byte();
    if (words && shown < code.size()) put_byte();
    s.text.push_back(' ');
  }
  return shown;
}

}  // namespace

void list_line(Assembler& a, bool with_address, bool listed) {
  const Bytes& code = a.obj.line.code;
  const std::string_view src = a.src.line;
  const LineState& l = a.line;
  // Set before the source line goes out, so a listed line with an error reaches the terminal and
  // the saved destinations as well.
  a.lst.error_line = a.latch.line_error_flag;
  // The address column: the logical counter, or where a storage line's block starts.
  AsmValue address = l.list_block_start ? l.block_start_address : l.logical_counter;
  std::size_t shown = 0;
  if (listed) {
    LinePiece s;
    char num[16];
    std::snprintf(num, sizeof num, "%5u  ", static_cast<unsigned>(a.line.listing_line_count));
    s.text += num;
    if (with_address) {
      if (a.lst.linklist) put_list_line_record(a, s.offset_here(a));
      format_address(s.text, address);
    } else {
      s.text.append(7, ' ');
    }
    const std::size_t field = s.column();
    if (a.line.list_cond_depth) {
      s.text.push_back('[');
      put_hex_byte(s.text, static_cast<std::uint8_t>(a.cond.depth));
      s.text.push_back(']');
    }
    if (l.list_equate) {
      if (a.lst.linklist && l.equate_relocatable && a.pass.pass_number == 2) {
        put_list_reloc_record(a, s.offset_here(a), l.equate_section, l.equate_value.low16());
      }
      put_hex_byte(s.text, l.equate_value[1]);
      put_hex_byte(s.text, l.equate_value[0]);
    }
    shown = put_code_field(a, s, 0);
    while (s.column() < field + 12) s.text.push_back(' ');
    // The tab lines up the source text. With an address the column is 16 plus a code field of 12
    // to 15, that is 28 to 31, and the tab goes on to 32; without one it is 26 to 29 and also ends
    // at 32.
    s.text.push_back('\t');
    const std::size_t lf = src.find('\n');
    s.text.append(src, 0, lf == std::string::npos ? src.size() : lf);
    s.text.push_back('\n');
    output_listing_text(a, s.text);
  }
  if (a.latch.line_error_flag) {
    const std::size_t level = a.line.line_level;
    // line_level can lie beyond the source stack; the main source's name is used then.
    const std::string& name = level < a.src.stack.size() ? a.src.stack[level].name : a.sw.input_name;
    const unsigned line = a.line.line_number;
    std::string e = "       ***** " + name + " : Line " + std::to_string(line) + " *****\n";
    e += "       ***** " + a.latch.line_error_text + " *****\n";
    output_listing_text(a, e);
  }
  // The error text above still needs the flag. It is cleared ahead of the early returns, or the
  // next text output would be routed as an error line too.
  a.lst.error_line = false;
  if (!listed) return;
  // Only the first listing line of bytes: a long repeat, or byte data with ASCLIST off.
  if (l.long_repeat || (l.list_byte_data && !a.lst.list_ascii_switch)) return;
  // Twelve bytes from 1000 hex are listed as 5 at 1000, 5 at 1005 and 2 at 100A; word data goes in
  // steps of 6.
  address.add(shown, 2);
  while (shown < code.size()) {
    // A long run of bytes may cross the end of a page, so the check is repeated for each
    // continuation line.
    page_header(a);
    if (a.pass.stop_request == -1) return;
    LinePiece s;
    s.text.assign(7, ' ');
    format_address(s.text, address);
    const std::size_t first = shown;
    shown = put_code_field(a, s, shown);
    address.add(shown - first, 2);
    s.text.push_back('\n');
    output_listing_text(a, s.text);
  }
}

}  // namespace vasm
