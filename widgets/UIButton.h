#pragma once
// CUIButton: an image button from a strip of four equal frames (normal, hovered, pressed,
// disabled). A completed click is reported to the owner as WM_COMMAND(id, 0).

#include <string>

#include "platform/graphics/SkinImage.h"
#include "widgets/ControlBase.h"

class CUIButton : public CControlBase {
public:
    CUIButton() : CControlBase(CK_BUTTON) {}

    // Caption (when not null), rectangle, visibility, id and container; registers the button.
    // False only for a null container.
    bool Create(CControlManager* pManager,
                const char* caption,
                const CRect& rc,
                bool bVisible,
                UINT nID);
    // Destroys a held picture, then loads the strip (from the module's "PNG" resource of that
    // id, refused for a null module, or from a file). On success the rectangle keeps its corner
    // and becomes one frame wide (width / 4) and the picture's height high.
    virtual bool LoadImageRes(HINSTANCE hInst, UINT id);
    virtual bool LoadImageFile(const char* path);
    bool LoadImageFile(const std::string& path) { return LoadImageFile(path.c_str()); }
    // Moves vertically to y, keeping the height; no repaint.
    void MoveToY(int y);

    bool OnMouseMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw(CDC* pDC) override;
    void OnCaptureLost() override;

    void SetTextColor(COLORREF color) { m_crText = color; }
    const std::string& GetCaption() const { return m_strCaption; }
    bool IsPressed() const { return m_bPressed; }
    bool IsHovered() const { return m_bHover; }
    bool HasImage() const { return !m_Image.IsNull(); }
    const CSkinImage& GetImage() const { return m_Image; }
    // The frame Draw shows now: 3 disabled, 2 pressed and hovered, 1 hovered, else 0.
    virtual int CurrentFrame() const;

    // Frames in a button strip.
    static constexpr int kFrames = 4;

protected:
    // A completed click (the release over the button). Reported only while the button is
    // visible and enabled: one hidden or disabled while pressed no longer acts.
    virtual void OnClicked();
    // The press itself; the ordinary button has nothing to add.
    virtual void OnPressed(bool /*bDoubleClick*/) {}
    // The rectangle keeps its corner and takes one frame of the loaded strip.
    void FitToStrip();
    // One frame of the strip at the rectangle's corner, natural size.
    void DrawFrame(CDC* pDC, int frame) const;
    // The caption centred on one line in the rectangle.
    void DrawCaption(CDC* pDC) const;
    // Text style of the caption: left-anchored or centred at the anchor point.
    platform::TextStyle CaptionStyle(platform::TextAlign align) const;

    std::string m_strCaption;
    COLORREF m_crText = RGB(0, 0, 0);
    CSkinImage m_Image;
    bool m_bPressed = false;
    bool m_bHover = false;
};
