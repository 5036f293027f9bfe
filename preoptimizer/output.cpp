// Staging one slot's bytes and writing the output in 1024-byte blocks, many at a time.
#include "preoptimizer/output.h"

#include <cstring>

#include "preoptimizer/messages.h"

namespace vccp1 {

bool MemorySink::write(const std::uint8_t* bytes, std::size_t count) {
  const std::size_t room = limit_ - bytes_.size();
  const std::size_t taken = count < room ? count : room;
  bytes_.insert(bytes_.end(), bytes, bytes + taken);
  return taken == count;
}

void Output::write_blocks() {
  const std::size_t whole = fill_ - fill_ % block_size;
  if (whole > 0 && !write_error_ && !sink_.write(buffer_.get(), whole)) write_error_ = true;
  std::memmove(buffer_.get(), buffer_.get() + whole, fill_ - whole);
  fill_ -= whole;
}

void Output::flush_full_stage() {
  // The staged bytes already stand where the blocks take them (after a write error they are
  // taken all the same, and never written).
  fill_ += staged_ < stage_size ? staged_ : stage_size;
  if (staged_ > stage_size) {
    write_blocks();
    print(messages_, Message::output_overflow);
    write_error_ = true;
    overflowed_ = true;
  } else if (fill_ >= blocks_per_write * block_size) {
    write_blocks();
  }
  staged_ = 0;
}

void Output::finish() {
  // The whole blocks and the part block after them, in one write.
  if (fill_ > 0 && !write_error_ && !sink_.write(buffer_.get(), fill_)) write_error_ = true;
  fill_ = 0;
}

}  // namespace vccp1
