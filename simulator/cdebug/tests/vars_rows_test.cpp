// Tests of the watch rows: "ra" and "la" lines, row texts, the local lists' lifecycle, and redisplays that never write.
#include "simulator/cdebug/tests/vars_fixture.h"
#include "simulator/cdebug/var_commands.h"
#include "simulator/cdebug/var_windows.h"

namespace cdebug::testing {
namespace {

using cdebug_vars_rows = vars_test;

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
  EXPECT_EQ(c->vars.global_col, 41);
  EXPECT_EQ(c->vars.global_width, 38);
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

  struct width {
    const char* rest;
    int col, global_width, local_width;
  };
  const width widths[] = {{"g, Row: 1, Width: MAX", 4, 75, 1}, {"g, row:2,width:min", 77, 1, 75},
                          {"g, Row : 3, Width : 3/4 ; rest", 19, 60, 16}, {"g, Row: 1, Width: 1/4", 54, 25, 51},
                          {"g, Row: 1, Width: DEF", 41, 38, 38}};
  for (const width& w : widths) {
    SCOPED_TRACE(w.rest);
    EXPECT_EQ(line(cf_display_c_global, w.rest), 0);
    EXPECT_EQ(c->vars.global_col, w.col);
    EXPECT_EQ(c->vars.global_width, w.global_width);
    EXPECT_EQ(c->vars.local_width, w.local_width);
    EXPECT_EQ(cp.field(13)->col, w.col);
    EXPECT_EQ(cp.field(8)->width, w.local_width);
  }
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
  EXPECT_EQ(c->vars.local_width, 38);
  EXPECT_EQ(current_local_list(*c).lv_entries[1].vd_text, "x");
  EXPECT_EQ(line(cf_display_c_local, "x, Row: 2, Width: MIN"), 0);
  EXPECT_EQ(c->vars.local_width, 1);
  EXPECT_EQ(c->vars.global_col, 4);
  EXPECT_EQ(c->vars.global_width, 75);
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
  // A recursive entry keeps the list; the first return releases it.
  ASSERT_EQ(allocate_local_variables(*c), 0);
  EXPECT_EQ(c->vars.local_lists.size(), lists + 1);
  unallocate_local_variables(*c);
  EXPECT_EQ(c->vars.local_lists.size(), lists);
  EXPECT_TRUE(messages().empty());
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
