// The engine frame: logic value, sorting, grouping, classification and the dispatch of
// comparison and search through the registered maps.

#include "rules/CardAnalyse.h"

#include <algorithm>
#include <cstdint>

namespace {

// Sorts descending by (key, whole tagged value as unsigned). The key of each card is computed
// once, so the virtual logic value is not called inside the comparison.
template <typename KeyOf>
void SortDescending(CCardList& cards, KeyOf keyOf) {
    const int n = cards.size();
    if (n < 2)
        return;
    // Up to 128 cards are sorted in this stack buffer; only a longer list allocates.
    std::uint64_t keys[128];
    std::vector<std::uint64_t> spill;
    std::uint64_t* k = keys;
    if (n > 128) {
        spill.resize(static_cast<size_t>(n));
        k = spill.data();
    }
    for (int i = 0; i < n; ++i) {
        const int card = cards[i];
        // The key fills the upper 32 bits and the tagged card the lower 32, so one integer
        // comparison orders by key first and by card second. Two copies of a card have the same
        // key, and the one with the higher id comes first.
        k[i] = (static_cast<std::uint64_t>(keyOf(card)) << 32) | static_cast<std::uint32_t>(card);
    }
    if (n <= 32) {
        // Short lists, and long ones that are nearly in order (a play with one card replaced,
        // a hand with one card inserted): insertion sort does little more than one pass.
        for (int i = 1; i < n; ++i) {
            const std::uint64_t key = k[i];
            int j = i;
            for (; j > 0 && k[j - 1] < key; --j)
                k[j] = k[j - 1];
            k[j] = key;
        }
    } else {
        std::sort(k, k + n, [](std::uint64_t a, std::uint64_t b) { return a > b; });
    }
    // The lower half of each entry is the card itself, so the sorted list is read straight back
    // from the keys.
    for (int i = 0; i < n; ++i)
        cards[i] = static_cast<int>(static_cast<std::uint32_t>(k[i]));
}

const char* ColorWord(BYTE card) {
    switch (GetCardColor(card)) {
        case CardColor_Diamond:
            return "方块";
        case CardColor_Club:
            return "梅花";
        case CardColor_Heart:
            return "红桃";
        case CardColor_Spade:
            return "黑桃";
        default:
            return "";
    }
}

}  // namespace

// out is emptied before cards is read, so the two must be different lists.
void CCardAnalyse::StripCardIds(const CCardList& cards, CCardList& out) {
    out.clear();
    out.reserve(cards.size());
    for (const int card : cards)
        out.push_back(GetCardByte(card));
}

std::string CCardAnalyse::GetCardName(BYTE card) const {
    if (card == SmallJoker || card == BigJoker)
        return GetValueName(card);
    // The colour word comes before the face: 0x2A gives "红桃10". The jokers are answered above
    // because ColorWord has no word for their colour.
    return std::string(ColorWord(card)) + GetValueName(GetCardValue(card));
}

// Puts the faces in playing order: 3 to K keep 3..13, the ace becomes 1 + 13 = 14 and the 2
// becomes 15. The small joker gives 14 + 2 = 16 and the big joker 17, above both.
BYTE CCardAnalyse::GetCardLogicValue(int card) const {
    const BYTE byte = GetCardByte(card);
    const BYTE value = GetCardValue(byte);
    if (GetCardColor(byte) >= CardColor_Joker)
        return static_cast<BYTE>(value + 2);
    return value < 3 ? static_cast<BYTE>(value + 13) : value;
}

// An unknown mode leaves the list as it is.
void CCardAnalyse::SortCardList(CCardList& cards, BYTE mode) const {
    switch (mode) {
        case CardSort_ByLogicValue:
            SortByLogicValue(cards);
            break;
        case CardSort_ByCount:
            SortByCount(cards);
            break;
        case CardSort_ByColor:
            SortByColor(cards);
            break;
        default:
            break;
    }
}

// Leaves the play in the order it came in.
void CCardAnalyse::SortPlayForDisplay(CCardList&, CardType) {}

// The range of type must be checked before it indexes the map. False also covers an empty list and
// a type with no registered comparer, so it does not by itself mean that a comparison took place.
bool CCardAnalyse::CompareCard(const CCardList& first, const CCardList& next, CardType type) {
    if (first.empty() || next.empty() || type < 0 || type >= CardTypeCount)
        return false;
    const Comparer compare = m_CompareMap[static_cast<size_t>(type)];
    return compare != nullptr && (this->*compare)(first, next);
}

// out is not cleared here, and it stays as it was when the hand is empty, the type is out of range
// or no searcher is registered. turn and max are passed on unchecked.
void CCardAnalyse::SearchPlays(const CCardList& hand,
                               CCardListArray& out,
                               const CCardList& turn,
                               CardType type,
                               BYTE max) {
    if (hand.empty() || type < 0 || type >= CardTypeCount)
        return;
    const Searcher search = m_SearchMap[static_cast<size_t>(type)];
    if (search != nullptr)
        (this->*search)(hand, out, turn, max);
}

bool CCardAnalyse::IsDeckCard(int card) const {
    // The tagged deck stands in id order, so the element at the card's id is the quick answer.
    const int id = GetCardId(card);
    // GetCardId masks to 0..0xFFFF, so id cannot be negative and only the upper bound needs a
    // test. If the element there differs, the search through the whole deck below decides.
    if (id < m_DeckCards.size() && m_DeckCards[id] == card)
        return true;
    return m_DeckCards.Contains(card);
}

// A later registration for the same type replaces the earlier one; a type outside the map is
// ignored.
void CCardAnalyse::RegisterComparer(CardType type, Comparer compare) {
    if (type >= 0 && type < CardTypeCount)
        m_CompareMap[static_cast<size_t>(type)] = compare;
}

void CCardAnalyse::RegisterSearcher(CardType type, Searcher search) {
    if (type >= 0 && type < CardTypeCount)
        m_SearchMap[static_cast<size_t>(type)] = search;
}

// Classifies on card bytes without ids, so the two copies of a card look equal to the classifiers.
// One card is a single whatever its byte is.
CardType CCardAnalyse::GetCardType(const CCardList& cards) {
    CCardList bytes;
    StripCardIds(cards, bytes);
    // The size is tested as a whole number: a list of 256 cards is no single card.
    if (bytes.empty())
        return CardType_Invalid;
    if (bytes.size() == 1)
        return CardType_Single;
    // The first classifier that returns a valid type wins, so the order of the list decides when a
    // set of cards fits more than one type.
    for (const Classifier classify : m_ClassifyList) {
        const CardType type = (this->*classify)(bytes);
        if (type != CardType_Invalid)
            return type;
    }
    return CardType_Invalid;
}

// Sorts by the bare low nibble, so unlike the logic order the ace (1) and the 2 come below the 3.
void CCardAnalyse::SortByFaceValue(CCardList& cards) const {
    SortDescending(cards, [](int card) { return GetCardValue(card); });
}

void CCardAnalyse::SortByLogicValue(CCardList& cards) const {
    SortDescending(cards, LogicValues());
}

// Puts the largest groups of equal value first, and groups of equal size in descending logic
// value: K 9 9 5 5 becomes 9 9 5 5 K. The sort comes first because AnalyseByCount only finds equal
// values that stand next to each other.
void CCardAnalyse::SortByCount(CCardList& cards) const {
    SortByLogicValue(cards);
    CCardCountMap counts;
    AnalyseByCount(cards, counts);
    cards.clear();
    for (auto entry = counts.rbegin(); entry != counts.rend(); ++entry)
        for (const CCardList& group : entry->second)
            cards.AppendCards(group, -1);
}

// Groups the cards by colour, each group in descending logic value. The groups are ordered by
// their first card, compared as a whole tagged value.
void CCardAnalyse::SortByColor(CCardList& cards) const {
    SortByLogicValue(cards);
    CCardListArray groups;
    GroupByColor(cards, groups);
    cards.clear();
    while (!groups.empty()) {
        size_t best = 0;
        // In tagged cards the id fills the high bits and outweighs the colour: a group led by the
        // heart K (id 84 or 85) goes before one led by the spade 5 (id 22 or 23). front() is valid
        // because GroupByColor makes no empty group.
        for (size_t i = 1; i < groups.size(); ++i) {
            if (static_cast<std::uint32_t>(groups[i].front()) >
                static_cast<std::uint32_t>(groups[best].front()))
                best = i;
        }
        cards.AppendCards(groups[best], -1);
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(best));
    }
}

// Files each run of equal logic value under its length: K 9 9 5 5 gives K under 1, and 9 9 and 5 5
// under 2. Entries already in out are kept and added to.
void CCardAnalyse::AnalyseByCount(const CCardList& sorted, CCardCountMap& out) const {
    CCardListArray runs;
    SplitByValue(sorted, runs, 0);
    for (CCardList& run : runs)
        out[static_cast<BYTE>(run.size())].push_back(std::move(run));
}

// Cuts the list wherever the logic value changes, so K K 9 5 5 gives K K, 9 and 5 5. Equal values
// must stand together, or one value ends up in several runs. Runs are appended to out, and
// firstRun keeps the reversal away from what was there before.
void CCardAnalyse::SplitByValue(const CCardList& sorted, CCardListArray& out, BYTE reverse) const {
    const size_t firstRun = out.size();
    int i = 0;
    const int n = sorted.size();
    while (i < n) {
        const BYTE value = GetCardLogicValue(sorted[i]);
        int j = i + 1;
        while (j < n && GetCardLogicValue(sorted[j]) == value)
            ++j;
        CCardList run;
        run.AppendRange(sorted.begin() + i, sorted.begin() + j, j - i);
        out.push_back(std::move(run));
        i = j;
    }
    // From the back: the same runs, the last run first; each run keeps the list's order.
    if (reverse != 0)
        std::reverse(out.begin() + static_cast<std::ptrdiff_t>(firstRun), out.end());
}

// Also leaves the caller's cards sorted by logic value, since SplitByValue needs them in that
// order.
void CCardAnalyse::SplitIntoGroups(CCardListArray& out, CCardList& cards) const {
    out.clear();
    SortByLogicValue(cards);
    SplitByValue(cards, out, 0);
}

// The inverse of SplitIntoGroups. out is cleared before the groups are read, so it must not be one
// of them.
void CCardAnalyse::JoinGroups(CCardList& out, const CCardListArray& groups) const {
    out.clear();
    for (const CCardList& group : groups)
        out.AppendCards(group, -1);
    SortByLogicValue(out);
}

// Each entry of cards removes one matching element, compared as a whole tagged value, from the
// first group that holds it. A card that is not found makes the result false, but the others are
// still removed: taking 5, 9 and K from the groups 5 5 and 9 leaves one 5 and returns false.
bool CCardAnalyse::RemoveCardsFromGroups(CCardListArray& groups, const CCardList& cards) const {
    bool allFound = true;
    for (const int card : cards) {
        bool found = false;
        for (CCardList& group : groups) {
            const auto it = std::find(group.begin(), group.end(), card);
            if (it != group.end()) {
                group.erase(it);
                found = true;
                break;
            }
        }
        allFound = allFound && found;
    }
    // Emptied groups are dropped only after the loop, so no group is erased while the groups are
    // being walked.
    std::erase_if(groups, [](const CCardList& group) { return group.empty(); });
    return allFound;
}

// Removes at most one blank, from the first group that holds one, and then at most one empty
// group. Several blanks need several calls.
void CCardAnalyse::RemoveBlankFromGroups(CCardListArray& groups) const {
    for (CCardList& group : groups) {
        const auto it = std::find(group.begin(), group.end(), BlankCard);
        if (it != group.end()) {
            group.erase(it);
            break;
        }
    }
    const auto empty =
        std::find_if(groups.begin(), groups.end(), [](const CCardList& g) { return g.empty(); });
    if (empty != groups.end())
        groups.erase(empty);
}

// Removes the first blank only. The match is on the whole value 0, which no deck card has: even
// the card with id 0 is 0x03.
void CCardAnalyse::RemoveBlankCard(CCardList& cards) const {
    const auto it = std::find(cards.begin(), cards.end(), BlankCard);
    if (it != cards.end())
        cards.erase(it);
}

// Groups appear in the order their colours first occur, and cards keep their order inside a group.
// Groups already in out are neither searched nor extended.
void CCardAnalyse::GroupByColor(const CCardList& cards, CCardListArray& out) const {
    const auto firstGroup = static_cast<std::ptrdiff_t>(out.size());
    for (const int card : cards) {
        const BYTE color = GetCardColor(card);
        auto group = std::find_if(out.begin() + firstGroup, out.end(), [&](const CCardList& g) {
            return GetCardColor(g.front()) == color;
        });
        if (group == out.end()) {
            out.emplace_back();
            // emplace_back may move the array and invalidate iterators, so group is fetched again.
            // The new group gets its first card just below, which keeps front() valid in the next
            // search.
            group = out.end() - 1;
        }
        group->push_back(card);
    }
}

// Takes n cards off the end of the first group that has enough, and never gathers them from
// several: with groups of 1 and 3 cards and n = 2, the second drops to 1. The cards are not handed
// back, and a group emptied this way stays in the list.
bool CCardAnalyse::TakeFromGroups(CCardListArray& groups, BYTE n) const {
    for (CCardList& group : groups) {
        if (group.size() >= n) {
            group.erase(group.end() - n, group.end());
            return true;
        }
    }
    // No single group was large enough, and nothing has been changed.
    return false;
}
