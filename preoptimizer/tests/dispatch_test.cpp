// Dispatch: words without a handler, the jump before a function's exit label, blocks and if
// groups that carry the next record word, and the operand text limit.
#include <gtest/gtest.h>

#include <string>

#include "preoptimizer/tests/vccp1_test_support.h"

namespace {

using vccp1_test::hex;
using vccp1_test::p1;
using vccp1_test::par;
using vccp1_test::run_pass;
using vccp1_test::same_p1;

TEST(Dispatch, WordsWithoutAHandlerAreUnknown) {
  struct Case {
    const char* bytes;
    const char* message;
  };
  const Case cases[] = {
      {"00 b9 00 ca 00 cf", "Unknown Phase 1 Pre-Optimizer Second Set Record Type = ca00\n"},
      {"00 b9 00 40 00 cf", "Unknown Phase 1 Pre-Optimizer Second Set Record Type = 4000\n"},
      {"00 b9 07 3f 00 cf", "Unknown Phase 1 Pre-Optimizer Second Set Record Type = 3f07\n"},
      {"00 be 00 da 00 cf", "Unknown Phase 1 Pre-Optimizer Third Set Record Type = da00\n"},
      {"00 be 00 40 00 cf", "Unknown Phase 1 Pre-Optimizer Third Set Record Type = 4000\n"},
      {"01 cf", "Unknown Phase 1 Pre-Optimizer Primary Record Type = cf01\n"},
      {"00 00 00 cf", "Unknown Phase 1 Pre-Optimizer Primary Record Type = 0\n"},
      {"00 d0 00 cf", "Unknown Phase 1 Pre-Optimizer Primary Record Type = d000\n"},
      {"00 64 00 cf", "Unknown Phase 1 Pre-Optimizer Primary Record Type = 6400\n"},
      {"02 76 00 cf", "Unknown Phase 1 Pre-Optimizer Primary Record Type = 7602\n"},
      // An escape code with a modifier is not an escape.
      {"01 b9 00 41 00 cf", "Unknown Phase 1 Pre-Optimizer Primary Record Type = b901\n"},
      {"05 be 00 41 00 cf", "Unknown Phase 1 Pre-Optimizer Primary Record Type = be05\n"},
      // An if group must start with its label record.
      {"00 65 00 59 4c 00 00 cf",
       "Phase 1 Pre-Optimizer : Bad Record : if_else_is_not_next is followed by 0x5900, not a label record\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    auto run = run_pass(hex("00 51 0a 00 " + std::string(c.bytes)));
    EXPECT_EQ(run.messages, c.message);
    EXPECT_EQ(run.outcome.exit_status, 1);
    EXPECT_FALSE(run.outcome.completed);
  }
  // The last code of each set is handled.
  for (const char* bytes : {"00 b9 00 c9 00 cf", "00 be 00 d9 61 00 00 cf", "00 ce 61 00 00 cf"}) {
    auto run = run_pass(hex(bytes));
    EXPECT_EQ(run.messages, "") << bytes;
    EXPECT_TRUE(same_p1(run.out, hex(bytes)));
  }
}

TEST(Dispatch, JumpJustBeforeTheExitLabel) {
  const std::string exit_label = "funct_exit_label \"?BOF1\"\nend_of_file\n";
  struct Case {
    const char* name;
    std::string before;  // the records before the exit label
    std::string kept;    // what is left of them
  };
  const Case cases[] = {
      {"jump and pass_through records", "jump \"?BOF1\"\npass_through \"a\"\npass_through \"b\"\n",
       "pass_through \"a\"\npass_through \"b\"\n"},
      {"the label of the jump is not compared", "jump \"?BOL7\"\n", ""},
      {"a label ends the window first", "jump \"?BOF1\"\nlabel \"?L2\"\n", "jump \"?BOF1\"\nlabel \"?L2\"\n"},
      {"only jump with modifier 0", "jump mod=1 \"?BOF1\"\n", "jump mod=1 \"?BOF1\"\n"},
      {"only pass_through with modifier 0 is passed over", "jump \"?BOF1\"\npass_through mod=1 \"a\"\n",
       "jump \"?BOF1\"\npass_through mod=1 \"a\"\n"},
      {"a second set record with code 0x59 is not a jump", "reg_sl_equals\n", "reg_sl_equals\n"},
      {"the window start is not passed", "pass_through \"a\"\n", "pass_through \"a\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_pass(par(c.before + exit_label));
    EXPECT_EQ(run.outcome.exit_status, 0);
    EXPECT_TRUE(same_p1(run.out, p1(c.kept + exit_label)));
    auto plain = run_pass(par(c.before + exit_label), {.optimize = false});
    EXPECT_TRUE(same_p1(plain.out, p1(c.before + exit_label)));
  }
}

// A block's dimension groups end at the next record word, which is then handled as a record.
TEST(Dispatch, BlockHandsOnTheWordAfterIt) {
  const std::string listing =
      "const_block \"_a\" dim=3 dim=4\nlabel \"?L1\"\nuser_block[2] \"_b\"\nno_operation\nbanked_user_block[15] \"_c\" "
      "dim=1\n"
      "end_of_file\n";
  for (bool optimize : {true, false}) {
    auto run = run_pass(par(listing), {.optimize = optimize});
    EXPECT_EQ(run.outcome.exit_status, 0);
    EXPECT_TRUE(same_p1(run.out, p1(listing)));
  }
}

// The else word of an if group leaves as 0x6400 whatever its modifier was.
TEST(Dispatch, IfGroupTravelsAsOneRecord) {
  auto with_modifier = run_pass(hex("00 65 00 58 4c 00 00 51 61 00 07 64 00 cf"));
  EXPECT_TRUE(same_p1(with_modifier.out, hex("00 65 00 58 4c 00 00 51 61 00 00 64 00 cf")));
  auto without_else = run_pass(hex("00 65 00 58 4c 00 00 59 4d 00 00 cf"));
  EXPECT_TRUE(same_p1(without_else.out, hex("00 65 00 58 4c 00 00 59 4d 00 00 cf")));
}

TEST(Dispatch, OperandTextOf263Characters) {
  const std::string fits = "operand \"" + std::string(263, 'n') + "\"\nreset_operand_number\nend_of_file\n";
  auto run = run_pass(par(fits));
  EXPECT_EQ(run.outcome.exit_status, 0);
  EXPECT_TRUE(same_p1(run.out, p1(fits)));
  auto longer = run_pass(par("operand \"" + std::string(264, 'n') + "\"\nreset_operand_number\nend_of_file\n"));
  EXPECT_EQ(longer.messages, "Phase 1 Pre-Optimizer : Operand Text Too Long\n");
  EXPECT_FALSE(longer.outcome.completed);
}

}  // namespace
