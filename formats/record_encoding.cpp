// Encoding of records into bytes, following the catalogue's payload kinds.
#include "formats/record_encoding.h"

#include <cstdio>

namespace formats {

// Turns one in-memory record into bytes at the end of the caller's buffer. encode_record looks up
// the catalogue row, refuses records that cannot stand alone or do not occur in the flavour,
// writes the record word, and lets encode_payload lay out the rest by the row's payload kind.
// Errors travel as message strings, empty meaning success. A payload may be partly appended before
// its error is found, so encode_record cuts the buffer back to its old length.
bool put_text(Bytes& out, std::string_view text) {
  // Tested before anything is appended: the NUL is the terminator, so one inside the text would
  // end it early and the remainder would be taken for the next field.
  if (text.find('\0') != std::string_view::npos) return false;
  out.insert(out.end(), text.begin(), text.end());
  out.push_back(0);
  return true;
}

// The word goes out low byte first, so the modifier precedes the code: code 0x12 with modifier
// 0x03 gives 03 12. A primary record gets no escape.
void put_record_word(Bytes& out, CodeSet set, std::uint8_t code, std::uint8_t modifier) {
  if (set == CodeSet::second) put_u16_le(out, second_set_escape_word);
  if (set == CodeSet::third) put_u16_le(out, third_set_escape_word);
  put_u16_le(out, static_cast<std::uint16_t>(code << 8 | modifier));
}

bool put_case_list_body(Bytes& out, const CaseList& cases, bool long_values) {
  // The count field has 16 bits; 65536 cases would be stored as 0.
  if (cases.cases.size() > 0xFFFF) return false;
  put_u16_le(out, static_cast<std::uint16_t>(cases.cases.size()));
  for (const CaseEntry& c : cases.cases) {
    put_u16_le(out, static_cast<std::uint16_t>(c.value & 0xFFFF));
    // The upper half follows the lower: 0x00012345 is written as 0x2345, then 0x0001, and the
    // label comes after both.
    if (long_values) put_u16_le(out, static_cast<std::uint16_t>(c.value >> 16));
    put_u16_le(out, c.label);
  }
  put_byte(out, cases.flags);
  put_u16_le(out, cases.default_label);
  return true;
}

namespace {

std::string code_text(const Record& r) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s set code 0x%02X", std::string(code_set_name(r.set)).c_str(), r.code);
  return buf;
}

// Returns an empty string or the reason for failure. On failure, bytes already appended stay in
// out; the caller removes them.
std::string encode_payload(const Record& r, const RecordCode& row, Flavour flavour, Bytes& out) {
  const std::string name(row.name);
  // The count is checked before the first byte is written, but a NUL in the second text is found
  // only after the first text is in out.
  auto need_texts = [&](std::size_t n) -> std::string {
    if (r.texts.size() != n) return name + " needs " + std::to_string(n) + (n == 1 ? " text" : " texts");
    for (std::size_t i = 0; i < n; ++i) {
      if (!put_text(out, r.texts[i])) return "a text of " + name + " holds a NUL byte";
    }
    return "";
  };
  switch (row.payload) {
    case PayloadKind::none: return "";
    // put_record_word writes the escape as a prefix, derived from the record's set.
    case PayloadKind::escape: return "an escape word is not a record of its own";
    case PayloadKind::text: return need_texts(1);
    case PayloadKind::two_texts: return need_texts(2);
    case PayloadKind::operand: {
      std::string e = need_texts(1);
      if (!e.empty()) return e;
      auto bytes = encode_operand_descriptor(r.operand);
      out.insert(out.end(), bytes.begin(), bytes.end());
      return "";
    }
    case PayloadKind::block: {
      std::string e = need_texts(1);
      if (!e.empty()) return e;
      // No count is stored. Each dimension takes six bytes, a marker word and a 32-bit value, so
      // two dimensions add 12 bytes and an empty list adds none.
      for (std::uint32_t d : r.dimensions) {
        put_u16_le(out, dimension_group_word);
        put_u32_le(out, d);
      }
      return "";
    }
    case PayloadKind::section_name: {
      std::string e = need_texts(1);
      if (!e.empty()) return e;
      put_byte(out, r.section_flag);
      return "";
    }
    case PayloadKind::rv_list:
      // The reader takes exactly the target's row count; another count would shift the sizes.
      if (r.rv.rows.size() != register_variable_rows) return rv_row_count_text(r.rv.rows.size());
      for (std::uint16_t w : r.rv.rows) put_u16_le(out, w);
      put_u32_le(out, r.rv.argument_size);
      put_u32_le(out, r.rv.temporaries_size);
      put_u32_le(out, r.rv.locals_size);
      return "";
    case PayloadKind::reg_funct_arg_list:
      if (r.reg_cells.size() != register_cell_rows) return reg_cell_count_text(r.reg_cells.size());
      out.insert(out.end(), r.reg_cells.begin(), r.reg_cells.end());
      return "";
    case PayloadKind::switch_operation:
      // The .par form holds just this offset, high byte first unlike the other numbers here, and
      // r.cases is not looked at. The .p1 form holds the list itself.
      if (flavour == Flavour::par) {
        put_u32_be(out, r.switch_offset);
        return "";
      }
      // The low four bits of the modifier select the value width: modifier 0x13 has type 3 and
      // gives two words per value.
      return put_case_list_body(out, r.cases, case_values_long(r.modifier)) ? "" : "too many cases in one switch";
    case PayloadKind::case_list:
      return put_case_list_body(out, r.cases, case_values_long(r.modifier)) ? "" : "too many cases in one switch";
    case PayloadKind::if_group:
      // The members of the group are written as bare primary words with modifier 0, in a fixed
      // order: label, pass_through texts, then the optional end word.
      put_u16_le(out, static_cast<std::uint16_t>(record_code("label") << 8));
      if (!put_text(out, r.if_group.label)) return "the label of an if group holds a NUL byte";
      for (const std::string& t : r.if_group.pass_texts) {
        put_u16_le(out, static_cast<std::uint16_t>(record_code("pass_through") << 8));
        if (!put_text(out, t)) return "a pass_through text of an if group holds a NUL byte";
      }
      if (r.if_group.else_is_next) put_u16_le(out, static_cast<std::uint16_t>(record_code("else_is_next") << 8));
      return "";
  }
  return "bad payload kind";
}

}  // namespace

std::string rv_row_count_text(std::size_t rows) {
  return "rv_list has " + std::to_string(rows) + " register-variable row words; this target has " +
         std::to_string(register_variable_rows);
}

std::string reg_cell_count_text(std::size_t cells) {
  return "reg_funct_arg_list has " + std::to_string(cells) + " register cells; this target has " +
         std::to_string(register_cell_rows);
}

std::string encode_record(const Record& r, Flavour flavour, Bytes& out) {
  const RecordCode* row = r.row();
  if (row == nullptr) return "unknown " + code_text(r);
  // These rules compare code numbers, which identify a record only together with its set, so they
  // apply to the primary set alone.
  if (r.set == CodeSet::primary) {
    if (r.code == record_code("end_of_file") && r.modifier != 0) return "end_of_file must have modifier 0";
    if (r.code == record_code("else_is_next")) return "else_is_next belongs to an if_else_is_not_next group";
    if (r.code == record_code("case_list") && flavour == Flavour::p1) return "a .p1 file has no case_list records";
    if (r.code == record_code("move_oper2_oper1") && flavour == Flavour::par)
      return "move_oper2_oper1 occurs only in a .p1 file";
  }
  // The refusals above come before any append, so they need no undoing. From here on, start marks
  // where this record begins.
  const std::size_t start = out.size();
  put_record_word(out, r.set, r.code, r.modifier);
  std::string error = encode_payload(r, *row, flavour, out);
  // Drops the escape, the word and any partial payload together. If start is 100 and a second-set
  // record fails in its text, the length returns from 104 or more to 100.
  if (!error.empty()) out.resize(start);
  return error;
}

}  // namespace formats
