// Instruction encoding: the group handlers that turn a mnemonic row and its operand into
// opcode and operand bytes, choosing the addressing mode and running the range checks.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "assembler/isa/asm_value.h"
#include "assembler/isa/messages.h"
#include "assembler/isa/mnemonics.h"
#include "assembler/isa/operand_syntax.h"
#include "assembler/isa/range_checks.h"

namespace vasm::isa {

// The settings and place an instruction is assembled under.
struct InstructionContext {
  Syntax syntax = Syntax::mos6502;  // `syntax_mode`
  Chip chip;                        // `chip_type`, `wdc_flag`
  bool final_pass = false;          // `pass_number` 2: range messages are raised only then
  AsmValue location{};               // `logical_counter` at the start of the line
  std::uint16_t section = 0;        // `current_section`
  bool spaces = false;              // SPACES: blanks allowed inside the operand's expressions
  // An earlier pass that lists nothing: only the size of the encoding counts. An operand whose
  // form fixes the size (immediate, the indirect forms, a branch target) is then not evaluated:
  // the field is left zero and nothing about its value is reported.
  bool sizes_only = false;
};

// How the line loop treats an operand field for relocation and external items.
enum class FieldKind : std::uint8_t {
  byte,          // immediate, (zp,X), (zp),Y, (zp) address, BRK signature: put_reloc_byte / put_extref_byte
  plain_byte,    // zero-page address: put_reloc_plain_byte / put_extref_plain_byte
  word,          // 16-bit address: put_reloc_word / put_extref_word
  displacement,  // branch displacement: no item (external targets are refused here)
};

struct OperandField {
  std::uint8_t offset = 0;   // position within the instruction's bytes
  std::uint8_t size = 0;
  FieldKind kind = FieldKind::byte;
  std::uint8_t operand = 0;  // 1-based number of the evaluated expression (`operand_index`)
};

struct Encoding {
  std::array<std::uint8_t, 3> bytes{};
  std::uint8_t size = 0;
  std::array<OperandField, 2> fields{};
  std::uint8_t field_count = 0;
  // The instruction does not exist on the chip: the line counts as no mnemonic ("ILLEGAL
  // MNEMONIC" unless the directive table takes it). Nothing was evaluated or reported.
  bool not_for_chip = false;

  std::span<const std::uint8_t> code() const { return {bytes.data(), size}; }
  std::span<const OperandField> operand_fields() const { return {fields.data(), field_count}; }
};

// What the instruction set needs from the assembler: expression values and the line's
// message latch (the first message of a line wins; final-pass-only messages are raised here
// only when the context says final pass).
class OperandHost {
 public:
  virtual ~OperandHost() = default;
  // Evaluates one expression text; `operand_index` counts from 1 within the instruction.
  virtual Value evaluate(std::string_view expression, int operand_index) = 0;
  virtual void report(Message message) = 0;
  // Where only the size counts: true when the expression is known, without its evaluation, to
  // be a page-zero address (the host then makes the look-ups the evaluation would make). The
  // default knows nothing, and the expression is evaluated.
  virtual bool known_page_zero(std::string_view expression, int operand_index) {
    (void)expression;
    (void)operand_index;
    return false;
  }
};

// Assembles one instruction: parses `operand` (the text after the operation field) in the
// context's syntax, asks `host` for each expression's value in order, checks ranges, picks the
// addressing mode and returns the bytes and the operand fields. `range` is the line's range
// check state (`unsigned_allowed`, `long_check_flag`).
Encoding assemble_instruction(const MnemonicRow& row, std::string_view operand,
                              const InstructionContext& context, RangeState& range,
                              OperandHost& host);

}  // namespace vasm::isa
