// Building a record file from a listing, resolving offset=auto switches as the parser does,
// then checking what was built and writing it atomically.
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <sstream>
#include <vector>

#include "formats/record_writer.h"
#include "pass_support/host.h"
#include "pass_support/input_file.h"
#include "pass_support/signal_cleanup.h"
#include "tools/pardump/listing.h"
#include "tools/pardump/pardump.h"

namespace pardump {

using namespace formats;

namespace {

// Turns a listing into a record file, first in memory, and writes the output only once the result
// has proved readable. build_file loads the listing, build_into feeds it line by line to the
// RecordWriter, check_records reads the finished bytes back, and an atomic writer puts them in
// place. A switch with offset=auto can't be completed when it is met, so it waits on a stack, with
// its line number for messages, until a later case_list closes it.
struct PendingSwitch {
  std::uint64_t payload_offset;
  int line;
};

// Returns 0 once the whole listing has gone to the writer, or 1 after reporting the first problem;
// lines after a bad one are not read.
int build_into(std::istream& in, const std::string& listing_name, RecordWriter& writer, const Options& options,
               std::ostream& err) {
  auto problem = [&](int line, const std::string& message) {
    err << "pardump: " << listing_name << ":" << line << ": " << message << "\n";
    return 1;
  };
  std::vector<PendingSwitch> open_switches;
  std::string text;
  int line = 0;
  int end_line = 0;  // the line of the end_of_file record, 0 before it
  while (std::getline(in, text)) {
    ++line;
    std::string error;
    auto parsed = parse_record(text, options.flavour, error);
    if (!parsed) {
      // parse_record returns nothing both for a blank or comment line and for a bad one; only the
      // error text tells them apart.
      if (!error.empty()) return problem(line, error);
      continue;
    }
    const Record& r = parsed->record;
    const RecordCode& row = *r.row();
    if (end_line != 0) return problem(line, "a record after end_of_file (line " + std::to_string(end_line) + ")");
    if (options.check_parser && !row.parser_writes)
      return problem(line, std::string(row.name) + " is never written by the parser");
    if (parsed->auto_offset) {
      auto at = writer.begin_switch(r.modifier);
      if (!at) return problem(line, writer.error());
      open_switches.push_back({*at, line});
      continue;
    }
    // A case_list closes the innermost open switch, so nested switches resolve inside out: after
    // switch A and switch B, the first case_list belongs to B and the second to A. With no switch
    // open, the case_list is written below as an ordinary record.
    if (row.payload == PayloadKind::case_list && !open_switches.empty()) {
      if (!writer.end_switch(open_switches.back().payload_offset, r.cases, case_values_long(r.modifier))) return problem(line, writer.error());
      open_switches.pop_back();
      continue;
    }
    if (!writer.write(r)) return problem(line, writer.error());
    if (r.set == CodeSet::primary && r.code == record_code("end_of_file")) end_line = line;
  }
  // An end_of_file record does not close open switches, so they are looked for after the loop; the
  // innermost one is reported.
  if (!open_switches.empty())
    return problem(open_switches.back().line, "switch_operation offset=auto has no case_list after it");
  if (end_line == 0) return problem(line, "the listing ends without an end_of_file record");
  return 0;
}

// The same file: the output exists and has the listing's device and inode.
bool same_file(const struct stat& input, const std::string& out_path) {
  struct stat st {};
  // A failing stat, as for an output that does not exist yet, counts as a different file.
  return ::stat(out_path.c_str(), &st) == 0 && st.st_dev == input.st_dev && st.st_ino == input.st_ino;
}

}  // namespace

int build_file(const std::string& listing_path, const std::string& out_path, const Options& options,
               std::ostream& err) {
  const bool from_stdin = listing_path == "-";
  const std::string listing_name = from_stdin ? "<stdin>" : listing_path;
  std::string listing;
  std::string error;
  const pass_support::input_read got =
      from_stdin ? pass_support::read_input_descriptor(STDIN_FILENO, listing_name, listing_limit, listing, error)
                 : pass_support::read_input_file(listing_path, listing_limit, listing, error);
  if (got != pass_support::input_read::read) {
    err << "pardump: " << error << "\n";
    return 1;
  }
  struct stat input {};
  const bool have_input = from_stdin ? ::fstat(STDIN_FILENO, &input) == 0 : ::stat(listing_path.c_str(), &input) == 0;
  // Comparing device and inode also catches the listing under another spelling, through a link, or
  // redirected to standard input. It has to come before the output is opened for writing.
  if (have_input && same_file(input, out_path)) {
    err << "pardump: the output " << out_path << " is the listing itself\n";
    return 1;
  }

  MemorySink sink;
  RecordWriter writer(sink, options.flavour);
  std::istringstream in(listing);
  if (build_into(in, listing_name, writer, options, err) != 0) return 1;
  // What was built must read back as pardump reads it.
  std::ostringstream why;
  // The null stream asks for the checks without a listing; their message is collected in why, so
  // it can be reported under the listing's name.
  if (check_records(sink.bytes(), out_path, options, nullptr, why) != 0) {
    err << "pardump: " << listing_name << ": the records built would not read back: " << why.str();
    return 1;
  }

  // A terminating signal removes the half-written file and ends pardump by that signal.
  pass_support::install_signal_cleanup({});
  pass_support::atomic_file_writer file;
  if (!file.open(out_path)) {
    err << "pardump: " << file.error() << "\n";
    return 1;
  }
  const Bytes& bytes = sink.bytes();
  // commit() runs only after a complete write, so a failed write is not put in place as the
  // output.
  const bool written =
      file.write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())) && file.commit();
  if (!written) {
    err << "pardump: " << file.error() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace pardump
