// Comparers: (first, next) are valid plays of one type, sorted by logic value; true when next
// beats first. Ties never beat.

#include "rules/CardAnalyse.h"

namespace {

// Groups the play by how many cards share a value and reads the largest group, so the attachments
// have no say: 7 7 7 K gives 7, from the bucket for three cards. When several groups tie for
// largest, the last one listed decides.
BYTE LargestGroupValue(const CCardAnalyse& engine, const CCardList& play) {
    CCardCountMap counts;
    engine.AnalyseByCount(play, counts);
    // The map must be tested first, since rbegin() of an empty map cannot be read. The 0 returned
    // here ranks below any positive value.
    if (counts.empty() || counts.rbegin()->second.empty())
        return 0;
    return engine.GetCardLogicValue(counts.rbegin()->second.back().back());
}

}  // namespace

// One card per play, so front() is the whole play. Equal values give false, as the test is strict.
bool CCardAnalyse::CompareSingle(const CCardList& first, const CCardList& next) {
    return GetCardLogicValue(next.front()) > GetCardLogicValue(first.front());
}

bool CCardAnalyse::CompareDouble(const CCardList& first, const CCardList& next) {
    return GetCardLogicValue(next.back()) > GetCardLogicValue(first.back());
}

bool CCardAnalyse::CompareTriple(const CCardList& first, const CCardList& next) {
    return GetCardLogicValue(next.back()) > GetCardLogicValue(first.back());
}

// The second argument is pasted in as the accessor to call, front or back. All cards of such a
// play share one logic value, so either end gives the same answer. The group size is not tested; n
// only forms the method name.
#define MORVELT_COMPARE_SAME(n, end)                                                   \
    bool CCardAnalyse::CompareSame##n(const CCardList& first, const CCardList& next) { \
        return GetCardLogicValue(next.end()) > GetCardLogicValue(first.end());         \
    }
MORVELT_COMPARE_SAME(4, back)
MORVELT_COMPARE_SAME(5, back)
MORVELT_COMPARE_SAME(6, back)
MORVELT_COMPARE_SAME(7, back)
MORVELT_COMPARE_SAME(8, back)
MORVELT_COMPARE_SAME(9, back)
MORVELT_COMPARE_SAME(10, back)
MORVELT_COMPARE_SAME(11, front)
MORVELT_COMPARE_SAME(12, front)
MORVELT_COMPARE_SAME(13, front)
MORVELT_COMPARE_SAME(14, front)
MORVELT_COMPARE_SAME(15, front)
MORVELT_COMPARE_SAME(16, front)
#undef MORVELT_COMPARE_SAME

bool CCardAnalyse::CompareMainPlusAttach(const CCardList& first, const CCardList& next) const {
    // Plays with different numbers of cards cannot be ranked against each other here, so the
    // answer is false before any grouping is done.
    if (first.size() != next.size())
        return false;
    // Only the main groups count: 8 8 8 3 beats 7 7 7 K because 8 > 7, whatever the odd cards are.
    return LargestGroupValue(*this, next) > LargestGroupValue(*this, first);
}

bool CCardAnalyse::CompareTriplePlus1(const CCardList& first, const CCardList& next) {
    return CompareMainPlusAttach(first, next);
}

bool CCardAnalyse::CompareTriplePlus2(const CCardList& first, const CCardList& next) {
    return CompareMainPlusAttach(first, next);
}

bool CCardAnalyse::CompareFourPlus2(const CCardList& first, const CCardList& next) {
    return CompareMainPlusAttach(first, next);
}

bool CCardAnalyse::CompareFourPlus3(const CCardList& first, const CCardList& next) {
    return CompareMainPlusAttach(first, next);
}

bool CCardAnalyse::CompareFourPlus4(const CCardList& first, const CCardList& next) {
    return CompareMainPlusAttach(first, next);
}

// The generic links: as many cards, then the first card.
#define MORVELT_COMPARE_LINK(name)                                                    \
    bool CCardAnalyse::Compare##name(const CCardList& first, const CCardList& next) { \
        return first.size() == next.size() &&                                         \
               GetCardLogicValue(next.front()) > GetCardLogicValue(first.front());    \
    }
// With equal lengths the top card ranks the whole run: 9 8 7 6 5 beats 8 7 6 5 4 because 9 > 8.
MORVELT_COMPARE_LINK(SingleLink)
MORVELT_COMPARE_LINK(DoubleLink)
MORVELT_COMPARE_LINK(TripleLink)
MORVELT_COMPARE_LINK(FourLink)
MORVELT_COMPARE_LINK(AnyDoubleLink)
MORVELT_COMPARE_LINK(AnyTripleLink)
#undef MORVELT_COMPARE_LINK

bool CCardAnalyse::CompareLinkPlusAttach(const CCardList& first,
                                         const CCardList& next,
                                         BYTE main,
                                         BYTE links) {
    // Finds the run inside a play by searching the play itself as if it were a hand, with no lower
    // bound and a cap of one result. The core puts the highest group first, so front() is the top
    // of the run: 4 4 4 3 3 3 9 J with two links gives 4. A play without such a run gives 0.
    const auto runValue = [&](const CCardList& play) -> BYTE {
        CCardListArray runs;
        SearchLinkCore(play, 0, links, main, runs, 1, 3, 14);
        return runs.empty() ? 0 : GetCardLogicValue(runs.front().front());
    };
    return runValue(next) > runValue(first);
}

bool CCardAnalyse::CompareTripleLinkPlus1(const CCardList& first, const CCardList& next) {
    // Each link is a triple and one card, so 8 cards make 2 links.
    return CompareLinkPlusAttach(first, next, 3, static_cast<BYTE>(next.size() / 4));
}

bool CCardAnalyse::CompareTripleLinkPlus2(const CCardList& first, const CCardList& next) {
    // Each link is a triple and two cards, so 10 cards make 2 links.
    return CompareLinkPlusAttach(first, next, 3, static_cast<BYTE>(next.size() / 5));
}

bool CCardAnalyse::CompareFourLinkPlus2(const CCardList& first, const CCardList& next) {
    // Each link is a four and two cards, so 12 cards make 2 links.
    return CompareLinkPlusAttach(first, next, 4, static_cast<BYTE>(next.size() / 6));
}

bool CCardAnalyse::CompareFourLinkPlus4(const CCardList& first, const CCardList& next) {
    // Each link is a four and four cards, so 16 cards make 2 links.
    return CompareLinkPlusAttach(first, next, 4, static_cast<BYTE>(next.size() / 8));
}

// Size outranks value: five 3s beat four aces, and four aces do not beat five 3s. Values matter
// only between bombs of the same size.
bool CCardAnalyse::CompareBomb(const CCardList& first, const CCardList& next) {
    if (next.size() != first.size())
        return next.size() > first.size();
    return GetCardLogicValue(next.front()) > GetCardLogicValue(first.front());
}

bool CCardAnalyse::CompareQuarte(const CCardList& first, const CCardList& next) {
    return GetCardLogicValue(next.front()) > GetCardLogicValue(first.front());
}

// A wild play is compared after resolution; the lead types and the reserved code never beat.
bool CCardAnalyse::CompareWild(const CCardList&, const CCardList&) {
    return false;
}

bool CCardAnalyse::CompareBigJokerLead(const CCardList&, const CCardList&) {
    return false;
}

bool CCardAnalyse::CompareSmallJokerLead(const CCardList&, const CCardList&) {
    return false;
}

bool CCardAnalyse::CompareTwoLead(const CCardList&, const CCardList&) {
    return false;
}

bool CCardAnalyse::CompareReserved(const CCardList&, const CCardList&) {
    return false;
}
