// Functions, calls and switch: function labels and frame symbols, the software-stack frame at
// entry and at every return, argument pushes and calls, return values, and switch statements.
#include <string>

#include "codegen/handlers.h"
#include "codegen/output.h"
#include "codegen/sections.h"

namespace codegen {

namespace {

// Each term starts with its own plus sign, so frame_amount can join them as they stand: for
// function 3 it yields "+?LSC3+?TSC3". The symbols get their values in handle_function_entry,
// which also calls this, so the entry record must come before any record that releases the frame.
void make_suffixes(Generator& g) {
  g.fn.lsc_suffix = "+?LSC" + std::to_string(g.fn.function_number);
  g.fn.tsc_suffix = "+?TSC" + std::to_string(g.fn.function_number);
}

// The status is pushed before interrupts go off, so that guard_off brings back the caller's
// interrupt state instead of just enabling interrupts. Without the pair, an interrupt could see
// __stack_ptr with only one of its two bytes updated. Both functions test the same option, which
// keeps php and plp balanced on the hardware stack.
void guard_on(Generator& g) {
  if (g.opt.no_irq_guard_flag) return;
  emit_template_line(g, "php");
  emit_template_line(g, "sei");
}

// plp restores the carry and the other flags too, so no result may be handed past it in the flags.
void guard_off(Generator& g) {
  if (!g.opt.no_irq_guard_flag) emit_template_line(g, "plp");
}

// "  OP #.low.TEXT" and "  OP #.high.TEXT" lines around a 16-bit update of __stack_ptr.
void stack_update(Generator& g, std::string_view op, std::string_view amount) {
  // The caller must have emitted clc for adc or sec for sbc, after guard_on. The carry from the
  // low byte reaches the high byte because lda and sta leave it alone; nothing that changes the
  // carry may go between the halves. The accumulator is lost.
  emit_template_line(g, "lda __stack_ptr");
  emit_text_in_program(g, "  ");
  emit_text(g, op);
  emit_text(g, " #.low.");
  put(g, amount);
  put(g, '\n');
  emit_template_line(g, "sta __stack_ptr");
  emit_template_line(g, "lda __stack_ptr+1");
  emit_text_in_program(g, "  ");
  emit_text(g, op);
  emit_text(g, " #.high.");
  put(g, amount);
  put(g, '\n');
  emit_template_line(g, "sta __stack_ptr+1");
}

std::string frame_amount(const Generator& g) { return g.fn.lsc_suffix + g.fn.tsc_suffix; }

// The frame release of function_exit and function_epilogue.
void release_frame(Generator& g, bool keep_accumulator) {
  // The sum is widened first, so large 32-bit sizes cannot overflow it. The test uses the numbers,
  // while the emitted amount uses the symbols: with function 3 and two register argument bytes it
  // is "+?LSC3+?TSC3+2".
  const long long total =
      static_cast<long long>(g.fn.locals_size) + g.fn.temps_size + static_cast<long long>(g.fn.reg_arg_bytes);
  if (total == 0) return;
  guard_on(g);
  // stack_update overwrites the accumulator, so its value waits in Y, whose old contents are lost.
  if (keep_accumulator) emit_template_line(g, "tay");
  emit_template_line(g, "clc");
  stack_update(g, "adc", frame_amount(g) + "+" + std::to_string(g.fn.reg_arg_bytes));
  if (keep_accumulator) emit_template_line(g, "tya");
  guard_off(g);
}

void close_function(Generator& g) {
  // The entries of the function's '?' labels carry its number: written before it moves on.
  flush_pending_bank_entries(g);
  // The number is part of the ?ASC, ?TSC and ?LSC symbols, so moving on here keeps the next
  // function's symbols distinct.
  g.fn.function_number += 1;
  g.fn.in_function = false;
}

void debug_line(Generator& g, std::string_view text) {
  if (g.opt.debug_flag) emit_template_line(g, text);
}

void write_number_line(Generator& g, std::string_view start, long value) {
  emit_text_in_program(g, start);
  put_number(g, value);
  put(g, '\n');
}

void write_text_line(Generator& g, std::string_view start, std::string_view text) {
  emit_text_in_program(g, start);
  put(g, text);
  put(g, '\n');
}

// "?SWL" n, or "?BOL" n for a switch without default.
std::string case_label(std::string_view family, unsigned n) { return std::string(family) + std::to_string(n); }

void sw_case_line(Generator& g, const std::string& label) {
  if (!g.opt.debug_flag) return;
  put(g, "\t\t.sw_case ");
  put(g, label);
  put(g, '\n');
}

}  // namespace

void handle_function_name(Generator& g, const Rec&) {
  const OperandSlot& f = current_operand(g);
  ensure_program(g);
  flush_pending_bank_entries(g);
  if (op_banked(f) && !f.text.empty()) emit_bank_table_entry(g, f.text, false);
  emit_label_line(g, f.text);
  g.fn.in_function = true;
}

void handle_rv_list(Generator& g, const Rec& r) {
  // handle_function_entry and release_frame both read these sizes, so this record has to be
  // handled before the function's entry.
  g.fn.args_size = static_cast<std::int32_t>(r.rv.argument_size);
  g.fn.temps_size = static_cast<std::int32_t>(r.rv.temporaries_size);
  g.fn.locals_size = static_cast<std::int32_t>(r.rv.locals_size);
}

void handle_reg_funct_arg_list(Generator& g, const Rec& r) {
  // Cells are taken from last to first, and only those equal to 1 store a byte: cells 1, 0, 1 give
  // two calls and a count of 2. The entry code does not subtract this count, but release_frame
  // adds it to what it gives back.
  g.fn.reg_arg_bytes = 0;
  for (auto it = r.reg_cells.rbegin(); it != r.reg_cells.rend(); ++it) {
    if (*it != 1) continue;
    emit_call(g, Routine::store_char_funct_arg);
    g.fn.reg_arg_bytes += 1;
  }
}

void handle_function_entry(Generator& g, const Rec&) {
  const OperandSlot& f = current_operand(g);
  const std::string n = std::to_string(g.fn.function_number);
  // For function 3 with four argument bytes the first line defines ?ASC3 as 4. The frame code
  // refers to these symbols instead of repeating the numbers.
  for (const auto& [symbol, value] : {std::pair{"?ASC", g.fn.args_size}, std::pair{"?TSC", g.fn.temps_size},
                                      std::pair{"?LSC", g.fn.locals_size}}) {
    put(g, symbol);
    put(g, n);
    put(g, ":\t\t.equal\t");
    put_number(g, value);
    put(g, '\n');
  }
  make_suffixes(g);
  // The flag is kept for handle_function_epilogue, which picks the matching way out. The interrupt
  // entry call is emitted before the frame is reserved.
  g.fn.interrupt_function_flag = op_interrupt(f);
  if (g.fn.interrupt_function_flag) emit_call(g, Routine::interrupt_entry);
  // An empty frame needs no code. release_frame makes a similar test but also counts the register
  // argument bytes, so it may emit an update where the entry had none.
  if (static_cast<long long>(g.fn.locals_size) + g.fn.temps_size != 0) {
    guard_on(g);
    emit_template_line(g, "sec");
    stack_update(g, "sbc", frame_amount(g));
    guard_off(g);
  }
}

void handle_function_exit(Generator& g, const Rec&) {
  // This way out keeps the accumulator across the frame release and ends in rts;
  // handle_function_epilogue does not keep it. Both close the function, so the function number
  // advances with either record.
  release_frame(g, true);
  debug_line(g, ".f_return");
  emit_template_line(g, "rts");
  close_function(g);
}

void handle_function_epilogue(Generator& g, const Rec&) {
  release_frame(g, false);
  if (g.fn.interrupt_function_flag) {
    emit_jump(g, Routine::interrupt_exit);
  } else {
    debug_line(g, ".f_return");
    emit_template_line(g, "rts");
  }
  close_function(g);
}

void handle_size_count(Generator& g, const Rec& r) {
  ensure_program(g);
  // The first text becomes the symbol and the second its value; an absent text is written as
  // nothing.
  put(g, r.texts.empty() ? std::string_view() : std::string_view(r.texts[0]));
  put(g, ":\t\t.equal\t");
  put(g, r.texts.size() > 1 ? std::string_view(r.texts[1]) : std::string_view());
  put(g, '\n');
}

void handle_function_argument(Generator& g, const Rec& r) {
  Routine routine = Routine::none;
  long size = 0;
  switch (formats::type_nibble(r.modifier)) {
    case formats::type_char: routine = Routine::store_char_funct_arg; size = 1; break;
    case formats::type_int: routine = Routine::store_int_funct_arg; size = 2; break;
    case formats::type_long: routine = Routine::store_long_funct_arg; size = 4; break;
    case formats::type_float: routine = Routine::store_float_funct_arg; size = 4; break;
    case formats::type_double: routine = Routine::store_double_funct_arg; size = 8; break;
    case formats::type_pointer:
      // The type alone does not settle a pointer's size here: an operand that is banked or marked
      // as holding three bytes in common memory is pushed as three bytes, any other as two.
      if (op_banked(current_operand(g)) || op_common_three_bytes(current_operand(g))) {
        routine = Routine::store_banked_ptr_funct_arg;
        size = 3;
      } else {
        routine = Routine::store_int_funct_arg;
        size = 2;
      }
      break;
    case formats::type_banked_pointer: routine = Routine::store_banked_ptr_funct_arg; size = 3; break;
    default: return;
  }
  emit_call(g, routine);
  // The count runs over all arguments of one call: a long followed by a banked pointer brings it
  // to 7. A type without a store routine returned earlier and adds nothing. The four call handlers
  // set it back to zero.
  g.fn.pushed_arg_bytes += size;
}

void handle_function_call(Generator& g, const Rec&) {
  // Only the generator's count is reset here. The code that takes the arguments off the software
  // stack comes from drop_arguments, which reads its own byte count from the operand.
  g.fn.pushed_arg_bytes = 0;
  const OperandSlot& f = current_operand(g);
  if (g.opt.debug_flag) write_text_line(g, "  .f_call ", f.text);
  write_text_line(g, "  jsr ", f.text);
}

void handle_indirect_funct_call(Generator& g, const Rec&) {
  g.fn.pushed_arg_bytes = 0;
  debug_line(g, ".if_call");
  emit_call(g, Routine::indirect_call);
}

void handle_banked_funct_call(Generator& g, const Rec&) {
  g.fn.pushed_arg_bytes = 0;
  const OperandSlot& f = current_operand(g);
  // The address goes through X rather than the accumulator, which these lines leave unchanged.
  emit_text_in_program(g, "  ldx #.low.");
  emit_operand_name(g, f);
  put(g, '\n');
  emit_template_line(g, "stx __addr_reg");
  // The high byte of the entry's own address ("+1" after the name would be read as the high
  // byte of the next byte's address, a page off when the entry starts at a page's last byte).
  emit_text_in_program(g, "  ldx #.high.");
  emit_operand_name(g, f);
  put(g, '\n');
  emit_template_line(g, "stx __addr_reg+1");
  debug_line(g, ".bf_call");
  emit_call(g, Routine::banked_function_call);
}

void handle_indirect_banked_funct_call(Generator& g, const Rec&) {
  // This uses the same routine as handle_banked_funct_call but emits no load of __addr_reg, so
  // code emitted earlier has to have set up the target.
  g.fn.pushed_arg_bytes = 0;
  debug_line(g, ".bf_call");
  emit_call(g, Routine::banked_function_call);
}

namespace {

void drop_arguments(Generator& g, const Rec& r, bool keep_char) {
  // The operand text is the number of bytes to drop; zero, or a text without digits, emits
  // nothing. For 260 the update adds 4 to the low byte and 1 plus the carry to the high byte.
  const long n = decimal_value(current_operand(g).text);
  if (n == 0) return;
  const bool char_result = keep_char && formats::type_nibble(r.modifier) == formats::type_char;
  // A char result is in the accumulator, which stack_update overwrites, so it waits in X. It comes
  // back after plp, so N and Z then reflect the result.
  if (char_result) emit_template_line(g, "tax");
  guard_on(g);
  emit_template_line(g, "clc");
  stack_update(g, "adc", std::to_string(n));
  guard_off(g);
  if (char_result) emit_template_line(g, "txa");
}

}  // namespace

void handle_function_return(Generator& g, const Rec& r) { drop_arguments(g, r, true); }

// Here even a char result is not saved, so the accumulator is lost whenever there are bytes to
// drop.
void handle_function_return_alt(Generator& g, const Rec& r) { drop_arguments(g, r, false); }

void handle_load_function_return_value(Generator& g, const Rec& r) {
  Routine store = Routine::none;
  switch (formats::type_nibble(r.modifier)) {
    case formats::type_long: store = Routine::store_long; break;
    case formats::type_float: store = Routine::store_float; break;
    case formats::type_double: store = Routine::store_double; break;
    default: return;
  }
  // The old __oper1 must move to __oper2 first, because the next lines overwrite __oper1 with
  // __lib_temp_ptr plus __FUNCTION_RET_ADDR. The store routine is called with both set. Types
  // other than long, float and double emit nothing.
  emit_template_line(g, "lda __oper1\n  sta __oper2\n  lda __oper1+1\n  sta __oper2+1");
  emit_template_line(g,
                     "clc\n  lda __lib_temp_ptr\n  adc #.low.__FUNCTION_RET_ADDR\n  sta __oper1\n"
                     "  lda __lib_temp_ptr+1\n  adc #.high.__FUNCTION_RET_ADDR\n  sta __oper1+1",
                     Routine::FUNCTION_RET_ADDR);
  emit_call(g, store);
}

void handle_switch_operation(Generator& g, const Rec& r) {
  const auto& cases = r.cases.cases;
  const std::string default_target = (r.cases.flags & formats::case_flag_has_default)
                                         ? case_label("?SWL", r.cases.default_label)
                                         : case_label("?BOL", r.cases.default_label);
  auto jump_to_default = [&] {
    sw_case_line(g, default_target);
    debug_line(g, ".sw_jump");
    write_text_line(g, "  jmp ", default_target);
    debug_line(g, ".sw_end");
  };
  debug_line(g, ".sw_start");
  if (formats::case_values_long(r.modifier)) {
    // A long value: __oper2 holds its address; each case compares its four bytes.
    for (const formats::CaseEntry& c : cases) {
      sw_case_line(g, case_label("?SWL", c.label));
      // Each eor leaves zero only for an equal byte, and ora gathers the differences in __oper1.
      // The value 66051 is compared as 3, 2, 1, 0, low byte first. The first byte has nothing to
      // merge with, and the last result stays in the accumulator for the branch to test.
      for (unsigned i = 0; i < 4; ++i) {
        emit_template_line(g, i == 0 ? "ldy #0" : "iny");
        emit_template_line(g, "lda (__oper2),y");
        write_number_line(g, "  eor #", static_cast<long>(c.value >> (8 * i) & 0xFF));
        if (i != 0) emit_template_line(g, "ora __oper1");
        if (i != 3) emit_template_line(g, "sta __oper1");
      }
      // The branch skips exactly the three bytes of the jmp below, so no other code may go between
      // them. The jmp can reach a case body beyond the range of a branch.
      emit_template_line(g, "bne +3");
      debug_line(g, ".sw_jump");
      write_text_line(g, "  jmp ", case_label("?SWL", c.label));
    }
    jump_to_default();
    return;
  }
  if (cases.empty()) {
    // No case label: the body is entered at the default, else left at once.
    jump_to_default();
    return;
  }
  if (cases.size() <= 3) {
    for (const formats::CaseEntry& c : cases) {
      sw_case_line(g, case_label("?SWL", c.label));
      // The 16-bit difference is zero only when both bytes match. For case 5 and a switch value of
      // 261 the low bytes cancel, but the high byte gives 255, so the jmp is skipped. __oper2 is
      // only read, which leaves it intact for the next case.
      emit_template_line(g, "sec");
      write_number_line(g, "  lda #.low.", c.value);
      emit_template_line(g, "sbc __oper2");
      emit_template_line(g, "sta __oper1");
      write_number_line(g, "  lda #.high.", c.value);
      emit_template_line(g, "sbc __oper2+1");
      emit_template_line(g, "ora __oper1");
      emit_template_line(g, "bne +3");
      debug_line(g, ".sw_jump");
      write_text_line(g, "  jmp ", case_label("?SWL", c.label));
    }
    jump_to_default();
    return;
  }
  // Value table and label table in const_data, then the call of the table search.
  const int c = g.cgl_label_number;
  emit_section_line(g, section_const_data);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    if (i == 0) {
      emit_cgl_label(g);
      put(g, ":");
    }
    emit_text(g, i == 0 ? " .word " : "  .word ");
    put_number(g, cases[i].value);
    put(g, '\n');
    // Each row is flushed because the line buffer holds a limited amount per record: at 14 bytes a
    // row, 600 rows would pass its 8192 bytes.
    flush_line_buffer(g);
  }
  // The code below passes only the value table's address and the number of cases, so this table
  // must directly follow the first and keep the same order. With four cases it starts 8 bytes
  // after the value table.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    if (i == 0) {
      put(g, "?CGL");
      put_number(g, c + 1);
      put(g, ":");
    }
    emit_text(g, i == 0 ? " .word " : "  .word ");
    put(g, case_label("?SWL", cases[i].label));
    put(g, '\n');
    sw_case_line(g, case_label("?SWL", cases[i].label));
    flush_line_buffer(g);
  }
  emit_section_line(g, section_program);
  const std::string table = "?CGL" + std::to_string(c);
  write_text_line(g, "  lda #.low.", table);
  emit_template_line(g, "sta __addr_reg");
  write_text_line(g, "  lda #.high.", table);
  emit_template_line(g, "sta __addr_reg+1");
  sw_case_line(g, default_target);
  // The number of cases goes into X and Y, low byte in X, and the default target into __oper1. The
  // search is entered by a jump and no default jump follows it, so it must handle a value that
  // matches no case.
  write_number_line(g, "  ldx #.low.", static_cast<long>(cases.size()));
  write_number_line(g, "  ldy #.high.", static_cast<long>(cases.size()));
  write_text_line(g, "  lda #.low.", default_target);
  emit_template_line(g, "sta __oper1");
  write_text_line(g, "  lda #.high.", default_target);
  emit_template_line(g, "sta __oper1+1");
  emit_jump(g, Routine::switch_comparison);
  // Two labels were used, c and c + 1, so the counter is set past both.
  g.cgl_label_number = c + 2;
  debug_line(g, ".sw_end");
}

}  // namespace codegen
