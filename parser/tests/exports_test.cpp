// Tests of the export records: one group per symbol by the first rule that matches, in the
// order of the hash chains.
#include "parser/frame/exports.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "parser/tests/parser_fixture.h"
#include "tools/testkit/testkit.h"

namespace vccpa {
namespace {

using testing_support::ParserOn;

// The positional rows of the case table depend on this field order. All five are bytes, so moving
// one would put flags into the wrong part of the symbol without a compile error.
struct Flags {
  std::uint8_t kind = 0, structs = 0, qual = 0, place = 0, link = 0;
};

// A parser whose records go to memory.
struct ExportRun {
  ExportRun() : p("") {
    auto sink = std::make_unique<formats::MemorySink>();
    // The raw pointer is taken before the move gives the sink to the parser's io, and it stays
    // valid while io keeps that sink. The writer comes last because it is bound to *p->io.sink.
    memory = sink.get();
    p->io.sink = std::move(sink);
    p->io.writer = std::make_unique<formats::RecordWriter>(*p->io.sink);
  }
  void add(std::string_view name, Flags f) {
    clear_name_area(p->sym);
    symbol_entry& s = p->sym.symbol_staging;
    s.set_name(name);
    s.sy_kind = f.kind;
    s.sy_struct_flags = f.structs;
    s.sy_qual_flags = f.qual;
    s.sy_place_flags = f.place;
    s.sy_link_flags = f.link;
    insert_symbol(p->sym, p->diag);
  }
  std::string written() {
    emit_exports(*p);
    flush_output(p->io, p->diag);
    return std::string(memory->bytes().begin(), memory->bytes().end());
  }
  ParserOn p;
  formats::MemorySink* memory = nullptr;
};

TEST(vccpaExports, EachRuleWritesItsRecords) {
  using namespace testkit;
  const std::uint8_t fn = kind::function;
  const std::uint8_t ref = qual_flag::referenced;
  struct Case {
    const char* what;
    Flags flags;
    std::string hex;  // records for the name "_f"
  };
  // In "00 55 5F 66 00" the word 00 55 is followed by the name "_f" and its zero byte. Banked
  // external data writes a second record whose name is 26 66, that is "&f", with '&' in place of
  // the underscore. An empty string means that no record is written.
  const Case cases[] = {
      {"function defined here", {fn, struct_flag::defined_here, ref, 0, 0}, "00 55 5F 66 00"},
      {"function used, banked", {fn, 0, ref, place_flag::banked, 0}, "00 BE 00 D9 5F 66 00"},
      {"function used", {fn, 0, ref, 0, 0}, "00 56 5F 66 00"},
      {"function not referenced", {fn, 0, 0, 0, 0}, ""},
      {"static function", {fn, struct_flag::defined_here, ref, 0, link_flag::is_static}, ""},
      {"function pointer", {fn | kind::function_pointer, 0, ref, 0, 0}, ""},
      {"function declared in place", {fn, 0, ref | qual_flag::declared_in_place, 0, 0}, ""},
      {"external data", {0, 0, 0, 0, link_flag::external_data}, "00 57 5F 66 00"},
      {"banked external data", {0, 0, 0, place_flag::banked, link_flag::external_data},
       "00 57 5F 66 00 00 57 26 66 00"},
      {"external tag", {0, struct_flag::tag, 0, 0, link_flag::external_data}, ""},
      {"external data declared in place", {0, 0, qual_flag::declared_in_place, 0, link_flag::external_data}, ""},
      {"external internal data", {0, 0, 0, 0, link_flag::external_internal}, "00 BD 5F 66 00"},
      {"public definition", {0, 0, 0, 0, link_flag::public_definition}, "00 55 5F 66 00"},
      {"static data", {0, 0, 0, 0, link_flag::is_static}, ""},
      // The first rule wins: an external also marked public is exported once.
      {"external and public", {0, 0, 0, 0, link_flag::external_data | link_flag::public_definition},
       "00 57 5F 66 00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row declares the same name, so each needs its own symbol table.
    ExportRun fresh;
    fresh.add("_f", c.flags);
    EXPECT_TRUE(same_bytes(fresh.written(), hex_bytes(c.hex)));
  }
}

TEST(vccpaExports, BucketOrderThenDeclarationOrder) {
  ExportRun r;
  const Flags pub{0, 0, 0, 0, link_flag::public_definition};
  r.add("_x", pub);    // bucket 23
  r.add("_n", pub);    // bucket 13
  r.add("_c", pub);    // bucket 2
  r.add("_n2", pub);  // bucket 13 as well: after _n in its chain
  const std::string out = r.written();
  std::string expected;
  // Walking the buckets outside and the names in declaration order inside gives _c (2), _n and _n2
  // (13), then _x (23).
  for (unsigned bucket = 0; bucket < hash_chains; ++bucket) {
    for (const char* name : {"_x", "_n", "_c", "_n2"}) {
      if (symbol_hash(name) == bucket) expected += std::string("\x00\x55", 2) + name + std::string(1, '\0');
    }
  }
  EXPECT_TRUE(testkit::same_bytes(out, expected));
  // This check does not go through symbol_hash, so it still fails if a changed hash moves both
  // strings alike. Offset 2 skips the record word.
  EXPECT_EQ(out.substr(2, 2), "_c");
}

TEST(vccpaExports, ANameOfThirtyTwoCharactersIsWrittenWhole) {
  ExportRun r;
  const std::string name = "_" + std::string(31, 'q');
  // The name has 1 + 31 = 32 characters and "zzz" makes 35. The record must hold exactly the first
  // 32, with the zero byte after them and not in place of the last.
  r.add(name + "zzz", {0, 0, 0, 0, link_flag::public_definition});
  EXPECT_EQ(r.written(), std::string("\x00\x55", 2) + name + std::string(1, '\0'));
}

}  // namespace
}  // namespace vccpa
