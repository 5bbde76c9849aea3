// Wild cards: recognition, resolution, the best type and the display orders of a wild play.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>

#include "rules/CardTestHelpers.h"
#include "rules/MorveltCardAnalyse.h"

namespace {

using testcards::Cards;
using testcards::Texts;

class WildCards : public ::testing::Test {
protected:
    void SetUp() override { engine.Init(); }
    CMorveltCardAnalyse Level(BYTE level) {
        engine.m_bLevelValue = level;
        return {};
    }
    CCardList Sorted(const std::string& texts) {
        CCardList cards = Cards(texts);
        engine.SortByLogicValue(cards);
        return cards;
    }
    CCardList Ids() {
        CCardList ids;
        engine.GetWildCardIds(ids);
        return ids;
    }
    CMorveltCardAnalyse engine;
};

TEST_F(WildCards, WildIdsAreTheTwoHeartsOfTheLevel) {
    const struct {
        BYTE level;
        int firstId;
    } cases[] = {{7, 36}, {1, 92}, {2, 100}, {3, 4}, {13, 84}};
    for (const auto& c : cases) {
        engine.m_bLevelValue = c.level;
        const CCardList ids = Ids();
        ASSERT_EQ(ids.size(), 2) << int(c.level);
        EXPECT_EQ(GetCardId(ids[0]), c.firstId);
        EXPECT_EQ(GetCardId(ids[1]), c.firstId + 1);
        EXPECT_EQ(GetCardByte(ids[0]), c.level | CardColor_Heart);
        EXPECT_TRUE(engine.HasWildCard(ids));
    }
}

TEST_F(WildCards, ReplacementsAreDeckNeighboursWithoutTheWildOrJokers) {
    engine.m_bLevelValue = 7;
    CCardList candidates;
    engine.GetWildReplacements(Cards("H7 rr RR"), candidates);
    // Only the wild's heart neighbours: the jokers add nothing and the wild itself is no
    // candidate.
    EXPECT_EQ(Texts(candidates), "H8 H6");

    candidates.clear();
    engine.GetWildReplacements(Cards("SK D3 C2"), candidates);
    // K has no upper neighbour, 3 none below; the ace and the 2 are neighbours.
    EXPECT_EQ(Texts(candidates), "CA SK SQ D4 D3 C2");
    for (const int card : candidates)
        EXPECT_TRUE(engine.IsDeckCard(card));

    // Values at the ends of the int range (a scene's card words are not checked before a
    // play is arranged) have no neighbours, nor does the classification overflow.
    candidates.clear();
    const CCardList extremes{INT_MIN, INT_MAX & ~0xFF, Cards("H7")[0]};
    engine.GetWildReplacements(extremes, candidates);
    EXPECT_EQ(Texts(candidates), "H8 H6");
    EXPECT_EQ(engine.ClassifyWild(extremes), CardType_Invalid);
}

TEST_F(WildCards, ReplacementsOfOneCardMoreAreTheListsWithThatCardsAdded) {
    // A hint trial's candidates are those of the outer hand's other cards with the trial's
    // candidate merged in: the same list, in the same order, as reading the trial whole.
    std::mt19937 rng(7);
    const CCardList odd{INT_MIN, 0x2207, 0x12345677};  // words from outside, kept apart
    for (int round = 0; round < 400; ++round) {
        engine.m_bLevelValue = static_cast<BYTE>(1 + rng() % 13);
        const CCardList deal = testcards::RandomDeal(rng);
        CCardList hand;
        hand.AppendCards(deal, static_cast<int>(1 + rng() % 26));
        if (round % 5 == 0)
            hand.push_back(odd[static_cast<size_t>(round / 5 % 3)]);
        const int added = round % 3 == 0 ? hand[static_cast<int>(rng() % hand.size())]
                                         : deal[26];  // a held card again, or another
        CCardList merged;
        engine.GetWildReplacements(hand, merged);
        engine.AddWildReplacementsOf(added, merged);
        hand.push_back(added);
        CCardList read;
        engine.GetWildReplacements(hand, read);
        ASSERT_EQ(merged, read) << "level " << int(engine.m_bLevelValue) << ": " << Texts(hand);
    }
}

TEST_F(WildCards, ClassifyWild) {
    const struct {
        BYTE level;
        const char* cards;
        CardType expected;
    } cases[] = {
        {7, "H7 S7", CardType_Invalid},        // a pair of level cards at face value
        {7, "H7 C9", CardType_Wild},           // a pair of 9s
        {7, "H7 H7", CardType_Invalid},        // all at the level's face
        {3, "H3 SQ CQ DQ", CardType_Wild},     // a bomb of Qs
        {3, "H3 SQ CQ DK", CardType_Invalid},  // nothing it can stand for
        {7, "S9 S8 H7 S6 S5", CardType_Wild},  // straight at face value, a flush with the wild
        {7, "SQ CQ", CardType_Invalid},        // no wild card
        {7, "", CardType_Invalid},
    };
    for (const auto& c : cases) {
        engine.m_bLevelValue = c.level;
        EXPECT_EQ(engine.ClassifyWild(Sorted(c.cards)), c.expected) << c.cards;
        EXPECT_EQ(engine.IsLevelPromoted(), 1);
        EXPECT_EQ(engine.IsAceLow(), 0);
    }
}

TEST_F(WildCards, ResolutionTable) {
    const struct {
        BYTE level;
        const char* cards;
        CardType wanted;
        CardType expected;
        const char* resolved;  // the resolved play as its card texts, "" when out is untouched
    } cases[] = {
        {7, "H7 C9", CardType_Invalid, CardType_Double, "C9 C9"},
        {3, "H3 SQ CQ DQ", CardType_Invalid, CardType_Bomb, "SQ SQ CQ DQ"},
        {3, "H3 SQ CQ DK", CardType_Invalid, CardType_Invalid, ""},
        // Face value is a straight; the wild as the 7 of spades makes it a straight flush.
        {7, "S9 S8 H7 S6 S5", CardType_Quarte, CardType_Quarte, "S7 S9 S8 S6 S5"},
        // With wanted 0 the first candidate giving a higher code than the straight wins.
        {7, "S9 S8 H7 S6 S5", CardType_Invalid, CardType_Quarte, "S7 S9 S8 S6 S5"},
        // A straight resolved higher: 9 10 J Q + wild is K-high (or 8-low); the higher wins.
        {2, "SQ CJ DT S9 H2", CardType_SingleLink, CardType_SingleLink, "SK SQ CJ DT S9"},
        // Two wild cards: a bomb of four 9s from a pair.
        {7, "H7 H7 S9 C9", CardType_Bomb, CardType_Bomb, "S9 S9 S9 C9"},
        // Two wild cards and a pair of 5s: triple with a pair is not reachable with wanted 33.
        {7, "H7 H7 S5 C5 D5", CardType_Bomb, CardType_Bomb, "S5 S5 S5 C5 D5"},
        // Straights with the ace at the top and at the bottom.
        {7, "H7 SA CK DQ SJ", CardType_SingleLink, CardType_SingleLink, "SA CK DQ SJ ST"},
        {7, "H7 SA C2 D3 S4", CardType_SingleLink, CardType_SingleLink, "SA S5 S4 D3 C2"},
        // At face value the wild card is the 7 inside the straight; no candidate makes a higher
        // one, so the play stays as it is.
        {7, "H7 S8 C6 D5 S4", CardType_SingleLink, CardType_SingleLink, "H7 S8 C6 D5 S4"},
        // Two wild cards in links of pairs and of triples.
        {7, "H7 H7 S9 C9 S8 DT", CardType_DoubleLink, CardType_DoubleLink, "ST DT S9 C9 S8 S8"},
        {7, "H7 H7 S9 C9 D9 S8", CardType_TripleLink, CardType_TripleLink, "S9 C9 D9 S8 S8 S8"},
        // The second wild card stands for a neighbour of the first one's card (the 10 next to
        // the jack), or the first one for a neighbour of the wild card itself (the 6 of hearts).
        {7, "H7 H7 SA CK DQ", CardType_SingleLink, CardType_SingleLink, "SA CK DQ DJ DT"},
        {7, "H7 H7 S2 C3 D5", CardType_SingleLink, CardType_SingleLink, "H6 D5 C4 C3 S2"},
    };
    for (const auto& c : cases) {
        engine.m_bLevelValue = c.level;
        CCardList out = Cards("D0");
        CCardList extra;
        const CCardList cards = Sorted(c.cards);
        EXPECT_EQ(engine.ResolveWildCards(cards, out, Ids(), extra, c.wanted), c.expected)
            << c.cards;
        if (*c.resolved != '\0') {
            CCardList shown = out;
            engine.SortByLogicValue(shown);
            EXPECT_EQ(Texts(shown), c.resolved) << c.cards;
        } else {
            EXPECT_EQ(Texts(out), "D0") << c.cards;
        }
        EXPECT_TRUE(extra.empty());
        EXPECT_EQ(engine.IsLevelPromoted(), 1);
        EXPECT_EQ(engine.IsAceLow(), 0);
    }
}

TEST_F(WildCards, NoWildLeavesOutUntouched) {
    engine.m_bLevelValue = 7;
    CCardList out = Cards("SA");
    CCardList extra;
    EXPECT_EQ(engine.ResolveWildCards(Sorted("S9 C9"), out, Ids(), extra, 0), CardType_Invalid);
    EXPECT_EQ(Texts(out), "SA");
}

// Two wild cards resolve through nested resolutions of one wild card each. Those work on
// lists of their own: the caller's out receives the answer's play, tagged card for tagged card,
// and nothing when there is no answer, even after a candidate resolved to a type that was not
// the one wanted.
TEST_F(WildCards, TwoWildResolutionsWriteOnlyTheAnswersCards) {
    engine.m_bLevelValue = 7;
    const CCardList wild = Ids();  // H7 copies 36 and 37
    const int s3 = MakeTaggedCard(6), d3 = MakeTaggedCard(0), h6 = MakeTaggedCard(29);
    const CCardList s5s4 = Cards("S5 S4");
    const struct {
        const char* cards;
        CardType wanted;
        CardType expected;
        CCardList resolved;  // {} when out keeps what it held
    } cases[] = {
        // Both wild cards stand for the one 3 of spades held: three times that very card.
        {"H7 H7 S3", CardType_Triple, CardType_Triple, {s3, s3, s3}},
        {"H7 H7 S3 D3", CardType_Bomb, CardType_Bomb, {s3, s3, s3, d3}},
        // No pair: the candidates resolve to bombs and triples on the way, none is the answer.
        {"H7 H7 S3 D3", CardType_Double, CardType_Invalid, {}},
        {"H7 H7 S3 D3", CardType_Single, CardType_Invalid, {}},
        // The straight keeps its first wild card at its face, the other one stands for a 6.
        {"H7 H7 S5 S4 S3",
         CardType_SingleLink,
         CardType_SingleLink,
         {wild[0], h6, s5s4[0], s5s4[1], s3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cards) + " wanted " + std::to_string(c.wanted));
        const CCardList before = Cards("SA");
        CCardList out = before;
        CCardList extra;
        EXPECT_EQ(engine.ResolveWildCards(Sorted(c.cards), out, wild, extra, c.wanted), c.expected);
        EXPECT_EQ(out, c.resolved.empty() ? before : c.resolved) << Texts(out);
    }
}

// With two wild cards the nested answer must be exactly the wanted type: a straight flush
// that the two wild cards could make does not stand in for a wanted straight.
TEST_F(WildCards, TwoWildResolutionAnswersOnlyTheWantedType) {
    engine.m_bLevelValue = 7;
    const struct {
        const char* cards;
        CardType wanted;
        CardType expected;
        const char* resolved;
    } cases[] = {
        {"H7 H7 S5 S4 S3", CardType_SingleLink, CardType_SingleLink, "H7 H6 S5 S4 S3"},
        {"H7 H7 S5 S4 S3", CardType_Quarte, CardType_Quarte, "S7 S6 S5 S4 S3"},
        {"H7 H7 S9 C9", CardType_Triple, CardType_Invalid, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cards) + " wanted " + std::to_string(c.wanted));
        CCardList out;
        CCardList extra;
        EXPECT_EQ(engine.ResolveWildCards(Sorted(c.cards), out, Ids(), extra, c.wanted),
                  c.expected);
        EXPECT_EQ(Texts(out), c.resolved);
    }
}

TEST_F(WildCards, BestWildTypeBySize) {
    const struct {
        BYTE level;
        const char* cards;
        CardType wanted;
        CardType expected;
    } cases[] = {
        {7, "S9 S8 H7 S6 S5", 0, CardType_Quarte},
        {3, "H3 SQ CQ DQ", 0, CardType_Bomb},
        {3, "H3 SQ CQ DK", 0, CardType_Invalid},  // four cards try a bomb only
        {7, "H7 C9 D9 S9 H9", 0, CardType_Bomb},  // five 9s
        {7, "H7 C9 D9 S5 H5", 0, CardType_TriplePlus2},
        {7, "H7 C9 D9 S9 C9 D9", 0, CardType_Bomb},
        {7, "H7 C9 D9 S8 C8 D8", 0, CardType_TripleLink},
        {7, "H7 C9", 0, CardType_Double},
        {7, "H7 C9 D9", CardType_Triple, CardType_Triple},
        {7, "H7 C9 D9", CardType_Double, CardType_Invalid},
    };
    for (const auto& c : cases) {
        engine.m_bLevelValue = c.level;
        EXPECT_EQ(engine.GetBestWildType(Sorted(c.cards), c.wanted), c.expected) << c.cards;
    }
}

TEST_F(WildCards, ArrangeAndResolveForDisplay) {
    engine.m_bLevelValue = 7;
    CCardList play = Sorted("C9 H7");
    engine.ArrangeWildPlay(play, CardType_Double);
    EXPECT_EQ(Texts(play), "H7 C9");  // the wild in the place of the first 9

    CCardList resolved = Sorted("C9 H7");
    const int club = Cards("C9")[0];
    engine.ResolveWildPlay(resolved, CardType_Double);
    EXPECT_EQ(resolved, (CCardList{club, club}));  // the same tagged card twice

    // A type the play cannot stand for changes nothing.
    CCardList refused = Sorted("C9 H7");
    const CCardList before = refused;
    engine.ArrangeWildPlay(refused, CardType_Triple);
    EXPECT_EQ(refused, before);
    engine.ResolveWildPlay(refused, CardType_Invalid);
    EXPECT_EQ(refused, before);
}

TEST_F(WildCards, ArrangedPlaysArePermutationsInDisplayOrder) {
    const struct {
        BYTE level;
        const char* cards;
        const char* shown;
    } cases[] = {
        {7, "S9 S8 H7 S6 S5", "S9 S8 H7 S6 S5"},
        {5, "HA S2 C3 D4 H5", "H5 D4 C3 S2 HA"},
        // The wild cards stand where the cards they replace are shown.
        {7, "H7 H7 S9 C9", "H7 H7 S9 C9"},
        {7, "H7 SK SQ SJ ST", "H7 SK SQ SJ ST"},  // the wild as the ace on top
        {7, "H7 C5 D5 S9 C9", "H7 S9 C9 C5 D5"},  // triple first, then the pair
    };
    for (const auto& c : cases) {
        engine.m_bLevelValue = c.level;
        CCardList play = Sorted(c.cards);
        const CCardList before = play;
        engine.ArrangePlay(play);
        CCardList a = play, b = before;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b) << c.cards;
        EXPECT_EQ(Texts(play), c.shown) << c.cards;
    }
}

}  // namespace
