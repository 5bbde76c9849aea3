#pragma once
// CUIHistoryInfo: the score history of the table: one column per chair with its name, a row
// per hand (at most ten; beyond ten the first row sums up the early hands), and the totals.
// Its one button 202 hides it. The dialog reads the hands played from its copy of the record.

#include <array>
#include <string>

#include "view/panels/PanelRecords.h"
#include "view/panels/UIPanel.h"

class CUIHistoryInfo : public view::UIPanel {
public:
    CUIHistoryInfo() = default;
    ~CUIHistoryInfo() override = default;

    bool Create(CControlManager* pManager,
                const char* name,
                const CRect& rc,
                bool bVisible,
                UINT id);
    // Folder of "BG.png" and "OK.png"; the panel takes the background's size.
    void LoadImages(const std::string& folder);
    void Layout();
    // Copies the record, the local chair (its column is highlighted) and the column names;
    // repaints.
    void SetData(const tagHistoryInfo& info,
                 WORD wMeChairID,
                 const std::array<std::string, 4>& names);

    const tagHistoryInfo& GetHistoryInfo() const { return m_HistoryInfo; }
    WORD GetMeChairID() const { return m_wMeChairID; }

    void Draw(CDC* pDC) override;

    CSkinImage m_imgBG;
    CUIButton m_btOK;

private:
    tagHistoryInfo m_HistoryInfo;
    CPoint m_ptHeader;
    CPoint m_ptRows;
    CPoint m_ptTotal;
    WORD m_wMeChairID = 0xFFFF;
    std::array<std::string, 4> m_szName;
};
