#pragma once

#include "replay/Action.h"
#include "replay/ActionTypes.h"

// A seat passed; the seat whose turn follows.
class CActionPass : public CAction {
public:
    void Init(WORD seat, BYTE nextSeat);
    void Write(CMarkup& xml) const override;
    bool Read(CMarkup& xml) override;

    BYTE m_cbNextSeat = 0;
};
