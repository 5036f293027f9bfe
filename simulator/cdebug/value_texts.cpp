// Value and type texts of C variables, and storing a typed value back into a variable.
#include "simulator/cdebug/value_texts.h"

#include <cerrno>
#include <cstdlib>

#include "simulator/cdebug/c_text.h"
#include "simulator/machine/target_access.h"

namespace vcdebug {

namespace {

namespace storage = vshell::storage;
namespace type_flag = vshell::type_flag;

// Where and how a variable is read and written: in its frame or at its address.
struct place {
  // A reference, so a place lives no longer than the evaluator; here each one is built for a
  // single call.
  c_evaluator& e;
  // Picks the accessor family for all the methods below: the local ones also take e.target to find
  // the frame, the global ones need only the address.
  bool local;
  std::uint32_t value;  // sym_value, or the absolute address

  std::uint8_t get_char() const {
    return local ? vsim::get_local_char(e.m, e.target, value) : vsim::get_global_char(e.m, value);
  }
  std::uint16_t get_int() const {
    return local ? vsim::get_local_int(e.m, e.target, value) : vsim::get_global_int(e.m, value);
  }
  std::uint32_t get_long() const {
    return local ? vsim::get_local_long(e.m, e.target, value) : vsim::get_global_long(e.m, value);
  }
  float get_float() const {
    return local ? vsim::get_local_float(e.m, e.target, value) : vsim::get_global_float(e.m, value);
  }
  double get_double() const {
    return local ? vsim::get_local_double(e.m, e.target, value) : vsim::get_global_double(e.m, value);
  }
  // The put methods can be const because they change the simulated machine and not the place
  // itself.
  void put_char(std::uint8_t v) const {
    local ? vsim::store_local_char(e.m, e.target, value, v) : vsim::store_global_char(e.m, value, v);
  }
  void put_int(std::uint16_t v) const {
    local ? vsim::store_local_int(e.m, e.target, value, v) : vsim::store_global_int(e.m, value, v);
  }
  void put_long(std::uint32_t v) const {
    local ? vsim::store_local_long(e.m, e.target, value, v) : vsim::store_global_long(e.m, value, v);
  }
  void put_float(float v) const {
    local ? vsim::store_local_float(e.m, e.target, value, v) : vsim::store_global_float(e.m, value, v);
  }
  void put_double(double v) const {
    local ? vsim::store_local_double(e.m, e.target, value, v) : vsim::store_global_double(e.m, value, v);
  }
};

// Signed decimal when the unsigned bit and the pointer bit are clear and some other storage
// bit than the global one is set; hexadecimal otherwise.
bool shows_signed(const symbol_record& sym) {
  // The mask 0x7E covers bits 1 to 6, so a signed int whose storage has only bit 0 set still shows
  // in hexadecimal.
  return (sym.sym_storage & storage::unsigned_value) == 0 && (sym.sym_type_flags & type_flag::pointer) == 0 &&
         (sym.sym_storage & 0x7E) != 0;
}

// The texts of char, int, long, float and double values.
std::string base_type_text(const symbol_record& sym, const place& at) {
  const bool as_signed = shows_signed(sym);
  switch (sym.sym_type) {
    case type_code::char_: {
      const std::uint8_t b = at.get_char();
      // The cast through int8_t extends the sign: byte 0xF0 shows as -16 when signed and as 0xf0
      // otherwise.
      return as_signed ? c_format("%d", static_cast<int>(static_cast<std::int8_t>(b)))
                       : c_format("0x%02x", static_cast<unsigned>(b));
    }
    case type_code::int_: {
      const std::uint16_t w = at.get_int();
      return as_signed ? c_format("%ld", signed16(w)) : c_format("0x%04lx", static_cast<unsigned long>(w));
    }
    case type_code::long_: {
      const std::uint32_t l = at.get_long();
      return as_signed ? c_format("%ld", signed32(l)) : c_format("0x%08lx", static_cast<unsigned long>(l));
    }
    // Floating values ignore as_signed. The width pads on the left, so 1.5 comes out as eight
    // blanks and "1.5".
    case type_code::float_: return c_format("%11.8g", static_cast<double>(at.get_float()));
    case type_code::double_: return c_format("%15.12g", at.get_double());
    // Any other type code gives an empty text and reads nothing from the target.
    default: return {};
  }
}

// Reads a hexadecimal number as "%lx" does, kept to 32 bits; false when no digit converts.
bool hex_number(std::string_view text, std::uint32_t& value) {
  // strtoull needs a terminated string, which a string_view does not promise, hence the copy.
  const std::string s(text);
  const char* begin = s.c_str();
  char* end = nullptr;
  // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE would
  // otherwise be taken for this number's.
  errno = 0;
  const unsigned long long v = std::strtoull(begin, &end, 16);
  if (end == begin) return false;
  // Past 64 bits the result is all ones; between 32 and 64 bits the high part is dropped, so
  // 123456789 becomes 0x23456789. Conversion stops at the first character that is no hex digit, so
  // "12G" gives 0x12.
  value = static_cast<std::uint32_t>(errno == ERANGE ? 0xFFFFFFFFull : v);
  return true;
}

// Converts the leading number and ignores what follows it, so "1.5x" gives 1.5; false when there
// is no number at the start.
bool floating_number(std::string_view text, double& value) {
  const std::string s(text);
  const char* begin = s.c_str();
  char* end = nullptr;
  value = std::strtod(begin, &end);
  return end != begin;
}

// Shared by variables and structure members, which differ only in the place passed in. The text is
// converted in full before any put, so a failed conversion leaves the target unchanged.
int store_at(c_evaluator& e, const symbol_record& sym, const place& at, std::string_view text) {
  const bool pointer = (sym.sym_type_flags & type_flag::pointer) != 0;
  // A pointer is written as a 16-bit int whatever it points to; its sym_type describes the
  // pointed-to value and must not choose the store.
  const std::uint8_t type = pointer ? type_code::int_ : sym.sym_type;
  // The structure flag refuses only a structure itself, since a pointer to one is still a plain
  // word. The upper bound relies on double_ being the highest code handled here.
  if ((!pointer && (sym.sym_type_flags & type_flag::structure)) || type == type_code::none || type > type_code::double_) {
    return 0;
  }
  if (type == type_code::float_ || type == type_code::double_) {
    double d = 0;
    if (!floating_number(text, d)) {
      vsim::error(e.m, 3);
      return 1;
    }
    if (type == type_code::float_) {
      at.put_float(static_cast<float>(d));
    } else {
      at.put_double(d);
    }
    return 0;
  }
  std::uint32_t v = 0;
  if (!hex_number(text, v)) {
    vsim::error(e.m, 3);
    return 1;
  }
  if (type == type_code::char_) {
    // Integers are cut to the size of the variable without an error: 1FF stores 0xFF in a char,
    // and 12345 stores 0x2345 in an int.
    at.put_char(static_cast<std::uint8_t>(v));
  } else if (type == type_code::int_) {
    at.put_int(static_cast<std::uint16_t>(v));
  } else {
    at.put_long(v);
  }
  return 0;
}

}  // namespace

std::string convert_variable_value(c_evaluator& e, const symbol_record& sym) {
  const place at{e, (sym.sym_storage & storage::local) != 0, sym.sym_value};
  // Tested before the structure flag, so that a pointer to a structure shows its address and not
  // the blank.
  if (sym.sym_type_flags & type_flag::pointer) {
    const std::uint32_t v = at.local ? vsim::get_local_ptr(e.m, e.target, sym.sym_value)
                                     : vsim::get_global_ptr(e.m, sym.sym_value);
    return address_text(v, (sym.sym_attr1 & 0x01) != 0, e.m.target.program_address_size);
  }
  if (sym.sym_type_flags & type_flag::structure) return " ";
  return base_type_text(sym, at);
}

std::string convert_structure_member_value(c_evaluator& e, const symbol_record& member, std::uint32_t base) {
  // The member's sym_value is an offset here, and base must already be an absolute address. That
  // is why local is false even for a structure that lives in a frame.
  const place at{e, false, base + member.sym_value};
  // A pointer member of any type shows its value as a pointer variable does.
  if (member.sym_type_flags & type_flag::pointer) {
    return address_text(vsim::get_global_ptr(e.m, at.value), (member.sym_attr1 & 0x01) != 0,
                        e.m.target.program_address_size);
  }
  // The structure flag is looked at only when there is no base type; a member with a type code
  // goes on to base_type_text.
  if (member.sym_type == type_code::none) return (member.sym_type_flags & type_flag::structure) ? " " : "";
  return base_type_text(member, at);
}

std::string convert_variable_type(const c_evaluator& e, const symbol_record& sym) {
  const bool structure = (sym.sym_type_flags & type_flag::structure) != 0;
  const bool pointer = (sym.sym_type_flags & type_flag::pointer) != 0;
  const bool array = (sym.sym_type_flags & type_flag::array) != 0;
  // Without a structure flag or a base type the symbol is code, and the function bit tells a C
  // function from an assembly one.
  if (!structure && sym.sym_type == type_code::none) {
    return (sym.sym_storage & storage::function) ? "C function " : "Assembly Language Program ";
  }
  std::string base;
  bool integer = false;
  if (structure) {
    base = "Structure";
  } else {
    switch (sym.sym_type) {
      case type_code::char_: base = "Character"; integer = true; break;
      // When the evaluator treats ints as longs, the 16-bit type is named Short to keep the two
      // apart.
      case type_code::int_: base = e.ints_are_longs ? "Short" : "Integer"; integer = true; break;
      case type_code::long_: base = "Long"; integer = true; break;
      case type_code::float_: base = "Float"; break;
      case type_code::double_: base = "Double"; break;
      default: break;
    }
  }
  std::string text;
  // Left out for arrays and for structures held by value, but kept for a pointer to a structure.
  if ((sym.sym_storage & storage::register_variable) && !array && !(structure && !pointer)) text += "Register ";
  // Floats and structures never get the prefix, even with the unsigned bit set. An unsigned char
  // array reads "Unsigned Character Array ".
  if (integer && (sym.sym_storage & storage::unsigned_value)) text += "Unsigned ";
  text += base;
  if (pointer) text += " Pointer";
  if (array) text += " Array";
  text += ' ';
  return text;
}

std::string convert_indexes_to_ascii(const symbol_record& sym) {
  std::string text;
  if (!sym.sym_dim_list) return text;
  for (std::uint32_t size : *sym.sym_dim_list) {
    // A zero size ends the list early: sizes 3, 4, 0 give "[0][0]".
    if (size == 0) break;
    text += "[0]";
  }
  return text;
}

char convert_byte_to_ascii(std::uint8_t byte) { return (byte >= 32 && byte <= 126) ? static_cast<char>(byte) : '.'; }

// Builds the same place as convert_variable_value, so a value stored here is read back from the
// same location.
int store_variable_value(c_evaluator& e, const symbol_record& sym, std::string_view text) {
  return store_at(e, sym, place{e, (sym.sym_storage & storage::local) != 0, sym.sym_value}, text);
}

// The base follows the same rule as in convert_structure_member_value: an absolute address, to
// which the member's offset is added.
int store_structure_member_value(c_evaluator& e, const symbol_record& member, std::uint32_t base,
                                 std::string_view text) {
  return store_at(e, member, place{e, false, base + member.sym_value}, text);
}

}  // namespace vcdebug
