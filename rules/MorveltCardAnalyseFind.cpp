// Quick-type finders: every play of one type in a hand.
// Placeholder definitions until the finders are built: they find nothing.

#include "rules/MorveltCardAnalyse.h"

void CMorveltCardAnalyse::FindKingBomb(const CCardList&, CCardListArray&) {}

void CMorveltCardAnalyse::FindQuarte(const CCardList&, CCardListArray&, BYTE) {}

void CMorveltCardAnalyse::FindTripleLink(const CCardList&, CCardListArray&, BYTE) {}

void CMorveltCardAnalyse::FindBomb(const CCardList&, CCardListArray&, BYTE, BYTE) {}

void CMorveltCardAnalyse::FindDoubleLink(const CCardList&, CCardListArray&, BYTE) {}

void CMorveltCardAnalyse::FindTriplePlus2(const CCardList&, CCardListArray&, BYTE) {}

void CMorveltCardAnalyse::FindSingleLink(const CCardList&, CCardListArray&, BYTE) {}

void CMorveltCardAnalyse::RemoveDuplicatePlays(CCardListArray&) const {}
