// Shared helpers of the pre-optimizer tests: record files from pardump listings, in-process
// runs of the pass, and comparisons that show both files as listings when they differ.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/record_payloads.h"
#include "preoptimizer/pass.h"

namespace vccp1_test {

using Bytes = std::vector<std::uint8_t>;

// A record file built from a listing (pardump syntax); the test fails on a bad listing.
Bytes build(const std::string& listing, formats::Flavour flavour);
inline Bytes par(const std::string& listing) { return build(listing, formats::Flavour::par); }
inline Bytes p1(const std::string& listing) { return build(listing, formats::Flavour::p1); }
Bytes hex(const std::string& text);
std::string as_string(const Bytes& b);

// The listing of a record file, or the reader's complaint.
std::string listing_of(const Bytes& file, formats::Flavour flavour);

struct PassRun {
  vccp1::PassOutcome outcome;
  Bytes out;
  std::string messages;
};
PassRun run_pass(const Bytes& input, const vccp1::PassOptions& options = {});

// The same bytes; on a difference both sides are shown as .p1 listings.
::testing::AssertionResult same_p1(const Bytes& actual, const Bytes& expected);

// A listing line repeated count times.
std::string repeat(const std::string& line, int count);

}  // namespace vccp1_test
