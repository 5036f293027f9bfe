// Tests of the debug control file: the fixture's records, combined codes, address encodings, bad files, queries.
#include "simulator/cdebug/dcf_file.h"

#include <map>

#include "simulator/cdebug/tests/fixture.h"

namespace cdebug::testing {
namespace {

using testkit::hex_bytes;
using vsim::dcf_fields;

// Checks the reader by its effect on memory: a control file is read into the loaded machine, then
// the per-address records, the statement queries and the logged messages are compared with what is
// expected. Files come from the fixture or are written byte by byte by a test.
class cdebug_dcf : public fixture_test {
 protected:
  void SetUp() override {
    fixture_test::SetUp();
    load_code_and_symbols();
  }

  // Returns the reader's result, 0 for success and 1 for failure. The log is cleared first, so
  // messages() afterwards holds only what this read said.
  int read(const std::string& bytes) {
    dir.write("e.dcf", bytes);
    s.m.message_log.clear();
    return read_dcf(s.m, "e", false, false);
  }

  // Every address of the 64K space whose record is not all zero.
  std::map<std::uint32_t, dcf_fields> records() {
    std::map<std::uint32_t, dcf_fields> out;
    // The counter is wider than 16 bits on purpose: a 16-bit one would wrap from 0xFFFF to 0 and
    // never end the loop.
    for (std::uint32_t a = 0; a <= 0xFFFF; ++a) {
      const dcf_fields f = at(a);
      if (!(f == dcf_fields{})) out[a] = f;
    }
    return out;
  }
};

TEST_F(cdebug_dcf, FixtureRecordsAndQueries) {
  dcf_header header;
  ASSERT_EQ(read_dcf(s.m, "t", false, false, &header), 0);
  EXPECT_EQ(header.dcf_version, 1);
  EXPECT_EQ(header.dcf_filename, "t.dcf");
  // code, flags, begin, end, file, line, related address
  const std::map<std::uint32_t, dcf_fields> expected{
      {0x0200, {87, 0, 81, 0, 0, 8, 0}},         {0x0201, {2, 0, 105, 111, 0, 11, 0}},
      {0x020B, {2, 0x02, 116, 124, 0, 12, 0}},    {0x020E, {0, 0x08, 0, 0, 0, 0, 0}},
      {0x0216, {2, 0, 129, 139, 0, 13, 0}},       {0x0220, {89, 0, 140, 141, 0, 14, 0x0200}},
      {0x0240, {4, 0, 59, 0, 0, 4, 0}},           {0x0241, {2, 0, 69, 78, 0, 6, 0}},
      {0x0243, {88, 0, 79, 80, 0, 7, 0x0240}},
  };
  EXPECT_EQ(records(), expected);

  for (std::uint32_t a : {0x0200u, 0x0201u, 0x020Bu, 0x0216u, 0x0240u, 0x0241u}) {
    EXPECT_EQ(check_for_statement_start(s.m, a, 1), 1) << std::hex << a;
  }
  // The last argument decides whether a function end counts: 0x0220 is accepted with 0 and refused
  // with 1. The end at 0x0243 is refused even with 0, since it carries the highest mark.
  EXPECT_EQ(check_for_statement_start(s.m, 0x0220, 0), 1);
  EXPECT_EQ(check_for_statement_start(s.m, 0x0220, 1), 0);
  EXPECT_EQ(check_for_statement_start(s.m, 0x0243, 0), 0);
  EXPECT_EQ(check_for_statement_start(s.m, 0x020E, 0), 0);

  EXPECT_EQ(next_statement_address(s.m, 0x0216, 0), 0x0220u);
  // With 1 the search passes over the function end at 0x0220 and stops at the next function,
  // 0x0240.
  EXPECT_EQ(next_statement_address(s.m, 0x0216, 1), 0x0240u);
  EXPECT_EQ(next_statement_address(s.m, 0x0220, 0), 0x0240u);
  EXPECT_EQ(next_statement_address(s.m, 0x0243, 0), 0x0243u);  // the highest mark
  EXPECT_EQ(prev_statement_address(s.m, 0x0240, 0), 0x0220u);
  EXPECT_EQ(prev_statement_address(s.m, 0x0240, 1), 0x0216u);
  EXPECT_EQ(prev_statement_address(s.m, 0x0200, 1), 0x0200u);  // the lowest mark
  EXPECT_TRUE(messages().empty());
}

// One well-formed file as hex text, with the records it must leave. Fields left out of an expected
// record are zero, and the marks at the lowest and highest addresses have to be listed as well.
struct edge_file {
  const char* name;
  const char* bytes;
  std::vector<std::pair<std::uint32_t, dcf_fields>> expected;  // the records set, all of them
};

TEST_F(cdebug_dcf, CombinedCodesAndEndMarks) {
  // Function starts move the lowest mark, and function ends or returns the highest; statements,
  // loops and calls move neither. With nothing to move them they land on 0xFFFF (87) and 0x0000
  // (88), hence those two entries in many cases. Codes at one address combine in file order: at
  // 0x1000 a start and an end give 90, the return makes it 91, and the highest mark turns that
  // into 93. A repeated do top keeps its first offset, line and related address, and the second
  // bottom, 0x1300, gets no record.
  const edge_file cases[] = {
      {"header and end only", "01 00 00 00 00 00 00 00  7f 00 00 00", {{0x0000, {88}}, {0xFFFF, {87}}}},
      {"function start, end and return at one address: 90, 91, then 93 at the highest",
       "01 00 00 00 00 00 00 00  04 00 00 08 00 00 00 00 00 00 01  04 00 00 10 00 00 00 00 00 00 02"
       "05 00 00 10 00 00 00 00 00 00 03  0b 00 00 10  7f 00 00 00",
       {{0x0800, {87, 0, 0, 0, 0, 1, 0}}, {0x1000, {93, 0, 0, 1, 0, 3, 0x1000}}}},
      {"statement on a function start keeps the head's offset; 99 becomes 94 at the lowest",
       "01 00 00 00 00 00 00 00  04 00 00 10 05 00 00 00 00 00 01  02 00 00 10 09 00 00 00 00 00 02  7f 00 00 00",
       {{0x0000, {88}}, {0x1000, {94, 0, 5, 0, 0, 2, 0}}}},
      {"call flags on the call and its return point",
       "01 00 00 00 00 00 00 00  09 00 00 10 00 20  7f 00 00 00",
       {{0x0000, {88}}, {0x1000, {0, 0x02}}, {0x1003, {0, 0x08}}, {0xFFFF, {87}}}},
      {"while loop: the bottom marked 16, then a statement there makes it 110",
       "01 00 00 00 00 00 00 00  18 00 03 00  06 00 00 10 07 00 00 00 00 11 00 00 00 00 05"
       "02 00 00 11 09 00 00 00 00 00 06  7f 00 00 00",
       {{0x0000, {88}},
        {0x1000, {6, 0, 7, 0, 0, 5, 0x1100}},
        {0x1100, {110, 0, 9, 0, 3, 6, 0}},
        {0xFFFF, {87}}}},
      {"a second do top changes only the file index",
       "01 00 00 00 00 00 00 00  08 00 00 10 07 00 00 00 00 00 00 12 00 00 00 00 05"
       "18 00 02 00  08 00 00 10 09 00 00 00 00 00 00 13 00 00 00 00 06  7f 00 00 00",
       {{0x0000, {88}}, {0x1000, {8, 0, 7, 0, 2, 5, 0x1200}}, {0x1200, {86}}, {0xFFFF, {87}}}},
      {"skipped records store nothing",
       "01 00 00 00 00 00 00 00  12 00 13 00 14 00 15 00 16 00 10 00  7f 00 00 00",
       {{0x0000, {88}}, {0xFFFF, {87}}}},
  };
  for (const edge_file& c : cases) {
    SCOPED_TRACE(c.name);
    // Records live in the machine's memory pages, so without this reset those of the previous case
    // would show up in the comparison.
    ASSERT_EQ(vsim::reset_memory_pages(s.m), 1);
    EXPECT_EQ(read(hex_bytes(c.bytes)), 0);
    const std::map<std::uint32_t, dcf_fields> expected(c.expected.begin(), c.expected.end());
    EXPECT_EQ(records(), expected);
    EXPECT_TRUE(messages().empty());
  }
}

// Each address size of the symbol file reads the same address.
TEST_F(cdebug_dcf, AddressEncodings) {
  struct encoding {
    std::uint8_t symbol_size;
    const char* address;
  };
  const encoding cases[] = {{2, "34 12"}, {3, "00 12 34"}, {4, "00 00 34 12"}, {5, "00 00 12 34"}};
  for (const encoding& c : cases) {
    SCOPED_TRACE(c.symbol_size);
    ASSERT_EQ(vsim::reset_memory_pages(s.m), 1);
    s.m.flags.symbol_size = c.symbol_size;
    // The end record carries an address too, so its zero filler follows the address size: 2, 3, 4
    // and 4 bytes. These are raw bytes, not hex text, and are therefore added after the
    // conversion.
    const std::string unused_end(static_cast<std::size_t>(c.symbol_size == 2 ? 2 : c.symbol_size == 3 ? 3 : 4), '\0');
    EXPECT_EQ(read(hex_bytes(std::string("01 00 00 00 00 00 00 00 02 00") + c.address + "00 00 00 00 00 00 01 7f 00") +
                   unused_end),
              0);
    EXPECT_EQ(at(0x1234).dcf_code, 2);
  }
  // Size 4 takes the high half first, each half low byte first.
  ASSERT_EQ(vsim::reset_memory_pages(s.m), 1);
  s.m.flags.symbol_size = 4;
  // The address needs more than 16 bits, so the mask is widened before reading. Bytes 12 00 give
  // the high half 0x0012 and 34 56 the low half 0x5634, together 0x125634.
  s.m.target.address_mask = 0xFFFFFF;
  EXPECT_EQ(read(hex_bytes("01 00 00 00 00 00 00 00 02 00 12 00 34 56 00 00 00 00 00 00 01 7f 00 00 00 00 00")), 0);
  EXPECT_EQ(at(0x00125634).dcf_code, 2);
  EXPECT_EQ(at(0x00125634).dcf_line_number, 1u);
}

// One file that must be refused, as raw bytes that may contain zeros, with the only message the
// read may log.
struct bad_file {
  const char* name;
  std::string bytes;
  std::string message;
};

// Bad, cut or hostile files fail with their message; nothing hangs or floods.
TEST_F(cdebug_dcf, BadFilesFail) {
  // A valid header, so that the cases built on it fail because of what follows.
  const std::string head = "01 00 00 00 00 00 00 00";
  std::vector<bad_file> cases = {
      {"wrong first byte", hex_bytes("02 00 00 00 00 00 00 00"), "Illegal DCF file"},
      {"unknown record type", hex_bytes(head + "1a"), "Unknown Record Type in DCF file : 26"},
      {"type 1", hex_bytes(head + "01 00"), "Unknown Record Type in DCF file : 1"},
      {"empty file", "", "Illegal DCF file"},
      {"header cut short", hex_bytes("01 00 00"), "Illegal DCF file"},
      {"no end record", hex_bytes(head), "Illegal DCF file"},
      {"address past the 24-bit space", "", "Illegal DCF file"},
  };
  // Every record type cut one byte short.
  const std::pair<int, int> sizes[] = {{2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 14}, {7, 18}, {8, 16},
                                       {9, 5},  {10, 3}, {11, 3}, {12, 14}, {13, 14}, {14, 10}, {15, 8},
                                       {16, 8}, {17, 10}, {18, 1}, {22, 3}, {23, 10}, {24, 3}, {25, 3}, {127, 3}};
  // Each size is one less than the full record at address size 2. A statement takes 11 bytes, so
  // {2, 10} writes the type and nine zeros; {18, 1} writes the type alone.
  for (auto [type, size] : sizes) {
    std::string bytes = hex_bytes(head);
    bytes += static_cast<char>(type);
    bytes += std::string(static_cast<std::size_t>(size - 1), '\0');
    cases.push_back({"record cut short", bytes, "Illegal DCF file"});
  }
  for (bad_file& c : cases) {
    if (std::string(c.name) == "address past the 24-bit space") {
      // Address size 5 reads four bytes, high byte first: 01 00 00 00 is 0x01000000, one past the
      // last 24-bit address.
      c.bytes = hex_bytes(head + "02 00 01 00 00 00 00 00 00 00 00 00 00 7f 00 00 00 00 00");
    }
  }
  for (const bad_file& c : cases) {
    SCOPED_TRACE(c.name + (" " + testkit::to_hex(c.bytes)));
    // The name selects the address size here and the bytes above, so the three spellings must stay
    // the same.
    s.m.flags.symbol_size = std::string(c.name) == "address past the 24-bit space" ? 5 : 2;
    EXPECT_EQ(read(c.bytes), 1);
    EXPECT_EQ(messages(), std::vector<std::string>{c.message});
  }
}

TEST_F(cdebug_dcf, MissingFileAndUnknownAddressSize) {
  s.m.message_log.clear();
  EXPECT_EQ(read_dcf(s.m, "none", true, true), 1);
  const std::vector<std::string> expected{"Reading DCF File : none.dcf", "Cannot Open the High Level Debugging File"};
  EXPECT_EQ(messages(), expected);

  // An unknown address size is said once, not at every address.
  s.m.flags.symbol_size = 0;
  EXPECT_EQ(read(hex_bytes("01 00 00 00 00 00 00 00 0b 00 00 10 0b 00 00 10 7f 00")), 1);
  EXPECT_EQ(messages(), std::vector<std::string>{"Unknown Symbol Size in DCF file"});
}

// Searches across a 24-bit space never create the pages they pass.
TEST_F(cdebug_dcf, SearchesLeaveEmptyPagesUncreated) {
  s.m.target.address_mask = 0xFFFFFF;
  s.m.target.program_address_size = 6;
  ASSERT_EQ(read_dcf(s.m, "t", false, false), 0);
  // Counted after the read, because storing the records may itself claim pages; only the two
  // searches lie between the counts.
  const int pages_before = s.m.memory.claimed[0];
  // The only mark beyond 0x0241 is the end at 0x0243, which does not count, so the search finds
  // nothing and gives back its starting address.
  EXPECT_EQ(next_statement_address(s.m, 0x0241, 1), 0x0241u);
  EXPECT_EQ(prev_statement_address(s.m, 0x0201, 0), 0x0200u);
  EXPECT_EQ(s.m.memory.claimed[0], pages_before);
  EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace cdebug::testing
