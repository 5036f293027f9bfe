// The data definition directives: operand lists with repeat prefixes and strings, blocks
// written in 64-byte records, and reserved storage.
#include "assembler/data_directives.h"

#include <algorithm>

#include "assembler/context.h"
#include "formats/little_endian.h"
#include "assembler/directives.h"
#include "assembler/isa/float_const.h"
#include "assembler/operand_items.h"

namespace vasm {

namespace {

// Turns the operands of data directives into the bytes and records of the current line. The list
// directives mark the line and its label, then hand a ListSpec to data_list, which reads item
// after item, checks the room left and appends the bytes. The block directives move the counters
// and, in pass 2, write their fill in chunks of block_chunk bytes, while ds_directive stores just
// the new position. BIT7 and MASK leave settings behind that later ASCII lines apply. Scanning
// goes through a.line.cursor and relies on the LF that ends the line.
constexpr std::size_t block_chunk = 64;

// How one list directive reads and stores its items.
struct ListSpec {
  DataField field;
  isa::FieldCheck check;
  bool repeat;             // '[' count ']' prefixes
  bool hash_before;        // '#' ahead of the prefix (BYTE)
  bool hash_after;         // '#' after the prefix (DW)
  bool star_empty;         // '*' where an item starts makes it empty
  std::size_t empty_bytes; // zeros for an empty first item (BYTE: one per repeat)
  bool strings;            // BYTE: quoted items give all their characters
  bool high_first;         // DBYTE
  int float_kind;          // 0 none, 1 FLOAT, 2 DOUBLE
};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Needs no length test, because the LF at the line end is not a blank.
void skip(std::string_view s, std::size_t& p) {
  while (is_blank(s[p])) ++p;
}

// Back to the default slot, so that no external or relocation mark of one item is left for the
// next.
void clear_operand(Assembler& a, int n) { a.ops.slot[static_cast<std::size_t>(n)] = OperandSlot{}; }

// Evaluates the expression at the cursor as operand n with a range check; false when it
// is malformed (the message is latched).
bool eval_checked(Assembler& a, int n, isa::FieldCheck check, ExprResult& r, isa::Value& v) {
  a.ops.operand_index = n;
  a.isa.range.unsigned_allowed = false;
  const bool ok = eval_expression(a, r);
  // Read even after a failed evaluation, since mask_directive and block_directive go on with v
  // without testing the result.
  v = operand_value(a, r, n);
  // A value out of range is reported but still counts as read, so the caller goes on and stores
  // its low bytes.
  if (ok && !isa::check_field(v, check, a.isa.range)) raise(a, Msg::too_large);
  return ok;
}

// The end of a quoted constant starting at p (a doubled quote stands for itself).
std::size_t quoted_end(std::string_view s, std::size_t p) {
  // For 'it''s' starting at 0 the quotes at 3 and 4 are stepped over as a pair, the one at 6
  // closes, and 7 is returned. Without a closing quote the result is the index of the LF.
  const char q = s[p];
  std::size_t j = p + 1;
  while (s[j] != '\n') {
    if (s[j] == q) {
      if (s[j + 1] == q) {
        j += 2;
        continue;
      }
      return j + 1;
    }
    ++j;
  }
  return j;
}

// Asked before bytes are appended, so the line's code does not grow past line_code_size; exactly
// that many bytes are accepted.
bool fits_line(Assembler& a, std::size_t total) {
  if (total > line_code_size) {
    raise(a, Msg::block_size_too_large);
    return false;
  }
  return true;
}

void put_value_bytes(Bytes& code, const isa::AsmValue& b, const ListSpec& spec) {
  const std::size_t n = data_field_size(spec.field);
  // The value is held low byte first: 0x1234 is stored here as 12 34, by the other lists as 34 12.
  if (spec.high_first) {
    code.push_back(b[1]);
    code.push_back(b[0]);
    return;
  }
  code.insert(code.end(), b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n));
}

// One list directive; an error stops it, keeping the bytes made so far.
void data_list(Assembler& a, const ListSpec& spec) {
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  Bytes& code = a.obj.line.code;
  const std::size_t size = data_field_size(spec.field);
  std::size_t total = code.size();
  bool first = true;
  bool leading_blank = false;
  for (;;) {
    if (spec.hash_before && s[p] == '#') ++p;
    std::uint64_t count = 1;
    bool counted = false;
    if (spec.repeat && s[p] == '[') {
      ++p;
      ExprResult r;
      isa::Value v;
      if (!eval_checked(a, 1, isa::FieldCheck::long32, r, v)) return;
      // The count has used operand 1 as well; without this its marks would be taken for those of
      // the item.
      clear_operand(a, 1);
      count = 0;
      // Four bytes, low byte first, are put together from the top: 03 00 00 00 gives 3.
      for (int i = 3; i >= 0; --i) count = (count << 8) | v.bytes[static_cast<std::size_t>(i)];
      if (s[p] != ']') {
        raise(a, Msg::syntax_error);
        return;
      }
      ++p;
      skip(s, p);
      // The ',' after the prefix is optional, so "[3]0" and "[3],0" mean the same.
      if (s[p] == ',') {
        ++p;
        skip(s, p);
      }
      counted = true;
      if (count > 5) a.line.long_repeat = true;
      leading_blank = false;
    }
    if (spec.hash_after && s[p] == '#') ++p;

    const char c = s[p];
    const bool empty = c == '\n' || c == ';' || c == ',' || (spec.star_empty && c == '*');
    if (empty) {
      // Only the first item may be empty: a directive without operands gives zeros, while "1,,2"
      // is an error.
      if (!first) {
        raise(a, Msg::syntax_error);
        return;
      }
      // BYTE [3] with nothing after it gives three zeros. The cap of line_code_size + 1 is just
      // enough for fits_line to refuse a larger count.
      const std::size_t n = spec.strings ? static_cast<std::size_t>(std::min<std::uint64_t>(count, line_code_size + 1))
                                         : spec.empty_bytes;
      if (!fits_line(a, total + n)) return;
      code.insert(code.end(), n, 0);
      total += n;
    } else if (spec.float_kind != 0) {
      const auto f = isa::convert_float(std::string_view(s).substr(p),
                                        spec.float_kind == 1 ? isa::FloatKind::single : isa::FloatKind::double_precision);
      p += f.consumed;
      const std::size_t n = spec.float_kind == 1 ? 4 : 8;
      if (!fits_line(a, total + n)) return;
      code.insert(code.end(), f.bytes.begin(), f.bytes.begin() + static_cast<std::ptrdiff_t>(n));
      total += n;
    } else if (spec.strings && !leading_blank && (c == '\'' || c == '"')) {
      // Taken before evaluation moves the cursor, to tell afterwards whether the quoted constant
      // was the whole item.
      const std::size_t end = quoted_end(s, p);
      ExprResult r;
      isa::Value v;
      if (!eval_checked(a, 1, isa::FieldCheck::sbyte, r, v)) return;
      // 'AB' leaves the cursor at end and gives both characters; 'A'+1 leaves it further on and
      // gives one byte.
      if (p == end) {
        const std::string chars = a.expr.string_buffer;
        if (!fits_line(a, total + chars.size())) return;
        code.insert(code.end(), chars.begin(), chars.end());
        total += chars.size();
      } else {
        if (!fits_line(a, total + 1)) return;
        // A relocation item refers to a place in the code, which must lie within the first
        // max_code_record bytes.
        if (operand_needs_item(a) && code.size() + 1 > max_code_record) {
          raise(a, Msg::relocation_out_of_range);
          return;
        }
        // The items go in before the byte is appended, while code.size() is still the byte's
        // offset.
        put_data_items(a, spec.field, code.size());
        code.push_back(v.bytes[0]);
        total += 1;
      }
    } else {
      ExprResult r;
      isa::Value v;
      if (!eval_checked(a, 1, spec.check, r, v)) return;
      // The whole repeat is checked before the first copy, so a huge count is refused at once
      // instead of filling the line: [3] in DW asks for 6 bytes.
      if (!fits_line(a, total + (counted ? count : 1) * size)) return;
      for (std::uint64_t i = 0; i < count; ++i) {
        if (operand_needs_item(a) && code.size() + size > max_code_record) {
          raise(a, Msg::relocation_out_of_range);
          return;
        }
        put_data_items(a, spec.field, code.size());
        put_value_bytes(code, v.bytes, spec);
      }
      total += count * size;
    }
    clear_operand(a, 1);
    first = false;

    if (a.expr_settings.spaces) skip(s, p);
    if (s[p] != ',') return;
    ++p;
    // Noted before the blanks are skipped: after ", " a quoted item is read as an ordinary
    // expression and not as a string.
    leading_blank = is_blank(s[p]);
    skip(s, p);
    if (a.expr_settings.spaces) leading_blank = false;
    // A ',' at the end of the list adds no item and is not an error.
    if (s[p] == '\n' || s[p] == '*' || s[p] == ';') return;
  }
}

constexpr ListSpec byte_list{DataField::byte, isa::FieldCheck::sbyte, true, true, false, false, 1, true, false, 0};
constexpr ListSpec word_list{DataField::word, isa::FieldCheck::sword, true, false, true, false, 2, false, false, 0};
constexpr ListSpec dbyte_list{DataField::data_word, isa::FieldCheck::sword, false, false, false, true, 2, false, true, 0};
constexpr ListSpec long_list{DataField::long_word, isa::FieldCheck::slong, true, false, false, true, 4, false, false, 0};
constexpr ListSpec bank_list{DataField::bank_address, isa::FieldCheck::none, false, false, false, true, 6, false, false, 0};
// The float branch takes its own sizes, 4 and 8 bytes; the field and check of these two rows are
// not used for the values.
constexpr ListSpec float_list{DataField::long_word, isa::FieldCheck::none, false, false, false, true, 4, false, false, 1};
constexpr ListSpec double_list{DataField::long_word, isa::FieldCheck::none, false, false, false, true, 8, false, false, 2};

// The setting holds for this list alone and goes back to what it was, also when data_list stops at
// an error.
void run_byte_list(Assembler& a) {
  const bool saved = a.expr_settings.byte_string;
  a.expr_settings.byte_string = true;
  data_list(a, byte_list);
  a.expr_settings.byte_string = saved;
}

// Bit 7 is set first, then AND, then OR, so MASK can clear it again: 0x41 becomes 0xC1, with AND
// 0x7F 0x41, with OR 0x20 0x61.
std::uint8_t masked(const Assembler& a, char c) {
  auto u = static_cast<std::uint8_t>(c);
  if (a.expr_settings.bit7) u |= 0x80;
  return static_cast<std::uint8_t>((u & a.expr_settings.mask_and) | a.expr_settings.mask_or);
}

// Adds a 10-byte value to a counter.
void add_value(AsmValue& counter, const AsmValue& v) {
  // The carry runs from the low byte up: FF 00 plus 01 00 gives 00 01. A carry out of the top byte
  // is dropped.
  unsigned carry = 0;
  for (std::size_t i = 0; i < counter.b.size(); ++i) {
    const unsigned sum = counter.b[i] + v.b[i] + carry;
    counter.b[i] = static_cast<std::uint8_t>(sum);
    carry = sum >> 8;
  }
}

// Null when the current section has no entry in the table, so callers test the result.
SectionEntry* current_section(Assembler& a) {
  return a.sect.current_section < a.sect.table.size() ? &a.sect.table[a.sect.current_section] : nullptr;
}

// BLKB, BLKW, BLKL: `unit` bytes per counted item.
void block_directive(Assembler& a, unsigned unit) {
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  const unsigned type_bit = unit == 1 ? 0x01 : unit == 2 ? 0x02 : 0x04;
  if (unit != 4) put_source_position(a, unit == 1 ? 5 : 6);
  mark_data(a, 48, type_bit);

  ExprResult r;
  isa::Value v;
  eval_checked(a, 1, unit == 1 ? isa::FieldCheck::bits24 : isa::FieldCheck::word, r, v);
  if (a.ops.slot[1].external) raise(a, Msg::illegal_external_reference);
  const std::uint64_t count = unit == 1 ? (v.bytes[0] | (v.bytes[1] << 8) | (v.bytes[2] << 16))
                                        : (v.bytes[0] | (v.bytes[1] << 8));
  const std::uint64_t size = count * unit;
  check_address_space_end(a, size);
  a.line.location_counter.add(size);
  mark_block_start(a);
  if (count != 0) {
    if (SectionEntry* e = current_section(a)) {
      e->used = true;
      e->attributes |= objfmt::section_attr::not_empty;
    }
  }
  // In pass 2 the loop below advances chunk by chunk; advancing here as well would count the block
  // twice.
  if (a.pass.pass_number == 1) advance_logical(a, size);

  // Without a fill operand the block is written as zeros.
  isa::AsmValue fill{};
  if (s[p] == ',') {
    ++p;
    ExprResult f;
    isa::Value fv;
    const int n = unit == 1 ? 1 : 2;
    const isa::FieldCheck check =
        unit == 1 ? isa::FieldCheck::sbyte : unit == 2 ? isa::FieldCheck::sword : isa::FieldCheck::slong;
    eval_checked(a, n, check, f, fv);
    if (unit != 1 && a.ops.slot[2].external) raise(a, Msg::illegal_external_reference);
    fill = fv.bytes;
  }
  if (a.pass.pass_number != 2) return;

  LineRecords& l = a.obj.line;
  std::uint64_t done = 0;
  // A block of 150 bytes goes out as 64, 64 and 22. A write error ends the loop, as the remaining
  // chunks would be of no use.
  while (done < size && !a.pass.write_error) {
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(block_chunk, size - done));
    l.code.clear();
    // The index runs over the whole block and not the chunk, so the fill keeps its byte order:
    // 0x1234 in BLKW gives 34 12 34 12.
    for (std::size_t i = 0; i < n; ++i) l.code.push_back(fill[(done + i) % unit]);
    advance_logical(a, n);
    write_object_records(a);
    l.reset_line();
    done += n;
  }
}

}  // namespace

// The block's start address is listed on its own line.
void mark_block_start(Assembler& a) {
  a.line.list_storage_line = true;
  a.line.list_block_start = true;
  // A copy of the counter, so callers must come here before advance_logical moves it.
  a.line.block_start_address = a.line.logical_counter;
}

void mark_data(Assembler& a, unsigned type_byte, unsigned type_bit) {
  if (SectionEntry* e = current_section(a)) e->attributes |= objfmt::section_attr::not_empty;
  SymbolEntry* label = a.line.current_label;
  // The '$' entry is not a label of the source and takes no data type.
  if (label != nullptr && label != a.sym.dollar && a.line.has_label) {
    label->rec.flag(type_byte) |= static_cast<std::uint8_t>(type_bit);
  }
}

void byte_directive(Assembler& a) {
  a.line.list_byte_data = true;
  put_source_position(a, 5);
  mark_data(a, 48, 0x01);
  run_byte_list(a);
}

void dc_directive(Assembler& a) {
  a.line.list_byte_data = true;
  put_source_position(a, 5);
  mark_data(a, 48, 0x01);
  run_byte_list(a);
  Bytes& code = a.obj.line.code;
  // Only the last byte of the line gets its top bit: 'AB' becomes 41 C2. A list stopped by an
  // error may have left no byte at all.
  if (!code.empty()) code.back() |= 0x80;
}

void word_directive(Assembler& a) {
  a.line.list_word_data = true;
  put_source_position(a, 6);
  mark_data(a, 48, 0x02);
  data_list(a, word_list);
}

void dbyte_directive(Assembler& a) {
  a.line.list_word_data = true;
  put_source_position(a, 6);
  mark_data(a, 48, 0x02);
  data_list(a, dbyte_list);
}

void long_directive(Assembler& a) {
  a.line.list_word_data = true;
  mark_data(a, 48, 0x04);
  data_list(a, long_list);
}

void bankaddr_directive(Assembler& a) {
  mark_data(a, 48, 0x20);
  data_list(a, bank_list);
}

void float_directive(Assembler& a) {
  a.line.list_word_data = true;
  mark_data(a, 50, 0x02);
  data_list(a, float_list);
}

void double_directive(Assembler& a) {
  a.line.list_word_data = true;
  mark_data(a, 50, 0x04);
  data_list(a, double_list);
}

void ascii_directive(Assembler& a) {
  a.line.list_byte_data = true;
  put_source_position(a, 5);
  mark_data(a, 48, 0x01);
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  Bytes& code = a.obj.line.code;
  // Runs to the LF, so a ';' is text here too; '|' is dropped and gives no byte.
  for (; s[p] != '\n'; ++p) {
    if (s[p] != '|') code.push_back(masked(a, s[p]));
  }
}

void fcc_directive(Assembler& a) {
  a.line.list_byte_data = true;
  put_source_position(a, 5);
  mark_data(a, 48, 0x01);
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  Bytes& code = a.obj.line.code;
  // Whatever character comes first is the delimiter: /AB/ gives 41 42. If it does not come again,
  // the text runs to the line end.
  const char delimiter = s[p];
  if (delimiter == '\n') return;
  ++p;
  for (; s[p] != '\n' && s[p] != delimiter; ++p) code.push_back(static_cast<std::uint8_t>(s[p]));
  if (s[p] == delimiter) ++p;
}

void date_directive(Assembler& a) {
  a.line.list_byte_data = true;
  SymbolEntry* label = a.line.current_label;
  if (label != nullptr && label != a.sym.dollar && a.line.has_label) label->rec.data() |= objfmt::data::bytes;
  Bytes& code = a.obj.line.code;
  const std::string& d = a.lst.date_text;
  code.insert(code.end(), d.begin(), d.end());
  code.push_back(0);
}

void bit7_directive(Assembler& a) {
  a.line.list_no_address = true;
  a.expr_settings.bit7 = parse_on_off(a) == 1;
}

void mask_directive(Assembler& a) {
  a.line.list_no_address = true;
  ExprResult r;
  isa::Value v;
  eval_checked(a, 1, isa::FieldCheck::sbyte, r, v);
  // Kept aside because the second evaluation reuses v.
  const std::uint8_t mask_and = v.bytes[0];
  if (current_char(a) != ',') {
    raise(a, Msg::syntax_error);
    // With 0xFF and 0x00 characters pass unchanged, so a malformed MASK also cancels an earlier
    // one.
    a.expr_settings.mask_and = 0xFF;
    a.expr_settings.mask_or = 0x00;
    return;
  }
  ++a.line.cursor;
  eval_checked(a, 2, isa::FieldCheck::sbyte, r, v);
  a.expr_settings.mask_and = mask_and;
  a.expr_settings.mask_or = v.bytes[0];
}

void blkb_directive(Assembler& a) { block_directive(a, 1); }
void blkw_directive(Assembler& a) { block_directive(a, 2); }
void blkl_directive(Assembler& a) { block_directive(a, 4); }

void ds_directive(Assembler& a) {
  put_source_position(a, 2);
  a.obj.line.force_origin = true;
  a.line.list_storage_line = true;
  mark_data(a, 47, 0x40);
  ExprResult r;
  const char c = current_char(a);
  if (c != '\n' && c != ';' && c != '*') {
    a.ops.operand_index = 1;
    if (!eval_expression(a, r)) return;
  }
  if (a.ops.slot[1].external) raise(a, Msg::illegal_external_reference);
  // Refused before a counter has moved, so the line reserves nothing.
  if (r.negative || r.value.negative()) {
    raise(a, Msg::number_too_negative);
    return;
  }
  if (SectionEntry* e = current_section(a)) e->used = true;
  add_value(a.line.location_counter, r.value);
  // Has to stand before advance_logical, or the listing would show the end of the storage instead
  // of its start.
  mark_block_start(a);
  std::uint64_t low32 = 0;
  for (int i = 3; i >= 0; --i) low32 = (low32 << 8) | r.value.b[static_cast<std::size_t>(i)];
  check_address_space_end(a, low32);
  advance_logical(a, low32);
  if (a.pass.pass_number != 2) return;
  Bytes& ds = a.obj.line.ds;
  ds.push_back(objfmt::rec_ds);
  formats::put_u16_le(ds, a.line.logical_segment);
  // Written after the advance, so the record holds the counter as it stands behind the reserved
  // bytes.
  ds.insert(ds.end(), a.line.logical_counter.b.begin(), a.line.logical_counter.b.end());
}

}  // namespace vasm
