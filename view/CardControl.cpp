/*
 * Shows cards from shared picture sheets, as one overlapping fan or as columns, and turns mouse
 * input into raised cards. A change to the cards drops the cached picture, and the next Draw
 * repaints it at the rectangle worked out from anchor, spacing and sheet size. A press starts a
 * drag and moves extend it; the release flips the fan cards in the range, while columns flip
 * theirs during the hit tests. A sheet must be loaded before SetCardImage, which measures it once
 * for all later layout.
 */
#include "view/CardControl.h"

#include <algorithm>
#include <cstdlib>

#include "platform/graphics/DC.h"
#include "platform/windowing/Messages.h"
#include "platform/windowing/Wnd.h"
#include "view/GameMessages.h"
#include "widgets/ControlManager.h"

namespace {

// The call is synchronous: the handler has finished, and may have changed the cards, before the
// caller goes on. Without a main window the message is dropped.
void SendToMainWindow(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(msg, wParam, lParam);
}

}  // namespace

std::map<int, std::unique_ptr<CCardSheet>>& CCardControl::Sheets() {
    static std::map<int, std::unique_ptr<CCardSheet>> sheets;
    return sheets;
}

bool CCardControl::LoadCardImage(int key,
                                 const std::string& path,
                                 int left,
                                 int top,
                                 int right,
                                 int bottom) {
    auto& slot = Sheets()[key];
    if (slot)
        slot->image.Destroy();
    // This frees the old sheet, so a pointer from GetCardSheet must not be kept across a load.
    // Controls store the key instead, but their cell sizes stay as measured until SetCardImage
    // runs again.
    slot = std::make_unique<CCardSheet>();
    slot->left = left;
    slot->top = top;
    slot->right = right;
    slot->bottom = bottom;
    // On failure the entry stays under its key, so a sheet found by GetCardSheet is no proof that
    // its picture loaded.
    return slot->image.LoadFromFile(path);
}

// Controls keep their key after this. CurrentSheet then gives null, so their rectangles come out
// empty and nothing is drawn until the sheet is loaded again.
void CCardControl::FreeCardImages() {
    for (auto& [key, sheet] : Sheets())
        sheet->image.Destroy();
    Sheets().clear();
}

CCardSheet* CCardControl::GetCardSheet(int key) {
    auto& sheets = Sheets();
    // A lookup with operator[] would add a null entry for an unknown key, and FreeCardImages
    // dereferences every entry.
    const auto it = sheets.find(key);
    return it == sheets.end() ? nullptr : it->second.get();
}

CCardControl::CCardControl() : CControlBase(CK_CUSTOM) {}

CCardControl::~CCardControl() = default;

bool CCardControl::Create(CControlManager* pManager,
                          const char* /*name*/,
                          const CRect& rc,
                          bool visible,
                          UINT id) {
    return Register(pManager, id, rc, visible);
}

void CCardControl::SetCardImage(int key) {
    m_nSheetKey = key;
    const CCardSheet* sheet = CurrentSheet();
    // With 13 columns and 5 rows, a 1040 x 700 picture gives cells of 80 x 140, and margins of 5
    // on each side leave an inner card of 70 x 130. Without a sheet all four sizes are 0.
    m_nCellWidth = sheet ? sheet->image.GetWidth() / CardSheetColumns : 0;
    m_nCellHeight = sheet ? sheet->image.GetHeight() / CardSheetRows : 0;
    m_nInnerWidth = sheet ? m_nCellWidth - sheet->left - sheet->right : 0;
    m_nInnerHeight = sheet ? m_nCellHeight - sheet->top - sheet->bottom : 0;
    // The columns stay where they were laid out, now drawn at the new size: so are their items.
    for (HandColumn& column : m_Columns)
        for (tagHandCard& card : column)
            card.rcItem = CRect(card.ptCurrent, CSize(m_nInnerWidth, m_nInnerHeight));
    ReleaseCache();
    OnCardsChanged(0);
}

bool CCardControl::LoadShadowImage(const std::string& path) {
    m_imgShadow.Destroy();
    return m_imgShadow.LoadFromFile(path);
}

void CCardControl::SetHorizontal(bool horizontal) {
    if (m_bHorizontal == horizontal)
        return;
    m_bHorizontal = horizontal;
    ReleaseCache();
    OnCardsChanged(0);
}

void CCardControl::ShowFaces(bool show) {
    if (m_bShowFaces == show)
        return;
    m_bShowFaces = show;
    ReleaseCache();
    OnCardsChanged(0);
}

// Clicks are gated twice: Enable passes the state to the base control, and OnMouseMessage tests
// m_bClickable itself.
void CCardControl::SetClickable(bool clickable) {
    m_bClickable = clickable;
    Enable(clickable);
    ReleaseCache();
    OnCardsChanged(0);
}

// Half of each step is also the drag threshold in OnMouseMessage, so the spacing decides how far
// the mouse must move before a press becomes a drag.
void CCardControl::SetSpacing(int hStep, int vStep, int raise) {
    m_nHStep = hStep;
    m_nVStep = vStep;
    m_nRaise = raise;
    ReleaseCache();
    OnCardsChanged(0);
}

void CCardControl::SetBackStyle(BYTE column) {
    m_cbBackStyle = column;
    ReleaseCache();
}

// The column step is worked out from the anchor among other things, so the columns are laid out
// again to bring drawn positions and hit areas in line with it.
void CCardControl::SetAnchorXY(int x, int y, int hAlign, int vAlign) {
    SetAnchor(CPoint(x, y), hAlign, vAlign);
    LayoutAllColumns();
}

void CCardControl::SetAnchor(CPoint pt, int hAlign, int vAlign) {
    // The comparison has to come before the assignments below, or a move would go unnoticed.
    if (m_ptAnchor != pt || m_nHAlign != hAlign || m_nVAlign != vAlign)
        ReleaseCache();  // the column layout depends on the anchor
    m_ptAnchor = pt;
    m_nHAlign = hAlign;
    m_nVAlign = vAlign;
    if (m_bAutoSize)
        SetRect(GetCardsRect(), true);
    OnCardsChanged(0);
}

void CCardControl::SetColumnSpacing(int shootAltitude,
                                    int minCardSpace,
                                    int maxCardSpace,
                                    int blankSpace) {
    m_nInColumnStep = shootAltitude;
    m_nMinCardSpace = minCardSpace;
    m_nMaxCardSpace = maxCardSpace;
    m_nBlankSpace = blankSpace;
    if (!m_bColumnMode)
        return;
    LayoutAllColumns();
    ReleaseCache();
    SetRect(GetCardsRect(), true);
}

// The control's rectangle and both card sets stay as they are, so a caller that needs the other
// arrangement's size has to set it separately.
void CCardControl::SetColumnMode(bool columnMode) {
    if (m_bColumnMode != columnMode)
        ReleaseCache();
    m_bColumnMode = columnMode;
}

// An empty picture is the signal for DrawCached to paint a new one. No repaint is requested here;
// Changed adds that.
void CCardControl::ReleaseCache() {
    m_imgCache.Destroy();
}

void CCardControl::Changed() {
    ReleaseCache();
    OnCardsChanged(0);
    Invalidate();
}

// Null or a negative count is taken as no cards. The records are built anew, so selection flags
// return to their defaults even when the values are the same.
int CCardControl::SetCardArray(const int* cards, int count) {
    if (cards == nullptr || count < 0)
        count = 0;
    m_Cards.assign(static_cast<size_t>(count), tagHandCard{});
    for (int i = 0; i < count; ++i)
        m_Cards[i].nValue = cards[i];
    ReleaseCache();
    OnCardsChanged(0);
    return count;
}

void CCardControl::SetCards(const CCardList& cards) {
    m_Cards.assign(static_cast<size_t>(cards.size()), tagHandCard{});
    for (int i = 0; i < cards.size(); ++i)
        m_Cards[i].nValue = cards[i];
    ReleaseCache();
    OnCardsChanged(0);
    SetRect(GetCardsRect(), true);
}

void CCardControl::SetColumns(const CCardListArray& groups, bool bLayoutNow, bool /*bMoving*/) {
    m_Columns.clear();
    m_Columns.reserve(groups.size());
    for (const CCardList& group : groups) {
        HandColumn column(static_cast<size_t>(group.size()));
        for (int j = 0; j < group.size(); ++j)
            column[j].nValue = group[j];
        m_Columns.push_back(std::move(column));
    }
    // Without a layout the new cards keep default positions and item rectangles, and painting and
    // hit tests use those until the columns are laid out.
    if (bLayoutNow)
        LayoutAllColumns();
    ReleaseCache();
    OnCardsChanged(0);
    SetRect(GetCardsRect(), true);
}

void CCardControl::ClearColumns() {
    m_Columns.clear();
    ReleaseCache();
}

// Appends to out without clearing it. In column mode a card counts when it is raised by itself or
// marked with its whole column.
void CCardControl::GetRaisedCards(CCardList& out) const {
    if (m_bColumnMode) {
        for (const HandColumn& column : m_Columns)
            for (const tagHandCard& card : column)
                if (card.bRaised || card.bColumnMark)
                    out.push_back(card.nValue);
        return;
    }
    for (const tagHandCard& card : m_Cards)
        if (card.bRaised)
            out.push_back(card.nValue);
}

// Reads the fan only. A null out or a max of 0 gives 0; raised cards beyond max are left out.
int CCardControl::GetRaisedCardArray(int* out, int max) const {
    int count = 0;
    for (const tagHandCard& card : m_Cards) {
        if (count >= max || out == nullptr)
            break;
        if (card.bRaised)
            out[count++] = card.nValue;
    }
    return count;
}

void CCardControl::GetRaisedPositions(std::vector<int>& out) const {
    if (m_bColumnMode) {
        // Index 3 of column 2 is reported as (2 << 8) | 3 = 515. The index has eight bits, so
        // positions are unique only for columns of up to 256 cards.
        for (int k = 0; k < GetColumnCount(); ++k)
            for (int j = 0; j < static_cast<int>(m_Columns[k].size()); ++j)
                if (m_Columns[k][j].bRaised || m_Columns[k][j].bColumnMark)
                    out.push_back((k << 8) | j);
        return;
    }
    for (int i = 0; i < GetCardCount(); ++i)
        if (m_Cards[i].bRaised)
            out.push_back(i);
}

void CCardControl::RaiseAll(bool raise) {
    bool changed = false;
    if (m_bColumnMode) {
        for (HandColumn& column : m_Columns) {
            for (tagHandCard& card : column) {
                // Compared before the flags are overwritten, so that Changed runs only when some
                // card really differs.
                changed |= card.bRaised != raise || card.bColumnMark != raise;
                card.bRaised = raise;
                card.bColumnMark = raise;
            }
        }
        LayoutAllColumns();
    } else {
        for (tagHandCard& card : m_Cards) {
            changed |= card.bRaised != raise;
            card.bRaised = raise;
        }
    }
    if (!raise)
        for (HandColumn& column : m_Columns)
            for (tagHandCard& card : column)
                card.bToggled = false;
    if (changed)
        Changed();
}

namespace {

// Raises, for each listed value, the first card with that value that is not raised yet.
template <typename It>
void RaiseFirstOfEach(It first, It last, const int* values, int count) {
    for (int v = 0; v < count; ++v) {
        // Skipping raised cards makes duplicates work: for values 7, 7 and cards 7, 7, 9 the first
        // round raises one 7 and the second round the other. A value without a lowered match is
        // ignored.
        const auto it = std::find_if(first, last, [&](const tagHandCard& card) {
            return !card.bRaised && card.nValue == values[v];
        });
        if (it != last)
            it->bRaised = true;
    }
}

// Taken before the cards are lowered and raised again, this snapshot lets the callers skip the
// repaint when the same selection comes out.
std::vector<bool> RaisedFlags(const std::vector<tagHandCard>& cards) {
    std::vector<bool> flags(cards.size());
    for (size_t i = 0; i < cards.size(); ++i)
        flags[i] = cards[i].bRaised;
    return flags;
}

}  // namespace

void CCardControl::RaiseCardArray(const int* cards, int count) {
    const std::vector<bool> before = RaisedFlags(m_Cards);
    for (tagHandCard& card : m_Cards)
        card.bRaised = false;
    if (cards != nullptr && count > 0)
        RaiseFirstOfEach(m_Cards.begin(), m_Cards.end(), cards, count);
    if (RaisedFlags(m_Cards) != before)
        Changed();
}

void CCardControl::RaiseCards(const CCardList& cards, bool bFromEnd) {
    const int* values = cards.Cards().data();
    if (m_bColumnMode) {
        for (HandColumn& column : m_Columns)
            for (tagHandCard& card : column)
                card.bRaised = card.bColumnMark = false;
        for (int v = 0; v < cards.size(); ++v) {
            // Each listed value raises at most one card. The inner break leaves only the current
            // column, so found is needed to stop the search over the others.
            bool found = false;
            for (HandColumn& column : m_Columns) {
                for (tagHandCard& card : column) {
                    if (!card.bRaised && card.nValue == values[v]) {
                        card.bRaised = true;
                        found = true;
                        break;
                    }
                }
                if (found)
                    break;
            }
        }
        Changed();
        return;
    }
    const std::vector<bool> before = RaisedFlags(m_Cards);
    for (tagHandCard& card : m_Cards)
        card.bRaised = false;
    // The direction chooses among equal cards: with 5, 5, 8 and a single 5 wanted, bFromEnd raises
    // index 1 and the normal order index 0.
    if (bFromEnd)
        RaiseFirstOfEach(m_Cards.rbegin(), m_Cards.rend(), values, cards.size());
    else
        RaiseFirstOfEach(m_Cards.begin(), m_Cards.end(), values, cards.size());
    if (RaisedFlags(m_Cards) != before)
        Changed();
}

void CCardControl::RaisePositions(const std::vector<int>& positions) {
    // An empty list keeps the present selection, unlike RaiseCardArray, where no cards means lower
    // everything.
    if (positions.empty())
        return;
    for (tagHandCard& card : m_Cards)
        card.bRaised = false;
    for (int i : positions)
        if (i >= 0 && i < GetCardCount())
            m_Cards[i].bRaised = true;
    Changed();
}

void CCardControl::SelectColumn(BYTE column) {
    // Checked before anything is cleared, so a column that does not exist leaves the selection
    // alone.
    if (column >= m_Columns.size())
        return;
    for (HandColumn& col : m_Columns)
        for (tagHandCard& card : col)
            card.bRaised = card.bColumnMark = false;
    for (tagHandCard& card : m_Columns[column])
        card.bColumnMark = true;
    Changed();
}

CRect CCardControl::GetRaisedRect() {
    if (m_bColumnMode) {
        const tagHandCard* first = nullptr;
        const tagHandCard* last = nullptr;
        for (const HandColumn& column : m_Columns) {
            for (const tagHandCard& card : column) {
                if (!card.bRaised && !card.bColumnMark)
                    continue;
                if (first == nullptr)
                    first = &card;
                last = &card;
            }
        }
        if (first == nullptr)
            return {};
        const CRect rc = GetColumnsRect();
        // Item rectangles are relative to the corner of the column block, so it is added back:
        // with rc.left 100, a first item starting at 40 and a last one ending at 160, the span is
        // 140 to 260.
        return {rc.left + first->rcItem.left, rc.top, rc.left + last->rcItem.right, rc.bottom};
    }
    const int n = GetCardCount();
    const auto raised = [](const tagHandCard& card) { return card.bRaised; };
    const int leading =
        static_cast<int>(std::find_if(m_Cards.begin(), m_Cards.end(), raised) - m_Cards.begin());
    if (leading == n)
        return {};
    const int trailing =
        static_cast<int>(std::find_if(m_Cards.rbegin(), m_Cards.rend(), raised) - m_Cards.rbegin());
    CRect rc = GetCardsRect();
    // With 10 cards, a step of 17 and indexes 3 to 5 raised, 3 leading and 4 trailing cards take
    // 51 off the left and 68 off the right.
    rc.left += leading * m_nHStep;
    rc.right -= trailing * m_nHStep;
    return rc;
}

CPoint CCardControl::GetLastCardPos() {
    const CRect rc = GetCardsRect();
    if (m_bHorizontal)
        return {rc.right - m_nCellWidth, rc.top};
    return {rc.left, rc.bottom - m_nCellHeight};
}

FanMetrics CCardControl::GetFanMetrics() const {
    FanMetrics fan;
    fan.horizontal = m_bHorizontal;
    fan.hStep = m_nHStep;
    fan.vStep = m_nVStep;
    fan.raise = m_nRaise;
    fan.cellWidth = m_nCellWidth;
    fan.cellHeight = m_nCellHeight;
    const CCardSheet* sheet = CurrentSheet();
    fan.marginLeft = sheet ? sheet->left : 0;
    return fan;
}

CRect CCardControl::GetCardsRect() {
    if (m_bColumnMode)
        return GetColumnsRect();
    // The cell sizes may be left from a sheet since freed, so the sheet itself is tested. The
    // empty rectangle also stops DrawCached before it paints.
    if (CurrentSheet() == nullptr)
        return {};
    const CSize size = GetFanSize(GetFanMetrics(), GetCardCount());
    return AlignOnAnchor(m_ptAnchor, size.cx, size.cy, m_nHAlign, m_nVAlign);
}

// More than a getter: it stores the column step that LayoutColumn and GetCardStep read. The
// longest column goes into the extent of the whole block. With no columns or no sheet the previous
// step stays.
CRect CCardControl::GetColumnsRect() {
    const CCardSheet* sheet = CurrentSheet();
    if (m_Columns.empty() || sheet == nullptr)
        return {};
    size_t longest = 0;
    for (const HandColumn& column : m_Columns)
        longest = std::max(longest, column.size());
    ColumnMetrics metrics;
    metrics.horizontal = m_bHorizontal;
    metrics.inColumnStep = m_nInColumnStep;
    metrics.maxCardSpace = m_nMaxCardSpace;
    metrics.minCardSpace = m_nMinCardSpace;
    metrics.blankSpace = m_nBlankSpace;
    metrics.cellWidth = m_nCellWidth;
    metrics.cellHeight = m_nCellHeight;
    metrics.marginLeft = sheet->left;
    metrics.marginTop = sheet->top;
    const ColumnsExtent extent = GetColumnsExtent(metrics, m_ptAnchor, GetColumnCount(),
                                                  static_cast<int>(longest), m_nColumnStep);
    m_nColumnStep = extent.step;
    return AlignOnAnchor(m_ptAnchor, extent.size.cx, extent.size.cy, m_nHAlign, m_nVAlign);
}

void CCardControl::LayoutAllColumns() {
    if (m_Columns.empty())
        return;
    GetColumnsRect();  // the column step
    for (int k = 0; k < GetColumnCount(); ++k)
        LayoutColumn(k);
}

void CCardControl::LayoutColumn(int k) {
    const CSize size = GetColumnsRect().Size();
    HandColumn& column = m_Columns[k];
    const int m = static_cast<int>(column.size());
    for (int j = 0; j < m; ++j) {
        tagHandCard& card = column[j];
        // Positions count from the corner of the column block, which is also the origin of the
        // cached picture, so moving the control leaves them valid.
        card.ptTarget = GetColumnCardPoint(m_nColumnDirection, k, j, m, m_nColumnStep,
                                           m_nInColumnStep, size, m_nInnerWidth, m_nInnerHeight);
        card.ptCurrent = card.ptTarget;
        // Hit tests read these, so they follow the layout rather than the last paint; a card
        // that moves drops the cache, so that it is drawn where it is hit.
        const CRect item(card.ptCurrent, CSize(m_nInnerWidth, m_nInnerHeight));
        if (item != card.rcItem)
            ReleaseCache();
        card.rcItem = item;
    }
}

// Turns the cell's column and row into pixels: with cells of 80 x 140, column 3 of row 2 starts at
// 240, 280. On false, x and y are not written.
bool CCardControl::GetCardCell(int* x, int* y, BYTE card) {
    int column = 0;
    int row = 0;
    if (!GetCardSheetCell(card, m_bShowFaces, m_cbBackStyle, &column, &row))
        return false;
    *x = column * m_nCellWidth;
    *y = row * m_nCellHeight;
    return true;
}

bool CCardControl::IsPointInCards(int x, int y) {
    // The fan accepts any point here and leaves finding the card to HitTestFan.
    if (!m_bColumnMode)
        return true;
    const CRect rc = GetCardsRect();
    const CPoint p(x - rc.left, y - rc.top);
    for (const HandColumn& column : m_Columns)
        for (const tagHandCard& card : column)
            if (card.rcItem.PtInRect(p))
                return true;
    return false;
}

int CCardControl::HitTestFan(CPoint* pt, bool bPress) {
    return HitTestFanCards(m_Cards, GetFanMetrics(), *pt, bPress);
}

// This changes the selection while testing, so it must run once per mouse event. Columns are
// searched from the last and cards from the first, the reverse of the paint order in DrawColumns,
// so the card on top is the one hit.
int CCardControl::HitTestColumn(CPoint* pt, bool bToggle) {
    int visited = 0;
    for (int k = GetColumnCount() - 1; k >= 0; --k, ++visited) {
        HandColumn& column = m_Columns[k];
        for (int j = 0; j < static_cast<int>(column.size()); ++j) {
            if (!column[j].rcItem.PtInRect(*pt))
                continue;
            const bool anySelected = std::any_of(column.begin(), column.end(), [](auto& card) {
                return card.bRaised || card.bColumnMark;
            });
            // A press on an unselected column of two or more takes all of it. When something in it
            // is selected, or during a move, where bToggle is false, a single card flips instead.
            if (column.size() > 1 && !anySelected && bToggle) {
                for (tagHandCard& card : column)
                    card.bColumnMark = true;
                return 0;
            }
            // After a press has marked four cards, a second press on one of them clears the marks
            // and leaves just that card raised.
            for (tagHandCard& card : column)
                card.bColumnMark = false;
            // The card was already flipped in this drag; without this guard each small move over
            // it would flip it again.
            if (column[j].bToggled)
                return -1;
            column[j].bRaised = !column[j].bRaised;
            for (HandColumn& col : m_Columns)
                for (tagHandCard& card : col)
                    card.bToggled = false;
            column[j].bToggled = true;
            // The high part counts from the last column: with five columns, index 2 of column 3
            // gives (1 << 8) | 2 = 258. GetRaisedPositions numbers columns from the first, so the
            // two must not be mixed.
            return (visited << 8) | j;
        }
    }
    return -1;
}

void CCardControl::BeginDrag(CPoint pt) {
    m_bDragging = true;
    m_ptPress = pt;
    const CRect rc = GetCardsRect();
    // Hit tests count from the corner of the cards: a press at 130, 60 on cards starting at 100,
    // 40 becomes 30, 20.
    CPoint p(pt.x - rc.left, pt.y - rc.top);
    if (m_bColumnMode) {
        for (HandColumn& column : m_Columns)
            for (tagHandCard& card : column)
                card.bToggled = false;
        m_nDragStart = HitTestColumn(&p, true);
        Changed();  // the press may already have toggled or marked cards
    } else {
        m_nDragStart = HitTestFan(&p, true);
        ReleaseCache();  // a shadow left by a drag whose release went elsewhere goes
    }
    // With -1 here, a release before the mouse passes the threshold counts as a click on the start
    // card alone.
    m_nDragEnd = -1;
}

bool CCardControl::OnMouseMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    const CPoint pt = ControlHitPoint(lParam);
    switch (msg) {
        case WM_LBUTTONDOWN:
            if (IsPointInCards(pt.x, pt.y) && m_bClickable) {
                BeginDrag(pt);
            } else {
                // The cards are lowered before the main window is told, so its handler already
                // sees the empty selection.
                RaiseAll(false);
                SendToMainWindow(WM_SELECT_CHANGE, 0, 0);
            }
            break;
        case WM_MOUSEMOVE: {
            if (!m_bClickable || !m_bDragging)
                break;
            // A move is ignored only when both distances are small. The default steps of 17 and 19
            // allow 8 sideways and 9 up or down, so a slightly shaky click stays a click.
            if (std::abs(pt.x - m_ptPress.x) <= m_nHStep / 2 &&
                std::abs(pt.y - m_ptPress.y) <= m_nVStep / 2)
                break;
            const CRect rc = GetCardsRect();
            CPoint p(pt.x - rc.left, pt.y - rc.top);
            m_nDragEnd = m_bColumnMode ? HitTestColumn(&p, false) : HitTestFan(&p, false);
            if (m_nDragEnd >= 0)
                SetRect(GetCardsRect(), true);
            // The drag shadow is part of the cached picture, so a changed range needs a new one.
            ReleaseCache();
            break;
        }
        case WM_LBUTTONUP: {
            if (!m_bClickable || !m_bDragging)
                break;
            m_bDragging = false;
            m_ptPress = CPoint(-1, -1);
            // Column mode toggled its cards in the hit tests already.
            if (!m_bColumnMode && (m_nDragStart != -1 || m_nDragEnd != -1)) {
                // A drag from 6 to 2 covers 2 to 6. A start of -1 with an end of 4 covers 0 to 4
                // after the clamp below. The upper clamp matters when the hand shrank while the
                // button was down.
                int lo = m_nDragEnd == -1 ? m_nDragStart : std::min(m_nDragStart, m_nDragEnd);
                int hi = m_nDragEnd == -1 ? m_nDragStart : std::max(m_nDragStart, m_nDragEnd);
                lo = std::max(lo, 0);
                hi = std::min(hi, GetCardCount() - 1);
                for (int i = lo; i <= hi; ++i)
                    if (m_Cards[i].nValue != EmptyPlaceCard)
                        m_Cards[i].bRaised = !m_Cards[i].bRaised;
            }
            m_nDragStart = m_nDragEnd = -1;
            // Posted rather than sent, so the window handles it after this method has finished and
            // finds the new selection in place.
            if (m_pNotifyWnd != nullptr)
                m_pNotifyWnd->PostMessage(WM_CARD_LBUTTONUP, 0, 0);
            Changed();
            break;
        }
        case WM_LBUTTONDBLCLK:
            if (IsPointInCards(pt.x, pt.y) && m_bClickable && m_bDragging)
                BeginDrag(pt);
            break;
        case WM_RBUTTONDOWN:
            SendToMainWindow(WM_OUT_CARD, 1, 1);
            break;
        case WM_RBUTTONUP:
            if (m_bClickable && IsPointInCards(pt.x, pt.y) && m_pNotifyWnd != nullptr)
                m_pNotifyWnd->PostMessage(WM_CARD_RBUTTONUP, 0, 0);
            break;
        case WM_MOUSEWHEEL:
            // WPARAM is unsigned, so a delta of -120 arrives as a very large number and the
            // receiver has to cast it back to a signed type.
            SendToMainWindow(
                WM_SHIFT_CARD,
                static_cast<WPARAM>(static_cast<LPARAM>(GET_WHEEL_DELTA_WPARAM(wParam))), 0);
            break;
        case WM_MOUSELEAVE:
            // Leaving ends the drag without flipping the fan range or posting a message, but cards
            // already flipped in column mode stay so.
            if (m_bDragging) {
                m_bDragging = false;
                ReleaseCache();  // the drag shadow goes
                Invalidate();
            }
            break;
        default:
            break;
    }
    return true;
}

void CCardControl::DrawCached(CDC* pDC, const CRect& rc, const std::function<void(CDC*)>& paint) {
    if (rc.IsRectEmpty())
        return;
    // Only a missing picture or a new size leads to a rebuild. Any other change has to go through
    // ReleaseCache, or the old picture keeps being drawn.
    if (m_imgCache.IsNull() || m_imgCache.GetWidth() != rc.Width() ||
        m_imgCache.GetHeight() != rc.Height()) {
        if (!m_imgCache.Create(rc.Width(), rc.Height()))
            return;
        m_imgCache.GetSurface().SetName("cards cache");
        std::unique_ptr<CDC> dc = m_imgCache.GetDC(pDC);
        if (!dc)
            return;
        // The canvas starts at 0, 0, so paint works relative to rc's corner and a moved control
        // can reuse its picture.
        paint(dc.get());
    }
    m_imgCache.Draw(pDC, rc.left, rc.top);
}

void CCardControl::DrawCell(CDC* pDC, BYTE card, int x, int y, bool inner) {
    CCardSheet* sheet = GetCardSheet(m_nSheetKey);
    int sx = 0;
    int sy = 0;
    if (sheet == nullptr || !GetCardCell(&sx, &sy, card))
        return;
    // Columns are laid out by the inner size, so their cells are cut to the card; the fan copies
    // whole cells with their margins.
    if (inner) {
        sheet->image.Draw(pDC, x, y, m_nInnerWidth, m_nInnerHeight, sx + sheet->left,
                          sy + sheet->top, m_nInnerWidth, m_nInnerHeight);
    } else {
        sheet->image.Draw(pDC, x, y, m_nCellWidth, m_nCellHeight, sx, sy, m_nCellWidth,
                          m_nCellHeight);
    }
}

void CCardControl::Draw(CDC* pDC) {
    if (m_bColumnMode)
        DrawColumns(pDC);
    else
        DrawFan(pDC);
}

void CCardControl::DrawFan(CDC* pDC) {
    if (m_Cards.empty())
        return;
    DrawCached(pDC, GetCardsRect(), [&](CDC* dc) {
        const auto cellPos = [&](int i) {
            // Raised cards sit at the top and the others m_nRaise lower: with a step of 20 and a
            // raise of 25, lowered card 3 is drawn at 60, 25. A vertical fan does not show the
            // raise.
            return m_bHorizontal ? CPoint(i * m_nHStep, m_Cards[i].bRaised ? 0 : m_nRaise)
                                 : CPoint(0, i * m_nVStep);
        };
        for (int i = 0; i < GetCardCount(); ++i) {
            const CPoint at = cellPos(i);
            DrawCell(dc, GetCardByte(m_Cards[i].nValue), at.x, at.y, false);
        }
        // The clamped range matches the one the release flips, so the shadow shows in advance
        // which cards will change.
        if (m_bDragging && m_nDragEnd != -1 && m_nDragEnd != m_nDragStart) {
            const CCardSheet* sheet = CurrentSheet();
            const int lo = std::max(std::min(m_nDragStart, m_nDragEnd), 0);
            const int hi = std::min(std::max(m_nDragStart, m_nDragEnd), GetCardCount() - 1);
            for (int i = lo; i <= hi; ++i) {
                const CPoint at = cellPos(i);
                m_imgShadow.Draw(dc, at.x + sheet->left, at.y + sheet->top, m_nInnerWidth,
                                 m_nInnerHeight, 0, 0);
            }
        }
    });
}

void CCardControl::DrawColumns(CDC* pDC) {
    if (m_Columns.empty())
        return;
    DrawCached(pDC, GetColumnsRect(), [&](CDC* dc) {
        for (const HandColumn& column : m_Columns) {
            // From the last card to the first, so that the first lies on top.
            for (auto it = column.rbegin(); it != column.rend(); ++it) {
                DrawCell(dc, GetCardByte(it->nValue), it->ptCurrent.x, it->ptCurrent.y, true);
                // Selection shows as a shadow and not as a shift, so the hit areas from
                // LayoutColumn stay true.
                if (it->bRaised || it->bColumnMark)
                    m_imgShadow.Draw(dc, it->ptCurrent.x, it->ptCurrent.y);
            }
        }
    });
}
