// Shared helpers of the vcccg tests: record files from pardump listings, the pass run in
// process or as a program, and assembling its output with vasm.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "codegen/codegen.h"
#include "formats/record_writer.h"
#include "tools/pardump/listing.h"
#include "tools/testkit/testkit.h"

namespace vcccg_test {

// The bytes of a .p1 file from a pardump listing (one record a line).
inline std::string p1(const std::string& listing) {
  formats::MemorySink sink;
  formats::RecordWriter writer(sink, formats::Flavour::p1);
  std::istringstream in(listing);
  std::string line;
  while (std::getline(in, line)) {
    std::string error;
    auto parsed = pardump::parse_record(line, formats::Flavour::p1, error);
    if (!parsed) {
      EXPECT_TRUE(error.empty()) << line << ": " << error;
      continue;
    }
    EXPECT_TRUE(writer.write(parsed->record)) << line << ": " << writer.error();
  }
  const auto& bytes = sink.bytes();
  return std::string(bytes.begin(), bytes.end());
}

struct Translation {
  int status = -1;
  std::string text;  // the NAME.asm text
};

// The pass run in process on the records of a listing.
inline Translation translate(const std::string& listing, const std::vector<std::string>& args = {}) {
  const std::string bytes = p1(listing);
  Translation t;
  t.status = codegen::translate(args, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, t.text);
  return t;
}

// The sixteen header lines without options.
inline const std::string header =
    "program:\t.section\n"
    "const_data:\t.section\n"
    "init_data:\t.section\n"
    "uninit_data:\t.section\n"
    "bank_table:\t.section\n"
    "bank_table:\t.section\n"
    "\t\t.program\n"
    "\t\t.llchar\t\t?\n"
    "\t\t.longchk\toff\n"
    "\t\t.extern\tpage0\t__oper1\n"
    "\t\t.extern\tpage0\t__oper1_high8\n"
    "\t\t.extern\tpage0\t__oper2\n"
    "\t\t.extern\tpage0\t__oper2_high8\n"
    "\t\t.extern\tpage0\t__addr_reg\n"
    "\t\t.extern\tpage0\t__stack_ptr\n"
    "\t\t.extern\tpage0\t__lib_temp_ptr\n";

// The end of every file: an empty line and .end.
inline const std::string end = "\n\t\t.end\n";

// The lines between the header and the trailer's .end (the whole text when it does not have
// that shape).
inline std::string body(const std::string& text) {
  if (text.rfind(header, 0) != 0 || text.size() < header.size() + end.size() ||
      text.compare(text.size() - end.size(), end.size(), end) != 0) {
    return "not a whole file:\n" + text;
  }
  return text.substr(header.size(), text.size() - header.size() - end.size());
}

inline testkit::RunResult vcccg(const testkit::ScratchDir& dir, const std::vector<std::string>& args) {
  testkit::RunOptions o;
  o.cwd = dir.path();
  o.timeout_seconds = 30;
  return testkit::run(testkit::program("vcccg"), args, o);
}

inline testkit::RunResult vasm(const testkit::ScratchDir& dir, const std::vector<std::string>& args) {
  testkit::RunOptions o;
  o.cwd = dir.path();
  o.unset_env = {"INCLUDE"};
  o.timeout_seconds = 30;
  return testkit::run(testkit::program("vasm"), args, o);
}

// Assembles text as NAME.asm in dir with vasm; empty when it assembled with exit 0, else what
// went wrong. Also refuses lines longer than the assembler reads.
inline std::string assemble(const testkit::ScratchDir& dir, const std::string& name, const std::string& text) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.size() > 510) return "line longer than 510 characters: " + line.substr(0, 40) + "...";
  }
  dir.write(name + ".asm", text);
  const testkit::RunResult r = vasm(dir, {"-q", "-ns", name + ".asm"});
  if (r.exit_code != 0 || !dir.exists(name + ".obj")) return "vasm exit " + std::to_string(r.exit_code) + "\n" + r.out;
  return {};
}

}  // namespace vcccg_test
