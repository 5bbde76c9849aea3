/*
 * Holds the saving and reading common to both tribute steps: InitTribute copies the two entries,
 * Write joins them through TributeText and Read parses them through ReadTribute into the same
 * arrays.
 */
#include "replay/ActionTribute.h"

#include "replay/ActionText.h"

using namespace action_text;

void replay::ActionTribute::InitTribute(const std::string& name,
                                        const BYTE givers[2],
                                        const BYTE receivers[2],
                                        const DWORD cards[2]) {
    CAction::Init(name, givers[0]);
    m_cbGiver[0] = givers[0];
    m_cbGiver[1] = givers[1];
    m_cbReceiver[0] = receivers[0];
    m_cbReceiver[1] = receivers[1];
    m_dwCard[0] = cards[0];
    m_dwCard[1] = cards[1];
}

void replay::ActionTribute::Write(CMarkup& xml) const {
    WriteAttributes(TributeText(m_cbGiver, m_cbReceiver, m_dwCard), xml);
}

bool replay::ActionTribute::Read(CMarkup& xml) {
    std::string data;
    // A failed ReadAttributes stops here, so the arrays keep their values.
    return ReadAttributes(xml, data) && ReadTribute(data, m_cbGiver, m_cbReceiver, m_dwCard);
}
