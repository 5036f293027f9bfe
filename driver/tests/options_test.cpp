// Tests of the option reader: the state each option sets, refusals and their messages.
#include "driver/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vcc {
namespace {

// Each test hands the option reader a short argument list and compares the resulting state or the
// exact text of the refusal. parse leaves the gate open unless a test passes false, which matters
// only for the interrupt guard. Options take effect in the order given, so several lists repeat or
// mix options to show what a later one does to an earlier one.
option_parse parse(std::vector<std::string> args, bool gate = true) { return parse_options(args, gate); }

TEST(Options, DefaultsAndFirstFile) {
  const option_parse p = parse({"x.c", "-S", "y.c"});
  ASSERT_TRUE(p.ok());
  // An index into the arguments. Reading stops at x.c, so the -S behind it has no effect and the
  // defaults below still hold.
  EXPECT_EQ(p.first_file, 0u);
  EXPECT_TRUE(p.options.assemble);
  EXPECT_TRUE(p.options.pass1_optimisation);
  EXPECT_FALSE(p.options.link_request);
  EXPECT_FALSE(p.options.source_records);
}

TEST(Options, LinkRequestIsCancelledByALaterSOrS) {
  struct Case {
    std::vector<std::string> args;
    // link is what was asked for and link_runs what will happen; the step also needs assemble.
    bool link, assemble, keep, source_records, link_runs;
  };
  // In the last row -S turns assembling off, -SA turns it on again and keeps the assembly, and the
  // source records asked for by -S remain.
  const Case cases[] = {
      {{"-n", "x.c"}, true, true, false, false, true},
      {{"-n", "-S", "x.c"}, false, false, false, true, false},
      {{"-n", "-s", "x.c"}, false, true, false, true, false},
      {{"-n", "-SA", "x.c"}, false, true, true, false, false},
      {{"-S", "-n", "x.c"}, true, false, false, true, false},  // asked for, but nothing assembled
      {{"-S", "-SA", "-n", "x.c"}, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    const option_parse p = parse(c.args);
    ASSERT_TRUE(p.ok()) << c.args[0];
    EXPECT_EQ(p.options.link_request, c.link) << c.args[0] << " " << c.args[1];
    EXPECT_EQ(p.options.assemble, c.assemble) << c.args[0] << " " << c.args[1];
    EXPECT_EQ(p.options.keep_assembly, c.keep) << c.args[0] << " " << c.args[1];
    EXPECT_EQ(p.options.source_records, c.source_records) << c.args[0] << " " << c.args[1];
    EXPECT_EQ(p.options.link_step_runs(), c.link_runs) << c.args[0] << " " << c.args[1];
  }
}

TEST(Options, MemoryModelLettersOverwritePlaceByPlace) {
  EXPECT_EQ(parse({"-m", "x.c"}).options.memory_model, "s");
  EXPECT_EQ(parse({"-mdc", "x.c"}).options.memory_model, "dc");
  // The second option writes only the first place, so "dc" becomes "sc".
  EXPECT_EQ(parse({"-mdc", "-ms", "x.c"}).options.memory_model, "sc");
  EXPECT_EQ(parse({"-ml", "-mcdi", "x.c"}).options.memory_model, "cdi");
  EXPECT_EQ(parse({"-mcdilscds", "x.c"}).options.memory_model, "");  // 8 letters: refused
}

TEST(Options, SectionSuffixes) {
  // -aa fills all four suffixes and the later -ac replaces just one.
  const driver_options o = parse({"-aa_x", "-ac_c", "x.c"}).options;
  EXPECT_EQ(o.suffix_p, "_x");
  EXPECT_EQ(o.suffix_c, "_c");
  EXPECT_EQ(o.suffix_i, "_x");
  EXPECT_EQ(o.suffix_u, "_x");
  EXPECT_EQ(parse({"-ap12345678", "x.c"}).options.suffix_p, "12345678");
  // Past 8 characters the text is cut, not refused.
  EXPECT_EQ(parse({"-apABCDEFGHIJ", "x.c"}).options.suffix_p, "ABCDEFGH");
  for (const std::string arg : {"-ac", "-ai", "-au"}) {
    const option_parse p = parse({arg + "123456789", "x.c"});
    EXPECT_TRUE(p.ok()) << arg;
  }
  const driver_options all = parse({"-aa123456789", "x.c"}).options;
  EXPECT_EQ(all.suffix_p, "12345678");
  EXPECT_EQ(all.suffix_c, "12345678");
  EXPECT_EQ(all.suffix_i, "12345678");
  EXPECT_EQ(all.suffix_u, "12345678");
  // A suffix that was not given has no value, which is not the same as an empty one.
  EXPECT_FALSE(parse({"x.c"}).options.suffix_p.has_value());
}

TEST(Options, InternalDataIsTheLetterAlone) {
  EXPECT_TRUE(parse({"-i", "x.c"}).options.internal_data);
  EXPECT_FALSE(parse({"x.c"}).options.internal_data);
}

TEST(Options, UnderscoreForms) {
  EXPECT_TRUE(parse({"-u", "x.c"}).options.underscore);
  EXPECT_FALSE(parse({"-u", "x.c"}).options.underscore_data);
  EXPECT_TRUE(parse({"-uxd", "x.c"}).options.underscore_data);
  // The two forms set separate flags; -uxd does not imply -u.
  EXPECT_FALSE(parse({"-uxd", "x.c"}).options.underscore);
  EXPECT_FALSE(parse({"-ux", "x.c"}).options.underscore_data);
}

TEST(Options, ArgumentsKeptAsGiven) {
  const driver_options o = parse({"-Ia", "-Ib", "-DX=1", "-pout", "-DY", "-oprog", "x.c"}).options;
  // A second -I replaces the first, while -D arguments add up in order. The stored text keeps its
  // option letters.
  EXPECT_EQ(o.include_argument, "-Ib");
  EXPECT_EQ(o.preprocessor_dir_argument, "-pout");
  EXPECT_EQ(o.preprocessor_dir(), "out");
  EXPECT_EQ(o.definitions, (std::vector<std::string>{"-DX=1", "-DY"}));
  EXPECT_EQ(o.output_argument, "-oprog");
}

TEST(Options, RefusedOptionsAndTheirMessages) {
  struct Case {
    std::string arg;
    std::string message;
  };
  // The wording differs by option: -fx is reported by its letter alone, -ix as the whole argument.
  // The length case has 37 characters after -o, one more than is accepted.
  const Case cases[] = {
      {"-q", "\nUnknown Command Line Option : q\n\n"},
      {"-f", "\nUnknown Command Line Option : f\n\n"},
      {"-ix", "\nUnknown Command Line Option : -ix\n\n"},
      {"-i1", "\nUnknown Command Line Option : -i1\n\n"},
      {"-fx", "\nUnknown Command Line Option : f\n\n"},
      {"-ax", "\nUnknown Command Line Option : -ax\n\n"},
      {"-a", "\nUnknown Command Line Option : -a\n\n"},
      {"-mx", "\nUnknown Command Line Option : -mx\n\n"},
      {"-msx", "\nUnknown Command Line Option : -msx\n\n"},
      {"-nx", "\nUnknown Command Line Option : -nx\n\n"},
      {"-nix", "\nUnknown Command Line Option : -nix\n\n"},
      {"-", "\nUnknown Command Line Option : -\n\n"},
      {"-o", "\nUnknown Command Line Option : o\n\n"},
      {"-p", "\nUnknown Command Line Option : p\n\n"},
      {"-o" + std::string(37, 'n'), "\nCommand Line Option Too Long : -o" + std::string(37, 'n') + "\n\n"},
      {"-mcdilscds", "\nCommand Line Option Too Long : -mcdilscds\n\n"},
  };
  for (const Case& c : cases) {
    // The valid -n in front shows that the message names the argument at fault and not the first
    // one.
    const option_parse p = parse({"-n", c.arg, "x.c"});
    EXPECT_EQ(p.error, c.message) << c.arg;
  }
}

TEST(Options, InterruptGuardNeedsTheGate) {
  EXPECT_TRUE(parse({"-ni", "x.c"}).options.no_interrupt_guard);
  // Further letters i change nothing, whereas -nix is refused.
  EXPECT_TRUE(parse({"-niii", "x.c"}).options.no_interrupt_guard);
  EXPECT_FALSE(parse({"-ni", "x.c"}).options.link_request);
  // With the gate closed, -ni is refused like an unknown option.
  EXPECT_EQ(parse({"-ni", "x.c"}, false).error, "\nUnknown Command Line Option : -ni\n\n");
}

TEST(Options, LimitsAreAcceptedUpToTheirSize) {
  EXPECT_TRUE(parse({"-o" + std::string(36, 'n'), "x.c"}).ok());
  std::vector<std::string> args(100, "-DX");
  args.push_back("x.c");
  EXPECT_TRUE(parse(args).ok());
  // Put in front because options behind x.c are not read. It makes 101, and the 100 equal ones
  // counted singly.
  args.insert(args.begin(), "-DY");
  EXPECT_EQ(parse(args).error, "\nToo Many -D Options (more than 100)\n\n");
}

}  // namespace
}  // namespace vcc
