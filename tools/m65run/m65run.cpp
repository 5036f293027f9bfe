// m65run commands: parsing, the machine set-up and the step and run loops.
#include "tools/m65run/m65run.h"

#include <cctype>
#include <cstdio>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>

#include "pass_support/input_file.h"
#include "simulator/machine/access.h"
#include "simulator/machine/code_file.h"
#include "simulator/machine/disassembler.h"
#include "simulator/machine/execute.h"
#include "simulator/machine/host.h"
#include "simulator/machine/paged_memory.h"
#include "simulator/shell/shell.h"
#include "simulator/shell/symbol_file.h"

namespace m65run {

namespace {

using vsim::machine;

// The cast to unsigned char matters because std::tolower is undefined for negative values, which a
// plain char above 7F can hold.
std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Words are separated by whitespace and there is no quoting, so a file name with a blank in it
// arrives as two operands. A blank line gives an empty vector.
std::vector<std::string> split(const std::string& line) {
  std::istringstream in(line);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// A hexadecimal number (optionally written with 0x or $) no larger than max.
bool parse_hex(const std::string& token, std::uint32_t max, std::uint32_t& value, std::string& error_text) {
  std::string digits = token;
  // The size tests leave a bare "0x" or "$" unstripped, so it fails below on a character that is
  // not a hex digit.
  if (digits.size() > 2 && (digits.compare(0, 2, "0x") == 0 || digits.compare(0, 2, "0X") == 0)) {
    digits.erase(0, 2);
  } else if (digits.size() > 1 && digits[0] == '$') {
    digits.erase(0, 1);
  }
  std::uint64_t v = 0;
  // Nine digits at most keep v under 2^36, so the 64-bit sum cannot overflow. One digit more than
  // 32 bits need lets 100000000 get the "too large" message; ten digits are refused as no number,
  // even with leading zeros.
  bool ok = !digits.empty() && digits.size() <= 9;
  for (char c : digits) {
    if (!ok || !std::isxdigit(static_cast<unsigned char>(c))) {
      ok = false;
      break;
    }
    // Either letter case works: "1F" gives 1, then 1 * 16 + 15 = 31.
    v = v * 16 + static_cast<std::uint64_t>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                                                                                       : std::tolower(c) - 'a' + 10);
  }
  if (!ok) {
    error_text = "not a hexadecimal number: '" + token + "'";
    return false;
  }
  if (v > max) {
    // The token is at most 11 characters here (nine digits and a two-character prefix), so the
    // whole message fits in the buffer.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "number too large: '%s' (at most %X)", token.c_str(), max);
    error_text = buffer;
    return false;
  }
  // The caller's value is written on success alone, so a default set before the call survives a
  // failed parse.
  value = static_cast<std::uint32_t>(v);
  return true;
}

// The stack and internal RAM limits that go with the chip.
void apply_chip(machine& m, std::uint32_t chip) {
  vsim::simulator_state& s = m.sim_state;
  s.chip = chip;
  if (chip == vsim::chip_6501) {
    s.int_ram_low = 0x40;
    s.int_ram_high = 0xFF;
  } else {
    s.int_ram_low = 0x100;
    s.int_ram_high = 0x1FF;
  }
  s.sys_stack_low = s.int_ram_low;
  s.sys_stack_high = s.int_ram_high;
  // Keeps the low byte of the stack pointer and puts it in the stack page, asked for once the new
  // chip and its limits are in place.
  m.p_state.reg_sp = static_cast<std::uint16_t>((m.p_state.reg_sp & 0xFF) + vsim::stack_page(m));
}

// Switching on starts with an empty ring; switching off removes both hooks before the entries they
// write to are freed.
void install_undo(session& s, bool on) {
  machine& m = s.m;
  if (!on) {
    m.hooks.sav_undo = nullptr;
    m.hooks.add_undo = nullptr;
    m.sim_state.undo_limit = 0;
    s.undo.entries.clear();
    return;
  }
  // The ring must have its full size before an instruction runs, because the hooks index entries
  // without checking. Its size and undo_limit have to stay the same number.
  s.undo.entries.assign(500, {});
  s.undo.next = 0;
  m.sim_state.undo_limit = 500;
  // The hooks keep this pointer for as long as they are installed. It stays valid because they
  // live in the same session as the ring, and a session cannot be copied.
  undo_ring* ring = &s.undo;
  // Saving writes the current slot without moving on; the add hook advances. A save with no add
  // after it is therefore overwritten by the next save.
  m.hooks.sav_undo = [ring](machine& mm) { mm.p_state.to_image(ring->entries[ring->next]); };
  m.hooks.add_undo = [ring](machine& mm) {
    // After slot 499 the index goes back to 0 and the oldest entry is overwritten, while
    // undo_count stays at the limit of 500.
    if (++ring->next == ring->entries.size()) ring->next = 0;  // no division per instruction
    if (mm.sim_state.undo_count < mm.sim_state.undo_limit) ++mm.sim_state.undo_count;
  };
}

// Records the error an execution command raised (the latch has already shown it).
void note_error(session& s, std::uint32_t shown_before) {
  machine& m = s.m;
  // An unchanged count means that no error was shown since the caller took shown_before, so the
  // cleared last_error stands.
  if (m.latch.shown_count == shown_before) return;
  s.last_error = m.latch.err_number;
  s.last_error_text.clear();
  // Searches from the newest entry backwards, since the log can hold other fields and earlier
  // messages. If there is no message entry the text stays empty, but the number is still kept.
  for (auto it = m.message_log.rbegin(); it != m.message_log.rend(); ++it) {
    if (it->field == vsim::field_message) {
      s.last_error_text = it->text;
      break;
    }
  }
  vsim::delete_leading_spaces(s.last_error_text);
  // Emptied so that a later search cannot pick up this message again.
  m.message_log.clear();
}

// Executes up to count instructions and stops early at the first one that shows an error. The old
// error is cleared first, so even a count of 0 leaves last_error at 0.
void step(session& s, std::uint64_t count) {
  machine& m = s.m;
  s.last_error = 0;
  s.last_error_text.clear();
  const std::uint32_t shown = m.latch.shown_count;
  for (std::uint64_t i = 0; i < count; ++i) {
    // Set again for each instruction, so every step starts with the same command state whatever
    // the one before left there.
    m.flags.cmd_state = 1;
    vsim::execute_instruction(m);
    // The count is compared with its value before the loop; the remaining steps are dropped so
    // that the recorded error belongs to the instruction that stopped.
    if (m.latch.shown_count != shown) break;
  }
  m.flags.cmd_state = 1;
  note_error(s, shown);
}

// Unlike step, this hands the whole loop to the machine with cmd_state 0, then puts back the 1
// that start_session set. A max of 0 comes from do_run when no max was given.
void run(session& s, bool has_until, std::uint32_t until, std::uint64_t max) {
  machine& m = s.m;
  s.last_error = 0;
  s.last_error_text.clear();
  const std::uint32_t shown = m.latch.shown_count;
  m.flags.cmd_state = 0;
  vsim::run_limits limits;
  limits.max = max;
  limits.has_until = has_until;
  // Nothing is lost in the cast, as do_run accepts no address above FFFF. Without an until address
  // this is 0 and has_until is false.
  limits.until = static_cast<std::uint16_t>(until);
  limits.stop_when_stuck = true;
  s.last_stop = vsim::run_instructions(m, limits).reason;
  m.flags.cmd_state = 1;
  note_error(s, shown);
}

// A raw image: a regular file of at most the bytes from address to the end of memory.
bool load_file(machine& m, const std::string& path, std::uint32_t address, std::string& error_text) {
  // The address must be at most FFFF, which do_load checks. The limit is what is left of memory:
  // from FFF0 a file may have 16 bytes. The whole file is read before the first store, so a failed
  // read leaves memory as it was.
  std::vector<std::uint8_t> bytes;
  switch (pass_support::read_input_file(path, 0x10000 - address, bytes, error_text)) {
    case pass_support::input_read::read: break;
    case pass_support::input_read::cannot_open:
    // These two cases return with whatever text read_input_file left in error_text; the case below
    // writes its own.
    case pass_support::input_read::failed: return false;
    case pass_support::input_read::too_long:
      error_text = "'" + path + "' does not fit in memory from that address";
      return false;
  }
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    vsim::st_byte(m, address + static_cast<std::uint32_t>(i), bytes[i]);
  }
  return true;
}

// The text of the message box line the machine showed last, without its centring blanks.
std::string last_message_text(const machine& m) {
  // Takes the newest message entry and trims a copy, leaving the log unchanged. The result is
  // empty when the log has no message.
  for (auto it = m.message_log.rbegin(); it != m.message_log.rend(); ++it) {
    if (it->field == vsim::field_message) {
      std::string text = it->text;
      vsim::delete_leading_spaces(text);
      return text;
    }
  }
  return {};
}

// A code file through the code-file reader: the type by the name's extension, else the
// type in force (Intel hex unless changed).
bool load_code(machine& m, const std::string& path, std::string& error_text) {
  const int type = vsim::code_file_type_for_name(path, m.target.file_type);
  // Cleared before loading so that the message quoted on failure comes from this load and not from
  // an earlier command.
  m.message_log.clear();
  if (vsim::load_code_file(m, path, type)) return true;
  error_text = "cannot load '" + path + "': " + last_message_text(m);
  m.message_log.clear();
  return false;
}

// Instructions from an address in the listing-file form, at most to the end of memory.
bool disassemble_lines(machine& m, const std::vector<std::string>& w, std::ostream& out, std::string& error_text) {
  std::uint32_t address = 0;
  std::uint32_t count = 1;
  // w[1] exists because the command table asks for at least one operand. The start is held to the
  // address mask, the count to 10000 hex.
  if (!parse_hex(w[1], m.target.address_mask, address, error_text)) return false;
  if (w.size() == 3 && !parse_hex(w[2], 0x10000, count, error_text)) return false;
  if (count == 0) {
    error_text = "'dis' count must be at least 1";
    return false;
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t next = vsim::disassemble(m, address, vsim::disassembly_form::file);
    // The text is in m.dis.lbuf after the call and is written as it stands; no line end is added
    // here.
    out << m.dis.lbuf;
    // Ends the listing early at the top of memory, whether the next address comes back above the
    // mask or wrapped to a lower one. That is not an error, so a large count simply lists to the
    // end.
    if (next > m.target.address_mask || next < address) break;
    address = next;
  }
  return true;
}

bool set_registers(machine& m, const std::vector<std::string>& w, std::string& error_text) {
  if (w.size() < 2) {
    error_text = "'reg' needs at least one register=value";
    return false;
  }
  // Changes are made to a copy and stored after the last operand, so "a=1 q=2" fails without
  // touching A. When a register is named twice the later value wins.
  vsim::processor_state p = m.p_state;
  for (std::size_t i = 1; i < w.size(); ++i) {
    const std::size_t eq = w[i].find('=');
    if (eq == std::string::npos) {
      error_text = "expected register=value: '" + w[i] + "'";
      return false;
    }
    const std::string name = lower(w[i].substr(0, eq));
    std::uint32_t v = 0;
    // The limit depends on the name: "pc=C000" is accepted, "a=100" is refused as larger than FF.
    // The number is parsed before the name is checked, so with both wrong the number is reported.
    if (!parse_hex(w[i].substr(eq + 1), name == "pc" ? 0xFFFF : 0xFF, v, error_text)) return false;
    if (name == "a") {
      p.reg_a = static_cast<std::uint8_t>(v);
    } else if (name == "x") {
      p.reg_x = static_cast<std::uint8_t>(v);
    } else if (name == "y") {
      p.reg_y = static_cast<std::uint8_t>(v);
    } else if (name == "s") {
      // The operand is the low byte; the page is added as in apply_chip.
      p.reg_sp = static_cast<std::uint16_t>(v + vsim::stack_page(m));
    } else if (name == "p") {
      p.reg_p = static_cast<std::uint8_t>(v);
    } else if (name == "pc") {
      p.reg_pc = static_cast<std::uint16_t>(v);
    } else {
      error_text = "unknown register '" + name + "'";
      return false;
    }
  }
  m.p_state = p;
  return true;
}

// Accepts either letter case, and leaves value alone when the word is neither of the two.
bool on_off(const std::string& word, bool& value, std::string& error_text) {
  const std::string w = lower(word);
  if (w != "on" && w != "off") {
    error_text = "expected on or off: '" + word + "'";
    return false;
  }
  value = w == "on";
  return true;
}


// The commands. Each handler gets the words of the line (the command first), with the operand
// count already checked against its row.
using handler_fn = bool (*)(session& s, const std::vector<std::string>& w, std::ostream& out,
                            std::string& error_text);

bool do_chip(session& s, const std::vector<std::string>& w, std::ostream&, std::string& error_text) {
  const std::string name = lower(w[1]);
  // Names here must be in lower case, because the operand is lowered before it is compared. The
  // machine changes when a row matches and not before.
  static constexpr std::pair<const char*, std::uint32_t> chips[] = {
      {"6502", vsim::chip_6502}, {"r65c02", vsim::chip_r65c02}, {"w65c02", vsim::chip_w65c02}, {"6501", vsim::chip_6501}};
  for (const auto& [chip_name, code] : chips) {
    if (name == chip_name) {
      apply_chip(s.m, code);
      return true;
    }
  }
  error_text = "unknown chip '" + w[1] + "' (6502, r65c02, w65c02 or 6501)";
  return false;
}

bool do_stackcheck(session& s, const std::vector<std::string>& w, std::ostream&, std::string& error_text) {
  bool on = false;
  if (!on_off(w[1], on, error_text)) return false;
  s.m.sim_state.sys_stack_check = on ? 1 : 0;
  return true;
}

bool do_undo(session& s, const std::vector<std::string>& w, std::ostream&, std::string& error_text) {
  bool on = false;
  if (!on_off(w[1], on, error_text)) return false;
  install_undo(s, on);
  return true;
}

// Like the other numbers in commands, the depth is hexadecimal: "depth 10" sets 16.
bool do_depth(session& s, const std::vector<std::string>& w, std::ostream&, std::string& error_text) {
  std::uint32_t depth = 0;
  if (!parse_hex(w[1], 0xFFFFFFFF, depth, error_text)) return false;
  s.m.p_state.interrupt_depth = depth;
  return true;
}

bool do_irq(session& s, const std::vector<std::string>& w, std::ostream&, std::string& error_text) {
  std::uint32_t period = 0;
  if (!parse_hex(w[1], 0xFFFFFFFF, period, error_text)) return false;
  s.m.p_state.irq_delay = period;
  // Stamping the current cycle count makes the new period start at this command. "irq 64" given at
  // cycle 1000 stores a delay of 100 and a stamp of 1000.
  s.m.p_state.irq_stamp = s.m.sim_state.cycles;
  return true;
}

bool do_nmi(session& s, const std::vector<std::string>& w, std::ostream&, std::string& error_text) {
  std::uint32_t period = 0;
  if (!parse_hex(w[1], 0xFFFFFFFF, period, error_text)) return false;
  s.m.p_state.nmi_delay = period;
  // The period is measured from this command, as for the IRQ, but with its own delay and stamp, so
  // both timers can be set independently.
  s.m.p_state.nmi_stamp = s.m.sim_state.cycles;
  return true;
}

bool do_reg(session& s, const std::vector<std::string>& w, std::ostream&, std::string& error_text) {
  return set_registers(s.m, w, error_text);
}

bool do_poke(session& s, const std::vector<std::string>& w, std::ostream&, std::string& error_text) {
  std::uint32_t address = 0;
  if (!parse_hex(w[1], 0xFFFF, address, error_text)) return false;
  // The table guarantees at least one byte, so w.size() - 2 cannot wrap. Two bytes at FFFE reach
  // exactly 10000 and pass; a third is refused.
  if (address + (w.size() - 2) > 0x10000) {
    error_text = "'poke' runs past FFFF";
    return false;
  }
  // All bytes are parsed before any is stored, so a bad one leaves memory unchanged.
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 2; i < w.size(); ++i) {
    std::uint32_t b = 0;
    if (!parse_hex(w[i], 0xFF, b, error_text)) return false;
    bytes.push_back(static_cast<std::uint8_t>(b));
  }
  for (std::size_t i = 0; i < bytes.size(); ++i) vsim::st_byte(s.m, address + static_cast<std::uint32_t>(i), bytes[i]);
  return true;
}

bool do_load(session& s, const std::vector<std::string>& w, std::ostream&, std::string& error_text) {
  std::uint32_t address = 0;
  if (!parse_hex(w[2], 0xFFFF, address, error_text)) return false;
  return load_file(s.m, w[1], address, error_text);
}

bool do_loadfile(session& s, const std::vector<std::string>& w, std::ostream&, std::string& error_text) {
  return load_code(s.m, w[1], error_text);
}

bool do_symbols(session& s, const std::vector<std::string>& w, std::ostream&, std::string& error_text) {
  s.m.message_log.clear();
  const bool ok = vshell::load_symbol_file(s.m, s.symbols, w[1]) != 0;
  // The message has to be fetched before the log is cleared on the next line.
  if (!ok) error_text = "cannot load symbols from '" + w[1] + "': " + last_message_text(s.m);
  s.m.message_log.clear();
  return ok;
}

bool do_dis(session& s, const std::vector<std::string>& w, std::ostream& out, std::string& error_text) {
  return disassemble_lines(s.m, w, out, error_text);
}

bool do_step(session& s, const std::vector<std::string>& w, std::ostream&, std::string& error_text) {
  std::uint32_t count = 1;
  if (w.size() == 2 && !parse_hex(w[1], 0xFFFFFFFF, count, error_text)) return false;
  // An error raised by the program does not fail the command: the script goes on and can read it
  // with 'error'. do_run treats it the same way.
  step(s, count);
  return true;
}

bool do_run(session& s, const std::vector<std::string>& w, std::ostream&, std::string& error_text) {
  bool has_until = false;
  std::uint32_t until = 0;
  std::uint32_t max = 0;
  for (std::size_t i = 1; i < w.size(); ++i) {
    // The lowered copy serves to recognise the keyword; the value is cut from the original word.
    // The offsets 6 and 4 are the lengths of "until=" and "max=".
    const std::string option = lower(w[i]);
    if (option.rfind("until=", 0) == 0) {
      if (!parse_hex(w[i].substr(6), 0xFFFF, until, error_text)) return false;
      has_until = true;
    } else if (option.rfind("max=", 0) == 0) {
      if (!parse_hex(w[i].substr(4), 0xFFFFFFFF, max, error_text)) return false;
      // Zero is refused because it is the value that stands for no max in the call to run.
      if (max == 0) {
        error_text = "'max' must be at least 1";
        return false;
      }
    } else {
      error_text = "unknown run option '" + w[i] + "' (until=ADDR, max=N)";
      return false;
    }
  }
  run(s, has_until, until, max);
  return true;
}

bool do_regs(session& s, const std::vector<std::string>&, std::ostream& out, std::string&) {
  const vsim::processor_state& p = s.m.p_state;
  char buffer[96];
  // The stack pointer is shown without its page, in the form 's=' takes. The cycle count is the
  // one decimal number on the line.
  std::snprintf(buffer, sizeof buffer, "PC=%04X A=%02X X=%02X Y=%02X S=%02X P=%02X CYC=%u\n",
                static_cast<unsigned>(p.reg_pc), static_cast<unsigned>(p.reg_a), static_cast<unsigned>(p.reg_x),
                static_cast<unsigned>(p.reg_y), static_cast<unsigned>(p.reg_sp & 0xFF),
                static_cast<unsigned>(p.reg_p), static_cast<unsigned>(s.m.sim_state.cycles));
  out << buffer;
  return true;
}

bool do_peek(session& s, const std::vector<std::string>& w, std::ostream& out, std::string& error_text) {
  std::uint32_t address = 0;
  std::uint32_t count = 1;
  if (!parse_hex(w[1], 0xFFFF, address, error_text)) return false;
  if (w.size() == 3 && !parse_hex(w[2], 0x10000, count, error_text)) return false;
  // The sum cannot overflow 32 bits, since both parts are capped above. "peek FFF0 10" reads the
  // last 16 bytes; a count of 11 is refused.
  if (count == 0 || address + count > 0x10000) {
    error_text = "'peek' count must be 1 to the end of memory";
    return false;
  }
  std::string text;
  char buffer[4];
  for (std::uint32_t i = 0; i < count; ++i) {
    std::snprintf(buffer, sizeof buffer, "%02X", static_cast<unsigned>(vsim::gt_byte(s.m, address + i)));
    if (i) text += ' ';
    text += buffer;
  }
  out << text << '\n';
  return true;
}

bool do_error(session& s, const std::vector<std::string>&, std::ostream& out, std::string&) {
  // Reports what the last step or run recorded. Other commands leave it alone, so it can be asked
  // for more than once.
  if (s.last_error) {
    out << s.last_error << ' ' << s.last_error_text << '\n';
  } else {
    out << "none\n";
  }
  return true;
}

// Declared ahead because the table below refers to it, while its body walks that table.
bool do_help(session&, const std::vector<std::string>&, std::ostream& out, std::string&);

// The largest size_t, so the test for too many operands cannot succeed.
constexpr std::size_t any_count = ~std::size_t{0};

// One row drives three things: run_command finds the handler by name, checks the operand count
// against the limits, and do_help prints the texts.
struct command {
  const char* name;
  std::size_t min_args;
  std::size_t max_args;
  handler_fn handler;
  const char* operands;            // the operands as the help shows them
  const char* help;                // what the command does
  const char* too_few = nullptr;   // the message for too few operands, when not the usual one
};

// Names must be lower case, as run_command lowers the typed word before comparing. Handlers index
// w without checking, relying on min_args: lowering it for a row means adding a check to its
// handler.
constexpr command commands[] = {
    {.name = "chip", .min_args = 1, .max_args = 1, .handler = do_chip, .operands = "6502|r65c02|w65c02|6501",
     .help = "the processor (and its stack and internal RAM)"},
    {.name = "stackcheck", .min_args = 1, .max_args = 1, .handler = do_stackcheck, .operands = "on|off",
     .help = "check system stack accesses"},
    {.name = "undo", .min_args = 1, .max_args = 1, .handler = do_undo, .operands = "on|off",
     .help = "keep an undo entry per instruction"},
    {.name = "depth", .min_args = 1, .max_args = 1, .handler = do_depth, .operands = "N",
     .help = "the interrupt depth (RTIs allowed without an interrupt)"},
    {.name = "irq", .min_args = 1, .max_args = 1, .handler = do_irq, .operands = "N",
     .help = "the IRQ period in cycles, 0 off"},
    {.name = "nmi", .min_args = 1, .max_args = 1, .handler = do_nmi, .operands = "N",
     .help = "the NMI period in cycles, 0 off"},
    {.name = "reg", .min_args = 1, .max_args = any_count, .handler = do_reg,
     .operands = "a=HH x=HH y=HH s=HH p=HH pc=HHHH", .help = "set registers",
     .too_few = "'reg' needs at least one register=value"},
    {.name = "poke", .min_args = 2, .max_args = any_count, .handler = do_poke, .operands = "ADDR HH...",
     .help = "store bytes", .too_few = "'poke' needs an address and at least one byte"},
    {.name = "load", .min_args = 2, .max_args = 2, .handler = do_load, .operands = "FILE ADDR",
     .help = "a raw image into memory from ADDR"},
    {.name = "loadfile", .min_args = 1, .max_args = 1, .handler = do_loadfile, .operands = "FILE",
     .help = "a code file (Intel hex, S19, S28, S37, .tsk) by its extension"},
    {.name = "symbols", .min_args = 1, .max_args = 1, .handler = do_symbols, .operands = "FILE",
     .help = "a symbol file whose labels the disassembly shows"},
    {.name = "dis", .min_args = 1, .max_args = 2, .handler = do_dis, .operands = "ADDR [N]",
     .help = "disassemble N instructions in the listing-file form"},
    {.name = "step", .min_args = 0, .max_args = 1, .handler = do_step, .operands = "[N]",
     .help = "N single steps (a step while WAI waits counts one cycle)"},
    {.name = "run", .min_args = 0, .max_args = 2, .handler = do_run, .operands = "[until=ADDR] [max=N]",
     .help = "run until ADDR, N instructions, an error or a stuck program"},
    {.name = "regs", .min_args = 0, .max_args = 0, .handler = do_regs, .operands = "",
     .help = "print the registers and the cycle count"},
    {.name = "peek", .min_args = 1, .max_args = 2, .handler = do_peek, .operands = "ADDR [N]",
     .help = "print N bytes"},
    {.name = "error", .min_args = 0, .max_args = 0, .handler = do_error, .operands = "",
     .help = "the error the last step or run raised, or none"},
    {.name = "help", .min_args = 0, .max_args = 0, .handler = do_help, .operands = "",
     .help = "this list"},
};

bool do_help(session&, const std::vector<std::string>&, std::ostream& out, std::string&) {
  for (const command& row : commands) {
    std::string usage = std::string(row.name) + (*row.operands ? " " : "") + row.operands;
    // Pads the usage to 40 characters so the help texts line up after two more blanks; a longer
    // usage would be kept whole and push its own text to the right.
    if (usage.size() < 40) usage.resize(40, ' ');
    out << usage << "  " << row.help << '\n';
  }
  return true;
}

// One line of commands without its LF; a line longer than max_line_length stops being read
// one character past it (so an endless input without line ends ends at once). False at the end.
bool read_command_line(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* buffer = in.rdbuf();
  for (;;) {
    // Reads from the stream buffer directly, so the stream's own state flags are not updated; the
    // end shows in the return value.
    const int c = buffer->sbumpc();
    // A last line without LF is still delivered, and the next call returns false. Input "a\nb"
    // gives "a", then "b"; a final LF adds no empty line.
    if (c == std::char_traits<char>::eof()) return !line.empty();
    if (c == '\n') return true;
    line.push_back(static_cast<char>(c));
    // The returned line is then one character over the limit, which is how run_commands recognises
    // it. The rest of the line stays unread.
    if (line.size() > max_line_length) return true;
  }
}

}  // namespace

// Connects the tables to the machine once, while they are still empty; do_symbols later just fills
// them.
session::session() { vshell::install_symbol_hook(m, symbols); }

// Must succeed before commands are run on the session. The register values are set after the
// record defaults so that they are the ones that stand.
bool start_session(session& s, std::string& error_text) {
  machine& m = s.m;
  vsim::op_sys_init(m);
  vsim::init_record_defaults(m);
  if (!vsim::init_memory_pages(m)) {
    error_text = "cannot set up simulated memory";
    return false;
  }
  m.flags.cmd_state = 1;
  // The top of the 100 to 1FF stack range that apply_chip gives to chips other than the 6501.
  m.p_state.reg_sp = 0x1FF;
  m.p_state.reg_p = 0x24;
  m.p_state.nmi_timer_enable = 1;
  m.sim_state.step_subroutines = 1;
  return true;
}

bool run_command(session& s, const std::string& raw_line, std::ostream& out, std::string& error_text) {
  std::string line = raw_line;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const std::vector<std::string> w = split(line);
  // A word from split has at least one character, so w[0][0] exists. The # counts at the start of
  // the first word only; later in a line it is an ordinary operand.
  if (w.empty() || w[0][0] == '#') return true;
  const std::string name = lower(w[0]);
  for (const command& row : commands) {
    if (name != row.name) continue;
    const std::size_t operands = w.size() - 1;
    // Comes before the general count check, which would otherwise catch the same case and hide the
    // row's own message.
    if (operands < row.min_args && row.too_few != nullptr) {
      error_text = row.too_few;
      return false;
    }
    if (operands < row.min_args || operands > row.max_args) {
      error_text = "wrong number of operands for '" + w[0] + "' (" + row.name + (*row.operands ? " " : "") +
                   row.operands + ")";
      return false;
    }
    return row.handler(s, w, out, error_text);
  }
  error_text = "unknown command '" + w[0] + "' ('help' lists the commands)";
  return false;
}

// All lines share one session, so registers, memory and settings carry over from command to
// command. Failure to set up the machine returns 1 before any input is read.
int run_commands(std::istream& in, std::ostream& out, std::ostream& err) {
  session s;
  std::string error_text;
  if (!start_session(s, error_text)) {
    err << "m65run: " << error_text << '\n';
    return 1;
  }
  std::string line;
  while (read_command_line(in, line)) {
    // Counted before the line is run, so numbers start at 1 and blank and comment lines are
    // included.
    ++s.line_number;
    // Checked before running, so the cut-off beginning of a long line is not taken as a command.
    if (line.size() > max_line_length) {
      out.flush();
      err << "m65run: line " << s.line_number << ": longer than " << max_line_length << " characters\n";
      return 1;
    }
    if (!run_command(s, line, out, error_text)) {
      // Flushed first so that the output of earlier commands comes out ahead of the error message
      // when both streams go to the same place.
      out.flush();
      err << "m65run: line " << s.line_number << ": " << error_text << '\n';
      return 1;
    }
  }
  out.flush();
  return 0;
}

}  // namespace m65run
