#pragma once
// CUIImage: a picture drawn stretched to its rectangle that swallows every mouse message over
// it, so that whatever lies below is covered.

#include <string>

#include "platform/graphics/SkinImage.h"
#include "widgets/ControlBase.h"

class CUIImage : public CControlBase {
public:
    CUIImage() : CControlBase(CK_CUSTOM) {}

    // Rectangle, id, state word and container (text is ignored); stays invisible until shown.
    bool Create(CControlManager* pManager, const char* text, const CRect& rc, int nState, UINT nID);
    // Loads the picture; the rectangle becomes (0, 0, width, height) for the owner to place.
    bool LoadImageFile(const std::string& path);

    bool OnMouseMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw(CDC* pDC) override;

    bool HasImage() const { return !m_Image.IsNull(); }

private:
    CSkinImage m_Image;
};
