// One record as one line of a listing, and back. The syntax is described in pardump.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/record_payloads.h"

namespace pardump {

// The line for one record (no line end).
std::string format_record(const formats::Record& record, formats::Flavour flavour);

// A record parsed from a listing line.
struct ListingRecord {
  formats::Record record;
  bool auto_offset = false;  // switch_operation offset=auto: filled in by the next case_list
};

// Parses one line. Returns nothing for a blank or comment line; on a bad line returns nothing
// and sets error (error is left empty otherwise).
std::optional<ListingRecord> parse_record(std::string_view line, formats::Flavour flavour, std::string& error);

}  // namespace pardump
