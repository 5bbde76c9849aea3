#include "platform/frame/SeatNumbering.h"

#include <gtest/gtest.h>

namespace {

using platform::SwitchViewChairID;
using platform::ViewChairToChair;

// For every local chair: the local player at view chair 2, the partner opposite at 0, and the
// formula (p + 6 - me) mod 4 for every chair.
TEST(SeatNumberingTest, FormulaForEveryLocalChair) {
    const WORD expected[4][4] = {
        // p = 0  1  2  3
        {2, 3, 0, 1},  // me 0
        {1, 2, 3, 0},  // me 1
        {0, 1, 2, 3},  // me 2
        {3, 0, 1, 2},  // me 3
    };
    for (WORD me = 0; me < 4; ++me) {
        EXPECT_EQ(SwitchViewChairID(me, me), 2) << "me " << me;
        EXPECT_EQ(SwitchViewChairID((me + 2) % 4, me), 0) << "partner of " << me;
        for (WORD p = 0; p < 4; ++p) {
            EXPECT_EQ(SwitchViewChairID(p, me), expected[me][p]) << "me " << me << " p " << p;
            EXPECT_EQ(ViewChairToChair(SwitchViewChairID(p, me), me), p);
        }
    }
}

TEST(SeatNumberingTest, ChairsOutsideTheTableHaveNoViewChair) {
    for (WORD bad : {WORD{4}, WORD{5}, WORD{0xFFFF}}) {
        EXPECT_EQ(SwitchViewChairID(bad, 1), INVALID_CHAIR);
        EXPECT_EQ(ViewChairToChair(bad, 1), INVALID_CHAIR);
    }
    // Before the local chair is known the numbering is the identity.
    EXPECT_EQ(SwitchViewChairID(3, INVALID_CHAIR), 3);
}

}  // namespace
