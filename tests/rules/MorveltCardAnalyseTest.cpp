// The game's engine: deck, logic values, display order and tribute candidates.

#include "rules/MorveltCardAnalyse.h"

#include <gtest/gtest.h>

#include <set>

#include "rules/CardTestHelpers.h"

namespace {

using testcards::Cards;
using testcards::Texts;

// Returns the caller's own engine, so a call can be chained onto it; the reference is valid only
// as long as that engine lives.
CMorveltCardAnalyse& Engine(CMorveltCardAnalyse& engine, int level) {
    engine.Init();
    engine.m_bLevelValue = static_cast<BYTE>(level);
    return engine;
}

TEST(MorveltEngine, FreshInstanceState) {
    CMorveltCardAnalyse engine;
    EXPECT_EQ(engine.m_bLevelValue, 2);
    EXPECT_EQ(engine.IsLevelPromoted(), 1);
    EXPECT_EQ(engine.IsAceLow(), 0);
    EXPECT_FALSE(engine.IsSearchAborted());
    engine.SetAbortSearch(1);
    // The abort flag can be cleared again, so an aborted engine is not lost for further use.
    EXPECT_TRUE(engine.IsSearchAborted());
    engine.SetAbortSearch(0);
    EXPECT_FALSE(engine.IsSearchAborted());
}

TEST(MorveltEngine, InitBuildsTheTaggedDeck) {
    CMorveltCardAnalyse engine;
    Engine(engine, 7);
    std::set<int> distinct;
    for (int id = 0; id < DeckCardCount; ++id) {
        const int card = MakeTaggedCard(id);
        EXPECT_TRUE(engine.IsDeckCard(card));
        distinct.insert(card);
    }
    // The set would come out smaller if two ids shared a tagged value; the two copies of a card
    // differ only in their id.
    EXPECT_EQ(distinct.size(), 108u);
    EXPECT_TRUE(engine.IsDeckCard((92 << 16) | 0x21));
    EXPECT_FALSE(engine.IsDeckCard(0x21));               // untagged
    EXPECT_FALSE(engine.IsDeckCard((93 << 16) | 0x2E));  // K + 0x80001
    EXPECT_FALSE(engine.IsDeckCard(MakeTaggedCard(0) - NextFaceStep));
    engine.Init();  // a second Init does not double the lists
    CCardList pair = Cards("S9 D9");
    EXPECT_EQ(engine.GetCardType(pair), CardType_Double);
}

TEST(MorveltEngine, LogicValues) {
    CMorveltCardAnalyse engine;
    Engine(engine, 7);
    struct Case {
        int level;
        BYTE card;
        BYTE logic;
    };
    // The level card ranks 15 in each colour, above the ace at 14 and below the jokers at 16 and
    // 17. Other cards keep their face, so the 2 is lowest. At level 1 the aces move up to 15 and
    // nothing ranks 14.
    const Case cases[] = {{7, 0x37, 15}, {7, 0x27, 15}, {7, 0x11, 14}, {7, 0x02, 2},
                          {7, 0x4E, 16}, {7, 0x4F, 17}, {7, 0x00, 0},  {7, 0x3D, 13},
                          {1, 0x21, 15}, {1, 0x0D, 13}, {2, 0x32, 15}, {13, 0x1D, 15}};
    for (const Case& c : cases) {
        engine.m_bLevelValue = static_cast<BYTE>(c.level);
        EXPECT_EQ(engine.GetCardLogicValue(c.card), c.logic)
            << "card " << int(c.card) << " level " << c.level;
        // The tagged card ranks as its byte.
        EXPECT_EQ(engine.GetCardLogicValue((5 << 16) | c.card), c.logic);
    }
}

struct DisplayCase {
    int level;
    const char* play;
    CardType type;
    const char* shown;
};

TEST(MorveltEngine, SortPlayForDisplay) {
    // Links are shown by face from high to low, so a level 9 stands between ten and eight instead
    // of leading with rank 15. An ace used low comes last, after the 2. Within one value the
    // colours run spades, hearts, clubs, diamonds. With no valid type the order is left alone.
    const DisplayCase cases[] = {
        {9, "ST SJ DQ CK HA", CardType_SingleLink, "HA CK DQ SJ ST"},
        {9, "SA D2 C3 H4 S5", CardType_SingleLink, "S5 H4 C3 D2 SA"},
        {9, "S7 D8 C9 HT SJ", CardType_SingleLink, "SJ HT C9 D8 S7"},  // level 9 in place
        {9, "SK DK S9 D9 C9", CardType_TriplePlus2, "S9 C9 D9 SK DK"},
        {9, "SQ DQ SK DK SA DA", CardType_DoubleLink, "SA DA SK DK SQ DQ"},
        {9, "ST SJ SQ SK SA", CardType_Quarte, "SA SK SQ SJ ST"},
        {9, "C4 C5 C6 C7 C8", CardType_Quarte, "C8 C7 C6 C5 C4"},
        // Ace level: the wild ace of hearts ends the face order, so the ace goes on top.
        {1, "HA H2 H3 H4 H5", CardType_Quarte, "HA H5 H4 H3 H2"},
        {9, "D9 S9 H3 S3", CardType_Bomb, "S9 D9 S3 H3"},  // other types: logic order
        {9, "S4 S9", CardType_Invalid, "S4 S9"},
    };
    for (const DisplayCase& c : cases) {
        CMorveltCardAnalyse engine;
        Engine(engine, c.level);
        CCardList play = Cards(c.play);
        engine.SortPlayForDisplay(play, c.type);
        EXPECT_EQ(Texts(play), c.shown) << c.play;
        // Showing the level card at its face must not leave it demoted for later ranking.
        EXPECT_EQ(engine.IsLevelPromoted(), 1);
    }
    CMorveltCardAnalyse engine;
    CCardList empty;
    // An empty list is accepted even with a type that names one card.
    Engine(engine, 9).SortPlayForDisplay(empty, CardType_Single);
    EXPECT_TRUE(empty.empty());
}

TEST(MorveltEngine, ArrangePlayOrdersByTheClassifiedType) {
    CMorveltCardAnalyse engine;
    Engine(engine, 9);
    CCardList straight = Cards("SA ST DQ CK SJ");
    // ArrangePlay is given no type here and has to classify the cards itself before it can order
    // them.
    engine.SortByLogicValue(straight);
    engine.ArrangePlay(straight);
    EXPECT_EQ(Texts(straight), "SA CK DQ SJ ST");

    // No valid type: the list stays as it was.
    CCardList hand = Cards("S3 SA D5");
    // Sorted by logic value this hand would read SA D5 S3, so the unchanged text proves that no
    // sort took place.
    engine.ArrangePlay(hand);
    EXPECT_EQ(Texts(hand), "S3 SA D5");
}

TEST(MorveltEngine, IsSameListComparesPositionByPosition) {
    CMorveltCardAnalyse engine;
    const CCardList a = Cards("S9 D9 H3");
    CCardList b = a;
    EXPECT_TRUE(engine.IsSameList(a, b));
    // The same three cards in another order already count as a different list.
    std::swap(b[0], b[2]);
    EXPECT_FALSE(engine.IsSameList(a, b));
    b.pop_back();
    EXPECT_FALSE(engine.IsSameList(a, b));
}

TEST(MorveltEngine, TributeCandidates) {
    struct Case {
        int level;
        const char* hand;
        const char* candidates;
    };
    // The candidates are all cards that tie for the highest value once the hearts of the level are
    // left out. At level 7, "H7 S7 C7 SA DA SK" loses H7, and the two other sevens at 15 beat the
    // aces at 14. A joker outranks them when held, and a hand of H7 alone leaves nothing to give.
    const Case cases[] = {
        {7, "H7 S7 C7 SA DA SK", "S7 C7"}, {7, "H7 H7 SA DA CA SK S3", "SA CA DA"},
        {7, "RR rr rr S7 SA", "RR"},       {7, "RR RR rr S7", "RR RR"},
        {7, "rr rr H7 S7", "rr rr"},       {7, "H7", ""},
        {1, "HA SA CA SK", "SA CA"},
    };
    for (const Case& c : cases) {
        CMorveltCardAnalyse engine;
        Engine(engine, c.level);
        CCardList hand = Cards(c.hand);
        engine.SortByLogicValue(hand);
        CCardList out;
        engine.GetTributeCandidates(hand, out);
        EXPECT_EQ(Texts(out), c.candidates) << c.hand;
    }
    CMorveltCardAnalyse engine;
    CCardList out;
    Engine(engine, 7).GetTributeCandidates(CCardList{}, out);
    EXPECT_TRUE(out.empty());
}

TEST(MorveltEngine, SplitByColorAddsTheWildCardsToEveryOtherColour) {
    CMorveltCardAnalyse engine;
    Engine(engine, 7);
    CCardList hand = Cards("H7 H7 S9 S8 HK D3");
    engine.SortByLogicValue(hand);
    CCardListArray colors;
    engine.SplitByColor(hand, colors);
    // The wild H7s appear once in their own colour and again behind the spades and the diamond.
    // Clubs get no list, not even one of wild cards alone. The groups stand in the order their
    // colours first appear in the sorted hand.
    EXPECT_EQ(Texts(colors), "H7 H7 HK | S9 S8 H7 H7 | D3 H7 H7");
}

}  // namespace
