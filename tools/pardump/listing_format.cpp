// Writing a record as a listing line.
#include <cstdio>
#include <string>

#include "tools/pardump/c_text.h"
#include "tools/pardump/listing.h"

namespace pardump {

using namespace formats;

namespace {

// Builds a listing line from left to right: record name, section number, modifier, then the
// payload in the form its kind calls for. The order and the key names have to match what
// parse_record accepts, since a dumped listing can be built again. Zero modifiers and zero operand
// fields are left out to keep lines short. The helpers append to the caller's string, each putting
// a space before what it adds, so no separator is left at the end.
std::string hex(unsigned value, int digits) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "0x%0*x", digits, value);
  return buf;
}

// Writes flags and default even when they are zero, because parse_case_list insists on both.
void add_case_list(std::string& out, const CaseList& list, bool long_values) {
  out += " flags=" + hex(list.flags, 2) + " default=" + std::to_string(list.default_label);
  for (const CaseEntry& c : list.cases) {
    // Values are shown signed at the width the switch uses: a stored 0xFFFF prints as -1 for short
    // values but as 65535 for long ones. The parser masks negative numbers back to the same bits.
    const long value = long_values ? static_cast<std::int32_t>(c.value)
                                   : static_cast<std::int16_t>(static_cast<std::uint16_t>(c.value));
    out += ' ' + std::to_string(value) + ':' + std::to_string(c.label);
  }
}

void add_operand(std::string& out, const OperandDescriptor& d) {
  struct Field {
    const char* name;
    unsigned value;
    int digits;
  };
  // digits is the least number of hex digits; 0 selects decimal, used for sizes and positions. So
  // a sy_kind of 5 prints as 0x05 and a sy_struct_size of 5 as 5.
  const Field fields[] = {{"sy_kind", d.sy_kind, 2},
                          {"sy_value_type", d.sy_value_type, 2},
                          {"sy_base_type", d.sy_base_type, 2},
                          {"sy_struct_flags", d.sy_struct_flags, 2},
                          {"sy_qual_flags", d.sy_qual_flags, 2},
                          {"sy_place_flags", d.sy_place_flags, 2},
                          {"sy_link_flags", d.sy_link_flags, 2},
                          {"opnd_state", d.opnd_state, 2},
                          {"opnd_call_flags", d.opnd_call_flags, 2},
                          {"opnd_literal_flags", d.opnd_literal_flags, 2},
                          {"opnd_literal_type", d.opnd_literal_type, 2},
                          {"sy_struct_size", d.sy_struct_size, 0},
                          {"sy_field_start", d.sy_field_start, 0},
                          {"sy_field_width", d.sy_field_width, 0},
                          {"sy_section_mask", d.sy_section_mask, 4}};
  for (const Field& f : fields) {
    // A field missing from the line is left untouched by parse_operand, so only nonzero ones need
    // writing.
    if (f.value == 0) continue;
    out += ' ';
    out += f.name;
    out += '=';
    out += f.digits == 0 ? std::to_string(f.value) : hex(f.value, f.digits);
  }
}

}  // namespace

std::string format_record(const Record& r, Flavour flavour) {
  const RecordCode* row = r.row();
  // The leading # makes this a comment line to the parser, so an unknown code is not read back as
  // a record.
  if (row == nullptr) return "# unknown code " + hex(r.code, 2);
  std::string out(row->name);
  // Only a row that covers several codes gets a number in brackets; parse_record adds that number
  // to the row's first code to find the code again.
  if (row->count > 1) out += '[' + std::to_string(r.section_number()) + ']';
  if (r.modifier != 0) out += " mod=" + hex(r.modifier, 2);
  auto add_texts = [&] {
    for (const std::string& t : r.texts) out += ' ' + quote_text(t);
  };
  switch (row->payload) {
    case PayloadKind::none:
    case PayloadKind::escape: break;
    case PayloadKind::text:
    case PayloadKind::two_texts: add_texts(); break;
    case PayloadKind::operand:
      add_texts();
      add_operand(out, r.operand);
      break;
    case PayloadKind::block:
      add_texts();
      for (std::uint32_t d : r.dimensions) out += " dim=" + std::to_string(d);
      break;
    case PayloadKind::section_name:
      add_texts();
      switch (r.section_flag) {
        case section_neither: out += " none"; break;
        case section_page0: out += " page0"; break;
        case section_bank: out += " bank"; break;
        // A flag without a name is written as a decimal number, which the parser takes in the same
        // place.
        default: out += ' ' + std::to_string(r.section_flag);
      }
      break;
    case PayloadKind::rv_list:
      for (std::uint16_t w : r.rv.rows) out += " row=" + hex(w, 4);
      out += " args=" + std::to_string(r.rv.argument_size) + " temps=" + std::to_string(r.rv.temporaries_size) +
             " locals=" + std::to_string(r.rv.locals_size);
      break;
    case PayloadKind::reg_funct_arg_list:
      for (std::uint8_t b : r.reg_cells) out += ' ' + std::to_string(b);
      break;
    case PayloadKind::switch_operation:
      // Here the cases live in a separate case_list and the switch holds only its offset; in the
      // other flavour they follow in the switch itself.
      if (flavour == Flavour::par) {
        out += " offset=" + hex(r.switch_offset, 8);
      } else {
        add_case_list(out, r.cases, case_values_long(r.modifier));
      }
      break;
    case PayloadKind::case_list: add_case_list(out, r.cases, case_values_long(r.modifier)); break;
    case PayloadKind::if_group:
      out += ' ' + quote_text(r.if_group.label);
      for (const std::string& t : r.if_group.pass_texts) out += ' ' + quote_text(t);
      // Has to stay last: the parser takes quoted texts up to the first bare word and allows
      // nothing after this one.
      if (r.if_group.else_is_next) out += " else_is_next";
      break;
  }
  return out;
}

}  // namespace pardump
