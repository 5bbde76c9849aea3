#pragma once
// CCardControl: the windowless control that shows a set of cards, as a fan (side by side or
// stacked) or, for the local hand, as columns of equal cards. The player raises and lowers
// cards with the mouse; the control keeps display state only and reports to the game dialog
// with window messages (view/GameMessages.h):
//   sent to the main window:     WM_SELECT_CHANGE (0, 0) on a press beside the cards,
//                                WM_OUT_CARD (1, 1) on a right press,
//                                WM_SHIFT_CARD (wheel delta, 0) on the wheel;
//   posted to the notify window: WM_CARD_LBUTTONUP (0, 0) at the end of a left click or drag,
//                                WM_CARD_RBUTTONUP (0, 0) at a right release on the cards.
// Mouse points are moved into back-buffer coordinates as the containers move them
// (ControlHitPoint), so that a click lands on the card the player sees.
//
// Cards are drawn from card sheets: pictures of 13 x 5 cells shared by every control and chosen
// by key (0 the classic fan, 1 the column mode, 2 small cards). The drawn cards are kept in a
// cache picture, rebuilt only after a change.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/SkinImage.h"
#include "platform/system/Types.h"
#include "rules/CardList.h"
#include "view/HandLayout.h"
#include "widgets/ControlBase.h"
#include "widgets/PngImage.h"

class CControlManager;
class CDC;
class CWnd;

// One card sheet: the picture and the margins around each cell's card.
struct CCardSheet {
    CPngImage image;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class CCardControl : public CControlBase {
public:
    CCardControl();
    ~CCardControl() override;

    // Class-wide sheets. Loading under a key that holds a sheet replaces it.
    static bool LoadCardImage(int key,
                              const std::string& path,
                              int left,
                              int top,
                              int right,
                              int bottom);
    static void FreeCardImages();
    // The sheet under key, null when none.
    static CCardSheet* GetCardSheet(int key);

    // Set-up.
    bool Create(CControlManager* pManager,
                const char* name,
                const CRect& rc,
                bool visible,
                UINT id);
    void SetCardImage(int key);
    bool LoadShadowImage(const std::string& path);
    void SetNotifyWindow(CWnd* pWnd) { m_pNotifyWnd = pWnd; }
    void SetHorizontal(bool horizontal);
    bool IsHorizontal() const { return m_bHorizontal; }
    void ShowFaces(bool show);
    bool IsShowFaces() const { return m_bShowFaces; }
    void SetClickable(bool clickable);
    bool IsClickable() const { return m_bClickable; }
    void SetSpacing(int hStep, int vStep, int raise);
    void SetAutoSize(bool autoSize) { m_bAutoSize = autoSize; }
    void SetBackStyle(BYTE column);
    void SetAnchorXY(int x, int y, int hAlign, int vAlign);
    void SetAnchor(CPoint pt, int hAlign, int vAlign);
    void SetColumnSpacing(int shootAltitude, int minCardSpace, int maxCardSpace, int blankSpace);
    // Switching the mode draws the other arrangement at the next paint.
    void SetColumnMode(bool columnMode);
    bool IsColumnMode() const { return m_bColumnMode; }
    void SetColumnDirection(int direction) { m_nColumnDirection = direction; }
    void ReleaseCache();

    // Cards. SetCardArray keeps the control's rectangle; SetCards and SetColumns resize it.
    int SetCardArray(const int* cards, int count);
    void SetCards(const CCardList& cards);
    void SetColumns(const CCardListArray& groups, bool bLayoutNow, bool bMoving);
    void ClearColumns();
    int GetCardCount() const { return static_cast<int>(m_Cards.size()); }
    int GetColumnCount() const { return static_cast<int>(m_Columns.size()); }

    // Selection. Positions are fan indexes, or (column << 8) | index in column mode.
    void GetRaisedCards(CCardList& out) const;
    int GetRaisedCardArray(int* out, int max) const;
    void GetRaisedPositions(std::vector<int>& out) const;
    void RaiseAll(bool raise);
    void RaiseCardArray(const int* cards, int count);
    void RaiseCards(const CCardList& cards, bool bFromEnd);
    void RaisePositions(const std::vector<int>& positions);
    void SelectColumn(BYTE column);
    // The span of the raised cards in the control's coordinates (column mode: of the raised or
    // marked ones, at the columns' height); empty when nothing is raised.
    CRect GetRaisedRect();
    CPoint GetLastCardPos();
    int GetCardStep() const { return m_bColumnMode ? m_nColumnStep : m_nHStep; }

    // Read access for the table view, tests and benchmarks.
    const std::vector<tagHandCard>& GetFanCards() const { return m_Cards; }
    const std::vector<HandColumn>& GetColumns() const { return m_Columns; }
    int GetCellWidth() const { return m_nCellWidth; }
    int GetCellHeight() const { return m_nCellHeight; }
    bool IsDragging() const { return m_bDragging; }

    // Overridable steps.
    virtual int HitTestFan(CPoint* pt, bool bPress);
    virtual int HitTestColumn(CPoint* pt, bool bToggle);
    virtual void DrawColumns(CDC* pDC);
    // The top-left corner of a card's cell in the sheet; false when the byte has no cell.
    virtual bool GetCardCell(int* x, int* y, BYTE card);
    virtual CRect GetCardsRect();
    virtual CRect GetColumnsRect();
    virtual void OnCardsChanged(int /*reason*/) {}
    virtual bool IsPointInCards(int x, int y);

    bool OnMouseMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw(CDC* pDC) override;

protected:
    const CCardSheet* CurrentSheet() const { return GetCardSheet(m_nSheetKey); }
    int GetHStep() const { return m_nHStep; }
    int GetRaiseHeight() const { return m_nRaise; }

private:
    FanMetrics GetFanMetrics() const;
    void LayoutColumn(int k);
    void LayoutAllColumns();
    void BeginDrag(CPoint pt);
    void DrawFan(CDC* pDC);
    // Draws the cache at rc; first, when it is missing or of another size, makes it anew at
    // rc's size and paints it through paint, on a canvas of the same kind as pDC.
    void DrawCached(CDC* pDC, const CRect& rc, const std::function<void(CDC*)>& paint);
    void DrawCell(CDC* pDC, BYTE card, int x, int y, bool inner);
    void Changed();

    static std::map<int, std::unique_ptr<CCardSheet>>& Sheets();

    bool m_bDragging = false;
    bool m_bShowFaces = false;
    bool m_bHorizontal = true;
    bool m_bClickable = false;
    bool m_bColumnMode = false;
    bool m_bAutoSize = true;
    int m_nColumnDirection = 2;
    int m_nHStep = 17;
    int m_nVStep = 19;
    int m_nRaise = 21;
    int m_nColumnStep = 0;
    int m_nInColumnStep = 22;
    int m_nMaxCardSpace = 50;
    int m_nMinCardSpace = 35;
    int m_nBlankSpace = 100;
    CPoint m_ptAnchor;
    int m_nHAlign = 1;
    int m_nVAlign = 1;
    int m_nDragStart = -1;
    int m_nDragEnd = -1;
    CPoint m_ptPress{-1, -1};
    CWnd* m_pNotifyWnd = nullptr;
    std::vector<tagHandCard> m_Cards;
    std::vector<HandColumn> m_Columns;
    CSkinImage m_imgCache;
    CSkinImage m_imgShadow;
    int m_nSheetKey = 0;
    int m_nCellWidth = 0;
    int m_nCellHeight = 0;
    int m_nInnerWidth = 0;
    int m_nInnerHeight = 0;
    BYTE m_cbBackStyle = 2;
};
