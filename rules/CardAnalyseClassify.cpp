// Classifiers and the pattern tests they share. Input: card bytes (ids stripped), sorted by
// logic value, highest first.

#include "rules/CardAnalyse.h"

#include <array>

#include "rules/CardRuns.h"

#include <algorithm>

namespace {

// Both joker-lead classifiers take out this one pool, so either kind of lead absorbs the cards of
// the other kind as well; the two types differ only in which card comes first.
const CCardList kJokerLeadPool{0x5F, 0x5E, 0x4F, 0x4F, 0x4F, 0x4E, 0x4E, 0x4E};

// Four copies of each listed card. Unlike the joker pool it lists neither 0x5F nor 0x5E, so those
// stay in the remainder, which must then form a play.
CCardList TwoLeadPool() {
    CCardList pool;
    for (const int card : {0x4F, 0x4E, 0x02, 0x12, 0x22, 0x32})
        for (int i = 0; i < 4; ++i)
            pool.push_back(card);
    return pool;
}

}  // namespace

// ---- Pattern tests ----------------------------------------------------------------------

bool CCardAnalyse::IsSameValue(const CCardList& cards, BYTE n) const {
    // Once the sizes match, front() is read only if there is at least one card. Faces are
    // compared, not logic values, so an engine's ordering has no influence here.
    if (cards.size() != n)
        return false;
    return std::all_of(cards.begin(), cards.end(),
                       [&](int card) { return GetCardValue(card) == GetCardValue(cards.front()); });
}

bool CCardAnalyse::IsMainPlusAttach(const CCardList& cards,
                                    BYTE main,
                                    BYTE attachCount,
                                    BYTE attachSize) const {
    // The exact total leaves no room for spare cards, so the counting below only has to find one
    // main run and enough attachments.
    if (cards.size() != main + attachCount * attachSize)
        return false;
    // Runs counted by their size; one run of main cards is set aside, a run of k attachments'
    // size counts k.
    const CardRuns runs(cards, LogicValues());
    std::array<int, 256> bySize{};
    for (int i = 0; i < runs.Count(); ++i)
        if (runs[i].size < 256)
            ++bySize[static_cast<size_t>(runs[i].size)];
    // The main run must have exactly main cards: 3333 has no run of three, so it is not a triple
    // plus one.
    if (bySize[main] == 0)
        return false;
    // The main run must not serve as its own attachment. For four plus two pairs, 4444 333 5 would
    // otherwise pass, its run of four counting as two pairs.
    --bySize[main];

    // A longer run can stand for several attachments: with 4444 33 and single attachments, the run
    // of two counts twice, the same as 4444 3 5.
    int attachments = 0;
    for (int k = 1; k <= attachCount; ++k) {
        const int size = attachSize * k;
        if (size < 256)
            attachments += k * bySize[static_cast<size_t>(size)];
    }
    return attachments >= attachCount;
}

bool CCardAnalyse::IsLink(const CCardList& cards,
                          BYTE minLinks,
                          BYTE groupSize,
                          BYTE minLogic,
                          BYTE maxLogic) const {
    const int n = cards.size();
    if (n == 0 || groupSize == 0 || n < minLinks * groupSize || n % groupSize != 0)
        return false;
    const int top = GetCardLogicValue(cards[0]);
    if (top > maxLogic)
        return false;
    for (int i = 0; i < n; ++i) {
        const int value = GetCardLogicValue(cards[i]);
        // The expected value depends on position alone, which checks group size and continuity
        // together. For pairs 5 5 4 4 3 3, top is 5 and positions 2 and 3 must hold 4. As values
        // can only fall, testing top against maxLogic covers the whole list.
        if (value < minLogic || value != top - i / groupSize)
            return false;
    }
    return true;
}

bool CCardAnalyse::IsLinkPlusAttach(const CCardList& cards,
                                    BYTE main,
                                    BYTE attachCount,
                                    BYTE attachSize,
                                    BYTE minLinks,
                                    BYTE minLogic,
                                    BYTE maxLogic) {
    const int unit = main + attachCount * attachSize;
    if (unit == 0 || cards.size() < unit * minLinks || cards.size() % unit != 0)
        return false;
    const BYTE links = static_cast<BYTE>(cards.size() / unit);
    CCardListArray found;
    // The whole list is searched as if it were a hand. A play of this many links uses exactly as
    // many cards as the list has, so one hit proves that every card fits, and the search may stop
    // at the first.
    SearchLinkPlusAttachCore(cards, 0, links, main, attachCount, attachSize, found, 1, minLogic,
                             maxLogic);
    return !found.empty();
}

bool CCardAnalyse::IsHeadedPlay(const CCardList& cards,
                                const CCardList& heads,
                                const CCardList& pool) {
    // The size test also guards front() on an empty list, and a lone head card is not a headed
    // play.
    if (cards.size() < 2 || !heads.Contains(cards.front()))
        return false;
    CCardList rest = cards;
    rest.RemoveCards(pool, -1);
    // GetCardType may reach the headed classifiers again. Each caller's pool contains its heads,
    // so the remainder is shorter every time and the recursion ends. GetCardType does not sort, so
    // the remainder must still be in descending order.
    return rest.empty() || GetCardType(rest) != CardType_Invalid;
}

// ---- Classifiers of one face ------------------------------------------------------------

CardType CCardAnalyse::ClassifyDouble(const CCardList& cards) {
    return IsSameValue(cards, 2) ? CardType_Double : CardType_Invalid;
}

CardType CCardAnalyse::ClassifyTriple(const CCardList& cards) {
    return IsSameValue(cards, 3) ? CardType_Triple : CardType_Invalid;
}

// The count is pasted into both the method name and the type code, so each instance needs a
// matching declaration and a CardType_Same code.
#define MORVELT_CLASSIFY_SAME(n)                                            \
    CardType CCardAnalyse::ClassifySame##n(const CCardList& cards) {        \
        return IsSameValue(cards, n) ? CardType_Same##n : CardType_Invalid; \
    }
MORVELT_CLASSIFY_SAME(4)
MORVELT_CLASSIFY_SAME(5)
MORVELT_CLASSIFY_SAME(6)
MORVELT_CLASSIFY_SAME(7)
MORVELT_CLASSIFY_SAME(8)
MORVELT_CLASSIFY_SAME(9)
MORVELT_CLASSIFY_SAME(10)
MORVELT_CLASSIFY_SAME(11)
MORVELT_CLASSIFY_SAME(12)
MORVELT_CLASSIFY_SAME(13)
MORVELT_CLASSIFY_SAME(14)
MORVELT_CLASSIFY_SAME(15)
MORVELT_CLASSIFY_SAME(16)
#undef MORVELT_CLASSIFY_SAME

CardType CCardAnalyse::ClassifyBomb(const CCardList& cards) {
    // Four or more equal faces also satisfy the Same classifier of that size; if an engine
    // registers both, the earlier one in its list decides.
    return cards.size() >= 4 && IsSameValue(cards, static_cast<BYTE>(cards.size()))
               ? CardType_Bomb
               : CardType_Invalid;
}

// ---- A main group with attachments ------------------------------------------------------

CardType CCardAnalyse::ClassifyTriplePlus1(const CCardList& cards) {
    return IsMainPlusAttach(cards, 3, 1, 1) ? CardType_TriplePlus1 : CardType_Invalid;
}

CardType CCardAnalyse::ClassifyTriplePlus2(const CCardList& cards) {
    return IsMainPlusAttach(cards, 3, 1, 2) ? CardType_TriplePlus2 : CardType_Invalid;
}

CardType CCardAnalyse::ClassifyFourPlus2(const CCardList& cards) {
    return IsMainPlusAttach(cards, 4, 2, 1) ? CardType_FourPlus2 : CardType_Invalid;
}

CardType CCardAnalyse::ClassifyFourPlus3(const CCardList& cards) {
    if (cards.size() != 7)
        return CardType_Invalid;
    CCardListArray groups;
    SplitByValue(cards, groups, 0);
    // Order matters: the largest share goes first, because taking one card early could break the
    // run of four. A share may come from a longer run, so 44444 33 fits too: four, then the pair,
    // then the leftover 4.
    const bool fits =
        TakeFromGroups(groups, 4) && TakeFromGroups(groups, 2) && TakeFromGroups(groups, 1);
    return fits ? CardType_FourPlus3 : CardType_Invalid;
}

CardType CCardAnalyse::ClassifyFourPlus4(const CCardList& cards) {
    // Two pairs or a second run of four both serve as attachments, so 4444 3333 is accepted.
    return IsMainPlusAttach(cards, 4, 2, 2) ? CardType_FourPlus4 : CardType_Invalid;
}

// ---- Links ------------------------------------------------------------------------------

CardType CCardAnalyse::ClassifySingleLink(const CCardList& cards) {
    // Logic values 3 to 14 allow at most twelve links; a card of 15 or more breaks the run.
    return IsLink(cards, 5, 1, 3, 14) ? CardType_SingleLink : CardType_Invalid;
}

CardType CCardAnalyse::ClassifyDoubleLink(const CCardList& cards) {
    return IsLink(cards, 3, 2, 3, 14) ? CardType_DoubleLink : CardType_Invalid;
}

CardType CCardAnalyse::ClassifyTripleLink(const CCardList& cards) {
    return IsLink(cards, 2, 3, 3, 14) ? CardType_TripleLink : CardType_Invalid;
}

CardType CCardAnalyse::ClassifyFourLink(const CCardList& cards) {
    return IsLink(cards, 2, 4, 3, 14) ? CardType_FourLink : CardType_Invalid;
}

CardType CCardAnalyse::ClassifyTripleLinkPlus1(const CCardList& cards) {
    // Each unit is a triple and a single, so the shortest play is eight cards, such as 444 333
    // with two singles of other values.
    return IsLinkPlusAttach(cards, 3, 1, 1, 2, 3, 14) ? CardType_TripleLinkPlus1 : CardType_Invalid;
}

CardType CCardAnalyse::ClassifyTripleLinkPlus2(const CCardList& cards) {
    return IsLinkPlusAttach(cards, 3, 1, 2, 2, 3, 14) ? CardType_TripleLinkPlus2 : CardType_Invalid;
}

CardType CCardAnalyse::ClassifyFourLinkPlus2(const CCardList& cards) {
    return IsLinkPlusAttach(cards, 4, 2, 1, 2, 3, 14) ? CardType_FourLinkPlus2 : CardType_Invalid;
}

CardType CCardAnalyse::ClassifyFourLinkPlus4(const CCardList& cards) {
    return IsLinkPlusAttach(cards, 4, 2, 2, 2, 3, 14) ? CardType_FourLinkPlus4 : CardType_Invalid;
}

CardType CCardAnalyse::ClassifyAnyDoubleLink(const CCardList& cards) {
    // The range 0 to 255 removes the value limits, and two pairs suffice: 15 15 14 14 passes here
    // but not as a double link.
    return cards.size() >= 4 && IsLink(cards, 2, 2, 0, 255) ? CardType_AnyDoubleLink
                                                            : CardType_Invalid;
}

CardType CCardAnalyse::ClassifyAnyTripleLink(const CCardList& cards) {
    return cards.size() >= 6 && IsLink(cards, 2, 3, 0, 255) ? CardType_AnyTripleLink
                                                            : CardType_Invalid;
}

CardType CCardAnalyse::ClassifyQuarte(const CCardList& cards) {
    if (cards.size() != 5)
        return CardType_Invalid;
    const BYTE color = GetCardColor(cards.front());
    // Only the first card needs the upper bound, since the rest must descend from it.
    if (GetCardLogicValue(cards.front()) >= 15)
        return CardType_Invalid;
    for (int i = 0; i < cards.size(); ++i) {
        if (GetCardColor(cards[i]) != color)
            return CardType_Invalid;
        if (i > 0) {
            const int value = GetCardLogicValue(cards[i]);
            // The lowest card may be 3: 7 6 5 4 3 of one colour passes, while 6 5 4 3 2 fails on
            // its last card. Such a run also satisfies ClassifySingleLink, so registration order
            // decides between them.
            if (value != GetCardLogicValue(cards[i - 1]) - 1 || value < 3)
                return CardType_Invalid;
        }
    }
    return CardType_Quarte;
}

// ---- Headed plays and the types the base never produces ---------------------------------

CardType CCardAnalyse::ClassifyBigJokerLead(const CCardList& cards) {
    return IsHeadedPlay(cards, CCardList{0x5F, 0x4F}, kJokerLeadPool) ? CardType_BigJokerLead
                                                                      : CardType_Invalid;
}

CardType CCardAnalyse::ClassifySmallJokerLead(const CCardList& cards) {
    return IsHeadedPlay(cards, CCardList{0x5E, 0x4E}, kJokerLeadPool) ? CardType_SmallJokerLead
                                                                      : CardType_Invalid;
}

CardType CCardAnalyse::ClassifyTwoLead(const CCardList& cards) {
    // Built on the first call and reused by later ones.
    static const CCardList pool = TwoLeadPool();
    return IsHeadedPlay(cards, CCardList{0x02, 0x12, 0x22, 0x32}, pool) ? CardType_TwoLead
                                                                        : CardType_Invalid;
}

// Answering invalid lets GetCardType move on to the next classifier; a game that uses this type
// has to override the method.
CardType CCardAnalyse::ClassifyWild(const CCardList&) {
    return CardType_Invalid;
}

CardType CCardAnalyse::ClassifyKingBomb(const CCardList&) {
    return CardType_Invalid;
}

CardType CCardAnalyse::ClassifyReserved(const CCardList&) {
    return CardType_Invalid;
}
