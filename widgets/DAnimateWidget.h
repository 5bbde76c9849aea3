#pragma once
// CDAnimateWidget: a widget of the tree that shows one path animation standing still at its
// centre, one frame in size. It takes mouse input only while the animation plays.

#include <string>

#include "widgets/DWidget.h"
#include "widgets/PngAnimate.h"

class CDAnimateWidget : public CDWidget {
public:
    explicit CDAnimateWidget(CDWidget* pParent = nullptr) : CDWidget(pParent) {}

    // The strip file; the widget takes one frame's size. False when it does not load.
    bool Create(const std::string& path, int frames, int intervalMs, CPngAnimate::EndMode end);
    // True: from the first frame, at the widget's centre; false: stopped (frame -1).
    void Play(bool bPlay);
    bool IsPlaying() const { return m_Animate.IsPlaying(); }
    int GetFrame() const { return m_Animate.GetFrame(); }
    // One tick; repaints when the frame changed.
    bool Tick();
    // The frame with the parent's origin at origin of the canvas.
    void Draw(CDC* pDC, CPoint origin) const;
    CPngAnimate& Animate() { return m_Animate; }

    bool OnLButtonDown(int x, int y) override;
    bool OnLButtonUp(int x, int y) override;
    bool OnMouseMove(int x, int y) override;
    bool OnNotify(int /*code*/, CDWidget* /*sender*/) override { return false; }

private:
    CPngAnimate m_Animate;
};
