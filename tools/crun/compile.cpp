// The passes run one after the other on files and memory in a work directory.
#include "tools/crun/compile.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

#include "codegen/codegen.h"
#include "parser/frame/parser.h"
#include "parser/frame/pass.h"
#include "preoptimizer/pass.h"
#include "tools/crun/stdout_capture.h"

// Turns C source into assembly text. cpp runs as a child process, while the parser, the
// pre-optimizer and the code generator are called as functions in this one. The parser reads and
// writes files in the work directory; from its record file on, data passes in memory, through a
// sink to the code generator. A compilation ends at the first pass that fails, with that pass in
// step, and ok is set only after the last one. environ hands this process's environment to cpp.
extern char** environ;

namespace crun {

namespace {

bool read_whole(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream out;
  out << in.rdbuf();
  text = out.str();
  return true;
}

bool write_whole(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out.flush());
}

// The line number of a cpp line marker ("# 17 \"p.c\" 2"), or -1 when the line is none.
long marker_line(std::string_view line) {
  if (line.size() < 3 || line[0] != '#' || line[1] != ' ' || line[2] < '0' || line[2] > '9') return -1;
  std::size_t at = 2;
  long n = 0;
  while (at < line.size() && line[at] >= '0' && line[at] <= '9' && n < 100000000) n = n * 10 + (line[at++] - '0');
  // The digit loop stops once n reaches 100000000, so n cannot overflow even a 32-bit long. A
  // number of ten digits without leading zeros then stops on a digit instead of a space, and the
  // line counts as ordinary text.
  if (at + 1 >= line.size() || line[at] != ' ' || line[at + 1] != '"') return -1;
  return n;
}

}  // namespace

std::string keep_source_lines(std::string_view cpp_text) {
  std::string out;
  out.reserve(cpp_text.size());
  long next = 1;  // the number the parser gives the next line written
  std::size_t at = 0;
  while (at < cpp_text.size()) {
    std::size_t end = cpp_text.find('\n', at);
    if (end == std::string_view::npos) end = cpp_text.size();
    const std::string_view line = cpp_text.substr(at, end - at);
    at = end + 1;
    const long n = marker_line(line);
    if (n < 0) {
      out.append(line);
      out += '\n';
      ++next;
    } else if (n > next) {
      out.append(static_cast<std::size_t>(n - next), '\n');
      next = n;
    } else if (n > 0 && n < next) {
      // The directive names the line after it and is not counted itself, so next becomes n and not
      // n + 1.
      out += ".line " + std::to_string(n) + "\n";
      next = n;
    }
  }
  return out;
}

bool preprocess(const std::string& c_path, const std::string& work_dir, std::string& m_text, std::string& error) {
  const std::string out_path = work_dir + "/cpp.out";
  const std::string err_path = work_dir + "/cpp.err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> args = {"cpp", c_path};
  // argv points into the strings of args, so args must stay unchanged until the spawn; the null
  // entry ends the list.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, "cpp", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    error = "cannot start cpp";
    return false;
  }
  int status = 0;
  // A signal can interrupt the wait, which is then simply repeated; giving up would leave the
  // child unreaped and its output perhaps unfinished.
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      error = "lost the cpp process";
      return false;
    }
  }
  std::string messages;
  read_whole(err_path, messages);
  // A cpp killed by a signal has no exit status, so WIFEXITED is tested before WEXITSTATUS.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = "cpp failed\n" + messages;
    return false;
  }
  if (!read_whole(out_path, m_text)) {
    error = "cannot read what cpp wrote";
    return false;
  }
  m_text = keep_source_lines(m_text);
  return true;
}

Compilation compile(const std::string& m_text, const std::string& work_dir, const std::string& base, bool optimise,
                    const std::vector<std::string>& parser_options, bool debug_lines) {
  Compilation c;
  const std::string m_path = work_dir + "/" + base + ".m";
  if (!write_whole(m_path, m_text)) {
    c.step = "crun";
    c.messages = "cannot write " + m_path;
    return c;
  }
  {
    auto parser = std::make_unique<vccpa::Parser>();
    // The parser prints into c.messages through this pointer, so c has to outlive it; the
    // enclosing block destroys the parser before the next pass starts.
    parser->console.capture = &c.messages;
    std::vector<std::string> args = {"-S", "-K"};
    if (debug_lines) args.emplace_back("-C");
    args.insert(args.end(), parser_options.begin(), parser_options.end());
    args.push_back(m_path);
    const int status = vccpa::run_vccpa(*parser, args);
    if (status != 0) {
      c.step = "vccpa";
      return c;
    }
  }
  std::string par;
  if (!read_whole(work_dir + "/" + base + ".par", par)) {
    c.step = "vccpa";
    c.messages += "no record file";
    return c;
  }
  vccp1::PassOptions options;
  options.optimize = optimise;
  vccp1::MemorySink sink;
  std::ostringstream p1_messages;
  // The span only views the bytes of par, which must stay alive and unchanged during the call.
  const vccp1::PassOutcome p1 = vccp1::run_records(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(par.data()), par.size()), options, sink,
      p1_messages);
  c.messages += p1_messages.str();
  if (p1.exit_status != 0 || !p1.completed) {
    c.step = "vccp1";
    return c;
  }
  // Internal data goes to the code generator's internal (page-zero) sections.
  std::vector<std::string> codegen_args;
  if (debug_lines) codegen_args.emplace_back("-C");
  if (std::find(parser_options.begin(), parser_options.end(), "-i") != parser_options.end()) {
    codegen_args.emplace_back("-i");
  }
  StdoutCapture capture(work_dir);
  const int status = codegen::translate(codegen_args, sink.bytes(), c.assembly);
  // The captured output is taken before the status is tested, so a failing code generator's
  // messages are kept too.
  c.messages += capture.take();
  if (status != 0) {
    c.step = "vcccg";
    return c;
  }
  // The result is ignored because the caller gets the assembly from c.assembly; the file is only a
  // copy among the work files.
  write_whole(work_dir + "/" + base + ".asm", c.assembly);
  c.ok = true;
  return c;
}

}  // namespace crun
