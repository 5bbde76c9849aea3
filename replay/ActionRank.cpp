/*
 * Stores a finishing place as decimal text; Read leaves m_wPlace alone when the attributes or the
 * number cannot be read.
 */
#include "replay/ActionRank.h"

#include "replay/ReplayNumbers.h"

// Rank: the place as a decimal number.

void CActionRank::Init(WORD seat, WORD place) {
    CAction::Init(g_strActionRank, seat);
    m_wPlace = place;
}

void CActionRank::Write(CMarkup& xml) const {
    WriteAttributes(std::to_string(m_wPlace), xml);
}

bool CActionRank::Read(CMarkup& xml) {
    std::string data;
    if (!ReadAttributes(xml, data))
        return false;
    // 0xFFFF is the upper end of the WORD field.
    std::optional<std::uint32_t> place = ParseFirstNumber(data, 0xFFFF);
    if (!place)
        return false;
    m_wPlace = static_cast<WORD>(*place);
    return true;
}
