// The operand-number balance check over small record files, in process.
#include <gtest/gtest.h>

#include <sstream>

#include "tools/pardump/pardump.h"
#include "tools/testkit/testkit.h"

namespace {

// Passes short record files, written as hex, to check_records without starting a process. Each is
// checked twice: with check_operands set the result must match the case's problem, and with
// default options the same bytes must be valid, so a refusal can come only from the count. No
// output stream is given, which leaves the status and the error text to compare.
struct Case {
  const char* what;
  std::string bytes;
  const char* problem;  // empty: balanced
};

TEST(OperandCheck, CountsLikeTheConsumers) {
  // 42 reset, 43 operand "_a" (text and 21 bytes), 44 deleted, 45/46 dec/inc by the modifier.
  const std::string op = "00 43 5f 61 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
  // A record starts with its modifier byte, then its code. "One assignment" counts 2 after both
  // operands, 1 and 0 after the two decrements, 1 after the increment and 0 after the last
  // decrement.
  const Case cases[] = {
      {"empty file", "00 cf", ""},
      {"one assignment", "00 42 " + op + " " + op + " 01 45 01 45 02 68 01 46 02 71 01 45 00 cf", ""},
      {"deleted operand counts", "00 42 00 44 01 45 00 cf", ""},
      {"inc and dec by their modifier", "00 42 00 44 00 44 00 44 03 45 02 46 02 45 00 cf", ""},
      {"below zero", "00 42 00 44 02 45 00 cf", "offset 0x4: operand number decremented below 0 (operand number -1)"},
      {"left over at a reset", "00 42 00 44 00 42 00 cf", "offset 0x4: operand number not 0 at reset_operand_number (operand number 1)"},
      {"left over at the end", "00 42 00 44 00 cf", "offset 0x4: operand number not 0 at end_of_file (operand number 1)"},
      {"second set words are not counted", "00 42 00 b9 00 a9 00 cf", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string data = testkit::hex_bytes(c.bytes);
    // The span only refers to data, which therefore has to live until both checks are done.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    pardump::Options options;
    options.check_operands = true;
    std::ostringstream err;
    const int status = pardump::check_records(bytes, "t.par", options, nullptr, err);
    if (std::string(c.problem).empty()) {
      EXPECT_EQ(status, 0) << err.str();
    } else {
      EXPECT_EQ(status, 1);
      EXPECT_EQ(err.str(), std::string("pardump: t.par: ") + c.problem + "\n");
    }
    // Without the option the same files are valid.
    std::ostringstream quiet;
    EXPECT_EQ(pardump::check_records(bytes, "t.par", pardump::Options{}, nullptr, quiet), 0) << quiet.str();
  }
}

}  // namespace
