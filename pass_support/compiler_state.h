// Shared compiler state: host conventions, counters, the 6502 target description and the
// arena/environment state of the pass support module, with init_op_sys, init_globals and
// add_error_count.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace pass_support {

// ---------------------------------------------------------------------------------------------
// Type order. Every table indexed "by type" uses ONE order: char, int, long, float, double,
// pointer. A banked pointer uses the pointer entry.
enum type_index : std::size_t {
  t_char = 0,
  t_int = 1,
  t_long = 2,
  t_float = 3,
  t_double = 4,
  t_pointer = 5,
};
inline constexpr std::size_t type_count = 6;

// Rows of the size tables (`type_sizes`, `local_type_sizes`, `size_digits`,
// `alignment_masks`). The first six rows follow the type order above (row 5, the far pointer,
// is "the pointer"). Entries a row does not have are stored as 0.
enum size_row : std::size_t {
  row_char = 0,
  row_int = 1,
  row_long = 2,
  row_float = 3,
  row_double = 4,
  row_far_ptr = 5,     // the ordinary 16-bit pointer
  row_near_ptr = 6,    // a near pointer: a whole 16-bit address like the far one, 2 bytes
  row_banked_ptr = 7,  // the 3-byte banked pointer
  row_member = 8,      // alignment only
  row_bitfield = 9,    // alignment only
};
inline constexpr std::size_t size_row_count = 10;

// Index into `pointer_kinds`.
enum pointer_kind_index : std::size_t {
  pk_far = 0,
  pk_near = 1,
  pk_banked = 2,
};
inline constexpr std::size_t pointer_kind_count = 3;

// `type_class` codes.
inline constexpr std::uint8_t class_char = 1;
inline constexpr std::uint8_t class_int = 2;
inline constexpr std::uint8_t class_long = 4;
inline constexpr std::uint8_t class_float = 8;
inline constexpr std::uint8_t class_double = 16;
inline constexpr std::uint8_t class_literal = 0x20;
inline constexpr std::uint8_t class_banked_address = 0x40;

// One kind of pointer: the classes and record type nibbles a pointer of that kind gets.
struct pointer_kind {
  std::uint8_t pointer_class = 0;          // class of the pointer value when loaded or passed
  std::uint8_t element_address_class = 0;  // class of the address indexing/member access yields
  std::uint8_t address_arith_type = 0;     // type nibble OR-ed into records stepping the pointer
  std::uint8_t index_class = 0;            // class given to the index-side operand
  std::uint8_t pointer_record_type = 0;    // type nibble of records on the pointer object itself
  friend bool operator==(const pointer_kind&, const pointer_kind&) = default;
};

// Operand-2 modes of an operator record's modifier (bits 4-7).
inline constexpr unsigned mode_immediate = 0x10;
inline constexpr unsigned mode_static = 0x20;
inline constexpr unsigned mode_stack = 0x30;
inline constexpr unsigned mode_through_pointer = 0x90;

// Column of a mode in the permission tables: immediate, static, stack, through pointer.
enum mode_index : std::size_t { m_immediate = 0, m_static = 1, m_stack = 2, m_through_pointer = 3 };
inline constexpr std::size_t mode_count = 4;

// Operators that have operand-2 permissions.
enum class oper2_operator { compare, add, sub, mult, and_or, xor_ };

// Which operand-2 modes an operator record may take directly (1 = allowed).
// compare/add/sub/mult: [mode: immediate, static, stack, through pointer][type, six types].
// and_or/xor_: [mode: immediate, static, stack][type: char, int, long].
struct oper2_mode_table_t {
  std::array<std::array<std::uint8_t, type_count>, mode_count> compare{};
  std::array<std::array<std::uint8_t, type_count>, mode_count> add{};
  std::array<std::array<std::uint8_t, type_count>, mode_count> sub{};
  std::array<std::array<std::uint8_t, type_count>, mode_count> mult{};
  std::array<std::array<std::uint8_t, 3>, 3> and_or{};
  std::array<std::array<std::uint8_t, 3>, 3> xor_{};
  friend bool operator==(const oper2_mode_table_t&, const oper2_mode_table_t&) = default;
};

// Rows of `ld_oper2_keeps_oper1` and `st_oper1_keeps_oper2`.
enum operand_place : std::size_t { place_static = 0, place_stack = 1 };
// Rows of `inc_dec_keeps_oper1`.
enum inc_dec_row : std::size_t { row_inc_oper1_ind = 0, row_dec_oper1 = 1 };

// One register cell: 37 bytes in the original layout (6 + 1 + 1 + 1 + 7*4).
struct register_cell {
  std::array<char, 6> rc_name{};  // a row exists while rc_name[0] != 0
  std::int8_t rc_type = 0;        // record type code of the value held (1..5, 7, 10)
  std::uint8_t rc_in_use = 0;
  std::uint8_t rc_carries_argument = 0;
  std::array<std::int32_t, 7> rc_overlaps{};  // rows sharing storage, ended by 0
  friend bool operator==(const register_cell&, const register_cell&) = default;
};
inline constexpr std::size_t register_cell_row_bytes = 37;
// Rows 1..5 are the cells; row 0 is unused; row 6 is the empty end row.
inline constexpr std::size_t register_cell_table_rows = 7;

// One register variable row (32 bytes beginning with a NUL-terminated name). This target has
// none: row 0 is unused and row 1 is the empty end row.
using register_variable = std::array<char, 32>;
inline constexpr std::size_t register_var_table_rows = 2;

// Arena constants.
inline constexpr std::size_t arena_block_size = 0x3FFF;

struct free_deleter {
  void operator()(void* p) const noexcept { std::free(p); }
};

// Everything the pass support module keeps. A value-initialised record is the state a program
// starts with (all zero); init_op_sys and init_globals then fill in their parts.
// Move-only: it owns the arena blocks, which are released with it.
struct compiler_state {
  compiler_state() = default;
  compiler_state(const compiler_state&) = delete;
  compiler_state& operator=(const compiler_state&) = delete;
  compiler_state(compiler_state&&) noexcept = default;
  compiler_state& operator=(compiler_state&&) noexcept = default;
  ~compiler_state() = default;

  // --- host conventions (init_op_sys) -------------------------------------------------------
  std::uint8_t crlf_flag = 0;  // write CR before every LF while set (0 on this host)
  char path_sep_char = 0;      // '/'
  char list_sep_char = 0;      // ':' (next_include_dir also accepts ';')

  // --- counters (never set by the init routines) --------------------------------------------
  int error_count = 0;
  int exit_status = 0;
  int mem_error = 0;

  // --- option byte read by init_globals ------------------------------------------------------
  std::uint8_t floating_pt_flag = 0;

  // --- scalars of the target description (init_globals) --------------------------------------
  std::uint8_t target_id = 0;
  std::uint8_t const_strings_flag = 0;
  std::uint8_t banked_flag = 0;
  std::uint8_t far_is_banked_flag = 0;
  std::uint8_t stack_args_flag = 0;
  std::uint8_t ni_option_gate = 0;
  char symbol_prefix_char = 0;
  std::uint8_t int_class = 0;
  std::uint8_t short_class = 0;
  std::uint8_t short_size = 0;
  std::uint8_t short_record_type = 0;
  char short_size_digit = 0;
  std::uint8_t bitfield_unit_size = 0;
  std::int32_t max_field_width = 0;
  std::uint8_t frame_offset_bias = 0;
  std::uint8_t size_constant_type = 0;
  std::uint8_t conversion_clobbers_other = 0;
  std::uint8_t ptr_inc_keeps_oper1 = 0;
  // Size in bytes of the ordinary (far, 16-bit) pointer; equals type_sizes[row_far_ptr].
  std::uint8_t pointer_size = 0;

  // --- size tables, by size_row --------------------------------------------------------------
  std::array<std::uint8_t, size_row_count> type_sizes{};
  std::array<std::uint8_t, size_row_count> local_type_sizes{};
  // As characters. The first eight entries are also the size digits by type number of the
  // code generator: char, int, long, float, double, pointer, (unused: NUL), banked pointer.
  std::array<char, size_row_count> size_digits{};
  std::array<std::uint8_t, size_row_count> alignment_masks{};

  // --- pointer kinds, by pointer_kind_index --------------------------------------------------
  std::array<pointer_kind, pointer_kind_count> pointer_kinds{};

  // --- value bounds --------------------------------------------------------------------------
  std::uint8_t schar_min = 0;  // magnitude of the smallest signed char
  std::uint8_t schar_max = 0;
  std::int32_t uchar_max = 0;
  std::int32_t int_min = 0;
  std::int32_t int_max = 0;
  std::int32_t uint_max = 0;

  // --- operand-mode permissions and accumulator bookkeeping ----------------------------------
  oper2_mode_table_t oper2_mode_table{};
  // [place_static / place_stack][type]; float and double follow floating_pt_flag.
  std::array<std::array<std::uint8_t, type_count>, 2> ld_oper2_keeps_oper1{};
  std::array<std::array<std::uint8_t, type_count>, 2> st_oper1_keeps_oper2{};
  // [row_inc_oper1_ind / row_dec_oper1][char .. double]
  std::array<std::array<std::uint8_t, 5>, 2> inc_dec_keeps_oper1{};
  // Tables nothing sets (0 from the start): [long, float, double, pointer] and
  // [mult, uns_mult, div, uns_div, mod, uns_mod][char, int, long].
  std::array<std::uint8_t, 4> move_keeps_oper1{};
  std::array<std::array<std::uint8_t, 3>, 6> mult_forgets_oper2{};

  // --- register tables -----------------------------------------------------------------------
  std::array<register_cell, register_cell_table_rows> register_cell_table{};
  std::array<register_variable, register_var_table_rows> register_var_table{};

  // --- allocation arena ----------------------------------------------------------------------
  std::byte* pool_next_ptr = nullptr;  // next free byte of the current block
  std::size_t pool_bytes_left = 0;     // bytes left in the current block
  // Every block the arena took (fresh blocks and requests too large for a block); released
  // with the state.
  std::vector<std::unique_ptr<void, free_deleter>> arena_blocks;

  // --- environment ---------------------------------------------------------------------------
  std::string include_list;             // value of INCLUDE
  std::size_t include_list_pos = 0;     // next unread character of include_list
  bool include_list_set = false;        // get_include_env found INCLUDE
  std::string include_path;             // last directory from next_include_dir, ends with '/'
  std::string linker_path;              // value of VTLINK
  bool linker_path_set = false;

  // --- bookkeeping words of the file helpers (nothing reads them) ----------------------------
  unsigned file_word = 0;
  unsigned io_note_first = 0;
  unsigned io_note_count = 0;

  // --- other names for the same tables -------------------------------------------------------
  auto& register_variable_table() { return register_var_table; }
  auto& ld2_keeps_oper1() { return ld_oper2_keeps_oper1; }
  auto& st1_keeps_oper2() { return st_oper1_keeps_oper2; }
  auto& inc1_ind_keeps_oper1() { return inc_dec_keeps_oper1[row_inc_oper1_ind]; }
  auto& dec1_keeps_oper1() { return inc_dec_keeps_oper1[row_dec_oper1]; }
  std::uint8_t& char_cross_clobber() { return conversion_clobbers_other; }

  // Permission of an operand-2 mode (0x10, 0x20, 0x30, 0x90) for an operator and type; 0 for
  // any combination the tables do not hold.
  std::uint8_t oper2_allowed(oper2_operator op, unsigned mode, type_index type) const;
  std::uint8_t fold_permission(oper2_operator op, unsigned mode, type_index type) const {
    return oper2_allowed(op, mode, type);
  }

  // Number of register cell rows (from row 1 up to the first row whose name starts with 0): 5.
  std::size_t register_cell_count() const;
  // Number of register variable rows: 0.
  std::size_t register_var_count() const;
};

// The program's one state record. Every routine of the module works on it. Inline (one
// record for the whole program all the same): the passes ask for it per line, and its
// first-use test then stands at the caller instead of behind a call.
inline compiler_state& state() {
  static compiler_state instance;
  return instance;
}
// Replace it by a fresh all-zero record, releasing every arena block (for tests).
void reset_state();

// Host conventions: crlf_flag 0, the arena emptied (pool_bytes_left 0), path_sep_char '/',
// list_sep_char ':'. Called first by every compiler program.
void init_op_sys();
// Every value of the target description, overwriting what is there; depends only on
// floating_pt_flag. Leaves the host conventions, counters, floating_pt_flag, the arena and
// the environment state alone.
void init_globals();
// exit_status += error_count.
void add_error_count();
// The status to end the process with: 0 when exit_status is 0, else 1 (a host exit status
// keeps only 8 bits, so exit_status itself must never be passed on).
int final_exit_status();

// The type index of a record type nibble (1 char .. 5 double, 7 pointer, 10 banked pointer);
// -1 for any other nibble.
int type_index_of_record_type(unsigned nibble);

}  // namespace pass_support
