/*
 * Provides the common work of a match result panel: creating it with a leave and a continue
 * button, loading its pictures, placing the buttons and storing the record. DrawLine gives its
 * text one uniform look.
 */
#include "view/panels/MatchEndPanel.h"

#include "view/panels/PanelDraw.h"
#include "view/panels/PanelIds.h"

bool view::MatchEndPanel::Create(CControlManager* pManager,
                                 const char* name,
                                 const CRect& rc,
                                 bool bVisible,
                                 UINT id) {
    return CreatePanel(pManager, name, rc, bVisible, id,
                       {{&m_btStop, IDC_LEAVE}, {&m_btContinue, IDC_CONTINUE}},
                       /*keepName=*/false);
}

void view::MatchEndPanel::LoadImages(const std::string& folder) {
    LoadPicture(m_imgBG, folder, "BG.png");
    LoadPicture(m_imgWin, folder, "Win.png");
    LoadPicture(m_imgLost, folder, "Lost.png");
    LoadButton(m_btContinue, folder, "bt_Continue.png");
    LoadButton(m_btStop, folder, "bt_Stop.png");
    // Comes after the loads because the background picture sets the panel's size.
    SizeTo(m_imgBG);
}

void view::MatchEndPanel::Layout() {
    // The row height is the member m_nButtonsTop, so it has to hold its value before Layout runs.
    m_btContinue.MoveTo(Left() + 207, Top() + m_nButtonsTop);
    m_btStop.MoveTo(Left() + 36, Top() + m_nButtonsTop);
}

void view::MatchEndPanel::SetData(const tagMatchEndInfo* pInfo) {
    // Null keeps the record already stored.
    if (pInfo != nullptr)
        m_MatchEndInfo = *pInfo;
}

void view::MatchEndPanel::DrawLine(CDC* pDC,
                                   const std::string& s,
                                   platform::Color color,
                                   int x,
                                   int y) {
    // Every line is left-aligned with a black outline; the caller chooses only the text, colour
    // and position.
    panel::DrawOutlineText(pDC, s, color, panel::kBlack, x, y, false, platform::TextAlign::Left);
}
