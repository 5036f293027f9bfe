// The disassembler: address column, mnemonic and operand text by addressing mode, in screen, file and trace forms.
#include "simulator/machine/disassembler.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "simulator/machine/access.h"
#include "simulator/machine/op_table.h"

namespace vsim {

namespace {

#if defined(__GNUC__)
// Lets the compiler check the arguments against the format: parameter 2 is the format, and its
// values start at parameter 3.
__attribute__((format(printf, 2, 3)))
#endif
void append(std::string& line, const char* format, ...) {
  char buffer[64];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  // vsnprintf returns the length the whole text needs, which can exceed the buffer, so the count
  // is clipped to the 63 characters really stored. A negative result (a format error) appends
  // nothing.
  if (n > 0) line.append(buffer, static_cast<std::size_t>(n) < sizeof buffer ? static_cast<std::size_t>(n)
                                                                             : sizeof buffer - 1);
}

// Pads but does not cut: a line already at or past the column stays as it is, and later text moves
// right.
void pad_to(std::string& line, std::size_t column) {
  if (line.size() < column) line.append(column - line.size(), ' ');
}

// The symbol of a value and kind, or "" (always "" while label display is off).
const std::string& symbol(machine& m, std::uint32_t value, int kind) {
  // The result refers to the one shared sym_buf, so the next lookup overwrites it. Callers append
  // the name to the line before they ask for another.
  std::string& name = m.dis.sym_buf;
  if (m.sim_state.show_labels) {
    name = m.hooks.get_symbol(m, value, kind);
    if (name.size() > symbol_name_length) name.resize(symbol_name_length);
  } else {
    name.clear();
  }
  return name;
}

// A symbol of the given kind, or the value in hexadecimal (at least digits digits) and "h".
void symbol_or_hex(machine& m, std::string& line, std::uint32_t value, int kind, int digits) {
  const std::string& name = symbol(m, value, kind);
  if (!name.empty()) {
    line += name;
  } else {
    // The digit count is a minimum: with 2 digits, 5 prints as 05h and 1234h still prints in full.
    append(line, "%0*xh", digits, static_cast<unsigned>(value));
  }
}

void address_column(machine& m, std::string& line, std::uint32_t address, disassembly_form form) {
  const std::string& label = symbol(m, address, symbol_kind_code);
  if (form == disassembly_form::file) {
    if (!label.empty()) {
      // A label of 30 characters and its colon pass column 27, so no padding follows. The two
      // spaces ahead of the mnemonic still keep them apart.
      line.append(label, 0, file_label_length);
      line += ':';
    } else {
      append(line, "L%05x:", static_cast<unsigned>(address));
    }
    pad_to(line, file_code_column);
    return;
  }
  if (!label.empty()) {
    line += ' ';
    line.append(label, 0, screen_label_length);
  } else if (m.sim_state.show_labels) {
    append(line, " %04x", static_cast<unsigned>(address));
  } else if (form == disassembly_form::screen && address == gt_pc(m)) {
    // This branch is reached with labels off. Its marker and the four spaces of the next branch
    // have the same width, so the addresses line up.
    append(line, "PC: %04x", static_cast<unsigned>(address));
  } else {
    append(line, "    %04x", static_cast<unsigned>(address));
  }
  pad_to(line, screen_code_column);
}

// A branch target: the processor's program counter wraps within its 64 KiB, so a
// target stays in the bank of the instruction.
std::uint32_t branch_target(std::uint32_t address, std::uint32_t length, std::uint8_t offset) {
  // The offset is signed and counts from the following instruction. At 1FFF0h, length 2 and offset
  // 20h give 20012h; keeping the bank 10000h and the low 16 bits makes the target 10012h. With
  // length 2, offset FEh (-2) leads back to the instruction itself.
  const std::uint32_t pc = address + length + static_cast<std::uint32_t>(static_cast<std::int8_t>(offset));
  return (address & ~0xFFFFu) | (pc & 0xFFFFu);
}

void target_text(std::string& line, std::uint32_t target, disassembly_form form) {
  if (form == disassembly_form::file) {
    append(line, ";[%05x]", static_cast<unsigned>(target));
  } else {
    // Four digits are a minimum here, so a target in a higher bank, such as 10012h, still shows
    // all its digits.
    append(line, "[%04x]", static_cast<unsigned>(target));
  }
}

void operand_text(machine& m, std::string& line, const op_entry& row, std::uint32_t address, disassembly_form form) {
  // Both following bytes are read before the mode is looked at, even for an instruction without
  // operands. The word takes the low byte first: 34h 12h is 1234h.
  const std::uint8_t b1 = gt_byte(m, address + 1);
  const std::uint8_t b2 = gt_byte(m, address + 2);
  const std::uint32_t word = static_cast<std::uint32_t>(b1 | (b2 << 8));
  switch (row.mode) {
    case mode_implied:
      break;
    case mode_immediate:
      line += '#';
      symbol_or_hex(m, line, b1, symbol_kind_byte, 2);
      break;
    case mode_absolute:
      symbol_or_hex(m, line, word, symbol_kind_address, 2);
      break;
    case mode_zero_page:
      symbol_or_hex(m, line, b1, symbol_kind_byte, 2);
      break;
    case mode_accumulator:
      line += 'A';
      break;
    case mode_zp_indirect:
      line += '(';
      symbol_or_hex(m, line, b1, symbol_kind_address, 2);
      line += ')';
      break;
    case mode_relative: {
      const std::uint32_t target = branch_target(address, 2, b1);
      const std::string& name = symbol(m, target, symbol_kind_address);
      if (!name.empty()) {
        line += name;
      } else {
        // Without a symbol, both the signed displacement and the computed address are shown, for
        // example +5 and then the target in brackets.
        append(line, "%+d    ", static_cast<int>(static_cast<std::int8_t>(b1)));
        target_text(line, target, form);
      }
      break;
    }
    case mode_zp_indirect_y:
      line += '(';
      symbol_or_hex(m, line, b1, symbol_kind_address, 2);
      line += "),Y";
      break;
    case mode_zp_x_indirect:
      line += '(';
      symbol_or_hex(m, line, b1, symbol_kind_address, 2);
      line += ",X)";
      break;
    case mode_zp_y:
      symbol_or_hex(m, line, b1, symbol_kind_byte, 2);
      line += ",Y";
      break;
    case mode_zp_x:
      symbol_or_hex(m, line, b1, symbol_kind_byte, 2);
      line += ",X";
      break;
    case mode_absolute_y:
      symbol_or_hex(m, line, word, symbol_kind_address, 2);
      line += ",Y";
      break;
    case mode_absolute_x:
      symbol_or_hex(m, line, word, symbol_kind_address, 2);
      line += ",X";
      break;
    case mode_zp_relative: {
      // Masking with 7 serves both halves of the opcode range: 5Fh gives bit 5, and AFh gives Ah &
      // 7 = bit 2.
      append(line, "%01x,", static_cast<unsigned>((row.opcode >> 4) & 7));  // BBS: the high nibble less 8
      symbol_or_hex(m, line, b1, symbol_kind_byte, 2);
      line += ',';
      // The instruction is three bytes long: b1 is the zero-page address and b2 the displacement,
      // counted from address + 3.
      const std::uint32_t target = branch_target(address, 3, b2);
      const std::string& name = symbol(m, target, symbol_kind_code);
      if (!name.empty()) {
        line += name;
      } else {
        append(line, "%+d", static_cast<int>(static_cast<std::int8_t>(b2)));
        // This matters for the screen and trace forms. In the file form the mnemonic field already
        // ends at column 35 or later, so nothing is padded.
        pad_to(line, bit_branch_target_column);
        target_text(line, target, form);
      }
      break;
    }
    case mode_absolute_indirect:
      line += '(';
      symbol_or_hex(m, line, word, symbol_kind_code, 4);
      // Opcode 7Ch shares this mode with the plain indirect jump, so the opcode itself decides
      // whether the index is shown.
      line += row.opcode == 0x7C ? ",X)" : ")";
      break;
    default:
      break;
  }
}

}  // namespace

// The line is built in the shared m.dis.lbuf, so a caller must use or copy it before the next
// call.
std::uint32_t disassemble(machine& m, std::uint32_t address, disassembly_form form) {
  std::string& line = m.dis.lbuf;
  line.clear();
  address_column(m, line, address, form);

  const std::uint8_t opcode = gt_byte(m, address);
  const op_entry* row = find_op(opcode);
  // An unknown byte advances by one. A known instruction adds its operand bytes below, so LDA #41h
  // at 800h returns 802h.
  std::uint32_t next = address + 1;
  // What the current chip runs: an instruction it refuses (one of another variant, or an
  // addressing mode it lacks) is an unknown byte on it, as execution finds it.
  if (!row || !chip_has(*row, m.sim_state.chip)) {
    if (form == disassembly_form::file) {
      append(line, " DB\t%xh", static_cast<unsigned>(opcode));
    } else {
      line += "  ????";
    }
  } else {
    // The mnemonic is passed with its length because a view need not end in a null. Short names
    // are padded to six characters, which lines up the operands.
    append(line, "  %-6.*s", static_cast<int>(row->mnemonic.size()), row->mnemonic.data());
    operand_text(m, line, *row, address, form);
    next += mode_operand_bytes[row->mode];
  }
  if (form == disassembly_form::file) line += '\n';
  return next;
}

std::uint32_t disassem(machine& m, std::uint32_t address) {
  const bool file_form = m.flags.dis_to_file && m.flags.disassembly_type != 1;
  return disassemble(m, address, file_form ? disassembly_form::file : disassembly_form::screen);
}

}  // namespace vsim
