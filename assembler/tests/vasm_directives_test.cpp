// End-to-end tests of the directives: relocation and external items, data layout, sections
// and symbols, conditional assembly, INCLUDE search, packs and the header options.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "assembler/conditionals.h"
#include "assembler/tests/vasm_helpers.h"

namespace {

using testkit::ScratchDir;
using vasm_test::code_of;
using vasm_test::dump_of;
using vasm_test::vasm;

// Puts a 32-bit field together from four bytes, lowest first, so 34 12 00 00 reads as 0x1234
// whatever the byte order of the host. Indexing is unchecked: `at + 3` must lie inside `f`, which
// callers ensure by asserting a successful run before they read the object.
std::uint32_t u32_at(const std::string& f, std::size_t at) {
  std::uint32_t v = 0;
  // Goes from the highest byte down so that each shift makes room for the next lower one. The cast
  // to an unsigned byte matters where char is signed: 0x80 and above would otherwise be
  // sign-extended and overwrite the bits already gathered.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(f[at + static_cast<std::size_t>(i)]);
  return v;
}

// The 16-bit counterpart of u32_at, also low byte first and unchecked. Fields stored high byte
// first, such as the name count of record 19, must not be read with it.
unsigned u16_at(const std::string& f, std::size_t at) {
  return static_cast<std::uint8_t>(f[at]) | (static_cast<std::uint8_t>(f[at + 1]) << 8);
}

// Assembles one source; the object must parse to its last byte.
struct Assembled {
  testkit::RunResult run;
  // Stays empty when the run left no t.obj, so assert on the exit code before indexing into it.
  std::string object;
};

// Writes the source as t.asm, runs vasm in the scratch directory and loads t.obj if there is one.
// Entries of `extra` come after the file name on the command line. The object is read whenever the
// file exists, so a second call in the same directory can pick up the first call's object unless
// the run has replaced or removed it.
Assembled assemble(const ScratchDir& dir, const std::string& source, std::vector<std::string> extra = {},
                   testkit::RunOptions* options = nullptr) {
  dir.write("t.asm", source);
  std::vector<std::string> args = {"-q", "-ns", "t.asm"};
  args.insert(args.end(), extra.begin(), extra.end());
  Assembled r;
  if (options != nullptr) {
    // The caller's options are changed here: the working directory has to be the scratch directory
    // because t.asm is passed as a relative name.
    options->cwd = dir.path();
    r.run = testkit::run(testkit::program("vasm"), args, *options);
  } else {
    r.run = vasm(dir, args);
  }
  if (dir.exists("t.obj")) {
    r.object = dir.read("t.obj");
    const std::string dump = dump_of(dir, "t.obj");
    // EXPECT rather than ASSERT, because the fatal gtest macros return without a value and cannot
    // be used in a function that returns one. A bad object is therefore recorded as a failure and
    // the calling test goes on.
    EXPECT_EQ(dump.find("bad object"), std::string::npos) << dump;
  }
  return r;
}

// The code record stream after record 19, up to and including 0x7E.
std::string stream_after_names(const std::string& f) {
  // The header holds the offset of the section table at 8. The table is a 16-bit count followed by
  // 105 bytes for each section, and record 19 (0x13) must begin right behind it.
  const std::size_t sect = u32_at(f, 8);
  const std::size_t count = u16_at(f, sect);
  std::size_t p = sect + 2 + 105 * count;
  EXPECT_EQ(f[p], 0x13);
  // This count is stored high byte first, unlike the fields that u16_at reads.
  const std::size_t names = static_cast<std::uint8_t>(f[p + 2]) * 256u + static_cast<std::uint8_t>(f[p + 3]);
  p += 4;
  // Each name is a length byte followed by that many characters, so the step is one more than the
  // length. The records cannot be skipped in one go because the lengths differ.
  for (std::size_t i = 0; i < names; ++i) p += 1 + static_cast<std::uint8_t>(f[p]);
  // The header field at 4 is the offset of the public symbol table, which directly follows the
  // stream. Cutting there keeps the closing 0x7E in the result.
  return f.substr(p, u32_at(f, 4) - p);
}

// The record 2 and 3 items of t.obj, as hex joined by blanks.
std::string items_of(const ScratchDir& dir) {
  // Works on the text of the dump instead of the raw stream, so tests that only care about items
  // need not spell out the code records around them. It depends on the exact " reloc: " and "
  // extref: " labels of the dump; if these change, the result is an empty string.
  const std::string dump = dump_of(dir, "t.obj");
  std::string out;
  std::size_t at = 0;
  while (at < dump.size()) {
    const std::size_t end = dump.find('\n', at);
    // On a last line without a newline `end` is npos and the length is huge; substr cuts it at the
    // end of the dump, and the next statement then ends the loop.
    const std::string line = dump.substr(at, end - at);
    at = end == std::string::npos ? dump.size() : end + 1;
    for (const char* kind : {" reloc: ", " extref: "}) {
      const std::size_t k = line.find(kind);
      if (k != std::string::npos) out += (out.empty() ? "" : " ") + line.substr(k + std::string(kind).size());
    }
  }
  return out;
}

// The message lines of a run's output.
bool reports(const testkit::RunResult& r, const std::string& message) {
  // The stars on both sides are part of the search, so the message has to match in full: a longer
  // message that merely contains this text does not count. Messages printed without the stars have
  // to be looked up in `out` directly.
  return r.out.find("***** " + message + " *****") != std::string::npos;
}

TEST(RelocationItems, RelocatableAndExternalOperandsGiveTheirItems) {
  ScratchDir dir;
  const auto r = assemble(dir,
                          "        EXTERN  EXTF\n"
                          "        NOP\n"
                          "START   LDA     #<START\n"
                          "        LDA     #>START\n"
                          "        JMP     START\n"
                          "        JSR     EXTF\n"
                          "        DW      START\n");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out;
  const std::string& f = r.object;
  // The external table starts at 384 with its count, and its 63-byte records follow from 386. In a
  // record the name comes first, the external's number is at 32 and flag bytes are at 46, 47 and
  // 49.
  EXPECT_EQ(u16_at(f, 384), 1u);
  EXPECT_EQ(f.substr(386, 5), std::string("EXTF\0", 5));
  EXPECT_EQ(u16_at(f, 386 + 32), 0u);
  EXPECT_EQ(f[386 + 46] & 0x03, 0x02);
  EXPECT_EQ(f[386 + 49] & 0x08, 0);
  // With one external the section table begins at 386 + 63 = 449, directly behind the external
  // records.
  EXPECT_EQ(u32_at(f, 8), 449u);
  // NOP takes one byte, so START is 1: `#<START` gives A9 01, `#>START` gives A9 00 and JMP gives
  // 4C 01 00. The item after each code record has the position of the field within that record as
  // its third byte, which is 1 behind an opcode and 0 for the DW. The external's operand is
  // emitted as 00 00, with a record 3 item behind it.
  const std::string expected = testkit::hex_bytes(
      "04 00 00  1B 8B 13  12 1B 00 00"
      " 05 00 00 00 00 00 00 00 00 00 00 00 00  01 01 EA"
      " 01 02 A9 01  02 03 01 00 00 03"
      " 01 02 A9 00  02 04 01 00 00 01 03"
      " 01 03 4C 01 00  02 01 01 00 00 03"
      " 01 03 20 00 00  03 00 00 06 00 00 00 01 01 03"
      " 01 02 01 00  02 01 00 00 00 03"
      " 7E");
  EXPECT_TRUE(testkit::same_bytes(stream_after_names(f), expected));
  // No name is made public, so the symbol table is a zero count and the closing 0x7F is the last
  // byte of the file.
  EXPECT_EQ(f.substr(u32_at(f, 4)), testkit::hex_bytes("00 00 7F"));
}

struct ItemCase {
  const char* what;
  std::string source;
  std::string items;  // the record 2 and 3 items expected after the line's code record
};

TEST(RelocationItems, DataFieldsAndSelectors) {
  // E becomes external number 0 and L is address 0 of the section. The fields therefore hold
  // zeros, and what tells the cases apart is the code and position in their items.
  const std::string head = "        EXTERN  E\nL       NOP\n";
  // In the first case the two items differ only in the third byte, 00 and 02, because the second
  // word starts two bytes into the same code record. In the LONG and BANKADDR cases the relocation
  // items carry 09 and 1D, which are the 9 and 29 of the labels in hex.
  const std::vector<ItemCase> cases = {
      {"DW: two items of code 1", "        DW      L,L\n", "02 01 00 00 00 03 02 01 02 00 00 03"},
      {"DBYTE: the data-word code 2", "        DBYTE   L\n", "02 02 00 00 00"},
      {"DBYTE external: code 2 with state", "        DBYTE   E\n", "03 00 00 03 00 00 00 00 02 03"},
      {"BYTE '<': code 3", "        BYTE    <L\n", "02 03 00 00 00 03"},
      {"BYTE external: code 3", "        BYTE    E\n", "03 00 00 03 00 00 00 00 03 03"},
      {"LONG: codes 9 and 8", "        LONG    L\n        LONG    E\n",
       "02 09 00 00 00 03 00 00 04 00 00 00 00 08"},
      {"BANKADDR: codes 29 and 28", "        BANKADDR L\n        BANKADDR E\n",
       "02 1D 00 00 00 03 00 00 04 00 00 00 00 1C"},
  };
  // A new directory for each case keeps an object of an earlier case from being read as the result
  // of a later one.
  for (const ItemCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const auto r = assemble(dir, head + c.source);
    ASSERT_EQ(r.run.exit_code, 0) << r.run.out;
    EXPECT_EQ(items_of(dir), c.items);
  }
}

TEST(DataDirectives, ValuesAndLayoutByteForByte) {
  ScratchDir dir;
  // The first line fixes precedence: 2**3**2 is 512 (00 02), so powers group from the right, and
  // -2**2 is 4, so the minus binds before the power. The second writes 16 in seven notations. In
  // the last line a true comparison is FFFF, and 3.UGT.-1 is false because -1 counts as the
  // largest unsigned value, while the plain < and > compare with sign.
  const auto r = assemble(dir,
                          "        DW      2+3*4,(2+3)*4,2**3**2,-2**2\n"
                          "        DW      10H,$10,16,20Q,@20,10000B,%10000,0FFH\n"
                          "        BYTE    'AB',0,'A'+1\n"
                          "        DC      'ABC'\n"
                          "        DBYTE   $1234\n"
                          "        FLOAT   1.0,-2.5\n"
                          "        DOUBLE  1.0\n"
                          "        BLKW    3,$1234\n"
                          "        DW      5>3,3.UGT.-1,-1<0\n");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out;
  // One row for each source line. DC sets the high bit of its last character, so C ($43) becomes
  // C3. DBYTE puts the high byte first; the words of DW and BLKW, and the floating-point values,
  // have the low byte first.
  EXPECT_EQ(code_of(dir, "t.obj"),
            "0E 00 14 00 00 02 04 00\n"
            "10 00 10 00 10 00 10 00 10 00 10 00 10 00 FF 00\n"
            "41 42 00 42\n"
            "41 42 C3\n"
            "12 34\n"
            "00 00 80 3F 00 00 20 C0\n"
            "00 00 00 00 00 00 F0 3F\n"
            "34 12 34 12 34 12\n"
            "FF FF 00 00 FF FF\n");
  const std::string s = stream_after_names(r.object);
  // The three words of BLKW share a single code record of six bytes, which code_of alone would not
  // prove as it shows only the bytes.
  EXPECT_NE(s.find(testkit::hex_bytes("01 06 34 12 34 12 34 12")), std::string::npos);
  const std::size_t sect = u32_at(r.object, 8);
  // The CODE section is the first entry and its length field is at 44. The rows above add up to
  // it: 8 + 16 + 4 + 3 + 2 + 8 + 8 + 6 + 6 = 61.
  EXPECT_EQ(r.object[sect + 2 + 44], 0x3D);  // CODE length 61
}

struct CodeCase {
  const char* what;
  std::string source;
  std::string code;  // code_of output
};

TEST(DataDirectives, ListsRepeatsStringsAndBlocks) {
  // A bare repeat gives zeros for BYTE but a single word for DW. A trailing comma adds nothing,
  // whereas an empty item in the middle of a list is a syntax error in OneLineFixtures. BIT7 turns
  // A ($41) into C1, and the $DF mask clears bit 5 of a ($61), giving 41. The last two cases leave
  // the expected code empty because the loop below builds it.
  const std::vector<CodeCase> cases = {
      {"repeat of zeros", "        BYTE    [3]\n", "00 00 00\n"},
      {"DW repeat of nothing is one word", "        DW      [3]\n", "00 00\n"},
      {"a string once whatever the repeat", "        BYTE    [3]'AB'\n", "41 42\n"},
      {"repeat of a value", "        BYTE    [2]7,#8\n", "07 07 08\n"},
      {"blank before a string without SPACES", "        BYTE    1, 'AB'\n", "01 41\n"},
      {"trailing comma", "        DW      1,2,\n", "01 00 02 00\n"},
      {"DBYTE high first, DW low first", "        DBYTE   $1234\n        DW      $1234\n", "12 34\n34 12\n"},
      {"LONG and BANKADDR", "        LONG    $12345678\n        BANKADDR $123456\n", "78 56 34 12\n56 34 12\n"},
      {"ASCII drops bars and keeps the rest", "        ASCII   a|b c;d\n", "61 62 20 63 3B 64\n"},
      {"FCC with its delimiter", "        FCC     /x;y/\n", "78 3B 79\n"},
      {"BIT7 and MASK on characters", "        BIT7    ON\n        ASCII   A\n        BIT7    OFF\n"
       "        MASK    $DF,$01\n        ASCII   a\n", "C1\n41\n"},
      {"BLKB in 64-byte records", "        BLKB    70,$AA\n", ""},
      {"a long line in records of 255 bytes", "        BYTE    [300]1\n", ""},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const auto r = assemble(dir, c.source);
    ASSERT_EQ(r.run.exit_code, 0) << r.run.out;
    const std::string code = code_of(dir, "t.obj");
    // The two block cases are recognised by their label. If one is renamed in the table, rename it
    // here too, or its output gets compared with the empty `code` field.
    if (std::string(c.what) == "BLKB in 64-byte records") {
      std::string row64, row6;
      for (int i = 0; i < 64; ++i) row64 += i ? " AA" : "AA";
      for (int i = 0; i < 6; ++i) row6 += i ? " AA" : "AA";
      EXPECT_EQ(code, row64 + "\n" + row6 + "\n");
    } else if (std::string(c.what) == "a long line in records of 255 bytes") {
      // 300 bytes split into one full record of 255 and a rest of 45, just as the 70 bytes of BLKB
      // split into 64 and 6.
      std::string a255, a45;
      for (int i = 0; i < 255; ++i) a255 += i ? " 01" : "01";
      for (int i = 0; i < 45; ++i) a45 += i ? " 01" : "01";
      EXPECT_EQ(code, a255 + "\n" + a45 + "\n");
    } else {
      EXPECT_EQ(code, c.code);
    }
  }
}

TEST(DataDirectives, DsReservesWithItsRecord) {
  ScratchDir dir;
  // A DS without an operand reserves nothing: the total is 1 + 5 + 0 + 1 = 7, which the length
  // check at the end confirms.
  const auto r = assemble(dir, "        NOP\n        DS      5\n        DS\n        NOP\n");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out;
  const std::string s = stream_after_names(r.object);
  // The record for DS carries the location after the gap, 1 + 5 = 6, and no data bytes. The gap
  // therefore has no row in the code stream, and the second NOP follows as an ordinary code record
  // just before the 0x7E.
  EXPECT_NE(s.find(testkit::hex_bytes("18 00 00 06 00 00 00 00 00 00 00 00 00")), std::string::npos);
  EXPECT_NE(s.find(testkit::hex_bytes("01 01 EA 7E")), std::string::npos);
  const std::size_t sect = u32_at(r.object, 8);
  EXPECT_EQ(r.object[sect + 2 + 44], 7);
}

struct ErrorCase {
  const char* what;
  std::string source;
  // Given without the surrounding stars, which reports() adds.
  std::string message;
};

TEST(DirectiveErrors, OneLineFixtures) {
  // The size cases go just over a limit that EdgesThatStayAccepted meets exactly. From $FF00 there
  // are $100 bytes left, so DS $101, BLKW $81 (258 bytes) and BLKL $41 (260 bytes) are refused. In
  // page zero $80 + $81 is one byte more than the $100 available. In the relocation case the
  // second `<L` sits at offset 255, the first byte behind a 255-byte record. Substring positions
  // count from 1, which is why 0 is an error.
  const std::vector<ErrorCase> cases = {
      {"block too large", "        BYTE    [9000]0\n", "BLOCK SIZE TOO LARGE.  USE '.BLKB'"},
      {"negative DS", "        DS      -1\n", "NUMBER IS TOO NEGATIVE"},
      {"relocation beyond the first record", "L       BYTE    [254]0,<L,<L\n", "RELOCATION OUT OF RANGE.  USE '.BLKB'"},
      {"empty later item", "        DW      1,,2\n", "SYNTAX ERROR"},
      {"relocatable byte without selector", "L       LDA     #L\n",
       "OPERAND MUST BE DEFINED AS AN 8 BIT RELOCATABLE VALUE"},
      {"branch to an external", "        EXTERN  E\n        BNE     E\n", "ILLEGAL EXTERNAL REFERENCE"},
      {"label on ORG", "L       ORG     $100\n", "A LABEL IS ILLEGAL ON THIS INSTRUCTION"},
      {"EQU of an external plus one", "        EXTERN  E\nX       EQU     E+1\n",
       "CANNOT ADD/SUBTRACT TO EXTERNAL EQUAL OPERAND"},
      {"EQU without label", "        EQU     1\n", "MISSING LABEL"},
      {"SECTION without label", "        SECTION\n", "MISSING LABEL"},
      {"second ENDS", "        ENDS\n        ENDS\n", "NESTED SECTION UNBALANCE"},
      {"ENDIF without IF", "        ENDIF\n", "NESTED CONDITIONAL ASSEMBLY UNBALANCE DETECTED"},
      {"IF with an undefined name", "        IF      NOWHERE\n        NOP\n        ENDIF\n", "UNDEFINED SYMBOL"},
      {"substring at 0", "        IFSSEQ  0,(A),A\n        ENDIF\n", "SUB-STRING POSITION BEYOND END OF LINE"},
      {"OPTIONS letter", "        OPTIONS Q\n", "ILLEGAL ARGUMENT"},
      {"RADIX 1", "        RADIX   1\n", "ILLEGAL ARGUMENT"},
      {"GLOBAL of an unknown name", "        GLOBAL  NOWHERE\n", "UNDEFINED SYMBOL"},
      {"MODULE in an include", "        INCLUDE m.inc\n", "'MODULE' CAN'T BE IN 'INCLUDE' FILE.  ASSEMBLY TERMINATED"},
      {"ENDMOD without MODULE", "        ENDMOD\n", "MISSING 'MODULE' DIRECTIVE.  ASSEMBLY TERMINATED"},
      {"missing include", "        INCLUDE nofile.inc\n", "NON-EXISTENT INCLUDE FILE"},
      {"EXIT text", "        EXIT    \"stopped here\"\n", "stopped here"},
      // Silent acceptances that would drop source or give wrong addresses.
      {"ELSE without IF", "        ELSE\n        NOP\n", "NESTED CONDITIONAL ASSEMBLY UNBALANCE DETECTED"},
      {"equates naming each other", "A       EQU     B\nB       EQU     A\n", "CAN'T RESOLVE OPERAND"},
      {"ORG beyond 16 bits", "        ORG     70000\n", "# TOO LARGE"},
      {"negative ORG", "        ORG     -1\n", "# TOO LARGE"},
      {"code past $FFFF", "        ORG     $FFFF\n        NOP\n        NOP\n", "# TOO LARGE"},
      {"a word across $FFFF", "        ORG     $FFFF\n        DW      1\n", "# TOO LARGE"},
      // Blocks that do not pass through a line's code run past $FFFF just the same.
      {"BINCLUDE past $FFFF", "        ORG     $FF00\n        BINCLUDE b512.bin\n", "# TOO LARGE"},
      {"BINCLUDE of more than 64 KB", "        BINCLUDE b70000.bin\n", "# TOO LARGE"},
      {"DS past $FFFF", "        ORG     $FF00\n        DS      $101\n", "# TOO LARGE"},
      {"BLKB past $FFFF", "        ORG     $FF00\n        BLKB    $101\n", "# TOO LARGE"},
      {"BLKW past $FFFF", "        ORG     $FF00\n        BLKW    $81\n", "# TOO LARGE"},
      {"BLKL past $FFFF", "        ORG     $FF00\n        BLKL    $41\n", "# TOO LARGE"},
      // A page-zero section ends with page zero, whatever it holds.
      {"DS past page zero", "        PAGE0\n        DS      $101\n", "# TOO LARGE"},
      {"DS of a user page-zero section past page zero",
       "zp      SECTION PAGE0\n        DS      $80\n        DS      $81\n", "# TOO LARGE"},
      {"words past page zero", "        PAGE0\n        ORG     $FE\n        DW      1\n        DW      2\n",
       "# TOO LARGE"},
      {"a byte past page zero", "zp      SECTION PAGE0\n        ORG     $FF\n        DB      1,2\n", "# TOO LARGE"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    // The helper files are written for each case, though only the INCLUDE and BINCLUDE cases use
    // them. m.inc opens a module from within an include, and the binaries are larger than the
    // space left at $FF00 and than the whole 64 KB.
    dir.write("m.inc", "        MODULE  M\n");
    dir.write("b512.bin", std::string(512, 'b'));
    dir.write("b70000.bin", std::string(70000, 'b'));
    const auto r = assemble(dir, c.source);
    EXPECT_EQ(r.run.exit_code, 1);
    EXPECT_TRUE(reports(r.run, c.message)) << r.run.out;
    // An error must not leave an object behind, since a later link step could take it for a good
    // one.
    EXPECT_FALSE(dir.exists("t.obj"));
  }
}

// The edges that stay accepted: the last byte of the address space, an equate of an earlier
// equate, ELSE inside an IF.
TEST(DirectiveErrors, EdgesThatStayAccepted) {
  // Each block ends exactly on the last permitted address: $FF00 + $100 is $10000, so the last
  // byte lands on $FFFF, and BLKW $80 is the same 256 bytes. Two DS of $80 fill page zero
  // completely. Keep these in step with the error cases one unit larger; together they pin the
  // limit from both sides.
  for (const char* source : {"        ORG     $FFFF\n        NOP\n", "B       EQU     1\nA       EQU     B\n",
                             "        IF      0\n        ELSE\n        NOP\n        ENDIF\n",
                             "        ORG     $FF00\n        BINCLUDE b256.bin\n", "        ORG     $FF00\n        DS      $100\n",
                             "        ORG     $FF00\n        BLKB    $100\n", "        ORG     $FF00\n        BLKW    $80\n",
                             "zp      SECTION PAGE0\n        DS      $80\n        DS      $80\n",
                             "        PAGE0\n        ORG     $FF\n        DB      1\n"}) {
    ScratchDir dir;
    dir.write("b256.bin", std::string(256, 'b'));
    EXPECT_EQ(assemble(dir, source).run.exit_code, 0) << source;
  }
}

TEST(DirectiveErrors, AnErrorInAnIncludeLeavesTheIncludingFileGoing) {
  ScratchDir dir;
  dir.write("a.inc", "        INCLUDE nofile.inc\n        BYTE    1\n");
  const auto r = assemble(dir, "        INCLUDE a.inc\n        BYTE    2\n");
  EXPECT_EQ(r.run.exit_code, 1);
  EXPECT_TRUE(reports(r.run, "NON-EXISTENT INCLUDE FILE"));
}

TEST(Sections, ModifiersCommentOriginAndLength) {
  ScratchDir dir;
  const auto r = assemble(dir,
                          "MYSEC   SECTION PAGE0,STACKED ; zero page data\n"
                          "        BYTE    1,2\n"
                          "        ENDS\n"
                          "        ORG     $1000\n"
                          "        NOP\n"
                          "        ORG     $2000\n"
                          "        NOP\n"
                          "DATA    SECTION\n");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out;
  const std::string& f = r.object;
  const std::size_t sect = u32_at(f, 8);
  ASSERT_EQ(u16_at(f, sect), 4u);
  // Three sections exist from the start, so the first one a source defines is entry 3. CODE is
  // entry 0.
  const std::size_t code = sect + 2, mine = sect + 2 + 3 * 105;
  EXPECT_EQ(f.substr(mine, 6), std::string("MYSEC\0", 6));
  EXPECT_EQ(f[mine + 44], 2);                // length
  EXPECT_EQ(f[mine + 54], 0x03);             // non-empty, STACKED
  EXPECT_EQ(f[mine + 59], 1);                // PAGE0
  EXPECT_EQ(u16_at(f, code + 32), 0x1000u);  // base from the first ORG
  // The length is counted from the base set by the first ORG. The second NOP ends at $2001, and
  // $2001 - $1000 = $1001, so the gap between the two origins is included.
  EXPECT_EQ(u16_at(f, code + 44), 0x1001u);  // the second ORG moved both counters
  const std::string s = stream_after_names(f);
  // Record 0x17 holds the text after the semicolon with its leading blank and a closing zero byte.
  // The explicit length of 17 is needed because a std::string made from the bare literal would
  // stop before that zero.
  EXPECT_NE(s.find(std::string("\x17 zero page data\0", 17)), std::string::npos);
  // Switching to MYSEC writes record 4 with section number 3, the same index as in the table,
  // followed by an origin record at 0. The next check finds the origin record of ORG $2000,
  // address low byte first, directly in front of the NOP's code record.
  EXPECT_NE(s.find(testkit::hex_bytes("04 03 00 05 00 00 00 00 00 00 00 00 00 00 00 00")), std::string::npos);
  EXPECT_NE(s.find(testkit::hex_bytes("05 00 00 00 20 00 00 00 00 00 00 00 00 01 01 EA")), std::string::npos);
  // DATA exists from the start: no comment record for it.
  EXPECT_EQ(std::count(s.begin(), s.end(), '\x17'), 1);
}

TEST(Sections, TheThousandAndFirstSectionEndsTheRun) {
  ScratchDir dir;
  std::string src;
  // With the three sections that exist from the start, 997 more make 1000, so S997 is the first
  // one too many.
  for (int i = 0; i < 998; ++i) src += "S" + std::to_string(i) + " SECTION\n";
  const auto r = assemble(dir, src);
  EXPECT_EQ(r.run.exit_code, 1);
  // This message is printed without the stars, hence the direct search instead of reports().
  EXPECT_NE(r.run.out.find("Maximum Section Count (1000) Exceeded. Assembly Terminated\n"), std::string::npos);
  EXPECT_FALSE(dir.exists("t.obj"));
}

TEST(Symbols, EquSetGlobalAndExtern) {
  ScratchDir dir;
  // X may be given two values because SET, unlike a label, can be repeated, and the second value
  // may depend on an external. GLOBAL names D before the line that defines it, so the name has to
  // be resolved later than the directive is read.
  const auto r = assemble(dir,
                          "        EXTERN  PAGE0 ZA, ZB\n"
                          "X       SET     1\n"
                          "X       SET     ZA+1\n"
                          "C       EQU     7\n"
                          "        GLOBAL  PAGE0 C, D\n"
                          "D       NOP\n"
                          "        BYTE    C\n");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out;
  const std::string& f = r.object;
  ASSERT_EQ(u16_at(f, 384), 2u);
  EXPECT_EQ(f[386 + 47] & 0x01, 0x01);       // ZA in page zero
  // PAGE0 in the EXTERN line covers ZA only; ZB, behind the comma, keeps its bit clear. In the
  // GLOBAL line both C and D end up with the page-zero bit, as the loop below checks.
  EXPECT_EQ(f[386 + 63 + 47] & 0x01, 0x00);  // ZB not
  EXPECT_EQ(u16_at(f, 386 + 63 + 32), 1u);   // external number 1
  // The public symbols have the same layout as the externals, a 16-bit count and 63-byte records,
  // but they start at the offset stored at 4 in the header.
  const std::size_t g = u32_at(f, 4);
  ASSERT_EQ(u16_at(f, g), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const std::size_t rec = g + 2 + i * 63;
    EXPECT_EQ(f[rec + 46] & 0x10, 0x10);  // public
    EXPECT_EQ(f[rec + 47] & 0x01, 0x01);  // page zero
  }
  EXPECT_EQ(code_of(dir, "t.obj"), "EA\n07\n");
}

// A name given twice in one EXTERN line is one external.
TEST(Symbols, ANameDeclaredExternalTwiceIsOneExternal) {
  struct Case {
    const char* source;
    unsigned externals;
  };
  // The third case repeats a name first with and then without PAGE0 and still gets one external.
  // In the last case yy is a name of its own, because symbols are case-sensitive, so the count is
  // 3.
  const Case cases[] = {
      {"        EXTERN  YY, YY\n", 1},
      {"        EXTERN  YY, ZZ, YY\n", 2},
      {"        EXTERN  PAGE0 YY, YY\n", 1},
      {"        EXTERN  YY, ZZ, yy\n", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    ScratchDir dir;
    const auto r = assemble(dir, std::string(c.source) + "        JSR     YY\n");
    ASSERT_EQ(r.run.exit_code, 0) << r.run.out;
    EXPECT_EQ(u16_at(r.object, 384), c.externals);
  }
}

TEST(Symbols, AbsoluteLabelsNeedNoItems) {
  ScratchDir dir;
  // L is defined while ABSOLUTE is in force, so the word holding its address is final and needs no
  // relocation. M is defined after RELATIVE, and a word with its address does need an item.
  const auto r = assemble(dir, "        ABSOLUTE\nL       NOP\n        DW      L\n        RELATIVE\nM       DW      M\n");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out;
  EXPECT_EQ(items_of(dir), "02 01 00 00 00 03");  // only M's word
}

TEST(Symbols, UnresolvedNamesBecomeExternals) {
  // Every operand form, those whose value cannot change the instruction's size too: the name is
  // met in pass 1 all the same.
  for (const char* operand : {"JSR     FAR", "LDA     #FAR", "LDA     (FAR),Y", "LDA     (FAR,X)", "LDX     #<FAR"}) {
    ScratchDir dir;
    const auto r = assemble(dir, std::string("        UNRESOLVED EXTERNAL\n        ") + operand + "\n");
    ASSERT_EQ(r.run.exit_code, 0) << operand << "\n" << r.run.out;
    EXPECT_EQ(u16_at(r.object, 384), 1u) << operand;
    // The zero byte is compared as well, so a longer name that merely begins with FAR would not
    // pass.
    EXPECT_EQ(r.object.substr(386, 4), std::string("FAR\0", 4)) << operand;
  }
}

TEST(Conditionals, FamiliesAndNesting) {
  // In the first case the inner IF has to be counted although it is skipped, or its ENDIF would
  // close the outer level and the ELSE would have no partner. IFDEF looks at what is defined up to
  // that line, so it is false above the EQU. IFSSEQ counts from 1: position 3 of ABCDEF gives CD,
  // position 2 gives BC. IFNPAGE0 accepts a name that is defined nowhere. The closing IFCLEAR
  // makes up for the missing ENDIF of IF 1.
  const std::vector<CodeCase> cases = {
      {"nested false block, outer ELSE",
       "        IF 0\n        IF 1\n        BYTE 1\n        ENDIF\n        ELSE\n        BYTE 2\n        ENDIF\n", "02\n"},
      {"IFE", "        IFE 0\n        BYTE 1\n        ENDIF\n        IFZ 1\n        BYTE 2\n        ENDIF\n", "01\n"},
      {"IFDEF before the definition is false",
       "        IFDEF X\n        BYTE 1\n        ENDIF\nX       EQU 2\n        IFDEF X\n        BYTE X\n        ENDIF\n",
       "02\n"},
      {"IFNDEF with ELSE", "X EQU 1\n        IFNDEF X\n        BYTE 1\n        ELSE\n        BYTE 2\n        ENDIF\n", "02\n"},
      {"IFSAME quoted and plain",
       "        IFSAME 'ABC','ABC'\n        BYTE 1\n        ENDIF\n        IFSAME ABC, ABC\n        BYTE 2\n"
       "        ENDIF\n        IFSAME 'ABC','ABD'\n        BYTE 3\n        ENDIF\n        IFDIFF A,B\n        BYTE 4\n"
       "        ENDIF\n",
       "01\n02\n04\n"},
      {"IFSSEQ", "        IFSSEQ 3,(CD),ABCDEF\n        BYTE 1\n        ENDIF\n        IFSSNEQ 2,<CD>,ABCDEF\n"
       "        BYTE 2\n        ENDIF\n", "01\n02\n"},
      {"IFEXT and IFREL",
       "        EXTERN E\nL       NOP\n        IFEXT E\n        BYTE 1\n        ENDIF\n        IFNEXT L\n"
       "        BYTE 2\n        ENDIF\n        IFREL L\n        BYTE 3\n        ENDIF\n        IFABS 5\n"
       "        BYTE 4\n        ENDIF\n",
       "EA\n01\n02\n03\n04\n"},
      {"IFPAGE0", "        PAGE0\nZ       BYTE 9\n        CODE\n        IFPAGE0 Z\n        BYTE 1\n        ENDIF\n"
       "        IFNPAGE0 Q\n        BYTE 2\n        ENDIF\n", "09\n01\n02\n"},
      {"IFCLEAR inside a false block is ignored; outside it closes the level",
       "        IF 0\n        IFCLEAR\n        BYTE 1\n        ENDIF\n        BYTE 2\n        IF 1\n        BYTE 3\n"
       "        IFCLEAR\n", "02\n03\n"},
      {"IFMA outside a macro", "        IFNMA 1\n        BYTE 1\n        ENDIF\n", "01\n"},
      {"skipped lines are not read", "        IF 0\n        BYTE (((\nJUNK    NOTHING at all\n        ENDIF\n        NOP\n",
       "EA\n"},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const auto r = assemble(dir, c.source);
    ASSERT_EQ(r.run.exit_code, 0) << r.run.out;
    EXPECT_EQ(code_of(dir, "t.obj"), c.code);
  }
}

// An ENDIF without an IF is reported on its line and leaves no level behind: the IF, ELSE and
// ENDIF after it pair as written (one branch assembled, no second report).
TEST(Conditionals, AnUnbalancedEndifLeavesTheLaterLevelsAlone) {
  ScratchDir dir;
  // The stray ENDIF makes the run fail, so there is no object to inspect. The listing requested
  // with -d shows instead which branches were assembled, by the code bytes in front of the source
  // text.
  const auto r = assemble(dir,
                          "        ENDIF\n        IF 1\n        BYTE 1\n        ELSE\n        BYTE 2\n        ENDIF\n"
                          "        IF 0\n        BYTE 3\n        ELSE\n        BYTE 4\n        ENDIF\n",
                          {"-d"});
  EXPECT_EQ(r.run.exit_code, 1);
  const std::string unbalance = "***** NESTED CONDITIONAL ASSEMBLY UNBALANCE DETECTED *****";
  const std::size_t first = r.run.out.find(unbalance);
  ASSERT_NE(first, std::string::npos) << r.run.out;
  EXPECT_NE(r.run.out.find("***** t.asm : Line 1 *****"), std::string::npos) << r.run.out;
  // Searching again from just behind the first hit proves that the message appears once only.
  EXPECT_EQ(r.run.out.find(unbalance, first + 1), std::string::npos) << r.run.out;
  const std::string listing = dir.read("t.lst");
  EXPECT_NE(listing.find("01          \t        BYTE 1\n"), std::string::npos) << listing;
  EXPECT_NE(listing.find("04          \t        BYTE 4\n"), std::string::npos) << listing;
  EXPECT_EQ(listing.find("02          \t        BYTE 2\n"), std::string::npos) << listing;
  EXPECT_EQ(listing.find("03          \t        BYTE 3\n"), std::string::npos) << listing;
}

TEST(Conditionals, OpenLevelAtTheEnd) {
  ScratchDir dir;
  // The file ends inside the true branch. The NOP is valid, so the level left open is the only
  // thing to report.
  const auto r = assemble(dir, "        IF 1\n        NOP\n");
  EXPECT_EQ(r.run.exit_code, 1);
  EXPECT_TRUE(reports(r.run, "NESTED CONDITIONAL ASSEMBLY UNBALANCE DETECTED"));
}

// IF, ELSE and ENDIF lines show the depth in the code column; CONDLIST OFF leaves out the
// skipped lines and the ELSE and ENDIF lines.
TEST(Conditionals, ListingShowsTheDepth) {
  const std::string body = "        IF 1\n        IF 0\n        NOP\n        ELSE\n        ENDIF\n        ENDIF\n";
  // Builds one listing line: source line number, depth in brackets where code bytes would be, a
  // tab and the source text. The blanks are part of the comparison, so a change to the listing
  // columns has to be repeated here.
  auto line = [](int n, const char* depth, const char* text) {
    return "    " + std::to_string(n) + std::string(9, ' ') + depth + std::string(8, ' ') + "\t" + text + "\n";
  };
  ScratchDir dir;
  auto r = assemble(dir, body, {"-d"});
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out;
  std::string listing = dir.read("t.lst");
  // The depth is the one in force after the line has been handled: the second IF shows 02, ELSE
  // leaves it there, and the ENDIFs go down to 01 and 00. The skipped NOP is still listed at this
  // stage because CONDLIST has not been switched off.
  EXPECT_NE(listing.find(line(1, "[01]", "        IF 1")), std::string::npos) << listing;
  EXPECT_NE(listing.find(line(2, "[02]", "        IF 0")), std::string::npos);
  EXPECT_NE(listing.find("\t        NOP\n"), std::string::npos);
  EXPECT_NE(listing.find(line(4, "[02]", "        ELSE")), std::string::npos);
  EXPECT_NE(listing.find(line(5, "[01]", "        ENDIF")), std::string::npos);
  EXPECT_NE(listing.find(line(6, "[00]", "        ENDIF")), std::string::npos);

  r = assemble(dir, "        CONDLIST OFF\n" + body, {"-d"});
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out;
  listing = dir.read("t.lst");
  EXPECT_NE(listing.find(line(2, "[01]", "        IF 1")), std::string::npos) << listing;
  EXPECT_EQ(listing.find("NOP"), std::string::npos);
  EXPECT_EQ(listing.find("ELSE"), std::string::npos);
  EXPECT_EQ(listing.find("ENDIF"), std::string::npos);
}

TEST(Conditionals, MacroArgumentWalk) {
  ::vasm::CondState c;
  c.in_macro_call = true;
  // Commas inside quotes or parentheses do not separate, so the list has four arguments: A, an
  // empty one, 'x,y' and (1,2). The second is absent because it is empty, the fifth because the
  // list has ended.
  c.macro_call_args = "A,,'x,y',(1,2)\n";
  EXPECT_TRUE(::vasm::macro_arg_present(c, 1));
  EXPECT_FALSE(::vasm::macro_arg_present(c, 2));
  EXPECT_TRUE(::vasm::macro_arg_present(c, 3));
  EXPECT_TRUE(::vasm::macro_arg_present(c, 4));
  EXPECT_FALSE(::vasm::macro_arg_present(c, 5));
  // Index 0 asks the opposite question, whether the call has no arguments at all. It is false for
  // this list and true for the one below, which holds only the line end.
  EXPECT_FALSE(::vasm::macro_arg_present(c, 0));
  c.macro_call_args = "\n";
  EXPECT_TRUE(::vasm::macro_arg_present(c, 0));
}

TEST(Include, FoundThroughATwoDirectoryList) {
  ScratchDir dir;
  dir.write("one/x.inc", "        BYTE    1\n");
  dir.write("two/y.inc", "        BYTE    2\n");
  testkit::RunOptions o;
  // y.inc is only in the second directory, so including it shows that the search goes on after a
  // miss in the first. The assembler gets the list from the INCLUDE environment variable, with a
  // colon between the directories.
  o.set_env["INCLUDE"] = (dir.path() / "one").string() + ":" + (dir.path() / "two").string();
  const auto r = assemble(dir, "        INCLUDE y.inc\n        INCLUDE x.inc\n", {}, &o);
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out;
  EXPECT_EQ(code_of(dir, "t.obj"), "02\n01\n");
}

TEST(Include, FiftyOneDeepIsRefused) {
  ScratchDir dir;
  // Files i0 to i51 form a chain of 52 levels, so the 51st, i50, is reached well before i51 asks
  // for an i52 that does not exist. With a shorter chain the missing file could be reported
  // instead of the nesting.
  for (int i = 0; i < 52; ++i) dir.write("i" + std::to_string(i) + ".inc", "        INCLUDE i" + std::to_string(i + 1) + ".inc\n");
  const auto r = assemble(dir, "        INCLUDE i0.inc\n");
  EXPECT_EQ(r.run.exit_code, 1);
  EXPECT_TRUE(reports(r.run, "ILLEGAL NESTED INCLUDE"));
}

TEST(Binclude, BytesInRecordsOf64) {
  ScratchDir dir;
  dir.write("b.bin", std::string(65, 'z'));
  // The label behind the binary shows that the location counter moved by the size of the file: L
  // is 65, so its word is 41 00. One byte more than 64 forces a second record holding a single
  // byte.
  const auto r = assemble(dir, "        BINCLUDE b.bin\nL       NOP\n        DW      L\n");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out;
  std::string row;
  for (int i = 0; i < 64; ++i) row += i ? " 7A" : "7A";
  EXPECT_EQ(code_of(dir, "t.obj"), row + "\n7A\nEA\n41 00\n");
}

// The images of a pack, each checked for its chain fields.
struct Image {
  // Offset of the image in the whole pack file. Offsets stored inside the image count from the
  // start of the file too, not from here.
  std::size_t start;
  std::string name;
  // First byte of the image: 0x6C means another image follows, 0x6A marks the last one.
  std::uint8_t magic;
};

// Follows the chain from offset 0: each header holds the offset of the next image at 93, its own
// size at 97 and the module name in 32 bytes at 101. The last image is added before the loop
// stops, so the result has one entry more than the pack has modules, for the text after the last
// ENDMOD.
std::vector<Image> images_of(const std::string& f) {
  std::vector<Image> out;
  std::size_t at = 0;
  for (;;) {
    // Going through c_str() ends the name at its first zero byte; otherwise the padding of the
    // 32-byte field would be part of it and comparisons with "ONE" would fail.
    Image im{at, f.substr(at + 101, 32).c_str(), static_cast<std::uint8_t>(f[at])};
    out.push_back(im);
    if (im.magic != 0x6C) break;
    const std::uint32_t next = u32_at(f, at + 93);
    // Checks that the stored size agrees with the distance to the next image, that the image
    // closes with 0x7F, and that its table offsets at 4 and 8 are absolute: one must lie before
    // the next image, the other behind this one's start.
    EXPECT_EQ(u32_at(f, at + 97), next - at);
    EXPECT_EQ(static_cast<std::uint8_t>(f[next - 1]), 0x7F);
    EXPECT_LT(u32_at(f, at + 4), next);
    EXPECT_GT(u32_at(f, at + 8), at);
    at = next;
  }
  return out;
}

TEST(Packs, TwoModulesAndTheRestChain) {
  ScratchDir dir;
  dir.write("pack.asm",
            "        MODULE  ONE\n        NOP\n        ENDMOD\n"
            "        MODULE  TWO\n        RTS\n        ENDMOD\n        END\n");
  const auto r = vasm(dir, {"-q", "-ns", "pack.asm"});
  ASSERT_EQ(r.exit_code, 0) << r.out;
  // The exact file list also proves that no separate object is written next to the pack.
  EXPECT_EQ(dir.files(), (std::vector<std::string>{"pack.asm", "pack.pak"}));
  const std::string f = dir.read("pack.pak");
  const auto images = images_of(f);
  ASSERT_EQ(images.size(), 3u);
  EXPECT_EQ(images[0].name, "ONE");
  EXPECT_EQ(images[1].name, "TWO");
  // The third image comes from the text after the last ENDMOD. It ends the chain, so its first
  // byte is 0x6A and its link to a next image is 0.
  EXPECT_EQ(images[2].magic, 0x6A);
  EXPECT_EQ(u32_at(f, images[2].start + 93), 0u);
  EXPECT_EQ(static_cast<std::uint8_t>(f.back()), 0x7F);
  EXPECT_EQ(code_of(dir, "pack.pak"), "EA\n60\n");
}

TEST(Packs, ThreeModulesReadBackOneByOne) {
  ScratchDir dir;
  dir.write("P.ASM",
            "* three modules\n"
            "        MODULE  FIRST\nA       NOP\n        DW      A\n        ENDMOD\n"
            "        MODULE  SECOND\n        EXTERN  X\n        JSR     X\n        ENDMOD\n"
            "        MODULE  THIRD\nB       BYTE    3\n        GLOBAL  B\n        ENDMOD\n");
  const auto r = vasm(dir, {"-q", "-ns", "P.ASM"});
  ASSERT_EQ(r.exit_code, 0) << r.out;
  // The extension follows the case of the source name, so P.ASM gives P.PAK. Keep the capitals in
  // these checks, as they matter on a case-sensitive file system.
  ASSERT_TRUE(dir.exists("P.PAK"));
  EXPECT_FALSE(dir.exists("P.OBJ"));
  const std::string f = dir.read("P.PAK");
  const auto images = images_of(f);
  ASSERT_EQ(images.size(), 4u);
  EXPECT_EQ(images[2].name, "THIRD");
  // Each image read alone is a whole module.
  const std::vector<std::string> codes = {"EA\n00 00\n", "20 00 00\n", "03\n", ""};
  for (std::size_t i = 0; i < images.size(); ++i) {
    SCOPED_TRACE(i);
    const std::size_t end = i + 1 < images.size() ? images[i + 1].start : f.size();
    std::string one = f.substr(images[i].start, end - images[i].start);
    // Marks the copy as the last image, since a reader would otherwise follow its link to an
    // offset beyond the end of this small file.
    one[0] = 0x6A;
    // Offsets in the header are absolute; move them back for a standalone read.
    for (std::size_t off : {4u, 8u}) {
      // For an image starting at 1000, a stored offset of 1449 becomes 449. The loop below writes
      // the value back low byte first, the order in which u32_at reads it.
      const std::uint32_t v = u32_at(one, off) - static_cast<std::uint32_t>(images[i].start);
      for (int k = 0; k < 4; ++k) one[off + static_cast<std::size_t>(k)] = static_cast<char>((v >> (8 * k)) & 0xFF);
    }
    dir.write("one.obj", one);
    EXPECT_EQ(code_of(dir, "one.obj"), codes[i]);
  }
  // Each module has symbol tables of its own: SECOND counts its one external and THIRD its one
  // public name. The offset read from THIRD's header is used on the whole file as it stands,
  // because it is absolute.
  EXPECT_EQ(u16_at(f, images[1].start + 384), 1u);
  EXPECT_EQ(u16_at(f, u32_at(f, images[2].start + 4)), 1u);
}

TEST(Packs, AnErrorInAModuleLeavesNoFiles) {
  ScratchDir dir;
  // The error is in the first module and the second would assemble on its own, yet the pack as a
  // whole must not appear.
  dir.write("p.asm", "        MODULE  A\n        BADOP\n        ENDMOD\n        MODULE  B\n        NOP\n        ENDMOD\n");
  const auto r = vasm(dir, {"-q", "-ns", "p.asm"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(dir.files(), (std::vector<std::string>{"p.asm"}));
}

// Each module of a pack is listed under the pack's name and its own, ends at its ENDMOD line
// and adds its errors to one running total; the text after the last ENDMOD is not listed.
TEST(Packs, ListingOfTheModulesAndTheTotalErrorCount) {
  ScratchDir dir;
  dir.write("p.asm",
            "        MODULE  ONE\n        BADOP\n        ENDMOD\n"
            "        MODULE  TWO\n        RTS\n        ENDMOD\n"
            "        NOP\n");
  const auto r = vasm(dir, {"-q", "-ns", "p.asm", "-d"});
  EXPECT_EQ(r.exit_code, 1);
  const std::string listing = dir.read("p.lst");
  // Counts the occurrences of a text in the listing. Most texts below include line ends and
  // blanks, so they pin the layout as well as the number.
  auto count = [&](const std::string& what) {
    std::size_t n = 0;
    for (std::size_t p = listing.find(what); p != std::string::npos; p = listing.find(what, p + 1)) ++n;
    return n;
  };
  // Three headings: one for each module and one for the rest after the last ENDMOD. The rest has
  // no module name, so ONE and TWO appear once each.
  EXPECT_EQ(count("                       Output Filename : p.pak\n"), 3u) << listing;
  EXPECT_EQ(count("                       Module Name     : ONE\n"), 1u);
  EXPECT_EQ(count("                       Module Name     : TWO\n"), 1u);
  // Each module counts its lines afresh: MODULE, one instruction and ENDMOD make 3 in both.
  EXPECT_EQ(count("\t        ENDMOD\n\n\n             Lines Assembled : 3 "), 2u);
  // The single error belongs to ONE, but the total is carried on, so the summaries of TWO and of
  // the rest show 1 as well.
  EXPECT_EQ(count("             Total Error Count :  1\n\n\n"), 3u);
  EXPECT_EQ(count("Total Error Count"), 3u);
  EXPECT_EQ(count("NOP"), 0u);
  // The listing survives a failed run, while the pack is not written.
  EXPECT_EQ(dir.files(), (std::vector<std::string>{"p.asm", "p.lst"}));
}

// EXTERN numbers externals from 0; the 2500th name is refused, so at most 2499 are declared,
// and the refusal of pass 1 is reported in the final pass.
TEST(Externals, AtMost2499) {
  std::string source;
  for (int i = 0; i < 2499; ++i) source += "        EXTERN  E" + std::to_string(i) + "\n";
  ScratchDir dir;
  auto r = assemble(dir, source + "        JMP     E2498\n");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out;
  EXPECT_EQ(u16_at(r.object, 384), 2499u);
  EXPECT_EQ(code_of(dir, "t.obj"), "4C 00 00\n");

  r = assemble(dir, source + "        EXTERN  LAST\n");
  EXPECT_EQ(r.run.exit_code, 1);
  // The line number and the message are searched as one text, which ties the report to the EXTERN
  // that was refused. On failure only the last 400 characters are shown, as the output may be
  // long.
  EXPECT_NE(r.run.out.find("***** t.asm : Line 2500 *****\n       ***** MAXIMUM EXTERNAL SYMBOL COUNT EXCEEDED"),
            std::string::npos)
      << r.run.out.substr(r.run.out.size() > 400 ? r.run.out.size() - 400 : 0);
}

// The 32-bit range checks are on from the start; LONGCHK OFF switches them off.
TEST(HeaderOptions, LongchkStartsOn) {
  ScratchDir dir;
  // $100000000 is 2 to the power 32, the first value that does not fit. With the check off only
  // the low 32 bits are kept, hence the four zero bytes of the second run.
  auto r = assemble(dir, "        LONG    $100000000\n");
  EXPECT_EQ(r.run.exit_code, 1);
  EXPECT_TRUE(reports(r.run, "# TOO LARGE")) << r.run.out;
  r = assemble(dir, "        LONGCHK OFF\n        LONG    $100000000\n");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out;
  EXPECT_EQ(code_of(dir, "t.obj"), "00 00 00 00\n");
}

// The debug block is a module's own choice: SYMBOLS in the first module leaves the second
// without one.
TEST(Packs, DebugInformationIsPerModule) {
  ScratchDir dir;
  dir.write("p.asm",
            "        MODULE  ONE\n        SYMBOLS\nA       NOP\n        ENDMOD\n"
            "        MODULE  TWO\nB       NOP\n        ENDMOD\n");
  const auto r = vasm(dir, {"-q", "-ns", "p.asm"});
  ASSERT_EQ(r.exit_code, 0) << r.out;
  const std::string f = dir.read("p.pak");
  const auto images = images_of(f);
  ASSERT_EQ(images.size(), 3u);
  // The header field at 12 is the offset of the debug block, or 0 if there is none. In a pack it
  // is absolute like the others, so for the first module it only has to lie behind the image's
  // start.
  EXPECT_GT(u32_at(f, images[0].start + 12), images[0].start);
  EXPECT_EQ(u32_at(f, images[1].start + 12), 0u);
}

TEST(Packs, MissingEndmodEndsTheRun) {
  ScratchDir dir;
  dir.write("p.asm", "        MODULE  A\n        NOP\n");
  const auto r = vasm(dir, {"-q", "-ns", "p.asm"});
  EXPECT_EQ(r.exit_code, 1);
  // This text is printed without the stars and in mixed case, so it is searched directly.
  EXPECT_NE(r.out.find("Missing 'ENDMOD' directive detected at end of file.  Assembly Terminated."), std::string::npos);
}

TEST(HeaderOptions, LettersSizesAndComment) {
  ScratchDir dir;
  const auto r = assemble(dir,
                          "        OPTIONS a,D e\n"
                          "        OPTIONS x\n"
                          "        RECSIZE 32\n"
                          "        FILLCHAR 0\n"
                          "        COMREC  \"A\\x41\\101\"\n");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out;
  const std::string& f = r.object;
  // Letters may be separated by a comma or a blank, keep their case, and add up over several
  // OPTIONS lines: `a,D e` and then `x` give aDex.
  EXPECT_EQ(f.substr(19, 5), std::string("aDex\0", 5));
  EXPECT_EQ(f[2], 2);   // segment size
  EXPECT_EQ(f[17], 32);
  EXPECT_EQ(f[18], 0);
  EXPECT_NE(u32_at(f, 12), 0u);  // debug block
  // Both escapes in the comment stand for A, \x41 in hex and \101 in octal, so the text is AAA.
  // The expected literal is split after \x09 because A is a hex digit and would otherwise be read
  // as part of the escape.
  EXPECT_NE(stream_after_names(f).find(std::string("\x09" "AAA\0", 5)), std::string::npos);
}

TEST(SourceSwitches, RadixSpacesAndAsk) {
  // RADIX without an operand returns to decimal, so the second 10 is 0A. TWOCHAR makes 'CR' the
  // control character 0D. With SPACES ON a blank no longer ends the operand: `1 + 1` is 2 and the
  // string after it is stored whole, while without it ListsRepeatsStringsAndBlocks gets only 41.
  const std::vector<CodeCase> cases = {
      {"RADIX 16", "        RADIX   16\n        BYTE    10\n        RADIX\n        BYTE    10\n", "10\n0A\n"},
      {"TWOCHAR", "        TWOCHAR ON\n        BYTE    'CR'+0\n", "0D\n"},
      {"SPACES", "        SPACES  ON\n        BYTE    1 + 1 , 'AB'\n", "02 41 42\n"},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const auto r = assemble(dir, c.source);
    ASSERT_EQ(r.run.exit_code, 0) << r.run.out;
    EXPECT_EQ(code_of(dir, "t.obj"), c.code);
  }
  ScratchDir dir;
  dir.write("t.asm", "N       ASK     Digit?\n        BYTE    N\n");
  // The answer to ASK comes from the command line, after the object name, so the run does not wait
  // for input. The prompt must still be printed with the answer, in both of the forms checked
  // below.
  const auto r = vasm(dir, {"-q", "-ns", "t.asm", "t.obj", "7"});
  ASSERT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(code_of(dir, "t.obj"), "07\n");
  EXPECT_NE(r.out.find("Digit? 7\n"), std::string::npos);
  EXPECT_NE(r.out.find("Digit? = 7\n"), std::string::npos);
}

}  // namespace
