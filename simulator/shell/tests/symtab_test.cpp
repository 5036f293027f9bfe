// Tests of the symbol tables: names kept to 32 characters, the C-module underscore rule, lookups by kind and address.
#include "simulator/shell/symbol_tables.h"

#include "simulator/shell/tests/shell_fixture.h"

namespace vshell::testing {
namespace {

// The tests call the table functions directly instead of loading a file, so each one sets the
// state those functions depend on by hand: t.mod_type, t.global_addr and t.current_mod_num. The
// two helpers pass on the pointer the add function returns, so a refused entry shows up as null.
class symtab : public shell_test {
 protected:
  symbol_tables& t = s.symbols;

  symbol_record* global(std::string_view name, std::uint32_t value, std::uint8_t kind = 0) {
    symbol_fields f{.name = name, .value = value};
    // Index 12 of the attribute bytes holds the symbol kind, which get_symbol later matches along
    // with the value.
    f.attributes[12] = kind;
    return add_symbol(s.m, t, f);
  }

  function_record* function(std::string_view name, std::uint32_t address) {
    return add_funct_symbol(s.m, t, name, address, {}, 0);
  }
};

TEST_F(symtab, NamesAreKeptToThirtyTwoCharacters) {
  const std::string name32(32, 'N');
  ASSERT_NE(global(name32 + "tail", 0x1234), nullptr);
  const symbol_record* r = find_symbol(t, name32);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->sym_name, name32);
  // A name that differs only after its 32nd character is the same name.
  EXPECT_EQ(find_symbol(t, name32 + "other"), r);
  // 31 characters form a prefix of the stored name, so a match would mean the lengths were not
  // compared.
  EXPECT_EQ(find_symbol(t, name32.substr(1)), nullptr);
}

TEST_F(symtab, CModulesDropOneLeadingUnderscore) {
  // The underscore is dropped when a symbol is entered, not when it is looked up: "_count" is
  // stored as "count", so searching for "_count" misses.
  t.mod_type = 1;
  global("_count", 0x10);
  global("__stack_ptr", 0x20);
  EXPECT_NE(find_symbol(t, "count"), nullptr);
  EXPECT_EQ(find_symbol(t, "_count"), nullptr);
  EXPECT_NE(find_symbol(t, "_stack_ptr"), nullptr);
  t.mod_type = 0;
  global("_plain", 0x30);
  EXPECT_NE(find_symbol(t, "_plain"), nullptr);
}

TEST_F(symtab, GetSymbolFindsEachKindAndLabelsCanBeSwitchedOff) {
  global("LOOP", 0x0240, symbol_kind::code_label);
  global("TABLE", 0x0240, symbol_kind::operand_address);
  global("COUNT", 0x0040, symbol_kind::byte_value);  // same chain (low byte 0x40), other value
  global("LOOP2", 0x0240, symbol_kind::code_label);  // a later label of the same value and kind
  struct kind_case {
    std::uint32_t value;
    int kind;
    const char* name;  // "" for none
  };
  // 0x1240 has the same low byte, 0x40, as the stored values, so it misses only if the whole value
  // is compared. 0x0240 as a code label must give LOOP, the first one entered, and not LOOP2.
  const kind_case cases[] = {
      {0x0240, symbol_kind::code_label, "LOOP"},   {0x0240, symbol_kind::operand_address, "TABLE"},
      {0x0240, symbol_kind::byte_value, ""},       {0x0040, symbol_kind::byte_value, "COUNT"},
      {0x0040, symbol_kind::code_label, ""},       {0x1240, symbol_kind::code_label, ""},
  };
  // The flag matters to the hook; get_symbol is not passed the machine. The hook reports no match
  // as an empty string where get_symbol returns null.
  s.m.sim_state.show_labels = 1;
  for (const kind_case& c : cases) {
    SCOPED_TRACE(c.name);
    const symbol_record* r = get_symbol(t, c.value, c.kind);
    EXPECT_EQ(r ? r->sym_name : std::string(), c.name);
    EXPECT_EQ(s.m.hooks.get_symbol(s.m, c.value, c.kind), c.name);
  }
  s.m.sim_state.show_labels = 0;
  EXPECT_EQ(s.m.hooks.get_symbol(s.m, 0x0240, symbol_kind::code_label), "");
}

TEST_F(symtab, FunctionAddressTableStaysInAddressOrder) {
  EXPECT_EQ(search_for_addr(t, 0x100), nullptr);  // no table yet
  EXPECT_EQ(function("early", 0x100), nullptr);   // functions need the table a high-level file brings
  t.global_addr = true;
  // This order covers each insertion position: 0x100 goes in front of 0x300, 0x200 between the
  // two, and 0x400 at the end.
  for (std::uint32_t address : {0x300u, 0x100u, 0x200u, 0x400u}) {
    ASSERT_NE(function("f" + std::to_string(address), address), nullptr);
  }
  ASSERT_EQ(t.address_table.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(t.address_table[i].gae_address, 0x100u * (i + 1));
  struct lookup_case {
    std::uint32_t address;
    const char* name;  // "" for none
  };
  // Names carry the address in decimal, so 0x100 is "f256". Only exact addresses match: 0x250 lies
  // between two entries and must not fall back to the function at 0x200.
  const lookup_case cases[] = {{0x100, "f256"}, {0x200, "f512"}, {0x400, "f1024"},
                               {0x250, ""},     {0x500, ""},     {0x050, ""}};
  for (const lookup_case& c : cases) {
    const function_record* f = search_for_addr(t, c.address);
    EXPECT_EQ(f ? f->func_name : std::string(), c.name) << std::hex << c.address;
  }
  // The last function added was at 0x400, and the failed lookups after it must not clear or move
  // this pointer.
  EXPECT_EQ(t.current_function_ptr->func_name, "f1024");
  EXPECT_EQ(module_functions(t, 0).size(), 4u);
  EXPECT_EQ(module_functions(t, 0)[0]->func_name, "f768");  // a module lists its functions in file order
}

TEST_F(symtab, FunctionAddressTableIsBounded) {
  t.global_addr = true;
  // All entries share one name and differ only in address, so the table fills to its limit without
  // a repeated name being refused.
  for (std::size_t i = 0; i < address_table_entries; ++i) {
    ASSERT_NE(function("f", static_cast<std::uint32_t>(i)), nullptr) << i;
  }
  EXPECT_EQ(function("one_more", 0x9000), nullptr);
  EXPECT_EQ(t.address_table.size(), address_table_entries);
  EXPECT_EQ(search_for_addr(t, 0x9000), nullptr);
  // Module numbers run from 0 to module_slots - 1, so this is the first one out of range. The
  // address table is emptied next so that a full table cannot be the cause of the refusal.
  t.current_mod_num = module_slots;
  t.address_table.clear();
  EXPECT_EQ(function("past_the_last_module", 0x10), nullptr);
  EXPECT_EQ(add_file_static_symbol(s.m, t, {.name = "s"}), nullptr);
}

TEST_F(symtab, TemplatesMembersLocalsAndStatics) {
  structure_template* tmpl = add_structure_template(s.m, t, "point");
  ASSERT_NE(tmpl, nullptr);
  // add_structure_member takes no template argument; members go to the one this pointer names, so
  // the template must be added first.
  EXPECT_EQ(t.current_struct_template_ptr, tmpl);
  add_structure_member(s.m, t, {.name = "x", .value = 0});
  add_structure_member(s.m, t, {.name = "y", .value = 2});
  EXPECT_EQ(find_structure_template(t, "_point"), tmpl);  // the tag's first character is not compared
  // With its first character skipped, "point" is compared as "oint" and finds nothing.
  EXPECT_EQ(find_structure_template(t, "point"), nullptr);
  EXPECT_EQ(find_structure_member(*tmpl, "y")->sym_value, 2u);
  EXPECT_EQ(find_structure_member(*tmpl, "z"), nullptr);

  t.global_addr = true;
  // find_local and find_static take no function either, so they rely on the current function that
  // this call sets.
  function_record* f = function("main", 0x200);
  add_local_symbol(s.m, t, *f, {.name = "i", .value = 4});
  add_static_symbol(s.m, t, *f, {.name = "calls", .value = 0x300});
  add_file_static_symbol(s.m, t, {.name = "buffer", .value = 0x400});
  EXPECT_EQ(find_local(t, "i")->sym_value, 4u);
  EXPECT_EQ(find_local(t, "calls"), nullptr);
  EXPECT_EQ(find_static(t, "calls")->sym_value, 0x300u);
  EXPECT_EQ(find_file_static(t, "buffer")->sym_value, 0x400u);
  // File statics belong to the module that was current when they were added, so "buffer" from
  // module 0 is not found from module 1.
  t.current_mod_num = 1;
  EXPECT_EQ(find_file_static(t, "buffer"), nullptr);

  // Tag and dimension blocks only with their type flags.
  symbol_fields plain{.name = "plain", .tag = "point"};
  plain.dim_list[0] = 5;
  symbol_fields shaped = plain;
  shaped.name = "shaped";
  // Index 2 holds the type flags. Both are set here, so the tag and the dimension list are each
  // kept.
  shaped.attributes[2] = type_flag::structure | type_flag::array;
  EXPECT_FALSE(global(plain.name, 0)->sym_tag.has_value());
  const symbol_record* r = add_symbol(s.m, t, shaped);
  ASSERT_TRUE(r->sym_tag.has_value());
  EXPECT_EQ(*r->sym_tag, "point");
  ASSERT_TRUE(r->sym_dim_list.has_value());
  EXPECT_EQ((*r->sym_dim_list)[0], 5u);
  EXPECT_FALSE(add_symbol(s.m, t, plain)->sym_dim_list.has_value());
}

TEST_F(symtab, ClearingEmptiesEveryTable) {
  global("A", 1);
  add_structure_template(s.m, t, "T");
  t.global_addr = true;
  function("main", 0x200);
  add_file_static_symbol(s.m, t, {.name = "fs"});
  t.source_filenames = {"main.c"};
  clr_table(t);
  EXPECT_EQ(find_symbol(t, "A"), nullptr);
  EXPECT_EQ(get_symbol(t, 1, 0), nullptr);
  EXPECT_EQ(find_structure_template(t, "_T"), nullptr);
  EXPECT_EQ(search_for_addr(t, 0x200), nullptr);
  EXPECT_EQ(find_file_static(t, "fs"), nullptr);
  // Both pointers must be reset along with the tables, or later calls that rely on the current
  // function or template would work on a cleared record.
  EXPECT_EQ(t.current_function_ptr, nullptr);
  EXPECT_EQ(t.current_struct_template_ptr, nullptr);
  EXPECT_EQ(source_file_name(t, 0), nullptr);
}

}  // namespace
}  // namespace vshell::testing
