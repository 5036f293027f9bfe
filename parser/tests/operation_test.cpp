// Binary and unary operations in process: comparisons through the common emitter, records
// written beside an error (which a golden file cannot show, as errors remove the record
// file), literal folds and pointer scaling of literals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/declarations/symbol_table.h"
#include "parser/expressions/expression_parser.h"
#include "parser/expressions/operation.h"
#include "parser/expressions/operator_table.h"
#include "parser/expressions/parse_tree.h"
#include "parser/tests/expression_records.h"
#include "parser/tests/parser_fixture.h"
#include "pass_support/compiler_state.h"

namespace {

using vccpa::testing_support::ParserOn;
using vccpa::testing_support::records_text;
namespace ps = pass_support;

struct Name {
  std::string name;
  std::uint8_t value_type = ps::class_int;
  std::uint8_t kind = 0;
  std::uint8_t base_type = 0;
  std::uint8_t indirection = 0;
  std::uint8_t place = 0;
};

// char c; unsigned char uc; unsigned long ul; int a, b, x, y; unsigned u; long l; double d;
// unsigned double ud; char *cp;
// int *p; long *q; int bk in a bank; int z in page zero; all static; register int r, *rp.
std::vector<Name> names() {
  return {
      {.name = "_c", .value_type = ps::class_char},
      {.name = "_uc", .value_type = ps::class_char, .kind = vccpa::kind::is_unsigned},
      {.name = "_ul", .value_type = ps::class_long, .kind = vccpa::kind::is_unsigned},
      {"_a"}, {"_b"}, {"_x"}, {"_y"},
      {.name = "_u", .kind = vccpa::kind::is_unsigned},
      {.name = "_l", .value_type = ps::class_long},
      {.name = "_d", .value_type = ps::class_double},
      {.name = "_ud", .value_type = ps::class_double, .kind = vccpa::kind::is_unsigned},
      {.name = "_cp", .kind = vccpa::kind::pointer, .base_type = ps::class_char, .indirection = 1},
      {.name = "_p", .kind = vccpa::kind::pointer, .base_type = ps::class_int, .indirection = 1},
      {.name = "_q", .kind = vccpa::kind::pointer, .base_type = ps::class_long, .indirection = 1},
      {.name = "_bk", .place = vccpa::place_flag::banked},
      {.name = "_z", .place = vccpa::place_flag::internal},
      {.name = "_r", .kind = vccpa::kind::register_variable},
      {.name = "_rp", .kind = vccpa::kind::pointer | vccpa::kind::register_variable, .base_type = ps::class_int,
       .indirection = 1},
  };
}

// An expression parsed into its tree without evaluating it; then one subtree is evaluated.
struct Tree {
  explicit Tree(std::string_view text, bool internal = false) : on(text) {
    on->opt.internal_flag = internal;
    for (const Name& d : names()) {
      vccpa::clear_name_area(on->sym);
      vccpa::symbol_entry& s = on->sym.symbol_staging;
      s.set_name(d.name);
      s.sy_value_type = d.value_type;
      s.sy_base_type = d.base_type != 0 ? d.base_type : d.value_type;
      s.sy_kind = d.kind;
      s.sy_indirection = d.indirection;
      s.sy_place_flags = d.place;
      vccpa::insert_symbol(on->sym, on->diag);
    }
    on->stmt.in_function_flag = true;
    on->diag.line_number = 1;
    on->expr.skip_evaluation = true;
    vccpa::parse_expression(*on);
    on->expr.skip_evaluation = false;
    on->io.code_buffer.clear();
  }
  // The first node of a row.
  std::int32_t find(int row) {
    for (std::int32_t n = 1; n <= on->expr.node_count; ++n) {
      if (on->expr.node(n).op == row) return n;
    }
    return 0;
  }
  // The records of evaluating the subtree at n.
  std::string walk(std::int32_t n) {
    vccpa::walk_tree(*on, n);
    return records_text(on->io.code_buffer);
  }
  std::string walk_root() { return walk(on->expr.tree_root); }
  // The text of the operand a node was evaluated into.
  std::string text_of(std::int32_t n) { return std::string(on->expr.entry(on->expr.node(n).operand_no).text_view()); }
  ParserOn on;
};

struct Case {
  const char* what;
  const char* text;
  const char* records;
  const char* out = "";
};

// The comparison row's handler is not this module's: the common emitter is called on the
// comparison node directly.
std::string compare(Tree& t, bool equality) {
  const std::int32_t root = t.on->expr.tree_root;
  t.walk(t.on->expr.node(root).left);
  t.walk(t.on->expr.node(root).right);
  t.on->expr.current_node = root;
  t.on->expr.operation.equality_compare = equality;
  vccpa::emit_operation(*t.on, vccpa::oper::compare, 1, 1, 1);
  return records_text(t.on->io.code_buffer);
}

TEST(Operation, ComparisonRecordsAndFlags) {
  struct CompareCase {
    const char* what;
    const char* text;
    const char* records;
    bool unsigned_compare;
    bool equality = false;  // == or !=
  };
  const CompareCase cases[] = {
      // A char compared with the literal 0 by == or != needs no compare record: the flags of
      // its load answer. An ordered relation needs the carry and overflow of the compare.
      {"char with 0", "c == 0;", "op \"0\" op \"_c\" 4502 4601 6801 4601 4502 4601 4501", false, true},
      {"char with 0, ordered", "c < 0;", "op \"0\" op \"_c\" 4502 4601 6801 4601 4502 4601 4501 0111", false},
      {"unsigned char with 0, ordered", "uc >= 0;", "op \"0\" op \"_uc\" 4502 4601 6801 4601 4502 4601 4501 0111", true},
      {"char with 1", "c == 1;", "op \"1\" op \"_c\" 4502 4601 6801 4601 4502 4601 4501 0111", false, true},
      // An int compare keeps no mode: the right operand is loaded.
      {"two ints", "a < b;", "op \"_b\" op \"_a\" 4502 6902 4601 6802 4601 4502 4601 4501 0102", false},
      {"an unsigned operand", "a < u;", "op \"_u\" op \"_a\" 4502 6902 4601 6802 4601 4502 4601 4501 0102", true},
      {"a double, even unsigned", "d < ud;", "op \"_ud\" op \"_d\" 4502 6905 4601 6805 4601 4502 4601 4501 0105", false},
      {"pointers", "p == p;", "op \"_p\" op \"_p\" 4502 6907 4601 6807 4601 4502 4601 4501 0102", true, true},
      {"two literals are not folded", "1 < 2;", "op \"2\" op \"1\" 4502 4601 6A01 4601 4502 4601 4501 0111", false},
      // The usual arithmetic conversions: two unsigned chars stay char; a signed and an
      // unsigned char both go to int, each widened by its own sign; an unsigned char is
      // promoted to a signed int; an unsigned int converts to a signed long.
      {"two unsigned chars", "uc < uc;", "op \"_uc\" op \"_uc\" 4502 4601 6801 4601 4502 4601 4501 0121", true},
      {"a signed and an unsigned char", "c < uc;",
       "op \"_uc\" op \"_c\" 4502 6901 8C00 4601 6801 4601 4502 4601 8B00 4501 0102", false},
      {"an int and an unsigned char", "a < uc;",
       "op \"_uc\" op \"_a\" 4502 6901 8C00 4601 6802 4601 4502 4601 4501 0102", false},
      {"a long and an unsigned int", "l < u;",
       "op \"_u\" op \"_l\" 4502 6902 9600 4601 6803 4601 4502 4601 4501 0103", false},
      {"an unsigned long and an int", "ul < a;",
       "op \"_a\" op \"_ul\" 4502 6902 9600 4601 6803 4601 4502 4601 4501 0103", true},
      {"an unsigned char and a literal above 127", "uc != 200;",
       "op \"200\" op \"_uc\" 4502 6B02 4601 6801 4601 4502 4601 8B00 4501 0102", false, true},
      {"an unsigned char and a negative literal", "uc == -1;",
       "op \"65535\" op \"_uc\" 4502 6B02 4601 6801 4601 4502 4601 8B00 4501 0102", false, true},
      {"a char and an unsigned hexadecimal literal above 7Fh", "c == 0xFF;",
       "op \"255\" op \"_c\" 4502 6B02 4601 6801 4601 4502 4601 8B00 4501 0102", false, true},
      {"a char and a small hexadecimal literal", "c < 0x10;",
       "op \"16\" op \"_c\" 4502 4601 6801 4601 4502 4601 4501 0111", false},
      {"an int and an unsigned int literal", "a < 0x100;",
       "op \"256\" op \"_a\" 4502 6B02 4601 6802 4601 4502 4601 4501 0102", true},
      // The char loaded through the pointer is in A: it is kept there (save and restore as a
      // char) while the literal is loaded, and only then widened.
      {"an object through a pointer and a wider literal", "*cp != 200;",
       "op \"_cp\" 4501 BE:4901 op \"200\" op \"_cp\" 4502 C601 6B02 C701 4601 4601 4502 4601 8B00 4501 0102", false,
       true},
  };
  for (const CompareCase& c : cases) {
    SCOPED_TRACE(c.what);
    Tree t(c.text);
    EXPECT_EQ(compare(t, c.equality), c.records);
    EXPECT_EQ(t.on->expr.operation.unsigned_compare_flag, c.unsigned_compare);
    EXPECT_EQ(t.on.out, "");
  }
}

// Multiply, divide, remainder and the right shift take their unsigned form only when the usual
// arithmetic conversions make the operation unsigned; a right shift asks its left operand alone.
TEST(Operation, SignedAndUnsignedFormsFollowTheUsualConversions) {
  struct Form {
    const char* text;
    const char* record;  // the operation record
  };
  const Form cases[] = {
      {"x = a / uc;", "0E02"},  {"x = uc / a;", "0E02"},  {"x = u / a;", "1102"},   {"x = a % u;", "1702"},
      {"x = a * uc;", "0802"},  {"x = uc / uc;", "1101"}, {"x = c / uc;", "0E02"},  {"x = c / c;", "0E01"},
      {"l = l / u;", "0E03"},   {"l = ul / a;", "1103"},  {"l = l % ul;", "1703"},  {"x = a >> u;", "2602"},
      {"x = u >> a;", "2902"},  {"x = uc >> c;", "2602"}, {"l = ul >> a;", "2903"}, {"l = l >> u;", "2603"},
      // A hexadecimal literal from 0 to 7Fh fits either sign, but with no signed operand (for a
      // shift: on the left) it makes a char operation unsigned; a decimal one does not.
      {"x = 0x1D >> c;", "2901"}, {"x = 29 >> uc;", "2601"}, {"x = (0x1D << c) / 3;", "1101"},
      {"x = (c << 1) / 0x03;", "0E01"}, {"x = (uc << 1) / 0x03;", "1101"}, {"x = 0x03 % (0x1D << c);", "1701"},
  };
  for (const Form& c : cases) {
    SCOPED_TRACE(c.text);
    Tree t(c.text);
    const std::string r = t.walk(t.on->expr.node(t.on->expr.tree_root).right);
    EXPECT_EQ(r.substr(r.size() - 4), c.record) << r;
    EXPECT_EQ(t.on.out, "");
  }
}

// A conversion is written at the number of the operand it converts, whose sign it reads: when
// the left value is in __oper1 and the operands are exchanged (+), the right one is then in
// __oper1 and converted at its own number (no inc_operand_number before it); when the right
// value is in __oper1 (-), it moves to __oper2 and is converted there, at its own number.
TEST(Operation, ConversionsAreWrittenAtTheirOperand) {
  const Case cases[] = {
      {"exchanged", "l = u + (l + l);",
       "op \"_l\" op \"_l\" 4502 6903 4601 6803 4601 4502 4601 4501 0203 "
       "op \"_u\" op \"_l\" 4502 4601 7503 4501 4601 4501 6802 4601 4601 4502 9500 0203"},
      {"moved to __oper2", "l = l - (u | u);",
       "op \"_u\" op \"_u\" 4502 4601 6802 4601 4502 4601 4501 1D22 "
       "op \"_u\" op \"_l\" 4502 4601 7502 4501 9600 4601 6803 4601 4502 4601 4501 0503"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tree t(c.text);
    EXPECT_EQ(t.walk(t.on->expr.node(t.on->expr.tree_root).right), c.records);
    EXPECT_EQ(t.on.out, "");
  }
}

// A logical not is an int 0 or 1: a char or long result is converted, and it is never unsigned.
TEST(Operation, LogicalNotGivesAnInt) {
  const Case cases[] = {
      {"of a long", "x = !l;", "op \"_l\" 4501 6803 3203 8D00"},
      {"of a char", "x = !c;", "op \"_c\" 4501 6801 3201 8B00"},
      {"of an unsigned int", "x = !u;", "op \"_u\" 4501 6802 3202"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tree t(c.text);
    const std::int32_t n = t.on->expr.node(t.on->expr.tree_root).right;
    EXPECT_EQ(t.walk(n), c.records);
    const vccpa::operand_entry& e = t.on->expr.entry(t.on->expr.node(n).operand_no);
    EXPECT_EQ(e.s.sy_value_type, ps::class_int);
    EXPECT_EQ(e.s.sy_kind & vccpa::kind::is_unsigned, 0);
  }
}

TEST(Operation, RecordsAreWrittenBesideTheirErrors) {
  const Case cases[] = {
      {"a pointer multiplied", "x = p * 2;",
       "op \"2\" op \"_p\" 4502 6B02 4601 6807 4601 4502 4601 4501 0802",
       "t.c : Line #     1 : Illegal Operation on Pointers\n"},
      {"a floating remainder", "x = a % 1.5;",
       "op \"1.5\" op \"_a\" 4502 6B05 4601 6802 4601 4502 4601 A500 4501 1405",
       // once for each accumulator converted to the floating type
       "t.c : Line #     1 : Illegal Floating Point Operation\nt.c : Line #     1 : Illegal Floating Point Operation\n"},
      {"pointers to different sizes", "x = p - q;",
       "op \"_q\" op \"_p\" 4502 6907 4601 6807 4601 4502 4601 4501 0502 AF02",
       "t.c : Line #     1 : Pointers Point to Different Sizes\n"},
      {"a literal minus a pointer", "x = 1 - p;",
       "op \"_p\" op \"1\" 4502 6907 4601 6A02 4601 4502 4601 4501 0502",
       "t.c : Line #     1 : Illegal Operation on Pointers\n"},
      {"two pointers added", "x = p + p;",
       "op \"_p\" op \"_p\" 4502 6907 4601 6807 4601 4502 4601 4501 0202",
       "t.c : Line #     1 : Illegal Operation on Pointers\n"},
      {"a negated pointer", "x = -p;", "op \"_p\" 4501 6807 2C07", "t.c : Line #     1 : Illegal Operation on Pointers\n"},
      // Valid C: the truth value of a pointer is an int, and no error.
      {"a pointer under not", "x = !p;", "op \"_p\" 4501 6807 3207", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tree t(c.text);
    EXPECT_EQ(t.walk(t.on->expr.node(t.on->expr.tree_root).right), c.records);
    EXPECT_EQ(t.on.out, c.out);
  }
}

TEST(Operation, UnaryOperatorsFoldLiterals) {
  struct Fold {
    const char* text;
    int row;
    const char* folded;
    const char* out = "";
    std::uint8_t type_class = 0;  // the folded literal's type, when checked
  };
  const Fold cases[] = {
      {"x = -(5);", vccpa::row::negate, "-5"},
      // (A complemented char stays a char: its text is a number its load takes.)
      {"x = ~(0);", vccpa::row::complement, "-1"},
      {"x = !(0);", vccpa::row::logical_not, "1h"},
      {"x = !(7);", vccpa::row::logical_not, "0h"},
      {"x = -('A');", vccpa::row::negate, "-65"},
      {"x = ~(017);", vccpa::row::complement, "-16"},
      {"l = ~(0x12345678);", vccpa::row::complement, "-305419897"},
      {"x = -(0x80000000);", vccpa::row::negate, "-2147483648"},
      {"d = -(1.5);", vccpa::row::negate, "-1.5"},
      {"x = !(1.5);", vccpa::row::logical_not, "0h"},
      {"x = !(0.0);", vccpa::row::logical_not, "1h"},
      {"x = ~(1.5);", vccpa::row::complement, "1.5", "t.c : Line #     1 : Illegal Floating Point Operation\n"},
      // An unsigned int stays one, modulo 65536; a truth value is 0 or 1 whatever the operand.
      {"l = -(0x1234);", vccpa::row::negate, "60876"},
      {"l = ~(0x1234);", vccpa::row::complement, "60875"},
      {"l = !(0x1234);", vccpa::row::logical_not, "0h"},
      // An unsigned char is promoted: a result a char cannot hold is an int.
      {"x = ~(0xA0);", vccpa::row::complement, "-161", "", ps::class_int},
      {"x = -(0xFF);", vccpa::row::negate, "-255", "", ps::class_int},
      {"x = ~(0x0F);", vccpa::row::complement, "-16", "", ps::class_char},
      {"x = -(5);", vccpa::row::negate, "-5", "", ps::class_char},
  };
  for (const Fold& c : cases) {
    SCOPED_TRACE(c.text);
    Tree t(c.text);
    const std::int32_t n = t.find(c.row);
    ASSERT_NE(n, 0);
    EXPECT_EQ(t.walk(n), "");
    EXPECT_EQ(t.text_of(n), c.folded);
    EXPECT_EQ(t.on.out, c.out);
    if (c.type_class != 0) {
      EXPECT_EQ(t.on->expr.entry(t.on->expr.node(n).operand_no).opnd_literal_type, c.type_class);
    }
  }
}

TEST(Operation, LiteralPointersFoldWithTheirScaling) {
  // A literal with pointer levels (as a cast makes it) added to or subtracted from literals.
  struct Scaled {
    const char* what;
    const char* text;
    const char* left;
    std::uint8_t left_base;
    const char* right;
    bool right_pointer;
    const char* folded;
  };
  const Scaled cases[] = {
      {"int pointer plus 1", "a + 1;", "4096", ps::class_int, "1", false, "4098"},
      {"long pointer plus 3", "a + 3;", "4096", ps::class_long, "3", false, "4108"},
      {"double pointer minus 1", "a - 1;", "4096", ps::class_double, "1", false, "4088"},
      {"char pointer plus 1", "a + 1;", "4096", ps::class_char, "1", false, "4097"},
      {"difference of int pointers", "a - b;", "4100", ps::class_int, "4096", true, "2"},
      {"difference of long pointers", "a - b;", "4096", ps::class_long, "4100", true, "-1"},
  };
  for (const Scaled& c : cases) {
    SCOPED_TRACE(c.what);
    Tree t(c.text);
    vccpa::ExpressionState& x = t.on->expr;
    const std::int32_t root = x.tree_root;
    auto make = [&](std::int32_t node, const char* text, bool pointer, std::uint8_t base) {
      vccpa::operand_entry& e = x.entry(x.node(node).operand_no);
      e = vccpa::operand_entry{};
      e.set_text(text);
      e.s.sy_value_type = vccpa::value_type::literal;
      e.opnd_literal_type = ps::class_int;
      if (pointer) {
        e.s.sy_indirection = 1;
        e.s.sy_base_type = base;
        e.opnd_literal_flags = vccpa::literal_flag::cast;
      }
    };
    make(x.node(root).left, c.left, true, c.left_base);
    make(x.node(root).right, c.right, c.right_pointer, c.left_base);
    EXPECT_EQ(t.walk_root(), "");
    EXPECT_EQ(t.text_of(root), c.folded);
    EXPECT_EQ(t.on.out, "");
  }
}

TEST(Operation, BankedAndPageZeroOperandsAreNotNamedByTheRecord) {
  struct ModeCase {
    const char* what;
    const char* text;
    bool internal;
    const char* records;
  };
  const ModeCase cases[] = {
      {"a static int is named by the add", "a + b;", false, "op \"_b\" op \"_a\" 4502 4601 6802 4601 4502 4601 4501 0222"},
      {"a banked one is loaded", "a + bk;", false, "op \"_bk\" op \"_a\" 4502 6902 4601 6802 4601 4502 4601 4501 0202"},
      {"a banked value moves to __oper2 with its variant", "a - (bk + 1);", false,
       "op \"1\" op \"_bk\" 4502 4601 6802 4601 4502 4601 4501 0212 "
       "op \"_bk\" op \"_a\" 4502 4601 75E2 4501 4601 6802 4601 4502 4601 4501 0502"},
      {"under -i a page-zero int is named", "a + z;", true, "op \"_z\" op \"_a\" 4502 4601 6802 4601 4502 4601 4501 0222"},
      {"under -i any other is loaded", "a + b;", true, "op \"_b\" op \"_a\" 4502 6902 4601 6802 4601 4502 4601 4501 0202"},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.what);
    Tree t(c.text, c.internal);
    EXPECT_EQ(t.walk_root(), c.records);
    EXPECT_EQ(t.on.out, "");
  }
  // The banked right operand is marked in its operand record.
  Tree t("a + bk;");
  const std::int32_t right = t.on->expr.node(t.on->expr.tree_root).right;
  const std::int32_t operand = t.on->expr.node(right).operand_no;
  t.walk_root();
  EXPECT_NE(t.on->expr.entry(operand).s.sy_struct_flags & vccpa::struct_flag::banked_right_operand, 0);
}

TEST(Operation, RegisterVariablesTakeTheirTransfers) {
  // This target never gives a variable a register; the forms are reachable through entries
  // that say so.
  const Case cases[] = {
      {"a register right operand", "a + r;", "op \"_r\" op \"_a\" 4502 B9:7502 4601 6802 4601 4502 4601 4501 0202"},
      {"a register left operand", "r + 1;", "op \"1\" op \"_r\" 4502 4601 B9:7402 4601 4502 4601 4501 0212"},
      {"a register pointer operated on in its register", "1 + rp;",
       "op \"_rp\" op \"1\" 4502 4601 6A02 4601 4502 4601 4501 AB02 B9:4202"},
      {"a negated register", "-r + a;", "op \"_r\" 4501 B9:7402 2C02 op \"_a\" op \"_r\" 4502 4601 4601 4502 4601 4501 0222"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tree t(c.text);
    EXPECT_EQ(t.walk_root(), c.records);
  }
}

}  // namespace

// Unary plus loads the operand's value and writes no operation: the result is the value in
// __oper1 with the operand's own type (a char stays a char, as under unary minus) and sign, no
// longer an object; a literal stays the literal.
TEST(Operation, UnaryPlusIsTheValueItself) {
  const struct {
    const char* what;
    const char* text;
    const char* records;
    std::uint8_t value_type;
    std::uint8_t unsigned_mark;
    const char* out;
  } cases[] = {
      {"an int", "x = +a;", "op \"_a\" 4501 6802", ps::class_int, 0, ""},
      {"a char stays a char", "x = +c;", "op \"_c\" 4501 6801", ps::class_char, 0, ""},
      {"an unsigned char stays unsigned", "x = +uc;", "op \"_uc\" 4501 6801", ps::class_char, vccpa::kind::is_unsigned, ""},
      {"a long", "x = +l;", "op \"_l\" 4501 6803", ps::class_long, 0, ""},
      {"a double", "d = +d;", "op \"_d\" 4501 6805", ps::class_double, 0, ""},
      {"a register variable", "x = +r;", "op \"_r\" 4501 B9:7402", ps::class_int, 0, ""},
      {"negated after it", "x = -+a;", "op \"_a\" 4501 6802 op \"_a\" 4501 2C02", ps::class_int, 0, ""},
      {"a pointer is no arithmetic operand", "x = +p;", "op \"_p\" 4501 6807", ps::class_int, 0,
       "t.c : Line #     1 : Illegal Operation on Pointers\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Tree t(c.text);
    const std::int32_t n = t.on->expr.node(t.on->expr.tree_root).right;
    EXPECT_EQ(t.walk(n), c.records);
    const vccpa::operand_entry& e = t.on->expr.entry(t.on->expr.node(n).operand_no);
    EXPECT_EQ(e.s.sy_value_type, c.value_type);
    EXPECT_EQ(e.s.sy_kind & vccpa::kind::is_unsigned, c.unsigned_mark);
    EXPECT_NE(e.opnd_state & vccpa::opnd::in_oper1, 0);
    EXPECT_EQ(t.on.out, c.out);
  }
  const Case whole[] = {
      {"a literal stays the literal", "x = +(5);", "op \"5\" op \"_x\" 4501 4501 4601 4501 7302 4601 4501"},
      {"a hexadecimal literal keeps its value", "x = +0x80;", "op \"128\" op \"_x\" 4501 4501 4601 4501 7302 4601 4501"},
      {"the value is no assignment target", "+a = 5;",
       "op \"_a\" 4501 6802 op \"5\" op \"_a\" 4501 4501 4601 4501 7302 4601 4501", "t.c : Line #     1 : Illegal Assignment\n"},
      {"nor has it an address", "p = &+a;",
       "op \"_a\" 4501 6802 op \"_a\" 4501 op \"_a\" op \"_p\" 4501 4501 4601 7102 4501",
       "t.c : Line #     1 : Illegal 'Address of' Operand\n"},
  };
  for (const Case& c : whole) {
    SCOPED_TRACE(c.what);
    Tree t(c.text);
    EXPECT_EQ(t.walk_root(), c.records);
    EXPECT_EQ(t.on.out, c.out);
  }
}
