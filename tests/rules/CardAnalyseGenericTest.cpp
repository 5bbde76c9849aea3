// The generic play types of the base engine, which this game never registers: their main
// paths, with the base logic value (2 above the ace).

#include <gtest/gtest.h>

#include "rules/CardAnalyse.h"
#include "rules/CardTestHelpers.h"

namespace {

using testcards::Cards;
using testcards::Texts;

// The engine is the plain base class and Init is not called, so the tests call each classifier,
// comparer and searcher directly instead of going through the dispatch maps.
class Generic : public ::testing::Test {
protected:
    // Reduces the cards to plain colour-and-value bytes before sorting, which is enough where just
    // the type or the rank matters.
    CCardList Sorted(const char* texts) {
        CCardList cards;
        CCardAnalyse::StripCardIds(Cards(texts), cards);
        engine.SortByLogicValue(cards);
        return cards;
    }
    // Keeps the card ids, so the plays a searcher returns are made of tagged cards from this hand.
    CCardList Hand(const char* texts) {
        CCardList cards = Cards(texts);
        engine.SortByLogicValue(cards);
        return cards;
    }
    CCardAnalyse engine;
};

TEST_F(Generic, Classifiers) {
    using Classify = CardType (CCardAnalyse::*)(const CCardList&);
    // The member pointer lets one table run many classifiers that share a signature.
    struct Case {
        Classify classify;
        const char* cards;
        CardType type;
    };
    // Accepted rows are paired with near misses that mark the limits. Four plus two takes two
    // singles or a pair; four plus three refuses 5 6 7 as the extra cards; four plus four takes
    // two pairs or another four, but not 5 5 5 6. A straight may end at the ace (logic 14) but not
    // at the 2 (logic 15), while the "any" links accept A A 2 2. A quarte needs one colour
    // throughout, and a joker lead refuses followers of different values such as 5 and 6.
    const Case cases[] = {
        {&CCardAnalyse::ClassifySame4, "S9 D9 C9 H9", CardType_Same4},
        {&CCardAnalyse::ClassifySame5, "S9 D9 C9 H9", CardType_Invalid},
        {&CCardAnalyse::ClassifySame6, "S9 D9 C9 H9 S9 D9", CardType_Same6},
        {&CCardAnalyse::ClassifyTriplePlus1, "S9 D9 C9 S5", CardType_TriplePlus1},
        {&CCardAnalyse::ClassifyTriplePlus1, "S9 D9 C9 H9", CardType_Invalid},
        {&CCardAnalyse::ClassifyFourPlus2, "S9 D9 C9 H9 S5 S6", CardType_FourPlus2},
        {&CCardAnalyse::ClassifyFourPlus2, "S9 D9 C9 H9 S5 D5", CardType_FourPlus2},
        {&CCardAnalyse::ClassifyFourPlus3, "S9 D9 C9 H9 S5 D5 S6", CardType_FourPlus3},
        {&CCardAnalyse::ClassifyFourPlus3, "S9 D9 C9 H9 S5 S7 S6", CardType_Invalid},
        {&CCardAnalyse::ClassifyFourPlus4, "S9 D9 C9 H9 S5 D5 S6 D6", CardType_FourPlus4},
        {&CCardAnalyse::ClassifyFourPlus4, "S9 D9 C9 H9 S5 D5 C5 H5", CardType_FourPlus4},
        {&CCardAnalyse::ClassifyFourPlus4, "S9 D9 C9 H9 S5 D5 C5 S6", CardType_Invalid},
        {&CCardAnalyse::ClassifySingleLink, "S3 D4 C5 H6 S7 S8", CardType_SingleLink},
        {&CCardAnalyse::ClassifySingleLink, "ST DJ CQ HK SA", CardType_SingleLink},
        {&CCardAnalyse::ClassifySingleLink, "DJ CQ HK SA S2", CardType_Invalid},
        {&CCardAnalyse::ClassifyDoubleLink, "S3 D3 S4 D4 S5 D5", CardType_DoubleLink},
        {&CCardAnalyse::ClassifyTripleLink, "S3 D3 C3 S4 D4 C4", CardType_TripleLink},
        {&CCardAnalyse::ClassifyFourLink, "S3 D3 C3 H3 S4 D4 C4 H4", CardType_FourLink},
        {&CCardAnalyse::ClassifyTripleLinkPlus1, "S3 D3 C3 S4 D4 C4 S5 S9",
         CardType_TripleLinkPlus1},
        {&CCardAnalyse::ClassifyTripleLinkPlus1, "S3 D3 C3 S5 D5 C5 S4 S9", CardType_Invalid},
        {&CCardAnalyse::ClassifyTripleLinkPlus2, "S3 D3 C3 S4 D4 C4 S5 D5 S9 D9",
         CardType_TripleLinkPlus2},
        {&CCardAnalyse::ClassifyFourLinkPlus2, "S3 D3 C3 H3 S4 D4 C4 H4 S5 S6 S7 S8",
         CardType_FourLinkPlus2},
        {&CCardAnalyse::ClassifyFourLinkPlus4, "S3 D3 C3 H3 S4 D4 C4 H4 S5 D5 S6 D6 S7 D7 S8 D8",
         CardType_FourLinkPlus4},
        {&CCardAnalyse::ClassifyAnyDoubleLink, "SA DA S2 D2", CardType_AnyDoubleLink},
        {&CCardAnalyse::ClassifyAnyDoubleLink, "SA DA", CardType_Invalid},
        {&CCardAnalyse::ClassifyAnyTripleLink, "SA DA CA S2 D2 C2", CardType_AnyTripleLink},
        {&CCardAnalyse::ClassifyQuarte, "S7 S6 S5 S4 S3", CardType_Quarte},
        {&CCardAnalyse::ClassifyQuarte, "SA SK SQ SJ ST", CardType_Quarte},
        {&CCardAnalyse::ClassifyQuarte, "S2 SA SK SQ SJ", CardType_Invalid},
        {&CCardAnalyse::ClassifyQuarte, "S7 S6 S5 S4 D3", CardType_Invalid},
        {&CCardAnalyse::ClassifyBigJokerLead, "RR rr rr", CardType_BigJokerLead},
        {&CCardAnalyse::ClassifyBigJokerLead, "RR S5", CardType_BigJokerLead},
        {&CCardAnalyse::ClassifyBigJokerLead, "RR S5 S6", CardType_Invalid},
        {&CCardAnalyse::ClassifySmallJokerLead, "rr S9", CardType_SmallJokerLead},
        {&CCardAnalyse::ClassifyTwoLead, "S2 S9", CardType_TwoLead},
        {&CCardAnalyse::ClassifyTwoLead, "SA RR", CardType_Invalid},
        {&CCardAnalyse::ClassifyKingBomb, "RR RR rr rr", CardType_Invalid},
        {&CCardAnalyse::ClassifyWild, "S9 D9", CardType_Invalid},
        {&CCardAnalyse::ClassifyReserved, "S9 D9", CardType_Invalid},
    };
    // Rows list their cards in any order because Sorted puts them highest first before the call.
    for (const Case& c : cases)
        EXPECT_EQ((engine.*c.classify)(Sorted(c.cards)), c.type) << c.cards;
}

// The first argument is the play on the table and the second is the one that tries to beat it;
// true means that the second wins.
TEST_F(Generic, Comparers) {
    EXPECT_TRUE(engine.CompareSame4(Sorted("S8 D8 C8 H8"), Sorted("S9 D9 C9 H9")));
    EXPECT_TRUE(engine.CompareSame11(Sorted("S8 S8 S8 S8 S8 S8 S8 S8 S8 S8 S8"),
                                     Sorted("S9 S9 S9 S9 S9 S9 S9 S9 S9 S9 S9")));
    // Just the fours are compared: 9 beats 8 even though the first play carries an ace and a king
    // and the second a 3 and a 4.
    EXPECT_TRUE(engine.CompareFourPlus2(Sorted("S8 D8 C8 H8 SA SK"), Sorted("S9 D9 C9 H9 S3 S4")));
    EXPECT_TRUE(engine.CompareSingleLink(Sorted("S3 D4 C5 H6 S7"), Sorted("S4 D5 C6 H7 S8")));
    // Six cards cannot answer five, although the second straight reaches 9 and the first stops at
    // 7.
    EXPECT_FALSE(engine.CompareSingleLink(Sorted("S3 D4 C5 H6 S7"), Sorted("S4 D5 C6 H7 S8 S9")));
    // The triples decide: 4-5 beats 3-4, whatever the single cards are. The next check swaps the
    // two plays and fails.
    EXPECT_TRUE(engine.CompareTripleLinkPlus1(Sorted("S3 D3 C3 S4 D4 C4 S5 S9"),
                                              Sorted("S4 D4 C4 S5 D5 C5 S3 S9")));
    EXPECT_FALSE(engine.CompareTripleLinkPlus1(Sorted("S4 D4 C4 S5 D5 C5 S3 S9"),
                                               Sorted("S3 D3 C3 S4 D4 C4 S5 S9")));
    // The colours of the two plays may differ; the 8-high run beats the 7-high one.
    EXPECT_TRUE(engine.CompareQuarte(Sorted("S7 S6 S5 S4 S3"), Sorted("H8 H7 H6 H5 H4")));
    // The second play has three cards against two, so it does not win in spite of the extra big
    // joker.
    EXPECT_FALSE(engine.CompareTwoLead(Sorted("S2 RR"), Sorted("S2 RR RR")));
}

// Each searcher gets the hand, the result list and the play to beat. Results are appended, so the
// list is cleared wherever an earlier search has left plays in it.
TEST_F(Generic, Searchers) {
    CCardListArray out;
    // The five 5s are no answer to a four of 6s, which leaves the 9s.
    engine.SearchSame4(Hand("S9 D9 C9 H9 S5 D5 C5 H5 S5"), out, Hand("S6 D6 C6 H6"), 96);
    EXPECT_EQ(Texts(out), "S9 H9 C9 D9");

    out.clear();
    // Of the spare cards 5 and 4 the lower one is attached, which keeps the stronger card in the
    // hand.
    engine.SearchTriplePlus1(Hand("S9 D9 C9 S5 S4"), out, Hand("S6 D6 C6 S3"), 96);
    EXPECT_EQ(Texts(out), "S9 C9 D9 S4");

    out.clear();  // the base links count logic 3 to 14: no 2 inside a straight
    // Beating 3-7 takes at least 4-8, and this hand has no 8; its 2 cannot extend the run.
    engine.SearchSingleLink(Hand("S2 D3 C4 H5 S6 S7"), out, Hand("S3 D4 C5 H6 D7"), 96);
    EXPECT_TRUE(out.empty());
    // Six cards in a row hold two higher runs of five, and the lower one, 4-8, is listed first.
    engine.SearchSingleLink(Hand("S4 D5 C6 H7 S8 S9"), out, Hand("S3 D4 C5 H6 D7"), 96);
    EXPECT_EQ(Texts(out), "S8 H7 C6 D5 S4 | S9 S8 H7 C6 D5");

    out.clear();
    // The same four 9s are offered twice, once with the pair of 5s and the 6, and once with the
    // three kings.
    engine.SearchFourPlus3(Hand("S9 D9 C9 H9 S5 D5 S6 SK DK CK"), out, Hand("S8 D8 C8 H8 S3 D3 S4"),
                           96);
    EXPECT_EQ(Texts(out), "S9 H9 C9 D9 S5 D5 S6 | S9 H9 C9 D9 SK CK DK");

    out.clear();
    // Two triples need two single cards, and the lowest, 3 and 4, are taken while the 8 stays.
    engine.SearchTripleLinkPlus1(Hand("S6 D6 C6 S7 D7 C7 S8 S3 S4"), out,
                                 Hand("S3 D3 C3 S4 D4 C4 S5 S9"), 96);
    EXPECT_EQ(Texts(out), "S7 C7 D7 S6 C6 D6 S3 S4");

    out.clear();
    engine.SearchTripleLinkPlus2(Hand("S6 D6 C6 S7 D7 C7 S8 S3 D3"), out,
                                 Hand("S3 D3 C3 S4 D4 C4 S5 D5 S9 D9"), 96);
    EXPECT_TRUE(out.empty());  // only one pair of another value

    // These four add nothing in the base engine, although the spades hold a 4-8 run above the 3-7
    // diamonds for SearchQuarte. The list was empty before the loop, so one check afterwards
    // covers all four.
    for (auto search : {&CCardAnalyse::SearchWild, &CCardAnalyse::SearchTwoLead,
                        &CCardAnalyse::SearchAnyDoubleLink, &CCardAnalyse::SearchQuarte})
        (engine.*search)(Hand("S3 S4 S5 S6 S7 S8"), out, Hand("D3 D4 D5 D6 D7"), 96);
    EXPECT_TRUE(out.empty());
}

}  // namespace
