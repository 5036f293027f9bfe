// Listing lines: text quoting, record <-> line in both directions, and refused lines.
#include <gtest/gtest.h>

#include "tools/pardump/c_text.h"
#include "tools/pardump/listing.h"

namespace {

using namespace formats;
using pardump::format_record;
using pardump::parse_record;

// Checks the listing syntax in both directions against literal lines: quote_text with
// unquote_text, and format_record with parse_record. Records are built in memory, so neither files
// nor processes are involved. Refused input must give an empty result and an exact message; a
// blank or comment line also gives an empty result, but leaves the message empty, which sets the
// two apart.
TEST(ListingText, QuoteAndUnquote) {
  const std::pair<std::string, std::string> cases[] = {
      {"\n", R"("\n")"},
      {"\t\t.c_start  0ah,3\n", R"("\t\t.c_start  0ah,3\n")"},
      {"say \"hi\" \\ there", R"("say \"hi\" \\ there")"},
      {std::string("\x01\x7f\xff\r", 4), R"("\x01\x7f\xff\r")"},
      {"", R"("")"},
  };
  for (const auto& [text, quoted] : cases) {
    EXPECT_EQ(pardump::quote_text(text), quoted);
    std::string error;
    // unquote_text takes what stands between the quotes, so the first and last characters are cut
    // off; for the quoted empty text this leaves an empty string.
    auto back = pardump::unquote_text(quoted.substr(1, quoted.size() - 2), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, text);
  }
  // In turn: an unknown escape, one hex digit where two are needed, a digit that is not hex, and a
  // backslash with nothing after it.
  for (const char* bad : {R"(\q)", R"(\x1)", R"(\xg0)", "a\\"}) {
    std::string error;
    EXPECT_FALSE(pardump::unquote_text(bad, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

Record with_texts(Record r, std::vector<std::string> texts) {
  r.texts = std::move(texts);
  return r;
}

TEST(Listing, RecordsAndTheirLines) {
  Record operand = with_texts(make_record("operand", 0x12), {"-4"});
  // The fields not set here stay 0 and must be missing from the expected line. The size 70000 does
  // not fit in 16 bits, so a narrower field would fail the comparison.
  operand.operand.sy_kind = 0x80;
  operand.operand.opnd_literal_type = 2;
  operand.operand.sy_struct_size = 70000;
  operand.operand.sy_section_mask = 0x8001;
  Record block = with_texts(make_record("banked_user_block", 0, 15), {"_b"});
  block.dimensions = {2, 3};
  Record section = with_texts(make_record("user_section_name", 0, 0), {"zp"});
  section.section_flag = 9;
  Record rv = make_record("rv_list");
  rv.rv = {{}, 1, 2, 70000};
  Record cells = make_record("reg_funct_arg_list");
  cells.reg_cells = {1, 2, 0, 0, 0};
  Record sw = make_record("switch_operation");
  sw.switch_offset = 0x1234;
  Record sw_p1 = make_record("switch_operation");
  // 0x8000 is printed as the signed 16-bit number -32768, while 0x7FFF stays 32767.
  sw_p1.cases = {{{0x8000, 1}, {0x7FFF, 2}}, 0, 3};
  Record group = make_record("if_else_is_not_next");
  // The empty list and false give a line with neither pass texts nor else_is_next.
  group.if_group = {"?BOL2", {}, false};
  struct Case {
    Record record;
    Flavour flavour;
    const char* line;
  };
  const Case cases[] = {
      {with_texts(make_record("pass_through"), {"\n"}), Flavour::par, R"(pass_through "\n")"},
      {make_record("oper_add", type_int | mode_stack), Flavour::par, "oper_add mod=0x32"},
      {make_record("reg_oper_add"), Flavour::par, "reg_oper_add"},
      {with_texts(make_record("function_entry"), {"?TSC1", "?LSC1"}), Flavour::par, R"(function_entry "?TSC1" "?LSC1")"},
      {operand, Flavour::par,
       R"(operand mod=0x12 "-4" sy_kind=0x80 opnd_literal_type=0x02 sy_struct_size=70000 sy_section_mask=0x8001)"},
      {block, Flavour::par, R"(banked_user_block[15] "_b" dim=2 dim=3)"},
      {section, Flavour::par, R"(user_section_name[0] "zp" 9)"},
      {rv, Flavour::par, "rv_list args=1 temps=2 locals=70000"},
      {cells, Flavour::par, "reg_funct_arg_list 1 2 0 0 0"},
      {sw, Flavour::par, "switch_operation offset=0x00001234"},
      {sw_p1, Flavour::p1, "switch_operation flags=0x00 default=3 -32768:1 32767:2"},
      {group, Flavour::par, R"(if_else_is_not_next "?BOL2")"},
  };
  // Each record must print as exactly its line, and that line must parse back to an equal record.
  // The ASSERT ends the test before an empty result could be dereferenced.
  for (const Case& c : cases) {
    EXPECT_EQ(format_record(c.record, c.flavour), c.line);
    std::string error;
    auto parsed = parse_record(c.line, c.flavour, error);
    ASSERT_TRUE(parsed) << c.line << ": " << error;
    EXPECT_TRUE(same_record(parsed->record, c.record)) << c.line;
  }
}

TEST(Listing, EveryCatalogueNameParsesBack) {
  for (const RecordCode& row : record_codes) {
    // Records with a payload are left out, since a bare make_record may not give a complete line:
    // a label, for one, needs its text.
    if (row.payload != PayloadKind::none) continue;
    // Takes the last code a row covers: row.code itself when count is 1, row.code + 15 when it is
    // 16. The nonzero modifier makes mod= part of the round trip.
    Record r = make_record(row.set, static_cast<std::uint8_t>(row.code + row.count - 1), 0xA5);
    std::string error;
    auto parsed = parse_record(format_record(r, Flavour::par), Flavour::par, error);
    ASSERT_TRUE(parsed) << row.name << ": " << error;
    EXPECT_TRUE(same_record(parsed->record, r)) << row.name;
  }
}

TEST(Listing, BlankCommentAndRefusedLines) {
  std::string error;
  EXPECT_FALSE(parse_record("", Flavour::par, error));
  EXPECT_EQ(error, "");
  EXPECT_FALSE(parse_record("   # only a comment\r", Flavour::par, error));
  EXPECT_EQ(error, "");
  // The first # is inside the quotes and belongs to the text; the second starts the comment.
  auto with_comment = parse_record("label \"a#b\" # the label\r", Flavour::par, error);
  ASSERT_TRUE(with_comment) << error;
  EXPECT_EQ(with_comment->record.texts, std::vector<std::string>{"a#b"});

  // Several lines sit just past a limit: 0x100 for the modifier byte, 16 for a section number, 256
  // for sy_kind. 70000 is too big for a 16-bit case value, and without mod=0x03 the values are not
  // 32 bits wide.
  const std::pair<const char*, const char*> bad[] = {
      {"nonsense", "unknown record name 'nonsense'"},
      {"\"text\"", "a line starts with a record name"},
      {"label", "expected a text in double quotes"},
      {"label \"a", "unterminated quoted text"},
      {"label \"a\" \"b\"", "unexpected text after the payload of label"},
      {"oper_add mod=0x100", "bad modifier '0x100'"},
      {"user_block[16] \"t\"", "bad section number in 'user_block[16]'"},
      {"label[1] \"t\"", "label has no section number"},
      {"const_block \"t\" size=3", "expected dim=COUNT, not 'size'"},
      {"operand \"x\" sy_colour=1", "unknown operand field 'sy_colour'"},
      {"operand \"x\" sy_kind=256", "bad sy_kind '256'"},
      {"case_list flags=1", "a case list needs flags= and default="},
      {"case_list flags=1 default=2 70000:1", "bad case value '70000'"},
      {"rv_list args=1 temps=2", "rv_list needs args=, temps= and locals="},
      {"switch_operation 12", "expected offset=NUMBER or offset=auto"},
      {"reg_funct_arg_list 1 0", "reg_funct_arg_list needs 5 register cell bytes"},
      {"if_else_is_not_next \"?BOL1\" else", "expected else_is_next at the end of an if group"},
      {"pass_through x\"y\"", "a quote inside a word"},
  };
  for (const auto& [line, message] : bad) {
    EXPECT_FALSE(parse_record(line, Flavour::par, error)) << line;
    EXPECT_EQ(error, message) << line;
  }
}

}  // namespace
