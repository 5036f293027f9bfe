// Generated record streams: without optimisation the .p1 is the .par with its case lists moved
// behind their switches; with it, the .p1 is still a well-formed record file.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "formats/record_encoding.h"
#include "formats/record_reader.h"
#include "preoptimizer/families.h"
#include "preoptimizer/tests/vccp1_test_support.h"
#include "tools/testkit/testkit.h"

namespace {

using namespace formats;
using vccp1_test::Bytes;

// Both forms of one generated stream.
struct Stream {
  // The input for the pass. Each switch record in it holds the file offset of its case list,
  // filled in when the switch is closed.
  Bytes par;
  Bytes p1;  // what vccp1 -1 must write
};

// Draws a random but valid stream from its seed and encodes each record twice, so the expected -1
// output grows beside the input without asking the pass. The two forms are built differently at
// switches alone: the .par gets the case list where the switch closes, the .p1 gets it inside the
// switch record. make() moves stream_ out, so a generator serves for one call.
class StreamGenerator {
 public:
  explicit StreamGenerator(unsigned seed) : rng_(seed) {}

  Stream make() {
    const int records = pick(1, 120);
    for (int i = 0; i < records; ++i) one_record();
    while (!open_.empty()) close_switch();
    // The pass ends with status 1 when the operand number is not 0 at the end, so the stream
    // brings it back to 0 first.
    if (operand_number_ != 0) put(make_record("reset_operand_number"));
    put(make_record("end_of_file"));
    return std::move(stream_);
  }

 private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  std::uint8_t byte() { return static_cast<std::uint8_t>(pick(0, 255)); }

  std::string text() {
    std::string t;
    const int n = pick(0, 12);
    // 0 is never drawn because a zero byte ends a text in the record file.
    for (int i = 0; i < n; ++i) t += static_cast<char>(pick(1, 255));
    return t;
  }

  // encode_record returns an empty string on success. A failed ASSERT leaves put() alone; the
  // caller goes on.
  void put(const Record& r) {
    ASSERT_EQ(encode_record(r, Flavour::par, stream_.par), "");
    ASSERT_EQ(encode_record(r, Flavour::p1, stream_.p1), "");
  }

  // A switch: its .par record now with a placeholder offset, its case list later.
  void open_switch() {
    // With modifier 3 the case values take two words and the list needs modifier 3 as well; 1 and
    // 2 keep to the one-word values drawn below.
    Record sw = make_record("switch_operation", static_cast<std::uint8_t>(pick(1, 2)));
    Open o;
    const int n = pick(0, 6);
    for (int i = 0; i < n; ++i)
      o.cases.cases.push_back({static_cast<std::uint16_t>(pick(0, 0xFFFF)), static_cast<std::uint16_t>(pick(0, 999))});
    o.cases.flags = static_cast<std::uint8_t>(pick(0, 1));
    o.cases.default_label = static_cast<std::uint16_t>(pick(0, 999));
    // Taken before the record is encoded: the offset follows the two-byte record word, so a switch
    // starting at byte 10 has it in bytes 12 to 15.
    o.offset_at = stream_.par.size() + 2;
    ASSERT_EQ(encode_record(sw, Flavour::par, stream_.par), "");
    sw.cases = o.cases;
    ASSERT_EQ(encode_record(sw, Flavour::p1, stream_.p1), "");
    open_.push_back(o);
  }

  void close_switch() {
    // A copy, since pop_back destroys the element. The switch opened last closes first, so an
    // inner case list comes before that of the switch around it.
    const Open o = open_.back();
    open_.pop_back();
    const auto at = static_cast<std::uint32_t>(stream_.par.size());
    // The offset is stored high byte first: a list at byte 270 gives 00 00 01 0e.
    for (int i = 0; i < 4; ++i)
      stream_.par[o.offset_at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(at >> (24 - 8 * i));
    Record list = make_record("case_list");
    list.cases = o.cases;
    ASSERT_EQ(encode_record(list, Flavour::par, stream_.par), "");
  }

  // Of 100 draws, 0 to 3 open a switch and 4 to 7 close the innermost one; with none open, 4 to 7
  // fall through to an ordinary record like the rest.
  void one_record() {
    const int choice = pick(0, 99);
    if (choice < 4) return open_switch();
    if (choice < 8 && !open_.empty()) return close_switch();
    // Any other code with a handler, from any set.
    for (;;) {
      const auto set = static_cast<CodeSet>(pick(0, 2));
      const auto code = static_cast<std::uint8_t>(pick(0, 255));
      const vccp1::Family f = vccp1::family_of(set, code);
      // An unknown code would stop the pass and an early end_of_file would leave data behind it.
      // Switches and case lists must come in pairs, which open_switch and close_switch see to.
      if (f == vccp1::Family::unknown || f == vccp1::Family::end_of_file || f == vccp1::Family::switch_operation ||
          f == vccp1::Family::case_list)
        continue;
      Record r = make_record(set, code, byte());
      if (!fill(r, f)) continue;
      put(r);
      return;
    }
  }

  // The payload, and the operand numbering kept at 0 or above; false to pick another code.
  bool fill(Record& r, vccp1::Family f) {
    switch (r.row()->payload) {
      case PayloadKind::text:
        r.texts = {text()};
        break;
      case PayloadKind::two_texts:
        r.texts = {text(), text()};
        break;
      case PayloadKind::operand: {
        r.texts = {text()};
        std::array<std::uint8_t, operand_descriptor_size> d{};
        // A byte is drawn at random one time in four and is 0 otherwise, so about five of the 21
        // can carry flag bits.
        for (auto& b : d) b = pick(0, 3) == 0 ? byte() : 0;
        r.operand = decode_operand_descriptor(d.data());
        break;
      }
      case PayloadKind::block:
        r.texts = {text()};
        // The count is drawn once, in the initialiser. Sizes go up to 1048576, beyond what 16 bits
        // hold.
        for (int i = pick(0, 3); i > 0; --i) r.dimensions.push_back(static_cast<std::uint32_t>(pick(0, 1 << 20)));
        break;
      case PayloadKind::section_name:
        r.texts = {text()};
        r.section_flag = static_cast<std::uint8_t>(pick(0, 2));
        break;
      case PayloadKind::rv_list:
        r.rv = {{},
                static_cast<std::uint32_t>(pick(0, 99)),
                static_cast<std::uint32_t>(pick(0, 99)),
                static_cast<std::uint32_t>(pick(0, 99))};
        break;
      case PayloadKind::reg_funct_arg_list:
        for (std::size_t i = 0; i < register_cell_rows; ++i)
          r.reg_cells.push_back(static_cast<std::uint8_t>(pick(0, 1)));
        break;
      case PayloadKind::if_group:
        r.if_group.label = text();
        for (int i = pick(0, 2); i > 0; --i) r.if_group.pass_texts.push_back(text());
        r.if_group.else_is_next = pick(0, 1) == 1;
        break;
      default:
        break;
    }
    switch (f) {
      case vccp1::Family::operand:
      case vccp1::Family::deleted_operand:
        ++operand_number_;
        break;
      case vccp1::Family::inc_operand_number:
        operand_number_ += r.modifier;
        break;
      case vccp1::Family::dec_operand_number:
        // The pass refuses to go below zero: at 2, a decrement of 3 is drawn again while one of 2
        // leaves 0. Nothing has been encoded yet, so there is nothing to undo.
        if (r.modifier > operand_number_) return false;
        operand_number_ -= r.modifier;
        break;
      case vccp1::Family::reset_operand_number:
        operand_number_ = 0;
        break;
      default:
        break;
    }
    return true;
  }

  // A switch still waiting for its case list. The list is drawn on opening, because the .p1 record
  // needs it at once.
  struct Open {
    std::size_t offset_at = 0;
    CaseList cases;
  };
  std::mt19937 rng_;
  Stream stream_;
  std::vector<Open> open_;
  // Follows the count the pass keeps while reading the same records; never below 0.
  long operand_number_ = 0;
};

// All 200 streams go through the pass in process; every tenth also through the program.
TEST(GeneratedStreams, WithoutOptimisationOnlyTheCaseListsMove) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    const Stream s = StreamGenerator(seed).make();
    auto run = vccp1_test::run_pass(s.par, {.optimize = false});
    ASSERT_EQ(run.outcome.exit_status, 0) << run.messages;
    ASSERT_TRUE(vccp1_test::same_p1(run.out, s.p1));
    if (seed % 10 != 0) continue;
    testkit::ScratchDir dir;
    dir.write("g.par", vccp1_test::as_string(s.par));
    testkit::RunOptions options;
    options.cwd = dir.path();
    auto r = testkit::run(testkit::program("vccp1"), {"-1", "g.par"}, options);
    ASSERT_EQ(r.exit_code, 0) << r.out;
    const std::string out = dir.read("g.p1");
    ASSERT_TRUE(vccp1_test::same_p1(Bytes(out.begin(), out.end()), s.p1));
  }
}

// With the optimiser on, records are only deleted or rewritten: the output still reads as a
// .p1 file, has no more records than the -1 output, and ends with end_of_file.
TEST(GeneratedStreams, OptimisedOutputIsAWellFormedP1File) {
  for (unsigned seed = 1001; seed <= 1200; ++seed) {
    SCOPED_TRACE(seed);
    const Stream s = StreamGenerator(seed).make();
    auto run = vccp1_test::run_pass(s.par);
    ASSERT_TRUE(run.outcome.completed) << run.messages;
    // Counts the records and checks that reading stopped at a proper end with no bytes left over.
    // It uses EXPECT because a failed ASSERT returns no value, which a function returning a count
    // cannot do.
    auto count = [](const Bytes& file) {
      RecordReader reader(file, ReaderOptions{Flavour::p1});
      Record r;
      std::size_t n = 0;
      ReadStatus st;
      while ((st = reader.next(r)) == ReadStatus::record) ++n;
      EXPECT_EQ(st, ReadStatus::end) << reader.error();
      EXPECT_EQ(reader.position(), file.size());
      return n;
    };
    EXPECT_LE(count(run.out), count(s.p1));
  }
}

}  // namespace
