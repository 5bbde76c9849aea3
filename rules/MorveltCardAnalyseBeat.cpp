// Beating the play on the table: the bomb order and wild cards on either side.
// Placeholder definition until the beat test is built: nothing beats.

#include "rules/MorveltCardAnalyse.h"

bool CMorveltCardAnalyse::CanBeat(const CCardList&, const CCardList&, CardType, BYTE) {
    return false;
}
