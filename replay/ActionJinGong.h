#pragma once

#include "replay/ActionTribute.h"

// Tribute paid: up to two givers, the seat each paid to and the card each paid.
class CActionJinGong : public replay::ActionTribute {
public:
    void Init(const BYTE givers[2], const BYTE receivers[2], const DWORD cards[2]) {
        InitTribute(g_strActionJinGong, givers, receivers, cards);
    }
};
