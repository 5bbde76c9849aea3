/*
 * Draws the score history as a table of four chair columns between a line of names and a line of
 * totals. SetData stores a copy of the record, names and local chair, Layout fixes the left end of
 * the three text bands, and Draw derives the cells from both. The number of hands played decides
 * how many rows appear and how they are labelled.
 */
#include "view/panels/UIHistoryInfo.h"

#include <algorithm>

#include "view/panels/PanelDraw.h"
#include "view/panels/PanelIds.h"
#include "view/panels/PanelText.h"

namespace {

constexpr platform::Color kOwnColumn{255, 249, 147, 0};
constexpr platform::Color kHeading{255, 255, 208, 43};
constexpr int kTextSize = 12;
constexpr int kBoxWidth = 80;

void Text(CDC* pDC, const std::string& text, platform::Color color, int x, int y) {
    panel::DrawCentredText(pDC, text, color, x, y, kBoxWidth, kTextSize);
}

}  // namespace

bool CUIHistoryInfo::Create(CControlManager* pManager,
                            const char* name,
                            const CRect& rc,
                            bool bVisible,
                            UINT id) {
    return CreatePanel(pManager, name, rc, bVisible, id, {{&m_btOK, IDC_HISTORY_OK}});
}

void CUIHistoryInfo::LoadImages(const std::string& folder) {
    LoadPicture(m_imgBG, folder, "BG.png");
    LoadButton(m_btOK, folder, "OK.png");
    SizeTo(m_imgBG);
}

// The points are absolute, so they go stale when the panel moves, as SizeTo does in LoadImages;
// call this afterwards.
void CUIHistoryInfo::Layout() {
    m_btOK.MoveTo(Left() + 190, Top() + 362);
    m_ptHeader = CPoint(Left() + 30, Top() + 58);
    m_ptRows = CPoint(Left() + 30, Top() + 85);
    m_ptTotal = CPoint(Left() + 30, Top() + 335);
}

void CUIHistoryInfo::SetData(const tagHistoryInfo& info,
                             WORD wMeChairID,
                             const std::array<std::string, 4>& names) {
    m_HistoryInfo = info;
    m_wMeChairID = wMeChairID;
    m_szName = names;
    Invalidate();
}

void CUIHistoryInfo::Draw(CDC* pDC) {
    if (m_imgBG.IsNull())
        return;
    m_imgBG.Draw(pDC, Left(), Top());
    // Offset of a chair's box from the label box. The step of 80 equals kBoxWidth, so neighbouring
    // columns touch without overlapping: 70, 150, 230, 310.
    const auto column = [](int c) { return 70 + 80 * c; };
    // A local chair of 0xFFFF matches no column, and then none is highlighted.
    for (int c = 0; c < 4; ++c)
        Text(pDC, m_szName[c], c == m_wMeChairID ? kOwnColumn : kHeading, m_ptHeader.x + column(c),
             m_ptHeader.y);
    Text(pDC, "总 计", kHeading, m_ptTotal.x, m_ptTotal.y);
    Text(pDC, "局 数", kHeading, m_ptHeader.x, m_ptHeader.y);

    // Before the first hand only the names and the two captions are shown, without totals.
    const int n = m_HistoryInfo.nGameCount;
    if (n <= 0)
        return;
    const int rows = std::min(n, tagHistoryInfo::kSlots);
    for (int r = 0; r < rows; ++r) {
        // Beyond ten hands, slot 0 is labelled as the sum of the early ones and the other nine as
        // the latest. With n = 13 the labels run 1-4, then 5 (13 - 9 + 1) up to 13 (13 - 9 + 9).
        // The scores are drawn as they stand in the slots; nothing is added up here.
        std::string label;
        if (n <= tagHistoryInfo::kSlots)
            label = "第 " + std::to_string(r + 1) + " 局";
        else if (r == 0)
            label = "第1-" + std::to_string(n - 9) + "局";
        else
            label = "第 " + std::to_string(n - 9 + r) + " 局";
        Text(pDC, label, panel::kWhite, m_ptRows.x, m_ptRows.y + 25 * r);
    }
    for (int c = 0; c < 4; ++c) {
        const platform::Color color = c == m_wMeChairID ? kOwnColumn : panel::kWhite;
        for (int r = 0; r < rows; ++r)
            Text(pDC, FormatScoreCell(m_HistoryInfo.lGameScore[c][r]), color,
                 m_ptRows.x + column(c), m_ptRows.y + 25 * r);
    }
    for (int c = 0; c < 4; ++c)
        Text(pDC, FormatScoreTotal(m_HistoryInfo.lTotalScore[c]),
             c == m_wMeChairID ? kOwnColumn : kHeading, m_ptTotal.x + column(c), m_ptTotal.y);
}
