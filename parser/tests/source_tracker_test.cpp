// The C source tracker: offsets of a statement's first character and of the delimiter that ends
// it, found line by line in the C file beside the pre-processed text.
#include <gtest/gtest.h>

#include <string>

#include "parser/statements/source_tracker.h"

namespace {

using vccpa::SourceTracker;
using vccpa::track_mode;
using vccpa::track_source;

SourceTracker over(std::string text) {
  SourceTracker t;
  t.open = true;
  t.text = std::move(text);
  return t;
}

TEST(vccpaSourceTracker, StatementStartAndEndOffsets) {
  // Six lines of 20 bytes, then "x = 1;" at byte 120 on line 7.
  std::string c;
  for (int i = 0; i < 6; ++i) c += "int v" + std::to_string(i) + " = 0;        \n";
  ASSERT_EQ(c.size(), 120u);
  c += "x = 1;\n";
  SourceTracker t = over(c);
  EXPECT_EQ(track_source(t, track_mode::start, 7, 'x'), 0x78u);
  EXPECT_EQ(t.c_line, 7);
  EXPECT_EQ(track_source(t, track_mode::end, 7, ';'), 0x7Du);
}

TEST(vccpaSourceTracker, CrLfAndLoneCrEndOneLineEach) {
  const struct {
    const char* what;
    const char* eol;
  } ends[] = {{"LF", "\n"}, {"CR LF", "\r\n"}, {"CR", "\r"}};
  for (const auto& e : ends) {
    SCOPED_TRACE(e.what);
    const std::string n = e.eol;
    const std::string c = "int x;" + n + "f()" + n + "{" + n + "  x = 1;" + n + "}" + n;
    const std::size_t x_at = c.find("x = 1");
    SourceTracker t = over(c);
    EXPECT_EQ(track_source(t, track_mode::start, 4, 'x'), x_at);
    EXPECT_EQ(t.c_line, 4);
    EXPECT_EQ(track_source(t, track_mode::end, 4, ';'), x_at + 5);
    EXPECT_EQ(track_source(t, track_mode::start, 5, '}'), c.find('}'));
    EXPECT_EQ(t.c_line, 5);
  }
}

TEST(vccpaSourceTracker, EdgesOfTheFile) {
  {
    SCOPED_TRACE("no C file open: offset 0");
    SourceTracker t;
    EXPECT_EQ(track_source(t, track_mode::start, 5, 'x'), 0u);
  }
  {
    SCOPED_TRACE("a name at the very first byte stays at 0");
    SourceTracker t = over("f()\n{\n}\n");
    EXPECT_EQ(track_source(t, track_mode::start, 1, 'f'), 0u);
  }
  {
    SCOPED_TRACE("a C file shorter than the text: the tracker stops at its end");
    SourceTracker t = over("a;\nb;\n");
    EXPECT_LE(track_source(t, track_mode::start, 50, 'z'), 6u);
    EXPECT_LE(track_source(t, track_mode::end, 60, ';'), 6u);
  }
  {
    SCOPED_TRACE("quoted text is stepped over: the ';' inside the string is not the end");
    SourceTracker t = over("  s = \";\";\n");
    EXPECT_EQ(track_source(t, track_mode::start, 1, 's'), 2u);
    EXPECT_EQ(track_source(t, track_mode::end, 1, ';'), 9u);
  }
  {
    SCOPED_TRACE("a character not on the line: back to the line's start");
    SourceTracker t = over("a;\n  b;\n");
    EXPECT_EQ(track_source(t, track_mode::start, 2, 'q'), 5u);
  }
}

// What the debugger highlights: from a statement's start up to (not including) its end.
TEST(vccpaSourceTracker, CommentsAndTheParenthesesOfClausesAreLeftOut) {
  const struct {
    const char* what;
    const char* line;  // line 1 of the C file
    char start_char;   // the parser's character at the statement's start
    char end_char;     // and at its end
    int skip;          // statements on the line before this one
    const char* shown;
    track_mode mode = track_mode::start;
  } cases[] = {
      {"after a comment holding long", "  g = 1; /* long */ g = 3;\n", 'g', ';', 1, "g = 3"},
      {"after a comment holding unsigned", "  g = 1; /* unsigned */ g = 3;\n", 'g', ';', 1, "g = 3"},
      {"right after a comment", "  g = 1; /*g*/g = 3;\n", 'g', ';', 1, "g = 3"},
      {"a ';' in a comment is no end", "  g = h /* ; */ + 1;\n", 'g', ';', 0, "g = h /* ; */ + 1"},
      {"a for's first clause", "  for (i = 0; i < 2; i = i + 1)\n", 'i', ';', 0, "i = 0"},
      {"a for's last clause at the line's end", "  for (i = 0; i < 2; j = j + 1)\n", 'j', '\n', 0, "j = j + 1"},
      {"a statement that starts with a parenthesis", "  (*fp)(3);\n", '(', ';', 0, "(*fp)(3)"},
      {"a while condition", "  while (i < 3) i = i + 1;\n", '(', ')', 0, "i < 3", track_mode::condition},
      {"an if condition", "  if ( i ) i = 1;\n", '(', ')', 0, "i ", track_mode::condition},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = std::string(c.line) + "  x = 0;\n";
    SourceTracker t = over(text);
    for (int i = 0; i < c.skip; ++i) {
      track_source(t, track_mode::start, 1, c.start_char);
      track_source(t, track_mode::end, 1, ';');
    }
    const std::uint32_t begin = track_source(t, c.mode, 1, c.start_char);
    const std::uint32_t end = track_source(t, track_mode::end, 1, c.end_char);
    ASSERT_LE(begin, end);
    EXPECT_EQ(text.substr(begin, end - begin), c.shown);
  }
  // The parser ends a for's last clause at the body's first character on the next line: the
  // clause still ends at its ')'.
  const std::string text = "  for (i = 0; i < 2; j = j + 1) /* step */\n    x = 0;\n";
  SourceTracker t = over(text);
  track_source(t, track_mode::start, 1, 'i');
  track_source(t, track_mode::end, 1, ';');
  track_source(t, track_mode::start, 1, 'i');
  track_source(t, track_mode::end, 1, ';');
  const std::uint32_t begin = track_source(t, track_mode::start, 1, 'j');
  const std::uint32_t end = track_source(t, track_mode::end, 2, 'x');
  ASSERT_LE(begin, end);
  EXPECT_EQ(text.substr(begin, end - begin), "j = j + 1");
}

}  // namespace
