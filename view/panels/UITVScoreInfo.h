#pragma once
// CUITVScoreInfo: the score strip of the TV tables, a self-sizing bar with two titles. Nothing
// shows it; the view creates, loads, places and titles it like the other panels.

#include <array>
#include <string>

#include "view/panels/UIPanel.h"

class CUITVScoreInfo : public view::UIPanel {
public:
    CUITVScoreInfo() = default;
    ~CUITVScoreInfo() override = default;

    bool Create(CControlManager* pManager,
                const char* name,
                const CRect& rc,
                bool bVisible,
                UINT id);
    // Folder of "title.png", "BGLeft.png", "BGMid.png", "BGRight.png", "none.png",
    // "LevelUp.png"; the strip becomes (left + right width) x (title height / 2 + right height).
    void LoadImages(const std::string& folder);
    // Centres the strip on (x, y), integer halves.
    void SetCenter(int x, int y);
    // Copies the two titles and repaints.
    void SetTitles(const std::array<std::string, 2>& titles);

    const std::array<std::string, 2>& GetTitles() const { return m_szTitle; }
    CPoint GetCenter() const { return m_ptCenter; }

    void Draw(CDC* pDC) override;

    CSkinImage m_imgTitle;
    CSkinImage m_imgBGLeft;
    CSkinImage m_imgBGMid;
    CSkinImage m_imgBGRight;
    CSkinImage m_imgNone;
    CSkinImage m_imgLevelUp;

private:
    std::array<std::string, 2> m_szTitle;
    CPoint m_ptCenter;
};
