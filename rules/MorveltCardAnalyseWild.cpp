// Wild cards: the two hearts of the level may stand for other cards. A wild play is resolved
// by trying candidates (real deck cards next to the play's cards) in place of each wild card
// and keeping the best type a candidate gives.

#include "rules/MorveltCardAnalyse.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

namespace {

// The king plus this is the ace of the same colour and copy (eight places up, face 13 -> 1).
constexpr int KingToAceStep = 0x7FFF4;

// A type passes the wanted filter when nothing is wanted, when it is the wanted type, or when
// it is bomb class and not lower than the wanted type.
bool PassesWanted(CardType type, CardType wanted) {
    return wanted == CardType_Invalid || type == wanted ||
           (type >= CardType_Bomb && type >= wanted);
}

}  // namespace

bool CMorveltCardAnalyse::HasWildCard(const CCardList& cards) const {
    for (const int card : cards)
        if (IsWildCard(card))
            return true;
    return false;
}

void CMorveltCardAnalyse::GetWildCardIds(CCardList& out) const {
    out.clear();
    const BYTE wild = GetWildCard();
    for (int id = 0; id + 1 < DeckCardCount; ++id) {
        if (DeckCardTable[id] == wild) {
            out.push_back((id << CardIdShift) | wild);
            out.push_back(((id + 1) << CardIdShift) | wild);
            return;
        }
    }
}

void CMorveltCardAnalyse::AddWildReplacement(CCardList& list, int card) const {
    const BYTE byte = GetCardByte(card);
    if (byte == GetWildCard() || byte >= CardColor_Joker || !IsDeckCard(card) ||
        list.Contains(card))
        return;
    list.push_back(card);
}

void CMorveltCardAnalyse::GetWildReplacements(const CCardList& cards, CCardList& out) const {
    // The cards listed so far, marked by deck id, stand in for AddWildReplacement's search of
    // the list: a tagged deck card is the list's element exactly when its id is marked. Only a
    // card outside the tagged deck is looked for in the list itself.
    std::uint64_t listed[2] = {0, 0};
    const auto mark = [&listed](int card) {
        const int id = GetCardId(card);
        listed[id >> 6] |= std::uint64_t{1} << (id & 63);
    };
    for (const int card : out)
        if (IsTaggedDeckCard(card))
            mark(card);
    const auto add = [&](int card) {
        const BYTE byte = GetCardByte(card);
        if (byte == GetWildCard() || byte >= CardColor_Joker)
            return;
        if (IsTaggedDeckCard(card)) {
            const int id = GetCardId(card);
            if (((listed[id >> 6] >> (id & 63)) & 1) != 0 || !IsDeckCard(card))
                return;
            mark(card);
            out.push_back(card);
            return;
        }
        AddWildReplacement(out, card);
    };
    for (const int card : cards) {
        if (GetCardByte(card) > CardColor_Joker)
            continue;
        // A card from outside (a scene or a replay) may hold any value: a neighbour past the
        // int range is no card.
        for (const std::int64_t step :
             {std::int64_t{0}, std::int64_t{NextFaceStep}, -std::int64_t{NextFaceStep}}) {
            const std::int64_t next = card + step;
            if (next >= INT_MIN && next <= INT_MAX)
                add(static_cast<int>(next));
        }
    }
    SortByLogicValue(out);
}

void CMorveltCardAnalyse::AddWildReplacementsOf(int card, CCardList& candidates) const {
    if (GetCardByte(card) > CardColor_Joker)
        return;
    const LogicOf logic = LogicValues();
    const auto keyOf = [&logic](int c) {
        return (static_cast<std::uint64_t>(logic(c)) << 32) | static_cast<std::uint32_t>(c);
    };
    for (const std::int64_t step :
         {std::int64_t{0}, std::int64_t{NextFaceStep}, -std::int64_t{NextFaceStep}}) {
        const std::int64_t next = card + step;
        if (next < INT_MIN || next > INT_MAX)
            continue;
        const int candidate = static_cast<int>(next);
        const BYTE byte = GetCardByte(candidate);
        if (byte == GetWildCard() || byte >= CardColor_Joker || !IsDeckCard(candidate) ||
            candidates.Contains(candidate))
            continue;
        // In the order of SortByLogicValue: logic value, then the whole tagged value.
        const std::uint64_t key = keyOf(candidate);
        const auto at = std::find_if(candidates.begin(), candidates.end(),
                                     [&](int c) { return keyOf(c) < key; });
        candidates.insert(at, candidate);
    }
}

int CMorveltCardAnalyse::FirstWildAt(const CCardList& cards) const {
    return static_cast<int>(
        std::find_if(cards.begin(), cards.end(), [this](int card) { return IsWildCard(card); }) -
        cards.begin());
}

CMorveltCardAnalyse::WildShape CMorveltCardAnalyse::ShapeOf(const CCardList& cards) const {
    // Every list a resolution classifies has the play's size and holds the play's cards that
    // are not wild, so what the game's classifiers ask of those cards must already hold.
    WildShape shape;
    std::array<int, 16> perFace{};
    unsigned colors = 0;
    for (const int card : cards) {
        if (IsWildCard(card))
            continue;
        int& count = perFace[GetCardValue(card)];
        shape.faces += count == 0 ? 1 : 0;
        shape.mostOfAFace = std::max(shape.mostOfAFace, ++count);
        const bool joker = GetCardColor(card) == CardColor_Joker;
        shape.joker = shape.joker || joker;
        shape.jokers += joker ? 1 : 0;
        colors |= 1u << (GetCardColor(card) >> 4);
    }
    shape.size = cards.size();
    shape.oneColor = (colors & (colors - 1)) == 0;
    return shape;
}

bool CMorveltCardAnalyse::WildShape::Allows(CardType type) const {
    switch (type) {
        case CardType_Single:
            return size == 1;
        case CardType_Double:
            return size == 2 && faces <= 1;
        case CardType_Triple:
            return size == 3 && faces <= 1;
        case CardType_Bomb:
            return size >= 4 && faces <= 1;
        case CardType_TriplePlus2:
            return size == 5 && faces <= 2;
        case CardType_SingleLink:
            return size == 5 && mostOfAFace <= 1 && !joker;
        case CardType_Quarte:
            return size == 5 && mostOfAFace <= 1 && !joker && oneColor;
        case CardType_DoubleLink:
            return size == 6 && mostOfAFace <= 2 && !joker;
        case CardType_TripleLink:
            return size == 6 && faces <= 2 && !joker;
        case CardType_KingBomb:
            // A wild card never stands for a joker, and is none itself.
            return size == 4 && jokers == 4;
        default:
            return true;
    }
}

bool CMorveltCardAnalyse::WildShape::AllowsAnyType() const {
    // The types the game's classifiers give.
    for (const CardType type : {CardType_Single, CardType_Double, CardType_Triple, CardType_Bomb,
                                CardType_TriplePlus2, CardType_SingleLink, CardType_Quarte,
                                CardType_DoubleLink, CardType_TripleLink, CardType_KingBomb})
        if (Allows(type))
            return true;
    return false;
}

bool CMorveltCardAnalyse::MayResolveAs(const CCardList& cards, CardType type) const {
    return ShapeOf(cards).Allows(type);
}

CardType CMorveltCardAnalyse::ClassifyWild(const CCardList& cards) {
    if (cards.empty())
        return CardType_Invalid;
    bool allLevel = true;
    for (const int card : cards)
        allLevel = allLevel && GetCardValue(card) == m_bLevelValue;
    if (allLevel)
        return CardType_Invalid;  // taken at face value
    CCardList resolved;
    return ResolveWild(cards, resolved, CardType_Invalid) != CardType_Invalid ? CardType_Wild
                                                                              : CardType_Invalid;
}

CardType CMorveltCardAnalyse::ResolveWild(const CCardList& cards,
                                          CCardList& resolved,
                                          CardType wanted) {
    CCardList ids;
    GetWildCardIds(ids);
    CCardList extra;
    return ResolveWildCards(cards, resolved, ids, extra, wanted);
}

CardType CMorveltCardAnalyse::ResolveWildCards(const CCardList& cards,
                                               CCardList& out,
                                               const CCardList& wildIds,
                                               CCardList& extra,
                                               CardType wanted) {
    CCardList rest = cards;
    rest.RemoveCards(wildIds, -1);
    for (const int card : extra)
        rest.push_back(card);
    const BYTE wildCount = static_cast<BYTE>(cards.size() - rest.size());
    if (wildCount == 0)
        return CardType_Invalid;
    if (rest.empty())
        return GetCardType(cards);

    // The play at face value (wild cards as level cards) sets the type to beat.
    CardType best = CardType_Invalid;
    CCardList bestPlay;
    if (cards.size() > 2) {
        CCardList copy = cards;
        SortByLogicValue(copy);
        const CardType type = GetCardType(copy);
        if (type != CardType_Invalid && PassesWanted(type, wanted)) {
            if (type == CardType_SingleLink || type == CardType_Quarte)
                SortByFaceValue(copy);
            best = type;
            bestPlay = std::move(copy);
        }
    }

    CCardList candidates;
    GetWildReplacements(cards, candidates);
    if (candidates.empty())
        return CardType_Invalid;
    if (wanted == CardType_TriplePlus2)
        SortByLogicValue(candidates);
    else
        SortByFaceValue(candidates);
    if (GetCardValue(candidates.front()) == 13)
        candidates.insert(candidates.begin(), candidates.front() + KingToAceStep);

    // Nested resolutions write local lists: out receives only the play that is the answer.
    CCardList trial;
    CCardList resolved;
    for (const int candidate : candidates) {
        if (wildCount == 1) {
            trial = rest;
            trial.push_back(candidate);
            // A list that no classifier can accept is not classified.
            if (!ShapeOf(trial).AllowsAnyType())
                continue;
            SortByLogicValue(trial);
            const CardType type = GetCardType(trial);
            if (type == CardType_Invalid || !PassesWanted(type, wanted) || type < best)
                continue;
            if (type > best) {
                out = trial;
                return type;
            }
            // Same type as the face value: only a higher straight wins.
            const auto promotion = PromotionOff();
            const bool aceHigh = GetCardLogicValue(trial[0]) == 14 && GetCardValue(trial[1]) == 13;
            if (aceHigh || (GetCardLogicValue(bestPlay[0]) != 14 &&
                            GetCardValue(trial[0]) > GetCardValue(bestPlay[0]))) {
                out = trial;
                return type;
            }
            continue;
        }

        trial = cards;
        trial.RemoveCards(wildIds, 1);
        trial.push_back(candidate);
        // Only the wanted type is taken here (any type when none is wanted); a candidate that
        // cannot lead to it is skipped.
        const WildShape shape = ShapeOf(trial);
        if (wanted != CardType_Invalid ? !shape.Allows(wanted) : !shape.AllowsAnyType())
            continue;
        SortByLogicValue(trial);
        CardType type;
        resolved.clear();
        if (wildIds.Contains(candidate)) {
            // Only the king-to-ace step at an ace level reaches here.
            extra.push_back(candidate);
            type = ResolveWildCards(trial, resolved, wildIds, extra, wanted);
            extra.RemoveCards(CCardList{candidate}, 1);
        } else {
            type = ResolveWildCards(trial, resolved, wildIds, extra, wanted);
            if (type == CardType_Invalid) {
                type = GetCardType(trial);
                resolved = trial;
            }
        }
        if (type != CardType_Invalid && (wanted == CardType_Invalid || type == wanted)) {
            out = std::move(resolved);
            return type;
        }
    }
    if (best != CardType_Invalid)
        out = std::move(bestPlay);
    return best;
}

CardType CMorveltCardAnalyse::GetBestWildType(const CCardList& cards, CardType wanted) {
    CCardList resolved;
    const auto resolve = [&](CardType type) { return ResolveWild(cards, resolved, type); };
    if (wanted != CardType_Invalid)
        return resolve(wanted);

    const int size = cards.size();
    if (size == 4)
        return resolve(CardType_Bomb);
    CardType type = CardType_Invalid;
    if (size == 5)
        type = resolve(CardType_Quarte);
    if (size >= 5 && type == CardType_Invalid)
        type = resolve(CardType_Bomb);
    if (type == CardType_Invalid)
        type = resolve(CardType_Invalid);
    return type;
}

void CMorveltCardAnalyse::ArrangeWildPlay(CCardList& cards, CardType type) {
    if (type == CardType_Invalid || cards.empty())
        return;
    CCardList resolved;
    if (ResolveWild(cards, resolved, type) != type)
        return;
    SortPlayForDisplay(resolved, type);

    // Walking from the back, the play's own cards stay (each matched once) and every
    // substitute takes the place of the next wild card not yet placed. Wild cards that stay
    // as themselves are found first, so the result is always a permutation of the play.
    const int n = resolved.size();
    std::vector<bool> own(static_cast<size_t>(n), false);
    CCardList unmatched = cards;
    CCardList wilds;
    for (const int card : cards)
        if (IsWildCard(card))
            wilds.push_back(card);
    for (int i = n - 1; i >= 0; --i) {
        const auto it = std::find(unmatched.begin(), unmatched.end(), resolved[i]);
        if (it == unmatched.end())
            continue;
        own[static_cast<size_t>(i)] = true;
        unmatched.erase(it);
        if (IsWildCard(resolved[i]))
            wilds.RemoveCards(CCardList{resolved[i]}, 1);
    }
    int nextWild = 0;
    CCardList arranged = resolved;
    for (int i = n - 1; i >= 0; --i) {
        if (own[static_cast<size_t>(i)])
            continue;
        if (nextWild >= wilds.size())
            return;  // not a rearrangement of the play: leave it as it is
        arranged[i] = wilds[nextWild++];
    }
    if (arranged.size() != cards.size())
        return;
    cards = std::move(arranged);
}

void CMorveltCardAnalyse::ResolveWildPlay(CCardList& cards, CardType type) {
    if (type == CardType_Invalid || cards.empty())
        return;
    CCardList resolved;
    if (ResolveWild(cards, resolved, type) != type)
        return;
    SortPlayForDisplay(resolved, type);
    cards = std::move(resolved);
}
