// The output writers and the trailer, in process.
#include <gtest/gtest.h>

#include "codegen/generator.h"
#include "codegen/options.h"
#include "codegen/output.h"
#include "codegen/runtime_routines.h"
#include "pass_support/compiler_state.h"

namespace {

using namespace codegen;

// The state behind pass_support::state() is shared by the whole process, so a writer test starts
// by resetting it; otherwise the crlf_flag set by one test would carry into a later one.
struct Fresh {
  Generator g;
  Fresh() {
    pass_support::reset_state();
    pass_support::init_op_sys();
    pass_support::init_globals();
    reset_section_names(g);
  }
  // The line buffer is emptied before the output is flushed; in the other order, text still held
  // in the line buffer would be absent from out.written.
  std::string flushed() {
    flush_line_buffer(g);
    flush_output(g);
    return g.out.written;
  }
};

TEST(vcccg_writers, TemplateBlanksBecomeTabs) {
  Fresh f;
  // The first line has no indent and the later ones have two blanks, yet each comes out with two
  // tabs, and the last gets a newline although the template has none.
  emit_template_line(f.g, "lda __oper1\n  sta __oper2\n  lda __oper1+1\n  sta __oper2+1");
  EXPECT_EQ(f.flushed(), "\t\tlda\t__oper1\n\t\tsta\t__oper2\n\t\tlda\t__oper1+1\n\t\tsta\t__oper2+1\n");
}

TEST(vcccg_writers, EmptyTemplateWritesNothingAndStaysUnused) {
  Fresh f;
  // Starting outside the program section makes an unwanted switch visible twice: as .program in
  // the text and as a changed current_section.
  f.g.current_section = section_const_data;
  emit_template_line(f.g, "\n", Routine::cmp_int);
  emit_template_line(f.g, "", Routine::cmp_int);
  EXPECT_EQ(f.flushed(), "");
  EXPECT_FALSE(f.g.routine_used[static_cast<std::size_t>(Routine::cmp_int)]);
  EXPECT_EQ(f.g.current_section, section_const_data);
}

TEST(vcccg_writers, ProgramSelectedOnceAndCallsMarkTheirRoutine) {
  Fresh f;
  // The first write leaves const data and puts out .program; the two after it find the program
  // section selected and add no second directive.
  f.g.current_section = section_const_data;
  emit_call(f.g, Routine::cmp_int);
  emit_template_line(f.g, "rts");
  emit_template_line_here(f.g, "nop");
  EXPECT_EQ(f.flushed(), "\t\t.program\n\t\tjsr\t__cmp_int\n\t\trts\n\t\tnop\n");
  EXPECT_TRUE(f.g.routine_used[static_cast<std::size_t>(Routine::cmp_int)]);
}

TEST(vcccg_writers, OperandTextAndName) {
  Fresh f;
  // Both forms drop the two leading blanks; the name form also turns _main into &main, while ?STP3
  // passes unchanged.
  emit_operand_name(f.g, OperandSlot{"  _main", {}});
  put(f.g, ' ');
  emit_operand_name(f.g, OperandSlot{"?STP3", {}});
  put(f.g, ' ');
  emit_operand_text(f.g, OperandSlot{"  _main", {}});
  put(f.g, ' ');
  emit_cgl_label(f.g);
  EXPECT_EQ(f.flushed(), "&main ?STP3 _main ?CGL0");
}

TEST(vcccg_writers, LabelLineTabsByLength) {
  Fresh f;
  // With tab stops at 8, "L12345:" is 7 characters and needs two tabs to reach column 16, while
  // "L123456:" is 8 and needs one.
  emit_label_line(f.g, "L12345");
  emit_label_line(f.g, "L123456");
  emit_label_line(f.g, "?BOL1234");
  EXPECT_EQ(f.flushed(), "L12345:\t\t.equal\t$\nL123456:\t.equal\t$\n?BOL1234:\t.equal\t$\n");
}

TEST(vcccg_writers, CarriageReturnsOnlyWhereNoneIs) {
  Fresh f;
  pass_support::state().crlf_flag = 1;
  put(f.g, "a\nb\r\nc\n");
  EXPECT_EQ(f.flushed(), "a\r\nb\r\nc\r\n");
}

// The word-at-a-time copy against the plain one: every length up to a few 16-byte pieces, every
// byte value at every position (blanks, TABs, bytes that differ from a blank in one bit, 0x00, 0xFF).
TEST(vcccg_writers, BlanksBecomeTabsAWordAtATimeAsOneByOne) {
  for (std::size_t n = 0; n <= 50; ++n) {
    for (unsigned value = 0; value < 256; ++value) {
      std::string from(n, 'x');
      // Letters counted up from 'a' pass 0x7F at i = 31, so long backgrounds also hold bytes with
      // the top bit set.
      for (std::size_t i = 0; i < n; ++i) from[i] = static_cast<char>(i % 3 == 0 ? ' ' : 'a' + i);
      for (std::size_t at = 0; at < n; ++at) {
        std::string text = from;
        text[at] = static_cast<char>(value);
        std::string plain = text;
        for (char& c : plain) c = c == ' ' ? '\t' : c;
        std::string copied(n, '?');
        copy_blanks_as_tabs(copied.data(), text.data(), n);
        ASSERT_EQ(copied, plain) << "length " << n << ", byte " << value << " at " << at;
      }
    }
  }
}

// Past its limit the line buffer keeps one byte more and the overflow is reported; a byte
// taken back is taken from what was kept.
TEST(vcccg_writers, LineBufferKeepsItsLimitAndOneByte) {
  Fresh f;
  // Three places are left below the limit. The 7 bytes of the next text and the f bring line_put
  // to the limit plus 5, but what is kept ends after b, tab, c, tab, one byte over; unput takes
  // back that last tab.
  put(f.g, std::string(line_buffer_limit - 3, 'a'));
  emit_text(f.g, "b c d e");
  put(f.g, 'f');
  EXPECT_EQ(f.g.out.line_put, line_buffer_limit + 5);
  unput(f.g);
  EXPECT_EQ(f.g.out.line_kept(), line_buffer_limit);
  testing::internal::CaptureStdout();
  flush_line_buffer(f.g);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nCode Generator Output Buffer Overflow\n");
  EXPECT_TRUE(f.g.out.write_error);
  put(f.g, "g h");
  EXPECT_EQ(f.flushed(), std::string(line_buffer_limit - 3, 'a') + "b\tcg h");
}

TEST(vcccg_trailer, EachUsedRoutineOnceInTrailerOrder) {
  Fresh f;
  // The list is out of trailer order and names two routines twice; since use is one flag per
  // routine, a repeat changes nothing and the order comes from write_trailer.
  for (const Routine r : {Routine::switch_comparison, Routine::div_long, Routine::indirect_call, Routine::mult_int,
                          Routine::mult_int, Routine::store_int_funct_arg, Routine::store_int_funct_arg,
                          Routine::get_current_bank_number, Routine::select_bank_number, Routine::addr_reg_high8}) {
    f.g.routine_used[static_cast<std::size_t>(r)] = true;
  }
  f.g.current_section = section_init_data;
  write_trailer(f.g);
  EXPECT_EQ(f.flushed(),
            "\t\t.program\n"
            "\t\t.extern\t__indirect_call\n"
            "\t\t.extern\t__store_int_funct_arg\n"
            "\t\t.extern\t__switch_comparison\n"
            "\t\t.extern\t__mult_int\n"
            "\t\t.extern\t__div_long\n"
            "\t\t.extern\t__get_current_bank_number\n"
            "\t\t.extern\t__select_bank_number\n"
            "\t\t.extern\tpage0\t__addr_reg_high8\n"
            "\n\t\t.end\n");
}

TEST(vcccg_trailer, RoutineNames) {
  // The trailer list, each name once, the three bank names and the banked field routines.
  EXPECT_EQ(routine_count, 178u + 3u + 3u);
  EXPECT_EQ(routine_name(Routine::banked_insert_field), "__banked_insert_field");
  EXPECT_EQ(routine_name(Routine::indirect_call), "__indirect_call");
  EXPECT_EQ(routine_name(Routine::ind_banked_ptr_store), "__ind_banked_ptr_store");
  EXPECT_EQ(routine_name(Routine::FIELD_START), "__FIELD_START");
}

}  // namespace
