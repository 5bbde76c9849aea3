#pragma once

#include "replay/Action.h"
#include "replay/ActionTypes.h"

// Tribute paid: up to two givers, the seat each paid to and the card each paid.
class CActionJinGong : public CAction {
public:
    void Init(const BYTE givers[2], const BYTE receivers[2], const DWORD cards[2]);
    void Write(CMarkup& xml) const override;
    bool Read(CMarkup& xml) override;

    BYTE m_cbGiver[2] = {0, 0};
    BYTE m_cbReceiver[2] = {0, 0};
    DWORD m_dwCard[2] = {0, 0};  // the card byte in the low byte
};
