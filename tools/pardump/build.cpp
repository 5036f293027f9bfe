// Building a record file from a listing, resolving offset=auto switches as the parser does.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <istream>
#include <ostream>
#include <vector>

#include "formats/record_writer.h"
#include "tools/pardump/listing.h"
#include "tools/pardump/pardump.h"

namespace pardump {

using namespace formats;

namespace {

struct PendingSwitch {
  std::uint64_t payload_offset;
  int line;
};

int build_into(std::istream& in, const std::string& listing_name, RecordWriter& writer, const Options& options,
               std::ostream& err) {
  auto problem = [&](int line, const std::string& message) {
    err << "pardump: " << listing_name << ":" << line << ": " << message << "\n";
    return 1;
  };
  std::vector<PendingSwitch> open_switches;
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    std::string error;
    auto parsed = parse_record(text, options.flavour, error);
    if (!parsed) {
      if (!error.empty()) return problem(line, error);
      continue;
    }
    const Record& r = parsed->record;
    const RecordCode& row = *r.row();
    if (options.check_parser && !row.parser_writes)
      return problem(line, std::string(row.name) + " is never written by the parser");
    if (parsed->auto_offset) {
      auto at = writer.begin_switch(r.modifier);
      if (!at) return problem(line, writer.error());
      open_switches.push_back({*at, line});
      continue;
    }
    if (row.payload == PayloadKind::case_list && !open_switches.empty()) {
      if (!writer.end_switch(open_switches.back().payload_offset, r.cases)) return problem(line, writer.error());
      open_switches.pop_back();
      continue;
    }
    if (!writer.write(r)) return problem(line, writer.error());
  }
  if (in.bad()) return problem(line, "read error");
  if (!open_switches.empty())
    return problem(open_switches.back().line, "switch_operation offset=auto has no case_list after it");
  return 0;
}

}  // namespace

int build_file(const std::string& listing_path, const std::string& out_path, const Options& options,
               std::ostream& err) {
  std::ifstream file;
  std::istream* in = &std::cin;
  if (listing_path != "-") {
    file.open(listing_path, std::ios::binary);
    if (!file) {
      err << "pardump: cannot open " << listing_path << "\n";
      return 1;
    }
    in = &file;
  }
  const std::string temp = out_path + ".tmp";
  FileSink sink;
  if (!sink.open(temp)) {
    err << "pardump: " << sink.error() << "\n";
    return 1;
  }
  RecordWriter writer(sink, options.flavour);
  int status = build_into(*in, listing_path == "-" ? "<stdin>" : listing_path, writer, options, err);
  if (!sink.close() && status == 0) {
    err << "pardump: " << sink.error() << "\n";
    status = 1;
  }
  if (status == 0 && std::rename(temp.c_str(), out_path.c_str()) != 0) {
    err << "pardump: cannot rename " << temp << " to " << out_path << "\n";
    status = 1;
  }
  if (status != 0) std::remove(temp.c_str());
  return status;
}

}  // namespace pardump
