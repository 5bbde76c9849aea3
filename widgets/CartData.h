#pragma once
// CCartData: one animation of the sprite engine, as read from cartConfig.xml, and its playing
// state. The game dialog reads m_nState and writes m_ptSrc and m_ptDst of records it finds.

#include <string>

#include "platform/system/Types.h"
#include "widgets/CartDefs.h"

class CCartData {
public:
    // Current point := source point; frame := start frame; elapsed and played := 0.
    void Reset();
    // Places the animation for the frame it is on: in place at the source point, or, for a
    // moving animation, source + (destination - source) x frame / totalTicks. A frame past the
    // end (not loop type 8) is first set back to totalFrame.
    void UpdatePos();
    // delayTime > 0 and the delay not yet done.
    bool IsInDelay() const { return m_nDelayTime > 0 && !m_bDelayDone; }
    // totalTicks := n when n > 0.
    void SetTotalTicks(int n);
    // Start frame := n when 0 <= n < totalFrame.
    void SetStartFrame(int n);
    const std::string& GetSpritePath() const { return m_strSpritePath; }
    int GetID() const { return m_nID; }

    // The strip's frame shown now: userType for a still animation, else the frame, wrapping
    // modulo totalFrame when loopTimes is 2 or more.
    int DrawnFrame() const;
    // elapsed += one tick, saturating.
    void AddTick();

    int m_nID = 0;
    int m_nCartType = CART_TYPE_ONCE;
    int m_nUserType = 0;
    int m_nLoopType = CART_LOOP_HOLD;
    int m_nLoopTimes = 1;
    int m_nNextCartID = 0;
    int m_nTotalFrame = 0;
    int m_nTotalTicks = 0;
    std::string m_strSpritePath;
    CPoint m_ptSrc;
    CPoint m_ptDst;
    bool m_bDelayDone = false;
    int m_nDelayTime = 0;
    int m_nIntervalTime = 0;
    ICartEventNoticy* m_pSink = nullptr;
    int m_nCartID = 0;
    int m_nState = CART_STATE_STOPPED;
    int m_nFrame = 0;
    int m_nPlayed = 0;
    int m_nStartFrame = 0;
    CPoint m_ptCur;
    int m_nElapsed = 0;
};
