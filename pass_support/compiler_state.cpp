// The shared compiler state record, its one instance, and the three init/exit routines that
// fill in the 6502 target description.
#include "pass_support/compiler_state.h"

namespace pass_support {

namespace {

using row6 = std::array<std::uint8_t, type_count>;
using row3 = std::array<std::uint8_t, 3>;

// Size tables by size_row: char, int, long, float, double, far, near, banked, member, bitfield.
constexpr std::array<std::uint8_t, size_row_count> k_type_sizes{1, 2, 4, 4, 8, 2, 2, 3, 0, 0};
constexpr std::array<std::uint8_t, size_row_count> k_local_type_sizes{1, 2, 4, 4, 8, 2, 2, 3, 0, 0};
constexpr std::array<char, size_row_count> k_size_digits{'1', '2', '4', '4', '8', '2', '2', '3', '\0', '\0'};
constexpr std::array<std::uint8_t, size_row_count> k_alignment_masks{};

// far, near, banked. A near pointer is a whole 16-bit address like a far one: it may point
// into page zero or anywhere else, so it shares the far pointer's classes, record types and
// code; only where the pointer object itself lives (page zero under internal data) differs.
constexpr std::array<pointer_kind, pointer_kind_count> k_pointer_kinds{{
    {2, 2, 2, 2, 2},
    {2, 2, 2, 2, 2},
    {0x40, 0x40, 10, 2, 10},
}};

// Operand-2 permissions by mode (immediate, static, stack, through pointer) and type
// (char, int, long, float, double, pointer).
constexpr std::array<row6, mode_count> k_compare{{
    {1, 0, 0, 0, 0, 0},
    {1, 0, 0, 0, 0, 0},
    {1, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0},
}};
constexpr std::array<row6, mode_count> k_add_sub{{
    {1, 1, 0, 0, 0, 1},
    {1, 1, 0, 0, 0, 1},
    {1, 1, 0, 0, 0, 1},
    {0, 0, 0, 0, 0, 0},
}};
constexpr std::array<row6, mode_count> k_mult{};
// By mode (immediate, static, stack) and type (char, int, long).
constexpr std::array<row3, 3> k_and_or_xor{{
    {1, 1, 0},
    {1, 1, 0},
    {1, 1, 0},
}};

// A register cell row: name "a", its type, whether it carries an argument, one overlap.
register_cell make_cell(std::int8_t type, std::uint8_t carries, std::int32_t overlap) {
  register_cell cell;
  cell.rc_name[0] = 'a';
  cell.rc_type = type;
  cell.rc_carries_argument = carries;
  cell.rc_overlaps[0] = overlap;
  return cell;
}

}  // namespace

void reset_state() { state() = compiler_state{}; }

void init_op_sys() {
  compiler_state& s = state();
  s.crlf_flag = 0;
  s.pool_bytes_left = 0;
  s.pool_next_ptr = nullptr;
  s.path_sep_char = '/';
  s.list_sep_char = ':';
}

void init_globals() {
  compiler_state& s = state();
  const std::uint8_t f = s.floating_pt_flag ? 1 : 0;

  s.target_id = 13;
  s.const_strings_flag = 1;
  s.banked_flag = 1;
  s.far_is_banked_flag = 1;
  s.stack_args_flag = 1;
  s.ni_option_gate = 1;
  s.symbol_prefix_char = '&';
  s.int_class = 2;
  s.short_class = 2;
  s.short_size = 2;
  s.short_record_type = 2;
  s.short_size_digit = '2';
  s.bitfield_unit_size = 2;
  s.max_field_width = 16;
  s.frame_offset_bias = 0;
  s.size_constant_type = 2;
  s.conversion_clobbers_other = 0;
  s.ptr_inc_keeps_oper1 = 0;
  s.pointer_size = 2;

  s.type_sizes = k_type_sizes;
  s.local_type_sizes = k_local_type_sizes;
  s.size_digits = k_size_digits;
  s.alignment_masks = k_alignment_masks;
  s.pointer_kinds = k_pointer_kinds;

  s.schar_min = 0x80;
  s.schar_max = 0x7F;
  s.uchar_max = 0xFF;
  s.int_min = -32768;
  s.int_max = 0x7FFF;
  s.uint_max = 0xFFFF;

  s.oper2_mode_table.compare = k_compare;
  s.oper2_mode_table.add = k_add_sub;
  s.oper2_mode_table.sub = k_add_sub;
  s.oper2_mode_table.mult = k_mult;
  s.oper2_mode_table.and_or = k_and_or_xor;
  s.oper2_mode_table.xor_ = k_and_or_xor;

  const row6 ld_keep{0, 0, 0, f, f, 0};
  s.ld_oper2_keeps_oper1 = {ld_keep, ld_keep};
  const row6 st_keep{1, 0, 0, 0, 0, 0};
  s.st_oper1_keeps_oper2 = {st_keep, st_keep};
  s.inc_dec_keeps_oper1 = {};

  s.register_cell_table = {};
  s.register_cell_table[1] = make_cell(1, 1, 0);
  s.register_cell_table[2] = make_cell(2, 0, 1);
  s.register_cell_table[3] = make_cell(3, 0, 1);
  s.register_cell_table[4] = make_cell(4, 0, 1);
  s.register_cell_table[5] = make_cell(5, 0, 1);
  s.register_var_table = {};
}

void add_error_count() {
  compiler_state& s = state();
  s.exit_status += s.error_count;
}

int final_exit_status() { return state().exit_status != 0 ? 1 : 0; }

int type_index_of_record_type(unsigned nibble) {
  switch (nibble) {
    case 1: return t_char;
    case 2: return t_int;
    case 3: return t_long;
    case 4: return t_float;
    case 5: return t_double;
    case 7:
    case 10: return t_pointer;
    default: return -1;
  }
}

std::uint8_t compiler_state::oper2_allowed(oper2_operator op, unsigned mode, type_index type) const {
  std::size_t m = 0;
  switch (mode) {
    case mode_immediate: m = m_immediate; break;
    case mode_static: m = m_static; break;
    case mode_stack: m = m_stack; break;
    case mode_through_pointer: m = m_through_pointer; break;
    default: return 0;
  }
  if (type >= type_count) return 0;
  const oper2_mode_table_t& t = oper2_mode_table;
  switch (op) {
    case oper2_operator::compare: return t.compare[m][type];
    case oper2_operator::add: return t.add[m][type];
    case oper2_operator::sub: return t.sub[m][type];
    case oper2_operator::mult: return t.mult[m][type];
    case oper2_operator::and_or:
    case oper2_operator::xor_:
      if (m == m_through_pointer || type > t_long) return 0;
      return op == oper2_operator::and_or ? t.and_or[m][type] : t.xor_[m][type];
  }
  return 0;
}

std::size_t compiler_state::register_cell_count() const {
  std::size_t n = 0;
  for (std::size_t row = 1; row < register_cell_table.size() && register_cell_table[row].rc_name[0] != 0; ++row) ++n;
  return n;
}

std::size_t compiler_state::register_var_count() const {
  std::size_t n = 0;
  for (std::size_t row = 1; row < register_var_table.size() && register_var_table[row][0] != 0; ++row) ++n;
  return n;
}

}  // namespace pass_support
