#pragma once

#include "replay/Action.h"
#include "replay/ActionTypes.h"

// The start of a hand: levels, the leading seat, the tribute payers. The dealt hands are
// rebuilt at the end of the hand and are never written.
class CActionGameStart : public CAction {
public:
    void Init(bool bOurLevel,
              BYTE ourLevel,
              BYTE theirLevel,
              BYTE firstSeat,
              BYTE payer1,
              BYTE payer2);
    void Write(CMarkup& xml) const override;
    bool Read(CMarkup& xml) override;

    // Appends the cards to the seat's hand (created empty when absent).
    void AddHandCards(BYTE seat, const CCardList& cards);
    // Removes the listed cards from the seat's hand, whole tagged values; missing ones skipped.
    void RemoveHandCards(BYTE seat, const CCardList& cards);
    SeatHands& GetHands() { return m_mapHands; }
    const SeatHands& GetHands() const { return m_mapHands; }

    bool m_bOurLevel = false;  // the recording player's team plays its level
    BYTE m_cbOurLevel = 0;
    BYTE m_cbTheirLevel = 0;
    BYTE m_cbFirstSeat = 0;
    BYTE m_cbPayer[2] = {0, 0};

private:
    SeatHands m_mapHands;
};
