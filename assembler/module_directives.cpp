// Module and source directives: MODULE/ENDMOD with the pack chaining, BINCLUDE in 64-byte
// records, COMMENT blocks, ASK, MESSG and EXIT.
#include "assembler/module_directives.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "assembler/context.h"
#include "assembler/data_directives.h"
#include "assembler/directives.h"
#include "assembler/options.h"
#include "formats/little_endian.h"

namespace vasm {

namespace {

// Runs the directives that steer the source and the module. Handlers with an operand read it from
// a.src.line at a.line.cursor and rely on the LF that ends the line to stop their scans. MODULE
// and ENDMOD toggle module_seen and record the offsets between which the module's text lies.
// BINCLUDE feeds a file to the object writer in chunks of this size. For packs,
// patch_packed_module links finished images in the object file, which write_pack_file then copies
// whole.
constexpr std::size_t block_chunk = 64;

bool in_include(const Assembler& a) { return a.src.include_depth() > 0; }

// module_error is set even when the latch already holds another message, as after a label on the
// MODULE line. The cursor goes to the LF so that no operand text is left over.
void stop_module(Assembler& a, Msg m) {
  raise(a, m);
  a.pass.module_error = true;
  a.line.cursor = a.src.line.size() - 1;
}

// The operand word up to a blank, TAB, ';' or the line end.
std::string operand_word(Assembler& a) {
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  // The cursor is left on the separator, and a cursor already on one gives an empty word.
  const std::size_t start = p;
  while (!is_separator(s[p])) ++p;
  return std::string(s.substr(start, p - start));
}

// A read broken off by a signal is repeated. The result may be shorter than n, 0 at the end of the
// file, or negative with errno still set for the caller.
ssize_t read_some(int fd, std::uint8_t* p, std::size_t n) {
  ssize_t r;
  do {
    r = ::read(fd, p, n);
  } while (r < 0 && errno == EINTR);
  return r;
}

}  // namespace

void module_directive(Assembler& a) {
  if (a.line.has_label) raise(a, Msg::label_illegal_here);
  if (in_include(a)) {
    stop_module(a, Msg::module_in_include);
    return;
  }
  // Only ENDMOD clears this flag here, so finding it set means the module before was not closed.
  if (a.pass.module_seen) {
    stop_module(a, Msg::missing_endmod);
    return;
  }
  a.line.listing_line_count = 1;
  a.line.lines_read = 1;
  a.pass.module_seen = true;
  a.pass.module_mode = true;
  a.pass.endmod_seen = false;
  a.src.end_seen = false;
  const std::string name = operand_word(a);
  // A longer name is cut to the field's size in the object header.
  a.obj.module_name = name.substr(0, objfmt::name_size);
  // Every later pass of the module starts again at its MODULE line.
  a.src.module_text_start = a.src.line_offset;
}

void endmod_directive(Assembler& a) {
  if (in_include(a)) {
    stop_module(a, Msg::endmod_in_include);
    return;
  }
  if (!a.pass.module_seen) {
    stop_module(a, Msg::missing_module);
    return;
  }
  a.pass.module_seen = false;
  a.pass.endmod_seen = true;
  // With the end-of-file mark set too, the reader gives no further line (not even END's LF).
  a.src.end_seen = true;
  a.src.source_eof = true;
  const SourceLevel& l = a.src.top();
  // Includes were turned away above, so this is an offset in the main source.
  a.mod.text_end = l.pos;
}

void binclude_directive(Assembler& a) {
  put_source_position(a, 5);
  a.line.list_storage_line = true;
  mark_data(a, 48, 0x01);
  const std::string name = operand_word(a);
  std::string opened;
  std::string reason;
  // A name over the limit is not looked up and takes the same failure path, with an empty reason.
  const int fd = name.size() > max_file_name ? -1 : find_include(name, opened, &reason);
  if (fd < 0) {
    include_failure(a, reason);
    return;
  }
  note_input(a.src, fd);
  mark_block_start(a);
  LineRecords& l = a.obj.line;
  std::uint64_t total = 0;
  std::uint8_t chunk[block_chunk];
  for (;;) {
    std::size_t n = 0;
    // read may deliver less than asked, so the chunk is filled up first and only the last one can
    // be short: 150 bytes give 64, 64 and 22.
    while (n < block_chunk) {
      const ssize_t r = read_some(fd, chunk + n, block_chunk - n);
      // A read error is reported and then ends the data as the end of the file does; bytes already
      // read still count.
      if (r < 0) include_failure(a, std::strerror(errno));
      if (r <= 0) break;
      n += static_cast<std::size_t>(r);
    }
    if (n == 0) break;
    total += n;
    advance_logical(a, n);
    // The file is read in each pass because its length moves the addresses after it, but bytes are
    // written only in pass 2.
    if (a.pass.pass_number == 2) {
      l.code.assign(chunk, chunk + n);
      write_object_records(a);
      l.reset_line();
      if (a.pass.write_error) break;
    }
    if (n < block_chunk) break;
  }
  ::close(fd);
  // Must come before the counter moves, while it still holds the block's start address.
  check_address_space_end(a, total);
  a.line.location_counter.add(total);
  if (total != 0 && a.sect.current_section < a.sect.table.size()) {
    a.sect.table[a.sect.current_section].used = true;
    a.sect.table[a.sect.current_section].attributes |= objfmt::section_attr::not_empty;
  }
}

void comment_directive(Assembler& a) {
  a.line.list_no_address = true;
  const char c = a.src.line[a.line.cursor];
  a.mod.comment_char = c;
  a.mod.comment_mode = true;
  a.line.cursor = a.src.line.size() - 1;
}

bool comment_block_line(Assembler& a) {
  if (!a.mod.comment_mode) return false;
  // The whole line is searched, so text behind the delimiter belongs to the block too.
  if (a.src.line.find(a.mod.comment_char) != std::string::npos) a.mod.comment_mode = false;
  return true;
}

void ask_directive(Assembler& a) {
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  const std::string prompt(s.substr(p, s.size() - 1 - p));
  p = s.size() - 1;
  if (!a.line.has_label) {
    raise(a, Msg::missing_label);
    return;
  }
  SymbolEntry* label = a.line.current_label;
  // The label's value and kind are overwritten below, which must not happen to the dollar symbol.
  if (label == nullptr || label == a.sym.dollar) return;
  // The question is put in pass 1 only; later passes print the stored value. Prepared answers are
  // used up in order before the console is read.
  if (a.pass.pass_number == 1) {
    console_write(a, prompt + " ");
    std::string answer;
    if (a.sw.next_answer < a.sw.ask_answers.size()) {
      answer = a.sw.ask_answers[a.sw.next_answer++];
      console_write(a, answer + "\n");
    } else {
      read_console_line(a, answer);
    }
    // An empty answer (or the end of input) counts as 0.
    const int value = answer.empty() ? 0 : static_cast<unsigned char>(answer[0]) - '0';
    label->rec.value.fill(0);
    label->rec.value[0] = static_cast<std::uint8_t>(value);
    label->rec.section = 0;
  } else {
    if (!(label->kind() & objfmt::kind::equ)) raise(a, Msg::label_not_equ);
    char text[32];
    // The byte is shown as signed: an answer starting with a blank is stored as 0xF0 and printed
    // as -16.
    std::snprintf(text, sizeof text, " = %d\n", static_cast<int>(static_cast<std::int8_t>(label->rec.value[0])));
    console_write(a, prompt + text);
  }
  std::uint8_t& kind = label->rec.kind();
  // Comes after the equ test above, which needs the kind from the earlier pass.
  kind = static_cast<std::uint8_t>((kind | objfmt::kind::equ) & ~(objfmt::kind::relocatable | objfmt::kind::set));
}

void messg_directive(Assembler& a) {
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  // The text still includes the line's LF, so none is added.
  if (a.pass.pass_number == 2) console_write(a, std::string(s.substr(p)));
  p = s.size() - 1;
}

void exit_directive(Assembler& a) {
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  if (s[p] != '"') {
    raise(a, Msg::syntax_error);
    return;
  }
  ++p;
  // At most 79 characters are kept. The second loop skips the rest so that the cursor still ends
  // behind the closing quote, or on the LF if there is none.
  std::string text;
  while (s[p] != '"' && s[p] != '\n' && text.size() < 79) text.push_back(s[p++]);
  while (s[p] != '"' && s[p] != '\n') ++p;
  if (s[p] == '"') ++p;
  raise_text(a, text);
  // Set even when an earlier message of the line kept the latch.
  a.mod.exit_requested = true;
}

bool patch_packed_module(Assembler& a, std::uint64_t end) {
  // pwrite bypasses the object buffer, so the header must be in the file before it is patched.
  flush_object_buffer(a);
  if (!a.obj.file || a.obj.file->fd() < 0) return false;
  const std::uint64_t start = a.obj.module_start;
  std::uint8_t chain[8 + objfmt::name_size] = {};
  formats::store_u32_le(chain, static_cast<std::uint32_t>(end));
  // The chain holds the next image's offset, then this one's length: start 1000 and end 1500 store
  // 1500 and 500. The zeroed array pads a short name.
  formats::store_u32_le(chain + 4, static_cast<std::uint32_t>(end - start));
  const std::string& name = a.obj.module_name;
  for (std::size_t i = 0; i < name.size() && i < objfmt::name_size; ++i) chain[8 + i] = static_cast<std::uint8_t>(name[i]);
  const std::uint8_t magic = objfmt::magic_packed;
  const int fd = a.obj.file->fd();
  return ::pwrite(fd, &magic, 1, static_cast<off_t>(start)) == 1 &&
         ::pwrite(fd, chain, sizeof chain, static_cast<off_t>(start + objfmt::hdr::next_mod)) ==
             static_cast<ssize_t>(sizeof chain);
}

std::string pack_name_for(const std::string& object_name) {
  return with_extension(object_name, "pak");
}

bool write_pack_file(Assembler& a, const std::string& pak_name) {
  const int in = a.obj.file ? a.obj.file->fd() : -1;
  // Refused when the pack name is the source file itself, which the commit would replace.
  bool ok = in >= 0 && !same_file(pak_name, a.sw.input_name);
  if (ok) {
    pass_support::atomic_file_writer pak;
    ok = pak.open(pak_name);
    if (ok) {
      std::vector<char> buffer(16384);
      off_t at = 0;
      for (;;) {
        // Reading at an explicit offset leaves the object file's own position alone.
        const ssize_t n = ::pread(in, buffer.data(), buffer.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
          ok = false;
          break;
        }
        if (n == 0) break;
        if (!pak.write(std::string_view(buffer.data(), static_cast<std::size_t>(n)))) {
          ok = false;
          break;
        }
        at += n;
      }
      // Only a complete copy is committed; after a failed read or write the partial one is
      // abandoned.
      if (ok) ok = pak.commit();
      else pak.abandon();
    }
  }
  if (!ok) console_write(a, "Rename File Error\n");
  return ok;
}

}  // namespace vasm
