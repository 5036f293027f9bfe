// Test fixture for the machine periphery: a fresh machine plus helpers that build code-file records.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "simulator/machine/tests/machine_fixture.h"

namespace vsim::testing {

class machine_periphery : public machine_foundation {};

inline std::string hex2(unsigned value) {
  char buffer[4];
  std::snprintf(buffer, sizeof buffer, "%02X", value & 0xFF);
  return buffer;
}

// One Intel hex record with its checksum, without a line end.
inline std::string intel_record(unsigned type, unsigned address, const std::vector<std::uint8_t>& data) {
  unsigned sum = static_cast<unsigned>(data.size()) + (address >> 8) + (address & 0xFF) + type;
  std::string text = ":" + hex2(static_cast<unsigned>(data.size())) + hex2(address >> 8) + hex2(address) + hex2(type);
  for (std::uint8_t b : data) {
    text += hex2(b);
    sum += b;
  }
  return text + hex2(0x100 - (sum & 0xFF));
}

// One S-record with its checksum, without a line end; address_bytes is 2, 3 or 4.
inline std::string s_record(unsigned type, unsigned address, unsigned address_bytes,
                            const std::vector<std::uint8_t>& data) {
  const unsigned count = address_bytes + static_cast<unsigned>(data.size()) + 1;
  std::string text = "S" + std::to_string(type) + hex2(count);
  unsigned sum = count;
  for (unsigned i = address_bytes; i-- > 0;) {
    const unsigned b = (address >> (8 * i)) & 0xFF;
    text += hex2(b);
    sum += b;
  }
  for (std::uint8_t b : data) {
    text += hex2(b);
    sum += b;
  }
  return text + hex2(~sum);
}

// Lines joined with a line end after each.
inline std::string lines(const std::vector<std::string>& records, const std::string& eol) {
  std::string text;
  for (const std::string& r : records) text += r + eol;
  return text;
}

}  // namespace vsim::testing
