#pragma once
// The rules engine's known-answer signature: the hints and the quick-type finder plays over a
// fixed set of deals, card by card and in order, folded into one number. Any change to what
// the engine answers, or to the order of its answers, changes the number; the counts say how
// much was folded. `morvelt_rules_bench --signature` prints it and a rules test pins it.

#include <cstdint>
#include <cstdio>
#include <string>

#include "rules/RulesDeals.h"

namespace rulessignature {

struct Signature {
    std::uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a offset basis
    int lists = 0;
    int plays = 0;
    int cards = 0;
};

inline std::string Format(const Signature& s) {
    char text[128];
    std::snprintf(text, sizeof text, "signature %016llx lists %d plays %d cards %d",
                  static_cast<unsigned long long>(s.hash), s.lists, s.plays, s.cards);
    return text;
}

// Folds lists of plays into a signature: every tagged card, a mark after each play, and the
// list's tag and size after each list.
class Folder {
public:
    void List(int tag, const CCardListArray& plays) {
        for (const CCardList& play : plays) {
            for (const int card : play)
                Word(static_cast<std::uint32_t>(card));
            Word(0xFFFFFFFFu);
            m_signature.cards += play.size();
        }
        Word(0xFFFF0000u | static_cast<std::uint32_t>(tag & 0xFFFF));
        Word(static_cast<std::uint32_t>(plays.size()));
        m_signature.plays += static_cast<int>(plays.size());
        ++m_signature.lists;
    }

    const Signature& Result() const { return m_signature; }

private:
    void Word(std::uint32_t word) {
        for (int i = 0; i < 4; ++i) {
            m_signature.hash ^= (word >> (8 * i)) & 0xFFu;
            m_signature.hash *= 0x100000001B3ull;  // FNV-1a prime
        }
    }

    Signature m_signature;
};

struct Turn {
    CardType type;
    CCardList cards;
};

// The type the dialog records for a play arriving on an empty table.
inline CardType RecordedType(CMorveltCardAnalyse& engine, const CCardList& play) {
    if (engine.ClassifyWild(play) != CardType_Invalid)
        return engine.GetBestWildType(play, CardType_Invalid);
    return engine.GetCardType(play);
}

// One play of each searched type drawn at random from another hand, the way such plays reach
// the table: the finders (wild cards standing in) and groups of equal cards.
inline std::vector<Turn> TurnsFrom(CMorveltCardAnalyse& engine,
                                   const CCardList& other,
                                   rulesdeals::DealSource& source) {
    std::vector<CCardListArray> pools(9);
    CCardListArray groups;
    engine.SplitByValue(other, groups, 1);
    for (int n = 1; n <= 3; ++n)
        for (const CCardList& group : groups)
            if (group.size() >= n) {
                CCardList play;
                play.AppendCards(group, n);
                pools[static_cast<size_t>(n - 1)].push_back(play);
            }
    engine.FindTriplePlus2(other, pools[3], 1);
    engine.FindSingleLink(other, pools[4], 1);
    engine.FindDoubleLink(other, pools[5], 1);
    engine.FindTripleLink(other, pools[6], 1);
    engine.FindBomb(other, pools[7], 4, 1);
    engine.FindQuarte(other, pools[8], 1);

    std::vector<Turn> turns;
    for (const CCardListArray& pool : pools) {
        if (pool.empty())
            continue;
        CCardList play = pool[static_cast<size_t>(source.Below(static_cast<int>(pool.size())))];
        engine.SortByLogicValue(play);
        const CardType type = RecordedType(engine, play);
        if (type != CardType_Invalid && type != CardType_KingBomb)
            turns.push_back(Turn{type, play});
    }
    return turns;
}

// The fixed table plays that are of their type at the engine's level.
inline std::vector<Turn> FixedTurns(CMorveltCardAnalyse& engine) {
    std::vector<Turn> turns;
    for (const rulesdeals::TablePlay& play : rulesdeals::kTablePlays) {
        CCardList cards = rulesdeals::TableCards(engine, play);
        if (!cards.empty())
            turns.push_back(Turn{play.type, cards});
    }
    return turns;
}

// Folds everything the two search workers answer for one hand: the free leads, the hints
// against each turn (the dialog's call, and a short search without wild cards), then the
// seven finders as the quick-type worker calls them.
inline void FoldHand(CMorveltCardAnalyse& engine,
                     Folder& folder,
                     const CCardList& hand,
                     const std::vector<Turn>& turns) {
    const auto hints = [&](int tag, const CCardList& turn, CardType type, BYTE max, BYTE all,
                           BYTE useWild) {
        CCardListArray out;
        engine.SearchHints(hand, out, turn, type, max, all, useWild);
        folder.List(tag, out);
    };
    const CCardList freeLead;
    hints(1, freeLead, CardType_Invalid, 96, 1, 1);
    hints(2, freeLead, CardType_Invalid, 96, 0, 1);
    for (const CardType type : {CardType_TriplePlus2, CardType_SingleLink, CardType_DoubleLink,
                                CardType_TripleLink, CardType_Bomb, CardType_Quarte})
        hints(3, freeLead, type, 96, 1, 1);
    for (const Turn& turn : turns) {
        hints(100 + turn.type, turn.cards, turn.type, 96, 1, 1);
        hints(200 + turn.type, turn.cards, turn.type, 8, 1, 0);
    }

    const auto find = [&](int tag, auto finder) {
        CCardListArray out;
        finder(out);
        folder.List(tag, out);
    };
    find(334, [&](CCardListArray& out) { engine.FindKingBomb(hand, out); });
    find(338, [&](CCardListArray& out) { engine.FindQuarte(hand, out, 1); });
    find(323, [&](CCardListArray& out) { engine.FindTripleLink(hand, out, 1); });
    find(333, [&](CCardListArray& out) { engine.FindBomb(hand, out, 4, 1); });
    find(322, [&](CCardListArray& out) { engine.FindDoubleLink(hand, out, 1); });
    find(318, [&](CCardListArray& out) { engine.FindTriplePlus2(hand, out, 1); });
    find(321, [&](CCardListArray& out) { engine.FindSingleLink(hand, out, 1); });
}

inline constexpr std::uint32_t kSignatureSeed = 13;
inline constexpr int kSignatureDeals = 26;

// The signature: kSignatureDeals random deals at every level in turn, holding the wild
// hearts as dealt, one or both (a third each), searched against plays from the next hand of
// the deal; then the hard deals against the fixed table plays.
inline Signature Compute() {
    CMorveltCardAnalyse engine;
    engine.Init();
    Folder folder;
    rulesdeals::DealSource source(kSignatureSeed);
    for (int d = 0; d < kSignatureDeals; ++d) {
        engine.m_bLevelValue = static_cast<BYTE>(1 + d % 13);
        const std::vector<int> deck = source.NextDeck();
        CCardList hand = rulesdeals::HandOf(deck, 0);
        rulesdeals::GiveWildCards(engine, hand, d % 3);
        engine.SortByLogicValue(hand);
        CCardList other = rulesdeals::HandOf(deck, 1);
        engine.SortByLogicValue(other);
        FoldHand(engine, folder, hand, TurnsFrom(engine, other, source));
    }
    const auto foldHard = [&](const auto& deals) {
        for (const rulesdeals::HardDeal& deal : deals) {
            const CCardList hand = rulesdeals::HardHand(engine, deal);
            FoldHand(engine, folder, hand, FixedTurns(engine));
        }
    };
    foldHard(rulesdeals::kHardHintDeals);
    foldHard(rulesdeals::kHardFinderDeals);
    return folder.Result();
}

}  // namespace rulessignature
