// Writing records and filling in placeholders by seeking back, in memory and in a real file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "formats/record_reader.h"
#include "formats/record_writer.h"
#include "tools/testkit/testkit.h"

namespace {

using namespace formats;

Bytes hex(const std::string& text) {
  std::string b = testkit::hex_bytes(text);
  return {b.begin(), b.end()};
}

Record text_record(std::string_view name, std::string text) {
  Record r = make_record(name);
  r.texts = {std::move(text)};
  return r;
}

// A function with a switch inside a switch, written the way the parser does it: placeholders
// first, values filled in at the closing braces.
void write_function(RecordWriter& w) {
  auto args = w.begin_reg_funct_arg_list();
  auto frame = w.begin_rv_list();
  ASSERT_TRUE(args && frame) << w.error();
  auto outer = w.begin_switch();
  ASSERT_TRUE(outer) << w.error();
  auto inner = w.begin_switch();
  ASSERT_TRUE(inner) << w.error();
  ASSERT_TRUE(w.write(text_record("label", "?SWL1")));
  ASSERT_TRUE(w.end_switch(*inner, {{{0x1234, 1}}, 0, 3})) << w.error();
  ASSERT_TRUE(w.write(text_record("label", "?BOL3")));
  ASSERT_TRUE(w.end_switch(*outer, {{}, case_flag_has_default, 2})) << w.error();
  const std::uint8_t cells[] = {1, 0, 0, 0, 0};
  ASSERT_TRUE(w.patch_reg_funct_arg_list(*args, cells)) << w.error();
  ASSERT_TRUE(w.patch_rv_list(*frame, {{}, 2, 4, 6})) << w.error();
  ASSERT_TRUE(w.write(make_record("end_of_file"))) << w.error();
}

const char* const function_bytes =
    "00 c0 01 00 00 00 00"                          // reg_funct_arg_list, filled in
    "00 bb 02 00 00 00 04 00 00 00 06 00 00 00"     // rv_list, filled in
    "00 66 00 00 00 3c"                             // outer switch -> offset 0x3c
    "00 66 00 00 00 29"                             // inner switch -> offset 0x29
    "00 58 3f 53 57 4c 31 00"                       // label ?SWL1
    "00 67 01 00 34 12 01 00 00 03 00"              // 0x29: inner case list
    "00 58 3f 42 4f 4c 33 00"                       // label ?BOL3
    "00 67 00 00 01 02 00"                          // 0x3c: outer case list
    "00 cf";

TEST(RecordWriter, BackPatchedFieldsInMemory) {
  MemorySink sink;
  RecordWriter w(sink);
  write_function(w);
  EXPECT_TRUE(testkit::same_bytes(std::string(sink.bytes().begin(), sink.bytes().end()),
                                  testkit::hex_bytes(function_bytes)));
  // Every switch offset, read big-endian, points at a case_list word later in the file.
  RecordReader reader(sink.bytes());
  Record r;
  int switches = 0;
  while (reader.next(r) == ReadStatus::record) {
    if (r.row()->name != "switch_operation") continue;
    ++switches;
    EXPECT_GT(r.switch_offset, r.offset);
    EXPECT_EQ(sink.bytes()[r.switch_offset], 0x00);
    EXPECT_EQ(sink.bytes()[r.switch_offset + 1], 0x67);
    CaseList list;
    EXPECT_TRUE(reader.case_list_at(r.switch_offset, list)) << reader.error();
  }
  EXPECT_EQ(switches, 2);
  EXPECT_TRUE(reader.error().empty()) << reader.error();
}

TEST(RecordWriter, BackPatchedFieldsInAFile) {
  testkit::ScratchDir dir;
  const std::string path = (dir / "f.par").string();
  FileSink sink;
  ASSERT_TRUE(sink.open(path)) << sink.error();
  RecordWriter w(sink);
  write_function(w);
  ASSERT_TRUE(sink.close()) << sink.error();
  EXPECT_TRUE(testkit::same_bytes(dir.read("f.par"), testkit::hex_bytes(function_bytes)));
}

// The file sink keeps its newest bytes in memory: patches of bytes kept there, of bytes already
// handed to the file, and of a field that straddles the two must land as in memory.
TEST(RecordWriter, PatchesInAndBeforeTheKeptBytesOfAFile) {
  constexpr std::size_t limit = FileSink::buffer_limit;
  const std::size_t total = 3 * limit + 123;
  struct Patch {
    std::size_t offset;
    std::size_t size;
  };
  // Written in chunks of 1000 bytes, the kept bytes are handed over at the first chunk that
  // fills the buffer: the last hand-over before the end is at `handed`.
  const std::size_t handed = 2 * ((limit + 999) / 1000 * 1000);
  // Offsets below it are in the file, the last ones are still kept, one field straddles it.
  const Patch patches[] = {{0, 5}, {limit - 2, 4}, {handed - 2, 4}, {handed - 1, 2}, {total - 7, 7}, {total - 1, 1}};
  testkit::ScratchDir dir;
  const std::string path = (dir / "big.par").string();
  FileSink file;
  ASSERT_TRUE(file.open(path)) << file.error();
  MemorySink memory;
  RecordWriter to_file(file);
  RecordWriter to_memory(memory);
  Bytes chunk;
  for (std::size_t written = 0; written < total; written += chunk.size()) {
    chunk.assign(std::min<std::size_t>(1000, total - written), 0);
    for (std::size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<std::uint8_t>((written + i) * 7);
    ASSERT_TRUE(to_file.write_raw(chunk)) << to_file.error();
    ASSERT_TRUE(to_memory.write_raw(chunk));
  }
  std::uint8_t mark = 0xA0;
  for (const Patch& p : patches) {
    const Bytes bytes(p.size, mark++);
    ASSERT_TRUE(to_file.patch(p.offset, bytes)) << to_file.error();
    ASSERT_TRUE(to_memory.patch(p.offset, bytes));
    EXPECT_EQ(file.position(), total);
  }
  EXPECT_FALSE(to_file.patch(total - 2, Bytes(3, 0)));
  const Bytes tail = {1, 2, 3};
  ASSERT_TRUE(to_file.write_raw(tail));
  ASSERT_TRUE(to_memory.write_raw(tail));
  ASSERT_TRUE(file.close()) << file.error();
  const std::string expected(memory.bytes().begin(), memory.bytes().end());
  EXPECT_TRUE(testkit::same_bytes(dir.read("big.par"), expected));
}

TEST(RecordWriter, SecondSetWordAndCaseValueOnDisk) {
  MemorySink sink;
  RecordWriter w(sink);
  Record jump = text_record("float_jump_if_lt", "?PLC1");
  jump.modifier = type_double;
  ASSERT_TRUE(w.write(jump));
  Record p1_switch = make_record("switch_operation");
  p1_switch.cases = {{{0x1234, 9}}, 0, 4};
  MemorySink p1_sink;
  RecordWriter p1(p1_sink, Flavour::p1);
  ASSERT_TRUE(p1.write(p1_switch));
  EXPECT_EQ(sink.bytes(), hex("00 b9 05 af 3f 50 4c 43 31 00"));
  EXPECT_EQ(p1_sink.bytes(), hex("00 66 01 00 34 12 09 00 00 04 00"));
  EXPECT_FALSE(p1.begin_switch());
}

TEST(RecordWriter, RefusesPatchesOutsideTheWrittenData) {
  MemorySink sink;
  RecordWriter w(sink);
  auto at = w.begin_reg_funct_arg_list();
  ASSERT_TRUE(at);
  const std::uint8_t six[6] = {};
  EXPECT_FALSE(w.patch(*at, six));
  EXPECT_EQ(w.error(), "patched field lies outside the written data");
  EXPECT_FALSE(w.patch(100, six));
  EXPECT_EQ(sink.position(), 7u);  // the end is kept
  EXPECT_EQ(sink.bytes().size(), 7u);
}

TEST(RecordWriter, ReportsAFileThatCannotBeCreated) {
  testkit::ScratchDir dir;
  FileSink sink;
  EXPECT_FALSE(sink.open((dir / "missing" / "x.par").string()));
  EXPECT_NE(sink.error().find("cannot create"), std::string::npos);
  RecordWriter w(sink);
  EXPECT_FALSE(w.write(make_record("end_of_file")));
  EXPECT_EQ(w.error(), "the output file is not open");
}

}  // namespace
