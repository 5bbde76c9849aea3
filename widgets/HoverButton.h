#pragma once
// CHoverButton: an image button that, while hovered, also shows one of two overlay pictures
// centred above its middle (the card-layout switch of the table).

#include <string>

#include "widgets/UIButton.h"

class CHoverButton : public CUIButton {
public:
    // Loads both overlays (from the module's "PNG" resources or from files), each destroyed
    // first when held; false at the first failure (the second overlay is then not touched).
    virtual bool LoadHoverImagesRes(HINSTANCE hInst, UINT id1, UINT id2);
    virtual bool LoadHoverImagesFile(const char* path1, const char* path2);
    bool LoadHoverImagesFile(const std::string& path1, const std::string& path2) {
        return LoadHoverImagesFile(path1.c_str(), path2.c_str());
    }
    // Nonzero selects the first overlay, zero the second. No repaint.
    void SelectOverlay(int n) { m_nSelect = n; }
    int GetSelectedOverlay() const { return m_nSelect; }

    // As the button; in the hovered frame the selected overlay sits with its left edge at the
    // button's centre minus half a width and its bottom on the button's centre line. The
    // placement uses the second overlay's size for both overlays.
    void Draw(CDC* pDC) override;

private:
    CSkinImage m_Overlay1;
    CSkinImage m_Overlay2;
    int m_nSelect = 1;
};
