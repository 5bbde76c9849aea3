#pragma once

#include "replay/Action.h"
#include "replay/ActionTypes.h"

// The end of the hand. The result is written but not read back; the hands left are never
// written.
class CActionGameEnd : public CAction {
public:
    void Init(const std::string& result, SeatHands hands);
    void Write(CMarkup& xml) const override;
    bool Read(CMarkup& xml) override;

    SeatHands& GetHands() { return m_mapHands; }
    const SeatHands& GetHands() const { return m_mapHands; }

    std::string m_strResult;

private:
    SeatHands m_mapHands;
};
