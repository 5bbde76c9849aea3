/*
 * Lays out a run of cards, finds the card under the mouse, toggles a pressed range and paints
 * everything through a picture of its own. CardRect is the one source of positions for painting,
 * hit tests and the control's region, so these agree. Changes to cards or spacing go through
 * Redraw, which marks that picture stale; the next Draw rebuilds it.
 */
#include "widgets/CardCtrl.h"

#include <algorithm>

#include "platform/windowing/Wnd.h"
#include "widgets/CardMessages.h"
#include "widgets/ControlManager.h"

namespace {

constexpr int kSheetColumns = 13;
constexpr int kSheetRows = 5;

const CSkinImage& Sheet() {
    return CCardResource::Process().Picture(CCardResource::kBigCards);
}

// Computed from the sheet on every call, so a sheet loaded after the control was created still
// gives the right cell size.
int CellWidth() {
    return Sheet().GetWidth() / kSheetColumns;
}

int CellHeight() {
    return Sheet().GetHeight() / kSheetRows;
}

}  // namespace

bool CCardCtrl::Create(CControlManager* pManager, const CRect& rc, bool bVisible, UINT nID) {
    return Register(pManager, nID, rc, bVisible);
}

// A step of at least 1 keeps the cards in order along the run, and a raise of at least 0 keeps
// them from going outside the control's top-left corner.
void CCardCtrl::SetSpacing(int nStep, int nRaise) {
    m_nStep = std::max(1, nStep);
    m_nRaise = std::max(0, nRaise);
    Redraw();
}

void CCardCtrl::SetCardData(const std::vector<BYTE>& cards) {
    m_Cards.clear();
    for (BYTE value : cards)
        m_Cards.push_back({false, value});
    // Drops a press under way, since its index may not exist among the new cards.
    m_nPressIndex = -1;
    Redraw();
}

std::vector<BYTE> CCardCtrl::GetCardData() const {
    std::vector<BYTE> out;
    for (const Card& c : m_Cards)
        out.push_back(c.value);
    return out;
}

// Each match uses up one entry of the copy, so duplicates are counted: two equal values raise the
// first two of three such cards. Values that match no card are ignored.
void CCardCtrl::SetShootCard(const std::vector<BYTE>& values) {
    std::vector<BYTE> left = values;
    for (Card& c : m_Cards) {
        const auto it = std::find(left.begin(), left.end(), c.value);
        c.raised = it != left.end();
        if (it != left.end())
            left.erase(it);
    }
    Redraw();
}

std::vector<BYTE> CCardCtrl::GetShootCard() const {
    std::vector<BYTE> out;
    for (const Card& c : m_Cards) {
        if (c.raised)
            out.push_back(c.value);
    }
    return out;
}

// The low four bits are the face from 1 to 13 and the high four the suit from 0 to 3: 0x2B gives
// column 10, row 2. The back and the jokers are handled first because the range test below would
// reject them. On false the outputs are untouched.
bool CCardCtrl::CardCell(BYTE value, int* column, int* row) {
    if (value == 0) {  // the back
        *column = 2;
        *row = 4;
        return true;
    }
    if (value == 0x4E || value == 0x4F) {  // the jokers
        *column = value - 0x4E;
        *row = 4;
        return true;
    }
    const int face = value & 0x0F;
    const int suit = value >> 4;
    if (face < 1 || face > kSheetColumns || suit > 3)
        return false;
    *column = face - 1;
    *row = suit;
    return true;
}

// In a horizontal run a raised card stands at the top edge and the lowered ones sit m_nRaise below
// it; in a vertical run a raised card shifts right instead. With step and raise 18, lowered card 2
// of a horizontal run starts at left + 36, top + 18.
CRect CCardCtrl::CardRect(std::size_t index) const {
    const int i = static_cast<int>(index);
    const bool raised = m_Cards[index].raised;
    int x = m_rcControl.left;
    int y = m_rcControl.top;
    if (m_bHorizontal) {
        x += i * m_nStep;
        y += raised ? 0 : m_nRaise;
    } else {
        y += i * m_nStep;
        x += raised ? m_nRaise : 0;
    }
    return {x, y, x + CellWidth(), y + CellHeight()};
}

CRect CCardCtrl::GetCardsRect() const {
    CRect all;
    for (std::size_t i = 0; i < m_Cards.size(); ++i)
        all.UnionRect(all, CardRect(i));
    return all;
}

int CCardCtrl::HitCard(CPoint pt) const {
    // The card drawn last lies on top.
    for (std::size_t i = m_Cards.size(); i-- > 0;) {
        if (CardRect(i).PtInRect(pt))
            return static_cast<int>(i);
    }
    return -1;
}

bool CCardCtrl::OnMouseMessage(UINT msg, WPARAM /*wParam*/, LPARAM lParam) {
    const CPoint pt = ControlHitPoint(lParam);
    switch (msg) {
        case WM_LBUTTONDOWN: {
            const int hit = HitCard(pt);
            if (hit < 0)
                return false;
            m_nPressIndex = hit;
            // The capture is taken so that a release outside the control's rectangle still ends
            // the drag.
            SetCaptureControl(this);
            return true;
        }
        case WM_LBUTTONUP: {
            if (m_nPressIndex < 0)
                return false;
            if (GetCaptureControl() == this)
                ReleaseCaptureControl();
            int hit = HitCard(pt);
            // Left of the run counts as card 0, and any other miss, also above or below, as the
            // last card. With ten cards and a press on card 3, that toggles 0 to 3 or 3 to 9.
            if (hit < 0)  // released beside the cards: the nearest end of the run
                hit = pt.x < GetCardsRect().left ? 0 : static_cast<int>(m_Cards.size()) - 1;
            const auto [first, last] = std::minmax(m_nPressIndex, hit);
            for (int i = first; i <= last; ++i)
                m_Cards[static_cast<std::size_t>(i)].raised =
                    !m_Cards[static_cast<std::size_t>(i)].raised;
            // This has to follow the loop: std::minmax returns references, so first or last still
            // refers to m_nPressIndex while the range is toggled.
            m_nPressIndex = -1;
            Redraw();
            if (m_pNotify != nullptr)
                m_pNotify->PostMessage(WM_CARD_LBUTTONUP, 0, 0);
            return true;
        }
        default:
            // Other mouse messages are claimed while a press is under way.
            return m_nPressIndex >= 0;
    }
}

void CCardCtrl::Redraw() {
    m_bBufferStale = true;
    Invalidate();
}

void CCardCtrl::Draw(CDC* pDC) {
    if (!IsVisible() || m_Cards.empty() || Sheet().IsNull())
        return;
    const CRect all = GetCardsRect();
    // The position is not tested, because a control that only moved can draw the same picture at
    // its new place.
    if (m_bBufferStale || m_Buffer.GetWidth() != all.Width() ||
        m_Buffer.GetHeight() != all.Height()) {
        m_Buffer.Create(all.Width(), all.Height());
        if (auto dc = m_Buffer.GetDC(pDC)) {
            for (std::size_t i = 0; i < m_Cards.size(); ++i) {
                int column = 0, row = 0;
                // A byte with no card leaves a gap, but its place still takes part in hit tests.
                if (!CardCell(m_Cards[i].value, &column, &row))
                    continue;
                const CRect rc = CardRect(i);
                // Subtracting the corner of the union turns control coordinates into those of the
                // buffer.
                Sheet().Draw(dc.get(), rc.left - all.left, rc.top - all.top, CellWidth(),
                             CellHeight(), column * CellWidth(), row * CellHeight());
            }
        }
        m_bBufferStale = false;
    }
    m_Buffer.Draw(pDC, all.left, all.top);
}
