// Tests of the watch rows: "ra" and "la" lines, row texts, the local lists' lifecycle, and redisplays that never write.
#include "simulator/cdebug/tests/vars_fixture.h"
#include "simulator/cdebug/var_commands.h"
#include "simulator/cdebug/var_windows.h"

namespace cdebug::testing {
namespace {

using cdebug_vars_rows = vars_test;
namespace type_flag = vshell::type_flag;

TEST_F(cdebug_vars_rows, RaCommandLines) {
  enter();
  struct row {
    const char* rest;
    int result;
    int entry;  // -1: none filled
    const char* text;
    std::uint32_t flags;
    const char* message;
  };
  const row rows[] = {
      {"g", 0, 0, "g", 2, ""},
      {"g = 5", 0, 1, "g", 2, ""},
      {"a", 0, 2, "a[0][0]", 0x30002, ""},
      {"g, Row: 5", 0, 4, "g", 2, ""},
      {"g, Row: 6", 1, -1, "", 0, "Non-Existent Row Specification"},
      {"g, Width: MAX", 0, 3, "g", 2, ""},
      {"x", 1, -1, "", 0, "Unexpected Local Symbol : x"},
      {"a[2], row next row", 0, 5, "a[2][0]", 0x30000, ""},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.rest);
    EXPECT_EQ(line(cf_display_c_global, r.rest), r.result);
    EXPECT_EQ(messages(), std::string(r.message).empty() ? std::vector<std::string>{} : std::vector<std::string>{r.message});
    if (r.entry < 0) continue;
    const variable_display_entry& e = global(r.entry);
    EXPECT_TRUE(e.vd_active);
    EXPECT_EQ(e.vd_text, r.text);
    EXPECT_EQ(e.vd_value_column, static_cast<int>(std::string(r.text).size()));
    EXPECT_EQ(e.vd_flags & r.flags, r.flags);
  }
  // The split never moved: a width without a row part is not seen.
  for (const var_state::line_split& split : c->vars.splits) {
    EXPECT_EQ(split.global_col, 41);
    EXPECT_EQ(split.global_width, 38);
  }
  // Entry 5 moved the window: rows show entries 1 to 5.
  EXPECT_EQ(c->vars.global_variable_display_index, 1);
  EXPECT_EQ(shown(13), "g = 0x0000");
  EXPECT_EQ(shown(14), "a[0][0] = 0x0000  0x0000  0x0000");
  EXPECT_EQ(shown(17), "a[2][0] = 0x0000  0x0000  0x0000");
}

TEST_F(cdebug_vars_rows, RowFiveOnAnEmptyTableAndWidths) {
  enter();
  EXPECT_EQ(line(cf_display_c_global, "g, Row: 5"), 0);
  EXPECT_TRUE(global(4).vd_active);
  EXPECT_EQ(c->vars.global_variable_display_index, 0);
  EXPECT_EQ(shown(17), "g = 0x0000");
  EXPECT_EQ(shown(13), "");

  // Each width sets the split of its own line only.
  struct width {
    const char* rest;
    int line, col, global_width, local_width;
  };
  const width widths[] = {{"g, Row: 1, Width: MAX", 0, 4, 75, 1}, {"g, row:2,width:min", 1, 77, 1, 75},
                          {"g, Row : 3, Width : 3/4 ; rest", 2, 19, 60, 16}, {"g, Row: 1, Width: 1/4", 0, 54, 25, 51},
                          {"g, Row: 1, Width: DEF", 0, 41, 38, 38}};
  for (const width& w : widths) {
    SCOPED_TRACE(w.rest);
    EXPECT_EQ(line(cf_display_c_global, w.rest), 0);
    const var_state::line_split& split = c->vars.splits[static_cast<std::size_t>(w.line)];
    EXPECT_EQ(split.global_col, w.col);
    EXPECT_EQ(split.global_width, w.global_width);
    EXPECT_EQ(split.local_width, w.local_width);
    EXPECT_EQ(cp.field(13 + w.line)->col, w.col);
    EXPECT_EQ(cp.field(13 + w.line)->width, w.global_width);
    EXPECT_EQ(cp.field(8 + w.line)->width, w.local_width);
  }
  EXPECT_EQ(cp.field(9)->width, 75) << "line 2 keeps its own split";
  EXPECT_EQ(cp.field(10)->width, 16) << "line 3 keeps its own split";
  EXPECT_EQ(cp.field(11)->width, 38);
  EXPECT_EQ(cp.field(16)->col, 41);
  EXPECT_EQ(line(cf_display_c_global, "g, Row: 1, Width: HALF"), 1);
  EXPECT_EQ(messages(), std::vector<std::string>{"Unknown Width Specification"});

  for (int i = 0; i < global_entries; ++i) c->vars.global_variable_display[static_cast<std::size_t>(i)].vd_active = true;
  EXPECT_EQ(line(cf_display_c_global, "g"), 1);
  EXPECT_EQ(messages(), std::vector<std::string>{"Global Display Table Full"});
  EXPECT_EQ(line(cf_display_c_global, "   "), 0);  // an empty operand does nothing
}

TEST_F(cdebug_vars_rows, RowFormatsOfPointersStructuresAndAddresses) {
  enter();
  EXPECT_EQ(line(cf_display_c_global, "p"), 0);
  EXPECT_EQ(line(cf_display_c_global, "&g"), 0);
  EXPECT_EQ(line(cf_display_c_global, "s.y"), 0);
  EXPECT_EQ(line(cf_display_c_global, "p->x"), 0);
  EXPECT_EQ(shown(13), "p = 0x0410");  // a structure pointer shows no target
  EXPECT_EQ(shown(14), "&g = 0x0400");
  EXPECT_EQ(shown(15), "s.y = 0x41 - 'A'");
  EXPECT_EQ(shown(16), "p->x = 0x1234");
  // char *cp at 0x0422 pointing at s.y, int *ip at 0x0424 pointing at a[2][3]: rows of plain
  // variables (as the pick list makes them) show the target after the pointer.
  struct pointer {
    const char* name;
    std::uint32_t address;
    std::uint8_t type;
    std::uint16_t target;
    const char* row;
  };
  const pointer pointers[] = {{"cp", 0x0422, 1, 0x0412, "cp = 0x0412  (0x41 - 'A')"},
                              {"ip", 0x0424, 2, 0x2016, "ip = 0x2016  (0x5678)"}};
  for (const pointer& ptr : pointers) {
    vshell::symbol_fields f;
    f.name = ptr.name;
    f.value = ptr.address;
    f.attributes[0] = vshell::storage::global;
    f.attributes[2] = vshell::type_flag::pointer;
    f.attributes[12] = ptr.type;
    f.ptr_levels = 1;
    const vshell::symbol_record* sym = vshell::add_symbol(s.m, s.symbols, f);
    ASSERT_NE(sym, nullptr);
    vsim::st_word(s.m, ptr.address, ptr.target);
    variable_display_entry& e = c->vars.global_variable_display[4];
    e.clear();
    e.vd_active = true;
    e.vd_text = ptr.name;
    e.vd_flags = 2;
    e.vd_symbol = *sym;
    EXPECT_EQ(update_global_display_field(*c, 4, 17), 0);
    EXPECT_EQ(shown(17), ptr.row);
  }
}

// Pointers shown where they are elements, targets or one byte wide: char *parr[3] at 0x0430,
// char **pp at 0x0436 and a pointer zp in page zero (at 0x0050, one byte wide) show pointer
// values, and each pointer is followed to the one place its value names. A pointer that an
// expression reaches (through '*' or as the member cp of struct pm q at 0x0460) shows its
// target as a pointer variable's row does; the levels below it lead on to the text "ABCD".
TEST_F(cdebug_vars_rows, PointerElementsTargetsAndOneBytePointers) {
  enter();
  auto add = [&](const char* name, std::uint32_t address, std::uint8_t attr1, std::uint8_t flags, std::uint8_t type,
                 std::uint8_t levels, std::uint32_t dim) {
    vshell::symbol_fields f;
    f.name = name;
    f.value = address;
    f.attributes[0] = vshell::storage::global;
    f.attributes[1] = attr1;
    f.attributes[2] = flags;
    f.attributes[12] = type;
    f.ptr_levels = levels;
    if (dim != 0) {
      f.dims = 1;
      f.dim_list[0] = dim;
    }
    ASSERT_NE(vshell::add_symbol(s.m, s.symbols, f), nullptr);
  };
  add("parr", 0x0430, 0, type_flag::pointer | type_flag::array, 1, 1, 3);
  add("pp", 0x0436, 0, type_flag::pointer, 1, 2, 0);
  add("zp", 0x0050, 0x01, type_flag::pointer, 2, 1, 0);
  for (std::uint32_t i = 0; i < 3; ++i) vsim::st_word(s.m, 0x0430 + 2 * i, 0x0640 + i);
  vsim::st_byte(s.m, 0x0640, 'A');
  vsim::st_word(s.m, 0x0436, 0x0440);
  vsim::st_word(s.m, 0x0440, 0x0640);
  vsim::st_word(s.m, 0x0050, 0x1234);
  vsim::st_word(s.m, 0x0034, 0x0099);
  vsim::st_word(s.m, 0x1234, 0x7777);
  vsim::st_word(s.m, 0x0442, 0x0641);
  for (std::uint32_t i = 0; i < 4; ++i) vsim::st_byte(s.m, 0x0640 + i, static_cast<std::uint8_t>('A' + i));
  vshell::add_structure_template(s.m, s.symbols, "pm")->tmpl_size = 2;
  vshell::symbol_fields member{.name = "cp", .ptr_levels = 1, .tag = "_pm"};
  member.attributes[0] = vshell::storage::global;
  member.attributes[2] = type_flag::member | type_flag::pointer;
  member.attributes[12] = 1;
  ASSERT_NE(vshell::add_structure_member(s.m, s.symbols, member), nullptr);
  vshell::symbol_fields q{.name = "q", .value = 0x0460, .tag = "_pm"};
  q.attributes[0] = vshell::storage::global;
  q.attributes[2] = type_flag::structure;
  ASSERT_NE(vshell::add_symbol(s.m, s.symbols, q), nullptr);
  vsim::st_word(s.m, 0x0460, 0x0641);
  struct row_case {
    const char* typed;
    const char* row;
  };
  const row_case rows[] = {
      {"parr", "parr[0] = 0x0640  0x0641  0x0642"},
      {"parr[1]", "parr[1] = 0x0641  0x0642  0x0440"},  // as many as the row holds
      {"pp", "pp = 0x0440  (0x0640)"},
      {"zp", "zp = 0x34  (0x0099)"},
      {"*zp", "*zp = 0x0099"},
      {"*pp", "*pp = 0x0640  (0x41 - 'A')"},
      {"**pp", "**pp = 0x41 - 'A'"},
      {"pp[1][1]", "pp[1][1] = 0x43 0x44 0x00  CD."},
      {"*parr[2]", "*parr[2] = 0x43 - 'C'"},
      {"parr[1][0]", "parr[1][0] = 0x42 0x43 0x44  BCD"},
      {"q.cp", "q.cp = 0x0641  (0x42 - 'B')"},
      {"*q.cp", "*q.cp = 0x42 - 'B'"},
  };
  for (const row_case& r : rows) {
    SCOPED_TRACE(r.typed);
    EXPECT_EQ(line(cf_display_c_global, std::string(r.typed) + ", Row: 1"), 0);
    EXPECT_EQ(shown(13), r.row);
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(cdebug_vars_rows, RedisplaysNeverWriteTheProgram) {
  enter();
  vsim::st_word(s.m, 0x0400, 5);
  // A freshly typed "-g" stores its result (kept as specified); showing it again does not.
  EXPECT_EQ(line(cf_display_c_global, "-g"), 0);
  EXPECT_EQ(word(0x0400), 0xFFFB);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(update_global_variables(*c), 0);
  EXPECT_EQ(word(0x0400), 0xFFFB);
  pass({screenkit::key::enter});
  EXPECT_EQ(word(0x0400), 0xFFFB);
  EXPECT_TRUE(c->ev.write_back);
}

TEST_F(cdebug_vars_rows, LocalRowsFollowTheCallStack) {
  enter();
  const local_variable_list* main_list = &current_local_list(*c);
  EXPECT_EQ(main_list->lv_function_address, 0x0200u);
  EXPECT_EQ(main_list->lv_count, 1);
  EXPECT_EQ(main_list->lv_entries.size(), 51u);
  EXPECT_EQ(main_list->lv_entries[0].vd_text, "x");
  EXPECT_EQ(main_list->lv_entries[0].vd_flags, 8u);
  EXPECT_EQ(shown(8), "");  // at the function's first instruction nothing is drawn
  pass({screenkit::key::enter});
  EXPECT_EQ(shown(8), "x = 0");
  pass({screenkit::key::enter});
  EXPECT_EQ(shown(8), "x = 7");
  pass({screenkit::key::enter});  // into f
  pass({screenkit::key::enter});
  EXPECT_EQ(vsim::gt_pc(s.m), 0x0241u);
  EXPECT_EQ(current_local_list(*c).lv_function_address, 0x0240u);
  EXPECT_EQ(c->vars.local_lists.size(), 3u);
  for (const variable_display_entry& e : current_local_list(*c).lv_entries) EXPECT_FALSE(e.vd_active);
  EXPECT_EQ(shown(8), "");
  pass({screenkit::key::enter});  // back in main
  EXPECT_EQ(&current_local_list(*c), main_list);
  EXPECT_EQ(shown(8), "x = 7");
  EXPECT_TRUE(messages().empty());
}

TEST_F(cdebug_vars_rows, LaCommandLines) {
  // Before any function entry there is no local table.
  EXPECT_EQ(line(cf_display_c_local, "x"), 1);
  EXPECT_EQ(messages(), std::vector<std::string>{"Locals Are Not Created Until Function Entry Code Is Executed"});
  s.m.message_log.clear();
  enter();
  pass({screenkit::key::enter});
  EXPECT_EQ(line(cf_display_c_local, "x, Width: MIN"), 0);  // no row part: the width is not seen
  EXPECT_EQ(c->vars.splits[1].local_width, 38);
  EXPECT_EQ(current_local_list(*c).lv_entries[1].vd_text, "x");
  EXPECT_EQ(line(cf_display_c_local, "x, Row: 2, Width: MIN"), 0);
  EXPECT_EQ(c->vars.splits[1].local_width, 1);
  EXPECT_EQ(c->vars.splits[1].global_col, 4);
  EXPECT_EQ(c->vars.splits[1].global_width, 75);
  // The other lines keep theirs: each local field is as wide as its own line gives.
  for (int other : {0, 2, 3, 4}) {
    EXPECT_EQ(c->vars.splits[static_cast<std::size_t>(other)].local_width, 38) << other;
    EXPECT_EQ(cp.field(8 + other)->width, 38) << other;
  }
  EXPECT_EQ(cp.field(9)->width, 1);
  EXPECT_EQ(line(cf_display_c_local, "g"), 1);
  EXPECT_EQ(messages(), std::vector<std::string>{"Unexpected Global Symbol : g"});
}

TEST_F(cdebug_vars_rows, ListOfAFunctionWithLocalsAndAStatic) {
  // h() { int i, j; static int n; } at 0x0280, its frame at 0x0500.
  vsim::machine& m = s.m;
  vshell::symbol_tables& t = s.symbols;
  vshell::function_record* h = vshell::add_funct_symbol(m, t, "h", 0x0280, {0x04, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0);
  ASSERT_NE(h, nullptr);
  auto field_of = [](const char* name, std::uint32_t value, std::uint8_t storage) {
    vshell::symbol_fields f;
    f.name = name;
    f.value = value;
    f.attributes[0] = storage;
    f.attributes[12] = 2;  // int
    return f;
  };
  ASSERT_NE(vshell::add_local_symbol(m, t, *h, field_of("i", 4, vshell::storage::local)), nullptr);
  ASSERT_NE(vshell::add_local_symbol(m, t, *h, field_of("j", 6, vshell::storage::local)), nullptr);
  ASSERT_NE(vshell::add_static_symbol(m, t, *h, field_of("n", 0x0430, vshell::storage::static_local)), nullptr);
  vsim::st_word(m, 0x0504, 0xFFFF);
  vsim::st_word(m, 0x0430, 9);
  const std::size_t lists = c->vars.local_lists.size();
  set_current_function(*c, h);
  ASSERT_EQ(allocate_local_variables(*c), 0);
  const local_variable_list& l = current_local_list(*c);
  EXPECT_EQ(l.lv_count, 3);
  EXPECT_EQ(l.lv_entries.size(), 53u);
  EXPECT_EQ(l.lv_max_index, 2);
  EXPECT_EQ(l.lv_entries[0].vd_text, "i");
  EXPECT_EQ(l.lv_entries[1].vd_text, "j");
  EXPECT_EQ(l.lv_entries[2].vd_text, "n");
  EXPECT_EQ(l.lv_entries[2].vd_flags, 16u);
  EXPECT_FALSE(l.lv_entries[3].vd_active);
  vsim::st_pc(m, 0x0281);
  EXPECT_EQ(update_local_variable_display(*c), 0);
  EXPECT_EQ(shown(8), "i = -1");
  EXPECT_EQ(shown(10), "n = 9");
  // A recursive entry shares the list; it goes with the return to another function.
  ASSERT_EQ(allocate_local_variables(*c), 0);
  EXPECT_EQ(c->vars.local_lists.size(), lists + 1);
  unallocate_local_variables(*c);
  EXPECT_EQ(c->vars.local_lists.size(), lists);
  EXPECT_TRUE(messages().empty());
}

// h calls itself twice from main: the three activations share h's list, and the returns to
// h keep it, so the outer activations show h's locals; the return to main gives main's back.
TEST_F(cdebug_vars_rows, RecursionKeepsTheSharedListUntilTheLastReturn) {
  enter();
  pass({screenkit::key::enter});
  vsim::machine& m = s.m;
  vshell::function_record* h = vshell::add_funct_symbol(m, s.symbols, "h", 0x0280, {0x04, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0);
  ASSERT_NE(h, nullptr);
  vshell::symbol_fields i;
  i.name = "i";
  i.value = 4;
  i.attributes[0] = vshell::storage::local;
  i.attributes[12] = 2;
  ASSERT_NE(vshell::add_local_symbol(m, s.symbols, *h, i), nullptr);
  run_control_state& r = c->run;
  const std::size_t lists = c->vars.local_lists.size();
  const local_variable_list* main_list = &current_local_list(*c);
  // main calls h, h calls h, h calls h: each entry pushes its caller.
  for (int depth = 0; depth < 3; ++depth) {
    r.function_call_stack[++r.function_call_stack_index] = r.current_function_ptr;
    set_current_function(*c, h);
    ASSERT_EQ(allocate_local_variables(*c), 0);
  }
  EXPECT_EQ(c->vars.local_lists.size(), lists + 1);
  // The returns, as run control makes them: the list first, then back in the caller.
  for (int depth = 3; depth > 0; --depth) {
    SCOPED_TRACE(depth);
    unallocate_local_variables(*c);
    set_current_function(*c, r.function_call_stack[r.function_call_stack_index--]);
    const local_variable_list& now = current_local_list(*c);
    EXPECT_EQ(now.lv_function_address, r.current_function_ptr->func_address);
    EXPECT_EQ(now.lv_entries[0].vd_text, depth > 1 ? "i" : "x");
  }
  EXPECT_EQ(&current_local_list(*c), main_list);
  EXPECT_EQ(c->vars.local_lists.size(), lists);
}

TEST_F(cdebug_vars_rows, NewSymbolsDropTheLocalListsAndFindGlobalsAgain) {
  enter();
  pass({screenkit::key::enter});
  EXPECT_EQ(line(cf_display_c_global, "g"), 0);
  EXPECT_EQ(line(cf_display_c_global, "a[1]"), 0);
  variable_windows_new_symbols(*c);
  EXPECT_EQ(c->vars.local_lists.size(), 1u);
  EXPECT_TRUE(current_local_list(*c).lv_entries.empty());
  EXPECT_TRUE(global(0).vd_active);
  EXPECT_TRUE(global(1).vd_active);
  EXPECT_EQ(update_local_variable_display(*c), 0);  // the root list shows nothing
}

// Evaluated rows are kept when the new program still has every name they look up (member
// names are no lookups), and dropped when one has gone, so no row fails at every redisplay.
TEST_F(cdebug_vars_rows, NewSymbolsDropEvaluatedRowsWhoseNamesHaveGone) {
  enter();
  for (const char* typed : {"p->x", "g + s.y", "a[1][2]", "g * 2"}) EXPECT_EQ(line(cf_display_c_global, typed), 0) << typed;
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(global(i).vd_flags & vd_flag::evaluated) << i;
  // The new program has g and the structure s, no p and no a.
  vshell::clr_table(s.symbols);
  ASSERT_NE(vshell::add_structure_template(s.m, s.symbols, "point"), nullptr);
  vshell::symbol_fields y;
  y.name = "y";
  y.attributes[2] = type_flag::member;
  y.attributes[12] = 1;
  ASSERT_NE(vshell::add_structure_member(s.m, s.symbols, y), nullptr);
  vshell::symbol_fields g;
  g.name = "g";
  g.value = 0x0400;
  g.attributes[0] = vshell::storage::global;
  g.attributes[12] = 2;
  ASSERT_NE(vshell::add_symbol(s.m, s.symbols, g), nullptr);
  vshell::symbol_fields st;
  st.name = "s";
  st.value = 0x0410;
  st.attributes[0] = vshell::storage::global;
  st.attributes[2] = type_flag::structure;
  st.tag = "_point";
  ASSERT_NE(vshell::add_symbol(s.m, s.symbols, st), nullptr);
  variable_windows_new_symbols(*c);
  EXPECT_FALSE(global(0).vd_active) << "p is gone";
  EXPECT_TRUE(global(1).vd_active) << "y is a member name";
  EXPECT_FALSE(global(2).vd_active) << "a is gone";
  EXPECT_TRUE(global(3).vd_active);
  s.m.message_log.clear();
  EXPECT_EQ(update_global_variables(*c), 0);
  EXPECT_EQ(shown(13), "");
  EXPECT_EQ(shown(16), "g * 2 = 0");
}

// A watch row over arithmetic on an element or member shows the computed value, never the
// array's elements or the operand's own text.
TEST_F(cdebug_vars_rows, ArithmeticOnElementsAndMembersShowsItsValue) {
  enter();
  EXPECT_EQ(line(cf_display_c_global, "a[2][3] + 1, Row: 1"), 0);
  EXPECT_EQ(line(cf_display_c_global, "s.x + 1, Row: 2"), 0);
  EXPECT_EQ(line(cf_display_c_global, "-s.x, Row: 3"), 0);
  EXPECT_EQ(shown(13), "a[2][3] + 1 = 22137");
  EXPECT_EQ(shown(14), "s.x + 1 = 4661");
  EXPECT_EQ(shown(15), "-s.x = -4660");
  EXPECT_EQ(global(0).vd_flags & vd_flag::array, 0u) << "no array to step through";
}

}  // namespace
}  // namespace cdebug::testing
