// The pointer kinds: their sizes, the kind a declaration gets under each model, and the one
// conversion between kinds at every place of use.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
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
// cast has its own: it drops a data address's bank byte, but a banked code address goes to two
// bytes only where it lies outside the banks.
struct place_table {
  address_place place;
  std::array<std::string_view, pointer_kind_id_count> uses;
  std::array<std::string_view, pointer_kind_id_count> casts;
};

constexpr place_table tables[] = {
    // A value read from a pointer: where it points is not known.
    {address_place::unknown, {"KKRKR", "KKRKR", "RRKRK", "KKRKR", "RRKRK"},
     {"KKWKW", "KKWKW", "DDKDK", "KKWKW", "RRKRK"}},
    // An address in common memory (a local, a plain array, a string).
    {address_place::common, {"KKWKW", "KKWKW", "DDKDK", "KKWKW", "DDKDK"},
     {"KKWKW", "KKWKW", "DDKDK", "KKWKW", "DDKDK"}},
    // The address of an object in a bank.
    {address_place::bank, {"KKRKR", "KKRKR", "RRKRK", "KKRKR", "RRKRK"},
     {"KKWKW", "KKWKW", "DDKDK", "KKWKW", "RRKRK"}},
    // The address of page-zero data: outside the bank window, reached whatever bank is mapped.
    {address_place::page_zero, {"KKWKW", "KKWKW", "DDKDK", "KKWKW", "DDKDK"},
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

// The levels below a pointer's own: where the pointers a value points to and those the target
// points to differ in size the value is refused at every place of use, whatever its own kind;
// a cast passes; a level one side does not know (void, a base type) is not compared.
TEST(PointerKinds, LevelsBelowAreComparedToo) {
  const auto levels = [](std::initializer_list<pointer_kind_id> from_top) {
    levels_below b;
    int level = static_cast<int>(from_top.size());
    b.top = level;
    for (const pointer_kind_id k : from_top) b.kinds.set(level--, k);
    return b;
  };
  struct row {
    std::string_view what;
    levels_below from, to;
    bool refused;
  };
  const row rows[] = {
      {"banked pointers to two-byte ones", levels({banked_data}), levels({data}), true},
      {"two-byte pointers to banked ones", levels({data}), levels({banked_data}), true},
      {"banked code pointers to two-byte ones", levels({banked_code}), levels({code}), true},
      {"code pointers to code pointers", levels({code}), levels({code}), false},
      {"page-zero pointers to two-byte ones", levels({page_zero_data}), levels({data}), false},
      {"the second level differs", levels({data, banked_data}), levels({data, data}), true},
      {"to a pointer to void", levels({banked_data}), levels({}), false},
      {"from a pointer to a base type", levels({}), levels({banked_data}), false},
      {"a level not known", levels_below{level_kinds{}, 1}, levels({banked_data}), false},
      {"levels past the target's lowest", levels({data, banked_data}), levels({data}), false},
  };
  constexpr std::array<pointer_use, 5> uses{pointer_use::assignment, pointer_use::argument, pointer_use::return_value,
                                            pointer_use::initializer, pointer_use::choice};
  for (const row& r : rows) {
    EXPECT_EQ(levels_differ_in_size(r.from, r.to), r.refused) << r.what;
    for (const pointer_use u : uses) {
      EXPECT_EQ(convert_pointer(data, address_place::common, data, u, r.from, r.to) == conversion_outcome::refused,
                r.refused)
          << r.what << ", use " << static_cast<int>(u);
    }
    EXPECT_EQ(convert_pointer(data, address_place::common, data, pointer_use::cast, r.from, r.to),
              conversion_outcome::kept)
        << r.what << ", cast";
    // The own level meets as it does alone where the levels below agree.
    if (!r.refused) {
      EXPECT_EQ(convert_pointer(banked_data, address_place::unknown, data, pointer_use::assignment, r.from, r.to),
                conversion_outcome::refused)
          << r.what;
      EXPECT_EQ(convert_pointer(data, address_place::common, banked_data, pointer_use::argument, r.from, r.to),
                conversion_outcome::widened)
          << r.what;
    }
  }
}

}  // namespace
}  // namespace vccpa
