// Simulator records: processor_state, simulator_state, target parameters, the constant tables and the shared flags.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vsim {

struct resident_page;

// Size of the byte image of processor_state; it is also one undo entry.
inline constexpr std::size_t processor_state_image_size = 61;

// The simulated processor. Host field widths match the image; the image itself is
// built and read byte by byte (little-endian) by to_image / from_image.
struct processor_state {
  std::uint8_t nmi_timer_enable = 0;
  std::uint8_t irq_pending = 0;
  std::uint8_t nmi_pending = 0;
  std::uint8_t reg_a = 0;
  std::uint8_t reg_x = 0;
  std::uint8_t reg_y = 0;
  std::uint8_t reg_p = 0;
  std::uint8_t wai_flag = 0;
  std::uint32_t irq_delay = 0;
  std::uint32_t nmi_delay = 0;
  std::uint16_t reg_sp = 0;
  std::uint16_t reg_pc = 0;
  std::uint32_t irq_stamp = 0;
  std::uint32_t nmi_stamp = 0;
  std::uint8_t undo_step_inhibit = 0;
  std::uint16_t undo_step_stop = 0;
  std::uint32_t start_cycles = 0;
  std::uint32_t start_prev_cycles = 0;
  std::uint16_t current_bank = 0;
  std::uint16_t undo_old_value = 0;
  std::uint16_t undo_dest_kind = 0;
  std::uint16_t undo_dest_addr = 0;
  std::uint16_t undo_src_kind = 0;
  std::uint16_t undo_src_addr = 0;
  std::uint16_t undo_spare = 0;
  std::uint32_t nmi_in_service = 0;
  std::uint32_t interrupt_depth = 0;

  using image = std::array<std::uint8_t, processor_state_image_size>;
  image to_image() const;
  void to_image(image& out) const;  // the same bytes, written into out
  static processor_state from_image(const image& bytes);
  bool operator==(const processor_state&) const = default;
};

// Bits of reg_p.
inline constexpr std::uint8_t flag_c = 0x01;
inline constexpr std::uint8_t flag_z = 0x02;
inline constexpr std::uint8_t flag_i = 0x04;
inline constexpr std::uint8_t flag_d = 0x08;
inline constexpr std::uint8_t flag_b = 0x10;
inline constexpr std::uint8_t flag_v = 0x40;
inline constexpr std::uint8_t flag_n = 0x80;

// Chip codes of chip_tbl.
inline constexpr std::uint32_t chip_6502 = 1;
inline constexpr std::uint32_t chip_r65c02 = 2;
inline constexpr std::uint32_t chip_w65c02 = 3;
inline constexpr std::uint32_t chip_6501 = 4;

struct hex_row {
  std::uint32_t address = 0;
  std::uint32_t space = 0;
};

// The simulator's configuration and run state.
struct simulator_state {
  std::uint32_t chip = 0;
  std::uint32_t bank_switching = 0;
  std::uint8_t step_subroutines = 0;
  std::uint8_t io_limits_defined = 0;
  std::uint8_t step_inhibit = 0;
  std::uint16_t int_ram_low = 0;
  std::uint16_t int_ram_high = 0;
  std::uint32_t step_stop_address = 0;
  std::uint32_t io_low = 0;
  std::uint32_t io_high = 0;
  std::uint8_t io_space = 0;
  std::uint32_t sys_stack_low = 0;
  std::uint32_t sys_stack_high = 0;
  std::uint8_t sys_stack_space = 0;
  std::uint32_t usr_stack_low = 0;
  std::uint32_t usr_stack_high = 0;
  std::uint8_t usr_stack_space = 0;
  std::uint32_t cycles = 0;
  std::uint32_t prev_cycles = 0;
  std::uint8_t branch_break = 0;
  std::uint8_t trace_on = 0;
  std::uint32_t undo_limit = 0;
  std::uint32_t undo_count = 0;
  std::uint32_t undo_wrapped = 0;
  std::int64_t undo_file_pos = 0;  // 64-bit: an undo file may pass 4 GiB
  std::int64_t undo_wrap_pos = 0;
  std::uint8_t trace_in_undo = 0;
  std::uint8_t show_labels = 0;
  std::uint8_t sys_stack_check = 0;
  std::uint8_t usr_stack_check = 0;
  std::uint32_t bank_reg = 0;
  std::uint32_t bank_switch_address = 0;
  std::array<hex_row, 8> hex_rows{};
};

// Memory space codes; the simulated 6502 has only the program space.
inline constexpr std::uint32_t space_program = 2;

// Fixed values that describe the simulated target.
inline constexpr std::string_view version = "                      Version 5.02b";
inline constexpr std::uint8_t lsb_first_flag = 1;
inline constexpr std::uint8_t number_of_program_memory_spaces = 1;
inline constexpr std::uint8_t number_of_io_memory_spaces = 1;
inline constexpr std::uint8_t number_of_trap_memory_spaces = 1;
inline constexpr std::uint8_t number_of_fill_memory_spaces = 1;
inline constexpr std::uint8_t number_of_stack_memory_spaces = 1;
inline constexpr std::uint8_t number_of_number_memory_spaces = 1;
inline constexpr std::uint8_t number_of_bits_in_int = 16;
inline constexpr std::uint8_t default_file_type = 0;
inline constexpr std::string_view specific_auto_scf_env = "VSIM_ACF";
inline constexpr std::int32_t current_program_space_index = 0;

// The target parameters that code-file loading may change.
struct target_parameters {
  std::uint8_t file_type = default_file_type;
  std::int32_t program_address_size = 4;
  std::uint32_t address_mask = 0xFFFF;
  std::uint32_t bank_mask = 0xFF0000;
};

struct chip_entry {
  std::string_view name;
  std::uint32_t code;
};
inline constexpr std::array<chip_entry, 5> chip_tbl{{
    {"6502", 1}, {"R65C02", 2}, {"W65C02", 3}, {"6501", 4}, {"", 0},
}};

struct reg_entry {
  std::string_view name;
  int number;
  int width;
  std::string_view description;
};
inline constexpr std::array<reg_entry, 7> reg_table{{
    {"A ", 0, 2, "Accumulator"},
    {"X ", 1, 2, "X Index Register"},
    {"Y ", 2, 2, "Y Index Register"},
    {"PC", 3, 4, "Program Counter"},
    {"SP", 4, 2, "Stack Pointer"},
    {"P ", 5, 2, "Processor Status Register"},
    {"", 0, 0, ""},
}};

// Register numbers of reg_table.
inline constexpr int reg_num_a = 0;
inline constexpr int reg_num_x = 1;
inline constexpr int reg_num_y = 2;
inline constexpr int reg_num_pc = 3;
inline constexpr int reg_num_sp = 4;
inline constexpr int reg_num_p = 5;

struct interrupt_entry {
  std::string_view name;
  int number;
};
inline constexpr std::array<interrupt_entry, 3> interrupt_table{{
    {"IRQ", 1}, {"NMI", 2}, {"", 255},
}};

// The instruction being executed: its bytes, the read results and the effective address.
struct execution_state {
  struct operand_slot {
    std::uint8_t byte = 0;   // read_byte, fetch_byte, pop_byte, port reads
    std::uint16_t word = 0;  // read_word, pop_word
  };
  operand_slot operand;
  std::array<std::uint8_t, 3> op_bytes{};
  int byte_count = 0;
  std::uint32_t addr_base = 0;
  std::uint8_t page_break = 0;
  // Set while an instruction executes; errors that belong to an instruction set the
  // program counter back only then.
  bool executing = false;
  // Set while an instruction executes with no trap row armed and no I/O window defined: no
  // check could refuse its memory accesses, so they go straight to memory.
  bool unchecked = false;
  // Set with unchecked when no bank translation applies and masked addresses stay within the
  // resident-page table: the current space's rows of that table (see direct_view).
  resident_page* view = nullptr;
  // Set whenever the machine calls out to a hook of the shell's (screen, ports, interrupt
  // display) while it executes; the batched run loop then works out again what the next
  // instruction may skip, since the hook may have changed anything.
  bool outside_called = false;
  // Stack bytes an instruction pushes beside its undo record (the status byte of BRK and WAI,
  // the three bytes of an interrupt entry after it): their addresses and the bytes they held
  // before, in the order pushed. Cleared as each instruction starts on the ordinary path; the
  // undo hook keeps them with the instruction's entry.
  struct stack_push {
    std::uint16_t address = 0;
    std::uint8_t old_value = 0;
  };
  std::array<stack_push, 8> extra_pushes{};
  int extra_push_count = 0;
};

// Run, request and screen flags that the layers hand to each other.
struct shared_flags {
  std::uint8_t cmd_state = 0;
  std::uint8_t cmd_file = 0;
  std::uint8_t c_mode_flag = 0;
  std::uint8_t quit_c_flag = 0;
  std::uint8_t quit_flag = 0;
  char slash_char = '/';
  std::uint8_t msdos_flag = 0;
  std::uint8_t can_pipe_port_files = 0;
  std::uint8_t line_25_displays = 0;
  std::uint8_t abort_instr = 0;
  std::uint8_t update_code = 0;
  std::uint8_t update_asm_status = 0;
  std::uint8_t update_flags = 0;
  std::uint8_t update_interrupts = 0;
  std::uint8_t update_hex_window = 0;
  std::uint8_t update_number_window = 0;
  std::uint8_t update_cycles_flag = 0;
  std::uint8_t update_entire_screen_flag = 0;
  std::uint8_t modify_cpu_registers_flag = 0;
  std::uint8_t modify_flags = 0;
  std::uint8_t modify_hex_window_data_flag = 0;
  std::uint8_t modify_hex_window_address_flag = 0;
  std::uint8_t undo_breakpoint_flag = 0;
  std::uint8_t display_c_screen_flag = 0;
  std::uint8_t clear_number_conversion_flag = 0;
  std::uint8_t go_command_flag = 0;
  std::uint8_t update_execution_screen_flag = 0;
  std::uint8_t execute_to_main_flag = 0;
  std::uint8_t signal_flag = 0;
  std::uint8_t dcf_exists = 0;
  std::uint8_t c_file_exists = 0;
  std::uint8_t record_commands_flag = 0;
  std::uint8_t dis_to_file = 0;
  std::uint8_t disassembly_type = 0;
  std::uint8_t symbol_size = 0;
  std::int32_t mem_error = 0;
  std::int32_t memory_space = 0;
  std::int32_t memory_space_index = 0;
  std::uint8_t bank_translation = 0;
  std::int32_t begin_prog_counter = 0;
  std::uint32_t program_counter = 0;
  std::int32_t sfile_type = 0;
  std::int32_t bank_switch_flag = 0;
  std::uint8_t screen_update_address_valid = 0;
  std::uint32_t screen_update_address = 0;
  std::int32_t redirect_input_index = 0;
  std::int32_t redirect_output_index = 0;
  std::int32_t max_prog_break_used = 0;
  std::int32_t max_cycle_break_used = 0;
  std::int32_t max_mem_break_used = 0;
  std::int32_t max_reg_break_used = 0;
  std::int32_t file_desc = -1;
};

}  // namespace vsim
