#pragma once
// CUIEndInfo: the end-of-hand panel of ordinary tables: one row per record row with its name,
// a win, lost or run icon, a place icon for positive rows, the score, and a count-down. Its
// buttons: 200 quit (closes the game window) and 201 go on (WM_START).

#include <string>

#include "view/panels/PanelRecords.h"
#include "view/panels/ScoreRowsPanel.h"

class CUIEndInfo : public view::ScoreRowsPanel {
public:
    CUIEndInfo() = default;
    ~CUIEndInfo() override = default;

    bool Create(CControlManager* pManager,
                const char* name,
                const CRect& rc,
                bool bVisible,
                UINT id);
    // Folder of "back.png", "win.png", "lost.png", "run.png", "num.png", "rank.png", "GoOn.png"
    // and "quit.png"; the panel takes the background's size.
    void LoadImages(const std::string& folder);
    void Layout();
    // Copies the names and scores (not the Pelmo block) and repaints.
    void SetData(const tagEndInfo* pInfo);
    // A player fled this hand: rows without a positive score show the run or win icon. Shown
    // at the next repaint.
    void SetRunIcon(bool run) { m_bRunIcon = run; }

    const tagEndInfo& GetData() const { return m_EndInfo; }

    void Draw(CDC* pDC) override;

    CSkinImage m_imgRank;

private:
    tagEndInfo m_EndInfo;
};
