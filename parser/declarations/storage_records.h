// The storage record codes of data objects and the declaration conditions that choose among them,
// shared by the data definitions, the initializers and the structure declarations.
#pragma once

#include <cstdint>
#include <string_view>

namespace vccpa {

struct Parser;
struct symbol_entry;
struct DeclState;

namespace storage {
// Record codes of the primary set.
inline constexpr std::uint8_t align = 0x39;
inline constexpr std::uint8_t const_block = 0x3A;
inline constexpr std::uint8_t init_block = 0x3B;
inline constexpr std::uint8_t uninit_block = 0x3C;
inline constexpr std::uint8_t define_const_storage = 0x3D;
inline constexpr std::uint8_t define_init_storage = 0x3E;
inline constexpr std::uint8_t define_uninit_storage = 0x3F;
inline constexpr std::uint8_t define_uninit_const_storage = 0x40;
inline constexpr std::uint8_t global = 0x55;
inline constexpr std::uint8_t define_banked_init_storage = 0xC8;
inline constexpr std::uint8_t define_banked_uninit_storage = 0xC9;
inline constexpr std::uint8_t banked_init_block = 0xCA;
inline constexpr std::uint8_t banked_uninit_block = 0xCB;
inline constexpr std::uint8_t banked_const_block = 0xCC;
inline constexpr std::uint8_t define_banked_const_storage = 0xCD;
inline constexpr std::uint8_t define_banked_uninit_const_storage = 0xCE;
// User-section families of the third set; the section number N is added.
inline constexpr std::uint8_t user_define = 0x50;
inline constexpr std::uint8_t user_uninit = 0x60;
inline constexpr std::uint8_t user_block = 0x70;
inline constexpr std::uint8_t banked_user_define = 0xA9;
inline constexpr std::uint8_t banked_user_block = 0xC9;

inline constexpr std::uint16_t dimension_group = 0xF000;
inline constexpr std::uint16_t no_operation = 0xB800;

// Record type nibbles of pointers.
// A near pointer is a whole address (as the far one): it is stored and declared as one.
inline constexpr std::uint8_t near_type = 2;
inline constexpr std::uint8_t far_type = 2;
inline constexpr std::uint8_t banked_pointer_type = 10;
}  // namespace storage

// The declaration attributes the record choice is made of: B banked by default (-b), K declared
// banked (a word written on the object), Kc a banked word that names the kind of the pointers
// declared only (a type name's, "handler keymap[4]", or one behind the star, "char * banked
// cur"), the object lying where the model puts it, D large
// data, M large code, I internal, C const, F function pointer, P pointer; user and N the user
// section.
struct Placement {
  bool B, K, Kc, D, M, I, C, F, P, user;
  int N;
  // The user section is named with BANK: its objects lie in a bank, reached through their
  // entries, so a pointer object there is moved by the banked routines, three bytes.
  bool user_bank = false;
  // The user section is named with PAGE0: it lies in page zero, which holds its objects only.
  bool user_page_zero = false;
  bool banked_data() const { return !F && (B || K || (D && !I)); }
  bool banked_data_const_excepted() const { return !F && (B || K || (D && !I && !C)); }
  // Code pointers of three bytes (the kind), and code pointers that lie in a bank (the place).
  bool banked_code() const { return F && (B || K || Kc || M); }
  bool code_in_bank() const { return F && (B || K || M); }
  // The record type of a code pointer object's storage.
  std::uint8_t code_pointer_type() const { return banked_code() ? storage::banked_pointer_type : storage::far_type; }
  // A function pointer object under banked code is a banked pointer under -i too: a banked
  // function's address takes three bytes, which a two-byte page-zero pointer cannot hold.
  bool banked_code_internal_excepted() const { return banked_code(); }
  // "Banked" as the initializers read it: code pointers by the code rule, all else by the data rule.
  bool banked_element() const { return F ? (B || K || M) : (B || K || (D && !I)); }
  std::uint8_t near_or_far() const { return I ? storage::near_type : storage::far_type; }
  // A data pointer object (or a table of them) outside the banks that holds three bytes: its
  // banked word names its kind only ("char * banked cur", "char * banked names[4]" by default,
  // -mc and -i; not in a section named with BANK).
  bool banked_pointer_in_place() const { return P && !F && Kc && !banked_data() && !user_bank; }
  // The record type of a data pointer object's storage outside the banks.
  std::uint8_t data_pointer_type() const { return banked_pointer_in_place() ? storage::banked_pointer_type : near_or_far(); }
  // The type of a data pointer object's user-section record.
  std::uint8_t user_pointer_type() const { return user_bank ? storage::banked_pointer_type : data_pointer_type(); }
};

// Whether -b places the object being declared in the banks: every object but one written near
// (not const, no code pointer), which is internal data, held by a two-byte near pointer as in
// the other models (the large data model leaves internal data out of the banks the same way).
bool banked_by_default(const Parser& p);
// Whether a banked word of the declaration places the object in a bank: written on it, not
// only naming the kind of the code pointers it holds (DeclState::banked_code_kind_only).
bool banked_word_places(const Parser& p);
// Whether the declarator declares code pointers (a function pointer, or a table of them), not
// pointers to them: a structure pointer a function returns keeps its star on the declaration.
bool declares_code_pointer(const DeclState& d);
// Whether a code pointer object of static storage is banked by its kind only and lies outside
// the banks: the banked word named the pointer's kind, and no model puts the object in a bank.
bool banked_code_outside_banks(const Parser& p, bool static_storage);
// Whether the object declared (with `dims` dimensions) is a const char, int or long scalar that
// the large data models put in the constant area, reached by its own address (also through an
// extern declaration of it).
bool constant_area_scalar(const Parser& p, int dims);

// Whether the object being declared belongs to a user section named with BANK.
bool in_banked_user_section(const Parser& p);

Placement placement(const Parser& p);

// A record word of the primary set; a user-section record (0xBE00, then family + N).
void storage_word(Parser& p, std::uint8_t code, std::uint8_t type);
void user_storage_word(Parser& p, std::uint8_t family, const Placement& k, std::uint8_t type);
// A label text and its NUL (at most 32 characters).
void storage_label(Parser& p, std::string_view name);
// One 0xF000 group with a 32-bit count, low byte first.
void count_group(Parser& p, std::uint32_t count);
// A count group for each of the object's dimensions, then no_operation: the end of a block.
void dimension_groups(Parser& p, const symbol_entry& e);

// The record word of a block: a primary-set code, or a user-section family (plus N).
struct block_word {
  std::uint8_t code;
  std::uint8_t type;
  bool user;
};
// The block of a pointer object or pointer array without initializer: banked pointers in the
// banked block, else the constant, user-section or reserved block of the near or far kind.
block_word pointer_block(const Placement& k, bool banked);
// The block of a code pointer object or table without initializer: in the banked block where it
// lies in a bank, else the constant, user-section or reserved block of the code pointer's kind.
block_word code_pointer_block(const Placement& k);
void write_block_word(Parser& p, const Placement& k, const block_word& w);
// The value record word of an initialised pointer object: the banked one (its constant form
// when `banked_const` and C), else constant, user-section or plain, of the near or far kind.
void pointer_value_word(Parser& p, const Placement& k, bool banked, bool banked_const);
// The value record word of an initialised code pointer object, placed as code_pointer_block.
void code_pointer_value_word(Parser& p, const Placement& k);

// The link flags of an extern declaration: external internal data for a non-banked, non-const
// object under -i, else external data (banked when declared so, or by the large data model).
void mark_external(const Parser& p, symbol_entry& e);

}  // namespace vccpa
