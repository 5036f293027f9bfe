// Hook table: every call the machine makes to the screen, the keyboard, the ports and the debugger shell.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "simulator/machine/optional_hook.h"
#include "simulator/machine/records.h"

namespace vsim {

struct machine;

// Fields of the prompt panel used by the message box.
inline constexpr int field_error_key_prompt = 9;  // key prompt while a command file runs with an error latched
inline constexpr int field_key_prompt = 10;
inline constexpr int field_message = 11;   // one-line box
inline constexpr int field_message2 = 12;  // two-line box

// Key codes the machine tests.
inline constexpr int key_enter = 1;
inline constexpr int key_break = 768;
inline constexpr int no_key = -1;

// One undo entry as the fast interpreter keeps it: the bytes of the processor image that
// change from instruction to instruction. The other bytes are those of its pattern, the image
// of the run that recorded it with the source undo words cleared.
// The fields written before the instruction (cycles, S, PC, A, X, Y, P) sit mostly between
// those written after it (pattern, step stop, undo words): a wide store that the compiler
// assembles from shifts costs more than the narrow ones it replaces.
struct compact_undo_entry {
  std::uint32_t start_cycles = 0;
  // 1 + its index in undo_ring::patterns; 0 when entries holds the slot. With own_prev_cycles
  // set, start_prev_cycles is the entry's; without it, the previous cycle count is start_cycles.
  std::uint32_t pattern = 0;
  std::uint32_t start_prev_cycles = 0;
  std::uint16_t reg_sp = 0;
  std::uint16_t step_stop = 0;
  std::uint16_t reg_pc = 0;
  std::uint16_t undo_old_value = 0;
  std::uint8_t reg_a = 0, reg_x = 0;
  std::uint8_t reg_y = 0, reg_p = 0;
  std::uint32_t undo_dest = 0;  // the undo kind in the low half, its address in the high half
};

// A memory write as the fast interpreter logs it in a stretch it runs without entries: the undo
// kind and address word of compact_undo_entry::undo_dest in the low 32 bits, the old value above.
using logged_write = std::uint64_t;

// The bit of compact_undo_entry::pattern that marks an entry holding its own previous cycle count.
inline constexpr std::uint32_t own_prev_cycles = 0x80000000u;

// The ring of undo entries behind the undo hooks, which the fast interpreter may fill itself.
// While `ready` is set the shell promises that sav_undo then add_undo, for an instruction
// completed with trace off, do no more than this: sav_undo writes the processor image into
// entries[*indx]; add_undo writes the low 16 bits of step_stop_address at offset 29 and the six
// undo words from undo_old_value at offset 41 into it, adds 1 to *indx and to undo_count, and
// raises *sav_cnt by 1 up to ceiling; all this as long as *indx + 1 stays below capacity (the
// instruction that fills the ring is left to the hooks), or, when `wraps` is set, also for the
// instruction that fills it, after which *indx is 0 and undo_wrapped 1.
//
// The interpreter records an entry compactly in the slot's `compact` twin (see
// compact_undo_entry) and leaves entries[slot] as it was: settle_undo_entries writes every such
// entry into its slot, and the ring's owner calls it before it reads or writes `entries` (the
// interpreter's caller run_instructions settles the ring when it returns). sav_undo, writing a
// whole image, drops the slot's compact twin with forget_undo_entry.
struct undo_ring {
  bool ready = false;
  bool wraps = false;
  processor_state::image* entries = nullptr;
  int capacity = 0;
  int* indx = nullptr;
  std::int64_t* sav_cnt = nullptr;
  std::int64_t ceiling = 0;
  std::vector<compact_undo_entry> compact;  // capacity slots once the interpreter has recorded
  std::vector<processor_state::image> patterns;
  bool unsettled = false;  // some slot's compact twin is newer than its entry
  // A run longer than a wrapping ring: its instructions but the last capacity leave entries
  // that later ones overwrite, and the interpreter runs them without entries, logging their
  // writes here so that it can take them back (see fast_run).
  std::vector<logged_write> skipped_writes;
  // Instructions the interpreter has run with entries since it last stopped short of its
  // budget (an instruction it declined, until, stuck), and how many it had run before that
  // stop since the one before (none yet: as many as can be). A stop in a stretch run without
  // entries has the stretch run again: the interpreter leaves entries out where it expects no
  // stop (see fast_run).
  std::uint64_t clean_run = 0;
  std::uint64_t last_clean_run = UINT64_MAX;
};

// Writes every compact entry into its slot of the ring (nothing when none is waiting).
void settle_undo_entries(undo_ring& ring);
// The slot's image is written whole: its compact twin, if any, is dropped.
inline void forget_undo_entry(undo_ring& ring, int slot) {
  if (static_cast<std::size_t>(slot) < ring.compact.size()) ring.compact[static_cast<std::size_t>(slot)].pattern = 0;
}

// The machine never draws or reads the terminal itself; it calls these. The defaults are
// headless: messages go to the machine's message log, keys read as Enter, nothing waits,
// and the shell's parts (undo, breakpoints, redraw, symbols) do nothing.
struct machine_hooks {
  // True while no person is at the screen: timed waits return at once.
  bool headless = true;

  // Screen side.
  std::function<void(machine&, int field, const std::vector<std::string>& lines)> show_field;
  std::function<void(machine&, int field)> remove_field;
  std::function<int(machine&)> read_key;                        // waits for one key
  std::function<int(machine&)> poll_key;                        // a waiting key or no_key
  // True once no key can come any more (a headless key script has run out): a run then stops
  // at its next poll as at ESC, so a headless run always ends.
  std::function<bool(machine&)> keys_ended;
  std::function<void(machine&, std::string_view text)> show_interrupt;  // "  NMI", "  IRQ", "  None"
  std::function<int(machine&, std::string_view question)> ask_question;  // answer character
  std::function<int(machine&, std::uint32_t port, std::string_view history)> port_console;  // a character or no_key
  std::function<void(machine&, std::string_view text)> console_print;  // before the screen starts

  // Ports: the I/O window's reads and writes and the undo of port bytes.
  std::function<int(machine&, std::uint32_t address)> rdb_port;
  std::function<int(machine&, std::uint32_t address, std::uint8_t value)> stb_port;
  std::function<void(machine&, std::uint32_t address)> port_unwrite;
  std::function<void(machine&, std::uint32_t address)> port_unread;
  // Whether the last byte written (output) or read at the port can still be taken back; unset: yes.
  std::function<bool(const machine&, std::uint32_t address, bool output)> port_undo_possible;

  // Debugger shell side. The undo and breakpoint hooks run around every instruction; unset
  // (the headless default) they do nothing, answer 0 and cost the run loop one test each.
  optional_hook<void(machine&)> sav_undo;
  optional_hook<void(machine&)> add_undo;
  undo_ring undo_entries;
  optional_hook<int(machine&)> check_prog_break;
  optional_hook<int(machine&)> check_mem_break;
  optional_hook<int(machine&)> check_reg_break;
  optional_hook<int(machine&)> check_cycle_break;
  std::function<void(machine&)> reset_processor;
  std::function<void(machine&)> redraw_c_screen;
  std::function<void(machine&, int)> redraw_assembly_screen;
  std::function<std::string(machine&, std::uint32_t address, int kind)> get_symbol;  // "" when none
  std::function<void(machine&)> update_filename_ptr;
  std::function<void(machine&)> update_filename_rtn_ptr;
  std::function<std::string(machine&)> bank_reg_name;
};

// A hook table with every entry set to its headless default.
machine_hooks headless_hooks();

// The reset the machine does on its own when no shell is present: the processor part of a
// reset (cycle counters, timers, pending interrupts, I set and D clear, PC from 0xFFFC).
void default_reset_processor(machine& m);

}  // namespace vsim
