// Operand descriptor bytes, record construction by name, and payload comparison.
#include "formats/record_payloads.h"

#include <stdexcept>
#include <string>

#include "formats/little_endian.h"

namespace formats {

// Converts operand descriptors to and from their fixed 21-byte layout, and builds, empties and
// compares records. Encoder and decoder rely on the same offsets, so a change to one must be made
// in the other. A catalogue row may cover a run of consecutive codes: make_record adds the section
// number to the row's first code, and section_number subtracts it again.
void encode_operand_descriptor(const OperandDescriptor& d, std::uint8_t* b) {
  b[0] = d.sy_kind;
  b[1] = d.sy_value_type;
  b[2] = d.sy_base_type;
  b[3] = d.sy_struct_flags;
  b[4] = d.sy_qual_flags;
  b[5] = d.sy_place_flags;
  b[6] = d.sy_link_flags;
  b[7] = d.opnd_state;
  b[8] = d.opnd_call_flags;
  b[9] = d.opnd_literal_flags;
  b[10] = d.opnd_literal_type;
  // Fills bytes 11 to 14, low byte first: a size of 0x0102 is stored as 02 01 00 00.
  store_u32_le(&b[11], d.sy_struct_size);
  store_u16_le(&b[15], d.sy_field_start);
  store_u16_le(&b[17], d.sy_field_width);
  store_u16_le(&b[19], d.sy_section_mask);
}

std::array<std::uint8_t, operand_descriptor_size> encode_operand_descriptor(const OperandDescriptor& d) {
  // Left uninitialised because the call below writes all 21 bytes.
  std::array<std::uint8_t, operand_descriptor_size> b;
  encode_operand_descriptor(d, b.data());
  return b;
}

OperandDescriptor decode_operand_descriptor(const std::uint8_t* b) {
  auto u16 = [b](int i) { return static_cast<std::uint16_t>(get_u16_le(b + i)); };
  OperandDescriptor d;
  d.sy_kind = b[0];
  d.sy_value_type = b[1];
  d.sy_base_type = b[2];
  d.sy_struct_flags = b[3];
  d.sy_qual_flags = b[4];
  d.sy_place_flags = b[5];
  d.sy_link_flags = b[6];
  d.opnd_state = b[7];
  d.opnd_call_flags = b[8];
  d.opnd_literal_flags = b[9];
  d.opnd_literal_type = b[10];
  d.sy_struct_size = get_u32_le(b + 11);
  d.sy_field_start = u16(15);
  d.sy_field_width = u16(17);
  d.sy_section_mask = u16(19);
  return d;
}

unsigned Record::section_number() const {
  const RecordCode* r = row();
  // If a family starts at 0x30 and has 8 codes, code 0x33 gives 3. A result of 0 can mean the
  // family's first section, a row with one code, or an unknown code.
  return r != nullptr && r->count > 1 ? static_cast<unsigned>(code - r->code) : 0;
}

// clear_record calls this only when one of the containers it tests is filled, so a new container
// must be added to that test as well as here.
void clear_record_containers(Record& r) {
  r.texts.clear();
  r.dimensions.clear();
  r.rv.rows.clear();
  r.reg_cells.clear();
  r.cases.cases.clear();
  r.if_group.label.clear();
  r.if_group.pass_texts.clear();
}

// The code is not checked against the catalogue; encode_record reports an unknown one.
Record make_record(CodeSet set, std::uint8_t code, std::uint8_t modifier) {
  Record r;
  r.set = set;
  r.code = code;
  r.modifier = modifier;
  return r;
}

Record make_record(std::string_view name, std::uint8_t modifier, unsigned section) {
  const RecordCode* row = find_record_code(name);
  if (row == nullptr) throw std::invalid_argument("unknown record name " + std::string(name));
  // Valid numbers run from 0 to count - 1, which keeps the sum below within the row's own codes.
  if (section >= row->count) throw std::invalid_argument("section number out of range for " + std::string(name));
  return make_record(row->set, static_cast<std::uint8_t>(row->code + section), modifier);
}

bool same_record(const Record& a, const Record& b) {
  if (a.set != b.set || a.code != b.code || a.modifier != b.modifier) return false;
  // Set and code are equal by now, so a's row describes both records.
  const RecordCode* row = a.row();
  // An unknown code has no payload kind to choose fields by, so the three values compared above
  // decide.
  if (row == nullptr) return true;
  switch (row->payload) {
    case PayloadKind::none:
    case PayloadKind::escape: return true;
    case PayloadKind::text:
    case PayloadKind::two_texts: return a.texts == b.texts;
    case PayloadKind::operand: return a.texts == b.texts && a.operand == b.operand;
    case PayloadKind::block: return a.texts == b.texts && a.dimensions == b.dimensions;
    case PayloadKind::section_name: return a.texts == b.texts && a.section_flag == b.section_flag;
    case PayloadKind::rv_list: return a.rv == b.rv;
    case PayloadKind::reg_funct_arg_list: return a.reg_cells == b.reg_cells;
    // The flavour is not known here, so the fields of both forms are compared.
    case PayloadKind::switch_operation: return a.switch_offset == b.switch_offset && a.cases == b.cases;
    case PayloadKind::case_list: return a.cases == b.cases;
    case PayloadKind::if_group: return a.if_group == b.if_group;
  }
  return false;
}

}  // namespace formats
