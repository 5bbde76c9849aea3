/*
 * Records a step that is fully told by the common attributes: Write passes empty data and Read
 * ignores what comes back.
 */
#include "replay/ActionNewTurn.h"

// NewTurn: no data of its own.

void CActionNewTurn::Init(WORD seat) {
    CAction::Init(g_strActionNewTurn, seat);
}

void CActionNewTurn::Write(CMarkup& xml) const {
    WriteAttributes({}, xml);
}

bool CActionNewTurn::Read(CMarkup& xml) {
    std::string ignored;
    return ReadAttributes(xml, ignored);
}
