// The record reading algorithm: escape, range check, payload by kind, if groups, end of stream.
#include "formats/record_reader.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "pass_support/input_file.h"

#include "formats/little_endian.h"

namespace formats {

bool ByteCursor::seek(std::size_t offset) {
  if (offset > data_.size()) return false;
  pos_ = offset;
  return true;
}

bool ByteCursor::u32_le(std::uint32_t& out) {
  if (remaining() < 4) return false;
  out = get_u32_le(data_.data() + pos_);
  pos_ += 4;
  return true;
}

bool ByteCursor::u32_be(std::uint32_t& out) {
  if (remaining() < 4) return false;
  out = get_u32_be(data_.data() + pos_);
  pos_ += 4;
  return true;
}

bool ByteCursor::long_text(std::string_view& out) {
  if (remaining() == 0) return false;
  const std::uint8_t* start = data_.data() + pos_;
  const void* nul = std::memchr(start, 0, remaining());
  if (nul == nullptr) return false;
  const std::size_t len = static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - start);
  out = std::string_view(reinterpret_cast<const char*>(start), len);
  pos_ += len + 1;
  return true;
}

bool ByteCursor::text(std::string& out) {
  std::string_view view;
  if (!text(view)) return false;
  out.assign(view);
  return true;
}

namespace {

// The primary codes refused in some place (else_is_next alone, end_of_file with a modifier,
// case_list in a .p1 file, move_oper2_oper1 in a .par file), as one bit each: the usual record
// passes one test of this table instead of the four comparisons.
constexpr std::array<std::uint64_t, 4> checked_primary_codes = [] {
  std::array<std::uint64_t, 4> bits{};
  for (const std::uint8_t c : {record_code("else_is_next"), record_code("end_of_file"), record_code("case_list"),
                               record_code("move_oper2_oper1")}) {
    bits[c >> 6] |= std::uint64_t{1} << (c & 63);
  }
  return bits;
}();

std::string hex(unsigned value, int digits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%0*X", digits, value);
  return buf;
}

}  // namespace

RecordReader::RecordReader(std::span<const std::uint8_t> data, ReaderOptions options)
    : data_(data), options_(options), cursor_(data) {}

ReadStatus RecordReader::fail(std::size_t offset, ReadError kind, std::string message) {
  failed_ = true;
  error_offset_ = offset;
  error_kind_ = kind;
  error_ = std::move(message);
  return ReadStatus::error;
}

// The messages of the failures are made apart from the reading, which stays short.
ReadStatus RecordReader::fail_at(std::size_t offset, ReadError kind, const char* message) {
  return fail(offset, kind, message);
}

ReadStatus RecordReader::fail_word(std::size_t offset, const char* what, std::uint16_t word) {
  return fail(offset, ReadError::unknown_code, what + hex(word, 4) + " has a non-zero modifier");
}

ReadStatus RecordReader::fail_after_escape(std::size_t offset, CodeSet set) {
  return fail(offset, ReadError::truncated,
              "data ends after the " + std::string(code_set_name(set)) + " set escape, before its record word");
}

ReadStatus RecordReader::fail_unknown_code(std::size_t offset, CodeSet set, std::uint8_t code) {
  return fail(offset, ReadError::unknown_code,
              "unknown " + std::string(code_set_name(set)) + " set record code " + hex(code, 2));
}

bool RecordReader::fail_in_payload(std::size_t offset, const char* what, std::string_view name) {
  fail(offset, ReadError::truncated, what + std::string(name));
  return false;
}

ReadStatus RecordReader::next(Record& out) {
  if (failed_) return ReadStatus::error;
  if (finished_) return ReadStatus::end;
  // The record is built in `out`, whose containers keep their capacity when a caller reads
  // into the same record again.
  Record& r = out;
  clear_record(r);
  error_set_ = CodeSet::primary;
  r.offset = cursor_.position();
  // The set and code are worked with as locals, not read back from the record just stored.
  CodeSet set = CodeSet::primary;
  std::uint16_t w = 0;
  if (cursor_.at_end()) return fail_at(r.offset, ReadError::end_of_data, "data ends before the end_of_file record");
  if (!cursor_.word(w)) return fail_at(r.offset, ReadError::truncated, "data ends inside a record word");
  if ((w >> 8) == (second_set_escape_word >> 8) || (w >> 8) == (third_set_escape_word >> 8)) {
    if ((w & 0xFF) != 0) return fail_word(r.offset, "escape word ", w);
    set = w == second_set_escape_word ? CodeSet::second : CodeSet::third;
    r.set = set;
    error_set_ = set;
    if (!cursor_.word(w)) return fail_after_escape(cursor_.position(), set);
  }
  const auto code = static_cast<std::uint8_t>(w >> 8);
  const auto modifier = static_cast<std::uint8_t>(w & 0xFF);
  r.code = code;
  r.modifier = modifier;
  const std::size_t word_offset = cursor_.position() - 2;
  const RecordCode* row = find_record_code(set, code);
  if (row == nullptr || row->payload == PayloadKind::escape) return fail_unknown_code(word_offset, set, code);
  if (set == CodeSet::primary && (checked_primary_codes[code >> 6] >> (code & 63) & 1) != 0) {
    if (code == record_code("else_is_next"))
      return fail_at(word_offset, ReadError::unknown_code, "else_is_next outside an if_else_is_not_next group");
    if (code == record_code("end_of_file") && modifier != 0) return fail_word(word_offset, "end_of_file word ", w);
    if (code == record_code("case_list") && options_.flavour == Flavour::p1)
      return fail_at(word_offset, ReadError::unknown_code, "case_list record in a .p1 file");
    if (code == record_code("move_oper2_oper1") && options_.flavour == Flavour::par)
      return fail_at(word_offset, ReadError::unknown_code, "move_oper2_oper1 record in a .par file");
  }
  r.payload_offset = cursor_.position();
  // Most records are a word alone: they skip the payload reader.
  if (row->payload != PayloadKind::none && !read_payload(r, *row)) return ReadStatus::error;
  r.end_offset = cursor_.position();
  // The end is known from the row, not from the record's fields read back: those were just
  // stored a byte at a time, and a wider load of them would wait for the stores.
  if (row == find_record_code(CodeSet::primary, record_code("end_of_file"))) {
    finished_ = true;
    return ReadStatus::end;
  }
  return ReadStatus::record;
}

bool RecordReader::read_case_list_body(ByteCursor& c, CaseList& out, std::string_view name, bool long_values) {
  const std::size_t start = c.position();
  auto truncated = [&] {
    fail(start, ReadError::truncated, "truncated case list of " + std::string(name));
    return false;
  };
  std::uint16_t n = 0;
  if (!c.word(n)) return truncated();
  // Check the whole length before storing anything, so a bad count cannot make us allocate much.
  const std::size_t pair_size = long_values ? 6 : 4;
  if (c.remaining() < static_cast<std::size_t>(n) * pair_size + 3) return truncated();
  out.cases.clear();
  out.cases.reserve(n);
  for (std::uint16_t i = 0; i < n; ++i) {
    CaseEntry e;
    std::uint16_t low = 0, high = 0;
    c.word(low);
    if (long_values) c.word(high);
    e.value = static_cast<std::uint32_t>(high) << 16 | low;
    c.word(e.label);
    out.cases.push_back(e);
  }
  c.byte(out.flags);
  c.word(out.default_label);
  return true;
}

bool RecordReader::read_payload(Record& r, const RecordCode& row) {
  const std::string_view name = row.name;
  const std::size_t start = cursor_.position();
  auto truncated = [&] { return fail_in_payload(start, "truncated payload of ", name); };
  const bool store = options_.store_texts || row.payload == PayloadKind::operand;
  auto texts = [&](std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      // Each text is made from its bytes at once, not made empty and then assigned to.
      std::string_view text;
      if (!cursor_.text(text)) {
        if (store) r.texts.emplace_back();
        return fail_in_payload(cursor_.position(), "unterminated text in ", name);
      }
      if (store) r.texts.emplace_back(text);
    }
    return true;
  };
  switch (row.payload) {
    case PayloadKind::none:
    case PayloadKind::escape: return true;
    case PayloadKind::text: return texts(1);
    case PayloadKind::two_texts: return texts(2);
    case PayloadKind::operand: {
      // The most frequent payload: its one text read here rather than through texts().
      std::string_view text;
      if (!cursor_.text(text)) {
        r.texts.emplace_back();
        return fail_in_payload(cursor_.position(), "unterminated text in ", name);
      }
      r.texts.emplace_back(text);
      const std::uint8_t* b = nullptr;
      if (!cursor_.bytes(operand_descriptor_size, b)) return truncated();
      r.operand = decode_operand_descriptor(b);
      return true;
    }
    case PayloadKind::block: {
      if (!texts(1)) return false;
      std::uint16_t w = 0;
      // The groups end at the first word that is not 0xF000; that word is the next record's.
      while (cursor_.peek_word(w) && w == dimension_group_word) {
        const std::size_t group = cursor_.position();
        cursor_.word(w);
        std::uint32_t count = 0;
        if (!cursor_.u32_le(count)) return fail_in_payload(group, "truncated dimension group of ", name);
        r.dimensions.push_back(count);
      }
      return true;
    }
    case PayloadKind::section_name:
      if (!texts(1)) return false;
      if (!cursor_.byte(r.section_flag)) return truncated();
      return true;
    case PayloadKind::rv_list: {
      if (cursor_.remaining() < options_.rv_rows * 2 + 12) return truncated();
      r.rv.rows.resize(options_.rv_rows);
      for (std::uint16_t& w : r.rv.rows) cursor_.word(w);
      cursor_.u32_le(r.rv.argument_size);
      cursor_.u32_le(r.rv.temporaries_size);
      cursor_.u32_le(r.rv.locals_size);
      return true;
    }
    case PayloadKind::reg_funct_arg_list: {
      const std::uint8_t* b = nullptr;
      if (!cursor_.bytes(options_.reg_cells, b)) return truncated();
      r.reg_cells.assign(b, b + options_.reg_cells);
      return true;
    }
    case PayloadKind::switch_operation:
      if (options_.flavour == Flavour::par) {
        if (!cursor_.u32_be(r.switch_offset)) return truncated();
        return true;
      }
      return read_case_list_body(cursor_, r.cases, name, case_values_long(r.modifier));
    case PayloadKind::case_list: return read_case_list_body(cursor_, r.cases, name, case_values_long(r.modifier));
    case PayloadKind::if_group: return read_if_group(r);
  }
  return truncated();
}

bool RecordReader::read_if_group(Record& r) {
  const std::uint16_t label_word = static_cast<std::uint16_t>(record_code("label") << 8);
  const std::uint16_t pass_word = static_cast<std::uint16_t>(record_code("pass_through") << 8);
  const std::uint16_t else_word = static_cast<std::uint16_t>(record_code("else_is_next") << 8);
  std::uint16_t w = 0;
  const std::size_t at = cursor_.position();
  if (!cursor_.word(w)) {
    fail(at, ReadError::truncated, "data ends inside an if_else_is_not_next group");
    return false;
  }
  if (w != label_word) {
    fail(at, ReadError::malformed, "if_else_is_not_next is followed by " + hex(w, 4) + ", not a label record");
    return false;
  }
  if (!cursor_.text(r.if_group.label)) {
    fail(cursor_.position(), ReadError::truncated,
         "unterminated text in the label of an if_else_is_not_next group");
    return false;
  }
  while (cursor_.peek_word(w) && w == pass_word) {
    cursor_.word(w);
    std::string t;
    if (!cursor_.text(t)) {
      fail(cursor_.position(), ReadError::truncated,
           "unterminated text in a pass_through record of an if_else_is_not_next group");
      return false;
    }
    r.if_group.pass_texts.push_back(std::move(t));
  }
  // Any modifier on the else word still ends the group; it is read as else_is_next itself.
  if (cursor_.peek_word(w) && (w >> 8) == (else_word >> 8)) {
    cursor_.word(w);
    r.if_group.else_is_next = true;
  }
  return true;
}

bool RecordReader::case_list_at(std::size_t offset, CaseList& out, bool* long_values) {
  ByteCursor c(data_);
  std::uint16_t w = 0;
  const auto list_word = static_cast<std::uint16_t>(record_code("case_list") << 8);
  if (!c.seek(offset) || !c.word(w) || (w != list_word && w != (list_word | case_list_long_type))) {
    fail(offset, ReadError::malformed,
         "switch offset " + hex(static_cast<unsigned>(offset), 8) + " does not point at a case_list record");
    return false;
  }
  const bool wide = w != list_word;
  if (long_values != nullptr) *long_values = wide;
  return read_case_list_body(c, out, "case_list", wide);
}

bool load_file(const std::string& path, std::vector<std::uint8_t>& out, std::string& error) {
  return pass_support::read_input_file(path, record_file_limit, out, error) == pass_support::input_read::read;
}

bool load_file(const std::string& path, pass_support::input_bytes& out, std::string& error, std::string* reason) {
  return pass_support::read_input_file(path, record_file_limit, out, error, reason) == pass_support::input_read::read;
}

}  // namespace formats
