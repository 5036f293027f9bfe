// The record file dump/validate/build tool, callable in-process: the command line and its two jobs.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "formats/record_payloads.h"

namespace pardump {

struct Options {
  formats::Flavour flavour = formats::Flavour::par;
  bool check_parser = false;  // refuse codes the parser never writes
};

// Validates the record file at path and prints one line per record on out; problems go to err.
// Returns the exit status (0 valid, 1 not).
int dump_file(const std::string& path, const Options& options, std::ostream& out, std::ostream& err);

// Builds a record file from a listing ("-": standard input) and writes it to out_path (through
// a temporary file renamed over it). Returns the exit status.
int build_file(const std::string& listing_path, const std::string& out_path, const Options& options,
               std::ostream& err);

// The whole command line (without the program name).
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace pardump
