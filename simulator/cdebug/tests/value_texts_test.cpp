// Tests of the value and type texts of C variables and of storing typed values into them.
#include "simulator/cdebug/value_texts.h"

#include "simulator/cdebug/tests/expr_fixture.h"

namespace vcdebug::testing {
namespace {

// Runs the text conversions and the store functions against the fixture program's symbols and
// memory; the tests add further symbols where they need another storage, type or address.
class cdebug_eval_value_texts : public expression_test {
 protected:
  // The lookup result is dereferenced unchecked, so the name must already be in the symbol table;
  // a test calls add_variable before asking for a name of its own.
  const symbol_record& global(std::string_view name) { return *vshell::find_symbol(s.symbols, name); }
};

TEST_F(cdebug_eval_value_texts, TheProgramsVariables) {
  // Low byte first: 0c 00 at g's address reads back as 0x000c.
  poke(0x0400, "0c 00");
  struct variable_case {
    std::string_view name;
    std::string_view type;
    std::string_view value;
  };
  // Every type text ends in a blank. A whole structure has a single blank as its value, while a
  // function and an assembly symbol have an empty one.
  const variable_case cases[] = {
      {"g", "Integer ", "0x000c"},
      {"a", "Integer Array ", "0x0000"},
      {"s", "Structure ", " "},
      {"p", "Structure Pointer ", "0x0410"},
      {"main", "C function ", ""},
      {"__stack_ptr", "Assembly Language Program ", ""},
  };
  for (const variable_case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(convert_variable_type(ev, global(c.name)), c.type);
    EXPECT_EQ(convert_variable_value(ev, global(c.name)), c.value);
  }
  EXPECT_EQ(convert_indexes_to_ascii(global("a")), "[0][0]");
  EXPECT_EQ(convert_indexes_to_ascii(global("g")), "");
  // 0x20 is the lowest code shown as itself; 0x1F just below it and 0x7F become a dot.
  EXPECT_EQ(convert_byte_to_ascii(0x41), 'A');
  EXPECT_EQ(convert_byte_to_ascii(0x7F), '.');
  EXPECT_EQ(convert_byte_to_ascii(0x1F), '.');
  EXPECT_EQ(convert_byte_to_ascii(0x20), ' ');

  const vshell::structure_template* point = vshell::find_structure_template(s.symbols, "_point");
  ASSERT_NE(point, nullptr);
  // The last argument is the structure's base address, to which the member's offset is added: y is
  // the byte at 0x0412, so it prints two digits where x prints four.
  EXPECT_EQ(convert_structure_member_value(ev, *vshell::find_structure_member(*point, "x"), 0x0410), "0x1234");
  EXPECT_EQ(convert_structure_member_value(ev, *vshell::find_structure_member(*point, "y"), 0x0410), "0x41");
  EXPECT_TRUE(messages().empty());
}

TEST_F(cdebug_eval_value_texts, TypeTexts) {
  namespace tf = vshell::type_flag;
  struct type_case {
    std::uint8_t storage;
    std::uint8_t flags;
    std::uint8_t type;
    std::string_view text;
  };
  // Storage bit 0x40 gives Register for scalars and pointers, but not for the arrays or the plain
  // structure here. Bit 0x01 gives Unsigned for char and long, yet 0x81 with a double prints just
  // Double.
  const type_case cases[] = {
      {0xC1, tf::pointer, type_code::char_, "Register Unsigned Character Pointer "},
      {0x41, 0, type_code::long_, "Register Unsigned Long "},
      {0xC0, tf::array, type_code::int_, "Integer Array "},
      {0xC0, tf::pointer | tf::array, type_code::float_, "Float Pointer Array "},
      {0x81, 0, type_code::double_, "Double "},
      {0xC0, tf::structure, 0, "Structure "},
      {0xC0, tf::structure | tf::pointer, 0, "Register Structure Pointer "},
      {0x80, tf::structure | tf::array, 0, "Structure Array "},
      {0x04, 0, 0, "C function "},
  };
  for (const type_case& c : cases) {
    SCOPED_TRACE(c.text);
    symbol_record r;
    r.sym_storage = c.storage;
    r.sym_type_flags = c.flags;
    r.sym_type = c.type;
    EXPECT_EQ(convert_variable_type(ev, r), c.text);
  }
  // Set after the table, whose int rows expect Integer; with it on, the same int type is named
  // Short.
  ev.ints_are_longs = true;
  EXPECT_EQ(convert_variable_type(ev, global("g")), "Short ");
}

TEST_F(cdebug_eval_value_texts, ValueTextsBySignednessAndType) {
  // Three views of one byte: 0x41 prints as 65 only with storage 0x88, and as hex with 0x80 or
  // 0x89.
  add_variable("hc", 0x0600, 0x80, 0, type_code::char_);
  add_variable("dc", 0x0600, 0x88, 0, type_code::char_);
  add_variable("uc", 0x0600, 0x89, 0, type_code::char_);
  add_variable("si", 0x0602, 0x88, 0, type_code::int_);
  add_variable("sl", 0x0604, 0x88, 0, type_code::long_);
  add_variable("hl", 0x0604, 0x80, 0, type_code::long_);
  add_variable("fl", 0x0608, 0x80, 0, type_code::float_);
  add_variable("db", 0x060C, 0x80, 0, type_code::double_);
  add_variable("cp", 0x0614, 0x80, vshell::type_flag::pointer, type_code::char_, 1);
  // Same bytes as cp, 34 12, but the final argument 0x01 cuts the text to the low byte, 0x34.
  add_variable("zp", 0x0616, 0x80, vshell::type_flag::pointer, type_code::char_, 1, 0, 0x01);
  add_variable("lx", 2, vshell::storage::local, 0, type_code::int_);
  // Laid out from 0x0600 to match the addresses above: fe ff at 0x0602 is -2, f9 ff ff ff at
  // 0x0604 is -7 or 0xfffffff9, and 00 00 20 40 at 0x0608 is the float 2.5.
  poke(0x0600, "41 00 fe ff f9 ff ff ff 00 00 20 40 00 00 00 00 00 00 04 40 34 12 34 12");
  struct value_case {
    std::string_view name;
    std::string_view text;
  };
  // Floating values are padded on the left, to 11 characters for a float and 15 for a double.
  const value_case cases[] = {
      {"hc", "0x41"},          {"dc", "65"},
      {"uc", "0x41"},          {"si", "-2"},
      {"sl", "-7"},            {"hl", "0xfffffff9"},
      {"fl", "        2.5"},   {"db", "            2.5"},
      {"cp", "0x1234"},        {"zp", "0x34"},
  };
  for (const value_case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(convert_variable_value(ev, global(c.name)), c.text);
  }
  const symbol_record* lx = vshell::find_local(s.symbols, "lx");
  ASSERT_NE(lx, nullptr);
  EXPECT_EQ(convert_variable_value(ev, *lx), "7");
}

TEST_F(cdebug_eval_value_texts, StoringTypedValues) {
  add_variable("fl", 0x0608, 0x80, 0, type_code::float_);
  add_variable("db", 0x060C, 0x80, 0, type_code::double_);
  add_variable("c", 0x0614, 0x88, 0, type_code::char_);
  add_variable("l", 0x0618, 0x88, 0, type_code::long_);
  struct store_case {
    std::string_view name;
    std::string_view text;
    int result;
    std::uint32_t address;
    std::string_view bytes;
  };
  // Integer text is read as hex with or without 0x, and extra high digits are dropped: 12345
  // leaves 0x2345 in g. Floating text is decimal. Row order matters: the zz and x2.5 rows expect
  // the bytes that earlier rows stored, showing that rejected text changes nothing.
  const store_case cases[] = {
      {"g", "10", 0, 0x0400, "10 00"},
      {"g", "0x10", 0, 0x0400, "10 00"},
      {"g", "12345", 0, 0x0400, "45 23"},
      {"c", "1FF", 0, 0x0614, "ff"},
      {"l", "89abcdef", 0, 0x0618, "ef cd ab 89"},
      {"l", "123456789", 0, 0x0618, "89 67 45 23"},
      {"p", "0500", 0, 0x0420, "00 05"},
      {"fl", "2.5", 0, 0x0608, "00 00 20 40"},
      {"db", "2.5", 0, 0x060C, "00 00 00 00 00 00 04 40"},
      {"g", "zz", 1, 0x0400, "45 23"},
      {"fl", "x2.5", 1, 0x0608, "00 00 20 40"},
      {"s", "1234", 0, 0x0410, "34 12 41"},
      {"main", "1234", 0, 0x0200, "00 00"},
  };
  for (const store_case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::string(c.text));
    // Cleared for each row, or the Syntax Error of a rejected text would be counted against the
    // rows after it.
    s.m.message_log.clear();
    EXPECT_EQ(store_variable_value(ev, global(c.name), c.text), c.result);
    const std::string expected = testkit::hex_bytes(std::string(c.bytes));
    std::string stored;
    // Only as many bytes are compared as the row lists.
    for (std::size_t i = 0; i < expected.size(); ++i) {
      stored += static_cast<char>(vsim::gt_byte(s.m, c.address + static_cast<std::uint32_t>(i)));
    }
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(messages(), c.result == 0 ? std::vector<std::string>{} : std::vector<std::string>{"Syntax Error"});
  }

  // A local in its frame, a member at its structure's address.
  ASSERT_EQ(store_variable_value(ev, *vshell::find_local(s.symbols, "x"), "2a"), 0);
  EXPECT_EQ(word_at(0x0502), 0x2Au);
  const vshell::structure_template* point = vshell::find_structure_template(s.symbols, "_point");
  ASSERT_EQ(store_structure_member_value(ev, *vshell::find_structure_member(*point, "y"), 0x0410, "42"), 0);
  // Offset 2 from the base 0x0410, and 42 is taken as hex here too.
  EXPECT_EQ(vsim::gt_byte(s.m, 0x0412), 0x42u);
}

}  // namespace
}  // namespace vcdebug::testing
