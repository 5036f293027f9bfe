// Output of the pass: one slot's bytes are staged, then moved into 1024-byte blocks that go to
// a sink (the output file, or memory in tests and fuzzing).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <vector>

#include "formats/little_endian.h"
#include "formats/record_payloads.h"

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
// The finished blocks gather in memory and go to the sink this many at a time, so that the
// output file takes few large writes.
inline constexpr std::size_t blocks_per_write = 64;

// The stage (one slot's output form) and the blocks it is moved into. The stage is the end of
// the block buffer: a slot's bytes are put where its blocks take them, and moving them into
// the blocks costs nothing.
class Output {
 public:
  Output(BlockSink& sink, std::ostream& messages) : sink_(sink), messages_(messages) {}

  void emit_byte(std::uint8_t b) {
    if (staged_ < stage_size) buffer_[fill_ + staged_] = b;
    ++staged_;
  }
  void emit_word(std::uint16_t w) {  // low byte first
    if (staged_ + 2 <= stage_size) {
      formats::store_u16_le(&buffer_[fill_ + staged_], w);  // no copy of a variable length
      staged_ += 2;
      return;
    }
    std::uint8_t b[2];
    formats::store_u16_le(b, w);
    emit_bytes(b, 2);
  }
  // As emit_byte for each of the bytes.
  void emit_bytes(const std::uint8_t* bytes, std::size_t count) {
    if (staged_ < stage_size) std::memcpy(&buffer_[fill_ + staged_], bytes, std::min(count, stage_size - staged_));
    staged_ += count;
  }
  // The 21 bytes of an operand descriptor, encoded where they are staged.
  void emit_descriptor(const formats::OperandDescriptor& d) {
    if (stage_size - std::min(staged_, stage_size) >= formats::operand_descriptor_size) {
      formats::encode_operand_descriptor(d, &buffer_[fill_ + staged_]);
      staged_ += formats::operand_descriptor_size;
    } else {
      const auto bytes = formats::encode_operand_descriptor(d);
      emit_bytes(bytes.data(), bytes.size());
    }
  }
  // Moves the staged bytes into blocks, writing the full blocks when enough have gathered. A
  // stage that held more than stage_size bytes is an overflow: only stage_size of them are
  // kept, the full blocks are written, the overflow message is printed and write_error is set.
  void flush_stage() {
    // Mostly the slot fits and the blocks wait for more: the stage joins them in place.
    if (staged_ <= stage_size && fill_ + staged_ < blocks_per_write * block_size) {
      fill_ += staged_;
      staged_ = 0;
      return;
    }
    flush_full_stage();
  }
  // Writes the full blocks and what is left after them (one write).
  void finish();

  bool write_error() const { return write_error_; }
  // The error was an overflow, reported when it happened: the disk is not to blame.
  bool overflowed() const { return overflowed_; }

 private:
  // flush_stage for a stage that overflowed or that fills the buffer's blocks.
  void flush_full_stage();
  // Writes the whole blocks in the buffer and moves the part block that follows them to its start.
  void write_blocks();

  BlockSink& sink_;
  std::ostream& messages_;
  // Not filled at start: only the bytes put are read.
  std::unique_ptr<std::uint8_t[]> buffer_{new std::uint8_t[blocks_per_write * block_size + stage_size]};
  std::size_t fill_ = 0;    // bytes moved into blocks and not yet written
  std::size_t staged_ = 0;  // bytes offered to the stage, kept or not
  bool write_error_ = false;
  bool overflowed_ = false;
};

}  // namespace vccp1
