// Debug records: the field view over a record's 22 bytes, and lookups that never create a page.
#pragma once

#include <cstdint>

#include "simulator/machine/machine.h"

namespace vsim {

// The fields of one debug record, in the order and widths the record's bytes hold them
// (each little-endian): code 1, flags 1, source begin 4, source end 4, file 4, line 4,
// related address 4.
struct dcf_fields {
  std::uint8_t dcf_code = 0;
  std::uint8_t dcf_flags = 0;
  std::uint32_t dcf_src_begin = 0;
  std::uint32_t dcf_src_end = 0;
  std::uint32_t dcf_file_number = 0;
  std::uint32_t dcf_line_number = 0;
  std::uint32_t dcf_address = 0;
  bool operator==(const dcf_fields&) const = default;
};

dcf_fields decode_dcf(const dcf_record& r);
void encode_dcf(const dcf_fields& f, dcf_record& r);

// True when the page of the (bank-translated) address has been created: a page never
// created holds only zero records.
bool dcf_page_exists(machine& m, std::uint32_t address);

// The fields of an address without creating its page: all zero for a page never created
// (a swapped-out page is brought back, as for any access). Used by the statement searches,
// which scan byte by byte and must not fill the page table with empty pages.
dcf_fields peek_dcf(machine& m, std::uint32_t address);

// The 2048 records of the page that holds an address (no bank translation), for scans: null
// for a page never created, which is not created. Valid until the next memory access.
const dcf_record* dcf_page_records(machine& m, std::uint32_t address);

// The fields of an address, creating its page; false (fields untouched) when the page
// could not be had.
bool fetch_dcf(machine& m, std::uint32_t address, dcf_fields& out);
// Stores the fields of an address, creating its page; false when the page could not be had.
bool store_dcf(machine& m, std::uint32_t address, const dcf_fields& f);

}  // namespace vsim
