// The pruning of wild resolutions: MayResolveAs may only say no where no resolution gives the
// type, since the beat check and the resolution skip the resolutions it rules out.

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "rules/CardTestHelpers.h"
#include "rules/MorveltCardAnalyse.h"

namespace {

using testcards::Cards;
using testcards::Texts;

constexpr CardType kWanted[] = {
    CardType_Single,      CardType_Double,     CardType_Triple,
    CardType_TriplePlus2, CardType_SingleLink, CardType_DoubleLink,
    CardType_TripleLink,  CardType_Bomb,       CardType_Quarte,
};

class WildPrune : public ::testing::Test {
protected:
    void SetUp() override { engine.Init(); }

    CardType Resolve(const CCardList& play, CardType wanted) {
        CCardList ids, extra, out;
        engine.GetWildCardIds(ids);
        return engine.ResolveWildCards(play, out, ids, extra, wanted);
    }

    // Plays of every kind from a random hand, with one or two of their cards turned into the
    // level's wild hearts, so that many of them resolve to some type.
    CCardListArray NearPlays(std::mt19937& rng) {
        const CCardList hand = [&] {
            CCardList cards = testcards::RandomDeal(rng);
            engine.SortByLogicValue(cards);
            return cards;
        }();
        CCardListArray plays;
        engine.FindQuarte(hand, plays, 1);
        engine.FindBomb(hand, plays, 4, 0);
        engine.FindSingleLink(hand, plays, 0);
        engine.FindDoubleLink(hand, plays, 0);
        engine.FindTripleLink(hand, plays, 0);
        engine.FindTriplePlus2(hand, plays, 0);
        CCardListArray groups;
        engine.SplitByValue(hand, groups, 1);
        plays.insert(plays.end(), groups.begin(), groups.end());

        CCardList ids;
        engine.GetWildCardIds(ids);
        CCardListArray near;
        for (CCardList play : plays) {
            if (play.Contains(ids[0]) || play.Contains(ids[1]))
                continue;
            const int wilds = 1 + static_cast<int>(rng() % 2);
            for (int w = 0; w < wilds && w < play.size(); ++w)
                play[static_cast<int>(rng() % static_cast<unsigned>(play.size()))] = ids[w];
            if (play.Contains(ids[0]) && play.Contains(ids[1]) && wilds == 1)
                continue;
            engine.SortByLogicValue(play);
            near.push_back(play);
        }
        return near;
    }

    CMorveltCardAnalyse engine;
};

TEST_F(WildPrune, NeverRulesOutATypeAResolutionGives) {
    std::mt19937 rng(4711);
    std::map<CardType, int> found;
    for (const BYTE level : {BYTE{1}, BYTE{2}, BYTE{6}, BYTE{10}, BYTE{13}}) {
        engine.m_bLevelValue = level;
        for (int deal = 0; deal < 12; ++deal) {
            for (const CCardList& play : NearPlays(rng)) {
                for (const CardType wanted : kWanted) {
                    if (Resolve(play, wanted) != wanted)
                        continue;
                    ++found[wanted];
                    EXPECT_TRUE(engine.MayResolveAs(play, wanted))
                        << "level " << int(level) << " type " << wanted << ": " << Texts(play);
                }
            }
        }
    }
    // Every type was reached, so the check above was not empty for any of them.
    for (const CardType wanted : kWanted)
        EXPECT_GT(found[wanted], 0) << "type " << wanted;
}

TEST_F(WildPrune, RulesOutBySizeColourAndFaces) {
    engine.m_bLevelValue = 2;  // the wild card is H2
    const struct {
        const char* cards;
        CardType type;
        bool may;
    } cases[] = {
        {"H2 S9", CardType_Double, true},
        {"H2 S9 D8", CardType_Triple, false},  // two faces besides the wild card
        {"H2 H2 S9 S9 S9", CardType_Bomb, true},
        {"H2 H2 S9 S8 S7", CardType_Bomb, false},    // three faces
        {"H2 H2 S9 S8 S7", CardType_Quarte, true},   // one colour, faces apart
        {"H2 H2 S9 D8 S7", CardType_Quarte, false},  // two colours
        {"H2 S9 S8 S7 S6", CardType_Single, false},  // a single is one card
        {"H2 H2 S9 S9 D8 D8", CardType_DoubleLink, true},
        {"H2 H2 S9 S9 S9 D8", CardType_DoubleLink, false},  // three of a face
        {"H2 rr S9 S8 S7", CardType_SingleLink, false},     // a joker is in no straight
        {"H2 S9 S9 D8 D7", CardType_TriplePlus2, false},    // three faces
    };
    for (const auto& c : cases) {
        CCardList play = Cards(c.cards);
        engine.SortByLogicValue(play);
        EXPECT_EQ(engine.MayResolveAs(play, c.type), c.may) << c.cards << " as " << c.type;
    }
}

}  // namespace
