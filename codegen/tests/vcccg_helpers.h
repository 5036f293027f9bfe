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
  o.timeout_seconds = 120;
  return testkit::run(testkit::program("vcccg"), args, o);
}

inline testkit::RunResult vasm(const testkit::ScratchDir& dir, const std::vector<std::string>& args) {
  testkit::RunOptions o;
  o.cwd = dir.path();
  o.unset_env = {"INCLUDE"};
  o.timeout_seconds = 120;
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

// The lines the records write inside function number fn (an empty function before each
// earlier number), after its frame is set up; the trailer's .extern lines are kept apart.
struct Lines {
  std::string code;
  std::string externs;
};

inline Lines lines_in_function(const std::string& records, int fn, long locals, long temps) {
  // The names the cases use are declared, so that every output is assembled too.
  std::string listing;
  for (const char* name : {"_x", "&x", "_b", "&b", "_count", "&count", "_total", "&total", "_p", "&p", "_c", "&c", "_fp", "&fp", "L3", "_i", "&i", "_d", "&d", "_ptr", "&ptr", "_flags"}) {
    listing += std::string("external_data \"") + name + "\"\n";
  }
  for (int n = 0; n < fn; ++n) listing += "function_epilogue \"\" \"\"\n";
  listing += "global \"_f\"\noperand \"_f\"\ndec_operand_number mod=1\nfunction_name\nreg_funct_arg_list 0 0 0 0 0\n"
             "rv_list args=0 temps=" + std::to_string(temps) + " locals=" + std::to_string(locals) +
             "\nfunction_entry \"\" \"\"\nreset_operand_number\n" + records + "\nend_of_file\n";
  const auto t = translate(listing);
  testkit::ScratchDir dir;
  const std::string problem = assemble(dir, "t", t.text);
  if (!problem.empty()) return {"does not assemble: " + problem, ""};
  std::string b = body(t.text);
  b.erase(0, b.find("_f:"));
  std::size_t at = b.find("?LSC" + std::to_string(fn) + ":");
  if (at != std::string::npos) at = b.find('\n', at);
  if (at != std::string::npos && locals + temps != 0) at = b.find("\t\tplp\n", at) + 5;
  if (at == std::string::npos) return {"no frame: " + b, ""};
  Lines out{b.substr(at + 1), ""};
  const std::size_t trailer = out.code.find("\t\t.extern");
  if (trailer != std::string::npos) {
    out.externs = out.code.substr(trailer);
    out.code.erase(trailer);
  }
  return out;
}

struct RecordCase {
  const char* what;
  int fn;
  long locals, temps;
  std::string records;
  std::string code;
};

inline std::string lines(std::initializer_list<const char*> instructions) {
  std::string out;
  for (const char* i : instructions) {
    std::string s(i);
    const std::size_t blank = s.find(' ');
    out += "\t\t" + (blank == std::string::npos ? s : s.substr(0, blank) + "\t" + s.substr(blank + 1)) + "\n";
  }
  return out;
}

// The seven lines that form __stack_ptr + F in the pointer register reg.
inline std::string address_sum(const std::string& f, const std::string& reg) {
  return lines({"clc", "lda __stack_ptr"}) + "\t\tadc\t#.low." + f + "\n" +
         lines({("sta " + reg).c_str(), "lda __stack_ptr+1"}) + "\t\tadc\t#.high." + f + "\n" +
         lines({("sta " + reg + "+1").c_str()});
}

}  // namespace vcccg_test
