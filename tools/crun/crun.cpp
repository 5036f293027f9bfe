// The run of one program: a work directory, the compiler chain, the joined module, the image
// and the machine, each step's failure turned into its outcome.
#include "tools/crun/crun.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "tools/crun/compile.h"
#include "tools/crun/debug_files.h"
#include "tools/crun/image.h"
#include "tools/crun/layout.h"
#include "tools/crun/machine_run.h"
#include "tools/crun/module.h"
#include "tools/crun/overflow.h"

namespace crun {

namespace {

namespace fs = std::filesystem;

// The directory the work files go to: the one asked for (kept), or a fresh temporary one
// (removed when the run ends).
class WorkDir {
 public:
  explicit WorkDir(const std::string& keep) {
    if (!keep.empty()) {
      // When the requested directory cannot be made, path_ stays empty and the callers report it;
      // there is no fallback to a temporary one.
      std::error_code ec;
      fs::create_directories(keep, ec);
      if (!ec && fs::is_directory(keep)) path_ = keep;
      return;
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/crun-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern must be a writable string, and it holds the
    // real name only after success. An empty TMPDIR counts as unset.
    if (::mkdtemp(pattern.data()) != nullptr) {
      path_ = pattern;
      remove_ = true;
    }
  }
  ~WorkDir() {
    if (remove_) {
      // The error_code overload reports a failed removal without throwing a filesystem error out
      // of the destructor.
      std::error_code ec;
      fs::remove_all(path_, ec);
    }
  }
  // A copy would carry remove_ along, and the first of the two to be destroyed would delete the
  // directory under the other.
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  bool remove_ = false;
};

Result failure(Outcome outcome, std::string detail) {
  Result r;
  r.outcome = outcome;
  r.detail = std::move(detail);
  return r;
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

std::string hex4(unsigned value) {
  char buffer[16];
  // At least four digits are printed, so a stack pointer of 0xFF reads $00FF.
  std::snprintf(buffer, sizeof buffer, "$%04X", value);
  return buffer;
}

// The code, symbol and debug control files of the assembled program, in dir.
bool write_debug_files_of(const std::string& object, const MemoryImage& image, const std::string& base,
                          const std::string& dir, std::string& error) {
  DebugFiles files;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!make_debug_files(std::vector<std::uint8_t>(object.begin(), object.end()), image, base, files, error) ||
      !write_debug_files(dir, base, files, error)) {
    error = "cannot make the debug files: " + error;
    return false;
  }
  return true;
}

// Assembles the program up to three times: in the default layout, in the measuring layout if that
// fails, and in a fitted one if needed. From then on layout must be the one object was assembled
// with, because the image and the final stack check both use it.
Result run_joined(const std::string& generated, const std::string& base, const std::string& work_dir,
                  const Options& options) {
  const JoinedModule module = join_with_runtime(generated);
  // The checks go from a join that failed outright, through missing run-time routines, to other
  // undefined names; the first that applies decides the outcome.
  if (!module.problem.empty()) return failure(Outcome::did_not_assemble, module.problem);
  if (!module.lacking.empty()) return failure(Outcome::lacks_routine, joined(module.lacking));
  if (!module.undefined.empty()) {
    return failure(Outcome::did_not_assemble, "nothing defines " + joined(module.undefined));
  }
  // A program whose sections outgrow the fixed regions is assembled again in a layout fitted
  // to their sizes; when the fixed origins take a section past 64 KB (the assembler refuses
  // its addresses), its sizes are measured in a layout of its own first.
  Layout layout = default_layout();
  std::map<std::string, Extent> extents;
  std::string object, messages, error;
  bool measured_apart = false;
  if (!assemble(module.text, work_dir, base + "_run", object, messages)) {
    std::string measured, measuring_messages;
    // Only the text of this second join is used; module keeps the facts checked above and the
    // banked flag needed for fitting.
    const std::string measuring_text = join_with_runtime(generated, measuring_layout()).text;
    if (!assemble(measuring_text, work_dir, base + "_run", measured, measuring_messages)) {
      // A section past 64 KB even from the measuring layout's origin: nothing holds it.
      const std::string section = overflowing_section(measuring_messages, measuring_text);
      const Layout measuring = measuring_layout();
      if (const Region* r = region_of(measuring, section); r != nullptr) {
        const std::string room = std::to_string(r->end - r->low);
        return failure(Outcome::did_not_assemble,
                       "does not fit: " + section + " needs more than " + room + " bytes, its region holds " + room);
      }
      // These are the messages of the first assembly, in the default layout, not those of the
      // measuring attempt.
      return failure(Outcome::did_not_assemble, messages);
    }
    if (!section_extents(std::vector<std::uint8_t>(measured.begin(), measured.end()), extents, error)) {
      return failure(Outcome::did_not_assemble, messages);
    }
    // The flag forces a fitted layout whatever the extents say, since the default one has already
    // failed to assemble and there is no program to run yet.
    measured_apart = true;
  } else if (!section_extents(std::vector<std::uint8_t>(object.begin(), object.end()), extents, error)) {
    return failure(Outcome::did_not_assemble, error);
  }
  if (measured_apart || !fits(layout, extents)) {
    std::string why;
    const std::optional<Layout> fitted = fitted_layout(extents, module.banked, why);
    if (!fitted) return failure(Outcome::did_not_assemble, "does not fit: " + why);
    layout = *fitted;
    // The module is joined again because its text depends on the layout; this assembly replaces
    // object, so the image is built from the new addresses.
    if (!assemble(join_with_runtime(generated, layout).text, work_dir, base + "_run", object, messages)) {
      return failure(Outcome::did_not_assemble, messages);
    }
  } else if (module.page_zero_sections) {
    // The program's own page-zero sections share page zero's room with the internal data by
    // their sizes, measured in the assembly above.
    std::string why;
    if (!pack_page_zero(layout, extents, why)) return failure(Outcome::did_not_assemble, "does not fit: " + why);
    if (!assemble(join_with_runtime(generated, layout).text, work_dir, base + "_run", object, messages)) {
      return failure(Outcome::did_not_assemble, messages);
    }
  }
  auto image = std::make_unique<MemoryImage>();
  if (!build_image(std::vector<std::uint8_t>(object.begin(), object.end()), layout, *image, error)) {
    return failure(Outcome::did_not_assemble, error);
  }
  // The files are written before the run, so they are there even for a program that crashes or
  // hangs. If they cannot be made, the program is not run at all.
  if (!options.debug_dir.empty() && !write_debug_files_of(object, *image, base, options.debug_dir, error)) {
    return failure(Outcome::not_run, error);
  }
  const MachineRun run = run_image(*image, options.max_instructions);
  Result r;
  r.cycles = run.cycles;
  switch (run.stop) {
    case MachineStop::finished: {
      // main's result is read as a signed 16-bit int, so $FFFF becomes -1.
      r.value = static_cast<std::int16_t>(run.result);
      if (r.value != 0) {
        r.outcome = Outcome::wrong;
      } else if (run.final_sp != layout.stack_top) {
        // A nonzero result is reported ahead of any stack imbalance. Here value stays 0, so detail
        // alone tells why the outcome is wrong, and describe prints it in place of the value.
        r.outcome = Outcome::wrong;
        r.detail = "main returned 0 but left __stack_ptr at " + hex4(run.final_sp) + ", not " + hex4(layout.stack_top);
      } else if (run.final_s != 0xFF) {
        // The hardware stack pointer must be back at $FF; this is looked at only when the software
        // stack is balanced.
        r.outcome = Outcome::wrong;
        r.detail = "main returned 0 but left the hardware stack pointer at " + hex4(run.final_s);
      } else {
        r.outcome = Outcome::right;
      }
      break;
    }
    case MachineStop::trapped:
      r.outcome = Outcome::crashed;
      r.detail = "an interrupt vector was taken (BRK?), return address " + hex4(run.return_address);
      break;
    case MachineStop::error:
      r.outcome = Outcome::crashed;
      r.detail = run.error_text + " at " + hex4(run.pc);
      break;
    case MachineStop::capped:
      r.outcome = Outcome::hung;
      // Hitting the cap does not prove an endless loop, so capped lets describe word it
      // differently from a program stuck on one instruction.
      r.capped = true;
      r.detail = "no end after " + std::to_string(options.max_instructions) +
                 " instructions, PC " + hex4(run.pc) + "; -c N raises the cap";
      break;
    case MachineStop::stuck:
      r.outcome = Outcome::hung;
      r.detail = "loops on the instruction at " + hex4(run.pc);
      break;
  }
  return r;
}

std::string file_stem(const std::string& path) {
  std::string stem = fs::path(path).stem().string();
  // A path that ends in a slash has an empty stem, and the work files still need a name.
  return stem.empty() ? "program" : stem;
}

}  // namespace

Result run_preprocessed(const std::string& m_text, const std::string& base, const Options& options) {
  // dir must live until run_joined returns, since the assembler works in it and a temporary
  // directory vanishes with the object. The Result owns its strings and refers to no file there.
  WorkDir dir(options.keep_dir);
  if (dir.path().empty()) return failure(Outcome::not_run, "cannot make a work directory");
  const Compilation c = compile(m_text, dir.path(), base, options.optimise, options.parser_options);
  if (!c.ok) return failure(Outcome::did_not_compile, c.step + ":\n" + c.messages);
  return run_joined(c.assembly, base, dir.path(), options);
}

Result run_file(const std::string& path, const Options& options) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return failure(Outcome::not_run, "cannot read " + path);
  const std::string base = file_stem(path);
  std::ostringstream text;
  text << in.rdbuf();
  // The caller's options are const, so the ones named in the source are appended to a copy, after
  // those of the caller.
  Options named = options;
  for (std::string& o : parser_options(text.str())) named.parser_options.push_back(std::move(o));
  // A .m file skips cpp and gets no .filename line. The branch comes before the WorkDir below
  // because run_preprocessed makes its own.
  if (fs::path(path).extension() == ".m") return run_preprocessed(text.str(), base, named);
  WorkDir dir(options.keep_dir);
  if (dir.path().empty()) return failure(Outcome::not_run, "cannot make a work directory");
  std::string m_text, error;
  if (!preprocess(path, dir.path(), m_text, error)) return failure(Outcome::did_not_compile, error);
  const bool debug_lines = !options.debug_dir.empty();
  // The .filename line names the C file in the passes' messages; the debug lines give offsets
  // in the file it names. For them the absolute path finds the file from anywhere, unless it
  // is too long for the symbol file.
  std::string named_file = path;
  if (debug_lines) {
    // Normalising works on the text alone: /w/x/../p.c becomes /w/p.c without a look at the disk,
    // so symbolic links are not resolved.
    const std::string absolute = fs::absolute(path).lexically_normal().string();
    // The limit equals max_file_name in debug_files.cpp, and the two have to change together. A
    // longer path stays as the user gave it.
    if (absolute.size() <= 98) named_file = absolute;
  }
  // The line is put in front after preprocessing, so cpp does not see it and keep_source_lines
  // does not count it.
  m_text = ".filename " + named_file + "\n" + m_text;
  const Compilation c = compile(m_text, dir.path(), base, named.optimise, named.parser_options, debug_lines);
  if (!c.ok) return failure(Outcome::did_not_compile, c.step + ":\n" + c.messages);
  return run_joined(c.assembly, base, dir.path(), named);
}

Result run_assembly(const std::string& generated, const Options& options) {
  WorkDir dir(options.keep_dir);
  if (dir.path().empty()) return failure(Outcome::not_run, "cannot make a work directory");
  return run_joined(generated, "program", dir.path(), options);
}

std::string describe(const Result& r) {
  auto with = [&r](const char* text) { return r.detail.empty() ? std::string(text) : text + (": " + r.detail); };
  // Each enumerator returns from its own case; the "?" at the end is reached only by a value
  // outside the enum. A new outcome needs a case here.
  switch (r.outcome) {
    case Outcome::right: return "right";
    case Outcome::wrong:
      return r.detail.empty() ? "wrong (returned " + std::to_string(r.value) + ")" : "wrong (" + r.detail + ")";
    case Outcome::hung: return (r.capped ? "stopped at the instruction cap (" : "hung (") + r.detail + ")";
    case Outcome::crashed: return "crashed (" + r.detail + ")";
    case Outcome::did_not_compile: return with("did not compile");
    case Outcome::did_not_assemble: return with("did not assemble");
    case Outcome::lacks_routine: return "names a routine the harness lacks: " + r.detail;
    case Outcome::not_run: return with("not run");
  }
  return "?";
}

std::vector<std::string> parser_options(const std::string& source) {
  static constexpr std::string_view mark = "/* parser options:";
  std::vector<std::string> found;
  std::size_t start = 0;
  for (int line = 0; line < 2 && start < source.size(); ++line) {
    // Without a newline find gives npos, and min turns that into the end of the source; start then
    // lies past the end and the loop stops.
    const std::size_t end = std::min(source.find('\n', start), source.size());
    const std::string text = source.substr(start, end - start);
    start = end + 1;
    // rfind with position 0 tests only the start of the line, so an indented mark does not count.
    if (text.rfind(mark, 0) != 0) continue;
    const std::size_t close = text.find("*/");
    // A mark not closed on its own line yields no options, and the second line is not tried after
    // it.
    if (close == std::string::npos) break;
    std::istringstream words(text.substr(mark.size(), close - mark.size()));
    for (std::string w; words >> w;) found.push_back(w);
    break;
  }
  return found;
}

std::optional<std::string> known_fault(const std::string& source) {
  static constexpr std::string_view mark = "/* known fault:";
  // With no newline find gives npos, and substr then takes the whole source as the first line.
  const std::string first = source.substr(0, source.find('\n'));
  if (first.rfind(mark, 0) != 0) return std::nullopt;
  const std::size_t end = first.find("*/");
  if (end == std::string::npos) return std::nullopt;
  std::string why = first.substr(mark.size(), end - mark.size());
  while (!why.empty() && why.front() == ' ') why.erase(0, 1);
  while (!why.empty() && why.back() == ' ') why.pop_back();
  return why;
}

}  // namespace crun
