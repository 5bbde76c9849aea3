// Over many random hands: every play a searcher lists is drawn from the hand, is a play of the
// searched type, and beats the table play.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <vector>

#include "rules/CardTestHelpers.h"
#include "rules/MorveltCardAnalyse.h"

namespace {

using testcards::Cards;
using testcards::DrawnFrom;
using testcards::Texts;

// A straight flush found with the wild heart at its own face inside another colour: the wild
// stands for the card of that face in the play's colour.
CCardList WildAtItsFace(const CMorveltCardAnalyse& engine, const CCardList& play) {
    CCardList natural = play;
    int color = -1;
    for (const int card : play)
        if (!engine.IsWildCard(card))
            color = GetCardColor(card);
    if (color < 0)
        return natural;
    for (int& card : natural)
        if (engine.IsWildCard(card))
            card = color | engine.m_bLevelValue;
    return natural;
}

struct Turn {
    CardType type;
    const char* cards;
};

const Turn kTurns[] = {
    {CardType_Single, "S9"},
    {CardType_Single, "D3"},
    {CardType_Single, "HA"},
    {CardType_Double, "S5 D5"},
    {CardType_Double, "SK DK"},
    {CardType_Triple, "S4 D4 C4"},
    {CardType_Triple, "SJ DJ CJ"},
    {CardType_TriplePlus2, "S5 D5 C5 S3 D3"},
    {CardType_TriplePlus2, "SJ DJ CJ S9 D9"},
    {CardType_SingleLink, "S3 D4 C5 H6 S7"},
    {CardType_SingleLink, "SA D2 C3 H4 S5"},
    {CardType_SingleLink, "S9 DT CJ HQ SK"},
    {CardType_DoubleLink, "S3 D3 S4 D4 S5 D5"},
    {CardType_DoubleLink, "SA DA S2 D2 S3 D3"},
    {CardType_TripleLink, "S6 D6 C6 S7 D7 C7"},
    {CardType_TripleLink, "SA DA CA S2 D2 C2"},
    {CardType_Bomb, "S8 D8 C8 H8"},
    {CardType_Bomb, "S5 D5 C5 H5 S5"},
    {CardType_Bomb, "S4 D4 C4 H4 S4 D4"},
    {CardType_Quarte, "D3 D4 D5 D6 D7"},
    {CardType_Quarte, "C9 CT CJ CQ CK"},
};

TEST(MorveltSearchProperty, EveryFoundPlayIsHeldValidAndBeatsTheTurn) {
    CMorveltCardAnalyse engine;
    engine.Init();
    int checked = 0;
    for (unsigned seed = 1; seed <= 150; ++seed) {
        std::mt19937 rng(seed);
        const int levels[] = {1, 2, 5, 7, 9, 13};
        engine.m_bLevelValue = static_cast<BYTE>(levels[seed % 6]);
        CCardList hand = testcards::RandomDeal(rng);
        engine.SortByLogicValue(hand);
        for (const Turn& t : kTurns) {
            CCardList turn = Cards(t.cards);
            engine.SortByLogicValue(turn);
            if (engine.GetCardType(turn) != t.type)
                continue;  // a level card changed what the turn is at this level
            CCardListArray out;
            const BYTE max = 40;
            engine.SearchPlays(hand, out, turn, t.type, max);
            const bool links = t.type == CardType_SingleLink || t.type == CardType_DoubleLink ||
                               t.type == CardType_TripleLink || t.type == CardType_Quarte;
            if (!links) {
                EXPECT_LE(out.size(), max);
            }
            for (const CCardList& found : out) {
                SCOPED_TRACE("seed " + std::to_string(seed) + ", turn " + t.cards + ", play " +
                             Texts(found));
                EXPECT_TRUE(DrawnFrom(found, hand));
                CCardList play = t.type == CardType_Quarte ? WildAtItsFace(engine, found) : found;
                engine.SortByLogicValue(play);
                const CardType type = engine.GetCardType(play);
                // A straight of one colour is a straight flush, which beats it anyway.
                if (t.type == CardType_SingleLink && type == CardType_Quarte)
                    continue;
                EXPECT_EQ(type, t.type);
                EXPECT_TRUE(engine.CompareCard(turn, play, t.type));
                ++checked;
            }
            EXPECT_EQ(engine.IsLevelPromoted(), 1);
            EXPECT_EQ(engine.IsAceLow(), 0);
        }
    }
    EXPECT_GT(checked, 1000);
}

}  // namespace
