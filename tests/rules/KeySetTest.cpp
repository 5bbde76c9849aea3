// The counted key set: what is left is known by a few tests, and keys outside its range are
// never held.

#include <gtest/gtest.h>

#include "rules/KeySet.h"

namespace {

TEST(KeySet, OnlyWithinCountsWhatIsLeft) {
    KeySet set;
    EXPECT_TRUE(set.OnlyWithin(0, -1));  // an empty set holds nothing anywhere
    set.Add(3);
    set.Add(3);  // once
    set.Add(9);
    EXPECT_TRUE(set.OnlyWithin(3, 9));
    EXPECT_FALSE(set.OnlyWithin(3, 3));
    EXPECT_TRUE(set.Take(9));
    EXPECT_FALSE(set.Take(9));
    EXPECT_TRUE(set.OnlyWithin(3, 3));
    EXPECT_FALSE(set.OnlyWithin(4, 8));
    EXPECT_TRUE(set.Take(3));
    EXPECT_TRUE(set.OnlyWithin(0, -1));
}

TEST(KeySet, KeysOutsideTheRangeAreNeverHeld) {
    KeySet set;
    for (const int key : {-1, 256, 1000})
        set.Add(key);
    EXPECT_TRUE(set.OnlyWithin(0, -1));
    EXPECT_FALSE(set.Take(-1));
    set.Add(255);
    EXPECT_TRUE(set.OnlyWithin(200, 400));
    EXPECT_TRUE(set.Take(255));
}

}  // namespace
