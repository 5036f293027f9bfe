// Assembly in process and the walk over the object module's records.
#include "tools/crun/image.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "assembler/context.h"
#include "assembler/driver.h"
#include "formats/little_endian.h"
#include "formats/object_module.h"
#include "tools/crun/layout.h"
#include "tools/crun/stdout_capture.h"

namespace crun {

namespace {

// Pads to four digits but does not cut: 0x1F gives $001F, and a banked address such as 0x28000
// gives $28000.
std::string hex4(std::uint32_t value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "$%04X", static_cast<unsigned>(value));
  return buffer;
}

// The low 32 bits of a 10-byte value, least significant byte first.
std::uint32_t low32(const std::uint8_t* value) {
  return static_cast<std::uint32_t>(value[0]) | static_cast<std::uint32_t>(value[1]) << 8 |
         static_cast<std::uint32_t>(value[2]) << 16 | static_cast<std::uint32_t>(value[3]) << 24;
}

// Where the stream is: the section selected and each section's next address.
struct StreamPlace {
  std::vector<std::string> names;  // section names by number
  unsigned section = 0;
  // Keyed by section number, so going back to a section resumes where it left off. A section with
  // no origin record yet starts at 0, the value the map gives a new key.
  std::map<unsigned, std::uint32_t> next;
};

std::string section_name(const StreamPlace& at) { return at.section < at.names.size() ? at.names[at.section] : "?"; }

bool place_byte(MemoryImage& image, const Layout& layout, const StreamPlace& at, std::uint32_t address,
                std::uint8_t byte, std::string& error) {
  const std::string name = section_name(at);
  const Region* r = region_of(layout, name);
  // The region's end is exclusive, so the message prints end - 1 as the last usable address. The
  // test comes before the bank offset is added because low and end are compared with the address
  // as the module gives it.
  if (r == nullptr || address < r->low || address >= r->end) {
    error = "section " + name + " reaches " + hex4(address) + ", outside the test layout" +
            (r ? " (" + hex4(r->low) + " to " + hex4(r->end - 1) + ")" : std::string(" (it has no region)"));
    return false;
  }
  // Each bank gets its own 64 KB stretch of the image: address 0x8000 in bank 2 is stored at
  // 0x28000. Bank 0 keeps its addresses.
  if (r->bank != 0) {
    address += r->bank * 0x10000u;
    image.banked = true;
  }
  // Reserved zero bytes are marked as filled too, so code that overlaps a reservation is refused
  // just like code over code.
  if (image.filled[address]) {
    error = "two records fill " + hex4(address);
    return false;
  }
  image.bytes[address] = byte;
  image.filled[address] = true;
  return true;
}

}  // namespace

bool assemble(const std::string& text, const std::string& work_dir, const std::string& base, std::string& object,
              std::string& messages) {
  const std::string source = work_dir + "/" + base + ".asm";
  {
    std::ofstream out(source, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing here brings out a write error before the assembler reads the source; the block then
    // closes the file.
    if (!out.flush()) {
      messages = "cannot write " + source;
      return false;
    }
  }
  const std::string object_path = work_dir + "/" + base + ".obj";
  // An object left from an earlier run must not pass for this run's result when the assembler
  // writes none.
  std::remove(object_path.c_str());
  int status = 1;
  {
    StdoutCapture capture(work_dir);
    auto assembler = std::make_unique<vasm::Assembler>();
    status = vasm::assemble_file(*assembler, {"-q", "-ns", "-n", source});
    messages = capture.take();
  }
  std::ifstream in(object_path, std::ios::binary);
  if (status != 0 || !in) return false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  object = bytes.str();
  return true;
}

bool read_object_header(const std::vector<std::uint8_t>& object, objfmt::module_header& header, std::string& error) {
  // Room for the header and the two-byte section count that walk_stream reads at sect_ptr.
  if (object.size() < objfmt::header_size + 2) {
    error = "object module too short";
    return false;
  }
  header = objfmt::module_header::decode(object.data());
  if (header.obj_magic != objfmt::magic_object || header.sect_ptr + 2 > object.size()) {
    error = "not an object module";
    return false;
  }
  return true;
}

namespace {

// Walks the object module's stream: put(place, address, byte) for each code byte and each
// reserved (zero) byte, in order; false (with the reason) for a malformed or relocatable
// module, or when put says false.
template <class Put>
bool walk_stream(const std::vector<std::uint8_t>& f, std::string& error, Put&& put) {
  objfmt::module_header h;
  if (!read_object_header(f, h, error)) return false;
  StreamPlace at;
  std::size_t p = h.sect_ptr;
  const unsigned count = formats::get_u16_le(&f[p]);
  p += 2;
  for (unsigned i = 0; i < count; ++i) {
    if (p + objfmt::section_record_size > f.size()) {
      error = "section records cut short";
      return false;
    }
    at.names.push_back(objfmt::section_record::decode(&f[p]).name_text());
    p += objfmt::section_record_size;
  }
  const unsigned seg_half = h.lib_seg_size / 2u;
  const unsigned addr_half = h.lib_addr_size / 2u;
  for (;;) {
    if (p >= f.size()) {
      error = "record stream cut short";
      return false;
    }
    const std::size_t n = objfmt::record_length(&f[p], f.size() - p, seg_half, addr_half);
    // A length of zero would also leave p in place and the loop would never end.
    if (n == 0) {
      error = "unknown record in the stream";
      return false;
    }
    const std::uint8_t* r = &f[p];
    switch (r[0]) {
      case objfmt::rec_section:
        at.section = formats::get_u16_le(r + 1);
        break;
      case objfmt::rec_origin:
        at.next[at.section] = low32(r + 3);
        break;
      case objfmt::rec_code:
        // The code bytes start at offset 2, so a record of length 5 carries three. The counter
        // moves on after each byte.
        for (std::size_t i = 2; i < n; ++i) {
          if (!put(at, at.next[at.section]++, r[i])) return false;
        }
        break;
      case objfmt::rec_ds: {
        // The counter after the reservation: the bytes up to it are reserved, and zero.
        const std::uint32_t end = low32(r + 3);
        // With the counter at 0x100 and end at 0x104, zeros go to 0x100 through 0x103. An end at
        // or below the counter puts nothing, but still becomes the next address.
        for (std::uint32_t a = at.next[at.section]; a < end; ++a) {
          if (!put(at, a, 0)) return false;
        }
        at.next[at.section] = end;
        break;
      }
      case objfmt::rec_reloc:
      case objfmt::rec_extref:
        error = "the module is not absolute: a relocation or external reference is left";
        return false;
      default:
        break;
    }
    p += n;
    // The only successful way out: a stream that stops without an end record is reported as cut
    // short.
    if (r[0] == objfmt::rec_end_code) return true;
  }
}

}  // namespace

// Sections that share a name merge into one extent, and a section that puts no bytes gets no
// entry. Bytes at 0x200 to 0x20F give low 0x200 and end 0x210.
bool section_extents(const std::vector<std::uint8_t>& object, std::map<std::string, Extent>& extents,
                     std::string& error) {
  extents.clear();
  return walk_stream(object, error, [&extents](const StreamPlace& at, std::uint32_t address, std::uint8_t) {
    const auto [e, added] = extents.try_emplace(section_name(at), Extent{address, address + 1});
    if (!added) {
      e->second.low = std::min(e->second.low, address);
      e->second.end = std::max(e->second.end, address + 1);
    }
    return true;
  });
}

// The image is added to, not cleared, so bytes already filled count as collisions. On failure it
// keeps what was placed before the error.
bool build_image(const std::vector<std::uint8_t>& object, const Layout& layout, MemoryImage& image,
                 std::string& error) {
  if (const Region* window = region_of(layout, bank_section(first_data_bank))) {
    image.window_low = window->low;
    image.window_end = window->end;
  }
  return walk_stream(object, error, [&](const StreamPlace& at, std::uint32_t address, std::uint8_t byte) {
    return place_byte(image, layout, at, address, byte, error);
  });
}

}  // namespace crun
