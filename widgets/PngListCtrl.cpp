/*
 * Paints the rows straight into the given context: the white ground, then text and a bottom line
 * row by row, then the column lines over them. Heights come from GetRowRect and column edges from
 * m_Header, which keeps the cells in line with the header.
 */
#include "widgets/PngListCtrl.h"

CRect CPngListCtrl::GetRowRect(int item) const {
    // No scroll offset enters here: under a header 20 high, item 2 spans 56 to 74.
    const int top = GetHeaderHeight() + item * kRowHeight;
    return {0, top, GetClientRect().Width(), top + kRowHeight};
}

void CPngListCtrl::Paint(CDC* pDC) {
    if (pDC == nullptr)
        return;
    const CRect client = GetClientRect();
    pDC->FillSolidRect(CRect(0, GetHeaderHeight(), client.Width(), client.Height()),
                       RGB(255, 255, 255));
    const platform::Color grid = platform::Color::FromColorRef(m_crGrid);
    platform::TextStyle style;
    style.font = CPngHeaderCtrl::TitleFont();
    style.color = platform::Color::FromColorRef(RGB(0, 0, 0));
    for (int item = 0; item < GetItemCount(); ++item) {
        const CRect row = GetRowRect(item);
        // Tops only grow, so the first row starting below the client area ends the loop; a partly
        // visible one is still drawn.
        if (row.top >= client.bottom)
            break;
        for (int column = 0; column < GetColumnCount(); ++column) {
            const CRect cell = m_Header.GetItemRect(column);
            pDC->DrawText(GetItemText(item, column), style, cell.left + 4, row.top + 2);
        }
        pDC->FillRect(CRect(0, row.bottom - 1, client.Width(), row.bottom), grid);
    }
    for (int column = 0; column < GetColumnCount(); ++column) {
        const int x = m_Header.GetItemRect(column).right - 1;
        pDC->FillRect(CRect(x, GetHeaderHeight(), x + 1, client.Height()), grid);
    }
}

LRESULT CPngListCtrl::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_PAINT) {
        Paint(platform::PaintDC(wParam));
        return 0;
    }
    return CListCtrl::WindowProc(msg, wParam, lParam);
}
