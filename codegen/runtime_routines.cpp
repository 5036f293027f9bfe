// Header and trailer of the output file, and the names of the run-time routines.
#include "codegen/runtime_routines.h"

#include <array>

#include "codegen/generator.h"
#include "codegen/output.h"
#include "codegen/sections.h"

namespace codegen {

namespace {

constexpr std::array<std::string_view, routine_count> routine_names = {
#define VCCCG_ROUTINE_NAME(name) "__" #name,
    VCCCG_ROUTINES(VCCCG_ROUTINE_NAME)
#undef VCCCG_ROUTINE_NAME
};

bool used(const Generator& g, Routine r) { return g.routine_used[static_cast<std::size_t>(r)]; }

}  // namespace

std::string_view routine_name(Routine r) {
  const auto i = static_cast<std::size_t>(r);
  return i < routine_count ? routine_names[i] : std::string_view();
}

void write_header(Generator& g) {
  g.current_section = section_program;
  for (const int id : {section_program, section_const_data, section_init_data, section_uninit_data}) {
    emit_text_in_program(g, g.section_names[id]);
    // Internal data lives in page zero: its sections say so, so that the assembler reaches the
    // objects in page-zero form and reports a section that outgrows the page.
    emit_text_in_program(g, page0_section(g, id) ? ": .section page0\n" : ": .section\n");
  }
  for (int i = 0; i < 2; ++i) {
    emit_text_in_program(g, g.section_names[section_bank_table]);
    emit_text_in_program(g, ": .section\n");
  }
  g.current_section = section_bank_table;
  if (g.opt.debug_flag) {
    emit_text_in_program(g, "  .filetype C\n");
    emit_text_in_program(g, "  .symbols\n");
  }
  emit_text_in_program(g, "  .llchar  ?\n");
  emit_text_in_program(g, "  .longchk off\n");
  for (const std::string_view name :
       {"__oper1", "__oper1_high8", "__oper2", "__oper2_high8", "__addr_reg", "__stack_ptr", "__lib_temp_ptr"}) {
    emit_text_in_program(g, "  .extern page0 ");
    emit_text_in_program(g, name);
    emit_text_in_program(g, "\n");
  }
}

void write_trailer(Generator& g) {
  for (std::size_t i = 0; i < routine_count; ++i) {
    const auto r = static_cast<Routine>(i);
    bool declare = used(g, r);
    // The exit of an interrupt function is declared with its entry.
    if (r == Routine::interrupt_exit) declare = declare || used(g, Routine::interrupt_entry);
    if (!declare) continue;
    ensure_program(g);
    // __addr_reg_high8 is a page-zero register like those of the header.
    put(g, r == Routine::addr_reg_high8 ? "\t\t.extern\tpage0\t" : "\t\t.extern\t");
    put(g, routine_name(r));
    put(g, '\n');
  }
  emit_text_in_program(g, "\n  .end\n");
}

}  // namespace codegen
