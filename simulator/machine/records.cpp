// Simulator records: the byte image of processor_state (the undo entry format).
#include "simulator/machine/records.h"

#include <bit>
#include <cstddef>
#include <cstring>

namespace vsim {

namespace {

// Little-endian writer and reader over the fixed image. The writer's offsets are constants
// once inlined, so the compiler can merge its byte stores.
struct image_writer {
  std::uint8_t* out;
  std::size_t at = 0;
  template <int Bytes>
  [[gnu::always_inline]] void put(std::uint32_t value) {
    for (int i = 0; i < Bytes; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    at += Bytes;
  }
};

struct image_reader {
  const processor_state::image& in;
  std::size_t at = 0;
  std::uint32_t get(int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint32_t>(in[at++]) << (8 * i);
    return value;
  }
  std::uint8_t u8() { return static_cast<std::uint8_t>(get(1)); }
  std::uint16_t u16() { return static_cast<std::uint16_t>(get(2)); }
  std::uint32_t u32() { return get(4); }
};

// Whether the host record already holds the image's bytes, in three runs split by padding:
// image 0-28 at offset 0, image 29-52 at offset 30, image 53-60 at offset 56 (a little-endian
// host with the usual alignment). Then to_image copies the runs; else it writes field by field.
struct field_at {
  std::size_t host, image;
};
constexpr bool image_in_three_runs() {
  using p = processor_state;
  constexpr field_at fields[] = {
      {offsetof(p, wai_flag), 7},        {offsetof(p, irq_delay), 8},         {offsetof(p, nmi_delay), 12},
      {offsetof(p, reg_sp), 16},         {offsetof(p, reg_pc), 18},           {offsetof(p, irq_stamp), 20},
      {offsetof(p, nmi_stamp), 24},      {offsetof(p, undo_step_inhibit), 28}, {offsetof(p, undo_step_stop), 29 + 1},
      {offsetof(p, start_cycles), 31 + 1}, {offsetof(p, start_prev_cycles), 35 + 1}, {offsetof(p, current_bank), 39 + 1},
      {offsetof(p, undo_old_value), 41 + 1}, {offsetof(p, undo_dest_kind), 43 + 1}, {offsetof(p, undo_dest_addr), 45 + 1},
      {offsetof(p, undo_src_kind), 47 + 1}, {offsetof(p, undo_src_addr), 49 + 1}, {offsetof(p, undo_spare), 51 + 1},
      {offsetof(p, nmi_in_service), 53 + 3}, {offsetof(p, interrupt_depth), 57 + 3},
  };
  if (std::endian::native != std::endian::little || sizeof(p) < 64) return false;
  for (const field_at& f : fields) {
    if (f.host != f.image) return false;
  }
  return true;
}

}  // namespace

void processor_state::to_image(image& bytes) const {
  if constexpr (image_in_three_runs()) {
    const auto* host = reinterpret_cast<const std::uint8_t*>(this);
    std::memcpy(bytes.data(), host, 29);
    std::memcpy(bytes.data() + 29, host + 30, 24);
    std::memcpy(bytes.data() + 53, host + 56, 8);
    return;
  }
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
