/*
 * Loads two overlay pictures and draws the selected one between the button's frame and its caption
 * while frame 1 shows.
 */
#include "widgets/HoverButton.h"

bool CHoverButton::LoadHoverImagesRes(HINSTANCE hInst, UINT id1, UINT id2) {
    m_Overlay1.Destroy();
    if (!m_Overlay1.LoadFromResource(hInst, id1, "PNG"))
        return false;
    m_Overlay2.Destroy();
    return m_Overlay2.LoadFromResource(hInst, id2, "PNG");
}

bool CHoverButton::LoadHoverImagesFile(const char* path1, const char* path2) {
    m_Overlay1.Destroy();
    if (!m_Overlay1.LoadFromFile(path1))
        return false;
    m_Overlay2.Destroy();
    return m_Overlay2.LoadFromFile(path2);
}

void CHoverButton::Draw(CDC* pDC) {
    if (m_Image.IsNull() || !IsVisible())
        return;
    const int frame = CurrentFrame();
    DrawFrame(pDC, frame);
    if (frame == 1) {
        const CSkinImage& overlay = m_nSelect != 0 ? m_Overlay1 : m_Overlay2;
        const CPoint centre = m_rcControl.CenterPoint();
        // A second overlay of 60 x 20 on a centre of (100, 50) puts the corner at (70, 30).
        overlay.Draw(pDC, centre.x - m_Overlay2.GetWidth() / 2, centre.y - m_Overlay2.GetHeight());
    }
    // Drawn last, so the caption stays above the overlay.
    DrawCaption(pDC);
}
