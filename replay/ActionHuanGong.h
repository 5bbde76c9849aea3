#pragma once

#include "replay/ActionTribute.h"

// Tribute returned: the seats that returned a card, the seats they returned to, the cards.
class CActionHuanGong : public replay::ActionTribute {
public:
    void Init(const BYTE givers[2], const BYTE receivers[2], const DWORD cards[2]) {
        InitTribute(g_strActionHuanGong, givers, receivers, cards);
    }
};
