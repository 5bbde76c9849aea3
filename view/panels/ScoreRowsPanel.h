#pragma once
// view::ScoreRowsPanel: what the end panels with one score row per chair share: the background, the
// win, lost and run icons, the count-down digits, the go-on and quit buttons, where the rows and
// the count-down stand, and whether a player fled this hand.

#include <string>

#include "view/panels/UIPanel.h"

namespace view {

class ScoreRowsPanel : public view::CountdownPanel {
public:
    ~ScoreRowsPanel() override = default;

    CSkinImage m_imgBack;
    CSkinImage m_imgNum;
    CSkinImage m_imgWin;
    CSkinImage m_imgLost;
    CSkinImage m_imgRun;
    CUIButton m_btGoOn;
    CUIButton m_btQuit;

protected:
    ScoreRowsPanel() = default;

    // The given background and buttons, "win.png", "lost.png", "run.png" and "num.png" from the
    // folder; the panel takes the background's size.
    void LoadRowImages(const std::string& folder,
                       const char* back,
                       const char* goOn,
                       const char* quit);
    // A positive score wins; the rest lost, or, when a player fled, ran (negative) or won.
    const CSkinImage& ResultIcon(LONGLONG score) const;
    // Winning rows are yellow, the rest white.
    static platform::Color ScoreColor(LONGLONG score);

    CPoint m_ptText;
    CPoint m_ptCountdown;
    bool m_bRunIcon = false;
};

}  // namespace view
