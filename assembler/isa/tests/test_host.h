// A small stand-in for the assembler around the instruction set: a toy expression evaluator
// with a label table, a message list and a one-line assemble helper.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/isa/instruction_groups.h"

namespace vasm::isa::testing {

// Evaluates sums and differences of numbers ($hex, %binary, decimal), '*' or '$' (the line's
// location, absolute unless `location_section` is set), labels, with unary '<', '>', '-' and
// parentheses. Unknown names are undefined (value 0).
class TestHost : public OperandHost {
 public:
  Value evaluate(std::string_view expression, int operand_index) override;
  void report(Message message) override { messages.push_back(message); }

  std::map<std::string, Value> labels;
  std::int64_t location = 0;
  int location_section = -1;  // >= 0: '*' is relocatable in this section
  std::vector<Message> messages;
  std::vector<std::string> evaluated;  // the expression texts in evaluation order
};

struct Assembled {
  bool found = false;         // the operation field is a mnemonic
  bool not_for_chip = false;
  std::vector<std::uint8_t> bytes;
  std::vector<OperandField> fields;
  std::vector<Message> messages;
};

struct LineSettings {
  Syntax syntax = Syntax::mos6502;
  Chip chip{ChipType::c02, false};
  bool final_pass = true;
  bool spaces = false;
};

// Assembles "MNEMONIC operand" with `host`, at host.location.
Assembled assemble_line(std::string_view line, const LineSettings& settings, TestHost& host);
Assembled assemble_line(std::string_view line, const LineSettings& settings = {});

std::vector<std::uint8_t> hex(std::string_view text);
std::string hex_text(const std::vector<std::uint8_t>& bytes);

}  // namespace vasm::isa::testing

namespace vasm::isa {
// Readable messages in test failures.
inline void PrintTo(Message m, std::ostream* os) { *os << '"' << message_text(m) << '"'; }
}  // namespace vasm::isa
