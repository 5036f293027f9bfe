// Tests of the symbol file reader: the four layouts, value byte orders, and malformed files that fail cleanly.
#include "simulator/shell/symbol_file.h"

#include "simulator/shell/tests/shell_fixture.h"

namespace vshell::testing {
namespace {

using testkit::hex_bytes;

const std::string error_reading = "Error Reading Symbol File";

// Layout 1: one module "TEST", address size code 2, the symbol DONE = 0x020D.
const std::string layout1 = hex_bytes(
    "FE"                // module list
    "04 54 45 53 54"    // module name "TEST"
    "00 00 00"          // unused
    "02"                // address size code 2: two bytes, low first
    "04 44 4F 4E 45"    // "DONE"
    "0D 02"             // 0x020D
    "FE"                // end of the module's symbols
    "FF");              // end of file

// Layout 3: as layout 1 with a kind byte behind each value; lists end with 0xF0.
const std::string layout3 = hex_bytes(
    "F0"                // module list with kinds
    "04 54 45 53 54 00 00 00 02"
    "04 44 4F 4E 45 0D 02 00"  // DONE = 0x020D, kind 0 (code label)
    "03 4D 53 47 0E 02 08"     // MSG = 0x020E, kind 8 (operand address)
    "F0"                // end of the module's symbols
    "FF");

// Layout 2, 32-character names: 36-byte records, values high byte first.
const std::string layout2_long = hex_bytes(
    "E0"
    "53 54 41 52 54 000000000000000000000000000000000000000000000000000000"  // "START", NUL-padded to 32
    "02 00"             // 0x0200
    "01 00"             // module byte, flag byte
    "4C4F4E474E414D45 30313233343536373839 30313233343536373839 30313233"  // 32 characters, no NUL
    "03 10 01 00");     // 0x0310

// Layout 2, 10-character names: the first byte already belongs to the first record.
const std::string layout2_short = hex_bytes(
    "4C 4F 4F 50 00 00 00 00 00 00"  // "LOOP"
    "03 10 00 00"                    // 0x0310
    "4B 45 59 53 43 41 4E 31 32 33"  // "KEYSCAN123", all ten characters
    "FF E0 00 00");                  // 0xFFE0

// Layout 4: two modules of a C program with every kind of record.
const std::string layout4 = hex_bytes(
    "FC"                             // high-level table
    "00 01"                          // version
    "00 00 00 00"                    // time stamp
    "00 02"                          // two modules
    "FD"                             // end of header
    "FB 00 02"                       // source-file table of two names
    "6D 61 69 6E 2E 63 00"           //   "main.c"
    "75 74 69 6C 2E 63 00"           //   "util.c"
    "04 4D 41 49 4E"                 // module "MAIN"
    "01"                             //   a C module
    "00 00 00 00"                    //   unused
    "02"                             //   address size code 2
    // Records: name length and name, value, storage, attribute 1, type flags, attributes 3-11, kind,
    // file number, the optional fields, 8 unused bytes.
    "05 5F6D61696E 0002 84 00 00 000000000000000000 00 0000 0000000000000000"  // function main, global
    "02 5F69 0400 02 00 00 000000000000000000 06 0000 0000000000000000"  // local i
    "02 5F72 0600 40 00 00 000000000000000000 06 0000 0000000000000000"  // register r
    // static local calls, two levels of pointer
    "06 5F63616C6C73 0003 20 00 01 000000000000000000 06 0000 02 0000000000000000"
    "06 5F706F696E74 0000 00 00 00 000000000000000000 0B 0000 0000000000000000"  // template point begins
    "02 5F78 0000 00 00 08 000000000000000000 06 0000 0000000000000000"  // member x at 0
    "02 5F79 0200 00 00 08 000000000000000000 06 0000 0000000000000000"  // member y at 2
    "00 0000 2C 01 00 000000000000000000 0C 0000 0000000000000000"  // template ends: size 300
    // grid[2][3][4]
    "05 5F67726964 0004 80 00 04 000000000000000000 06 0000 02000000 03000000 04000000 00000000 0000000000000000"
    // origin, tag _point
    "07 5F6F726967696E 1004 80 00 02 000000000000000000 0A 0000 06 5F706F696E74 0000000000000000"
    "07 5F627566666572 0005 10 00 00 000000000000000000 06 0000 0000000000000000"  // file static buffer
    // flag: pointer, bit field
    "05 5F666C6167 2004 80 00 11 000000000000000000 06 0000 01 0300 0400 0000000000000000"
    "FD"  // end of module 0
    "04 55 54 49 4C 01 00000000 02"  // module "UTIL", a C module, code 2
    "07 5F68656C706572 8002 14 00 00 000000000000000000 00 0100 0000000000000000"  // static function helper, file 1
    "FD"  // end of module 1
    "FF");                           // end of file

// One layout-4 record with address size code 2 and no optional fields.
std::string record4(const std::string& name, std::uint16_t value, std::uint8_t storage, std::uint8_t type_flags,
                    std::uint8_t kind, const std::string& optional = "") {
  std::string r;
  r += static_cast<char>(name.size());
  r += name;
  r += static_cast<char>(value & 0xFF);
  r += static_cast<char>(value >> 8);
  std::string attributes(13, '\0');
  attributes[0] = static_cast<char>(storage);
  attributes[2] = static_cast<char>(type_flags);
  attributes[12] = static_cast<char>(kind);
  r += attributes;
  r += std::string(2, '\0');  // file number
  r += optional;
  r += std::string(8, '\0');
  return r;
}

// A high-level table of one assembly module (type 0, code 2) holding the given records.
std::string table4(const std::string& records, const std::string& header_count = "00 01") {
  return hex_bytes("FC 0001 00000000" + header_count + "FD  01 41  00  00000000  02") + records + hex_bytes("FD FF");
}

class symfile : public shell_test {
 protected:
  symbol_tables& t = s.symbols;

  std::uint32_t value_of(std::string_view name) {
    const symbol_record* r = find_symbol(t, name);
    return r ? r->sym_value : 0xDEADBEEF;
  }
};

TEST_F(symfile, ModuleListLayout) {
  ASSERT_EQ(load_symbols(layout1), 1);
  EXPECT_EQ(s.m.flags.sfile_type, 1);
  EXPECT_EQ(s.m.flags.symbol_size, 2);
  EXPECT_EQ(value_of("DONE"), 0x020Du);
  EXPECT_EQ(find_symbol(t, "DONE")->sym_type, 0);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(s.sym_filename, (dir / "t.sym").string());
}

TEST_F(symfile, ModuleListWithKinds) {
  ASSERT_EQ(load_symbols(layout3), 1);
  EXPECT_EQ(s.m.flags.sfile_type, 3);
  EXPECT_EQ(get_symbol(t, 0x020D, symbol_kind::code_label)->sym_name, "DONE");
  EXPECT_EQ(get_symbol(t, 0x020E, symbol_kind::operand_address)->sym_name, "MSG");
  EXPECT_EQ(get_symbol(t, 0x020E, symbol_kind::code_label), nullptr);
}

TEST_F(symfile, ValuesByAddressSizeCode) {
  struct order_case {
    const char* code_and_bytes;
    std::uint32_t value;
  };
  const order_case cases[] = {
      {"02 34 12", 0x1234},
      {"03 12 34 56", 0x123456},
      {"04 34 12 78 56", 0x12345678},  // high half first, each half low byte first
      {"05 12 34 56 78", 0x12345678},
  };
  for (const order_case& c : cases) {
    SCOPED_TRACE(c.code_and_bytes);
    const std::string code_and_bytes = hex_bytes(c.code_and_bytes);
    const std::string file = hex_bytes("FE 01 4D 000000") + code_and_bytes.substr(0, 1) + hex_bytes("01 56") +
                             code_and_bytes.substr(1) + hex_bytes("FE FF");
    ASSERT_EQ(load_symbols(file), 1);
    EXPECT_EQ(value_of("V"), c.value);
    EXPECT_EQ(s.m.flags.symbol_size, static_cast<std::uint8_t>(code_and_bytes[0]));
  }
}

TEST_F(symfile, FirstDefinitionOfANameStays) {
  // Two modules both define DONE; the second also defines a name that differs only after 32 characters.
  const std::string name32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
  std::string file = hex_bytes("FE 01 41 000000 02 04 444F4E45 0D02");
  file += static_cast<char>(33);
  file += name32 + "6" + hex_bytes("0100");
  file += hex_bytes("FE 01 42 000000 02 04 444F4E45 0003");
  file += static_cast<char>(32);
  file += name32 + hex_bytes("0200 FE FF");
  ASSERT_EQ(load_symbols(file), 1);
  EXPECT_EQ(value_of("DONE"), 0x020Du);
  EXPECT_EQ(value_of(name32), 0x0001u);
  EXPECT_EQ(get_symbol(t, 0x0300, 0), nullptr);
  EXPECT_TRUE(messages().empty());
}

TEST_F(symfile, FixedRecordLayouts) {
  ASSERT_EQ(load_symbols(layout2_long), 1);
  EXPECT_EQ(s.m.flags.sfile_type, 2);
  EXPECT_EQ(value_of("START"), 0x0200u);
  EXPECT_EQ(value_of("LONGNAME012345678901234567890123"), 0x0310u);

  ASSERT_EQ(load_symbols(layout2_short), 1);
  EXPECT_EQ(s.m.flags.sfile_type, 2);
  EXPECT_EQ(value_of("LOOP"), 0x0310u);
  EXPECT_EQ(value_of("KEYSCAN123"), 0xFFE0u);
  EXPECT_EQ(find_symbol(t, "START"), nullptr);  // the first file's symbols are gone

  // After a code file with 24-bit addresses the values take three bytes.
  s.m.target.program_address_size = 6;
  ASSERT_EQ(load_symbols(hex_bytes("E0") + std::string(32, 'W') + hex_bytes("01 23 45 00 00")), 1);
  EXPECT_EQ(value_of(std::string(32, 'W')), 0x012345u);
}

TEST_F(symfile, FixedRecordsEndAnywhere) {
  // A record cut short, or one extra end byte, is ignored; the complete records load.
  ASSERT_EQ(load_symbols(layout2_long + hex_bytes("41 42 43")), 1);
  EXPECT_EQ(value_of("START"), 0x0200u);
  ASSERT_EQ(load_symbols(layout2_long + hex_bytes("FF")), 1);
  EXPECT_TRUE(messages().empty());
  // A 10-character record that begins with 0xFF fails the read.
  EXPECT_EQ(load_symbols(layout2_short.substr(0, 14) + hex_bytes("FF") + std::string(13, 'x')), 0);
  EXPECT_EQ(s.m.flags.sfile_type, 0);
  EXPECT_EQ(messages(), std::vector<std::string>{error_reading});
  EXPECT_EQ(find_symbol(t, "LOOP"), nullptr);
}

TEST_F(symfile, HighLevelTable) {
  ASSERT_EQ(load_symbols(layout4), 1);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(s.m.flags.sfile_type, 4);
  EXPECT_EQ(s.m.flags.c_file_exists, 1);
  EXPECT_EQ(t.current_mod_num, 2u);
  EXPECT_EQ(t.source_filenames, (std::vector<std::string>{"main.c", "util.c"}));
  EXPECT_EQ(t.source_file_number.size(), 3u);

  // Functions: "_main" is entered as "main", in the address table and as a global.
  const function_record* main_fn = search_for_addr(t, 0x0200);
  ASSERT_NE(main_fn, nullptr);
  EXPECT_EQ(main_fn->func_name, "main");
  EXPECT_EQ(main_fn->func_module, 0u);
  EXPECT_EQ(value_of("main"), 0x0200u);
  EXPECT_EQ(find_symbol(t, "_main"), nullptr);
  ASSERT_EQ(main_fn->func_locals.size(), 2u);
  EXPECT_EQ(main_fn->func_locals[0]->sym_name, "i");
  EXPECT_EQ(main_fn->func_locals[1]->sym_name, "r");
  EXPECT_EQ(main_fn->func_locals[1]->sym_storage, storage::register_variable | storage::local);
  ASSERT_EQ(main_fn->func_statics.size(), 1u);
  EXPECT_EQ(main_fn->func_statics[0]->sym_ptr_levels, 2);
  EXPECT_EQ(main_fn->func_statics[0]->sym_value, 0x0300u);

  // A static function is a file static of its module, not a global.
  const function_record* helper = search_for_addr(t, 0x0280);
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(helper->func_module, 1u);
  EXPECT_EQ(*source_file_name(t, helper->func_file_number), "util.c");
  EXPECT_EQ(find_symbol(t, "helper"), nullptr);
  ASSERT_EQ(module_statics(t, 1).size(), 1u);
  EXPECT_EQ(module_statics(t, 1)[0]->sym_name, "helper");
  ASSERT_EQ(module_statics(t, 0).size(), 1u);
  EXPECT_EQ(module_statics(t, 0)[0]->sym_value, 0x0500u);

  // The template, closed with its size.
  const structure_template* point = find_structure_template(t, "_point");
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->tmpl_size, 300u);
  ASSERT_EQ(point->tmpl_members.size(), 2u);
  EXPECT_EQ(find_structure_member(*point, "y")->sym_value, 2u);
  EXPECT_EQ(t.current_struct_template_ptr, nullptr);

  // Dimensions reversed and padded to ten; the tag kept as it stood.
  const symbol_record* grid = find_symbol(t, "grid");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->sym_dims, 3);
  ASSERT_TRUE(grid->sym_dim_list.has_value());
  EXPECT_EQ(*grid->sym_dim_list, (dimension_list{4, 3, 2, 0, 0, 0, 0, 0, 0, 0}));
  const symbol_record* origin = find_symbol(t, "origin");
  ASSERT_TRUE(origin && origin->sym_tag.has_value());
  EXPECT_EQ(*origin->sym_tag, "_point");
  EXPECT_EQ(find_structure_template(t, *origin->sym_tag), point);
  const symbol_record* flag = find_symbol(t, "flag");
  ASSERT_NE(flag, nullptr);
  EXPECT_EQ(flag->sym_ptr_levels, 1);
  EXPECT_EQ(flag->bit_field, (std::array<std::uint16_t, 2>{3, 4}));
}

TEST_F(symfile, DimensionListsKeepTheirSizes) {
  struct dims_case {
    const char* sizes;
    std::uint8_t dims;
    dimension_list list;
  };
  const dims_case cases[] = {
      {"05000000 00000000", 1, {5}},
      {"C8000000 00000000", 1, {200}},
      {"01000000 02000000 03000000 04000000 05000000 06000000 07000000 08000000 09000000 00000000", 9,
       {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
  };
  for (const dims_case& c : cases) {
    SCOPED_TRACE(c.sizes);
    ASSERT_EQ(load_symbols(table4(record4("a", 0x10, storage::global, type_flag::array, 6, hex_bytes(c.sizes)))), 1);
    const symbol_record* a = find_symbol(t, "a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->sym_dims, c.dims);
    EXPECT_EQ(*a->sym_dim_list, c.list);
  }
}

TEST_F(symfile, GlobalFunctionOverAKnownNameIsReportedAndReadingGoesOn) {
  const std::string records = record4("START", 0x0200, storage::global, 0, 0) +
                              record4("START", 0x0300, storage::function | storage::global, 0, 0) +
                              record4("LATER", 0x0400, storage::global, 0, 0);
  ASSERT_EQ(load_symbols(table4(records)), 1);
  EXPECT_EQ(messages(), std::vector<std::string>{"Multiple Defined Symbol : START"});
  EXPECT_EQ(value_of("START"), 0x0200u);
  ASSERT_NE(search_for_addr(t, 0x0300), nullptr);  // the function record stays
  EXPECT_EQ(value_of("LATER"), 0x0400u);
}

// A C name keeps 32 significant characters once its leading '_' is dropped, and a structure
// tag of that length still finds its template.
TEST_F(symfile, LongCNamesKeepTheirThirtyTwoCharacters) {
  const std::string forty = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
  const std::string records = record4("_" + forty, 0x0000, 0, 0, 0x0B) +          // template begins
                              record4("_m", 0x0000, 0, type_flag::member, 6) +     // member m at 0
                              hex_bytes("00 0000 02 00 00 000000000000000000 0C 0000 0000000000000000") +  // size 2
                              record4("_" + forty, 0x0400, storage::global, 0, 6) +  // int at 0x0400
                              // a tag of 35 characters, the most a file may give
                              record4("_s" + forty, 0x0410, storage::global, type_flag::structure, 0x0A,
                                      "\x23_" + forty.substr(0, 34));
  // One C module (type 1) holding the records.
  const std::string table = hex_bytes("FC 0001 00000000 0001 FD  01 41  01  00000000  02") + records + hex_bytes("FD FF");
  ASSERT_EQ(load_symbols(table), 1);
  EXPECT_TRUE(messages().empty());
  const symbol_record* x = find_symbol(t, forty);  // looked up by its first 32 characters
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->sym_name, forty.substr(0, 32));
  EXPECT_EQ(x->sym_value, 0x0400u);
  const symbol_record* var = find_symbol(t, "s" + forty.substr(0, 31));
  ASSERT_NE(var, nullptr);
  ASSERT_TRUE(var->sym_tag.has_value());
  const structure_template* tmpl = find_structure_template(t, *var->sym_tag);
  ASSERT_NE(tmpl, nullptr);
  EXPECT_EQ(tmpl->tmpl_name, forty.substr(0, 32));
}

TEST_F(symfile, ReadingTwiceKeepsEachRecordOnce) {
  ASSERT_EQ(load_symbols(layout4), 1);
  ASSERT_EQ(load_symbols(layout4), 1);
  EXPECT_TRUE(messages().empty());  // no "Multiple Defined Symbol" from the first reading
  EXPECT_EQ(t.address_table.size(), 2u);
  EXPECT_EQ(module_functions(t, 0).size(), 1u);
  EXPECT_EQ(module_statics(t, 0).size(), 1u);
  std::size_t globals = 0;
  for (const auto& chain : t.symbol_table) globals += chain.size();
  EXPECT_EQ(globals, 4u);  // main, grid, origin and flag, once each
  EXPECT_EQ(find_symbol(t, "main"), get_symbol(t, 0x0200, 0));
}

TEST_F(symfile, HighLevelFileWithAnAssemblyLayoutWhileDebugControlIsLoaded) {
  s.m.flags.dcf_exists = 1;
  ASSERT_EQ(load_symbols(layout1), 1);
  EXPECT_EQ(messages(), std::vector<std::string>{"Incorrect Symbol File for High Level Debugging"});
  EXPECT_EQ(value_of("DONE"), 0x020Du);
  ASSERT_EQ(load_symbols(layout4), 1);
  EXPECT_TRUE(messages().empty());
}

TEST_F(symfile, TheEndOfTheModuleListMustBeThere) {
  struct end_case {
    const char* name;
    std::string bytes;
    int ok;
    std::int32_t sfile_type;
  };
  const end_case cases[] = {
      {"FE FF", hex_bytes("FE FF"), 1, 1},
      {"FE alone", hex_bytes("FE"), 0, 1},
      {"empty file", "", 0, 0},
      {"module without its end byte", layout1.substr(0, layout1.size() - 1), 0, 1},
      {"symbol cut short", layout1.substr(0, 14), 0, 0},
      {"F0 FF", hex_bytes("F0 FF"), 1, 3},
      {"high-level header only", hex_bytes("FC 0001 00000000 0000 FD"), 0, 4},
      {"high-level header with another marker", hex_bytes("FC 0001 00000000 0000 FE FF"), 0, 4},
      {"high-level table cut inside a record", layout4.substr(0, 60), 0, 0},
      {"high-level table cut before its end byte", layout4.substr(0, layout4.size() - 1), 0, 4},
  };
  for (const end_case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(load_symbols(layout3), 1);
    EXPECT_EQ(load_symbols(c.bytes), c.ok);
    EXPECT_EQ(s.m.flags.sfile_type, c.sfile_type);
    if (c.ok) {
      EXPECT_TRUE(messages().empty());
    } else {
      EXPECT_EQ(messages(), std::vector<std::string>{error_reading});
      EXPECT_EQ(find_symbol(t, "DONE"), nullptr);  // the tables are left empty
    }
  }
}

TEST_F(symfile, UnknownAddressSizeCode) {
  // A module without symbols passes with any code; the first value checks it.
  ASSERT_EQ(load_symbols(hex_bytes("FE 01 41 000000 07 FE FF")), 1);
  EXPECT_EQ(load_symbols(hex_bytes("FE 01 41 000000 07 01 56 0000 FE FF")), 0);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Unknown Symbol Address Size Code", error_reading}));
  EXPECT_EQ(s.m.flags.sfile_type, 0);
  EXPECT_EQ(load_symbols(table4(record4("a", 1, storage::global, 0, 6)).replace(17, 1, "\x01")), 0);
  EXPECT_EQ(messages().front(), "Unknown Symbol Address Size Code");
}

// Files that break a count, a length or a context: each fails with 317 naming the file,
// then 114, leaving the tables empty.
TEST_F(symfile, MalformedHighLevelTablesFailCleanly) {
  std::string many_modules = hex_bytes("FC 0001 00000000 0001 FD");
  for (int i = 0; i <= 10000; ++i) many_modules += hex_bytes("01 41 00 00000000 02 FD");
  many_modules += hex_bytes("FF");
  std::string many_functions;
  for (std::uint32_t i = 0; i <= address_table_entries; ++i) {
    many_functions += record4("f", static_cast<std::uint16_t>(i), storage::function | storage::file_static, 0, 0);
  }
  struct malformed_case {
    const char* name;
    std::string bytes;
    std::int32_t sfile_type;
  };
  const malformed_case cases[] = {
      {"header module count 10001", table4("", "27 11"), 4},
      {"10001 modules", many_modules, 4},
      {"8177 functions", table4(many_functions), 0},
      {"local before any function", table4(record4("i", 4, storage::local, 0, 6)), 0},
      {"static local before any function", table4(record4("n", 4, storage::static_local, 0, 6)), 0},
      {"member outside a template", table4(record4("x", 0, 0, type_flag::member, 6)), 0},
      {"template end with none open", table4(record4("", 0, 0, 0, symbol_kind::template_ends)), 0},
      {"tag of 36 characters",
       table4(record4("p", 0, storage::global, type_flag::structure, 10, "\x24" + std::string(36, 't'))), 0},
      {"tenth dimension",
       table4(record4("a", 0, storage::global, type_flag::array, 6,
                      hex_bytes("01000000 02000000 03000000 04000000 05000000 06000000 07000000 08000000 09000000 "
                                "0A000000 00000000"))),
       0},
      {"source name of 300 characters",
       hex_bytes("FC 0001 00000000 0000 FD FB 0001") + std::string(300, 'n') + hex_bytes("00 FF"), 4},
  };
  for (const malformed_case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(load_symbols(layout4), 1);
    EXPECT_EQ(load_symbols(c.bytes), 0);
    EXPECT_EQ(messages(), (std::vector<std::string>{"Bad High Level Symbol Table : " + (dir / "t.sym").string(),
                                                    error_reading}));
    EXPECT_EQ(s.m.flags.sfile_type, c.sfile_type);
    EXPECT_EQ(find_symbol(t, "main"), nullptr);
    EXPECT_EQ(search_for_addr(t, 0x0200), nullptr);
    EXPECT_TRUE(t.source_filenames.empty());
  }
}

TEST_F(symfile, LimitsThatAreKeptWithinTheTables) {
  // Names, tags and source names up to their limits load; names are cut to 32 characters, tags
  // to their first character and the 32 that name the template.
  std::string names = record4(std::string(252, 'L'), 0x10, storage::global, 0, 6) +
                      record4("p", 0x20, storage::global, type_flag::structure, 10, "\x23" + std::string(35, 't'));
  std::string file = hex_bytes("FC 0001 00000000 0001 FD FB 0001") + std::string(98, 'n') + hex_bytes("00") +
                     hex_bytes("01 41 01 00000000 02") + names + hex_bytes("FD FF");
  ASSERT_EQ(load_symbols(file), 1);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(value_of(std::string(32, 'L')), 0x10u);
  EXPECT_EQ(*find_symbol(t, "p")->sym_tag, std::string(33, 't'));
  EXPECT_EQ(t.source_filenames.at(0).size(), 98u);
  // A file number past the source-file table is kept; looking it up finds nothing.
  EXPECT_EQ(source_file_name(t, 5), nullptr);
}

TEST_F(symfile, FilesThatCannotBeOpenedOrRead) {
  s.m.message_log.clear();
  EXPECT_EQ(read_shell_symbols(s, (dir / "missing.sym").string()), 0);
  EXPECT_EQ(messages(), std::vector<std::string>{"Cannot Open Symbol File"});
  EXPECT_EQ(s.sym_filename, "");
  s.m.message_log.clear();
  EXPECT_EQ(read_shell_symbols(s, dir.path().string()), 0);  // the machine opens regular files only
  EXPECT_EQ(messages(), std::vector<std::string>{"Cannot Open Symbol File"});
}

TEST_F(symfile, CTargetComesFromTheLoadedSymbols) {
  const std::string records =
      record4("__stack_ptr", 0x0002, storage::global, 0, 0) + record4("__addr_reg", 0x0004, storage::global, 0, 0);
  ASSERT_EQ(load_symbols(table4(records)), 1);
  EXPECT_EQ(s.c_target.stack_ptr, 2u);
  EXPECT_EQ(s.c_target.addr_reg, 4u);
  ASSERT_EQ(load_symbols(layout1), 1);
  EXPECT_EQ(s.c_target.stack_ptr, 0u);
  EXPECT_EQ(s.c_target.addr_reg, 0u);
}

}  // namespace
}  // namespace vshell::testing
