// The section table: default sections, per-pass reset, and the switch between sections.
#include "assembler/sections.h"

#include "assembler/context.h"
#include "formats/little_endian.h"
#include "assembler/labels.h"

namespace vasm {

namespace {

// Keeps the table of sections and moves the assembler between them. The live counters sit in the
// line state; a table entry holds the copy saved when its section was last left, so a switch
// stores the old section's counters before loading the new one's. Sections 0 to 2 outlive a reset,
// later ones do not.
constexpr const char* default_names[3] = {"CODE", "DATA", "PAGE0"};

}  // namespace

void make_default_sections(Assembler& a) {
  // A later call leaves existing entries alone but still defines the three labels again.
  if (a.sect.table.size() < 3) {
    a.sect.table.resize(3);
    for (unsigned i = 0; i < 3; ++i) a.sect.table[i].name = default_names[i];
    a.sect.table[2].page0 = true;
  }
  for (unsigned i = 0; i < 3; ++i) {
    define_special_label(a, default_names[i]);
    SymbolEntry* s = a.line.current_label;
    if (s == nullptr || s == a.sym.dollar) continue;
    s->rec.kind() |= objfmt::kind::section_name;
    s->rec.section = static_cast<std::uint16_t>(i);
    if (i == 2) s->rec.place() |= objfmt::place::page0;
  }
  // Otherwise the last default name would remain the line's label, and a following select_section
  // would rebind it.
  a.line.current_label = a.sym.dollar;
}

void reset_sections(Assembler& a) {
  if (a.sect.table.size() > 3) a.sect.table.resize(3);
  // Name, type, range and length survive; of the attributes only the not_empty bit is cleared.
  for (auto& e : a.sect.table) {
    e.base = AsmValue{};
    e.saved_logical = AsmValue{};
    e.saved_segment = 0;
    e.saved_location = AsmValue{};
    e.attributes &= static_cast<std::uint8_t>(~objfmt::section_attr::not_empty);
    e.used = false;
  }
  a.sym.case_sensitive = true;
  a.sect.stack.assign(1, 0);
}

void save_section_location(Assembler& a) {
  if (a.sect.current_section >= a.sect.table.size()) return;
  SectionEntry& e = a.sect.table[a.sect.current_section];
  e.saved_logical = a.line.logical_counter;
  e.saved_segment = a.line.logical_segment;
  e.saved_location = a.line.location_counter;
}

void select_section(Assembler& a, unsigned index, bool push) {
  if (a.lst.linklist) a.line.list_no_address = true;  // a LINKLIST listing gives it no offset
  if (index >= a.sect.table.size()) return;
  if (push) {
    std::vector<unsigned>& stack = a.sect.stack;
    // At 508 entries the oldest is dropped, so the newest return points are kept.
    if (stack.size() >= section_stack_size) stack.erase(stack.begin());
    stack.push_back(a.sect.current_section);
  }
  // Must precede the change of current_section, or the old counters would land in the new entry.
  // Reselecting the current section therefore reloads the same values.
  save_section_location(a);
  a.sect.current_section = index;
  const SectionEntry& e = a.sect.table[index];
  a.line.logical_counter = e.saved_logical;
  a.line.logical_segment = e.saved_segment;
  a.line.location_counter = e.saved_location;

  Bytes& sel = a.obj.line.section_select;
  // A second switch on one line replaces the first one's record.
  sel.clear();
  sel.push_back(objfmt::rec_section);
  formats::put_u16_le(sel, index);
  put_pending_origin(a);

  SymbolEntry* label = a.line.current_label;
  if (label != nullptr && label != a.sym.dollar) {
    label->rec.section = static_cast<std::uint16_t>(index);
    // The counters are already the new section's, so the label gets the place where that section
    // resumes.
    label->rec.value = a.line.logical_counter.b;
    label->rec.segment = a.line.logical_segment;
    std::uint8_t& kind = label->rec.kind();
    // The label loses its public bit below, so its share of the count is taken back, never below
    // zero.
    if ((kind & objfmt::kind::is_public) && a.sym.label_public_count > 0) a.sym.label_public_count -= 1;
    kind = static_cast<std::uint8_t>((kind | objfmt::kind::section_name) & ~objfmt::kind::is_public);
  }
}

}  // namespace vasm
