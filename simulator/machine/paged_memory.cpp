// Paged simulated memory: descriptor claims, frame choice, swapping through the swap file, the resident-page table.
#include "simulator/machine/paged_memory.h"

#include <unistd.h>

#include <cstring>
#include <new>

#include "simulator/machine/errors.h"

namespace vsim {

namespace {

std::size_t descriptor_at(int space, int local) {
  return static_cast<std::size_t>(space) * pages_per_space + static_cast<std::size_t>(local);
}

// Error 8 or 274: the access gets no frame and the run stops.
memory_frame* memory_failure(machine& m, int number) {
  m.memory.memory_fault = true;
  m.flags.cmd_state = 1;
  if (number == 8) m.flags.mem_error = 1;
  error(m, number);
  return nullptr;
}

// No page descriptor left for a new page: error 8, shown once until the next load or reset (a
// screen redraw of pages never stored would raise it again for every byte shown).
memory_frame* page_table_full(machine& m) {
  if (!m.memory.page_table_full_shown) {
    m.memory.page_table_full_shown = true;
    return memory_failure(m, 8);
  }
  m.memory.memory_fault = true;
  m.flags.cmd_state = 1;
  m.flags.mem_error = 1;
  return nullptr;
}

// The resident-page table's row of a descriptor's page, or null when the table does not cover it.
resident_page* resident_row_of(paged_memory& mem, std::size_t di) {
  const std::size_t space = di / pages_per_space;
  const auto page = static_cast<std::uint64_t>(mem.page_info[di].page_base) >> page_shift;
  if (mem.resident.empty() || page >= resident_table_pages) return nullptr;
  return &mem.resident[space * resident_table_pages + page];
}

// The frame to load a page into: a free frame (lowest number), else the least recently used.
int choose_frame(const paged_memory& mem) {
  int best = 0;
  for (int i = 0; i < frame_count; ++i) {
    const memory_frame& f = mem.frames[static_cast<std::size_t>(i)];
    if (!f.in_use) return i;
    if (f.frame_stamp < mem.frames[static_cast<std::size_t>(best)].frame_stamp) best = i;
  }
  return best;
}

// Writes the frame's page to its slot (appending one the first time). A page that has a slot
// and was not changed since it was loaded from it is already there.
bool write_page(paged_memory& mem, memory_frame& f) {
  page_descriptor& d = mem.page_info[static_cast<std::size_t>(f.frame_page)];
  if (d.swap_offset >= 0 && !f.dirty) return true;
  const std::int64_t offset = d.swap_offset >= 0 ? d.swap_offset : mem.swap.end;
  if (!swap_write(mem.swap, offset, f.data.data(), page_size)) return false;
  if (!swap_write(mem.swap, offset + page_size, f.dcf.front().bytes.data(), page_dcf_bytes)) return false;
  if (d.swap_offset < 0) {
    d.swap_offset = offset;
    mem.swap.end = offset + static_cast<std::int64_t>(swap_slot_size);
  }
  return true;
}

bool read_page(paged_memory& mem, memory_frame& f, const page_descriptor& d) {
  if (d.swap_offset < 0) {
    // A cleared debug record is all zero bytes: one memset, not a copy per record.
    std::memset(f.data.data(), 0, f.data.size());
    std::memset(static_cast<void*>(f.dcf.data()), 0, f.dcf.size() * sizeof(dcf_record));
    return true;
  }
  return swap_read(mem.swap, d.swap_offset, f.data.data(), page_size) &&
         swap_read(mem.swap, d.swap_offset + page_size, f.dcf.front().bytes.data(), page_dcf_bytes);
}

// Brings descriptor di into a frame; false after error 274.
bool swap_page(machine& m, std::size_t di) {
  paged_memory& mem = m.memory;
  const int n = choose_frame(mem);
  memory_frame& f = mem.frames[static_cast<std::size_t>(n)];
  if (f.in_use) {
    if (!write_page(mem, f)) return false;  // the old page stays resident, nothing is lost
    page_descriptor& old = mem.page_info[static_cast<std::size_t>(f.frame_page)];
    old.page_state = page_swapped_out;
    if (resident_page* row = resident_row_of(mem, static_cast<std::size_t>(f.frame_page))) *row = resident_page{};
    f.in_use = false;
    if (mem.cached_descriptor == f.frame_page) mem.cached_space = -1;
  }
  if (f.data.empty()) {
    try {
      f.data.assign(page_size, 0);
      f.dcf.assign(page_size, dcf_record{});
    } catch (const std::bad_alloc&) {
      f.data.clear();
      f.dcf.clear();
      m.flags.mem_error = 1;
      return false;
    }
  }
  page_descriptor& d = mem.page_info[di];
  if (!read_page(mem, f, d)) return false;
  f.frame_page = static_cast<std::int32_t>(di);
  f.in_use = true;
  f.dirty = false;
  d.page_state = page_resident;
  d.page_frame = static_cast<std::uint16_t>(n);
  return true;
}

}  // namespace

int init_memory_pages(machine& m) {
  paged_memory& mem = m.memory;
  mem.page_info.assign(static_cast<std::size_t>(page_spaces) * pages_per_space, page_descriptor{});
  mem.claimed.fill(0);
  for (page_index& idx : mem.index) {
    for (auto& chunk : idx.chunks) chunk.reset();
  }
  for (memory_frame& f : mem.frames) f = memory_frame{};
  mem.resident.assign(static_cast<std::size_t>(page_spaces) * resident_table_pages, resident_page{});
  mem.use_counter = 1;
  mem.cached_space = -1;
  mem.memory_fault = false;
  mem.page_table_full_shown = false;
  if (!create_temp_file(mem.swap)) {
    m.hooks.console_print(m, "Can't Create Simulator Memory Swap File : '" + mem.swap.tmp_filename + "'\n");
    return 0;
  }
  return 1;
}

int reset_memory_pages(machine& m) {
  paged_memory& mem = m.memory;
  if (mem.page_info.empty() || mem.resident.empty() || mem.swap.swap_fd < 0) return init_memory_pages(m);
  // Only a page in a frame has a resident row; only the claimed prefix of each space's
  // descriptors has left its default.
  for (memory_frame& f : mem.frames) {
    if (f.in_use) {
      if (resident_page* row = resident_row_of(mem, static_cast<std::size_t>(f.frame_page))) *row = resident_page{};
    }
    f.frame_page = -1;
    f.frame_stamp = 0;
    f.in_use = false;
    f.dirty = false;
  }
  for (int space = 0; space < page_spaces; ++space) {
    int& claimed = mem.claimed[static_cast<std::size_t>(space)];
    for (int k = 0; k < claimed; ++k) mem.page_info[descriptor_at(space, k)] = page_descriptor{};
    claimed = 0;
  }
  for (page_index& idx : mem.index) {
    for (auto& chunk : idx.chunks) chunk.reset();
  }
  mem.use_counter = 1;
  mem.cached_space = -1;
  mem.memory_fault = false;
  mem.page_table_full_shown = false;
  mem.swap.end = 0;
  return ftruncate(mem.swap.swap_fd, 0) == 0 ? 1 : init_memory_pages(m);
}

memory_frame* find_frame_slow(machine& m, std::uint32_t translated) {
  paged_memory& mem = m.memory;
  const int space = m.flags.memory_space_index;
  if (space < 0 || space >= page_spaces || mem.page_info.empty()) return memory_failure(m, 8);

  const std::uint32_t page = translated >> page_shift;
  if (mem.cached_space == space && mem.cached_page == page) {
    const page_descriptor& d = mem.page_info[static_cast<std::size_t>(mem.cached_descriptor)];
    if (d.page_state == page_resident) {
      memory_frame& f = mem.frames[d.page_frame];
      f.frame_stamp = mem.use_counter++;
      return &f;
    }
  }
  auto& chunk = mem.index[static_cast<std::size_t>(space)].chunks[page >> page_index::chunk_bits];
  if (!chunk) {
    chunk = std::make_unique<std::array<std::uint16_t, 1u << page_index::chunk_bits>>();
    chunk->fill(page_index::no_page);
  }
  std::uint16_t& slot = (*chunk)[page & ((1u << page_index::chunk_bits) - 1)];
  if (slot == page_index::no_page) {
    // Claim the next free descriptor; claimed descriptors form an unbroken run.
    int& claimed = mem.claimed[static_cast<std::size_t>(space)];
    if (claimed == pages_per_space) return page_table_full(m);
    slot = static_cast<std::uint16_t>(claimed++);
    mem.page_info[descriptor_at(space, slot)].page_base = static_cast<std::int64_t>(page) << page_shift;
  }
  const std::size_t di = descriptor_at(space, slot);
  if (mem.page_info[di].page_state != page_resident && !swap_page(m, di)) return memory_failure(m, 274);

  memory_frame& f = mem.frames[mem.page_info[di].page_frame];
  f.frame_stamp = mem.use_counter++;
  mem.cached_space = space;
  mem.cached_page = page;
  mem.cached_descriptor = static_cast<std::int32_t>(di);
  if (resident_page* row = resident_row_of(mem, di)) *row = resident_page{&f, f.data.data()};
  return &f;
}

std::uint8_t* find_byte_slow(machine& m, std::uint32_t translated, bool for_write) {
  memory_frame* f = find_frame_slow(m, translated);
  if (!f) return nullptr;
  if (for_write) f->dirty = true;
  return &f->data[translated & (page_size - 1)];
}

dcf_record* get_dcf_ptr(machine& m, std::uint32_t address) {
  if (m.flags.bank_translation) address = translate_address(m, address);
  memory_frame* f = find_frame(m, address);
  if (!f) return nullptr;
  f->dirty = true;  // the caller may write through the pointer
  return &f->dcf[address & (page_size - 1)];
}

bool get_dcf_record(machine& m, std::uint32_t address, dcf_record& out) {
  if (m.flags.bank_translation) address = translate_address(m, address);
  memory_frame* f = find_frame(m, address);
  if (!f) return false;
  out = f->dcf[address & (page_size - 1)];
  return true;
}

bool put_dcf_record(machine& m, std::uint32_t address, const dcf_record& record) {
  dcf_record* p = get_dcf_ptr(m, address);
  if (!p) return false;
  *p = record;
  return true;
}

}  // namespace vsim
