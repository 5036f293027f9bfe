// printf-style texts of target values: 32-bit values are cast to their signedness before formatting.
#pragma once

#include <cstdint>
#include <string>

namespace vcdebug {

// snprintf into a string. The target's long is 32 bits: pass "%ld" a
// static_cast<long>(static_cast<std::int32_t>(v)) and "%lx" a static_cast<unsigned long>(v), never
// a held u32 as it stands, so that -7 never shows as 4294967289.
[[gnu::format(printf, 1, 2)]] std::string c_format(const char* format, ...);

// The signed value of the low 8, 16 or 32 bits, as "%ld" wants it.
long signed8(std::uint32_t v);
long signed16(std::uint32_t v);
long signed32(std::uint32_t v);

// An address as the C screen shows it: "0x%02x" of the low byte for a one-byte address, else
// by program_address_size: 2 "0x%02lx", 4 "0x%04lx", 5 "0x%05lx", 6 "0x%06lx" of that many
// low hex digits, anything else "%0lx" of all 32 bits.
std::string address_text(std::uint32_t address, bool one_byte, int program_address_size);

}  // namespace vcdebug
