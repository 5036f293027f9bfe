// Operator templates: every non-empty entry through the selection, the variants, and the
// operator records with their operand forms.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>
#include <string>

#include "codegen/generator.h"
#include "codegen/operator_templates.h"
#include "codegen/options.h"
#include "codegen/tests/vcccg_helpers.h"
#include "pass_support/compiler_state.h"

namespace {

using namespace codegen;
using vcccg_test::body;
using vcccg_test::translate;

// Global compiler state outlives a single test, so constructing this clears it before the two init
// calls fill it again; a reset after them would wipe what they set. Tests that call
// select_template directly create one first and pass its g. Flags changed in the global state,
// such as floating_pt_flag, therefore do not leak into the next test that makes a Fresh.
struct Fresh {
  Generator g;
  Fresh() {
    pass_support::reset_state();
    pass_support::init_op_sys();
    pass_support::init_globals();
    reset_section_names(g);
  }
};

// One lookup and the exact text it must give. The code goes in the high byte of the selection word
// and the mode in the low byte, so code 0x1A with mode 0x20 is looked up as 0x1A20. The type is
// passed separately and is not part of the mode here, unlike the mod values in the operator cases
// further down.
struct Selection {
  unsigned code;
  int mode;
  int type;
  std::string text;  // expected entry text
};

// The carry is cleared once, before the low bytes; lda and sta leave it alone, so it reaches the
// second adc. With 0x00FF + 0x0001 the low bytes give 00 and carry 1, then 00 + 00 + 1 gives 01,
// hence 0x0100. A clc between the halves would lose that carry.
const std::string add_int = "clc\n  lda __oper1\n  adc __oper2\n  sta __oper1\n  lda __oper1+1\n  adc __oper2+1\n  sta __oper1+1";
// Here sec means that no borrow is pending. For 0x0100 - 0x0001 the low bytes give FF and clear
// the carry, and the second sbc takes that borrow from the high byte, leaving 0x00FF.
const std::string sub_int = "sec\n  lda __oper1\n  sbc __oper2\n  sta __oper1\n  lda __oper1+1\n  sbc __oper2+1\n  sta __oper1+1";
// Bitwise operators pass nothing between the bytes, so the two halves need no carry set up and
// differ only in the +1 on the addresses.
std::string logic_int(const std::string& op) {
  return "lda __oper1\n  " + op + " __oper2\n  sta __oper1\n  lda __oper1+1\n  " + op + " __oper2+1\n  sta __oper1+1";
}

// Builds the full list of expected lookups, which the test below compares with the tables in both
// directions. A new non-empty template needs a row here, or that test fails. Text is compared
// exactly, including whether an entry uses spaces or tabs and whether it starts with an indent.
std::vector<Selection> every_entry() {
  const int c = template_char, i = template_int, l = template_long, f = template_float, d = template_double;
  // Mode 0x00 entries are complete. The others stop where the operand is to be added: 0x10 for a
  // constant, 0x20 for a static name, 0x30 for a frame slot. In int entries the semicolon parts
  // the low-byte code from the high-byte code, and the load and store of __oper1 are written
  // around each part. So "adc #.low." and "adc #.high." with operand 300 become "adc #.low.300"
  // and "adc #.high.300". Char entries work on the accumulator and need no load or store.
  std::vector<Selection> s = {
      {0x01, 0x00, c, "sec\n  sbc __oper2"}, {0x01, 0x00, i, "jsr __cmp_int"}, {0x01, 0x00, l, "jsr __cmp_long"},
      {0x01, 0x00, f, "jsr __cmp_float"}, {0x01, 0x00, d, "jsr __cmp_double"}, {0x01, 0x10, c, "  sec\n  sbc #"},
      {0x01, 0x20, c, "  sec\n  sbc "}, {0x01, 0x30, c, "  sec\n  sbc "},
      {0x02, 0x00, c, "clc\n  adc __oper2"}, {0x02, 0x00, i, add_int}, {0x02, 0x00, l, "jsr __add_long"},
      {0x02, 0x00, f, "jsr __add_float"}, {0x02, 0x00, d, "jsr __add_double"},
      {0x02, 0x10, c, "\t\tclc\n\t\tadc\t#"}, {0x02, 0x10, i, "\t\tclc\n\t\tadc\t#.low.;\t\tadc\t#.high."},
      {0x02, 0x20, c, "\t\tclc\n\t\tadc\t"}, {0x02, 0x20, i, "\t\tclc\n\t\tadc\t;\t\tadc\t"},
      {0x02, 0x30, c, "\t\tclc\n\t\tadc\t"}, {0x02, 0x30, i, "\t\tclc\n\t\tadc\t;\t\tadc\t"},
      {0x05, 0x00, c, "sec\n  sbc __oper2"}, {0x05, 0x00, i, sub_int}, {0x05, 0x00, l, "jsr __sub_long"},
      {0x05, 0x00, f, "jsr __sub_float"}, {0x05, 0x00, d, "jsr __sub_double"},
      {0x05, 0x10, c, "\t\tsec\n\t\tsbc\t#"}, {0x05, 0x10, i, "\t\tsec\n\t\tsbc\t#.low.;\t\tsbc\t#.high."},
      {0x05, 0x20, c, "\t\tsec\n\t\tsbc\t"}, {0x05, 0x20, i, "\t\tsec\n\t\tsbc\t;\t\tsbc\t"},
      {0x05, 0x30, c, "\t\tsec\n\t\tsbc\t"}, {0x05, 0x30, i, "\t\tsec\n\t\tsbc\t;\t\tsbc\t"},
      {0x2C, 0x00, c, "eor #0ffh\n  clc\n  adc #1"}, {0x2C, 0x00, i, "jsr __neg_int"}, {0x2C, 0x00, l, "jsr __neg_long"},
      {0x2C, 0x00, f, "jsr __neg_float"}, {0x2C, 0x00, d, "jsr __neg_double"},
      {0x2F, 0x00, c, "eor #0ffh"},
      {0x2F, 0x00, i, "lda __oper1\n  eor #0ffh\n  sta __oper1\n  lda __oper1+1\n  eor #0ffh\n  sta __oper1+1"},
      {0x2F, 0x00, l, "jsr __not_long"},
      {0x32, 0x00, c, "jsr __zero_or_one_char"}, {0x32, 0x00, i, "jsr __zero_or_one_int"},
      {0x32, 0x00, l, "jsr __zero_or_one_long"}, {0x32, 0x00, f, "jsr __zero_or_one_float_1"},
      {0x32, 0x00, d, "jsr __zero_or_one_double_1"},
  };
  // Operators done by a library call in mode 0x00. A nullptr marks a type without an entry, as for
  // float and double shifts. The unsigned rows name the same float and double routines as the
  // signed ones.
  const struct {
    unsigned code;
    const char* names[5];
  } calls[] = {
      {0x08, {"__mult_char", "__mult_int", "__mult_long", "__mult_float", "__mult_double"}},
      {0x0B, {"__uns_mult_char", "__uns_mult_int", "__uns_mult_long", "__mult_float", "__mult_double"}},
      {0x0E, {"__div_char", "__div_int", "__div_long", "__div_float", "__div_double"}},
      {0x11, {"__uns_div_char", "__uns_div_int", "__uns_div_long", "__div_float", "__div_double"}},
      {0x14, {"__mod_char", "__mod_int", "__mod_long", "__mod_float", "__mod_double"}},
      {0x17, {"__uns_mod_char", "__uns_mod_int", "__uns_mod_long", "__mod_float", "__mod_double"}},
      {0x23, {"__sl_char", "__sl_int", "__sl_long", nullptr, nullptr}},
      {0x26, {"__s_sr_char", "__s_sr_int", "__s_sr_long", nullptr, nullptr}},
      {0x29, {"__u_sr_char", "__u_sr_int", "__u_sr_long", nullptr, nullptr}},
  };
  // The order must match the columns of names above, since the same index k picks both.
  const int types[5] = {c, i, l, f, d};
  for (const auto& row : calls) {
    for (int k = 0; k < 5; ++k) {
      if (row.names[k] != nullptr) s.push_back({row.code, 0x00, types[k], std::string("jsr ") + row.names[k]});
    }
  }
  // These have no float or double entries, and long has just the call, without operand forms.
  const struct {
    unsigned code;
    const char* op;
    const char* long_call;
  } logic[] = {{0x1A, "and", "jsr __and_long"}, {0x1D, "ora", "jsr __or_long"}, {0x20, "eor", "jsr __xor_long"}};
  for (const auto& row : logic) {
    const std::string op = row.op;
    s.push_back({row.code, 0x00, c, op + " __oper2"});
    s.push_back({row.code, 0x00, i, logic_int(op)});
    s.push_back({row.code, 0x00, l, row.long_call});
    s.push_back({row.code, 0x10, c, "\t\t" + op + "\t#"});
    s.push_back({row.code, 0x10, i, "\t\t" + op + "\t#.low.;\t\t" + op + "\t#.high."});
    // Static and frame operands share the same text because the entry ends before the operand;
    // what is appended later, a name or an indexed stack address, makes the difference.
    for (const int mode : {0x20, 0x30}) {
      s.push_back({row.code, mode, c, "\t\t" + op + "\t"});
      s.push_back({row.code, mode, i, "\t\t" + op + "\t;\t\t" + op + "\t"});
    }
  }
  return s;
}

TEST(vcccg_templates, EveryNonEmptyEntryIsSelected) {
  Fresh f;
  // Entries are collected by address, not by text, because different slots can hold equal text:
  // the char forms of codes 0x02 and 0x03, for one, or __div_float under both 0x0E and 0x11. This
  // relies on select_template returning a reference into the tables, not a copy.
  std::set<const TemplateEntry*> reached;
  for (const Selection& s : every_entry()) {
    const TemplateEntry& e = select_template(f.g, static_cast<std::uint16_t>(s.code << 8 | s.mode), s.type);
    EXPECT_EQ(e.text, s.text) << std::hex << s.code << " mode " << s.mode << " type " << std::dec << s.type;
    reached.insert(&e);
  }
  // No entry is left out: every non-empty entry of the four tables was reached.
  std::size_t non_empty = 0;
  // The tables are copied into this list, yet the addresses of their entries are compared with
  // those in reached, so a copied table must still refer to the same entries, as a view does.
  for (const auto table : {compare_add_templates(), arith_templates(), logic_shift_templates(), unary_templates()}) {
    for (const TemplateEntry& e : table) {
      if (!e.empty()) {
        ++non_empty;
        EXPECT_TRUE(reached.count(&e)) << e.text;
      }
    }
  }
  // Together with the check in the loop, equal counts mean that the lookups reached exactly the
  // non-empty entries and nothing outside these four tables. The sizes that follow count empty
  // slots too, so adding or dropping even an empty slot shows up.
  EXPECT_EQ(non_empty, reached.size());
  EXPECT_EQ(compare_add_templates().size(), 202u);
  EXPECT_EQ(arith_templates().size(), 777u);
  EXPECT_EQ(logic_shift_templates().size(), 324u);
  EXPECT_EQ(unary_templates().size(), 64u);
}

TEST(vcccg_templates, VariantsAndExceptions) {
  Fresh f;
  // Looks the entry up afresh at each call through a reference to f, so a flag changed between two
  // calls takes effect in the second. The result is an own string that can be kept across such a
  // change.
  auto text = [&](std::uint16_t word, int type) { return std::string(select_template(f.g, word, type).text); };
  EXPECT_EQ(text(0x0300, template_char), "clc\n  adc __oper2");     // add_equals char is oper_add's entry
  EXPECT_EQ(text(0x2D00, template_int), "jsr __neg_int");          // neg_equals as unary_neg
  EXPECT_EQ(text(0x0190, template_char), "");                      // mode 0x90 entries are empty
  EXPECT_EQ(text(0x0890, template_int), "");                        // no 0x90 group: nothing
  EXPECT_EQ(text(0x1A00, template_float), "");                      // no float slot in logic
  EXPECT_EQ(text(0x2C10, template_int), "");                        // no 0x10 group for unary
  EXPECT_EQ(text(0x0620, template_int), "");                        // compound entries are empty
  // The flag is in the global state, not in f.g, and is put back to 0 before the remaining checks.
  // It empties the float compare while the int compare keeps its call.
  pass_support::state().floating_pt_flag = 1;
  EXPECT_EQ(text(0x0100, template_float), "");                      // the floating variant
  EXPECT_EQ(text(0x0100, template_int), "jsr __cmp_int");
  pass_support::state().floating_pt_flag = 0;
  // Internal data (-i) is reached by the plain forms: each record writes what it writes without.
  for (const auto& [word, type] : std::vector<std::pair<std::uint16_t, int>>{
           {0x0100, template_int}, {0x0210, template_char}, {0x0220, template_int}, {0x0500, template_long},
           {0x1A10, template_char}, {0x2C00, template_int}, {0x3200, template_char}, {0x0230, template_char}}) {
    // Must be cleared on each pass, since the previous pass left it true and plain would otherwise
    // be taken with the option on.
    f.g.opt.internal_flag = false;
    const std::string plain = text(word, type);
    f.g.opt.internal_flag = true;
    EXPECT_EQ(text(word, type), plain) << std::hex << word;
    // Guards the comparison above, which two empty results would also satisfy.
    EXPECT_NE(plain, "") << std::hex << word;
  }
}

TEST(vcccg_operators, CompleteEntriesAndOperandForms) {
  // In a record's mod the high digit is the operand mode and the low digit the type, 1 for char, 2
  // for int, 3 for long: mod=0x12 is an int operation with a constant.
  struct Case {
    const char* what;
    std::string listing;  // records after the function frame of function 7 (locals 20, temps 10)
    std::string lines;
  };
  const std::string ins = "\t\t";
  // In the banked compare, bne +3 jumps over the three-byte jsr when the bank bytes differ, so the
  // flags of that cmp stand as the result; with equal banks, __cmp_int decides on the address
  // bytes.
  const std::vector<Case> cases = {
      {"oper_add char", "oper_add mod=0x01", "\t\tclc\n\t\tadc\t__oper2\n"},
      {"oper_div long", "oper_div mod=0x03", "\t\tjsr\t__div_long\n"},
      {"oper_add char immediate", "operand \"5\"\ndec_operand_number mod=1\noper_add mod=0x11",
       "\t\tclc\n\t\tadc\t#5\n"},
      {"oper_compare char immediate", "operand \"5\"\ndec_operand_number mod=1\noper_compare mod=0x11",
       "\t\tsec\n\t\tsbc\t#5\n"},
      {"oper_add int immediate", "operand \"300\"\ndec_operand_number mod=1\noper_add mod=0x12",
       "\t\tlda\t__oper1\n\t\tclc\n\t\tadc\t#.low.300\n\t\tsta\t__oper1\n\t\tlda\t__oper1+1\n\t\tadc\t#.high.300\n"
       "\t\tsta\t__oper1+1\n"},
      {"oper_and int static", "operand \"_mask\"\ndec_operand_number mod=1\noper_and mod=0x22",
       "\t\tlda\t__oper1\n\t\tand\t_mask\n\t\tsta\t__oper1\n\t\tlda\t__oper1+1\n\t\tand\t_mask+1\n\t\tsta\t__oper1+1\n"},
      {"oper_sub int frame near", "operand \"4\" sy_kind=0x10\ndec_operand_number mod=1\noper_sub mod=0x32",
       "\t\tldy\t#4+?LSC7\n\t\tlda\t__oper1\n\t\tsec\n\t\tsbc\t(__stack_ptr),y\n\t\tsta\t__oper1\n\t\tiny\n"
       "\t\tlda\t__oper1+1\n\t\tsbc\t(__stack_ptr),y\n\t\tsta\t__oper1+1\n"},
      {"oper_sub int parameter", "operand \"4\" sy_kind=0x10 sy_struct_flags=0x02\ndec_operand_number mod=1\noper_sub mod=0x32",
       "\t\tldy\t#4+?LSC7+?TSC7\n\t\tlda\t__oper1\n\t\tsec\n\t\tsbc\t(__stack_ptr),y\n\t\tsta\t__oper1\n\t\tiny\n"
       "\t\tlda\t__oper1+1\n\t\tsbc\t(__stack_ptr),y\n\t\tsta\t__oper1+1\n"},
      {"oper_add char frame sum 255", "operand \"235\" sy_kind=0x10\ndec_operand_number mod=1\noper_add mod=0x31",
       "\t\tldy\t#235+?LSC7\n\t\tclc\n\t\tadc\t(__stack_ptr),y\n"},
      {"oper_add char frame sum 256", "operand \"236\" sy_kind=0x10\ndec_operand_number mod=1\noper_add mod=0x31",
       "\t\ttay\n\t\tclc\n\t\tlda\t__stack_ptr\n\t\tadc\t#.low.236+?LSC7\n\t\tsta\t__addr_reg\n\t\tlda\t__stack_ptr+1\n"
       "\t\tadc\t#.high.236+?LSC7\n\t\tsta\t__addr_reg+1\n\t\ttya\n\t\tldy\t#0\n\t\tclc\n\t\tadc\t(__addr_reg),y\n"},
      {"oper_add int frame sum 255", "operand \"235\" sy_kind=0x10\ndec_operand_number mod=1\noper_add mod=0x32",
       "\t\tclc\n\t\tlda\t__stack_ptr\n\t\tadc\t#.low.235+?LSC7\n\t\tsta\t__addr_reg\n\t\tlda\t__stack_ptr+1\n"
       "\t\tadc\t#.high.235+?LSC7\n\t\tsta\t__addr_reg+1\n\t\tldy\t#0\n\t\tlda\t__oper1\n\t\tclc\n"
       "\t\tadc\t(__addr_reg),y\n\t\tsta\t__oper1\n\t\tiny\n\t\tlda\t__oper1+1\n\t\tadc\t(__addr_reg),y\n\t\tsta\t__oper1+1\n"},
      {"unary_neg char", "unary_neg mod=0x01", "\t\teor\t#0ffh\n\t\tclc\n\t\tadc\t#1\n"},
      {"neg_equals long", "neg_equals mod=0x03", "\t\tjsr\t__neg_long\n"},
      // A three-byte pointer: the sum and difference change the address bytes (the bank stays);
      // the compare orders by the bank byte, then by the address.
      {"banked pointer plus an int", "oper_add mod=0x0A",
       "\t\tclc\n\t\tlda\t__oper1\n\t\tadc\t__oper2\n\t\tsta\t__oper1\n\t\tlda\t__oper1+1\n\t\tadc\t__oper2+1\n"
       "\t\tsta\t__oper1+1\n"},
      {"banked pointer minus a constant", "operand \"6\"\ndec_operand_number mod=1\noper_sub mod=0x1A",
       "\t\tlda\t__oper1\n\t\tsec\n\t\tsbc\t#.low.6\n\t\tsta\t__oper1\n\t\tlda\t__oper1+1\n\t\tsbc\t#.high.6\n"
       "\t\tsta\t__oper1+1\n"},
      {"banked pointer minus a frame int", "operand \"4\" sy_kind=0x10\ndec_operand_number mod=1\noper_sub mod=0x3A",
       "\t\tldy\t#4+?LSC7\n\t\tlda\t__oper1\n\t\tsec\n\t\tsbc\t(__stack_ptr),y\n\t\tsta\t__oper1\n\t\tiny\n"
       "\t\tlda\t__oper1+1\n\t\tsbc\t(__stack_ptr),y\n\t\tsta\t__oper1+1\n"},
      {"banked pointer compare", "oper_compare mod=0x0A",
       "\t\tlda\t__oper1_high8\n\t\tcmp\t__oper2_high8\n\t\tbne\t+3\n\t\tjsr\t__cmp_int\n"},
      {"banked pointer: other operators and folded compares write nothing",
       "oper_mult mod=0x0A\noper_and mod=0x0A\nunary_neg mod=0x0A\nadd_equals mod=0x0A\noper_compare mod=0x1A", ""},
      {"type with bit 3 writes nothing", "oper_add mod=0x09", ""},
      {"oper_compare char mode 0x90 is empty", "oper_compare mod=0x91", ""},
      {"ptr compound pointer as long, empty", "ptr_add_equals mod=0x17", ""},
      {"add_equals char", "add_equals mod=0x01", "\t\tclc\n\t\tadc\t__oper2\n"},
  };
  // With locals=20, offset 4 is reached at Y = 24, and a parameter also passes the 10 bytes of
  // temps, giving 34. Y holds at most 255: a char at 235 sums to 255 and fits, while 236 gives 256
  // and needs the address built in __addr_reg. An int at 235 needs it as well, its high byte being
  // at 256. Building the address uses A, so the char form saves its value with tay and restores it
  // with tya before Y becomes the index.
  const std::string frame =
      "operand \"_f\"\ndec_operand_number mod=1\nfunction_name\nreg_funct_arg_list 0 0 0 0 0\n"
      "rv_list args=0 temps=10 locals=20\nfunction_entry \"?TSC7\" \"?LSC7\"\nreset_operand_number\n";
  for (const Case& c : cases) {
    // Seven functions first, so that the one under test is function 7.
    std::string listing = "external_data \"_mask\"\n";
    // The count has to agree with the 7 in the ?TSC7 and ?LSC7 labels of the frame and of the
    // expected lines.
    for (int n = 0; n < 7; ++n) listing += "function_epilogue \"\" \"\"\n";
    const auto t = translate(listing + frame + c.listing + "\nend_of_file\n");
    testkit::ScratchDir dir;
    // The whole output must also assemble, so expected text that vasm rejects cannot pass. This is
    // why _mask is declared ahead of the functions.
    EXPECT_EQ(vcccg_test::assemble(dir, "t", t.text), "") << c.what;
    const std::string b = body(t.text);
    // The function entry code ends with plp, and the case's own lines start after it. The 6
    // skipped below is the length of this string: two tabs, three letters and a newline. Without
    // the assertion, npos + 6 would wrap round to 5 and cut the text at a meaningless place.
    const std::size_t at = b.find("\t\tplp\n");
    ASSERT_NE(at, std::string::npos) << c.what << b;
    std::string lines = b.substr(at + 6);
    // Drops the .extern lines and all after them. Cases without any keep their text whole; erasing
    // at npos would throw.
    const std::size_t trailer = lines.find("\t\t.extern");
    if (trailer != std::string::npos) lines.erase(trailer);
    EXPECT_EQ(lines, c.lines) << c.what;
  }
}

// An unknown code is reported and does not stop the run: the exit status stays 0 and the following
// record is still handled. The message shows code and mod as one hex word, so 0x38 with mod 0x02
// prints as 3802. Both records write the char compare, even the first, whose type is int.
TEST(vcccg_operators, UnknownOperationCodeUsesTheCharCompare) {
  testkit::ScratchDir dir;
  dir.write("t.p1", vcccg_test::p1("reserved_38 mod=0x02\nreserved_36 mod=0x01\nend_of_file\n"));
  const auto r = vcccg_test::vcccg(dir, {"t.p1"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "Unknown Operation Code in Code Generator = 3802\nUnknown Operation Code in Code Generator = 3601\n");
  EXPECT_EQ(body(dir.read("t.asm")), "\t\tsec\n\t\tsbc\t__oper2\n\t\tsec\n\t\tsbc\t__oper2\n");
}

}  // namespace
