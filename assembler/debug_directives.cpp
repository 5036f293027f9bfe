// The compiler's debug directives: the markers of statements, loops, calls and switches become
// debug records of the line; LOCAL, STRNAME, STRDEF and STREND describe variables and
// structures; ATTRIB fills a symbol's debug fields; FILENAME and FILETYPE name the C source.
#include "assembler/debug_directives.h"

#include <cctype>
#include <cstdio>

#include "assembler/context.h"
#include "assembler/isa/range_checks.h"
#include "assembler/mnemonics.h"
#include "formats/little_endian.h"

namespace vasm {

namespace {

// The fields of one directive line, read in order into the body of its record.
class FieldReader {
 public:
  // p_ refers to the line's own cursor, so each field read moves the assembler's position, and the
  // next reader starts where this one stopped.
  explicit FieldReader(Assembler& a) : a_(a), s_(a.src.line), p_(a.line.cursor) {}

  // Once this is false the field readers take nothing more from the line, so a directive can call
  // them in a row and test just once, before it uses the record.
  bool ok() const { return ok_; }
  // Handed out by reference, so that directives can add bytes which do not come from a field.
  Bytes& record() { return rec_; }
  // Looks ahead without moving the cursor; beyond the line it gives an LF.
  char peek(std::size_t ahead = 0) const { return at(p_ + ahead); }

  // The ',' between two fields.
  void comma() {
    if (!ok_) return;
    if (at(p_) == ',') {
      ++p_;
    } else {
      fail(Msg::syntax_error);
    }
  }
  // A value of `bytes` bytes, low byte first, into the record, range-checked as the field
  // says ("# TOO LARGE"); the value is returned.
  std::uint64_t value(std::size_t bytes, isa::FieldCheck check) {
    const std::uint64_t v = evaluate(check);
    // After an error evaluate gives 0 and zero bytes are still appended, so a record counts only
    // while ok() holds.
    formats::put_le(rec_, v, bytes);
    return v;
  }
  // A value that is not stored.
  std::uint64_t evaluate(isa::FieldCheck check) {
    if (!ok_) return 0;
    a_.ops.operand_index = 1;
    a_.isa.range.unsigned_allowed = false;
    ExprResult r;
    if (!eval_expression(a_, r)) {
      // Set directly and not through fail(), because eval_expression has already latched its
      // message.
      ok_ = false;
      return 0;
    }
    isa::Value v = operand_value(a_, r, 1);
    // A value too large is reported but does not stop the line; value() then stores as many low
    // bytes as the field has.
    if (!isa::check_field(v, check, a_.isa.range)) raise(a_, Msg::too_large);
    return v.bytes.low64();
  }
  // A C line number: three bytes, and the line the following labels take.
  void line() {
    const std::uint64_t v = value(3, isa::FieldCheck::bits24);
    a_.dbg.c_line_number = static_cast<std::uint32_t>(v & 0xFFFFFF);
  }
  // Takes the line number for later labels just as line() does, but adds nothing to the record.
  void line_not_stored() {
    const std::uint64_t v = evaluate(isa::FieldCheck::long32);
    a_.dbg.c_line_number = static_cast<std::uint32_t>(v & 0xFFFFFF);
  }
  // One letter, stored unchanged.
  char letter() {
    if (!ok_) return '\0';
    const char c = at(p_);
    // An empty field is an error, and the cursor stays on the ',' or LF instead of swallowing it.
    if (c == '\n' || c == ',') {
      fail(Msg::syntax_error);
      return '\0';
    }
    ++p_;
    // ATTRIB reads its letters through here too, but leaves this record unused and builds one of
    // its own.
    rec_.push_back(static_cast<std::uint8_t>(c));
    return c;
  }
  // Characters up to the next ',' (or to the line end); trailing blanks are not part of it.
  std::string text(bool to_line_end = false) {
    if (!ok_) return {};
    const std::size_t start = p_;
    while (at(p_) != '\n' && (to_line_end || at(p_) != ',')) ++p_;
    // The blanks are cut from the result only; the cursor stays at the ',' or LF, where the next
    // comma() expects it.
    std::size_t end = p_;
    while (end > start && (s_[end - 1] == ' ' || s_[end - 1] == '\t' || s_[end - 1] == '\r')) --end;
    // A field that is empty or all blanks ends the line as an error, so callers that see ok() have
    // at least one character.
    if (end == start) fail(Msg::syntax_error);
    return std::string(s_.substr(start, end - start));
  }
  // A name or tag into the record, with its NUL.
  std::string name(bool to_line_end = false) {
    std::string t = text(to_line_end);
    rec_.insert(rec_.end(), t.begin(), t.end());
    rec_.push_back(0);
    return t;
  }
  // A code label: its 16-bit address.
  void label(bool to_line_end = false) {
    const std::string t = text(to_line_end);
    if (!ok_) return;
    // found_symbol is read just below and belongs to this lookup; another lookup in between would
    // change what it points to.
    if (lookup_symbol(a_, t) == 0) {
      fail(Msg::symbol_not_defined_by_compiler);
      return;
    }
    // The low byte goes first, as in the values written by value().
    rec_.push_back(a_.sym.found_symbol->rec.value[0]);
    rec_.push_back(a_.sym.found_symbol->rec.value[1]);
  }
  // A type letter; a pointer adds its target letter, a count byte and for a structure target
  // the tag (after a ',') with its NUL. The record has a place for the target letter, which
  // the readers of the module step over, so a pointer without one is refused.
  void type() {
    // "ps1,node" is stored as 'p', 's', the byte 1 and "node" with its NUL; "pi1" as 'p', 'i' and
    // 1. Other letters stand alone.
    const char t = letter();
    if (t != 'p' || !ok_) return;
    if (!std::isalpha(static_cast<unsigned char>(at(p_)))) {
      fail(Msg::syntax_error);
      return;
    }
    const char target = letter();
    value(1, isa::FieldCheck::byte);
    if (target == 's') {
      comma();
      name();
    }
  }
  // Dimension values (4 bytes each) up to and including the closing 0.
  std::vector<std::uint32_t> dimensions() {
    // "3,4,0" and "3,4" both give 3, 4, 0 and 12 bytes in the record. A list that is just 0 means
    // no array.
    std::vector<std::uint32_t> dims;
    while (ok_) {
      const auto v = static_cast<std::uint32_t>(value(4, isa::FieldCheck::long32));
      dims.push_back(v);
      // After an error value() returns 0, which ends the loop as well.
      if (v == 0 || !ok_) break;
      if (at(p_) != ',') {  // the list must end with its 0
        formats::put_u32_le(rec_, 0);
        dims.push_back(0);
        break;
      }
      ++p_;
    }
    return dims;
  }
  void file_index() { formats::put_u16_le(rec_, static_cast<unsigned>(a_.src.current_file_index)); }

  void fail(Msg m) {
    // Only the first error of a line is raised; what follows from it stays silent.
    if (ok_) raise(a_, m);
    ok_ = false;
  }
  // The rest of the line is ignored after an error.
  void finish() {
    // On the last character, so that what is left of a bad line is not read as further operands.
    if (!ok_) p_ = s_.size() - 1;
  }

 private:
  // An index past the line reads as LF, so the scanning loops stop without a length test of their
  // own.
  char at(std::size_t i) const { return i < s_.size() ? s_[i] : '\n'; }

  Assembler& a_;
  const std::string_view s_;
  std::size_t& p_;
  Bytes rec_;
  bool ok_ = true;
};

bool final_pass(const Assembler& a) { return a.pass.pass_number == 2; }

void skip_line(Assembler& a) { a.line.cursor = a.src.line.size() - 1; }

// The record 18 of the line, when it fits into the line's debug buffer.
void put_debug_record(Assembler& a, std::uint8_t subtype, const Bytes& body) {
  Bytes& d = a.obj.line.debug;
  // The two header bytes count as well. The record goes in whole or not at all, so the buffer
  // never ends in a partial record.
  if (d.size() + 2 + body.size() > debug_line_size) {
    raise(a, Msg::illegal_argument);
    return;
  }
  d.push_back(objfmt::rec_debug);
  d.push_back(subtype);
  d.insert(d.end(), body.begin(), body.end());
}

// The markers: statements, loops, branches, calls and switches.
enum class Field : std::uint8_t { offset, line, depth, label, label_to_end, count };

// The fields are listed in the order of both the source text and the record body, and field_count
// says how many of the six places are in use.
struct MarkerRow {
  std::uint8_t subtype;
  bool resets_count;  // instruction_count starts again (in every pass)
  std::uint8_t field_count;
  Field fields[6];
};

using F = Field;
constexpr MarkerRow marker_c_start{debug_subtype::c_start, true, 2, {F::offset, F::line}};
// The count stands in the record but not in the text: the source gives offset and line, and the
// body is 4 + 2 + 3 bytes.
constexpr MarkerRow marker_c_end{debug_subtype::c_end, false, 3, {F::offset, F::count, F::line}};
constexpr MarkerRow marker_f_start{debug_subtype::f_start, true, 2, {F::offset, F::line}};
constexpr MarkerRow marker_f_end{debug_subtype::f_end, false, 2, {F::offset, F::line}};
constexpr MarkerRow marker_whi_top{debug_subtype::whi_top, true, 4, {F::offset, F::label, F::depth, F::line}};
// The longest row: 4 bytes of offset, three labels of 2, a depth of 2 and a line of 3 make 15
// bytes. All six places are taken, so a longer row needs a larger array.
constexpr MarkerRow marker_for_top{
    debug_subtype::for_top, true, 6, {F::offset, F::label, F::label, F::label, F::depth, F::line}};
constexpr MarkerRow marker_do_top{debug_subtype::do_top, true, 5, {F::offset, F::label, F::label, F::depth, F::line}};
constexpr MarkerRow marker_c_goto{debug_subtype::c_goto, true, 4, {F::offset, F::label, F::depth, F::line}};
constexpr MarkerRow marker_if_top{debug_subtype::if_top, true, 4, {F::offset, F::label, F::depth, F::line}};
constexpr MarkerRow marker_for_adj{debug_subtype::for_adj, true, 2, {F::offset, F::line}};
constexpr MarkerRow marker_for_bot{debug_subtype::for_bot, true, 2, {F::depth, F::line}};
constexpr MarkerRow marker_whi_bot{debug_subtype::whi_bot, true, 2, {F::depth, F::line}};
constexpr MarkerRow marker_if_else{debug_subtype::if_else, true, 3, {F::label, F::depth, F::line}};
// The label runs to the line end, so a ',' in it does not end it.
constexpr MarkerRow marker_sw_case{debug_subtype::sw_case, true, 1, {F::label_to_end}};
// Rows without fields give a record of two bytes, the header alone, and leave the cursor where it
// was.
constexpr MarkerRow marker_if_call{debug_subtype::if_call, false, 0, {}};
constexpr MarkerRow marker_f_return{debug_subtype::f_return, false, 0, {}};
constexpr MarkerRow marker_sw_start{debug_subtype::sw_start, false, 0, {}};
constexpr MarkerRow marker_sw_jump{debug_subtype::sw_jump, false, 0, {}};
constexpr MarkerRow marker_sw_end{debug_subtype::sw_end, false, 0, {}};
constexpr MarkerRow marker_sw_break{debug_subtype::sw_break, false, 0, {}};
constexpr MarkerRow marker_bf_call{debug_subtype::bf_call, false, 0, {}};

void marker(Assembler& a, const MarkerRow& row) {
  a.line.list_no_address = true;
  if (!final_pass(a)) {
    // The count must restart in the earlier passes too, although the fields are skipped there.
    if (row.resets_count) a.line.instruction_count = 0;
    skip_line(a);
    return;
  }
  a.obj.line.force_origin = true;
  FieldReader f(a);
  for (std::uint8_t i = 0; i < row.field_count && f.ok(); ++i) {
    // A ',' is expected only before a field that stands in the text. For "10,25" with
    // marker_c_end, 10 is the offset, the count takes no ',', and the line takes the ',' and 25.
    if (i > 0 && row.fields[i] != Field::count) f.comma();
    switch (row.fields[i]) {
      case Field::offset: f.value(4, isa::FieldCheck::long32); break;
      case Field::line: f.line(); break;
      case Field::depth: f.value(2, isa::FieldCheck::word); break;
      case Field::label: f.label(); break;
      case Field::label_to_end: f.label(true); break;
      case Field::count: formats::put_u16_le(f.record(), a.line.instruction_count & 0xFFFF); break;
    }
  }
  if (row.resets_count) a.line.instruction_count = 0;
  // Comes before the test, so a failed marker still skips the rest of its line and then writes no
  // record.
  f.finish();
  if (f.ok()) put_debug_record(a, row.subtype, f.record());
}

// Null goes together with a reader that is no longer ok(). The entry belongs to the symbol table,
// so changes made through the pointer stay there.
SymbolEntry* compiler_symbol(Assembler& a, FieldReader& f) {
  const std::string name = f.text();
  if (!f.ok()) return nullptr;
  if (lookup_symbol(a, name, LookupUse::definition) == 0) {
    f.fail(Msg::symbol_not_defined_by_compiler);
    return nullptr;
  }
  return a.sym.found_symbol;
}

// Gives 0 for other letters and leaves the choice to the caller: ATTRIB takes a pointer to such a
// type as char and keeps a plain variable's type unchanged.
std::uint8_t type_bits(char t) {
  switch (t) {
    case 'c': return objfmt::c_type::char_type;
    case 'i': return objfmt::c_type::int_type;
    case 'l': return objfmt::c_type::long_type;
    case 'f': return objfmt::c_type::float_type;
    case 'd': return objfmt::c_type::double_type;
    default: return 0;
  }
}

// Other letters give 0, so OR-ing the result in changes nothing.
std::uint8_t memory_bits(char c) {
  switch (c) {
    case 'b': return objfmt::c_attr::banked_memory;
    case 'f': return objfmt::c_attr::far_memory;
    case 'i': return objfmt::c_attr::internal_memory;
    case 'n': return objfmt::c_attr::near_memory;
    default: return 0;
  }
}

// A structure tag kept with the symbol.
void keep_tag(Assembler& a, FieldReader& f, SymbolEntry& s) {
  std::string tag = f.text();
  // A tag that is too long is cut without a message.
  if (tag.size() > max_tag) tag.resize(max_tag);
  s.rec.debug() |= objfmt::debug::structure;
  debug_info(a.sym, s).text = tag;
}

// Storage, memory and constant letters, the pointer's memory and constant letters, and the
// array dimensions of an ATTRIB line.
void attrib_attributes(Assembler& a, FieldReader& f, SymbolEntry& s) {
  const char storage = f.letter();
  // Tested so that label_public_count goes up once per symbol, even when the symbol was made
  // public before or has a second ATTRIB line.
  if (storage == 'g' && !(s.kind() & objfmt::kind::is_public)) {
    s.rec.kind() |= objfmt::kind::is_public;
    a.sym.label_public_count += 1;
  } else if (storage == 'l') {
    s.rec.c_attributes() |= objfmt::c_attr::is_local;
  } else if (storage == 's') {
    s.rec.c_attributes() |= objfmt::c_attr::is_static;
  }
  f.comma();
  s.rec.c_attributes() |= memory_bits(f.letter());
  f.comma();
  if (f.letter() == 'c') s.rec.c_attributes() |= objfmt::c_attr::is_const;
  f.comma();
  // The pointer's own memory and const bits go to c_pointer_bits, apart from c_attributes, so a
  // const pointer and a pointer to const stay distinct.
  s.c_pointer_bits |= memory_bits(f.letter());
  s.rec.state() |= objfmt::state::source_position;
  f.comma();
  if (f.letter() == 'c') s.c_pointer_bits |= objfmt::c_attr::is_const;
  f.comma();
  const std::vector<std::uint32_t> dims = f.dimensions();
  // A first dimension of 0 means no array, and nothing is stored.
  if (!f.ok() || dims.empty() || dims.front() == 0) return;
  // The one extra place is for the closing 0, which is kept in dims with the others.
  if (dims.size() > max_dimensions + 1) {
    f.fail(Msg::illegal_argument);
    return;
  }
  s.rec.debug() |= objfmt::debug::items;
  debug_info(a.sym, s).dims = dims;
}

// A debug line is listed without an address and read in the final pass only; in the earlier
// passes its fields are skipped. True when the fields are to be read now.
bool final_pass_debug_line(Assembler& a) {
  a.line.list_no_address = true;
  if (final_pass(a)) return true;
  skip_line(a);
  return false;
}

}  // namespace

void c_start_directive(Assembler& a) { marker(a, marker_c_start); }
void c_end_directive(Assembler& a) { marker(a, marker_c_end); }
void f_start_directive(Assembler& a) { marker(a, marker_f_start); }
void f_end_directive(Assembler& a) { marker(a, marker_f_end); }
void whi_top_directive(Assembler& a) { marker(a, marker_whi_top); }
void whi_bot_directive(Assembler& a) { marker(a, marker_whi_bot); }
void for_top_directive(Assembler& a) { marker(a, marker_for_top); }
void for_adj_directive(Assembler& a) { marker(a, marker_for_adj); }
void for_bot_directive(Assembler& a) { marker(a, marker_for_bot); }
void do_top_directive(Assembler& a) { marker(a, marker_do_top); }
void if_top_directive(Assembler& a) { marker(a, marker_if_top); }
void if_else_directive(Assembler& a) { marker(a, marker_if_else); }
void c_goto_directive(Assembler& a) { marker(a, marker_c_goto); }
void if_call_directive(Assembler& a) { marker(a, marker_if_call); }
void bf_call_directive(Assembler& a) { marker(a, marker_bf_call); }
void f_return_directive(Assembler& a) { marker(a, marker_f_return); }
void sw_start_directive(Assembler& a) { marker(a, marker_sw_start); }
void sw_case_directive(Assembler& a) { marker(a, marker_sw_case); }
void sw_jump_directive(Assembler& a) { marker(a, marker_sw_jump); }
void sw_break_directive(Assembler& a) { marker(a, marker_sw_break); }
void sw_end_directive(Assembler& a) { marker(a, marker_sw_end); }

void f_call_directive(Assembler& a) {
  if (!final_pass_debug_line(a)) return;
  a.obj.line.force_origin = true;
  FieldReader f(a);
  const std::string name = f.text(true);
  // The lookup runs only for a name that was read, and found_symbol is used below only when it
  // succeeded.
  if (f.ok() && lookup_symbol(a, name) == 0) f.fail(Msg::symbol_not_defined_by_compiler);
  f.finish();
  if (!f.ok()) return;
  const SymbolEntry& s = *a.sym.found_symbol;
  Bytes& r = f.record();
  // An external symbol is tested first and goes by name. A relocatable one is given by section and
  // two value bytes, 5 bytes with its letter, and the rest by value alone.
  if (s.kind() & objfmt::kind::external) {
    r.push_back('e');
    r.insert(r.end(), name.begin(), name.end());
    r.push_back(0);
  } else if (s.kind() & objfmt::kind::relocatable) {
    r.push_back('r');
    formats::put_u16_le(r, s.rec.section);
    r.push_back(s.rec.value[0]);
    r.push_back(s.rec.value[1]);
  } else {
    r.push_back('a');
    r.push_back(s.rec.value[0]);
    r.push_back(s.rec.value[1]);
  }
  put_debug_record(a, debug_subtype::f_call, r);
}

void local_directive(Assembler& a) {
  if (!final_pass_debug_line(a)) return;
  FieldReader f(a);
  f.name();
  f.comma();
  f.line_not_stored();
  f.comma();
  const char storage = f.letter();
  f.comma();
  // The storage letter decides what follows: l, r and v bring a type and one more letter, s a tag,
  // other letters nothing. The branches end past their ',', so the letters below start at the same
  // point.
  if (storage == 'l' || storage == 'r' || storage == 'v') {
    f.type();
    f.comma();
    f.letter();
    f.comma();
  } else if (storage == 's') {
    f.name();
    f.comma();
  }
  for (int i = 0; i < 4; ++i) {
    f.letter();
    f.comma();
  }
  f.value(4, isa::FieldCheck::slong_signed);
  // No ',' goes before this, because the index comes from the assembler and not from the line.
  f.file_index();
  f.comma();
  f.dimensions();
  f.finish();
  if (f.ok()) put_debug_record(a, debug_subtype::local, f.record());
}

void attrib_directive(Assembler& a) {
  if (!final_pass_debug_line(a)) return;
  FieldReader f(a);
  SymbolEntry* s = compiler_symbol(a, f);
  f.comma();
  const std::uint64_t line = f.evaluate(isa::FieldCheck::long32);
  f.comma();
  // Must come before the first change to the symbol: s is null when the name was not found.
  if (!f.ok() || s == nullptr) {
    f.finish();
    return;
  }
  s->rec.line = static_cast<std::uint16_t>(line & 0xFFFF);
  s->line_number = static_cast<std::uint32_t>(line);
  a.dbg.c_line_number = static_cast<std::uint32_t>(line & 0xFFFFFF);
  const char kind = f.letter();
  if (kind == 'f') {
    // Assigned and not OR-ed, so debug flags from an earlier line are dropped; the flags added
    // further on rely on this order.
    s->rec.debug() = objfmt::debug::function;
    f.comma();
    const char model = f.letter();
    if (model == 'b') s->rec.c_attributes() |= objfmt::c_attr::banked_memory;
    if (model == 'i') s->rec.c_attributes() |= objfmt::c_attr::internal_memory;
    f.finish();
    if (!f.ok()) return;
    Bytes r;
    const std::string name = s->name();
    r.insert(r.end(), name.begin(), name.end());
    r.push_back(0);
    // Nine flag bytes, 46 to 54, copied after the attribute bits above were set, so the record
    // shows them.
    for (std::size_t b = 46; b <= 54; ++b) r.push_back(s->rec.flag(b));
    formats::put_u16_le(r, s->rec.section);
    r.push_back(s->rec.value[0]);
    r.push_back(s->rec.value[1]);
    formats::put_u16_le(r, static_cast<unsigned>(a.src.current_file_index));
    put_debug_record(a, debug_subtype::attrib, r);
    return;
  }
  if (kind == 'v') {
    s->rec.debug() = objfmt::debug::variable;
    f.comma();
    const char t = f.letter();
    if (t == 'p') {
      s->rec.debug() |= objfmt::debug::extra_byte;
      char target = '\0';
      // The target letter may be missing here, unlike in FieldReader::type(); target then stays
      // NUL and the type becomes char.
      if (std::isalpha(static_cast<unsigned char>(f.peek()))) target = f.letter();
      s->debug_byte = static_cast<std::uint8_t>(f.evaluate(isa::FieldCheck::byte));
      f.comma();
      if (target == 's') {
        keep_tag(a, f, *s);
        f.comma();
      } else {
        const std::uint8_t bits = type_bits(target);
        s->rec.c_type() = bits != 0 ? bits : objfmt::c_type::char_type;
      }
    } else {
      if (const std::uint8_t bits = type_bits(t)) s->rec.c_type() = bits;
      f.comma();
    }
    if (f.letter() == 'u') s->rec.c_attributes() |= objfmt::c_attr::is_unsigned;
    f.comma();
    // For variables and structures the description stays in the symbol, and no debug record is
    // written on this line.
    attrib_attributes(a, f, *s);
  } else if (kind == 's') {
    s->rec.debug() = objfmt::debug::structure;
    f.comma();
    keep_tag(a, f, *s);
    f.comma();
    attrib_attributes(a, f, *s);
  }
  f.finish();
}

void strname_directive(Assembler& a) {
  a.line.list_no_address = true;
  FieldReader f(a);
  f.name(true);
  f.file_index();
  f.finish();
  // The fields are read in the earlier passes as well, so errors in them are reported there, but
  // the record is written once.
  if (f.ok() && final_pass(a)) put_debug_record(a, debug_subtype::strname, f.record());
}

void strdef_directive(Assembler& a) {
  if (!final_pass_debug_line(a)) return;
  FieldReader f(a);
  f.name();
  f.comma();
  f.line_not_stored();
  f.comma();
  const char kind = f.letter();
  if (kind == 's' || kind == 'v') {
    f.comma();
    if (kind == 's') {
      f.name();
    } else {
      f.type();
      f.comma();
      f.letter();
    }
    f.comma();
    f.value(4, isa::FieldCheck::slong_signed);
    // The optional part is recognised by ",b," without moving the cursor, so a line without it
    // goes on at the same ',' with the five letters.
    if (kind == 'v' && f.peek() == ',' && f.peek(1) == 'b' && f.peek(2) == ',') {
      f.comma();
      f.letter();
      f.comma();
      f.value(2, isa::FieldCheck::slong_signed);
      f.comma();
      f.value(2, isa::FieldCheck::slong_signed);
    }
    for (int i = 0; i < 5; ++i) {
      f.comma();
      f.letter();
    }
    f.file_index();
    f.comma();
    f.dimensions();
  } else {
    // A member is a structure member or a variable: a record of another kind (a blank
    // included) would be one that no reader of the object module takes.
    f.fail(Msg::syntax_error);
  }
  f.finish();
  if (f.ok()) put_debug_record(a, debug_subtype::strdef, f.record());
}

void strend_directive(Assembler& a) {
  a.line.list_no_address = true;
  FieldReader f(a);
  f.name();
  f.comma();
  f.value(4, isa::FieldCheck::slong_signed);
  f.comma();
  f.value(4, isa::FieldCheck::slong_signed);
  f.finish();
  // As with STRNAME, the reading is done in all passes and only the writing waits for the final
  // one.
  if (f.ok() && final_pass(a)) put_debug_record(a, debug_subtype::strend, f.record());
}

void filename_directive(Assembler& a) {
  a.line.list_no_address = true;
  FieldReader f(a);
  const std::string name = f.text(true);
  f.finish();
  if (!f.ok()) return;
  const std::string full = full_file_name(name);
  // The limit applies to the full name, which can be longer than the one written in the source.
  if (full.size() > max_file_name) {
    raise(a, Msg::illegal_argument);
    return;
  }
  SourceFiles& src = a.src;
  const int index = register_file_name(a, full);
  // A negative index means the name was not registered; the current index then stays as it was.
  if (index < 0) return;
  src.current_file_index = index;
  // The entry of the open source gets the index too, so that both agree.
  if (!src.stack.empty()) src.top().file_index = index;
  // The index is set in every pass, since other records take it from current_file_index; only the
  // record waits for the last one.
  if (final_pass(a)) {
    Bytes r;
    formats::put_u16_le(r, static_cast<unsigned>(index));
    put_debug_record(a, debug_subtype::filename, r);
  }
}

void filetype_directive(Assembler& a) {
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  // Matches the single letter C, in either case, followed by a separator. Other words are stepped
  // over and leave the type unchanged.
  if (upcase_char(s[p]) == 'C' && is_separator(s[p + 1])) a.obj.source_file_type = 1;
  while (!is_separator(s[p])) ++p;
}

}  // namespace vasm
