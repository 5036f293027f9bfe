// Tests of bank switching: definitions and their refusals, the bank register, switches and their timing.
#include "simulator/machine/banks.h"

#include "simulator/machine/tests/periphery_fixture.h"

namespace vsim::testing {
namespace {

class machine_periphery_Banks : public machine_periphery {
 protected:
  void SetUp() override {
    machine_periphery::SetUp();
    m.hooks.ask_question = [this](machine&, std::string_view question) {
      questions.emplace_back(question);
      return answer;
    };
    m.hooks.bank_reg_name = [this](machine&) { return register_name; };
  }
  bank_table banks;
  std::vector<std::string> questions;
  int answer = 'Y';
  std::string register_name = "X";
};

TEST_F(machine_periphery_Banks, NumbersOutsideTheTableAreRefused) {
  for (std::int32_t number : {256, 300, -1, -256}) {
    SCOPED_TRACE(number);
    EXPECT_EQ(define_bank(m, banks, number, 0xC000, 0xFFFF, 2, true), 0);
    EXPECT_EQ(last_message(), boxed("Bank Number Out of Range"));
    m.message_log.clear();
  }
  for (const bank_entry& row : banks.bank_tbl) EXPECT_EQ(row.bank_defined, 0);
  EXPECT_EQ(define_bank(m, banks, 255, 0xC000, 0xFFFF, 2, true), 0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(machine_periphery_Banks, OneInitialBankPerRange) {
  EXPECT_EQ(define_bank(m, banks, 1, 0xC000, 0xFFFF, 2, true), 0);
  EXPECT_EQ(define_bank(m, banks, 2, 0xC000, 0xFFFF, 2, false), 0);
  EXPECT_EQ(banks.bank_tbl[2].bank_initial_number, 1);
  EXPECT_EQ(banks.bank_tbl[2].bank_initial, 0);

  EXPECT_EQ(define_bank(m, banks, 3, 0xC000, 0xFFFF, 2, true), 1);
  EXPECT_EQ(last_message(), boxed("Bank 1 Already Assigned to Range : c000h, ffffh"));
  EXPECT_EQ(banks.bank_tbl[3].bank_defined, 0);

  // The same bank again as the initial one is allowed, after the redefine question.
  EXPECT_EQ(define_bank(m, banks, 1, 0xC000, 0xFFFF, 2, true), 0);
  EXPECT_EQ(questions.size(), 1u);
  // Another range, or another space, has its own initial bank.
  EXPECT_EQ(define_bank(m, banks, 4, 0x8000, 0xBFFF, 2, true), 0);
  EXPECT_EQ(define_bank(m, banks, 5, 0xC000, 0xFFFF, 3, true), 0);

  // Declining the redefine question keeps the row.
  answer = 'n';
  EXPECT_EQ(define_bank(m, banks, 2, 0x4000, 0x4FFF, 2, false), 0);
  EXPECT_EQ(banks.bank_tbl[2].bank_start, 0xC000);
  EXPECT_EQ(questions.size(), 2u);
}

TEST_F(machine_periphery_Banks, BankRegisterIsAnIndexRegisterOrTheAccumulator) {
  struct reg_case {
    const char* name;
    int result;
    std::uint32_t reg;
  };
  const reg_case cases[] = {{"A", 1, reg_num_a}, {"x", 1, reg_num_x}, {"Y ", 1, reg_num_y}, {"P", 0, 0}, {"", 0, 0}};
  for (const reg_case& c : cases) {
    SCOPED_TRACE(c.name);
    m.sim_state.bank_switching = 0;
    m.sim_state.bank_reg = 0;
    register_name = c.name;
    EXPECT_EQ(define_bank_reg(m, 0x0F00), c.result);
    EXPECT_EQ(m.sim_state.bank_reg, c.reg);
    EXPECT_EQ(m.sim_state.bank_switching, static_cast<std::uint32_t>(c.result));
  }
  EXPECT_EQ(m.sim_state.bank_switch_address, 0x0F00u);
}

TEST_F(machine_periphery_Banks, SwitchMapsEveryPageOfTheRange) {
  define_bank(m, banks, 1, 0xC000, 0xFFFF, 2, true);
  define_bank(m, banks, 2, 0xC000, 0xFFFF, 2, false);
  define_bank(m, banks, 7, 0x2000, 0x20FF, 2, true);
  ASSERT_EQ(define_bank_reg(m, 0x0F00), 1);

  m.p_state.reg_x = 2;
  switch_bank(m, banks);
  EXPECT_EQ(m.p_state.current_bank, 2);
  for (int page = 0; page < 256; ++page) EXPECT_EQ(m.memory.bank_address_byte[page], page >= 0xC0 ? 2 : 0) << page;

  m.p_state.reg_x = 7;
  switch_bank(m, banks);
  EXPECT_EQ(m.memory.bank_address_byte[0x20], 7);
  EXPECT_EQ(m.memory.bank_address_byte[0x1F], 0);
  EXPECT_EQ(m.memory.bank_address_byte[0x21], 0);
  EXPECT_EQ(m.memory.bank_address_byte[0xFF], 2);

  // With translation on, the banked range lands at the bank's number times 0x10000.
  m.flags.bank_translation = 1;
  st_byte(m, 0xC123, 0x5A);
  m.flags.bank_translation = 0;
  m.target.address_mask = 0xFFFFFF;
  EXPECT_EQ(gt_byte(m, 0x2C123), 0x5A);
  EXPECT_EQ(gt_byte(m, 0xC123), 0);
}

TEST_F(machine_periphery_Banks, SwitchToAnUndefinedBankStopsAndKeepsTheMapping) {
  define_bank(m, banks, 1, 0xC000, 0xFFFF, 2, true);
  define_bank_reg(m, 0x0F00);
  m.p_state.reg_x = 1;
  switch_bank(m, banks);
  m.flags.cmd_state = 0;
  m.p_state.reg_x = 5;
  switch_bank(m, banks);
  EXPECT_EQ(last_message(), boxed("Bank Has Not Been Assigned : 5h"));
  EXPECT_EQ(m.flags.cmd_state, 1);
  EXPECT_EQ(m.memory.bank_address_byte[0xC0], 1);
  EXPECT_EQ(m.p_state.current_bank, 1);
}

// The switch comes after the instruction at the bank switch address has executed: the check
// after that instruction arms it, the check after the next one makes it.
TEST_F(machine_periphery_Banks, SwitchTakesEffectAfterTheInstructionAtTheSwitchAddress) {
  define_bank(m, banks, 1, 0xC000, 0xFFFF, 2, true);
  define_bank(m, banks, 3, 0xC000, 0xFFFF, 2, false);
  define_bank_reg(m, 0x0F00);
  m.p_state.reg_x = 3;

  st_pc(m, 0x0EFD);  // after an instruction elsewhere
  bank_switch_check(m, banks);
  EXPECT_EQ(m.flags.bank_switch_flag, 0);
  st_pc(m, 0x0F00);  // after the store to the bank register, at the switch address
  bank_switch_check(m, banks);
  EXPECT_EQ(m.flags.bank_switch_flag, 1);
  EXPECT_EQ(m.memory.bank_address_byte[0xC0], 0);
  st_pc(m, 0x0F03);  // after the next instruction
  bank_switch_check(m, banks);
  EXPECT_EQ(m.flags.bank_switch_flag, 0);
  EXPECT_EQ(m.memory.bank_address_byte[0xC0], 3);

  m.sim_state.bank_switching = 0;  // switched off: nothing happens
  m.p_state.reg_x = 1;
  st_pc(m, 0x0F00);
  bank_switch_check(m, banks);
  bank_switch_check(m, banks);
  EXPECT_EQ(m.memory.bank_address_byte[0xC0], 3);
}

}  // namespace
}  // namespace vsim::testing
