// Simulator records: the byte image of processor_state (the undo entry format).
#include "simulator/machine/records.h"

namespace vsim {

namespace {

// Little-endian writer and reader over the fixed image.
struct image_writer {
  processor_state::image& out;
  std::size_t at = 0;
  void put(std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at++] = static_cast<std::uint8_t>(value >> (8 * i));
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

}  // namespace

processor_state::image processor_state::to_image() const {
  image bytes{};
  image_writer w{bytes};
  w.put(nmi_timer_enable, 1);
  w.put(irq_pending, 1);
  w.put(nmi_pending, 1);
  w.put(reg_a, 1);
  w.put(reg_x, 1);
  w.put(reg_y, 1);
  w.put(reg_p, 1);
  w.put(wai_flag, 1);
  w.put(irq_delay, 4);
  w.put(nmi_delay, 4);
  w.put(reg_sp, 2);
  w.put(reg_pc, 2);
  w.put(irq_stamp, 4);
  w.put(nmi_stamp, 4);
  w.put(undo_step_inhibit, 1);
  w.put(undo_step_stop, 2);
  w.put(start_cycles, 4);
  w.put(start_prev_cycles, 4);
  w.put(current_bank, 2);
  w.put(undo_old_value, 2);
  w.put(undo_dest_kind, 2);
  w.put(undo_dest_addr, 2);
  w.put(undo_src_kind, 2);
  w.put(undo_src_addr, 2);
  w.put(undo_spare, 2);
  w.put(nmi_in_service, 4);
  w.put(interrupt_depth, 4);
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
