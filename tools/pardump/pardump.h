// The record file dump/validate/build tool, callable in-process: the command line and its two jobs.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "formats/record_payloads.h"

namespace pardump {

// The longest listing --build reads.
inline constexpr std::size_t listing_limit = 16 * 1024 * 1024;

struct Options {
  formats::Flavour flavour = formats::Flavour::par;
  bool check_parser = false;  // refuse codes the parser never writes
  bool check_operands = false;  // refuse an unbalanced operand number (OperandBalance)
};

// Validates the records in data (named name in messages), as a reader of the flavour reads
// them, and prints one line per record on out when out is given; problems go to err. Returns
// the exit status (0 valid, 1 not).
int check_records(std::span<const std::uint8_t> data, const std::string& name, const Options& options,
                  std::ostream* out, std::ostream& err);

// Validates the record file at path and prints one line per record on out; problems go to err.
// Returns the exit status (0 valid, 1 not).
int dump_file(const std::string& path, const Options& options, std::ostream& out, std::ostream& err);

// Builds a record file from a listing ("-": standard input; at most listing_limit bytes) and,
// when check_records accepts what was built, writes it to out_path through a temporary file
// renamed over it (removed again by a terminating signal). An out_path that is the listing
// itself is refused. Returns the exit status.
int build_file(const std::string& listing_path, const std::string& out_path, const Options& options,
               std::ostream& err);

// The whole command line (without the program name).
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace pardump
