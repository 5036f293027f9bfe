// Tests of the object module encoding: field offsets and record lengths.
#include "formats/object_module.h"

#include "formats/little_endian.h"
#include "formats/symbol_hash.h"

#include <gtest/gtest.h>

#include "tools/testkit/testkit.h"

namespace {

// Checks the byte layout of object modules and the helpers under it. The header, symbol and
// section tests set fields, encode them, look at chosen offsets, then decode and encode again so
// that the whole byte array has to match. The record_length tests feed hand-written records,
// turned from hex text by bytes(), and expect the full length, or 0 for a record that is cut or
// unknown. The rest covers the item table, the number helpers and symbol_hash.
std::vector<std::uint8_t> bytes(const std::string& hex) {
  const std::string b = testkit::hex_bytes(hex);
  return {b.begin(), b.end()};
}

TEST(ModuleHeader, FieldsLandAtTheirOffsetsLittleEndian) {
  objfmt::module_header h;
  h.global_ptr = 0x01020304;
  // 386 is 0x0182, so with the low byte first 0x82 lands at offset 8 and 0x01 at offset 9.
  h.sect_ptr = 386;
  h.next_mod = 0xA0B0C0D0;
  h.option_list[0] = 'a';
  h.module[0] = 'M';
  h.source_file_type = 1;
  const auto b = h.encode();
  EXPECT_EQ(b[0], 0x6A);
  EXPECT_EQ(b[1], 22);
  EXPECT_EQ(b[3], 4);
  EXPECT_EQ(b[4], 0x04);
  EXPECT_EQ(b[7], 0x01);
  EXPECT_EQ(b[8], 0x82);
  EXPECT_EQ(b[9], 0x01);
  // Nothing above assigns offsets 16 to 18; these values have to come from the record type itself.
  EXPECT_EQ(b[16], 2);
  EXPECT_EQ(b[17], 0x10);
  EXPECT_EQ(b[18], 0xFF);
  EXPECT_EQ(b[19], 'a');
  EXPECT_EQ(b[93], 0xD0);
  EXPECT_EQ(b[96], 0xA0);
  EXPECT_EQ(b[101], 'M');
  EXPECT_EQ(b[133], 1);
  const auto back = objfmt::module_header::decode(b.data());
  EXPECT_EQ(back.global_ptr, h.global_ptr);
  EXPECT_EQ(back.next_mod, h.next_mod);
  // Comparing the re-encoded bytes also covers fields without a check of their own after decoding,
  // such as option_list and module.
  EXPECT_EQ(back.encode(), b);
}

TEST(SymbolAndSectionRecords, RoundTripAndOffsets) {
  objfmt::obj_symbol_record s;
  // The name has 40 characters and its field 32, so it is cut with no room for a NUL; the value
  // follows directly at offset 32.
  s.set_name("A_NAME_LONGER_THAN_THIRTY_TWO_CHARACTERS");
  s.value[0] = 0x34;
  s.value[1] = 0x12;
  s.section = 2;
  s.kind() = objfmt::kind::relocatable | objfmt::kind::is_public;
  s.line = 0x0506;
  s.symbol_number = 7;
  s.file_index = 3;
  const auto b = s.encode();
  EXPECT_EQ(s.name_text(), "A_NAME_LONGER_THAN_THIRTY_TWO_CH");
  EXPECT_EQ(b[32], 0x34);
  EXPECT_EQ(b[44], 2);
  EXPECT_EQ(b[46], 0x11);
  EXPECT_EQ(b[55], 0x06);
  EXPECT_EQ(b[57], 7);
  EXPECT_EQ(b[61], 3);
  EXPECT_EQ(objfmt::obj_symbol_record::decode(b.data()).encode(), b);

  objfmt::section_record r;
  r.set_name("PAGE0");
  r.length[0] = 9;
  r.attr56 = 1;
  r.page0 = 1;
  r.file_index = 0x0102;
  const auto rb = r.encode();
  EXPECT_EQ(rb[44], 9);
  EXPECT_EQ(rb[56], 1);
  EXPECT_EQ(rb[59], 1);
  EXPECT_EQ(rb[80], 2);
  EXPECT_EQ(rb[81], 1);
  EXPECT_EQ(objfmt::section_record::decode(rb.data()).encode(), rb);
}

TEST(RecordLength, KnownRecordsOfTheStream) {
  struct Case {
    const char* hex;
    std::size_t length;
  };
  // Some lengths depend on the content. In 13 FF 00 02 01 41 02 42 43 the fourth byte counts two
  // length-prefixed texts: 4 + 2 + 3 = 9.
  const Case cases[] = {
      {"01 03 20 00 00", 5},
      {"02 03 01 00 00 03", 6},
      {"02 04 01 00 00 01 03", 7},
      {"02 02 01 00 00", 5},
      {"03 00 00 06 00 00 00 01 01 03", 10},
      {"04 00 00", 3},
      {"05 00 00 00 00 00 00 00 00 00 00 00 00", 13},
      {"06 00 00 00 10 00 00 00 00 00 00 00 00 02 01 00", 16},
      {"06 00 00 00 10 00 00 00 00 00 00 00 00 01", 14},
      {"09 41 42 00", 4},
      {"12 1B 00 00", 4},
      {"12 03 00 01 00 00 0C 00 00", 9},
      {"12 0A 65 46 00", 5},
      {"13 FF 00 02 01 41 02 42 43", 9},
      {"19 07 00 00 00 00 01 00 00", 9},
      {"1B 8B 13", 3},
      {"1C 01 00 00 00 02 00 24 00", 9},
      {"7E", 1},
      {"7F", 1},
      {"07 01 58 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", 18},
      {"07 01 58 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 05 01 02 03 04 05", 24},
  };
  for (const Case& c : cases) {
    const auto b = bytes(c.hex);
    EXPECT_EQ(objfmt::record_length(b.data(), b.size(), 0, 2), c.length) << c.hex;
  }
}

TEST(RecordLength, TruncatedOrUnknownRecordsGiveZero) {
  // Zero can stand for failure because a real record has at least its code byte. 02 63 has an
  // unknown item code; 13 FF 00 01 05 41 promises five text bytes and has one.
  for (const char* hex : {"01 05 00", "02 63 01 00 00", "13 FF 00 01 05 41", "08", "05 00"}) {
    const auto b = bytes(hex);
    EXPECT_EQ(objfmt::record_length(b.data(), b.size(), 0, 2), 0u) << hex;
  }
}

// Each item of records 2 and 3 is sized by its row of the item table, and every row is found
// again by its code and by its name.
TEST(ItemTable, EveryItemIsSizedByItsRow) {
  for (const objfmt::ItemCode& row : objfmt::item_codes) {
    SCOPED_TRACE(std::string(row.name) + " of record " + std::to_string(row.record));
    const bool reloc = row.record == objfmt::rec_reloc;
    const std::size_t head = reloc ? objfmt::reloc_head_size : objfmt::extref_head_size;
    // Four spare bytes follow the record, so the right length cannot come from the buffer's size.
    std::vector<std::uint8_t> r(head + row.tail + 4, 0);
    r[0] = row.record;
    // A reloc record has its item code in the second byte, an extref record in the last byte of
    // its head.
    r[reloc ? 1 : head - 1] = row.code;
    EXPECT_EQ(objfmt::record_length(r.data(), r.size(), 0, 2), head + row.tail);
    EXPECT_EQ(objfmt::record_length(r.data(), head + row.tail - 1, 0, 2), 0u) << "one byte short";
    // The lookups return the address of the table row, so the loop has to take rows by reference;
    // a copy would never compare equal.
    EXPECT_EQ(objfmt::find_item(row.record, row.code), &row);
    EXPECT_EQ(objfmt::find_item(row.record, row.name), &row);
  }
  static_assert(objfmt::reloc_item("page0_byte") == 8 && objfmt::extref_item("page0_byte") == 7);
  EXPECT_EQ(objfmt::find_item(objfmt::rec_reloc, std::uint8_t{5}), nullptr);
}

TEST(LittleEndian, NumbersLowByteFirstAndTheBigEndianCounts) {
  std::vector<std::uint8_t> out;
  formats::put_u16_le(out, 0x1234);
  formats::put_u32_le(out, 0x89ABCDEF);
  formats::put_u16_be(out, 0x0102);
  formats::put_le(out, 0x0A0B0C, 3);
  EXPECT_EQ(out, bytes("34 12 EF CD AB 89 01 02 0C 0B 0A"));
  EXPECT_EQ(formats::get_u16_le(&out[0]), 0x1234u);
  EXPECT_EQ(formats::get_u32_le(&out[2]), 0x89ABCDEFu);
  EXPECT_EQ(formats::get_u16_be(&out[6]), 0x0102u);
  EXPECT_EQ(formats::get_le(&out[8], 3), 0x0A0B0Cu);
  // Overwrites four bytes in place with 04 03 02 01; read back with the high byte first they give
  // 0x04030201.
  formats::store_u32_le(&out[0], 0x01020304);
  EXPECT_EQ(formats::get_u32_be(&out[0]), 0x04030201u);
}

}  // namespace

TEST(SymbolHash, SumsBytesZeroOneThreeFiveSevenNineOfThePaddedName) {
  static_assert(objfmt::symbol_hash("$") == 36);
  EXPECT_EQ(objfmt::symbol_hash("AB"), ('A' + 'B') % 256);
  EXPECT_EQ(objfmt::symbol_hash("ABCDEFGHIJ"), ('A' + 'B' + 'D' + 'F' + 'H' + 'J') % 256);
  // The explicit length keeps the NUL and the bytes after it in the view. If they counted, D and F
  // at positions 3 and 5 would add 138 to the sum.
  EXPECT_EQ(objfmt::symbol_hash(std::string_view("AB\0DEFG", 7)), objfmt::symbol_hash("AB"));
  EXPECT_EQ(objfmt::symbol_hash("\xFF\xFF"), 0xFE);
}
