// The pointer kinds: their sizes, the kind a declaration gets under each model, and the one
// conversion between kinds at every place of use.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "parser/declarations/pointer_kinds.h"

namespace vccpa {
namespace {

using enum pointer_kind_id;

constexpr std::array<pointer_kind_id, pointer_kind_id_count> all_kinds{page_zero_data, data, banked_data, code,
                                                                        banked_code};

TEST(PointerKinds, SizesAndBankBytes) {
  const std::array<std::uint8_t, pointer_kind_id_count> sizes{2, 2, 3, 2, 3};
  for (std::size_t i = 0; i < all_kinds.size(); ++i) {
    EXPECT_EQ(kind_row(all_kinds[i]).id, all_kinds[i]);
    EXPECT_EQ(pointer_size(all_kinds[i]), sizes[i]) << kind_row(all_kinds[i]).name;
    EXPECT_EQ(holds_bank(all_kinds[i]), sizes[i] == 3) << kind_row(all_kinds[i]).name;
  }
}

// The kind a declaration's words give a pointer under each model.
TEST(PointerKinds, DecidedByModelAndWords) {
  struct row {
    std::string_view model;
    kind_model m;
    pointer_kind_id plain, banked, near, to_const, code_plain, code_banked;
  };
  const row rows[] = {
      {"-ms", {}, data, banked_data, page_zero_data, data, code, banked_code},
      {"-md", {.large_data = true}, banked_data, banked_data, page_zero_data, banked_data, code, banked_code},
      {"-mc", {.large_code = true}, data, banked_data, page_zero_data, data, banked_code, banked_code},
      {"-ml", {.large_data = true, .large_code = true}, banked_data, banked_data, page_zero_data, banked_data,
       banked_code, banked_code},
      {"-b", {.large_code = true, .banked_default = true}, banked_data, banked_data, page_zero_data, banked_data,
       banked_code, banked_code},
      {"-i", {.internal = true}, page_zero_data, banked_data, page_zero_data, data, code, banked_code},
      {"-md -i", {.large_data = true, .internal = true}, page_zero_data, banked_data, page_zero_data, data, code,
       banked_code},
  };
  for (const row& r : rows) {
    EXPECT_EQ(data_pointer_kind(r.m, {}), r.plain) << r.model;
    EXPECT_EQ(data_pointer_kind(r.m, {.banked = true}), r.banked) << r.model;
    EXPECT_EQ(data_pointer_kind(r.m, {.near = true}), r.near) << r.model;
    EXPECT_EQ(data_pointer_kind(r.m, {.is_const = true}), r.to_const) << r.model;
    EXPECT_EQ(code_pointer_kind(r.m, {}), r.code_plain) << r.model;
    EXPECT_EQ(code_pointer_kind(r.m, {.banked = true}), r.code_banked) << r.model;
  }
}

// What the conversion makes of a value of each kind (rows: page-zero data, data, banked data,
// code, banked code) for a pointer of each kind (columns, in that order): K kept, W widened
// with the common bank byte, D bank dropped, R refused. One table for each place the value's
// object is known to lie; assignment, argument, return, initializer and "?:" share it, and a
// cast has its own.
struct place_table {
  address_place place;
  std::array<std::string_view, pointer_kind_id_count> uses;
  std::array<std::string_view, pointer_kind_id_count> casts;
};

constexpr place_table tables[] = {
    // A value read from a pointer: where it points is not known.
    {address_place::unknown, {"KKRKR", "KKRKR", "RRKRK", "KKRKR", "RRKRK"},
     {"KKWKW", "KKWKW", "DDKDK", "KKWKW", "DDKDK"}},
    // An address in common memory (a local, a plain array, a string).
    {address_place::common, {"KKWKW", "KKWKW", "DDKDK", "KKWKW", "DDKDK"},
     {"KKWKW", "KKWKW", "DDKDK", "KKWKW", "DDKDK"}},
    // The address of an object in a bank.
    {address_place::bank, {"KKRKR", "KKRKR", "RRKRK", "KKRKR", "RRKRK"},
     {"KKWKW", "KKWKW", "DDKDK", "KKWKW", "DDKDK"}},
    // The address of page-zero data: it lies in no bank's common memory.
    {address_place::page_zero, {"KKRKR", "KKRKR", "RRKRK", "KKRKR", "RRKRK"},
     {"KKWKW", "KKWKW", "DDKDK", "KKWKW", "DDKDK"}},
};

char letter(conversion_outcome c) {
  switch (c) {
    case conversion_outcome::kept: return 'K';
    case conversion_outcome::widened: return 'W';
    case conversion_outcome::dropped: return 'D';
    case conversion_outcome::refused: return 'R';
  }
  return '?';
}

TEST(PointerKinds, OneConversionAtEveryPlaceOfUse) {
  constexpr std::array<pointer_use, 5> uses{pointer_use::assignment, pointer_use::argument, pointer_use::return_value,
                                            pointer_use::initializer, pointer_use::choice};
  for (const place_table& t : tables) {
    for (std::size_t f = 0; f < all_kinds.size(); ++f) {
      for (std::size_t k = 0; k < all_kinds.size(); ++k) {
        const auto where = [&] {
          return std::string(kind_row(all_kinds[f]).name) + " to " + std::string(kind_row(all_kinds[k]).name) +
                 ", place " + std::to_string(static_cast<int>(t.place));
        };
        for (const pointer_use u : uses) {
          EXPECT_EQ(letter(convert_pointer(all_kinds[f], t.place, all_kinds[k], u)), t.uses[f][k])
              << where() << ", use " << static_cast<int>(u);
        }
        EXPECT_EQ(letter(convert_pointer(all_kinds[f], t.place, all_kinds[k], pointer_use::cast)), t.casts[f][k])
            << where() << ", cast";
      }
    }
  }
}

}  // namespace
}  // namespace vccpa
