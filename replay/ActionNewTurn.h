#pragma once

#include "replay/Action.h"
#include "replay/ActionTypes.h"

// A new trick, led by the seat.
class CActionNewTurn : public CAction {
public:
    void Init(WORD seat);
    void Write(CMarkup& xml) const override;
    bool Read(CMarkup& xml) override;
};
