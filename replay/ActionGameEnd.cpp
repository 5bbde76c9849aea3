#include "replay/ActionGameEnd.h"

// GameEnd: the result word; only the common attributes are read back.

void CActionGameEnd::Init(const std::string& result, SeatHands hands) {
    CAction::Init(g_strActionGameEnd, ActionNoSeat);
    m_strResult = result;
    m_mapHands = std::move(hands);
}

void CActionGameEnd::Write(CMarkup& xml) const {
    WriteAttributes(m_strResult, xml);
}

bool CActionGameEnd::Read(CMarkup& xml) {
    std::string ignored;
    return ReadAttributes(xml, ignored);
}
