// Quick-type finders and the hint search: the lists and the order the buttons step through.

#include <gtest/gtest.h>

#include <algorithm>

#include "rules/CardTestHelpers.h"
#include "rules/MorveltCardAnalyse.h"

namespace {

using testcards::Cards;
using testcards::Texts;

class Finders : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Init();
        engine.m_bLevelValue = 7;
    }
    CCardList Hand(const std::string& texts) {
        CCardList hand = Cards(texts);
        engine.SortByLogicValue(hand);
        return hand;
    }
    CMorveltCardAnalyse engine;
};

TEST_F(Finders, KingBomb) {
    CCardListArray out;
    engine.FindKingBomb(Hand("S9 S8 RR rr"), out);
    EXPECT_TRUE(out.empty());
    engine.FindKingBomb(Hand("S9 RR rr RR rr"), out);
    EXPECT_EQ(Texts(out), "RR RR rr rr");
}

TEST_F(Finders, BombsAscendingBySizeThenValue) {
    CCardListArray out;
    engine.FindBomb(Hand("S9 H9 C9 D9 S5 H5 C5 D5 SK SK HK CK DK DK S3"), out, 4, 1);
    EXPECT_EQ(Texts(out), "S5 H5 C5 D5 | S9 H9 C9 D9 | SK SK HK CK DK DK");
}

TEST_F(Finders, BombsWithAWildCard) {
    const CCardList hand = Hand("S9 H9 C9 SQ HQ CQ DQ H7 S4");
    CCardListArray out;
    engine.FindBomb(hand, out, 4, 1);
    EXPECT_EQ(Texts(out), "SQ HQ CQ DQ | S9 H9 C9 H7 | SQ HQ CQ DQ H7");

    out.clear();
    engine.FindBomb(hand, out, 6, 1);
    EXPECT_TRUE(out.empty());
    out.clear();
    engine.FindBomb(Hand("S9 H9 C9 D9 S9 H7 H7"), out, 6, 1);
    // Five 9s with one wild card, then with both.
    EXPECT_EQ(Texts(out), "S9 S9 H9 C9 D9 H7 | S9 S9 H9 C9 D9 H7 H7");
}

TEST_F(Finders, SingleLinksListRunsOfBothAcePasses) {
    CCardListArray out;
    engine.FindSingleLink(Hand("S3 H4 C5 D6 S7 S8"), out, 1);
    // 7 is the level but no wild card is held (7 of spades is at its face in a straight).
    EXPECT_EQ(Texts(out), "S7 D6 C5 H4 S3 | S8 S7 D6 C5 H4 | S7 D6 C5 H4 S3 | S8 S7 D6 C5 H4");

    out.clear();
    engine.FindSingleLink(Hand("SA H2 C3 D4 S5"), out, 1);
    EXPECT_EQ(out.size(), 1u);
    EXPECT_EQ(Texts(out), "S5 D4 C3 H2 SA");
}

TEST_F(Finders, DoubleLinkWithOneWild) {
    CCardListArray out;
    engine.FindDoubleLink(Hand("S3 H3 S4 H4 S5 H7"), out, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(Texts(out), "H7 S5 S4 H4 S3 H3");
}

TEST_F(Finders, QuarteWithAWildAtLevelTwo) {
    engine.m_bLevelValue = 2;
    CCardListArray out;
    engine.FindQuarte(Hand("S9 ST SJ SQ H2 D5"), out);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(Texts(out[0]), "H2 SQ SJ ST S9");
}

TEST_F(Finders, OneWildStraightsKeepTheListsRepeatsAndLimit) {
    // The straight flushes with one wild card, appended to a list holding a repeat and one of
    // their plays: the repeat is dropped, the play found again is not appended again, and the
    // natural run with the wild card at its own face stands beside the same cards sorted.
    const CCardList flushes = Hand("S3 S4 S5 S6 S8 H7 D9 DT DJ DK C2");
    CCardListArray out{Cards("S5"), Cards("S5"), Cards("S6"), Cards("H7 S6 S5 S4 S3")};
    engine.FindQuarte(flushes, out);
    EXPECT_EQ(Texts(out),
              "S5 | S6 | H7 S6 S5 S4 S3 | H7 DK DJ DT D9 | S8 H7 S6 S5 S4 | H7 S8 S6 S5 S4");

    // The wild card also shows in place of a card the hand holds: S7 and S3 each give way.
    const CCardList straights = Hand("S3 C4 D5 H6 S7 H7 SA");
    out.clear();
    engine.FindSingleLink(straights, out, 1);
    EXPECT_EQ(Texts(out),
              "S7 H6 D5 C4 S3 | H7 H6 D5 C4 S3 | S7 H7 H6 D5 C4 | S7 H7 D5 C4 S3 | "
              "S7 H7 H6 C4 S3 | S7 H7 H6 D5 S3 | H7 SA D5 C4 S3");

    // The same wild card twice (a list from outside) counts as two wild cards.
    CCardList twice = Cards("S3 C4 D5 H6 S8 H7 SA");
    twice.push_back(*std::find_if(twice.begin(), twice.end(),
                                  [this](int card) { return engine.IsWildCard(card); }));
    engine.SortByLogicValue(twice);
    out.clear();
    engine.FindSingleLink(twice, out, 1);
    ASSERT_EQ(out.size(), 14u);
    EXPECT_EQ(Texts(out[3]), "H7 H7 S8 H6 D5");

    // Near the finders' limit of 255 plays the search stops where it reaches it.
    CCardListArray full;
    for (int k = 0; k < 250; ++k)
        full.push_back(CCardList{k + 1});
    engine.FindSingleLink(Hand("S3 C4 D5 H6 S7 H7 SA S4 S5 S6 C3 C5 C6"), full, 1);
    ASSERT_EQ(full.size(), 255u);
    EXPECT_EQ(Texts(full.back()), "S7 H7 S6 S4 S3");
}

TEST_F(Finders, TriplePlus2NaturalThenWild) {
    CCardListArray out;
    engine.FindTriplePlus2(Hand("S4 H4 C4 S9 H9 D6 H7"), out, 1);
    // The natural play, then the wild part's plays sorted by logic value: the same cards in
    // another order stay listed (duplicates are compared position by position).
    EXPECT_EQ(Texts(out),
              "S4 H4 C4 S9 H9 | S9 H9 S4 H4 C4 | H7 S9 S4 H4 C4 | H7 S9 H9 S4 H4 | H7 D6 S4 H4 C4");
}

TEST_F(Finders, DuplicatesAreRemovedInOrder) {
    CCardListArray plays{Cards("S3"), Cards("S4"), Cards("S3"), Cards("S4 S3"), Cards("S4")};
    engine.RemoveDuplicatePlays(plays);
    EXPECT_EQ(Texts(plays), "S3 | S4 | S4 S3");
}

class Hints : public Finders {
protected:
    std::string Search(const std::string& hand,
                       const std::string& turn,
                       CardType type,
                       BYTE all = 1) {
        CCardListArray out;
        engine.SearchHints(Hand(hand), out, turn.empty() ? CCardList{} : Hand(turn), type, 96, all,
                           1);
        return Texts(out);
    }
};

TEST_F(Hints, NothingAgainstTheFourJokersOrWhenAborted) {
    EXPECT_EQ(Search("S9 RR RR rr rr", "RR RR rr rr", CardType_KingBomb), "");
    engine.SetAbortSearch(1);
    CCardListArray out{Cards("S3")};
    engine.SearchHints(Hand("S9 S8"), out, Hand("S2"), CardType_Single);
    EXPECT_EQ(Texts(out), "S3");
    engine.SetAbortSearch(0);
}

TEST_F(Hints, FreeLeadGroupsLowestFirst) {
    EXPECT_EQ(Search("S3 H3 S5 SK HK CK DK", "", CardType_Invalid, 1), "S3 H3 | S5 | SK HK CK DK");
    EXPECT_EQ(Search("S3 H3 S5 SK HK CK DK", "", CardType_Invalid, 0), "S3 H3 | S5");
    // Only bombs: they all stay.
    EXPECT_EQ(Search("SK HK CK DK", "", CardType_Invalid, 0), "SK HK CK DK");
}

TEST_F(Hints, TableTypeThenBombsThenJokers) {
    EXPECT_EQ(Search("ST SJ HJ S4 H4 C4 D4 SA", "S9", CardType_Single),
              "ST | SA | SJ | S4 H4 C4 D4");

    // Table five 3s: bigger or higher bombs, every straight flush, the four jokers.
    const std::string hand = "S4 H4 C4 D4 S4 S9 S8 S6 S5 S2 RR RR rr rr DA";
    const std::string five3 = "S3 S3 H3 C3 D3";
    const std::string onFive = Search(hand, five3, CardType_Bomb);
    EXPECT_EQ(onFive, "S4 S4 H4 C4 D4 | RR RR rr rr");
    // Table six 3s: no straight flush.
    EXPECT_EQ(Search(hand, "S3 S3 H3 H3 C3 D3", CardType_Bomb), "RR RR rr rr");

    // Table straight flush: higher straight flushes, bombs of six or more, the jokers.
    EXPECT_EQ(
        Search("SK SQ SJ ST S9 D5 D5 H5 H5 C5 S5 C8 C8 C8 C8", "C8 C6 C5 C4 C3", CardType_Quarte),
        "SK SQ SJ ST S9 | S5 H5 H5 C5 D5 D5");
}

TEST_F(Hints, WildTableStraightThroughTheTwoProposesTwoToSix) {
    engine.m_bLevelValue = 5;
    // A 2 3 4 + wild on the table is the straight A-5; 2-6 beats it.
    const std::string hints = Search("S2 C3 D4 S5 C6 SK", "HA S2 C3 D4 H5", CardType_SingleLink);
    EXPECT_NE(hints.find("C6 S5 D4 C3 S2"), std::string::npos) << hints;
}

TEST_F(Hints, EveryWildHintPassesTheBeatTest) {
    // The search finds 5 4 3 2 + wild with the wild standing for the 6; the beat test resolves
    // the wild card to the ace first (A-5, no higher than the table) and refuses the play.
    const struct {
        BYTE level;
        const char* hand;
        const char* turn;
        CardType type;
    } cases[] = {
        {12, "HQ S5 D4 C3 S2 D9 C9 SK", "SA D2 C3 H4 S5", CardType_SingleLink},
    };
    for (const auto& c : cases) {
        engine.m_bLevelValue = c.level;
        CCardListArray out;
        const CCardList turn = Hand(c.turn);
        engine.SearchHints(Hand(c.hand), out, turn, c.type);
        for (const CCardList& hint : out) {
            CCardList play = hint;
            engine.SortByLogicValue(play);
            EXPECT_TRUE(engine.CanBeat(turn, play, c.type, 1)) << c.turn << ": " << Texts(hint);
        }
    }
}

}  // namespace
