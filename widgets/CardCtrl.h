#pragma once
// CCardCtrl: the older hand control, kept for completeness (the table uses CCardControl). It
// shows cards side by side (or stacked downwards) from the cells of CCardResource's big card
// sheet (13 x 5 cells: a row per suit, jokers and the back in the fifth), each card raisable.
// A left press and release over the cards toggles the cards between them (a click toggles one)
// and posts WM_CARD_LBUTTONUP to the window it reports to.

#include <vector>

#include "platform/graphics/SkinImage.h"
#include "widgets/CardResource.h"
#include "widgets/ControlBase.h"

class CWnd;

class CCardCtrl : public CControlBase {
public:
    struct Card {
        bool raised = false;
        BYTE value = 0;  // the card byte; 0 shows the back
        bool operator==(const Card&) const = default;
    };

    CCardCtrl() : CControlBase(CK_CARDS) {}

    // Rectangle (its top-left corner is where the first card stands), visibility, id and
    // container; false only for a null container.
    bool Create(CControlManager* pManager, const CRect& rc, bool bVisible, UINT nID);
    // The window WM_CARD_LBUTTONUP goes to (none: nothing is posted).
    void SetNotifyWnd(CWnd* pWnd) { m_pNotify = pWnd; }
    void SetHorizontal(bool bHorizontal) { m_bHorizontal = bHorizontal; }
    // The distance between two cards and how far a raised card stands out.
    void SetSpacing(int nStep, int nRaise);

    // Replaces the cards, all lowered.
    void SetCardData(const std::vector<BYTE>& cards);
    std::vector<BYTE> GetCardData() const;
    // Raises the cards of these values (each value once per card shown) and lowers the rest.
    void SetShootCard(const std::vector<BYTE>& values);
    std::vector<BYTE> GetShootCard() const;
    const std::vector<Card>& GetCards() const { return m_Cards; }

    // The index of the card at a back-buffer point, -1 for none.
    int HitCard(CPoint pt) const;
    // Where every card stands: the union of their rectangles (the hit region).
    CRect GetCardsRect() const;

    bool OnMouseMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw(CDC* pDC) override;
    void OnCaptureLost() override { m_nPressIndex = -1; }

    // The sheet cell of a card byte; false for a byte with no card.
    static bool CardCell(BYTE value, int* column, int* row);

private:
    CRect CardRect(std::size_t index) const;
    void Redraw();

    std::vector<Card> m_Cards;
    int m_nStep = 18;
    int m_nRaise = 18;
    bool m_bHorizontal = true;
    int m_nPressIndex = -1;
    CWnd* m_pNotify = nullptr;
    // The cards drawn once into a picture of their own, and drawn again only when they change.
    CSkinImage m_Buffer;
    bool m_bBufferStale = true;
};
