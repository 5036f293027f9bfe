// Tests of the section reader: where sections end, quoted text, CR and ^Z bytes, the soft end
// and the hard limit; of the code buffer's limit; and of the source comment lines of -S.
#include "parser/frame/pass_io.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pass_support/compiler_state.h"

namespace vccpa {
namespace {

class vccpaSections : public ::testing::Test {
 protected:
  void SetUp() override {
    pass_support::reset_state();
    console.capture = &out;
    d.console = &console;
  }
  // Every section of the input, in order.
  std::vector<std::string> sections(const std::string& input) {
    iop->input_text = input;
    std::vector<std::string> all;
    for (;;) {
      read_section(*iop, d);
      if (iop->input_done_flag || iop->system_error_flag) break;
      all.emplace_back(iop->section_start(), iop->section_length);
    }
    return all;
  }
  std::string out;
  Console console;
  Diagnostics d;
  std::unique_ptr<PassIO> iop = std::make_unique<PassIO>();
};

TEST_F(vccpaSections, EndAfterEveryClosingBraceOutsideQuotes) {
  struct Case {
    std::string input;
    std::vector<std::string> sections;
  };
  const Case cases[] = {
      {"", {""}},
      {"a;\nb;\n", {"a;\nb;\n"}},
      {"f() { x; } g;", {"f() { x; }", " g;"}},
      {"s = \"}\"; }x", {"s = \"}\"; }", "x"}},
      {"c = '}'; }x", {"c = '}'; }", "x"}},
      // A backslash escapes the next character: the escaped quote does not end the constant,
      // and an escaped backslash does not hide the closing quote.
      {"s = \"a\\\"}\"; }x", {"s = \"a\\\"}\"; }", "x"}},
      {"p = \"C:\\\\\"; }x", {"p = \"C:\\\\\"; }", "x"}},
      {"c = '\\''; }x", {"c = '\\''; }", "x"}},
      // A LF ends an unterminated constant.
      {"s = \"ab\n}x", {"s = \"ab\n}", "x"}},
      // CR is dropped outside constants and in character constants, kept in strings.
      {"a;\r\nb\"\r\"'\r'", {"a;\nb\"\r\"''"}},
      // A character constant continued by backslash and line end loses both.
      {"c = 'a\\\nb';", {"c = 'ab';"}},
      // ^Z is an ordinary character.
      {"a\x1A" "b}", {"a\x1A" "b}", ""}},
  };
  for (const Case& c : cases) {
    iop = std::make_unique<PassIO>();
    SCOPED_TRACE(c.input);
    std::vector<std::string> got = sections(c.input);
    EXPECT_EQ(got, c.sections);
  }
  EXPECT_EQ(out, "");
}

TEST_F(vccpaSections, ANulByteEndsTheSectionAndIsMarked) {
  iop->input_text = std::string("a;\0b;", 5);
  read_section(*iop, d);
  EXPECT_EQ(std::string(iop->section_start()), "a;");
  EXPECT_TRUE(iop->stray_nul);
  read_section(*iop, d);
  EXPECT_EQ(std::string(iop->section_start()), "b;");
}

TEST_F(vccpaSections, PastTheSoftEndASemicolonEndsTheSection) {
  const std::string body(section_soft_end, 'x');
  const auto got = sections(body + "a;b;c");
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], body + "a;");
  EXPECT_EQ(got[1], "b;c");
}

TEST_F(vccpaSections, LongerThanTheLimitIsRefused) {
  iop->input_text = std::string(section_limit + 10, 'x');
  read_section(*iop, d);
  EXPECT_TRUE(iop->system_error_flag);
  EXPECT_EQ(out, "Section Buffer Overflow\n");
  EXPECT_EQ(iop->section_length, section_limit + 1);
  // A string that runs past the limit is cut there too.
  iop = std::make_unique<PassIO>();
  out.clear();
  iop->input_text = "\"" + std::string(section_limit + 10, 'x');
  read_section(*iop, d);
  EXPECT_TRUE(iop->system_error_flag);
  EXPECT_EQ(out, "Section Buffer Overflow\n");
}

TEST_F(vccpaSections, CodeBufferRefusesBytesPastItsLimitAndTheFlushReportsIt) {
  for (std::size_t i = 0; i < code_buffer_size / 2; ++i) emit_word(*iop, 0x5100);
  EXPECT_FALSE(iop->code_overflow);
  emit_word(*iop, 0x5100);
  emit_text(*iop, "more");
  EXPECT_TRUE(iop->code_overflow);
  EXPECT_EQ(iop->code_buffer.size(), code_buffer_size);
  flush_records(*iop, d);
  EXPECT_EQ(out, "\nParser : Code Buffer Overflow\n");
  EXPECT_TRUE(iop->system_error_flag);
}

TEST_F(vccpaSections, BytesNearTheCodeBufferLimitGoInAsFarAsTheyFit) {
  for (std::size_t i = 0; i < code_buffer_size / 2 - 2; ++i) emit_word(*iop, 0x5100);
  iop->code_buffer.push_back(0);  // three bytes left
  const std::uint8_t bytes[] = {1, 2, 3, 4, 5};
  emit_bytes(*iop, bytes);
  EXPECT_TRUE(iop->code_overflow);
  ASSERT_EQ(iop->code_buffer.size(), code_buffer_size);
  EXPECT_EQ(std::vector<std::uint8_t>(iop->code_buffer.end() - 4, iop->code_buffer.end()),
            (std::vector<std::uint8_t>{0, 1, 2, 3}));
  // A full buffer takes nothing more.
  emit_bytes(*iop, bytes);
  EXPECT_EQ(iop->code_buffer.size(), code_buffer_size);
}

TEST_F(vccpaSections, ASourceLineLongerThanAnAssemblerLineGoesOnInTheNextCommentLine) {
  // A statement of two lines, the first 600 characters long, then its one record.
  const std::string first = "x = \"" + std::string(594, 'a') + "\";";
  set_section(*iop, first + "\ny = 1;");
  iop->source_records_flag = true;
  iop->source_text_start = iop->section_start();
  iop->source_text_end = iop->section_start() + first.size() + 8;
  emit_word(*iop, 0x5100);
  emit_text(*iop, "");
  flush_records(*iop, d);
  ASSERT_FALSE(iop->system_error_flag);
  const std::string block(iop->output_block.begin(), iop->output_block.end());
  // The pass_through record: each comment line holds at most 250 characters of the text.
  const std::string record_word{'\0', '\x51'};
  const std::string nul(1, '\0');
  const std::string expected = record_word + ";" + first.substr(0, 250) + "\n;" + first.substr(250, 250) + "\n;" +
                               first.substr(500) + "\n;y = 1;\n" + nul + record_word + nul;
  EXPECT_EQ(block, expected);
}

}  // namespace
}  // namespace vccpa
