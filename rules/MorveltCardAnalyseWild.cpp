// Wild cards: the two hearts of the level may stand for other cards. A wild play is resolved
// by trying candidates (real deck cards next to the play's cards) in place of each wild card
// and keeping the best type a candidate gives.

#include "rules/MorveltCardAnalyse.h"

#include <algorithm>
#include <array>
#include <bit>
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

// The types the game's classifiers give.
constexpr CardType ClassifiedTypes[] = {
    CardType_Single,      CardType_Double,     CardType_Triple, CardType_Bomb,
    CardType_TriplePlus2, CardType_SingleLink, CardType_Quarte, CardType_DoubleLink,
    CardType_TripleLink,  CardType_KingBomb,
};

// No bit for a code outside the set's range: no classifier gives it.
constexpr std::uint64_t TypeBit(CardType type) {
    return type >= 0 && type < 64 ? std::uint64_t{1} << type : 0;
}

constexpr std::uint64_t ClassifiedTypeBits = [] {
    std::uint64_t types = 0;
    for (const CardType type : ClassifiedTypes)
        types |= TypeBit(type);
    return types;
}();

// The codes from least up.
constexpr std::uint64_t TypesFrom(CardType least) {
    return least <= 0 ? ~std::uint64_t{0} : least >= 64 ? 0 : ~std::uint64_t{0} << least;
}

// The types that pass the wanted filter and are not lower than least.
std::uint64_t TakenTypes(CardType wanted, CardType least) {
    const std::uint64_t passing =
        wanted == CardType_Invalid ? ~std::uint64_t{0}
                                   : TypeBit(wanted) | TypesFrom(std::max(wanted, CardType_Bomb));
    return ClassifiedTypeBits & passing & TypesFrom(least);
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

inline void CMorveltCardAnalyse::AddToShape(WildShape& shape, int card, bool wildAsCard) const {
    ++shape.size;
    if (!wildAsCard && IsWildCard(card))
        return;
    const BYTE color = GetCardColor(card);
    const BYTE face = GetCardValue(card);
    // The count stops at 255: no type asks for more than three of a face.
    BYTE& count = shape.perFace[face];
    shape.faces += count == 0 ? 1 : 0;
    count = static_cast<BYTE>(count + (count != 255 ? 1 : 0));
    shape.mostOfAFace = std::max<int>(shape.mostOfAFace, count);
    shape.faceBits |= 1u << face;
    shape.jokers += color == CardColor_Joker ? 1 : 0;
    shape.colors |= 1u << (color >> 4);
    shape.plain = shape.plain && IsCardByte(GetCardByte(card));
}

CMorveltCardAnalyse::WildShape CMorveltCardAnalyse::ShapeOf(const CCardList& cards,
                                                            bool wildAsCard) const {
    // Every list a resolution classifies has the play's size and holds the play's cards that
    // are not wild, so what the game's classifiers ask of those cards must already hold.
    WildShape shape;
    for (const int card : cards)
        AddToShape(shape, card, wildAsCard);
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
            return size == 5 && mostOfAFace <= 1 && !Joker();
        case CardType_Quarte:
            return size == 5 && mostOfAFace <= 1 && !Joker() && OneColor();
        case CardType_DoubleLink:
            return size == 6 && mostOfAFace <= 2 && !Joker();
        case CardType_TripleLink:
            return size == 6 && faces <= 2 && !Joker();
        case CardType_KingBomb:
            // A wild card never stands for a joker, and is none itself.
            return size == 4 && jokers == 4;
        default:
            return true;
    }
}

bool CMorveltCardAnalyse::WildShape::AllowsAnyType() const {
    return AllowsAnyOf(~TypeSet{0});
}

bool CMorveltCardAnalyse::WildShape::AllowsAnyOf(TypeSet types) const {
    for (const CardType type : ClassifiedTypes)
        if ((types & TypeBit(type)) != 0 && Allows(type))
            return true;
    return false;
}

bool CMorveltCardAnalyse::WildShape::AdmitsAnyOf(TypeSet types) const {
    if (!plain)
        return AllowsAnyOf(types);
    // The types Allows lets through, less those the faces rule out.
    const bool joker = Joker();
    TypeSet possible = 0;
    const auto add = [&possible](bool may, CardType type) { possible |= may ? TypeBit(type) : 0; };
    add(size == 1, CardType_Single);
    add(size == 2 && faces <= 1, CardType_Double);
    add(size == 3 && faces <= 1, CardType_Triple);
    add(size >= 4 && faces <= 1, CardType_Bomb);
    add(size == 4 && jokers == 4, CardType_KingBomb);
    if (size == 5) {
        add(faces <= 2 && mostOfAFace <= 3, CardType_TriplePlus2);
        const bool link = mostOfAFace <= 1 && !joker && FitsRun(5);
        add(link, CardType_SingleLink);
        add(link && OneColor(), CardType_Quarte);
    } else if (size == 6 && !joker) {
        add(mostOfAFace <= 2 && FitsRun(3), CardType_DoubleLink);
        add(faces <= 2 && mostOfAFace <= 3 && FitsRun(2), CardType_TripleLink);
    }
    return (possible & types) != 0;
}

bool CMorveltCardAnalyse::WildShape::FitsRun(int links) const {
    if ((faceBits & ~0x3FFEu) != 0)
        return false;  // a face no link holds (only 1..13 do)
    if (faceBits == 0)
        return true;
    // The ace at the bottom, then at the top (bit 14).
    const unsigned high = (faceBits & ~2u) | ((faceBits & 2u) << 13);
    for (const unsigned run : {faceBits, high}) {
        const int span = (31 - std::countl_zero(run)) - std::countr_zero(run) + 1;
        if (span <= links)
            return true;
    }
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
    WildFindings findings;
    return ResolveWildList(cards, out, wildIds, extra, wanted, findings);
}

CardType CMorveltCardAnalyse::ResolveWildList(const CCardList& cards,
                                              CCardList& out,
                                              const CCardList& wildIds,
                                              CCardList& extra,
                                              CardType wanted,
                                              WildFindings& findings,
                                              const CCardList* ordered) {
    findings = WildFindings{};
    CCardList rest = cards;
    rest.RemoveCards(wildIds, -1);
    for (const int card : extra)
        rest.push_back(card);
    const BYTE wildCount = static_cast<BYTE>(cards.size() - rest.size());
    if (wildCount == 0)
        return CardType_Invalid;
    if (rest.empty())
        return GetCardType(cards);

    // The play at face value (wild cards as level cards) sets the type to beat. A shape that
    // no type the filter takes allows is not classified.
    CardType best = CardType_Invalid;
    CCardList bestPlay;
    const bool atFace = cards.size() > 2;
    if (atFace) {
        const WildShape shape = ShapeOf(cards, true);
        if (!shape.plain || shape.AdmitsAnyOf(TakenTypes(wanted, CardType_Invalid))) {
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
    }

    const auto order = [this, wanted](CCardList& list) {
        if (wanted == CardType_TriplePlus2)
            SortByLogicValue(list);
        else
            SortByFaceValue(list);
    };
    // The candidates of a list are those of its cards together, each listed once, and their
    // order is that of the candidates alone: a list's are those of a part of it and of the
    // cards added. This adds those of card to list and orders it again.
    const auto unite = [&](CCardList& list, int card) {
        AddWildReplacementsOf(card, list);
        order(list);
    };
    // With two wild cards every trial is the play with one wild card taken out (the base)
    // and a candidate added.
    CCardList base;
    CCardList baseCandidates;
    if (wildCount != 1) {
        base = cards;
        base.RemoveCards(wildIds, 1);
        GetWildReplacements(base, baseCandidates);
        order(baseCandidates);
    }
    CCardList candidates;
    if (ordered != nullptr) {
        candidates = *ordered;
    } else if (wildCount == 1) {
        GetWildReplacements(cards, candidates);
        order(candidates);
    } else {
        candidates = baseCandidates;
        if (base.size() < cards.size()) {
            // The card taken out is where the base first differs from the play.
            int taken = 0;
            while (taken < base.size() && base[taken] == cards[taken])
                ++taken;
            unite(candidates, cards[taken]);
        }
    }
    if (candidates.empty())
        return CardType_Invalid;
    if (GetCardValue(candidates.front()) == 13)
        candidates.insert(candidates.begin(), candidates.front() + KingToAceStep);

    // Nested resolutions write local lists: out receives only the play that is the answer.
    CCardList trial;
    if (wildCount == 1) {
        // A list that no classifier can accept as a type the answer may take is not
        // classified: its shape is the rest's with the candidate added.
        const WildShape restShape = ShapeOf(rest);
        const TypeSet taken = TakenTypes(wanted, best);
        for (const int candidate : candidates) {
            WildShape shape = restShape;
            AddToShape(shape, candidate);
            if (shape.plain ? !shape.AdmitsAnyOf(taken) : !shape.AllowsAnyType())
                continue;
            trial = rest;
            trial.push_back(candidate);
            SortByLogicValue(trial);
            const CardType type = GetCardType(trial);
            if (type == CardType_Invalid || !PassesWanted(type, wanted) || type < best)
                continue;
            if (type > best) {
                out = trial;
                findings.outTyped = true;
                return type;
            }
            // Same type as the face value: only a higher straight wins.
            const auto promotion = PromotionOff();
            const bool aceHigh = GetCardLogicValue(trial[0]) == 14 && GetCardValue(trial[1]) == 13;
            if (aceHigh || (GetCardLogicValue(bestPlay[0]) != 14 &&
                            GetCardValue(trial[0]) > GetCardValue(bestPlay[0]))) {
                out = trial;
                findings.outTyped = true;
                return type;
            }
        }
    } else {
        const WildShape baseShape = ShapeOf(base);
        CCardList trialCandidates;
        const TypeSet wantedTypes = wanted != CardType_Invalid ? TypeBit(wanted) : ~TypeSet{0};
        CCardList resolved;
        for (const int candidate : candidates) {
            // Only the wanted type is taken here (any type when none is wanted); a candidate
            // that cannot lead to it is skipped.
            WildShape shape = baseShape;
            AddToShape(shape, candidate);
            const bool may = shape.plain                  ? shape.AdmitsAnyOf(wantedTypes)
                             : wanted != CardType_Invalid ? shape.Allows(wanted)
                                                          : shape.AllowsAnyType();
            if (!may)
                continue;
            trial = base;
            trial.push_back(candidate);
            SortByLogicValue(trial);
            CardType type;
            resolved.clear();
            WildFindings trialFindings;
            if (wildIds.Contains(candidate)) {
                // Only the king-to-ace step at an ace level reaches here.
                extra.push_back(candidate);
                type = ResolveWildCards(trial, resolved, wildIds, extra, wanted);
                extra.RemoveCards(CCardList{candidate}, 1);
            } else {
                trialCandidates = baseCandidates;
                unite(trialCandidates, candidate);
                type = ResolveWildList(trial, resolved, wildIds, extra, wanted, trialFindings,
                                       &trialCandidates);
                // A trial whose face value the nested resolution refused is refused here too.
                if (type == CardType_Invalid && !trialFindings.faceRefused) {
                    type = GetCardType(trial);
                    resolved = trial;
                    trialFindings.outTyped = true;
                }
            }
            if (type != CardType_Invalid && (wanted == CardType_Invalid || type == wanted)) {
                out = std::move(resolved);
                findings.outTyped = trialFindings.outTyped;
                return type;
            }
        }
    }
    if (best != CardType_Invalid)
        out = std::move(bestPlay);
    // Without an answer, a play classified at face value was refused there.
    findings.faceRefused = best == CardType_Invalid && atFace;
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
