// The record window: a full window, a full byte ring, the stage limit of one slot, and slot
// references that outlive the record they were taken of.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "preoptimizer/tests/vccp1_test_support.h"
#include "preoptimizer/window.h"

namespace {

using vccp1_test::p1;
using vccp1_test::par;
using vccp1_test::repeat;
using vccp1_test::run_pass;
using vccp1_test::same_p1;
using namespace vccp1;

const std::string X = "operand \"_x\" sy_value_type=2 sy_base_type=2\n";
const std::string load_x = "reset_operand_number\n" + X + "dec_operand_number mod=1\n";
const std::string ld = "ld_oper1 mod=2\n";

// The 700th record fills the window: it is still handled with the optimiser on, everything
// before it is written out, and the optimiser stays off until the next reset_operand_number.
TEST(Window, FullWindowSwitchesTheOptimiserOff) {
  const std::string head = load_x + ld + ld + repeat("no_operation", 694);  // records 1-699
  const std::string tail = ld + ld + load_x + ld + ld + "end_of_file\n";    // record 700 on
  auto run = run_pass(par(head + ld + tail));
  EXPECT_EQ(run.outcome.exit_status, 0);
  const std::string kept_head = load_x + ld + repeat("no_operation", 694);
  EXPECT_TRUE(same_p1(run.out, p1(kept_head + ld + ld + load_x + ld + "end_of_file\n")));
}

// Raw payloads that fill the 32512-byte ring: the older slots are written out first and the
// optimiser goes off, so the loads after the texts are no longer compared with oper1.
TEST(Window, FullRingSwitchesTheOptimiserOff) {
  struct Case {
    int text_length;
    bool later_loads_deleted;
  };
  // Four texts of 7001 bytes fit the ring; four of 8151 bytes do not.
  for (const Case c : {Case{7000, true}, Case{8150, false}}) {
    SCOPED_TRACE(c.text_length);
    const std::string text =
        repeat("pass_through \"" + std::string(static_cast<std::size_t>(c.text_length), 'a') + "\"", 4);
    auto run = run_pass(par(load_x + ld + text + ld + ld + "end_of_file\n"));
    EXPECT_EQ(run.outcome.exit_status, 0);
    EXPECT_EQ(run.messages, "");
    const std::string expected =
        c.later_loads_deleted ? load_x + ld + text + "end_of_file\n" : load_x + ld + text + ld + ld + "end_of_file\n";
    EXPECT_TRUE(same_p1(run.out, p1(expected)));
  }
}

// Raw payloads go into the ring as a block where they stop short of the guard: the state and
// the output stay what putting the bytes one at a time makes of them, for payloads that wrap
// round the ring, end just before, at or after the guard, or outgrow the ring.
TEST(Window, RingTakesABlockAsItTakesItsBytes) {
  std::mt19937 random(47);
  const std::size_t special[] = {0, 1, raw_ring_size - 1, raw_ring_size, raw_ring_size + 1, 9000};
  std::vector<std::size_t> lengths;
  for (int i = 0; i < 400; ++i) {
    const unsigned pick = random() % 8;
    lengths.push_back(pick < 6 ? random() % (pick < 3 ? 40 : 12000) : special[random() % std::size(special)]);
  }
  // Lengths that end a payload one byte before the guard, at it and one past it.
  for (std::size_t n : {raw_ring_size - 2, raw_ring_size - 1, raw_ring_size}) {
    lengths.push_back(100);
    lengths.push_back(n - 100);
  }
  std::vector<std::uint8_t> bytes(3 * raw_ring_size);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(random());
  const std::vector<std::uint8_t> input{0x00, 0xCF};
  MemorySink block_sink;
  MemorySink byte_sink;
  std::ostringstream block_messages;
  std::ostringstream byte_messages;
  PassState block(input, {}, block_sink, block_messages);
  PassState byte(input, {}, byte_sink, byte_messages);
  // The rings start unfilled; the same bytes in both, so that they can be compared whole.
  std::fill_n(block.raw_ring.get(), raw_ring_size, 0x5A);
  std::fill_n(byte.raw_ring.get(), raw_ring_size, 0x5A);
  std::size_t from = 0;
  for (const std::size_t n : lengths) {
    SCOPED_TRACE(n);
    const std::span<const std::uint8_t> payload(bytes.data() + from, n);
    from = (from + 7919) % raw_ring_size;
    for (PassState* s : {&block, &byte}) {
      WindowSlot& slot = take_slot(*s, formats::CodeSet::primary, 0x5100);
      begin_raw(*s, slot);
      if (s == &block) {
        ring_put_bytes(*s, slot, payload);
      } else {
        for (const std::uint8_t b : payload) ring_put_byte(*s, slot, b);
      }
      end_raw(*s, slot);
      advance(*s);
      apply_window_rules(*s);
    }
    ASSERT_EQ(block.ring_pos, byte.ring_pos);
    ASSERT_EQ(block.ring_guard, byte.ring_guard);
    ASSERT_EQ(block.raw_count, byte.raw_count);
    ASSERT_EQ(block.ring_full_of_current, byte.ring_full_of_current);
    ASSERT_EQ(block.opt_active, byte.opt_active);
    ASSERT_EQ(block.starting_op_index, byte.starting_op_index);
    ASSERT_TRUE(std::equal(block.raw_ring.get(), block.raw_ring.get() + raw_ring_size, byte.raw_ring.get()));
  }
  for (PassState* s : {&block, &byte}) {
    flush_window(*s);
    s->output.finish();
  }
  EXPECT_TRUE(block_sink.bytes() == byte_sink.bytes());
  EXPECT_EQ(block_messages.str(), byte_messages.str());
}

// One slot's output form may take 8192 bytes; one more is an overflow, reported when the slot
// is written, and the run ends without a usable output and without blaming the disk.
TEST(Window, StageHoldsAtMost8192BytesOfOneSlot) {
  const std::string overflow = "\nPhase 1 Pre-Optimizer Output Buffer Overflow\n";
  struct Case {
    std::size_t text_length;  // word (2) + text + NUL is the output form
    std::string messages;
  };
  const Case cases[] = {{8189, ""}, {8190, overflow}, {40000, overflow}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text_length);
    const std::string listing = "pass_through \"" + std::string(c.text_length, 'b') + "\"\nend_of_file\n";
    auto run = run_pass(par(listing));
    EXPECT_EQ(run.messages, c.messages);
    EXPECT_EQ(run.outcome.completed, c.messages.empty());
    if (c.messages.empty()) {
      EXPECT_TRUE(same_p1(run.out, p1(listing)));
    }
  }
}

// A store recorded in one window names a slot that a later record takes over; deleting the
// temporary's store then must not delete that record.
TEST(Window, StaleStoreSlotIsNotDeleted) {
  const std::string T = "operand \"-4\" sy_kind=0x20 sy_value_type=2 sy_base_type=2\n";
  // Slots 0-4: the store into the temporary is in slot 3, then a label ends the window.
  const std::string first = "reset_operand_number\n" + T + "dec_operand_number mod=1\nst_oper1 mod=2\nlabel \"?L1\"\n";
  // Slots 5-699 and 0-2, each ending its window, bring the slot numbers round again.
  const std::string filler = repeat("label \"?L2\"", 698);
  // Slot 3 now holds no_operation; two loads of a temporary follow: the second is deleted, and
  // the store it would take with it is no longer in slot 3.
  const std::string second =
      "no_operation\n" + T + "dec_operand_number mod=1\nld_oper1 mod=2\nld_oper1 mod=2\nend_of_file\n";
  const std::string expected_second = "no_operation\n" + T + "dec_operand_number mod=1\nld_oper1 mod=2\nend_of_file\n";
  auto run = run_pass(par(first + filler + second));
  EXPECT_EQ(run.outcome.exit_status, 0);
  EXPECT_TRUE(same_p1(run.out, p1(first + filler + expected_second)));
}

// An operand record whose slot has been taken over no longer counts as the current operand.
TEST(Window, StaleOperandIsNotTracked) {
  const std::string Y = "operand \"_y\" sy_value_type=2 sy_base_type=2\n";
  // Operand 0 (_x) is read into slot 1; then labels take every slot up to slot 0 again.
  const std::string first = "reset_operand_number\n" + X + repeat("label \"?L1\"", 698);
  // Slot 0: inc 4 (operand number 5); slot 1: operand _y numbered 5 takes over _x's slot.
  const std::string second = "inc_operand_number mod=4\n" + Y +
                             "dec_operand_number mod=6\n"  // back to 0: _x, whose slot is gone
                             "ld_oper1 mod=2\n"
                             "inc_operand_number mod=5\n"  // 5: _y
                             "ld_oper1 mod=2\n"
                             "dec_operand_number mod=5\nend_of_file\n";
  auto run = run_pass(par(first + second));
  EXPECT_EQ(run.outcome.exit_status, 0);
  EXPECT_TRUE(same_p1(run.out, p1(first + second)));
}

}  // namespace
