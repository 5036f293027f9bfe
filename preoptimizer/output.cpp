// Staging one slot's bytes and writing the output in 1024-byte blocks.
#include "preoptimizer/output.h"

#include <algorithm>
#include <cstring>

#include "formats/little_endian.h"
#include "preoptimizer/messages.h"

namespace vccp1 {

bool MemorySink::write(const std::uint8_t* bytes, std::size_t count) {
  const std::size_t room = limit_ - bytes_.size();
  const std::size_t taken = count < room ? count : room;
  bytes_.insert(bytes_.end(), bytes, bytes + taken);
  return taken == count;
}

void Output::emit_bytes(const std::uint8_t* bytes, std::size_t count) {
  if (staged_ < stage_size) std::memcpy(stage_.data() + staged_, bytes, std::min(count, stage_size - staged_));
  staged_ += count;
}

void Output::emit_word(std::uint16_t w) {
  std::uint8_t b[2];
  formats::store_u16_le(b, w);
  emit_byte(b[0]);
  emit_byte(b[1]);
}

void Output::put_block_byte(std::uint8_t b) {
  block_[block_fill_++] = b;
  if (block_fill_ < block_size) return;
  block_fill_ = 0;
  if (!write_error_ && !sink_.write(block_.data(), block_size)) write_error_ = true;
}

void Output::flush_stage() {
  const std::size_t kept = staged_ < stage_size ? staged_ : stage_size;
  // As put_block_byte byte by byte, a block-sized piece at a time.
  for (std::size_t i = 0; i < kept && !write_error_;) {
    const std::size_t n = std::min(kept - i, block_size - block_fill_);
    std::memcpy(block_.data() + block_fill_, stage_.data() + i, n);
    block_fill_ += n;
    i += n;
    if (block_fill_ == block_size) {
      block_fill_ = 0;
      if (!write_error_ && !sink_.write(block_.data(), block_size)) write_error_ = true;
    }
  }
  if (staged_ > stage_size) {
    print(messages_, Message::output_overflow);
    write_error_ = true;
  }
  staged_ = 0;
}

void Output::finish() {
  if (block_fill_ > 0 && !write_error_ && !sink_.write(block_.data(), block_fill_)) write_error_ = true;
  block_fill_ = 0;
}

}  // namespace vccp1
