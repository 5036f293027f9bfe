// Case lists: moved behind their switch records, nested switches, and case lists that are
// missing, cut short or too long for one slot.
#include <gtest/gtest.h>

#include <string>

#include "preoptimizer/tests/vccp1_test_support.h"

namespace {

using vccp1_test::hex;
using vccp1_test::p1;
using vccp1_test::par;
using vccp1_test::run_pass;
using vccp1_test::same_p1;

TEST(CaseLists, MovedBehindTheirSwitches) {
  struct Case {
    const char* name;
    std::string par;
    std::string p1;
  };
  const Case cases[] = {
      {"three cases and a default",
       "switch_operation mod=2 offset=auto\nlabel \"?SWL1\"\ncase_list flags=1 default=4 1:1 -5:2 300:3\nend_of_file\n",
       "switch_operation mod=2 flags=1 default=4 1:1 -5:2 300:3\nlabel \"?SWL1\"\nend_of_file\n"},
      {"no cases", "switch_operation offset=auto\ncase_list flags=0 default=9\nend_of_file\n",
       "switch_operation flags=0 default=9\nend_of_file\n"},
      {"a switch on a long: values of two words",
       "switch_operation mod=3 offset=auto\nlabel \"?SWL1\"\ncase_list mod=3 flags=0 default=4 100000:1 -1:2\nend_of_file\n",
       "switch_operation mod=3 flags=0 default=4 100000:1 -1:2\nlabel \"?SWL1\"\nend_of_file\n"},
      {"a switch nested in another's body",
       "switch_operation offset=auto\nlabel \"?SWL1\"\nswitch_operation offset=auto\nlabel \"?SWL3\"\n"
       "case_list flags=0 default=4 7:3\nlabel \"?BOL4\"\ncase_list flags=1 default=2 1:1\nend_of_file\n",
       "switch_operation flags=1 default=2 1:1\nlabel \"?SWL1\"\nswitch_operation flags=0 default=4 7:3\n"
       "label \"?SWL3\"\nlabel \"?BOL4\"\nend_of_file\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool optimize : {true, false}) {
      auto run = run_pass(par(c.par), {.optimize = optimize});
      EXPECT_EQ(run.outcome.exit_status, 0);
      EXPECT_TRUE(same_p1(run.out, p1(c.p1)));
    }
  }
}

// The switch ends the window: a load after it is not compared with one before it.
TEST(CaseLists, SwitchEndsTheWindow) {
  const std::string x =
      "reset_operand_number\noperand \"_x\" sy_value_type=2 sy_base_type=2\ndec_operand_number mod=1\n";
  auto run =
      run_pass(par(x + "ld_oper1 mod=2\nswitch_operation offset=auto\nld_oper1 mod=2\ncase_list flags=0 default=1\n"
                       "end_of_file\n"));
  EXPECT_TRUE(
      same_p1(run.out, p1(x + "ld_oper1 mod=2\nswitch_operation flags=0 default=1\nld_oper1 mod=2\nend_of_file\n")));
}

TEST(CaseLists, MissingOrCutShort) {
  const std::string end = "Unexpected End of Phase 1 Pre-Optimizer Case Input File\n";
  const std::string again = "Unexpected End of Phase 1 Pre-Processor Case Input File\n";
  struct Case {
    const char* bytes;
    std::string messages;
  };
  const Case cases[] = {
      {"00 66 00 00 00 00 00 cf", "Phase 1 Pre-Optimizer : Case List Not Found\n"},
      {"00 66 00 00 00 06 00 cf", "Phase 1 Pre-Optimizer : Case List Not Found\n"},
      {"00 66 00 00 10 00 00 cf", "Phase 1 Pre-Optimizer : Case List Not Found\n"},
      {"00 66 00 00 00 06 00 67", end + again},              // no count
      {"00 66 00 00 00 06 00 67 02 00 01 00", end + again},  // in the pairs
      {"00 66 00 00 00 06 00 67 00 00", end + again},        // no flags byte
      {"00 66 00 00 00 06 00 67 00 00 01 05", end},          // in the label word
      {"03 66 00 00 00 06 03 67 01 00 05 00 00 00 01", end + again},  // a long value's pairs are 6 bytes
      // A list whose width is not the switch's: a long switch with a short list and the reverse.
      {"03 66 00 00 00 06 00 67 01 00 05 00 01 00 00 02 00 00 cf", "Phase 1 Pre-Optimizer : Case List Not Found\n"},
      {"00 66 00 00 00 06 03 67 01 00 05 00 00 00 01 00 00 02 00 00 cf", "Phase 1 Pre-Optimizer : Case List Not Found\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    auto run = run_pass(hex(c.bytes));
    EXPECT_EQ(run.messages, c.messages);
    EXPECT_EQ(run.outcome.exit_status, 1);
    EXPECT_FALSE(run.outcome.completed);
  }
}

// Word, count, pairs, flags and label word: 2046 cases make 8191 bytes, 2047 overflow the stage.
TEST(CaseLists, LongestListOneSlotHolds) {
  for (int n : {2046, 2047}) {
    SCOPED_TRACE(n);
    std::string pairs;
    for (int i = 0; i < n; ++i) pairs += " " + std::to_string(i) + ":" + std::to_string(i);
    auto run = run_pass(par("switch_operation offset=auto\ncase_list flags=0 default=1" + pairs + "\nend_of_file\n"));
    EXPECT_EQ(run.outcome.completed, n == 2046);
    if (n == 2046) {
      EXPECT_TRUE(same_p1(run.out, p1("switch_operation flags=0 default=1" + pairs + "\nend_of_file\n")));
    } else {
      EXPECT_EQ(run.messages, "\nPhase 1 Pre-Optimizer Output Buffer Overflow\n");
    }
  }
}

}  // namespace
