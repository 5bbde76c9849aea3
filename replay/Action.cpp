/*
 * Stores the name, time and seat of a recorded step and moves them to and from XML attributes for
 * the Write and Read of derived kinds, which supply the data text.
 */
#include "replay/Action.h"

#include "replay/ReplayClock.h"
#include "replay/ReplayNumbers.h"

void CAction::Init(const std::string& name, WORD seat) {
    m_dwTime = GetReplayClock().tick();
    m_strName = name;
    m_wSeat = seat;
}

void CAction::WriteAttributes(const std::string& data, CMarkup& xml) const {
    xml.SetAttrib("name", m_strName);
    xml.SetAttrib("time", static_cast<std::int64_t>(m_dwTime));
    if (m_wSeat != ActionNoSeat)
        xml.SetAttrib("seat", static_cast<std::int64_t>(m_wSeat));
    xml.SetAttrib("data", data);
}

bool CAction::ReadAttributes(CMarkup& xml, std::string& data) {
    m_strName = xml.GetAttrib("name");
    std::optional<std::uint32_t> time = ParseReplayUnsigned(xml.GetAttrib("time"), 0xFFFFFFFFu);
    // A bad time returns before the time, data and seat are touched, but the name has already been
    // replaced.
    if (!time)
        return false;
    m_dwTime = *time;
    data = xml.GetAttrib("data");
    if (std::optional<std::uint32_t> seat = ParseReplayUnsigned(xml.GetAttrib("seat"), 0xFFFF)) {
        m_wSeat = static_cast<WORD>(*seat);
    }
    return true;
}
