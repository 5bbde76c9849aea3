#pragma once
// view::MatchEndPanel: what the two match-result panels share: the match record and the fled chair,
// the background with its win and lost pictures, and the buttons 203 continue and 204 leave on
// one row.

#include <string>

#include "view/panels/PanelRecords.h"
#include "view/panels/UIPanel.h"

namespace view {

class MatchEndPanel : public view::UIPanel {
public:
    ~MatchEndPanel() override = default;

    bool Create(CControlManager* pManager,
                const char* name,
                const CRect& rc,
                bool bVisible,
                UINT id);
    // "BG.png", "Win.png", "Lost.png", "bt_Continue.png", "bt_Stop.png" from the folder; the
    // panel takes the background's size.
    void LoadImages(const std::string& folder);
    void Layout();
    // These store without a repaint.
    void SetData(const tagMatchEndInfo* pInfo);
    void SetFleeChair(WORD wChair) { m_wFleeChair = wChair; }

    const tagMatchEndInfo& GetData() const { return m_MatchEndInfo; }

    CSkinImage m_imgBG;
    CSkinImage m_imgWin;
    CSkinImage m_imgLost;
    CUIButton m_btContinue;
    CUIButton m_btStop;

protected:
    // The buttons stand this far below the panel's top.
    explicit MatchEndPanel(int buttonsTop) : m_nButtonsTop(buttonsTop) {}

    // One line of outlined, left-aligned text.
    static void DrawLine(CDC* pDC, const std::string& s, platform::Color color, int x, int y);

    tagMatchEndInfo m_MatchEndInfo;
    WORD m_wFleeChair = 0xFFFF;

private:
    int m_nButtonsTop;
};

}  // namespace view
