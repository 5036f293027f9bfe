// The listing output: terminal, printer and disk destinations, page headers, the listed line
// with its address and code columns, error lines, the title block and the summary.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "pass_support/host.h"

namespace vasm {

struct Assembler;

inline constexpr unsigned long never_page = 4294967295UL;

struct Listing {
  unsigned long page_length = 62;
  unsigned page_width = 132;
  unsigned top_margin = 0;
  unsigned page_number = 1;
  unsigned long page_lines = 0;
  bool pending_form_feed = false;
  std::string title_text;
  std::string subtitle_text;
  std::string date_text;
  bool list_on = true;            // the LIST state
  // Listing switches, back to these values at every pass start.
  bool list_cond_switch = true;   // CONDLIST: skipped lines, ELSE and ENDIF are listed
  bool list_macro_switch = true;  // MACLIST: expansion lines are listed
  bool list_ascii_switch = true;  // ASCLIST: continuation lines of byte data
  bool list_pass1_switch = false; // PASS1
  bool linklist = false;          // LINKLIST asked for listing offsets
  int refs_per_line = 11;         // references per cross-reference line
  bool runtime_listing = false;   // a run-time selection asked for printer or disk output

  unsigned terminal_column = 0;
  unsigned print_disk_column = 0;
  bool error_line = false;        // the text being output belongs to an error line

  std::string listing_name;
  std::unique_ptr<pass_support::atomic_file_writer> disk;
  bool disk_open = false;
  bool disk_failed = false;
  std::string disk_buffer;
  std::uint64_t disk_flushed = 0;  // bytes of the disk listing already handed to the file

  std::string printer_name;
  // The printer listing: a temporary file renamed over NAME.prn at the end of a kept run.
  std::unique_ptr<pass_support::atomic_file_writer> printer;
  bool printer_failed = false;  // could not be created: reported once, the run fails
};

// Destination bits of list_dest.
inline constexpr unsigned dest_terminal = 1;
inline constexpr unsigned dest_printer = 2;
inline constexpr unsigned dest_disk = 4;

void output_listing_text(Assembler& a, std::string_view text);
void flush_disk_listing(Assembler& a);
// The disk listing (created through a temporary file); false when it cannot be created.
bool create_disk_listing(Assembler& a);
// Creates the printer listing (NAME.prn) when it is not open yet; a failure is reported with
// its reason and fails the run.
bool create_printer_listing(Assembler& a);
void page_header(Assembler& a);
void title_block(Assembler& a);
void print_summary(Assembler& a);
// The listed line of the current source line, its error lines and continuation lines.
void list_line(Assembler& a, bool with_address, bool listed);
void close_listing(Assembler& a, bool keep);
// The listing switches at a pass start; refs_per_line from the page width.
void begin_pass_listing(Assembler& a);
// refs_per_line for a page width by the pass-start rule, at least 1.
int default_refs_per_line(unsigned width, unsigned seg_size, unsigned addr_size);

}  // namespace vasm
