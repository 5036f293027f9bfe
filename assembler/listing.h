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
  bool runtime_listing = false;   // a run-time selection asked for printer or disk output

  unsigned terminal_column = 0;
  unsigned print_disk_column = 0;
  bool error_line = false;        // the text being output belongs to an error line

  std::string listing_name;
  std::unique_ptr<pass_support::atomic_file_writer> disk;
  bool disk_open = false;
  bool disk_failed = false;
  std::string disk_buffer;

  std::string printer_name;
  std::FILE* printer = nullptr;
};

// Destination bits of list_dest.
inline constexpr unsigned dest_terminal = 1;
inline constexpr unsigned dest_printer = 2;
inline constexpr unsigned dest_disk = 4;

void output_listing_text(Assembler& a, std::string_view text);
void flush_disk_listing(Assembler& a);
// The disk listing (created through a temporary file); false when it cannot be created.
bool create_disk_listing(Assembler& a);
void page_header(Assembler& a);
void title_block(Assembler& a);
void print_summary(Assembler& a);
// The listed line of the current source line, its error lines and continuation lines.
void list_line(Assembler& a, bool with_address, bool listed);
void close_listing(Assembler& a, bool keep);

}  // namespace vasm
