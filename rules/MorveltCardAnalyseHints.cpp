// The hint search: the plays the hint button steps through.
// Placeholder definition until the hint search is built: no hints.

#include "rules/MorveltCardAnalyse.h"

void CMorveltCardAnalyse::SearchHints(const CCardList&,
                                      CCardListArray&,
                                      const CCardList&,
                                      CardType,
                                      BYTE,
                                      BYTE,
                                      BYTE) {}
