// Fixture of the C evaluator's tests: a small C program's symbols (int g, int a[3][4], struct point s and *p, main with
// its local x) loaded into a shell, its data in memory, and helpers to add variables and read messages.
#pragma once

#include <string>

#include "simulator/cdebug/expr_evaluator.h"
#include "simulator/machine/access.h"
#include "simulator/machine/host.h"
#include "simulator/machine/paged_memory.h"
#include "simulator/shell/tests/shell_fixture.h"

namespace vcdebug::testing {

// The symbol file of
//   int g; int a[3][4]; struct point { int x; char y; } s, *p;
//   f() { return 5; }  main() { int x; ... }
// with g at 0x0400, a at 0x2000, s at 0x0410, p at 0x0420, f at 0x0240, main at 0x0200, main's
// x at frame offset 2, and the assembly module's __stack_ptr at 0x00F0.
inline const std::string fixture_symbols = testkit::hex_bytes(
    "fc 0001 00000000 0002 fd"  // header: version 1, time 0, two modules
    "fb 0001 742e6300"          // one source file "t.c"
    "01 74 01 00000000 02"      // module "t", a C module, address size code 2
    // name, value, storage, attribute 1, type flags, attributes 3-11, base type, file number,
    // optional fields, 8 unused bytes
    "02 5f67 0004 80 00 00 000000000000000000 02 0000 0000000000000000"                    // int g
    "02 5f61 0020 80 00 04 000000000000000000 02 0000 03000000 04000000 00000000 0000000000000000"  // int a[3][4]
    "06 5f706f696e74 0000 00 00 00 000000000000000000 0b 0000 0000000000000000"            // struct point {
    "02 5f78 0000 80 00 08 000000000000000000 02 0000 0000000000000000"                    //   int x at 0
    "02 5f79 0200 80 00 08 000000000000000000 01 0000 0000000000000000"                    //   char y at 2
    "00 0000 03 00 00 000000000000000000 0c 0000 0000000000000000"                         // } size 3
    "02 5f73 1004 80 00 02 000000000000000000 00 0000 06 5f706f696e74 0000000000000000"    // struct point s
    "02 5f70 2004 80 00 03 000000000000000000 00 0000 01 06 5f706f696e74 0000000000000000" // struct point *p
    "02 5f66 4002 84 00 00 000000000000000000 00 0000 0000000000000000"                    // function f
    "05 5f6d61696e 0002 84 00 00 000000000000000000 00 0000 0000000000000000"              // function main
    "02 5f78 0200 02 00 00 000000000000000000 02 0000 0000000000000000"                    // main's int x
    "fd"
    "02 7274 00 00000000 02"  // module "rt", assembly
    "0b 5f5f737461636b5f707472 f000 80 01 00 000000000000000000 00 0000 0000000000000000"  // __stack_ptr
    "fd ff");

class expression_test : public vshell::testing::shell_test {
 protected:
  c_evaluator ev{s.m, s.symbols, s.c_target};

  void SetUp() override {
    vsim::op_sys_init(s.m);
    vsim::init_record_defaults(s.m);
    ASSERT_EQ(vsim::init_memory_pages(s.m), 1);
    ASSERT_EQ(load_symbols(fixture_symbols), 1);
    // The program's data: s = {0x1234, 'A'}, p = &s, a[2][3] = 0x5678, the frame at 0x0500
    // with x = 7.
    poke(0x0410, "34 12 41");
    poke(0x0420, "10 04");
    poke(0x2016, "78 56");
    poke(0x00F0, "00 05");
    poke(0x0502, "07 00");
    for (auto& module : s.symbols.modules) {
      for (auto& function : module.functions) {
        if (function->func_name == "main") s.symbols.current_function_ptr = function.get();
      }
    }
    s.m.message_log.clear();
  }

  void poke(std::uint32_t address, const std::string& hex) {
    for (char c : testkit::hex_bytes(hex)) vsim::st_byte(s.m, address++, static_cast<std::uint8_t>(c));
  }
  std::uint32_t word_at(std::uint32_t address) { return vsim::gt_word(s.m, address); }

  // A global (or, with storage 0x02, a local of main) made from its attribute bytes.
  const vshell::symbol_record* add_variable(std::string_view name, std::uint32_t value, std::uint8_t storage,
                                            std::uint8_t type_flags, std::uint8_t type, std::uint8_t ptr_levels = 0,
                                            std::uint8_t pointer_kind = 0, std::uint8_t attr1 = 0) {
    vshell::symbol_fields f{.name = name, .value = value, .ptr_levels = ptr_levels};
    f.attributes[0] = storage;
    f.attributes[1] = attr1;
    f.attributes[2] = type_flags;
    f.attributes[3] = pointer_kind;
    f.attributes[12] = type;
    s.symbols.mod_type = 0;
    if (storage & vshell::storage::local) {
      return vshell::add_local_symbol(s.m, s.symbols, *s.symbols.current_function_ptr, f);
    }
    return vshell::add_symbol(s.m, s.symbols, f);
  }

  // Evaluates and gives the result, the output text and the messages joined by " | ".
  std::string run(std::string_view text, std::uint32_t request_bits) {
    s.m.message_log.clear();
    const int result = eval(ev, text, request_bits);
    std::string joined;
    for (const std::string& m : messages()) joined += " | " + m;
    return std::to_string(result) + " '" + ev.eval_control.ecb_output_text + "'" + joined;
  }
};

}  // namespace vcdebug::testing
