// Output of the pass: one slot's bytes are staged, then moved into 1024-byte blocks that go to
// a sink (the output file, or memory in tests and fuzzing).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

namespace vccp1 {

// Where the finished blocks go. write() returns false when not all bytes were taken.
class BlockSink {
 public:
  virtual ~BlockSink() = default;
  virtual bool write(const std::uint8_t* bytes, std::size_t count) = 0;
};

// Keeps everything written (up to an optional limit, after which writes fail as a full disk would).
class MemorySink : public BlockSink {
 public:
  explicit MemorySink(std::size_t limit = SIZE_MAX) : limit_(limit) {}
  bool write(const std::uint8_t* bytes, std::size_t count) override;
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::size_t limit_;
  std::vector<std::uint8_t> bytes_;
};

inline constexpr std::size_t stage_size = 8192;
inline constexpr std::size_t block_size = 1024;

// The stage buffer (one slot's output form) and the block buffer.
class Output {
 public:
  Output(BlockSink& sink, std::ostream& messages) : sink_(sink), messages_(messages) {}

  void emit_byte(std::uint8_t b) {
    if (staged_ < stage_size) stage_[staged_] = b;
    ++staged_;
  }
  void emit_word(std::uint16_t w);  // low byte first
  // As emit_byte for each of the bytes.
  void emit_bytes(const std::uint8_t* bytes, std::size_t count);
  // Moves the staged bytes into blocks, writing each full block. A stage that held more than
  // stage_size bytes is an overflow: only stage_size of them are kept, the overflow message is
  // printed and write_error is set.
  void flush_stage();
  // Writes what is left in the block buffer.
  void finish();

  bool write_error() const { return write_error_; }

 private:
  void put_block_byte(std::uint8_t b);

  BlockSink& sink_;
  std::ostream& messages_;
  std::array<std::uint8_t, stage_size> stage_{};
  std::size_t staged_ = 0;  // bytes offered to the stage, kept or not
  std::array<std::uint8_t, block_size> block_{};
  std::size_t block_fill_ = 0;
  bool write_error_ = false;
};

}  // namespace vccp1
