// Fuzz target: any byte string read by the librarian as a library, and as an object module or
// packed object file whose modules are entered; a library written from them must read back.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "librarian/library_file.h"
#include "librarian/object_reading.h"
#include "librarian/state.h"
#include "librarian/ui.h"

namespace {

// The directory of the two files each run writes, removed at exit (kept in a plain array, which
// outlives the exit handlers).
char dir_path[128];

void remove_work_dir() {
  for (const char* f : {"/in.obj", "/out.lib"}) std::remove((std::string(dir_path) + f).c_str());
  ::rmdir(dir_path);
}

std::string work_dir() {
  if (!dir_path[0]) {
    // Files in memory where there is such a file system: every library written is synced.
    const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::snprintf(dir_path, sizeof dir_path, "%s/fuzz-vlib-%d", base, static_cast<int>(::getpid()));
    ::mkdir(dir_path, 0700);
    std::atexit(remove_work_dir);
  }
  return dir_path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = work_dir() + "/in.obj";
  std::FILE* f = std::fopen(input.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  {
    vlib::recording_ui ui;
    vlib::librarian l(ui);
    l.lib_name = input;
    l.lib_open = true;
    vlib::rd_library(l);
  }
  for (bool all : {true, false}) {
    vlib::recording_ui ui;
    vlib::librarian l(ui);
    l.lib_name = work_dir() + "/out.lib";
    l.lib_open = l.lib_new = true;
    l.tmp_file = input;
    l.module = size > 0 && data[0] == 0x6C ? "first" : "m";
    l.all_flag = all;
    vlib::add_mod(l);
    if (l.directory.empty() || !vlib::create_lib(l)) continue;
    vlib::recording_ui back_ui;
    vlib::librarian back(back_ui);
    back.lib_name = l.lib_name;
    vlib::rd_library(back);
    if (back.corrupt_flag || back.directory.size() != l.directory.size()) std::abort();
  }
  return 0;
}
