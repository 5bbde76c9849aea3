/*
 * Stores who plays after a pass as decimal text; Read changes m_cbNextSeat only after a number was
 * found.
 */
#include "replay/ActionPass.h"

#include "replay/ReplayNumbers.h"

// Pass: the next seat as a decimal number.

void CActionPass::Init(WORD seat, BYTE nextSeat) {
    CAction::Init(g_strActionPass, seat);
    m_cbNextSeat = nextSeat;
}

void CActionPass::Write(CMarkup& xml) const {
    WriteAttributes(std::to_string(m_cbNextSeat), xml);
}

bool CActionPass::Read(CMarkup& xml) {
    std::string data;
    if (!ReadAttributes(xml, data))
        return false;
    // 0xFF is the largest value the BYTE field can take.
    std::optional<std::uint32_t> next = ParseFirstNumber(data, 0xFF);
    if (!next)
        return false;
    m_cbNextSeat = static_cast<BYTE>(*next);
    return true;
}
