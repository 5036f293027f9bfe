// The symbol listing and cross reference after the final pass: one stable sort of the table
// by name and one grouping pass over the reference entries.
#include "assembler/symbol_listing.h"

#include <algorithm>
#include <cstdio>

#include "assembler/context.h"
#include "assembler/linklist.h"

namespace vasm {

namespace {

constexpr const char* xref_subtitle =
    "Defined            Symbol Name             Value                References\n";

// The reference entries grouped by symbol number, each group in stored order: a counting sort.
struct ReferenceGroups {
  std::vector<std::uint32_t> start;  // per symbol number, the first index into `lines`
  std::vector<std::uint16_t> lines;

  explicit ReferenceGroups(const std::vector<XrefEntry>& entries) : start(65537, 0), lines(entries.size()) {
    for (const XrefEntry& e : entries) start[e.symbol_number + 1u] += 1;
    for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
    for (const XrefEntry& e : entries) lines[next[e.symbol_number]++] = e.listing_line;
  }
  std::size_t begin(std::uint16_t n) const { return start[n]; }
  std::size_t end(std::uint16_t n) const { return start[n + 1u]; }
};

char hex_digit(unsigned n) { return "0123456789ABCDEF"[n & 0xF]; }

// Hex digits of the low `digits` nibbles of a little-endian value, high digit first.
void put_hex_digits(std::string& s, const std::uint8_t* bytes, std::size_t size, unsigned digits) {
  for (unsigned d = digits; d-- > 0;) {
    const std::size_t byte = d / 2;
    const unsigned v = byte < size ? bytes[byte] : 0;
    s.push_back(hex_digit(d % 2 ? v >> 4 : v));
  }
}

// Defined line, name, '=' and the value field; the references follow.
std::string symbol_line_start(const Assembler& a, const SymbolEntry& s) {
  std::string t;
  char num[16];
  if (s.listing_line != 0) {
    std::snprintf(num, sizeof num, "%5u", static_cast<unsigned>(s.listing_line));
    t += num;
  } else {
    t += (s.rec.origin() & objfmt::origin::predefined) ? "  Cmd" : "  Pre";
  }
  t.append(4, ' ');
  std::string name = s.name();
  name.resize(objfmt::name_size, ' ');
  t += name;
  const std::uint8_t k = s.kind();
  t.push_back((k & (objfmt::kind::equ | objfmt::kind::set)) ? '=' : ' ');
  const unsigned seg = a.obj.seg_size;
  const unsigned addr = a.obj.addr_size;
  if (k & objfmt::kind::external) {
    t += "  External ";
  } else {
    t.push_back(' ');
    const std::uint8_t segment[2] = {static_cast<std::uint8_t>(s.rec.segment & 0xFF),
                                     static_cast<std::uint8_t>(s.rec.segment >> 8)};
    put_hex_digits(t, segment, 2, seg);
    t.push_back(seg != 0 ? ':' : ' ');
    put_hex_digits(t, s.rec.value.data(), s.rec.value.size(), addr);
    const int fill = 9 - static_cast<int>(seg) - static_cast<int>(addr);
    if (fill > 0) t.append(static_cast<std::size_t>(fill), ' ');
  }
  if (seg == 0) t.push_back(' ');
  return t;
}

}  // namespace

std::vector<const SymbolEntry*> sorted_symbols(const Assembler& a) {
  std::vector<std::pair<std::string, const SymbolEntry*>> keyed;
  for (const auto& list : a.sym.lists) {
    for (const SymbolEntry* s : list) {
      if (s == a.sym.dollar) continue;
      std::string key = s->name();
      for (char& c : key) c = upcase_char(c);
      keyed.emplace_back(std::move(key), s);
    }
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<const SymbolEntry*> order;
  order.reserve(keyed.size());
  for (const auto& k : keyed) order.push_back(k.second);
  return order;
}

void print_symbol_table(Assembler& a) {
  const bool xref = a.sw.xref_flag;
  std::vector<const SymbolEntry*> order;
  if (xref || a.obj.debug_block_flag) order = sorted_symbols(a);
  SymbolListRecords list_records;  // LINKLIST records 14 and 16 by symbol
  if (xref) {
    Listing& l = a.lst;
    a.sw.list_dest = a.sw.saved_list_dest;
    l.subtitle_text = xref_subtitle;
    if (!a.pass.module_mode) l.title_text.clear();
    if (l.page_length != never_page) l.page_lines = l.page_length;

    const ReferenceGroups groups(a.sym.xref);
    const std::size_t per_line = static_cast<std::size_t>(std::max(1, l.refs_per_line));
    const std::size_t indent = a.obj.seg_size == 0 ? 54 : 53;
    char num[16];
    for (const SymbolEntry* s : order) {
      page_header(a);
      if (a.pass.stop_request == -1) break;
      std::string t = symbol_line_start(a, *s);
      if (a.lst.linklist) {
        // The line so far goes out; the value field's offset goes with the symbol's record.
        const std::size_t value_at = 5 + 4 + objfmt::name_size + 1;  // after '=' or its blank
        output_listing_text(a, t.substr(0, value_at));
        t.erase(0, value_at);
        list_records[s] = symbol_list_record(a, *s, disk_listing_offset(a));
      }
      const std::size_t first = groups.begin(s->rec.symbol_number);
      const std::size_t last = groups.end(s->rec.symbol_number);
      for (std::size_t i = first; i < last; ++i) {
        if (i > first && (i - first) % per_line == 0) {
          t.push_back('\n');
          output_listing_text(a, t);
          page_header(a);
          if (a.pass.stop_request == -1) return;
          t.assign(indent, ' ');
        }
        std::snprintf(num, sizeof num, "  %5u", static_cast<unsigned>(groups.lines[i]));
        t += num;
      }
      t.push_back('\n');
      output_listing_text(a, t);
    }
    if (a.pass.stop_request == -1) return;
    output_listing_text(a, "\n");
  }
  write_debug_block(a, order, list_records);
}

}  // namespace vasm
