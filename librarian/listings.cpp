// The status panel, the global listing and the directory window's lines, with module dates.
#include "librarian/listings.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>

#include "librarian/commands.h"
#include "librarian/errors.h"
#include "librarian/file_bytes.h"
#include "librarian/file_names.h"
#include "librarian/state.h"
#include "pass_support/host.h"
#include "screenkit/list_window.h"

namespace vlib {
namespace {

constexpr const char* month_names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::size_t sorting_notice_lines = 200;
constexpr int file_column = 14;
constexpr std::size_t text_column = 33;  // the module name's and the first global's columns

std::string padded(std::string_view s, std::size_t width) {
  std::string out(s);
  if (out.size() < width) out.resize(width, ' ');
  return out;
}

// A text in its column of the global list, with at least one blank before the next column.
std::string column_text(std::string_view s) {
  std::string out = padded(s, text_column);
  if (s.size() >= text_column) out += ' ';
  return out;
}

// True when path names the open library (read or still to be written) or a file read in this
// run: the same name, or the same file under another name.
bool is_a_file_read(const librarian& l, const std::string& path) {
  struct stat target {};
  const bool exists = ::stat(path.c_str(), &target) == 0;
  std::vector<std::string> names = l.files_read;
  names.push_back(l.lib_name);
  for (const std::string& read : names) {
    if (read == path) return true;
    struct stat st {};
    if (exists && ::stat(read.c_str(), &st) == 0 && st.st_dev == target.st_dev && st.st_ino == target.st_ino)
      return true;
  }
  return false;
}

// Two BCD digits, a leading zero shown as a blank.
std::string two_digits(unsigned v, bool blank_zero) {
  const unsigned bcd = hex_bcd(v % 100);
  std::string s{static_cast<char>('0' + (bcd >> 4)), static_cast<char>('0' + (bcd & 0xF))};
  if (blank_zero && s[0] == '0') s[0] = ' ';
  return s;
}

// The files holding global records, loaded once; sorted blocks are written back at the end.
struct record_files {
  struct entry {
    bytes data;
    bool loaded = false;
    bool changed = false;
  };
  std::map<std::string, entry> files;

  entry* get(const std::string& path) {
    entry& e = files[path];
    if (!e.loaded) e.loaded = read_whole_file(path, e.data);
    return e.loaded ? &e : nullptr;
  }

  // Each changed file is replaced whole, never left half-written. A file that cannot be
  // written, and a library read as corrupt (which is never written), keep their records as
  // they were: the listing is sorted all the same, in memory.
  void write_back(librarian& l) {
    for (auto& [path, e] : files) {
      if (!e.changed) continue;
      const bool corrupt_library = l.corrupt_flag && path == l.lib_name;
      if (corrupt_library ||
          !pass_support::write_file_atomic(path, std::string_view(reinterpret_cast<const char*>(e.data.data()), e.data.size()))) {
        for (auto& node : l.directory.nodes) {
          const std::string& holder = node.dn_in_object ? l.slots[node.dn_slot].file_name : l.lib_name;
          if (holder == path) node.dn_flags &= static_cast<std::uint16_t>(~dn_flag::sorted);
        }
      }
    }
  }
};

}  // namespace

void display_status(librarian& l) {
  char buf[64];
  std::vector<std::string> lines;
  lines.push_back("    Library Name        : " + l.lib_name);
  lines.push_back("    Part Number         : " + std::string(part_name(l.info.lib_asm_id_code)));
  std::snprintf(buf, sizeof buf, "    Number of Modules   : %-4zu", l.directory.size());
  lines.emplace_back(buf);
  std::snprintf(buf, sizeof buf, "    Number of Globals   : %-4u", static_cast<unsigned>(l.info.lib_globals));
  lines.emplace_back(buf);
  std::snprintf(buf, sizeof buf, "    Number of Externals : %-4u", static_cast<unsigned>(l.info.lib_externals));
  lines.emplace_back(buf);
  l.io.status(lines);
}

void display_globals(librarian& l, bool to_disk) {
  int only = -1;
  if (!l.all_flag) {
    only = l.directory.find(l.module);
    if (only < 0) {
      raise(l, err::module_not_found, l.module);
      return;
    }
  }
  std::vector<std::string> lines = {" Module Name                      Globals                          Filename "};
  record_files files;
  std::size_t global_lines = 0;
  bool sorting_shown = false;
  auto abandon = [&](err e, const std::string& name) {
    if (sorting_shown) l.io.remove_message();
    raise(l, e, name);
  };
  for (std::size_t i = 0; i < l.directory.size(); ++i) {
    if (only >= 0 && static_cast<int>(i) != only) continue;
    dir_node& node = l.directory.nodes[i];
    const module_slot& s = l.slots[node.dn_slot];
    if (to_disk) lines.emplace_back(" ");
    std::string line = " " + column_text(node.dn_name);
    const std::string holder = node.dn_in_object ? s.file_name : l.lib_name;
    record_files::entry* f = files.get(holder);
    if (!f) {
      abandon(err::cannot_open_file, holder);
      return;
    }
    if (!inside(f->data, s.global_ptr, std::uint64_t{s.num_globals} * objfmt::symbol_record_size)) {
      abandon(err::read_error, holder);
      return;
    }
    std::uint8_t* records = f->data.data() + s.global_ptr;
    if (!(node.dn_flags & dn_flag::sorted)) {
      const std::size_t length = std::size_t{s.num_globals} * objfmt::symbol_record_size;
      const bytes before(records, records + length);
      if (sort_global_records(records, s.num_globals)) {
        node.dn_flags |= dn_flag::sorted;
        // Records already in order leave the file as it is.
        f->changed = f->changed || !std::equal(before.begin(), before.end(), records);
      }
    }
    const std::string origin = node.origin_text();
    const std::string column = padded(origin.empty() ? l.lib_name : origin, file_column);
    if (s.num_globals == 0) {
      lines.push_back(line + column_text("This Module Has No Global Symbols") + column);
      continue;
    }
    for (std::uint32_t g = 0; g < s.num_globals; ++g) {
      const std::string name = record_name(records + std::size_t{g} * objfmt::symbol_record_size);
      if (g == 0) lines.push_back(line + column_text(name) + column);
      else lines.push_back(std::string(34, ' ') + name);
      if (++global_lines > sorting_notice_lines && !sorting_shown) {
        l.io.message("Sorting Globals");
        sorting_shown = true;
      }
    }
  }
  files.write_back(l);
  if (sorting_shown) l.io.remove_message();
  if (to_disk) {
    // A library named *.lst has its own name as its listing's: no listing replaces the library
    // or another file read in the run.
    const std::string lst_file = listing_name(l.lib_name);
    std::string why;
    if (!is_a_file_read(l, lst_file) && screenkit::write_lines(lines, lst_file, why))
      l.io.timed_message("Global Listing Filename is '" + lst_file + "'", 3);
    else
      raise(l, err::error_writing_listing, lst_file);
  } else {
    // The window holds so many lines; the last one then says how many more the disk listing has.
    const std::size_t room = static_cast<std::size_t>(screenkit::max_list_lines);
    if (lines.size() > room) {
      const std::size_t hidden = lines.size() - (room - 1);
      lines.resize(room - 1);
      lines.push_back(" " + std::to_string(hidden) + " More Lines Not Shown.  List To Disk To See Them All.");
    }
    l.io.show_globals(lines);
  }
  l.all_flag = false;
}

void list_globals(librarian& l) { display_globals(l, true); }

std::vector<std::string> directory_lines(const librarian& l) {
  std::vector<std::string> lines;
  if (!l.lib_open)
    lines.emplace_back("                      N o    L i b r a r y    O p e n                         ");
  else if (l.directory.empty())
    lines.emplace_back("                            N e w      L i b r a r y                          ");
  else
    lines.emplace_back("  Module Name                   Externals Globals Sections     Date  ");
  char buf[160];
  for (const auto& node : l.directory.nodes) {
    const module_slot& s = l.slots[node.dn_slot];
    std::snprintf(buf, sizeof buf, " %-32s %7u %7u %7u  ", node.dn_name.c_str(), static_cast<unsigned>(s.num_externals),
                  static_cast<unsigned>(s.num_globals), static_cast<unsigned>(s.number_of_sections));
    lines.push_back(buf + module_date(node));
  }
  return lines;
}

unsigned hex_bcd(unsigned n) {
  unsigned bcd = 0, shift = 0;
  for (n %= 10000; n > 0; n /= 10, shift += 4) bcd |= (n % 10) << shift;
  return bcd;
}

std::string convert_time_to_ascii_string(std::uint32_t time) {
  const std::time_t t = static_cast<std::time_t>(time);
  std::tm tm{};
  if (pass_support::parse_source_date_epoch(std::getenv("SOURCE_DATE_EPOCH"))) gmtime_r(&t, &tm);
  else localtime_r(&t, &tm);
  const unsigned year = static_cast<unsigned>(tm.tm_year + 1900);
  const unsigned hour = static_cast<unsigned>(tm.tm_hour > 12 ? tm.tm_hour - 12 : tm.tm_hour);
  std::string s = month_names[tm.tm_mon];
  s += " " + two_digits(static_cast<unsigned>(tm.tm_mday), true) + ",";
  s += (year < 2000 ? "19" : "20") + two_digits(year % 100, false);
  s += " " + two_digits(hour, true) + ":" + two_digits(static_cast<unsigned>(tm.tm_min), false);
  s += tm.tm_hour < 12 ? 'a' : 'p';
  return s;
}

std::string convert_old_date(const dir_node& node) {
  const auto* d = node.dn_date.data();
  const int month = (d[0] - '0') * 10 + (d[1] - '0');
  std::string s = (month >= 1 && month <= 12) ? month_names[month - 1] : "???";
  s += ' ';
  s += d[2] == '0' ? ' ' : static_cast<char>(d[2]);
  s += static_cast<char>(d[3]);
  s += ',';
  for (int i = 4; i < 8; ++i) s += static_cast<char>(d[i]);
  return s;
}

std::string module_date(const dir_node& node) {
  return node.has_time() ? convert_time_to_ascii_string(node.time()) : convert_old_date(node);
}

}  // namespace vlib
