// Fuzz target: any byte string run through the whole parser pass in process, as NAME.m, under a
// memory model and options its first byte chooses; a record file the pass writes is read back
// and run through the pre-optimizer and the code generator in process, as the driver would.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "codegen/codegen.h"
#include "formats/record_reader.h"
#include "parser/frame/parser.h"
#include "parser/frame/pass.h"
#include "preoptimizer/pass.h"
#include "tools/fuzz/quiet_stdout.h"

namespace {

// The files of a run go to memory where the host has such a file system: each run writes its
// record file through a temporary that is flushed to the disk, which would take most of the time.
struct WorkDir {
  std::string path;
  bool made = false;
  ~WorkDir() {
    if (made) ::rmdir(path.c_str());
  }
};

const std::string& work_dir() {
  static const WorkDir dir = [] {
    for (const char* base : {"/dev/shm", "/tmp"}) {
      std::string name = std::string(base) + "/vt-fuzz-vccpa-XXXXXX";
      if (::mkdtemp(name.data()) != nullptr) return WorkDir{name, true};
    }
    return WorkDir{"/tmp"};
  }();
  return dir.path;
}

// What the first byte chooses: the memory model (none, -ms, -md, -mc, -ml), the parser's -b,
// -i, -S and -r, and whether the pre-optimizer optimises.
struct Choice {
  std::string model;  // the letter, or empty
  bool banked = false;
  bool internal = false;
  bool source_records = false;
  bool no_register_locals = false;
  bool optimize = true;
};

Choice choice_of(std::uint8_t byte) {
  static constexpr const char* models[] = {"", "s", "d", "c", "l"};
  Choice c;
  c.model = models[byte % 5];
  const unsigned flags = byte / 5u;
  c.banked = (flags & 1) != 0;
  c.internal = (flags & 2) != 0;
  c.source_records = (flags & 4) != 0;
  c.no_register_locals = (flags & 8) != 0;
  c.optimize = (flags & 16) == 0;
  return c;
}

// The options the driver would give each pass for the choice.
std::vector<std::string> parser_arguments(const Choice& c, const std::string& input) {
  std::vector<std::string> args;
  if (c.banked) args.emplace_back("-b");
  if (c.internal) args.emplace_back("-i");
  if (c.source_records) args.emplace_back("-S");
  if (c.no_register_locals) args.emplace_back("-r");
  if (!c.model.empty()) args.push_back("-m" + c.model);
  args.push_back(input);
  return args;
}

std::vector<std::string> generator_arguments(const Choice& c) {
  std::vector<std::string> args;
  if (!c.model.empty()) args.push_back("-m" + c.model);
  if (c.internal) args.emplace_back("-i");
  return args;
}

// Every record of a record file up to its end; false when the reader refuses one.
bool reads_back(const std::vector<std::uint8_t>& bytes, formats::Flavour flavour) {
  formats::RecordReader reader(bytes, formats::ReaderOptions{flavour});
  formats::Record r;
  formats::ReadStatus status;
  while ((status = reader.next(r)) == formats::ReadStatus::record) {
  }
  return status != formats::ReadStatus::error;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  fuzz_support::silence_stdout();
  const std::string input = work_dir() + "/f.m";
  const std::string output = work_dir() + "/f.par";
  FILE* f = std::fopen(input.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  const Choice choice = choice_of(data[0]);
  {
    auto p = std::make_unique<vccpa::Parser>();
    std::string messages;
    p->console.capture = &messages;
    vccpa::run_vccpa(*p, parser_arguments(choice, input));
  }
  ::unlink(input.c_str());
  std::vector<std::uint8_t> par;
  std::string error;
  const bool written = formats::load_file(output, par, error);
  ::unlink(output.c_str());
  if (!written) return 0;
  // A record file the parser leaves must read back whole, and the next passes must take it.
  if (!reads_back(par, formats::Flavour::par)) __builtin_trap();
  vccp1::PassOptions options;
  options.optimize = choice.optimize;
  vccp1::MemorySink sink(1 << 22);
  std::ostringstream p1_messages;
  const vccp1::PassOutcome outcome = vccp1::run_records(par, options, sink, p1_messages);
  if (!outcome.completed) return 0;
  if (!reads_back(sink.bytes(), formats::Flavour::p1)) __builtin_trap();
  std::string text;
  codegen::translate(generator_arguments(choice), sink.bytes(), text);
  return 0;
}
