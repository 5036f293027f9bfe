// The object module writer: the module's fixed blocks, the per-line record buffers, the
// buffered record stream, the header patch and the externals rewrite.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "assembler/value.h"
#include "formats/object_module.h"
#include "pass_support/host.h"

namespace vasm {

struct Assembler;
struct SymbolEntry;

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t object_buffer_size = 0xC000;
inline constexpr std::size_t line_code_size = 8192;
inline constexpr std::size_t origin_buffer_size = 512;
inline constexpr std::size_t ds_buffer_size = 20;
inline constexpr std::size_t debug_line_size = 266;
inline constexpr std::size_t max_code_record = 255;

// object_buffer: the bytes waiting to be written, in one block that only grows. Records are
// put in place, without a copy or a fill first.
class ObjectBuffer {
 public:
  const std::uint8_t* data() const { return bytes_.get(); }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  void clear() { size_ = 0; }
  // Room for `n` more bytes at the end: where to write them.
  std::uint8_t* extend(std::size_t n) {
    if (n > capacity_ - size_) grow(size_ + n);
    std::uint8_t* p = bytes_.get() + size_;
    size_ += n;
    return p;
  }

 private:
  void grow(std::size_t needed);

  std::unique_ptr<std::uint8_t[]> bytes_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// The records one source line produces, written in a fixed order at the start of the next.
struct LineRecords {
  Bytes code;            // line_code_buffer
  Bytes reloc_items;     // reloc_item_buffer (records 2 and 28)
  Bytes extref_items;    // extref_item_buffer (record 3)
  Bytes section_select;  // section_select_buffer (record 4)
  Bytes origin;          // origin_buffer (records 5 and 23); kept until a line has code
  Bytes ds;              // ds_buffer (record 24)
  Bytes linklist;        // linklist_buffer
  Bytes debug;           // debug_line_buffer (records 18, 25, 27)
  Bytes reloc_mark;      // one byte per code byte: 1 where an item covers the byte
  std::size_t reloc_mark_high = 0;  // one past the highest covered offset
  bool force_origin = false;
  bool comment_flag = false;
  std::string comment_text;

  // Per-line reset: every buffer but the origin buffer.
  void reset_line();
};

struct ObjectWriter {
  std::unique_ptr<pass_support::atomic_file_writer> file;
  std::string object_name;
  bool object_created = false;
  std::string create_error;  // why the object file could not be created
  ObjectBuffer buffer;         // object_buffer
  std::uint64_t written = 0;   // bytes of this file written so far (the file offset)
  std::uint64_t module_start = 0;
  LineRecords line;
  Bytes linklist_start;        // LINKLIST records 10 and 13 for the start of the code stream

  // Header fields that directives set.
  std::uint8_t processor = 22;
  std::uint8_t seg_size = 0;
  std::uint8_t addr_size = 4;
  std::uint8_t out_file_type = 2;
  std::uint8_t recsize = 16;
  std::uint8_t fillchar = 0xFF;
  std::array<std::uint8_t, objfmt::option_list_size> option_list{};
  std::uint8_t source_file_type = 0;
  bool debug_block_flag = false;
  std::string module_name;

  std::uint32_t sect_ptr = 0;
  std::uint32_t global_ptr = 0;
  std::uint32_t ptr_to_symbols = 0;
  std::vector<SymbolEntry*> externals;  // in external-number order
  unsigned max_externals = 2500;

  // END's start address.
  bool start_given = false;
  AsmValue start_value;
  std::uint16_t start_segment = 0;
  std::uint8_t start_mode = 1;
  std::uint16_t start_mode_section = 0;
};

// Offset in the file of the next byte put (written plus buffered).
std::uint64_t object_offset(const Assembler& a);
// Append bytes to object_buffer, writing it out at 0xC000 bytes.
void put_object_bytes(Assembler& a, const std::uint8_t* p, std::size_t n);
void put_object_bytes(Assembler& a, const Bytes& bytes);
void flush_object_buffer(Assembler& a);
// The current line's records in their fixed order (only in the final pass).
void write_object_records(Assembler& a);
// Put record 5 (segment and location of the current counter) into the origin buffer,
// replacing one that waits there.
void put_pending_origin(Assembler& a);
// Record 25 for the current line (final pass, source positions on, assembler source).
void put_source_position(Assembler& a, std::uint8_t kind);

// Module layout steps.
void write_header_start(Assembler& a);
void append_external_record(Assembler& a, SymbolEntry* s);
void write_section_block(Assembler& a);
void write_stream_start(Assembler& a);
void write_stream_end(Assembler& a);
void write_globals_block(Assembler& a);
// LINKLIST records 14 and 16 of the symbols' cross-reference lines.
using SymbolListRecords = std::unordered_map<const SymbolEntry*, Bytes>;
// The debug block (records 7 in the given order, each followed by the symbol's LINKLIST
// record) when debug information or LINKLIST is on, and the end byte of the module.
void write_debug_block(Assembler& a, const std::vector<const SymbolEntry*>& order,
                       const SymbolListRecords& list_records);
void patch_header(Assembler& a);
void rewrite_externals(Assembler& a);

}  // namespace vasm
