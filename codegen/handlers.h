// Every record handler of the pass, by the Part of the program that owns it. A handler gets
// the record with its payload already read; it writes into the line buffer and reports
// trouble by setting input_error.
#pragma once

#include "codegen/generator.h"
#include "formats/record_payloads.h"

namespace codegen {

using Rec = formats::Record;

// Records that write nothing and change nothing.
void handle_ignored(Generator& g, const Rec& r);

// Small records of the dispatcher (record_handlers.cpp).
void handle_ptr_equals(Generator& g, const Rec& r);
void handle_pass_through(Generator& g, const Rec& r);
void handle_global(Generator& g, const Rec& r);
void handle_external(Generator& g, const Rec& r);
void handle_internal_external_data(Generator& g, const Rec& r);
void handle_external_alias(Generator& g, const Rec& r);
void handle_label(Generator& g, const Rec& r);
void handle_if_else_is_not_next(Generator& g, const Rec& r);
void handle_has_floating_pt_operation(Generator& g, const Rec& r);
void handle_end_of_file(Generator& g, const Rec& r);
void handle_unimplemented_second(Generator& g, const Rec& r);
void handle_field_start(Generator& g, const Rec& r);
void handle_field_size(Generator& g, const Rec& r);
void handle_debug_line(Generator& g, const Rec& r);

// Sections and storage (sections.cpp).
void handle_align(Generator& g, const Rec& r);
void handle_storage(Generator& g, const Rec& r);
void handle_character_string(Generator& g, const Rec& r);
void handle_user_section_name(Generator& g, const Rec& r);

// Operand records (operands.cpp).
void handle_reset_operand_number(Generator& g, const Rec& r);
void handle_operand(Generator& g, const Rec& r);
void handle_deleted_operand(Generator& g, const Rec& r);
void handle_dec_operand_number(Generator& g, const Rec& r);
void handle_inc_operand_number(Generator& g, const Rec& r);

// Functions, calls and switch (functions.cpp).
void handle_function_name(Generator& g, const Rec& r);
void handle_rv_list(Generator& g, const Rec& r);
void handle_reg_funct_arg_list(Generator& g, const Rec& r);
void handle_function_entry(Generator& g, const Rec& r);
void handle_function_exit(Generator& g, const Rec& r);
void handle_function_epilogue(Generator& g, const Rec& r);
void handle_size_count(Generator& g, const Rec& r);
void handle_function_argument(Generator& g, const Rec& r);
void handle_function_call(Generator& g, const Rec& r);
void handle_indirect_funct_call(Generator& g, const Rec& r);
void handle_banked_funct_call(Generator& g, const Rec& r);
void handle_indirect_banked_funct_call(Generator& g, const Rec& r);
void handle_function_return(Generator& g, const Rec& r);
void handle_function_return_alt(Generator& g, const Rec& r);
void handle_load_function_return_value(Generator& g, const Rec& r);
void handle_switch_operation(Generator& g, const Rec& r);

// Jumps and compare-and-set (jumps.cpp).
void handle_jump(Generator& g, const Rec& r);
void handle_float_jump(Generator& g, const Rec& r);
void handle_set(Generator& g, const Rec& r);
void handle_float_set(Generator& g, const Rec& r);

// Operand access, operators, conversions, increments, elements and bit fields.
void handle_operator(Generator& g, const Rec& r);
void handle_load_store(Generator& g, const Rec& r);
void handle_inc_dec(Generator& g, const Rec& r);
void handle_conversion(Generator& g, const Rec& r);
void handle_element(Generator& g, const Rec& r);
void handle_bit_field(Generator& g, const Rec& r);
void handle_st_oper1_low_byte(Generator& g, const Rec& r);

}  // namespace codegen
