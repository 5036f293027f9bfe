// The run-time routines and symbols the generated code names, in the order the trailer
// declares them, and the header and trailer of every output file.
#pragma once

#include <cstddef>
#include <string_view>

namespace codegen {

struct Generator;

// Every name the trailer may declare, in trailer order. A name used by several templates has
// one entry: each is declared once (the assembler refuses a second .extern of a name).
#define VCCCG_ROUTINES(X)                                                                          \
  X(indirect_call) X(inc_oper1_int) X(dec_oper1_int) X(inc_oper1_long) X(dec_oper1_long)          \
  X(inc_oper2_long) X(dec_oper2_long) X(inc_oper1_float) X(dec_oper1_float) X(inc_oper2_float)    \
  X(dec_oper2_float) X(inc_oper1_double) X(dec_oper1_double) X(inc_oper2_double)                  \
  X(dec_oper2_double) X(xchg_oper1_int_and_oper2_int) X(store_long) X(store_float)                \
  X(store_double) X(store_long_oper2_indirect) X(store_float_oper2_indirect)                      \
  X(store_double_oper2_indirect) X(store_char_funct_arg) X(store_int_funct_arg)                   \
  X(store_long_funct_arg) X(store_float_funct_arg) X(store_double_funct_arg)                      \
  X(store_banked_ptr_funct_arg) X(exts_oper1_char_to_int) X(exts_oper2_char_to_int)               \
  X(exts_oper1_char_to_long) X(exts_oper2_char_to_long) X(uns_oper1_char_to_long)                 \
  X(uns_oper2_char_to_long) X(exts_oper1_char_to_float) X(exts_oper2_char_to_float)               \
  X(uns_oper1_char_to_float) X(uns_oper2_char_to_float) X(exts_oper1_char_to_double)              \
  X(exts_oper2_char_to_double) X(uns_oper1_char_to_double) X(uns_oper2_char_to_double)            \
  X(exts_oper1_int_to_long) X(exts_oper2_int_to_long) X(uns_oper1_int_to_long)                    \
  X(uns_oper2_int_to_long) X(exts_oper1_int_to_float) X(exts_oper2_int_to_float)                  \
  X(uns_oper1_int_to_float) X(uns_oper2_int_to_float) X(exts_oper1_int_to_double)                 \
  X(exts_oper2_int_to_double) X(uns_oper1_int_to_double) X(uns_oper2_int_to_double)               \
  X(oper1_long_to_char) X(oper2_long_to_char) X(oper1_long_to_int) X(oper2_long_to_int)           \
  X(exts_oper1_long_to_float) X(exts_oper2_long_to_float) X(uns_oper1_long_to_float)              \
  X(uns_oper2_long_to_float) X(exts_oper1_long_to_double) X(exts_oper2_long_to_double)            \
  X(uns_oper1_long_to_double) X(uns_oper2_long_to_double) X(oper1_float_to_double)                \
  X(oper2_float_to_double) X(oper1_float_to_char) X(oper2_float_to_char) X(oper1_float_to_int)    \
  X(oper2_float_to_int) X(oper1_float_to_long) X(oper2_float_to_long) X(oper1_double_to_char)     \
  X(oper2_double_to_char) X(oper1_double_to_int) X(oper2_double_to_int) X(oper1_double_to_long)   \
  X(oper2_double_to_long) X(oper1_double_to_float) X(oper2_double_to_float)                       \
  X(scale_oper1_ptr3) X(scale_oper2_ptr3) X(unscale_oper1_ptr3) X(FIELD_START) X(FIELD_SIZE)      \
  X(insert_field_indirect) X(extract_signed_field_indirect) X(extract_uns_field_indirect)         \
  X(switch_comparison) X(cmp_int) X(cmp_long) X(cmp_float) X(cmp_double) X(add_long)              \
  X(add_float) X(add_double) X(sub_long) X(sub_float) X(sub_double) X(mult_char) X(mult_int)      \
  X(mult_long) X(mult_float) X(mult_double) X(uns_mult_char) X(uns_mult_int) X(uns_mult_long)     \
  X(div_char) X(div_int) X(div_long) X(div_float) X(div_double) X(uns_div_char) X(uns_div_int)    \
  X(uns_div_long) X(mod_char) X(mod_int) X(mod_long) X(mod_float) X(mod_double) X(uns_mod_char)   \
  X(uns_mod_int) X(uns_mod_long) X(and_long) X(or_long) X(xor_long) X(s_sr_char) X(s_sr_int)      \
  X(s_sr_long) X(u_sr_char) X(u_sr_int) X(u_sr_long) X(sl_char) X(sl_int) X(sl_long) X(neg_int)   \
  X(neg_long) X(neg_float) X(neg_double) X(not_long) X(zero_or_one_char) X(zero_or_one_int)       \
  X(zero_or_one_long) X(zero_or_one_float_1) X(zero_or_one_double_1) X(interrupt_entry)           \
  X(interrupt_exit) X(FUNCTION_RET_ADDR) X(banked_function_call) X(banked_oper1_char_load)        \
  X(banked_oper2_char_load) X(banked_oper1_int_load) X(banked_oper2_int_load)                     \
  X(banked_oper1_ptr_load) X(banked_oper2_ptr_load) X(banked_oper1_long_load)                     \
  X(banked_oper2_long_load) X(banked_oper1_float_load) X(banked_oper2_float_load)                 \
  X(banked_oper1_double_load) X(banked_oper2_double_load) X(ind_banked_oper1_char_load)           \
  X(ind_banked_oper2_char_load) X(ind_banked_oper1_int_load) X(ind_banked_oper2_int_load)         \
  X(ind_banked_oper1_ptr_load) X(ind_banked_oper2_ptr_load) X(banked_char_store)                  \
  X(banked_int_store) X(banked_ptr_store) X(banked_long_store) X(banked_float_store)               \
  X(banked_double_store) X(ind_banked_char_store) X(ind_banked_int_store) X(ind_banked_ptr_store) \
  X(get_current_bank_number) X(select_bank_number) X(addr_reg_high8)                              \
  X(banked_extract_uns_field) X(banked_extract_signed_field) X(banked_insert_field)

enum class Routine : std::size_t {
#define VCCCG_ROUTINE_ENUM(name) name,
  VCCCG_ROUTINES(VCCCG_ROUTINE_ENUM)
#undef VCCCG_ROUTINE_ENUM
      none,  // a template that names no routine
};
inline constexpr std::size_t routine_count = static_cast<std::size_t>(Routine::none);

// The assembler name of a routine ("__indirect_call").
std::string_view routine_name(Routine r);

// The header: section declarations, the program select line, the listing options and the
// page-zero registers. Run once before the first record.
void write_header(Generator& g);
// The trailer: one .extern line per routine the file used, in trailer order, then .end.
void write_trailer(Generator& g);

}  // namespace codegen
