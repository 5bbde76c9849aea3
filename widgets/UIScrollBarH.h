#pragma once
// CUIScrollBarH: a horizontal progress bar: a background picture with a bar of a left cap,
// tiled middle pieces and a right cap, filled to a ratio of its full width.

#include <string>

#include "platform/graphics/SkinImage.h"
#include "widgets/ControlBase.h"

class CUIScrollBarH : public CControlBase {
public:
    CUIScrollBarH() : CControlBase(CK_SCROLLBAR) {}

    // Registers the bar, hidden until shown; false only for a null container.
    bool Create(CControlManager* pManager, const CRect& rc, bool bVisible, UINT nID);
    // The four pictures of "<folder>\Table\": ScrollBG.png, FgLeft.png, FgMid.png, FgRight.png;
    // the bar stands at (x, y) with the background's size. False when one is missing.
    bool LoadImages(int x, int y, const std::string& folder);

    // Filled width = full width x ratio (clamped to 0..1), as an integer; a repaint.
    void SetRatio(double ratio);
    // Empty again; a repaint.
    void Reset();
    void MoveTo(int x, int y) override;
    void Draw(CDC* pDC) override;

    int GetFilledWidth() const { return m_nFilled; }
    int GetFullWidth() const { return m_nFull; }
    double GetRatio() const { return m_dRatio; }

    // Where the bar starts inside the background.
    static constexpr CPoint kBarOffset{6, 18};

private:
    int m_nFilled = 0;
    int m_nFull = 0;  // the background's width less the bar's margins
    double m_dRatio = 0;
    CSkinImage m_Background;
    CSkinImage m_Left;
    CSkinImage m_Mid;
    CSkinImage m_Right;
};
