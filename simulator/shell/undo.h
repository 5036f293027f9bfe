// Undo and trace: the ring of saved instructions (queue and undo file), undoing, and the trace file switch.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "simulator/machine/records.h"
#include "simulator/shell/command_file.h"

namespace vshell {

struct shell;

inline constexpr int undo_queue_entries = 500;
inline constexpr std::int64_t undo_block_size = undo_queue_entries * static_cast<std::int64_t>(vsim::processor_state_image_size);
// The largest undo count: the highest multiple of 500 a 32-bit count holds.
inline constexpr std::uint32_t undo_limit_max = 4294967000u;

// The queue of the last 500 instructions, and the undo file that holds older ones in blocks
// of 500 when the undo count is above 500 (a ring of undo_limit / 500 blocks).
struct undo_state {
  std::vector<vsim::processor_state::image> queue = std::vector<vsim::processor_state::image>(undo_queue_entries);
  int indx = 0;              // the slot of the next entry
  std::int64_t sav_cnt = 0;  // how many instructions can be undone now
  std::unique_ptr<std::FILE, file_closer> fp;
  std::string open_name;  // the name the open undo file was created under
  bool refused = false;   // it could not be created; not tried again until undo is set anew
  // Stack bytes pushed beside the entries' undo records (interrupt entries, the status byte of
  // BRK and WAI), one item for each entry whose spare word is pushed_bytes_mark, newest last.
  std::deque<std::vector<vsim::execution_state::stack_push>> pushes;
  // Set while undo polls the console for a break: that poll is not a run's.
  bool polling = false;
};

// The spare word of an entry whose instruction pushed stack bytes kept in undo_state::pushes.
inline constexpr std::uint16_t pushed_bytes_mark = 1;

// The undo count rounded up to a multiple of 500 (0 stays 0), kept within 32 bits.
std::uint32_t rounded_undo_limit(std::uint64_t count);

// Installs the machine's undo hooks while the undo count is above 0, removes them otherwise
// (so a run with undo off takes the machine's quiet path).
void install_undo_hooks(shell& s);
// What the hooks do around each instruction.
void sav_undo(shell& s);
void add_undo(shell& s);
// What undoing one instruction did. Callers that only ask "did it work" compare with 0.
enum undo_result : int {
  undo_done = 0,
  undo_refused = 1,  // nothing was undone (message 121)
  undo_stopped = 2,  // the instruction was undone, then a user break was seen
};
// Undoes one instruction.
int undo(shell& s);
// Nothing saved before this can be undone (a reset, a code load, US).
void reset_undo_counters(shell& s);
// Closes the undo file and deletes it (EXIT, US, reset, chip change).
void close_undo_file(shell& s);
// Undo until a program breakpoint: 0 at a breakpoint, 1 when an undo failed. Each undo
// after the first calls after_each (the main loop refreshes the cycle field there).
int undo_to_breakpoint(shell& s, void (*after_each)(shell&) = nullptr);

// Trace on: 0, or 1 after message 235. Trace off: 0.
int set_trace_on(shell& s);
int set_trace_off(shell& s);
// A trace file a write to failed (a full disk) is closed and the failure shown, trace turned off.
void check_trace_file(shell& s);

// Command-file handlers: UNDO n, UB, US n.
int command_file_undo(shell& s);
int command_file_undo_breakpoint(shell& s);
int undo_instruction_count(shell& s);

}  // namespace vshell
