/*
 * Stores the columns and rows of a report list and asks for a repaint after each change. The
 * column titles and widths live in the header that the derived list supplies through Header(),
 * while the list keeps the cell texts. InsertColumn updates both so that texts stay under their
 * headings. Reads outside the stored data give empty values.
 */
#include "platform/windowing/ListCtrl.h"

#include <algorithm>

int CHeaderCtrl::InsertItem(int index, const std::string& text, int width) {
    const int at = std::clamp(index, 0, GetItemCount());
    // A negative width is stored as 0, so the left edges summed in GetItemRect never run
    // backwards.
    m_Items.insert(m_Items.begin() + at, Item{text, std::max(0, width)});
    Invalidate();
    return at;
}

CHeaderCtrl::Item CHeaderCtrl::GetItem(int index) const {
    if (index < 0 || index >= GetItemCount())
        return {};
    return m_Items[static_cast<std::size_t>(index)];
}

CRect CHeaderCtrl::GetItemRect(int index) const {
    if (index < 0 || index >= GetItemCount())
        return {};
    // The left edge is the sum of the widths before it: with widths 50, 30 and 20, column 2 spans
    // 80 to 100.
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += m_Items[static_cast<std::size_t>(i)].width;
    return {left, 0, left + m_Items[static_cast<std::size_t>(index)].width,
            GetClientRect().Height()};
}

bool CListCtrl::Create(CWnd* parent, const CRect& rect, int headerHeight) {
    if (!CreateChild(parent, rect))
        return false;
    m_nHeaderHeight = std::max(0, headerHeight);
    return Header().CreateChild(this, CRect(0, 0, rect.Width(), m_nHeaderHeight));
}

int CListCtrl::InsertColumn(int index, const std::string& heading, int width) {
    const int at = Header().InsertItem(index, heading, width);
    // Each row gets an empty cell at the same place, moving later texts along with their columns.
    // A row shorter than that gets it at its end.
    for (auto& row : m_Rows)
        row.insert(row.begin() + std::min<int>(at, static_cast<int>(row.size())), std::string());
    Invalidate();
    return at;
}

int CListCtrl::InsertItem(int index, const std::string& text) {
    const int at = std::clamp(index, 0, GetItemCount());
    // At least one cell, so that row[0] exists even before the first column is inserted.
    std::vector<std::string> row(static_cast<std::size_t>(std::max(1, GetColumnCount())));
    row[0] = text;
    m_Rows.insert(m_Rows.begin() + at, std::move(row));
    Invalidate();
    return at;
}

bool CListCtrl::SetItemText(int item, int column, const std::string& text) {
    if (item < 0 || item >= GetItemCount() || column < 0 || column >= GetColumnCount())
        return false;
    auto& row = m_Rows[static_cast<std::size_t>(item)];
    // A column inserted directly through Header() does not touch the rows, so a row can be shorter
    // than the column count.
    if (row.size() <= static_cast<std::size_t>(column))
        row.resize(static_cast<std::size_t>(column) + 1);
    row[static_cast<std::size_t>(column)] = text;
    Invalidate();
    return true;
}

std::string CListCtrl::GetItemText(int item, int column) const {
    if (item < 0 || item >= GetItemCount() || column < 0)
        return {};
    const auto& row = m_Rows[static_cast<std::size_t>(item)];
    return static_cast<std::size_t>(column) < row.size() ? row[static_cast<std::size_t>(column)]
                                                         : std::string();
}

bool CListCtrl::DeleteAllItems() {
    m_Rows.clear();
    Invalidate();
    return true;
}
