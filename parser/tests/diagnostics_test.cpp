// Tests of the diagnostics: the catalogue's texts, the headers, the name rules and the counts.
#include "parser/frame/diagnostics.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "pass_support/compiler_state.h"

namespace vccpa {
namespace {

// The catalogue as the pass documents it: 103 errors, then the 3 warnings.
constexpr std::array<std::string_view, message_count> documented_texts{{
    "Operands Have Incompatible Types\n",
    "Ascii Character Syntax Error\n",
    "Syntax Error\n",
    "Missing Semi-Colon\n",
    "Missing Bracket\n",
    "Missing Right Parenthesis\n",
    "Illegal Increment Operand\n",
    "Illegal Decrement Operand\n",
    "Illegal Operation on Pointers\n",
    "Operands Have Different Levels of Indirection\n",
    "Not an Array or Incorrect Number of Indexes\n",
    "Too Many Temporaries.  Break Up Expression\n",
    "Pointers Point to Different Sizes\n",
    "Undefined Symbol -> %s\n",
    "Redefinition of Symbol -> %s\n",
    "Illegal Ascii Designator\n",
    "Missing Left Brace\n",
    "Unrecognized or Missing Keyword\n",
    "Maximum Dimension Count Exceeded\n",
    "Attempted Division by 0\n",
    "Ascii Character String Syntax Error\n",
    "Argument Type Not Specified ->%s\n",
    "Unbalanced Braces\n",
    "Missing Right Brace\n",
    "Structure Definition, Not a Structure -> %s\n",
    "Multiple Defined Symbol -> %s\n",
    "Not a Structure Member -> %s\n",
    "Operands of '=' Point to Different Sizes\n",
    "Not a Structure Definition -> %s\n",
    "Illegal Compiler Directive\n",
    "Redefinition of Function Return Value Type\n",
    "Too Many Array Initializers\n",
    "Not a Structure Pointer\n",
    "Illegal 'Switch' Argument\n",
    "Maximum Field Width Exceeded\n",
    "Structure Pointers Point to Different Structures\n",
    "Too Many Array Initializers Due to Trailing 0\n",
    "Missing Colon on Case Statement\n",
    "Missing Left Parenthesis\n",
    "Do Loop 'while' Statement Missing\n",
    "Illegal 'break'\n",
    "Arrays Inside of Functions Cannot Be Initialized\n",
    "Pointer Required\n",
    "Illegal Floating Point Operation\n",
    "Maximum # of Labels per Function (%d) exceeded -> %s\n",
    "Maximum # of Forward Referenced Labels per Function (%d) exceeded -> %s\n",
    "Function Return Value Size Mismatch\n",
    "Missing Return Value at End of Function\n",
    "Too Many Array Indexes\n",
    "Incorrect Number of Levels of Indirection\n",
    "Not a Structure\n",
    "Illegal 'Address of' Operand\n",
    "Function Return Value Type Mismatch\n",
    "Only 1 Level of Indirection Allowed\n",
    "Illegal 'continue'\n",
    "Case Not in Switch\n",
    "Illegal Null Dimension\n",
    "Operand Not a Function ->%s\n",
    "Structures Not Allowed as Function Return Values\n",
    "Unknown Function Prototype Specification\n",
    "Duplicate 'Switch' Case\n",
    "Not a Local -> %s\n",
    "Not a Function Argument -> %s\n",
    "Unions Inside of Structures are Unimplemented\n",
    "Unions Containing Bit Fields are Unimplemented\n",
    "Unions May Not Be Initialized\n",
    "Can't Take the 'Address of' a Register\n",
    "Maximum # of Nested Function Names (%d) Exceeded\n",
    "Illegal Assignment\n",
    "Initialization Value Not a Function\n",
    "Forward Referenced Structures Must Be Pointers\n",
    "Nested Structure of Same Type Must Be a Pointer\n",
    "Maximum # of Forward Referenced Structures (%d) Exceeded\n",
    "Internal Limit. Maximum Parser Node Size Exceeded\n",
    "Structure Type '%s' was Never Defined\n",
    "Illegal Octal Character\n",
    "Illegal Hex Character\n",
    "Illegal Decimal Character\n",
    "Illegal Floating Point Character\n",
    "Function Argument #%d Type Mismatch\n",
    "Function Argument #%d Structure Mismatch\n",
    "Function Argument #%d Indirection Mismatch\n",
    "Function Declared as 'void' Argument List\n",
    "Incorrect # of Function Arguments\n",
    "Illegal Label First Character\n",
    "Redefinition of Function Argument ->%s\n",
    "Internal/External Data Mismatch\n",
    "Can't Initialize an External\n",
    "Internal/External Structure Mismatch\n",
    "Unbalanced 'else'\n",
    "Forward Referenced Structure Never Defined ->%s\n",
    "Syntax Error or Missing Type Specifier\n",
    "Illegal Section Name\n",
    "Initialization Braces Must be Nested %d Levels\n",
    "Keyword Expected\n",
    "Too Many Array Initializers or Missing Right Brace\n",
    "Banked/Non-Banked Data Mismatch\n",
    "Function Argument #%d Banked Mismatch\n",
    "Structure -> Structure Copy Not Implemented\n",
    "Unknown Section Modifier\n",
    "Can't Cast a 3 Byte Pointer\n",
    "Declaration Hides Function Argument\n",
    "Illegal Use of Reserved Keyword -> %s\n",
    "Illegal Array Size\n",
    "Local Variables Exceed 65535 Bytes\n",
    "Not a Constant Expression -> %s\n",
    "Structure Exceeds 65535 Bytes\n",
    "Size of Array Unknown -> %s\n",
    "Structures Not Allowed as Function Arguments\n",
    "Structures Inside of Functions Cannot Be Initialized\n",
    "'%s' Never Used in Function '%s'\n",
    "'%s' Hasn't Been Assigned a Value\n",
    "'%s' Declared as 'const'\n",
}};

// The loop index is cast straight to msg, so this pins the numeric order of the enumerators as
// well as the wording. Inserting a message in the middle shifts the later ones, and the table
// above must gain a line at the same place. The array takes its size from message_count: too many
// texts fail to compile, while too few leave empty views at the end that match no real text.
TEST(vccpaDiagnostics, CatalogueHoldsEveryDocumentedTextInOrder) {
  for (std::size_t i = 0; i < message_count; ++i) {
    const message_row& row = message_info(static_cast<msg>(i));
    SCOPED_TRACE(i);
    // The raw format is compared, with its %s and %d unfilled and its closing line feed included.
    EXPECT_EQ(row.text, documented_texts[i]);
    // The three warnings of the list, and the declarator's warning about hiding an argument.
    EXPECT_EQ(row.warning, i >= message_count - 3 || row.id == msg::hides_function_argument);
  }
}

// Gives each test a Diagnostics whose console writes into a string, so a test can compare the full
// line, header included, and then the counts.
class vccpaDiagnosticsOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    // error_count() takes no Diagnostics, so the error count is not part of this fixture and a new
    // d does not clear it. Without the reset, errors reported by an earlier test in the same
    // process could add to the counts expected below.
    pass_support::reset_state();
    console.capture = &out;
    d.console = &console;
    d.source_file_name = "t.c";
  }
  // The console keeps a pointer to out, and d keeps one to the console. Members are destroyed in
  // reverse order, so this order lets each target outlive the object that points to it.
  std::string out;
  Console console;
  Diagnostics d;
};

// The number is padded to five places after one space, so 120 comes out with three spaces before
// it. The stored name _a is shown as a, the way the source spells it.
TEST_F(vccpaDiagnosticsOutput, ErrorHeaderNamesFileAndLineAndCounts) {
  d.line_number = 120;
  report(d, msg::redefinition_of_symbol, {"_a"});
  EXPECT_EQ(out, "t.c : Line #   120 : Redefinition of Symbol -> a\n");
  EXPECT_EQ(error_count(), 1);
  EXPECT_EQ(d.warning_count, 0);
}

// A warning has the same header with "Warning : " added before the text, and it raises only
// d.warning_count. The two names fill the two %s in the order given, each without its underscore.
TEST_F(vccpaDiagnosticsOutput, WarningHeaderCountsWarningsOnly) {
  d.line_number = 1;
  report(d, msg::never_used, {"_a", "_f"});
  EXPECT_EQ(out, "t.c : Line #     1 : Warning : 'a' Never Used in Function 'f'\n");
  EXPECT_EQ(error_count(), 0);
  EXPECT_EQ(d.warning_count, 1);
}

// Five places is a minimum width: the six digits of 123456 are printed whole, with just the one
// fixed space before them.
TEST_F(vccpaDiagnosticsOutput, LineNumberRightAlignedInFivePlacesAndWiderWhenLarger) {
  d.line_number = 123456;
  report(d, msg::syntax_error);
  EXPECT_EQ(out, "t.c : Line # 123456 : Syntax Error\n");
}

// How a name is shown depends on the message, not only on the name, so the same prefix can be
// dropped by one message and kept by another.
TEST(vccpaDiagnosticsNames, EachRuleShowsTheNameItsWay) {
  struct Case {
    msg id;
    // The array behind each list lives as long as cases, because the list is initialized as a
    // member of a named aggregate. A copied Case would still point to the arrays of the original.
    std::initializer_list<message_arg> args;
    std::string text;
  };
  // This is 41 characters. Cut to 32 it keeps the underscore and 31 letters, and dropping the
  // underscore leaves the 31 that the last case expects.
  const std::string long_name = "_" + std::string(40, 'n');
  // The pairs to compare are those with the same prefix: not_a_local turns ?n into n, while
  // undefined_symbol drops only an underscore and leaves ?n and 12x whole. The label limits keep
  // the ? of ?lab, and structure_never_defined keeps the underscore of _s. A number in the list
  // fills a %d, as 500 does before the label's name.
  const Case cases[] = {
      {msg::redefinition_of_symbol, {"_count"}, "Redefinition of Symbol -> count\n"},
      {msg::not_a_local, {"?n"}, "Not a Local -> n\n"},
      {msg::undefined_symbol, {"_x"}, "Undefined Symbol -> x\n"},
      {msg::undefined_symbol, {"12x"}, "Undefined Symbol -> 12x\n"},
      {msg::undefined_symbol, {"?n"}, "Undefined Symbol -> ?n\n"},
      {msg::argument_type_not_specified, {"_a"}, "Argument Type Not Specified ->a\n"},
      {msg::label_limit, {500, "?lab"}, "Maximum # of Labels per Function (500) exceeded -> ?lab\n"},
      {msg::forward_label_limit, {500, "?lab"},
       "Maximum # of Forward Referenced Labels per Function (500) exceeded -> ?lab\n"},
      {msg::structure_never_defined, {"_s"}, "Structure Type '_s' was Never Defined\n"},
      {msg::nested_function_names, {50}, "Maximum # of Nested Function Names (50) Exceeded\n"},
      {msg::initializer_brace_levels, {2}, "Initialization Braces Must be Nested 2 Levels\n"},
      // A stored name is at most 32 characters: the rest never shows.
      {msg::redefinition_of_symbol, {long_name},
       "Redefinition of Symbol -> " + std::string(31, 'n') + "\n"},
  };
  // message_text returns the body alone, so the expected texts have no file or line header and no
  // Diagnostics is needed.
  for (const Case& c : cases) EXPECT_EQ(message_text(c.id, c.args), c.text);
}

}  // namespace
}  // namespace vccpa
