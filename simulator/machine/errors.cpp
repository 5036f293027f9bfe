// Numbered error messages, the error latch and the message box.
#include "simulator/machine/errors.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "simulator/machine/machine.h"

namespace vsim {

namespace {

// Every message by ascending number: text, program-counter set-back, argument form.
constexpr std::array<error_message, 90> error_table{{
    {1, "Unexpected End of Input File", false, error_argument::none},
    {3, "Syntax Error", false, error_argument::none},
    {4, "Ascii String Syntax Error", false, error_argument::none},
    {5, "Floating Point Exponent Expected", false, error_argument::none},
    {6, "Illegal Hex Number", false, error_argument::none},
    {8, "Out of Memory in Logical Page Table", false, error_argument::none},
    {101, "Symbol Table Full", false, error_argument::none},
    {102, "Number Too Large", false, error_argument::none},
    {105, "Non-Existent Breakpoint", false, error_argument::none},
    {106, "Breakpoint Table Full", false, error_argument::none},
    {108, "Illegal Memory Address", false, error_argument::none},
    {112, "Cannot Open Code File : ", false, error_argument::text},
    {113, "Cannot Open Symbol File", false, error_argument::none},
    {114, "Error Reading Symbol File", false, error_argument::none},
    {115, "Multiple Defined Symbol : ", false, error_argument::text},
    {116, "Error Reading Code File", false, error_argument::none},
    {117, "Illegal Opcode", true, error_argument::none},
    {121, "No More Saved Instructions", false, error_argument::none},
    {122, "Instruction Fetch From Illegal Address", true, error_argument::none},
    {123, "Operand Read From Illegal Address", true, error_argument::none},
    {124, "Operand Write To Illegal Address", true, error_argument::none},
    {125, "Instruction Fetch From I/O Space", true, error_argument::none},
    {128, "Cannot Open Port File : ", false, error_argument::text},
    {129, "Error Reading Port File", false, error_argument::none},
    {130, "Cannot Allocate Port Buffer", false, error_argument::none},
    {133, "Cannot Open Port Output File", false, error_argument::none},
    {134, "Error Writing Port Output File", false, error_argument::none},
    {135, "Branch or Jump to Illegal Address", true, error_argument::none},
    {136, "Illegal System Stack Address", true, error_argument::none},
    {138, "Illegal Interrupt Vector Address", true, error_argument::none},
    {139, "Illegal Interrupt Routine Address", true, error_argument::none},
    {140, "Return To An Illegal Address", true, error_argument::none},
    {147, "Illegal Register : ", false, error_argument::text},
    {150, "Cannot Redirect Output To Console", false, error_argument::none},
    {151, "Cannot Open Disassembly File", false, error_argument::none},
    {152, "Error Writing Disassembly File", false, error_argument::none},
    {156, "JMP Indirect Cannot Cross Page Boundry", false, error_argument::none},
    {157, "Register Breakpoint Table Is Full", false, error_argument::none},
    {158, "Memory Value Breakpoint Table Is Full", false, error_argument::none},
    {159, "Non-Existent Register Breakpoint", false, error_argument::none},
    {160, "Non-Existent Memory Value Breakpoint", false, error_argument::none},
    {172, "Out of Memory", false, error_argument::none},
    {173, "Trap Limits Table Is Full", false, error_argument::none},
    {174, "Illegal Interrupt : ", false, error_argument::text},
    {176, "Bank must start on a 256 byte boundary", false, error_argument::none},
    {177, "Bank must end on a 256 byte boundary", false, error_argument::none},
    {202, "Illegal Mode for the Current Chip", false, error_argument::none},
    {204, "Illegal Instruction for the Current Chip", false, error_argument::none},
    {235, "Cannot Open Trace File - No Executable File Available.", false, error_argument::none},
    {247, "Incorrect Symbol File for High Level Debugging", false, error_argument::none},
    {249, "Unknown Record Type in DCF file : ", false, error_argument::decimal},
    {250, "Bank Number Out of Range", false, error_argument::none},
    {251, "No Initial Bank Defined for range : ", false, error_argument::text},
    {254, "Bank Has Not Been Assigned : ", true, error_argument::hex},
    {258, "Bank %d Already Assigned to Range : %xh, %xh", false, error_argument::own},
    {264, "Cannot Open the High Level Debugging File", false, error_argument::none},
    {268, "Unknown Symbol Size in DCF file", false, error_argument::none},
    {274, "Memory Error Swapping to Disk", true, error_argument::none},
    {300, "Illegal DCF file", false, error_argument::none},
    {308, "Seek Error Attempting to Display C Source", false, error_argument::none},
    {309, "Seek Error Attempting to Scroll C Source", false, error_argument::none},
    {313, "Address is outside of Port I/O limits", false, error_argument::none},
    {315, "Unmatched return-from-interrupt instruction", false, error_argument::none},
    {317, "Bad High Level Symbol Table : ", false, error_argument::text},
    {318, "Not Enough Memory to Record Commands.", false, error_argument::none},
    {319, "Not Enough Memory to Display File : ", false, error_argument::text},
    {320, "Can't Open File : ", false, error_argument::text},
    {321, "Missing or Badly Formatted Memory Space Specification", false, error_argument::none},
    {322, "Unimplemented Command File Operation.  Use Modify Memory.", false, error_argument::none},
    {323, "Unimplemented Command File Operation.  Use Modify Registers.", false, error_argument::none},
    {324, "Code File Must Be Present to Save Instructions", false, error_argument::none},
    {325, "Argument Must Be 'Yes' or 'No'", false, error_argument::none},
    {326, "Argument Must Be 'Step' or 'Skip'", false, error_argument::none},
    {328, "Port I/O limits Are Not Defined", false, error_argument::none},
    {330, "Not an Array : ", false, error_argument::text},
    {331, "Too Many Array Dimensions : ", false, error_argument::text},
    {332, "Address Too Large :  ", false, error_argument::address},
    {333, "Unexpected Local Symbol : ", false, error_argument::text},
    {334, "Unexpected Static Symbol : ", false, error_argument::text},
    {335, "Unexpected File Static Symbol : ", false, error_argument::text},
    {336, "Unexpected Global Symbol : ", false, error_argument::text},
    {337, "Not a Structure : ", false, error_argument::text},
    {338, "Not Enough Dimensions : ", false, error_argument::text},
    {339, "Not a Structure Member : ", false, error_argument::text},
    {340, "Not a Structure Pointer : ", false, error_argument::text},
    {341, "Incorrect Number of Levels of Indirection : ", false, error_argument::text},
    {342, "Illegal Operation on Floating Point Numbers", false, error_argument::none},
    {343, "Illegal 'Address of' Operation", false, error_argument::none},
    {344, "Illegal Pointer Arithmetic", false, error_argument::none},
    {402, "Seek Error Displaying Assembly Source", false, error_argument::none},
}};

// find_error's binary search depends on this order, so a new row must go in at its number. Equal
// neighbours would pass the check, and the search would then return the first of them.
static_assert(std::is_sorted(error_table.begin(), error_table.end(),
                             [](const error_message& a, const error_message& b) { return a.number < b.number; }));

// Lower-case digits without leading zeros: 2748 becomes "abch" and 0 becomes "0h". The longest
// result, eight digits and the h, fits the buffer.
std::string hex_text(std::uint32_t value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%xh", static_cast<unsigned>(value));
  return buffer;
}

// Step 1 of raising: take the latch if it is free.
void latch(machine& m, int number, std::string_view text, bool sets_pc) {
  error_latch& l = m.latch;
  // The first error wins: until show_latched frees the latch, a later one changes neither the
  // number, the text nor the program counter.
  if (l.err_flag) return;
  l.err_flag = 1;
  l.err_addr = text;
  l.err_number = number;
  // The set-back belongs to the instruction being executed (117 is raised by the run loop
  // right after the failed lookup); from anywhere else it would rerun a finished instruction.
  if (sets_pc && (m.exec.executing || number == 117)) {
    // The register is 16 bits wide, so the low 16 bits of the saved counter are kept.
    m.p_state.reg_pc = static_cast<std::uint16_t>(m.flags.begin_prog_counter);
  }
}

// Every raising function ends here through one of the dsp_ functions, and it does not return until
// the key hook does. The latch is freed last because press_any_key_to_continue reads err_flag to
// choose its prompt; clearing it earlier would show the ordinary prompt for an error in a command
// file.
void show_latched(machine& m, const std::string& text) {
  display_message(m, text);
  press_any_key_to_continue(m);
  remove_message(m);
  // After the return err_flag is 0 again, so these two fields are what tells a caller that an
  // error was shown, and which one.
  m.latch.last_shown = m.latch.err_number;
  ++m.latch.shown_count;
  m.latch.err_flag = 0;
}

// Indents a text shorter than 60 characters by half the free space and adds nothing on the right:
// "Syntax Error" has 12 characters and gets (60 - 12) / 2 = 24 spaces. From 60 characters up there
// is no indent, and the text is cut at the given length.
std::string centred(std::string_view text, std::size_t cut) {
  if (text.size() < 60) return std::string((60 - text.size()) / 2, ' ') + std::string(text);
  return std::string(text.substr(0, cut));
}

}  // namespace

const error_message* find_error(int number) {
  auto it = std::lower_bound(error_table.begin(), error_table.end(), number,
                             [](const error_message& e, int n) { return e.number < n; });
  // lower_bound stops at the first row not below the number, so 2 lands on row 3 and the
  // comparison rejects it. A number above 402 gives the end, which must be tested before the row
  // is read.
  if (it == error_table.end() || it->number != number) return nullptr;
  // The pointer leads into the constant table, so it stays valid for the whole run and nobody
  // frees it.
  return &*it;
}

// An unknown number gives an empty text, not a failure; find_error is the call that tells the
// difference.
std::string_view err_text(int number) {
  const error_message* e = find_error(number);
  return e ? e->text : std::string_view{};
}

const error_message* error_table_begin() { return error_table.data(); }
// One past the last row: a bound for loops, not a row to read.
const error_message* error_table_end() { return error_table.data() + error_table.size(); }

// A number without a row is still latched and shown, with an empty text and no set-back. The test
// of e before sets_pc keeps a null row from being read.
void error(machine& m, int number) {
  const error_message* e = find_error(number);
  latch(m, number, e ? e->text : std::string_view{}, e && e->sets_pc);
  dsp_error(m);
}

// The argument is joined to the displayed line alone; the latch keeps the bare table text. Error
// 112 with "a.hex" shows "Cannot Open Code File : a.hex".
void error(machine& m, int number, std::string_view argument) {
  const error_message* e = find_error(number);
  latch(m, number, e ? e->text : std::string_view{}, e && e->sets_pc);
  dsp_error_with_string_argument(m, argument);
}

void error249(machine& m, std::int32_t value) {
  // The set-back flag is written out here instead of being read from the table, so it must agree
  // with row 249.
  latch(m, 249, err_text(249), false);
  dsp_error_with_decimal_argument(m, value);
}

// Passes the set-back as true, as row 254 has it. It takes effect while an instruction is
// executing; when raised from elsewhere, latch leaves the program counter alone.
void error254(machine& m, std::uint32_t value) {
  latch(m, 254, err_text(254), true);
  dsp_error_with_hex_argument(m, value);
}

// Row 258 holds printf placeholders that the dsp_ functions would show unfilled, so the text is
// formatted here. The format repeats the table's wording, and a change to one must be made in the
// other. Bank 2 with 4000h and 7fffh gives "Bank 2 Already Assigned to Range : 4000h, 7fffh".
void error258(machine& m, std::int32_t bank, std::uint32_t low, std::uint32_t high) {
  // With the latch taken, own_text may be the text of the error still pending, so it must not be
  // overwritten.
  if (!m.latch.err_flag) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "Bank %d Already Assigned to Range : %xh, %xh", static_cast<int>(bank),
                  static_cast<unsigned>(low), static_cast<unsigned>(high));
    // Kept in the machine so that the text outlasts the local buffer.
    m.latch.own_text = buffer;
    latch(m, 258, m.latch.own_text, false);
  }
  dsp_error(m);
}

// The address is turned into text first and takes the string path: 12000h ends the message as
// "12000h".
void error332(machine& m, std::uint32_t address) {
  latch(m, 332, err_text(332), false);
  dsp_error_with_string_argument(m, hex_text(address));
}

// Bypasses the table: the caller's text is latched under the number, and the program counter is
// not set back even if the number's row asks for it.
void error_with_text(machine& m, int number, std::string_view text) {
  latch(m, number, text, false);
  dsp_error(m);
}

// Shows the latched text, whatever number the caller had in mind. show_latched does not clear
// err_addr, so a call with a free latch would show the previous message again.
void dsp_error(machine& m) { show_latched(m, std::string(m.latch.err_addr)); }

void dsp_error_with_string_argument(machine& m, std::string_view text) {
  show_latched(m, std::string(m.latch.err_addr) + std::string(text));
}

// Builds the line from the latched text and the value in hex_text's form, so error 254 with 1Fh
// ends in "1fh".
void dsp_error_with_hex_argument(machine& m, std::uint32_t value) {
  show_latched(m, std::string(m.latch.err_addr) + hex_text(value));
}

// The value is signed, so -1 is shown as "-1".
void dsp_error_with_decimal_argument(machine& m, std::int32_t value) {
  show_latched(m, std::string(m.latch.err_addr) + std::to_string(value));
}

std::string message_line(std::string_view text) {
  std::string line = centred(text, 70);
  // Each tab becomes one space, which leaves the length as centred made it: at most 70 characters.
  std::replace(line.begin(), line.end(), '\t', ' ');
  return line;
}

// Allows up to 254 characters and, unlike message_line, leaves tabs in place.
std::string message2_line(std::string_view text) { return centred(text, 254); }

void display_message(machine& m, std::string_view text) {
  // Set before the hook is called, so the flag already holds while the hook runs. The other
  // functions here that call the hooks do the same.
  m.exec.outside_called = true;
  m.hooks.show_field(m, field_message, {message_line(text)});
}

// Each line is centred by itself, so two lines of different length get different indents.
void display_message2(machine& m, std::string_view line1, std::string_view line2) {
  m.exec.outside_called = true;
  m.hooks.show_field(m, field_message2, {message2_line(line1), message2_line(line2)});
}

// Pairs with display_message. The two-line box is a separate field, and remove_message2 takes it
// away.
void remove_message(machine& m) {
  m.exec.outside_called = true;
  m.hooks.remove_field(m, field_message);
}

void remove_message2(machine& m) {
  m.exec.outside_called = true;
  m.hooks.remove_field(m, field_message2);
}

// The error prompt needs both a running command file and a taken latch; any other case gets the
// ordinary prompt. The choice is kept in a local, so the field removed is the one shown even if
// the flags change during the key wait.
void press_any_key_to_continue(machine& m) {
  m.exec.outside_called = true;
  const int field = (m.flags.cmd_file && m.latch.err_flag) ? field_error_key_prompt : field_key_prompt;
  m.hooks.show_field(m, field, {});
  // The break key sets cmd_state to 1; any other key just ends the wait and its value is dropped.
  if (m.hooks.read_key(m) == key_break) m.flags.cmd_state = 1;
  m.hooks.remove_field(m, field);
}

}  // namespace vsim
