// Wild cards: the two hearts of the level may stand for other cards.
// Placeholder definitions: until the resolution is built no play counts as wild, so every play
// is taken at face value.

#include "rules/MorveltCardAnalyse.h"

bool CMorveltCardAnalyse::HasWildCard(const CCardList&) const {
    return false;
}

void CMorveltCardAnalyse::GetWildCardIds(CCardList& out) const {
    out.clear();
}

void CMorveltCardAnalyse::AddWildReplacement(CCardList&, int) const {}

void CMorveltCardAnalyse::GetWildReplacements(const CCardList&, CCardList&) const {}

CardType CMorveltCardAnalyse::ClassifyWild(const CCardList&) {
    return CardType_Invalid;
}

CardType CMorveltCardAnalyse::ResolveWildCards(const CCardList&,
                                               CCardList&,
                                               const CCardList&,
                                               CCardList&,
                                               CardType) {
    return CardType_Invalid;
}

CardType CMorveltCardAnalyse::GetBestWildType(const CCardList&, CardType) {
    return CardType_Invalid;
}

void CMorveltCardAnalyse::ArrangeWildPlay(CCardList&, CardType) {}

void CMorveltCardAnalyse::ResolveWildPlay(CCardList&, CardType) {}
