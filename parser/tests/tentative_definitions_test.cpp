// The scan that finds which file-level names some declaration initializes.
#include "parser/declarations/tentative_definitions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vccpa {
namespace {

// Collecting the names in a set makes the comparison independent of their order and of repeats.
std::set<std::string> scan(std::string_view text) {
  const auto names = initialized_file_names(text);
  return {names.begin(), names.end()};
}

TEST(vccpaTentativeDefinitions, FileLevelInitializersOnly) {
  const struct {
    const char* what;
    const char* text;
    // Names are expected in stored form, with '_' in front. In the long case the 26 letters and
    // the digits 01234 make 31 characters, and the '_' makes 32; the digits 56789 are cut off.
    std::set<std::string> names;
  } cases[] = {
      {"plain, pointer, array and function pointer declarators",
       "int a = 1, b;\nchar *p = 0;\nint t[2][3] = {1};\nint (*fp)() = main;\n", {"_a", "_p", "_t", "_fp"}},
      {"a declarator whose '=' is on the next line", "int a\n  = 1;\n", {"_a"}},
      {"comparisons are no initializers", "int a = b == c, d = e <= f;\n", {"_a", "_d"}},
      {"assignments inside function bodies and members of a definition",
       "struct s { int m; };\nint f()\n{\n  x = 1;\n  { y = 2; }\n}\nint z;\n", {}},
      {"quotes, character constants and escapes", "char *s = \"u = 1\\\" v = 2\";\nchar c = '=';\n", {"_s", "_c"}},
      {"directive lines and assembly blocks", ".line 3\n.asm\nq = 4\n.endasm\nint r = 5;\n", {"_r"}},
      {"numbers are no names", "int h = 0x1f;\n", {"_h"}},
      {"a name longer than 31 characters keeps 32 with its '_'",
       "int abcdefghijklmnopqrstuvwxyz0123456789 = 1;\n", {"_abcdefghijklmnopqrstuvwxyz01234"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(scan(c.text), c.names);
  }
}

// The names a file-level declaration gives a first dimension: a later one completes an array
// declared without its size.
TEST(vccpaTentativeDefinitions, FileLevelSizesOnly) {
  // Only the first dimension counts: m[][2] has a second one and is still left out, while buf is
  // found through its later declaration with 10. One extern covers its whole list, so y[4] is not
  // reported, although z[2] in the next declaration is.
  const struct {
    const char* what;
    const char* text;
    std::set<std::string> names;
  } cases[] = {
      {"sized and open declarators", "char buf[];\nchar after[4];\nchar buf[10];\nint m[][2];\n", {"_after", "_buf"}},
      {"a size written as an expression", "int t[N + 1], u[ 2 ];\n", {"_t", "_u"}},
      {"parameters declare no file-level object", "int f(char p[10]);\nint g(int q[3]) { return 0; }\n", {}},
      {"extern declarations write no storage", "extern char e[10];\nextern int x, y[4];\nint z[2];\n", {"_z"}},
      {"an index in an initializer is no size", "char b[];\nchar *p = &b[3], c[2];\n", {"_c"}},
      {"members and function bodies", "struct s { char m[4]; };\nint f()\n{\n  char l[3];\n}\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The list is copied out of the temporary result, so it can still be read in the next
    // statement.
    const auto names = file_names(c.text).sized;
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), c.names);
  }
}

}  // namespace
}  // namespace vccpa
