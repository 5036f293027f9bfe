// The random expression tester on its fixed seeds (1 to 300, in ten shards so that they run in
// parallel; a sample of them in the sanitizer build): every program must be right as compiled and with -1. A construct that meets a
// fault known today is left out (random_program.h; none is now); crandom -a runs them by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools/crun/crun.h"
#include "tools/crun/random_program.h"
#include "tools/testkit/testkit.h"

namespace {

constexpr int shards = 10;
// Under the sanitizers, which look for memory faults in the passes rather than for wrong
// results, the first sixth of each shard's seeds.
constexpr int seeds_per_shard = testkit::sanitized_build ? 5 : 30;

class RandomSeeds : public testing::TestWithParam<int> {};

TEST_P(RandomSeeds, EveryProgramIsRightBothWays) {
  const int first = 1 + GetParam() * seeds_per_shard;
  for (int seed = first; seed < first + seeds_per_shard; ++seed) {
    const crun::random::GeneratedProgram p = crun::random::generate(static_cast<std::uint64_t>(seed), {});
    for (const bool optimise : {true, false}) {
      crun::Options options;
      options.optimise = optimise;
      options.max_instructions = 5'000'000;
      const crun::Result r = crun::run_preprocessed(p.preprocessed, "random", options);
      EXPECT_EQ(r.outcome, crun::Outcome::right)
          << "seed " << seed << (optimise ? "" : " with -1") << ": " << crun::describe(r)
          << "\n(crandom -p " << seed << " prints the program)";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, RandomSeeds, testing::Range(0, shards));

TEST(Crandom, CommandLine) {
  testkit::ScratchDir dir;
  testkit::RunOptions o;
  o.cwd = dir.path();
  testkit::RunResult r = testkit::run(testkit::program("crandom"), {"1", "3"}, o);
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_EQ(r.out, "0 of 3 seeds failed\n");
  r = testkit::run(testkit::program("crandom"), {"-p", "5"}, o);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, crun::random::generate(5, {}).source);
  r = testkit::run(testkit::program("crandom"), {"-f", "list"}, o);
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("mixed_signedness"), std::string::npos);
  r = testkit::run(testkit::program("crandom"), {}, o);
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("usage: crandom"), std::string::npos);
  // The negative control fails every seed at its first check, both ways; the failing
  // programs are kept, each saying how to print it again.
  r = testkit::run(testkit::program("crandom"), {"-n", "-k", "kept", "1", "2"}, o);
  EXPECT_EQ(r.exit_code, 1) << r.out;
  EXPECT_EQ(r.out,
            "seed 1: as compiled: wrong (returned 1) with -1: wrong (returned 1)\n"
            "seed 2: as compiled: wrong (returned 1) with -1: wrong (returned 1)\n"
            "2 of 2 seeds failed\n");
  const std::string kept = testkit::read_file(dir.path() / "kept" / "random_2.c");
  EXPECT_EQ(kept.rfind("/* random program, seed 2 (crandom -n -p 2) */\n", 0), 0u) << kept;
  // A construct left out is named in the line that prints the program again, and the program
  // is the generator's without it.
  r = testkit::run(testkit::program("crandom"), {"-n", "-x", "sizeof_operands", "-k", "kept", "4"}, o);
  EXPECT_EQ(r.exit_code, 1) << r.out;
  const std::string without = testkit::read_file(dir.path() / "kept" / "random_4.c");
  EXPECT_EQ(without.rfind("/* random program, seed 4 (crandom -x sizeof_operands -n -p 4) */\n", 0), 0u) << without;
  crun::random::GenOptions options;
  options.sizeof_operands = false;
  options.wrong_first_check = true;
  EXPECT_NE(without.find(crun::random::generate(4, options).source), std::string::npos);
  r = testkit::run(testkit::program("crandom"), {"-x", "nothing", "1"}, o);
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("crandom: no construct nothing"), std::string::npos);
}

}  // namespace
