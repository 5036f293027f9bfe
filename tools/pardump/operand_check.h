// The operand-number balance of a record file, as the passes after the parser count it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "formats/record_payloads.h"

namespace pardump {

// Counts like a consumer: reset_operand_number sets 0, operand and deleted_operand add 1,
// inc_operand_number and dec_operand_number add or subtract their modifier. Keeps the first
// problem: the count going below 0, or not 0 at a reset_operand_number or at end_of_file.
class OperandBalance {
 public:
  // Takes the next record; false once a problem has been found.
  bool take(const formats::Record& r);
  // After the last record: false when the count did not end at 0.
  bool finish();
  const std::string& problem() const { return problem_; }
  std::size_t problem_offset() const { return offset_; }

 private:
  bool fail(const formats::Record& r, const std::string& what);
  long count_ = 0;
  std::size_t offset_ = 0;
  std::size_t last_offset_ = 0;
  std::string problem_;
};

}  // namespace pardump
