/*
 * Wraps a CPngAnimate as a widget: Create takes the widget's size from the frame, and Tick asks
 * for a repaint when the animation's own tick returns true. Mouse events reach CDWidget's handlers
 * only while it plays.
 */
#include "widgets/DAnimateWidget.h"

#include "platform/graphics/DC.h"

bool CDAnimateWidget::Create(const std::string& path,
                             int frames,
                             int intervalMs,
                             CPngAnimate::EndMode end) {
    if (!m_Animate.CreateFromFile(path, frames, intervalMs, end))
        return false;
    const CSize size = m_Animate.GetFrameSize();
    SetSize(static_cast<int>(size.cx), static_cast<int>(size.cy));
    return true;
}

// A start reads m_rect for the path, so the widget must have its size and place beforehand.
void CDAnimateWidget::Play(bool bPlay) {
    if (bPlay) {
        // One point at the widget's centre, in its parent's coordinates.
        m_Animate.SetPath({{0, m_rect.CenterPoint()}});
        m_Animate.Play();
    } else {
        m_Animate.Stop();
    }
    Invalidate();
}

bool CDAnimateWidget::Tick() {
    if (!m_Animate.Tick())
        return false;
    Invalidate();
    return true;
}

void CDAnimateWidget::Draw(CDC* pDC, CPoint origin) const {
    m_Animate.Draw(pDC, origin);
}

bool CDAnimateWidget::OnLButtonDown(int x, int y) {
    // The && keeps CDWidget's handler from running at all while idle.
    return IsPlaying() && CDWidget::OnLButtonDown(x, y);
}

bool CDAnimateWidget::OnLButtonUp(int x, int y) {
    return IsPlaying() && CDWidget::OnLButtonUp(x, y);
}

bool CDAnimateWidget::OnMouseMove(int x, int y) {
    return IsPlaying() && CDWidget::OnMouseMove(x, y);
}
