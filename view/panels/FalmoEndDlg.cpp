/*
 * Lists the four chairs of a finished hand with name, outcome icon and bean amount, and a
 * count-down underneath. Draw derives the winners at each paint, either from the banker team or,
 * when somebody fled, from the fled chair. Layout sets the two points Draw measures from, so it
 * has to run after each move of the panel.
 */
#include "view/panels/FalmoEndDlg.h"

#include "view/panels/PanelDraw.h"
#include "view/panels/PanelIds.h"
#include "view/panels/PanelText.h"

using panel::kBlack;
using platform::TextAlign;

bool CFalmoEndDlg::Create(CControlManager* pManager,
                          const char* name,
                          const CRect& rc,
                          bool bVisible,
                          UINT id) {
    return CreatePanel(pManager, name, rc, bVisible, id,
                       {{&m_btLeave, IDC_LEAVE}, {&m_btContinue, IDC_CONTINUE}});
}

void CFalmoEndDlg::LoadImages(const std::string& folder) {
    LoadPicture(m_imgBack, folder, "back.png");
    LoadPicture(m_imgWin, folder, "win.png");
    LoadPicture(m_imgLost, folder, "lost.png");
    LoadPicture(m_imgRun, folder, "run.png");
    LoadPicture(m_imgTims, folder, "Tims.png");
    LoadButton(m_btContinue, folder, "continue.png");
    LoadButton(m_btLeave, folder, "leave.png");
    // The background gives the panel its size, so it is loaded before this.
    SizeTo(m_imgBack);
}

void CFalmoEndDlg::Layout() {
    m_ptText = CPoint(Left() + 101, Top() + 55);
    m_ptCountdown = CPoint(Left() + 202, Top() + 305);
    m_btLeave.MoveTo(Left() + 80, Top() + 300);
    m_btContinue.MoveTo(Left() + 270, Top() + 300);
}

void CFalmoEndDlg::SetData(const tagFalmoEndInfo* pInfo) {
    // Null is ignored without a repaint, and the last record stays.
    if (pInfo == nullptr)
        return;
    m_FalmoEndInfo = *pInfo;
    Invalidate();
}

void CFalmoEndDlg::Draw(CDC* pDC) {
    if (m_imgBack.IsNull())
        return;
    m_imgBack.Draw(pDC, Left(), Top());
    const tagFalmoEndInfo& info = m_FalmoEndInfo;
    const WORD fled = info.wFleeChair;
    const DWORD banker = info.LevelInfo.dwBankerTeam;
    for (int i = 0; i < 4; ++i) {
        const int x = m_ptText.x - 30;
        // Rows start 120 pixels below the text origin and are 32 apart, so chair 2 is drawn at
        // 184.
        const int y = m_ptText.y + 120 + 32 * i;
        bool winner = false;
        const CSkinImage* icon = nullptr;
        if (fled == 0xFFFF) {
            // Partners sit two chairs apart, so banker team 1 marks chairs 1 and 3 as winners and
            // team 0 marks chairs 0 and 2.
            winner = static_cast<DWORD>(i) == banker || static_cast<DWORD>(i) == (banker + 2) % 4;
            icon = winner ? &m_imgWin : &m_imgLost;
        } else if (i == fled) {
            // The run icon replaces the lost icon for the chair that fled, and its text stays
            // white.
            icon = &m_imgRun;
        } else if (i != (fled + 2) % 4) {
            // Only the fled player's opponents get here. If chair 3 fled, its partner is (3 + 2) %
            // 4 = 1, so chairs 0 and 2 win while chair 1 keeps a null icon and white text.
            winner = true;
            icon = &m_imgWin;
        }
        const platform::Color color = winner ? panel::kYellow : panel::kWhite;
        panel::DrawOutlineText(pDC, info.szName[i], color, kBlack, x, y, false, TextAlign::Left);
        if (icon != nullptr)
            icon->Draw(pDC, x + 135, y - 5);
        panel::DrawOutlineText(pDC, FormatBeans(info.lBeans[i]), color, kBlack, x + 245, y, false,
                               TextAlign::Center);
    }
    panel::DrawCountdown(pDC, m_imgTims, m_ptCountdown, m_nCountdown);
}
