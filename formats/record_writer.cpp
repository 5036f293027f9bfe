// Record writer over memory and file sinks, and the back-patch procedure.
#include "formats/record_writer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace formats {

// Overwrites from pos_ and grows only by what runs past the end: with 10 bytes held and pos_ at 8,
// writing 4 resizes to 12 and replaces bytes 8 to 11. The resize comes first because the copy
// needs its whole target range to exist.
bool MemorySink::write(std::span<const std::uint8_t> bytes) {
  if (bytes_.size() < pos_ + bytes.size()) bytes_.resize(pos_ + bytes.size());
  std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(pos_));
  pos_ += bytes.size();
  return true;
}

// An offset equal to the size is accepted, as that is where appending resumes after a patch.
bool MemorySink::seek(std::uint64_t offset) {
  if (offset > bytes_.size()) {
    error_ = "seek past the end of the written data";
    return false;
  }
  pos_ = static_cast<std::size_t>(offset);
  return true;
}

bool FileSink::open(const std::string& path) {
  pos_ = size_ = kept_start_ = 0;
  kept_.clear();
  if (!file_.open(path)) {
    error_ = "cannot create " + path + ": " + file_.error();
    return false;
  }
  return true;
}

bool FileSink::close() {
  if (!file_.is_open()) return true;
  // The bytes in kept_ have not reached file_ yet, so they must go before commit(); if that fails
  // the output is abandoned rather than committed short.
  if (!hand_over()) {
    file_.abandon();
    return false;
  }
  if (!file_.commit()) {
    error_ = "cannot write the output file: " + file_.error();
    return false;
  }
  return true;
}

void FileSink::discard() {
  kept_.clear();
  file_.abandon();
}

// Moves kept_ into file_ and advances kept_start_ by the same amount, so that kept_start_ stays
// the stream offset of the first byte in kept_. The size must be added before the clear.
bool FileSink::hand_over() {
  if (kept_.empty()) return true;
  const bool ok = file_.write(std::string_view(reinterpret_cast<const char*>(kept_.data()), kept_.size()));
  kept_start_ += kept_.size();
  kept_.clear();
  if (!ok) error_ = "write failed: " + file_.error();
  return ok;
}

bool FileSink::overwrite_in_file(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  // fd() first writes out what the atomic writer has gathered, so the bytes are all there.
  const int fd = file_.fd();
  while (!bytes.empty()) {
    // pwrite takes its own offset and leaves the descriptor's file position alone, so later
    // appends still land at the end. It may write fewer bytes than asked, hence the loop.
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (n < 0) {
      if (errno == EINTR) continue;
      error_ = std::string("write failed: ") + std::strerror(errno);
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(n));
    offset += static_cast<std::uint64_t>(n);
  }
  return true;
}

bool FileSink::write(std::span<const std::uint8_t> bytes) {
  if (!file_.is_open()) {
    error_ = "the output file is not open";
    return false;
  }
  // Bytes over what the file holds (a patch of something handed over already).
  if (pos_ < kept_start_) {
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), kept_start_ - pos_));
    if (!overwrite_in_file(pos_, bytes.first(n))) return false;
    pos_ += n;
    bytes = bytes.subspan(n);
  }
  // Bytes over what is kept, then past the end.
  const std::size_t at = static_cast<std::size_t>(pos_ - kept_start_);
  // With kept_start_ 100, 20 bytes kept and pos_ 110, a write of 15 has at = 10 and over = 10: ten
  // bytes replace the tail of kept_, five are appended, and pos_ and size_ become 125.
  const std::size_t over = std::min(bytes.size(), kept_.size() - std::min(at, kept_.size()));
  std::copy_n(bytes.begin(), over, kept_.begin() + static_cast<std::ptrdiff_t>(at));
  kept_.insert(kept_.end(), bytes.begin() + static_cast<std::ptrdiff_t>(over), bytes.end());
  pos_ += bytes.size();
  if (pos_ > size_) size_ = pos_;
  // A patch that stops short of the end leaves the buffer in place even when it is full; a later
  // write that finishes at the end hands it over.
  if (kept_.size() >= buffer_limit && pos_ == size_) return hand_over();
  return true;
}

// Only pos_ changes here; write() decides from it whether bytes go to the file or to kept_.
bool FileSink::seek(std::uint64_t offset) {
  if (!file_.is_open() || offset > size_) {
    error_ = "seek past the end of the written data";
    return false;
  }
  pos_ = offset;
  return true;
}

bool RecordWriter::fail(std::string message) {
  error_ = std::move(message);
  return false;
}

bool RecordWriter::write_raw(std::span<const std::uint8_t> bytes) {
  if (!sink_.write(bytes)) return fail(sink_.error());
  return true;
}

bool RecordWriter::write(const Record& record) {
  Bytes bytes;
  // The record is encoded in full before the sink is touched, so a record that cannot be encoded
  // leaves no partial bytes behind.
  std::string error = encode_record(record, flavour_, bytes);
  if (!error.empty()) return fail(error);
  return write_raw(bytes);
}

std::optional<std::uint64_t> RecordWriter::write_placeholder(CodeSet set, std::uint8_t code, std::uint8_t modifier,
                                                             std::size_t payload_size) {
  Bytes word;
  put_record_word(word, set, code, modifier);
  if (!write_raw(word)) return std::nullopt;
  // Taken between the two writes, so it points just past the record word, and past the escape when
  // the set has one. This is the offset patch() expects.
  const std::uint64_t payload_offset = sink_.position();
  Bytes zeros(payload_size, 0);
  if (!write_raw(zeros)) return std::nullopt;
  return payload_offset;
}

bool RecordWriter::patch(std::uint64_t payload_offset, std::span<const std::uint8_t> bytes) {
  const std::uint64_t end = sink_.position();
  // The first test keeps the subtraction from wrapping. With 100 bytes written, 4 bytes at offset
  // 96 pass and 5 are refused.
  if (payload_offset > sink_.size() || bytes.size() > sink_.size() - payload_offset)
    return fail("patched field lies outside the written data");
  if (!sink_.seek(payload_offset)) return fail(sink_.error());
  const bool wrote = sink_.write(bytes);
  // The seek stands first in the condition so that the position returns to the end even when the
  // write failed.
  if (!sink_.seek(end) || !wrote) return fail(sink_.error());
  return true;
}

std::optional<std::uint64_t> RecordWriter::begin_switch(std::uint8_t modifier) {
  if (flavour_ != Flavour::par) {
    fail("a .p1 switch carries its case list inline; write the whole record");
    return std::nullopt;
  }
  // The 4 bytes hold the big-endian list offset that the reader takes with u32_be in a .par file.
  return write_placeholder(CodeSet::primary, record_code("switch_operation"), modifier, 4);
}

// Call this where the case list is to stand: the current position is stored in the switch, and
// since patch() restores that position, the list is then written exactly there. The offset counts
// from the start of the sink, as case_list_at() counts from the start of its data.
bool RecordWriter::end_switch(std::uint64_t payload_offset, const CaseList& cases, bool long_values) {
  const std::uint64_t list_offset = sink_.position();
  if (list_offset > 0xFFFFFFFFu) return fail("case list offset does not fit in 4 bytes");
  Bytes offset;
  put_u32_be(offset, static_cast<std::uint32_t>(list_offset));
  if (!patch(payload_offset, offset)) return false;
  Record list = make_record(CodeSet::primary, record_code("case_list"), long_values ? case_list_long_type : 0);
  list.cases = cases;
  return write(list);
}

std::optional<std::uint64_t> RecordWriter::begin_reg_funct_arg_list(std::size_t cells) {
  return write_placeholder(CodeSet::primary, record_code("reg_funct_arg_list"), 0, cells);
}

bool RecordWriter::patch_reg_funct_arg_list(std::uint64_t payload_offset, std::span<const std::uint8_t> cells) {
  if (cells.size() != register_cell_rows) return fail(reg_cell_count_text(cells.size()));
  return patch(payload_offset, cells);
}

std::optional<std::uint64_t> RecordWriter::begin_rv_list(std::size_t rows) {
  // Two bytes for each row and three 4-byte sizes: 5 rows would reserve 22 bytes.
  return write_placeholder(CodeSet::primary, record_code("rv_list"), 0, rows * 2 + 12);
}

bool RecordWriter::patch_rv_list(std::uint64_t payload_offset, const RvList& rv) {
  if (rv.rows.size() != register_variable_rows) return fail(rv_row_count_text(rv.rows.size()));
  Bytes bytes;
  // The order must match the rv_list case of read_payload(): rows, then argument, temporaries and
  // locals sizes.
  for (std::uint16_t w : rv.rows) put_u16_le(bytes, w);
  put_u32_le(bytes, rv.argument_size);
  put_u32_le(bytes, rv.temporaries_size);
  put_u32_le(bytes, rv.locals_size);
  return patch(payload_offset, bytes);
}

}  // namespace formats
