/*
 * Computes an animation's point, visible frame and elapsed time from its own fields; CCartManager
 * decides when these steps run.
 */
#include "widgets/CartData.h"

#include <climits>
#include <cstdint>

void CCartData::Reset() {
    m_ptCur = m_ptSrc;
    m_nFrame = m_nStartFrame;
    m_nElapsed = 0;
    m_nPlayed = 0;
}

void CCartData::UpdatePos() {
    if (m_nFrame >= m_nTotalTicks && m_nLoopType != CART_LOOP_ENDLESS)
        m_nFrame = m_nTotalFrame;
    // Zero ticks must leave here, as the formula below divides by them. For a move from 100 to 200
    // over 10 ticks, frame 3 gives 130.
    if (m_nCartType == CART_TYPE_ONCE || m_nCartType == CART_TYPE_INPLACE ||
        m_nCartType == CART_TYPE_STILL || m_nTotalTicks == 0) {
        m_ptCur = m_ptSrc;
        return;
    }
    // Wide arithmetic: points and frames come from a file and a long-running animation.
    const auto along = [this](int src, int dst) {
        const std::int64_t v =
            src + (static_cast<std::int64_t>(dst) - src) * m_nFrame / m_nTotalTicks;
        return static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v);
    };
    m_ptCur = {along(m_ptSrc.x, m_ptDst.x), along(m_ptSrc.y, m_ptDst.y)};
}

void CCartData::SetTotalTicks(int n) {
    if (n > 0)
        m_nTotalTicks = n;
}

void CCartData::SetStartFrame(int n) {
    if (n >= 0 && n < m_nTotalFrame)
        m_nStartFrame = n;
}

// With 8 frames and 3 loops, frame 10 shows strip frame 2.
int CCartData::DrawnFrame() const {
    if (m_nCartType == CART_TYPE_STILL)
        return m_nUserType;
    if (m_nLoopTimes < 2 || m_nTotalFrame <= 0)
        return m_nFrame;
    return m_nFrame % m_nTotalFrame;
}

void CCartData::AddTick() {
    // The limit is tested before adding, because signed overflow would be undefined.
    m_nElapsed = m_nElapsed > INT_MAX - kCartTickUnits ? INT_MAX : m_nElapsed + kCartTickUnits;
}
