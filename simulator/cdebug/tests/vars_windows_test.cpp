// Tests of the row editor, the variable list and structure windows with value editing, and the array window.
#include <cstdio>
#include <iterator>
#include <map>

#include "simulator/cdebug/array_window.h"
#include "simulator/cdebug/row_editor.h"
#include "simulator/cdebug/tests/vars_fixture.h"
#include "simulator/cdebug/var_commands.h"
#include "simulator/cdebug/var_windows.h"

namespace cdebug::testing {
namespace {

namespace key = screenkit::key;

using cdebug_vars_lists = vars_test;
using cdebug_vars_array = vars_test;

void type(screenkit::ScriptBackend* keys, const std::string& text) {
  for (char ch : text) keys->push_key(key::ch(static_cast<unsigned char>(ch)));
}

class cdebug_vars_editor : public vars_test {
 protected:
  // From the C screen: into the global editor, text typed into its first row, and out again.
  void watch_in_first_global_row(const std::string& text) {
    press({key::right});
    type(keys, text);
    press({key::enter, key::esc});
    c_mode_pass(*c);
  }
};

TEST_F(cdebug_vars_editor, TypeInsertDeleteAndMove) {
  enter();
  press({key::right});
  type(keys, "g");
  press({key::enter});
  type(keys, "a");
  press({key::enter, key::up, key::f1});  // row 1: a blank entry goes in before 'a'
  press({key::f1 + 1});                   // and out again
  press({key::f1 + 2, key::up, key::esc}); // move 'a' above 'g'
  press({key::esc});
  c_mode_pass(*c);
  EXPECT_EQ(global(0).vd_text, "a[0][0]");
  EXPECT_EQ(global(0).vd_flags, 0x30002u);
  EXPECT_EQ(global(1).vd_text, "g");
  EXPECT_FALSE(global(2).vd_active);
  EXPECT_EQ(c->vars.global_variable_max_index, 1);
  EXPECT_EQ(c->vars.global_variable_display_index, 0);
  EXPECT_EQ(shown(13), "a[0][0] = 0x0000  0x0000  0x0000");
  EXPECT_EQ(shown(14), "g = 0x0000");
  EXPECT_FALSE(screen.is_shown(cp, var_field::global_mark));
  EXPECT_TRUE(messages().empty());
}

TEST_F(cdebug_vars_editor, InsertKeepsEveryEntryAndEnterScrollsTheBottomRow) {
  enter();
  for (const char* name : {"g", "a", "s", "p", "g", "a"}) EXPECT_EQ(line(cf_display_c_global, name), 0);
  c->vars.global_variable_display_index = 0;
  update_global_variables(*c);
  // Row 4 shows entry 4; Enter on it scrolls the rows by one.
  press({key::right, key::down, key::down, key::down, key::down, key::enter});
  press({key::f1, key::esc});
  c_mode_pass(*c);
  // The blank entry went in at entry 5 (index 1 + row 4): everything after it moved down. At
  // the end the bottom row was blank, so the rows closed up again.
  EXPECT_EQ(c->vars.global_variable_display_index, 0);
  EXPECT_EQ(c->vars.global_variable_max_index, 6);
  EXPECT_EQ(global(4).vd_text, "g");
  EXPECT_FALSE(global(5).vd_active);
  EXPECT_EQ(global(6).vd_text, "a[0][0]");
  for (int i : {0, 1, 2, 3}) EXPECT_TRUE(global(i).vd_active);
}

TEST_F(cdebug_vars_editor, IndexStepperStaysInsideTheDimension) {
  enter();
  watch_in_first_global_row("a[1]");
  ASSERT_EQ(global(0).vd_text, "a[1][0]");
  // Right at the first column enters the first index: up to 2 and no further.
  press({key::right, key::right, key::up, key::up, key::up, key::enter, key::esc});
  c_mode_pass(*c);
  EXPECT_EQ(global(0).vd_text, "a[2][0]");
  EXPECT_EQ(shown(13), "a[2][0] = 0x0000  0x0000  0x0000");
  // Down stops at 0.
  press({key::right, key::right, key::down, key::down, key::down, key::enter, key::esc});
  c_mode_pass(*c);
  EXPECT_EQ(global(0).vd_text, "a[0][0]");
  EXPECT_TRUE(messages().empty());
}

// Home and end move the rows (home: entry 0 on row 0; end: the last entry the rows cover on
// row 4); the row's text field does not take them.
TEST_F(cdebug_vars_editor, HomeAndEndMoveTheRows) {
  enter();
  for (const char* name : {"g", "a", "s", "p", "g", "a"}) EXPECT_EQ(line(cf_display_c_global, name), 0);
  c->vars.global_variable_display_index = 0;
  update_global_variables(*c);
  // Enter twice on the bottom row scrolls to index 2 (the rows then cover entries 0 to 6).
  press({key::right, key::down, key::down, key::down, key::down, key::enter, key::enter, key::home});
  type(keys, "p");
  press({key::enter, key::end});
  type(keys, "s");
  press({key::enter, key::esc});
  c_mode_pass(*c);
  EXPECT_EQ(global(0).vd_text, "p");
  EXPECT_EQ(global(6).vd_text, "s");
  const char* kept[] = {"a[0][0]", "s", "p", "g", "a[0][0]"};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(global(i).vd_text, kept[i - 1]) << i;
  EXPECT_EQ(c->vars.global_variable_max_index, 6);
  EXPECT_EQ(c->vars.global_variable_display_index, 2);
  EXPECT_TRUE(messages().empty());
}

// Leaving the index stepper with right puts the cursor after the ']', with left on the '[', so
// that the next arrow reaches the neighbouring index.
TEST_F(cdebug_vars_editor, IndexStepperReachesEveryIndex) {
  enter();
  watch_in_first_global_row("a[1]");
  ASSERT_EQ(global(0).vd_text, "a[1][0]");
  // Into the first index and up; out to the right, into the second and up twice.
  press({key::right, key::right, key::up, key::right, key::right, key::up, key::up, key::enter, key::esc});
  c_mode_pass(*c);
  EXPECT_EQ(global(0).vd_text, "a[2][2]");
  // Into the second index, out to the left, into the first and down.
  press({key::right, key::right, key::right, key::right, key::left, key::left, key::down, key::enter, key::esc});
  c_mode_pass(*c);
  EXPECT_EQ(global(0).vd_text, "a[1][2]");
  EXPECT_TRUE(messages().empty());
}

TEST_F(cdebug_vars_editor, TypedErrorsAndTheLocalEditorsRefusals) {
  enter();
  watch_in_first_global_row("q");
  EXPECT_EQ(messages(), std::vector<std::string>{"Undefined Symbol ->q"});
  EXPECT_FALSE(global(0).vd_active);
  s.m.message_log.clear();
  // In f, which has no locals, the local editor does not start.
  pass({key::enter});
  pass({key::enter});
  pass({key::enter});
  pass({key::enter});
  ASSERT_EQ(function(), "f");
  pass({key::left});
  EXPECT_EQ(messages(), (std::vector<std::string>{"There are no locals to view, please wait!",
                                                  "Locals Are Not Created Until Function Entry Code Is Executed"}));
}

TEST_F(cdebug_vars_editor, LocalRowTypedAndWidthMode) {
  enter();
  pass({key::enter});
  // Row 1 of main's list gets "x + 1"; F5 on it moves the split two columns right.
  press({key::left, key::down});
  type(keys, "x + 1");
  press({key::enter, key::up, key::f1 + 4, key::right, key::right, key::esc, key::esc});
  c_mode_pass(*c);
  const local_variable_list& l = current_local_list(*c);
  EXPECT_EQ(l.lv_entries[1].vd_text, "x + 1");
  EXPECT_EQ(shown(9), "x + 1 = 1");
  EXPECT_EQ(c->vars.splits[1].local_width, 40);
  EXPECT_EQ(c->vars.splits[1].global_col, 43);
  EXPECT_EQ(c->vars.splits[1].global_width, 36);
  // The other lines keep the default split.
  EXPECT_EQ(c->vars.splits[0].local_width, 38);
  EXPECT_EQ(c->vars.splits[2].global_col, 41);
}

TEST_F(cdebug_vars_lists, GlobalListLines) {
  enter();
  // Assembly operand labels (kinds 8 and 9 in an assembly module's records) are no variables.
  for (auto [name, kind] : {std::pair{"oplabel", vshell::symbol_kind::operand_address},
                            std::pair{"bytelabel", vshell::symbol_kind::byte_value}}) {
    vshell::symbol_fields f{.name = name, .value = 0x0300};
    f.attributes[0] = vshell::storage::global;
    f.attributes[12] = static_cast<std::uint8_t>(kind);
    ASSERT_NE(vshell::add_symbol(s.m, s.symbols, f), nullptr);
  }
  auto variable = [](const std::string& name, const char* address, const std::string& contents, const std::string& type,
                     const std::string& more) {
    // Names padded to 33, contents right-aligned in 15, types padded to 25 (a longer one as it is).
    auto pad = [](std::size_t width, const std::string& t) { return std::string(width - std::min(width, t.size()), ' '); };
    return " " + name + pad(33, name) + address + " " + pad(15, contents) + contents + "  " + type + pad(25, type) + more;
  };
  bool failed = true;
  const std::vector<std::string> lines = global_list_lines(*c, list_kind::display, failed);
  EXPECT_FALSE(failed);
  const std::vector<std::string> expected{
      variable("a", "     2000", " ", "Integer Array ", ""),
      variable("f", "     0240", "", "C function ", ""),
      variable("g", "     0400", "0x0000", "Integer ", ""),
      variable("main", "     0200", "", "C function ", ""),
      variable("p", "     0420", "0x0410", "Structure Pointer ", "Structure Type -> point   "),
      variable("s", "     0410", " ", "Structure ", "Structure Type -> point   "),
      variable("__stack_ptr", "       f0", "", "Assembly Language Program ", ""),
  };
  ASSERT_EQ(lines.size(), 3 + expected.size());
  EXPECT_EQ(lines[2].substr(0, 24), " Variable               ");
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[3 + i], expected[i]) << i;

  // "mg" lists only variables with a type: a, g, p, s.
  const std::vector<std::string> modify = global_list_lines(*c, list_kind::modify, failed);
  ASSERT_EQ(modify.size(), 7u);
  EXPECT_EQ(modify[4], expected[2]);
  EXPECT_NE(modify[1].find("F4 - Modify Variable Contents"), std::string::npos);
}

TEST_F(cdebug_vars_lists, StructureWindowLines) {
  enter();
  const vshell::structure_template* point = vshell::find_structure_template(s.symbols, "_point");
  ASSERT_NE(point, nullptr);
  c->vars.expanded_display_name = " s.";
  bool failed = true;
  const std::vector<std::string> lines = structure_lines(*c, *point, 0x0410, failed);
  EXPECT_FALSE(failed);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[2], " s.");
  EXPECT_EQ(lines[4].substr(0, 43), " x" + std::string(32, ' ') + "     0410");
  EXPECT_EQ(lines[4].substr(43, 16), "          0x1234");
  EXPECT_EQ(lines[4].substr(59, 27), "  Integer                  ");
  EXPECT_EQ(lines[4].substr(86), "     0000");
  EXPECT_EQ(lines[5].substr(34, 9), "     0412");
  EXPECT_EQ(lines[5].substr(86), "     0002");
}

// Pointer members show their pointer values, whatever they point at:
// struct pm { char *cp; long *lp; float *fp; double *dp; int *ip; struct pm *next; } at 0x0440.
TEST_F(cdebug_vars_lists, StructureWindowShowsPointerMembersAsPointers) {
  enter();
  vsim::machine& m = s.m;
  vshell::structure_template* pm = vshell::add_structure_template(m, s.symbols, "pm");
  ASSERT_NE(pm, nullptr);
  struct member {
    const char* name;
    std::uint8_t type;  // 0 with the structure flag: a structure pointer
    std::uint16_t value;
  };
  const member members[] = {{"cp", 1, 0x0640}, {"lp", 3, 0x0608}, {"fp", 4, 0x0610},
                            {"dp", 5, 0x0618}, {"ip", 2, 0x0620}, {"next", 0, 0x0440}};
  std::uint32_t offset = 0;
  for (const member& mb : members) {
    vshell::symbol_fields f;
    f.name = mb.name;
    f.value = offset;
    f.attributes[2] = static_cast<std::uint8_t>(vshell::type_flag::member | vshell::type_flag::pointer |
                                                (mb.type == 0 ? vshell::type_flag::structure : 0));
    f.attributes[12] = mb.type;
    f.ptr_levels = 1;
    f.tag = "_pm";
    ASSERT_NE(vshell::add_structure_member(m, s.symbols, f), nullptr);
    vsim::st_word(m, 0x0440 + offset, mb.value);
    offset += 2;
  }
  pm->tmpl_size = offset;
  for (std::uint32_t a = 0x0600; a < 0x0640; ++a) vsim::st_byte(m, a, static_cast<std::uint8_t>(a));
  c->vars.expanded_display_name = " pmv.";
  bool failed = true;
  const std::vector<std::string> lines = structure_lines(*c, *pm, 0x0440, failed);
  EXPECT_FALSE(failed);
  ASSERT_EQ(lines.size(), 4 + std::size(members));
  std::map<std::string, std::string> contents;
  for (std::size_t i = 4; i < lines.size(); ++i) {
    const std::string name = lines[i].substr(1, lines[i].find(' ', 1) - 1);
    const std::string value = lines[i].substr(43, 16);
    contents[name] = value.substr(value.find_first_not_of(' '));
  }
  for (const member& mb : members) {
    char expected[8];
    std::snprintf(expected, sizeof expected, "0x%04x", mb.value);
    EXPECT_EQ(contents[mb.name], expected) << mb.name;
  }
}

TEST_F(cdebug_vars_lists, ModifyEditsAValueInPlace) {
  enter();
  // Lines a, g, p, s: down to g, F4, a new value; then F4 and ESC change nothing.
  press({key::down, key::f1 + 3});
  type(keys, "12");
  press({key::enter, key::f1 + 3});
  type(keys, "99");
  press({key::esc, key::esc});
  EXPECT_EQ(modify_global_variables(*c), 0);
  EXPECT_EQ(word(0x0400), 12);
  EXPECT_TRUE(messages().empty());
  // "dg" edits nothing.
  press({key::down, key::down, key::f1 + 3});
  type(keys, "5");
  press({key::enter, key::esc});
  EXPECT_EQ(display_global_variables(*c), 0);
  EXPECT_EQ(word(0x0400), 12);
}

TEST_F(cdebug_vars_lists, LocalListsWaitForTheFrame) {
  enter();
  EXPECT_EQ(modify_local_variables(*c), 0);
  EXPECT_EQ(messages(), std::vector<std::string>{"Locals Are Not Created Until Function Entry Code Is Executed"});
  pass({key::enter});
  pass({key::enter});
  const std::vector<std::string> lines = local_list_lines(*c, list_kind::modify);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3].substr(0, 59), " x" + std::string(32, ' ') + "     0502" + std::string(15, ' ') + "7");
}

TEST_F(cdebug_vars_lists, PickListFillsThePickRow) {
  enter();
  // F4 on row 0 opens the pick list (a, g, p, s): Enter on g fills entry 0, the pick row moves on.
  press({key::right, key::f1 + 3, key::down, key::enter, key::esc, key::esc});
  c_mode_pass(*c);
  EXPECT_EQ(global(0).vd_text, "g");
  EXPECT_EQ(global(0).vd_flags, 2u);
  EXPECT_EQ(shown(13), "g = 0x0000");
}

TEST_F(cdebug_vars_lists, ArrayOfStructuresChangesItsElementWithF5) {
  enter();
  // struct point q[2] at 0x0440.
  vshell::symbol_fields f;
  f.name = "q";
  f.value = 0x0440;
  f.attributes[0] = vshell::storage::global;
  f.attributes[2] = vshell::type_flag::structure | vshell::type_flag::array;
  f.tag = "_point";
  f.dims = 1;
  f.dim_list = {2};
  ASSERT_NE(vshell::add_symbol(s.m, s.symbols, f), nullptr);
  // "mg" lines a, g, p, q, s: Enter on q, F5 to element 1, F4 on its x, then F3 closes everything.
  press({key::down, key::down, key::down, key::enter, key::f1 + 4});
  type(keys, "1");
  press({key::enter, key::f1 + 3});
  type(keys, "42");
  press({key::enter, key::f1 + 2});
  EXPECT_EQ(modify_global_variables(*c), 0);
  EXPECT_EQ(word(0x0443), 42);
  EXPECT_EQ(word(0x0440), 0);
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(c->vars.exit_variable_display);
  EXPECT_EQ(c->vars.expanded_display_name, " ");
}

// After an index change the next structure window opened takes the following list definition
// of var.pnl (drawn one step further in); without one, the window of its own depth.
TEST_F(cdebug_vars_lists, AStructureWindowOpenedAfterAnIndexChangeTakesTheNextDefinition) {
  enter();
  // struct holder { struct point pt; int n; } hq[2] at 0x0460.
  vshell::structure_template* holder = vshell::add_structure_template(s.m, s.symbols, "holder");
  ASSERT_NE(holder, nullptr);
  holder->tmpl_size = 5;
  auto member = std::make_unique<vshell::symbol_record>();
  member->sym_name = "pt";
  member->sym_storage = vshell::storage::global;
  member->sym_type_flags = vshell::type_flag::structure;
  member->sym_tag = "_point";
  holder->tmpl_members.push_back(std::move(member));
  member = std::make_unique<vshell::symbol_record>();
  member->sym_name = "n";
  member->sym_value = 3;
  member->sym_storage = vshell::storage::global;
  member->sym_type = 2;  // int
  holder->tmpl_members.push_back(std::move(member));
  vshell::symbol_fields f{.name = "hq", .value = 0x0460, .tag = "_holder"};
  f.attributes[0] = vshell::storage::global;
  f.attributes[2] = vshell::type_flag::structure | vshell::type_flag::array;
  f.dims = 1;
  f.dim_list = {2};
  ASSERT_NE(vshell::add_symbol(s.m, s.symbols, f), nullptr);
  // Column 3 of row 4: the top left corner of definition 4's frame, the text of definition 3.
  std::vector<std::string> at_f3;
  screen.set_key_preproc([&](int k) {
    if (k == key::f1 + 2) at_f3.push_back(screen.screen_text(4).substr(3, 1));
    return k;
  });
  for (bool change : {false, true}) {
    SCOPED_TRACE(change);
    // "mg" lines a, g, hq, p, s: Enter on hq, [F5 to element 1,] Enter on pt (members n, pt).
    press({key::down, key::down, key::enter});
    if (change) {
      press({key::f1 + 4});
      type(keys, "1");
      press({key::enter});
    }
    press({key::down, key::enter, key::f1 + 2});
    EXPECT_EQ(modify_global_variables(*c), 0);
    EXPECT_EQ(messages(), std::vector<std::string>{});
    EXPECT_EQ(c->vars.structure_field_raise, 0) << "given back";
  }
  screen.remove_key_preproc();
  EXPECT_EQ(at_f3, (std::vector<std::string>{" ", "+"}));
}

TEST_F(cdebug_vars_editor, RecordingFormOfRa) {
  enter();
  std::vector<std::string> recorded;
  c->hooks.record_command = [&](const std::string& m, const std::string& o, const std::string& comment) {
    recorded.push_back(m + "|" + o + "|" + comment);
  };
  s.m.flags.record_commands_flag = 1;
  press({key::right});
  type(keys, "g");
  press({key::enter});
  type(keys, "1");
  press({key::enter});
  type(keys, "MAX");
  press({key::enter});
  c_mode_pass(*c);
  press({key::left, key::esc});  // ESC records nothing
  c_mode_pass(*c);
  EXPECT_EQ(recorded, std::vector<std::string>{"ra|g, Row :1, Width :MAX|Display Global Expression"});
  EXPECT_FALSE(global(0).vd_active);
}

// A row or width left empty is recorded as the command reads it, and the line recorded plays back.
TEST_F(cdebug_vars_editor, RecordedRaWithEmptyPartsPlaysBack) {
  struct empty_case {
    const char* row;
    const char* width;
    const char* operands;
  };
  const empty_case cases[] = {
      {"", "", "g, Row :Next"},
      {"", "MIN", "g, Row :Next, Width :MIN"},
      {"2", "", "g, Row :2"},
  };
  for (const empty_case& e : cases) {
    SCOPED_TRACE(e.operands);
    enter();
    std::vector<std::string> recorded;
    c->hooks.record_command = [&](const std::string& m, const std::string& o, const std::string&) {
      recorded.push_back(m + "|" + o);
    };
    s.m.flags.record_commands_flag = 1;
    press({key::right});
    type(keys, "g");
    press({key::enter});
    type(keys, e.row);
    press({key::enter});
    type(keys, e.width);
    press({key::enter});
    c_mode_pass(*c);
    ASSERT_EQ(recorded, std::vector<std::string>{std::string("ra|") + e.operands});
    s.m.flags.record_commands_flag = 0;
    EXPECT_EQ(line(cf_display_c_global, e.operands), 0);
    EXPECT_EQ(messages(), std::vector<std::string>{});
    c_mode_exit(*c);
  }
}

TEST_F(cdebug_vars_array, GridOfATwoDimensionalIntArray) {
  enter();
  const vshell::symbol_record* a = vshell::find_symbol(s.symbols, "a");
  ASSERT_NE(a, nullptr);
  array_view v = make_array_view(*c, *a, a->sym_value);
  EXPECT_EQ(v.rows, 3);
  EXPECT_EQ(v.cells_per_line, 14);
  const std::vector<std::string> grid = array_grid_lines(*c, v, nullptr);
  ASSERT_EQ(grid.size(), 3u);
  EXPECT_EQ(grid[0], " 0000 0000 0000 0000" + std::string(50, ' '));
  EXPECT_EQ(grid[2], " 0000 0000 0000 5678" + std::string(50, ' '));
  EXPECT_EQ(array_title(*c, v), " a [   0] [   0]");
  for (int k : {key::right, key::right, key::right, key::right, key::down, key::down, key::down}) array_move(v, k);
  EXPECT_EQ(array_title(*c, v), " a [   2] [   3]");
  EXPECT_EQ(cell_address(v, v.cursor_row, v.cursor_col), 0x2016u);
  array_move(v, key::home);
  array_move(v, key::end);
  EXPECT_EQ(v.cursor_row, 2);
  EXPECT_EQ(v.cursor_col, 3);
  EXPECT_EQ(v.idx[0], 0u);
}

TEST_F(cdebug_vars_array, WideArrayScrollsItsColumns) {
  vshell::symbol_record wide = *vshell::find_symbol(s.symbols, "a");
  wide.sym_dim_list = vshell::dimension_list{20, 3};
  array_view v = make_array_view(*c, wide, wide.sym_value);
  array_move(v, key::end);
  EXPECT_EQ(v.idx[0], 6u);
  EXPECT_EQ(v.cursor_col, 13);
  array_move(v, key::home);
  for (int i = 0; i < 14; ++i) array_move(v, key::right);
  EXPECT_EQ(v.idx[0], 1u);
  EXPECT_EQ(v.cursor_col, 13);
}

TEST_F(cdebug_vars_array, CellAndIndexEditing) {
  enter();
  const vshell::symbol_record* a = vshell::find_symbol(s.symbols, "a");
  c->vars.kind = list_kind::modify;
  // F4 on a[0][1]: ESC stores nothing, a typed value is stored.
  press({key::right, key::f1 + 3});
  type(keys, "77");
  press({key::esc, key::f1 + 3});
  type(keys, "1234");
  press({key::enter});
  // F1: 5 is past the first dimension, 2 and 3 are taken.
  press({key::f1});
  type(keys, "5");
  press({key::enter, key::ch(' ')});
  type(keys, "2");
  press({key::enter});
  type(keys, "3");
  press({key::enter, key::esc});
  display_global_array(*c, *a, a->sym_value);
  EXPECT_EQ(word(0x2002), 0x1234);
  EXPECT_EQ(messages(), std::vector<std::string>{"Maximum Value for Current Dimension is 2"});
  EXPECT_EQ(field(array_field::title), " a [   2] [   3]");
  EXPECT_EQ(field(array_field::address), "2016");
}

// A title longer than its field: at the first display it has scrolled until its end (the
// indexes) shows, column by column on a terminal, at once headless.
TEST_F(cdebug_vars_array, ALongTitleScrollsToItsEnd) {
  enter();
  const vshell::symbol_record* a = vshell::find_symbol(s.symbols, "a");
  ASSERT_NE(a, nullptr);
  for (bool headless : {true, false}) {
    SCOPED_TRACE(headless);
    s.m.hooks.headless = headless;
    c->vars.expanded_display_name = " " + std::string(70, 'n') + ".";
    const screenkit::Field* title = cp.field(array_field::title);
    ASSERT_NE(title, nullptr);
    int scroll_at_first_key = -1;
    screen.set_key_preproc([&](int k) {
      if (scroll_at_first_key < 0) scroll_at_first_key = title->scroll;
      return k;
    });
    press({key::esc});
    display_global_array(*c, *a, a->sym_value);
    screen.remove_key_preproc();
    const int over = static_cast<int>(field(array_field::title).size()) - title->width;
    ASSERT_GT(over, 0);
    EXPECT_EQ(scroll_at_first_key, over);
  }
}

}  // namespace
}  // namespace cdebug::testing
