// Sections and storage definitions: section select lines, user sections, alignment, the
// storage directives of static objects and the bank table entries of banked ones.
#include "codegen/sections.h"

#include <algorithm>

#include "codegen/handlers.h"
#include "codegen/messages.h"
#include "codegen/operand_access.h"
#include "codegen/output.h"
#include "pass_support/compiler_state.h"

namespace codegen {

namespace {

enum class Form { value, reserve, directive_only, blkb, ds };

struct StorageKind {
  int section;  // a standard section id, or -1: user section N of the record
  Form form;
  bool banked;
};

// The storage records: which section, which form, banked or not.
bool storage_kind(const Rec& r, StorageKind& k) {
  using formats::CodeSet;
  if (r.set == CodeSet::primary) {
    switch (r.code) {
      case 0x3A: k = {section_const_data, Form::blkb, false}; return true;
      case 0x3B: k = {section_init_data, Form::blkb, false}; return true;
      case 0x3C: k = {section_uninit_data, Form::ds, false}; return true;
      case 0x3D: k = {section_const_data, Form::value, false}; return true;
      case 0x3E: k = {section_init_data, Form::value, false}; return true;
      case 0x3F: k = {section_uninit_data, Form::reserve, false}; return true;
      case 0x40: k = {section_const_data, Form::directive_only, false}; return true;
      case 0xC8: k = {section_init_data, Form::value, true}; return true;
      case 0xC9: k = {section_uninit_data, Form::reserve, true}; return true;
      case 0xCA: k = {section_init_data, Form::blkb, true}; return true;
      case 0xCB: k = {section_uninit_data, Form::ds, true}; return true;
      case 0xCC: k = {section_const_data, Form::blkb, true}; return true;
      case 0xCD: k = {section_const_data, Form::value, true}; return true;
      case 0xCE: k = {section_const_data, Form::directive_only, true}; return true;
      default: return false;
    }
  }
  if (r.set != CodeSet::third) return false;
  if (r.code >= 0x50 && r.code <= 0x5F) k = {-1, Form::value, false};
  else if (r.code >= 0x60 && r.code <= 0x6F) k = {-1, Form::reserve, false};
  else if (r.code >= 0x70 && r.code <= 0x7F) k = {-1, Form::blkb, false};
  else if (r.code >= 0xA9 && r.code <= 0xB8) k = {-1, Form::value, true};
  else if (r.code >= 0xB9 && r.code <= 0xC8) k = {-1, Form::reserve, true};
  else if (r.code >= 0xC9 && r.code <= 0xD8) k = {-1, Form::blkb, true};
  else return false;
  return true;
}

// Directive of a value by type nibble; empty for a type without one.
std::string_view value_directive(unsigned type) {
  switch (type) {
    case formats::type_char: return " .byte";
    case formats::type_int: return " .word";
    case formats::type_long: return " .long";
    case formats::type_float: return " .float";
    case formats::type_double: return " .double";
    case formats::type_banked_pointer: return " .bankaddr";
    default: return {};
  }
}

std::string_view reserve_directive(unsigned type) {
  switch (type) {
    case formats::type_char: return " .ds 1";
    case formats::type_int: return " .ds 2";
    case formats::type_long: return " .ds 4";
    case formats::type_float: return " .ds 4";
    case formats::type_double: return " .ds 8";
    case formats::type_banked_pointer: return " .ds 3";
    default: return {};
  }
}

// The element size that ends a block's operand; '\0' when the last '*' is taken back.
char block_size_digit(unsigned type, bool ds_block) {
  switch (type) {
    case formats::type_char: return ds_block ? '1' : '\0';
    case formats::type_int: return '2';
    case formats::type_long: return '4';
    case formats::type_float: return '4';
    case formats::type_double: return '8';
    case formats::type_banked_pointer: return '3';
    default: return '\0';
  }
}

// The bytes one element of a storage record's type reserves (none for a type without a
// directive).
std::uint32_t element_bytes(unsigned type) {
  switch (type) {
    case formats::type_char: return 1;
    case formats::type_int: return 2;
    case formats::type_long:
    case formats::type_float: return 4;
    case formats::type_double: return 8;
    case formats::type_banked_pointer: return 3;
    default: return 0;
  }
}

// The elements a value record's text holds: one for each item of its list, and one for each
// character of a quoted string ("ab",0 is three).
std::uint64_t value_elements(std::string_view text) {
  std::uint64_t count = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i >= text.size()) break;
    if (text[i] == '"') {
      const std::size_t close = text.find('"', i + 1);
      const std::size_t end = close == std::string_view::npos ? text.size() : close;
      count += end - i - 1;
      i = end + 1;
    } else {
      count += 1;
      while (i < text.size() && text[i] != ',') ++i;
    }
    while (i < text.size() && text[i] != ',') ++i;
    ++i;  // the comma
  }
  return count == 0 ? 1 : count;
}

// Counts the bytes a storage record places in a page-zero section: past the page's 256 bytes
// (all page-zero sections together) an object would wrap into the page's other cells, so the
// first object that does not fit is named and the translation fails.
void count_page0_bytes(Generator& g, int section, const Rec& r, Form form, std::string_view label) {
  if (!page0_section(g, section)) return;
  std::uint64_t bytes = element_bytes(formats::type_nibble(r.modifier));
  if (form == Form::blkb || form == Form::ds) {
    for (const std::uint32_t count : r.dimensions) bytes = std::min<std::uint64_t>(bytes * count, 0x10000);
  } else if (form == Form::value && r.texts.size() > 1) {
    bytes = std::min<std::uint64_t>(bytes * value_elements(r.texts[1]), 0x10000);
  }
  const std::uint64_t total = std::min<std::uint64_t>(g.page0_bytes + bytes, 0x10000);
  g.page0_bytes = static_cast<std::uint32_t>(total);
  if (total <= 0x100) return;
  say(msg::page_zero_overflow,
      label.empty() ? std::string_view(g.section_names[static_cast<std::size_t>(section)]) : label);
  g.input_error = true;
}

void write_alignment(Generator& g) {
  if (!g.alignment_pending) return;
  g.alignment_pending = false;
  switch (formats::type_nibble(static_cast<std::uint8_t>(g.alignment_word & 0xFF))) {
    case formats::type_int: put(g, "\t\t.i_align\n"); break;
    case formats::type_long:
    case formats::type_banked_pointer: put(g, "\t\t.l_align\n"); break;
    case formats::type_float: put(g, "\t\t.f_align\n"); break;
    case formats::type_double: put(g, "\t\t.d_align\n"); break;
    case formats::type_pointer: put(g, "\t\t.p_align\n"); break;
    default: break;
  }
}

void write_label_field(Generator& g, std::string_view label) {
  put(g, label);
  if (!label.empty()) put(g, ':');
  if (label.size() <= 6) put(g, '\t');
}

}  // namespace

bool page0_section(const Generator& g, int id) {
  if (id >= section_user_first && id < section_user_first + 16) {
    return (g.user_section_attr[static_cast<std::size_t>(id - section_user_first)] & formats::section_page0) != 0;
  }
  return g.opt.internal_flag && (id == section_init_data || id == section_uninit_data);
}

void emit_section_line(Generator& g, int id) {
  put(g, "\t\t.");
  put(g, g.section_names[id]);
  put(g, '\n');
}

void select_section(Generator& g, int id) {
  if (g.current_section == id) return;
  if (id >= section_user_first && id < section_user_first + 16) {
    const auto n = static_cast<std::size_t>(id - section_user_first);
    if (!g.user_declared[n]) {
      emit_text_in_program(g, g.section_names[id]);
      put(g, ":\t\t.section\t");
      if (g.user_section_attr[n] & formats::section_page0) put(g, "page0");
      put(g, '\n');
      g.user_declared[n] = true;
      g.current_section = id;
      return;
    }
  }
  emit_section_line(g, id);
  g.current_section = id;
}

void emit_bank_table_entry(Generator& g, std::string_view label, bool tab_after_colon) {
  const char prefix = pass_support::state().symbol_prefix_char;
  const std::string_view tail = label.empty() ? label : label.substr(1);
  put(g, "\t\t.");
  put(g, g.section_names[section_bank_table]);
  put(g, '\n');
  if (std::find(g.public_names.begin(), g.public_names.end(), label) != g.public_names.end()) {
    put(g, "\t\t.global\t");
    put(g, prefix);
    put(g, tail);
    put(g, '\n');
  }
  g.bank_entry_labels.emplace_back(label);
  put(g, prefix);
  put(g, tail);
  put(g, ':');
  if (tab_after_colon && label.size() <= 6) put(g, '\t');
  put(g, "\t.bankaddr\t");
  put(g, label);
  put(g, "\n\t\t.ends\n");
}

// A '?' label is local to the assembler's scope between two normal labels, and the alias of
// its bank table entry is a normal label: written inside a function it would hide the
// function's other '?' labels from the rest of the function. So these entries wait for the
// end of the function, and there the .bankaddr lines come first, while the object's label is
// still in scope, and the aliases are defined after them by their distance from the end.
// A '?' object is private to its file, and so is its entry.
void flush_pending_bank_entries(Generator& g) {
  auto& labels = g.fn.pending_bank_labels;
  if (labels.empty()) return;
  put(g, "\t\t.");
  put(g, g.section_names[section_bank_table]);
  put(g, '\n');
  for (const std::string& label : labels) {
    put(g, "\t\t.bankaddr\t");
    put(g, label);
    put(g, '\n');
  }
  for (std::size_t i = 0; i < labels.size(); ++i) {
    put(g, bank_entry_name(g, labels[i]));
    put(g, ":\t\t.equal\t$-");
    put_number(g, static_cast<long>(3 * (labels.size() - i)));
    put(g, '\n');
  }
  put(g, "\t\t.ends\n");
  labels.clear();
  g.fn.string_labels.clear();
}

void handle_align(Generator& g, const Rec& r) {
  g.alignment_pending = true;
  g.alignment_word = r.word();
}

void handle_storage(Generator& g, const Rec& r) {
  StorageKind k{};
  if (!storage_kind(r, k)) return;
  const int section = k.section >= 0 ? k.section : section_user_first + static_cast<int>(r.section_number());
  // An object of a user section named with the bank attribute lies in a bank: the parser
  // reaches it through its bank entry, so it gets one as the banked forms give it.
  if (k.section < 0 && (g.user_section_attr[static_cast<std::size_t>(section - section_user_first)] & 0x02) != 0) {
    k.banked = true;
  }
  const std::string_view label = r.texts.empty() ? std::string_view() : std::string_view(r.texts[0]);
  const unsigned type = formats::type_nibble(r.modifier);

  // Outside a function the same holds between two normal labels: the entries of '?' labels
  // (the strings a table of pointers is set to) wait for the next normal label.
  if (!label.empty() && label.front() != '?' && !g.fn.in_function) flush_pending_bank_entries(g);
  select_section(g, section);
  write_alignment(g);
  if (!k.banked) count_page0_bytes(g, section, r, k.form, label);
  if (k.banked && !label.empty()) {
    if (label.front() == '?') {
      g.fn.pending_bank_labels.emplace_back(label);
    } else {
      emit_bank_table_entry(g, label, true);
    }
  }
  write_label_field(g, label);
  switch (k.form) {
    case Form::value:
    case Form::directive_only: {
      const std::string_view directive = value_directive(type);
      if (directive.empty()) say_word(msg::unknown_storage_size, r.modifier);
      emit_text(g, directive);
      if (k.form == Form::value) {
        put(g, '\t');
        put(g, r.texts.size() > 1 ? std::string_view(r.texts[1]) : std::string_view());
      }
      break;
    }
    case Form::reserve: {
      const std::string_view directive = reserve_directive(type);
      if (directive.empty()) say_word(msg::unknown_storage_size, r.modifier);
      emit_text(g, directive);
      break;
    }
    case Form::blkb:
    case Form::ds: {
      const bool ds = k.form == Form::ds;
      const bool known = (type >= formats::type_char && type <= formats::type_double) ||
                         type == formats::type_banked_pointer;
      if (known) {
        emit_text(g, ds ? " .ds " : " .blkb ");
      } else {
        say_word(msg::unknown_block_size, type);
      }
      for (const std::uint32_t count : r.dimensions) {
        put_number(g, static_cast<std::int32_t>(count));
        put(g, '*');
      }
      const char digit = block_size_digit(type, ds);
      if (digit != '\0') {
        put(g, digit);
      } else if (!r.dimensions.empty()) {
        unput(g);  // the last '*' is taken back
      }
      break;
    }
  }
  put(g, '\n');
}

void handle_character_string(Generator& g, const Rec& r) {
  const bool to_const = pass_support::state().const_strings_flag != 0;
  select_section(g, to_const ? section_const_data : section_init_data);
  const std::string_view label = r.texts.empty() ? std::string_view() : std::string_view(r.texts[0]);
  if (g.fn.in_function && !label.empty() && label.front() == '?') g.fn.string_labels.emplace_back(label);
  write_label_field(g, label);
  emit_text(g, " .byte ");
  put(g, r.texts.size() > 1 ? std::string_view(r.texts[1]) : std::string_view());
  put(g, '\n');
}

void handle_user_section_name(Generator& g, const Rec& r) {
  const std::string& name = r.texts.empty() ? std::string() : r.texts[0];
  if (name.size() > section_name_limit) {
    say(msg::section_name_too_long, name);
    g.input_error = true;
    return;
  }
  const unsigned n = r.section_number();
  g.section_names[section_user_first + n] = name;
  if (r.section_flag == formats::section_page0) g.user_section_attr[n] |= 0x01;
  if (r.section_flag == formats::section_bank) g.user_section_attr[n] |= 0x02;
}

}  // namespace codegen
