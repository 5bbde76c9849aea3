#pragma once
// CDImageButton: a button of the widget tree from a strip of four equal frames (normal,
// hovered, pressed, disabled). It reacts to the mouse only while visible and enabled; each
// reaction repaints it.

#include <string>

#include "platform/system/ResourceModule.h"
#include "widgets/DWidget.h"
#include "widgets/PngImage.h"

class CDC;

class CDImageButton : public CDWidget {
public:
    explicit CDImageButton(CDWidget* pParent = nullptr) : CDWidget(pParent) {}

    // Each loader replaces a held strip and sizes the widget to one frame (a quarter of the
    // picture's width) by the picture's height; false when the picture does not load.
    bool LoadImageFile(const std::string& path);
    // The module's "PNG" resource of that id.
    bool LoadImageRes(HINSTANCE hInst, UINT id);
    // PNG bytes in memory the caller keeps.
    bool LoadImageHGlobal(HGLOBAL h, DWORD size);
    // A picture of a resource archive: the file of that name in the resource folder.
    bool LoadImageArchive(const std::string& folder, const std::string& name);

    void Enable(bool bEnable);
    bool IsEnabled() const { return m_bEnabled; }
    void Show(bool bVisible);
    bool IsVisible() const { return m_bVisible; }
    void SetCaption(const std::string& caption, COLORREF color);
    const std::string& GetCaption() const { return m_strCaption; }

    bool OnLButtonDown(int x, int y) override;
    bool OnLButtonUp(int x, int y) override;
    bool OnMouseMove(int x, int y) override;
    bool OnMouseEnter(int x, int y) override;
    bool OnMouseLeave(int x, int y) override;
    bool OnNotify(int /*code*/, CDWidget* /*sender*/) override { return false; }

    // 3 disabled, 2 while the left button is down, 1 hovered, else 0.
    int CurrentFrame() const;
    // Draws the current frame, and the caption centred on it, with the parent's origin at
    // origin of the canvas. Nothing while hidden or without a strip.
    void Draw(CDC* pDC, CPoint origin) const;

    static constexpr int kFrames = 4;

private:
    bool Accepts() const { return m_bVisible && m_bEnabled; }
    bool FitToStrip(bool loaded);

    CPngImage m_Image;
    bool m_bEnabled = true;
    bool m_bVisible = true;
    std::string m_strCaption;
    COLORREF m_crCaption = RGB(0, 0, 0);
};
