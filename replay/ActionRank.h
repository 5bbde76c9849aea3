#pragma once

#include "replay/Action.h"
#include "replay/ActionTypes.h"

// A seat finished in the place the server announced (counted from 1).
class CActionRank : public CAction {
public:
    void Init(WORD seat, WORD place);
    void Write(CMarkup& xml) const override;
    bool Read(CMarkup& xml) override;

    WORD m_wPlace = 0;
};
