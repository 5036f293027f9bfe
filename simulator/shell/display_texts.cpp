// Texts of the display windows: the register list, number-conversion rows, symbol lists, text files.
#include "simulator/shell/display_texts.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "simulator/machine/access.h"
#include "simulator/machine/host.h"
#include "simulator/machine/machine.h"
#include "simulator/shell/symbol_tables.h"

namespace vshell {

namespace {

// Turns machine and symbol data into the text lines of the display windows, and turns operand
// texts such as "Row 3" or "16 Bits" back into numbers. Symbol lines are built with the name at a
// fixed column, and the sort later cuts the name out of the finished line at that column. The text
// viewer keeps each line twice, as read and as shown, so that saving can write untouched lines
// back exactly as they were.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...) {
  char buffer[160];
  va_list args;
  va_start(args, pattern);
  // A longer result is cut to 159 characters, so a very long symbol name loses its end.
  std::vsnprintf(buffer, sizeof buffer, pattern, args);
  va_end(args);
  return buffer;
}

std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  // Without this return an all-blank text would pass npos to substr(), which throws.
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string_view name_part(std::string_view line) {
  return line.size() > symbol_list_name_column ? line.substr(symbol_list_name_column) : std::string_view{};
}

// The sort key of a list name: upper case, '_' above every other character.
std::string sort_key(std::string_view name) {
  std::string k(name);
  // compare_keys() compares unsigned characters, so 0xFF puts '_' last: "AZ" comes before "A_".
  for (char& c : k) c = c == '_' ? '\xFF' : static_cast<char>(vsim::upper_case(static_cast<unsigned char>(c)));
  return k;
}

int compare_keys(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  // Only the common length is compared, so "AB" and "ABC" count as equal.
  return 0;
}

std::string symbol_line(std::uint32_t value, std::string_view name, int size, bool file_static) {
  const unsigned long v = value;
  const std::string n(name);
  // In each case the name starts at offset 14, for example 7 + 2 + 5 for size 2 and 3 + 8 + 3 for
  // size 8, as long as the value fits its digits. A changed pattern has to keep this, because
  // name_part() cuts at one fixed column.
  switch (size) {
    case 2: return file_static ? format("       %.2lx     %s", v, n.c_str()) : format("       %.2lX     %s", v, n.c_str());
    case 5: return format("    %.5lx     %s", v, n.c_str());
    case 6: return format("   %.6lx     %s", v, n.c_str());
    case 8: return file_static ? format("   %.8lx   %s", v, n.c_str()) : format("   %.8lX   %s", v, n.c_str());
    default: return file_static ? format("     %.4lx     %s", v, n.c_str()) : format("     %.4lX     %s", v, n.c_str());
  }
}

}  // namespace

std::vector<std::string> register_list_lines(const vsim::machine& m) {
  std::vector<std::string> lines{"  Name    Value    Description", std::string(47, '-')};
  for (const vsim::reg_entry& r : vsim::reg_table) {
    // A row of width 0 ends the table.
    if (r.width == 0) break;
    const std::string name(r.name), description(r.description);
    const unsigned value = vsim::gt_regval(m, r.number);
    // The program counter shows its own value in four digits.
    if (r.width == 4) lines.push_back(format("   %s      %04x    %s", name.c_str(), value & 0xFFFF, description.c_str()));
    else lines.push_back(format("   %s      %02x      %s", name.c_str(), value & 0xFF, description.c_str()));
  }
  return lines;
}

int decode_number_row(std::string_view text) {
  const std::string_view t = trimmed(text);
  if (t == "ALL") return number_row_all;
  // The length test limits rows to one digit: "Row 9" gives 9, while "Row 10" has six characters
  // and gives 0.
  if (t.size() == 5 && t.substr(0, 4) == "Row " && t[4] >= '1' && t[4] <= '9') return t[4] - '0';
  return 0;
}

int decode_number_size(std::string_view text) {
  static constexpr std::string_view names[] = {"8 Bits", "16 Bits", "32 Bits", "Float", "Double"};
  const std::string_view t = trimmed(text);
  // The result is the index plus one, so that 0 is left for an unknown name: "32 Bits" gives 3.
  for (int i = 0; i < 5; ++i)
    if (t == names[i]) return i + 1;
  return 0;
}

int decode_number_sign(std::string_view text) {
  const std::string_view t = trimmed(text);
  return t == "Signed" ? 1 : t == "Unsigned" ? 2 : 0;
}

std::string store_number_field_data(vsim::machine& m, const number_row& row) {
  static constexpr int byte_counts[] = {0, 1, 2, 4, 4, 8};
  const int count = row.size <= 5 ? byte_counts[row.size] : 0;
  std::uint8_t bytes[8] = {};
  const std::int32_t saved = m.flags.memory_space;
  // gt_byte() takes no space argument, so the row's space is put into the machine's shared setting
  // for the reads and the former one is restored afterwards.
  m.flags.memory_space = static_cast<std::int32_t>(row.space);
  std::string text = format(" %04lx : ", static_cast<unsigned long>(row.address & 0xFFFF));
  for (int i = 0; i < count; ++i) {
    bytes[i] = vsim::gt_byte(m, row.address + static_cast<std::uint32_t>(i));
    text += format(" %02x", bytes[i]);
  }
  m.flags.memory_space = saved;
  text += "  =  ";
  const bool is_signed = row.sign == 1;
  // The minimum is taken while the value is still unsigned, so a huge count cannot turn negative
  // as an int. The clamps below then raise 0 to 1, and a count of 40 ends as 9 for a float and 17
  // for a double.
  const int digits = static_cast<int>(std::min<std::uint32_t>(row.digits, 17));
  switch (row.size) {
    case number_size::bits8:
      text += is_signed ? std::to_string(static_cast<std::int8_t>(bytes[0])) : std::to_string(bytes[0]);
      break;
    case number_size::bits16: text += vsim::sprintf_16(bytes, is_signed); break;
    case number_size::bits32: text += vsim::sprintf_32(bytes, is_signed); break;
    case number_size::single: text += vsim::sprintf_float(bytes, std::clamp(digits, 1, 9)); break;
    case number_size::dual: text += vsim::sprintf_double(bytes, std::clamp(digits, 1, 17)); break;
    default: break;
  }
  return text;
}

int compare_symbols(std::string_view a, std::string_view b) { return compare_keys(sort_key(a), sort_key(b)); }

std::vector<std::string> symbol_list_lines(const symbol_tables& t, int address_size, bool globals_only) {
  std::vector<std::string> lines;
  for (const auto& chain : t.symbol_table) {
    for (const auto& sym : chain) {
      if (globals_only && !(sym->sym_storage & (storage::global | storage::function))) continue;
      lines.push_back(symbol_line(sym->sym_value, sym->sym_name, address_size, false));
    }
  }
  for (std::uint32_t mod = 0; mod < t.current_mod_num; ++mod) {
    const auto& functions = module_functions(t, mod);
    // front() on an empty list is undefined, so modules without functions are skipped. The statics
    // are read from the first function's entry alone.
    if (functions.empty()) continue;
    for (const auto& sym : functions.front()->func_statics)
      lines.push_back(symbol_line(sym->sym_value, sym->sym_name, address_size, false));
  }
  if (globals_only) {
    for (std::uint32_t mod = 0; mod < t.current_mod_num; ++mod)
      for (const auto& sym : module_statics(t, mod))
        lines.push_back(symbol_line(sym->sym_value, sym->sym_name, address_size, true));
  }
  // The cut follows the order of collection, not the alphabet: what was gathered last is lost
  // first.
  if (lines.size() >= viewer_line_count) lines.resize(viewer_line_count - 1);
  return lines;
}

void sort_symbol_lines(std::vector<std::string>& lines) {
  // The exchange sort's own order (prefix pairs keep their places), on keys made once.
  std::vector<std::string> keys;
  keys.reserve(lines.size());
  for (const std::string& l : lines) keys.push_back(sort_key(name_part(l)));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      // Prefix pairs make this order unfit for std::sort: "A" equals both "AB" and "AC", yet "AB"
      // is less than "AC", so it is no strict weak ordering. The strict comparison leaves equal
      // keys unswapped.
      if (compare_keys(keys[j], keys[i]) < 0) {
        // Keys and lines must move together, or later comparisons would judge the wrong line.
        std::swap(keys[i], keys[j]);
        std::swap(lines[i], lines[j]);
      }
    }
  }
}

std::string expand_viewer_line(std::string_view raw, bool& cut) {
  std::string out;
  for (char c : raw) {
    if (c == '\t') {
      do out += ' ';
      while (out.size() % 8 != 0);
    } else if (c == '\n' || c == '\r') {
      out += ' ';
    } else {
      out += c;
    }
    // Stops only once the line is too long, which lets the test below tell a line of exactly the
    // limit from a cut one.
    if (out.size() > viewer_line_length) break;
  }
  if (out.size() > viewer_line_length) {
    out.resize(viewer_line_length);
    cut = true;
  }
  return out;
}

viewer_text viewer_lines(std::string_view text) {
  viewer_text v;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (v.lines.size() == viewer_line_count) {
      // Set only when text remains after the last accepted line, so a text with exactly the
      // permitted number of lines is not marked as cut.
      v.cut = true;
      break;
    }
    const std::size_t nl = text.find('\n', pos);
    std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    // Keeps the line with its own ending, if it has one, for viewer_save_text().
    v.read.emplace_back(text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos + 1));
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::string line = expand_viewer_line(raw, v.cut);
    v.lines.push_back(std::move(line));
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  return v;
}

std::string viewer_save_text(const viewer_text& v) {
  std::string text;
  for (std::size_t i = 0; i < v.lines.size(); ++i) {
    std::string_view end = "\n";
    if (i < v.read.size()) {
      std::string_view raw = v.read[i];
      if (!raw.empty() && raw.back() == '\n') raw.remove_suffix(1);
      if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
      bool cut = false;
      // A line counts as unedited when its stored text still expands to what is shown. The stored
      // text is then written, which preserves tabs, the tail beyond the viewer's width and a
      // missing final newline.
      if (expand_viewer_line(raw, cut) == v.lines[i]) {
        text += v.read[i];
        continue;
      }
      // An edited line keeps a carriage return before its newline.
      if (std::string_view(v.read[i]).ends_with("\r\n")) end = "\r\n";
    }
    // An edited or added line is written as shown, so its tabs have become blanks, and it gets a
    // newline even when it was the unterminated last line.
    text += v.lines[i];
    text += end;
  }
  return text;
}

}  // namespace vshell
