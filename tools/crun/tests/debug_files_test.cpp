// crun's debug files: the Intel hex text, the -k option, and the symbol and debug control files
// of a compiled program read back by their formats' own rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/crun/cli.h"
#include "tools/crun/crun.h"
#include "tools/crun/debug_files.h"
#include "tools/testkit/testkit.h"

namespace {

// A memory image with these runs of bytes filled, each at its address.
struct filled_run {
  std::uint32_t at;
  std::vector<std::uint8_t> bytes;
};

std::unique_ptr<crun::MemoryImage> image_of(const std::vector<filled_run>& runs) {
  auto image = std::make_unique<crun::MemoryImage>();
  for (const filled_run& r : runs) {
    std::uint32_t at = r.at;
    for (std::uint8_t b : r.bytes) {
      image->bytes[at] = b;
      image->filled[at++] = true;
    }
  }
  return image;
}

TEST(CrunDebugFiles, IntelHexGivesEachRunOfBytesInRecordsOfSixteen) {
  std::vector<std::uint8_t> run(17);
  for (std::size_t i = 0; i < run.size(); ++i) run[i] = static_cast<std::uint8_t>(i);
  const auto image = image_of({{0x0200, {0xA9, 0x01}}, {0x0300, run}, {0xFFFC, {0x10, 0x02}}});
  EXPECT_EQ(crun::intel_hex(*image),
            ":02020000A90152\n"
            ":10030000000102030405060708090A0B0C0D0E0F75\n"
            ":0103100010DC\n"
            ":02FFFC001002F1\n"
            ":00000001FF\n");
}

// A bank's bytes lie at its number times 0x10000: they follow a segment record of the number,
// and a record never runs on into the next bank.
TEST(CrunDebugFiles, IntelHexGivesABanksBytesAfterASegmentRecord) {
  const auto image = image_of({{0x0200, {0xA9, 0x01}}, {0x1C200, {0xA9, 0x05}}, {0x3FFFF, {0x11, 0x22}}});
  EXPECT_EQ(crun::intel_hex(*image),
            ":02020000A90152\n"
            ":020000020001FB\n"
            ":02C20000A9058E\n"
            ":020000020003F9\n"
            ":01FFFF0011F0\n"
            ":020000020004F8\n"
            ":0100000022DD\n"
            ":00000001FF\n");
}

TEST(CrunDebugFiles, OptionKNeedsADirectoryAndACFile) {
  struct usage_case {
    std::vector<std::string> args;
    const char* said;
  };
  const usage_case cases[] = {
      {{"-k"}, "-k needs a directory"},
      {{"x.c", "-k"}, "-k needs a directory"},
      {{"-k", "out", "x.m"}, "-k needs the C file"},
  };
  for (const usage_case& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(crun::run_command_line(c.args, out, err), 2);
    EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
  }
}

// ---- Readers written from the formats' descriptions ----

struct bytes_reader {
  const std::string& b;
  std::size_t at = 0;
  unsigned byte() { return at < b.size() ? static_cast<unsigned char>(b[at++]) : (ADD_FAILURE() << "past the end", 0u); }
  std::uint32_t le(int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v |= byte() << (8 * i);
    return v;
  }
  std::uint32_t be(int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | byte();
    return v;
  }
  void skip(std::size_t n) { at += n; }
};

struct dcf_place {
  std::uint32_t address, offset, line;
};

// The records of a debug control file with two-byte addresses.
struct dcf_contents {
  std::vector<dcf_place> statements, function_starts;
  std::vector<std::uint32_t> calls, returns, files;
  // The source offsets of the starts of statements, conditions and clauses (not of functions),
  // each with the end that follows it.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
  std::optional<std::uint32_t> open_start;
  void start(std::uint32_t p) { open_start = p; }
  void end(std::uint32_t p) {
    if (open_start) ranges.emplace_back(*open_start, p);
    open_start.reset();
  }
};

dcf_contents read_dcf(const std::string& file) {
  dcf_contents d;
  bytes_reader r{file};
  EXPECT_EQ(r.byte(), 1u) << "header";
  r.skip(7);
  for (;;) {
    const unsigned type = r.byte();
    if (type == 127 || r.at >= file.size()) break;
    if (type != 22) r.skip(1);
    switch (type) {
      case 2: case 4: {
        const std::uint32_t a = r.le(2), p = r.le(4), l = r.be(3);
        (type == 2 ? d.statements : d.function_starts).push_back({a, p, l});
        if (type == 2) d.start(p);
        break;
      }
      case 3: d.end(r.le(4)); r.skip(2 + 3); break;
      case 14: r.skip(2); d.start(r.le(4)); r.skip(3); break;
      case 5: case 23: r.skip(2 + 4 + 3); break;
      case 6: case 13: r.skip(2); d.start(r.le(4)); r.skip(2 + 2 + 3); break;
      case 12: r.skip(2 + 4 + 2 + 2 + 3); break;
      case 7: r.skip(2); d.start(r.le(4)); r.skip(2 + 2 + 2 + 2 + 3); break;
      case 8: r.skip(2 + 4 + 2 + 2 + 2 + 3); break;
      case 9: d.calls.push_back(r.le(2)); r.skip(2); break;
      case 10: case 25: r.skip(2); break;
      case 11: d.returns.push_back(r.le(2)); break;
      case 15: case 16: r.skip(2 + 2 + 3); break;
      case 17: r.skip(2 + 2 + 2 + 3); break;
      case 18: case 19: case 20: case 21: break;
      case 22: r.skip(2 + 1); break;
      case 24: d.files.push_back(r.le(2)); break;
      default: ADD_FAILURE() << "record type " << type; return d;
    }
  }
  return d;
}

struct sym_entry {
  std::string name;
  std::uint32_t value;
  unsigned storage, flags, type, file;
};

struct sym_module {
  std::string name;
  unsigned type;
  std::vector<sym_entry> entries;
};

struct sym_contents {
  unsigned module_count = 0;
  std::vector<std::string> files;
  std::vector<sym_module> modules;
};

// A high-level symbol table file with address size code 2.
sym_contents read_sym(const std::string& file) {
  sym_contents s;
  bytes_reader r{file};
  EXPECT_EQ(r.byte(), 0xFCu);
  r.skip(2 + 4);
  s.module_count = r.be(2);
  EXPECT_EQ(r.byte(), 0xFDu);
  for (unsigned head = r.byte(); head != 0xFF && r.at < file.size(); head = r.byte()) {
    if (head == 0xFB) {
      for (unsigned n = r.be(2); n > 0; --n) {
        std::string name;
        for (unsigned c = r.byte(); c != 0; c = r.byte()) name += static_cast<char>(c);
        s.files.push_back(name);
      }
      continue;
    }
    sym_module m;
    for (unsigned i = 0; i < head; ++i) m.name += static_cast<char>(r.byte());
    m.type = r.byte();
    r.skip(4);
    EXPECT_EQ(r.byte(), 2u) << "address size code";
    for (unsigned len = r.byte(); len != 0xFD && r.at < file.size(); len = r.byte()) {
      sym_entry e;
      for (unsigned i = 0; i < len; ++i) e.name += static_cast<char>(r.byte());
      e.value = r.le(2);
      e.storage = r.byte();
      r.skip(1);
      e.flags = r.byte();
      r.skip(9);
      e.type = r.byte();
      e.file = r.le(2);
      if (e.type != 12) {
        if (e.flags & 0x01) r.skip(1);
        if (e.flags & 0x02) r.skip(r.byte());
        if (e.flags & 0x04) {
          while (r.le(4) != 0) {
          }
        }
        if (e.flags & 0x10) r.skip(4);
      }
      r.skip(8);
      m.entries.push_back(e);
    }
    s.modules.push_back(m);
  }
  return s;
}

const char* const program =
    "int total;\n"
    "int twice(int v)\n"
    "{\n"
    "    int r;\n"
    "    r = v + v;\n"
    "    return r;\n"
    "}\n"
    "int main()\n"
    "{\n"
    "    int n;\n"
    "    n = 3;\n"
    "    total = twice(n);\n"
    "    return total - 6;\n"
    "}\n";

// The byte offset of the first character of a line (from 1) that is not a blank.
std::uint32_t line_start(const std::string& text, std::uint32_t line) {
  std::size_t at = 0;
  for (std::uint32_t l = 1; l < line; ++l) at = text.find('\n', at) + 1;
  return static_cast<std::uint32_t>(text.find_first_not_of(' ', at));
}

TEST(CrunDebugFiles, FilesOfACompiledProgramNameItsStatementsFunctionsAndVariables) {
  testkit::ScratchDir dir;
  const std::string c_path = dir.write("prog.c", program).string();
  crun::Options options;
  options.debug_dir = (dir / "out").string();
  const crun::Result run = crun::run_file(c_path, options);
  ASSERT_EQ(run.outcome, crun::Outcome::right) << crun::describe(run);
  ASSERT_TRUE(dir.exists("out/prog.hex") && dir.exists("out/prog.sym") && dir.exists("out/prog.dcf"));
  std::vector<std::string> written;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "out")) {
    written.push_back(entry.path().filename().string());
  }
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (std::vector<std::string>{"prog.dcf", "prog.hex", "prog.sym"})) << "no temporary file stays";

  const dcf_contents d = read_dcf(dir.read("out/prog.dcf"));
  const sym_contents s = read_sym(dir.read("out/prog.sym"));

  // Each statement at its line and the offset of its first character in the C file.
  const std::string text = program;
  std::map<std::uint32_t, std::uint32_t> offset_of_line;
  for (const dcf_place& p : d.statements) offset_of_line[p.line] = p.offset;
  const std::map<std::uint32_t, std::uint32_t> expected = {{5, line_start(text, 5)},   {6, line_start(text, 6)},
                                                           {11, line_start(text, 11)}, {12, line_start(text, 12)},
                                                           {13, line_start(text, 13)}};
  EXPECT_EQ(offset_of_line, expected);
  ASSERT_EQ(d.function_starts.size(), 2u);
  EXPECT_EQ(d.function_starts[0].line, 2u);
  EXPECT_EQ(d.function_starts[0].offset, line_start(text, 2));
  EXPECT_EQ(d.function_starts[1].line, 8u);
  EXPECT_EQ(d.returns.size(), 2u);
  EXPECT_EQ(d.calls.size(), 1u);
  ASSERT_FALSE(d.files.empty());

  // The source-file table names the C file; the debug records turn to its index.
  const std::string c_name = std::filesystem::absolute(c_path).lexically_normal().string();
  const auto c_file = std::find(s.files.begin(), s.files.end(), c_name);
  ASSERT_NE(c_file, s.files.end()) << "the C file in the source-file table";
  const auto c_index = static_cast<std::uint32_t>(c_file - s.files.begin());
  EXPECT_NE(std::find(d.files.begin(), d.files.end(), c_index), d.files.end());

  ASSERT_EQ(s.module_count, 2u);
  ASSERT_EQ(s.modules.size(), 2u);
  const sym_module& c = s.modules[0];
  EXPECT_EQ(c.name, "prog");
  EXPECT_EQ(c.type, 1u) << "a C module";
  std::vector<std::string> names;
  for (const sym_entry& e : c.entries) names.push_back(e.name + " " + std::to_string(e.storage));
  // total global; twice and main global functions, each followed by its locals.
  EXPECT_EQ(names, (std::vector<std::string>{"_total 128", "_twice 132", "_v 2", "_r 2", "_main 132", "_n 2"}));
  for (const sym_entry& e : c.entries) {
    if (e.storage != 132) {
      EXPECT_EQ(e.type, 2u) << e.name << " is an int";
      continue;
    }
    EXPECT_EQ(e.value, (e.name == "_twice" ? d.function_starts[0] : d.function_starts[1]).address) << e.name;
    EXPECT_EQ(e.file, c_index) << e.name;
  }
  // The run-time module gives the frame pointer the locals are found through.
  EXPECT_EQ(s.modules[1].type, 0u);
  bool frame_pointer = false;
  for (const sym_entry& e : s.modules[1].entries) frame_pointer = frame_pointer || e.name == "__stack_ptr";
  EXPECT_TRUE(frame_pointer);
}

// The debugger highlights a statement from its start up to its end: a statement after a
// comment starts after the comment, whatever words the comment holds, and a condition or a for
// clause is shown without the parentheses around it (also the last clause, whose end the
// parser reaches at the body's line).
TEST(CrunDebugFiles, StatementsStartOutsideCommentsAndClausesInsideTheirParentheses) {
  testkit::ScratchDir dir;
  const std::string text =
      "int g;\n"
      "int main()\n"
      "{\n"
      "    int i, j;\n"
      "    g = 1; /* long */ g = 3;\n"
      "    g = 2; /* unsigned */ j = 0;\n"
      "    for (i = 0; i < 2; j = j + 1)\n"
      "        i = i + 1;\n"
      "    while (i < 3) i = i + 1;\n"
      "    return g - 2 + j - 2;\n"
      "}\n";
  const std::string c_path = dir.write("cols.c", text).string();
  crun::Options options;
  options.debug_dir = (dir / "out").string();
  const crun::Result run = crun::run_file(c_path, options);
  ASSERT_EQ(run.outcome, crun::Outcome::right) << crun::describe(run);
  const dcf_contents d = read_dcf(dir.read("out/cols.dcf"));
  std::vector<std::string> shown;
  for (const auto& [begin, end] : d.ranges) {
    ASSERT_LE(begin, end);
    shown.push_back(text.substr(begin, end - begin));
  }
  std::sort(shown.begin(), shown.end());
  std::vector<std::string> expected = {"g = 1", "g = 3", "g = 2", "j = 0", "i = 0", "i < 2", "j = j + 1",
                                       "i = i + 1", "i < 3", "i = i + 1", "return g - 2 + j - 2"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(shown, expected);
}

}  // namespace
