// Golden outputs: each tests/golden/NAME.txt (a record listing, with "# args:" for options)
// is run through vcccg and must give exactly NAME.expected, delete its input, print nothing,
// and assemble with vasm.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "codegen/tests/vcccg_helpers.h"
#include "tools/testkit/testkit.h"

namespace {

using namespace vcccg_test;

// Runs the vcccg program on stored listings in a scratch directory and compares the whole
// assembler text with a stored expectation. The listing is read once and used twice: args_of takes
// the options from its first line, and p1 turns the same text into the binary input file. The text
// is compared first and then assembled, so a case covers both the exact wording and its acceptance
// by vasm.
std::vector<std::string> args_of(const std::string& listing) {
  std::vector<std::string> args;
  const std::string mark = "# args:";
  if (listing.rfind(mark, 0) != 0) return args;
  // The count is the newline's position less the mark's length: "# args: -x" and a newline give 10
  // - 7 = 3 characters, " -x". Without a newline the count is huge and substr stops at the end.
  std::istringstream in(listing.substr(mark.size(), listing.find('\n') - mark.size()));
  std::string word;
  while (in >> word) args.push_back(word);
  return args;
}

class Golden : public testing::TestWithParam<std::string> {};

TEST_P(Golden, OutputAssemblesAndMatches) {
  const std::string name = GetParam();
  const testkit::fs::path dir_of_cases = testkit::source_path("codegen/tests/golden");
  const std::string listing = testkit::read_file(dir_of_cases / (name + ".txt"));
  testkit::ScratchDir dir;
  dir.write(name + ".p1", p1(listing));
  std::vector<std::string> args = args_of(listing);
  args.push_back(name + ".p1");
  const testkit::RunResult r = vcccg(dir, args);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_FALSE(dir.exists(name + ".p1")) << "the input is deleted after a successful run";
  // Asserted, not expected, because the checks below read this file.
  ASSERT_TRUE(dir.exists(name + ".asm"));
  const std::string text = dir.read(name + ".asm");
  EXPECT_EQ(text, testkit::read_file(dir_of_cases / (name + ".expected")));
  EXPECT_EQ(assemble(dir, name, text), "");
}

// The case name also becomes the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(vcccg, Golden,
                         testing::Values("ac1_smallest_file", "ac1_debug_option", "ac1_program_suffix",
                                         "ac4_compare_chain", "ac6_function_frame",
                                         "ac6_function_frame_no_irq_guard", "ac7_jump_if_le",
                                         "ac7_set_if_equal_long_twice", "ac8_define_init_storage",
                                         "storage_forms", "functions_banked_and_interrupt",
                                         "calls_arguments_and_returns", "declarations_and_labels",
                                         "ac5_switch_table_and_trailer_order", "ac2_folded_compare"),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
