// Fuzz target: any byte string run through the whole parser pass in process, as NAME.m.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "parser/frame/parser.h"
#include "parser/frame/pass.h"

namespace {

const std::string& work_dir() {
  static const std::string dir = [] {
    char name[] = "/tmp/vt-fuzz-vccpa-XXXXXX";
    const char* made = ::mkdtemp(name);
    return std::string(made ? made : "/tmp");
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = work_dir() + "/f.m";
  FILE* f = std::fopen(input.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  auto p = std::make_unique<vccpa::Parser>();
  std::string out;
  p->console.capture = &out;
  // The first byte picks a few options, so the -S and -C paths are reached too.
  std::vector<std::string> args;
  if (size > 0 && (data[0] & 1) != 0) args.emplace_back("-S");
  if (size > 0 && (data[0] & 2) != 0) args.emplace_back("-b");
  args.emplace_back(input);
  vccpa::run_vccpa(*p, args);
  ::unlink(input.c_str());
  ::unlink((work_dir() + "/f.par").c_str());
  return 0;
}
