// The byte helpers of every file format here: numbers stored least significant byte first,
// and the two big-endian fields some formats keep. Appending to a byte vector, storing at a
// position and reading from one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace formats {

// The low n bytes of v, least significant first (n at most 8).
inline void put_le(std::vector<std::uint8_t>& out, std::uint64_t v, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
inline void put_u16_le(std::vector<std::uint8_t>& out, unsigned v) { put_le(out, v, 2); }
inline void put_u32_le(std::vector<std::uint8_t>& out, std::uint32_t v) { put_le(out, v, 4); }

// The low n bytes of v, most significant first.
inline void put_be(std::vector<std::uint8_t>& out, std::uint64_t v, std::size_t n) {
  for (std::size_t i = n; i-- > 0;) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
inline void put_u16_be(std::vector<std::uint8_t>& out, unsigned v) { put_be(out, v, 2); }
inline void put_u32_be(std::vector<std::uint8_t>& out, std::uint32_t v) { put_be(out, v, 4); }

// n bytes at p, least significant first (n at most 8).
inline constexpr std::uint64_t get_le(const std::uint8_t* p, std::size_t n) {
  std::uint64_t v = 0;
  for (std::size_t i = n; i-- > 0;) v = (v << 8) | p[i];
  return v;
}
inline constexpr unsigned get_u16_le(const std::uint8_t* p) { return static_cast<unsigned>(get_le(p, 2)); }
inline constexpr std::uint32_t get_u32_le(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(get_le(p, 4));
}
// n bytes at p, most significant first (n at most 8).
inline constexpr std::uint64_t get_be(const std::uint8_t* p, std::size_t n) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < n; ++i) v = (v << 8) | p[i];
  return v;
}
inline constexpr unsigned get_u16_be(const std::uint8_t* p) { return static_cast<unsigned>(get_be(p, 2)); }
inline constexpr std::uint32_t get_u32_be(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(get_be(p, 4));
}

// The low n bytes of v stored at p, least significant first.
inline constexpr void store_le(std::uint8_t* p, std::uint64_t v, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline constexpr void store_u16_le(std::uint8_t* p, unsigned v) { store_le(p, v, 2); }
inline constexpr void store_u32_le(std::uint8_t* p, std::uint32_t v) { store_le(p, v, 4); }

}  // namespace formats
