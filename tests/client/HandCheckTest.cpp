#include "client/HandCheck.h"

#include <gtest/gtest.h>

#include "rules/CardTestHelpers.h"

namespace {

using testcards::Cards;

TEST(HandCheck, RefusesWhatNoDealHolds) {
    EXPECT_EQ(CheckDealtHand(Cards("H5 H5 S5 RR rr RR rr")), "");
    EXPECT_EQ(CheckDealtHand({}), "");
    EXPECT_EQ(CheckDealtHand(CCardList(27)), "") << "27 hidden cards";

    CCardList twice = Cards("S9 H9");
    twice.push_back(twice[0]);
    EXPECT_NE(CheckDealtHand(twice), "");

    // A third heart five can only be forged: the byte of a heart five on another card's id.
    CCardList threeWild = Cards("H5 H5 S4");
    threeWild[2] = (threeWild[2] & ~0xFF) | 0x25;
    EXPECT_NE(CheckDealtHand(threeWild), "");

    EXPECT_NE(CheckDealtHand(CCardList{0x4F}), "") << "an untagged joker";
    EXPECT_NE(CheckDealtHand(CCardList{(108 << 16) | 0x4F}), "") << "an id past the deck";
    EXPECT_NE(CheckDealtHand(CCardList{-1}), "");
}

}  // namespace
