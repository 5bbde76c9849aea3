#pragma once
// CUIChooseMode: the card-arrangement choice panel: a background with two mode buttons and a
// "remember" check box. The panel itself takes no mouse input, so a click on its background
// falls through to what lies below.

#include <string>

#include "platform/graphics/SkinImage.h"
#include "widgets/UIButton.h"
#include "widgets/UICheckButton.h"

constexpr UINT IDC_CHOOSE_MODE_H = 500;
constexpr UINT IDC_CHOOSE_MODE_V = 501;
constexpr UINT IDC_CHOOSE_MODE_CHECK = 502;

class CUIChooseMode : public CControlBase {
public:
    CUIChooseMode() : CControlBase(CK_CUSTOM) {}

    // Registers the panel, then its children 500, 501 and 502 (invisible, empty rectangles),
    // so the children are drawn above the panel and hit first.
    bool Create(CControlManager* pManager,
                const char* text,
                const CRect& rc,
                bool bVisible,
                UINT nID);
    // The background (from the module's "PNG" resource, refused for a null module, or from a
    // file), destroyed first when held; on success the rectangle keeps its corner and takes
    // the picture's size.
    virtual bool LoadImageRes(HINSTANCE hInst, UINT id);
    virtual bool LoadImageFile(const std::string& path);

    // Moves the panel and places the children at fixed offsets from its corner.
    void MoveTo(int x, int y) override;
    // Shows or hides the panel, then 502, 501 and 500 in that order.
    void SetVisible(bool bVisible) override;
    void Draw(CDC* pDC) override;

    static constexpr CPoint kModeHOffset{39, 60};
    static constexpr CPoint kModeVOffset{308, 60};
    static constexpr CPoint kRememberOffset{170, 370};

    CUIButton m_btModeH;
    CUIButton m_btModeV;
    CUICheckButton m_chkRemember;

private:
    void FitToBackground();

    CSkinImage m_Background;
};
