// Building record files, running the pass in process and comparing .p1 files for the tests.
#include "preoptimizer/tests/vccp1_test_support.h"

#include <sstream>

#include "formats/record_reader.h"
#include "tools/pardump/listing.h"
#include "tools/pardump/pardump.h"
#include "tools/testkit/testkit.h"

namespace vccp1_test {

// Goes through files because pardump's builder works on paths: the listing is written to a scratch
// directory, converted there and read back as bytes.
Bytes build(const std::string& listing, formats::Flavour flavour) {
  testkit::ScratchDir dir;
  const auto in = dir.write("listing.txt", listing);
  const auto out = dir / "file.bin";
  std::ostringstream err;
  pardump::Options options;
  options.flavour = flavour;
  if (pardump::build_file(in.string(), out.string(), options, err) != 0) {
    // ADD_FAILURE is not fatal: the test is marked as failed but runs on with an empty file. A
    // fatal assertion cannot be used in a function that returns a value.
    ADD_FAILURE() << "bad listing: " << err.str();
    return {};
  }
  const std::string bytes = testkit::read_file(out);
  return {bytes.begin(), bytes.end()};
}

Bytes hex(const std::string& text) {
  const std::string b = testkit::hex_bytes(text);
  return {b.begin(), b.end()};
}

std::string as_string(const Bytes& b) { return {b.begin(), b.end()}; }

// The end record is formatted before the loop returns, so it shows in the listing. On a read error
// the records read so far are kept and the complaint follows them.
std::string listing_of(const Bytes& file, formats::Flavour flavour) {
  formats::RecordReader reader(file, formats::ReaderOptions{flavour});
  std::string text;
  for (;;) {
    formats::Record r;
    const formats::ReadStatus st = reader.next(r);
    if (st == formats::ReadStatus::error) return text + "!! " + reader.error() + "\n";
    text += pardump::format_record(r, flavour) + "\n";
    if (st == formats::ReadStatus::end) return text;
  }
}

PassRun run_pass(const Bytes& input, const vccp1::PassOptions& options) {
  PassRun run;
  vccp1::MemorySink sink;
  std::ostringstream messages;
  run.outcome = vccp1::run_records(input, options, sink, messages);
  // Taken whatever the outcome, so a caller must check outcome before relying on these bytes.
  run.out = sink.bytes();
  run.messages = messages.str();
  return run;
}

::testing::AssertionResult same_p1(const Bytes& actual, const Bytes& expected) {
  // Listings are built only on a mismatch; the hex shows differences the listings might not.
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "actual:\n"
                                       << listing_of(actual, formats::Flavour::p1) << "expected:\n"
                                       << listing_of(expected, formats::Flavour::p1)
                                       << "actual bytes: " << testkit::to_hex(as_string(actual))
                                       << "\nexpected bytes: " << testkit::to_hex(as_string(expected));
}

// The newline is added here, so line comes without one; a count of 0 gives an empty string.
std::string repeat(const std::string& line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line + "\n";
  return text;
}

}  // namespace vccp1_test
