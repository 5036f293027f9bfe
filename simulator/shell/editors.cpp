// The editors of the assembly screen: registers, flags, the hex window's bytes and row addresses.
#include "simulator/shell/editors.h"

#include <array>
#include <charconv>
#include <optional>

#include "simulator/machine/access.h"
#include "simulator/machine/errors.h"
#include "simulator/shell/field_navigation.h"
#include "simulator/shell/panel_fields.h"
#include "simulator/shell/recorder.h"
#include "simulator/shell/shell.h"

namespace vshell {

namespace {

namespace key = screenkit::key;

constexpr int err_use_modify_memory = 322;
constexpr int err_use_modify_registers = 323;
// Where a register's value stands on its line of the register list.
constexpr int register_value_column = 11;

// The bits of P of the seven flag fields, in field order (N V B D I Z C).
constexpr std::array<std::uint8_t, 7> flag_bits{vsim::flag_n, vsim::flag_v, vsim::flag_b, vsim::flag_d,
                                                vsim::flag_i, vsim::flag_z, vsim::flag_c};

// A field's text read as "%x" reads it: leading blanks, then hex digits; none gives nothing.
std::optional<std::uint32_t> read_hex(std::string_view text) {
  // The blanks and the "0x" must be removed by hand, because from_chars accepts neither in base
  // 16.
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  text.remove_prefix(first);
  // The size test keeps a digit behind the prefix: "0x1F" is read as 1F, while a bare "0x" keeps
  // its "0" and reads as 0.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
  std::uint32_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, 16);
  // Reading stops at the first character that is no hex digit, so "12G" gives 12. A value over 32
  // bits, such as "123456789", gives nothing.
  if (ec != std::errc{} || end == text.data()) return std::nullopt;
  return v;
}

std::string trimmed_right(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  return text;
}

// Installs the hex key check on some fields and the arrow hook on the screen while it lives.
class edit_session {
 public:
  // Copies the field numbers, so the caller's span need not outlive the constructor. The shell,
  // its screen and its main panel must outlive the session, since the destructor uses them.
  edit_session(shell& s, std::span<const int> fields) : s_(s), fields_(fields.begin(), fields.end()) {
    screenkit::Panel& p = *s.ui.main;
    for (int n : fields_)
      if (screenkit::Field* f = p.field(n)) f->key_check = hex_number_validation;
    // Saved before it is replaced, so that the destructor can put back whatever hook was there.
    saved_hook_ = s.ui.screen->arrow_hook;
    // The flags are captured by reference: each key press sees their current values, and the
    // request flag must be set while the form is read.
    s.ui.screen->arrow_hook = [&flags = s.m.flags](screenkit::Field& f, int k) {
      return arrow_validation(flags, f, k);
    };
  }
  ~edit_session() {
    // The key checks are set to none rather than restored, so a check such a field had before the
    // session is lost.
    for (int n : fields_)
      if (screenkit::Field* f = s_.ui.main->field(n)) f->key_check = nullptr;
    s_.ui.screen->arrow_hook = saved_hook_;
  }
  // A copy would run the destructor twice and take the hook down while the other session is still
  // in use.
  edit_session(const edit_session&) = delete;
  edit_session& operator=(const edit_session&) = delete;

 private:
  shell& s_;
  std::vector<int> fields_;
  screenkit::ArrowHook saved_hook_;
};

bool has_screen(const shell& s) { return s.ui.screen && s.ui.main; }

}  // namespace

// Needs a main panel, which it does not test; both callers here check has_screen first. Number row
// n lies over hex row n, so its address, byte and ASCII fields are marked to be passed over.
void fill_in_hex_field_list(shell& s) {
  screenkit::Panel& p = *s.ui.main;
  for (int n = 1; n <= hex_rows; ++n) {
    const number_row& row = s.ui.numbers[static_cast<std::size_t>(n)];
    // A row that is stored but not yet drawn covers nothing, so its hex row stays open to editing.
    if (!row.space || !row.shown) continue;
    p.skip_mark(first_hex_address_field + n - 1);
    // Row 1 marks byte fields 34 to 49, row 2 fields 50 to 65.
    for (int c = 0; c < hex_columns; ++c) p.skip_mark(first_hex_byte_field + (n - 1) * hex_columns + c);
    const int ascii = p.field_by_name("ASCII_" + std::to_string(n));
    if (ascii >= 0) p.skip_mark(ascii);
    s.m.flags.update_number_window = 1;
  }
}

// Works in two ways. While recording, a list is shown and each edited value becomes an "mr"
// command, leaving the registers alone; otherwise the fields are edited and read back into the
// machine. Each way out clears the request flag.
void modify_cpu_registers(shell& s) {
  vsim::machine& m = s.m;
  if (!has_screen(s)) {
    m.flags.modify_cpu_registers_flag = 0;
    return;
  }
  if (m.flags.record_commands_flag) {
    const std::vector<std::string> lines = register_list_lines(m);
    screenkit::Panel p;
    p.name = "registers";
    screenkit::Field f;
    f.number = 1;
    f.kind = screenkit::FieldKind::list;
    f.frame = true;
    f.row = 6, f.col = 15, f.width = 49, f.height = static_cast<int>(lines.size());
    f.attr = 0x1F, f.edit_attr = 0x70;
    f.title = "Modify Registers";
    p.fields.emplace(1, f);
    screenkit::ListWindow w;
    w.lines = &lines;
    w.panel = &p;
    w.field = 1;
    w.first_line = register_list_headings;
    w.top = s.ui.register_list.top;
    // The remembered highlight is raised to at least 2, so that it cannot stand on a heading line.
    w.highlight = std::max(s.ui.register_list.highlight, register_list_headings);
    w.select = [&](screenkit::ListWindow& lw, int line) {
      // edit_cpu_register: the value shown on the line, edited where it stands.
      const vsim::reg_entry& r = vsim::reg_table[static_cast<std::size_t>(line - register_list_headings)];
      std::string value = lines[static_cast<std::size_t>(line)].substr(register_value_column,
                                                                      static_cast<std::size_t>(r.width));
      const int k = screenkit::list_edit_line(*s.ui.screen, lw, line, register_value_column, r.width, r.width, value);
      // An edit left with ESC or Break records nothing, and the list stays open for another
      // register.
      if (key::is_escape(k) || k == key::brk) return screenkit::ListReply::keep_open;
      const std::string name = trimmed_right(std::string(r.name));
      record_command(s, "mr", name + ", " + trimmed_right(value), "Modify " + name + " Register");
      return screenkit::ListReply::keep_open;
    };
    screenkit::list_run(*s.ui.screen, w);
    // The position is kept in the shell, so the next recording list opens where this one was left.
    s.ui.register_list = {w.top, w.highlight};
    s.ui.screen->hide(p, 1);
    m.flags.modify_cpu_registers_flag = 0;
    return;
  }
  static constexpr int fields[] = {5, 6, 7, 8, 9};
  {
    // The block ends the session as soon as the form has been read, which removes the key checks
    // and restores the arrow hook before the values are taken over.
    edit_session session(s, fields);
    s.ui.main->current_field = first_register_field;
    s.ui.screen->read_form(*s.ui.main, fields);
  }
  // Each field read as hex; a field that does not read leaves its register as it was.
  auto field_value = [&](int n) { return read_hex(s.ui.screen->get(*s.ui.main, n)); };
  // The cast keeps the low 8 bits of what was read.
  if (auto v = field_value(5)) m.p_state.reg_a = static_cast<std::uint8_t>(*v);
  if (auto v = field_value(6)) m.p_state.reg_x = static_cast<std::uint8_t>(*v);
  if (auto v = field_value(7)) m.p_state.reg_y = static_cast<std::uint8_t>(*v);
  if (auto v = field_value(8)) {
    // The stack pointer is held as a full address: a typed FF becomes 01FF, or 00FF on the 6501,
    // whose page here is 0. Only the low byte of the field counts.
    const std::uint16_t page = m.sim_state.chip == vsim::chip_6501 ? 0 : 0x100;
    m.p_state.reg_sp = static_cast<std::uint16_t>(page + (*v & 0xFF));
  }
  if (auto v = field_value(9)) m.p_state.reg_p = static_cast<std::uint8_t>(*v);
  m.flags.update_flags = 1;
  // Cleared after the edit, because arrow_validation looks at this flag to move between the
  // register fields.
  m.flags.modify_cpu_registers_flag = 0;
}

int edit_flag_fields(shell& s) {
  vsim::machine& m = s.m;
  // Refused before the form is opened, so P is unchanged and the request is dropped.
  if (m.flags.record_commands_flag || m.flags.cmd_file) {
    vsim::error(m, err_use_modify_registers);
    m.flags.modify_flags = 0;
    return 1;
  }
  if (has_screen(s)) {
    std::array<int, 7> fields{};
    // The local array does not hide the namespace of the same name: a name before :: is looked up
    // among namespaces and types only.
    for (int i = 0; i < 7; ++i) fields[static_cast<std::size_t>(i)] = fields::flag_n + i;
    s.ui.main->current_field = fields::flag_n;
    s.ui.screen->read_form(*s.ui.main, fields);
    for (int i = 0; i < 7; ++i) {
      const std::uint8_t bit = flag_bits[static_cast<std::size_t>(i)];
      const std::string text = s.ui.screen->get(*s.ui.main, fields::flag_n + i);
      // Only a leading '0' clears the bit; other text, an empty field included, sets it. Bits of P
      // outside the seven fields are left alone.
      if (!text.empty() && text[0] == '0') m.p_state.reg_p = static_cast<std::uint8_t>(m.p_state.reg_p & ~bit);
      else m.p_state.reg_p = static_cast<std::uint8_t>(m.p_state.reg_p | bit);
    }
  }
  m.flags.update_flags = 1;
  m.flags.modify_flags = 0;
  return 0;
}

int edit_hex_window_data(shell& s) {
  vsim::machine& m = s.m;
  if (m.flags.record_commands_flag || m.flags.cmd_file) {
    vsim::error(m, err_use_modify_memory);
    m.flags.modify_hex_window_data_flag = 0;
    return 1;
  }
  if (has_screen(s)) {
    screenkit::Panel& p = *s.ui.main;
    // Switched off for both the edit and the writing back, then restored at the end. A return
    // added in between would have to restore it too.
    const std::uint8_t translation = m.flags.bank_translation;
    m.flags.bank_translation = 0;
    // Skipping is switched on before the marks are set and off again after the write loop, which
    // still needs the marks to leave out covered rows.
    p.skip_on = true;
    fill_in_hex_field_list(s);
    std::array<int, hex_byte_fields> fields{};
    for (int i = 0; i < hex_byte_fields; ++i) fields[static_cast<std::size_t>(i)] = first_hex_byte_field + i;
    // What each byte field showed before the edit: only the bytes the user changed are
    // written back, so that a row showing the same address again cannot undo an edit.
    std::array<std::string, hex_byte_fields> shown{};
    for (int i = 0; i < hex_byte_fields; ++i)
      if (const screenkit::Field* f = p.field(first_hex_byte_field + i)) shown[static_cast<std::size_t>(i)] = f->line(0);
    {
      m.flags.modify_hex_window_data_flag = 1;  // the arrow hook follows the byte fields
      edit_session session(s, fields);
      p.current_field = first_hex_byte_field;
      s.ui.screen->read_form(p, fields);
    }
    // A changed byte of a shown row is written back; a field that does not read, and the rows
    // a number-conversion row hides, leave memory as it is.
    for (int r = 0; r < hex_rows; ++r) {
      const std::uint32_t base = m.sim_state.hex_rows[static_cast<std::size_t>(r)].address;
      for (int c = 0; c < hex_columns; ++c) {
        const int i = r * hex_columns + c;
        const screenkit::Field* f = p.field(first_hex_byte_field + i);
        // If rows 1 and 2 both show 0200 and only row 1 is changed, row 2's old text equals its
        // snapshot and is not stored over the new byte.
        if (!f || f->skip || f->line(0) == shown[static_cast<std::size_t>(i)]) continue;
        // The address is the row's base plus the column: base 0200 and column 3 write to 0203.
        if (auto v = read_hex(f->line(0))) vsim::st_byte(m, base + static_cast<std::uint32_t>(c), *v & 0xFF);
      }
    }
    // Clears the marks on the whole panel, so that a number row removed later does not leave its
    // hex row closed to the next edit.
    for (auto& [n, f] : p.fields) f.skip = false;
    p.skip_on = false;
    m.flags.bank_translation = translation;
  }
  m.flags.modify_hex_window_data_flag = 0;
  m.flags.update_hex_window = 1;
  m.flags.update_number_window = 1;
  return 0;
}

// Unlike the byte editor this one also works while recording: the addresses then become "mw"
// commands and the rows keep their own.
int edit_hex_window_addresses(shell& s) {
  vsim::machine& m = s.m;
  if (!has_screen(s)) {
    m.flags.modify_hex_window_address_flag = 0;
    return 0;
  }
  screenkit::Panel& p = *s.ui.main;
  p.skip_on = true;
  fill_in_hex_field_list(s);
  std::array<int, hex_rows> fields{};
  for (int i = 0; i < hex_rows; ++i) fields[static_cast<std::size_t>(i)] = first_hex_address_field + i;
  {
    // The session serves for its hex key check here: arrow_validation gives 0 for the address
    // fields 26 to 33, so the form itself decides where the cursor goes.
    edit_session session(s, fields);
    p.current_field = first_hex_address_field;
    s.ui.screen->read_form(p, fields);
  }
  for (int i = 0; i < hex_rows; ++i) {
    const screenkit::Field* f = p.field(first_hex_address_field + i);
    // A row covered by a number conversion is neither recorded nor changed.
    if (!f || f->skip) continue;
    const std::string text = trimmed_right(f->line(0));
    const std::string row = std::to_string(i + 1);
    if (m.flags.record_commands_flag) {
      record_command(s, "mw", "Row " + row + ", " + text, "Set Row " + row + " Hex Window Address");
    } else if (auto v = read_hex(text)) {
      // Reached only when the text reads as hex; otherwise the row keeps its address.
      m.sim_state.hex_rows[static_cast<std::size_t>(i)].address = *v;
    }
  }
  for (auto& [n, f] : p.fields) f.skip = false;
  p.skip_on = false;
  m.flags.modify_hex_window_address_flag = 0;
  m.flags.update_hex_window = 1;
  m.flags.update_number_window = 1;
  return 0;
}

}  // namespace vshell
