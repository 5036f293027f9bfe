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

}  // namespace
