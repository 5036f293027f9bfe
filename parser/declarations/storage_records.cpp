// The storage records of data objects: record words, labels, count groups, and the record
// choices that the declarations of ordinary and of structure types share.
#include "parser/declarations/storage_records.h"

#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

using formats::CodeSet;
using namespace storage;

bool banked_by_default(const Parser& p) {
  const DeclState& d = p.decl;
  const bool code_pointer = d.function_pointer_flag && !d.pointer_decl_flag;
  return p.opt.banked_default_flag && !(d.near_decl_flag && !d.const_flag && !code_pointer);
}

bool declares_code_pointer(const DeclState& d) {
  return d.function_pointer_flag && (!d.pointer_decl_flag || d.structure_result_star);
}

bool banked_word_places(const Parser& p) {
  const DeclState& d = p.decl;
  return d.banked_decl_flag && !d.banked_data_kind_only &&
         !((d.banked_code_kind_only || d.single_code_pointer) && declares_code_pointer(d));
}

bool banked_code_outside_banks(const Parser& p, bool static_storage) {
  const DeclState& d = p.decl;
  const Options& o = p.opt;
  return declares_code_pointer(d) && static_storage && d.banked_decl_flag && !banked_word_places(p) &&
         !o.large_code_flag && !banked_by_default(p) && !(o.large_data_flag && !o.internal_flag);
}

bool in_banked_user_section(const Parser& p) {
  const std::uint8_t code = p.decl.user_section_code;
  return code != 0 && (p.dir.user_section_attrs[static_cast<std::size_t>(code & 0x0F)] & 2) != 0;
}

Placement placement(const Parser& p) {
  const DeclState& d = p.decl;
  const bool user_bank = in_banked_user_section(p);
  // A pointer to function pointers ("int (**pp)()") is a data pointer: where data pointers are
  // banked it is placed by the data rule, as its symbol is typed, not by the code rule.
  // Where code is banked the function pointers of static storage lie in the banks, so a
  // pointer to them is a banked data pointer as if declared banked (-mc, with -i too).
  const bool function_pointer_pointer = d.function_pointer_flag && d.pointer_decl_flag && !d.structure_result_star;
  const bool pointer_to_banked_code_pointers = function_pointer_pointer && p.opt.large_code_flag && !d.near_decl_flag;
  const bool banked_data_pointer = function_pointer_pointer &&
                                   (banked_by_default(p) || d.banked_decl_flag || pointer_to_banked_code_pointers ||
                                    (p.opt.large_data_flag && !p.opt.internal_flag));
  // (Code pointers of three bytes are data the large data model places in the banks.)
  const bool kind_only = d.banked_decl_flag && !banked_word_places(p);
  const bool placed_with_banked_data = kind_only && p.opt.large_data_flag && !p.opt.internal_flag;
  return {.B = banked_by_default(p), .K = banked_word_places(p) || pointer_to_banked_code_pointers || placed_with_banked_data,
          .Kc = kind_only && !placed_with_banked_data,
          .D = p.opt.large_data_flag,
          .M = p.opt.large_code_flag, .I = p.opt.internal_flag,
          // A constant object of a section named with BANK lies in that section, reached through
          // its bank entry as the section's other objects are, not in the constant area.
          .C = d.constant_object() && !user_bank,
          .F = d.function_pointer_flag && !banked_data_pointer, .P = d.pointer_decl_flag, .user = d.user_section_code != 0,
          .N = d.user_section_code & 0x7F,
          .user_bank = user_bank,
          .user_page_zero = d.user_section_code != 0 &&
                            (p.dir.user_section_attrs[static_cast<std::size_t>(d.user_section_code & 0x0F)] & 1) != 0};
}

void storage_word(Parser& p, std::uint8_t code, std::uint8_t type) { emit_record(p.io, CodeSet::primary, code, type); }

void user_storage_word(Parser& p, std::uint8_t family, const Placement& k, std::uint8_t type) {
  emit_record(p.io, CodeSet::third, static_cast<std::uint8_t>(family + k.N), type);
}

void storage_label(Parser& p, std::string_view name) { emit_text(p.io, stored_name(name)); }

void count_group(Parser& p, std::uint32_t count) {
  emit_word(p.io, dimension_group);
  for (int b = 0; b < 4; ++b) emit_byte(p.io, static_cast<std::uint8_t>(count >> (8 * b)));
}

void dimension_groups(Parser& p, const symbol_entry& e) {
  for (std::size_t i = 0; i < e.sy_dim_count && i < max_dimensions; ++i) count_group(p, e.sy_dims[i]);
  emit_word(p.io, no_operation);
}

block_word pointer_block(const Placement& k, bool banked) {
  if (banked) return {banked_uninit_block, banked_pointer_type, false};
  if (k.C) return {const_block, k.data_pointer_type(), false};
  if (k.user) return {user_block, k.user_pointer_type(), true};
  return {uninit_block, k.data_pointer_type(), false};
}

block_word code_pointer_block(const Placement& k) {
  if (k.code_in_bank()) {
    if (k.C) return {banked_const_block, banked_pointer_type, false};
    if (k.user) return {banked_user_block, banked_pointer_type, true};
    return {banked_uninit_block, banked_pointer_type, false};
  }
  if (k.C) return {const_block, k.banked_code() ? banked_pointer_type : k.near_or_far(), false};
  if (k.user) return {user_block, k.code_pointer_type(), true};
  return {uninit_block, k.code_pointer_type(), false};
}

void write_block_word(Parser& p, const Placement& k, const block_word& w) {
  if (w.user) user_storage_word(p, w.code, k, w.type);
  else storage_word(p, w.code, w.type);
}

void pointer_value_word(Parser& p, const Placement& k, bool banked, bool banked_const) {
  if (banked) storage_word(p, banked_const && k.C ? define_banked_const_storage : define_banked_init_storage, banked_pointer_type);
  else if (k.C) storage_word(p, define_const_storage, k.data_pointer_type());
  else if (k.user) user_storage_word(p, user_define, k, k.user_pointer_type());
  else storage_word(p, define_init_storage, k.data_pointer_type());
}

void code_pointer_value_word(Parser& p, const Placement& k) {
  if (k.code_in_bank()) storage_word(p, define_banked_init_storage, banked_pointer_type);
  else if (k.C) storage_word(p, define_const_storage, k.banked_code() ? banked_pointer_type : k.near_or_far());
  else if (k.user) user_storage_word(p, user_define, k, k.code_pointer_type());
  else storage_word(p, define_init_storage, k.code_pointer_type());
}

// Under the large data models (not -b, not declared banked or far, nor in a section named with
// BANK) a const char, int or long scalar defined with a value lies in the constant area and is
// reached by its own address. An extern declaration of one is reached the same way, used before
// its definition in the file or defined in another module; a definition without a value that
// follows such a declaration stays with it in the constant area, so that every use agrees.
bool constant_area_scalar(const Parser& p, int dims) {
  const DeclState& d = p.decl;
  const Options& o = p.opt;
  const bool scalar_class =
      d.base_class == pass_support::class_char || d.base_class == pass_support::class_int ||
      d.base_class == pass_support::class_long;
  return o.large_data_flag && !o.internal_flag && !banked_by_default(p) && !d.banked_decl_flag && d.const_flag &&
         !in_banked_user_section(p) && scalar_class && !d.pointer_decl_flag && !d.function_pointer_flag &&
         !d.in_struct_flag && dims == 0 && p.structs.member_tag == nullptr && p.structs.member_forward_row < 0;
}

void mark_external(const Parser& p, symbol_entry& e) {
  const DeclState& d = p.decl;
  const Options& o = p.opt;
  if (!banked_word_places(p) && o.internal_flag && !d.constant_object()) {
    e.sy_link_flags |= link_flag::external_internal;
    return;
  }
  e.sy_link_flags |= link_flag::external_data;
  if (constant_area_scalar(p, e.sy_dim_count)) return;
  if (banked_word_places(p) || (o.large_data_flag && !o.internal_flag)) e.sy_place_flags |= place_flag::banked;
}

}  // namespace vccpa
