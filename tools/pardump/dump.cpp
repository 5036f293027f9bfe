// Validating a record file and printing it one record per line.
#include <cstdio>
#include <ostream>
#include <set>
#include <vector>

#include "formats/record_reader.h"
#include "tools/pardump/listing.h"
#include "tools/pardump/operand_check.h"
#include "tools/pardump/pardump.h"

namespace pardump {

using namespace formats;

namespace {

// Validates a record file in one pass over the bytes and prints each record on the way if a stream
// was given. Switch offsets point forward, so the loop only collects the switches and the starts
// of the case lists, and they are matched once everything has been read. dump_file is the printing
// use; a null stream gives the checks alone.
std::string hex_offset(std::size_t offset) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "0x%zx", offset);
  return buf;
}

}  // namespace

// Returns 0 for a valid file and 1 after the first problem, which goes to err with its byte
// offset.
int check_records(std::span<const std::uint8_t> data, const std::string& name, const Options& options,
                  std::ostream* out, std::ostream& err) {
  auto problem = [&](std::size_t offset, const std::string& message) {
    // Flushed first so that the lines printed so far come out ahead of the error message.
    if (out) out->flush();
    err << "pardump: " << name << ": offset " << hex_offset(offset) << ": " << message << "\n";
    return 1;
  };
  RecordReader reader(data, ReaderOptions{options.flavour});
  std::vector<Record> switches;
  std::set<std::size_t> case_lists;
  OperandBalance balance;
  for (;;) {
    Record r;
    const ReadStatus status = reader.next(r);
    if (status == ReadStatus::error) return problem(reader.error_offset(), reader.error());
    const RecordCode& row = *r.row();
    if (options.check_parser && !row.parser_writes)
      return problem(r.offset, std::string(row.name) + " is never written by the parser");
    if (out) *out << format_record(r, options.flavour) << "\n";
    // Comes after the printing, so the record that upsets the balance is the last line shown.
    if (options.check_operands && !balance.take(r)) return problem(balance.problem_offset(), balance.problem());
    // Only this flavour stores an offset in the switch; otherwise the cases are printed from the
    // switch record itself.
    if (row.payload == PayloadKind::switch_operation && options.flavour == Flavour::par) switches.push_back(r);
    if (row.payload == PayloadKind::case_list) case_lists.insert(r.offset);
    // Tested last, so the end record too is printed and checked.
    if (status == ReadStatus::end) break;
  }
  if (reader.position() != data.size()) return problem(reader.position(), "data after the end_of_file record");
  for (const Record& sw : switches) {
    // The target has to be the exact start of a case_list and lie after the switch; an offset into
    // the middle of one is refused.
    if (case_lists.count(sw.switch_offset) == 0 || sw.switch_offset <= sw.offset) {
      return problem(sw.offset, "switch_operation offset " + hex_offset(sw.switch_offset) +
                                    " is not the start of a later case_list record");
    }
  }
  return 0;
}

int dump_file(const std::string& path, const Options& options, std::ostream& out, std::ostream& err) {
  std::vector<std::uint8_t> data;
  std::string error;
  if (!load_file(path, data, error)) {
    err << "pardump: " << error << "\n";
    return 1;
  }
  return check_records(data, path, options, &out, err);
}

}  // namespace pardump
