// Tests of the host services: file names, break keys and the interrupt signal, numbers as text, waits.
#include "simulator/machine/host.h"

#include <chrono>
#include <csignal>
#include <deque>
#include <utility>

#include <unistd.h>

#include "simulator/machine/tests/machine_fixture.h"

namespace vsim::testing {
namespace {

// Checks the host layer's helpers, first as pure text conversions and then against the machine
// that the fixture sets up afresh for each test. The machine tests steer the host through m.hooks:
// poll_key and keys_ended stand in for a keyboard, and headless decides whether timed waits
// happen. Results are read from return values and from state in m, above all signal_flag, which
// the key tests set before each call because an empty key queue leaves it as it was. The interrupt
// test raises a real SIGINT, so sig_setup has to run before it.
TEST(machine_foundation_FileNames, DefaultExtensionOnlyWhenTheLastComponentHasNone) {
  struct name_case {
    const char* name;
    const char* adjusted;
    const char* stripped;
  };
  const name_case cases[] = {
      {"prog", "prog.sym", "prog"},
      {"prog.abs", "prog.abs", "prog"},
      {"dir.x/prog", "dir.x/prog.sym", "dir.x/prog"},
      {"prog\n", "prog.sym", "prog"},
      {"prog.abs\nrest", "prog.abs", "prog"},
      {"a.b.c", "a.b.c", "a.b"},
      {"./m", "./m.sym", "./m"},
  };
  for (const name_case& c : cases) {
    EXPECT_EQ(filename_adjust(c.name, "sym"), c.adjusted) << c.name;
    EXPECT_EQ(strip_ext(c.name), c.stripped) << c.name;
  }
  EXPECT_EQ(file_ext("port1"), "port1.out");
  EXPECT_EQ(disassembly_file_ext("prog"), "prog.dis");
}

TEST(machine_foundation_Characters, UpperCaseAndDisplay) {
  EXPECT_EQ(upper_case('q'), 'Q');
  EXPECT_EQ(upper_case('Q'), 'Q');
  // A byte outside ASCII comes back unchanged; only the letters a to z have an upper case here.
  EXPECT_EQ(upper_case(0xE4), 0xE4);
  EXPECT_EQ(ascii_display(' '), ' ');
  EXPECT_EQ(ascii_display('~'), '~');
  EXPECT_EQ(ascii_display(127), '.');
  EXPECT_EQ(ascii_display(10), '.');
}

TEST(machine_foundation_TargetNumbers, BytesLeastSignificantFirst) {
  const std::uint8_t ffff[] = {0xFF, 0xFF, 0xFF, 0xFF};
  // Four bytes are passed, but the 16-bit form reads just the first two: FF FF gives 65535
  // unsigned and -1 signed.
  EXPECT_EQ(sprintf_16(ffff, true), "-1");
  EXPECT_EQ(sprintf_16(ffff, false), "65535");
  EXPECT_EQ(sprintf_32(ffff, true), "-1");
  EXPECT_EQ(sprintf_32(ffff, false), "4294967295");
  const std::uint8_t word[] = {0x34, 0x12};
  EXPECT_EQ(sprintf_16(word, false), "4660");
  // Read from the low end this is 0x3FC00000: exponent 127, so a scale of 1, and the top fraction
  // bit worth a half, which makes 1.5.
  const std::uint8_t one_and_half[] = {0x00, 0x00, 0xC0, 0x3F};
  EXPECT_EQ(sprintf_float(one_and_half, 6), "1.5");
  const std::uint8_t infinity[] = {0x00, 0x00, 0x80, 0x7F};
  EXPECT_EQ(sprintf_float(infinity, 6), "inf");
  const std::uint8_t minus_two[] = {0, 0, 0, 0, 0, 0, 0x00, 0xC0};
  EXPECT_EQ(sprintf_double(minus_two, 10), "-2");
  // As a double this is 0x7FF8000000000000: an exponent of all ones with a nonzero fraction is
  // NaN, while a zero fraction would be infinity.
  const std::uint8_t nan[] = {0, 0, 0, 0, 0, 0, 0xF8, 0x7F};
  EXPECT_EQ(sprintf_double(nan, 10), "nan");
}

TEST_F(machine_foundation, HostDefaultsAreLinuxOnes) {
  EXPECT_EQ(m.flags.slash_char, '/');
  EXPECT_EQ(m.flags.msdos_flag, 0);
  EXPECT_EQ(m.flags.can_pipe_port_files, 0);
  EXPECT_EQ(m.flags.line_25_displays, 1);
}

TEST_F(machine_foundation, TheLastWaitingKeyDecidesTheSignalFlag) {
  struct key_case {
    std::vector<int> keys;
    std::uint8_t before;
    std::uint8_t after;
  };
  const key_case cases[] = {
      {{'a', 27}, 0, 1}, {{27, 'a'}, 0, 0}, {{3}, 0, 1}, {{}, 1, 1}, {{}, 0, 0}, {{'x'}, 1, 0},
  };
  for (const key_case& c : cases) {
    std::deque<int> waiting(c.keys.begin(), c.keys.end());
    // The hook captures this iteration's queue by reference, so it must be set again for each case
    // before check_for_signal runs.
    m.hooks.poll_key = [&](machine&) {
      if (waiting.empty()) return no_key;
      const int k = waiting.front();
      waiting.pop_front();
      return k;
    };
    m.flags.signal_flag = c.before;
    check_for_signal(m);
    EXPECT_EQ(m.flags.signal_flag, c.after);
    EXPECT_TRUE(waiting.empty());  // every waiting key is consumed
  }
}

TEST_F(machine_foundation, ARunsBreakPollStopsAtABreakKeyAndWhenNoKeyCanCome) {
  struct poll_case {
    const char* what;
    int waiting;  // what the key poll reports
    bool ended;   // keys_ended
    bool stops;
  };
  const poll_case cases[] = {
      {"no key", no_key, false, false},
      {"ESC", 27, false, true},
      {"Ctrl-C", 3, false, true},
      {"another key", 'a', false, false},
      {"the keys have run out", no_key, true, true},
  };
  for (const poll_case& c : cases) {
    bool given = false;
    // std::exchange returns the old value of given, so the first poll yields the case's key and
    // later polls report no_key, as a drained keyboard would.
    m.hooks.poll_key = [&](machine&) { return std::exchange(given, true) ? no_key : c.waiting; };
    m.hooks.keys_ended = [&](machine&) { return c.ended; };
    m.flags.signal_flag = 0;
    EXPECT_EQ(poll_user_break(m), c.stops) << c.what;
    EXPECT_EQ(m.flags.signal_flag, 0) << c.what << ": the break is taken";
  }
}

TEST_F(machine_foundation, AKeySourceThatNeverRunsDryDoesNotHang) {
  // The source never returns no_key, so the call can come back only if check_for_signal limits how
  // many keys it reads.
  m.hooks.poll_key = [](machine&) { return static_cast<int>('a'); };
  m.flags.signal_flag = 1;
  check_for_signal(m);
  EXPECT_EQ(m.flags.signal_flag, 0);
}

TEST_F(machine_foundation, TheInterruptSignalOnlySetsAFlagUntilTheLoopTakesIt) {
  sig_setup(m);
  m.sim_state.step_inhibit = 1;
  ASSERT_EQ(std::raise(SIGINT), 0);  // the process survives: the handler is installed
  // Raising the signal leaves the machine untouched; the flag and step_inhibit change only when
  // check_for_signal picks the pending signal up.
  EXPECT_EQ(m.flags.signal_flag, 0);
  EXPECT_EQ(m.sim_state.step_inhibit, 1);
  check_for_signal(m);
  EXPECT_EQ(m.flags.signal_flag, 1);
  EXPECT_EQ(m.sim_state.step_inhibit, 0);
  // check_for_signal has already consumed the pending signal, so one interrupt is not reported
  // twice.
  EXPECT_FALSE(take_interrupt_signal(m));
  ASSERT_EQ(std::raise(SIGINT), 0);  // still installed after the first signal
  EXPECT_TRUE(take_interrupt_signal(m));
}

TEST_F(machine_foundation, TimedWaitsHappenOnlyWithAScreen) {
  using clock = std::chrono::steady_clock;
  auto start = clock::now();
  host_sleep(m, 5);
  // The request is for five seconds, so returning within half a second shows that a headless
  // machine skips the wait.
  EXPECT_LT(clock::now() - start, std::chrono::milliseconds(500));
  m.hooks.headless = false;
  start = clock::now();
  host_sleep(m, 1);
  // The bound sits 10 ms below the full second to tolerate clock and timer rounding.
  EXPECT_GE(clock::now() - start, std::chrono::milliseconds(990));
}

TEST_F(machine_foundation, FilesTimestampsAndOpeners) {
  const auto path = dir.write("src.c", "int x;\n").string();
  // Zero means success; the time itself is stored in m.host.source_file_time_stamp.
  EXPECT_EQ(get_file_timestamp(m, path), 0);
  EXPECT_NE(m.host.source_file_time_stamp, 0);
  EXPECT_NE(get_file_timestamp(m, (dir / "none").string()), 0);
  EXPECT_EQ(ascii_ropen((dir / "none").string()), nullptr);
  std::FILE* f = ascii_ropen(path);
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  const int fd = obj_bopen(path);
  EXPECT_GE(fd, 0);
  close(fd);
  EXPECT_EQ(del_file(path), 0);
  EXPECT_FALSE(dir.exists("src.c"));
}

TEST_F(machine_foundation, AllocationAndCleanup) {
  void* block = mem_calloc(m, 16);
  ASSERT_NE(block, nullptr);
  fillmem(block, 16, 0x5A);
  EXPECT_EQ(static_cast<unsigned char*>(block)[15], 0x5A);
  mem_free(block);
  EXPECT_EQ(m.flags.mem_error, 0);
  op_sys_cleanup(m);
  EXPECT_EQ(m.memory.swap.swap_fd, -1);
}

}  // namespace
}  // namespace vsim::testing
