// In-memory form of one intermediate record and of its payloads, shared by reader and writer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/intermediate_record.h"

namespace formats {

// The two forms of the record file: .par as the parser writes it, .p1 as the pre-optimizer
// writes it (switch case lists inline, no case_list records, move_oper2_oper1 allowed).
enum class Flavour : std::uint8_t { par, p1 };

// The 21 bytes after an operand record's text, in file order. The pre-optimizer and code
// generator documents group the same bytes as op_attr (the 7 sy_ bytes), op_info_a (the 4
// opnd_ bytes), op_info_b (sy_struct_size), op_info_c (field start and width, 4 single bytes),
// op_info_d and op_info_e (the two bytes of sy_section_mask).
struct OperandDescriptor {
  std::uint8_t sy_kind = 0;
  std::uint8_t sy_value_type = 0;
  std::uint8_t sy_base_type = 0;
  std::uint8_t sy_struct_flags = 0;
  std::uint8_t sy_qual_flags = 0;
  std::uint8_t sy_place_flags = 0;
  std::uint8_t sy_link_flags = 0;
  std::uint8_t opnd_state = 0;
  std::uint8_t opnd_call_flags = 0;
  std::uint8_t opnd_literal_flags = 0;
  std::uint8_t opnd_literal_type = 0;
  std::uint32_t sy_struct_size = 0;   // little-endian in the file
  std::uint16_t sy_field_start = 0;   // little-endian
  std::uint16_t sy_field_width = 0;   // little-endian
  std::uint16_t sy_section_mask = 0;  // little-endian

  bool operator==(const OperandDescriptor&) const = default;
};

// The 21 descriptor bytes, byte by byte.
std::array<std::uint8_t, operand_descriptor_size> encode_operand_descriptor(const OperandDescriptor& d);
// The same into out[0..20], for a writer that puts them straight where they go.
void encode_operand_descriptor(const OperandDescriptor& d, std::uint8_t* out);
OperandDescriptor decode_operand_descriptor(const std::uint8_t* bytes);

// One case of a switch: its 16-bit value and the number of its ?SWL label.
struct CaseEntry {
  std::uint32_t value = 0;  // 16 bits, or 32 in the list of a switch on a long
  std::uint16_t label = 0;
  bool operator==(const CaseEntry&) const = default;
};

// Body of a case list (without its record word).
struct CaseList {
  std::vector<CaseEntry> cases;
  std::uint8_t flags = 0;           // bit 0: the switch has a default
  std::uint16_t default_label = 0;  // ?SWL number of the default, else the switch's ?BOL number
  bool operator==(const CaseList&) const = default;
};
inline constexpr std::uint8_t case_flag_has_default = 0x01;
// The switch_operation and case_list records of a switch on a long carry type 3 (long) in their
// modifier; each case value is then two words (low word first) instead of one.
inline constexpr std::uint8_t case_list_long_type = 3;
inline constexpr bool case_values_long(std::uint8_t modifier) { return (modifier & 0x0F) == case_list_long_type; }

// Payload of rv_list: one word per register-variable row, then the three frame sizes.
struct RvList {
  std::vector<std::uint16_t> rows;
  std::uint32_t argument_size = 0;
  std::uint32_t temporaries_size = 0;
  std::uint32_t locals_size = 0;
  bool operator==(const RvList&) const = default;
};

// The if_else_is_not_next group: the ?BOL label text, the pass_through texts that follow it,
// and whether else_is_next ends it.
struct IfGroup {
  std::string label;
  std::vector<std::string> pass_texts;
  bool else_is_next = false;
  bool operator==(const IfGroup&) const = default;
};

// Section flag byte of user_section_name.
inline constexpr std::uint8_t section_neither = 0;
inline constexpr std::uint8_t section_page0 = 1;
inline constexpr std::uint8_t section_bank = 2;

// One record. Only the members of its payload kind are meaningful:
//   text, two_texts: texts (1 or 2); operand: texts[0] + operand; block: texts[0] + dimensions;
//   section_name: texts[0] + section_flag; rv_list: rv; reg_funct_arg_list: reg_cells;
//   switch_operation: switch_offset (.par) or cases (.p1); case_list: cases; if_group: if_group.
struct Record {
  CodeSet set = CodeSet::primary;
  std::uint8_t code = 0;
  std::uint8_t modifier = 0;

  std::vector<std::string> texts;
  OperandDescriptor operand;
  std::vector<std::uint32_t> dimensions;
  std::uint8_t section_flag = 0;
  RvList rv;
  std::vector<std::uint8_t> reg_cells;
  std::uint32_t switch_offset = 0;
  CaseList cases;
  IfGroup if_group;

  // Filled in by the reader: offset of the first byte (the escape word for second and third
  // set records), of the payload, and one past the last payload byte.
  std::size_t offset = 0;
  std::size_t payload_offset = 0;
  std::size_t end_offset = 0;

  // The catalogue row, or nullptr for a code that is not used.
  const RecordCode* row() const { return find_record_code(set, code); }
  // The section number of a user-section family record (code - family base), else 0.
  unsigned section_number() const;
  // The record word (code << 8 | modifier), without the escape.
  std::uint16_t word() const { return static_cast<std::uint16_t>(code << 8 | modifier); }
};

// Empties every container of r, keeping its capacity.
void clear_record_containers(Record& r);

// Sets every field of r as a default Record has it, keeping the containers' capacity (so a
// reader can reuse one record without allocating). A field added to Record is cleared here too.
// Inline, and the containers looked at before they are cleared: a reader clears its record
// before every record, and most records fill none of them.
inline void clear_record(Record& r) {
  r.set = CodeSet::primary;
  r.code = 0;
  r.modifier = 0;
  r.operand = OperandDescriptor{};
  r.section_flag = 0;
  r.rv.argument_size = r.rv.temporaries_size = r.rv.locals_size = 0;
  r.switch_offset = 0;
  r.cases.flags = 0;
  r.cases.default_label = 0;
  r.if_group.else_is_next = false;
  r.offset = r.payload_offset = r.end_offset = 0;
  // The texts (of the many operand records) are cleared here, without a call; the other
  // containers, which few records fill, by the function.
  r.texts.clear();
  if (!r.dimensions.empty() || !r.rv.rows.empty() || !r.reg_cells.empty() || !r.cases.cases.empty() ||
      !r.if_group.label.empty() || !r.if_group.pass_texts.empty())
    clear_record_containers(r);
}

// A record of the given set and code with no payload fields set.
Record make_record(CodeSet set, std::uint8_t code, std::uint8_t modifier = 0);
// A record by catalogue name (family rows: section gives N); throws std::invalid_argument for
// an unknown name.
Record make_record(std::string_view name, std::uint8_t modifier = 0, unsigned section = 0);

// Same set, code, modifier and payload (offsets are not compared).
bool same_record(const Record& a, const Record& b);

}  // namespace formats
