// Beating the table: the bomb order across types, with and without wild cards.

#include <gtest/gtest.h>

#include "rules/CardTestHelpers.h"
#include "rules/MorveltCardAnalyse.h"

namespace {

using testcards::Cards;

struct BeatCase {
    BYTE level;
    const char* turn;
    CardType turnType;
    const char* play;
    BYTE useWild;
    bool beats;
};

class CanBeatTable : public ::testing::TestWithParam<BeatCase> {};

TEST_P(CanBeatTable, FollowsTheBombOrder) {
    const BeatCase& c = GetParam();
    CMorveltCardAnalyse engine;
    engine.Init();
    engine.m_bLevelValue = c.level;
    CCardList turn = Cards(c.turn);
    CCardList play = Cards(c.play);
    engine.SortByLogicValue(turn);
    engine.SortByLogicValue(play);
    EXPECT_EQ(engine.CanBeat(turn, play, c.turnType, c.useWild), c.beats)
        << c.play << " on " << c.turn;
    EXPECT_EQ(engine.IsLevelPromoted(), 1);
    EXPECT_EQ(engine.IsAceLow(), 0);
}

const char* const KingBomb = "RR RR rr rr";
const char* const EightNines = "S9 S9 H9 H9 C9 C9 D9 D9";

INSTANTIATE_TEST_SUITE_P(
    Rules,
    CanBeatTable,
    ::testing::Values(
        // Nothing beats an empty table type or the four jokers; the four jokers beat anything.
        BeatCase{5, "S9", CardType_Invalid, "SA", 1, false},
        BeatCase{5, KingBomb, CardType_KingBomb, EightNines, 1, false},
        BeatCase{5, EightNines, CardType_Bomb, KingBomb, 1, true},
        // Same types go to the comparers.
        BeatCase{5, "SA", CardType_Single, "D5", 1, true},
        BeatCase{5, "SA", CardType_Single, "HA", 0, false},
        BeatCase{5, "S9 C9", CardType_Double, "SA CA", 1, true},
        // Bomb order: a straight flush beats five 2s and loses to six 3s.
        BeatCase{5, "S2 S2 H2 C2 D2", CardType_Bomb, "S9 S8 S7 S6 S4", 1, false},
        BeatCase{7, "S2 S2 H2 C2 D2", CardType_Bomb, "S9 S8 S6 S5 S4", 0, false},
        BeatCase{7, "S2 S2 H2 C2 D2", CardType_Bomb, "SJ ST S9 S8 S6", 0, false},
        BeatCase{5, "S2 S2 H2 C2 D2", CardType_Bomb, "SK SQ SJ ST S9", 1, true},
        BeatCase{5, "S3 S3 H3 H3 C3", CardType_Bomb, "SK SQ SJ ST S9", 1, true},
        BeatCase{5, "SK SQ SJ ST S9", CardType_Quarte, "S3 S3 H3 H3 C3 C3", 1, true},
        BeatCase{5, "SK SQ SJ ST S9", CardType_Quarte, "S3 S3 H3 H3 C3", 1, false},
        BeatCase{5, "S3 S3 H3 H3 C3 C3", CardType_Bomb, "SA SK SQ SJ ST", 1, false},
        BeatCase{5, "SA SK SQ SJ ST", CardType_Quarte, "S3 S3 H3 H3 C3 C3", 1, true},
        // Bombs over ordinary plays, by size then value.
        BeatCase{5, "SA CA", CardType_Double, "S9 H9 C9 D9", 1, true},
        BeatCase{5, "ST S9 S8 C7 S6", CardType_SingleLink, "S9 H9 C9 D9", 1, true},
        BeatCase{5, "ST HT CT DT", CardType_Bomb, "S9 H9 C9 D9", 1, false},
        BeatCase{5, "SA HA CA DA", CardType_Bomb, "S3 H3 C3 D3 S3", 1, true},
        // Ordinary plays beat only their own type.
        BeatCase{5, "S9 H9 C9", CardType_Triple, "SA CA", 1, false},
        BeatCase{7, "SJ ST S9 C8 S6", CardType_SingleLink, "SQ SJ ST S9 C8 S6", 1, false},
        // Wild cards on the play side.
        BeatCase{2, "S8 C8", CardType_Double, "H2 C9", 1, true},
        BeatCase{2, "S8 C8", CardType_Double, "H2 C7", 1, false},
        BeatCase{2, "S8 C8", CardType_Double, "H2 C9", 0, false},
        BeatCase{5, "SK HK CK DK", CardType_Bomb, "H5 SQ CQ DQ", 1, false},
        BeatCase{5, "SQ HQ CQ DQ", CardType_Bomb, "H5 SK CK DK", 1, true},
        // A selection that can stand for a bomb beats an ordinary table play.
        BeatCase{5, "SA CA", CardType_Double, "H5 S9 C9 D9", 1, true},
        // Wild cards on the table side: a wild pair of 9s is beaten by 10s, not by 8s.
        BeatCase{2, "H2 C9", CardType_Double, "ST CT", 1, true},
        BeatCase{2, "H2 C9", CardType_Double, "S8 C8", 1, false},
        // A wild straight flush on the table (level 7) against a natural bomb of six.
        BeatCase{7, "S9 S8 H7 S6 S5", CardType_Quarte, "S3 S3 H3 H3 C3 C3", 1, true},
        BeatCase{7, "S9 S8 H7 S6 S5", CardType_Quarte, "SA HA CA DA S3", 1, false},
        // Level 5, table A 2 3 4 + wild (a straight A-5): 2-6 beats it.
        BeatCase{5, "HA S2 C3 D4 H5", CardType_SingleLink, "S2 C3 D4 S5 C6", 1, true}));

}  // namespace
