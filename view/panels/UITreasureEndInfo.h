#pragma once
// CUITreasureEndInfo: the end panel of the bean-stake tables: four anonymous rows ("玩家") with
// a win, lost or run icon, a place icon for winners, the result, and a count-down. Buttons 203
// continue and 204 leave.

#include <array>
#include <string>

#include "view/panels/ScoreRowsPanel.h"

class CUITreasureEndInfo : public view::ScoreRowsPanel {
public:
    CUITreasureEndInfo() = default;
    ~CUITreasureEndInfo() override = default;

    bool Create(CControlManager* pManager,
                const char* name,
                const CRect& rc,
                bool bVisible,
                UINT id);
    // Folder of "back1.png", "win.png", "lost.png", "run.png", "num.png", "rank1.png",
    // "GoOn1.png", "quit1.png".
    void LoadImages(const std::string& folder);
    void Layout();
    // Copies the four results and repaints.
    void SetData(const LONGLONG lScore[4]);
    void SetRunIcon(bool run) { m_bRunIcon = run; }

    const std::array<LONGLONG, 4>& GetScores() const { return m_lScore; }

    void Draw(CDC* pDC) override;

    CSkinImage m_imgRank;

private:
    std::array<LONGLONG, 4> m_lScore{};
};
