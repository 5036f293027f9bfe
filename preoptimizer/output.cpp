// Staging one slot's bytes and writing the output in 1024-byte blocks.
#include "preoptimizer/output.h"

#include "preoptimizer/messages.h"

namespace vccp1 {

bool MemorySink::write(const std::uint8_t* bytes, std::size_t count) {
  const std::size_t room = limit_ - bytes_.size();
  const std::size_t taken = count < room ? count : room;
  bytes_.insert(bytes_.end(), bytes, bytes + taken);
  return taken == count;
}

void Output::emit_byte(std::uint8_t b) {
  if (staged_ < stage_size) stage_[staged_] = b;
  ++staged_;
}

void Output::emit_word(std::uint16_t w) {
  emit_byte(static_cast<std::uint8_t>(w & 0xFF));
  emit_byte(static_cast<std::uint8_t>(w >> 8));
}

void Output::put_block_byte(std::uint8_t b) {
  block_[block_fill_++] = b;
  if (block_fill_ < block_size) return;
  block_fill_ = 0;
  if (!write_error_ && !sink_.write(block_.data(), block_size)) write_error_ = true;
}

void Output::flush_stage() {
  const std::size_t kept = staged_ < stage_size ? staged_ : stage_size;
  for (std::size_t i = 0; i < kept && !write_error_; ++i) put_block_byte(stage_[i]);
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
