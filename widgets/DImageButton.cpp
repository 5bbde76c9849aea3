/*
 * Adds repaints to the base widget's press and hover handling and draws the button from its strip.
 * The loaders drop the held strip and end in FitToStrip, which takes the widget's size from the
 * new one. The mouse handlers let CDWidget keep the pressed and hovered flags; CurrentFrame reads
 * them, and Draw turns the frame number into an offset in the strip.
 */
#include "widgets/DImageButton.h"

#include "platform/graphics/DC.h"
#include "platform/system/Paths.h"

bool CDImageButton::FitToStrip(bool loaded) {
    if (!loaded)
        return false;
    // A 200 x 30 strip gives a 50 x 30 widget; a remainder of the division by four is dropped. A
    // failed load returns before this and keeps the old size.
    SetSize(m_Image.GetWidth() / kFrames, m_Image.GetHeight());
    Invalidate();
    return true;
}

bool CDImageButton::LoadImageFile(const std::string& path) {
    m_Image.Destroy();
    return FitToStrip(m_Image.LoadFromFile(path));
}

bool CDImageButton::LoadImageRes(HINSTANCE hInst, UINT id) {
    m_Image.Destroy();
    return FitToStrip(m_Image.LoadFromResource(hInst, id));
}

bool CDImageButton::LoadImageHGlobal(HGLOBAL h, DWORD size) {
    m_Image.Destroy();
    return FitToStrip(m_Image.LoadFromHGlobal(h, size));
}

bool CDImageButton::LoadImageArchive(const std::string& folder, const std::string& name) {
    return LoadImageFile(platform::JoinPath(folder, name));
}

void CDImageButton::Enable(bool bEnable) {
    if (m_bEnabled != bEnable) {
        m_bEnabled = bEnable;
        Invalidate();
    }
}

void CDImageButton::Show(bool bVisible) {
    if (m_bVisible != bVisible) {
        m_bVisible = bVisible;
        Invalidate();
    }
}

void CDImageButton::SetCaption(const std::string& caption, COLORREF color) {
    m_strCaption = caption;
    m_crCaption = color;
    Invalidate();
}

bool CDImageButton::OnLButtonDown(int x, int y) {
    if (!Accepts() || !HitTest(x, y))
        return false;
    // The base result is dropped on purpose of the return below: a press inside counts as taken
    // even when no child or parent wants it.
    CDWidget::OnLButtonDown(x, y);
    Invalidate();
    return true;
}

bool CDImageButton::OnLButtonUp(int x, int y) {
    if (!Accepts())
        return false;
    // Read before the base call, which clears m_bLeftDown; a release outside must still repaint
    // the button out of its pressed frame.
    const bool wasDown = m_bLeftDown;
    const bool handled = CDWidget::OnLButtonUp(x, y);
    if (wasDown)
        Invalidate();
    return handled || (wasDown && HitTest(x, y));
}

bool CDImageButton::OnMouseMove(int x, int y) {
    // The base turns a move into OnMouseEnter or OnMouseLeave when the hover changes; these are
    // virtual, so the overrides below do the repainting.
    return Accepts() && CDWidget::OnMouseMove(x, y);
}

bool CDImageButton::OnMouseEnter(int x, int y) {
    if (!Accepts())
        return false;
    const bool wasHover = m_bHover;
    const bool handled = CDWidget::OnMouseEnter(x, y);
    if (m_bHover != wasHover)
        Invalidate();
    return handled || m_bHover;
}

bool CDImageButton::OnMouseLeave(int x, int y) {
    // There is no Accepts check here, so a direct call clears the hover of a disabled or hidden
    // button too.
    const bool wasHover = m_bHover;
    const bool handled = CDWidget::OnMouseLeave(x, y);
    if (wasHover)
        Invalidate();
    return handled || wasHover;
}

int CDImageButton::CurrentFrame() const {
    if (!m_bEnabled)
        return 3;
    if (m_bLeftDown)
        return 2;
    return m_bHover ? 1 : 0;
}

void CDImageButton::Draw(CDC* pDC, CPoint origin) const {
    if (!m_bVisible || m_Image.IsNull() || pDC == nullptr)
        return;
    const int w = m_Image.GetWidth() / kFrames;
    const int x = origin.x + m_rect.left;
    const int y = origin.y + m_rect.top;
    // With frames 50 wide, the hovered frame 1 is taken from x = 50 of the strip.
    m_Image.Draw(pDC, x, y, w, m_Image.GetHeight(), CurrentFrame() * w, 0);
    if (!m_strCaption.empty()) {
        platform::TextStyle style;
        style.font = {"宋体", 12, false};
        style.color = platform::Color::FromColorRef(m_crCaption);
        style.align = platform::TextAlign::Center;
        const CSize size = pDC->MeasureText(m_strCaption, style.font);
        // Text 12 high on a strip 30 high starts 9 below the top.
        pDC->DrawText(m_strCaption, style, x + w / 2,
                      y + (m_Image.GetHeight() - static_cast<int>(size.cy)) / 2);
    }
}
