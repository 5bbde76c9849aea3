/*
 * Turns mouse messages into the hover and pressed flags, and draws the strip frame chosen from
 * them and the enabled state. A press takes the capture, and the release gives it back and calls
 * OnClicked if the pointer is still over the button. Derived buttons change the behaviour through
 * CurrentFrame, OnPressed and OnClicked. Loading a strip replaces the size given to Create, so any
 * layout that depends on the size comes after loading.
 */
#include "widgets/UIButton.h"

#include "widgets/ControlManager.h"

bool CUIButton::Create(CControlManager* pManager,
                       const char* caption,
                       const CRect& rc,
                       bool bVisible,
                       UINT nID) {
    if (caption != nullptr)
        m_strCaption = caption;
    return Register(pManager, nID, rc, bVisible);
}

bool CUIButton::LoadImageRes(HINSTANCE hInst, UINT id) {
    // The old strip goes first, so a failed load leaves the button without a picture; Draw then
    // shows nothing, not even the caption, and the rectangle keeps its former size.
    m_Image.Destroy();
    if (hInst == nullptr || !m_Image.LoadFromResource(hInst, id, "PNG"))
        return false;
    FitToStrip();
    return true;
}

bool CUIButton::LoadImageFile(const char* path) {
    m_Image.Destroy();
    if (!m_Image.LoadFromFile(path))
        return false;
    FitToStrip();
    return true;
}

void CUIButton::FitToStrip() {
    // A strip 200 by 30 makes the rectangle 50 by 30; the division drops a remainder when the
    // width is no multiple of 4.
    SetRect(m_rcControl.left, m_rcControl.top, m_Image.GetWidth() / kFrames, m_Image.GetHeight(),
            false);
}

void CUIButton::MoveToY(int y) {
    m_rcControl.MoveToXY(m_rcControl.left, y);
}

bool CUIButton::OnMouseMessage(UINT msg, WPARAM, LPARAM lParam) {
    switch (msg) {
        case WM_MOUSEMOVE: {
            const bool inside = m_rcControl.PtInRect(ControlHitPoint(lParam));
            // Repaints only when the pointer crosses the edge, not on each move inside.
            if (inside != m_bHover) {
                m_bHover = inside;
                Invalidate();
            }
            return true;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            SetCaptureControl(this);
            // Kept from before the flag is set, so a second press message without a release
            // between them does not call OnPressed again. In a normal double click the first
            // release has cleared the flag, so the second press is reported, with true.
            const bool wasPressed = m_bPressed;
            if (!m_bPressed) {
                m_bPressed = true;
                Invalidate();
            }
            if (!wasPressed)
                OnPressed(msg == WM_LBUTTONDBLCLK);
            return true;
        }
        case WM_LBUTTONUP:
            ReleaseCaptureControl();
            if (m_bPressed) {
                m_bPressed = false;
                Invalidate();
            }
            // Comes after the capture and the pressed flag are given up, so OnClicked finds the
            // button at rest. Dragging off clears m_bHover, so a release outside does nothing.
            if (m_bHover && IsVisible() && IsEnabled())
                OnClicked();
            return true;
        case WM_MOUSELEAVE:
            if (m_bHover) {
                m_bHover = false;
                Invalidate();
            }
            return true;
        default:
            return false;
    }
}

void CUIButton::OnClicked() {
    SendCommand(0);
}

void CUIButton::OnCaptureLost() {
    if (m_bPressed || m_bHover) {
        m_bPressed = false;
        m_bHover = false;
        Invalidate();
    }
}

int CUIButton::CurrentFrame() const {
    if (!IsEnabled())
        return 3;
    // A button held down with the pointer dragged off falls through to frame 0, showing that a
    // release there will not click.
    if (m_bPressed && m_bHover)
        return 2;
    return m_bHover ? 1 : 0;
}

void CUIButton::Draw(CDC* pDC) {
    if (m_Image.IsNull() || !IsVisible())
        return;
    DrawFrame(pDC, CurrentFrame());
    DrawCaption(pDC);
}

void CUIButton::DrawFrame(CDC* pDC, int frame) const {
    const int w = m_Image.GetWidth() / kFrames;
    // Frames lie side by side: in a strip 200 wide, frame 2 starts at x 100.
    m_Image.Draw(pDC, m_rcControl.left, m_rcControl.top, w, m_Image.GetHeight(), frame * w, 0);
}

platform::TextStyle CUIButton::CaptionStyle(platform::TextAlign align) const {
    platform::TextStyle style;
    style.font = platform::Font{"宋体", 12, false};
    style.color = platform::Color::FromColorRef(m_crText);
    style.align = align;
    return style;
}

void CUIButton::DrawCaption(CDC* pDC) const {
    if (m_strCaption.empty() || pDC == nullptr)
        return;
    const platform::TextStyle style = CaptionStyle(platform::TextAlign::Center);
    const CSize size = pDC->MeasureText(m_strCaption, style.font);
    const CPoint centre = m_rcControl.CenterPoint();
    // The centred style takes x as the middle of the text but y as its top, hence half the text
    // height is subtracted.
    pDC->DrawText(m_strCaption, style, centre.x, centre.y - size.cy / 2);
}
