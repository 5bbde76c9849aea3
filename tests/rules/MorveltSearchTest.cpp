// The registered searchers of the game's engine against a table play, in their output order.

#include <gtest/gtest.h>

#include "rules/CardTestHelpers.h"
#include "rules/MorveltCardAnalyse.h"

namespace {

using testcards::Cards;
using testcards::Texts;

struct SearchCase {
    int level;
    const char* hand;
    const char* turn;
    CardType type;
    int max;
    const char* found;
};

class Search : public ::testing::TestWithParam<SearchCase> {};

TEST_P(Search, ListsTheBeatingPlaysInOrder) {
    const SearchCase& c = GetParam();
    CMorveltCardAnalyse engine;
    engine.Init();
    engine.m_bLevelValue = static_cast<BYTE>(c.level);
    CCardList hand = Cards(c.hand);
    CCardList turn = Cards(c.turn);
    engine.SortByLogicValue(hand);
    engine.SortByLogicValue(turn);
    CCardListArray out;
    engine.SearchPlays(hand, out, turn, c.type, static_cast<BYTE>(c.max));
    EXPECT_EQ(Texts(out), c.found) << "hand " << c.hand << ", turn " << c.turn;
    EXPECT_EQ(engine.IsLevelPromoted(), 1);
    EXPECT_EQ(engine.IsAceLow(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    GameTypes,
    Search,
    ::testing::Values(
        // Exact groups first, then cards split from larger groups.
        SearchCase{2, "ST DT SJ SQ DQ CQ", "S9", CardType_Single, 96, "SJ | ST | SQ"},
        SearchCase{2, "S4 D4 S6 D6 S8 D8", "S3 D3", CardType_Double, 2, "S4 D4 | S6 D6"},
        SearchCase{2, "S4 D4 S6 D6 RR", "S5 D5", CardType_Double, 96, "S6 D6"},
        SearchCase{2, "S4 D4 S6 D6", "S5 D5", CardType_Double, 0, ""},
        SearchCase{2, "S9 D9 C9 S4 D4 C4 H4", "S5 D5 C5", CardType_Triple, 96, "S9 C9 D9"},
        SearchCase{7, "S9 D9 C9 SK DK S4 D4", "S5 D5 C5 S3 D3", CardType_TriplePlus2, 96,
                   "S9 C9 D9 S4 D4"},
        SearchCase{7, "S8 D8 C8 S9 D9 SQ DQ CQ HQ", "S5 D5 C5 S3 D3", CardType_TriplePlus2, 96,
                   "S8 C8 D8 S9 D9 | SQ HQ CQ S9 D9"},
        SearchCase{7, "S8 D8 C8 SQ DQ CQ HQ", "S5 D5 C5 S3 D3", CardType_TriplePlus2, 96,
                   "S8 C8 D8 SQ HQ | SQ HQ CQ S8 C8"},
        SearchCase{7, "S8 D8 C8 S4", "S5 D5 C5 S3 D3", CardType_TriplePlus2, 96, ""},
        SearchCase{2, "ST DT CT HT S8 D8 C8 H8 S3 D3 C3 H3 S3", "S9 D9 C9 H9", CardType_Bomb, 96,
                   "ST HT CT DT | S3 S3 H3 C3 D3"},
        SearchCase{2, "ST DT CT HT S3 D3 C3 H3 S3", "", CardType_Bomb, 96,
                   "ST HT CT DT | S3 S3 H3 C3 D3"},
        SearchCase{2, "S4 D5 C6 H7 S8 D9 CT", "S3 D4 C5 H6 S7", CardType_SingleLink, 96,
                   "S8 H7 C6 D5 S4 | D9 S8 H7 C6 D5 | CT D9 S8 H7 C6"},
        // The link searchers do not use the caller's max.
        SearchCase{2, "S4 D5 C6 H7 S8 D9 CT", "S3 D4 C5 H6 S7", CardType_SingleLink, 1,
                   "S8 H7 C6 D5 S4 | D9 S8 H7 C6 D5 | CT D9 S8 H7 C6"},
        SearchCase{9, "S2 D3 C4 H5 S6 SA", "SA D2 C3 H4 S5", CardType_SingleLink, 96,
                   "S6 H5 C4 D3 S2"},
        // Level 7: the level cards count at their face on both sides.
        SearchCase{7, "S5 D6 C7 H8 S9 DT", "S4 D5 C6 H7 S8", CardType_SingleLink, 96,
                   "S9 H8 C7 D6 S5 | DT S9 H8 C7 D6"},
        // Level 3: the promoted 3 sorts first in the turn but still starts its run.
        SearchCase{3, "S4 D5 C6 H7 S8", "S3 D4 C5 H6 S7", CardType_SingleLink, 96,
                   "S8 H7 C6 D5 S4"},
        SearchCase{9, "SJ DQ CK HA", "S9 DT CJ HQ SK", CardType_SingleLink, 96, ""},
        SearchCase{9, "ST DJ CQ HK SA", "S9 DT CJ HQ SK", CardType_SingleLink, 96,
                   "SA HK CQ DJ ST"},
        // Level K: the promoted king sorts before the ace (K A Q J 10), and the run still ends
        // with the ace, so nothing lower is proposed.
        SearchCase{13, "S3 D4 C5 H6 S7 S8 D9", "ST DJ CQ HK SA", CardType_SingleLink, 96, ""},
        SearchCase{13, "S3 D3 S4 D4 S5 D5 S6 D6", "SQ DQ SK DK SA DA", CardType_DoubleLink, 96, ""},
        SearchCase{13, "D3 D4 D5 D6 D7", "ST SJ SQ SK SA", CardType_Quarte, 96, ""},
        SearchCase{2, "S4 D4 S5 D5 S6 D6 S7 D7", "S3 D3 S4 D4 S5 D5", CardType_DoubleLink, 96,
                   "S6 D6 S5 D5 S4 D4 | S7 D7 S6 D6 S5 D5"},
        SearchCase{2, "SK DK CK SA DA CA", "S6 D6 C6 S7 D7 C7", CardType_TripleLink, 96,
                   "SA CA DA SK CK DK"},
        // Level 2: A A A 2 2 2 sorts as 2 2 2 A A A, aces last; the run starts at the ace, so
        // 2 2 2 3 3 3 (low value 2) is proposed.
        SearchCase{2, "S2 D2 C2 S3 D3 C3", "SA DA CA S2 D2 C2", CardType_TripleLink, 96,
                   "S3 C3 D3 S2 C2 D2"},
        // Straight flushes colour by colour; the wild heart fills a gap at its own face.
        SearchCase{7, "S5 S6 H7 S8 S9 D4", "D2 D3 D4 D5 D6", CardType_Quarte, 96, "S9 S8 H7 S6 S5"},
        // Colours in the order they first appear in the hand (the level card C9 leads it).
        SearchCase{9, "S4 S5 S6 S7 S8 C5 C6 C7 C8 C9", "D2 D3 D4 D5 D6", CardType_Quarte, 96,
                   "C9 C8 C7 C6 C5 | S8 S7 S6 S5 S4"},
        SearchCase{2, "S9 D9", "S9", CardType_Wild, 96, ""}));

TEST(MorveltSearch, LinkTurnStartInFaceOrder) {
    CMorveltCardAnalyse engine;
    engine.Init();
    engine.m_bLevelValue = 5;
    const CCardList hand = Cards("S6 D5 C4 H3 S2");
    CCardListArray out;

    // A straight resolved in face order ends with the ace: 5 4 3 2 A starts at the ace.
    engine.SearchPlays(hand, out, Cards("H5 D4 C3 S2 SA"), CardType_SingleLink, 96);
    EXPECT_EQ(Texts(out), "S6 D5 C4 H3 S2");

    // K Q J 10 A starts at the 10.
    out.clear();
    engine.SearchPlays(Cards("SA DK CQ HJ ST S9"), out, Cards("DK CQ HJ ST CA"),
                       CardType_SingleLink, 96);
    EXPECT_TRUE(out.empty());

    // Guards: a lone ace has no card before it.
    engine.SearchLink(hand, Cards("SA"), 1, out, 96, 0, 14);
    EXPECT_TRUE(out.empty());
}

TEST(MorveltSearch, MainPlusAttachNeedsTheTurnsMainGroup) {
    CMorveltCardAnalyse engine;
    engine.Init();
    CCardListArray out;
    engine.SearchPlays(Cards("S9 D9 C9 S4 D4"), out, Cards("S5 D5 S3 D3 C8"), CardType_TriplePlus2,
                       96);
    EXPECT_TRUE(out.empty());
}

}  // namespace
