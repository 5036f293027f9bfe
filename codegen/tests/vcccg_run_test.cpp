// vcccg end to end: placeholder.
#include <gtest/gtest.h>
TEST(vcccg, builds) { SUCCEED(); }
