#pragma once

#include "replay/Action.h"
#include "replay/ActionTypes.h"

namespace replay {

// A tribute step, paid or returned: up to two givers, the seat each gave to and the card each
// gave. The two kinds differ only in their name.
class ActionTribute : public CAction {
public:
    void Write(CMarkup& xml) const override;
    bool Read(CMarkup& xml) override;

    BYTE m_cbGiver[2] = {0, 0};
    BYTE m_cbReceiver[2] = {0, 0};
    DWORD m_dwCard[2] = {0, 0};  // the card byte in the low byte

protected:
    ActionTribute() = default;

    // The name, the first giver as the seat, and both entries.
    void InitTribute(const std::string& name,
                     const BYTE givers[2],
                     const BYTE receivers[2],
                     const DWORD cards[2]);
};

}  // namespace replay
