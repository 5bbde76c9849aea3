// The hint search: the plays the hint button steps through, in that order. First the plays of
// the table's type that beat it, then the bombs, straight flushes and four jokers that beat it,
// then all of that again with each wild card standing for other cards.

#include "rules/MorveltCardAnalyse.h"

#include <algorithm>
#include <optional>

#include "rules/PlayIndex.h"

namespace {

constexpr int BigBombCards = 6;
constexpr BYTE NoLimit = 255;

}  // namespace

CMorveltCardAnalyse::TrialBase::TrialBase(const CCardList& cards,
                                          const LogicOf& logic,
                                          const CMorveltCardAnalyse& engine,
                                          int linkGroup)
    : runs(cards, logic) {
    if (linkGroup > 0)
        links.emplace(cards, linkGroup);
    // The straight-flush finder reads its table only for a hand without wild cards.
    facesOk = !engine.HasWildCard(cards);
    for (const int card : cards) {
        facesOk = faces.Add(card, Rank(card, logic(card))) && facesOk;
        const BYTE byte = GetCardByte(card);
        plain = plain && (byte == SmallJoker || byte == BigJoker ||
                          (GetCardColor(byte) <= CardColor_Spade && GetCardValue(byte) >= 1 &&
                           GetCardValue(byte) <= 13));
    }
}

void CMorveltCardAnalyse::SearchFreeLead(const CCardList& hand,
                                         CCardListArray& out,
                                         CardType type,
                                         BYTE max,
                                         BYTE all) {
    switch (type) {
        case CardType_Invalid: {
            CCardListArray groups;
            SplitByValue(hand, groups, 1);
            if (all == 0 && groups.size() >= 2) {
                // Only the groups of fewer than four cards, unless there is none.
                CCardListArray small;
                for (CCardList& group : groups)
                    if (group.size() < 4 && small.size() < max)
                        small.push_back(std::move(group));
                if (!small.empty()) {
                    std::move(small.begin(), small.end(), std::back_inserter(out));
                    return;
                }
                // None was taken, so every group is still in place.
            }
            std::move(groups.begin(), groups.end(), std::back_inserter(out));
            return;
        }
        case CardType_TriplePlus2:
            FindTriplePlus2(hand, out, 0);
            return;
        case CardType_SingleLink:
            FindSingleLink(hand, out, 0);
            return;
        case CardType_DoubleLink:
            FindDoubleLink(hand, out, 0);
            return;
        case CardType_TripleLink:
            FindTripleLink(hand, out, 0);
            return;
        case CardType_Bomb:
            FindBomb(hand, out, 4, 0);
            return;
        case CardType_Quarte:
            FindQuarte(hand, out);
            return;
        default:
            return;
    }
}

void CMorveltCardAnalyse::SearchHints(const CCardList& hand,
                                      CCardListArray& out,
                                      const CCardList& turn,
                                      CardType turnType,
                                      BYTE max,
                                      BYTE all,
                                      BYTE useWild) {
    if (IsSearchAborted() || hand.empty() || turnType == CardType_KingBomb)
        return;
    if (turn.empty()) {
        SearchFreeLead(hand, out, turnType, max, all);
        return;
    }
    if (m_hintDepth == 0) {
        // A wild table play is searched as what it stands for.
        m_hintTurn.clear();
        m_hintTurnSearchable = true;
        if (ClassifyWild(turn) == CardType_Wild)
            m_hintTurnSearchable = ResolveWild(turn, m_hintTurn, turnType) == turnType;
        else
            m_hintTurn = turn;
        m_hintLeaves.Clear();
        m_straights.Clear();
        m_hintSubstitutes.clear();
        // The outermost search hands out only plays the beat test accepts: a wild card that
        // stands for one card in the search may resolve to another when the play is checked.
        const size_t first = out.size();
        ++m_hintDepth;
        SearchStages(hand, out, turn, turnType, max, all, useWild);
        --m_hintDepth;
        m_hintLeaves.Clear();
        if (!IsSearchAborted())
            DropRefusedWildHints(out, first, turn, turnType);
        return;
    }
    SearchStages(hand, out, turn, turnType, max, all, useWild);
}

const HintLeafMemo::Leaf* CMorveltCardAnalyse::SearchTrialHints(std::uint64_t key,
                                                                const CCardList& trial,
                                                                int candidate,
                                                                const TrialBase* base,
                                                                size_t listed,
                                                                const CCardList& turn,
                                                                CardType turnType,
                                                                BYTE max,
                                                                BYTE all) {
    if (IsSearchAborted())
        return &HintLeafMemo::Empty();
    // A trial without wild cards only appends, and while the list stays below max its plays do
    // not depend on how many plays the list held before: the same trial is searched once.
    const HintLeafMemo::Leaf* found = m_hintLeaves.Find(key);
    if (found == nullptr) {
        // The trial's search does not nest (no wild cards), so one list serves every trial.
        CCardListArray& plays = m_hintTrialPlays;
        plays.clear();
        StageEnds ends;
        if (base != nullptr) {
            // The trial is the base's cards with the candidate in its place of the order.
            const LogicOf logic = LogicValues();
            const int position =
                static_cast<int>(std::find(trial.begin(), trial.end(), candidate) - trial.begin());
            const CardRuns runs(base->runs, position, logic(candidate));
            ColorFaces faces = base->faces;
            const bool facesOk =
                base->facesOk && faces.Add(candidate, TrialBase::Rank(candidate, logic(candidate)));
            std::optional<FaceRuns> links = base->links;
            if (links)
                links->Add(candidate);
            const TrialTables tables{&runs, facesOk ? &faces : nullptr, links ? &*links : nullptr};
            SearchStages(trial, plays, turn, turnType, max, all, 0, &ends, &tables);
        } else {
            SearchStages(trial, plays, turn, turnType, max, all, 0, &ends);
        }
        if (plays.size() >= max)
            return nullptr;
        CCardList form;
        found = m_hintLeaves.Store(
            key, plays, ends.type, ends.bombs - ends.type,
            [&](const CCardList& play) {
                form = play;
                SortByLogicValue(form);
                return form;
            },
            [](const CCardList& play) { return PlayIndex::HashOf(play); });
    }
    const size_t count = found->index.size();
    if (listed + count < max)
        return found;
    // Searched into the list itself, the trial would stop at max: the searches of the table's
    // type that take max stop once the list holds max plays, and each later stage runs only
    // while the list holds at most max. The searches that stop at 255 plays are not reached.
    if (listed + count > 255)
        return nullptr;
    const size_t type = found->typePlays;
    const size_t bombs = found->bombPlays;
    const bool cutAtMax = turnType == CardType_Single || turnType == CardType_Double ||
                          turnType == CardType_Triple || turnType == CardType_TriplePlus2 ||
                          turnType == CardType_Bomb;
    const size_t typeTaken = !cutAtMax ? type : listed >= max ? 0 : std::min(type, max - listed);
    size_t end = type;
    if (listed + typeTaken <= max)
        end = listed + typeTaken + bombs <= max ? count : type + bombs;
    return m_hintLeaves.Part(end, typeTaken, type);
}

void CMorveltCardAnalyse::DropRefusedWildHints(CCardListArray& out,
                                               size_t first,
                                               const CCardList& turn,
                                               CardType turnType) {
    CCardList sorted;
    size_t kept = first;
    for (size_t i = first; i < out.size(); ++i) {
        // A stopped search keeps only the hints checked so far.
        if (IsSearchAborted())
            break;
        if (HasWildCard(out[i])) {
            sorted = out[i];
            SortByLogicValue(sorted);
            if (!CanBeat(turn, sorted, turnType, 1))
                continue;
        }
        if (kept != i)
            out[kept] = std::move(out[i]);
        ++kept;
    }
    out.resize(kept);
}

void CMorveltCardAnalyse::SearchStages(const CCardList& hand,
                                       CCardListArray& out,
                                       const CCardList& turn,
                                       CardType turnType,
                                       BYTE max,
                                       BYTE all,
                                       BYTE useWild,
                                       StageEnds* ends,
                                       const TrialTables* tables) {
    // Plays of the table's type.
    if (!m_hintTurnSearchable)
        return;
    {
        const KnownLinkRuns known(*this, hand, tables != nullptr ? tables->links : nullptr);
        SearchPlays(hand, out, m_hintTurn, turnType, max);
    }
    const auto full = [&out, max] { return out.size() > max; };
    if (ends != nullptr)
        ends->type = ends->bombs = out.size();

    if (full())
        return;
    // A trial's tables give the natural bombs and straight flushes the finders would find.
    const auto bombs = [&](BYTE minCards) {
        if (tables != nullptr)
            AppendNaturalBombs(hand, *tables->runs, out, minCards);
        else
            FindBomb(hand, out, minCards, 0);
    };
    const auto straights = [&] {
        if (tables != nullptr && tables->faces != nullptr)
            tables->faces->AppendStraights(out, NoLimit);
        else
            FindQuarte(hand, out);
    };
    if (turnType == CardType_Quarte) {
        bombs(BigBombCards);
    } else if (turnType == CardType_Bomb) {
        if (turn.size() < BigBombCards)
            straights();
    } else {
        bombs(4);
        straights();
    }

    if (ends != nullptr)
        ends->bombs = out.size();
    if (full())
        return;
    FindKingBomb(hand, out);

    if (full() || useWild == 0 || !HasWildCard(hand))
        return;
    // A trial holds one wild card fewer than the hand: no candidate is a wild card.
    const auto wilds =
        std::count_if(hand.begin(), hand.end(), [this](int card) { return IsWildCard(card); });
    CCardList candidates;
    if (m_hintSubstitutes.size() == 1) {
        // The hand is the outer hand with its first wild card replaced by the candidate: its
        // candidates are those of the outer hand's other cards and the candidate's own.
        candidates = m_hintOuterCandidates;
        AddWildReplacementsOf(m_hintSubstitutes.front(), candidates);
    } else {
        GetWildReplacements(hand, candidates);
        if (m_hintSubstitutes.empty() && wilds >= 2) {
            CCardList rest = hand;
            rest.EraseAt(FirstWildAt(hand));
            m_hintOuterCandidates.clear();
            GetWildReplacements(rest, m_hintOuterCandidates);
        }
    }
    // Every trial of this search is the hand's cards but its wild cards, with the candidates on
    // the way to it: one or two of them tell it apart, in either order. The innermost trials
    // are the hand's other cards with one candidate added: their tables are derived from
    // those of the hand without its wild card.
    const bool innermost = wilds == 1 && m_hintSubstitutes.size() <= 1;
    std::optional<TrialBase> base;
    if (innermost) {
        CCardList rest = hand;
        rest.EraseAt(FirstWildAt(hand));
        SortByLogicValue(rest);
        const int linkGroup = turnType == CardType_SingleLink   ? 1
                              : turnType == CardType_DoubleLink ? 2
                              : turnType == CardType_TripleLink ? 3
                                                                : 0;
        base.emplace(rest, LogicValues(), *this, linkGroup);
    }
    std::optional<SharedMerges> shared;
    if (innermost) {
        shared.emplace(*this, *base, turn, turnType);
        if (shared->type == SharedMerges::Type::None)
            shared.reset();
    }
    const int wild = hand[FirstWildAt(hand)];
    SubstituteFirstWild(hand, candidates, out, [&](const CCardList& trial, int candidate) {
        if (shared) {
            if (IsSearchAborted())
                return &HintLeafMemo::Empty();
            if (MergeLocalTrial(*shared, *base, trial, candidate, wild, max, out))
                return &HintLeafMemo::Empty();
        }
        if (innermost) {
            auto key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(candidate));
            if (!m_hintSubstitutes.empty()) {
                const auto outer = static_cast<std::uint32_t>(m_hintSubstitutes.front());
                const auto inner = static_cast<std::uint32_t>(candidate);
                key = (std::uint64_t{std::min(outer, inner)} << 32) | std::max(outer, inner);
            }
            if (const HintLeafMemo::Leaf* found =
                    SearchTrialHints(key, trial, candidate, base ? &*base : nullptr, out.size(),
                                     turn, turnType, max, all))
                return found;
        }
        m_hintSubstitutes.push_back(candidate);
        SearchHints(trial, out, turn, turnType, max, all, useWild);
        m_hintSubstitutes.pop_back();
        return static_cast<const HintLeafMemo::Leaf*>(nullptr);
    });
}
