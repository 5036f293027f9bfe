// End-to-end tests of the listing: golden listings, the cross reference, page layout and the
// listing-control directives.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "assembler/tests/vasm_helpers.h"

namespace {

using testkit::ScratchDir;
using vasm_test::vasm;

std::string fixture(const std::string& name) {
  std::ifstream in(testkit::source_dir() / "assembler/tests/fixtures" / name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string listing_of(const std::string& source, const std::vector<std::string>& options = {"-d"},
                       int* exit_code = nullptr) {
  ScratchDir dir;
  dir.write("l.asm", source);
  std::vector<std::string> args{"-q", "-ns", "l.asm"};
  args.insert(args.end(), options.begin(), options.end());
  const auto r = vasm(dir, args);
  if (exit_code != nullptr) *exit_code = r.exit_code;
  return dir.exists("l.lst") ? dir.read("l.lst") : "(no listing) " + r.out;
}

// A cross-reference line with segment size 0: defined line, four blanks, the name in 32
// columns, '=' or a blank, the 12-column value field, then "  %5u" per reference.
std::string xref_line(const std::string& defined, const std::string& name, char eq, const std::string& value,
                      const std::vector<int>& refs) {
  std::string s = defined + "    " + name + std::string(32 - name.size(), ' ') + eq + "  " + value + "      ";
  char num[16];
  for (int r : refs) {
    std::snprintf(num, sizeof num, "  %5d", r);
    s += num;
  }
  return s + "\n";
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// A symbol referenced on twelve lines: eleven references on its line, the twelfth on a line
// that starts with 54 blanks.
TEST(CrossReference, GoldenListingWithTwoReferenceLines) {
  ScratchDir dir;
  dir.write("xref12.asm", fixture("xref12.asm"));
  const auto r = vasm(dir, {"-q", "-ns", "xref12.asm", "-dx"});
  EXPECT_EQ(r.exit_code, 0) << r.out;
  ASSERT_TRUE(dir.exists("xref12.lst"));
  EXPECT_TRUE(testkit::same_bytes(dir.read("xref12.lst"), fixture("xref12.lst.expected")));
}

// Acceptance case A9; it needs LDA with an operand and BYTE.
TEST(Listing, AcceptanceCaseA9) {
  if (!vasm_test::assembles_to("        LDA     #5\n        BYTE    1,2\n", "A9 05\n01 02\n")) {
    GTEST_SKIP() << "LDA #n and BYTE come with the expression and data directive work";
  }
  ScratchDir dir;
  dir.write("lst.asm", fixture("lst.asm"));
  const auto r = vasm(dir, {"-q", "-ns", "lst.asm", "-d"});
  EXPECT_EQ(r.exit_code, 0) << r.out;
  EXPECT_TRUE(dir.exists("lst.obj"));
  ASSERT_TRUE(dir.exists("lst.lst"));
  EXPECT_TRUE(testkit::same_bytes(dir.read("lst.lst"), fixture("lst.lst.expected")));
}

TEST(CrossReference, OrderKindsAndDefinitionColumn) {
  const std::string lst = listing_of(
      "zeta    NOP\n"
      "Alpha   NOP\n"
      "ALPHA   NOP\n"
      "mid     NOP\n"
      "        .if_else mid,1,1\n",
      {"-dx", "-vPRE=5"});
  const std::size_t alpha1 = lst.find("    2    Alpha ");
  const std::size_t alpha2 = lst.find("    3    ALPHA ");
  const std::size_t code = lst.find("  Pre    CODE ");
  const std::size_t mid = lst.find(xref_line("    4", "mid", ' ', "0003", {5}));
  const std::size_t pre = lst.find(xref_line("  Cmd", "PRE", '=', "0005", {}));
  const std::size_t zeta = lst.find("    1    zeta ");
  ASSERT_NE(alpha1, std::string::npos) << lst;
  ASSERT_NE(mid, std::string::npos) << lst;
  ASSERT_NE(pre, std::string::npos) << lst;
  // Upper-cased names in order; equal keys in the table's order.
  EXPECT_LT(alpha1, alpha2);
  EXPECT_LT(alpha2, code);
  EXPECT_LT(mid, pre);
  EXPECT_LT(pre, zeta);
}

TEST(CrossReference, PageWidth80GivesThreeReferencesPerLine) {
  std::string source = "T       NOP\n        PW      80\n";
  for (int i = 0; i < 4; ++i) source += "        .if_else T,1,1\n";
  const std::string lst = listing_of(source, {"-dx"});
  EXPECT_NE(lst.find(xref_line("    1", "T", ' ', "0000", {3, 4, 5}) + std::string(54, ' ') + "      6\n"),
            std::string::npos)
      << lst;
  // The page number stands at column 80 - 11.
  EXPECT_NE(lst.find("2024" + std::string(80 - 11 - 26, ' ') + "Page    2\n"), std::string::npos) << lst;
}

TEST(CrossReference, NarrowPagesStillEnd) {
  std::string source = "T       NOP\n        PW      10\n        TITLE   " + std::string(60, 'x') + "\n";
  for (int i = 0; i < 4; ++i) source += "        .if_else T,1,1\n";
  int status = -1;
  const std::string lst = listing_of(source, {"-dx"}, &status);
  EXPECT_EQ(status, 0);
  ASSERT_FALSE(lst.empty());
  EXPECT_EQ(lst.back(), '\f');
}

TEST(Listing, TitleSubtitleAndPageBreaks) {
  const std::string lst = listing_of(
      "        TITLE   First title\n"
      "        SUBTTL  Part one\n"
      "        NOP\n"
      "        PAGE\n"
      "        TITLE   " + std::string(100, 'T') + "\n"
      "        NOP\n");
  // The first page is headed before the final pass, with the last title of pass 1.
  EXPECT_NE(lst.find("Page    1\n\n        " + std::string(79, 'T') + "\n\n        Part one\n\n\n"),
            std::string::npos)
      << lst;
  const std::string head = "\f  Tue Jan  2 03:04:05 2024" + std::string(132 - 11 - 26, ' ');
  EXPECT_NE(lst.find(head + "Page    2\n\n        First title\n\n        Part one\n\n\n"), std::string::npos)
      << lst;
  EXPECT_EQ(count(lst, "\f  "), 1u) << lst;  // one form feed before a page header
}

TEST(Listing, PageLengthZeroMeansNoPages) {
  std::string source = "        PL      256\n";
  for (int i = 0; i < 200; ++i) source += "        NOP\n";
  const std::string lst = listing_of(source);
  EXPECT_EQ(lst.find("Page"), std::string::npos);
  std::string paged = "        PL      20\n";
  for (int i = 0; i < 200; ++i) paged += "        NOP\n";
  EXPECT_GE(count(listing_of(paged), "Page "), 10u);
}

TEST(Listing, LongLinesWrapAtThePageWidth) {
  const std::string comment = "; " + std::string(148, 'c');
  const std::string lst = listing_of("        NOP     " + comment + "\n");
  // The line is 26 columns of number, address and code, a TAB to column 32, then the source.
  const std::string line = "    1  0000     EA          \t        NOP     " + comment;
  const std::size_t cut = 28 + 1 + (132 - 32);
  EXPECT_NE(lst.find(line.substr(0, cut) + "\n" + std::string(28, ' ') + line.substr(cut) + "\n"), std::string::npos)
      << lst;
}

// In the LIST-controlled mode the listing starts off; the line of LIST OFF is still listed.
TEST(Listing, ListOffAndOnInListControlledMode) {
  const std::string lst = listing_of(
      "        NOP     ; before\n"
      "        LIST    ON\n"
      "        NOP     ; one\n"
      "        LIST    OFF\n"
      "        NOP     ; hidden\n"
      "        NOLIST\n"
      "        LIST    ON\n"
      "        NOP     ; three\n",
      {"-ld"});
  EXPECT_NE(lst.find("; one\n"), std::string::npos) << lst;
  EXPECT_NE(lst.find("\t        LIST    OFF\n"), std::string::npos) << lst;
  EXPECT_EQ(lst.find("hidden"), std::string::npos) << lst;
  EXPECT_EQ(lst.find("before"), std::string::npos) << lst;
  EXPECT_NE(lst.find("    8  0003     EA          \t        NOP     ; three\n"), std::string::npos) << lst;
}

// Listing 20,000 symbols, each referenced three times, is one sort and one grouping pass.
// Data lines: bytes five to a line with continuation lines, words three to a line, the first
// line only after a long repeat or with ASCLIST off, and storage lines at their block's start.
TEST(Listing, DataLinesAndStorageAddresses) {
  struct Case {
    const char* what;
    const char* source;  // after a NOP at 0000
    const char* lines;   // the listing lines from line 2 on
  };
  const Case cases[] = {
      {"bytes with a continuation line", "        BYTE    1,2,3,4,5,6,7\n",
       "    2  0001     01 02 03 04 05 \t        BYTE    1,2,3,4,5,6,7\n"
       "       0006     06 07 \n"},
      {"words in stored order", "        DW      $1234,2,3,4\n",
       "    2  0001     3412 0200 0300 \t        DW      $1234,2,3,4\n"
       "       0007     0400 \n"},
      {"high byte first stays as stored", "        DBYTE   $1234\n",
       "    2  0001     1234        \t        DBYTE   $1234\n"},
      {"long words as words", "        LONG    $11223344\n",
       "    2  0001     4433 2211   \t        LONG    $11223344\n"},
      {"ASCLIST OFF shows the first line of bytes", "        ASCLIST OFF\n        BYTE    1,2,3,4,5,6,7\n        NOP\n",
       "    3  0001     01 02 03 04 05 \t        BYTE    1,2,3,4,5,6,7\n"
       "    4  0008     EA          \t        NOP\n"},
      {"ASCLIST OFF keeps word continuations", "        ASCLIST OFF\n        DW      1,2,3,4\n",
       "    3  0001     0100 0200 0300 \t        DW      1,2,3,4\n"
       "       0007     0400 \n"},
      {"a long repeat shows the first line only", "        BYTE    [6]9\n        NOP\n",
       "    2  0001     09 09 09 09 09 \t        BYTE    [6]9\n"
       "    3  0007     EA          \t        NOP\n"},
      {"DS at its start", "        DS      3\n        NOP\n",
       "    2  0001                 \t        DS      3\n"
       "    3  0004     EA          \t        NOP\n"},
      {"BLKB at its start", "        BLKB    2,$AA\n        NOP\n",
       "    2  0001                 \t        BLKB    2,$AA\n"
       "    3  0003     EA          \t        NOP\n"},
      {"ORG at the new origin", "        ORG     $2000\n        NOP\n",
       "    2  2000                 \t        ORG     $2000\n"
       "    3  2000     EA          \t        NOP\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int exit_code = -1;
    const std::string listing = listing_of(std::string("        NOP\n") + c.source, {"-d"}, &exit_code);
    EXPECT_EQ(exit_code, 0) << listing;
    EXPECT_NE(listing.find(c.lines), std::string::npos) << listing;
  }
}

// Lines at the end of a pass and lines in a false conditional, in the disk (-d) and the printer
// (-p) listing: an IF left open is an error line of the listing itself (and wins over an open
// macro), a skipped line has no address.
TEST(Listing, OpenConditionalAndSkippedLines) {
  const std::string unbalance = "       ***** NESTED CONDITIONAL ASSEMBLY UNBALANCE DETECTED *****\n";
  const std::string open_macro = "MISSING ENDM OR MACEND DIRECTIVE DETECTED AT END OF ASSEMBLY";
  struct Case {
    const char* what;
    const char* option;
    const char* listing;  // the file the option writes
    const char* source;
    std::string expected;  // a run of listing lines
    int exit_code;
    const char* absent;    // text the listing must not hold
  };
  const Case cases[] = {
      {"open IF, disk listing", "-d", "l.lst", "        IF 1\n        NOP\n",
       "    2  0000     EA          \t        NOP\n" + unbalance, 1, ""},
      {"open IF, printer listing", "-p", "l.prn", "        IF 1\n        NOP\n",
       "    2  0000     EA                      NOP\n" + unbalance, 1, ""},
      {"open IF and open macro: the IF only", "-d", "l.lst", "        IF 1\nM       MACRO\n        NOP\n",
       "    3                     \t        NOP\n" + unbalance, 1, open_macro.c_str()},
      {"open macro alone", "-d", "l.lst", "M       MACRO\n        NOP\n", "***** " + open_macro + " *****\n", 1,
       "UNBALANCE"},
      {"skipped line without an address", "-d", "l.lst",
       "        NOP\n        IF 0\nFOO:    NOP\n        ENDIF\n        NOP\n",
       "    3                     \tFOO:    NOP\n"
       "    4         [00]        \t        ENDIF\n"
       "    5  0001     EA          \t        NOP\n", 0, ""},
      {"skipped ELSE branch without an address", "-d", "l.lst",
       "        IF 1\n        NOP\n        ELSE\n        NOP\n        ENDIF\n",
       "    4                     \t        NOP\n", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    dir.write("l.asm", c.source);
    const auto r = vasm(dir, {"-q", "-ns", "l.asm", c.option});
    EXPECT_EQ(r.exit_code, c.exit_code) << r.out;
    ASSERT_TRUE(dir.exists(c.listing)) << r.out;
    const std::string listing = dir.read(c.listing);
    EXPECT_NE(listing.find(c.expected), std::string::npos) << listing;
    if (*c.absent != '\0') {
      EXPECT_EQ(listing.find(c.absent), std::string::npos) << listing;
    }
    if (c.exit_code != 0) {
      EXPECT_NE(listing.find("Errors : 1\n"), std::string::npos) << listing;
    }
  }
}

// The records of one kind in an object dump, each as its bytes after the record type.
std::vector<std::vector<std::uint8_t>> dumped_records(const std::string& dump, const std::string& kind) {
  std::vector<std::vector<std::uint8_t>> out;
  std::istringstream in(dump);
  std::string line;
  const std::string tag = " " + kind + ": ";
  while (std::getline(in, line)) {
    const std::size_t p = line.find(tag);
    if (p == std::string::npos) continue;
    std::istringstream hex(line.substr(p + tag.size()));
    std::vector<std::uint8_t> bytes;
    unsigned b = 0;
    while (hex >> std::hex >> b) bytes.push_back(static_cast<std::uint8_t>(b));
    bytes.erase(bytes.begin());
    out.push_back(bytes);
  }
  return out;
}

std::size_t u32_of(const std::vector<std::uint8_t>& r) {
  return r[0] | (r[1] << 8) | (r[2] << 16) | (static_cast<std::size_t>(r[3]) << 24);
}

// EQU and SET lines show their value, high byte first, in the code column; under LINKLIST an
// equate of a relocatable value gets record 14 pointing at it, with its section and value.
TEST(Listing, EquatesShowTheirValue) {
  ScratchDir dir;
  dir.write("l.asm",
            "        LINKLIST\n"
            "        NOP\n"
            "L1      NOP\n"
            "E1      EQU     L1+2\n"
            "E2      EQU     $1234\n"
            "S1      SET     5\n"
            "S1      SET     L1\n"
            "        END\n");
  const auto r = vasm(dir, {"-q", "-ns", "l.asm", "-d"});
  ASSERT_EQ(r.exit_code, 0) << r.out;
  const std::string listing = dir.read("l.lst");
  for (const char* line : {"    4         0003        \tE1      EQU     L1+2\n",
                           "    5         1234        \tE2      EQU     $1234\n",
                           "    6         0005        \tS1      SET     5\n",
                           "    7         0001        \tS1      SET     L1\n"}) {
    EXPECT_NE(listing.find(line), std::string::npos) << line << listing;
  }
  const auto records = dumped_records(vasm_test::dump_of(dir, "l.obj"), "list_reloc");
  ASSERT_EQ(records.size(), 2u) << "E1 and the second S1";
  const char* values[] = {"0003", "0001"};
  for (std::size_t i = 0; i < records.size(); ++i) {
    ASSERT_EQ(records[i].size(), 8u);
    EXPECT_EQ(listing.substr(u32_of(records[i]), 4), values[i]) << i;
    EXPECT_EQ(records[i][4] | (records[i][5] << 8), 0) << "section CODE";
    EXPECT_EQ(records[i][6] | (records[i][7] << 8), i == 0 ? 3 : 1);
  }
}

// LINKLIST: every offset written into the object points at its text in the disk listing.
TEST(Linklist, RecordsPointIntoTheDiskListing) {
  ScratchDir dir;
  dir.write("l.asm",
            "        LINKLIST\n"
            "        EXTERN  X\n"
            "START   LDA     X\n"
            "L1\n"
            "        DS      2\n"
            "        DW      START\n"
            "DAT     SECTION\n"
            "        NOP\n"
            "        END\n");
  const auto r = vasm(dir, {"-q", "-ns", "l.asm", "-dx"});
  ASSERT_EQ(r.exit_code, 0) << r.out;
  const std::string listing = dir.read("l.lst");
  const std::string dump = vasm_test::dump_of(dir, "l.obj");
  EXPECT_EQ(dump.find("bad object"), std::string::npos) << dump;

  const auto name = dumped_records(dump, "list_name");
  ASSERT_EQ(name.size(), 1u);
  EXPECT_EQ(std::string(name[0].begin(), name[0].end()), std::string("l.lst\0", 6));
  const auto origin = dumped_records(dump, "list_origin");
  ASSERT_EQ(origin.size(), 1u);
  EXPECT_EQ(listing.substr(u32_of(origin[0]), 81), std::string(80, ' ') + "\n");

  // Lines with code: the address field; LINKLIST, LDA, DW and NOP.
  const auto lines = dumped_records(dump, "list_line");
  ASSERT_EQ(lines.size(), 4u) << dump;
  const char* addresses[] = {"0000     ", "0000     AD 00 00", "0005     0000", "0000     EA"};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(listing.substr(u32_of(lines[i]), std::string(addresses[i]).size()), addresses[i]) << i;
  }
  // Label-only and storage lines: offset, section 0 and the address.
  const auto storage = dumped_records(dump, "list_storage");
  ASSERT_EQ(storage.size(), 2u) << dump;
  for (const auto& s : storage) {
    EXPECT_EQ(listing.substr(u32_of(s), 4), "0003");
    EXPECT_EQ(s[4] | (s[5] << 8), 0);
    EXPECT_EQ(s[6] | (s[7] << 8), 3);
  }
  // The two address bytes of LDA X and of DW START, each at its hex digits.
  const auto bytes = dumped_records(dump, "list_byte");
  ASSERT_EQ(bytes.size(), 4u) << dump;
  const std::vector<unsigned> positions = {1, 2, 0, 1};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    EXPECT_EQ(bytes[i][4], positions[i]);
    EXPECT_EQ(listing.substr(u32_of(bytes[i]), 2), "00") << i;
  }
  // SECTION and END are listed without address.
  EXPECT_NE(listing.find("    7" + std::string(21, ' ') + "\tDAT     SECTION\n"), std::string::npos) << listing;
  EXPECT_NE(listing.find("    9" + std::string(21, ' ') + "\t        END\n"), std::string::npos);
  // The cross reference: the end mark before 0x7E, and the value field of each relocatable
  // symbol's line (record 14) and of the external's (record 16) in the debug block.
  EXPECT_NE(dump.find(" xref: 0F\n"), std::string::npos);
  const auto reloc = dumped_records(dump, "list_reloc");
  const auto ext = dumped_records(dump, "list_extern");
  ASSERT_EQ(ext.size(), 1u);
  EXPECT_EQ(listing.substr(u32_of(ext[0]), 11), "  External ");
  EXPECT_EQ(ext[0][6], 'X');
  ASSERT_FALSE(reloc.empty());
  for (const auto& rr : reloc) {
    const std::size_t at = u32_of(rr);
    const std::string value = listing.substr(at, 6);
    char expect[8];
    std::snprintf(expect, sizeof expect, "  %02X%02X", rr[7], rr[6]);
    EXPECT_EQ(value, expect);
  }
}

// Without a disk listing LINKLIST writes nothing.
TEST(Linklist, NeedsTheDiskListing) {
  ScratchDir dir;
  dir.write("l.asm", "        LINKLIST\nSTART   NOP\n        END\n");
  const auto r = vasm(dir, {"-q", "-ns", "l.asm"});
  ASSERT_EQ(r.exit_code, 0) << r.out;
  const std::string dump = vasm_test::dump_of(dir, "l.obj");
  for (const char* kind : {"list_name", "list_origin", "list_line", "list_storage", "list_byte"}) {
    EXPECT_TRUE(dumped_records(dump, kind).empty()) << kind;
  }
  EXPECT_NE(dump.find("ptr_to_symbols 0\n"), std::string::npos) << dump;
}

TEST(CrossReference, TwentyThousandSymbols) {
  std::string source;
  for (int i = 0; i < 20000; ++i) source += "L" + std::to_string(100000 - i) + "  NOP\n";
  for (int i = 0; i < 20000; i += 1) {
    const std::string n = std::to_string(100000 - i);
    source += "        .for_top 0,L" + n + ",L" + n + ",L" + n + ",1,1\n";
  }
  ScratchDir dir;
  dir.write("big.asm", source);
  const auto start = std::chrono::steady_clock::now();
  const auto r = vasm(dir, {"-q", "-ns", "big.asm", "-dx"});
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(r.exit_code, 0);
  const std::string lst = dir.read("big.lst");
  EXPECT_NE(lst.find(xref_line("    1", "L100000", ' ', "0000", {20001, 20001, 20001})), std::string::npos);
  EXPECT_NE(lst.find(xref_line("20000", "L80001", ' ', "4E1F", {40000, 40000, 40000})), std::string::npos);
  EXPECT_LT(lst.find("    L100000 "), lst.find("    L80001 "));
  EXPECT_LT(lst.find("    L80001 "), lst.find("    L80002 "));
  std::printf("vasm -dx on 20000 symbols and 60000 references: %.2f s\n", seconds);
}

}  // namespace
