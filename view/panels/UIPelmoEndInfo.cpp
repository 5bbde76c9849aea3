/*
 * Shows a hand's result in two parts: four score rows on the right and, on the left, the list of
 * multiples with their total below. SetData keeps the whole record, Layout sets the anchor points
 * for rows, list and count-down, and Draw reads both. The list has no fixed places, since an entry
 * that doesn't apply takes up no line. As the points are absolute, Layout has to follow LoadImages
 * and each later move.
 */
#include "view/panels/UIPelmoEndInfo.h"

#include "view/panels/PanelDraw.h"
#include "view/panels/PanelIds.h"
#include "view/panels/PanelText.h"

using panel::kBlack;
using panel::kYellow;
using platform::TextAlign;

namespace {
constexpr int kNameSize = 15;
constexpr int kNumberSize = 18;
constexpr int kListStep = 22;
}  // namespace

// The first seven names follow the order of tagEndInfo::wTypeMultiple, because Draw uses one index
// for both; a change of order must be made in both places.
CUIPelmoEndInfo::CUIPelmoEndInfo()
    : m_szTypeName{"同花顺", "六炸", "七炸", "八炸", "九炸", "十炸", "王炸", "", ""},
      m_szWinType{"单下", "单上", "双下"} {}

bool CUIPelmoEndInfo::Create(CControlManager* pManager,
                             const char* name,
                             const CRect& rc,
                             bool bVisible,
                             UINT id,
                             DWORD dwMode) {
    m_dwMode = dwMode;
    return CreatePanel(pManager, name, rc, bVisible, id,
                       {{&m_btQuit, IDC_END_QUIT}, {&m_btGoOn, IDC_END_GOON}});
}

void CUIPelmoEndInfo::LoadImages(const std::string& folder) {
    LoadRowImages(folder, "PelmoBack.png", "PelmoGoOn.png", "Pelmoquit.png");
    LoadPicture(m_imgTims, folder, "Tims.png");
    LoadPicture(m_imgBei, folder, "Bei.png");
}

void CUIPelmoEndInfo::Layout() {
    m_ptText = CPoint(Left() + 320, Top() + 198);
    m_ptCountdown = CPoint(Left() + 415, Top() + 327);
    m_ptTypes = CPoint(Left() + 90, Top() + 180);
    m_btQuit.MoveTo(Left() + 310, Top() + 325);
    m_btGoOn.MoveTo(Left() + 500, Top() + 325);
}

void CUIPelmoEndInfo::SetData(const tagEndInfo* pInfo) {
    if (pInfo == nullptr)
        return;
    // Takes the multiples and win type along with names and scores, as Draw needs them for the
    // list.
    m_EndInfo = *pInfo;
    Invalidate();
}

void CUIPelmoEndInfo::Draw(CDC* pDC) {
    if (m_imgBack.IsNull())
        return;
    m_imgBack.Draw(pDC, Left(), Top());
    for (int i = 0; i < 4; ++i) {
        const int y = m_ptText.y + 32 * i;
        const LONGLONG s = m_EndInfo.lScore[i];
        const platform::Color color = ScoreColor(s);
        panel::DrawOutlineText(pDC, m_EndInfo.szName[i], color, kBlack, m_ptText.x, y, false,
                               TextAlign::Left);
        ResultIcon(s).Draw(pDC, m_ptText.x + 130, y - 5);
        panel::DrawOutlineText(pDC, FormatScore(s), color, kBlack, m_ptText.x + 215, y, false,
                               TextAlign::Center);
    }

    // The multiples that apply, closed up.
    const auto row = [&](const std::string& name, const std::string& times, WORD value, int y) {
        // One list line: the name centred on m_ptTypes.x, the count 80 pixels to the right and the
        // multiple centred at 140. An empty count leaves its column blank, which the win type line
        // makes use of.
        panel::DrawOutlineText(pDC, name, kYellow, kBlack, m_ptTypes.x, y, false, TextAlign::Center,
                               kNameSize);
        if (!times.empty())
            panel::DrawOutlineText(pDC, times, kYellow, kBlack, m_ptTypes.x + 80, y, false,
                                   TextAlign::Left, kNumberSize);
        panel::DrawOutlineText(pDC, std::to_string(value), kYellow, kBlack, m_ptTypes.x + 140, y,
                               false, TextAlign::Center, kNumberSize);
    };
    int y = m_ptTypes.y;
    for (int k = 0; k < PelmoTypeCount; ++k) {
        const WORD value = m_EndInfo.wTypeMultiple[k];
        // A multiple of 0 or 1 doesn't raise the score and is skipped before y advances, so the
        // next entry moves up into its line.
        if (value < 2)
            continue;
        // CountTimes recovers how often the play occurred from its multiple: with a base of 2, a
        // value of 8 would show as 3 times.
        row(m_szTypeName[k], std::to_string(CountTimes(value, m_cbTypeBase[k])), value, y);
        y += kListStep;
    }
    // A win type the panel has no name for (a value of 6 or more) shows no row.
    const WORD winType = m_EndInfo.wWinType;
    // Halving maps the win types 1, 2 and 4 to the names 0, 1 and 2, and the size test guards the
    // index. The line lands right under the last multiple drawn, or at the top of the list if
    // there was none.
    if (winType > 0 && winType / 2u < m_szWinType.size())
        row(m_szWinType[winType / 2], "", winType, y);

    // The total grows to the left from a fixed ones digit, so the picture drawn next can stay at
    // Left() + 232 for any number of digits. A total of 0 is drawn as one 0.
    panel::DrawDigits(pDC, m_imgTims, CPoint(Left() + 197, Top() + 335), m_EndInfo.wTotalMultiple);
    m_imgBei.Draw(pDC, Left() + 232, Top() + 335);
    panel::DrawCountdown(pDC, m_imgNum, m_ptCountdown, m_nCountdown);
}
