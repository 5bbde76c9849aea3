#pragma once
// CFalmoEndDlg: the sponsor edition's end panel of the bean-stake tables (a panel, not a dialog
// window): per chair the name, the beans won or lost, and the winning team marked in yellow
// with the win icon. Buttons 203 continue and 204 leave; a count-down.

#include <string>

#include "view/panels/PanelRecords.h"
#include "view/panels/UIPanel.h"

class CFalmoEndDlg : public view::CountdownPanel {
public:
    CFalmoEndDlg() = default;
    ~CFalmoEndDlg() override = default;

    bool Create(CControlManager* pManager,
                const char* name,
                const CRect& rc,
                bool bVisible,
                UINT id);
    // Folder of "back.png", "win.png", "lost.png", "run.png", "Tims.png", "continue.png",
    // "leave.png".
    void LoadImages(const std::string& folder);
    void Layout();
    // Copies the record and repaints.
    void SetData(const tagFalmoEndInfo* pInfo);

    const tagFalmoEndInfo& GetData() const { return m_FalmoEndInfo; }

    void Draw(CDC* pDC) override;

    CSkinImage m_imgBack;
    CSkinImage m_imgTims;
    CSkinImage m_imgWin;
    CSkinImage m_imgLost;
    CSkinImage m_imgRun;
    CUIButton m_btContinue;
    CUIButton m_btLeave;

private:
    tagFalmoEndInfo m_FalmoEndInfo;
    CPoint m_ptText;
    CPoint m_ptCountdown;
};
