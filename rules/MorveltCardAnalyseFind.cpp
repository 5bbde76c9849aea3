// Quick-type finders: every play of one type in a hand sorted by logic value, for the buttons
// that raise the next play of a chosen type. Each appends to out and never clears it.

#include "rules/MorveltCardAnalyse.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "rules/CardRuns.h"
#include "rules/ColorFaces.h"
#include "rules/FaceRuns.h"
#include "rules/OneWildRuns.h"
#include "rules/OneWildRunsMemo.h"
#include "rules/PlayIndex.h"

namespace {

constexpr BYTE NoLimit = 255;
constexpr int MaxBombCards = 8;
// Far enough from the finders' limit of 255 plays that no search stops at it: a list's natural
// runs before their repeats are dropped (18 at most), and the runs of one wild trial (9).
constexpr size_t StraightMargin = 27;

}  // namespace

void CMorveltCardAnalyse::FindKingBomb(const CCardList& hand, CCardListArray& out) {
    if (hand.size() >= 4 && GetCardByte(hand[0]) == BigJoker && GetCardByte(hand[1]) == BigJoker &&
        GetCardByte(hand[2]) == SmallJoker && GetCardByte(hand[3]) == SmallJoker)
        out.push_back(CCardList{hand[0], hand[1], hand[2], hand[3]});
}

bool CMorveltCardAnalyse::MayHoldLink(const CCardList& hand, BYTE links, BYTE groupSize) const {
    // Cards per face with the level at its face; the ace counts at both ends (1 and 14).
    std::array<int, 15> counts{};
    for (const int card : hand) {
        if (GetCardColor(card) == CardColor_Joker)
            continue;  // the jokers are never consecutive with another value
        const int face = GetCardValue(card);
        if (face < 1 || face > 13)
            continue;
        ++counts[static_cast<size_t>(face)];
        if (face == 1)
            ++counts[14];
    }
    int run = 0;
    for (int value = 1; value <= 14; ++value) {
        run = counts[static_cast<size_t>(value)] >= groupSize ? run + 1 : 0;
        if (run >= links)
            return true;
    }
    return false;
}

void CMorveltCardAnalyse::FindNaturalLinks(const CCardList& hand,
                                           CCardListArray& out,
                                           BYTE links,
                                           BYTE groupSize) {
    // The finders run once per wild-card candidate, so work that cannot find anything or
    // cannot change the order is skipped: the ace-low pass of a hand without aces, which would
    // find the same runs again, and, on the generic path, a hand without the faces of a run
    // and the promotion-off sort of a hand without level cards.
    bool hasLevel = false;
    bool hasAce = false;
    for (const int card : hand) {
        hasLevel = hasLevel || GetCardValue(card) == m_bLevelValue;
        hasAce = hasAce || (GetCardValue(card) == 1 && GetCardColor(card) != CardColor_Joker);
    }
    if (groupSize <= 3) {
        // The runs read from a table of faces, without sorting copies of the hand.
        const FaceRuns runs(hand, groupSize);
        if (runs.Read()) {
            const size_t first = out.size();
            runs.Append(0, links, out, NoLimit, 15, false);
            if (!hasAce) {
                const size_t last = out.size();
                for (size_t i = first; i < last && out.size() < NoLimit; ++i)
                    out.push_back(out[i]);
                return;
            }
            runs.Append(0, links, out, NoLimit, 15, true);
            return;
        }
    }
    if (!MayHoldLink(hand, links, groupSize))
        return;
    CCardList sorted = hand;
    const auto promotion = PromotionOff();
    if (hasLevel)
        SortByLogicValue(sorted);
    const size_t first = out.size();
    SearchLinkCore(sorted, 0, links, groupSize, out, NoLimit, 0, 15);
    if (!hasAce) {
        const size_t last = out.size();
        for (size_t i = first; i < last && out.size() < NoLimit; ++i)
            out.push_back(out[i]);
        return;
    }
    const auto aceLow = AceLowOn();
    SortByLogicValue(sorted);
    SearchLinkCore(sorted, 0, links, groupSize, out, NoLimit, 0, 15);
}

void CMorveltCardAnalyse::SubstituteFirstWild(const CCardList& hand,
                                              const CCardList& candidates,
                                              CCardListArray& out,
                                              const WildTrialSearch& find) {
    const auto firstWild =
        std::find_if(hand.begin(), hand.end(), [this](int card) { return IsWildCard(card); });
    if (firstWild == hand.end())
        return;
    const int wild = *firstWild;
    const auto wildAt = firstWild - hand.begin();
    // The nested searches remove duplicates from the whole list. Removing the earlier ones now
    // keeps the plays before each trial in place, so the plays a trial appends are exactly
    // those from its starting size on and all of them get the wild card back. The plays before
    // each trial only grow by the ones kept after it, so one index serves every trial.
    // Inside another wild loop over the same list, the plays it has checked are taken from
    // its index.
    PlayIndex listed(out, m_openIndex);
    PlayIndex::RemoveLaterDuplicates(out, listed, listed.Base());

    // The trial is the hand sorted by logic value with the wild card replaced. For a sorted
    // hand that is the hand without the wild card with the candidate inserted in its place
    // of the order (logic value, then the whole tagged value, both descending).
    const auto keyOf = [this](int card) {
        return (static_cast<std::uint64_t>(GetCardLogicValue(card)) << 32) |
               static_cast<std::uint32_t>(card);
    };
    CCardList rest = hand;
    rest.EraseAt(static_cast<int>(wildAt));
    std::vector<std::uint64_t> restKeys;
    restKeys.reserve(static_cast<size_t>(rest.size()));
    for (const int card : rest)
        restKeys.push_back(keyOf(card));
    // The hand is sorted when the rest is and the wild card sits in its place between them.
    const std::uint64_t wildKey = keyOf(wild);
    const size_t wildIndex = static_cast<size_t>(wildAt);
    const bool sorted = std::is_sorted(restKeys.rbegin(), restKeys.rend()) &&
                        (wildIndex == 0 || restKeys[wildIndex - 1] >= wildKey) &&
                        (wildIndex == restKeys.size() || wildKey >= restKeys[wildIndex]);

    CCardList trial;
    std::uint32_t epoch = 0;  // the mark of this loop's merges of stored plays
    for (const int candidate : candidates) {
        // A stopped search ends within one trial; what it found so far stays.
        if (IsSearchAborted())
            return;
        if (sorted) {
            const std::uint64_t key = keyOf(candidate);
            const auto at = std::find_if(restKeys.begin(), restKeys.end(),
                                         [key](std::uint64_t k) { return k < key; });
            trial = rest;
            trial.insert(trial.begin() + (at - restKeys.begin()), candidate);
        } else {
            trial = hand;
            trial[static_cast<int>(wildAt)] = candidate;
            SortByLogicValue(trial);
        }
        const size_t first = out.size();
        // The new plays show the wild card where the candidate stood.
        const auto show = [&](CCardList& play) {
            play.ReplaceFirst(candidate, wild);
            SortByLogicValue(play);
        };
        const HintLeafMemo::Leaf* found = nullptr;
        {
            // The nested searches may use this loop's index: the list up to first holds no
            // duplicates and stays in place until they return.
            PlayIndex* const outer = m_openIndex;
            m_openIndex = &listed;
            found = find(trial, candidate);
            m_openIndex = outer;
        }
        if (found != nullptr) {
            MergeStoredPlays(*found, candidate, wild, out, listed, epoch);
            continue;
        }
        for (size_t i = first; i < out.size(); ++i)
            show(out[i]);
        // The plays before first hold no duplicates, so only the new ones need checking.
        PlayIndex::RemoveLaterDuplicates(out, listed, first);
    }
}

void CMorveltCardAnalyse::MergeStoredPlays(const HintLeafMemo::Leaf& found,
                                           int candidate,
                                           int wild,
                                           CCardListArray& out,
                                           PlayIndex& listed,
                                           std::uint32_t& epoch) {
    // Only the plays not listed yet are added. A play without the candidate shows as its
    // interned sorted form; the list only grows during one wild loop, so a form met once in it
    // is listed from then on.
    if (epoch == 0)
        epoch = m_hintLeaves.NextEpoch();
    CCardList shown;
    for (size_t k = 0; k < found.end; ++k) {
        if (k >= found.skipFrom && k < found.skipTo)
            continue;
        const HintLeafMemo::Play& entry = found.index[k];
        if (!HintLeafMemo::MayHold(entry, candidate)) {
            if (m_hintLeaves.Marked(entry.form, epoch))
                continue;
            m_hintLeaves.Mark(entry.form, epoch);
            const CCardList& form = m_hintLeaves.Form(entry.form);
            if (!listed.Contains(form, m_hintLeaves.FormHash(entry.form))) {
                out.push_back(form);
                listed.Add(out.size() - 1);
            }
            continue;
        }
        const std::span<const int> cards = found.Cards(k);
        shown.AssignRange(cards.begin(), cards.end(), static_cast<int>(cards.size()));
        shown.ReplaceFirst(candidate, wild);
        SortByLogicValue(shown);
        if (!listed.Contains(shown)) {
            out.push_back(shown);
            listed.Add(out.size() - 1);
        }
    }
}

void CMorveltCardAnalyse::FindLinkWithOneWild(const CCardList& hand,
                                              CCardListArray& out,
                                              BYTE useWild,
                                              BYTE links,
                                              BYTE groupSize) {
    FindNaturalLinks(hand, out, links, groupSize);
    if (useWild == 0 || !HasWildCard(hand))
        return;
    CCardList candidates;
    GetWildReplacements(hand, candidates);
    SubstituteFirstWild(hand, candidates, out, [&](const CCardList& trial, int) {
        FindNaturalLinks(trial, out, links, groupSize);
        return nullptr;
    });
}

void CMorveltCardAnalyse::FindTripleLink(const CCardList& hand, CCardListArray& out, BYTE useWild) {
    FindLinkWithOneWild(hand, out, useWild, 2, 3);
}

void CMorveltCardAnalyse::FindDoubleLink(const CCardList& hand, CCardListArray& out, BYTE useWild) {
    FindLinkWithOneWild(hand, out, useWild, 3, 2);
}

void CMorveltCardAnalyse::FindTriplePlus2(const CCardList& hand,
                                          CCardListArray& out,
                                          BYTE useWild) {
    SearchMainPlusAttachCore(hand, 0, out, 3, 1, 2, NoLimit);
    if (useWild == 0 || !HasWildCard(hand))
        return;
    CCardList candidates;
    GetWildReplacements(hand, candidates);
    SubstituteFirstWild(hand, candidates, out, [&](const CCardList& trial, int) {
        SearchMainPlusAttachCore(trial, 0, out, 3, 1, 2, NoLimit);
        return nullptr;
    });
}

void CMorveltCardAnalyse::FindSingleLink(const CCardList& hand, CCardListArray& out, BYTE useWild) {
    if (useWild != 0 && AppendOneWildStraights(hand, out))
        return;
    FindNaturalLinks(hand, out, 5, 1);
    if (useWild == 0 || !HasWildCard(hand))
        return;

    // The hand in the natural part's last order: the level at its face, the ace low.
    CCardList sorted = hand;
    {
        const auto promotion = PromotionOff();
        const auto aceLow = AceLowOn();
        SortByLogicValue(sorted);
    }

    // One card of each value (no jokers, no wild cards), then the wild cards: both wild cards
    // may stand in, one per level of the recursion.
    CCardList reduced;
    int lastTaken = -1;
    for (const int card : sorted) {
        if (GetCardColor(card) == CardColor_Joker || IsWildCard(card))
            continue;
        const int logic = GetCardLogicValue(card);
        if (logic != lastTaken) {
            reduced.push_back(card);
            lastTaken = logic;
        }
    }
    for (const int card : sorted)
        if (IsWildCard(card))
            reduced.push_back(card);
    // In the order of the hand: the same candidates and the same first wild card (the wild
    // cards stand together in both orders), and the trials are built without sorting.
    SortByLogicValue(reduced);

    CCardList candidates;
    GetWildReplacements(reduced, candidates);
    if (SubstituteLastWildInStraights(reduced, candidates, out))
        return;
    SubstituteFirstWild(reduced, candidates, out, [&](const CCardList& trial, int) {
        FindSingleLink(trial, out, 1);
        return nullptr;
    });
}

bool CMorveltCardAnalyse::SubstituteLastWildInStraights(const CCardList& reduced,
                                                        const CCardList& candidates,
                                                        CCardListArray& out) {
    // With one wild card left, each trial holds none, so its search is the natural part
    // alone: the runs of five faces of the trial, with the highest tagged card of each face.
    // Those are read here from a table of faces instead of searching every trial's list.
    int wild = 0;
    int wilds = 0;
    unsigned present = 0;  // bit f: the hand without the wild card holds face f
    std::array<std::uint32_t, 15> top{};
    for (const int card : reduced) {
        if (IsWildCard(card)) {
            wild = card;
            ++wilds;
            continue;
        }
        const int face = GetCardValue(card);
        if (GetCardColor(card) > CardColor_Spade || face < 1 || face > 13)
            return false;  // not a card the face table reads: the general path runs
        const auto key = static_cast<std::uint32_t>(card);
        if ((present & (1u << face)) == 0 || key > top[static_cast<size_t>(face)])
            top[static_cast<size_t>(face)] = key;
        present |= 1u << face;
    }
    if (wilds != 1)
        return false;
    for (const int candidate : candidates) {
        const int face = GetCardValue(candidate);
        if (GetCardColor(candidate) > CardColor_Spade || face < 1 || face > 13)
            return false;
    }

    PlayIndex listed(out, m_openIndex);
    PlayIndex::RemoveLaterDuplicates(out, listed, listed.Base());
    const LogicOf logic = LogicValues();
    constexpr int kLinks = 5;
    constexpr unsigned kRun = (1u << kLinks) - 1;
    unsigned sameInEveryTrial = 0;  // bit low: the run from low without the candidate, looked up
    CCardList play;
    for (const int candidate : candidates) {
        // A stopped search ends within one trial; what it found so far stays.
        if (IsSearchAborted())
            return true;
        const int face = GetCardValue(candidate);
        std::array<std::uint32_t, 15> faces = top;
        unsigned held = present;
        const auto key = static_cast<std::uint32_t>(candidate);
        if ((held & (1u << face)) == 0 || key > faces[static_cast<size_t>(face)])
            faces[static_cast<size_t>(face)] = key;
        held |= 1u << face;
        faces[14] = faces[1];  // the ace at either end
        const bool hasAce = (held & 2u) != 0;
        if (hasAce)
            held |= 1u << 14;

        // The trial's search appends its runs ace high, then (with an ace) ace low, each
        // while the list holds fewer than the limit; the plays then show the wild card in the
        // candidate's place and those listed already are dropped. Without an ace the second
        // pass repeats the first, and ace low only A-5 differs from a run of the first pass,
        // so the other repeats are dropped whatever they are. A run without the candidate's
        // face is the same play in every trial: once looked up it is listed, so later trials
        // skip it.
        const unsigned candidateFaces = (1u << face) | (face == 1 ? 1u << 14 : 0u);
        size_t appended = out.size();  // the list's size had every run been appended
        const auto consider = [&](int low) {
            if ((candidateFaces & (kRun << low)) == 0) {
                if ((sameInEveryTrial & (1u << low)) != 0)
                    return;
                sameInEveryTrial |= 1u << low;
            }
            play.clear();
            for (int f = low + kLinks - 1; f >= low; --f)
                play.push_back(static_cast<int>(faces[static_cast<size_t>(f)]));
            play.ReplaceFirst(candidate, wild);
            OneWildRuns::SortByLogic(play, logic);
            if (!listed.Contains(play)) {
                out.push_back(play);
                listed.Add(out.size() - 1);
            }
        };
        for (int low = 2; low + kLinks - 1 <= 14; ++low) {
            if (((held >> low) & kRun) != kRun)
                continue;
            if (appended >= NoLimit)
                break;
            ++appended;
            consider(low);
        }
        if (hasAce && appended < NoLimit && ((held >> 1) & kRun) == kRun)
            consider(1);
    }
    return true;
}

void CMorveltCardAnalyse::FindQuarte(const CCardList& hand, CCardListArray& out, BYTE) {
    // Wild cards always take part: they join every colour list but the hearts. A colour list
    // that cannot hold five consecutive faces, counting each wild card as any face, finds
    // nothing and is skipped; a skipped list holding a wild card still drops the duplicates
    // its wild part would have dropped.
    int wilds = 0;
    std::array<unsigned, 4> faces{};  // bit f: the colour holds face f (the ace also as 14)
    bool faceCards = true;            // every card of the four colours has a face
    const BYTE wild = GetWildCard();
    for (const int card : hand) {
        const unsigned byte = GetCardByte(card);
        if (byte == wild) {
            ++wilds;
            continue;
        }
        const unsigned color = byte >> 4;
        const unsigned face = byte & CardValueMask;
        if (color > 3)
            continue;
        if (face - 1 > 12) {  // not 1..13
            faceCards = false;
            continue;
        }
        faces[color] |= (1u << face) | (face == 1 ? 1u << 14 : 0u);
    }
    const auto mayHoldStraight = [&](int color) {
        const unsigned present = faces[static_cast<size_t>(color)];
        if (wilds == 0)  // five faces in a row, the lowest from 1 to 10
            return (present & (present >> 1) & (present >> 2) & (present >> 3) & (present >> 4) &
                    0x7FEu) != 0;
        // Bits set in each five-bit window (no popcount instruction on the baseline target).
        static constexpr auto kBits = [] {
            std::array<int, 32> bits{};
            for (unsigned i = 0; i < 32; ++i)
                bits[i] = static_cast<int>((i & 1) + ((i >> 1) & 1) + ((i >> 2) & 1) +
                                           ((i >> 3) & 1) + ((i >> 4) & 1));
            return bits;
        }();
        for (int low = 1; low + 4 <= 14; ++low)
            if (kBits[(present >> low) & 0x1Fu] + wilds >= 5)
                return true;
        return false;
    };

    unsigned straights = 0;  // bit c: colour c may hold a straight
    for (int color = 0; color <= 3; ++color)
        if (mayHoldStraight(color))
            straights |= 1u << color;
    if (straights == 0) {
        // Every list holds the wild cards, so each would have dropped the duplicates.
        if (wilds > 0)
            RemoveDuplicatePlays(out);
        return;
    }

    if (wilds == 0 && faceCards) {
        // Each colour list's search is then its natural runs alone, read from a table of the
        // colours' faces; the colours stand in the order they first appear in the hand.
        ColorFaces table;
        const int n = hand.size();
        for (int i = 0; i < n; ++i)
            table.Add(hand[i], static_cast<std::uint64_t>(n - i));
        table.AppendStraights(out, NoLimit);
        return;
    }

    if (wilds == 1 && faceCards && AppendOneWildStraightFlushes(hand, out, straights))
        return;

    CCardListArray lists;
    SplitByColor(hand, lists);
    for (const CCardList& list : lists) {
        const int color = GetCardColor(list.front()) >> 4;
        if (list.size() >= 5 && color <= 3 && (straights & (1u << color)) != 0) {
            FindSingleLink(list, out, 1);
        } else if (HasWildCard(list)) {
            RemoveDuplicatePlays(out);
        }
    }
}

bool CMorveltCardAnalyse::AppendOneWildStraights(const CCardList& hand, CCardListArray& out) {
    int wild = 0;
    int wilds = 0;
    for (const int card : hand) {
        if (IsWildCard(card)) {
            wild = card;
            ++wilds;
        }
    }
    if (wilds != 1 || !ReadsOneWildRuns(wild))
        return false;
    OneWildRuns runs(wild);
    for (const int card : hand)
        if (!IsWildCard(card) && !runs.Add(card))
            return false;  // a card the table does not read
    if (m_hintDepth == 0)
        m_straights.Clear();
    OneWildRunsMemo::Range range;
    return m_straights.Read(runs, LogicValues(), range) && MergeStraights(out, {&range, 1});
}

bool CMorveltCardAnalyse::AppendOneWildStraightFlushes(const CCardList& hand,
                                                       CCardListArray& out,
                                                       unsigned straights) {
    const auto wild =
        std::find_if(hand.begin(), hand.end(), [this](int card) { return IsWildCard(card); });
    if (wild == hand.end() || !ReadsOneWildRuns(*wild))
        return false;
    // Each colour list is the colour's cards and the wild card (the hearts hold it already),
    // the lists in the order their colours first stand in the hand.
    std::array<OneWildRuns, 4> colours{OneWildRuns(*wild), OneWildRuns(*wild), OneWildRuns(*wild),
                                       OneWildRuns(*wild)};
    std::array<int, 4> order{};
    int count = 0;
    unsigned seen = 0;
    for (const int card : hand) {
        const unsigned color = GetCardColor(card) >> 4;
        if (color > 3)
            continue;  // jokers and other colours: no straight, and the same repeats dropped
        if ((seen & (1u << color)) == 0) {
            seen |= 1u << color;
            order[static_cast<size_t>(count++)] = static_cast<int>(color);
        }
        if (!IsWildCard(card) && !colours[color].Add(card))
            return false;
    }
    // A hint search's trials read most of their colour lists before: those stay stored for
    // the search.
    if (m_hintDepth == 0)
        m_straights.Clear();
    const LogicOf logic = LogicValues();
    std::array<OneWildRunsMemo::Range, 4> ranges{};
    size_t lists = 0;
    for (int i = 0; i < count; ++i) {
        const int color = order[static_cast<size_t>(i)];
        if ((straights & (1u << color)) != 0 &&
            !m_straights.Read(colours[static_cast<size_t>(color)], logic, ranges[lists++]))
            return false;
    }
    return MergeStraights(out, {ranges.data(), lists});
}

bool CMorveltCardAnalyse::ReadsOneWildRuns(int wild) const {
    // The tables read the candidates from the deck Init builds; a stopped search takes the
    // general path, which ends within one trial.
    return m_taggedDeck && IsTaggedDeckCard(wild) && !IsSearchAborted();
}

bool CMorveltCardAnalyse::MergeStraights(CCardListArray& out,
                                         std::span<const OneWildRunsMemo::Range> ranges) {
    // Away from the limit, each list's search leaves the plays before it with the repeats
    // dropped, then its plays not listed yet.
    size_t count = 0;
    for (const OneWildRunsMemo::Range& range : ranges)
        count += range.end - range.first;
    if (out.size() + count + StraightMargin >= NoLimit)
        return false;
    PlayIndex listed(out, m_openIndex);
    PlayIndex::RemoveLaterDuplicates(out, listed, listed.Base());
    const CCardListArray& plays = m_straights.Plays();
    const std::vector<std::uint64_t>& hashes = m_straights.Hashes();
    for (const OneWildRunsMemo::Range& range : ranges) {
        for (size_t i = range.first; i < range.end; ++i) {
            if (listed.Contains(plays[i], hashes[i]))
                continue;
            out.push_back(plays[i]);
            listed.Add(out.size() - 1);
        }
    }
    return true;
}

void CMorveltCardAnalyse::FindBomb(const CCardList& hand,
                                   CCardListArray& out,
                                   BYTE minCards,
                                   BYTE useWild) {
    const CardRuns runs(hand, LogicValues());
    AppendNaturalBombs(hand, runs, out, minCards);

    if (useWild == 0 || !HasWildCard(hand))
        return;
    CCardList wilds;
    for (const int card : hand)
        if (IsWildCard(card))
            wilds.push_back(card);
    for (int n = std::max(1, minCards - wilds.size()); n <= MaxBombCards; ++n) {
        for (int i = 0; i < runs.Count(); ++i) {
            if (runs[i].size != n || runs[i].value >= 15)
                continue;  // level cards and jokers take no wild card
            CCardList bomb;
            CardRuns::AppendFirst(hand, runs[i], n, bomb);
            for (int w = 0; w < wilds.size() && w < 2; ++w) {
                bomb.push_back(wilds[w]);
                if (bomb.size() >= minCards)
                    out.push_back(bomb);
            }
        }
    }
}

void CMorveltCardAnalyse::AppendNaturalBombs(const CCardList& hand,
                                             const CardRuns& runs,
                                             CCardListArray& out,
                                             BYTE minCards) const {
    // The sizes from minCards to 8 that some group has: the others need no pass.
    unsigned sizes = 0;
    for (int i = 0; i < runs.Count(); ++i)
        if (runs[i].size >= minCards && runs[i].size <= MaxBombCards)
            sizes |= 1u << runs[i].size;
    for (int n = minCards; n <= MaxBombCards; ++n) {
        if ((sizes & (1u << n)) == 0)
            continue;
        for (int i = 0; i < runs.Count(); ++i) {
            if (runs[i].size != n)
                continue;
            CCardList bomb;
            CardRuns::AppendFirst(hand, runs[i], n, bomb);
            out.push_back(std::move(bomb));
        }
    }
}

void CMorveltCardAnalyse::RemoveDuplicatePlays(CCardListArray& out) const {
    // Inside a wild loop over the same list, the plays before its trial are known to be
    // apart: only the later ones are checked.
    PlayIndex listed(out, m_openIndex);
    PlayIndex::RemoveLaterDuplicates(out, listed, listed.Base());
}
