// The debug control file: reading it into the per-byte debug records, and the statement queries over them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "simulator/machine/machine.h"

namespace cdebug {

// Values of dcf_code.
namespace code {
inline constexpr std::uint8_t none = 0;
inline constexpr std::uint8_t statement = 2;
inline constexpr std::uint8_t function_start = 4;
inline constexpr std::uint8_t function_end = 5;
inline constexpr std::uint8_t while_top = 6;
inline constexpr std::uint8_t for_top = 7;
inline constexpr std::uint8_t do_top = 8;
inline constexpr std::uint8_t return_point = 11;
inline constexpr std::uint8_t goto_statement = 12;
inline constexpr std::uint8_t if_statement = 13;
inline constexpr std::uint8_t for_step = 14;
inline constexpr std::uint8_t for_bottom = 15;
inline constexpr std::uint8_t while_bottom = 16;
inline constexpr std::uint8_t else_part = 17;
inline constexpr std::uint8_t asm_line = 23;
inline constexpr std::uint8_t asm_line_lowest = 84;
inline constexpr std::uint8_t asm_line_highest = 85;
inline constexpr std::uint8_t do_bottom = 86;
inline constexpr std::uint8_t lowest = 87;
inline constexpr std::uint8_t highest = 88;
inline constexpr std::uint8_t end_and_return = 89;
inline constexpr std::uint8_t start_and_end = 90;
inline constexpr std::uint8_t start_end_return = 91;
inline constexpr std::uint8_t start_and_end_highest = 92;
inline constexpr std::uint8_t start_end_return_highest = 93;
inline constexpr std::uint8_t start_and_statement = 99;
}  // namespace code

// Bits of dcf_flags.
namespace flag {
inline constexpr std::uint8_t call = 0x02;
inline constexpr std::uint8_t indirect_call = 0x04;
inline constexpr std::uint8_t return_point = 0x08;
inline constexpr std::uint8_t banked_call = 0x10;
inline constexpr std::uint8_t any_call = 0x16;
}  // namespace flag

// What a successful read kept from the header.
struct dcf_header {
  std::string dcf_filename;
  std::uint16_t dcf_version = 0;
  std::uint32_t dcf_time = 0;
};

// The read buffer's size; the file is taken this many bytes at a time.
inline constexpr std::size_t dcf_buffer_size = 16384;
// Highest address a record may name (a banked program carries its bank in bits 16-23).
inline constexpr std::uint32_t dcf_address_limit = 0xFFFFFF;

// Reads name's debug control file (the extension "dcf" is added when it has none) into the
// debug records of the program space, with the address encoding of the machine's
// symbol_size. 0 when it was read to its end record; 1 after a message: the file cannot be
// opened (264), symbol_size is not 2 to 5 (268, once), the header or the file is bad or
// ends before its end record (300), a record type is unknown (249), or an address lies past
// dcf_address_limit or its page cannot be had (300). Records stored before a failure stay;
// records the file says nothing about are not cleared.
int read_dcf(vsim::machine& m, std::string_view name, bool show_message, bool remove_message_at_end,
             dcf_header* header = nullptr);

// Statement starts by code: function ends count only when strict is 0.
bool is_statement_start(std::uint8_t dcf_code, int strict);

// The queries, in the program space with addresses masked by address_mask. They never
// create a page: a page never created holds no statement.
int check_for_statement_start(vsim::machine& m, std::uint32_t address, int strict);
// The next (previous) statement start, or address itself when there is none.
std::uint32_t next_statement_address(vsim::machine& m, std::uint32_t address, int strict);
std::uint32_t prev_statement_address(vsim::machine& m, std::uint32_t address, int strict);

}  // namespace cdebug
