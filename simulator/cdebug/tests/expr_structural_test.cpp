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
