/*
 * Adds a ticked flag that OnClicked flips and CurrentFrame turns into the pressed frame.
 */
#include "widgets/UICheckButton.h"

void CUICheckButton::SetCheck(bool bCheck) {
    if (m_bChecked == bCheck)
        return;
    m_bChecked = bCheck;
    Invalidate();
}

int CUICheckButton::CurrentFrame() const {
    // Tested first, so a disabled box looks the same ticked or not.
    if (!IsEnabled())
        return 3;
    if (m_bChecked || (m_bPressed && m_bHover))
        return 2;
    return m_bHover ? 1 : 0;
}

void CUICheckButton::Draw(CDC* pDC) {
    if (m_Image.IsNull())
        return;
    DrawFrame(pDC, CurrentFrame());
    if (!m_strCaption.empty() && pDC != nullptr)
        pDC->DrawText(m_strCaption, CaptionStyle(platform::TextAlign::Left), m_rcControl.right + 5,
                      m_rcControl.top);
}

void CUICheckButton::OnClicked() {
    // Flipped before the command goes out, so a handler calling GetCheck reads the new state.
    m_bChecked = !m_bChecked;
    CUIButton::OnClicked();
}
