// The optimiser on small record sequences: redundant loads, register moves, folded operand-2
// loads, temporary stores, transfers, and the cases where nothing may change.
#include <gtest/gtest.h>

#include <string>

#include "preoptimizer/tests/vccp1_test_support.h"

namespace {

using vccp1_test::p1;
using vccp1_test::par;
using vccp1_test::run_pass;
using vccp1_test::same_p1;

// Operands: static int _x and _y, static char _c, page-zero int _z, frame char -2, frame int -6,
// int temporaries -4 (with and without the keep bit) and -8, the constant 5, and a banked char
// pointer _b.
const std::string X = "operand \"_x\" sy_value_type=2 sy_base_type=2\n";
// Each operand record takes the next operand number, counted from 0 after reset_operand_number. In
// start + X + Y, _x is 0, _y is 1 and the count stands at 2, so dec_operand_number mod=2 selects
// _x and a following inc_operand_number mod=1 selects _y. Putting Y before X swaps the two
// numbers, and the inc and dec steps of a listing must change with them.
const std::string Y = "operand \"_y\" sy_value_type=2 sy_base_type=2\n";
// A char operand goes with mod=1 loads. The same load and add are used with and without -i:
// without it the load folds into the add, with it both records stay.
const std::string C = "operand \"_c\" sy_value_type=1 sy_base_type=1\n";
// Apart from the name, only sy_place_flags=1 sets this operand apart from X, and that alone turns
// the expected move from mod=2 into mod=0xf2.
const std::string Z = "operand \"_z\" sy_value_type=2 sy_base_type=2 sy_place_flags=1\n";
const std::string F = "operand \"-2\" sy_kind=0x10 sy_value_type=1 sy_base_type=1\n";
// The frame int is used twice with the same records, so that only the internal option decides
// between move mod=2 and mod=0xf2.
const std::string G = "operand \"-6\" sy_kind=0x10 sy_value_type=2 sy_base_type=2\n";
// Without the keep bit, a store into this temporary may be deleted in two ways: together with a
// redundant load of the same temporary, or at the next reset_operand_number if nothing has loaded
// it.
const std::string T = "operand \"-4\" sy_kind=0x20 sy_value_type=2 sy_base_type=2\n";
// The second temporary shows that the stored operand is matched by identity: deleting the repeated
// load of -8 must leave the store into -4 alone.
const std::string T2 = "operand \"-8\" sy_kind=0x20 sy_value_type=2 sy_base_type=2\n";
// The keep bit, opnd_literal_flags=4, protects the store only. A load of the value that oper1
// still holds after the store is deleted all the same.
const std::string K = "operand \"-4\" sy_kind=0x20 sy_value_type=2 sy_base_type=2 opnd_literal_flags=4\n";
// This is K as the pass is expected to write it after the move case: sy_kind=0x20 is gone and the
// keep bit stays. The operand record comes before the loads in the file, so the pass has to change
// a record it has already read but not yet written.
const std::string K_loaded = "operand \"-4\" sy_value_type=2 sy_base_type=2 opnd_literal_flags=4\n";
// The two constants differ only in value type, which decides the compare: with the char the load
// folds and oper_compare mod=1 becomes 0x11, with the int nothing changes. An add does take the
// int constant and becomes 0x12.
const std::string five_char = "operand \"5\" sy_value_type=1\n";
// Loads of this operand use mod=7 or mod=0xea. The expected moves carry 0xe7 and 0xea, not the
// plain 7, because a two-byte move would lose the bank.
const std::string B = "operand \"_b\" sy_kind=0x40 sy_value_type=0x40 sy_base_type=1 sy_place_flags=0x10\n";
const std::string five_int = "operand \"5\" sy_value_type=2\n";

// This record opens a statement. Some listings repeat it in the middle, because a store into a
// temporary that was never loaded is dropped there, and because tracking resumes there after
// optimize_on rather than at optimize_on itself.
const std::string start = "reset_operand_number\n";
// The end of the file does not count as a next statement: in the case with two temporaries the
// store into -4 is never loaded and is still expected in the output.
const std::string end = "end_of_file\n";

// One run of the pass. Where par and p1 hold the same listing, the case checks that the pass
// leaves the records alone.
struct Case {
  const char* name;
  // Copied to PassOptions::internal, which the case names call -i.
  bool internal;
  // A listing, not record bytes: the loop builds it in the .par flavour and builds the p1 member
  // in the .p1 flavour.
  std::string par;
  std::string p1;  // the expected .p1, written from the rules
};

// A folded load disappears and its operator's mod gains a high digit for the kind of operand: 1
// for a constant, 2 for a static, 3 for a frame operand. The low digit keeps the size, so oper_add
// mod=1 after a load of _c becomes 0x21, and oper_sub mod=1 after a load of frame char -2 becomes
// 0x31.
TEST(Tracking, LoadsStoresMovesAndFolds) {
  // Records that select operands stay even when the loads around them are deleted, since later
  // records still depend on the operand number they leave behind.
  const Case cases[] = {
      {"a second load of the same operand is deleted", false,
       start + X + "dec_operand_number mod=1\nld_oper1 mod=2\nld_oper1 mod=2\n" + end,
       start + X + "dec_operand_number mod=1\nld_oper1 mod=2\n" + end},
      {"a second load into oper2 is deleted", false,
       start + X + "dec_operand_number mod=1\nld_oper2 mod=2\nld_oper2 mod=2\n" + end,
       start + X + "dec_operand_number mod=1\nld_oper2 mod=2\n" + end},
      {"a store in between changes what oper1 holds", false,
       start + Y + X +
           "dec_operand_number mod=1\nld_oper1 mod=2\ndec_operand_number mod=1\nst_oper1 mod=2\n"
           "inc_operand_number mod=1\nld_oper1 mod=2\ndec_operand_number mod=1\n" +
           end,
       start + Y + X +
           "dec_operand_number mod=1\nld_oper1 mod=2\ndec_operand_number mod=1\nst_oper1 mod=2\n"
           "inc_operand_number mod=1\nld_oper1 mod=2\ndec_operand_number mod=1\n" +
           end},
      {"oper1's operand loaded into oper2 becomes a move", false,
       start + X + "dec_operand_number mod=1\nld_oper1 mod=2\nld_oper2 mod=2\n" + end,
       start + X + "dec_operand_number mod=1\nld_oper1 mod=2\nmove_oper1_oper2 mod=2\n" + end},
      {"oper2's operand loaded into oper1 becomes a move", false,
       start + X + "dec_operand_number mod=1\nld_oper2 mod=2\nld_oper1 mod=2\n" + end,
       start + X + "dec_operand_number mod=1\nld_oper2 mod=2\nmove_oper2_oper1 mod=2\n" + end},
      {"a page-zero operand moves in the 0xF0 form", false,
       start + Z + "dec_operand_number mod=1\nld_oper2 mod=2\nld_oper1 mod=2\n" + end,
       start + Z + "dec_operand_number mod=1\nld_oper2 mod=2\nmove_oper2_oper1 mod=0xf2\n" + end},
      {"a frame operand moves in the plain form", false,
       start + G + "dec_operand_number mod=1\nld_oper2 mod=2\nld_oper1 mod=2\n" + end,
       start + G + "dec_operand_number mod=1\nld_oper2 mod=2\nmove_oper2_oper1 mod=2\n" + end},
      {"with -i a frame operand moves in the 0xF0 form", true,
       start + G + "dec_operand_number mod=1\nld_oper2 mod=2\nld_oper1 mod=2\n" + end,
       start + G + "dec_operand_number mod=1\nld_oper2 mod=2\nmove_oper2_oper1 mod=0xf2\n" + end},
      {"a char constant folds into the compare", false,
       start + five_char + "dec_operand_number mod=1\nld_oper2_immed mod=1\noper_compare mod=1\n" + end,
       start + five_char + "dec_operand_number mod=1\noper_compare mod=0x11\n" + end},
      {"an int compare takes no fold", false,
       start + five_int + "dec_operand_number mod=1\nld_oper2_immed mod=2\noper_compare mod=2\n" + end,
       start + five_int + "dec_operand_number mod=1\nld_oper2_immed mod=2\noper_compare mod=2\n" + end},
      {"a static char folds into the add", false,
       start + C + "dec_operand_number mod=1\nld_oper2 mod=1\noper_add mod=1\n" + end,
       start + C + "dec_operand_number mod=1\noper_add mod=0x21\n" + end},
      {"a frame char folds into the subtract", false,
       start + F + "dec_operand_number mod=1\nld_oper2 mod=1\noper_sub mod=1\n" + end,
       start + F + "dec_operand_number mod=1\noper_sub mod=0x31\n" + end},
      {"an int constant folds into the add", false,
       start + five_int + "dec_operand_number mod=1\nld_oper2_immed mod=2\noper_add mod=2\n" + end,
       start + five_int + "dec_operand_number mod=1\noper_add mod=0x12\n" + end},
      {"a mode already given is kept and the load stays", false,
       start + C + "dec_operand_number mod=1\nld_oper2 mod=1\noper_add mod=0x21\n" + end,
       start + C + "dec_operand_number mod=1\nld_oper2 mod=1\noper_add mod=0x21\n" + end},
      {"with -i operands outside page zero never fold", true,
       start + C + "dec_operand_number mod=1\nld_oper2 mod=1\noper_add mod=1\n" + end,
       start + C + "dec_operand_number mod=1\nld_oper2 mod=1\noper_add mod=1\n" + end},
      {"a label between load and operator ends the window", false,
       start + C + "dec_operand_number mod=1\nld_oper2 mod=1\nlabel \"?L1\"\noper_add mod=1\n" + end,
       start + C + "dec_operand_number mod=1\nld_oper2 mod=1\nlabel \"?L1\"\noper_add mod=1\n" + end},
      {"a temporary stored and loaded again loses both records", false,
       start + T + "dec_operand_number mod=1\nst_oper1 mod=2\nld_oper1 mod=2\n" + end,
       start + T + "dec_operand_number mod=1\n" + end},
      {"a temporary's store is deleted only with a load of that temporary", false,
       start + T + T2 +
           "dec_operand_number mod=2\nst_oper1 mod=2\ninc_operand_number mod=1\nld_oper1 mod=2\nld_oper1 mod=2\n"
           "dec_operand_number mod=1\n" + end,
       start + T + T2 +
           "dec_operand_number mod=2\nst_oper1 mod=2\ninc_operand_number mod=1\nld_oper1 mod=2\n"
           "dec_operand_number mod=1\n" + end},
      {"a temporary with the keep bit keeps a store never loaded", false,
       start + K + "dec_operand_number mod=1\nst_oper1 mod=2\n" + start + end,
       start + K + "dec_operand_number mod=1\nst_oper1 mod=2\n" + start + end},
      {"a temporary with the keep bit keeps its store", false,
       start + K + "dec_operand_number mod=1\nst_oper1 mod=2\nld_oper1 mod=2\n" + end,
       start + K + "dec_operand_number mod=1\nst_oper1 mod=2\n" + end},
      {"a temporary stored and never loaded loses its store at the next statement", false,
       start + T + "dec_operand_number mod=1\nst_oper1 mod=2\n" + start + end,
       start + T + "dec_operand_number mod=1\n" + start + end},
      {"a temporary with the keep bit moved from oper1 to oper2 loses its temporary bit only", false,
       start + K + "dec_operand_number mod=1\nld_oper1 mod=2\nld_oper2 mod=2\n" + end,
       start + K_loaded + "dec_operand_number mod=1\nld_oper1 mod=2\nmove_oper1_oper2 mod=2\n" + end},
      {"a transfer of oper1's operand becomes transfer 76", false,
       start + X + Y +
           "dec_operand_number mod=2\nld_oper1 mod=2\ninc_operand_number mod=1\nreg_transfer_6a mod=2\n"
           "dec_operand_number mod=1\n" +
           end,
       start + X + Y +
           "dec_operand_number mod=2\nld_oper1 mod=2\ninc_operand_number mod=1\nreg_transfer_76 mod=2\n"
           "dec_operand_number mod=1\n" +
           end},
      {"a transfer of oper2's operand becomes transfer 77", false,
       start + X + Y +
           "dec_operand_number mod=2\nld_oper2 mod=2\ninc_operand_number mod=1\nreg_transfer_6a mod=2\n"
           "dec_operand_number mod=1\n" +
           end,
       start + X + Y +
           "dec_operand_number mod=2\nld_oper2 mod=2\ninc_operand_number mod=1\nreg_transfer_77 mod=2\n"
           "dec_operand_number mod=1\n" +
           end},
      {"a banked pointer load leaves oper2 unknown", false,
       start + X + Y +
           "dec_operand_number mod=2\nld_oper2 mod=2\ninc_operand_number mod=1\nld_oper2 mod=0x0a\n"
           "dec_operand_number mod=1\nld_oper2 mod=2\n" +
           end,
       start + X + Y +
           "dec_operand_number mod=2\nld_oper2 mod=2\ninc_operand_number mod=1\nld_oper2 mod=0x0a\n"
           "dec_operand_number mod=1\nld_oper2 mod=2\n" +
           end},
      // A banked pointer is three bytes: a load turned into a move keeps the bank byte.
      {"a banked pointer in oper2 moves to oper1 with its bank byte", false,
       start + B + "dec_operand_number mod=1\nld_oper2 mod=7\nld_oper1 mod=7\n" + end,
       start + B + "dec_operand_number mod=1\nld_oper2 mod=7\nmove_oper2_oper1 mod=0xe7\n" + end},
      {"a banked pointer in oper1 moves to oper2 with its bank byte", false,
       start + B + "dec_operand_number mod=1\nld_oper1 mod=7\nld_oper2 mod=7\n" + end,
       start + B + "dec_operand_number mod=1\nld_oper1 mod=7\nmove_oper1_oper2 mod=0xe7\n" + end},
      {"a three-byte pointer load moves with its bank byte", false,
       start + B + "dec_operand_number mod=1\nld_oper1 mod=0xea\nld_oper2 mod=0xea\n" + end,
       start + B + "dec_operand_number mod=1\nld_oper1 mod=0xea\nmove_oper1_oper2 mod=0xea\n" + end},
      {"optimize_off stops the optimiser until optimize_on and the next statement", false,
       start + X +
           "dec_operand_number mod=1\noptimize_off\nld_oper1 mod=2\nld_oper1 mod=2\noptimize_on\n"
           "ld_oper1 mod=2\nld_oper1 mod=2\n" +
           start + X + "dec_operand_number mod=1\nld_oper1 mod=2\nld_oper1 mod=2\n" + end,
       start + X +
           "dec_operand_number mod=1\noptimize_off\nld_oper1 mod=2\nld_oper1 mod=2\noptimize_on\n"
           "ld_oper1 mod=2\nld_oper1 mod=2\n" +
           start + X + "dec_operand_number mod=1\nld_oper1 mod=2\n" + end},
  };
  // Every case gets its own run with a new sink, so nothing tracked in one case reaches the next,
  // and the order of the table does not matter. The EXPECT checks let the remaining cases run
  // after a failure, with the trace naming the one that failed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vccp1::PassOptions options;
    options.internal = c.internal;
    auto run = run_pass(par(c.par), options);
    EXPECT_TRUE(run.outcome.completed);
    EXPECT_EQ(run.outcome.exit_status, 0);
    EXPECT_EQ(run.messages, "");
    // The whole file is compared, so a record that was changed, lost or added anywhere fails the
    // case, not only one at the load under test.
    EXPECT_TRUE(same_p1(run.out, p1(c.p1)));
  }
}

// A step of an object in memory: an accumulator that held the object's value holds it no
// more, so the next load of that object stays (and is not turned into a move).
TEST(Tracking, StepsInMemoryForgetTheValuesTheyChange) {
  // After this prefix oper2 holds _x, and another ld_oper2 mod=2 would be deleted. A load that
  // survives in the cases below therefore shows that the step in between made the pass forget the
  // value.
  const std::string x_in_oper2 = start + X + "dec_operand_number mod=1\nld_oper2 mod=2\n";
  // The counterpart for oper1, used where the step goes through oper2 and the value at risk sits
  // in oper1.
  const std::string x_in_oper1 = start + X + "dec_operand_number mod=1\nld_oper1 mod=2\n";
  struct Step {
    const char* name;
    std::string par;  // unchanged by the pass
  };
  // The long case steps _y, not _x, and still expects the load of _x to stay. The same arrangement
  // with inc mod=2 at the end of this test lets that load go, so the size of the step matters
  // here.
  const Step cases[] = {
      {"inc of the variable oper2 holds", x_in_oper2 + "inc mod=2\nld_oper2 mod=2\n" + end},
      {"dec of the variable oper2 holds", x_in_oper2 + "dec mod=2\nld_oper2 mod=2\n" + end},
      {"inc of a long variable", start + X + "dec_operand_number mod=1\nld_oper2 mod=2\ninc_operand_number mod=1\n" + Y +
                                     "dec_operand_number mod=1\ninc mod=3\ndec_operand_number mod=1\nld_oper2 mod=2\n" + end},
      {"inc through oper1", x_in_oper2 + "inc_oper1_ind mod=2\nld_oper2 mod=2\n" + end},
      {"dec through oper1", x_in_oper2 + "dec_oper1_ind mod=2\nld_oper2 mod=2\n" + end},
      {"inc through oper2", x_in_oper1 + "inc_oper2_ind mod=2\nld_oper1 mod=2\n" + end},
      {"dec through oper2", x_in_oper1 + "dec_oper2_ind mod=2\nld_oper1 mod=2\n" + end},
      {"dec through oper2, oper2 reloaded", x_in_oper2 + "dec_oper2_ind mod=2\nld_oper2 mod=2\n" + end},
      {"a banked pointer stepped through oper1", x_in_oper2 + "banked_ptr_inc\nld_oper2 mod=2\n" + end},
      {"a step through a register pointer", x_in_oper2 + "reg_inc_ind mod=2\nld_oper2 mod=2\n" + end},
      {"oper2's value is not moved into oper1 after a step", x_in_oper2 + "inc mod=2\nld_oper1 mod=2\n" + end},
  };
  for (const Step& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_pass(par(c.par));
    EXPECT_EQ(run.messages, "");
    // One listing serves as input and expectation, built once in each flavour, because no record
    // may change.
    EXPECT_TRUE(same_p1(run.out, p1(c.par)));
  }
  // A step of another variable leaves oper2's value known: its second load goes.
  const std::string other = start + X + Y +
                            "dec_operand_number mod=2\nld_oper2 mod=2\ninc_operand_number mod=1\ninc mod=2\n"
                            "dec_operand_number mod=1\n";
  // The counter-check: if the pass never deleted a load, all the cases above would pass as well.
  // Here oper2 gets _x, operand 1 (_y) is stepped, operand 0 is selected again, and the final load
  // must vanish.
  auto run = run_pass(par(other + "ld_oper2 mod=2\n" + end));
  EXPECT_TRUE(same_p1(run.out, p1(other + end)));
}

// Floating-point loads into oper2 leave oper1 alone once the file says it has floating point.
TEST(Tracking, FloatingPointRecordChangesTheLoadRules) {
  const std::string a = "operand \"_a\" sy_value_type=8 sy_base_type=8\n";
  const std::string b = "operand \"_b\" sy_value_type=8 sy_base_type=8\n";
  // Operand _a goes into oper1, _b into oper2, then _a into oper1 again. Only that last load is in
  // question.
  const std::string body = a + b +
                           "dec_operand_number mod=2\nld_oper1 mod=4\ninc_operand_number mod=1\nld_oper2 mod=4\n"
                           "dec_operand_number mod=1\nld_oper1 mod=4\n" +
                           end;
  // Without the floating-point record, the mod=4 load into oper2 also makes oper1's value unknown,
  // so _a has to be loaded again.
  auto plain = run_pass(par(start + body));
  EXPECT_TRUE(same_p1(plain.out, p1(start + body)));
  // The record stands ahead of the first statement, so it is already known when the loads are
  // read.
  auto floating = run_pass(par("has_floating_pt_operation\n" + start + body));
  // The same records as body without the last ld_oper1, which is redundant once oper1 is known to
  // survive the load of _b.
  const std::string folded = a + b +
                             "dec_operand_number mod=2\nld_oper1 mod=4\ninc_operand_number mod=1\nld_oper2 mod=4\n"
                             "dec_operand_number mod=1\n" +
                             end;
  EXPECT_TRUE(same_p1(floating.out, p1("has_floating_pt_operation\n" + start + folded)));
}

}  // namespace
