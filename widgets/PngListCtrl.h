#pragma once
// CPngListCtrl: a custom-painted report list under a CPngHeaderCtrl: rows 18 pixels high on a
// white ground, each column's text from its left edge, and grid lines between rows and columns.

#include "platform/graphics/Color.h"
#include "platform/windowing/ListCtrl.h"
#include "widgets/PngHeaderCtrl.h"

class CPngListCtrl : public CListCtrl {
public:
    static constexpr int kRowHeight = 18;

    CHeaderCtrl& Header() override { return m_Header; }
    const CHeaderCtrl& Header() const override { return m_Header; }
    CPngHeaderCtrl& PngHeader() { return m_Header; }
    void SetGridColor(COLORREF color) { m_crGrid = color; }

    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // Draws the rows below the header into pDC.
    void Paint(CDC* pDC);
    // The rectangle of a row in the list's client coordinates.
    CRect GetRowRect(int item) const;

private:
    CPngHeaderCtrl m_Header;
    COLORREF m_crGrid = RGB(192, 192, 192);  // the grid pen
};
