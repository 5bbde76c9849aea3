// Searchers and their cores: the plays of one type in a hand that beat a turn of that type.
// Hands and turns are tagged cards sorted by logic value; every searcher appends and stops once
// the output holds max plays.

#include "rules/CardAnalyse.h"

#include <algorithm>

#include "rules/CardRuns.h"

namespace {

// The cap covers everything in out, including plays that were there before the search began.
// Callers test it right before each append, so a max of 0 adds nothing.
bool Full(const CCardListArray& out, BYTE max) {
    return out.size() >= max;
}

}  // namespace

// ---- Equal cards ------------------------------------------------------------------------

void CCardAnalyse::SearchSameValueCore(const CCardList& hand,
                                       BYTE minLogic,
                                       CCardListArray& out,
                                       BYTE n,
                                       BYTE max) {
    // Exact groups first, then the larger ones, each size in ascending logic value.
    const CardRuns runs(hand, LogicValues());
    // Returning false from the callback ends the walk, which is how a full output stops the
    // search; returning true moves on to the next run.
    runs.ForEachBySize(n, minLogic, [&](const CardRun& run) {
        if (Full(out, max))
            return false;
        CCardList play;
        // Takes n cards even when the run holds more, so a search for pairs also proposes two
        // cards out of a triple.
        CardRuns::AppendFirst(hand, run, n, play);
        out.push_back(std::move(play));
        return true;
    });
}

void CCardAnalyse::SearchSameValue(const CCardList& hand,
                                   CCardListArray& out,
                                   const CCardList& turn,
                                   BYTE n,
                                   BYTE max) {
    // An empty turn sets the bound to 0. Otherwise one card is enough, since all cards of an
    // equal-card turn share a logic value.
    const BYTE minLogic = turn.empty() ? 0 : GetCardLogicValue(turn.back());
    SearchSameValueCore(hand, minLogic, out, n, max);
}

// The generated searchers differ only in n, the number of equal cards per play. They also draw on
// larger groups, so a hand with five 9s offers four of them to the search for n = 4.
#define MORVELT_SEARCH_SAME(name, n)                                            \
    void CCardAnalyse::Search##name(const CCardList& hand, CCardListArray& out, \
                                    const CCardList& turn, BYTE max) {          \
        SearchSameValue(hand, out, turn, n, max);                               \
    }
MORVELT_SEARCH_SAME(Single, 1)
MORVELT_SEARCH_SAME(Double, 2)
MORVELT_SEARCH_SAME(Triple, 3)
MORVELT_SEARCH_SAME(Same4, 4)
MORVELT_SEARCH_SAME(Same5, 5)
MORVELT_SEARCH_SAME(Same6, 6)
MORVELT_SEARCH_SAME(Same7, 7)
MORVELT_SEARCH_SAME(Same8, 8)
MORVELT_SEARCH_SAME(Same9, 9)
MORVELT_SEARCH_SAME(Same10, 10)
MORVELT_SEARCH_SAME(Same11, 11)
MORVELT_SEARCH_SAME(Same12, 12)
MORVELT_SEARCH_SAME(Same13, 13)
MORVELT_SEARCH_SAME(Same14, 14)
MORVELT_SEARCH_SAME(Same15, 15)
MORVELT_SEARCH_SAME(Same16, 16)
#undef MORVELT_SEARCH_SAME

void CCardAnalyse::SearchBomb(const CCardList& hand,
                              CCardListArray& out,
                              const CCardList& turn,
                              BYTE max) {
    // The turn's own length is the smallest size worth looking at, and an empty turn starts at
    // four cards with no value to beat.
    const BYTE n = turn.empty() ? 4 : static_cast<BYTE>(turn.size());
    const BYTE minLogic = turn.empty() ? 0 : GetCardLogicValue(turn.back());
    const CardRuns runs(hand, LogicValues());
    // Walks the sizes upward and, within a size, the runs in ascending value, so the smallest
    // sufficient bomb is proposed first. Against 8 8 8 8, a hand with five 5s and four jacks gives
    // the jacks, then the 5s.
    for (int size = n; size <= runs.MaxSize(); ++size) {
        // The value bound applies only to bombs as large as the turn; a larger one wins by size
        // whatever its value, in step with CompareBomb.
        const bool sameSize = size == n && minLogic != 0;
        for (int i = 0; i < runs.Count(); ++i) {
            const CardRun& run = runs[i];
            if (run.size != size || (sameSize && run.value <= minLogic))
                continue;
            if (Full(out, max))
                return;
            CCardList play;
            // Takes the whole run, not just the turn's size, so a group of six is proposed as a
            // six-card bomb and is not split.
            CardRuns::AppendFirst(hand, run, run.size, play);
            out.push_back(std::move(play));
        }
    }
}

// ---- A main group with attachments ------------------------------------------------------

void CCardAnalyse::SearchMainPlusAttachCore(const CCardList& hand,
                                            BYTE minLogic,
                                            CCardListArray& out,
                                            BYTE main,
                                            BYTE attachCount,
                                            BYTE attachSize,
                                            BYTE max) {
    // The main groups and the attachments in the order of the equal-card search, read in
    // place from the hand's runs.
    const CardRuns runs(hand, LogicValues());
    int mains = 0;
    // A counting pass that leaves early when no main group exists. The comma expression counts the
    // run and then returns true to keep the walk going.
    runs.ForEachBySize(main, minLogic, [&mains](const CardRun&) { return ++mains, true; });
    if (mains == 0)
        return;
    int attachments = 0;
    runs.ForEachBySize(attachSize, 0,
                       [&attachments](const CardRun&) { return ++attachments, true; });
    // Each main group is large enough to be counted as an attachment too, yet cannot serve as its
    // own, so there must be at least one more than needed. With 7 7 7 K and one single wanted, the
    // 7s and the K make 2 > 1 and the search goes on; with 7 7 7 alone, 1 <= 1 ends it.
    if (attachments <= attachCount)
        return;

    // Proposes at most one play per main group, filled with the first attachments that fit. Since
    // exact sizes come first, loose singles or pairs are used before larger groups are broken up.
    runs.ForEachBySize(main, minLogic, [&](const CardRun& mainRun) {
        CCardList play;
        play.reserve(main + attachCount * attachSize);
        CardRuns::AppendFirst(hand, mainRun, main, play);
        int added = 0;
        runs.ForEachBySize(attachSize, 0, [&](const CardRun& attachment) {
            // Enough attachments are in the play, so the inner walk ends; the outer walk over the
            // main groups is not affected.
            if (added == attachCount)
                return false;
            // A run gives at most one attachment, and never to a main group of its own value. Two
            // singles attached to a four therefore have different values.
            if (attachment.value != mainRun.value) {
                CardRuns::AppendFirst(hand, attachment, attachSize, play);
                ++added;
            }
            return true;
        });
        // Drops this unfinished play but returns true, so later main groups still get their turn.
        if (added < attachCount)
            return true;
        if (Full(out, max))
            return false;
        out.push_back(std::move(play));
        return true;
    });
}

void CCardAnalyse::SearchMainPlusAttach(const CCardList& hand,
                                        CCardListArray& out,
                                        const CCardList& turn,
                                        BYTE main,
                                        BYTE attachCount,
                                        BYTE attachSize,
                                        BYTE max) {
    // The start is the value of the turn's first run (in its order) of main cards, as its
    // count map lists them; a turn without such a run has no start: nothing is proposed.
    const int n = turn.size();
    // Steps through the turn one run of equal values at a time, which relies on equal cards lying
    // next to each other, as the sorted order ensures.
    for (int i = 0; i < n;) {
        const BYTE value = GetCardLogicValue(turn[i]);
        int j = i + 1;
        while (j < n && GetCardLogicValue(turn[j]) == value)
            ++j;
        // The length must match exactly. In 9 9 9 4 with main 3, the 9s match and the search
        // starts from value 9; a run of four would be passed over.
        if (static_cast<BYTE>(j - i) == main) {
            SearchMainPlusAttachCore(hand, value, out, main, attachCount, attachSize, max);
            return;
        }
        i = j;
    }
}

void CCardAnalyse::SearchTriplePlus1(const CCardList& hand,
                                     CCardListArray& out,
                                     const CCardList& turn,
                                     BYTE max) {
    // The three numbers are the main size, the number of attachments and the cards in each: a
    // triple with one single.
    SearchMainPlusAttach(hand, out, turn, 3, 1, 1, max);
}

void CCardAnalyse::SearchTriplePlus2(const CCardList& hand,
                                     CCardListArray& out,
                                     const CCardList& turn,
                                     BYTE max) {
    SearchMainPlusAttach(hand, out, turn, 3, 1, 2, max);
}

void CCardAnalyse::SearchFourPlus2(const CCardList& hand,
                                   CCardListArray& out,
                                   const CCardList& turn,
                                   BYTE max) {
    // A four with two singles of different values.
    SearchMainPlusAttach(hand, out, turn, 4, 2, 1, max);
}

void CCardAnalyse::SearchFourPlus4(const CCardList& hand,
                                   CCardListArray& out,
                                   const CCardList& turn,
                                   BYTE max) {
    // A four with two pairs of different values.
    SearchMainPlusAttach(hand, out, turn, 4, 2, 2, max);
}

void CCardAnalyse::SearchFourPlus3(const CCardList& hand,
                                   CCardListArray& out,
                                   const CCardList& turn,
                                   BYTE max) {
    // Four main cards and three attached ones need at least seven cards in hand.
    if (hand.size() < 7)
        return;
    CCardCountMap turnCounts;
    AnalyseByCount(turn, turnCounts);
    BYTE minLogic = 0;
    // The bound comes from the turn's largest group only if that group has four cards or more;
    // otherwise it stays 0.
    if (!turnCounts.empty() && turnCounts.rbegin()->first >= 4)
        minLogic = GetCardLogicValue(turnCounts.rbegin()->second.front().front());

    // Candidate groups of each size, gathered with the largest cap a BYTE can hold because max
    // limits finished plays, not candidates. The lists overlap: the four itself also appears as a
    // triple, a pair and a single, so the choices below must exclude values already used.
    CCardListArray fours, triples, pairs, singles;
    SearchSameValueCore(hand, minLogic, fours, 4, 255);
    SearchSameValueCore(hand, 0, triples, 3, 255);
    SearchSameValueCore(hand, 0, pairs, 2, 255);
    SearchSameValueCore(hand, 0, singles, 1, 255);
    // Finds the first group whose value is neither a nor b, or end() if there is none. Callers
    // with just one value to exclude pass it twice.
    const auto firstOther = [this](const CCardListArray& groups, BYTE a, BYTE b) {
        return std::find_if(groups.begin(), groups.end(), [&](const CCardList& g) {
            const BYTE value = GetCardLogicValue(g.front());
            return value != a && value != b;
        });
    };
    // Each four can give two plays: first with a pair and a single, then with a triple. A hand of
    // 8 8 8 8 5 5 5 3 gives 8 8 8 8 5 5 3 and then 8 8 8 8 5 5 5.
    for (const CCardList& four : fours) {
        const BYTE value = GetCardLogicValue(four.front());
        const auto pair = firstOther(pairs, value, value);
        if (pair != pairs.end()) {
            // The single must differ from the pair as well as the four; otherwise it could be a
            // card that is already in the play.
            const auto single = firstOther(singles, value, GetCardLogicValue(pair->front()));
            if (single != singles.end()) {
                if (Full(out, max))
                    return;
                CCardList play = four;
                play.AppendCards(*pair, -1);
                play.AppendCards(*single, -1);
                out.push_back(std::move(play));
            }
        }
        const auto triple = firstOther(triples, value, value);
        if (triple != triples.end()) {
            if (Full(out, max))
                return;
            CCardList play = four;
            play.AppendCards(*triple, -1);
            out.push_back(std::move(play));
        }
    }
}

// ---- Links ------------------------------------------------------------------------------

void CCardAnalyse::SearchLinkCore(const CCardList& hand,
                                  BYTE startAbove,
                                  BYTE links,
                                  BYTE groupSize,
                                  CCardListArray& out,
                                  BYTE max,
                                  BYTE minLogic,
                                  BYTE maxLogic) {
    // With zero links the loop below would append empty plays.
    if (links == 0 || groupSize == 0)
        return;
    const CardRuns runs(hand, LogicValues());
    const int count = runs.Count();
    if (count < links)
        return;

    // Here g is the index of the run tried as the lowest group. The runs ascend in value, so the
    // following links - 1 entries are the only possible continuation.
    int g = 0;
    while (g < count) {
        const int v = runs[g].value;
        if (v < minLogic) {
            ++g;
            continue;
        }
        // Too few runs are left to complete a link, and moving g on only makes that worse, so the
        // search ends.
        if (count - g < links)
            return;
        // The lowest group must lie strictly above startAbove, which makes the new run beat one of
        // equal length that starts there.
        if (v <= startAbove || runs[g].size < groupSize) {
            ++g;
            continue;
        }
        int failed = 0;
        for (int k = 1; k < links; ++k) {
            const CardRun& next = runs[g + k];
            // Each further group needs enough cards, the next consecutive value and a value within
            // maxLogic. With maxLogic 14, five links can start at 10 (10 J Q K A) but not at 11,
            // which would need 15.
            if (next.size < groupSize || next.value != v + k || v + k > maxLogic) {
                failed = k;
                break;
            }
        }
        if (failed != 0) {
            // With 3 4 5 7 8 9 10 and four links, the start at 3 fails at offset 3, because 7 is
            // not 6, so g goes straight to the 7 and finds 7 8 9 10.
            g += failed;  // the groups in between cannot start a run either
            continue;
        }
        if (Full(out, max))
            return;
        CCardList play;
        play.reserve(links * groupSize);
        // Appends from the highest group down, so plays come out top card first;
        // CompareLinkPlusAttach reads front() as the top of the run.
        for (int k = links - 1; k >= 0; --k)
            CardRuns::AppendFirst(hand, runs[g + k], groupSize, play);
        out.push_back(std::move(play));
        // Moves on by one group so that overlapping runs are found too: 3 4 5 6 7 8 with five
        // links gives 7 6 5 4 3 and 8 7 6 5 4.
        ++g;
    }
}

// Works out the lowest value of the turn's run, which SearchLink uses as the exclusive lower bound
// for new runs. An ace that ends a run low counts as 1, and -1 means that no start can be
// determined.
int CCardAnalyse::LinkStartAbove(const CCardList& turn, BYTE groupSize) const {
    const int n = turn.size();
    if (n == 0 || groupSize == 0)
        return -1;
    int low = GetCardLogicValue(turn[n - 1]);
    if (low == 14) {
        // Aces at the end: a turn in face order. The card before them tells whether the ace
        // tops the run (K Q J 10 A) or ends it low (5 4 3 2 A, where the 2 sits before it).
        int before = n - 1;
        // Steps over all trailing aces, as a link of pairs or triples ends with several of them.
        while (before >= 0 && GetCardLogicValue(turn[before]) == 14)
            --before;
        if (before < 0) {
            if (n < 2)
                return -1;  // a lone ace has no card before it
        } else {
            low = GetCardLogicValue(turn[before]);
            if (low == 2)
                low = 1;
        }
    }
    int high = GetCardLogicValue(turn[0]);
    // The first card ranks below the low end found so far, so logic values alone do not give the
    // start. It is taken from the face value of a card that has the first card's logic value and
    // is not a heart. The last match wins, and low stays unchanged if there is none.
    if (high < low) {
        for (const int card : turn)
            if (GetCardLogicValue(card) == high && GetCardColor(card) != CardColor_Heart)
                low = GetCardValue(card);
    }
    // An ace on top that does not continue down to the king ends its run low (A 5 4 3 2). A
    // run that holds a king ends with the ace even when a promoted king sorts first (level K:
    // K A Q J 10), so it never starts low.
    const bool holdsKing =
        std::any_of(turn.begin(), turn.end(), [](int card) { return GetCardValue(card) == 13; });
    // Compares the first card of each group with that of the group before it, kept in high. For A
    // 5 4 3 2 the last card gives low = 2, then 5 + 1 is not 14 and no king is held, so low
    // becomes 1.
    for (int i = groupSize; i < n; i += groupSize) {
        const int value = GetCardLogicValue(turn[i]);
        if (high == 14 && value + 1 != high && !holdsKing) {
            low = 1;
            break;
        }
        high = value;
    }
    if (low == 14)
        low = 1;
    return low;
}

void CCardAnalyse::SearchLink(const CCardList& hand,
                              const CCardList& turn,
                              BYTE groupSize,
                              CCardListArray& out,
                              BYTE max,
                              BYTE minLogic,
                              BYTE maxLogic) {
    const int low = LinkStartAbove(turn, groupSize);
    // The negative result must be caught before the cast below, which would turn -1 into 255. An
    // empty turn ends here too, so the link searches propose nothing without a turn to beat.
    if (low < 0)
        return;
    // The new run has as many links as the turn: 6 cards in groups of 2 make 3 links.
    SearchLinkCore(hand, static_cast<BYTE>(low), static_cast<BYTE>(turn.size() / groupSize),
                   groupSize, out, max, minLogic, maxLogic);
}

// The limits 3 and 14 keep runs from starting below 3 or continuing past the ace; the other plain
// link searchers use the same limits and differ in group size.
void CCardAnalyse::SearchSingleLink(const CCardList& hand,
                                    CCardListArray& out,
                                    const CCardList& turn,
                                    BYTE max) {
    SearchLink(hand, turn, 1, out, max, 3, 14);
}

void CCardAnalyse::SearchDoubleLink(const CCardList& hand,
                                    CCardListArray& out,
                                    const CCardList& turn,
                                    BYTE max) {
    SearchLink(hand, turn, 2, out, max, 3, 14);
}

void CCardAnalyse::SearchTripleLink(const CCardList& hand,
                                    CCardListArray& out,
                                    const CCardList& turn,
                                    BYTE max) {
    SearchLink(hand, turn, 3, out, max, 3, 14);
}

void CCardAnalyse::SearchFourLink(const CCardList& hand,
                                  CCardListArray& out,
                                  const CCardList& turn,
                                  BYTE max) {
    SearchLink(hand, turn, 4, out, max, 3, 14);
}

void CCardAnalyse::SearchLinkPlusAttachCore(const CCardList& hand,
                                            BYTE startAbove,
                                            BYTE links,
                                            BYTE main,
                                            BYTE attachCount,
                                            BYTE attachSize,
                                            CCardListArray& out,
                                            BYTE max,
                                            BYTE minLogic,
                                            BYTE maxLogic) {
    // With size 0 the attachment loop would count additions without adding a card, and bare runs
    // would pass as finished plays.
    if (attachSize == 0)
        return;
    CCardListArray runs;
    // Gathers bare runs under the largest BYTE cap rather than max, because some of them may be
    // dropped later for lack of attachments.
    SearchLinkCore(hand, startAbove, links, main, runs, 255, minLogic, maxLogic);
    // Attachments are counted over the whole run: two pairs per link and two links need four
    // pairs.
    const int needed = attachCount * links;
    for (const CCardList& run : runs) {
        CCardList rest = hand;
        // The run's cards are taken out first so that no card can be used twice.
        rest.RemoveCards(run, -1);
        CCardListArray groups;
        SplitByValue(rest, groups, 1);  // lowest first
        CCardList play = run;
        int added = 0;
        for (const CCardList& group : groups) {
            const BYTE value = GetCardLogicValue(group.front());
            // Spare cards of a value in the run are not used as attachments: with 7 7 7 in the
            // run, a fourth 7 left in hand is skipped.
            if (std::any_of(run.begin(), run.end(),
                            [&](int card) { return GetCardLogicValue(card) == value; }))
                continue;
            // Unlike SearchMainPlusAttachCore, one group may supply several attachments: three 5s
            // give three singles, or one pair with a 5 left over. Values are used lowest first,
            // even if that breaks up a group.
            for (int taken = 0; taken + attachSize <= group.size() && added < needed;
                 taken += attachSize, ++added)
                play.AppendRange(group.begin() + taken, group.end(), attachSize);
            if (added == needed)
                break;
        }
        // This run cannot be completed, but another run leaves different cards over, so the loop
        // goes on.
        if (added < needed)
            continue;
        if (Full(out, max))
            return;
        out.push_back(std::move(play));
    }
}

void CCardAnalyse::SearchLinkPlusAttach(const CCardList& hand,
                                        CCardListArray& out,
                                        const CCardList& turn,
                                        BYTE main,
                                        BYTE attachCount,
                                        BYTE attachSize,
                                        BYTE max,
                                        BYTE minLogic,
                                        BYTE maxLogic) {
    CCardCountMap counts;
    AnalyseByCount(turn, counts);
    if (counts.empty() || counts.rbegin()->second.empty())
        return;
    // The largest groups of the turn are its main groups, and their number is the number of links:
    // 4 4 4 3 3 3 9 J has two groups of three, so two links are searched.
    const CCardListArray& largest = counts.rbegin()->second;
    const BYTE start = GetCardLogicValue(largest.front().front());
    SearchLinkPlusAttachCore(hand, start, static_cast<BYTE>(largest.size()), main, attachCount,
                             attachSize, out, max, minLogic, maxLogic);
}

void CCardAnalyse::SearchTripleLinkPlus1(const CCardList& hand,
                                         CCardListArray& out,
                                         const CCardList& turn,
                                         BYTE max) {
    // Per link: a triple and one single.
    SearchLinkPlusAttach(hand, out, turn, 3, 1, 1, max, 3, 14);
}

void CCardAnalyse::SearchTripleLinkPlus2(const CCardList& hand,
                                         CCardListArray& out,
                                         const CCardList& turn,
                                         BYTE max) {
    // Per link: a triple and one pair.
    SearchLinkPlusAttach(hand, out, turn, 3, 1, 2, max, 3, 14);
}

void CCardAnalyse::SearchFourLinkPlus2(const CCardList& hand,
                                       CCardListArray& out,
                                       const CCardList& turn,
                                       BYTE max) {
    // Per link: a four and two singles, which may share a value here.
    SearchLinkPlusAttach(hand, out, turn, 4, 2, 1, max, 3, 14);
}

void CCardAnalyse::SearchFourLinkPlus4(const CCardList& hand,
                                       CCardListArray& out,
                                       const CCardList& turn,
                                       BYTE max) {
    // Per link: a four and two pairs, so two links take 16 cards.
    SearchLinkPlusAttach(hand, out, turn, 4, 2, 2, max, 3, 14);
}

// ---- Types with no search of their own --------------------------------------------------

void CCardAnalyse::SearchWild(const CCardList&, CCardListArray&, const CCardList&, BYTE) {}
// The empty searchers leave out untouched, so a caller sees the same result as for a search that
// found no play.
void CCardAnalyse::SearchBigJokerLead(const CCardList&, CCardListArray&, const CCardList&, BYTE) {}
void CCardAnalyse::SearchSmallJokerLead(const CCardList&, CCardListArray&, const CCardList&, BYTE) {
}
void CCardAnalyse::SearchTwoLead(const CCardList&, CCardListArray&, const CCardList&, BYTE) {}
void CCardAnalyse::SearchReserved(const CCardList&, CCardListArray&, const CCardList&, BYTE) {}
// These link types can be compared, through CompareAnyDoubleLink and CompareAnyTripleLink, but no
// play of theirs is proposed from a hand.
void CCardAnalyse::SearchAnyDoubleLink(const CCardList&, CCardListArray&, const CCardList&, BYTE) {}
void CCardAnalyse::SearchAnyTripleLink(const CCardList&, CCardListArray&, const CCardList&, BYTE) {}
void CCardAnalyse::SearchQuarte(const CCardList&, CCardListArray&, const CCardList&, BYTE) {}
