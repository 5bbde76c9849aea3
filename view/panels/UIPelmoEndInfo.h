#pragma once
// CUIPelmoEndInfo: the end panel of the Pelmo tables: the four rows of the ordinary panel
// (without place icons), the list of the multiples that the hand's special plays and its win
// type brought, the total multiple and a count-down. Buttons 200 quit and 201 go on.

#include <array>
#include <string>

#include "view/panels/PanelRecords.h"
#include "view/panels/ScoreRowsPanel.h"

class CUIPelmoEndInfo : public view::ScoreRowsPanel {
public:
    CUIPelmoEndInfo();
    ~CUIPelmoEndInfo() override = default;

    // The table mode at the view's window creation is handed in as dwMode and kept; the
    // buttons are always 200 and 201.
    bool Create(CControlManager* pManager,
                const char* name,
                const CRect& rc,
                bool bVisible,
                UINT id,
                DWORD dwMode = 0);
    // Folder of "PelmoBack.png", "win.png", "lost.png", "run.png", "num.png", "Tims.png",
    // "Bei.png", "PelmoGoOn.png", "Pelmoquit.png".
    void LoadImages(const std::string& folder);
    void Layout();
    // Copies the names, scores and the Pelmo block; repaints.
    void SetData(const tagEndInfo* pInfo);
    void SetResultFlag(bool run) { m_bRunIcon = run; }

    const tagEndInfo& GetData() const { return m_EndInfo; }

    void Draw(CDC* pDC) override;

    CSkinImage m_imgTims;
    CSkinImage m_imgBei;

private:
    tagEndInfo m_EndInfo;
    DWORD m_dwMode = 0;
    std::array<BYTE, 8> m_cbTypeBase{2, 3, 4, 5, 6, 7, 8, 1};
    std::array<std::string, 9> m_szTypeName;
    std::array<std::string, 3> m_szWinType;
    CPoint m_ptTypes;
};
