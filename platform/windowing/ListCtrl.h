#pragma once
// CHeaderCtrl and CListCtrl: a minimal report list of the host layer, for owner-drawn lists. The
// header holds the columns (title and width) and stands along the list's top edge; the list holds
// rows of texts, one per column. Neither draws anything itself: a derived class paints them on
// WM_PAINT.

#include <string>
#include <vector>

#include "platform/windowing/Wnd.h"

class CHeaderCtrl : public CWnd {
public:
    struct Item {
        std::string text;
        int width = 0;
    };

    // Inserts a column before index (at the end for an index past it); returns its index.
    int InsertItem(int index, const std::string& text, int width);
    int GetItemCount() const { return static_cast<int>(m_Items.size()); }
    // The column's title and width; an empty item for an index outside the columns.
    Item GetItem(int index) const;
    // The column's rectangle in the header's client coordinates; empty outside the columns.
    CRect GetItemRect(int index) const;

private:
    std::vector<Item> m_Items;
};

class CListCtrl : public CWnd {
public:
    // The list as a child window with its header along the top, headerHeight high.
    bool Create(CWnd* parent, const CRect& rect, int headerHeight);

    // The header is the list's columns.
    int InsertColumn(int index, const std::string& heading, int width);
    int GetColumnCount() const { return Header().GetItemCount(); }
    // Inserts a row before index with its first column's text; returns its index.
    int InsertItem(int index, const std::string& text);
    // False outside the rows or the columns.
    bool SetItemText(int item, int column, const std::string& text);
    std::string GetItemText(int item, int column) const;
    int GetItemCount() const { return static_cast<int>(m_Rows.size()); }
    bool DeleteAllItems();

    virtual CHeaderCtrl& Header() = 0;
    virtual const CHeaderCtrl& Header() const = 0;
    int GetHeaderHeight() const { return m_nHeaderHeight; }

private:
    std::vector<std::vector<std::string>> m_Rows;
    int m_nHeaderHeight = 0;
};
