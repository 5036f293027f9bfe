// Compositor: overlays give back what they covered, in any order; writes stay inside the grid.
#include <gtest/gtest.h>

#include "screenkit/cell_grid.h"

namespace screenkit {
namespace {

TEST(CellGrid, OverlaysRestoreWhatWasBelowInAnyOrder) {
  CellGrid g;
  g.write(0, 5, 10, "base text", 0x07);
  auto a = g.push({5, 12, 1, 4}, "a");
  g.write(a, 5, 12, "AAAA", 0x70);
  auto b = g.push({5, 14, 1, 4}, "b");
  g.write(b, 5, 14, "BBBB", 0x17);
  EXPECT_EQ(g.row_text(5).substr(10, 10), "baAABBBBt ");
  EXPECT_EQ(g.at(5, 14).attr, 0x17);
  // Taking the lower overlay down first keeps the upper one and restores the rest.
  ASSERT_TRUE(g.pop(a));
  EXPECT_EQ(g.row_text(5).substr(10, 10), "baseBBBBt ");
  EXPECT_EQ(g.at(5, 12).attr, 0x07);
  ASSERT_TRUE(g.pop(b));
  EXPECT_EQ(g.row_text(5).substr(10, 10), "base text ");
  EXPECT_FALSE(g.pop(b));
  EXPECT_EQ(g.layer_count(), 0u);
}

TEST(CellGrid, ScreenWritesLandInTheVisibleLayerAndGoWithIt) {
  CellGrid g;
  auto box = g.push({2, 2, 3, 10}, "box");
  g.write_visible(3, 0, "abcdefgh", 0x02);
  EXPECT_EQ(g.row_text(3).substr(0, 8), "abcdefgh");
  g.pop(box);
  EXPECT_EQ(g.row_text(3).substr(0, 8), "ab      ") << "cells written over the box left with it";
}

TEST(CellGrid, WritesOutsideTheGridOrLayerAreDropped) {
  CellGrid g;
  g.write(0, 24, 75, "0123456789", 0x07);
  g.write(0, -1, 0, "x", 0x07);
  g.write(0, 25, 0, "x", 0x07);
  g.write(0, 0, -3, "abcd", 0x07);
  EXPECT_EQ(g.row_text(24).substr(75), "01234");
  EXPECT_EQ(g.row_text(0).substr(0, 2), "d ");
  auto l = g.push({-5, 70, 100, 100});  // clipped to the grid
  g.write(l, 0, 79, "zz", 0x07);
  EXPECT_EQ(g.at(0, 79).ch, 'z');
  g.write(0, 1, 1, std::string("\t\x01q"), 0x07);
  EXPECT_EQ(g.row_text(1).substr(0, 4), "   q") << "control characters show as blanks";
}

}  // namespace
}  // namespace screenkit
