// Typed target access for C variables: byte-level reads and writes of C values, low byte first.
#include "simulator/machine/target_access.h"

#include <array>
#include <bit>

#include "simulator/machine/access.h"
#include "simulator/machine/paged_memory.h"

namespace vsim {

namespace {

// Drops the bank bits, so 0x031234 becomes 0x1234; the bank itself is applied separately by
// bank_view.
std::uint32_t global_address(std::uint32_t sym_value) { return sym_value & 0xFFFF; }

// A global of a banked program's symbol file carries its bank in bits 16 to 23 of its value.
// While banks are switched, an access to it sees that bank in the two pages it may reach,
// whatever bank the program has mapped there; the program's mapping is put back after it.
class bank_view {
 public:
  // The whole mapping is copied before anything is changed, so the destructor can restore it
  // unconditionally, even when the early return below left it alone.
  bank_view(machine& m, std::uint32_t sym_value) : m_(m), saved_(m.memory.bank_address_byte) {
    if (sym_value <= 0xFFFF || !m.flags.bank_translation) return;
    const auto bank = static_cast<std::uint8_t>(sym_value >> 16);
    // For 0x0312FF the bank is 3 and the page 0x12, so pages 0x12 and 0x13 both show bank 3. An
    // eight-byte double starting there ends at 0x1306, still within those two pages.
    const std::uint32_t page = (sym_value >> 8) & 0xFF;
    m.memory.bank_address_byte[page] = bank;
    // The mask keeps the index inside the 256-entry table: the page after 0xFF is page 0.
    m.memory.bank_address_byte[(page + 1) & 0xFF] = bank;
  }
  // Restoring on scope exit covers every way out of an accessor, so it must hold the view as a
  // named local; an unnamed temporary would put the mapping back before the access took place.
  ~bank_view() { m_.memory.bank_address_byte = saved_; }
  bank_view(const bank_view&) = delete;
  bank_view& operator=(const bank_view&) = delete;

 private:
  machine& m_;
  std::array<std::uint8_t, 256> saved_;
};

// n bytes from address upward, low byte first; the addresses follow on without a new mask.
std::uint64_t read_bytes(machine& m, std::uint32_t address, int n) {
  std::uint64_t value = 0;
  // Starting at the highest address lets each shift make room for the next lower byte: 34 12 in
  // memory gives 0x12, then 0x1234.
  for (int i = n - 1; i >= 0; --i) value = (value << 8) | gt_byte(m, address + static_cast<std::uint32_t>(i));
  return value;
}

void write_bytes(machine& m, std::uint32_t address, std::uint64_t value, int n) {
  // The mirror of read_bytes: byte i of the value goes to address + i, so the lowest byte is
  // stored first.
  for (int i = 0; i < n; ++i) st_byte(m, address + static_cast<std::uint32_t>(i), (value >> (8 * i)) & 0xFF);
}

std::uint32_t long_at(machine& m, std::uint32_t a) {
  // The high word is widened to 32 unsigned bits before it is shifted; words 0x5678 and then
  // 0x1234 give 0x12345678.
  return static_cast<std::uint32_t>(gt_word(m, a)) | (static_cast<std::uint32_t>(gt_word(m, a + 2)) << 16);
}

// bit_cast keeps the bit pattern, where an ordinary cast would convert the integer's numeric
// value.
float float_at(machine& m, std::uint32_t a) { return std::bit_cast<float>(static_cast<std::uint32_t>(read_bytes(m, a, 4))); }
double double_at(machine& m, std::uint32_t a) { return std::bit_cast<double>(read_bytes(m, a, 8)); }
void store_float_at(machine& m, std::uint32_t a, float v) { write_bytes(m, a, std::bit_cast<std::uint32_t>(v), 4); }
void store_double_at(machine& m, std::uint32_t a, double v) { write_bytes(m, a, std::bit_cast<std::uint64_t>(v), 8); }

}  // namespace

// One opcode byte plus a two-byte address.
int call_instruction_size(std::uint32_t) { return 3; }
int ind_call_instruction_size(std::uint32_t) { return 3; }

// The bytes after the opcode are read as low and high half, so 20 34 12 at the program counter
// gives 0x1234. The opcode is not checked; the caller must know that a JSR stands there.
std::uint32_t get_call_address(machine& m) {
  const std::uint32_t pc = gt_pc(m);
  return static_cast<std::uint32_t>(gt_byte(m, pc + 1)) | (static_cast<std::uint32_t>(gt_byte(m, pc + 2)) << 8);
}

std::uint32_t get_indirect_address(machine& m, const c_target& c) { return gt_word(m, c.addr_reg); }

std::uint32_t get_banked_call_address(machine& m, const c_target& c) {
  // This is a double step: addr_reg locates a word in memory, and that word is the address of the
  // three target bytes. Bytes 34 12 02 there give 0x021234.
  const std::uint32_t p = gt_word(m, c.addr_reg) & 0xFFFFu;
  return static_cast<std::uint32_t>(gt_byte(m, p)) | (static_cast<std::uint32_t>(gt_byte(m, p + 1)) << 8) |
         (static_cast<std::uint32_t>(gt_byte(m, p + 2)) << 16);
}

std::uint32_t code_address(const machine& m, std::uint32_t address) {
  // The address is masked before translation, so bits above the target's address mask do not take
  // part in the bank lookup.
  return translate_address(m, address & m.target.address_mask);
}

std::uint32_t get_local_address(machine& m, const c_target& c, std::uint32_t sym_value) {
  // stack_ptr is where the frame pointer is stored, not its value, so the word is read afresh on
  // each call and the result follows the current frame. The mask makes the sum wrap: a frame at
  // 0x8000 with sym_value 0xFFFE gives 0x7FFE, which lets large offsets act as negative ones.
  return (gt_word(m, c.stack_ptr) + sym_value) & 0xFFFF;
}

std::uint32_t get_global_ptr(machine& m, std::uint32_t sym_value) {
  // The view covers only the fetch of the pointer. What it points at is accessed later by the
  // caller, under the mapping then in force.
  const bank_view view(m, sym_value);
  return gt_word(m, global_address(sym_value));
}

std::uint32_t get_local_ptr(machine& m, const c_target& c, std::uint32_t sym_value) {
  return gt_word(m, get_local_address(m, c, sym_value));
}

std::uint8_t get_global_char(machine& m, std::uint32_t s) {
  const bank_view view(m, s);
  // The return value is computed before view is destroyed, so the read still sees the global's
  // bank. The other global getters rely on the same order.
  return gt_byte(m, global_address(s));
}
std::uint16_t get_global_int(machine& m, std::uint32_t s) {
  const bank_view view(m, s);
  return gt_word(m, global_address(s));
}
std::uint32_t get_global_long(machine& m, std::uint32_t s) {
  const bank_view view(m, s);
  return long_at(m, global_address(s));
}
float get_global_float(machine& m, std::uint32_t s) {
  const bank_view view(m, s);
  return float_at(m, global_address(s));
}
double get_global_double(machine& m, std::uint32_t s) {
  const bank_view view(m, s);
  return double_at(m, global_address(s));
}
void store_global_char(machine& m, std::uint32_t s, std::uint8_t v) {
  const bank_view view(m, s);
  // The store happens while the view is active, and only the mapping is put back afterwards; the
  // written byte stays in the global's bank.
  st_byte(m, global_address(s), v);
}
void store_global_int(machine& m, std::uint32_t s, std::uint16_t v) {
  const bank_view view(m, s);
  st_word(m, global_address(s), v);
}
void store_global_long(machine& m, std::uint32_t s, std::uint32_t v) {
  const bank_view view(m, s);
  st_long(m, global_address(s), v);
}
void store_global_float(machine& m, std::uint32_t s, float v) {
  const bank_view view(m, s);
  store_float_at(m, global_address(s), v);
}
void store_global_double(machine& m, std::uint32_t s, double v) {
  const bank_view view(m, s);
  store_double_at(m, global_address(s), v);
}

// Local accessors use no bank_view: a frame address has only 16 bits and names no bank, so they
// work through whatever mapping the program has now.
std::uint8_t get_local_char(machine& m, const c_target& c, std::uint32_t s) {
  return gt_byte(m, get_local_address(m, c, s));
}
std::uint16_t get_local_int(machine& m, const c_target& c, std::uint32_t s) {
  return gt_word(m, get_local_address(m, c, s));
}
std::uint32_t get_local_long(machine& m, const c_target& c, std::uint32_t s) {
  // Only the starting address is wrapped to 16 bits; long_at adds 2 for the high word without
  // masking again.
  return long_at(m, get_local_address(m, c, s));
}
float get_local_float(machine& m, const c_target& c, std::uint32_t s) { return float_at(m, get_local_address(m, c, s)); }
double get_local_double(machine& m, const c_target& c, std::uint32_t s) {
  return double_at(m, get_local_address(m, c, s));
}
void store_local_char(machine& m, const c_target& c, std::uint32_t s, std::uint8_t v) {
  st_byte(m, get_local_address(m, c, s), v);
}
void store_local_int(machine& m, const c_target& c, std::uint32_t s, std::uint16_t v) {
  st_word(m, get_local_address(m, c, s), v);
}
void store_local_long(machine& m, const c_target& c, std::uint32_t s, std::uint32_t v) {
  st_long(m, get_local_address(m, c, s), v);
}
void store_local_float(machine& m, const c_target& c, std::uint32_t s, float v) {
  // The frame pointer is read to find the address before any byte is written, so the whole value
  // goes to one fixed place even if the store overlaps that pointer.
  store_float_at(m, get_local_address(m, c, s), v);
}
void store_local_double(machine& m, const c_target& c, std::uint32_t s, double v) {
  store_double_at(m, get_local_address(m, c, s), v);
}

}  // namespace vsim
