#pragma once
// CUIOstrelMatchEnd: the match result of the regional match rooms (room attribute 516): result
// and hands played, and a win or lost picture by the score or by how a player fled. Buttons 203
// continue and 204 leave.

#include <string>

#include "view/PanelRecords.h"
#include "view/UIPanel.h"

class CUIOstrelMatchEnd : public CUIPanel {
public:
    CUIOstrelMatchEnd() = default;
    ~CUIOstrelMatchEnd() override = default;

    bool Create(CControlManager* pManager,
                const char* name,
                const CRect& rc,
                bool bVisible,
                UINT id);
    // Folder of "BG.png", "Win.png", "Lost.png", "bt_Continue.png", "bt_Stop.png".
    void LoadImages(const std::string& folder);
    void Layout();
    // These two store without a repaint.
    void SetData(const tagMatchEndInfo* pInfo);
    void SetFleeChair(WORD wChair) { m_wFleeChair = wChair; }

    const tagMatchEndInfo& GetData() const { return m_MatchEndInfo; }

    void Draw(CDC* pDC) override;

    CSkinImage m_imgBG;
    CSkinImage m_imgWin;
    CSkinImage m_imgLost;
    CUIButton m_btContinue;
    CUIButton m_btStop;

private:
    tagMatchEndInfo m_MatchEndInfo;
    WORD m_wFleeChair = 0xFFFF;
};
