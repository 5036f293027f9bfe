// Section, origin and symbol directives: sections with their modifiers, ORG, EQU and SET,
// public and external names, ABSOLUTE/RELATIVE and UNRESOLVED. PAGE0 in a GLOBAL or EXTERN
// list gives the names the page-zero mark.
#include "assembler/section_directives.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "assembler/context.h"
#include "assembler/directives.h"
#include "assembler/labels.h"

namespace vasm {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

void skip(std::string_view s, std::size_t& p) {
  while (is_blank(s[p])) ++p;
}

// '\n' is among them, so read_word ends with the line at the latest. It returns an empty word when
// the cursor already stands on one of these characters.
bool ends_word(char c) { return is_blank(c) || c == '\n' || c == '*' || c == ',' || c == ';'; }

// A word up to a blank, TAB, LF, '*', ',' or ';'.
std::string read_word(Assembler& a) {
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  const std::size_t start = p;
  while (!ends_word(s[p])) ++p;
  return std::string(s.substr(start, p - start));
}

std::string upper(std::string w) {
  for (char& c : w) c = upcase_char(c);
  return w;
}

// The word is PAGE0 in any letter case (without a copy).
bool is_page0(std::string_view w) {
  constexpr std::string_view page0 = "PAGE0";
  if (w.size() != page0.size()) return false;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (upcase_char(w[i]) != page0[i]) return false;
  }
  return true;
}

// Operand n at the cursor, evaluated with no range check; externals refused.
bool eval_operand_n(Assembler& a, int n, ExprResult& r) {
  // The index picks the slot that is tested below. An external is reported, but the result handed
  // back is still that of eval_expression, so callers go on with the value.
  a.ops.operand_index = n;
  const bool ok = eval_expression(a, r);
  if (a.ops.slot[static_cast<std::size_t>(n)].external) raise(a, Msg::illegal_external_reference);
  return ok;
}

AsmValue difference(const AsmValue& x, const AsmValue& y) {
  AsmValue r;
  unsigned borrow = 0;
  // Runs from the low byte up: 0x00 - 0x01 gives -1, stored as 0xFF with a borrow of 1. The last
  // borrow is dropped, so a negative distance wraps round, and add_to turns it into a move
  // backwards.
  for (std::size_t i = 0; i < r.b.size(); ++i) {
    const int d = static_cast<int>(x.b[i]) - static_cast<int>(y.b[i]) - static_cast<int>(borrow);
    r.b[i] = static_cast<std::uint8_t>(d);
    borrow = d < 0 ? 1 : 0;
  }
  return r;
}

void add_to(AsmValue& x, const AsmValue& y) {
  unsigned carry = 0;
  for (std::size_t i = 0; i < x.b.size(); ++i) {
    const unsigned sum = x.b[i] + y.b[i] + carry;
    x.b[i] = static_cast<std::uint8_t>(sum);
    // 0xFF + 0x01 is 0x100: the byte becomes 0 and 1 is carried on. The carry out of the top byte
    // is lost, as org_directive needs for a wrapped difference.
    carry = sum >> 8;
  }
}

// The modifier list of a new section; the cursor ends after the list.
void read_modifiers(Assembler& a, SectionEntry& e) {
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  const bool spaces = a.expr_settings.spaces;
  // Off while the list is read, where blanks alone part the two values of RANGE. The ways out of
  // the loop are all breaks, so the source's own setting is put back at the end; a return added
  // inside would lose it.
  a.expr_settings.spaces = false;
  for (;;) {
    // With no modifiers the word is empty and the last branch ends the list, without an error when
    // the line ends there or ';' or '*' follows.
    const std::string word = upper(read_word(a));
    if (word == "PAGE0") {
      e.page0 = true;
    } else if (word == "STACKED") {
      e.attributes |= objfmt::section_attr::stacked;
    } else if (word == "REF_ONLY") {
      // REF_ONLY, INDIRECT and OFFSET mark the section as stacked too, whether or not STACKED is
      // written.
      e.attributes |= objfmt::section_attr::stacked | objfmt::section_attr::ref_only;
    } else if (word == "INDIRECT") {
      skip(s, p);
      const char c = s[p];
      // The base is optional here: "INDIRECT,COMMON" leaves base_given unset, "INDIRECT 16" sets
      // it.
      if (c != ',' && c != ';' && c != '*' && c != '\n') {
        ExprResult r;
        eval_operand_n(a, 1, r);
        e.base = r.value;
        e.base_segment = r.segment;
        e.attributes |= objfmt::section_attr::base_given;
      }
      e.attributes |= objfmt::section_attr::stacked | objfmt::section_attr::indirect;
    } else if (word == "OFFSET") {
      skip(s, p);
      ExprResult r;
      // Unlike INDIRECT, OFFSET evaluates an operand in any case and marks the base as given, so a
      // later ORG in the section is reported.
      eval_operand_n(a, 1, r);
      e.base = r.value;
      e.base_segment = r.segment;
      e.attributes |= objfmt::section_attr::stacked | objfmt::section_attr::base_given;
    } else if (word == "RANGE") {
      skip(s, p);
      ExprResult low, high;
      eval_operand_n(a, 1, low);
      skip(s, p);
      // Slot 2 keeps the high bound's operand apart from the low one's.
      eval_operand_n(a, 2, high);
      e.range_low = low.value;
      e.range_high = high.value;
      e.attributes |= objfmt::section_attr::range;
    } else if (word == "COMMON") {
      e.attributes |= objfmt::section_attr::common;
    } else {
      const char c = s[p];
      if (c != '*' && c != ';' && c != '\n') raise(a, Msg::illegal_argument);
      break;
    }
    skip(s, p);
    // Only a comma continues the list; after the last modifier a comment or the end of the line
    // must follow.
    if (s[p] != ',') {
      const char c = s[p];
      if (c != '*' && c != ';' && c != '\n') raise(a, Msg::illegal_argument);
      break;
    }
    ++p;
    skip(s, p);
  }
  a.expr_settings.spaces = spaces;
}

// Record 23: the rest of the line (one leading ';' or '*' dropped), cut to fit the origin
// buffer.
void put_section_text(Assembler& a) {
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  skip(s, p);
  if (s[p] == ';' || s[p] == '*') ++p;
  const std::size_t start = p;
  while (s[p] != '\n') ++p;
  Bytes& o = a.obj.line.origin;
  // The 2 bytes are the record code in front and the 0 behind: with 10 bytes free, 8 characters
  // are kept. The comparison comes first because the subtraction is unsigned and would wrap to a
  // huge number.
  const std::size_t room = origin_buffer_size > o.size() + 2 ? origin_buffer_size - o.size() - 2 : 0;
  const std::size_t n = std::min(room, p - start);
  o.push_back(objfmt::rec_section_text);
  o.insert(o.end(), s.begin() + static_cast<std::ptrdiff_t>(start),
           s.begin() + static_cast<std::ptrdiff_t>(start + n));
  o.push_back(0);
}

// EQU and SET: what the label takes from the operand.
struct Definition {
  ExprResult r;
  const SymbolEntry* named = nullptr;  // the symbol the operand names, if any
  OperandSlot slot;
};

bool evaluate_definition(Assembler& a, Definition& d, bool page0_section) {
  // Cleared first because an earlier lookup may have left a symbol here; after the evaluation a
  // non-null pointer then comes from this operand.
  a.sym.found_symbol = nullptr;
  a.ops.operand_index = 1;
  a.isa.range.unsigned_allowed = false;
  const bool ok = eval_expression(a, d.r);
  // Copied at once, since slot 1 is used again by the next operand evaluated.
  d.slot = a.ops.slot[1];
  d.named = a.sym.found_symbol;
  // In a page-zero section the value must also pass the sbyte check. A failure is reported, but
  // the definition still goes ahead.
  if (ok && page0_section) {
    isa::Value v = operand_value(a, d.r, 1);
    if (!isa::check_field(v, isa::FieldCheck::sbyte, a.isa.range)) raise(a, Msg::too_large);
  }
  return ok;
}

// The marks both EQU and SET give the label.
void apply_definition(Assembler& a, SymbolEntry& s, const Definition& d, std::uint8_t mark,
                      std::uint8_t other_mark) {
  LineState& l = a.line;
  l.list_equate = true;
  l.equate_value = d.r.value;
  l.equate_relocatable = d.slot.reloc_count != 0;
  l.equate_section = d.slot.section;
  s.number_equate = !d.slot.names_label;
  std::uint8_t& kind = s.rec.kind();
  // Clearing the other mark keeps a label from being EQU and SET at once; the later definition
  // wins.
  kind = static_cast<std::uint8_t>((kind & ~other_mark) | mark);
  s.rec.section = d.slot.section;
  if (d.slot.reloc_count != 0) kind |= objfmt::kind::relocatable;
  else kind &= static_cast<std::uint8_t>(~objfmt::kind::relocatable);
  // An external's value field holds its number, low byte first: 0x0102 is stored as 2, 1. This
  // overwrites what the caller put there, so the caller must store the operand's value before
  // calling.
  if (d.slot.external) {
    kind |= objfmt::kind::external;
    s.rec.value[0] = static_cast<std::uint8_t>(d.slot.external_number & 0xFF);
    s.rec.value[1] = static_cast<std::uint8_t>(d.slot.external_number >> 8);
  }
  if (d.named != nullptr) {
    // The label copies this mark from the symbol the operand names, set or clear; an operand that
    // names none leaves it alone.
    if (d.named->rec.origin() & objfmt::origin::label) {
      s.rec.origin() |= objfmt::origin::label;
    } else {
      s.rec.origin() &= static_cast<std::uint8_t>(~objfmt::origin::label);
    }
  }
  // An equate puts out no bytes, yet it marks the current section as not empty.
  if (a.sect.current_section < a.sect.table.size()) a.sect.table[a.sect.current_section].attributes |= objfmt::section_attr::not_empty;
}

bool current_page0(const Assembler& a) {
  return a.sect.current_section < a.sect.table.size() && a.sect.table[a.sect.current_section].page0;
}

}  // namespace

void section_directive(Assembler& a) {
  if (!a.line.has_label) {
    raise(a, Msg::missing_label);
    return;
  }
  SymbolEntry* label = a.line.current_label;
  if (label == nullptr || label == a.sym.dollar) return;
  const std::string name = label->name();
  Sections& sect = a.sect;
  // Ends at the table size for a new name, which is also the index the entry gets when it is
  // appended.
  unsigned index = 0;
  while (index < sect.table.size() && sect.table[index].name != name) ++index;
  const bool fresh = index == sect.table.size();
  if (fresh) {
    if (sect.table.size() >= sect.max_sections) {
      char text[80];
      std::snprintf(text, sizeof text, "Maximum Section Count (%u) Exceeded. Assembly Terminated\n",
                    sect.max_sections);
      console_write(a, text);
      a.pass.write_error = true;
      a.line.cursor = a.src.line.size() - 1;
      return;
    }
    SectionEntry e;
    e.name = name;
    e.file_index = static_cast<std::uint16_t>(a.src.current_file_index);
    // Read before the entry is added and selected, so the operands of the modifiers are evaluated
    // with the previous section still current.
    read_modifiers(a, e);
    sect.table.push_back(e);
  }
  // A new entry must be in the table by now, as select_section is given only its index.
  select_section(a, index);
  // Has to come before the cursor moves, since it takes its text from where read_modifiers
  // stopped. For a section opened again, the rest of the line is skipped unread.
  if (fresh) put_section_text(a);
  a.line.cursor = a.src.line.size() - 1;
  a.obj.line.force_origin = true;
}

void ends_directive(Assembler& a) {
  a.line.list_no_address = true;
  std::vector<unsigned>& stack = a.sect.stack;
  if (stack.empty()) {
    raise(a, Msg::nested_section_unbalance);
    return;
  }
  // The entry is taken off even if it proves bad below, so a second ENDS does not meet it again.
  const unsigned index = stack.back();
  stack.pop_back();
  if (index >= a.sect.table.size() ||
      lookup_symbol(a, a.sect.table[index].name, LookupUse::definition) == 0) {
    console_write(a, "Internal Nested Sections Error\n");
    a.pass.error_count += 1;
    return;
  }
  // lookup_symbol has left the section's symbol in found_symbol. It becomes the line's label, so
  // select_section finds the same state as when section_directive calls it, where the label names
  // the section.
  a.line.current_label = a.sym.found_symbol;
  select_section(a, index, false);
  a.obj.line.force_origin = true;
}

void org_directive(Assembler& a) {
  put_source_position(a, 2);
  a.line.list_storage_line = true;
  SectionEntry* e = a.sect.current_section < a.sect.table.size() ? &a.sect.table[a.sect.current_section] : nullptr;
  // This report and the two below do not end the directive: the origin is still applied. An
  // operand that fails to evaluate does stop it.
  if (e != nullptr && (e->attributes & objfmt::section_attr::base_given)) raise(a, Msg::org_with_offset);
  if (e != nullptr && (e->attributes & objfmt::section_attr::indirect)) raise(a, Msg::org_with_indirect);
  if (a.line.has_label) raise(a, Msg::label_illegal_here);
  ExprResult r;
  if (!eval_operand_n(a, 1, r)) return;
  // Without segments an address has 16 bits: a larger origin would silently lose its top.
  if (a.obj.seg_size == 0 && !r.external) {
    isa::Value v = operand_value(a, r, 1);
    if (!isa::check_field(v, isa::FieldCheck::word, a.isa.range)) raise(a, Msg::too_large);
  }

  a.line.logical_segment = r.segment;
  // Saved before the counter changes, as the distance moved is needed below.
  AsmValue saved_logical = a.line.logical_counter;
  a.line.logical_counter = r.value;
  put_pending_origin(a);
  if (e == nullptr) return;
  if (e->used) {
    // In a section already used, the location counter moves by the same distance as the logical
    // one: going from 0x0100 to 0x0180 adds 0x80, so 0x2000 becomes 0x2080. In an unused section
    // the origin becomes the base instead.
    add_to(a.line.location_counter, difference(r.value, saved_logical));
  } else {
    e->base = r.value;
    e->base_segment = r.segment;
  }
  if (lookup_symbol(a, e->name, LookupUse::definition) == 1) {
    SymbolEntry* s = a.sym.found_symbol;
    // The symbol found under this name takes the base only if it is marked as a section name;
    // another kind of label keeps its value.
    if (s->kind() & objfmt::kind::section_name) {
      s->rec.value = e->base.b;
      s->rec.segment = e->base_segment;
    }
  }
}

void equ_directive(Assembler& a) {
  a.line.list_no_address = true;
  if (current_char(a) == '#') ++a.line.cursor;
  if (!a.line.has_label) {
    raise(a, Msg::missing_label);
    return;
  }
  SymbolEntry* s = a.line.current_label;
  Definition d;
  // Evaluated before the label is looked at, so errors in the operand are reported even when the
  // label cannot take the value.
  const bool ok = evaluate_definition(a, d, current_page0(a));
  if (s == nullptr || s == a.sym.dollar || !ok) return;
  // Pass 1 stores the value; later passes compare with it.
  if (a.pass.pass_number == 1) {
    s->rec.segment = d.r.segment;
    s->rec.value = d.r.value.b;
  } else {
    if (!(s->kind() & objfmt::kind::equ)) raise(a, Msg::label_not_equ);
    // Left out for externals, whose value field holds the external number and not the operand's
    // value.
    if (!(s->kind() & objfmt::kind::external) &&
        (s->rec.segment != d.r.segment || s->rec.value != d.r.value.b)) {
      raise(a, Msg::label_value_changed);
    }
  }
  // A value still unknown in the final pass (equates that name each other, say) is an error,
  // not a silent 0; a value that changed has been reported above.
  if (a.pass.pass_number == 2 && d.slot.undefined) raise(a, Msg::cant_resolve_operand);
  apply_definition(a, *s, d, objfmt::kind::equ, objfmt::kind::set);
  if (d.slot.external) {
    // The external number takes up the value field, which leaves no place for an added constant:
    // an external name + 1 is refused.
    if (d.r.value.b[0] | d.r.value.b[1] | d.r.value.b[2] | d.r.value.b[3]) {
      raise(a, Msg::cannot_add_to_external_equal);
    }
  }
  if (d.named != nullptr) {
    if (d.named->rec.place() & objfmt::place::page0) s->rec.place() |= objfmt::place::page0;
    if (d.named->rec.origin() & objfmt::origin::marked) s->rec.origin() |= objfmt::origin::marked;
  }
}

void set_directive(Assembler& a) {
  a.line.list_no_address = true;
  if (!a.line.has_label) {
    raise(a, Msg::missing_label);
    return;
  }
  SymbolEntry* s = a.line.current_label;
  Definition d;
  const bool ok = evaluate_definition(a, d, current_page0(a));
  if (s == nullptr || s == a.sym.dollar || !ok) return;
  // Stored in each pass without a comparison, so a SET label may change its value from line to
  // line, where EQU reports a change.
  s->rec.segment = d.r.segment;
  s->rec.value = d.r.value.b;
  apply_definition(a, *s, d, objfmt::kind::set, objfmt::kind::equ);
}

void global_directive(Assembler& a) {
  a.line.list_no_address = true;
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  // Kept outside the loop, so PAGE0 holds to the end of the list: in "A,PAGE0 B,C" both B and C
  // get the mark. EXTERN starts afresh for each name.
  bool page0 = false;
  for (;;) {
    skip(s, p);
    std::string name = read_word(a);
    if (is_page0(name)) {
      page0 = true;
      skip(s, p);
      name = read_word(a);
    }
    if (!name.empty()) {
      if (lookup_symbol(a, name, LookupUse::definition) == 1) {
        SymbolEntry* sym = a.sym.found_symbol;
        std::uint8_t& kind = sym->rec.kind();
        if (kind & objfmt::kind::external) {
          raise(a, Msg::illegal_external_reference);
        } else {
          kind |= objfmt::kind::is_public;
          if (page0) sym->rec.place() |= objfmt::place::page0;
        }
      } else if (a.pass.pass_number == 2) {
        // Earlier passes say nothing, as the symbol may be defined further down the source; a
        // later pass then finds it and sets the public mark.
        raise(a, Msg::undefined_symbol);
      }
    }
    skip(s, p);
    if (s[p] != ',') return;
    ++p;
  }
}

void globals_directive(Assembler& a) {
  a.line.list_no_address = true;
  a.sym.globals_on = parse_on_off(a) == 1;
}

void extern_directive(Assembler& a) {
  a.line.list_no_address = true;
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  const bool globals = a.sym.globals_on;
  // Switched off while define_label runs for the external names and restored after the loop, so
  // the exits inside must stay breaks.
  a.sym.globals_on = false;
  // A name given twice on the line is declared once: the first pass would otherwise make a
  // second symbol of it, and a second external record.
  std::vector<std::string> declared;
  for (;;) {
    skip(s, p);
    std::string name = read_word(a);
    bool page0 = false;
    if (is_page0(name)) {
      page0 = true;
      skip(s, p);
      name = read_word(a);
    }
    // Names are compared by their symbol key, not by their spelling, so two spellings with one key
    // count as the same name.
    std::string key = name.empty() ? std::string() : std::string(symbol_name_key(a.sym, name).view());
    const bool again = !key.empty() && std::find(declared.begin(), declared.end(), key) != declared.end();
    if (!key.empty()) declared.push_back(std::move(key));
    if (!name.empty() && !again) {
      // define_label hands its symbol back through the line's label fields, so a label of the
      // EXTERN line itself is saved before and put back after.
      const bool had_label = a.line.has_label;
      SymbolEntry* line_label = a.line.current_label;
      define_label(a, name);
      SymbolEntry* sym = a.line.current_label;
      a.line.current_label = line_label;
      a.line.has_label = had_label;
      // A symbol already external, as from an earlier pass, is not fresh and keeps its number and
      // record.
      const bool fresh = sym != nullptr && sym != a.sym.dollar && !(sym->kind() & objfmt::kind::external);
      if (fresh && a.pass.pass_count != 1) {
        // Pass 1 refused it at the limit; the final pass reports that again, as errors of
        // the earlier passes are not listed.
        raise(a, Msg::max_externals_exceeded);
        break;
      }
      if (fresh) {
        // One number less than max_externals is given out: with a limit of 10, numbers 0 to 8 are
        // used and the tenth name is refused.
        if (a.obj.externals.size() + 1 >= a.obj.max_externals) {
          raise(a, Msg::max_externals_exceeded);
          break;
        }
        const std::size_t number = a.obj.externals.size();
        // From here the value field holds the external number, low byte first: 258 is stored as 2,
        // 1 and the remaining bytes stay 0.
        sym->rec.value.fill(0);
        sym->rec.value[0] = static_cast<std::uint8_t>(number & 0xFF);
        sym->rec.value[1] = static_cast<std::uint8_t>(number >> 8);
        std::uint8_t& kind = sym->rec.kind();
        kind = static_cast<std::uint8_t>((kind | objfmt::kind::external) & ~objfmt::kind::relocatable);
        sym->rec.state() |= objfmt::state::unreferenced;
        if (page0) sym->rec.place() |= objfmt::place::page0;
        append_external_record(a, sym);
        if (a.pass.write_error) break;
      }
    }
    skip(s, p);
    if (s[p] != ',') break;
    ++p;
  }
  a.sym.globals_on = globals;
}

void absolute_directive(Assembler& a) {
  a.sect.absolute_mode = true;
  // The mode and the mark on this symbol change together, here and in relative_directive; one
  // without the other would leave them at odds.
  a.sym.dollar->rec.kind() &= static_cast<std::uint8_t>(~objfmt::kind::relocatable);
}

void relative_directive(Assembler& a) {
  a.sect.absolute_mode = false;
  a.sym.dollar->rec.kind() |= objfmt::kind::relocatable;
}

void unresolved_directive(Assembler& a) {
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  const std::size_t start = p;
  while (!is_separator(s[p]) && p - start < 99) ++p;
  if (upper(std::string(s.substr(start, p - start))) != "EXTERNAL") {
    raise(a, Msg::illegal_argument);
    while (!is_separator(s[p])) ++p;
    return;
  }
  a.expr_settings.unresolved = true;
  // Asks for the extra pass as well, with the flag that PASSES 3 sets.
  a.sw.extra_pass_flag = true;
}

void align_directive(Assembler&) {}

void define_unresolved(Assembler& a) {
  if (!a.expr_settings.unresolved) return;
  for (const std::string& name : a.expr.unresolved_names) {
    // Skips a name that has been defined in the meantime, and also a second entry of the same
    // name, which finds the symbol inserted for the first.
    if (lookup_symbol(a, name, LookupUse::definition) == 1) continue;
    if (a.obj.externals.size() + 1 >= a.obj.max_externals) {
      raise(a, Msg::max_externals_exceeded);
      break;
    }
    SymbolEntry e;
    e.rec.set_name(symbol_key(a.sym, name));
    const std::size_t number = a.obj.externals.size();
    e.rec.value[0] = static_cast<std::uint8_t>(number & 0xFF);
    e.rec.value[1] = static_cast<std::uint8_t>(number >> 8);
    // Assigned rather than or-ed, as the entry is new and has no earlier marks to keep.
    e.rec.kind() = objfmt::kind::external;
    e.rec.state() = objfmt::state::unreferenced;
    e.rec.symbol_number = a.line.symbol_number++;
    SymbolEntry* s = insert_symbol(a, e);
    // The record is made from the inserted symbol, not from the local entry, which ends with this
    // turn of the loop.
    append_external_record(a, s);
    if (a.pass.write_error) break;
  }
}

}  // namespace vasm
