// Bounds-checked reading of an intermediate record stream from memory (or a file loaded whole).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/little_endian.h"
#include "formats/record_payloads.h"
#include "pass_support/input_file.h"

namespace formats {

// A read position over a byte buffer. Every read checks the remaining length first; a read that
// does not fit returns false and leaves the position unchanged.
class ByteCursor {
 public:
  explicit ByteCursor(std::span<const std::uint8_t> data, std::size_t position = 0)
      : data_(data), pos_(position < data.size() ? position : data.size()) {}

  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return data_.size() - pos_; }
  bool at_end() const { return pos_ == data_.size(); }
  // Moves to offset; false (position unchanged) when it lies past the end.
  bool seek(std::size_t offset);

  // The short reads are defined here, so that the record loop does not call out for each.
  bool byte(std::uint8_t& out) {
    if (remaining() < 1) return false;
    out = data_[pos_++];
    return true;
  }
  bool word(std::uint16_t& out) {  // least significant byte first
    if (!peek_word(out)) return false;
    pos_ += 2;
    return true;
  }
  bool peek_word(std::uint16_t& out) const {
    if (remaining() < 2) return false;
    out = static_cast<std::uint16_t>(get_u16_le(data_.data() + pos_));
    return true;
  }
  bool u32_le(std::uint32_t& out);
  bool u32_be(std::uint32_t& out);
  bool bytes(std::size_t count, const std::uint8_t*& out) {
    if (remaining() < count) return false;
    out = data_.data() + pos_;
    pos_ += count;
    return true;
  }
  // Bytes up to a NUL (the NUL is consumed, not stored); false when no NUL comes before the end.
  bool text(std::string& out);
  // The same as a view of the data, which a caller can build its string from at once. Most
  // texts of a record file are names shorter than a word: their NUL is found in the first
  // eight bytes without a call; a longer text (or one near the end) is searched for at length.
  bool text(std::string_view& out) {
    if constexpr (std::endian::native == std::endian::little) {
      if (remaining() >= 8) {
        const std::uint8_t* start = data_.data() + pos_;
        std::uint64_t w = 0;
        std::memcpy(&w, start, sizeof w);
        // The lowest set bit marks the first zero byte exactly (later marks may be false).
        const std::uint64_t zero = (w - 0x0101010101010101ULL) & ~w & 0x8080808080808080ULL;
        if (zero != 0) {
          const std::size_t len = static_cast<std::size_t>(std::countr_zero(zero)) / 8;
          out = std::string_view(reinterpret_cast<const char*>(start), len);
          pos_ += len + 1;
          return true;
        }
      }
    }
    return long_text(out);
  }

 private:
  bool long_text(std::string_view& out);

  std::span<const std::uint8_t> data_;
  std::size_t pos_;
};

struct ReaderOptions {
  Flavour flavour = Flavour::par;
  std::size_t rv_rows = register_variable_rows;  // words in an rv_list before the three sizes
  std::size_t reg_cells = register_cell_rows;    // bytes in a reg_funct_arg_list
  // false: the texts of text, two_texts, block and section_name payloads are checked and
  // stepped over but not stored (for a caller that copies such payloads as bytes); an
  // operand's text is stored all the same.
  bool store_texts = true;
};

enum class ReadStatus { record, end, error };

// What kind of input ended reading with ReadStatus::error.
enum class ReadError : std::uint8_t {
  none,
  end_of_data,   // the data ends where a record word should begin: no end_of_file record
  truncated,     // the data ends inside a record: its word, after its escape, or in its payload
  unknown_code,  // a word whose code the catalogue or the flavour refuses; error_offset() is at it
  malformed,     // a payload that breaks its layout (an if group without its label record, a
                 // switch offset that does not point at a case_list record)
};

// Reads one record after another. After ReadStatus::end (the end_of_file record, which is also
// returned in the record) position() is just past it; after ReadStatus::error, error() and
// error_offset() say what and where, and every later call returns the error again.
// next() builds the record in `out` (a caller that reads into one record again and again saves
// the allocations of its containers); after an error `out` may hold part of a record.
class RecordReader {
 public:
  explicit RecordReader(std::span<const std::uint8_t> data, ReaderOptions options = {});

  ReadStatus next(Record& out);
  // Reads the case_list record starting at offset, as a .par reader resolves a switch: the word
  // there must be the case_list word 0x6700, or 0x6703 for a list of long values (long_values,
  // when given, says which). Does not move the reading position; a failure puts the reader in its
  // error state like any other read error.
  bool case_list_at(std::size_t offset, CaseList& out, bool* long_values = nullptr);

  std::size_t position() const { return cursor_.position(); }
  bool finished() const { return finished_; }
  const std::string& error() const { return error_; }
  std::size_t error_offset() const { return error_offset_; }
  ReadError error_kind() const { return error_kind_; }
  // The code set of the record in error (for ReadError::unknown_code: of the word at
  // error_offset(); an escape word with a modifier is a primary word).
  CodeSet error_set() const { return error_set_; }
  const ReaderOptions& options() const { return options_; }

 private:
  ReadStatus fail(std::size_t offset, ReadError kind, std::string message);
  [[gnu::cold, gnu::noinline]] ReadStatus fail_at(std::size_t offset, ReadError kind, const char* message);
  [[gnu::cold, gnu::noinline]] ReadStatus fail_word(std::size_t offset, const char* what, std::uint16_t word);
  [[gnu::cold, gnu::noinline]] ReadStatus fail_after_escape(std::size_t offset, CodeSet set);
  [[gnu::cold, gnu::noinline]] ReadStatus fail_unknown_code(std::size_t offset, CodeSet set, std::uint8_t code);
  [[gnu::cold, gnu::noinline]] bool fail_in_payload(std::size_t offset, const char* what, std::string_view name);
  bool read_payload(Record& r, const RecordCode& row);
  bool read_case_list_body(ByteCursor& c, CaseList& out, std::string_view name, bool long_values);
  bool read_if_group(Record& r);

  std::span<const std::uint8_t> data_;
  ReaderOptions options_;
  ByteCursor cursor_;
  bool finished_ = false;
  bool failed_ = false;
  std::string error_;
  std::size_t error_offset_ = 0;
  ReadError error_kind_ = ReadError::none;
  CodeSet error_set_ = CodeSet::primary;
};

// The longest record file: a .par file's switch offsets are 32-bit numbers.
inline constexpr std::size_t record_file_limit = 0xFFFFFFFF;

// Reads a whole record file into out. False, with a message in error, when it cannot be read,
// is not a regular file (a directory, a device, a FIFO) or is longer than record_file_limit;
// the reason alone in *reason when given, as read_input_file gives it.
bool load_file(const std::string& path, std::vector<std::uint8_t>& out, std::string& error);
bool load_file(const std::string& path, pass_support::input_bytes& out, std::string& error,
               std::string* reason = nullptr);

}  // namespace formats
