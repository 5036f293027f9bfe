// Reading hand-made record streams: layouts on disk, if groups, flavours and refused input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/record_encoding.h"
#include "formats/record_reader.h"
#include "tools/testkit/testkit.h"

namespace {

using namespace formats;

// Feeds hand-written byte streams to RecordReader and checks the records, offsets and errors that
// come out. Streams are written as hex text, turned into bytes by hex() and mostly read to the end
// by read_all(), which calls next() until it reports the end or an error. Other tests drive next()
// themselves, to look up a case list ahead of the reading position, to switch off text storage, or
// to meet an error on purpose. In the streams a record word is the modifier byte followed by the
// code byte.
std::vector<std::uint8_t> hex(const std::string& text) {
  std::string b = testkit::hex_bytes(text);
  return {b.begin(), b.end()};
}

// Reads every record up to the end; returns them, or fails the test.
std::vector<Record> read_all(const std::vector<std::uint8_t>& data, Flavour flavour = Flavour::par) {
  RecordReader reader(data, ReaderOptions{flavour});
  std::vector<Record> out;
  for (;;) {
    Record r;
    ReadStatus s = reader.next(r);
    if (s == ReadStatus::error) {
      // A non-fatal failure, because the ASSERT macros need a function that returns void. The
      // records read so far go back to the caller.
      ADD_FAILURE() << reader.error() << " at " << reader.error_offset();
      return out;
    }
    // Stored before the status is tested, so the end_of_file record is part of the result and
    // counts in the sizes the tests expect.
    out.push_back(r);
    if (s == ReadStatus::end) return out;
  }
}

// Only for a record that has a catalogue row, since the row is dereferenced without a check.
std::string name_of(const Record& r) { return std::string(r.row()->name); }

TEST(RecordReader, SmallestParserFileAndBareEnd) {
  // 00 51 is pass_through with modifier 0, 0a 00 its NUL-terminated text and 00 cf the end.
  auto records = read_all(hex("00 51 0a 00 00 cf"));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(name_of(records[0]), "pass_through");
  EXPECT_EQ(records[0].texts, std::vector<std::string>{"\n"});
  EXPECT_EQ(name_of(records[1]), "end_of_file");
  EXPECT_EQ(read_all(hex("00 cf")).size(), 1u);
}

TEST(RecordReader, SwitchExampleResolvesItsCaseList) {
  // The switch takes bytes 0 to 5, and its last four, high byte first, give offset 14. The label
  // record fills bytes 6 to 13, so the case_list word stands at 14.
  auto data = hex("00 66 00 00 00 0e  00 58 3f 42 4f 4c 30 00  00 67 00 00 00 00 00  00 cf");
  RecordReader reader(data);
  Record sw;
  ASSERT_EQ(reader.next(sw), ReadStatus::record);
  EXPECT_EQ(name_of(sw), "switch_operation");
  EXPECT_EQ(sw.switch_offset, 14u);
  CaseList list;
  // Looks ahead without moving the reading position: the next call to next() still returns the
  // label at offset 6.
  ASSERT_TRUE(reader.case_list_at(sw.switch_offset, list)) << reader.error();
  EXPECT_EQ(list, (CaseList{{}, 0, 0}));
  Record label, cases, end;
  ASSERT_EQ(reader.next(label), ReadStatus::record);
  EXPECT_EQ(label.texts, std::vector<std::string>{"?BOL0"});
  ASSERT_EQ(reader.next(cases), ReadStatus::record);
  EXPECT_EQ(cases.offset, 14u);
  EXPECT_EQ(reader.next(end), ReadStatus::end);

  CaseList elsewhere;
  // Offset 6 is a record boundary but holds the label, so the lookup refuses it and names the
  // offset in its error.
  EXPECT_FALSE(reader.case_list_at(6, elsewhere));
  EXPECT_EQ(reader.error(), "switch offset 0x00000006 does not point at a case_list record");
}

TEST(RecordReader, NumbersOnDisk) {
  // Second set with modifier 5: 00 B9 05 xx. Case value 0x1234: 34 12. Offsets big-endian only.
  auto records = read_all(hex("00 b9 05 ad 61 62 00"
                              "00 67 01 00 34 12 07 00 01 08 00"
                              "00 cf"));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].set, CodeSet::second);
  EXPECT_EQ(name_of(records[0]), "float_jump_if_equal");
  EXPECT_EQ(records[0].modifier, 5);
  // The body is the count 1, the pair 0x1234 and 7, the byte 1 and the word 8, with the words low
  // byte first.
  EXPECT_EQ(records[1].cases, (CaseList{{{0x1234, 7}}, 1, 8}));
}

TEST(RecordReader, BlockGroupsEndAtTheNextRecordWord) {
  // After its label a block may have any number of groups, each the word 00 f0 and a four-byte
  // number, low byte first. 0xF0 lies past the last primary code, 0xCF, so it cannot be mistaken
  // for a record.
  auto records = read_all(hex("00 3c 5f 61 00 00 b8"          // uninit_block "_a", no groups, no_operation
                              "01 3a 5f 62 00 00 f0 03 00 00 00 00 f0 04 03 02 01 00 cf"));
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(name_of(records[0]), "uninit_block");
  EXPECT_TRUE(records[0].dimensions.empty());
  // The word 00 b8 was looked at to see that no group follows but was not consumed: the block ends
  // at 5, right after its label.
  EXPECT_EQ(records[0].end_offset, 5u);
  EXPECT_EQ(name_of(records[1]), "no_operation");
  EXPECT_EQ(records[2].modifier, 1);
  EXPECT_EQ(records[2].dimensions, (std::vector<std::uint32_t>{3, 0x01020304}));
  EXPECT_EQ(name_of(records[3]), "end_of_file");
}

TEST(RecordReader, OperandAndFramePayloads) {
  auto records = read_all(hex("02 43 5f 78 00 01 02 03 04 05 06 07 08 09 0a 0b 04 03 02 01 0c 00 0d 00 0e 0f"
                              "00 c0 01 00 00 00 00"
                              "00 bb 02 00 00 00 03 00 00 00 04 00 00 00"
                              "00 be 03 83 73 65 67 00 01"
                              "00 cf"));
  ASSERT_EQ(records.size(), 5u);
  // The operand's payload is the text, eleven single bytes, one four-byte number and three
  // two-byte numbers. Both sizes are low byte first: 04 03 02 01 gives 0x01020304 and 0e 0f gives
  // 0x0F0E.
  EXPECT_EQ(records[0].texts, std::vector<std::string>{"_x"});
  EXPECT_EQ(records[0].operand,
            (OperandDescriptor{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0x01020304, 0x000C, 0x000D, 0x0F0E}));
  EXPECT_EQ(records[1].reg_cells, (std::vector<std::uint8_t>{1, 0, 0, 0, 0}));
  EXPECT_EQ(records[2].rv, (RvList{{}, 2, 3, 4}));
  // Code 0x83 is three past 0x80, the first code of the user_section_name family.
  EXPECT_EQ(records[3].section_number(), 3u);
  EXPECT_EQ(records[3].texts, std::vector<std::string>{"seg"});
  EXPECT_EQ(records[3].section_flag, section_page0);
}

// A reader that does not store texts steps over them as one that does: the same records at
// the same offsets, the operand's text kept, the others left out, an unterminated text refused.
TEST(RecordReader, TextsNotStoredAreSteppedOverAlike) {
  const auto data = hex("02 43 5f 78 00 01 02 03 04 05 06 07 08 09 0a 0b 04 03 02 01 0c 00 0d 00 0e 0f"
                        "00 51 61 62 00"       // pass_through "ab"
                        "00 3e 5f 67 00 31 00"  // define_init_storage: two texts
                        "00 be 03 83 73 65 67 00 01"
                        "00 3c 5f 61 00 00 f0 02 00 00 00"  // uninit_block: label and one dimension
                        "00 cf");
  const std::vector<Record> stored = read_all(data);
  // Only store_texts is named, so the flavour keeps its default, as it does in read_all().
  RecordReader reader(data, ReaderOptions{.store_texts = false});
  std::vector<Record> bare;
  for (ReadStatus s = ReadStatus::record; s == ReadStatus::record;) {
    Record r;
    s = reader.next(r);
    // An assertion inside the loop, so an error ends the test at once with the reader's message.
    ASSERT_NE(s, ReadStatus::error) << reader.error();
    bare.push_back(r);
  }
  ASSERT_EQ(bare.size(), stored.size());
  for (std::size_t i = 0; i < bare.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bare[i].word(), stored[i].word());
    // Equal end offsets show that the texts left out were still measured to their NUL; otherwise
    // the following records would start at the wrong place.
    EXPECT_EQ(bare[i].end_offset, stored[i].end_offset);
    EXPECT_EQ(bare[i].dimensions, stored[i].dimensions);
    EXPECT_EQ(bare[i].section_flag, stored[i].section_flag);
    // Record 0 is the operand, the one record here that keeps its text. The others must have an
    // empty list, not a list of empty strings.
    EXPECT_EQ(bare[i].texts, i == 0 ? stored[i].texts : std::vector<std::string>{});
  }
  // Without these two checks the comparison could pass on a reader that stored no text in either
  // mode.
  EXPECT_EQ(stored[0].texts, std::vector<std::string>{"_x"});
  EXPECT_FALSE(stored[1].texts.empty());

  // The text has no closing NUL. Leaving texts out must not leave out the search for their end.
  const auto cut = hex("00 51 61 62");
  RecordReader refusing(cut, ReaderOptions{.store_texts = false});
  Record r;
  EXPECT_EQ(refusing.next(r), ReadStatus::error);
  EXPECT_EQ(refusing.error_kind(), ReadError::truncated);
}

TEST(RecordReader, IfGroupIsOneRecord) {
  auto with_else = read_all(hex("00 65 00 58 3f 42 4f 4c 31 00 00 51 61 0a 00 00 51 00 00 64 00 59 3f 00 00 cf"));
  ASSERT_EQ(with_else.size(), 3u);
  // The group takes in the label, both pass_through records and the else word, so only the jump
  // and the end remain. The empty second text stays as an entry of its own.
  EXPECT_EQ(with_else[0].if_group, (IfGroup{"?BOL1", {"a\n", ""}, true}));
  EXPECT_EQ(name_of(with_else[1]), "jump");

  // Without else_is_next, a pass_through with a non-zero modifier is a record of its own.
  auto plain = read_all(hex("00 65 00 58 4c 00 01 51 62 00 00 cf"));
  ASSERT_EQ(plain.size(), 3u);
  EXPECT_EQ(plain[0].if_group, (IfGroup{"L", {}, false}));
  EXPECT_EQ(plain[1].modifier, 1);
}

// The case list of a switch on a long (type 3 in the modifier): each value is two words, low
// word first, in the .par case_list and in the .p1 switch alike.
TEST(RecordReader, LongSwitchValuesTakeTwoWords) {
  // 100000 is 0x000186A0, stored as a0 86 01 00: the low word 0x86A0, then the high word 0x0001.
  // All bits set reads as 0xFFFFFFFF and not as a negative number.
  const CaseList expected{{{100000, 5}, {0xFFFFFFFF, 6}}, 0, 7};
  auto p1 = read_all(hex("03 66 02 00 a0 86 01 00 05 00 ff ff ff ff 06 00 00 07 00 00 cf"), Flavour::p1);
  ASSERT_EQ(p1.size(), 2u);
  EXPECT_EQ(p1[0].cases, expected);
  // The switch word and its offset take six bytes, so the case_list stands at offset 6.
  auto data = hex("03 66 00 00 00 06  03 67 02 00 a0 86 01 00 05 00 ff ff ff ff 06 00 00 07 00  00 cf");
  RecordReader reader(data);
  Record sw;
  ASSERT_EQ(reader.next(sw), ReadStatus::record);
  CaseList list;
  // Starts as false, so a true value can only have been set by the lookup.
  bool long_values = false;
  ASSERT_TRUE(reader.case_list_at(sw.switch_offset, list, &long_values)) << reader.error();
  EXPECT_TRUE(long_values);
  EXPECT_EQ(list, expected);
  Record cases;
  // Reading on in sequence gives the same list that the lookup ahead gave.
  ASSERT_EQ(reader.next(cases), ReadStatus::record);
  EXPECT_EQ(cases.cases, expected);
  Bytes written;
  // Encodes the body alone, without a record word. The last argument selects four-byte values: 2
  // for the count, 6 for each of two cases, 1 and 2 for the rest, 17 bytes in all.
  ASSERT_TRUE(put_case_list_body(written, expected, true));
  EXPECT_EQ(written, hex("02 00 a0 86 01 00 05 00 ff ff ff ff 06 00 00 07 00"));
}

TEST(RecordReader, FlavourDecidesTheSwitchPayload) {
  // In a .p1 file the case list follows the switch word directly, where a .par file has a
  // four-byte offset. Read as .par, the same bytes would lose step after the fourth payload byte.
  auto p1 = read_all(hex("00 66 02 00 01 00 05 00 ff ff 06 00 01 07 00 00 76 00 cf"), Flavour::p1);
  ASSERT_EQ(p1.size(), 3u);
  EXPECT_EQ(p1[0].cases, (CaseList{{{1, 5}, {0xFFFF, 6}}, 1, 7}));
  EXPECT_EQ(name_of(p1[1]), "move_oper2_oper1");
}

TEST(RecordReader, RefusedInput) {
  struct Case {
    const char* bytes;
    Flavour flavour;
    // Where the failing part begins, not where the data ran out. A bad word is reported at the
    // word, or at 2 when it follows an escape; a cut payload at its first byte; a second text or a
    // dimension group at its own start, as in 00 3d 61 00 62, which gives 4.
    std::size_t offset;
    const char* message;
  };
  const Case cases[] = {
      {"", Flavour::par, 0, "data ends before the end_of_file record"},
      {"00 51 0a 00", Flavour::par, 4, "data ends before the end_of_file record"},
      {"00", Flavour::par, 0, "data ends inside a record word"},
      {"00 00 00 cf", Flavour::par, 0, "unknown primary set record code 0x00"},
      {"00 d0 00 cf", Flavour::par, 0, "unknown primary set record code 0xD0"},
      {"00 b9 00 40", Flavour::par, 2, "unknown second set record code 0x40"},
      {"00 b9 00 ca", Flavour::par, 2, "unknown second set record code 0xCA"},
      {"00 be 00 da", Flavour::par, 2, "unknown third set record code 0xDA"},
      {"01 b9 00 41", Flavour::par, 0, "escape word 0xB901 has a non-zero modifier"},
      {"00 be", Flavour::par, 2, "data ends after the third set escape, before its record word"},
      {"01 cf", Flavour::par, 0, "end_of_file word 0xCF01 has a non-zero modifier"},
      {"00 64 00 cf", Flavour::par, 0, "else_is_next outside an if_else_is_not_next group"},
      {"00 67 00 00 00 00 00 00 cf", Flavour::p1, 0, "case_list record in a .p1 file"},
      {"00 76 00 cf", Flavour::par, 0, "move_oper2_oper1 record in a .par file"},
      {"00 51 0a", Flavour::par, 2, "unterminated text in pass_through"},
      {"00 3d 61 00 62", Flavour::par, 4, "unterminated text in define_const_storage"},
      {"00 43 61 00 01 02 03", Flavour::par, 2, "truncated payload of operand"},
      {"00 3a 61 00 00 f0 01 00", Flavour::par, 4, "truncated dimension group of const_block"},
      {"00 be 00 80 61 00", Flavour::par, 4, "truncated payload of user_section_name"},
      {"00 bb 00 00 00 00 00 00 00 00 00 00 00", Flavour::par, 2, "truncated payload of rv_list"},
      {"00 c0 00 00 00 00", Flavour::par, 2, "truncated payload of reg_funct_arg_list"},
      {"00 66 00 00 00", Flavour::par, 2, "truncated payload of switch_operation"},
      {"00 66 01 00 05 00 06 00 00", Flavour::p1, 2, "truncated case list of switch_operation"},
      {"00 67 ff ff 00 00 00 00 00 00 00 cf", Flavour::par, 2, "truncated case list of case_list"},
      {"00 65 00 59 61 00 00 cf", Flavour::par, 2, "if_else_is_not_next is followed by 0x5900, not a label record"},
      {"00 65 01 58 61 00 00 cf", Flavour::par, 2, "if_else_is_not_next is followed by 0x5801, not a label record"},
      {"00 65", Flavour::par, 2, "data ends inside an if_else_is_not_next group"},
      {"00 65 00 58 61 00 00 51 62", Flavour::par, 8,
       "unterminated text in a pass_through record of an if_else_is_not_next group"},
  };
  for (const Case& c : cases) {
    auto data = hex(c.bytes);
    RecordReader reader(data, ReaderOptions{c.flavour});
    Record r;
    ReadStatus s;
    // The input is refused at its first or a later record, so good records are passed over until
    // the status changes. The loop stops on an end as well, and the check below then fails.
    do s = reader.next(r);
    while (s == ReadStatus::record);
    EXPECT_EQ(s, ReadStatus::error) << c.bytes;
    EXPECT_EQ(reader.error(), c.message) << c.bytes;
    EXPECT_EQ(reader.error_offset(), c.offset) << c.bytes;
    // An error is final: calling next() again must not resume after the bad bytes.
    EXPECT_EQ(reader.next(r), ReadStatus::error) << "an error stays: " << c.bytes;
  }
}

// A pass tells an end at a record boundary from a cut record, and an unknown word from a bad
// layout, by the error kind; the set says which table the unknown word belongs to.
TEST(RecordReader, ErrorKindAndSet) {
  struct Case {
    const char* bytes;
    Flavour flavour;
    ReadError kind;
    // The set changes once the escape word is accepted. 00 b9 cut after the escape is reported for
    // the second set, while 01 b9 fails on the escape word itself, which belongs to the primary
    // set.
    CodeSet set;
  };
  const Case cases[] = {
      {"", Flavour::par, ReadError::end_of_data, CodeSet::primary},
      {"00 51 0a 00", Flavour::par, ReadError::end_of_data, CodeSet::primary},
      {"00", Flavour::par, ReadError::truncated, CodeSet::primary},
      {"00 b9", Flavour::par, ReadError::truncated, CodeSet::second},
      {"00 51 0a", Flavour::par, ReadError::truncated, CodeSet::primary},
      {"00 43 61 00 01 02 03", Flavour::par, ReadError::truncated, CodeSet::primary},
      {"00 66 01 00 05 00 06 00 00", Flavour::p1, ReadError::truncated, CodeSet::primary},
      {"00 d0 00 cf", Flavour::par, ReadError::unknown_code, CodeSet::primary},
      {"01 b9 00 41", Flavour::par, ReadError::unknown_code, CodeSet::primary},
      {"00 b9 00 ca", Flavour::par, ReadError::unknown_code, CodeSet::second},
      {"00 be 00 3f", Flavour::par, ReadError::unknown_code, CodeSet::third},
      {"01 cf", Flavour::par, ReadError::unknown_code, CodeSet::primary},
      {"00 64 00 cf", Flavour::par, ReadError::unknown_code, CodeSet::primary},
      {"00 76 00 cf", Flavour::par, ReadError::unknown_code, CodeSet::primary},
      {"00 67 00 00 00 00 00 00 cf", Flavour::p1, ReadError::unknown_code, CodeSet::primary},
      {"00 65 00 59 61 00 00 cf", Flavour::par, ReadError::malformed, CodeSet::primary},
  };
  for (const Case& c : cases) {
    auto data = hex(c.bytes);
    RecordReader reader(data, ReaderOptions{c.flavour});
    // A new reader has no error before its first call to next().
    EXPECT_EQ(reader.error_kind(), ReadError::none);
    Record r;
    ReadStatus s;
    do s = reader.next(r);
    while (s == ReadStatus::record);
    ASSERT_EQ(s, ReadStatus::error) << c.bytes;
    EXPECT_EQ(reader.error_kind(), c.kind) << c.bytes;
    EXPECT_EQ(reader.error_set(), c.set) << c.bytes;
  }

  // The switch points at offset 8, past the end_of_file record, where a case_list announces two
  // cases but has only two more bytes.
  auto data = hex("00 66 00 00 00 08 00 cf 00 67 02 00 01 00");
  RecordReader reader(data);
  Record sw;
  CaseList list;
  ASSERT_EQ(reader.next(sw), ReadStatus::record);
  // Offset 0 holds the switch itself: the data is there but is the wrong record, hence malformed
  // and not truncated.
  EXPECT_FALSE(reader.case_list_at(0, list));
  EXPECT_EQ(reader.error_kind(), ReadError::malformed);
  // A second reader starts without an error, so the kind checked below can only come from its own
  // lookup.
  RecordReader again(data);
  ASSERT_EQ(again.next(sw), ReadStatus::record);
  EXPECT_FALSE(again.case_list_at(sw.switch_offset, list));
  EXPECT_EQ(again.error_kind(), ReadError::truncated);
}

// Whatever modifier the else word carries, it closes the if group.
TEST(RecordReader, ElseWordWithAModifierClosesTheGroup) {
  auto records = read_all(hex("00 65 00 58 4c 00 07 64 00 cf"));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].if_group, (IfGroup{"L", {}, true}));
  // The group ends at 8, after the word 07 64, so the else word belongs to the group and is not
  // left for the next call.
  EXPECT_EQ(records[0].end_offset, 8u);
}

TEST(RecordReader, EveryTruncationOfAValidStreamIsAnError) {
  // Joins an if group with its else, an operand, a block with a dimension, a switch, a case list,
  // an rv_list and a section name. The switch offset is 0, where no case_list stands; next() still
  // accepts the record, since only case_list_at() follows offsets.
  auto full = hex("00 65 00 58 4c 00 00 51 61 00 00 64  02 43 5f 78 00 01 02 03 04 05 06 07 08 09 0a 0b 04 03 02 01"
                  "0c 00 0d 00 0e 0f  00 3a 61 00 00 f0 01 00 00 00  00 b8  00 66 00 00 00 00  00 67 00 00 00 00 00"
                  "00 bb 02 00 00 00 03 00 00 00 04 00 00 00  00 be 03 83 73 65 67 00 01  00 cf");
  // The whole stream has to be readable first, or the errors below would prove nothing about the
  // cuts.
  ASSERT_EQ(read_all(full).back().row()->name, "end_of_file");
  // Stops one short of the full size. end_of_file takes the last two bytes, so each cut loses at
  // least part of it and none may be reported as a proper end, not even one that falls between two
  // records.
  for (std::size_t len = 0; len < full.size(); ++len) {
    std::vector<std::uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(len));
    RecordReader reader(cut);
    Record r;
    ReadStatus s;
    do s = reader.next(r);
    while (s == ReadStatus::record);
    EXPECT_EQ(s, ReadStatus::error) << "length " << len;
  }
}

}  // namespace
