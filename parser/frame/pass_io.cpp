// Section reader, code buffer and block-wise record output of the parser.
#include "parser/frame/pass_io.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "formats/little_endian.h"
#include "parser/frame/pointer_qualifier_order.h"

namespace vccpa {

PassIO::PassIO() : section_buffer(section_limit + 2 + section_splice_room, '\0') {
  code_buffer.reserve(code_buffer_size);
  output_block.reserve(output_block_size);
  section_cursor = text_start = source_text_start = source_text_end = section_buffer.data();
}

bool splice_section(PassIO& io, const char* from, const char* to, std::string_view text) {
  char* const base = io.section_buffer.data();
  const auto at = static_cast<std::size_t>(from - base);
  const auto old_end = static_cast<std::size_t>(to - base);
  const std::size_t tail = io.section_length + 1 - old_end;  // the rest and its NUL
  const std::size_t length = io.section_length - (old_end - at) + text.size();
  if (length + 1 > io.section_buffer.size()) return false;
  std::memmove(base + at + text.size(), base + old_end, tail);
  std::copy(text.begin(), text.end(), base + at);
  io.section_length = length;
  return true;
}

void set_section(PassIO& io, std::string_view text) {
  const std::size_t n = std::min(text.size(), section_limit);
  if (io.section_buffer.size() < n + 1) io.section_buffer.resize(n + 1);
  std::copy_n(text.begin(), n, io.section_buffer.begin());
  io.section_buffer[n] = '\0';
  io.section_length = n;
  order_pointer_qualifiers(io.section_buffer.data(), n);
  io.section_cursor = io.text_start = io.source_text_start = io.source_text_end = io.section_buffer.data();
  io.source_carry.clear();
  io.source_written_ahead = 0;
}

namespace {

// Appends one character to the section; false once the section is full.
struct SectionFill {
  PassIO& io;
  std::size_t n = 0;
  bool overflow = false;
  bool put(char c) {
    if (n > section_limit) {
      overflow = true;
      return false;
    }
    // The buffer grows with the sections up to the limit, the character past it and the NUL.
    if (n + 2 > io.section_buffer.size()) {
      io.section_buffer.resize(std::min(std::max<std::size_t>(io.section_buffer.size() * 2, 4096), section_limit + 2));
    }
    io.section_buffer[n++] = c;
    if (n > section_limit) overflow = true;
    return !overflow;
  }
  // put() of each character of a run that keeps within the limit.
  void put_run(const char* text, std::size_t count) {
    while (n + count + 1 > io.section_buffer.size()) {
      io.section_buffer.resize(std::min(std::max<std::size_t>(io.section_buffer.size() * 2, 4096), section_limit + 2));
    }
    std::copy_n(text, count, io.section_buffer.begin() + static_cast<std::ptrdiff_t>(n));
    n += count;
  }
};

// The statement's source text still unwritten in the section about to be replaced is kept
// for its source comment: from source_text_start (when it points into the section) to the end.
void carry_source_text(PassIO& io) {
  const char* base = io.section_buffer.data();
  const char* p = io.source_text_start;
  if (!io.source_records_flag || p == nullptr || p < base || p >= base + io.section_length) return;
  std::size_t n = 0;
  while (p + n < base + io.section_length && p[n] != '\0') ++n;
  io.source_carry.append(p, n);
}

}  // namespace

void read_section(PassIO& io, Diagnostics& d) {
  io.stray_nul = false;
  carry_source_text(io);
  SectionFill fill{io};
  const std::string& in = io.input_text;
  std::size_t& pos = io.input_pos;
  if (io.end_of_input_flag) {
    io.input_done_flag = true;
  } else {
    for (;;) {
      // A run of characters that end nothing and start no constant is copied in one piece.
      const std::size_t run = std::min(std::strcspn(in.c_str() + pos, "\r};\"'"), section_limit - std::min(fill.n, section_limit));
      if (run != 0) {
        fill.put_run(in.data() + pos, std::min(run, in.size() - pos));
        pos += std::min(run, in.size() - pos);
      }
      if (pos >= in.size()) {
        io.end_of_input_flag = true;
        break;
      }
      const char c = in[pos++];
      if (c == '\r') continue;
      if (c == '\0') {
        io.stray_nul = true;
        break;
      }
      if (!fill.put(c)) break;
      if (c == '}') break;
      if (c == ';' && fill.n > section_soft_end) break;
      if (c == '"' || c == '\'') {
        // A constant: copied without looking for section ends. A backslash escapes the
        // character after it (a quote, a backslash or a LF).
        const char quote = c;
        const bool below_soft_end = fill.n <= section_soft_end;
        while (pos < in.size()) {
          char k = in[pos++];
          if (k == '\0') {
            --pos;
            break;
          }
          if (k == '\r' && quote == '\'' && below_soft_end) continue;
          if (k == '\\' && pos < in.size()) {
            const char next = in[pos];
            if (quote == '\'' && below_soft_end && (next == '\n' || (next == '\r' && pos + 1 < in.size() && in[pos + 1] == '\n'))) {
              // A continued character constant: backslash and line end are removed.
              pos += next == '\r' ? 2 : 1;
              continue;
            }
            if (next == '\0') {
              fill.put(k);
              continue;
            }
            ++pos;
            if (!fill.put(k) || !fill.put(next)) break;
            continue;
          }
          if (!fill.put(k)) break;
          if (k == quote || k == '\n') break;
        }
        if (fill.overflow) break;
      }
    }
  }
  std::size_t n = std::min(fill.n, section_limit + 1);
  io.section_buffer[n] = '\0';
  io.section_length = n;
  order_pointer_qualifiers(io.section_buffer.data(), n);
  io.section_cursor = io.text_start = io.source_text_start = io.source_text_end = io.section_buffer.data();
  // What the statement before wrote of this section is not written again.
  io.source_text_start += std::min(io.source_written_ahead, n);
  io.source_written_ahead = 0;
  if (fill.overflow) stop_pass(io, d, "Section Buffer Overflow\n");
}

namespace {
bool room(PassIO& io, std::size_t bytes) {
  if (io.code_buffer.size() + bytes > code_buffer_size) {
    io.code_overflow = true;
    return false;
  }
  return true;
}
}  // namespace

void emit_text(PassIO& io, std::string_view text) { emit_text(io, text, {}); }

namespace {

// The text up to its first NUL. (Most texts of records are a few bytes, too short for a
// library search to pay.)
std::size_t text_length(std::string_view text) {
  if (text.size() > 16) return std::min(text.find('\0'), text.size());
  std::size_t n = 0;
  while (n < text.size() && text[n] != '\0') ++n;
  return n;
}

}  // namespace

void emit_text(PassIO& io, std::string_view text, std::string_view more) {
  const std::size_t first = text_length(text);
  const std::size_t second = first < text.size() ? 0 : text_length(more);
  if (!room(io, first + second + 1)) return;
  formats::Bytes& out = io.code_buffer;
  out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(first));
  out.insert(out.end(), more.begin(), more.begin() + static_cast<std::ptrdiff_t>(second));
  out.push_back(0);
}

namespace {

void write_block(PassIO& io) {
  if (io.output_block.empty()) return;
  if (io.writer == nullptr || !io.writer->write_raw(io.output_block)) io.system_error_flag = true;
  io.output_block.clear();
}

// The bytes go into the output block, a full block to the file; a failed write drops the rest.
void put_output(PassIO& io, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty() && !io.system_error_flag) {
    const std::size_t n = std::min(bytes.size(), output_block_size - io.output_block.size());
    io.output_block.insert(io.output_block.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    bytes = bytes.subspan(n);
    if (io.output_block.size() == output_block_size) write_block(io);
  }
}

// Characters of source text in one comment line: a longer source line goes on in the next
// comment line, as the assembler reads lines of up to 510 characters.
constexpr std::size_t source_comment_width = 250;

// Where the statement under the cursor ends in the section: after its ';' (outside constants),
// or at the section's end.
const char* statement_end_in_section(const PassIO& io) {
  const char* const end = io.section_buffer.data() + io.section_length;
  const char* c = io.section_cursor;
  while (c < end && *c != '\0') {
    const char k = *c++;
    if (k == ';') return c;
    if (k != '"' && k != '\'') continue;
    while (c < end && *c != '\0' && *c != k && *c != '\n') {
      if (*c == '\\' && c + 1 < end && c[1] != '\0') ++c;
      ++c;
    }
    if (c < end && *c == k) ++c;
  }
  return c;
}

// The statement's source as comment lines: ';' + text with ';' after each LF, LF, NUL.
void put_source_record(PassIO& io) {
  formats::Bytes rec;
  formats::put_u16_le(rec, 0x5100);
  rec.push_back(';');
  const char* p = io.source_text_start;
  const char* end = io.source_text_end;
  const char* limit = io.section_buffer.data() + io.section_buffer.size();
  const char* cursor = io.section_cursor;
  const bool in_section = cursor != nullptr && cursor >= io.section_buffer.data() && cursor < limit;
  std::string ahead;
  if (p != nullptr && end != nullptr && p >= io.section_buffer.data() && in_section && p < cursor && end <= p) {
    // Records given in the middle of a statement whose end is not marked yet (the elements of
    // a static initializer): they come after the statement's text, read on to its end. A
    // section ended by the initializer's '}' takes the ';' after it from the input.
    end = statement_end_in_section(io);
    if (end == io.section_buffer.data() + io.section_length && end > p && end[-1] == '}') {
      std::size_t q = io.input_pos;
      while (q < io.input_text.size() && (io.input_text[q] == ' ' || io.input_text[q] == '\t')) ++q;
      if (q < io.input_text.size() && io.input_text[q] == ';') {
        ahead = io.input_text.substr(io.input_pos, q + 1 - io.input_pos);
        io.source_written_ahead = ahead.size();
      }
    }
  }
  if (p == nullptr || end == nullptr || p < io.section_buffer.data() || end > limit || p > end) p = end = nullptr;
  // The text carried from earlier sections comes first, then the current section's part.
  std::string text = std::move(io.source_carry);
  io.source_carry.clear();
  if (p != nullptr) {
    while (p < end && *p != '\0') text.push_back(*p++);
    io.source_text_start = end;  // written: a section read next carries nothing of it
  }
  text += ahead;
  std::size_t from = !text.empty() && text.front() == '\n' ? 1 : 0;
  std::size_t width = 0;
  for (const char c : std::string_view(text).substr(from)) {
    if (width == source_comment_width && c != '\n') {
      rec.push_back('\n');
      rec.push_back(';');
      width = 0;
    }
    rec.push_back(static_cast<std::uint8_t>(c));
    ++width;
    if (c == '\n') {
      rec.push_back(';');
      width = 0;
    }
  }
  rec.push_back('\n');
  rec.push_back(0);
  put_output(io, rec);
}

}  // namespace

void flush_records(PassIO& io, Diagnostics& d) {
  if (error_count() == 0 && !io.code_buffer.empty()) {
    if (io.source_records_flag) put_source_record(io);
    put_output(io, io.code_buffer);
  }
  if (io.code_overflow) {
    stop_pass(io, d, "\nParser : Code Buffer Overflow\n");
    io.code_overflow = false;
  }
  io.code_buffer.clear();
}

void next_source_statement(PassIO& io, const char* at) {
  // A text written with its records leaves its start at its end.
  const char* start = io.source_text_start;
  const bool unwritten = start != nullptr && start >= io.section_buffer.data() && start < io.source_text_end &&
                         io.source_text_end <= at;
  if (!unwritten) io.source_text_start = at;
}

void flush_records_so_far(PassIO& io) {
  if (error_count() == 0 && !io.code_buffer.empty()) {
    if (io.source_records_flag) {
      put_source_record(io);
      io.source_text_start = io.source_text_end;
    }
    put_output(io, io.code_buffer);
  }
  io.code_buffer.clear();
}

void flush_output(PassIO& io, Diagnostics& d) {
  if (error_count() != 0) return;
  flush_records(io, d);
  if (!io.system_error_flag) write_block(io);
}

void stop_pass(PassIO& io, Diagnostics& d, std::string_view message) {
  if (!message.empty()) print_plain(d, message);
  io.system_error_flag = true;
  io.stop_reported = true;
}

}  // namespace vccpa
