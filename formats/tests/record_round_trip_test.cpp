// Every code of the catalogue written by the writer and read back by the reader, in both flavours.
#include <gtest/gtest.h>

#include <string>

#include "formats/record_reader.h"
#include "formats/record_writer.h"

namespace {

using namespace formats;

// A record of the row's code with a payload that uses every field of its kind.
Record sample(const RecordCode& row, unsigned n, Flavour flavour) {
  // Code and modifier both move with n, so neighbouring codes of one row differ in each byte of
  // their word: n = 2 gives row.code + 2 and modifier 0x27.
  Record r = make_record(row.set, static_cast<std::uint8_t>(row.code + n), static_cast<std::uint8_t>(0x25 + n));
  switch (row.payload) {
    case PayloadKind::none:
    case PayloadKind::escape: break;
    case PayloadKind::text: r.texts = {"\t\t.text\t" + std::string(row.name) + "\n"}; break;
    // The second text is left empty on purpose: it has to come back as a text of its own, not
    // vanish.
    case PayloadKind::two_texts: r.texts = {"?L" + std::to_string(n), ""}; break;
    case PayloadKind::operand:
      r.texts = {"_value"};
      // No two values are equal, so a field that one side swaps, skips or narrows makes the
      // comparison fail.
      r.operand = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0x12345678, 0xA1B2, 0x0203, 0xFFFE};
      break;
    case PayloadKind::block: r.texts = {"_table"}; r.dimensions = {3, 0x01020304}; break;
    case PayloadKind::section_name: r.texts = {"user_section_" + std::to_string(n)}; r.section_flag = 2; break;
    // The row word list stays empty because this target has 0 of them and the encoder refuses any
    // other count.
    case PayloadKind::rv_list: r.rv = {{}, 2, 0x10, 0x01000000}; break;
    case PayloadKind::reg_funct_arg_list: r.reg_cells = {1, 0, 0, 0, 0}; break;
    case PayloadKind::switch_operation:
      // The two flavours keep the cases in different places: a .par switch holds only the offset
      // of a case list elsewhere, while a .p1 switch carries the list itself.
      if (flavour == Flavour::par) {
        r.switch_offset = 0x0A0B0C0D;
      } else {
        r.cases = {{{0x1234, 1}, {0xFFFF, 2}}, case_flag_has_default, 3};
      }
      break;
    case PayloadKind::case_list: r.cases = {{{5, 7}}, 0, 9}; break;
    case PayloadKind::if_group: r.if_group = {"?BOL4", {"x = 1;\n", ""}, true}; break;
  }
  return r;
}

// Codes a flavour does not hold, and words that are only part of another record.
bool writable(const Record& r, Flavour flavour) {
  // The row is used without a check, so the record must have a catalogue code, as those built by
  // sample do.
  const RecordCode* row = r.row();
  if (row->payload == PayloadKind::escape) return false;
  if (r.set != CodeSet::primary) return true;
  // The encoder refuses this word alone; it is covered as part of the if_group payload.
  if (r.code == record_code("else_is_next")) return false;
  if (r.code == record_code("end_of_file")) return false;  // written with modifier 0 below
  if (r.code == record_code("case_list")) return flavour == Flavour::par;
  if (r.code == record_code("move_oper2_oper1")) return flavour == Flavour::p1;
  return true;
}

// Each pass writes one long stream and then reads it back from the start, so a record whose length
// is misjudged also upsets the ones behind it.
TEST(RecordRoundTrip, EveryCatalogueCodeInBothFlavours) {
  for (Flavour flavour : {Flavour::par, Flavour::p1}) {
    MemorySink sink;
    RecordWriter writer(sink, flavour);
    // Holds just the records that were really written, in order, so the read loop can pair them
    // one to one with what the reader returns.
    std::vector<Record> written;
    for (const RecordCode& row : record_codes) {
      for (unsigned n = 0; n < row.count; ++n) {
        Record r = sample(row, n, flavour);
        if (!writable(r, flavour)) continue;
        ASSERT_TRUE(writer.write(r)) << row.name << ": " << writer.error();
        written.push_back(r);
      }
    }
    // Written apart from the loop because sample gives a nonzero modifier, which the encoder
    // refuses for this code.
    ASSERT_TRUE(writer.write(make_record("end_of_file")));

    // The reader must be told the same flavour as the writer, since the bytes alone are laid out
    // differently for a switch.
    RecordReader reader(sink.bytes(), ReaderOptions{flavour});
    for (const Record& expected : written) {
      Record got;
      // Stops the test at the first failure: once a record is misread, comparing the later ones
      // would mean nothing.
      ASSERT_EQ(reader.next(got), ReadStatus::record) << expected.row()->name << ": " << reader.error();
      EXPECT_TRUE(same_record(got, expected)) << expected.row()->name;
      // Each record's bytes start with its escape (if any) and its word, low byte first.
      std::size_t at = got.offset;
      // An escape is a word of its own, 0x00 then 0xB9 or 0xBE, so the record's word starts two
      // bytes later: in 00 B9 05 AF the modifier 05 is at offset 2 and the code AF at offset 3.
      if (got.set != CodeSet::primary) {
        EXPECT_EQ(sink.bytes()[at], 0x00);
        EXPECT_EQ(sink.bytes()[at + 1], got.set == CodeSet::second ? 0xB9 : 0xBE);
        at += 2;
      }
      EXPECT_EQ(sink.bytes()[at], expected.modifier) << expected.row()->name;
      EXPECT_EQ(sink.bytes()[at + 1], expected.code) << expected.row()->name;
    }
    Record last;
    EXPECT_EQ(reader.next(last), ReadStatus::end) << reader.error();
    // Checks that the end word was consumed too and that no bytes are left behind it.
    EXPECT_EQ(reader.position(), sink.bytes().size());
  }
}

TEST(RecordRoundTrip, EncoderRefusesWhatTheFormatCannotHold) {
  struct Case {
    Record record;
    Flavour flavour;
    std::string reason;
  };
  Record nul_text = make_record("pass_through");
  // The length is given because a string built from the bare literal would stop at the NUL and
  // hold only "a", which is no error.
  nul_text.texts = {std::string("a\0b", 3)};
  Record missing_text = make_record("label");
  // Built from set and code so that the modifier can be set to 1; 0xCF is the code of end_of_file.
  Record eof_mod = make_record(CodeSet::primary, 0xCF, 1);
  Record unused = make_record(CodeSet::second, 0x40);
  // The reader takes the target's counts: a row word would be read as part of the sizes.
  Record rv_row = make_record("rv_list");
  rv_row.rv = {{1}, 2, 0, 4};
  Record short_cells = make_record("reg_funct_arg_list");
  short_cells.reg_cells = {1, 2, 3};
  const Case cases[] = {
      {nul_text, Flavour::par, "a text of pass_through holds a NUL byte"},
      {missing_text, Flavour::par, "label needs 1 text"},
      {eof_mod, Flavour::par, "end_of_file must have modifier 0"},
      {unused, Flavour::par, "unknown second set code 0x40"},
      {make_record("else_is_next"), Flavour::par, "else_is_next belongs to an if_else_is_not_next group"},
      {make_record("case_list"), Flavour::p1, "a .p1 file has no case_list records"},
      {make_record("move_oper2_oper1"), Flavour::par, "move_oper2_oper1 occurs only in a .p1 file"},
      {make_record("second_set_escape"), Flavour::par, "an escape word is not a record of its own"},
      {rv_row, Flavour::par, "rv_list has 1 register-variable row words; this target has 0"},
      {rv_row, Flavour::p1, "rv_list has 1 register-variable row words; this target has 0"},
      {short_cells, Flavour::par, "reg_funct_arg_list has 3 register cells; this target has 5"},
  };
  for (const Case& c : cases) {
    // The buffer starts with one marker byte, so the check below shows both that a refused record
    // adds nothing and that earlier content stays.
    Bytes out{0xAA};
    EXPECT_EQ(encode_record(c.record, c.flavour, out), c.reason);
    EXPECT_EQ(out, Bytes{0xAA}) << c.reason;
  }
}

}  // namespace

namespace {

// The placeholders are patched only with the counts the reader takes.
TEST(RecordRoundTrip, PatchesRefuseCountsTheReaderWouldMisread) {
  // Both placeholders are written first and patched afterwards with wrong counts, which must leave
  // the stream as it was.
  MemorySink sink;
  RecordWriter writer(sink);
  auto cells = writer.begin_reg_funct_arg_list();
  auto frame = writer.begin_rv_list();
  ASSERT_TRUE(cells && frame) << writer.error();
  // A copy, not a reference: the comparison further down needs the bytes from before the refused
  // patches.
  const Bytes before = sink.bytes();
  const std::uint8_t three[] = {1, 2, 3};
  EXPECT_FALSE(writer.patch_reg_funct_arg_list(*cells, three));
  EXPECT_EQ(writer.error(), "reg_funct_arg_list has 3 register cells; this target has 5");
  EXPECT_FALSE(writer.patch_rv_list(*frame, RvList{{7}, 2, 0, 4}));
  EXPECT_EQ(writer.error(), "rv_list has 1 register-variable row words; this target has 0");
  EXPECT_EQ(sink.bytes(), before);
  // A refused patch must not block the writer: the same placeholder still takes a list with the
  // right count.
  EXPECT_TRUE(writer.patch_rv_list(*frame, RvList{{}, 2, 0, 4})) << writer.error();
}

}  // namespace
