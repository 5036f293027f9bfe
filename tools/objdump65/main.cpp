// objdump65: dump an object module, a packed object file or a library.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "tools/objdump65/objdump.h"

int main(int argc, char** argv) {
  objdump65::DumpOptions options;
  const char* name = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--code") == 0) {
      options.code_only = true;
    } else if (name == nullptr && argv[i][0] != '-') {
      name = argv[i];
    } else {
      name = nullptr;
      break;
    }
  }
  if (name == nullptr) {
    std::fputs("usage: objdump65 [--code] file.obj|file.pak|file.lib\n", stderr);
    return 2;
  }
  std::ifstream in(name, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "objdump65: can't open %s\n", name);
    return 1;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string out, error;
  const bool library = !bytes.empty() && bytes[0] == 0x6B;
  const bool ok = library ? objdump65::dump_library(bytes, options, &out, &error)
                          : objdump65::dump_object(bytes, options, &out, &error);
  std::fwrite(out.data(), 1, out.size(), stdout);
  if (!ok) {
    std::fprintf(stderr, "objdump65: %s: %s\n", name, error.c_str());
    return 1;
  }
  return 0;
}
