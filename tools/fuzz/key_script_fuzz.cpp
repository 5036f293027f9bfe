// Fuzz target: any text read as a headless key script; the reader ends, and what it gives keeps
// within the token language (menu paths of one to four numbers from 1 to 99, key codes from 1).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "screenkit/key_script.h"
#include "screenkit/keys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  screenkit::KeyScript script;
  std::string error;
  if (!screenkit::parse_key_script(text, "k", script, error)) {
    if (error.rfind("k:", 0) != 0) __builtin_trap();
    if (!script.events.empty() || !script.file_answers.empty()) __builtin_trap();
    return 0;
  }
  if (!error.empty()) __builtin_trap();
  // Every event comes from at least one byte of the script.
  if (script.events.size() > size) __builtin_trap();
  for (const screenkit::ScriptEvent& e : script.events) {
    if (e.key == screenkit::key::menu_script) {
      if (e.menu_path.empty() || e.menu_path.size() > 4) __builtin_trap();
      for (int n : e.menu_path) {
        if (n < 1 || n > 99) __builtin_trap();
      }
    } else if (e.key < 1 || !e.menu_path.empty()) {
      __builtin_trap();
    }
  }
  if (script.break_after_polls < 0) __builtin_trap();
  return 0;
}
