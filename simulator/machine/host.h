// Host services: host defaults, file names and openers, allocation, target numbers as text, break keys and waits.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

namespace vsim {

struct machine;

struct host_state {
  std::time_t source_file_time_stamp = 0;
};

// Start and end.
void op_sys_init(machine& m);
void op_sys_cleanup(machine& m);
void init_mouse(machine& m);

// File names. A name ends at its first newline.
// Appends '.' and ext when the final path component has no '.'; an extension is never replaced.
std::string filename_adjust(std::string_view name, std::string_view ext);
std::string file_ext(std::string_view name);
std::string disassembly_file_ext(std::string_view name);
// Removes the extension of the final path component.
std::string strip_ext(std::string_view name);
int upper_case(int c);
char ascii_display(int c);
// Returns the stat result (0 on success) and keeps the modification time.
int get_file_timestamp(machine& m, const std::string& name);

// Opening files.
int obj_popen(const std::string& name, int flags);
// Opens an existing regular file for reading. -1 when it cannot be opened (errno says why,
// refused stays empty), or when it is a directory, a device, a FIFO or a socket, which no
// input of the simulator may be (an endless device would never end a load): refused is then
// "a directory" or "not a regular file". Opening a FIFO does not wait for its writer.
int open_regular_input(const std::string& name, std::string& refused);
// The input openers, through open_regular_input.
int obj_bopen(const std::string& name);
int obj_open(const std::string& name);
std::FILE* ascii_ropen(const std::string& name);
std::FILE* ascii_wopen(const std::string& name);
std::FILE* wbuopen(const std::string& name);
std::FILE* rbuopen(const std::string& name);
std::FILE* wbopen(const std::string& name);
int del_file(const std::string& name);

// Memory: failures return null and set mem_error.
void* mem_malloc(machine& m, std::size_t size);
void* mem_calloc(machine& m, std::size_t size);
void mem_free(void* block);
void mem16_free(void* block);
void fillmem(void* buffer, std::size_t length, int value);

// Target numbers (least significant byte first) as text.
std::string sprintf_16(const std::uint8_t* bytes, bool is_signed);
std::string sprintf_32(const std::uint8_t* bytes, bool is_signed);
std::string sprintf_float(const std::uint8_t* bytes, int precision);
std::string sprintf_double(const std::uint8_t* bytes, int precision);

// Break handling. The interrupt signal's handler only sets a flag; take_interrupt_signal
// moves it into signal_flag and clears step_inhibit, from the run loop's own thread.
void sig_setup(machine& m);
bool take_interrupt_signal(machine& m);
// Consumes every waiting key: the last one decides signal_flag (ESC or Ctrl-C set it, others
// clear it); with no key signal_flag keeps its value. A pending interrupt signal sets it.
void check_for_signal(machine& m);
// The break poll of every run (GO, the run to main, a step over, the C level's runs): polls
// the keys as check_for_signal does and answers true, with signal_flag cleared, when the run
// is to stop: ESC or Ctrl-C typed (headless: ESC or BREAK next in the key script), SIGINT, or
// no key able to come any more (keys_ended: the key script has run out), which stops a run
// as ESC does. Polls that are no runs (undo, fill) call check_for_signal alone.
bool poll_user_break(machine& m);
// keys_ended of the hook table: true when a run's poll is to stop it for want of keys.
bool keys_ended(machine& m);
// A timed wait of whole seconds (none when headless). Named so as not to clash with POSIX sleep.
void host_sleep(machine& m, unsigned seconds);

}  // namespace vsim
