// Over many random hands and table plays (fixed seeds): every hint is drawn from the hand and
// beats the table; every finder play is a play of its type once its wild cards are resolved;
// no single, pair or whole bomb that beats the table is missing from the hints.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <vector>

#include "rules/CardTestHelpers.h"
#include "rules/MorveltCardAnalyse.h"

namespace {

using testcards::Cards;
using testcards::DrawnFrom;
using testcards::Texts;

constexpr BYTE kLevels[] = {1, 2, 5, 7, 9, 13};

class HintProperty : public ::testing::Test {
protected:
    void SetUp() override { engine.Init(); }

    // A 27-card hand that holds at least one wild card, so the wild stages always run.
    CCardList RandomHand(std::mt19937& rng) {
        CCardList hand = testcards::RandomDeal(rng);
        if (!engine.HasWildCard(hand)) {
            CCardList wild;
            engine.GetWildCardIds(wild);
            hand[0] = wild[rng() % 2];
        }
        engine.SortByLogicValue(hand);
        return hand;
    }

    CCardList Sorted(CCardList cards) {
        engine.SortByLogicValue(cards);
        return cards;
    }

    // The logic value a one- or two-card play stands for: a wild card in a pair takes the value
    // of the other card.
    int StandsFor(const CCardList& play) {
        for (const int card : play)
            if (!engine.IsWildCard(card))
                return engine.GetCardLogicValue(card);
        return engine.GetCardLogicValue(play[0]);
    }

    CMorveltCardAnalyse engine;
};

struct TableTurn {
    CardType type;
    const char* cards;
};

const TableTurn kTurns[] = {
    {CardType_Single, "S9"},
    {CardType_Single, "D3"},
    {CardType_Single, "SK"},
    {CardType_Double, "S5 D5"},
    {CardType_Double, "SJ DJ"},
    {CardType_Triple, "S4 D4 C4"},
    {CardType_TriplePlus2, "S5 D5 C5 S3 D3"},
    {CardType_SingleLink, "S3 D4 C5 H6 S8"},
    {CardType_SingleLink, "S9 DT CJ HQ SK"},
    {CardType_DoubleLink, "S3 D3 S4 D4 S5 D5"},
    {CardType_TripleLink, "S6 D6 C6 S8 D8 C8"},
    {CardType_Bomb, "S8 D8 C8 H8"},
    {CardType_Bomb, "S4 D4 C4 H4 S4 D4"},
    {CardType_Quarte, "D3 D4 D5 D6 D8"},
};

TEST_F(HintProperty, HintsAreHeldBeatTheTableAndMissNoSinglePairOrBomb) {
    int checked = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        engine.m_bLevelValue = kLevels[seed % std::size(kLevels)];
        const CCardList hand = RandomHand(rng);
        for (const TableTurn& t : kTurns) {
            const CCardList turn = Sorted(Cards(t.cards));
            if (engine.GetCardType(turn) != t.type)
                continue;  // a level card changed what the table play is at this level
            CCardListArray hints;
            engine.SearchHints(hand, hints, turn, t.type);
            SCOPED_TRACE("seed " + std::to_string(seed) + ", table " + t.cards);
            for (const CCardList& hint : hints) {
                ASSERT_TRUE(DrawnFrom(hint, hand)) << Texts(hint);
                EXPECT_TRUE(engine.CanBeat(turn, Sorted(hint), t.type, 1)) << Texts(hint);
                ++checked;
            }
            EXPECT_EQ(engine.IsLevelPromoted(), 1);
            EXPECT_EQ(engine.IsAceLow(), 0);

            // Singles and pairs of the hand that beat the table, by the value they stand for.
            std::set<int> hintedValues;
            for (const CCardList& hint : hints)
                if (hint.size() == (t.type == CardType_Single ? 1 : 2))
                    hintedValues.insert(StandsFor(hint));
            if (t.type == CardType_Single) {
                for (const int card : hand) {
                    if (engine.CanBeat(turn, CCardList{card}, t.type, 1)) {
                        EXPECT_TRUE(hintedValues.count(StandsFor(CCardList{card})))
                            << Texts(CCardList{card});
                    }
                }
            }
            if (t.type == CardType_Double) {
                for (int i = 0; i < hand.size(); ++i)
                    for (int j = i + 1; j < hand.size(); ++j) {
                        const CCardList pair{hand[i], hand[j]};
                        if (engine.CanBeat(turn, pair, t.type, 1)) {
                            EXPECT_TRUE(hintedValues.count(StandsFor(pair))) << Texts(pair);
                        }
                    }
            }

            // Every whole group of four or more equal cards that beats the table.
            if (hints.size() <= 96) {
                CCardListArray groups;
                engine.SplitByValue(hand, groups, 0);
                for (const CCardList& group : groups) {
                    if (group.size() < 4 || !engine.CanBeat(turn, group, t.type, 0))
                        continue;
                    EXPECT_NE(std::find(hints.begin(), hints.end(), group), hints.end())
                        << Texts(group);
                }
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

TEST_F(HintProperty, FinderPlaysAreOfTheirTypeOnceResolved) {
    CCardList ids;
    int checked = 0;
    for (unsigned seed = 100; seed < 130; ++seed) {
        std::mt19937 rng(seed);
        engine.m_bLevelValue = kLevels[seed % std::size(kLevels)];
        engine.GetWildCardIds(ids);
        const CCardList hand = RandomHand(rng);
        const struct {
            CardType type;
            CCardListArray plays;
        } lists[] = {
            {CardType_KingBomb,
             [&] {
                 CCardListArray o;
                 engine.FindKingBomb(hand, o);
                 return o;
             }()},
            {CardType_Quarte,
             [&] {
                 CCardListArray o;
                 engine.FindQuarte(hand, o, 1);
                 return o;
             }()},
            {CardType_TripleLink,
             [&] {
                 CCardListArray o;
                 engine.FindTripleLink(hand, o, 1);
                 return o;
             }()},
            {CardType_Bomb,
             [&] {
                 CCardListArray o;
                 engine.FindBomb(hand, o, 4, 1);
                 return o;
             }()},
            {CardType_DoubleLink,
             [&] {
                 CCardListArray o;
                 engine.FindDoubleLink(hand, o, 1);
                 return o;
             }()},
            {CardType_TriplePlus2,
             [&] {
                 CCardListArray o;
                 engine.FindTriplePlus2(hand, o, 1);
                 return o;
             }()},
            {CardType_SingleLink,
             [&] {
                 CCardListArray o;
                 engine.FindSingleLink(hand, o, 1);
                 return o;
             }()},
        };
        for (const auto& list : lists) {
            for (const CCardList& found : list.plays) {
                SCOPED_TRACE("seed " + std::to_string(seed) + ", type " +
                             std::to_string(list.type) + ", play " + Texts(found));
                ASSERT_TRUE(DrawnFrom(found, hand));
                const CCardList play = Sorted(found);
                CardType type = engine.GetCardType(play);
                if (type != list.type && engine.ClassifyWild(play) == CardType_Wild) {
                    CCardList resolved;
                    CCardList extra;
                    type = engine.ResolveWildCards(play, resolved, ids, extra, list.type);
                    // Two wild cards that make a straight of one colour resolve as a flush.
                    if (type != list.type)
                        type = engine.GetBestWildType(play, CardType_Invalid);
                }
                // A straight of one colour is a straight flush; a bomb may hide in a wild play.
                const bool flush = list.type == CardType_SingleLink && type == CardType_Quarte;
                EXPECT_TRUE(type == list.type || flush) << type;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 500);
}

}  // namespace
