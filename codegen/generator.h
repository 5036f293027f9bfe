// The code generator's state record: options, section names, output buffers, the operand
// table, function and switch state, and the used flags of the run-time routines.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codegen/runtime_routines.h"
#include "formats/record_payloads.h"
#include "formats/record_reader.h"
#include "pass_support/host.h"

namespace codegen {

// Section ids, the values of `current_section`.
inline constexpr int section_program = 1;
inline constexpr int section_const_data = 2;
inline constexpr int section_init_data = 3;
inline constexpr int section_uninit_data = 4;
inline constexpr int section_user_first = 5;  // user section N is 5 + N
inline constexpr int section_bank_table = 21;
inline constexpr int section_count = 22;      // index 0 unused

// Longest section name, suffix included.
inline constexpr std::size_t section_name_limit = 32;
// Longest operand text, and the number of operand slots.
inline constexpr std::size_t operand_text_limit = 263;
inline constexpr std::size_t operand_slot_count = 100;
// Longest field_start / field_size text.
inline constexpr std::size_t field_text_limit = 19;
// Output one record may put into the line buffer.
inline constexpr std::size_t line_buffer_limit = 8192;

// Option state of the command line.
struct Options {
  bool debug_flag = false;         // -C, -c
  bool internal_flag = false;      // -i
  int internal_select = 0;         // -i0, -i1
  bool no_irq_guard_flag = false;  // -ni
  int memory_model = 0;            // -m s d c l
  bool model_e_flag = false;       // -m e
  bool model_i_flag = false;       // -m i
  bool af_flag = false;            // -af
  bool invert_const_strings = false;  // -k, applied after every init_globals
};

// One slot of the operand table: the text and the 21 descriptor bytes of an operand record.
struct OperandSlot {
  std::string text;
  formats::OperandDescriptor desc;
};

// Named attribute bits of an operand.
inline bool op_frame(const OperandSlot& s) { return (s.desc.sy_kind & 0x30) != 0; }
inline bool op_unsigned(const OperandSlot& s) { return (s.desc.sy_kind & 0x04) != 0; }
inline bool op_array(const OperandSlot& s) { return (s.desc.sy_kind & 0x01) != 0; }
inline bool op_param(const OperandSlot& s) { return (s.desc.sy_struct_flags & 0x02) != 0; }
inline bool op_interrupt(const OperandSlot& s) { return (s.desc.sy_qual_flags & 0x80) != 0; }
// The three bytes in common memory that a call through a banked static function pointer
// copies the pointer into: the module's own, not exported.
inline constexpr std::string_view call_cell_name = "__fp_call_cell";

inline bool op_banked(const OperandSlot& s) { return (s.desc.sy_place_flags & 0x10) != 0; }
inline bool op_bank_switch(const OperandSlot& s) { return (s.desc.sy_link_flags & 0x01) != 0; }
// A static object outside the banks whose address, loaded, carries the common bank byte.
inline bool op_common_bank_address(const OperandSlot& s) { return (s.desc.sy_link_flags & 0x80) != 0; }
// So marked, a single static pointer (not a table, not in the frame) holds the three bytes of a
// banked code or data pointer at its own address: read, written and called through whole there.
inline bool op_common_three_bytes(const OperandSlot& s) {
  return op_common_bank_address(s) && !op_banked(s) && !op_frame(s) && !op_array(s);
}
// A pointer object that holds a banked pointer's three bytes and is reached through them: one
// in a bank (through its entry), on the frame, or at its own address outside the banks.
inline bool op_three_byte_pointer(const OperandSlot& s) { return op_banked(s) || op_common_three_bytes(s); }

// The bytes of the output: appended at the end, taken back from the end, emptied once written.
// Its room grows as needed and is kept, so that appending is a copy and a count.
class OutputBytes {
 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const char* data() const { return bytes_.get(); }
  std::string_view view() const { return {bytes_.get(), size_}; }
  char back() const { return bytes_[size_ - 1]; }
  void append(const char* from, std::size_t n) {
    if (n == 0) return;  // an empty text may have no bytes at all
    if (n > room_ - size_) grow(n);
    std::memcpy(bytes_.get() + size_, from, n);
    size_ += n;
  }
  void push_back(char c) {
    if (room_ == size_) grow(1);
    bytes_[size_++] = c;
  }
  // Room for n more bytes, written through the pointer, then counted with added().
  char* reserve_more(std::size_t n) {
    if (n > room_ - size_) grow(n);
    return bytes_.get() + size_;
  }
  void added(std::size_t n) { size_ += n; }
  void pop_back() { --size_; }
  void shrink_to(std::size_t n) { size_ = n; }
  void clear() { size_ = 0; }

 private:
  void grow(std::size_t n) {
    const std::size_t room = std::max(size_ + n, std::max<std::size_t>(2 * room_, 64 * 1024 + 2 * line_buffer_limit));
    std::unique_ptr<char[]> bytes(new char[room]);
    if (size_ != 0) std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    room_ = room;
  }

  std::unique_ptr<char[]> bytes_;
  std::size_t size_ = 0;
  std::size_t room_ = 0;
};

// The output file. The lines of one record (the line buffer) are built at the end of `block`,
// from line_start on; flush_line_buffer() ends them there, and `block` goes to the file in large
// blocks.
struct Output {
  OutputBytes block;              // output_buffer, then the line buffer
  std::size_t line_start = 0;     // line_buffer: at most line_buffer_limit + 1 bytes kept
  std::size_t line_put = 0;       // bytes handlers put into it (may exceed what is kept)
  pass_support::atomic_file_writer* file = nullptr;  // null: nothing is written (tests)
  std::string written;            // with no file: everything flushed, for inspection
  bool write_error = false;

  std::size_t line_kept() const { return block.size() - line_start; }
};

// Frame state of the current function and the switch of the moment.
struct FunctionState {
  int function_number = 0;
  std::int32_t args_size = 0;
  std::int32_t temps_size = 0;
  std::int32_t locals_size = 0;
  long reg_arg_bytes = 0;
  long pushed_arg_bytes = 0;
  std::string lsc_suffix;  // "+?LSC" n
  std::string tsc_suffix;  // "+?TSC" n
  bool interrupt_function_flag = false;
  bool in_function = false;  // between function_name and its closing record
  // Labels of banked '?' objects defined inside the open function: their bank table entries
  // are written when the function closes.
  std::vector<std::string> pending_bank_labels;
  // Labels of the character strings of the open function. A string lies in common memory
  // and has no entry of its own; one used as a banked object (a large data model makes
  // every string so) gets one among the pending entries, private to the module.
  std::vector<std::string> string_labels;
};

struct Generator {
  Options opt;
  // A call through a banked static function pointer went through the module's call cell.
  bool call_cell_used = false;

  // Section names (from their '.' on, without it) by id; user sections also have a declared
  // flag and their page0/bank attributes.
  std::array<std::string, section_count> section_names;
  std::array<bool, 16> user_declared{};
  std::array<std::uint8_t, 16> user_section_attr{};
  // Bytes placed so far in the page-zero sections (which share the one page).
  std::uint32_t page0_bytes = 0;
  int current_section = section_program;
  bool alignment_pending = false;
  std::uint16_t alignment_word = 0;

  Output out;
  std::array<bool, routine_count> routine_used{};
  int cgl_label_number = 0;

  // Record input.
  std::span<const std::uint8_t> input;
  bool end_of_input = false;
  bool input_error = false;
  std::uint16_t record_word = 0;
  formats::Record record;  // the record being handled, read into again for the next one

  // Operands.
  std::array<OperandSlot, operand_slot_count> operand_table;
  int operand_number = 0;
  int oper1_operand = 0;
  int oper2_operand = 0;

  FunctionState fn;
  // Bank table entries of the module and the names made public: an entry is public only when
  // its object is, so that a file's statics keep private entries ("&s" in two modules).
  std::vector<std::string> bank_entry_labels;
  std::vector<std::string> public_names;
  std::string label_text;  // label text buffer of the if-else protocol and the jumps
  long field_start_value = 0;
  long field_size_value = 0;

  Generator();
};

// The slot of operand n; a number outside the table reads an empty slot.
const OperandSlot& operand_at(const Generator& g, long n);
inline const OperandSlot& current_operand(const Generator& g) { return operand_at(g, g.operand_number); }
inline const OperandSlot& next_operand(const Generator& g) { return operand_at(g, g.operand_number + 1L); }

// The text read as "%ld" reads it: leading blanks, a sign, decimal digits; 0 when there are none.
long decimal_value(std::string_view text);
// The sum of every signed decimal term of a frame offset text: the parser folds a constant
// index into the offset ("-256+252" is -4). Reading stops at the first term that is no number.
long offset_sum(std::string_view text);

}  // namespace codegen
