#pragma once
// What the save prompt decides without its window: the count-down its cancel button shows and
// where it opens. The window (client/SaveReplayPromptDlg) runs the timer and moves itself.

#include <string>

#include "platform/system/Types.h"

namespace replay {

// The count-down: 15 when the prompt is shown, one less each second. The tick that shows 1
// cancels the prompt, 14 seconds after it was shown.
class PromptCountDown {
public:
    static constexpr int kStart = 15;

    struct Tick {
        std::string text;  // the cancel button's text, "不保存(n)"
        bool expired;      // the prompt cancels itself now
    };

    void Restart() { m_nCountDown = kStart; }
    // The text for the number now, then one less; expired once it reaches 0.
    Tick Next();
    int Value() const { return m_nCountDown; }

private:
    int m_nCountDown = 0;
};

// The prompt's top edge when it is centred.
inline constexpr int kPromptCentredTop = 30;

// The top-left corner the prompt opens at: the stored position (x, y) when neither is negative
// and the window's centre lies on the screen, else the left edge of centred (the window centred
// over its parent) with the top edge at kPromptCentredTop.
CPoint PromptPosition(int storedX, int storedY, const CRect& centred, CSize screen);

}  // namespace replay
