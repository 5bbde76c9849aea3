/*
 * Computes the prompt's count-down text and its opening corner from plain values, without touching
 * a window.
 */
#include "replay/SavePrompt.h"

replay::PromptCountDown::Tick replay::PromptCountDown::Next() {
    // The text is made before the decrement, so the call that shows 1 brings the count to 0 and is
    // the one that expires.
    Tick tick{"不保存(" + std::to_string(m_nCountDown) + ")", false};
    --m_nCountDown;
    tick.expired = m_nCountDown <= 0;
    return tick;
}

CPoint replay::PromptPosition(int storedX, int storedY, const CRect& centred, CSize screen) {
    const CPoint fallback(centred.left, kPromptCentredTop);
    if (storedX < 0 || storedY < 0)
        return fallback;
    // With a 300 wide window on a 1920 wide screen, storedX 1800 gives a centre of 1950 and falls
    // back.
    const bool centreOffScreen =
        storedX + centred.Width() / 2 > screen.cx || storedY + centred.Height() / 2 > screen.cy;
    return centreOffScreen ? fallback : CPoint(storedX, storedY);
}
