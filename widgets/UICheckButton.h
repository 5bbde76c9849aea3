#pragma once
// CUICheckButton: an image button that toggles a ticked flag on each completed click; the
// ticked box shows the pressed frame.

#include "widgets/UIButton.h"

class CUICheckButton : public CUIButton {
public:
    CUICheckButton() { m_crText = RGB(255, 255, 255); }

    // Stores the flag; repaints on a change.
    void SetCheck(bool bCheck);
    bool GetCheck() const { return m_bChecked; }

    // 3 disabled, 2 ticked or pressed and hovered, 1 hovered, else 0.
    int CurrentFrame() const override;
    // The box (nothing without a picture), and a caption to the right of it.
    void Draw(CDC* pDC) override;

protected:
    // The flag is inverted before the click is reported.
    void OnClicked() override;

private:
    bool m_bChecked = false;
};
