// Simulator records: the byte image of processor_state (the undo entry format).
#include "simulator/machine/records.h"

#include <bit>
#include <cstddef>
#include <cstring>

namespace vsim {

namespace {

// Little-endian writer over the fixed image: each field in Bytes bytes, low byte first (on a
// little-endian host one copy of the field's low bytes).
struct image_writer {
  // The destination has no length here and put checks no bounds, so the caller must hand over room
  // for every field it writes.
  std::uint8_t* out;
  std::size_t at = 0;
  template <int Bytes>
  [[gnu::always_inline]] void put(std::uint32_t value) {
    if constexpr (std::endian::native == std::endian::little) {
      // Copying from the start of value takes its low bytes on such a host: 0x1234 with Bytes 2 is
      // stored as 34 12, as the shifting loop below does on other hosts.
      std::memcpy(out + at, &value, Bytes);
    } else {
      for (int i = 0; i < Bytes; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    at += Bytes;
  }
};

struct image_reader {
  const processor_state::image& in;
  std::size_t at = 0;
  std::uint32_t get(int bytes) {
    std::uint32_t value = 0;
    // Each byte is widened to 32 unsigned bits before the shift, so a fourth byte of 0x80 or more
    // moved up by 24 cannot run into a sign bit.
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint32_t>(in[at++]) << (8 * i);
    return value;
  }
  std::uint8_t u8() { return static_cast<std::uint8_t>(get(1)); }
  std::uint16_t u16() { return static_cast<std::uint16_t>(get(2)); }
  std::uint32_t u32() { return get(4); }
};

}  // namespace

// The order and widths of these calls are the format, and from_image must mirror them exactly. The
// widths add up to 61, the image size, so a field added or widened here also needs
// processor_state_image_size and the reader changed.
void processor_state::to_image(image& bytes) const {
  image_writer w{bytes.data()};
  w.put<1>(nmi_timer_enable);
  w.put<1>(irq_pending);
  w.put<1>(nmi_pending);
  w.put<1>(reg_a);
  w.put<1>(reg_x);
  w.put<1>(reg_y);
  w.put<1>(reg_p);
  w.put<1>(wai_flag);
  w.put<4>(irq_delay);
  w.put<4>(nmi_delay);
  w.put<2>(reg_sp);
  w.put<2>(reg_pc);
  w.put<4>(irq_stamp);
  w.put<4>(nmi_stamp);
  w.put<1>(undo_step_inhibit);
  // This field starts at offset 29, straight after a single byte; the image has no padding, which
  // is why fields are copied bytewise rather than stored through wider pointers.
  w.put<2>(undo_step_stop);
  w.put<4>(start_cycles);
  w.put<4>(start_prev_cycles);
  w.put<2>(current_bank);
  w.put<2>(undo_old_value);
  w.put<2>(undo_dest_kind);
  w.put<2>(undo_dest_addr);
  w.put<2>(undo_src_kind);
  w.put<2>(undo_src_addr);
  w.put<2>(undo_spare);
  w.put<4>(nmi_in_service);
  w.put<4>(interrupt_depth);
}

processor_state::image processor_state::to_image() const {
  image bytes{};
  to_image(bytes);
  return bytes;
}

// Each read advances the reader, so these must stay separate statements in writing order; swapping
// two would shift or exchange the fields.
processor_state processor_state::from_image(const image& bytes) {
  image_reader r{bytes};
  processor_state s;
  s.nmi_timer_enable = r.u8();
  s.irq_pending = r.u8();
  s.nmi_pending = r.u8();
  s.reg_a = r.u8();
  s.reg_x = r.u8();
  s.reg_y = r.u8();
  s.reg_p = r.u8();
  s.wai_flag = r.u8();
  s.irq_delay = r.u32();
  s.nmi_delay = r.u32();
  s.reg_sp = r.u16();
  s.reg_pc = r.u16();
  s.irq_stamp = r.u32();
  s.nmi_stamp = r.u32();
  s.undo_step_inhibit = r.u8();
  s.undo_step_stop = r.u16();
  s.start_cycles = r.u32();
  s.start_prev_cycles = r.u32();
  s.current_bank = r.u16();
  s.undo_old_value = r.u16();
  s.undo_dest_kind = r.u16();
  s.undo_dest_addr = r.u16();
  s.undo_src_kind = r.u16();
  s.undo_src_addr = r.u16();
  s.undo_spare = r.u16();
  s.nmi_in_service = r.u32();
  s.interrupt_depth = r.u32();
  return s;
}

}  // namespace vsim
