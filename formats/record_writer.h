// Writing records to a memory buffer or a file, with back-patching of placeholder payloads.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formats/record_encoding.h"
#include "pass_support/host.h"

namespace formats {

// Where a writer's bytes go: a byte store with a position that can be moved back and forth.
class RecordSink {
 public:
  virtual ~RecordSink() = default;
  // Writes the bytes at the current position with one write, moving the position past them.
  virtual bool write(std::span<const std::uint8_t> bytes) = 0;
  virtual std::uint64_t position() const = 0;
  virtual std::uint64_t size() const = 0;
  virtual bool seek(std::uint64_t offset) = 0;
  virtual const std::string& error() const = 0;
};

class MemorySink final : public RecordSink {
 public:
  bool write(std::span<const std::uint8_t> bytes) override;
  std::uint64_t position() const override { return pos_; }
  std::uint64_t size() const override { return bytes_.size(); }
  bool seek(std::uint64_t offset) override;
  const std::string& error() const override { return error_; }
  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
  std::size_t pos_ = 0;
  std::string error_;
};

// A record file written through pass_support's atomic writer: the bytes go to a temporary
// file beside the target, which close() puts in its place and discard() (or the destructor)
// removes, leaving the target as it was. The newest bytes (up to buffer_limit of them) are
// kept in memory: a seek costs nothing and a patch inside them is made there; a patch of bytes
// already handed to the file is written at its offset. Either way the bytes land where the
// positions say.
class FileSink final : public RecordSink {
 public:
  FileSink() = default;
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  // False, with error(), when the temporary cannot be made or the target is a directory.
  bool open(const std::string& path);
  // Flushes the file and renames it over the target; false (the temporary removed, the
  // target untouched) when that fails or a write failed.
  bool close();
  void discard();
  bool write(std::span<const std::uint8_t> bytes) override;
  std::uint64_t position() const override { return pos_; }
  std::uint64_t size() const override { return size_; }
  bool seek(std::uint64_t offset) override;
  const std::string& error() const override { return error_; }
  // The system's reason of the file's first failure alone ("File name too long"), for a message
  // of the form "NAME (reason)".
  const std::string& reason() const { return file_.reason(); }

  // The most bytes kept in memory before they are handed to the file: the atomic writer's
  // block, so that a failed write shows as early as it did through the writer alone.
  static constexpr std::size_t buffer_limit = 64 * 1024;

 private:
  // Hands the kept bytes to the file.
  bool hand_over();
  // Writes bytes over what the file already holds at `offset`.
  bool overwrite_in_file(std::uint64_t offset, std::span<const std::uint8_t> bytes);

  pass_support::atomic_file_writer file_;
  Bytes kept_;                    // the bytes from kept_start_ to size_
  std::uint64_t kept_start_ = 0;  // what lies before it is in the file
  std::uint64_t pos_ = 0;
  std::uint64_t size_ = 0;
  std::string error_;
};

class RecordWriter {
 public:
  explicit RecordWriter(RecordSink& sink, Flavour flavour = Flavour::par) : sink_(sink), flavour_(flavour) {}

  // Encodes and writes one record (see encode_record).
  bool write(const Record& record);
  // Writes bytes already encoded (a code buffer built with the put_ functions).
  bool write_raw(std::span<const std::uint8_t> bytes);

  // Writes a record word (with its escape) and payload_size zero bytes; returns the offset of
  // the payload, to be filled in later with patch().
  std::optional<std::uint64_t> write_placeholder(CodeSet set, std::uint8_t code, std::uint8_t modifier,
                                                 std::size_t payload_size);
  // Fills in a placeholder: remembers the end, seeks to the payload offset, writes the bytes with
  // one write, and seeks back to the end. The bytes must lie inside what was written.
  bool patch(std::uint64_t payload_offset, std::span<const std::uint8_t> bytes);

  // The switch of a .par file: begin_switch writes switch_operation with a zero offset;
  // end_switch fills in the offset of the end of the stream and writes the case_list there.
  std::optional<std::uint64_t> begin_switch(std::uint8_t modifier = 0);
  // A switch on a long (long_values) writes its case_list with the long type in its modifier.
  bool end_switch(std::uint64_t payload_offset, const CaseList& cases, bool long_values = false);
  // The function frame placeholders.
  std::optional<std::uint64_t> begin_reg_funct_arg_list(std::size_t cells = register_cell_rows);
  bool patch_reg_funct_arg_list(std::uint64_t payload_offset, std::span<const std::uint8_t> cells);
  std::optional<std::uint64_t> begin_rv_list(std::size_t rows = register_variable_rows);
  bool patch_rv_list(std::uint64_t payload_offset, const RvList& rv);

  std::uint64_t position() const { return sink_.position(); }
  Flavour flavour() const { return flavour_; }
  const std::string& error() const { return error_; }

 private:
  bool fail(std::string message);

  RecordSink& sink_;
  Flavour flavour_;
  std::string error_;
};

}  // namespace formats
