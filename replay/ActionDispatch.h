#pragma once

#include "replay/Action.h"
#include "replay/ActionTypes.h"

// A seat's dealt hand, empty until the hand is finished.
class CActionDispatch : public CAction {
public:
    void Init(WORD seat);
    void Write(CMarkup& xml) const override;
    bool Read(CMarkup& xml) override;

    // Appends the card byte of each element, in order (the card ids are dropped).
    void AddCards(CCardList cards);
    CCardList& GetCards() { return m_Cards; }
    const CCardList& GetCards() const { return m_Cards; }

private:
    CCardList m_Cards;
};
