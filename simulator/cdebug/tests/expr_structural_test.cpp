// Tests of the structural operators and of variable reads: elements, members, dereference, address-of, and the
// value texts get_variable_value gives by type, storage and address size.
#include <functional>
#include <vector>

#include "simulator/cdebug/tests/expr_fixture.h"

namespace vcdebug::testing {
namespace {

constexpr std::uint32_t global_request = 0x7813D00E;
constexpr std::uint32_t local_request = 0x7813D032;

class cdebug_eval_structural : public expression_test {
 protected:
  // A structure point at a frame offset of main, or at an address, by its storage.
  void add_point(std::string_view name, std::uint32_t value, std::uint8_t storage, std::string_view tag = "_point",
                 std::uint8_t ptr_levels = 0, std::uint8_t type_flags = vshell::type_flag::structure) {
    vshell::symbol_fields f{.name = name, .value = value, .ptr_levels = ptr_levels, .tag = tag};
    f.attributes[0] = storage;
    f.attributes[2] = type_flags;
    s.symbols.mod_type = 0;
    if (storage & vshell::storage::local) {
      vshell::add_local_symbol(s.m, s.symbols, *s.symbols.current_function_ptr, f);
    } else {
      vshell::add_symbol(s.m, s.symbols, f);
    }
  }
};

struct element_case {
  std::string_view text;
  std::string_view result;
  std::string_view value_text;
};

void check(const std::function<std::string(std::string_view)>& run_one, const std::vector<element_case>& cases,
           const c_evaluator& ev) {
  for (const element_case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(run_one(c.text), c.result);
    EXPECT_EQ(ev.eval_control.ecb_value_text, c.value_text);
  }
}

TEST_F(cdebug_eval_structural, ElementsAndTheirAddresses) {
  poke(0x2018, "11 22");
  poke(0x2008, "33 44");
  add_variable("i", 0x0630, 0x88, 0, type_code::int_);
  add_variable("j", 0x0632, 0x88, 0, type_code::int_);
  add_variable("ip", 0x0620, 0x80, vshell::type_flag::pointer, type_code::int_, 1);
  add_variable("cp", 0x0622, 0x80, vshell::type_flag::pointer, type_code::char_, 1);
  poke(0x0630, "02 00 03 00");
  poke(0x0620, "00 30 45 03");
  poke(0x3004, "aa bb");
  poke(0x0345, "41");
  check([this](std::string_view t) { return run(t, global_request); },
        {
            {"a[2][3]", "0 '0x5678'", "0x2016"},
            {"a[3][0]", "0 '0x2211'", "0x2018"},
            {"a[0][4]", "0 '0x4433'", "0x2008"},
            {"a[i][j]", "0 '0x5678'", "0x2016"},
            {"a[2.9][3]", "0 '0x5678'", "0x2016"},
            {"a[1]", "0 ''", ""},
            {"&a[2]", "0 ''", "0x2010"},
            {"&a[1][2]", "0 ''", "0x200c"},
            {"ip[2]", "0 '0xbbaa'", "0x3004"},
            {"*cp", "0 '0x41 - 'A''", "0x0345"},
            {"*a[2]", "0 '0x0000'", "0x2010"},
            {"a[\"x\"]", "1 '' | Syntax Error", ""},
            {"5[1]", "1 '' | Syntax Error", ""},
            {"g[1]", "1 '' | Not an Array : g", ""},
            {"g[q]", "1 '' | Not an Array : g | Undefined Symbol ->q", ""},
            {"*g", "1 '' | Incorrect Number of Levels of Indirection : g", ""},
        },
        ev);
  // a[1] leaves the row's address, with one dimension still to go.
  ASSERT_EQ(eval(ev, "a[1]", global_request), 0);
  const parse_node& element = *ev.end_of_tree_ptr->node_left;
  EXPECT_EQ(element.node_class, node_class::element_address);
  EXPECT_EQ(element.node_address, 0x2008u);
  EXPECT_EQ(ev.eval_control.ecb_status, 0x30002u);

  // Past the declared dimensions: the message, then the element is read all the same.
  EXPECT_EQ(run("(&a[1][2])[1]", global_request), "0 '0x0000' | Too Many Array Dimensions : a");
  EXPECT_EQ(ev.eval_control.ecb_value_text, "0x200e");
  // An element read is a value, which has no elements.
  EXPECT_EQ(run("a[1][2][3]", global_request), "1 '0x0000' | Syntax Error");
}

TEST_F(cdebug_eval_structural, MembersOfStructuresAndStructurePointers) {
  add_point("ls", 4, vshell::storage::local);
  add_point("odd", 0x0700, 0x80, "_nope");
  add_point("np", 0x0702, 0x80, "_point", 1);  // levels but no pointer flag
  poke(0x0504, "99 00 42");
  check([this](std::string_view t) { return run(t, global_request); },
        {
            {"s.y", "0 '0x41 - 'A''", "0x0412"},
            {"s.x", "0 '0x1234'", "0x0410"},
            {"p->y", "0 '0x41 - 'A''", "0x0412"},
            {"&s.y", "0 ''", "0x0412"},
            {"s.z", "1 '' | Not a Structure Member : z", ""},
            {"g.x", "1 '' | Not a Structure : g", ""},
            {"a.x", "1 '' | Not Enough Dimensions : a", ""},
            {"p.x", "1 '' | Not Enough Dimensions : p", ""},
            {"s->x", "1 '' | Incorrect Number of Levels of Indirection : s", ""},
            {"g->x", "1 '' | Incorrect Number of Levels of Indirection : g", ""},
            {"np->x", "1 '' | Not a Structure Pointer : np", ""},
            {"a[1].x", "1 '' | Syntax Error", ""},
            {"odd.x", "1 '' | Undefined Structure Template ->'_nope' | Undefined Structure Template ->'_nope'", ""},
        },
        ev);
  EXPECT_EQ(ev.eval_control.ecb_status & 0x40000u, 0u);

  // struct rec { char c; char arr[4]; } r at 0x0700: an array member leaves its address.
  vshell::add_structure_template(s.m, s.symbols, "rec")->tmpl_size = 5;
  vshell::symbol_fields arr{.name = "arr", .value = 1, .dims = 1, .dim_list = {4}};
  arr.attributes[0] = 0x80;
  arr.attributes[2] = vshell::type_flag::array | vshell::type_flag::member;
  arr.attributes[12] = type_code::char_;
  vshell::add_structure_member(s.m, s.symbols, arr);
  add_point("r", 0x0700, 0x80, "_rec");
  poke(0x0703, "5a");
  EXPECT_EQ(run("r.arr", global_request), "0 ''");
  EXPECT_EQ(ev.eval_control.ecb_address, 0x0701u);
  EXPECT_EQ(ev.eval_control.ecb_result_symbol->sym_name, "arr");
  EXPECT_EQ(run("r.arr[2]", global_request), "0 '0x5a - 'Z''");
  EXPECT_EQ(ev.eval_control.ecb_value_text, "0x0703");
  // A local structure's members lie in main's frame.
  EXPECT_EQ(run("ls.y", local_request), "0 '0x42 - 'B''");
  EXPECT_EQ(ev.eval_control.ecb_value_text, "0x0506");
  EXPECT_EQ(ev.eval_control.ecb_status, 0x50008u);
}

// Pointers to pointers, arrays of pointers and pointer members: each '*' and '[' follows one
// level, reading the pointer it passes through. char **pp at 0x0436 points at two char
// pointers at 0x0440 (0x0640, 0x0641) and the text "ABC" at 0x0640; int **ipp at 0x0438 points
// at 0x0444, which holds 0x0650, where the ints 0x1111 and 0x2222 lie; char *parr[3] at 0x0430
// holds 0x0640, 0x0641 and 0x0642; struct pm { char *cp; long *lp; } q at 0x0460 holds 0x0641
// and 0x0660 (the long 0x12345678), qp at 0x0464 points at q; main's local char **lpp sits at
// frame offset 4 and holds 0x0440.
TEST_F(cdebug_eval_structural, EachLevelOfAPointerToAPointerIsFollowed) {
  namespace type_flag = vshell::type_flag;
  vshell::symbol_fields parr{.name = "parr", .value = 0x0430, .ptr_levels = 1, .dims = 1, .dim_list = {3}};
  parr.attributes[0] = 0x80;
  parr.attributes[2] = type_flag::pointer | type_flag::array;
  parr.attributes[12] = type_code::char_;
  ASSERT_NE(vshell::add_symbol(s.m, s.symbols, parr), nullptr);
  add_variable("pp", 0x0436, 0x80, type_flag::pointer, type_code::char_, 2);
  add_variable("ipp", 0x0438, 0x80, type_flag::pointer, type_code::int_, 2);
  add_variable("lpp", 4, vshell::storage::local, type_flag::pointer, type_code::char_, 2);
  vshell::add_structure_template(s.m, s.symbols, "pm")->tmpl_size = 4;
  const std::pair<std::string_view, std::uint8_t> members[] = {{"cp", type_code::char_}, {"lp", type_code::long_}};
  std::uint32_t offset = 0;
  for (const auto& [name, type] : members) {
    vshell::symbol_fields f{.name = name, .value = offset, .ptr_levels = 1, .tag = "_pm"};
    f.attributes[0] = 0x80;
    f.attributes[2] = type_flag::member | type_flag::pointer;
    f.attributes[12] = type;
    ASSERT_NE(vshell::add_structure_member(s.m, s.symbols, f), nullptr);
    offset += 2;
  }
  add_point("q", 0x0460, 0x80, "_pm");
  add_point("qp", 0x0464, 0x80, "_pm", 1, type_flag::structure | type_flag::pointer);
  poke(0x0430, "40 06 41 06 42 06");
  poke(0x0436, "40 04 44 04");
  poke(0x0440, "40 06 41 06 50 06");
  poke(0x0460, "41 06 60 06 60 04");
  poke(0x0504, "40 04");
  poke(0x0640, "41 42 43");
  poke(0x0650, "11 11 22 22");
  poke(0x0660, "78 56 34 12");
  struct level_case {
    std::string_view text;
    std::string_view result;
    std::string_view place;  // the address text of what was read
    std::uint32_t kind;      // the value part of the result kind
  };
  constexpr std::uint32_t pointer = value_kind::pointer;
  constexpr std::uint32_t uchar = value_kind::unsigned_char;
  const level_case cases[] = {
      {"*pp", "0 '0x0640'", "0x0440", pointer},
      {"**pp", "0 '0x41 - 'A''", "0x0640", uchar},
      {"pp[0]", "0 '0x0640'", "0x0440", pointer},
      {"pp[1]", "0 '0x0641'", "0x0442", pointer},
      {"pp[0][1]", "0 '0x42 - 'B''", "0x0641", uchar},
      {"pp[1][1]", "0 '0x43 - 'C''", "0x0642", uchar},
      {"*pp[1]", "0 '0x42 - 'B''", "0x0641", uchar},
      {"(*pp)[2]", "0 '0x43 - 'C''", "0x0642", uchar},
      {"*(pp + 1)", "0 '0x0641'", "0x0442", pointer},
      {"**(pp + 1)", "0 '0x42 - 'B''", "0x0641", uchar},
      {"*ipp", "0 '0x0650'", "0x0444", pointer},
      {"**ipp", "0 '0x1111'", "0x0650", value_kind::unsigned_int},
      {"ipp[0][1]", "0 '0x2222'", "0x0652", value_kind::unsigned_int},
      {"*parr", "0 '0x0640'", "0x0430", pointer},
      {"**parr", "0 '0x41 - 'A''", "0x0640", uchar},
      {"parr[2]", "0 '0x0642'", "0x0434", pointer},
      {"parr[1][0]", "0 '0x42 - 'B''", "0x0641", uchar},
      {"parr[1][1]", "0 '0x43 - 'C''", "0x0642", uchar},
      {"*parr[2]", "0 '0x43 - 'C''", "0x0642", uchar},
      {"*(parr + 1)", "0 '0x0641'", "0x0432", pointer},
      {"q.cp", "0 '0x0641'", "0x0460", pointer},
      {"*q.cp", "0 '0x42 - 'B''", "0x0641", uchar},
      {"q.cp[1]", "0 '0x43 - 'C''", "0x0642", uchar},
      {"*q.lp", "0 '0x12345678'", "0x0660", value_kind::unsigned_long},
      {"q.lp[0]", "0 '0x12345678'", "0x0660", value_kind::unsigned_long},
      {"qp->cp[0]", "0 '0x42 - 'B''", "0x0641", uchar},
      {"*qp->lp", "0 '0x12345678'", "0x0660", value_kind::unsigned_long},
      {"*&q.cp", "0 '0x0641'", "0x0460", pointer},
  };
  for (const level_case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(run(c.text, global_request), c.result);
    EXPECT_EQ(ev.eval_control.ecb_value_text, c.place);
    EXPECT_EQ(ev.eval_control.ecb_result_kind & 0xFFF & ~(value_kind::address | value_kind::byte_address), c.kind);
  }
  // '&' over what a level reached gives its address; '*' takes an '&' back.
  const level_case addresses[] = {
      {"&pp[1]", "0 ''", "0x0442", 0},      {"&pp[1][2]", "0 ''", "0x0643", 0},     {"&*pp", "0 ''", "0x0440", 0},
      {"&**pp", "0 ''", "0x0640", 0},       {"&parr[1][2]", "0 ''", "0x0643", 0},  {"&q.cp[1]", "0 ''", "0x0642", 0},
      {"*&pp[1]", "0 '0x0641'", "0x0442", 0},
  };
  for (const level_case& c : addresses) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(run(c.text, global_request), c.result);
    EXPECT_EQ(ev.eval_control.ecb_value_text, c.place);
  }
  // A pointer to a pointer at a one-byte address holds one byte; the pointer it leads to is a
  // whole one, as the row that shows zpp follows it.
  add_variable("zpp", 0x0050, 0x80, type_flag::pointer, type_code::char_, 2, 0, 0x01);
  poke(0x0050, "34 12");
  poke(0x0034, "40 06");
  EXPECT_EQ(run("*zpp", global_request), "0 '0x0640'");
  EXPECT_EQ(ev.eval_control.ecb_value_text, "0x0034");
  EXPECT_EQ(run("zpp[0][1]", global_request), "0 '0x42 - 'B''");
  EXPECT_EQ(ev.eval_control.ecb_value_text, "0x0641");
  // A local pointer to a pointer: its own value from main's frame, the rest from where it leads.
  EXPECT_EQ(run("*lpp", local_request), "0 '0x0640'");
  EXPECT_EQ(run("lpp[0][2]", local_request), "0 '0x43 - 'C''");
  EXPECT_EQ(ev.eval_control.ecb_value_text, "0x0642");
}

TEST_F(cdebug_eval_structural, VariableTextsByTypeStorageAndAddressSize) {
  const std::string long_name(32, 'v');
  const std::string longer_name = long_name + "vvvvvvvv";
  add_variable(long_name, 0x0640, 0x80, 0, type_code::int_);
  add_variable("li", 6, vshell::storage::local, 0, type_code::int_);
  add_variable("lc", 8, vshell::storage::local, 0, type_code::char_);
  add_variable("zp", 0x0042, 0x80, vshell::type_flag::pointer, type_code::int_, 1, 0, 0x01);
  add_variable("fl", 0x0650, 0x80, 0, type_code::float_);
  add_variable("db", 0x0654, 0x80, 0, type_code::double_);
  add_variable("sl", 0x065C, 0x88, 0, type_code::long_);
  poke(0x0640, "fe ff");
  poke(0x0506, "fe ff 41");
  poke(0x0042, "34 12");
  poke(0x0650, "00 00 80 7f");
  poke(0x0654, "00 00 00 00 00 00 04 40");
  poke(0x065C, "f9 ff ff ff");
  const std::uint32_t value = request::value | request::texts | request::all_scopes;
  struct text_case {
    std::string_view text;
    std::uint32_t request;
    std::string_view result;
    std::uint32_t kind;
  };
  const text_case cases[] = {
      {longer_name, value, "0 '0xfffe'", value_kind::unsigned_int},
      {"li", value, "0 '-2'", value_kind::signed_int},
      {"lc", value | request::characters, "0 '65 - 'A''", value_kind::signed_char},
      {"lc", value, "0 '65'", value_kind::signed_char},
      {"zp", value, "0 '0x34'", value_kind::byte_pointer},
      {"p", value, "0 '0x0410'", value_kind::pointer},
      {"fl", value, "0 'inf'", value_kind::float_value},
      {"db", value, "0 '2.5'", value_kind::double_value},
      {"sl", value, "0 '-7'", value_kind::signed_long},
      {"main", value, "0 ''", 0},
      {"s", value, "0 ''", 0},
      {"g", request::all_scopes, "0 ''", 0},
  };
  for (const text_case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(run(c.text, c.request), c.result);
    EXPECT_EQ(ev.eval_control.ecb_result_kind, c.kind);
  }
  // The address by address size, and as one byte.
  s.m.target.program_address_size = 6;
  add_variable("far", 0x012345, 0x80, 0, type_code::char_);
  EXPECT_EQ(run("far", request::address | request::texts | request::all_scopes), "0 ''");
  EXPECT_EQ(ev.eval_control.ecb_value_text, "0x012345");
  EXPECT_EQ(ev.eval_control.ecb_result_kind, value_kind::address);
  EXPECT_EQ(run("zp", request::address | request::texts | request::all_scopes), "0 ''");
  EXPECT_EQ(ev.eval_control.ecb_value_text, "0x42");
  EXPECT_EQ(ev.eval_control.ecb_result_kind, value_kind::byte_address);
}

}  // namespace
}  // namespace vcdebug::testing
