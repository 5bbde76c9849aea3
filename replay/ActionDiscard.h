#pragma once

#include "replay/Action.h"
#include "replay/ActionTypes.h"

// Cards played by a seat, and the seat whose turn follows.
class CActionDiscard : public CAction {
public:
    void Init(WORD seat, const CCardList& cards, BYTE nextSeat);
    void Write(CMarkup& xml) const override;
    bool Read(CMarkup& xml) override;

    CCardList& GetCards() { return m_Cards; }
    const CCardList& GetCards() const { return m_Cards; }

    BYTE m_cbNextSeat = 0;  // as read: the whole card byte of the last field

private:
    CCardList m_Cards;
};
