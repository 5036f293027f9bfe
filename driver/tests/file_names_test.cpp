// Tests of file naming: default extension, kinds, intermediate and object names.
#include "driver/file_names.h"

#include <gtest/gtest.h>

#include "driver/object_name.h"

namespace vcc {
namespace {

// Pins down how file names are read and rebuilt: adding ".c", choosing a kind from the extension,
// and forming intermediate and object names. The cases lean on names with dots in a directory, a
// leading dash or a length near the limit, where a simple search for the last dot would go wrong.
TEST(FileNames, DefaultExtension) {
  EXPECT_EQ(with_default_extension("test"), "test.c");
  EXPECT_EQ(with_default_extension("sub.dir/name"), "sub.dir/name.c");
  EXPECT_EQ(with_default_extension("name.m"), "name.m");
  EXPECT_EQ(with_default_extension(std::string(77, 'a')), std::string(77, 'a') + ".c");
  EXPECT_FALSE(with_default_extension(std::string(78, 'a')).has_value());  // 80 with ".c"
  // Already has an extension, so nothing is added; the 79 characters fit.
  EXPECT_EQ(with_default_extension(std::string(77, 'a') + ".c"), std::string(77, 'a') + ".c");
  EXPECT_FALSE(with_default_extension(std::string(80, 'a') + ".c").has_value());
}

TEST(FileNames, KindByExtensionWithoutRegardToCase) {
  EXPECT_EQ(kind_of("x.c"), file_kind::c_source);
  EXPECT_EQ(kind_of("x.cc"), file_kind::c_source);
  EXPECT_EQ(kind_of("x.m"), file_kind::preprocessed);
  EXPECT_EQ(kind_of("X.M"), file_kind::preprocessed);
  EXPECT_EQ(kind_of("y.Asm"), file_kind::assembly);
  EXPECT_EQ(kind_of("b.OBJ"), file_kind::object);
  // The whole extension has to match; an unknown one counts as C source.
  EXPECT_EQ(kind_of("b.objx"), file_kind::c_source);
}

TEST(FileNames, IntermediateBase) {
  EXPECT_EQ(intermediate_base("x.c", ""), "x.c");
  EXPECT_EQ(intermediate_base("sub/dir/y.asm", ""), "y.asm");
  EXPECT_EQ(intermediate_base("sub/x.c", "out"), "out/x.c");
  EXPECT_EQ(intermediate_base("x.c", "out/"), "out/x.c");
  // Dropping the directory leaves a leading dash, so "./" keeps the name from looking like an
  // option.
  EXPECT_EQ(intermediate_base("sub/-x.c", ""), "./-x.c");
  EXPECT_EQ(intermediate_base("-x.c", "out"), "out/-x.c");
  EXPECT_EQ(as_file_argument("-Lz.obj"), "./-Lz.obj");
  EXPECT_EQ(as_file_argument("z.obj"), "z.obj");
}

TEST(FileNames, ReplaceExtensionOfTheLastComponent) {
  EXPECT_EQ(replace_extension("x.c", "m"), "x.m");
  EXPECT_EQ(replace_extension("a.b/x.c", "par"), "a.b/x.par");
  EXPECT_EQ(replace_extension("a.b/x", "par"), "a.b/x.par");
  EXPECT_EQ(upper_case('q'), 'Q');
  EXPECT_EQ(upper_case('.'), '.');
}

TEST(ObjectName, ExtensionOfTheLastComponentBecomesObj) {
  EXPECT_EQ(object_name_of("test.asm"), "test.obj");
  EXPECT_EQ(object_name_of("Y.ASM"), "Y.obj");
  EXPECT_EQ(object_name_of("out/x.asm"), "out/x.obj");
  EXPECT_EQ(object_name_of("../x"), "../x.obj");
  EXPECT_EQ(object_name_of("a.b/x"), "a.b/x.obj");
  // Only the last extension is replaced; ".s" stays.
  EXPECT_EQ(object_name_of("x.s.asm"), "x.s.obj");
}

}  // namespace
}  // namespace vcc
