// The display windows: number conversions, the symbol list, the text file viewer and editor, the trace view.
#include "simulator/shell/display_windows.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "pass_support/host.h"
#include "screenkit/file_select.h"
#include "simulator/machine/access.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/ports.h"
#include "simulator/shell/command_operands.h"
#include "simulator/shell/memory_spaces.h"
#include "simulator/shell/recorder.h"
#include "simulator/shell/shell.h"

namespace vshell {

namespace {

namespace key = screenkit::key;

constexpr int err_open_file = 320;
constexpr int hex = stc_flags::hexadecimal;
constexpr int dec = stc_flags::decimal;

// These lists feed the dialog's choice fields, and the chosen text goes back through
// decode_number_row, decode_number_size or decode_number_sign. Those compare exactly apart from
// outer blanks, so a spelling changed here without the decoder would come back as 0.
const std::vector<std::string> row_names = {"Row 1", "Row 2", "Row 3", "Row 4", "Row 5", "Row 6", "Row 7", "Row 8"};
const std::vector<std::string> size_names = {"8 Bits", "16 Bits", "32 Bits", "Float", "Double"};
const std::vector<std::string> sign_names = {"Signed", "Unsigned"};

// For a text of blanks alone find_first_not_of gives npos, and the min turns that into the text's
// size, so the whole text is erased. "  Row 1 " becomes "Row 1".
std::string trimmed(std::string t) {
  t.erase(0, std::min(t.find_first_not_of(' '), t.size()));
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// Stores a decoded row; rows past the table are not stored.
void store_row(shell& s, int row, std::uint32_t address, int size, int sign, std::uint32_t digits,
               std::uint8_t space) {
  // Text that names no row decodes to 0, which passes this check: it lands in row 0, which
  // update_number_window_fields does not draw.
  if (row < 0 || row >= number_rows) return;
  number_row& r = s.ui.numbers[static_cast<std::size_t>(row)];
  // The old shown mark is carried over the overwrite. A row already on the screen is then
  // refreshed in its field instead of being put up a second time.
  const bool shown = r.shown;
  r = {.address = address, .space = space, .digits = digits, .size = static_cast<std::uint8_t>(size),
       .sign = static_cast<std::uint8_t>(sign), .shown = shown};
  s.m.flags.update_number_window = 1;
}

// Reads the operands strictly in order and stores the row only once all of them have been read.
// Each early return gives 1 and leaves the table as it was.
int number_conversion_from_file(shell& s) {
  operand_reader in(s);
  std::uint32_t address = 0;
  if (!in.number(hex, address)) return 1;
  // The comma operator reports the error first and then yields 1 as the return value.
  if (vsim::check_address_size(s.m, address)) return vsim::error332(s.m, address), 1;
  if (!in.comma()) return error5003(s.m), 1;
  const int row = decode_number_row(in.text());
  if (!in.comma()) return error5003(s.m), 1;
  const int size = decode_number_size(in.text());
  if (!in.comma()) return error5003(s.m), 1;
  // The part that does not apply stays 0: sign for Float and Double, digits for the three integer
  // sizes.
  int sign = 0;
  std::uint32_t digits = 0;
  // The meaning of the fourth operand depends on the size just decoded: a decimal digit count for
  // Float and Double, "Signed" or "Unsigned" for the others.
  if (size == number_size::single || size == number_size::dual) {
    if (!in.number(dec, digits)) return 1;
  } else {
    sign = decode_number_sign(in.text());
  }
  // Program space is the default that stands when the command gives no space operand.
  std::uint8_t space = program_space;
  if (!in.space(space)) return 1;
  in.commit();
  store_row(s, row, address, size, sign, digits, space);
  return 0;
}

// Asks in two steps, because the second form depends on the size chosen in the first. Leaving
// either form ends with 0 and changes nothing.
int number_conversion_dialog(shell& s) {
  // Declared outside the loop, so that after a bad address or digit count the first form opens
  // again with what was typed.
  std::vector<dialog_field> first{
      {"Address", "", 8, {}, false},
      {"Row", "Row 1", 8, row_names, false},
      {"Size", "8 Bits", 8, size_names, false},
  };
  while (true) {
    if (run_dialog(s.ui, "Display Number Conversion", first) == dialog_end::left) return 0;
    const int size = decode_number_size(first[2].value);
    const bool real = size == number_size::single || size == number_size::dual;
    // Float starts with 8 digits offered and Double with 15; the integer sizes ask for the sign
    // instead.
    std::vector<dialog_field> second{real ? dialog_field{"Digits", size == number_size::dual ? "15" : "8", 4, {}, false}
                                          : dialog_field{"Sign", "Signed", 9, sign_names, false}};
    if (run_dialog(s.ui, "Display Number Conversion", second) == dialog_end::left) return 0;
    // While recording, the typed texts are written out unevaluated, in the operand order
    // number_conversion_from_file reads, for example "200, Row 1, 8 Bits, Signed, Program". The
    // row table is not touched.
    if (s.m.flags.record_commands_flag) {
      record_command(s, "dn",
                     trimmed(first[0].value) + ", " + trimmed(first[1].value) + ", " + trimmed(first[2].value) +
                         ", " + trimmed(second[0].value) + ", Program",
                     "Display Number Conversion");
      return 0;
    }
    // A nonzero result means the expression could not be evaluated; the loop then asks again from
    // the first form.
    if (stc(s.evaluator, first[0].value, hex) != 0) continue;
    const std::uint32_t address = s.evaluator.stc_result;
    if (vsim::check_address_size(s.m, address)) {
      vsim::error332(s.m, address);
      continue;
    }
    std::uint32_t digits = 0;
    if (real) {
      if (stc(s.evaluator, second[0].value, dec) != 0) continue;
      digits = s.evaluator.stc_result;
    }
    // The dialog has no field for the space, so program space is stored, matching the "Program" of
    // the recorded line.
    store_row(s, decode_number_row(first[1].value), address, size, real ? 0 : decode_number_sign(second[0].value),
              digits, program_space);
    return 0;
  }
}

// The file's text, or false when it cannot be read.
// A regular file's text; false for anything else (a directory, a device, a FIFO), which the
// viewer cannot show or save.
bool read_whole(const std::string& path, std::string& text) {
  // The type is checked before the file is opened, since opening a FIFO for reading could block
  // until a writer appears.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream out;
  // For an empty file this inserts nothing and sets the fail bit of out, not of in. The text is
  // then empty and the file still counts as read.
  out << in.rdbuf();
  text = out.str();
  return !in.bad();
}

// access tests with the real user id, and a path that does not exist counts as not writable.
bool writable(const std::string& path) { return ::access(path.c_str(), W_OK) == 0; }

}  // namespace

int display_number_conversions(shell& s) {
  // Recording takes precedence: even with a command file active, the dialog is used while commands
  // are being recorded.
  if (s.m.flags.cmd_file && !s.m.flags.record_commands_flag) return number_conversion_from_file(s);
  return number_conversion_dialog(s);
}

int clear_number_conversion(shell& s) {
  vsim::machine& m = s.m;
  std::string row_text;
  if (m.flags.cmd_file && !m.flags.record_commands_flag) {
    operand_reader in(s);
    row_text = in.text();
    in.commit();
  } else {
    std::vector<dialog_field> ask{{"Row", "Row 1", 8, {"Row 1", "Row 2", "Row 3", "Row 4", "Row 5", "Row 6", "Row 7",
                                                       "Row 8", "ALL"}, false}};
    if (run_dialog(s.ui, "Clear Number Conversion", ask) == dialog_end::left) return 0;
    row_text = ask[0].value;
    if (m.flags.record_commands_flag) {
      record_command(s, "cn", trimmed(row_text), "Clear Number Conversion Display");
      return 0;
    }
  }
  const int row = decode_number_row(row_text);
  // Kept for the menu path, where the row is removed later and only the flag set below tells that
  // there is work.
  s.ui.number_conversion_row_number = row;
  if (m.flags.cmd_file) {
    if (row == number_row_all) {
      // Row 9 has no field on the screen; remove_number_conversion_row then just marks it unused.
      for (int r = 1; r <= 9; ++r) remove_number_conversion_row(s, r);
    } else {
      remove_number_conversion_row(s, row);
    }
  } else {
    m.flags.clear_number_conversion_flag = 1;
  }
  m.flags.update_hex_window = 1;
  return 0;
}

void update_number_window_fields(shell& s) {
  // Cleared before the screen check, so the request counts as handled even when there is nothing
  // to draw on.
  s.m.flags.update_number_window = 0;
  if (!s.ui.screen || !s.ui.main) return;
  for (int n = 1; n <= 8; ++n) {
    number_row& row = s.ui.numbers[static_cast<std::size_t>(n)];
    if (!row.space) continue;
    const int field = s.ui.main->field_by_name("NUM_" + std::to_string(n));
    if (field < 0) continue;
    s.ui.screen->put(*s.ui.main, field, store_number_field_data(s.m, row));
    // The row's mark picks the call: put up the first time, refreshed afterwards.
    // fill_in_hex_field_list relies on the same mark to know which hex rows are covered.
    s.ui.screen->show(*s.ui.main, field, row.shown ? screenkit::Display::refresh : screenkit::Display::put_up);
    row.shown = true;
  }
}

void remove_number_conversion_row(shell& s, int row) {
  if (row < 0 || row >= number_rows) return;
  number_row& r = s.ui.numbers[static_cast<std::size_t>(row)];
  // The row's space is tested before it is zeroed below, so that a field is taken down only for a
  // row that was in use.
  if (row >= 1 && row <= 8 && r.space && s.ui.screen && s.ui.main) {
    const int field = s.ui.main->field_by_name("NUM_" + std::to_string(row));
    if (field >= 0) s.ui.screen->hide(*s.ui.main, field);
  }
  r.space = 0;
  // Without this reset a row defined again later would be refreshed instead of put up.
  r.shown = false;
  s.m.flags.update_hex_window = 1;
}

int symbol_list_window(shell& s, bool global_symbols) {
  s.ui.display_global_symbols_flag = global_symbols;
  // The global filter applies only when no symbol file was read.
  if (s.m.flags.sfile_type >= 1 && s.m.flags.sfile_type <= 4) s.ui.display_global_symbols_flag = false;
  std::vector<std::string> lines =
      symbol_list_lines(s.symbols, s.m.target.program_address_size, s.ui.display_global_symbols_flag);
  // The exchange sort compares each pair of lines, so the time grows with the square of the count:
  // 1000 lines need about 500,000 comparisons. Longer lists therefore show a message meanwhile.
  const bool sorting = lines.size() > 100;
  if (sorting) vsim::display_message(s.m, "Sorting Symbols");
  sort_symbol_lines(lines);
  if (sorting) vsim::remove_message(s.m);
  show_list(s, global_symbols ? "Global Symbols" : "All Symbols", lines);
  return 0;
}

int text_file_window(shell& s, const std::string& path) {
  vsim::machine& m = s.m;
  vsim::save_port_output(m, s.ports);
  std::string text;
  if (!read_whole(path, text)) {
    vsim::error(m, err_open_file, path);
    return 1;
  }
  viewer_text v = viewer_lines(text);
  // An empty file gets one blank line, so that the window has a line to show and edit.
  if (v.lines.empty()) v.lines.emplace_back();
  // A file cut on loading (over-long lines or too many of them) could not be saved whole.
  const bool read_only = v.cut || !writable(path);
  // Tested after the file has been read, so an unreadable file is reported as error 320 even
  // without a screen.
  if (!s.ui.screen) return 0;
  screenkit::Panel p;
  p.name = "viewer";
  screenkit::Field f;
  f.number = 1;
  f.kind = screenkit::FieldKind::list;
  f.frame = true;
  f.row = 2, f.col = 1, f.width = 78, f.height = 20;
  f.attr = 0x1F, f.edit_attr = 0x70;
  f.title = path;
  p.fields.emplace(1, f);
  screenkit::ListWindow w;
  // The window works on v.lines itself, so edits change them in place while v.read keeps the
  // original bytes. viewer_save_text compares the two to decide which lines go back unchanged.
  w.lines = &v.lines;
  w.panel = &p;
  w.field = 1;
  w.viewer = true;
  w.viewer_status = {status_read_only, status_view, status_edit};
  w.edit_limit = static_cast<int>(viewer_line_length);
  // Left unset for a read-only file, which gives the window no lines to edit.
  if (!read_only) w.edit_lines = &v.lines;
  screenkit::list_run(*s.ui.screen, w);
  s.ui.screen->hide(p, 1);
  if (!w.edited) return 0;
  std::vector<dialog_field> ask{{"Changed File:", " Save", 10, {" Save", " Save As", " Abandon"}, false}};
  if (run_dialog(s.ui, path, ask) == dialog_end::left) return 0;
  const std::string& answer = ask[0].value;
  // The answers begin with a blank, so the character at index 1 tells " Abandon" from the two that
  // save.
  if (answer.size() > 1 && answer[1] == 'A') return 0;
  std::string target = path;
  // In " Save As" index 6 is the 'A' of "As"; " Save" has only 5 characters and fails the size
  // test.
  if (answer.size() > 6 && answer[6] == 'A') {
    screenkit::FileSelect box;
    box.pattern = "*.*";
    // Leaving the file box without a choice ends with 0 and writes nothing, just as abandoning
    // does.
    if (screenkit::file_select(*s.ui.screen, box) != screenkit::Pick::chosen) return 0;
    target = box.chosen;
  }
  if (!pass_support::write_file_atomic(target, viewer_save_text(v))) {
    vsim::error(m, err_open_file, target);
    return 1;
  }
  return 0;
}

}  // namespace vshell
