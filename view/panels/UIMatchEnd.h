#pragma once
// CUIMatchEnd: the match result of match rooms: result, score and hands played, a fixed note, a
// line about a fled player, and a win, draw or lost picture by the match type. Buttons 203
// continue and 204 leave; it is never hidden again once shown.

#include <string>

#include "view/panels/MatchEndPanel.h"

class CUIMatchEnd : public view::MatchEndPanel {
public:
    CUIMatchEnd();
    ~CUIMatchEnd() override = default;

    // Folder of "BG.png", "Win.png", "Lost.png", "Draw.png", "bt_Continue.png", "bt_Stop.png".
    void LoadImages(const std::string& folder);
    // Stores without a repaint.
    void SetMatchType(DWORD dwType) { m_dwMatchType = dwType; }

    void Draw(CDC* pDC) override;

    CSkinImage m_imgDraw;

private:
    DWORD m_dwMatchType = 0;
    std::string m_strNote;
};
