// The banked test machine: banked objects and functions placed in their banks, a bank byte
// that selects the memory read, written and called, and the placement of the lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/crun/bank_placement.h"
#include "tools/crun/crun.h"

namespace {

// A module shaped like the code generator's output: two banked ints (each with its bank
// entry), a banked function, and main's code.
std::string banked_module(const std::string& main_code) {
  return "program:\t.section\nconst_data:\t.section\ninit_data:\t.section\nuninit_data:\t.section\n"
         "bank_table:\t.section\n\t\t.program\n\t\t.llchar\t\t?\n"
         "\t\t.init_data\n"
         "\t\t.bank_table\n\t\t.global\t&a\n&a:\t\t.bankaddr\t_a\n\t\t.ends\n"
         "_a:\t\t.word\t$1111\n"
         "\t\t.bank_table\n\t\t.global\t&b\n&b:\t\t.bankaddr\t_b\n\t\t.ends\n"
         "_b:\t\t.word\t$2222\n"
         "_plain:\t\t.word\t$3333\n"
         "_d8:\t\t.word\t$0201\n\t\t.word\t$0403\n\t\t.word\t$0605\n\t\t.word\t$0807\n"
         "_e:\t\t.bankaddr\t0\n"
         "\t\t.program\n"
         "\t\t.bank_table\n\t\t.global\t&f\n&f:\t.bankaddr\t_f\n\t\t.ends\n"
         "_f:\t\t.equal\t$\n"
         "\t\tlda\t#$44\n\t\tsta\t__oper1\n\t\tlda\t#0\n\t\tsta\t__oper1+1\n\t\trts\n"
         "_main:\t\t.equal\t$\n" +
         main_code + "\t\trts\n\t\t.end\n";
}

// Code that stores the eight bytes at _d8 as a double at _a's far address, then loads the int
// at `offset` in it with the bank byte of `bank_of`'s entry, minus `expected`.
std::string double_at_a_read_with_bank_of(const std::string& bank_of, unsigned offset, unsigned expected) {
  return "\t\tlda\t#.low._d8\n\t\tsta\t__oper1\n\t\tlda\t#.high._d8\n\t\tsta\t__oper1+1\n"
         "\t\tlda\t&a\n\t\tsta\t__oper2\n\t\tlda\t&a+1\n\t\tsta\t__oper2+1\n\t\tlda\t&a+2\n\t\tsta\t__oper2_high8\n"
         "\t\tjsr\t__banked_double_store\n"
         "\t\tclc\n\t\tlda\t&a\n\t\tadc\t#" + std::to_string(offset) + "\n\t\tsta\t__oper1\n"
         "\t\tlda\t&a+1\n\t\tadc\t#0\n\t\tsta\t__oper1+1\n"
         "\t\tlda\t" + bank_of + "+2\n\t\tsta\t__oper1_high8\n"
         "\t\tjsr\t__banked_oper1_int_load\n"
         "\t\tsec\n\t\tlda\t__oper1\n\t\tsbc\t#" + std::to_string(expected & 0xFF) + "\n\t\tsta\t__oper1\n"
         "\t\tlda\t__oper1+1\n\t\tsbc\t#" + std::to_string(expected >> 8) + "\n\t\tsta\t__oper1+1\n";
}

// Code that loads the int at the far address of _a with the bank byte of `bank_of`'s entry,
// and returns it minus `expected` (0 when the read found it).
std::string read_a_with_bank_of(const std::string& bank_of, unsigned expected) {
  return "\t\tlda\t&a\n\t\tsta\t__oper1\n\t\tlda\t&a+1\n\t\tsta\t__oper1+1\n"
         "\t\tlda\t" + bank_of + "+2\n\t\tsta\t__oper1_high8\n"
         "\t\tjsr\t__banked_oper1_int_load\n"
         "\t\tsec\n\t\tlda\t__oper1\n\t\tsbc\t#" + std::to_string(expected & 0xFF) + "\n\t\tsta\t__oper1\n"
         "\t\tlda\t__oper1+1\n\t\tsbc\t#" + std::to_string(expected >> 8) + "\n\t\tsta\t__oper1+1\n";
}

// The section a labelled line of placed lines ends up in, read from their select lines (a bank
// entry's lines return to the section selected before them); "" when no line has the label.
std::string section_of(const std::vector<std::string>& placed, const std::string& label) {
  std::string current, before_entry;
  for (const std::string& line : placed) {
    if (line == "\t\t.bank_table") {
      before_entry = current;
    } else if (line == "\t\t.ends") {
      current = before_entry;
    } else if (line.rfind("\t\t.", 0) == 0 && line.find('\t', 3) == std::string::npos) {
      current = line.substr(3);
    }
    if (line.rfind(label, 0) == 0) return current;
  }
  return "";
}

struct BankCase {
  const char* what;
  std::string main_code;
  crun::Outcome outcome;
};

TEST(BankMachine, TheBankByteSelectsTheMemory) {
  const std::vector<BankCase> cases = {
      {"the object's own bank byte reads it", read_a_with_bank_of("&a", 0x1111), crun::Outcome::right},
      {"the other object's bank byte reads the other bank at the same address", read_a_with_bank_of("&b", 0x2222),
       crun::Outcome::right},
      {"a stale bank byte does not read the object", read_a_with_bank_of("&b", 0x1111), crun::Outcome::wrong},
      {"an entry's load reads the object",
       "\t\tlda\t#.low.&b\n\t\tsta\t__oper1\n\t\tlda\t#.high.&b\n\t\tsta\t__oper1+1\n"
       "\t\tjsr\t__ind_banked_oper1_int_load\n"
       "\t\tsec\n\t\tlda\t__oper1\n\t\tsbc\t#$22\n\t\tsta\t__oper1\n\t\tlda\t__oper1+1\n\t\tsbc\t#$22\n"
       "\t\tsta\t__oper1+1\n",
       crun::Outcome::right},
      {"a store with a stale bank byte writes the other bank",
       "\t\tlda\t&a\n\t\tsta\t__oper2\n\t\tlda\t&a+1\n\t\tsta\t__oper2+1\n\t\tlda\t&b+2\n\t\tsta\t__oper2_high8\n"
       "\t\tlda\t#0\n\t\tsta\t__oper1\n\t\tsta\t__oper1+1\n\t\tjsr\t__banked_int_store\n" +
           read_a_with_bank_of("&b", 0),
       crun::Outcome::right},
      {"a double store writes its first half in the object's bank",
       double_at_a_read_with_bank_of("&a", 0, 0x0201), crun::Outcome::right},
      {"a double store writes its last half in the object's bank",
       double_at_a_read_with_bank_of("&a", 6, 0x0807), crun::Outcome::right},
      {"a double store leaves the other bank alone", double_at_a_read_with_bank_of("&b", 6, 0x0807),
       crun::Outcome::wrong},
      {"a plain address of a banked object does not reach it",
       "\t\tlda\t#.low._a\n\t\tsta\t__oper2\n\t\tlda\t#.high._a\n\t\tsta\t__oper2+1\n\t\tldy\t#0\n"
       "\t\tlda\t(__oper2),y\n\t\tsta\t__oper1\n\t\tlda\t#0\n\t\tsta\t__oper1+1\n"
       "\t\tsec\n\t\tlda\t__oper1\n\t\tsbc\t#$11\n\t\tsta\t__oper1\n",
       crun::Outcome::wrong},
      {"a banked call reaches the function in the code bank",
       "\t\tlda\t#.low.&f\n\t\tsta\t__addr_reg\n\t\tlda\t#.high.&f\n\t\tsta\t__addr_reg+1\n"
       "\t\tjsr\t__banked_function_call\n\t\tsec\n\t\tlda\t__oper1\n\t\tsbc\t#$44\n\t\tsta\t__oper1\n",
       crun::Outcome::right},
      {"a banked call with a data bank's byte does not reach it",
       "\t\tlda\t&f\n\t\tsta\t_e\n\t\tlda\t&f+1\n\t\tsta\t_e+1\n\t\tlda\t&a+2\n\t\tsta\t_e+2\n"
       "\t\tlda\t#.low._e\n\t\tsta\t__addr_reg\n\t\tlda\t#.high._e\n\t\tsta\t__addr_reg+1\n"
       "\t\tjsr\t__banked_function_call\n\t\tsec\n\t\tlda\t__oper1\n\t\tsbc\t#$44\n\t\tsta\t__oper1\n",
       crun::Outcome::crashed},
  };
  for (const BankCase& c : cases) {
    SCOPED_TRACE(c.what);
    crun::Options options;
    options.max_instructions = 100000;
    const crun::Result r = crun::run_assembly(banked_module(c.main_code), options);
    EXPECT_EQ(r.outcome, c.outcome) << crun::describe(r);
  }
}

TEST(BankMachine, BankedObjectsAndFunctionsAlternateBetweenTheirBanks) {
  const std::vector<std::string> lines = {
      "program:\t.section", "\t\t.program",   "\t\t.init_data",
      "\t\t.bank_table",    "\t\t.global\t&x", "&x:\t\t.bankaddr\t_x",
      "\t\t.ends",          "_x:\t\t.word\t1", "\t\t.word\t2",
      "_p:\t\t.word\t3",    "\t\t.bank_table", "&y:\t\t.bankaddr\t_y",
      "\t\t.ends",          "_y:\t\t.byte\t4", "\t\t.program",
      "\t\t.f_start\t014h,3", "\t\t.bank_table",    "&f:\t.bankaddr\t_f", "\t\t.ends",
      "_f:\t\t.equal\t$",   "\t\trts",         "\t\t.uninit_data",
      "?SL1:\t\t.ds\t2",    "\t\t.program",    "?L1:\t\tnop",
      "\t\t.f_start\t020h,9", "\t\t.bank_table",    "&h:\t.bankaddr\t_h", "\t\t.ends",
      "_h:\t\t.equal\t$",   "\t\trts",
      "\t\t.f_start\t030h,12", "_g:\t\t.equal\t$",   "\t\tlda\t#.high8._y+1", "\t\tlda\t#.high8._p",
      "\t\trts",
  };
  const std::vector<std::string> placed = crun::place_in_banks(lines);
  // The section each labelled line ends up in.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"_x:", "crun_bank1"}, {"_p:", "init_data"}, {"_y:", "crun_bank2"}, {"_f:", "crun_bank3"},
      {"?SL1:", "uninit_data"}, {"?L1:", "crun_bank3"}, {"_h:", "crun_bank4"}, {"_g:", "program"},
  };
  for (const auto& [label, section] : expected) {
    SCOPED_TRACE(label);
    EXPECT_EQ(section_of(placed, label), section);
  }
  // A function's start marker, which comes before its bank entry, marks its first address in the
  // section its label goes to: it comes right before the label.
  for (const auto& [start, label] : std::vector<std::pair<std::string, std::string>>{
           {"\t\t.f_start\t014h,3", "_f:"}, {"\t\t.f_start\t020h,9", "_h:"}, {"\t\t.f_start\t030h,12", "_g:"}}) {
    SCOPED_TRACE(start);
    const auto at = std::find(placed.begin(), placed.end(), start);
    ASSERT_NE(at, placed.end());
    ASSERT_NE(at + 1, placed.end());
    EXPECT_EQ(at[1].rfind(label, 0), 0u) << at[1];
  }
  // The unlabelled line after _x stays with it.
  for (std::size_t i = 0; i + 1 < placed.size(); ++i) {
    if (placed[i].rfind("_x:", 0) == 0) {
      EXPECT_EQ(placed[i + 1], "\t\t.word\t2");
    }
  }
  // The bank bytes of the placed names: an entry's address is its word and its bank, the
  // bank byte of a name is its bank, and a name outside the banks keeps its own.
  for (const char* line : {"&x:\t\t.word\t_x", "&y:\t\t.word\t_y", "&f:\t.word\t_f", "\t\tlda\t#2+1",
                           "\t\tlda\t#.high8._p"}) {
    EXPECT_NE(std::find(placed.begin(), placed.end(), line), placed.end()) << line;
  }
  for (std::size_t i = 0; i + 1 < placed.size(); ++i) {
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"&x:\t\t.word\t_x", "\t\t.byte\t1"}, {"&y:\t\t.word\t_y", "\t\t.byte\t2"}, {"&f:\t.word\t_f", "\t\t.byte\t3"}};
    for (const auto& [entry, bank] : entries) {
      if (placed[i] == entry) {
        EXPECT_EQ(placed[i + 1], bank);
      }
    }
  }
  // The page-zero section the user sections are joined into is selected by name: an object
  // there with a bank entry stays in it, and the code after it goes back to the program.
  const std::vector<std::string> page_zero = {
      "program:\t.section", "\t\t.program",     "\t\t.crun_user_page0", "\t\t.bank_table",
      "&n:\t\t.bankaddr\t_n", "\t\t.ends",       "_n:\t\t.bankaddr\t_s", "\t\t.program",
      "_k:\t\t.equal\t$",   "\t\trts",         "\t\t.init_data",       "_s:\t\t.byte\t0",
  };
  const std::vector<std::string> placed_page_zero = crun::place_in_banks(page_zero);
  EXPECT_EQ(section_of(placed_page_zero, "_n:"), "crun_user_page0");
  EXPECT_EQ(section_of(placed_page_zero, "_s:"), "init_data");
  EXPECT_EQ(section_of(placed_page_zero, "_k:"), "program");
  // Nothing banked: the lines stay as they are.
  const std::vector<std::string> plain = {"program:\t.section", "\t\t.program", "\t\t.init_data", "_p:\t\t.word\t3"};
  EXPECT_EQ(crun::place_in_banks(plain), plain);
}

}  // namespace
