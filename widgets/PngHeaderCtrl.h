#pragma once
// CPngHeaderCtrl: an owner-drawn list header: a background picture stretched along it, a divider
// picture at the right edge of each column, and each column's title in 宋体 12 px. The three
// pictures are "PNG" resources of a module; the header is drawn in a picture of its own first,
// then copied to the window.

#include "platform/graphics/SkinImage.h"
#include "platform/system/ResourceModule.h"
#include "platform/windowing/ListCtrl.h"

class CPngHeaderCtrl : public CHeaderCtrl {
public:
    // The background, the divider and the pressed column's background; false at the first that
    // does not load.
    bool LoadImages(HINSTANCE hInst, UINT background, UINT divider, UINT pressed);
    void SetTextColor(COLORREF color) { m_crText = color; }

    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // Draws the header at its size into pDC.
    void Paint(CDC* pDC);

    static const platform::Font& TitleFont();

private:
    CSkinImage m_Background;
    CSkinImage m_Divider;
    CSkinImage m_Pressed;
    CSkinImage m_Memory;  // the header drawn whole before it reaches the window
    COLORREF m_crText = RGB(0, 0, 0);
};
