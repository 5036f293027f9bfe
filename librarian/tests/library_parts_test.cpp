// The librarian's pieces in process: file names, dates, the directory order, the global table
// and the record sort.
#include <gtest/gtest.h>

#include <cstring>

#include "librarian/debug_block.h"
#include "librarian/directory.h"
#include "librarian/file_names.h"
#include "librarian/listings.h"

namespace {

// An extension is added when the last path component has no dot, so "a.b/name" becomes
// "a.b/name.obj" although its directory has one. filename_adjust keeps an extension that is
// already there, while replace_extension swaps it: "x.obj" with "pak" stays "x.obj" in the first
// and becomes "x.pak" in the second. A trailing newline is dropped.
TEST(FileNames, DefaultExtensionsLookOnlyAtTheFinalComponent) {
  struct row {
    const char* name;
    const char* ext;
    const char* adjusted;
    const char* replaced;
  };
  const row rows[] = {
      {"a.b/name.obj", "obj", "a.b/name.obj", "a.b/name.obj"},
      {"a.b/name", "obj", "a.b/name.obj", "a.b/name.obj"},
      {"name\n", "obj", "name.obj", "name.obj"},
      {"./m", "pak", "./m.pak", "./m.pak"},
      {"x.obj", "pak", "x.obj", "x.pak"},
      {"dir.x/prog", "sym", "dir.x/prog.sym", "dir.x/prog.sym"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(vlib::filename_adjust(r.name, r.ext), r.adjusted);
    EXPECT_EQ(vlib::replace_extension(r.name, r.ext), r.replaced);
  }
}

// "t1.lib" begins with a lower-case letter and still gets ".LST", so the first letter does not
// settle the case. A digit stands before its dot, where the names that get ".lst" have a
// lower-case letter. The dot in the directory "d.v2" is left alone.
TEST(FileNames, ListingFileBesideTheLibraryWithItsCaseRule) {
  EXPECT_EQ(vlib::listing_name("mylib.lib"), "mylib.lst");
  EXPECT_EQ(vlib::listing_name("MYLIB.LIB"), "MYLIB.LST");
  EXPECT_EQ(vlib::listing_name("t1.lib"), "t1.LST");
  EXPECT_EQ(vlib::listing_name("./x.lib"), "./x.lst");
  EXPECT_EQ(vlib::listing_name("../d.v2/x.lib"), "../d.v2/x.lst");
}

TEST(Dates, TimesAndOlderDates) {
  // Each decimal digit fills one hex digit, so 1994 reads the same in hex.
  EXPECT_EQ(vlib::hex_bcd(1994), 0x1994u);
  EXPECT_EQ(vlib::hex_bcd(0), 0u);
  EXPECT_EQ(vlib::hex_bcd(9999), 0x9999u);
  setenv("SOURCE_DATE_EPOCH", "0", 1);
  // 1994-01-05 15:07 UTC, 2024-01-02 00:04 UTC, 2000-12-31 12:59 UTC.
  EXPECT_EQ(vlib::convert_time_to_ascii_string(757782420), "Jan  5,1994  3:07p");
  // Midnight prints as hour 0 with "a", while noon keeps 12 with "p". One-digit days and hours are
  // padded with a blank.
  EXPECT_EQ(vlib::convert_time_to_ascii_string(1704153840), "Jan  2,2024  0:04a");
  EXPECT_EQ(vlib::convert_time_to_ascii_string(978267540), "Dec 31,2000 12:59p");
  vlib::dir_node n;
  // The older date form is eight digits, month, day and year, with no NUL behind them, so exactly
  // 8 bytes are copied.
  std::memcpy(n.dn_date.data(), "01051994", 8);
  EXPECT_FALSE(n.has_time());
  EXPECT_EQ(vlib::convert_old_date(n), "Jan  5,1994");
  std::memcpy(n.dn_date.data(), "13151994", 8);
  EXPECT_EQ(vlib::convert_old_date(n), "??? 15,1994");
  // The time takes the place of the digits in the same node, and module_date then prints the form
  // with a time.
  n.set_time(757782420);
  EXPECT_EQ(vlib::module_date(n), "Jan  5,1994  3:07p");
}

TEST(Directory, NamesInByteOrderAndTheCurrentModule) {
  vlib::module_directory d;
  for (const char* name : {"beta", "alpha", "gamma"}) {
    vlib::dir_node n;
    n.dn_name = name;
    d.add(n);
  }
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d.nodes[0].dn_name, "alpha");
  EXPECT_EQ(d.nodes[1].dn_name, "beta");
  EXPECT_EQ(d.nodes[2].dn_name, "gamma");
  // "gamma" was added last and also sorts last, so the current index is 2.
  EXPECT_EQ(d.cur_dir, 2) << "the last one added is current";
  d.erase(2);
  EXPECT_EQ(d.cur_dir, 1) << "deleting the last module makes the one before it current";
  // Two modules are left, and each call removes the one that is first at that moment. An empty
  // directory has -1 as its current index.
  d.erase(0);
  d.erase(0);
  EXPECT_EQ(d.cur_dir, -1);
}

// Builds a 63-byte global record. The zero fill ends the name, as the copy leaves out its NUL, and
// byte 40 holds a marker that shows whether the rest of a record travels with its name. Names must
// stay shorter than 40 characters or the marker would overwrite them.
vlib::symbol_bytes record(const char* name) {
  vlib::symbol_bytes r{};
  std::memcpy(r.data(), name, std::strlen(name));
  r[40] = 0x5A;
  return r;
}

TEST(GlobalTable, SearchEnterRemove) {
  vlib::global_table t;
  t.stsym(record("alpha"), 0);
  t.stsym(record("beta"), 1);
  t.stsym(record("AB"), 1);
  EXPECT_NE(t.search(record("alpha")), nullptr);
  // A prefix of an entered name is no match.
  EXPECT_EQ(t.search(record("alph")), nullptr);
  EXPECT_EQ(t.search(record("beta"))->ge_slot, 1u);
  t.del_symbol(record("alpha"));
  EXPECT_EQ(t.search(record("alpha")), nullptr);
  // Slot 1 owns both "beta" and "AB", so this one call empties the table once "alpha" is gone.
  t.remove_slot(1);
  EXPECT_EQ(t.size(), 0u);
}

TEST(GlobalRecords, SortedByNameOnlyFromTwoToNineHundredNinetyNine) {
  std::vector<std::uint8_t> recs;
  for (const char* n : {"gamma", "alpha", "beta"}) {
    auto r = record(n);
    recs.insert(recs.end(), r.begin(), r.end());
  }
  // A true result means the records were sorted in place. With 1 or 1000 records the function
  // returns false.
  ASSERT_TRUE(vlib::sort_global_records(recs.data(), 3));
  EXPECT_EQ(vlib::record_name(recs.data()), "alpha");
  EXPECT_EQ(vlib::record_name(recs.data() + 63), "beta");
  EXPECT_EQ(vlib::record_name(recs.data() + 126), "gamma");
  EXPECT_EQ(recs[126 + 40], 0x5A) << "whole records move";
  EXPECT_FALSE(vlib::sort_global_records(recs.data(), 1));
  std::vector<std::uint8_t> many(1000 * 63, 0);
  EXPECT_FALSE(vlib::sort_global_records(many.data(), 1000));
}

}  // namespace

namespace {

// A debug symbol record with the given flag bytes 49 and 52 and extra bytes behind them.
std::vector<std::uint8_t> symbol_record(std::uint8_t state, std::uint8_t debug, std::vector<std::uint8_t> extra,
                                        unsigned halves = 2) {
  // The type, the length byte and "abc" take 5 bytes and the fixed part 13 + halves, so the
  // default record is 5 + 13 + 2 = 20 bytes long. halves must equal the half_seg + half_addr
  // passed to the length functions.
  std::vector<std::uint8_t> r = {0x07, 3, 'a', 'b', 'c'};
  std::vector<std::uint8_t> fixed(13 + halves, 0);
  fixed[3] = state;
  fixed[6] = debug;
  r.insert(r.end(), fixed.begin(), fixed.end());
  r.insert(r.end(), extra.begin(), extra.end());
  return r;
}

TEST(DebugBlock, RecordLengthsByTypeAndFlags) {
  struct row {
    const char* what;
    std::vector<std::uint8_t> rec;
    unsigned half_seg, half_addr;
    std::size_t length;
  };
  // Lengths are the 20 bytes of the plain symbol plus what a flag brings: the structure tag adds a
  // length byte and 2 characters for 23, and one dimension adds 8 bytes for 28.
  const row rows[] = {
      {"plain symbol", symbol_record(0, 0, {}), 0, 2, 20},
      {"with a segment byte", symbol_record(0, 0, {}, 3), 1, 2, 21},
      {"source position", symbol_record(0x01, 0, {2, 9, 9}), 0, 2, 23},
      {"pointer byte", symbol_record(0, 0x04, {7}), 0, 2, 21},
      {"structure tag", symbol_record(0, 0x08, {2, 'x', 'y'}), 0, 2, 23},
      {"dimensions", symbol_record(0, 0x10, {1, 0, 0, 0, 0, 0, 0, 0}), 0, 2, 28},
      {"list relocation", {0x0E, 1, 2, 3, 4, 5, 6, 7, 8}, 0, 2, 9},
      {"list extern", std::vector<std::uint8_t>(39, 0x10), 0, 2, 39},
      {"end", {0x7F}, 0, 2, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    std::vector<std::uint8_t> rec = r.rec;
    if (r.what == std::string("list extern")) rec[0] = 0x10;
    EXPECT_EQ(vlib::debug_record_length(rec.data(), rec.size(), r.half_seg, r.half_addr), r.length);
    // A result of 0 means the record does not fit in the bytes given.
    EXPECT_EQ(vlib::debug_record_length(rec.data(), r.length - 1, r.half_seg, r.half_addr), 0u) << "one byte short";
  }
  // A dimension count of 0 still takes 4 bytes, so the block is 20 + 4 + 1 = 25 bytes with its end
  // byte.
  std::vector<std::uint8_t> block = symbol_record(0, 0x10, {0, 0, 0, 0});
  block.push_back(0x7F);
  EXPECT_EQ(vlib::debug_block_length(block.data(), block.size(), 0, 2), block.size());
  block.pop_back();
  EXPECT_EQ(vlib::debug_block_length(block.data(), block.size(), 0, 2), 0u) << "no end byte";
}

}  // namespace
