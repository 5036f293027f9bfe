// Test fixtures of the librarian: object modules and packed files built byte by byte from the
// object module layout, the library a set of modules must give, and running vlib headless.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/testkit/testkit.h"

namespace vlib_test {

// One object module image.
struct module_spec {
  std::vector<std::string> externals, sections, globals;
  std::string code;          // the code record stream
  std::string debug;         // the debug block with its 0x7F; empty: none (pointer 0)
  std::uint8_t magic = 0x6A;
  std::string pack_name;     // the name a packed image carries
  std::uint8_t part = 22;
  std::uint8_t source_file_type = 0;
};

// A one-section module ("CODE", a few code records) that defines these globals.
inline module_spec code_module(std::vector<std::string> globals) {
  module_spec m;
  m.sections = {"CODE"};
  m.code = testkit::hex_bytes("01 01 60 7E");
  m.globals = std::move(globals);
  return m;
}

inline void put16(std::string& s, unsigned v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
inline void put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
inline void set32(std::string& s, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
inline unsigned get16(const std::string& s, std::size_t at) {
  return static_cast<unsigned char>(s[at]) | static_cast<unsigned>(static_cast<unsigned char>(s[at + 1])) << 8;
}
inline std::uint32_t get32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
  return v;
}

// A name NUL-padded to 32 bytes, then `tail` bytes that tell records apart.
inline std::string record(const std::string& name, std::size_t size) {
  std::string r = name;
  r.resize(32, '\0');
  for (std::size_t i = 32; i < size; ++i) r += static_cast<char>((name.empty() ? 0 : name[0]) + i);
  return r;
}
inline std::string symbol(const std::string& name) { return record(name, 63); }
inline std::string section(const std::string& name) { return record(name, 105); }

// A debug symbol record (type 7) for an address size of 4 and no segment bytes.
inline std::string debug_symbol(const std::string& name) {
  std::string r = "\x07";
  r += static_cast<char>(name.size());
  return r + name + std::string(15, '\0');
}

// The image of a module placed at `base` of its file; next_mod chains packed images.
inline std::string object_image(const module_spec& m, std::uint32_t base = 0, std::uint32_t next_mod = 0) {
  std::string h(384, '\0');
  h[0] = static_cast<char>(m.magic);
  h[1] = static_cast<char>(m.part);
  h[2] = 0, h[3] = 4;
  h[16] = 2, h[17] = 16, h[18] = static_cast<char>(0xFF);
  h[133] = static_cast<char>(m.source_file_type);
  for (std::size_t i = 0; i < m.pack_name.size() && i < 32; ++i) h[101 + i] = m.pack_name[i];
  std::string body = h;
  put16(body, static_cast<unsigned>(m.externals.size()));
  for (const auto& e : m.externals) body += symbol(e);
  const std::uint32_t sect_ptr = base + static_cast<std::uint32_t>(body.size());
  put16(body, static_cast<unsigned>(m.sections.size()));
  for (const auto& s : m.sections) body += section(s);
  body += m.code;
  const std::uint32_t global_ptr = base + static_cast<std::uint32_t>(body.size());
  put16(body, static_cast<unsigned>(m.globals.size()));
  for (const auto& g : m.globals) body += symbol(g);
  const std::uint32_t debug_ptr = m.debug.empty() ? 0 : base + static_cast<std::uint32_t>(body.size());
  body += m.debug;
  set32(body, 4, global_ptr);
  set32(body, 8, sect_ptr);
  set32(body, 12, debug_ptr);
  set32(body, 93, next_mod);
  set32(body, 97, next_mod ? next_mod - base : 0);
  return body;
}

// A packed file: the images chained, each packed one 0x6C, the last a plain image.
inline std::string packed_file(std::vector<module_spec> images) {
  std::string file;
  for (std::size_t i = 0; i < images.size(); ++i) {
    module_spec& m = images[i];
    const bool last = i + 1 == images.size();
    m.magic = last ? 0x6A : 0x6C;
    const std::string probe = object_image(m, static_cast<std::uint32_t>(file.size()));
    const auto next = last ? 0u : static_cast<std::uint32_t>(file.size() + probe.size());
    file += object_image(m, static_cast<std::uint32_t>(file.size()), next);
  }
  return file;
}

// A module as the library holds it.
struct library_module {
  std::string name;
  module_spec spec;
  std::string date;    // 8 bytes
  std::string origin;  // the file it came from
  unsigned flags = 0;
  std::string spare = std::string(5, '\0');
};

// The date of a module added while SOURCE_DATE_EPOCH is testkit's fixed time.
inline std::string fixed_date() {
  std::string d;
  put32(d, static_cast<std::uint32_t>(testkit::fixed_epoch));
  return d + std::string("\x80\0\0\0", 4);
}

// The library of these modules (in directory order): header, externals, sections, code
// streams, globals, debug blocks and directory, each module's positions in its entry.
inline std::string library_bytes(const std::vector<library_module>& mods) {
  std::string f(384, '\0');
  f[0] = 0x6B, f[1] = 22, f[2] = 0, f[3] = 4;
  f[16] = 2, f[17] = 16, f[18] = static_cast<char>(0xFF);
  struct pos {
    std::uint32_t ext, sec, code, glb, dbg, dbg_size;
  };
  std::vector<pos> p(mods.size());
  std::size_t total = 0;
  for (const auto& m : mods) total += m.spec.externals.size();
  put16(f, static_cast<unsigned>(total));
  for (std::size_t i = 0; i < mods.size(); ++i) {
    p[i].ext = static_cast<std::uint32_t>(f.size());
    put16(f, static_cast<unsigned>(mods[i].spec.externals.size()));
    for (const auto& e : mods[i].spec.externals) f += symbol(e);
  }
  set32(f, 8, static_cast<std::uint32_t>(f.size()));
  total = 0;
  for (const auto& m : mods) total += m.spec.sections.size();
  put16(f, static_cast<unsigned>(total));
  for (std::size_t i = 0; i < mods.size(); ++i) {
    p[i].sec = static_cast<std::uint32_t>(f.size());
    put16(f, static_cast<unsigned>(mods[i].spec.sections.size()));
    for (const auto& s : mods[i].spec.sections) f += section(s);
  }
  for (std::size_t i = 0; i < mods.size(); ++i) {
    p[i].code = static_cast<std::uint32_t>(f.size());
    f += mods[i].spec.code;
  }
  set32(f, 4, static_cast<std::uint32_t>(f.size()));
  total = 0;
  for (const auto& m : mods) total += m.spec.globals.size();
  put16(f, static_cast<unsigned>(total));
  for (std::size_t i = 0; i < mods.size(); ++i) {
    p[i].glb = static_cast<std::uint32_t>(f.size());
    put16(f, static_cast<unsigned>(mods[i].spec.globals.size()));
    for (const auto& g : mods[i].spec.globals) f += symbol(g);
  }
  set32(f, 12, static_cast<std::uint32_t>(f.size()));
  for (std::size_t i = 0; i < mods.size(); ++i) {
    p[i].dbg = static_cast<std::uint32_t>(f.size());
    const std::string block = mods[i].spec.debug.empty() ? std::string("\x7F") : mods[i].spec.debug;
    p[i].dbg_size = static_cast<std::uint32_t>(block.size());
    f += block;
  }
  set32(f, 89, static_cast<std::uint32_t>(f.size()));
  put16(f, static_cast<unsigned>(mods.size()));
  for (std::size_t i = 0; i < mods.size(); ++i) {
    std::string e = mods[i].name;
    e.resize(32, '\0');
    e += mods[i].date;
    put32(e, p[i].ext);
    put32(e, p[i].sec);
    put32(e, static_cast<std::uint32_t>(mods[i].spec.code.size()));
    put32(e, p[i].code);
    put32(e, p[i].glb);
    put32(e, p[i].dbg_size);
    put32(e, p[i].dbg);
    put16(e, mods[i].flags);
    e += static_cast<char>(mods[i].spec.source_file_type);
    std::string origin = mods[i].origin.substr(0, 14);
    origin.resize(14, '\0');
    e += origin + mods[i].spare;
    f += e;
  }
  return f;
}

// A run of vlib in dir, headless; the transcript goes to a file beside dir.
struct run_result {
  testkit::RunResult run;
  std::string log;  // the whole transcript
};

inline run_result run_vlib(const testkit::ScratchDir& dir, const std::vector<std::string>& args,
                           const std::string& keys = {}) {
  testkit::RunOptions o;
  o.cwd = dir.path();
  const std::string log = dir.path().string() + ".log";
  o.set_env = {{"PPTERM", "script"}, {"PPLOG", log}};
  if (!keys.empty()) {
    testkit::write_file(dir.path().string() + ".keys", keys);
    o.set_env["PPKEYS"] = dir.path().string() + ".keys";
  }
  o.unset_env = {"PANELS", "SIM_EXIT"};
  o.timeout_seconds = 30;
  run_result r{testkit::run(testkit::program("vlib"), args, o), {}};
  r.log = testkit::read_file(log);
  std::filesystem::remove(log);
  std::filesystem::remove(dir.path().string() + ".keys");
  return r;
}

// What the user is shown and asked: the lines of message fields, list windows and key waits.
inline std::string transcript(const std::string& log) {
  std::string out;
  std::size_t pos = 0;
  while (pos < log.size()) {
    std::size_t nl = log.find('\n', pos);
    if (nl == std::string::npos) nl = log.size();
    const std::string line = log.substr(pos, nl - pos);
    for (const char* kind : {"MSG ", "KEY ", "LIST ", "LINE "})
      if (line.rfind(kind, 0) == 0) out += line + "\n";
    pos = nl + 1;
  }
  return out;
}

// The errors shown, in order (the error field's texts without their centring).
inline std::vector<std::string> errors_of(const std::string& log, const std::vector<std::string>& texts) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  while (pos < log.size()) {
    std::size_t nl = log.find('\n', pos);
    if (nl == std::string::npos) nl = log.size();
    std::string line = log.substr(pos, nl - pos);
    pos = nl + 1;
    if (line.rfind("MSG \"", 0) != 0) continue;
    line = line.substr(5, line.size() - 6);
    line.erase(0, line.find_first_not_of(' '));
    for (const auto& t : texts)
      if (line.rfind(t, 0) == 0) out.push_back(line);
  }
  return out;
}

}  // namespace vlib_test
