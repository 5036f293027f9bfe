// The arithmetic and logic of the binary instructions as pure functions of the status byte and the operands.
#pragma once

#include <cstdint>

#include "simulator/machine/records.h"

namespace vsim::alu {

// A result byte and the status byte that goes with it.
struct outcome {
  std::uint8_t value;
  std::uint8_t p;
};

// p with N and Z set from value.
[[gnu::always_inline]] inline std::uint8_t with_nz(std::uint32_t p, std::uint32_t value) {
  p &= ~static_cast<std::uint32_t>(flag_n | flag_z);
  if ((value & 0xFF) == 0) p |= flag_z;
  p |= value & flag_n;
  return static_cast<std::uint8_t>(p);
}

// p with flag set or cleared.
[[gnu::always_inline]] inline std::uint8_t with_flag(std::uint32_t p, std::uint8_t flag, bool on) {
  return static_cast<std::uint8_t>(on ? (p | flag) : (p & ~static_cast<std::uint32_t>(flag)));
}

// Binary ADC: a + v + C.
[[gnu::always_inline]] inline outcome add(std::uint32_t p, std::uint32_t a, std::uint32_t v) {
  const std::uint32_t sum = a + v + (p & flag_c);
  p &= ~static_cast<std::uint32_t>(flag_c | flag_v | flag_n | flag_z);
  if (sum > 0xFF) p |= flag_c;
  if ((~(a ^ v) & (a ^ sum)) & 0x80) p |= flag_v;
  if ((sum & 0xFF) == 0) p |= flag_z;
  p |= sum & flag_n;
  return {static_cast<std::uint8_t>(sum), static_cast<std::uint8_t>(p)};
}

// Binary SBC: a - v - (1 - C).
[[gnu::always_inline]] inline outcome subtract(std::uint32_t p, std::uint32_t a, std::uint32_t v) {
  const std::uint32_t diff = a - v - (1 - (p & flag_c));
  p &= ~static_cast<std::uint32_t>(flag_c | flag_v | flag_n | flag_z);
  if (diff <= 0xFF) p |= flag_c;  // no borrow
  if (((a ^ v) & (a ^ diff)) & 0x80) p |= flag_v;
  if ((diff & 0xFF) == 0) p |= flag_z;
  p |= diff & flag_n;
  return {static_cast<std::uint8_t>(diff), static_cast<std::uint8_t>(p)};
}

// CMP, CPX, CPY: the flags of reg - v.
[[gnu::always_inline]] inline std::uint8_t compare(std::uint32_t p, std::uint32_t reg, std::uint32_t v) {
  const std::uint32_t diff = reg - v;
  p &= ~static_cast<std::uint32_t>(flag_c | flag_n | flag_z);
  if (reg >= v) p |= flag_c;
  if ((diff & 0xFF) == 0) p |= flag_z;
  p |= diff & flag_n;
  return static_cast<std::uint8_t>(p);
}

// ASL and ROL: bit 7 to C, low_bit into bit 0.
[[gnu::always_inline]] inline outcome shift_left(std::uint32_t p, std::uint32_t v, std::uint32_t low_bit) {
  const std::uint32_t r = ((v << 1) | low_bit) & 0xFF;
  return {static_cast<std::uint8_t>(r), with_nz(with_flag(p, flag_c, (v & 0x80) != 0), r)};
}

// LSR and ROR: bit 0 to C, high_bit (0 or 0x80) into bit 7.
[[gnu::always_inline]] inline outcome shift_right(std::uint32_t p, std::uint32_t v, std::uint32_t high_bit) {
  const std::uint32_t r = (v >> 1) | high_bit;
  return {static_cast<std::uint8_t>(r), with_nz(with_flag(p, flag_c, (v & 0x01) != 0), r)};
}

// BIT: Z from a & v; N and V from v except for the immediate form, which changes only Z.
[[gnu::always_inline]] inline std::uint8_t bit(std::uint32_t p, std::uint32_t a, std::uint32_t v, bool immediate) {
  p = with_flag(p, flag_z, (a & v) == 0);
  if (!immediate) p = (p & ~static_cast<std::uint32_t>(flag_n | flag_v)) | (v & (flag_n | flag_v));
  return static_cast<std::uint8_t>(p);
}

// TRB and TSB set Z from a & v.
[[gnu::always_inline]] inline std::uint8_t test_bits(std::uint32_t p, std::uint32_t a, std::uint32_t v) {
  return with_flag(p, flag_z, (a & v) == 0);
}

}  // namespace vsim::alu
