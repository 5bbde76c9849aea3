#pragma once
// CUIMatchEnd: the match result of match rooms: result, score and hands played, a fixed note, a
// line about a fled player, and a win, draw or lost picture by the match type. Buttons 203
// continue and 204 leave; it is never hidden again once shown.

#include <string>

#include "view/PanelRecords.h"
#include "view/UIPanel.h"

class CUIMatchEnd : public CUIPanel {
public:
    CUIMatchEnd();
    ~CUIMatchEnd() override = default;

    bool Create(CControlManager* pManager,
                const char* name,
                const CRect& rc,
                bool bVisible,
                UINT id);
    // Folder of "BG.png", "Win.png", "Lost.png", "Draw.png", "bt_Continue.png", "bt_Stop.png".
    void LoadImages(const std::string& folder);
    void Layout();
    // These three store without a repaint.
    void SetData(const tagMatchEndInfo* pInfo);
    void SetFleeChair(WORD wChair) { m_wFleeChair = wChair; }
    void SetMatchType(DWORD dwType) { m_dwMatchType = dwType; }

    const tagMatchEndInfo& GetData() const { return m_MatchEndInfo; }

    void Draw(CDC* pDC) override;

    CSkinImage m_imgBG;
    CSkinImage m_imgWin;
    CSkinImage m_imgLost;
    CSkinImage m_imgDraw;
    CUIButton m_btContinue;
    CUIButton m_btStop;

private:
    tagMatchEndInfo m_MatchEndInfo;
    WORD m_wFleeChair = 0xFFFF;
    DWORD m_dwMatchType = 0;
    std::string m_strNote;
};
