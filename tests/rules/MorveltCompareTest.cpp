// Same-type comparison in the game's engine and the low values of its links.

#include <gtest/gtest.h>

#include "rules/CardTestHelpers.h"
#include "rules/MorveltCardAnalyse.h"

namespace {

using testcards::Cards;

// One pair of plays with the expected answer for each direction. Both answers false means a tie,
// and no row has both true.
struct CompareCase {
    int level;
    const char* first;
    const char* next;
    CardType type;
    bool nextBeats;
    bool firstBeats;
};

class Compare : public ::testing::TestWithParam<CompareCase> {};

// Asking in both directions tells a tie from a loss, which a single false answer cannot do.
TEST_P(Compare, BothWays) {
    const CompareCase& c = GetParam();
    CMorveltCardAnalyse engine;
    engine.Init();
    engine.m_bLevelValue = static_cast<BYTE>(c.level);
    CCardList first = Cards(c.first);
    CCardList next = Cards(c.next);
    // Both plays are sorted under the level set above, so that level has to be in place first.
    engine.SortByLogicValue(first);
    engine.SortByLogicValue(next);
    // The first argument is the play on the table and the second the one that tries to beat it;
    // equal plays give false.
    EXPECT_EQ(engine.CompareCard(first, next, c.type), c.nextBeats) << c.first << " < " << c.next;
    EXPECT_EQ(engine.CompareCard(next, first, c.type), c.firstBeats) << c.next << " < " << c.first;
    EXPECT_EQ(engine.IsLevelPromoted(), 1);
    EXPECT_EQ(engine.IsAceLow(), 0);
}

// Singles, pairs and triples go by logic value, where colour never breaks a tie: at level 5, D5
// (15) beats SA (14). Bombs compare size first, so five 3s beat four kings. Links go by their low
// face, with the level card in its natural place: at level 9, 9-K has low value 9 and loses to
// 10-A. A triple with a pair is decided by the triple alone, so 9s with 3s beat 8s with aces.
INSTANTIATE_TEST_SUITE_P(
    GameTypes,
    Compare,
    ::testing::Values(
        CompareCase{5, "SA", "D5", CardType_Single, true, false},
        CompareCase{5, "SA", "HA", CardType_Single, false, false},
        CompareCase{5, "D5", "rr", CardType_Single, true, false},
        CompareCase{5, "rr", "RR", CardType_Single, true, false},
        CompareCase{5, "S3", "D2", CardType_Single, false, true},  // the 2 is lowest
        CompareCase{5, "S5 H5", "rr rr", CardType_Double, true, false},
        CompareCase{5, "SK HK", "SA DA", CardType_Double, true, false},
        CompareCase{5, "SK HK DK", "S4 D4 C4", CardType_Triple, false, true},
        CompareCase{5, "SK HK DK CK", "S3 D3 C3 H3 S3", CardType_Bomb, true, false},
        CompareCase{5, "SQ HQ DQ CQ", "SK HK DK CK", CardType_Bomb, true, false},
        CompareCase{8, "SA HA DA CA", "S8 H8 D8 C8", CardType_Bomb, true, false},
        CompareCase{5, "S9 H9 D9 C9", "S9 H9 D9 C9", CardType_Bomb, false, false},
        CompareCase{5, "SA D2 C3 H4 S5", "S2 D3 C4 H5 S6", CardType_SingleLink, true, false},
        CompareCase{9, "SA D2 C3 H4 S5", "S2 D3 C4 H5 S6", CardType_SingleLink, true, false},
        CompareCase{9, "S9 DT CJ HQ SK", "ST DJ CQ HK SA", CardType_SingleLink, true, false},
        CompareCase{9, "S3 D4 C5 H6 S7", "D3 C4 S5 S6 H7", CardType_SingleLink, false, false},
        // Level 9: 7-J has low value 7 and beats 6-10.
        CompareCase{9, "S6 D7 C8 H9 ST", "S7 D8 C9 HT SJ", CardType_SingleLink, true, false},
        CompareCase{9, "SA DA S2 D2 S3 D3", "SQ DQ SK DK SA DA", CardType_DoubleLink, true, false},
        CompareCase{9, "SA DA CA S2 D2 C2", "SK DK CK SA DA CA", CardType_TripleLink, true, false},
        CompareCase{9, "S8 S9 ST SJ SQ", "HT HJ HQ HK HA", CardType_Quarte, true, false},
        CompareCase{9, "SA S2 S3 S4 S5", "H2 H3 H4 H5 H6", CardType_Quarte, true, false},
        CompareCase{5, "S8 H8 D8 SA HA", "S9 H9 D9 S3 H3", CardType_TriplePlus2, true, false},
        CompareCase{5, "S8 H8 D8 SK HK", "C8 H8 D8 S3 H3", CardType_TriplePlus2, false, false},
        // A wild play is compared after resolution only.
        CompareCase{5, "S9", "SA", CardType_Wild, false, false}));

// A low value is the face the link starts from, and 0 says that the cards are not that kind of
// link.
TEST(MorveltLowValue, LinksAndNonLinks) {
    // One engine serves all cases, so a flag left changed by one call would spoil the cases after
    // it.
    CMorveltCardAnalyse engine;
    engine.Init();
    engine.m_bLevelValue = 9;
    struct Case {
        const char* cards;
        BYTE single, pairs, triples;
    };
    // At level 9 the run 7 to J still starts at 7, although its 9 ranks 15 elsewhere. The ace
    // counts as 1 below a 2 and as 14 above a king, so three pairs Q to A give 12 and two triples
    // K to A give 13. J Q K A 2 wraps around and gives 0.
    const Case cases[] = {
        {"S7 D8 C9 HT SJ", 7, 0, 0},    {"SA D2 C3 H4 S5", 1, 0, 0},
        {"ST DJ CQ HK SA", 10, 0, 0},   {"SJ DQ CK HA S2", 0, 0, 0},
        {"SA DA S2 D2 S3 D3", 0, 1, 0}, {"SQ DQ SK DK SA DA", 0, 12, 0},
        {"SA DA CA S2 D2 C2", 0, 0, 1}, {"SK DK CK SA DA CA", 0, 0, 13},
        {"S9 D9 C9 H9", 0, 0, 0},
    };
    for (const Case& c : cases) {
        CCardList cards = Cards(c.cards);
        engine.SortByLogicValue(cards);
        EXPECT_EQ(engine.GetSingleLinkLowValue(cards), c.single) << c.cards;
        // The straights here have mixed colours and still get a low value, so this result does not
        // prove a straight flush; the type has to be known from elsewhere.
        EXPECT_EQ(engine.GetQuarteLowValue(cards), c.single) << c.cards;
        EXPECT_EQ(engine.GetDoubleLinkLowValue(cards), c.pairs) << c.cards;
        EXPECT_EQ(engine.GetTripleLinkLowValue(cards), c.triples) << c.cards;
        // Checked after all four calls, including those that found no link and returned 0.
        EXPECT_EQ(engine.IsLevelPromoted(), 1);
        EXPECT_EQ(engine.IsAceLow(), 0);
    }
}

}  // namespace
