// The command line, its options and the prompts; input, object and listing file names.
#include "assembler/options.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "assembler/context.h"

namespace vasm {

namespace {

// A name of exactly 4095 characters is still accepted; a longer object name is refused with
// ENAMETOOLONG.
constexpr std::size_t max_path = 4095;

void say(Assembler& a, const std::string& text) { console_write(a, text); }

void unknown_option(Assembler& a, char c) {
  std::string s = "Unknown Command Line Option : ";
  // '\0' stands for a letter that was not given, so the message then ends after the colon.
  if (c != '\0') s.push_back(c);
  say(a, s + "\n");
  a.sw.bad_option = true;
}

char up(char c) { return upcase_char(c); }

// The directory after ',' in an option or answer, up to NUL, LF or blank.
void take_listing_dir(Assembler& a, std::string_view rest) {
  // No comma leaves the directory as it was, while a bare comma gives an empty one that counts as
  // given. From "X,out" the result is "out".
  const std::size_t comma = rest.find(',');
  if (comma == std::string_view::npos) return;
  std::string dir;
  for (std::size_t i = comma + 1; i < rest.size() && rest[i] != '\n' && rest[i] != ' '; ++i) {
    dir.push_back(rest[i]);
  }
  a.sw.listing_dir = dir;
  a.sw.listing_dir_given = true;
}

void listing_choice(Assembler& a, int mode, unsigned dest) {
  a.sw.list_mode = mode;
  a.sw.list_dest = dest;
  // get_command_line sets no_list_option before it reads the options, so clearing it records that
  // one of them chose a listing.
  a.sw.no_list_option = false;
}

// One option argument; `after` is set for the options after the file names.
void take_option(Assembler& a, const std::vector<std::string>& args, std::size_t& i, bool after) {
  const std::string& arg = args[i];
  const char c = arg.size() > 1 ? up(arg[1]) : '\0';
  // Positions past the end give '\0', so the letters behind the option can be tested without
  // looking at the length first.
  auto at = [&](std::size_t k) { return k < arg.size() ? arg[k] : '\0'; };
  switch (c) {
    case 'C':
      a.sw.source_pos_flag = true;
      break;
    case 'D': {
      listing_choice(a, list_full, dest_disk);
      const char x = at(2);
      if (x != ',' && x != '\0') {
        if (up(x) == 'X') a.sw.xref_flag = true; else unknown_option(a, x);
      }
      // Cut at 2 to allow both -D,dir and -DX,dir. This case is reached only with at least two
      // characters, so substr cannot throw.
      take_listing_dir(a, std::string_view(arg).substr(2));
      break;
    }
    case 'E': {
      a.sw.list_mode = list_errors;
      a.sw.no_list_option = false;
      const char x = up(at(2));
      if (x == 'T') {
        a.sw.list_dest = dest_terminal;
      } else if (x == 'D') {
        a.sw.list_dest = dest_disk;
        take_listing_dir(a, std::string_view(arg).substr(3));
      } else if (x == 'P') {
        a.sw.list_dest = dest_printer;
      } else {
        unknown_option(a, at(2));
        a.sw.list_dest = dest_terminal;
      }
      break;
    }
    case 'L': {
      a.sw.list_mode = list_controlled;
      a.sw.no_list_option = false;
      const char x = up(at(2));
      if (x == 'T') {
        a.sw.list_dest = dest_terminal;
      } else if (x == 'P') {
        a.sw.list_dest = dest_printer;
        if (up(at(3)) == 'X') a.sw.xref_flag = true; else if (at(3) != '\0') unknown_option(a, at(3));
      } else if (x == 'D') {
        a.sw.list_dest = dest_disk;
        const char y = at(3);
        if (up(y) == 'X') a.sw.xref_flag = true; else if (y != ',' && y != '\0') unknown_option(a, y);
        take_listing_dir(a, std::string_view(arg).substr(3));
      } else {
        unknown_option(a, at(2));
        a.sw.list_dest = dest_terminal;
      }
      break;
    }
    case 'N':
      // -NS turns off just the progress output and leaves the listing choice alone. Behind the
      // file names the S is not looked at, and -NS acts as -N.
      if (!after && up(at(2)) == 'S') {
        a.sw.progress_flag = false;
      } else {
        listing_choice(a, list_none, 0);
      }
      break;
    case 'P':
      listing_choice(a, list_full, dest_printer);
      if (up(at(2)) == 'X') a.sw.xref_flag = true; else if (at(2) != '\0') unknown_option(a, at(2));
      break;
    case 'T':
      listing_choice(a, list_full, dest_terminal);
      break;
    case 'V': {
      std::string text = arg.substr(2);
      // The names may stand in the next argument. `i` is the caller's index, so moving it here
      // keeps the caller from reading that argument as an option or a file name.
      if (text.empty() && i + 1 < args.size()) text = args[++i];
      // A ',' at the end of an argument continues the list in the next one.
      while (!text.empty() && text.back() == ',' && i + 1 < args.size()) text += args[++i];
      std::size_t p = 0;
      while (p < text.size()) {
        while (p < text.size() && (text[p] == ' ' || text[p] == '\t')) ++p;
        const std::size_t comma = text.find(',', p);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        // Empty items are passed over: "A,,B=2" gives A and B=2. Blanks in front of an item are
        // dropped, those behind it stay.
        if (end > p) a.sw.predefined_symbols.push_back(text.substr(p, end - p));
        p = end + 1;
      }
      break;
    }
    case '3':
      a.sw.extra_pass_flag = true;
      break;
    default:
      unknown_option(a, c);
      a.sw.list_dest = dest_terminal;
      break;
  }
}

// Looks at the first character of the whole name, directory included, so "Src/t" gets ".ASM"
// although its file part is lower case.
bool first_is_upper(std::string_view name) { return !name.empty() && name[0] >= 'A' && name[0] <= 'Z'; }

// Open the source for reading; for a name that got a default extension the other letter case
// of the extension is tried as well. The name opened is left in name.
// *reason is empty when no such file exists, else why it cannot be read.
int open_source(std::string& name, bool extension_added, std::string* reason) {
  int fd = open_regular_file(name, max_path, reason);
  // The second spelling is tried only if the first file does not exist; one that exists but cannot
  // be read is reported as it is.
  if (fd >= 0 || !extension_added || !reason->empty()) return fd;
  std::string other = name;
  // Flips the case of the last three characters, "t.asm" to "t.ASM". This counts on the added
  // extension being three letters, as "asm" is for both callers.
  for (std::size_t k = other.size() - 3; k < other.size(); ++k) {
    const char ch = other[k];
    other[k] = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 32) : static_cast<char>(ch + 32);
  }
  fd = open_regular_file(other, max_path, reason);
  // The second spelling is also taken when that file exists but cannot be read, so the message
  // names the right file. If neither exists, the first spelling stays.
  if (fd >= 0 || !reason->empty()) name = other;
  return fd;
}

// "Can't Find File" is for a source that does not exist; any other failure names its reason.
std::string source_failure(const std::string& name, const std::string& reason) {
  if (reason.empty()) return "Can't Find File : " + name + " \n";
  return "Can't Read File : " + name + " (" + reason + ")\n";
}

// Start the object file (a temporary file renamed over the target at the end).
bool create_object(Assembler& a, const std::string& name) {
  if (name.size() > max_path) {
    a.obj.create_error = std::strerror(ENAMETOOLONG);
    return false;
  }
  struct stat st;
  // Renaming over a file needs write access to its directory, not to the file, so a read-only
  // target would be replaced without this test.
  if (::stat(name.c_str(), &st) == 0 && (S_ISDIR(st.st_mode) || ::access(name.c_str(), W_OK) != 0)) {
    // access is not called for a directory, so errno says nothing then and EISDIR is given by
    // hand.
    a.obj.create_error = std::strerror(S_ISDIR(st.st_mode) ? EISDIR : errno);
    return false;
  }
  a.obj.file = std::make_unique<pass_support::atomic_file_writer>();
  if (!a.obj.file->open(name)) {
    // The error is copied out before reset destroys the writer.
    a.obj.create_error = a.obj.file->error();
    a.obj.file.reset();
    return false;
  }
  a.obj.object_name = name;
  a.obj.object_created = true;
  return true;
}

int prompt_mode(Assembler& a) {
  // The prompts are asked wherever the output goes; the banner and the progress output are
  // for a person at a terminal, as on the command line.
  a.sw.progress_flag = a.console.stdout_is_terminal;
  if (a.console.stdout_is_terminal) say(a, "\n6502 Macro Assembler  -  Version 5.02b\n");
  std::string answer;
  // False when no answer could be read; the prompts then give up with cmd_bad instead of asking
  // for ever.
  auto ask = [&](const char* prompt) {
    say(a, prompt);
    return read_console_line(a, answer);
  };
  // Listing destination.
  for (;;) {
    if (!ask("Listing Destination  (N, T, D, E, L, P, <CR> = N) : ")) return cmd_bad;
    const char c = answer.empty() ? '\n' : up(answer[0]);
    if (c == '\n' || c == 'N') { listing_choice(a, list_none, 0); break; }
    if (c == 'T') { listing_choice(a, list_full, dest_terminal); break; }
    if (c == 'P') { listing_choice(a, list_full, dest_printer); break; }
    if (c == 'D') { listing_choice(a, list_full, dest_disk); take_listing_dir(a, answer); break; }
    if (c == 'E' || c == 'L') {
      // The mode is set before the destination is known. When a wrong answer under L leads back to
      // the main prompt, the next valid choice there overwrites it.
      a.sw.list_mode = c == 'E' ? list_errors : list_controlled;
      bool chosen = false;
      for (;;) {
        if (!ask(c == 'E' ? "Error Only Listing Destination  (T, D, P, <CR> = T) : "
                          : "LIST ON/OFF Listing Destination  (T, D, P, <CR> = T) : ")) {
          return cmd_bad;
        }
        const char d = answer.empty() ? '\n' : up(answer[0]);
        if (d == '\n' || d == 'T') { a.sw.list_dest = dest_terminal; chosen = true; break; }
        if (d == 'D') { a.sw.list_dest = dest_disk; take_listing_dir(a, answer); chosen = true; break; }
        if (d == 'P') { a.sw.list_dest = dest_printer; chosen = true; break; }
        say(a, "Illegal Listing Destination\n");
        if (c == 'L') break;  // the main prompt is asked again
      }
      if (chosen) break;
      continue;
    }
    say(a, "Illegal Listing Destination\n");
  }
  // Cross reference.
  if ((a.sw.list_mode == list_full || a.sw.list_mode == list_controlled) &&
      (a.sw.list_dest == dest_disk || a.sw.list_dest == dest_printer)) {
    // Asked for the same pairs of mode and destination for which the command line takes an X: -D,
    // -P, -LD and -LP.
    for (;;) {
      if (!ask("Generate Cross Reference ? (Y/N  <CR> = No) : ")) return cmd_bad;
      const char c = answer.empty() ? '\n' : up(answer[0]);
      if (c == '\n' || c == 'N') { a.sw.xref_flag = false; break; }
      if (c == 'Y') { a.sw.xref_flag = true; break; }
      say(a, "Illegal Response\n\n");
    }
  }
  // File names, asked until the source opens.
  for (;;) {
    say(a, "\n");
    if (!ask("Input  Filename : ")) return cmd_bad;
    std::string input = add_default_extension(answer, "asm");
    const bool added = input != answer;
    if (!ask("Output Filename : ")) return cmd_bad;
    std::string object = answer.empty() ? with_extension(input, "obj")
                                        : add_default_extension(answer, "obj");
    std::string reason;
    const int fd = open_source(input, added, &reason);
    if (fd < 0) {
      say(a, source_failure(input, reason));
      continue;
    }
    // Checked before create_object, as the finished object file would otherwise be renamed over
    // the source. The source is open but not yet handed to open_main_source, so its descriptor is
    // closed here before the names are asked again.
    if (same_file(object, input)) {
      ::close(fd);
      say(a, "Input and Output Filename are the Same\n");
      continue;
    }
    a.sw.input_name = input;
    open_main_source(a, input, fd);
    if (!create_object(a, object)) {
      say(a, "Can't Create Object File\n");
      return cmd_no_object;
    }
    a.sw.object_name = object;
    return cmd_ready;
  }
}

}  // namespace

std::string add_default_extension(std::string_view name, std::string_view ext) {
  // Only the last path component counts: "../t" has dots in its directory and still becomes
  // "../t.asm", while "t." has its dot and stays.
  const std::size_t slash = name.rfind('/');
  const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
  if (name.find('.', start) != std::string_view::npos) return std::string(name);
  std::string out(name);
  out.push_back('.');
  for (char c : ext) out.push_back(first_is_upper(name) ? up(c) : c);
  return out;
}

std::string cut_extension(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = name.rfind('.');
  // A dot in front of `start` belongs to a directory: "a.b/t" has its dot at 1 and `start` at 4,
  // so nothing is cut.
  if (dot == std::string_view::npos || dot < start) return std::string(name);
  return std::string(name.substr(0, dot));
}

std::string with_extension(std::string_view name, std::string_view ext) {
  std::string out = cut_extension(name);
  out.push_back('.');
  for (char c : ext) out.push_back(first_is_upper(name) ? up(c) : c);
  return out;
}

bool same_file(const std::string& x, const std::string& y) {
  struct stat sx, sy;
  const bool ex = ::stat(x.c_str(), &sx) == 0;
  const bool ey = ::stat(y.c_str(), &sy) == 0;
  // stat follows links, so a link to the source counts as the source. An object not yet written
  // has no inode, hence the comparison of names.
  if (ex && ey) return sx.st_dev == sy.st_dev && sx.st_ino == sy.st_ino;
  return full_file_name(x) == full_file_name(y);
}

int get_command_line(Assembler& a, const std::vector<std::string>& args) {
  if (args.empty()) return prompt_mode(a);
  std::size_t i = 0;
  // The progress wheel and dots and the banner are for a person at a terminal: a log or a
  // pipe gets the messages only.
  const bool terminal = a.console.stdout_is_terminal;
  a.sw.progress_flag = terminal;
  // -Q counts only as the first argument; take_option does not know it and would report it.
  if (args[0].size() >= 2 && args[0][0] == '-' && up(args[0][1]) == 'Q') {
    a.sw.quiet_flag = true;
    ++i;
  }
  if (!a.sw.quiet_flag && terminal) say(a, "\n6502 Macro Assembler  -  Version 5.02b\n");
  a.sw.cmdline_mode = true;
  a.sw.no_list_option = true;
  if (i >= args.size()) {
    say(a, "No Input Filename\n");
    return cmd_bad;
  }
  while (i < args.size() && !args[i].empty() && args[i][0] == '-') {
    take_option(a, args, i, false);
    ++i;
  }
  if (i >= args.size()) {
    say(a, "Missing Input Filename\n");
    return cmd_bad;
  }
  std::string input = add_default_extension(args[i], "asm");
  const bool added = input != args[i];
  ++i;
  std::string reason;
  const int fd = open_source(input, added, &reason);
  if (fd < 0) {
    say(a, source_failure(input, reason));
    return cmd_bad;
  }
  a.sw.input_name = input;
  open_main_source(a, input, fd);

  std::string object;
  // An argument that starts with '-' here is an option, and the object name then comes from the
  // source: "t.asm -T" writes "t.obj".
  const bool named = i < args.size() && !args[i].empty() && args[i][0] != '-';
  object = named ? add_default_extension(args[i], "obj") : with_extension(input, "obj");
  if (same_file(object, input)) {
    say(a, "Input and Output Filenames are Indentical\n");
    return cmd_bad;
  }
  if (!create_object(a, object)) {
    say(a, named ? "Can't Create Object File\n" : "Can't Create Object File \n");
    return cmd_no_object;
  }
  a.sw.object_name = object;
  // Only a given object name takes up an argument; stepping on otherwise would skip the first
  // option.
  if (named) ++i;

  while (i < args.size() && !args[i].empty() && args[i][0] == '-') {
    take_option(a, args, i, true);
    ++i;
  }
  // Once an argument without '-' ends the options, the rest are answers in their order, including
  // ones that start with '-'.
  for (; i < args.size(); ++i) a.sw.ask_answers.push_back(args[i]);
  return cmd_ready;
}

}  // namespace vasm
