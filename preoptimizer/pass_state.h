// The state record of one pre-optimizer run: the record window with its byte ring, the two
// tracked accumulators, the operand numbering and the option flags.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "formats/record_reader.h"
#include "preoptimizer/output.h"

namespace vccp1 {

inline constexpr std::size_t window_slots = 700;
inline constexpr std::size_t raw_ring_size = 0x7F00;  // 32512 bytes
inline constexpr std::size_t op_text_limit = 263;     // characters of an operand text
// Entries of the operand list; operand numbers share an entry modulo this size, and an entry
// holds its full number, so a clash only makes the older operand unknown.
inline constexpr std::size_t operand_list_size = 4096;

// An operand record's payload: its text and the 21 descriptor bytes.
struct Operand {
  std::string text;
  formats::OperandDescriptor d;
};

// Bits of the descriptor that the optimiser reads.
inline bool is_frame(const Operand& o) { return (o.d.sy_kind & 0x30) != 0; }  // frame or temporary
inline bool is_temporary(const Operand& o) { return (o.d.sy_kind & 0x20) != 0; }
inline bool is_param(const Operand& o) { return (o.d.sy_struct_flags & 0x02) != 0; }
inline bool is_const(const Operand& o) { return (o.d.sy_qual_flags & 0x08) != 0; }
inline bool is_page_zero(const Operand& o) { return (o.d.sy_place_flags & 0x01) != 0; }
inline bool is_banked(const Operand& o) { return (o.d.sy_place_flags & 0x10) != 0; }
inline bool is_volatile(const Operand& o) { return (o.d.sy_place_flags & 0x20) != 0; }
// A store into an operand with the keep bit is never deleted.
inline bool has_keep_bit(const Operand& o) { return (o.d.opnd_literal_flags & 0x04) != 0; }

enum class SlotKind : std::uint8_t { word = 1, operand = 2, raw = 3 };

// One window position. sequence numbers the records in reading order (0: never used), so a
// reference taken earlier can tell whether the slot still holds the same record.
struct WindowSlot {
  bool deleted = false;
  SlotKind kind = SlotKind::word;
  formats::CodeSet set = formats::CodeSet::primary;  // of the word (an escape slot: primary)
  std::uint16_t word = 0;
  std::uint64_t sequence = 0;
  Operand operand;            // kind operand
  std::size_t raw_start = 0;  // kind raw: payload bytes in the ring
  std::size_t raw_length = 0;
  bool raw_lost = false;  // the payload was longer than the ring; its end was not kept
};

struct SlotRef {
  std::size_t index = 0;
  std::uint64_t sequence = 0;  // 0: refers to nothing
};

// What the pass knows about __oper1 or __oper2 within the current window.
struct Accumulator {
  bool known = false;
  bool loaded = false;  // desc came from a load (else from a store)
  bool moved = false;   // oper2: the last load was deleted or became a move; nothing folds it
  Operand desc;         // the operand last loaded into or stored from it (kept while unknown)
  SlotRef load_slot;    // oper2: the last load into it
  SlotRef store_slot;   // the last store from it
  Operand stored;       // the operand that store wrote
  std::uint8_t type = 0;
  std::uint8_t mode = 0;  // oper2: 0x10 after an immediate load, 0x90 after a load through a pointer
};

struct OperandListEntry {
  long number = -1;
  SlotRef slot;
};

struct PassOptions {
  bool optimize = true;   // false: -1
  bool internal = false;  // -i
};

struct PassState {
  PassState(std::span<const std::uint8_t> input, const PassOptions& options, BlockSink& sink, std::ostream& messages);

  std::span<const std::uint8_t> input;
  formats::RecordReader reader;
  std::ostream& messages;
  Output output;

  // options
  bool opt_active = true;
  bool opt_default = true;
  bool internal_flag = false;

  // window: slots up to the highest index taken so far (window_slots at most)
  std::vector<WindowSlot> slots;
  std::size_t op_index = 0;
  std::size_t starting_op_index = 0;
  bool flush_request = false;
  std::uint64_t next_sequence = 1;
  // raw_ring_size bytes, not filled at start: a slot reads only the bytes put for it.
  std::unique_ptr<std::uint8_t[]> raw_ring;
  std::size_t ring_pos = 0;
  std::size_t ring_guard = 0;
  std::size_t raw_count = 0;
  bool ring_full_of_current = false;  // the record in hand already fills the whole ring

  // operand numbering
  long operand_number = 0;
  // Entries by operand number modulo operand_list_size, grown to the highest one written; an
  // entry past its end was never written.
  std::vector<OperandListEntry> operand_list;

  // tracked accumulators
  Accumulator oper1;
  Accumulator oper2;

  // The char load of __oper1 that the record before (operand numbering aside) deleted, with
  // the store of a temporary deleted with it: a jump or set that reads the flags right after
  // it needs the load back, since only the load sets them from the value.
  SlotRef dropped_char_load;
  SlotRef dropped_store;

  bool in_eof = false;
};

}  // namespace vccp1
