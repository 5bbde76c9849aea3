// The game's engine: deck and registration, the level's logic value, display order, the colour
// split of the straight-flush search and the tribute candidates.

#include "rules/MorveltCardAnalyse.h"

// Builds the deck, fills the engine's tables of classifiers, comparers and searchers, and supplies
// the card ranking and orderings used for play. LogicValueAt is the single source of rank:
// GetCardLogicValue applies it to one card, and LogicTable caches it for every byte. Both depend
// on the level and the two working flags, so a result holds only while those stay unchanged.
// Display ordering first asks whether a play needs its wild card, then sorts it by type or hands
// it to ArrangeWildPlay. The colour split and the tribute candidates treat wild cards specially as
// well.
void CMorveltCardAnalyse::Init() {
    m_DeckCards.clear();
    for (int id = 0; id < DeckCardCount; ++id)
        m_DeckCards.push_back(MakeTaggedCard(id));
    m_taggedDeck = true;

    // Emptied like the deck above, so a repeated Init starts again from fresh lists.
    m_ClassifyList.clear();
    RegisterClassifier(&CCardAnalyse::ClassifyKingBomb);
    RegisterClassifier(&CCardAnalyse::ClassifyQuarte);
    RegisterClassifier(&CCardAnalyse::ClassifyBomb);
    RegisterClassifier(&CCardAnalyse::ClassifyDouble);
    RegisterClassifier(&CCardAnalyse::ClassifyTriple);
    RegisterClassifier(&CCardAnalyse::ClassifyTriplePlus2);
    RegisterClassifier(&CCardAnalyse::ClassifySingleLink);
    RegisterClassifier(&CCardAnalyse::ClassifyDoubleLink);
    RegisterClassifier(&CCardAnalyse::ClassifyTripleLink);

    RegisterComparer(CardType_Single, &CCardAnalyse::CompareSingle);
    RegisterComparer(CardType_Double, &CCardAnalyse::CompareDouble);
    RegisterComparer(CardType_Triple, &CCardAnalyse::CompareTriple);
    RegisterComparer(CardType_TriplePlus2, &CCardAnalyse::CompareTriplePlus2);
    RegisterComparer(CardType_Bomb, &CCardAnalyse::CompareBomb);
    RegisterComparer(CardType_Quarte, &CCardAnalyse::CompareQuarte);
    RegisterComparer(CardType_SingleLink, &CCardAnalyse::CompareSingleLink);
    RegisterComparer(CardType_DoubleLink, &CCardAnalyse::CompareDoubleLink);
    RegisterComparer(CardType_TripleLink, &CCardAnalyse::CompareTripleLink);
    RegisterComparer(CardType_Wild, &CCardAnalyse::CompareWild);

    RegisterSearcher(CardType_Single, &CCardAnalyse::SearchSingle);
    RegisterSearcher(CardType_Double, &CCardAnalyse::SearchDouble);
    RegisterSearcher(CardType_Triple, &CCardAnalyse::SearchTriple);
    RegisterSearcher(CardType_Bomb, &CCardAnalyse::SearchBomb);
    RegisterSearcher(CardType_TriplePlus2, &CCardAnalyse::SearchTriplePlus2);
    RegisterSearcher(CardType_Quarte, &CCardAnalyse::SearchQuarte);
    RegisterSearcher(CardType_SingleLink, &CCardAnalyse::SearchSingleLink);
    RegisterSearcher(CardType_DoubleLink, &CCardAnalyse::SearchDoubleLink);
    RegisterSearcher(CardType_TripleLink, &CCardAnalyse::SearchTripleLink);
    RegisterSearcher(CardType_Wild, &CCardAnalyse::SearchWild);
    // The king bomb has a classifier only: CanBeat and the finders handle it themselves.
}

BYTE CMorveltCardAnalyse::LogicValueAt(BYTE byte, BYTE level, bool promoted, bool aceLow) {
    if (byte == 0)
        return 0;
    const BYTE value = GetCardValue(byte);
    // Tested before the ace, so with an ace level a promoted ace is 15 even while ace-low is set;
    // with promotion off it falls through to 1 or 14.
    if (promoted && value == level)
        return 15;
    if (GetCardColor(byte) >= CardColor_Joker)
        return static_cast<BYTE>(value + 2);
    if (value == 1)
        return aceLow ? 1 : 14;
    return value;
}

BYTE CMorveltCardAnalyse::GetCardLogicValue(int card) const {
    return LogicValueAt(GetCardByte(card), m_bLevelValue, m_bLevelPromoted != 0, m_bAceLow != 0);
}

const BYTE* CMorveltCardAnalyse::LogicTable() const {
    // The dialog writes the level directly, so the tables follow it here.
    if (m_logicLevel != m_bLevelValue) {
        // All four flag combinations are filled together, so a straight test can switch flags
        // without a rebuild. m_logicLevel starts at -1, which no BYTE equals, so the first call
        // fills them.
        for (int promoted = 0; promoted < 2; ++promoted)
            for (int aceLow = 0; aceLow < 2; ++aceLow)
                for (int byte = 0; byte < 256; ++byte)
                    m_logicTables[promoted][aceLow][byte] = LogicValueAt(
                        static_cast<BYTE>(byte), m_bLevelValue, promoted != 0, aceLow != 0);
        m_logicLevel = m_bLevelValue;
    }
    return m_logicTables[m_bLevelPromoted != 0][m_bAceLow != 0].data();
}

// Compares by position, so the big jokers must come first; the same four cards in another order
// are refused.
CardType CMorveltCardAnalyse::ClassifyKingBomb(const CCardList& cards) {
    if (cards.size() == 4 && GetCardByte(cards[0]) == BigJoker &&
        GetCardByte(cards[1]) == BigJoker && GetCardByte(cards[2]) == SmallJoker &&
        GetCardByte(cards[3]) == SmallJoker)
        return CardType_KingBomb;
    return CardType_Invalid;
}

// One colour throughout plus the ordinary straight test, so each list accepted here also passes
// ClassifySingleLink.
CardType CMorveltCardAnalyse::ClassifyQuarte(const CCardList& cards) {
    if (cards.empty())
        return CardType_Invalid;
    const BYTE color = GetCardColor(cards.front());
    for (const int card : cards)
        if (GetCardColor(card) != color)
            return CardType_Invalid;
    return ClassifySingleLink(cards) == CardType_SingleLink ? CardType_Quarte : CardType_Invalid;
}

void CMorveltCardAnalyse::SortLinkForDisplay(CCardList& cards, bool wildLastTurns) {
    SortByFaceValue(cards);
    // A run that ends with the ace puts the ace on top (A K Q J 10).
    if (GetCardValue(cards.front()) == 13 || (wildLastTurns && IsWildCard(cards.back()))) {
        // Held in a named variable so promotion stays off during the sort. With level 10, a
        // promoted 10 would be worth 15 and stand before the ace instead of at the end of A K Q J
        // 10.
        const auto promotion = PromotionOff();
        SortByLogicValue(cards);
    }
}

void CMorveltCardAnalyse::SortPlayForDisplay(CCardList& cards, CardType type) {
    if (type == CardType_Invalid || cards.empty())
        return;
    // The wild arrangement is used only when the play needs its wild card, its face type differs
    // from the given type, and the best wild reading is that type.
    const bool byType = ClassifyWild(cards) == CardType_Invalid || GetCardType(cards) == type ||
                        GetBestWildType(cards, CardType_Invalid) != type;
    if (!byType) {
        ArrangeWildPlay(cards, type);
        return;
    }
    switch (type) {
        case CardType_TriplePlus2:
            SortByCount(cards);
            break;
        case CardType_SingleLink:
        case CardType_DoubleLink:
        case CardType_TripleLink:
            SortLinkForDisplay(cards, false);
            break;
        case CardType_Quarte:
            SortLinkForDisplay(cards, true);
            break;
        default:
            SortByLogicValue(cards);
            break;
    }
}

// An unclassifiable play without need of a wild card keeps its order, since SortPlayForDisplay
// returns at once for an invalid type.
void CMorveltCardAnalyse::ArrangePlay(CCardList& cards) {
    if (ClassifyWild(cards) == CardType_Invalid)
        SortPlayForDisplay(cards, GetCardType(cards));
    else
        ArrangeWildPlay(cards, GetBestWildType(cards, CardType_Invalid));
}

void CMorveltCardAnalyse::SplitByColor(const CCardList& hand, CCardListArray& out) const {
    const size_t first = out.size();
    out.reserve(first + 5);  // at most four colours and the jokers
    GroupByColor(hand, out);
    for (size_t i = first; i < out.size(); ++i) {
        CCardList& list = out[i];
        // Wild cards are hearts, so this list already holds them and adding them again would
        // duplicate them.
        if (GetCardColor(list.front()) == CardColor_Heart)
            continue;
        for (const int card : hand)
            if (IsWildCard(card))
                list.push_back(card);
    }
}

// Needs the hand sorted from the highest logic value down and out empty, since out's first card
// sets the value to match. At level 5, a hand of heart 5, spade 5 and an ace yields just the spade
// 5: the wild card is skipped and the ace, 14 against 15, ends the loop.
void CMorveltCardAnalyse::GetTributeCandidates(const CCardList& hand, CCardList& out) const {
    for (const int card : hand) {
        if (IsWildCard(card))
            continue;
        if (out.empty() || GetCardLogicValue(card) == GetCardLogicValue(out.front()))
            out.push_back(card);
        else
            break;
    }
}
