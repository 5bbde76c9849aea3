// The engine frame: sorting, grouping, classification and dispatch. The sorts and the
// registered maps are exercised through the game's engine, whose Init fills them.

#include "rules/CardAnalyse.h"

#include <gtest/gtest.h>

#include "rules/CardTestHelpers.h"
#include "rules/MorveltCardAnalyse.h"

namespace {

using testcards::Cards;
using testcards::Texts;

// Uses the game's own engine, so the inherited frame runs with the rank order and the maps of a
// real game.
class CardAnalyseFrame : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Init();
        // At level 7 the sevens rank between the jokers and the aces, and the 2 is the lowest
        // card, unlike in the base engine where it tops the ace.
        engine.m_bLevelValue = 7;
    }
    CMorveltCardAnalyse engine;
};

TEST_F(CardAnalyseFrame, SortByLogicValueBreaksTiesByTheWholeTaggedValue) {
    CCardList cards = Cards("D3 S7 S7 RR D2 HA CA H7 rr");
    // Both cards print as S7, so their tagged values are kept to tell the copies apart after the
    // sort.
    const int firstSpade = cards[1];
    const int secondSpade = cards[2];
    engine.SortByLogicValue(cards);
    EXPECT_EQ(Texts(cards), "RR rr S7 S7 H7 HA CA D3 D2");
    EXPECT_EQ(cards[2], secondSpade);  // the second copy (higher id) first
    EXPECT_EQ(cards[3], firstSpade);

    // Plain bytes: the higher colour first.
    CCardList bytes{0x05, 0x35, 0x15, 0x25};
    engine.SortByLogicValue(bytes);
    EXPECT_EQ(bytes, (CCardList{0x35, 0x25, 0x15, 0x05}));

    // Face order ignores the level: K is 13, then 7, 2, and the ace counts as 1, so it comes last.
    CCardList faces = Cards("SK DA C7 H2");
    engine.SortByFaceValue(faces);
    EXPECT_EQ(Texts(faces), "SK C7 H2 DA");
}

TEST_F(CardAnalyseFrame, SortModes) {
    CCardList hand = Cards("D5 C5 H5 S9 D9 SK SA DA CA HA");
    CCardList unchanged = hand;
    // 3 selects none of the orders, and the list must come back untouched.
    engine.SortCardList(unchanged, 3);
    EXPECT_EQ(unchanged, hand);

    CCardList byCount = hand;
    // Group size comes before rank: four aces, three 5s, two 9s, then the lone king, although a
    // king outranks a 5 and a 9.
    engine.SortCardList(byCount, CardSort_ByCount);
    EXPECT_EQ(Texts(byCount), "SA HA CA DA H5 C5 D5 S9 D9 SK");

    // Colour groups: the group whose top card has the greatest tagged value leads, so the joker
    // group first, then by the id of each group's top card (C2 98, DK 80, H9 52, S7 38).
    CCardList mixed = Cards("D3 S4 H9 C2 rr DK S7");
    // Inside a colour the logic order holds, as in DK D3. S7 is the highest-ranked card after the
    // joker, yet its group is last because groups go by id.
    engine.SortCardList(mixed, CardSort_ByColor);
    EXPECT_EQ(Texts(mixed), "rr C2 DK D3 H9 S7 S4");

    CCardList byLogic = Cards("D3 S4 RR");
    engine.SortCardList(byLogic, CardSort_ByLogicValue);
    EXPECT_EQ(Texts(byLogic), "RR S4 D3");
}

TEST_F(CardAnalyseFrame, GroupingHelpers) {
    CCardList hand = Cards("S9 D9 C9 SK DK D3");
    // AnalyseByCount and SplitByValue are given a sorted hand, in which equal values lie next to
    // each other.
    engine.SortByLogicValue(hand);

    CCardCountMap counts;
    // The key is how many cards share a value, so the three 9s are found under 3.
    engine.AnalyseByCount(hand, counts);
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(Texts(counts[3]), "S9 C9 D9");
    EXPECT_EQ(Texts(counts[2]), "SK DK");
    EXPECT_EQ(Texts(counts[1]), "D3");

    CCardListArray fromBack;
    // With 1 as the last argument the walk starts at the low end: the 3 comes first, while the
    // cards inside a group keep their hand order.
    engine.SplitByValue(hand, fromBack, 1);
    EXPECT_EQ(Texts(fromBack), "D3 | S9 C9 D9 | SK DK");

    // The placeholder group shows that old content of the result is replaced, not added to.
    CCardListArray groups{CCardList{1}};
    CCardList unsorted = Cards("D3 SK S9 DK C9 D9");
    engine.SplitIntoGroups(groups, unsorted);
    EXPECT_EQ(Texts(groups), "SK DK | S9 C9 D9 | D3");
    // SplitIntoGroups also sorts the caller's list in place.
    EXPECT_EQ(unsorted, hand);

    CCardList joined{5};
    // The old 5 is dropped, and the kings come out before the 3 although their group was passed
    // second.
    engine.JoinGroups(joined, CCardListArray{Cards("D3"), Cards("SK DK")});
    EXPECT_EQ(Texts(joined), "SK DK D3");

    CCardListArray colors;
    // Cards of one colour meet in one group even when others lie between them, as D9 does between
    // S9 and S3.
    engine.GroupByColor(Cards("S9 D9 S3 H4 D5"), colors);
    EXPECT_EQ(Texts(colors), "S9 S3 | D9 D5 | H4");
}

TEST_F(CardAnalyseFrame, RemovingFromGroups) {
    CCardList hand = Cards("SK DK S9 D3");
    CCardListArray groups;
    engine.SplitIntoGroups(groups, hand);
    // A group that becomes empty is removed from the array, so later groups move up an index.
    EXPECT_TRUE(engine.RemoveCardsFromGroups(groups, CCardList{hand[2]}));  // the only 9
    EXPECT_EQ(Texts(groups), "SK DK | D3");
    // The result is false because one card is missing, but the king that was found stays removed.
    EXPECT_FALSE(engine.RemoveCardsFromGroups(groups, CCardList{hand[0], MakeTaggedCard(1)}));
    EXPECT_EQ(Texts(groups), "DK | D3");

    // Backs of another hand: groups of blank cards.
    CCardListArray backs{CCardList{0x05}, CCardList(BYTE{1}), CCardList(BYTE{2})};
    // One blank goes per call. The group of one blank empties and disappears, so the group of two
    // moves to index 1.
    engine.RemoveBlankFromGroups(backs);
    EXPECT_EQ(backs.size(), 2u);
    EXPECT_EQ(backs[1].size(), 2);
    CCardList blanks{0x05, 0, 0x06, 0};
    // Just the first blank is removed; the second stays at the end.
    engine.RemoveBlankCard(blanks);
    EXPECT_EQ(blanks, (CCardList{0x05, 0x06, 0}));
}

// The cards must come from a single group: 5 fails although the groups hold 7 together, and
// nothing changes. For 3, the group of four is the one large enough, and it gives up its last
// three cards.
TEST_F(CardAnalyseFrame, TakeFromGroups) {
    CCardListArray groups{CCardList{1, 2}, CCardList{3, 4, 5, 6}, CCardList{7}};
    EXPECT_FALSE(engine.TakeFromGroups(groups, 5));
    EXPECT_EQ(groups[1].size(), 4);
    EXPECT_TRUE(engine.TakeFromGroups(groups, 3));
    EXPECT_EQ(groups[0].size(), 2);
    EXPECT_EQ(groups[1], CCardList{3});
}

TEST_F(CardAnalyseFrame, DispatchGuards) {
    const CCardList pair = Cards("S9 D9");
    EXPECT_EQ(engine.GetCardType(CCardList{}), CardType_Invalid);
    // A lone blank card still counts as a single, so the back of an unknown card has a type.
    EXPECT_EQ(engine.GetCardType(CCardList(BYTE{1})), CardType_Single);
    EXPECT_FALSE(engine.CompareCard(CCardList{}, pair, CardType_Double));
    EXPECT_FALSE(engine.CompareCard(pair, CCardList{}, CardType_Double));
    EXPECT_TRUE(engine.CompareCard(Cards("S8 D8"), pair, CardType_Double));

    // The king bomb has no comparer and no searcher; codes outside the table are refused.
    const CCardList jokers = Cards("RR RR rr rr");
    EXPECT_FALSE(engine.CompareCard(jokers, jokers, CardType_KingBomb));
    // The refused searches share this list, so the one check that it is empty covers them
    // together.
    CCardListArray out;
    engine.SearchPlays(jokers, out, jokers, CardType_KingBomb, 96);
    engine.SearchPlays(pair, out, Cards("S2 D2"), -1, 96);
    engine.SearchPlays(pair, out, Cards("S2 D2"), 200, 96);
    EXPECT_FALSE(engine.CompareCard(pair, pair, 200));
    engine.SearchPlays(CCardList{}, out, Cards("S2 D2"), CardType_Double, 96);
    EXPECT_TRUE(out.empty());
    // The same pair and target now give a play, which shows that the empty results above came from
    // the guards.
    engine.SearchPlays(pair, out, Cards("S2 D2"), CardType_Double, 96);
    EXPECT_EQ(Texts(out), "S9 D9");
}

// The high half of the byte is the colour, from 0 for diamonds to 3 for spades, and the low half
// is the value, with 1 as the ace: 0x2D is the king of hearts.
TEST_F(CardAnalyseFrame, CardNames) {
    EXPECT_EQ(engine.GetCardName(0x2D), "红桃K");
    EXPECT_EQ(engine.GetCardName(0x0A), "方块10");
    EXPECT_EQ(engine.GetCardName(0x11), "梅花A");
    EXPECT_EQ(engine.GetCardName(0x32), "黑桃2");
    EXPECT_EQ(engine.GetCardName(SmallJoker), "小王");
    EXPECT_EQ(engine.GetCardName(BigJoker), "大王");
    // Levels count the ace as 14, whereas a card byte holds it as 1.
    EXPECT_EQ(CCardAnalyse::GetLevelName(14), "A");
    EXPECT_EQ(CCardAnalyse::GetValueName(0x4E), "小王");
}

TEST(CardAnalyseBase, LogicValueAndStrippedIds) {
    const CCardAnalyse base;
    EXPECT_EQ(base.GetCardLogicValue(0x21), 14);
    EXPECT_EQ(base.GetCardLogicValue(0x32), 15);
    // A blank card ranks level with a king, so a logic value alone does not reveal a blank.
    EXPECT_EQ(base.GetCardLogicValue(0x00), 13);
    EXPECT_EQ(base.GetCardLogicValue(0x3D), 13);
    EXPECT_EQ(base.GetCardLogicValue(MakeTaggedCard(104)), 16);
    EXPECT_EQ(base.GetCardLogicValue(BigJoker), 17);

    // The 7 placed here must be gone afterwards, since the output list is replaced.
    CCardList bytes{7};
    CCardAnalyse::StripCardIds(Cards("S7 RR"), bytes);
    EXPECT_EQ(bytes, (CCardList{0x37, 0x4F}));
    EXPECT_FALSE(base.IsDeckCard(MakeTaggedCard(3)));  // the base has no deck
}

}  // namespace
