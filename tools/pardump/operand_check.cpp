// The operand-number balance check.
#include "tools/pardump/operand_check.h"

namespace pardump {

namespace {

// Keeps a running count over the records handed to take() in file order; finish() then tests what
// is left. The first failure is stored in problem_ and sticks: later calls of either return false
// at once, so the first message and its offset are never overwritten.
constexpr std::uint8_t reset_operand_number = 0x42, operand = 0x43, deleted_operand = 0x44, dec_operand_number = 0x45,
                       inc_operand_number = 0x46, end_of_file = 0xCF;

}  // namespace

bool OperandBalance::fail(const formats::Record& r, const std::string& what) {
  offset_ = r.offset;
  problem_ = what + " (operand number " + std::to_string(count_) + ")";
  return false;
}

bool OperandBalance::take(const formats::Record& r) {
  if (!problem_.empty()) return false;
  last_offset_ = r.offset;
  // The codes above belong to the primary set; the same number in another set is a different
  // record and must leave the count alone.
  if (r.set != formats::CodeSet::primary) return true;
  switch (r.code) {
    case reset_operand_number:
      if (count_ != 0) return fail(r, "operand number not 0 at reset_operand_number");
      count_ = 0;
      break;
    case operand:
    case deleted_operand: ++count_; break;
    case inc_operand_number: count_ += r.modifier; break;
    case dec_operand_number:
      count_ -= r.modifier;
      // Tested after the subtraction, so the message shows the negative count: one operand and
      // then a modifier of 2 reports -1.
      if (count_ < 0) return fail(r, "operand number decremented below 0");
      break;
    case end_of_file:
      if (count_ != 0) return fail(r, "operand number not 0 at end_of_file");
      break;
    default: break;
  }
  return true;
}

bool OperandBalance::finish() {
  if (!problem_.empty()) return false;
  if (count_ != 0) {
    offset_ = last_offset_;
    problem_ = "operand number " + std::to_string(count_) + " at the end";
    return false;
  }
  return true;
}

}  // namespace pardump
