// The trace file: a line per executed instruction and the branch and undo marker lines, 40 bytes each.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "simulator/machine/machine.h"

namespace vsim {

// Every line of the trace file: 38 characters of text (cut or blank-padded), a blank and a newline.
inline constexpr std::size_t trace_line_size = 40;

inline constexpr std::string_view trace_branch_text = "  Branch taken";
inline constexpr std::string_view trace_undo_begin_text = "  Undo begin";
inline constexpr std::string_view trace_undo_end_text = "  Undo end";

// The 40-byte trace line of a text.
std::string trace_line(std::string_view text);

// Creates the trace file empty and opens it (buffered) for the lines to come; a file already
// open is closed first. Trace itself is switched by trace_on, which the caller sets.
// False when the file cannot be created.
bool open_trace_file(machine& m, const std::string& path);
// Writes out what the buffer holds; false when a line could not be written since the file was opened.
bool flush_trace_file(machine& m);
// Flushes and closes the trace file (nothing when none is open); false as flush_trace_file, the
// reason then left in trace.write_error.
bool close_trace_file(machine& m);

// The execution cycle's trace of the instruction at PC, called before it is fetched and only
// while trace_on is set: written while the processor runs and no code-field redraw is
// pending, and not when PC is the address traced last.
void trace_instruction(machine& m);

// The marker lines. trace_branch is written by the flow instructions while trace_on is set;
// the undo markers by undo. Nothing is written while no trace file is open.
void trace_branch(machine& m);
void trace_undo_beg(machine& m);
void trace_undo_end(machine& m);

}  // namespace vsim
