// Tests of the code-file reader: each format, line ends, start addresses, masks and refused files.
#include "simulator/machine/code_file.h"

#include "simulator/machine/tests/periphery_fixture.h"

namespace vsim::testing {
namespace {

// Each text format is tried with both endings, because a CR before the LF must not be counted as
// part of a record. The traces tell the two apart by the first character.
const char* const line_ends[] = {"\n", "\r\n"};

// Tests reach the reader through load, which writes the text to a file in dir and runs
// load_code_file on m, so the result covers opening, parsing and storing together. bytes_at then
// reads back what was stored.
class machine_periphery_CodeFileLoad : public machine_periphery {
 protected:
  int load(const std::string& text, int type, const std::string& name = "prog.code") {
    dir.write(name, text);
    return load_code_file(m, (dir / name).string(), type);
  }
  std::vector<std::uint8_t> bytes_at(std::uint32_t address, std::size_t n) {
    const std::uint32_t saved = m.target.address_mask;
    // The mask is opened for the reads so that addresses such as 0x11234 can be reached, and put
    // back afterwards because several tests check that a load leaves it at 0xFFFF.
    m.target.address_mask = 0xFFFFFFFF;
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < n; ++i) out.push_back(gt_byte(m, address + static_cast<std::uint32_t>(i)));
    m.target.address_mask = saved;
    return out;
  }
};

using bytes = std::vector<std::uint8_t>;

TEST_F(machine_periphery_CodeFileLoad, SRecordProgramInBothLineEnds) {
  for (const char* eol : line_ends) {
    SCOPED_TRACE(eol[0] == '\r' ? "CR LF" : "LF");
    // Clears the four program bytes, so the second pass cannot succeed on what the first one left
    // behind.
    st_word(m, 0x8000, 0);
    st_word(m, 0x8002, 0);
    // The count 07 covers two address bytes, four data bytes and the checksum. The bytes from 07
    // to the last EA add up to 0x345, and the complement of the low byte 0x45 is the checksum BA.
    const std::string text = lines({"S1078000A941EAEABA", "S5030001FB", "S90380007C"}, eol);
    EXPECT_EQ(load(text, code_s19), 1);
    EXPECT_EQ(bytes_at(0x8000, 4), (bytes{0xA9, 0x41, 0xEA, 0xEA}));
    EXPECT_EQ(gt_pc(m), 0x8000);
    EXPECT_EQ(m.target.program_address_size, 4);

    // A wrong checksum on the data record refuses the file and stores nothing of it.
    st_word(m, 0x8000, 0);
    st_word(m, 0x8002, 0);
    // The good load left the PC at 0x8000. Zeroing it lets the check below show that the valid S9
    // record after the bad one was not acted on.
    st_pc(m, 0);
    const std::string bad = lines({"S1078000A941EAEABB", "S5030001FB", "S90380007C"}, eol);
    EXPECT_EQ(load(bad, code_s19), 0);
    EXPECT_EQ(bytes_at(0x8000, 4), (bytes{0, 0, 0, 0}));
    EXPECT_EQ(gt_pc(m), 0);
    EXPECT_EQ(last_message(), boxed("Error Reading Code File"));
  }
}

TEST_F(machine_periphery_CodeFileLoad, IntelHexProgramInBothLineEnds) {
  for (const char* eol : line_ends) {
    SCOPED_TRACE(eol[0] == '\r' ? "CR LF" : "LF");
    // The second record puts 00 04 at 0xFFFC, which reads back as the little-endian word 0x0400.
    // The type 03 record gives the start address high byte first, so its 04 00 also means 0x0400.
    // In each record all bytes including the checksum add up to 0 modulo 256.
    const std::string text =
        lines({":0A040000A9418D0002A203CAD0FD3D", ":02FFFC000004FF", ":020000030400F7", ":00000001FF"}, eol);
    st_pc(m, 0);
    EXPECT_EQ(load(text, code_intel_hex), 1);
    EXPECT_EQ(bytes_at(0x0400, 10), (bytes{0xA9, 0x41, 0x8D, 0x00, 0x02, 0xA2, 0x03, 0xCA, 0xD0, 0xFD}));
    EXPECT_EQ(gt_word(m, 0xFFFC), 0x0400);
    EXPECT_EQ(gt_pc(m), 0x0400);
    EXPECT_EQ(m.target.program_address_size, 4);
  }
}

TEST_F(machine_periphery_CodeFileLoad, IntelHexEndRules) {
  const std::string data = intel_record(0, 0x0300, {1, 2, 3});
  // The result and the stored byte are checked separately because records are stored as they are
  // read: a file can be refused at its end and still have changed memory.
  struct end_case {
    const char* what;
    std::string text;
    int result;
    std::uint8_t stored;  // what 0x0300 holds afterwards
  };
  // An end record is required and may lack its line end, but a data record as the last line needs
  // its LF: without it nothing is stored. A CR alone does not end a line, so data and end record
  // run together and the load fails with 0x0300 untouched. Records of types 02 and 03 with the
  // wrong count are refused, while types 04 and 05 do not affect the result.
  const end_case cases[] = {
      {"end record", data + "\n" + ":00000001FF\n", 1, 1},
      {"end record without a line end", data + "\r\n" + ":00000001FF", 1, 1},
      {"no end record", data + "\r\n", 0, 1},
      {"last line without LF", data, 0, 0},
      {"CR alone", data + "\r" + ":00000001FF\n", 0, 0},
      {"blank lines and text between records", "junk\n" + data + "\n\n\r\n:00000001FF\n", 1, 1},
      {"lower-case digits", ":03030000aa02034b\n:00000001ff\n", 1, 0xAA},
      {"types 04 and 05 passed over",
       data + "\n" + intel_record(4, 0, {0, 1}) + "\n" + intel_record(5, 0, {0, 0, 4, 0}) + "\n:00000001FF\n", 1, 1},
      {"segment record of count 1", data + "\n" + intel_record(2, 0, {1}) + "\n:00000001FF\n", 0, 1},
      {"start record of count 3", data + "\n" + intel_record(3, 0, {1, 2, 3}) + "\n:00000001FF\n", 0, 1},
  };
  for (const end_case& c : cases) {
    SCOPED_TRACE(c.what);
    // Earlier cases leave 1 or 0xAA here, which would hide a record that was not stored.
    st_byte(m, 0x0300, 0);
    EXPECT_EQ(load(c.text, code_intel_hex), c.result);
    EXPECT_EQ(gt_byte(m, 0x0300), c.stored);
  }
}

TEST_F(machine_periphery_CodeFileLoad, IntelSegmentRecordPlacesDataAbove64K) {
  for (const char* eol : line_ends) {
    // A marker at the address the data would hit if the segment record were ignored or the address
    // cut to 16 bits.
    st_byte(m, 0x1234, 0x77);
    // The segment bytes 00 01 act as the upper 16 bits of the address: 0x00010000 + 0x1234 =
    // 0x11234.
    const std::string text =
        lines({intel_record(2, 0, {0x00, 0x01}), intel_record(0, 0x1234, {0xAB, 0xCD}), ":00000001FF"}, eol);
    EXPECT_EQ(load(text, code_intel_hex), 1);
    EXPECT_EQ(bytes_at(0x11234, 2), (bytes{0xAB, 0xCD}));
    EXPECT_EQ(gt_byte(m, 0x1234), 0x77);  // the low 64 KiB are not overwritten
    // Data above 0xFFFF widens the displayed program address to six digits, but the target's own
    // mask must come out unchanged.
    EXPECT_EQ(m.target.program_address_size, 6);
    EXPECT_EQ(m.target.address_mask, 0xFFFFu);
    // Back to four digits, so the next pass has to make the switch itself.
    m.target.program_address_size = 4;
  }
}

TEST_F(machine_periphery_CodeFileLoad, SRecordAddressWidthsFollowTheRecordType) {
  // Files of 24- and 32-bit addresses with the usual 16-bit header and count records.
  const std::string s28 = lines({s_record(0, 0, 2, {'h', 'd', 'r'}), s_record(2, 0x012345, 3, {0x11, 0x22}),
                                 s_record(3, 0x00020000, 4, {0x33}), s_record(5, 2, 2, {}),
                                 s_record(8, 0x00C000, 3, {})},
                                "\r\n");
  // An S28 file may hold S3 records next to S2, as long as the address fits 24 bits; the start
  // address comes from the S8 record.
  EXPECT_EQ(load(s28, code_s28), 1);
  EXPECT_EQ(bytes_at(0x012345, 2), (bytes{0x11, 0x22}));
  EXPECT_EQ(bytes_at(0x020000, 1), (bytes{0x33}));
  EXPECT_EQ(gt_pc(m), 0xC000);
  EXPECT_EQ(m.target.program_address_size, 6);

  m.target.program_address_size = 4;
  // Three bytes from 0xFFFFFE end at 0x01000000, one past the 24-bit range. An S37 file accepts
  // this, yet the address size still goes to six digits, not eight.
  const std::string s37 = lines({s_record(0, 0, 2, {}), s_record(3, 0x00FFFFFE, 4, {0x44, 0x55, 0x66}),
                                 s_record(7, 0x0000D000, 4, {})},
                                "\n");
  EXPECT_EQ(load(s37, code_s37), 1);
  EXPECT_EQ(bytes_at(0xFFFFFE, 3), (bytes{0x44, 0x55, 0x66}));
  EXPECT_EQ(gt_pc(m), 0xD000);
  EXPECT_EQ(m.target.program_address_size, 6);
  EXPECT_EQ(m.target.address_mask, 0xFFFFu);
}

TEST_F(machine_periphery_CodeFileLoad, SRecordFramingRules) {
  const std::string data = s_record(1, 0x0300, 2, {9});
  struct frame_case {
    const char* what;
    std::string text;
    int type;
    int result;
  };
  // The refused records carry correct checksums, so each case fails for the reason it names. In
  // S10203FA, 02 + 03 = 05 gives FA, but a count of 2 leaves room for only one address byte beside
  // the checksum. Data records with addresses narrower than the file type, or wider than S19
  // allows, are refused too.
  const frame_case cases[] = {
      {"no start record", data + "\n", code_s19, 0},
      {"start record without a line end", data + "\n" + s_record(9, 0x300, 2, {}), code_s19, 1},
      {"lower-case digits", "S104030009ef\nS9030300f9\n", code_s19, 1},
      {"S2 data in an S19 file", data + "\n" + s_record(2, 0x300, 3, {1}) + "\nS9030300F9\n", code_s19, 0},
      {"S1 data in an S28 file", s_record(1, 0x300, 2, {9}) + "\n" + s_record(8, 0, 3, {}), code_s28, 0},
      {"count below the address", data + "\nS10203FA\nS9030300F9\n", code_s19, 0},
      {"S4 record", data + "\nS4030000FC\nS9030300F9\n", code_s19, 0},
  };
  for (const frame_case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(load(c.text, c.type), c.result);
  }
}

// A malformed record in each format: the file is refused, the good record before it stays,
// nothing of the bad record or after it is stored.
TEST_F(machine_periphery_CodeFileLoad, MalformedRecordsLoadNothingPastTheFault) {
  struct format {
    const char* name;
    int type;
    std::string good;                             // 01 at 0x0200
    std::string after;                            // 02 at 0x0210, then the end or start record
    std::vector<std::pair<const char*, std::string>> faults;  // each stores 03 at 0x0208
  };
  // The bad records carry two data bytes, so the checks at 0x0208 and 0x0209 also catch a record
  // stored in part.
  const std::string ih = intel_record(0, 0x0208, {3, 3});
  const std::string s1 = s_record(1, 0x0208, 2, {3, 3});
  const std::string s2 = s_record(2, 0x0208, 3, {3, 3});
  const std::string s3 = s_record(3, 0x0208, 4, {3, 3});
  // Changes only the last checksum digit, and always to a different one: 0 becomes 1, anything
  // else becomes 0.
  auto bad_sum = [](std::string r) { r.back() = r.back() == '0' ? '1' : '0'; return r; };
  // Drops the last data byte, the two digits before the checksum, while the count stays, so the
  // record promises one byte more than it has.
  auto short_rec = [](std::string r) { return r.erase(r.size() - 4, 2); };
  // Slips one digit in before the checksum, so the digits no longer pair up into bytes.
  auto odd = [](std::string r) { return r.insert(r.size() - 2, "3"); };
  // The range faults differ by format. Intel segment 01 00 gives 0x01000208, past 24 bits, and S28
  // fails at 0x01000000. S19 data running on from 0xFFFF and S37 data running on from 0xFFFFFFFF
  // pass the top of their address range.
  const format formats[] = {
      {"Intel hex", code_intel_hex, intel_record(0, 0x200, {1}), intel_record(0, 0x210, {2}) + "\n:00000001FF",
       {{"bad checksum", bad_sum(ih)}, {"short record", short_rec(ih)}, {"odd digit count", odd(ih)},
        {"beyond the mask", intel_record(2, 0, {0x01, 0x00}) + "\n" + intel_record(0, 0x208, {3})},
        {"past the end of its 64 KiB", intel_record(0, 0xFFFF, {3, 3})}}},
      {"S19", code_s19, s_record(1, 0x200, 2, {1}), s_record(1, 0x210, 2, {2}) + "\n" + s_record(9, 0, 2, {}),
       {{"bad checksum", bad_sum(s1)}, {"short record", short_rec(s1)}, {"odd digit count", odd(s1)},
        {"beyond the mask", s_record(1, 0xFFFF, 2, {3, 3})}}},
      {"S28", code_s28, s_record(2, 0x200, 3, {1}), s_record(2, 0x210, 3, {2}) + "\n" + s_record(8, 0, 3, {}),
       {{"bad checksum", bad_sum(s2)}, {"short record", short_rec(s2)}, {"odd digit count", odd(s2)},
        {"beyond the mask", s_record(3, 0x01000000, 4, {3})}}},
      {"S37", code_s37, s_record(3, 0x200, 4, {1}), s_record(3, 0x210, 4, {2}) + "\n" + s_record(7, 0, 4, {}),
       {{"bad checksum", bad_sum(s3)}, {"short record", short_rec(s3)}, {"odd digit count", odd(s3)},
        {"beyond the mask", s_record(3, 0xFFFFFFFF, 4, {3, 3})}}},
  };
  for (const format& f : formats) {
    for (const auto& [fault, record] : f.faults) {
      for (const char* eol : line_ends) {
        SCOPED_TRACE(std::string(f.name) + ", " + fault + (eol[0] == '\r' ? ", CR LF" : ", LF"));
        // Address 0 is cleared as well, because data that wrapped round past the top of the range
        // would land there.
        for (std::uint32_t a : {0x200u, 0x208u, 0x209u, 0x210u, 0x0u}) st_byte(m, a, 0);
        m.latch.err_flag = 0;
        const std::string text = f.good + eol + record + eol + f.after + eol;
        EXPECT_EQ(load(text, f.type), 0);
        EXPECT_EQ(gt_byte(m, 0x200), 1);
        EXPECT_EQ(bytes_at(0x208, 2), (bytes{0, 0}));
        // The record for 0x0210 is well formed, so a zero here shows that reading stopped at the
        // fault and did not skip over it.
        EXPECT_EQ(gt_byte(m, 0x210), 0);
        EXPECT_EQ(bytes_at(0, 1), (bytes{0}));
        EXPECT_EQ(m.latch.err_number, 116);
        // The mask must be back at its old value after a failed load too.
        EXPECT_EQ(m.target.address_mask, 0xFFFFu);
      }
    }
  }
}

TEST_F(machine_periphery_CodeFileLoad, RawImageAboveOnePageSwitchesToSixDigitAddresses) {
  std::string image(70000, '\0');
  // The i / 256 term makes neighbouring blocks differ, so a misplaced 2048-byte page shows up:
  // index 2047 gives 0 and index 2048 gives 8.
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
  EXPECT_EQ(load(image, code_raw, "prog.tsk"), 1);
  // Samples both sides of a page edge and of the 64 KiB edge, plus the last byte of the image.
  for (std::uint32_t a : {0u, 1u, 2047u, 2048u, 65535u, 65536u, 69999u}) {
    EXPECT_EQ(bytes_at(a, 1)[0], static_cast<std::uint8_t>((a * 7 + a / 256) & 0xFF)) << a;
  }
  EXPECT_EQ(bytes_at(70000, 1)[0], 0);
  EXPECT_EQ(m.target.program_address_size, 6);

  m.target.program_address_size = 4;
  // Exactly 65536 bytes end at 0xFFFF, which still fits four digits, so the size must not change.
  EXPECT_EQ(load(std::string(65536, '\x5A'), code_raw), 1);
  EXPECT_EQ(m.target.program_address_size, 4);
}

TEST_F(machine_periphery_CodeFileLoad, BankTranslationIsOffWhileLoadingAndRestoredAfter) {
  m.flags.bank_translation = 1;
  // Address 0x8000 has the high byte 0x80, so with translation on it would be sent to bank 3.
  m.memory.bank_address_byte[0x80] = 3;
  EXPECT_EQ(load(lines({"S1078000A941EAEABA", "S90380007C"}, "\n"), code_s19), 1);
  EXPECT_EQ(m.flags.bank_translation, 1);
  // Translation is switched off before reading, otherwise the check would look in the bank as
  // well.
  m.flags.bank_translation = 0;
  EXPECT_EQ(gt_byte(m, 0x8000), 0xA9);  // loaded at the plain address, not into bank 3
}

TEST_F(machine_periphery_CodeFileLoad, StartAddressOnlyInProgramSpace) {
  // With memory_space at 3 the load still succeeds, but the S9 address 0x8000 must not reach the
  // PC.
  m.flags.memory_space = 3;
  st_pc(m, 0x1111);
  EXPECT_EQ(load(lines({"S1078000A941EAEABA", "S90380007C"}, "\n"), code_s19), 1);
  EXPECT_EQ(gt_pc(m), 0x1111);
}

TEST_F(machine_periphery_CodeFileLoad, MissingFileAndEmptyFiles) {
  EXPECT_EQ(load_code_file(m, (dir / "none.hex").string(), code_intel_hex), 0);
  EXPECT_EQ(last_message(), boxed("Cannot Open Code File : " + (dir / "none.hex").string()));
  m.latch.err_flag = 0;
  // The text formats need an end or start record, so an empty file fails, while an empty raw image
  // is a valid load of no bytes.
  EXPECT_EQ(load("", code_intel_hex), 0);
  EXPECT_EQ(load("", code_s19), 0);
  EXPECT_EQ(load("", code_raw), 1);
}

// A directory or a device is refused at the open, before anything is read (an endless
// device would never end the load); a truncated file fails as a read error.
TEST_F(machine_periphery_CodeFileLoad, DirectoriesDevicesAndTruncatedFilesAreRefused) {
  struct Case {
    std::string path;
    int type;
    std::string message;
  };
  const std::string dir_name = dir.path().string();
  // Both cut files stop in the middle of a record: the S19 line announces four data bytes and
  // holds two.
  const Case cases[] = {
      {dir_name, code_intel_hex, "Cannot Open Code File : " + dir_name + " (a directory)"},
      {"/dev/zero", code_raw, "Cannot Open Code File : /dev/zero (not a regular file)"},
      {"/dev/zero", code_intel_hex, "Cannot Open Code File : /dev/zero (not a regular file)"},
      {dir.write("cut.hex", ":0302000").string(), code_intel_hex, "Error Reading Code File"},
      {dir.write("cut.s19", "S1078000A941").string(), code_s19, "Error Reading Code File"},
  };
  for (const Case& c : cases) {
    m.latch.err_flag = 0;
    EXPECT_EQ(load_code_file(m, c.path, c.type), 0) << c.path;
    EXPECT_EQ(last_message(), boxed(c.message)) << c.path;
  }
}

TEST(machine_periphery_CodeFile, TypeFromExtension) {
  struct name_case {
    const char* name;
    int type;
  };
  // The 9 passed as second argument comes back when the extension is not known. Case does not
  // matter, and a dot in a directory name, as in dir.s19/prog, does not count as an extension.
  const name_case cases[] = {{"prog.hex", code_intel_hex}, {"prog.S28", code_s28}, {"a/b.s19", code_s19},
                             {"x.s37", code_s37},          {"x.TSK", code_raw},   {"x.bin", 9},
                             {"dir.s19/prog", 9},          {"prog", 9}};
  for (const name_case& c : cases) EXPECT_EQ(code_file_type_for_name(c.name, 9), c.type) << c.name;
}

TEST(machine_periphery_CodeFile, HexCharacterValues) {
  EXPECT_EQ(to_hex('0'), 0);
  EXPECT_EQ(to_hex('9'), 9);
  EXPECT_EQ(to_hex('a'), 10);
  EXPECT_EQ(to_hex('F'), 15);
  EXPECT_EQ(to_hex('G'), 16);  // no character is refused
}

}  // namespace
}  // namespace vsim::testing
