/*
 * Runs a table of hands through GetCardType, one fresh engine for each hand. The text becomes
 * tagged cards, the level is set, and the hand is sorted by logic value before it is classified.
 * That order matters, because the sort ranks the level card by the level in force. Afterwards the
 * level promotion and ace-low flags must stand at their normal values, so that one classification
 * cannot disturb the next.
 */
#include <gtest/gtest.h>

#include "rules/CardTestHelpers.h"
#include "rules/MorveltCardAnalyse.h"

namespace {

using testcards::Cards;

// The cards may be written in any order, since the test sorts them; the level decides which face
// is promoted.
struct ClassifyCase {
    int level;
    const char* cards;
    CardType type;
};

class Classify : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(Classify, GivesTheTypeAndRestoresTheFlags) {
    const ClassifyCase& c = GetParam();
    CMorveltCardAnalyse engine;
    engine.Init();
    engine.m_bLevelValue = static_cast<BYTE>(c.level);
    CCardList cards = Cards(c.cards);
    engine.SortByLogicValue(cards);
    EXPECT_EQ(engine.GetCardType(cards), c.type) << c.cards << " at level " << c.level;
    // Straights count the level card at its face and may use the ace as 1, so both flags are
    // checked even for hands that turn out invalid.
    EXPECT_EQ(engine.IsLevelPromoted(), 1);
    EXPECT_EQ(engine.IsAceLow(), 0);
}

// Lengths are exact for links: five cards for a straight, three pairs or two triples, so six
// singles or four pairs are invalid. A bomb takes four or more of one value. An ace can end a link
// or start it but not join both ends: K A 2 3 4 fails. Two jokers make a pair only if they are
// alike, since 16 and 17 are different values, and only all four form the king bomb.
INSTANTIATE_TEST_SUITE_P(
    GameTypes,
    Classify,
    ::testing::Values(ClassifyCase{7, "", CardType_Invalid},
                      ClassifyCase{7, "D0", CardType_Single},
                      ClassifyCase{7, "S9", CardType_Single},
                      // Straights: the level card at its face, the ace high or low, no wrap-around.
                      ClassifyCase{7, "D5 C6 H7 S8 D9", CardType_SingleLink},
                      ClassifyCase{7, "S5 S6 S7 S8 S9", CardType_Quarte},
                      ClassifyCase{7, "SA D2 C3 H4 S5", CardType_SingleLink},
                      ClassifyCase{7, "ST DJ CQ HK SA", CardType_SingleLink},
                      ClassifyCase{7, "S2 D3 C4 H5 S6", CardType_SingleLink},
                      ClassifyCase{7, "SJ DQ CK HA S2", CardType_Invalid},
                      ClassifyCase{7, "SK DA C2 H3 S4", CardType_Invalid},
                      ClassifyCase{7, "S5 S6 S8 S9 ST", CardType_Invalid},
                      ClassifyCase{7, "S9 D9 C9 H9", CardType_Bomb},
                      ClassifyCase{7, "S9 D9 C9 H9 S9", CardType_Bomb},
                      ClassifyCase{7, "S9 D9 C9 H5 S5", CardType_TriplePlus2},
                      ClassifyCase{7, "S9 D9 C9 H5 S6", CardType_Invalid},
                      ClassifyCase{7, "S9 D9 C9 S5", CardType_Invalid},
                      ClassifyCase{7, "RR RR rr rr", CardType_KingBomb},
                      ClassifyCase{7, "RR rr", CardType_Invalid},
                      ClassifyCase{7, "rr rr", CardType_Double},
                      ClassifyCase{7, "RR RR rr", CardType_Invalid},
                      ClassifyCase{7, "S7 H7", CardType_Double},
                      ClassifyCase{7, "S7 H7 D7", CardType_Triple},
                      ClassifyCase{7, "SA DA S2 D2 S3 D3", CardType_DoubleLink},
                      ClassifyCase{7, "SQ DQ SK DK SA DA", CardType_DoubleLink},
                      ClassifyCase{7, "SK DK SA DA S2 D2", CardType_Invalid},
                      ClassifyCase{7, "SA DA CA S2 D2 C2", CardType_TripleLink},
                      ClassifyCase{7, "S6 D6 C6 S7 D7 C7", CardType_TripleLink},
                      ClassifyCase{7, "S6 D6 S7 D7 S8 D8 S9 D9", CardType_Invalid},
                      ClassifyCase{7, "S4 S5 S6 S7 S8 S9", CardType_Invalid},
                      // Ace level: the aces rank as level cards, still A-5 and 10-A are straights.
                      ClassifyCase{1, "SA D2 C3 H4 S5", CardType_SingleLink},
                      ClassifyCase{1, "HT HJ HQ HK HA", CardType_Quarte},
                      ClassifyCase{1, "SA DA CA HA", CardType_Bomb}));

}  // namespace
